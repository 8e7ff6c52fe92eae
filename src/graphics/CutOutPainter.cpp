/*
 * Paints a node as a filled plate with the node's own shape left open. The three node painters
 * take the plate's corners from GetCutOutRect, gather the shape into a single path and let
 * FillPlate paint plate and shape together; then they stroke the shape and last the plate's frame,
 * so that the lines lie on top of the fill. Record, box and zoom come from the shared document
 * tables, so nIndex must be a valid object index.
 */
#include "graphics/CutOutPainter.h"

#include "document/DocTables.h"
#include "graphics/FigurePath.h"
#include "graphics/FillPainter.h"
#include "graphics/MathSub.h"
#include "graphics/PlusBlockPainter.h"
#include "graphics/StyledLine.h"
#include "graphics/Zoom.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <vector>

namespace {

constexpr COLORREF kNone = CLR_NONE_VALUE;

void Stroke(QPainter* pDC, const ObjectRecord& rec, int nFigure, POINT* apt)
{
    // kNone stands where a face colour would go, so only the line is drawn and the hole stays
    // open.
    DrawStyledLine(pDC, nFigure, apt, kNone, rec.crLine, rec.nLineStyle, rec.nLineCap, rec.nLineJoin,
                   rec.nLineWidth, 0, 0);
}

// Ten outline points from index first on; past the last index the outline continues at
// point 1 (its last point repeats its first).
std::array<POINT, 10> Piece(const POINT* apt, int first, int last)
{
    // Ten points make three Bezier segments with shared joints. With first 18 and last 24 the
    // indices run 18 to 24, then 1, 2, 3; point 0 is left out because point 24 already stands
    // there.
    std::array<POINT, 10> piece;
    for (int i = 0; i < 10; ++i) {
        int index = first + i;
        if (index > last)
            index -= last;
        piece[i] = apt[index];
    }
    return piece;
}

} // namespace

void CutOutPainter::GetCutOutRect(int nIndex, POINT apt[5])
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    const ObjectWork& work = Doc().m_pObjectWork[nIndex];
    const float zoom = Doc().m_docHeader.fZoom;
    POINT box[4] = {work.ptBox[0], work.ptBox[1], work.ptBox[2], work.ptBox[3]};
    // InflateQuad changes the corners in place, so it works on a copy and the box in the
    // document's work table keeps its size.
    CMathSub::InflateQuad(box, ZoomedValue(rec.nCutOutMarginH, zoom), ZoomedValue(rec.nCutOutMarginV, zoom));
    apt[0] = box[0];
    apt[1] = box[3];
    apt[2] = box[2];
    apt[3] = box[1];
    apt[4] = box[0];
}

// The figure is taken by value because its fill rule is changed and the plate is added to it.
void CutOutPainter::FillPlate(int nIndex, QPainter* pDC, QPainterPath figure, const POINT aptPlate[5])
{
    QBrush brush;
    if (!m_fills.CreateFillBrush(pDC, nIndex, aptPlate, brush, TRUE))
        return; // no fill: the hollow brush leaves everything as it is
    // The figure and the plate as one path filled by the alternate rule: the figure
    // becomes a hole.
    figure.setFillRule(Qt::OddEvenFill);
    // A spot in both plate and figure is enclosed twice, an even count, and stays open; a spot in
    // the plate alone is enclosed once and is filled.
    figure.addPath(PolygonFigure(aptPlate, 5));
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setPen(Qt::NoPen);
    pDC->setBrush(brush);
    pDC->drawPath(figure);
    pDC->restore();
}

void CutOutPainter::StrokePlateFrame(int nIndex, QPainter* pDC, const POINT aptPlate[5])
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    // A node without a line colour gets no frame, even when its frame flag is set.
    if (!rec.bCutOutOutline || rec.crLine == kNone)
        return;
    POINT frame[5] = {aptPlate[0], aptPlate[1], aptPlate[2], aptPlate[3], aptPlate[4]};
    Stroke(pDC, rec, 4, frame);
}

