// The handles of a selected decorated text through the widget: where the drawing places
// them, which one the pointer is over, what dragging each does, moving the text by the
// mouse and the keys, the wheel on its rings and Esc during a drag.
#include "DecoViewFixture.h"

#include "document/DocumentPictures.h"
#include "edit/HoverRules.h"
#include "graphics/CanvasClamps.h"
#include "platform/PictureBudget.h"
#include "platform/Profile.h"

#include <QTest>

#include <cmath>
#include <cstring>

namespace {

// The text's box at zoom 1 with no margins, half size 100 x 50 at (300, 200): corners
// (201, 151), (399, 151), (399, 249), (201, 249); the baseline runs from A (201, 200)
// to B (399, 200).
constexpr QPoint kA(201, 200);
constexpr QPoint kSlant(384, 200);   // B + (A - B) x 0.08
constexpr QPoint kSpacing(368, 200); // B + (A - B) x 0.16
constexpr QPoint kBend(300, 200);    // the middle of AB
constexpr QPoint kLeftMargin(201, 224);
constexpr QPoint kBody(230, 170);

class DecoHandleDrag : public DecoViewFixture {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        m_a = AddMarginlessText(300, 200);
        m_view->SelectAsMain(m_a);
        Back();
    }

    static int AddMarginlessText(int x, int y, const QString& text = QStringLiteral("AB"))
    {
        const int n = AddDecoText(x, y, text);
        for (int& m : Rec(n).anMargin)
            m = 0;
        Rebuild(n);
        return n;
    }

    // A build gives the box the picture's size; the text is then stretched to half
    // 100 x 50 as a resize leaves it.
    static void Rebuild(int n)
    {
        DecoText().Make3DText(n);
        Rec(n).nHalfWidth = 100;
        Rec(n).nHalfHeight = 50;
    }

    // The letter ring (radius 60) inside the object's own ring (radius 100), both about
    // the bend handle (300, 200).
    void ShowRingsApart()
    {
        Rec(m_a).nRoundRadius = 100;
        DecoText().m_nRoundR1 = 60;
        Back();
    }

    // A handle's point as the last drawing placed it.
    QPoint Handle(int k) const
    {
        const POINT p = Work(m_a).ptDecoHandle[k];
        return QPoint(p.x, p.y);
    }

    void Press(QPoint p) { QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Release(QPoint p) { QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, p); }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(m_view.get(), key, keys); }

    int m_a = -1;
};

TEST_F(DecoHandleDrag, DrawingPlacesTheBoxMarginAndLetterHandles)
{
    const ObjectWork& w = Work(m_a);
    const POINT box[8] = {{201, 151}, {399, 151}, {399, 249}, {201, 249},
                          {300, 151}, {399, 200}, {300, 249}, {201, 200}};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(w.ptBox[k], box[k]) << "box point " << k;
    // Each margin handle halfway between a corner and the middle of its side.
    const POINT margins[4] = {{201, 224}, {250, 151}, {399, 175}, {349, 249}};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.ptDecoHandle[k], margins[k]) << "margin handle " << k;
    const POINT letters[6] = {{201, 200}, {399, 200}, {399, 200}, {384, 200}, {368, 200}, {300, 200}};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(w.ptDecoHandle[4 + k], letters[k]) << "letter handle " << 4 + k;
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w.ptDecoHandle[10 + k], box[k]) << "inner corner " << k << " (no margins)";
}

TEST_F(DecoHandleDrag, HandleDotsAreDrawnInTheirColours)
{
    struct Case {
        QPoint at;
        QRgb colour;
    };
    const Case cases[] = {
        {kSlant, qRgb(0, 0, 255)},        // slant: blue
        {kSpacing, qRgb(255, 242, 0)},    // spacing: yellow
        {kBend, qRgb(255, 0, 0)},         // bend: red
        {kLeftMargin, qRgb(211, 240, 125)}, // margin: pale green
        {QPoint(300, 151), qRgb(255, 255, 255)}, // side handle: white
    };
    const QImage& back = Back();
    for (const Case& c : cases)
        EXPECT_EQ(back.pixel(c.at) & 0xFFFFFF, c.colour & 0xFFFFFF) << c.at.x() << ", " << c.at.y();
    // An unselected text shows none of the coloured ones.
    m_view->ClearSelection();
    const QImage& plain = Back();
    for (int k = 0; k < 4; ++k)
        EXPECT_NE(plain.pixel(cases[k].at) & 0xFFFFFF, cases[k].colour & 0xFFFFFF) << k;
}

