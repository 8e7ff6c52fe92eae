// A move drag near the client edge scrolls the view by 10 pixels towards that edge.
#include "ViewFixture.h"

#include <QScrollBar>
#include <QTest>

namespace {

// The document here is one node on a canvas of 2000 x 2000, large enough to leave room for
// scrolling in every direction.
class AutoScroll : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        theApp.m_docHeader.nCanvasWidth = 2000;
        theApp.m_docHeader.nCanvasHeight = 2000;
        m_view->UpdateScrollSizes();
        m_n = AddNode(2, 700, 500, 50, 40);
        AsInserted(m_n);
    }

    int m_n = -1;
};

TEST_F(AutoScroll, TheFirstEdgeThePointerIsNearScrolls)
{
    const int w = m_view->viewport()->width();
    const int h = m_view->viewport()->height();
    struct Case {
        const char* name;
        QPoint to;
        POINT scroll;
    };
    // Only a band inside the edge scrolls: 20 pixels from the left takes x from 100 to 90, while 0
    // and 50 leave it at 100. In a corner one axis alone moves, so y stays 100 at the top left.
    const Case cases[] = {
        {"left", {20, 400}, {90, 100}},
        {"right", {w - 20, 400}, {110, 100}},
        {"top", {600, 20}, {100, 90}},
        {"bottom", {600, h - 20}, {100, 110}},
        {"top left: left wins", {20, 20}, {90, 100}},
        {"on the left border", {0, 400}, {100, 100}},
        {"50 from the left", {50, 400}, {100, 100}},
        {"middle", {600, 300}, {100, 100}},
    };
    for (const Case& c : cases) {
        Rec(m_n).xCenter = 700;
        Rec(m_n).yCenter = 500;
        m_view->horizontalScrollBar()->setValue(100);
        m_view->verticalScrollBar()->setValue(100);
        // The drag before moved both node and view, so both are put back before this paint. With
        // the scroll at 100, 100 the press at client (600, 400) meets the node's centre at canvas
        // (700, 500).
        Back();
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 400));
        ASSERT_TRUE(m_view->m_bNodeMove) << c.name;
        QTest::mouseMove(m_view->viewport(), c.to);
        EXPECT_EQ(m_view->GetScrollPosition(), c.scroll) << c.name;
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, c.to);
    }
}

} // namespace