void CutOutPainter::DrawNodeOutline(int nIndex, QPainter* pDC, const POINT* apt, int nCount, BOOL bBezier)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    POINT plate[5];
    GetCutOutRect(nIndex, plate);
    FillPlate(nIndex, pDC, bBezier ? BezierFigure(apt, nCount) : PolygonFigure(apt, nCount), plate);

    if (rec.crLine != kNone) {
        std::vector<POINT> outline(apt, apt + nCount);
        const bool allSides = rec.aEdge[0].bDraw && rec.aEdge[1].bDraw && rec.aEdge[2].bDraw && rec.aEdge[3].bDraw;
        // The count test guards Piece, which reads up to index 24. A shorter list falls through to
        // the last branch and is stroked whole, whatever the edge flags say.
        if (rec.nShape == SHAPE_RECT && nCount >= 25) {
            if (allSides) {
                Stroke(pDC, rec, -1, outline.data());
            } else {
                for (int k = 0; k < 4; ++k) {
                    if (!rec.aEdge[k].bDraw)
                        continue;
                    // Side k starts at point 6k and neighbouring pieces overlap by one segment:
                    // side 0 takes points 0 to 9, side 1 points 6 to 15.
                    auto piece = Piece(outline.data(), 6 * k, 24);
                    Stroke(pDC, rec, -10, piece.data());
                }
            }
        } else if (rec.nShape >= SHAPE_CRANK && rec.nShape <= SHAPE_CONCAVE && nCount >= 49) {
            if (allSides) {
                Stroke(pDC, rec, -49, outline.data());
            } else {
                for (int m = 0; m < 8; ++m) {
                    const int side = CMathSub::GetCrankSideOfEdge(rec.nShape, m);
                    // Eight edges share four side flags. An edge with a negative side belongs to
                    // none of them and is drawn regardless.
                    if (side >= 0 && !rec.aEdge[side].bDraw)
                        continue;
                    auto piece = Piece(outline.data(), 6 * m, 48);
                    Stroke(pDC, rec, -10, piece.data());
                }
            }
        } else {
            // The sign tells the line drawer the kind of list: negative counts for Bezier points,
            // positive for a polygon.
            Stroke(pDC, rec, bBezier ? -nCount : nCount, outline.data());
        }
    }
    StrokePlateFrame(nIndex, pDC, plate);
}

void CutOutPainter::DrawNodeOutlineParts(int nIndex, const int anCount[6], QPainter* pDC, const POINT* const apt[6],
                                         BOOL bBezier)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    POINT plate[5];
    GetCutOutRect(nIndex, plate);
    QPainterPath figure;
    for (int i = 0; i < 6; ++i) {
        if (anCount[i] <= 0 || !apt[i])
            continue;
        // All lists go into one path before the plate is filled; filling the plate once per list
        // would paint over the holes of the others.
        figure.addPath(bBezier ? BezierFigure(apt[i], anCount[i]) : PolygonFigure(apt[i], anCount[i]));
    }
    FillPlate(nIndex, pDC, figure, plate);

    if (rec.crLine != kNone) {
        for (int i = 0; i < 6; ++i) {
            if (anCount[i] <= 0 || !apt[i])
                continue;
            std::vector<POINT> part(apt[i], apt[i] + anCount[i]);
            Stroke(pDC, rec, bBezier ? -anCount[i] : anCount[i], part.data());
        }
    }
    StrokePlateFrame(nIndex, pDC, plate);
}

void CutOutPainter::DrawPlusNodeOutline(int nIndex, QPainter* pDC, const POINT* apt, int nCount)
{
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    POINT plate[5];
    GetCutOutRect(nIndex, plate);
    QPainterPath figure;
    // This first walk only gathers the blocks; stroking waits until the plate is filled. Fewer
    // than three points leave the path empty, and the plate is then filled without a hole.
    DrawBlockPaths(apt, pDC, nIndex, nCount, TRUE, &figure);
    FillPlate(nIndex, pDC, figure, plate);
    if (rec.crLine != kNone)
        DrawBlockPaths(apt, pDC, nIndex, nCount, FALSE);
    StrokePlateFrame(nIndex, pDC, plate);
}

void CutOutPainter::DrawBlockPaths(const POINT* apt, QPainter* pDC, int nIndex, int nCount, BOOL bPath,
                                   QPainterPath* pPath)
{
    if (nCount < 3)
        return;
    const ObjectRecord& rec = Doc().m_pObjects[nIndex];
    PlusBlockPainter::ForEachBlock(apt, nCount, [&](int, const POINT* pts, int n) {
        if (bPath) {
            if (pPath)
                pPath->addPath(BezierFigure(pts, n));
        } else {
            // Stroke wants writable points, so each block is copied rather than handed over from
            // the caller's const list.
            std::vector<POINT> block(pts, pts + n);
            Stroke(pDC, rec, -n, block.data());
        }
        return TRUE;
    });
}