TEST_F(DecoHandleDrag, HandlePartsAndTheirCursorsAndGuides)
{
    struct Case {
        QPoint at;
        int part;
        int cursor;
        const char* guide;
    };
    const Case cases[] = {
        {kSlant, 2, HOVER_SLANT, "ドラッグした方向へ『傾斜率』を変更します"},
        {kSpacing, 3, HOVER_SPACING, "ドラッグした方向へ『字間』を変更します"},
        {kBend, 4, HOVER_BEND, "ドラッグした方向へ『わん曲率』を変更します"},
        {kLeftMargin, 1, HOVER_RESIZE + AngleToCursorKind(6 * 45), "ドラッグした方向へ『余白』を変更します"},
        {QPoint(399, 249), 0, HOVER_RESIZE + AngleToCursorKind(3 * 45), "ドラッグした方向へ『サイズ』を変更します"},
    };
    for (const Case& c : cases) {
        int part = -1;
        EXPECT_EQ(DecoText().HitTestHandles(c.at.x(), c.at.y(), &part), m_a) << c.guide;
        EXPECT_EQ(part, c.part) << c.guide;
        const HoverChoice choice = ChooseHover(*m_view, POINT{c.at.x(), c.at.y()}, -1, 0, TRUE);
        EXPECT_EQ(choice.nCursor, c.cursor) << c.guide;
        EXPECT_EQ(choice.strGuide, QString::fromUtf8(c.guide));
    }
}

TEST_F(DecoHandleDrag, TurnedTextTurnsTheResizeCursor)
{
    // Turned by 90 degrees on the screen the right side's handle points up and down.
    Rec(m_a).dAngle = M_PI / 2;
    Back();
    const POINT right = Work(m_a).ptBox[5];
    int part = -1;
    ASSERT_EQ(DecoText().HitTestHandles(right.x, right.y, &part), m_a);
    EXPECT_EQ(part, 0);
    EXPECT_EQ(m_view->m_nHandleCursor, AngleToCursorKind(2 * 45 - 90 + 360));
    EXPECT_EQ(m_view->m_nResizeHandle, 5);
}

TEST_F(DecoHandleDrag, OneCharacterHasNoLetterHandles)
{
    for (const QString& text : {QStringLiteral("A"), QStringLiteral("あ")}) {
        const int n = AddMarginlessText(300, 400, text);
        m_view->SelectAsMain(n);
        Work(n).ptDecoHandle[7] = POINT{-500, -500};
        Work(n).ptDecoHandle[8] = POINT{-500, -500};
        Back();
        EXPECT_EQ(Work(n).ptDecoHandle[7], (POINT{-500, -500})) << "the slant handle is not placed";
        EXPECT_EQ(Work(n).ptDecoHandle[8], (POINT{-500, -500}));
        int part = -1;
        const POINT bend = Work(n).ptDecoHandle[9];
        EXPECT_EQ(DecoText().HitTestHandles(bend.x, bend.y, &part), -1);
        EXPECT_EQ(DecoText().HitTestHandles(-500, -500, &part), -1);
    }
}

TEST_F(DecoHandleDrag, OverlappingTextsHandleHitTakesTheLowerIndex)
{
    const int b = AddMarginlessText(300, 200);
    Work(b).bSelected = TRUE;
    Back();
    int part = -1;
    EXPECT_EQ(DecoText().HitTestHandles(kSlant.x(), kSlant.y(), &part), m_a);
    EXPECT_EQ(part, 2);
}

TEST_F(DecoHandleDrag, SpacingDragStopsAtMinusAndPlusHundred)
{
    struct Case {
        QPoint to;
        int expected;
    };
    const Case cases[] = {{kA, -100}, {QPoint(900, 200), 100}};
    for (const Case& c : cases) {
        Rec(m_a).anParam[5] = 0;
        Rebuild(m_a);
        Back();
        const int undoBefore = m_view->m_nUndoCount;
        Press(kSpacing);
        ASSERT_EQ(DecoText().m_nDragPart, 3);
        SendMouseMove(m_view->viewport(), QPoint(300, 200));
        SendMouseMove(m_view->viewport(), c.to);
        Release(c.to);
        EXPECT_EQ(Rec(m_a).anParam[5], c.expected);
        EXPECT_EQ(DecoText().m_nDragPart, -1);
        EXPECT_EQ(DecoText().m_nDragSpacing, INT_MAX);
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1) << "one undo step for the whole drag";
    }
}

