/*
 * Adds up the bytes a document's pictures take and turns a total past the budget, or an overlong
 * stream, into message text. The sums rest on StoredPictureBytes, which needs the decoded size a
 * stream claims; that claim comes from a cache in this file, filled either by RememberStreamClaim
 * or on first demand. PictureFitCause tests one picture about to go in, UnopenablePicturesCause
 * the document as it stands, and both check stream length before they ask the budget.
 */
#include "document/DocumentPictures.h"

#include "document/DocumentData.h"
#include "platform/PictureBudget.h"
#include "platform/Sjis.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <utility>

namespace {

// The decoded bytes each picture's stream claims, asked once a picture: a picture never
// changes, and the budget is asked at every insertion, paste and undo step. An entry
// whose picture has gone is recognised by its expired reference and asked again.
using ClaimEntry = std::pair<std::weak_ptr<Picture>, qint64>;

std::unordered_map<const Picture*, ClaimEntry>& Claims()
{
    static std::unordered_map<const Picture*, ClaimEntry> claims;
    return claims;
}

void KeepClaim(const std::shared_ptr<Picture>& picture, qint64 claim)
{
    auto& claims = Claims();
    // Expired entries are swept only once the map holds 4096; below that an insertion costs no
    // scan. Entries of living pictures stay, so the map may grow past this number.
    constexpr size_t kPruneAt = 4096;
    if (claims.size() >= kPruneAt)
        std::erase_if(claims, [](const auto& e) { return e.second.first.expired(); });
    claims[picture.get()] = ClaimEntry{picture, claim};
}

qint64 ClaimOfStream(const std::shared_ptr<Picture>& picture)
{
    const auto& claims = Claims();
    const auto it = claims.find(picture.get());
    // The key is a bare address, which a new picture can get after an old one is freed. Comparing
    // the locked reference with the picture keeps it from taking over the dead one's claim.
    if (it != claims.end() && it->second.first.lock() == picture)
        return it->second.second;
    const qint64 claim = ClaimedDecodedBytes(picture->Stream());
    KeepClaim(picture, claim);
    return claim;
}

} // namespace

void RememberStreamClaim(const std::shared_ptr<Picture>& picture, qint64 nClaimed)
{
    if (picture)
        KeepClaim(picture, nClaimed);
}

qint64 StoredPictureBytes(const std::shared_ptr<Picture>& picture)
{
    if (!picture)
        return 0;
    // For example, a stream of 200,000 bytes with a 3,000,000-byte image and a claim of 4,000,000
    // counts as 4,200,000.
    return picture->Stream().size() + std::max<qint64>(picture->Image().sizeInBytes(), ClaimOfStream(picture));
}

qint64 DocumentPictureBytes(const CDocTables& doc, int nReplaced)
{
    std::set<const Picture*> counted;
    qint64 n = 0;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        // With the default of -1 no index matches, and no object is passed over.
        if (i == nReplaced)
            continue;
        const std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[i].pPicture);
        if (picture && counted.insert(picture.get()).second)
            n += StoredPictureBytes(picture);
    }
    return n;
}

QString PictureObjectName(const CDocTables& doc, int n)
{
    if (n >= 0 && n < doc.ObjectCount() && doc.m_pObjects[n].nKind == OBJ_TEXT) {
        const ObjectRecord& o = doc.m_pObjects[n];
        // The length stops at the field's size, so text without a terminating zero is not read
        // past its end.
        QString text = Sjis::ToUnicode(o.szText, static_cast<int>(qstrnlen(o.szText, sizeof o.szText)));
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        constexpr int kShown = 20;
        if (text.size() > kShown)
            text = text.left(kShown) + QString::fromUtf8("…");
        return QString::fromUtf8("装飾文字「%1」").arg(text);
    }
    return QString::fromUtf8("%1 番目のオブジェクトの画像").arg(n + 1);
}

QString SmallerPictureAdvice(const CDocTables& doc, int n, bool bBudget)
{
    // A decorated text's picture grows with its letters; any other picture is the user's own.
    if (n >= 0 && n < doc.ObjectCount() && doc.m_pObjects[n].nKind == OBJ_TEXT)
        return QString::fromUtf8(bBudget ? "文字の大きさ、文字数、傾斜率を小さくするか、文書の画像を減らしてください"
                                         : "文字の大きさ、文字数、傾斜率を小さくしてください");
    return QString::fromUtf8(bBudget ? "画像を小さくするか、文書の画像を減らしてください" : "画像を小さくしてください");
}

QString PictureFitCause(const CDocTables& doc, const std::shared_ptr<Picture>& picture, int nReplaced, bool* pbBudget)
{
    if (pbBudget)
        *pbBudget = false;
    if (!picture)
        return QString();
    const qint64 length = picture->Stream().size();
    if (length > LARGEST_PICTURE_STREAM)
        return StreamTooLongCause(length);
    // The budget starts out holding the other pictures, so Take decides on the sum of those and
    // the new one.
    PictureBudget budget(DocumentPictureBytes(doc, nReplaced));
    if (budget.Take(StoredPictureBytes(picture)))
        return QString();
    if (pbBudget)
        *pbBudget = true;
    return PictureBudgetCause(budget);
}

QString UnopenablePicturesCause(const CDocTables& doc)
{
    const auto lines = [&doc](int n, const QString& strCause, bool bBudget) {
        return PictureObjectName(doc, n) + "\n" + strCause + "\n" + SmallerPictureAdvice(doc, n, bBudget);
    };
    int largest = -1;
    qint64 largestBytes = -1;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        const std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[i].pPicture);
        if (!picture)
            continue;
        const qint64 length = picture->Stream().size();
        if (length > LARGEST_PICTURE_STREAM)
            return lines(i, StreamTooLongCause(length), false);
        // Strictly greater, so the first of equally large pictures is the one named.
        if (const qint64 bytes = StoredPictureBytes(picture); bytes > largestBytes) {
            largest = i;
            largestBytes = bytes;
        }
    }
    PictureBudget budget;
    if (budget.Take(DocumentPictureBytes(doc)))
        return QString();
    return lines(largest, PictureBudgetCause(budget), true);
}
