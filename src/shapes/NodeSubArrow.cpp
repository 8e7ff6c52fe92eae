// Arrow nodes (shape types 7..18): the outline generator and the two drawers.
#include "shapes/NodeSub.h"

#include "document/DocTables.h"
#include "graphics/MathSub.h"
#include "shapes/ArrowPaintSteps.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

namespace {

constexpr int kFirstArrow = SHAPE_ARROW;
constexpr int kLastArrow = SHAPE_Z_ARROW;

// Connection-point counts of the arrow types, from the node outline's count table.

// Outline indices of the tips that carry the numbers 1..4 (the heads the property pane's
// "矢1" .. "矢4" rows set); -1 no number.
constexpr int kNumberIndex[kLastArrow - kFirstArrow + 1][4] = {
    {-1, -1, -1, -1}, // arrow
    {9, 4, -1, -1},   // two-way
    {-1, -1, -1, -1}, // dashed
    {0, 15, -1, -1},  // curved
    {12, 39, 66, -1}, // E
    {12, 39, 60, -1}, // F
    {0, 27, 42, -1},  // H
    {12, 33, -1, -1}, // L
    {0, 15, 36, -1},  // T
    {12, 39, -1, -1}, // U
    {0, 21, 42, 63},  // X
    {0, 27, -1, -1},  // Z
};

// The dashed arrow: the head piece and five dashes, in list order.
constexpr int kDashedPieces = 6;
constexpr int kDashedPieceStart[kDashedPieces] = {0, 28, 53, 78, 103, 128};
constexpr int kDashedPieceCount[kDashedPieces] = {28, 25, 25, 25, 25, 25};
constexpr int kDashedPointCount = 153;

bool IsArrow(int nShape)
{
    return nShape >= kFirstArrow && nShape <= kLastArrow;
}

int ArrowPointCount(int nShape)
{
    return IsArrow(nShape) ? CNodeSub::GetTablePointCount(nShape) : 0;
}

void BuildArrowOutline(int nShape, const POINT aptQuad[4], POINT* apt, const int32_t* anParam)
{
    switch (nShape) {
    case SHAPE_ARROW: CMathSub::GetArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_DOUBLE_ARROW: CMathSub::GetDoubleArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_DASHED_ARROW: CMathSub::MakeDashedArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_CURVED_ARROW: CMathSub::MakeCurvedArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_E_ARROW: CMathSub::MakeEArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_F_ARROW: CMathSub::MakeFArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_H_ARROW: CMathSub::MakeHArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_L_ARROW: CMathSub::MakeLArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_T_ARROW: CMathSub::MakeTArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_U_ARROW: CMathSub::MakeUArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_X_ARROW: CMathSub::MakeXArrowPoints(aptQuad, apt, anParam); break;
    case SHAPE_Z_ARROW: CMathSub::MakeZArrowPoints(aptQuad, apt, anParam); break;
    default: break;
    }
}

// A point list of n + 1 points, all (0, 0); null when it cannot be had.
std::unique_ptr<POINT[]> AllocPoints(int n)
{
    return std::unique_ptr<POINT[]>(new (std::nothrow) POINT[static_cast<size_t>(n) + 1]());
}

bool HasFaceFill(const ObjectRecord& rec)
{
    return rec.fillFace.nFillKind > 0;
}

// A shadow only under a face: a node without face fill casts none, even with a line.
bool CastsShadow(const ObjectRecord& rec)
{
    return rec.crShadow != CLR_NONE_VALUE && rec.fillFace.nFillKind != 0;
}

} // namespace

