// TEMPORARY stand-ins; see NodeSubFillFallback.h. Delete with the header.
#include "shapes/NodeSubFillFallback.h"

#include "app/AppHelpers.h"
#include "app/CorvinApp.h"
#include "app/Records.h"
#include "graphics/CanvasClamps.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace NodeFillFallback {

namespace {

// Picks a single flat colour for the whole face; any fill kind other than the two random ones uses
// the stored fill colour.
COLORREF FaceColour(const ObjectRecord& o, BOOL bShade)
{
    const FillSpec& f = o.fillFace;
    COLORREF base = f.crFill;
    if (f.nFillKind == FILL_LIGHT_RANDOM || f.nFillKind == FILL_DARK_RANDOM) {
        // Seeding with the object's id right before the draw gives each repaint the same starting
        // point, so the node's random colour does not change from one paint to the next.
        CrtSrand(static_cast<uint32_t>(o.nId));
        base = GetRandomColor(f.nFillKind == FILL_LIGHT_RANDOM ? 255 : 0);
    }
    // Tested after the random draw because a shade without a colour of its own is derived from
    // that base.
    if (bShade)
        return o.crShade != CLR_NONE_VALUE ? o.crShade : ShiftColor(base, 64);
    return base;
}

// The drawing calls read the sign of the count: 49 Bezier points go in as -49, 49 polygon corners
// as 49.
int FigureOf(int nCount, BOOL bBezier)
{
    return bBezier ? -nCount : nCount;
}

} // namespace

// FALSE means nothing was painted, either for want of a fill or because fewer than three points
// enclose no area.
BOOL FillNodePath(QPainter* pDC, int i, POINT* apt, int nCount, BOOL bBezier, BOOL bShade)
{
    const ObjectRecord& o = theApp.m_pObjects[i];
    if (o.fillFace.nFillKind == FILL_NONE || nCount < 3)
        return FALSE;
    const RECT none{};
    DrawFigurePass(1, pDC, apt, FigureOf(nCount, bBezier), FaceColour(o, bShade), CLR_NONE_VALUE,
                   DASH_SOLID, LINECAP_ROUND, LINEJOIN_ROUND, none);
    return TRUE;
}

void DrawNodeOutline(int, QPainter*, POINT*, int, BOOL) {}

void DrawPlusNodeOutline(int, QPainter*, POINT*, int) {}

void DrawCornerPattern(QPainter*, int, BOOL, POINT, POINT, POINT, POINT) {}

void DrawEdgePattern(QPainter*, int, int) {}

// Cuts the flat list into closed Bezier blocks. A block ends at the three-point marker f, f+(1,1),
// f+(2,2), where f is the first point of the whole list, the form MapPointsToQuad writes. Points
// are only collected until a marker arrives, so a tail without one is not drawn.
BOOL DrawPointBlocks(int nPlus, int i, QPainter* pDC, BOOL bStyled, COLORREF crLine, COLORREF,
                     int nLineStyle, int nLineWidth, int nCount, POINT* apt)
{
    const ObjectRecord& o = theApp.m_pObjects[i];
    const PlusObject& plus = theApp.m_pPlusObjects[nPlus];
    std::vector<POINT> block;
    int block_no = 0;
    int j = 0;
    for (int k = 0; k < nCount - 2;) {
        const POINT f = apt[0];
        // Requiring three collected points stops the list's own start from matching and guarantees
        // that the block has a front point.
        if (k % 3 == 0 && j >= 3 && apt[k] == f && apt[k + 1] == POINT{f.x + 1, f.y + 1}
            && apt[k + 2] == POINT{f.x + 2, f.y + 2}) {
            // Repeating the start closes the curve and completes the Bezier count: six points
            // become seven, passed as -7.
            block.push_back(block.front());
            // Palette entries 1 to 7 select colours 0 to 6; 0, or a block past the table, leaves
            // the block unfilled.
            const int palette = block_no < MAX_PLUS_BLOCKS ? plus.anBlockPalette[block_no] : 0;
            COLORREF fill = CLR_NONE_VALUE;
            if (palette >= 1 && palette <= 7 && o.fillFace.nFillKind != FILL_NONE)
                fill = o.fillFace.nFillKind == FILL_PLUS_COLOURS ? plus.crPalette[palette - 1] : o.fillFace.crFill;
            const int n = static_cast<int>(block.size());
            if (bStyled)
                DrawStyledLine(pDC, -n, block.data(), fill, crLine, nLineStyle, o.nLineCap, o.nLineJoin,
                               nLineWidth, 0, 0);
            else
                DrawFigurePass(std::max(1, ZoomedValue(nLineWidth, theApp.m_docHeader.fZoom)), pDC,
                               block.data(), -n, fill, crLine, DASH_SOLID, o.nLineCap, o.nLineJoin, RECT{});
            block.clear();
            ++block_no;
            j = 0;
            k += 3;
            continue;
        }
        block.push_back(apt[k]);
        ++j;
        ++k;
    }
    return TRUE;
}