TEST_F(DecoHandleDrag, SlantFollowsThePointerAndIgnoresAPointFarOut)
{
    Press(kSlant);
    ASSERT_EQ(DecoText().m_nDragPart, 2);
    // Below the baseline the text slants down: the line from A through (350, 250) meets
    // the upright through B 66 pixels down, a third of the baseline's length.
    SendMouseMove(m_view->viewport(), QPoint(350, 250));
    EXPECT_NEAR(Rec(m_a).anParam[25], 33, 1);
    // The preview's picture has its own size: the next steps go from the handles it
    // placed. Above the baseline the text slants up.
    Back();
    SendMouseMove(m_view->viewport(), Handle(4) + QPoint(100, -30));
    EXPECT_LT(Rec(m_a).anParam[25], 0);
    const int kept = Rec(m_a).anParam[25];
    // A line from A steeper than two and a half to one meets the upright through the
    // reference point more than twice the baseline's length away: the slant stays.
    Back();
    const QPoint far = Handle(4) + QPoint(40, 100);
    SendMouseMove(m_view->viewport(), far);
    EXPECT_EQ(Rec(m_a).anParam[25], kept);
    Release(far);
    EXPECT_EQ(Rec(m_a).anParam[25], kept);
}

TEST_F(DecoHandleDrag, SlantDragFarOutOnlyChangesNothing)
{
    const int undoBefore = m_view->m_nUndoCount;
    Press(kSlant);
    SendMouseMove(m_view->viewport(), QPoint(241, 300));
    Release(QPoint(241, 300));
    EXPECT_EQ(Rec(m_a).anParam[25], 0);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore) << "nothing changed, no undo step";
}

// A slant whose picture the document cannot take: the quick builds of the drag are
// refused without a word, the release tells, and the text is as it was before the drag
// (its stretched box included), with no undo step.
TEST_F(DecoHandleDrag, ASlantTheDocumentCannotTakeIsRefusedAtTheRelease)
{
    struct BudgetGuard {
        ~BudgetGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    const ObjectRecord before = Rec(m_a);
    const int undoBefore = m_view->m_nUndoCount;
    PictureBudget::s_nLimit = DocumentPictureBytes(theApp) + 256;
    Press(kSlant);
    SendMouseMove(m_view->viewport(), QPoint(350, 250));
    EXPECT_FALSE(m_messages.Has(30013));
    Release(QPoint(350, 250));
    EXPECT_TRUE(m_messages.Has(30013));
    // The quick builds let the picture go: it is made again from the record as it was.
    ObjectRecord now = Rec(m_a);
    now.pPicture = before.pPicture;
    EXPECT_EQ(std::memcmp(&now, &before, sizeof before), 0);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(DecoHandleDrag, BendDragUpBendsPositively)
{
    const int undoBefore = m_view->m_nUndoCount;
    Press(kBend);
    ASSERT_EQ(DecoText().m_nDragPart, 4);
    // 40 pixels up: 40 x 2.7 = 108 over the 198-pixel inner width.
    SendMouseMove(m_view->viewport(), QPoint(300, 160));
    EXPECT_EQ(Rec(m_a).anParam[26], 54);
    // The bent preview has its own size; the baseline now runs along the bottom of the
    // letters, and a point below its middle bends the other way.
    Back();
    const QPoint below = (Handle(4) + Handle(6)) / 2 + QPoint(0, 40);
    SendMouseMove(m_view->viewport(), below);
    const int down = Rec(m_a).anParam[26];
    EXPECT_LT(down, 0);
    Release(below);
    EXPECT_EQ(Rec(m_a).anParam[26], down);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(m_a).anParam[26], 0) << "one undo takes the whole drag back";
}

TEST_F(DecoHandleDrag, MarginDragSetsOneMarginOrAllFour)
{
    struct Case {
        int wakuRendo;
        int expected[4];
    };
    const Case cases[] = {{0, {20, 0, 0, 0}}, {1, {20, 20, 20, 20}}};
    for (const Case& c : cases) {
        for (int& m : Rec(m_a).anMargin)
            m = 0;
        Rebuild(m_a);
        Back();
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), c.wakuRendo);
        const int undoBefore = m_view->m_nUndoCount;
        Press(kLeftMargin);
        ASSERT_EQ(DecoText().m_nDragPart, 1);
        SendMouseMove(m_view->viewport(), kLeftMargin - QPoint(20, 0));
        EXPECT_EQ(DecoText().m_nDragMargin, 20);
        EXPECT_FALSE(m_view->m_rcSaveUnder == RECT{}) << "the widened box is shown";
        Release(kLeftMargin - QPoint(20, 0));
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(Rec(m_a).anMargin[k], c.expected[k]) << "WakuRendo " << c.wakuRendo << " side " << k;
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    }
}

