// Hover: with no drag running in edit mode, what lies under the pointer chooses the
// cursor, the status bar's guide and whether the comets of the hover animation circle
// the object (edit/HoverRules.h, edit/HoverAnimation.h). The comets are an overlay over
// the back buffer, erased through the save-under rectangle; the document and the back
// buffer are never touched.
#include "view/CorvinView.h"

#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "edit/HoverRules.h"
#include "platform/BalloonTip.h"
#include "platform/FloatToInt.h"

#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <algorithm>

namespace {

// A cursor of the table; the arrow stands for the released capture (a pressed button's
// implicit grab is the only capture the view has).
void ShowCursor(QWidget* pViewport, const QCursor& cursor)
{
    pViewport->setCursor(cursor);
}

// The canvas-edge tip: dark blue on white, quick to come, kept three seconds.
TipStyle CanvasTipStyle()
{
    return TipStyle{100, 3000, 2000, QMargins(2, 1, 2, 1), 0xFFFFFF, 0x663300};
}

} // namespace

void CCorvinView::ShowCursorPosition(POINT pt)
{
    emit cursorPositionText(CursorPaneText(pt));
}

void CCorvinView::OnHover(unsigned /*nFlags*/, const QPoint& point)
{
    // Outside the client area: no comets, the arrow.
    if (!viewport()->rect().contains(point)) {
        if (m_nHoverObject > -1)
            StopHoverAnimation();
        ShowCursor(viewport(), m_ahCursor[HOVER_ARROW]);
        return;
    }
    if (m_hoverLink.fnHelpCovers && m_hoverLink.fnHelpCovers(viewport()->mapToGlobal(point))) {
        ShowCursor(viewport(), m_ahCursor[HOVER_ARROW]);
        return;
    }

    // The zoom console (a hidden one shows when the pointer reaches its face).
    const POINT client{point.x(), point.y()};
    const BOOL onRing = m_bConsoleActive && ::IsOnConsoleRing(client);
    const int console = ConsoleHoverCursor(m_bConsoleActive, onRing,
                                           onRing ? CONSOLE_OFF : HitTestZoomConsole(TRUE, client.x, client.y));
    if (console != HOVER_KEEP) {
        ShowCursor(viewport(), m_ahCursor[console]);
        return;
    }

    const POINT s = GetScrollPosition();
    const POINT pt{client.x + s.x, client.y + s.y};
    if (m_toolTip == nullptr)
        m_toolTip = new CBalloonTip(this, CanvasTipStyle());
    m_toolTip->Activate(0, CanvasEdgeToolTip(pt), viewport()->mapToGlobal(point));

    const int comets = m_hoverLink.fnPlayAnime ? m_hoverLink.fnPlayAnime() : 0;
    const HoverChoice choice = ChooseHover(*this, pt, m_nHoverObject, comets, DisplaySwitches().m_bDspRound);
    if (choice.hit.bSnapPointer) {
        const POINT c = CanvasToClient(choice.hit.ptSnap);
        QCursor::setPos(viewport()->mapToGlobal(QPoint(c.x, c.y)));
    }
    if (choice.nCursor != HOVER_KEEP)
        ShowCursor(viewport(), m_ahCursor[choice.nCursor]);
    if (choice.bGuide && m_hoverLink.fnGuidesOn && m_hoverLink.fnGuidesOn() && m_hoverLink.fnShowGuide)
        m_hoverLink.fnShowGuide(choice.strGuide);
    if (choice.animation != HoverAnimation::Keep && m_nHoverObject > -1)
        StopHoverAnimation();
    if (choice.animation == HoverAnimation::Start && StartHoverAnimation(choice.nAnimate, pt.x, pt.y))
        m_nHoverObject = choice.nAnimate;
}

BOOL CCorvinView::StartHoverAnimation(int n, int x, int y)
{
    const int comets = m_hoverLink.fnPlayAnime ? m_hoverLink.fnPlayAnime() : 0;
    const uint32_t seed = m_hoverLink.fnSeed ? m_hoverLink.fnSeed()
                                             : static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    HoverOrbits orbits;
    if (!PrepareHoverOrbits(n, POINT{x, y}, GetScrollPosition(), comets, seed, orbits))
        return FALSE;
    m_aptHover = orbits.apt;
    m_nHoverElements = orbits.nElements;
    m_rcHoverArea = orbits.rcArea;
    m_anHoverStep.fill(0);
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = startTimer(HoverInterval(m_hoverLink.fnSpeedAnime ? m_hoverLink.fnSpeedAnime() : 0), Qt::PreciseTimer);
    return TRUE;
}

void CCorvinView::StopHoverAnimation()
{
    RestoreSaveUnder();
    m_rcSaveUnder = RECT{};
    m_nHoverObject = -1;
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
}

void CCorvinView::DrawHoverAnimation()
{
    RestoreSaveUnder();
    // A dot is the pen of width w run round the 3 x 3 square about the point: a disc
    // 3 + w across.
    const int width = std::max(2, TruncToInt(Doc().m_docHeader.fZoom * 4.0f));
    const double radius = (3.0 + width) / 2.0;
    const std::array<int, HOVER_ELEMENTS> steps = m_anHoverStep;
    const int elements = m_nHoverElements;
    const RECT area = m_rcHoverArea;
    SetOverlay(
        [this, steps, elements, radius, area](QPainter* pDC) {
            pDC->setClipRect(QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)));
            pDC->setPen(Qt::NoPen);
            for (int e = 0; e < elements; ++e) {
                const std::array<COLORREF, HOVER_TRAIL> pens = HoverTrailColours(HoverColour(e));
                for (int k = 0; k < HOVER_TRAIL; ++k) {
                    const POINT p = m_aptHover[e][HoverTrailIndex(steps[e], k)];
                    if (p == HOVER_HIDDEN)
                        continue;
                    const COLORREF c = pens[k];
                    pDC->setBrush(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
                    pDC->drawEllipse(QPointF(p.x + 0.5, p.y + 0.5), radius, radius);
                }
            }
        },
        area);
    for (int e = 0; e < m_nHoverElements; ++e)
        m_anHoverStep[e] = NextHoverStep(e, m_anHoverStep[e]);
}

void CCorvinView::timerEvent(QTimerEvent* event)
{
    if (m_nTimerId != 0 && event->timerId() == m_nTimerId)
        DrawHoverAnimation();
    QAbstractScrollArea::timerEvent(event);
}
