// Changes of an image object's picture: a new picture in place of the old, and the
// reduction of a picture to a transparent 256-colour one.
#pragma once

#include "document/DocTables.h"
#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <memory>

// Object n shows the picture from now on. The old picture is released unless another
// object (a copy) holds it too.
void ReplaceObjectPicture(CDocTables& doc, int n, std::shared_ptr<Picture> picture);

// The picture of object n reduced to a transparent 256-colour GIF picture keyed on c
// (CGIFSub::MakeTransparentGif); TRUE with the new picture in place of the old and c
// moved to its nearest colour of the new picture. FALSE with nothing changed.
BOOL ReduceToTransparentGif(CDocTables& doc, int n, COLORREF& c);
