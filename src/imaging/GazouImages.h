// The image-processing dialog's images: 32-bit DibBuffers for the filters, toolkit
// images for drawing and for the savers, and the work image made from a picture.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

#include <QImage>

class Picture;

// An opaque RGB32 copy of a 32-bit buffer (the fourth byte carries no colour there).
QImage DibToImage(const DibBuffer& dib);
// A 32-bit buffer of the image's colours.
DibBuffer ImageToDib(const QImage& image);
// The picture drawn at its own size into a new 32-bit buffer, over the key colour when
// there is one (so its transparent pixels carry the key); null for no picture.
DibBuffer RenderWorkImage(const Picture* pPicture, COLORREF crKey);
// The image drawn the same way; null for a null image.
DibBuffer RenderWorkImage(const QImage& image, COLORREF crKey);
// The image smoothly stretched to the size (none where a key colour is dropped on
// drawing: smoothing would mix the key into its neighbours).
QImage StretchImage(const QImage& image, QSize size, COLORREF crKey);
