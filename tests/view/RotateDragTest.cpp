// Turning the selection on a rotation circle and setting the circle's radius by its
// handle, through the widget; the turn rules over the document.
#include "ViewFixture.h"

#include "edit/RotateObjects.h"
#include "graphics/CanvasClamps.h"

#include <QTest>

#include <cmath>

namespace {

// Checks mouse drags on a selected node's rotation circle and the angle arithmetic behind them.
// The fixture selects two nodes, a plain main one and a mirrored one, so a drag on the main node's
// circle must also act on the other. The drag tests press, move and release on the viewport, then
// read the records and the undo count. The two table tests skip the mouse and call
// RotateSelectedBy and SweptAngle directly.
class RotateDrag : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_a = AddNode(2, 300, 200, 50, 40);
        AsInserted(m_a);
        m_b = AddNode(2, 700, 300, 50, 40);
        AsInserted(m_b);
        Rec(m_b).bFlipH = TRUE;
        m_view->SelectAsMain(m_a);
        Work(m_b).bSelected = TRUE;
        Back();
    }

    int m_a = -1;
    int m_b = -1;
};

TEST_F(RotateDrag, QuarterTurnTurnsPlainAndMirroredAlikeOnScreen)
{
    // The radius is read from the record so that the press lands on the circle whatever size a new
    // node gets.
    const int r = Rec(m_a).nRoundRadius;
    const int undoBefore = m_view->m_nUndoCount;
    const int screenA = GetScreenAngleDegrees(m_a);
    const int screenB = GetScreenAngleDegrees(m_b);
    // The press is at the top of the circle because its right end holds the radius handle. Top to
    // right is a clockwise quarter on screen: the plain node goes from 0 to -90 degrees, stored as
    // 270, and the mirrored one to 90.
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200 - r));
    ASSERT_TRUE(m_view->m_bNodeRotate);
    SendMouseMove(m_view->viewport(), QPoint(300 + r, 200));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300 + r, 200));
    EXPECT_NEAR(Rec(m_a).dAngle, 3 * M_PI / 2, 1e-6);
    EXPECT_NEAR(Rec(m_b).dAngle, M_PI / 2, 1e-6);
    // The screen turn of both, in whole degrees (truncated, so within 1).
    const int turnA = (GetScreenAngleDegrees(m_a) - screenA + 360) % 360;
    // Adding 360 before the remainder keeps the result from going negative: a difference of -90
    // becomes 270.
    const int turnB = (GetScreenAngleDegrees(m_b) - screenB + 360) % 360;
    EXPECT_NEAR(turnA, 270, 1);
    EXPECT_NEAR(turnB, 270, 1);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << "one step for the whole drag";
}

TEST_F(RotateDrag, RadiusHandleLeftOfTheCentreGivesForty)
{
    const int r = Rec(m_a).nRoundRadius;
    const int undoBefore = m_view->m_nUndoCount;
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300 + r, 200));
    ASSERT_TRUE(m_view->m_bNodeRadius);
    // The pointer ends 50 left of the centre, across from where the handle was grabbed, and the
    // stored radius is 40.
    SendMouseMove(m_view->viewport(), QPoint(250, 200));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(250, 200));
    EXPECT_EQ(Rec(m_a).nRoundRadius, 40);
    EXPECT_EQ(Rec(m_b).nRoundRadius, 40) << "every selected object";
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore) << "no undo step for the radius";
}

TEST_F(RotateDrag, TurnRulesTable)
{
    struct Case {
        const char* name;
        int nKind;
        int nArcKind;
        BOOL bFlipH;
        BOOL bFlipV;
        double angle;
        double a;
        double expected;
    };
    const Case cases[] = {
        {"node", OBJ_NODE, 0, FALSE, FALSE, 1.0, 0.25, 0.75},
        {"node below 0 wraps", OBJ_NODE, 0, FALSE, FALSE, 0.1, 0.6, 0.1 - 0.6 + 6.283185307},
        {"node reaching 6.281 stores 0", OBJ_NODE, 0, FALSE, FALSE, 6.0, -0.281, 0},
        {"node at 0.005 stores 0", OBJ_NODE, 0, FALSE, FALSE, 0.5, 0.495, 0},
        {"mirrored once", OBJ_NODE, 0, TRUE, FALSE, 1.0, 0.25, 1.25},
        {"mirrored twice", OBJ_NODE, 0, TRUE, TRUE, 1.0, 0.25, 0.75},
        {"straight arc", OBJ_ARC, 1, FALSE, FALSE, 1.0, 0.25, 0.75},
        {"lightning arc", OBJ_ARC, ARC_LIGHTNING, FALSE, FALSE, 1.0, 0.25, 1.25},
    };
    // With the second node deselected, the turns below act on the first one alone.
    Work(m_b).bSelected = FALSE;
    for (const Case& c : cases) {
        ObjectRecord& o = Rec(m_a);
        // The cases share one record, so each sets all the fields the table varies and nothing
        // carries over.
        o.nKind = c.nKind;
        o.nArcKind = c.nArcKind;
        o.bFlipH = c.bFlipH;
        o.bFlipV = c.bFlipV;
        o.dAngle = c.angle;
        RotateSelectedBy(c.a, false);
        EXPECT_NEAR(o.dAngle, c.expected, 1e-9) << c.name;
    }
}

TEST(SweptAngleTable, ShortWayRound)
{
    struct Case {
        POINT a;
        POINT b;
        double expected;
    };
    const POINT c{100, 100};
    // In the third case the raw angles are about -3.13 and 3.13; their difference of 6.26 must
    // come back as about -0.02.
    const Case cases[] = {
        {{200, 100}, {100, 200}, M_PI / 2},
        {{100, 200}, {200, 100}, -M_PI / 2},
        // Across the circle's left side: a small step, not a full turn.
        {{0, 99}, {0, 101}, -std::atan2(1, 100) * 2},
        {{0, 101}, {0, 99}, std::atan2(1, 100) * 2},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(SweptAngle(c, k.a, k.b), k.expected, 1e-9) << k.a.x << "," << k.a.y;
}

} // namespace
