// Dragging the zoom console: moving it by its face and zooming along its ring; and the
// scrolling of the view while a drag nears the client edge.
#include "view/CorvinView.h"

#include "edit/ConsoleRing.h"

#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kConsoleHalf = 65; // half the console's 130-pixel square

} // namespace

void CCorvinView::DrawConsoleMoveFeedback(POINT client)
{
    const POINT c = ClampConsolePosition(client.x - m_ptGrabOffset.x, client.y - m_ptGrabOffset.y);
    const RECT rc{c.x - kConsoleHalf, c.y - kConsoleHalf, c.x + kConsoleHalf, c.y + kConsoleHalf};
    RestoreSaveUnder();
    SetOverlay(
        [rc](QPainter* pDC) {
            pDC->save();
            pDC->setPen(Qt::NoPen);
            pDC->setBrush(QColor(0, 0, 128));
            // A one-pixel frame just inside the square.
            const int w = rc.right - rc.left, h = rc.bottom - rc.top;
            pDC->drawRect(rc.left, rc.top, w, 1);
            pDC->drawRect(rc.left, rc.bottom - 1, w, 1);
            pDC->drawRect(rc.left, rc.top, 1, h);
            pDC->drawRect(rc.right - 1, rc.top, 1, h);
            pDC->restore();
        },
        rc);
}

BOOL CCorvinView::MoveZoomConsole(int x, int y, int dx, int dy)
{
    if (dx == 0 && dy == 0) {
        dx = x - m_ptDrag.x;
        dy = y - m_ptDrag.y;
        if (std::abs(dx) < 4 && std::abs(dy) < 4)
            return FALSE;
    }
    DocHeader& h = Doc().m_docHeader;
    const POINT from = ConsoleCentre();
    const POINT c = ClampConsolePosition(from.x + dx, from.y + dy);
    h.xZoomConsole = c.x;
    h.yZoomConsole = c.y;
    // The position is saved with the document.
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::ZoomByConsoleRing(POINT client)
{
    const int n = ConsoleRingStep(ConsoleCentre(), m_ptDrag, client);
    m_ptDrag = client;
    if (n != 0)
        ZoomBy(n);
}

void CCorvinView::AutoScrollAtEdge(POINT client)
{
    const int w = viewport()->width(), h = viewport()->height();
    const int x = client.x, y = client.y;
    int dx = 0, dy = 0;
    if (x > 0 && x < 50)
        dx = -10;
    else if (x > w - 50 && x < w)
        dx = 10;
    else if (y > 0 && y < 50)
        dy = -10;
    else if (y > h - 50 && y < h)
        dy = 10;
    else
        return;
    // The saved pixels belong to the old position: drop them rather than copy them back.
    RestoreSaveUnder();
    m_rcSaveUnder = RECT{};
    const POINT s = GetScrollPosition();
    ScrollTo(s.x + dx, s.y + dy);
    RedrawNow();
}