TEST_F(DecoHandleDrag, MarginPressAndReleaseInPlaceChangesNothing)
{
    Rec(m_a).anMargin[0] = 7;
    const int undoBefore = m_view->m_nUndoCount;
    Press(kLeftMargin);
    Release(kLeftMargin);
    EXPECT_EQ(Rec(m_a).anMargin[0], 7);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(DecoHandleDrag, InnerRectangleKeepsItsShareOfTheBoxAtEveryZoom)
{
    for (int& m : Rec(m_a).anMargin)
        m = 20;
    DecoText().Make3DText(m_a);
    double share[2] = {};
    const float zooms[2] = {1.0f, 2.0f};
    for (int i = 0; i < 2; ++i) {
        m_view->SetZoom(zooms[i]);
        Back();
        const ObjectWork& w = Work(m_a);
        const double boxWidth = w.ptBox[1].x - w.ptBox[0].x;
        share[i] = (w.ptDecoHandle[11].x - w.ptDecoHandle[10].x) / boxWidth;
        EXPECT_GT(share[i], 0.0);
        EXPECT_LT(share[i], 1.0);
    }
    EXPECT_NEAR(share[0], share[1], 0.02);
}

TEST_F(DecoHandleDrag, ZeroLengthsChangeNothing)
{
    C3DText& deco = DecoText();
    ObjectWork& w = Work(m_a);
    Rec(m_a).anParam[5] = 12;
    Rec(m_a).anParam[25] = 0;
    w.ptDecoHandle[8] = w.ptDecoHandle[4];
    deco.DragSpacingHandle(300, 200);
    EXPECT_EQ(Rec(m_a).anParam[5], 12);
    w.ptDecoHandle[5] = w.ptDecoHandle[4];
    deco.DragSlantHandle(300, 250);
    EXPECT_EQ(Rec(m_a).anParam[25], 0);
    for (int k = 10; k < 14; ++k)
        w.ptDecoHandle[k] = POINT{5, 5};
    deco.DragBendHandle(300, 150);
    EXPECT_EQ(Rec(m_a).anParam[26], 0);
    // Without a picture there is no inner rectangle.
    Rec(m_a).pPicture = 0;
    POINT inner[5];
    int width = -1, height = -1;
    EXPECT_FALSE(deco.GetInnerRect(m_a, &width, &height, inner));
    EXPECT_EQ(width, -1);
}

TEST_F(DecoHandleDrag, BoxHandleResizesTheText)
{
    Press(QPoint(399, 200));
    ASSERT_EQ(DecoText().m_nDragPart, 0);
    SendMouseMove(m_view->viewport(), QPoint(449, 200));
    Release(QPoint(449, 200));
    EXPECT_EQ(DecoText().m_nDragPart, -1);
    EXPECT_NEAR(Rec(m_a).nHalfWidth, 125, 1);
    EXPECT_NEAR(Rec(m_a).nHalfHeight, 50, 1);
}

TEST_F(DecoHandleDrag, EscEndsASlantDragWithTheFullPicture)
{
    Press(kSlant);
    SendMouseMove(m_view->viewport(), QPoint(350, 250));
    const int slant = Rec(m_a).anParam[25];
    ASSERT_NE(slant, 0);
    m_view->CancelMode(); // Esc, a command of the frame
    EXPECT_EQ(DecoText().m_nDragPart, -1);
    EXPECT_FALSE(DecoText().m_bPreview);
    EXPECT_EQ(Rec(m_a).anParam[25], slant) << "the value reached stays";
    Release(QPoint(350, 250));
    EXPECT_EQ(Rec(m_a).anParam[25], slant);
}

TEST_F(DecoHandleDrag, DraggedTextMovesWithTheSelectedNodes)
{
    const int node = NewNode(600, 300);
    Work(node).bSelected = TRUE;
    const int undoBefore = m_view->m_nUndoCount;
    Press(kBody);
    ASSERT_TRUE(m_view->m_bDecoTextMove);
    SendMouseMove(m_view->viewport(), kBody + QPoint(40, 20));
    EXPECT_FALSE(m_view->m_rcSaveUnder == RECT{}) << "the outline follows the pointer";
    Release(kBody + QPoint(40, 20));
    EXPECT_EQ(Rec(m_a).xCenter, 340);
    EXPECT_EQ(Rec(m_a).yCenter, 220);
    EXPECT_EQ(Rec(node).xCenter, 640);
    EXPECT_EQ(Rec(node).yCenter, 320);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
}

TEST_F(DecoHandleDrag, ReleaseUnderTwoPixelsMovesNothing)
{
    const int undoBefore = m_view->m_nUndoCount;
    Press(kBody);
    SendMouseMove(m_view->viewport(), kBody + QPoint(1, 1));
    Release(kBody + QPoint(1, 1));
    EXPECT_EQ(Rec(m_a).xCenter, 300);
    EXPECT_EQ(Rec(m_a).yCenter, 200);
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
}

TEST_F(DecoHandleDrag, DraggedTextStaysOnTheCanvas)
{
    Press(kBody);
    SendMouseMove(m_view->viewport(), QPoint(1150, 750));
    Release(QPoint(1150, 750));
    EXPECT_EQ(Rec(m_a).xCenter, 1000);
    EXPECT_EQ(Rec(m_a).yCenter, 500);
}

TEST_F(DecoHandleDrag, ArrowKeysMoveByTheZoomedStepAndCtrlByOne)
{
    // Zoom 4 needs a canvas of at most 500 pixels a side.
    theApp.m_docHeader.nCanvasWidth = 500;
    theApp.m_docHeader.nCanvasHeight = 500;
    m_view->SetZoom(4.0f);
    ASSERT_FLOAT_EQ(theApp.m_docHeader.fZoom, 4.0f);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers keys;
        int dx;
        int dy;
    };
    const Case cases[] = {{Qt::Key_Right, Qt::ControlModifier, 1, 0},
                          {Qt::Key_Up, Qt::ControlModifier, 0, -1},
                          {Qt::Key_Left, Qt::NoModifier, -2, 0}};
    for (const Case& c : cases) {
        const int x = Rec(m_a).xCenter;
        const int y = Rec(m_a).yCenter;
        const int undoBefore = m_view->m_nUndoCount;
        Key(c.key, c.keys);
        EXPECT_EQ(Rec(m_a).xCenter, x + c.dx);
        EXPECT_EQ(Rec(m_a).yCenter, y + c.dy);
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    }
}

