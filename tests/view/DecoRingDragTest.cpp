// The rotation circles of decorated texts through the widget: turning on the ring,
// setting the radius by its handle, and the rules of the turn.
#include "DecoViewFixture.h"

#include "platform/Profile.h"

#include <QTest>

#include <climits>
#include <cmath>

namespace {

constexpr double kDegree = M_PI / 180.0;

class DecoRingDrag : public DecoViewFixture {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        m_a = AddDecoText(300, 200);
        m_view->SelectAsMain(m_a);
    }

    int m_a = -1;
};

TEST_F(DecoRingDrag, QuarterTurnOnCircleZeroIsOneUndoStepAndStaysInOneTurn)
{
    const int r = Rec(m_a).nRoundRadius;
    const int undoBefore = m_view->m_nUndoCount;
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 200 - r));
    ASSERT_EQ(m_view->m_nDecoRingDrag, 0);
    SendMouseMove(m_view->viewport(), QPoint(300 + r, 200));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300 + r, 200));
    EXPECT_EQ(m_view->m_nDecoRingDrag, -1);
    EXPECT_NEAR(Rec(m_a).dAngle, 3 * M_PI / 2, 1e-6) << "-90 degrees wraps into [0, 2pi)";
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
}

TEST_F(DecoRingDrag, AnUnselectedTextHasNoCircle)
{
    m_view->ClearSelection();
    const int r = Rec(m_a).nRoundRadius;
    C3DText& deco = DecoText();
    EXPECT_EQ(deco.HitTestRotationRing(0, 300, 200 - r), -1);
    EXPECT_FALSE(deco.HitTestRadiusHandle(0, FALSE, 300 + r, 200));
}

TEST_F(DecoRingDrag, OverlappingTextsRingTakesTheUpperRadiusHandleTheLower)
{
    const int b = AddDecoText(300, 200);
    Work(b).bSelected = TRUE;
    C3DText& deco = DecoText();
    const int r = Rec(m_a).nRoundRadius;
    EXPECT_EQ(deco.HitTestRotationRing(0, 300 - r, 200), b);
    theApp.m_docHeader.nMainSel = b;
    EXPECT_TRUE(deco.HitTestRadiusHandle(0, TRUE, 300 + r, 200));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, m_a);
}

TEST_F(DecoRingDrag, RadiusDragKeepsFortyToHundredForty)
{
    struct Case {
        int releaseX;
        int expected;
    };
    const Case cases[] = {{250, 40}, {300 + 90, 90}, {300 + 400, 140}};
    for (const Case& c : cases) {
        const int r = Rec(m_a).nRoundRadius;
        const int undoBefore = m_view->m_nUndoCount;
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300 + r, 200));
        ASSERT_EQ(m_view->m_nDecoRadiusDrag, 0) << c.releaseX;
        SendMouseMove(m_view->viewport(), QPoint(c.releaseX, 200));
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c.releaseX, 200));
        EXPECT_EQ(Rec(m_a).nRoundRadius, c.expected) << c.releaseX;
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore) << "no undo step for a radius";
    }
}

TEST_F(DecoRingDrag, LetterCircleRadiusIsStoredInTheSetting)
{
    PlaceLetterCircle(m_a, 400, 300);
    C3DText& deco = DecoText();
    ASSERT_TRUE(deco.HitTestRadiusHandle(1, TRUE, 400 + deco.m_nRoundR1, 300));
    deco.SetRotationCircleRadius(1, 400 + 90, 300);
    EXPECT_EQ(deco.m_nRoundR1, 90);
    EXPECT_EQ(Profile::GetInt(QStringLiteral("Last"), QStringLiteral("RoundR1"), 0), 90);
}

