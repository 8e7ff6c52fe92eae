// The view's share of the hit tests (edit/HitTest.h): they run over the view's editing
// state, and what they change on the screen is done here: a hidden zoom console shown
// when the pointer reaches it, a redraw when a radius handle makes its object the main
// selection, the pointer put onto a connection point it is about to snap to.
#include "view/CorvinView.h"

#include <QCursor>

int CCorvinView::HitTestZoomConsole(BOOL bActivate, int x, int y)
{
    const int hit = ::HitTestConsoleFace(bActivate, POINT{x, y}, ConsoleCentre());
    if (hit != CONSOLE_OFF && !Doc().m_docHeader.bZoomConsoleAlways && !m_bConsoleShown) {
        m_bConsoleShown = TRUE;
        m_rcSaveUnder = RECT{};
        viewport()->update();
    }
    return hit;
}

int CCorvinView::HitTestEditHandles(POINT pt) const
{
    return ::HitTestEditHandles(*this, pt);
}

int CCorvinView::HitTestBoxHandles(BOOL* pObjectBox, POINT pt)
{
    return ::HitTestBoxHandles(*this, pObjectBox, pt);
}

int CCorvinView::HitTestTextRectRing(POINT pt)
{
    return ::HitTestTextRectRing(*this, pt);
}

int CCorvinView::HitTestNodeRing(POINT pt)
{
    return ::HitTestNodeRing(*this, pt);
}

BOOL CCorvinView::HitTestArcRing(POINT pt)
{
    return ::HitTestArcRing(*this, pt) >= 0 ? TRUE : FALSE;
}

BOOL CCorvinView::SelectedByRadiusHandle(int nHit, int nMainBefore)
{
    if (nHit < 0)
        return FALSE;
    if (Doc().m_docHeader.nMainSel != nMainBefore)
        RedrawNow();
    return TRUE;
}

BOOL CCorvinView::HitTestTextRectRadiusHandle(BOOL bSelect, POINT pt)
{
    const int before = Doc().m_docHeader.nMainSel;
    return SelectedByRadiusHandle(::HitTestTextRectRadiusHandle(*this, bSelect, pt), before);
}

BOOL CCorvinView::HitTestNodeRadiusHandle(BOOL bSelect, POINT pt)
{
    const int before = Doc().m_docHeader.nMainSel;
    return SelectedByRadiusHandle(::HitTestNodeRadiusHandle(*this, bSelect, pt), before);
}

BOOL CCorvinView::HitTestArcRadiusHandle(BOOL bSelect, POINT pt)
{
    const int before = Doc().m_docHeader.nMainSel;
    return SelectedByRadiusHandle(::HitTestArcRadiusHandle(*this, bSelect, pt), before);
}

ObjectHit CCorvinView::HitTestObjects(BOOL bSkipMain, POINT pt)
{
    const ObjectHit hit = ::HitTestObjects(*this, bSkipMain, pt);
    if (hit.bSnapPointer) {
        const POINT c = CanvasToClient(hit.ptSnap);
        QCursor::setPos(viewport()->mapToGlobal(QPoint(c.x, c.y)));
    }
    return hit;
}
