// The zoom console dragged through the widget: moved by its face, zooming along its ring.
#include "ViewFixture.h"

#include <QTest>

namespace {

// Every test starts with the console shown at zoom 1 and centred on (300, 300), so a press there
// lands on its face.
class ConsoleDrag : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        theApp.m_docHeader.xZoomConsole = 300;
        theApp.m_docHeader.yZoomConsole = 300;
        m_view->m_bConsoleShown = TRUE;
        m_view->SetZoom(1.0f);
    }

    void Press(QPoint p) { QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Move(QPoint p) { QTest::mouseMove(m_view->viewport(), p); }
    void Release(QPoint p) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
};

TEST_F(ConsoleDrag, FaceDraggedStaysInsideTheClientArea)
{
    struct Case {
        const char* name;
        QPoint to;
        RECT rcFeedback;
        POINT ptAfter;
    };
    // The console is 130 pixels square, so a drop at (500, 420) gives left 500 - 65 = 435. At a
    // corner the square stops 5 pixels short of the edge, which puts the nearest centre at 5 + 65
    // = 70. In the third case the feedback follows the pointer, yet the release leaves the
    // position as it was.
    const Case cases[] = {
        {"top left corner", {2, 2}, {5, 5, 135, 135}, {70, 70}},
        {"bottom right corner", {1199, 799}, {1065, 665, 1195, 795}, {1130, 730}},
        {"3 pixels is no move", {303, 297}, {238, 232, 368, 362}, {300, 300}},
        {"inside", {500, 420}, {435, 355, 565, 485}, {500, 420}},
    };
    for (const Case& c : cases) {
        // The case before may have left the console elsewhere, and the press below must hit its
        // centre.
        theApp.m_docHeader.xZoomConsole = 300;
        theApp.m_docHeader.yZoomConsole = 300;
        Press({300, 300});
        EXPECT_TRUE(m_view->m_bConsoleMoving) << c.name;
        Move(c.to);
        EXPECT_EQ(m_view->m_rcSaveUnder, c.rcFeedback) << c.name;
        EXPECT_EQ(Client().pixel(c.rcFeedback.left, c.rcFeedback.top) & 0xFFFFFF, qRgb(0, 0, 128) & 0xFFFFFF) << c.name;
        Release(c.to);
        EXPECT_EQ((POINT{theApp.m_docHeader.xZoomConsole, theApp.m_docHeader.yZoomConsole}), c.ptAfter) << c.name;
        EXPECT_EQ(m_view->m_rcSaveUnder, RECT{}) << c.name;
    }
}

TEST_F(ConsoleDrag, RingZoomsByTheSweptAngle)
{
    m_view->m_bConsoleActive = TRUE;
    Press({370, 300});
    ASSERT_TRUE(m_view->m_bConsoleZooming);
    // The angle is added to the zoom: 1 + 0.785 = 1.785, expected as 1.78, since the digits past
    // the hundredths are dropped.
    Move({349, 349}); // an eighth of a turn clockwise: 0.785 radians
    EXPECT_NEAR(theApp.m_docHeader.fZoom, 1.78f, 1e-4f);
    Move({370, 300}); // and back
    EXPECT_NEAR(theApp.m_docHeader.fZoom, 1.0f, 1e-4f);
    Release({370, 300});
    EXPECT_FALSE(m_view->m_bConsoleZooming);
}

} // namespace