TEST_F(DecoRingDrag, SymmetryCircleShowsOnlyWhileBent)
{
    C3DText& deco = DecoText();
    deco.m_bTextHandlesPlaced = TRUE;
    Work(m_a).ptDecoHandle[7] = POINT{500, 300};
    const int r = deco.m_nRoundR2;
    Rec(m_a).anParam[26] = 0;
    EXPECT_FALSE(deco.HitTestRadiusHandle(2, FALSE, 500 + r, 300));
    EXPECT_EQ(deco.HitTestRotationRing(2, 500 - r, 300), -1);
    Rec(m_a).anParam[26] = 30;
    EXPECT_TRUE(deco.HitTestRadiusHandle(2, FALSE, 500 + r, 300));
    EXPECT_EQ(deco.HitTestRotationRing(2, 500 - r, 300), m_a);
}

TEST_F(DecoRingDrag, LetterCirclesNeedTheirHandlesPlaced)
{
    // Before the letter handles are drawn their points are stale: nothing there is hit.
    Work(m_a).ptDecoHandle[9] = POINT{0, 0};
    C3DText& deco = DecoText();
    EXPECT_FALSE(deco.HitTestRadiusHandle(1, FALSE, deco.m_nRoundR1, 0));
    EXPECT_EQ(deco.HitTestRotationRing(1, deco.m_nRoundR1, 0), -1);
}

TEST_F(DecoRingDrag, DamagedRadiiAreUsedAsTheNearestUsableOne)
{
    C3DText& deco = DecoText();
    Rec(m_a).nRoundRadius = INT_MAX;
    EXPECT_EQ(deco.HitTestRotationRing(0, 300 + 140, 200), m_a);
    EXPECT_TRUE(deco.HitTestRadiusHandle(0, FALSE, 300 + 140, 200));
    PlaceLetterCircle(m_a, 400, 300);
    deco.m_nRoundR1 = INT_MIN;
    EXPECT_EQ(deco.HitTestRotationRing(1, 400 + 40, 300), m_a);
    Back(); // draws: a ring of 2^31 dots would never end
}

TEST_F(DecoRingDrag, TurnsOfTheLetterAngleWrapWithinOneTurn)
{
    struct Case {
        int from;
        double turnDegrees; // clockwise on the screen lowers the value
        int expected;
    };
    const Case cases[] = {{0, 1, 359}, {10, -1, 11}, {5, 10, 355}, {359, -1, 0}, {180, 720, 180}};
    C3DText& deco = DecoText();
    m_view->m_nDecoRingDrag = 1;
    for (const Case& c : cases) {
        Rec(m_a).anParam[23] = c.from;
        deco.RotateSelected(FALSE, c.turnDegrees * kDegree);
        EXPECT_EQ(Rec(m_a).anParam[23], c.expected) << c.from << " by " << c.turnDegrees;
    }
    m_view->m_nDecoRingDrag = -1;
}

TEST_F(DecoRingDrag, RingDragCountsFromThePressSoSmallStepsAddUp)
{
    PlaceLetterCircle(m_a, 400, 300);
    Rec(m_a).anParam[23] = 10;
    C3DText& deco = DecoText();
    const int r = 100;
    m_view->m_ptRotateCenter = POINT{400, 300};
    m_view->m_ptDrag = POINT{400 + r, 300};
    m_view->m_nDecoRingDrag = 1;
    deco.BeginRingDrag();
    // Ten counter-clockwise steps of about one degree each (whole pixels on the ring).
    POINT last{};
    for (int k = 1; k <= 10; ++k) {
        last = POINT{400 + static_cast<int>(std::lround(r * std::cos(-k * kDegree))),
                     300 + static_cast<int>(std::lround(r * std::sin(-k * kDegree)))};
        deco.RotateByDrag(k == 10, last.x, last.y);
    }
    const double swept = std::atan2(300 - last.y, last.x - 400) / kDegree;
    EXPECT_EQ(Rec(m_a).anParam[23], 10 + static_cast<int>(std::lround(swept)));
    EXPECT_EQ(Rec(m_a).anParam[23], 20);
    m_view->m_nDecoRingDrag = -1;
}

} // namespace
