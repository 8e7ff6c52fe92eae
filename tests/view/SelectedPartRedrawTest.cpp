// A click on a node's edge chooses that side as the selected part; a click inside, the node
// again. The repaints after each, and after a nudge, paint only the part of the buffer
// that changed (the view's redraw log says so) and show what a paint of the whole buffer
// shows.
#include "DecoViewFixture.h"

#include "WholePaintCheck.h"

#include <cstring>

namespace {

class SelectedPartRedrawTest : public DecoViewFixture {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        m_node = AddNode(SHAPE_RECT, 300, 220, 90, 60);
        Rec(m_node).fillFace.nFillKind = FILL_SOLID;
        Rec(m_node).fillFace.crFill = RGB(200, 220, 250);
        Rec(m_node).crLine = RGB(40, 40, 90);
        Rec(m_node).nLineWidth = 2;
        for (EdgeRecord& e : Rec(m_node).aEdge)
            e.bDraw = TRUE;
        m_other = AddNode(SHAPE_ELLIPSE, 620, 330, 70, 50);
        Rec(m_other).fillFace.nFillKind = FILL_SOLID;
        Rec(m_other).fillFace.crFill = RGB(250, 220, 200);
        m_view->m_bConsoleShown = FALSE;
        Resize(900, 600);
        SettleEvents();
    }

    // A client point on the top side of node n, away from the connection points at its
    // corners and middle, where a press hits that side.
    QPoint TopSideOf(int n) const
    {
        for (int dy = 0; dy <= Rec(n).nHalfHeight + 4; ++dy) {
            const QPoint c = ClientOf(Rec(n).xCenter + Rec(n).nHalfWidth / 2, Rec(n).yCenter - Rec(n).nHalfHeight + dy - 2);
            const POINT s = m_view->GetScrollPosition();
            const ObjectHit hit = m_view->HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y});
            if (hit.nObject == n && hit.nSide >= 0)
                return c;
        }
        return QPoint(-1, -1);
    }

    void ExpectLimited(const char* action, const std::function<void()>& act)
    {
        ExpectLimitedRedraw(*m_view, action, act, [this] { return Client(); });
    }

    int m_node = -1;
    int m_other = -1;
};

TEST_F(SelectedPartRedrawTest, AClickOnAnEdgeOrInsideAndANudgeRepaintOnlyWhatChanged)
{
    const QPoint inside = ClientOf(Rec(m_node).xCenter, Rec(m_node).yCenter);
    ExpectLimited("click inside", [&] { Click(inside); });
    const QPoint side = TopSideOf(m_node);
    ASSERT_NE(side, QPoint(-1, -1));
    ExpectLimited("click on the edge", [&] { Click(side); });
    EXPECT_GE(m_view->m_nSelEdge, 0);
    ExpectLimited("nudge with the side chosen", [&] { QTest::keyClick(m_view.get(), Qt::Key_Right); });
    ExpectLimited("click inside again", [&] { Click(inside + QPoint(10, 0)); });
    EXPECT_EQ(m_view->m_nSelEdge, -1);
    ExpectLimited("click on the other node", [&] { Click(ClientOf(Rec(m_other).xCenter, Rec(m_other).yCenter)); });
    ExpectLimited("click on the first node's edge", [&] { Click(TopSideOf(m_node)); });
}

} // namespace
