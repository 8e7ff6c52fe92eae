// What the pictures of one document may take together. A document stores its pictures
// encoded, and a few kilobytes of PNG can decode to a hundred megabytes; the document's
// undo snapshots and the pasted clipboard share the document's decoded pictures, so one
// count per document bounds them all. A picture holds its decoded image and its encoded
// stream, and both are counted.
//
// 1 GiB: eight pictures at the largest size the editor decodes (128 MB each), or about
// seventy photographs of 2000 x 2000 pixels, while a machine of 4 GB keeps room for the
// editor's own work bitmaps. The same budget refuses an insert, a paste or a drop that
// would pass it, so every document the editor makes stays within it and opens again.
#pragma once

#include "platform/Picture.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <algorithm>
#include <utility>

constexpr qint64 DOCUMENT_PICTURE_BUDGET = qint64{1} << 30;

// The most encoded bytes one picture stream of the editor takes: a picture within the
// decoder's allocation limit stored uncompressed at no more bytes a pixel than it decodes
// to, plus a sixteenth for headers, row padding, compression framing and metadata. A
// longer stream was not written by the editor.
constexpr qint64 LARGEST_PICTURE_STREAM = qint64{PICTURE_ALLOCATION_LIMIT_MB} * 1024 * 1024 * 17 / 16;

// Memory the decoder allocates for the picture of the bytes: the image of the size and
// the format (hence depth) its header claims, as QImage lays it out (a 16-bit PNG takes 8
// bytes a pixel, a float TIFF 16, a palette PNG 1), and what it holds beside the image
// while it decodes (PictureClaim::heldBeside); 0 when the header tells no size.
qint64 ClaimedDecodedBytes(const QByteArray& bytes);
// The same for the claim made of them.
qint64 ClaimedDecodedBytes(const PictureClaim& claim);
// What a picture inserted from the image file at path may take at most: decoded as the
// file is or as the 32-bit picture the insertion makes of it, and stored as the file (a
// JPEG, which is kept as it is) or else as the file or an uncompressed 24-bit bitmap,
// whichever is larger. 0 when the header tells no size.
qint64 ClaimedInsertedBytesOfFile(const QString& path);
// What a decoded picture holds: its image and its stream.
qint64 PictureBytes(const Picture* picture);

class PictureBudget {
public:
    explicit PictureBudget(qint64 nUsed = 0) : m_nUsed(nUsed) {}

    // Counts n more bytes: false, counting nothing, when they would pass the budget. Once
    // refused, every later Take is refused too and only adds to what is Needed, so that a
    // reader can go on to tell what the whole document would need.
    bool Take(qint64 n);
    // Takes what the stream and the picture its header claims take before it is decoded,
    // then (Settle) what the decoded picture (null: none) holds beyond that. The claim
    // stays taken when the picture holds less: a document read takes it again.
    bool TakeClaimed(const QByteArray& bytes)
    {
        m_claim = ClaimPicture(bytes);
        return Take(m_nClaimed = bytes.size() + ClaimedDecodedBytes(m_claim));
    }
    // The claim TakeClaimed made, for the decoding that follows it.
    const PictureClaim& Claim() const { return m_claim; }
    bool Settle(const Picture* decoded)
    {
        const qint64 claimed = std::exchange(m_nClaimed, 0);
        return Take(std::max(PictureBytes(decoded), claimed) - claimed);
    }
    qint64 Used() const { return m_nUsed; }
    bool Refused() const { return m_bRefused; }

    // The budget in force: DOCUMENT_PICTURE_BUDGET, smaller in tests, which cannot afford
    // a gigabyte of pictures.
    static qint64 s_nLimit;
    // What the refused pictures would have brought the document to.
    qint64 Needed() const { return m_nNeeded; }

private:
    qint64 m_nUsed = 0;
    qint64 m_nClaimed = 0;
    PictureClaim m_claim;
    qint64 m_nNeeded = 0;
    bool m_bRefused = false;
};

// The cause of a refusal in numbers: what the document would need and the budget.
QString PictureBudgetCause(const PictureBudget& budget);

// Why a picture of the size is larger than the editor decodes (MAX_PICTURE_SIDE a side,
// PICTURE_ALLOCATION_LIMIT_MB of 32-bit pixels), in numbers: "width x height" and the
// limit it passes; empty for a size within them or invalid. Every route a picture comes
// by tells it so: a file, a link, the clipboard.
QString DecoderLimitsCause(const QSize& size);

// The message of a refused picture: "サイズが大きすぎます" with the file (or what the
// pictures came from) and the cause in numbers.
void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget);
