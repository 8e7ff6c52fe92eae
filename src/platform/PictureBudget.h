// What the decoded pictures of one document may take together. A document stores its
// pictures encoded, and a few kilobytes of PNG can decode to a hundred megabytes; the
// document's undo snapshots and the pasted clipboard share the document's decoded
// pictures, so one count per document bounds them all.
//
// 1 GiB: eight pictures at the largest size the editor decodes (128 MB each), or about
// seventy photographs of 2000 x 2000 pixels, while a machine of 4 GB keeps room for the
// editor's own work bitmaps. The same budget refuses an insert, a paste or a drop that
// would pass it, so every document the editor makes stays within it and opens again.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <utility>

constexpr qint64 DOCUMENT_PICTURE_BUDGET = qint64{1} << 30;

// Memory a decoded picture of the bytes takes, by the size its header claims (four bytes
// a pixel, as the editor holds pictures); 0 when the header tells no size.
qint64 ClaimedDecodedBytes(const QByteArray& bytes);
// The same for an image file.
qint64 ClaimedDecodedBytesOfFile(const QString& path);

class PictureBudget {
public:
    explicit PictureBudget(qint64 nUsed = 0) : m_nUsed(nUsed) {}

    // Counts n more bytes: false, counting nothing, when they would pass the budget.
    bool Take(qint64 n);
    // Takes what the bytes claim before they are decoded, then (Settle) the difference
    // to what the decoded image really takes.
    bool TakeClaimed(const QByteArray& bytes) { return Take(m_nClaimed = ClaimedDecodedBytes(bytes)); }
    bool Settle(const QImage& decoded) { return Take(decoded.sizeInBytes() - std::exchange(m_nClaimed, 0)); }
    qint64 Used() const { return m_nUsed; }

    // The budget in force: DOCUMENT_PICTURE_BUDGET, smaller in tests, which cannot afford
    // a gigabyte of pictures.
    static qint64 s_nLimit;
    // What the refused picture would have brought the document to.
    qint64 Needed() const { return m_nNeeded; }

private:
    qint64 m_nUsed = 0;
    qint64 m_nClaimed = 0;
    qint64 m_nNeeded = 0;
};

// The cause of a refusal in numbers: what the document would need and the budget.
QString PictureBudgetCause(const PictureBudget& budget);

// The message of a refused picture: "サイズが大きすぎます" with the file (or what the
// pictures came from) and the cause in numbers.
void ShowPictureBudgetRefusal(const QString& strSource, const PictureBudget& budget);
