// Decoded pictures found again by their encoded bytes. A picture never changes once made,
// so one decoded picture can serve every object, document read and undo snapshot whose
// stream is those bytes: an undo step or a document read again decodes only the bytes
// that are new. Pictures are remembered weakly: one costs nothing here once nothing else
// (a document's table, an undo snapshot, a dialog) holds it. Used from the user-interface
// thread only.
#pragma once

#include "platform/Picture.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// Remembers the picture, so that FindSharedPicture finds it by its stream while
// something holds it.
void RememberPicture(const std::shared_ptr<Picture>& picture);

// A remembered picture, still held somewhere, whose stream is exactly these bytes; null
// when there is none.
std::shared_ptr<Picture> FindSharedPicture(const QByteArray& bytes);

// The pictures of the streams of one document, in order, each as Picture::FromStream
// makes it (null where that gives null). Remembered pictures are shared and equal
// streams decoded once; the others are decoded side by side on worker threads, each
// within the decoding limits, and remembered. claims, when given, holds each stream's
// claim (ClaimPicture) already made, which the decoding takes instead of asking again.
// pCauses, when given, receives for each stream why its picture is null (as
// LastDecodingCause tells it; empty for the others and where it tells none).
std::vector<std::shared_ptr<Picture>> DecodePictureStreams(const std::vector<QByteArray>& streams,
                                                           const std::vector<PictureClaim>& claims = {},
                                                           std::vector<QString>* pCauses = nullptr);
