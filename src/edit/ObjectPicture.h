// Changes of an image object's picture: a new picture in place of the old, and the
// reduction of a picture to a transparent 256-colour one.
#pragma once

#include "document/DocTables.h"
#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QString>

#include <memory>

// TRUE when the document's pictures, with the picture added (in place of object
// nReplaced's; -1 for a new object), stay within its picture budget and its stream
// within what one picture may hold, so that the document saved with it opens again;
// otherwise message 30013 naming strSource (the file, link or clipboard the picture came
// from, or what the editor made it for), the cause in numbers and strAdvice (what to
// make smaller) when given, and FALSE. Every route that gives the document a picture
// asks here once the picture is made, before anything changes.
BOOL AdmitPicture(const CDocTables& doc, const std::shared_ptr<Picture>& picture, int nReplaced,
                  const QString& strSource, const QString& strAdvice = QString());

// What a refusal names a picture by when it was made from the object's own (resized,
// trimmed, processed): "変更後の画像".
QString ChangedPictureSource();

// Object n shows the picture from now on, when AdmitPicture admits it in place of the
// old one (its refusal naming strSource); FALSE, with nothing changed, when it does not.
// The old picture is released unless another object (a copy) holds it too.
BOOL ReplaceObjectPicture(CDocTables& doc, int n, std::shared_ptr<Picture> picture,
                          const QString& strSource = ChangedPictureSource());

// The picture of object n reduced to a transparent 256-colour GIF picture keyed on c
// (CGIFSub::MakeTransparentGif); TRUE with the new picture in place of the old and c
// moved to its nearest colour of the new picture. FALSE with nothing changed (also when
// the budget refuses the new picture).
BOOL ReduceToTransparentGif(CDocTables& doc, int n, COLORREF& c);
