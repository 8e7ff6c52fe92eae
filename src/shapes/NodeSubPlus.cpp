// Nodes shaped by a plus object of the document's library: drawn once over the box, or
// many times over a grid of cells, flat or receding towards a vanishing point.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/DrawingReach.h"
#include "graphics/MathSub.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "shapes/NodePainters.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double kQuarterTurn = 1.57079632675;
constexpr double kThreeQuarterTurn = 4.71238898025;
constexpr int kMaxListed = 16; // the node's own plus object and up to 15 more

int LibraryCount()
{
    return std::clamp(Doc().m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
}

int PointCountOf(int nPlus)
{
    return std::clamp(Doc().m_pPlusObjects[nPlus].nPoints, 0, MAX_PLUS_POINTS);
}

// a + trunc(t (b - a)) per coordinate, the float fraction multiplied in double.
POINT Lerp(const POINT& a, const POINT& b, float t)
{
    const auto along = [t](int from, int to) {
        return TruncToReach(from + TruncToInt((static_cast<double>(to) - from) * static_cast<double>(t)));
    };
    return {along(a.x, b.x), along(a.y, b.y)};
}

// The crossing of the infinite lines AB and CD; out keeps its value for parallel lines.
void Cross(POINT& out, const POINT& a, const POINT& b, const POINT& c, const POINT& d)
{
    CMathSub::GetCrossPoint(out, TRUE, a, b, c, d);
}

int ExactDistance(const POINT& a, const POINT& b)
{
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return TruncToInt(std::sqrt(dx * dx + dy * dy));
}

// The per-cell random choices: -1 for a cell left blank, else the plus object to draw.
// The sequence of random numbers drawn depends on the parameters alone.
int ChooseCellObject(const ObjectRecord& o, const int* anList, int m, int nColumn)
{
    const int blank = o.anParam[PARAM_BLANK];
    if (blank >= 1 && CrtRand() % 100 < blank)
        return -1;
    if (o.anParam[PARAM_COLOUR_RANGE] != 0)
        (void)(CrtRand() % o.anParam[PARAM_COLOUR_RANGE]); // the block drawer applies the colour range itself
    if (o.anParam[PARAM_RANDOM_PLACEMENT] == 0)
        return anList[nColumn % m];
    // A cell keeps the last of its draws; the ones before it are skipped rather than
    // drawn, since a damaged document can ask for 2^31 per cell.
    if (o.anParam[PARAM_RANDOM_PLACEMENT] < 0)
        return anList[0];
    CrtSkip(static_cast<uint32_t>(o.anParam[PARAM_RANDOM_PLACEMENT]) - 1);
    return anList[CrtRand() % m];
}

// Maps the plus object into the cell and draws it; multi-drawn cells get a plain pen.
void DrawCell(NodePainters& painters, QPainter* pDC, int i, int nPlus, const POINT aptCell[4], BOOL bStyled)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int count = PointCountOf(nPlus);
    POINT mapped[MAX_PLUS_POINTS];
    std::fill(mapped, mapped + count, POINT{0, 0});
    CMathSub::MapPointsToQuad(count, aptCell, Doc().m_pPlusObjects[nPlus].ptPoints, mapped);
    painters.blocks.DrawPointBlocks(nPlus, i, pDC, bStyled, o.crLine, o.crShadow, o.nLineStyle, o.nLineWidth, count,
                                    mapped);
}

} // namespace

BOOL CNodeSub::DrawPlusNode(QPainter* pDC, int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT* quad = Doc().m_pObjectWork[i].ptBox;
    const int library = LibraryCount();
    const int own = o.nShape - SHAPE_PLUS_BASE;
    if (own < 0 || own >= library)
        return FALSE;

    int list[kMaxListed];
    int m = 0;
    list[m++] = own;
    for (int k = 0; k < PARAM_FURTHER_PLUS_COUNT; ++k) {
        const int extra = o.anParam[PARAM_FURTHER_PLUS + k];
        if (extra >= 0 && extra < library)
            list[m++] = extra;
    }

    int nx = 1, ny = 1;
    GetMultiDrawCounts(o, nx, ny);
    if (m == 1 && nx == 1 && ny == 1)
        return DrawPlusNodeSingle(pDC, i, quad, own);
    if (o.anParam[PARAM_PERSPECTIVE] != 0)
        return DrawPlusNodePerspective(pDC, list, quad, i, m, nx, ny, 100 - o.anParam[PARAM_PERSPECTIVE]);
    return DrawPlusNodeGrid(pDC, list, i, quad, m, nx, ny);
}

