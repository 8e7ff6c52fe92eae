// The write side of the picture helpers: bitmaps and pictures written as image files
// through the encoder of a format name ("image/" + name), optionally with an alpha
// channel from a key colour or from each pixel's darkness or lightness; pictures
// re-encoded at another size; the clipboard's bitmap saved as a file; and the colours
// of a picture counted and searched.
//
// A bitmap is a QImage; it is written as its colour values, without its alpha, as the
// platform's bitmap pictures keep it.
#pragma once

#include "platform/ImageEncoders.h"
#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QString>
#include <memory>

// Draws the bitmap scaled to width x height into a 32-bit image and writes it through
// the encoder of the format with the quality (10..100), flipped top to bottom with
// bFlip. TRUE only when the whole file was written. Message 30001 when the image or its
// memory cannot be had; no message when there is no encoder or the write fails.
BOOL SaveBitmapAsImage(const QString& path, const QImage& bitmap, int width, int height,
                       const QString& format, int quality, BOOL bFlip);

// Writes the bitmap scaled to width x height as a 32-bit ARGB image with quality 100.
// Alpha: with a key colour, 0 for pixels of exactly that colour and 255 for the others;
// with key -1, the pixel's distance from black (bBlack) or from white, 0..255, so that
// black (or white) becomes fully transparent. Every failure gives message 30001 and FALSE.
BOOL SaveAlphaImage(const QString& path, const QImage& bitmap, int width, int height,
                    const QString& format, COLORREF crKey, BOOL bBlack);

// The encoder whose MIME type equals mimeType exactly; FALSE when there is none.
BOOL GetEncoderClsid(const QString& mimeType, const ImageEncoder** ppEncoder);

// The picture drawn at width x height and loaded back as a BMP (bBmp) or JPEG picture,
// through the work file "tmp.bmp" or "tmp.jpeg". On success `picture` is replaced by the
// new picture, which is also returned; on failure it stays as it was and null is
// returned (message 30001, unless the work folder reported its own failure).
std::shared_ptr<Picture> ReencodePicture(std::shared_ptr<Picture>& picture, BOOL bBmp, int width,
                                         int height);

// The byte size of the picture's stream, as it would be saved; 0 for no picture.
long long SavePictureToGlobal(const Picture* pPicture);

// Saves the clipboard's image, drawn over white (BitmapToDib32), at the path in the
// format (quality 100). FALSE silently when the clipboard holds no image; message 30013
// with strSource (what the message names as the picture) and its size and the limit
// when it is larger than the editor decodes, as an inserted file is told; message 30027
// with the failing step otherwise.
BOOL PasteImageFromClipboard(const QString& path, const QString& format, const QString& strSource);

// A 32-bit opaque copy of the bitmap (red in bits 16..23, green 8..15, blue 0..7) drawn
// over white, so that transparent and half-transparent pixels read as white paper, and
// its size; null when the copy cannot be made.
QImage BitmapToDib32(const QImage& bitmap, int& width, int& height);

// The image drawn over an opaque background colour at its own size (32-bit, opaque);
// null when the memory cannot be had.
QImage ImageOverBackground(const QImage& source, COLORREF crBackground);

// The picture drawn over a background colour at its own size (32-bit, opaque); null for
// no picture or when the memory cannot be had.
QImage RenderPicture(const Picture* pPicture, COLORREF crBackground);

// Counts the colours of the picture drawn on white, row by row: every colour not yet in
// pColors (room for 256) is appended. The count is not reset (callers start at 0); when
// it reaches 256 bOverflow is set and the count stops. size gets the picture's size.
// FALSE when the picture cannot be drawn.
BOOL CountPictureColors(const Picture* pPicture, COLORREF* pColors, int& nCount, BOOL& bOverflow,
                        SIZE& size);

// Replaces cr by the colour of the picture (drawn on white) nearest to it by the sum of
// the absolute red, green and blue differences (the first such pixel on ties); an exact
// match leaves it unchanged. FALSE when the picture cannot be drawn.
BOOL FindNearestPictureColor(const Picture* pPicture, COLORREF& cr);
