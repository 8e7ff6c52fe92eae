// The rubber band through the widget: its feedback while dragged and the selection its
// release makes.
#include "ViewFixture.h"

#include "document/InsertTools.h"

#include <QTest>

#include <algorithm>

namespace {

// The fixture holds one tiny node and its painted bounds in m_box, from which the selection test
// derives its press and release points, so they follow the box rather than fixed numbers.
class BandView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_n = AddNode(2, 300, 300, 1, 1);
        Back(); // the box as a paint leaves it
        const POINT* box = Work(m_n).ptBox;
        // The bounds start as the first corner alone and grow over the other three, so they hold
        // whatever order the paint gives the corners.
        m_box = RECT{box[0].x, box[0].y, box[0].x, box[0].y};
        for (int k = 1; k < 4; ++k) {
            m_box.left = std::min<int>(m_box.left, box[k].x);
            m_box.top = std::min<int>(m_box.top, box[k].y);
            m_box.right = std::max<int>(m_box.right, box[k].x);
            m_box.bottom = std::max<int>(m_box.bottom, box[k].y);
        }
    }

    int m_n = -1;
    RECT m_box{};
};

TEST_F(BandView, SelectsWhatLiesWhollyInside)
{
    // Pressed well away from the node, whose grip reaches about 10 pixels around it.
    const QPoint s(m_box.left - 20, m_box.top - 20);
    struct Case {
        const char* name;
        QPoint release;
        bool bSelected;
    };
    // The right and bottom edges are exclusive: a release at m_box.right leaves the node out, one
    // at m_box.right + 1 takes it in.
    const Case cases[] = {
        {"corner on the right edge", QPoint(m_box.right, m_box.bottom + 20), false},
        {"one past the right edge", QPoint(m_box.right + 1, m_box.bottom + 20), true},
        {"corner on the bottom edge", QPoint(m_box.right + 20, m_box.bottom), false},
    };
    for (const Case& c : cases) {
        // An earlier case may have selected the node, so the selection is cleared for each drag to
        // show its own result.
        Work(m_n).bSelected = FALSE;
        theApp.m_docHeader.nMainSel = -1;
        Drag(s, c.release);
        EXPECT_EQ(Work(m_n).bSelected != FALSE, c.bSelected) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.bSelected ? m_n : -1) << c.name;
        EXPECT_FALSE(m_view->m_bBandDrag) << c.name;
    }
    // From below right the band is normalised.
    Drag(QPoint(m_box.right + 20, m_box.bottom + 20), s);
    // The last case above left the node unselected, so this selection comes from the reversed
    // drag.
    EXPECT_TRUE(Work(m_n).bSelected);
}

TEST_F(BandView, FeedbackIsARectangleOrTheLineOfTheTool)
{
    // An empty rcSaved means that no feedback is expected, and an rgb of 0 that no pixel is
    // probed.
    struct Case {
        const char* name;
        int nTool;
        QPoint to;
        RECT rcSaved;
        QPoint probe;
        QRgb rgb;
    };
    const QPoint s(600, 400);
    // Feedback needs more than 10 pixels in one direction. The saved rectangle is normalised and
    // includes both end points, so its right and bottom lie one past them: from (600, 400) to
    // (590, 389) gives 590, 389, 601, 401.
    const Case cases[] = {
        {"too small", TOOL_EDIT, {609, 409}, {}, {600, 400}, 0},
        {"ten by ten, which the release ignores", TOOL_EDIT, {610, 410}, {}, {600, 400}, 0},
        {"eleven wide", TOOL_EDIT, {611, 405}, {600, 400, 612, 406}, {600, 400}, 0},
        {"eleven high", TOOL_EDIT, {590, 389}, {590, 389, 601, 401}, {590, 389}, 0},
        {"selection rectangle", TOOL_EDIT, {640, 430}, {600, 400, 641, 431}, {640, 430}, qRgb(96, 96, 96)},
        {"straight line tool", 3, {640, 400}, {600, 400, 641, 401}, {600, 400}, qRgb(32, 32, 32)},
        {"slanted line tool", 3, {640, 430}, {600, 400, 641, 431}, {600, 400}, qRgb(96, 96, 96)},
    };
    for (const Case& c : cases) {
        theApp.m_nInsertTool = c.nTool;
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, s);
        QTest::mouseMove(m_view->viewport(), c.to);
        EXPECT_EQ(m_view->m_rcSaveUnder, c.rcSaved) << c.name;
        if (c.rgb) {
            // The masks drop the alpha byte, so only the colour is compared.
            EXPECT_EQ(Client().pixel(c.probe) & 0xFFFFFF, c.rgb & 0xFFFFFF) << c.name;
        }
        // A release that makes nothing: back onto the press point.
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, s);
        EXPECT_EQ(m_view->m_rcSaveUnder, RECT{}) << c.name;
    }
    theApp.m_nInsertTool = TOOL_EDIT;
}

} // namespace