BOOL CNodeSub::DrawPlusNodeSingle(QPainter* pDC, int i, const POINT aptQuad[4], int nPlus)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const int count = PointCountOf(nPlus);
    POINT mapped[MAX_PLUS_POINTS];
    std::fill(mapped, mapped + count, POINT{0, 0});
    CMathSub::MapPointsToQuad(count, aptQuad, Doc().m_pPlusObjects[nPlus].ptPoints, mapped);

    NodePainters painters(*this, pDC);
    CrtSrand(static_cast<uint32_t>(o.nId));
    if (o.bCutOut) {
        painters.cutOut.DrawPlusNodeOutline(i, pDC, mapped, count);
        return TRUE;
    }
    return painters.blocks.DrawPointBlocks(nPlus, i, pDC, TRUE, o.crLine, o.crShadow, o.nLineStyle, o.nLineWidth,
                                           count, mapped);
}

BOOL CNodeSub::DrawPlusNodeGrid(QPainter* pDC, const int* anList, int i, const POINT aptQuad[4], int m, int nx,
                                int ny)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const BOOL styled = nx == 1 && ny == 1;
    NodePainters painters(*this, pDC);
    // Seeded by the grid, not by the object: equal grids show equal patterns.
    CrtSrand(static_cast<uint32_t>(nx * ny));
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const int plus = ChooseCellObject(o, anList, m, column);
            if (plus < 0)
                continue;
            POINT cell[4];
            GetMultiDrawCellQuad(o.anParam[PARAM_OVERLAP_ACROSS], aptQuad, cell, nx, ny, column, row,
                                 o.anParam[PARAM_OVERLAP_DOWN], o.anParam[PARAM_STAGGER_COLUMNS],
                                 o.anParam[PARAM_STAGGER_ROWS]);
            DrawCell(painters, pDC, i, plus, cell, styled);
        }
    }
    return TRUE;
}

BOOL CNodeSub::DrawPlusNodePerspective(QPainter* pDC, const int* anList, const POINT aptQuad[4], int i, int m,
                                       int nx, int ny, int nDepth)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    const POINT* q = aptQuad;
    const BOOL styled = nx == 1 && ny == 1;
    NodePainters painters(*this, pDC);

    // The vanishing point lies above the box, over the point of the top side that the
    // direction parameter names; a larger perspective degree brings it closer.
    const int direction = o.anParam[PARAM_VANISHING_POINT];
    const POINT mid = CMathSub::GetCenterPoint(q[3], q[2]);
    const float a = static_cast<float>((direction + 50) / 100.0);
    const POINT u{q[0].x + TruncToReach((static_cast<double>(q[1].x) - q[0].x) * static_cast<double>(a)),
                  q[0].y + TruncToReach(static_cast<double>(a) * (static_cast<double>(q[1].y) - q[0].y))};
    const int side = CMathSub::GetLength(q[0], q[3]);
    const int distance = static_cast<int>(static_cast<int64_t>(nDepth) * side / 100) + (5 * side) / 4;
    const POINT v = CMathSub::GetPointAtLength(distance, mid, u);

    const POINT nearCorner = (direction < 0) ? q[2] : q[3];
    const POINT farCorner = (direction < 0) ? q[3] : q[2];
    POINT t = nearCorner;
    Cross(t, nearCorner, v, q[0], q[1]);
    const int h = CMathSub::GetLength(q[3], q[2]);
    const int l = CMathSub::GetLength(q[1], q[2]);
    const POINT farBottom = CMathSub::GetPointAtLength(2 * h, nearCorner, farCorner);
    const POINT farTop = CMathSub::GetPointAtLength(2 * h, t, farCorner);
    const POINT farLeft = CMathSub::GetPointAtLength(2 * l, q[0], q[3]);
    const POINT farRight = CMathSub::GetPointAtLength(2 * l, q[1], q[2]);

    const int cw = h / nx;
    const int ovx = static_cast<int>(static_cast<int64_t>(cw) * o.anParam[PARAM_OVERLAP_ACROSS] * 10 / 100);
    const int ch = l / ny;
    const int ovy = static_cast<int>(static_cast<int64_t>(ch) * o.anParam[PARAM_OVERLAP_DOWN] * 10 / 100);

    CrtSrand(static_cast<uint32_t>(ny * nx));
    for (int row = 0; row < ny; ++row) {
        for (int column = 0; column < nx; ++column) {
            const int plus = ChooseCellObject(o, anList, m, column);
            if (plus < 0)
                continue;
            const int sc = (o.anParam[PARAM_STAGGER_COLUMNS] == 1 && column % 2 == 1) ? ch / 2 : 0;
            const int sr = (o.anParam[PARAM_STAGGER_ROWS] == 1 && row % 2 == 1) ? cw / 2 : 0;

            // Equal steps along the bottom side, turned into receding row depths by the
            // diagonal through T.
            const float t0 = static_cast<float>((100 * row / ny) / 100.0);
            const float t1 = static_cast<float>(((100 * row + 100) / ny) / 100.0);
            POINT b0 = Lerp(nearCorner, farCorner, t0);
            POINT b1 = Lerp(nearCorner, farCorner, t1);
            b0 = CMathSub::GetPointAtLength(sc, b0, farBottom);
            b1 = CMathSub::GetPointAtLength(sc + ovy, b1, farBottom);
            POINT x0 = b0, x1 = b1;
            Cross(x0, b0, v, t, farTop);
            Cross(x1, b1, v, t, farTop);

            const POINT l0 = CMathSub::GetPerpendicularFoot(x0, q[0], farLeft);
            const POINT l1 = CMathSub::GetPerpendicularFoot(x1, q[0], farLeft);
            const POINT r1 = CMathSub::GetPerpendicularFoot(x1, q[1], farRight);
            const int rowHeight = ExactDistance(l1, l0);
            const POINT farFront = CMathSub::GetPointAtLength(2 * h, l1, r1);

            // The row's front line between the rays to the bottom corners.
            POINT e0 = l1, e1 = r1;
            Cross(e0, l1, r1, v, q[3]);
            Cross(e1, e0, r1, v, q[2]);
            const float s0 = static_cast<float>((100 * column / nx) / 100.0);
            const float s1 = static_cast<float>(((100 * column + 100) / nx) / 100.0);
            const POINT start = Lerp(e0, e1, s0);
            POINT right = Lerp(e0, e1, s1);

            // The overlap widens the cell to the left; the stagger shifts it.
            const POINT left = CMathSub::GetPointAtLength(sr - ovx, start, farFront);
            right = CMathSub::GetPointAtLength(sr, right, farFront);

            // Each copy stands upright on the front line with the row's height.
            const int width = ExactDistance(left, right);
            const POINT overLeft = CMathSub::GetPointAtLength(width + rowHeight, right, left);
            const POINT overRight = CMathSub::GetPointAtLength(width + rowHeight, left, right);
            POINT cell[4];
            cell[0] = CMathSub::RotatePoint(FALSE, left, overLeft, kQuarterTurn);
            cell[1] = CMathSub::RotatePoint(FALSE, right, overRight, kThreeQuarterTurn);
            cell[2] = right;
            cell[3] = left;
            DrawCell(painters, pDC, i, plus, cell, styled);
        }
    }
    return TRUE;
}