BOOL CNodeSub::MakeArrowOutline(int i, const POINT aptQuad[4], POINT* aptOut)
{
    const ObjectRecord& rec = Doc().m_pObjects[i];
    const int n = ArrowPointCount(rec.nShape);
    if (n == 0)
        return FALSE;
    int32_t anParam[PARAM_COUNT];
    std::copy(std::begin(rec.anParam), std::end(rec.anParam), anParam);

    const std::unique_ptr<POINT[]> scratch = AllocPoints(n);
    if (!scratch)
        return FALSE;
    BuildArrowOutline(rec.nShape, aptQuad, scratch.get(), anParam);
    std::copy(scratch.get(), scratch.get() + n, aptOut);
    return TRUE;
}

BOOL CNodeSub::DrawArrowNode(QPainter* pDC, int i, BOOL bOutput)
{
    const ObjectRecord& rec = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    const int n = ArrowPointCount(rec.nShape);
    if (n == 0)
        return FALSE;
    std::unique_ptr<POINT[]> list = AllocPoints(n);
    if (!list)
        return FALSE;
    BuildArrowOutline(rec.nShape, work.ptBox, list.get(), rec.anParam);
    list[n] = list[0];

    const BOOL bBezier = (rec.nShape != SHAPE_ARROW && rec.nShape != SHAPE_DOUBLE_ARROW);
    const ArrowFigure figure{list.get(), n, bBezier};
    ArrowPaintSteps& steps = ArrowPaintSteps::Current(*this);
    if (rec.bCutOut) {
        steps.CutOut(pDC, i, &figure, 1);
    } else {
        if (CastsShadow(rec))
            steps.Shadow(pDC, i, steps.ShadowBox(i), figure);
        if (HasFaceFill(rec))
            steps.Fill(pDC, i, figure);
        if (rec.crLine != CLR_NONE_VALUE)
            steps.Line(pDC, i, figure);
    }

    // The numbers tell the user which head the pane's "矢k" rows change; like every
    // other mark they belong to the screen, never to an export or a printout.
    const int* anIndex = kNumberIndex[rec.nShape - kFirstArrow];
    if (i == Doc().m_docHeader.nMainSel && !bOutput && anIndex[0] >= 0) {
        POINT aptNumber[4] = {{-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}};
        for (int k = 0; k < 4; ++k) {
            if (anIndex[k] >= 0)
                aptNumber[k] = list[anIndex[k]];
        }
        list.reset();
        steps.Numbers(pDC, aptNumber);
    }
    return TRUE;
}

BOOL CNodeSub::DrawDashedArrowNode(QPainter* pDC, int i)
{
    const ObjectRecord& rec = Doc().m_pObjects[i];
    const ObjectWork& work = Doc().m_pObjectWork[i];
    POINT apt[kDashedPointCount];
    CMathSub::MakeDashedArrowPoints(work.ptBox, apt, rec.anParam);

    // Each piece in a list of its own with its first point repeated after its last.
    POINT aptPiece[kDashedPieces][29];
    ArrowFigure figures[kDashedPieces];
    for (int k = 0; k < kDashedPieces; ++k) {
        const int nStart = kDashedPieceStart[k];
        const int nCount = kDashedPieceCount[k];
        std::copy(apt + nStart, apt + nStart + nCount, aptPiece[k]);
        aptPiece[k][nCount] = aptPiece[k][0];
        figures[k] = ArrowFigure{aptPiece[k], nCount, TRUE};
    }

    // Every shadow lies under every fill and every fill under every line.
    ArrowPaintSteps& steps = ArrowPaintSteps::Current(*this);
    if (rec.bCutOut) {
        steps.CutOut(pDC, i, figures, kDashedPieces);
        return TRUE;
    }
    if (CastsShadow(rec)) {
        const RECT rcBox = steps.ShadowBox(i);
        for (const ArrowFigure& figure : figures)
            steps.Shadow(pDC, i, rcBox, figure);
    }
    if (HasFaceFill(rec)) {
        for (const ArrowFigure& figure : figures)
            steps.Fill(pDC, i, figure);
    }
    if (rec.crLine != CLR_NONE_VALUE) {
        for (const ArrowFigure& figure : figures)
            steps.Line(pDC, i, figure);
    }
    return TRUE;
}
