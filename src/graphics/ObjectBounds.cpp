/*
 * Computes the upright rectangle around an object's turned box, built outwards from the box's
 * centre. Angle, ring radius, zoom and selection come from the shared document, so nIndex must be
 * valid in both of its object arrays.
 */
#include "graphics/ObjectBounds.h"

#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "graphics/CanvasClamps.h"
#include "graphics/DrawingReach.h"
#include "platform/FloatToInt.h"

#include <cmath>

RECT GetObjectBoundRect(int nIndex)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const RECT box = GetObjectRect(nIndex, FALSE);
    const int w = box.right - box.left, h = box.bottom - box.top;
    const double a = rec.dAngle;
    // A box of 100 by 50 turned a quarter gives halfW = 25 and halfH = 50.
    const int halfW = TruncToInt(std::fabs(h * std::sin(a)) + std::fabs(w * std::cos(a)) + 0.5) / 2;
    const int halfH = TruncToInt(std::fabs(w * std::sin(a)) + std::fabs(h * std::cos(a)) + 0.5) / 2;
    const int cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    const int margin = TruncToReach(20.0f * Doc().m_docHeader.fZoom);
    RECT rc{cx - halfW - margin, cy - halfH - margin, cx + halfW + margin, cy + halfH + margin};
    if (Doc().m_pObjectWork[nIndex].bSelected) {
        const int ring = UsableRingRadius(rec.nRoundRadius);
        const int needW = 2 * ring + 20, needH = 2 * ring + 10;
        const int width = rc.right - rc.left, height = rc.bottom - rc.top;
        if (width < needW) {
            // Both sizes are even, so halving loses nothing: 100 needed against 80 adds 10 on each
            // side.
            const int grow = (needW - width) / 2;
            rc.left -= grow;
            rc.right += grow;
        }
        if (height < needH) {
            const int grow = (needH - height) / 2;
            rc.top -= grow;
            rc.bottom += grow;
        }
    }
    return rc;
}