BOOL CNodeSub::GetMultiDrawCellQuad(int nOverlapH, const POINT aptQuad[4], POINT aptOut[4], int nx, int ny,
                                    int nColumn, int nRow, int nOverlapV, int nStaggerH, int nStaggerV)
{
    const POINT* p = aptQuad;
    // Callers pass counts of at least 1; a 0 read from a file must not divide.
    nx = std::max(nx, 1);
    ny = std::max(ny, 1);
    const int boxW = CMathSub::GetLength(p[3], p[2]);
    const int boxH = CMathSub::GetLength(p[1], p[2]);
    const int cw = TruncToInt(static_cast<float>(boxW) / static_cast<float>(nx));
    const int ch = TruncToInt(static_cast<float>(boxH) / static_cast<float>(ny));

    // Degree 99 makes a cell six times its share.
    const float fh = 5.0f * static_cast<float>(nOverlapH) / 99.0f;
    const float fv = 5.0f * static_cast<float>(nOverlapV) / 99.0f;
    const int cellW = cw + TruncToReach(static_cast<double>(fh) * cw);
    const int cellH = ch + TruncToReach(static_cast<double>(fv) * ch);

    // The first cell starts at the left (top) side and the last ends at the right (bottom).
    const int sx = (nx >= 2) ? (boxW - cellW) / (nx - 1) : boxW;
    const int sy = (ny >= 2) ? (boxH - cellH) / (ny - 1) : boxH;
    const int down = (nStaggerH == 1 && nColumn % 2 == 1) ? ch / 2 : 0;
    const int across = (nStaggerV == 1 && nRow % 2 == 1) ? cw / 2 : 0;

    const int y0 = sy * nRow + down;
    const int y1 = y0 + cellH;
    const int x0 = sx * nColumn + across;
    const int x1 = x0 + cellW;

    const POINT topL = CMathSub::GetPointAtLength(y0, p[0], p[3]);
    const POINT topR = CMathSub::GetPointAtLength(y0, p[1], p[2]);
    const POINT bottomL = CMathSub::GetPointAtLength(y1, p[0], p[3]);
    const POINT bottomR = CMathSub::GetPointAtLength(y1, p[1], p[2]);
    aptOut[0] = CMathSub::GetPointAtLength(x0, topL, topR);
    aptOut[1] = CMathSub::GetPointAtLength(x1, topL, topR);
    aptOut[2] = CMathSub::GetPointAtLength(x1, bottomL, bottomR);
    aptOut[3] = CMathSub::GetPointAtLength(x0, bottomL, bottomR);
    return TRUE;
}