BOOL DrawShadow(QPainter* pDC, POINT* apt, int i, int, int, int, int, int nCount, int nFigure)
{
    const ObjectRecord& o = theApp.m_pObjects[i];
    if (o.crShadow == CLR_NONE_VALUE || nCount < 1)
        return FALSE;
    const float z = theApp.m_docHeader.fZoom;
    const int dx = TruncToInt(o.nShadowDx * static_cast<double>(z));
    const int dy = TruncToInt(o.nShadowDy * static_cast<double>(z));
    const int cx = ZoomedValue(o.xCenter, z);
    const int cy = ZoomedValue(o.yCenter, z);
    const float f = static_cast<float>(o.nShadowSize / 100.0);
    // One spare slot holds the closing point, so nFigure may count up to nCount + 1 points.
    std::vector<POINT> moved(static_cast<size_t>(nCount) + 1);
    for (int k = 0; k < nCount; ++k) {
        // Scaled about the node's centre, then shifted: with cx 200, size 110 and dx 10, x 300
        // becomes 200 + 110 + 10 = 320.
        moved[k] = {cx + TruncToInt(static_cast<double>(f) * (apt[k].x - cx)) + dx,
                    cy + TruncToInt(static_cast<double>(f) * (apt[k].y - cy)) + dy};
    }
    moved[nCount] = moved[0];
    const BOOL filled = o.fillFace.nFillKind != FILL_NONE;
    // An unfilled node casts the shadow of its line only, at the line's width.
    DrawStyledLine(pDC, nFigure, moved.data(), filled ? o.crShadow : CLR_NONE_VALUE, o.crShadow, 0, 1, 1,
                   filled ? 1 : o.nLineWidth, 0, 0);
    return TRUE;
}

RECT GetObjectBoundRect(int i)
{
    const ObjectRecord& o = theApp.m_pObjects[i];
    const RECT box = GetObjectRect(i, FALSE);
    const int w = box.right - box.left;
    const int h = box.bottom - box.top;
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    const double s = std::sin(o.dAngle);
    const double c = std::cos(o.dAngle);
    // Half extents of the turned box, angle in radians: 200 by 100 at a quarter turn gives hx 50
    // and hy 100.
    const int hx = TruncToInt(std::fabs(h * s) + std::fabs(w * c) + 0.5) / 2;
    const int hy = TruncToInt(std::fabs(w * s) + std::fabs(h * c) + 0.5) / 2;
    const int margin = ZoomedValue(20, theApp.m_docHeader.fZoom);
    return RECT{cx - hx - margin, cy - hy - margin, cx + hx + margin, cy + hy + margin};
}

// Maps a source grid of 0 to 1000 per axis onto the quad, interpolating along the top and bottom
// sides and then between them.
void MapPointsToQuad(int nCount, const POINT aptQuad[4], const POINT* aptSrc, POINT* aptOut)
{
    const POINT& q0 = aptQuad[0];
    const POINT& q1 = aptQuad[1];
    const POINT& q2 = aptQuad[2];
    const POINT& q3 = aptQuad[3];
    const auto along = [](int a, int b, float f) {
        return a + TruncToInt(static_cast<double>(f) * (static_cast<double>(b) - a));
    };
    POINT ref = aptSrc[0];
    int j = 0;
    for (int i = 0; i < nCount - 2;) {
        // In the source a block ends with its first point three times over; the output gets the
        // stepped marker DrawPointBlocks looks for, built on the first output point for every
        // block.
        if (i % 3 == 0 && j >= 3 && aptSrc[i] == ref && aptSrc[i + 1] == ref && aptSrc[i + 2] == ref) {
            aptOut[i] = aptOut[0];
            aptOut[i + 1] = {aptOut[0].x + 1, aptOut[0].y + 1};
            aptOut[i + 2] = {aptOut[0].x + 2, aptOut[0].y + 2};
            // The next block has its own start point; the check avoids reading past the list after
            // the last marker.
            if (i + 3 < nCount)
                ref = aptSrc[i + 3];
            j = 0;
            i += 3;
            continue;
        }
        // The integer division comes first, so positions fall on whole percents: 257 becomes 25,
        // then 0.25.
        const float fx = static_cast<float>((aptSrc[i].x / 10) / 100.0);
        const float fy = static_cast<float>((aptSrc[i].y / 10) / 100.0);
        const int tx = along(q0.x, q1.x, fx);
        const int ty = along(q0.y, q1.y, fx);
        const int bx = along(q3.x, q2.x, fx);
        const int by = along(q3.y, q2.y, fx);
        aptOut[i] = {along(tx, bx, fy), along(ty, by, fy)};
        ++j;
        ++i;
    }
}

} // namespace NodeFillFallback

