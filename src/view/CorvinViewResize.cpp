// Resizing the main selection's box or text rectangle by a handle: the outline that
// follows the pointer and the release that resizes it and scales the other selected
// objects with it.
#include "view/CorvinView.h"

#include "edit/ResizeBox.h"
#include "edit/Selection.h"
#include "shapes/ArcSub.h"
#include "shapes/AttachedEndIndex.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

const POINT* HandleBox(int n, BOOL bObjectBox)
{
    const ObjectWork& w = Doc().m_pObjectWork[n];
    return bObjectBox ? w.ptBox : w.ptTextBox;
}

} // namespace

void CCorvinView::DrawResizeFeedback(BOOL bObjectBox, POINT pt)
{
    if (!HasMainSelection(Doc()) || m_nResizeHandle < 0 || m_nResizeHandle > 7)
        return;
    const DocHeader& h = Doc().m_docHeader;
    const int cw = static_cast<int>(h.nCanvasWidth * h.fZoom);
    const int ch = static_cast<int>(h.nCanvasHeight * h.fZoom);
    const POINT P{std::clamp(pt.x, 0, cw), std::clamp(pt.y, 0, ch)};
    m_ptResizeLast = P;
    m_fResizeAspect = 1.0f;
    std::array<POINT, 4> corners{};
    if (!ResizeOutline(HandleBox(h.nMainSel, bObjectBox), m_nResizeHandle, P, corners))
        return;
    for (const POINT& c : corners)
        if (c.x > cw || c.y > ch)
            return;
    int pw = 0;
    int ph = 0;
    if (KeepsPictureAspect(h.nMainSel, bObjectBox != FALSE, m_nResizeHandle, m_bDragCtrl != FALSE, &pw, &ph)
        && pw > 0 && ph > 0)
        FitOutlineToPicture(corners, pw, ph);
    ShowDragOutline(corners, 5, FALSE);
}

void CCorvinView::FitOutlineToPicture(std::array<POINT, 4>& corners, int pw, int ph)
{
    const auto len = [](POINT a, POINT b) { return std::hypot(double(b.x - a.x), double(b.y - a.y)); };
    const double s = PictureFitScale(len(corners[0], corners[1]), len(corners[0], corners[3]), pw, ph);
    m_fResizeAspect = static_cast<float>(s);
    if (m_nResizeHandle > 3)
        return;
    // The two sides from the fixed corner cut to the picture's proportions; the far
    // corner completes the rectangle.
    const int j = (m_nResizeHandle + 2) % 4;
    const int hn = (j == 0 || j == 2) ? j + 1 : j - 1;
    const int vn = 3 - j;
    const POINT F = corners[j];
    const auto cut = [&](POINT to, double want) {
        const double l = len(F, to);
        if (l <= 0)
            return to;
        return POINT{F.x + static_cast<int>(std::lround((to.x - F.x) * want / l)),
                     F.y + static_cast<int>(std::lround((to.y - F.y) * want / l))};
    };
    corners[hn] = cut(corners[hn], pw * s);
    corners[vn] = cut(corners[vn], ph * s);
    corners[m_nResizeHandle] = POINT{corners[hn].x + corners[vn].x - F.x, corners[hn].y + corners[vn].y - F.y};
}

void CCorvinView::ResizeByHandle(BOOL bObjectBox, int x, int y)
{
    if (!HasMainSelection(Doc()) || m_nResizeHandle < 0 || m_nResizeHandle > 7)
        return;
    const int nMain = Doc().m_docHeader.nMainSel;
    POINT P{x, y};
    if (!(m_ptResizeLast.x == -1 && m_ptResizeLast.y == -1))
        P = m_ptResizeLast;
    const POINT handle = HandleBox(nMain, bObjectBox)[m_nResizeHandle];
    if (std::abs(P.x - handle.x) <= 4 && std::abs(P.y - handle.y) <= 4)
        return;
    PushUndo();
    float sx = 1.0f;
    float sy = 1.0f;
    if (!ComputeResize(&sx, &sy, nMain, bObjectBox != FALSE, m_nResizeHandle, P, m_bDragCtrl != FALSE))
        return;
    // A main picture that kept its aspect gives the other pictures its scale: (sx, sy) is
    // its new size over its picture's, and the smaller one the scale it is shown at.
    int pw = 0;
    int ph = 0;
    const bool bPictures =
        KeepsPictureAspect(nMain, bObjectBox != FALSE, m_nResizeHandle, m_bDragCtrl != FALSE, &pw, &ph);
    const double fPictureScale = std::min(sx, sy);
    CShapeObjects& shapes = Shapes();
    const AttachedEndIndex ends;
    ForEachSelected(Doc(), [&](int t) {
        if (t != nMain) {
            ScaleByResize(t, bObjectBox != FALSE, sx, sy);
            if (bPictures)
                ShowPictureAtScale(t, fPictureScale);
        }
        Doc().m_pObjectWork[t].nTextLines = 0;
        if (Doc().m_pObjects[t].nKind == OBJ_NODE)
            shapes.m_nodeSub.MakeNodePoints(t);
        shapes.m_arcSub.UpdateAttachedArcEnds(t, ends);
    });
    Redraw(TRUE);
}
