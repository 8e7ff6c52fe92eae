#include "document/DocumentPictures.h"

#include "platform/PictureBudget.h"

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
    constexpr size_t kPruneAt = 4096;
    if (claims.size() >= kPruneAt)
        std::erase_if(claims, [](const auto& e) { return e.second.first.expired(); });
    claims[picture.get()] = ClaimEntry{picture, claim};
}

qint64 ClaimOfStream(const std::shared_ptr<Picture>& picture)
{
    const auto& claims = Claims();
    const auto it = claims.find(picture.get());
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
    return picture->Stream().size() + std::max<qint64>(picture->Image().sizeInBytes(), ClaimOfStream(picture));
}

qint64 DocumentPictureBytes(const CDocTables& doc, int nReplaced)
{
    std::set<const Picture*> counted;
    qint64 n = 0;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        if (i == nReplaced)
            continue;
        const std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[i].pPicture);
        if (picture && counted.insert(picture.get()).second)
            n += StoredPictureBytes(picture);
    }
    return n;
}