TEST_F(DecoHandleDrag, WheelOnTheLetterRingTurnsTheLetterAngle)
{
    ShowRingsApart();
    struct Case {
        int from;
        int delta;
        Qt::KeyboardModifiers keys;
        int expected;
    };
    const Case cases[] = {{0, -120, Qt::ControlModifier, 359},
                          {10, 120, Qt::ControlModifier, 11},
                          {5, -120, Qt::NoModifier, 355}};
    for (const Case& c : cases) {
        Rec(m_a).anParam[23] = c.from;
        const int undoBefore = m_view->m_nUndoCount;
        Wheel(QPoint(300, 140), c.delta, c.keys);
        EXPECT_EQ(Rec(m_a).anParam[23], c.expected) << c.from;
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
        EXPECT_EQ(m_view->m_nDecoRingDrag, -1);
    }
    EXPECT_DOUBLE_EQ(Rec(m_a).dAngle, 0.0) << "the object itself did not turn";
}

TEST_F(DecoHandleDrag, LetterRingRadiusDragKeepsItsRangeAndSetting)
{
    ShowRingsApart();
    struct Case {
        int releaseX;
        int expected;
    };
    const Case cases[] = {{250, 40}, {700, 140}};
    for (const Case& c : cases) {
        const QPoint handle(300 + DecoText().m_nRoundR1, 200);
        Press(handle);
        ASSERT_EQ(m_view->m_nDecoRadiusDrag, 1) << c.releaseX;
        SendMouseMove(m_view->viewport(), QPoint(c.releaseX, 200));
        Release(QPoint(c.releaseX, 200));
        EXPECT_EQ(DecoText().m_nRoundR1, c.expected);
        EXPECT_EQ(Profile::GetInt(QStringLiteral("Last"), QStringLiteral("RoundR1"), 0), c.expected);
        Back();
    }
}

TEST_F(DecoHandleDrag, RingHoverShowsTheRingGuide)
{
    ShowRingsApart();
    const HoverChoice choice = ChooseHover(*m_view, POINT{300, 140}, -1, 0, TRUE);
    EXPECT_EQ(choice.nCursor, HOVER_ROTATE);
    EXPECT_EQ(choice.strGuide, DecoRingGuide(1, m_a));
    const HoverChoice radius = ChooseHover(*m_view, POINT{360, 200}, -1, 0, TRUE);
    EXPECT_EQ(radius.nCursor, HOVER_RADIUS);
}

} // namespace
