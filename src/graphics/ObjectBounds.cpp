#include "graphics/ObjectBounds.h"

#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "graphics/CanvasClamps.h"
#include "graphics/DrawingReach.h"
#include "platform/FloatToInt.h"

#include <cmath>
#include <cstdint>

RECT GetObjectBoundRect(int nIndex)
{
    // The sums run in 64 bits: the box, its margin and the ring's room come from stored
    // numbers, which a damaged document can set to anything.
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const RECT box = GetObjectRect(nIndex, FALSE);
    const int64_t w = static_cast<int64_t>(box.right) - box.left, h = static_cast<int64_t>(box.bottom) - box.top;
    const double a = rec.dAngle;
    const int64_t halfW = TruncToInt(std::fabs(h * std::sin(a)) + std::fabs(w * std::cos(a)) + 0.5) / 2;
    const int64_t halfH = TruncToInt(std::fabs(w * std::sin(a)) + std::fabs(h * std::cos(a)) + 0.5) / 2;
    const int64_t cx = (static_cast<int64_t>(box.left) + box.right) / 2;
    const int64_t cy = (static_cast<int64_t>(box.top) + box.bottom) / 2;
    const int64_t margin = TruncToReach(20.0f * Doc().m_docHeader.fZoom);
    int64_t left = cx - halfW - margin, top = cy - halfH - margin;
    int64_t right = cx + halfW + margin, bottom = cy + halfH + margin;
    if (Doc().m_pObjectWork[nIndex].bSelected) {
        const int64_t ring = UsableRingRadius(rec.nRoundRadius);
        const int64_t needW = 2 * ring + 20, needH = 2 * ring + 10;
        if (right - left < needW) {
            const int64_t grow = (needW - (right - left)) / 2;
            left -= grow;
            right += grow;
        }
        if (bottom - top < needH) {
            const int64_t grow = (needH - (bottom - top)) / 2;
            top -= grow;
            bottom += grow;
        }
    }
    return RECT{SaturateToInt(left), SaturateToInt(top), SaturateToInt(right), SaturateToInt(bottom)};
}
