// The message of pictures read (from a document, or pasted) that cannot be shown: their
// streams are kept, and each is named with what its head claims and why.
#pragma once

#include "platform/Picture.h"

#include <QString>
#include <QStringList>

// The line that names a picture that cannot be shown: its number among the pictures read
// (from 1), what its head claims, and why it is not shown: the claim's cause, else the
// decoding's (strDecoding: a decoding process that ran out of its memory or time, died or
// answered garbage), else that it cannot be decoded.
QString UndecodedPictureLine(int nPicture, const PictureClaim& claim, const QString& strDecoding);

// Tells the pictures read that cannot be shown, and that their streams are kept (message
// 30332): what they came from (strSource: the document, or what was pasted), then their
// lines (UndecodedPictureLine), the first ten of them.
void ShowUndecodedPictures(const QString& strSource, const QStringList& lines);
