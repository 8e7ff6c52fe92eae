// The handle hit tests: zoom console, in-place editor handles, box handles with their
// resize cursors, rotation rings and radius handles, arc patterns.
#include "HitTestFixture.h"

#include "graphics/CanvasClamps.h"

#include <climits>
#include <cmath>

namespace {

const double kPi = 4.0 * std::atan(1.0);

// The case tables give turns in degrees, while the angle fields of a record are set in radians.
double Radians(int nDegrees)
{
    return nDegrees * kPi / 180.0;
}

// The tests steer the hit functions through three places: the records, the work points and the
// document header reached through theApp, besides m_state. The functions report through m_state as
// well as by return value, so a test resets an output field before a call whose writing it wants
// to see.
class HandleHitTest : public HitTestFixture {};

TEST_F(HandleHitTest, ConsoleFaceSignsAndRingByOffsetFromTheCentre)
{
    // An uneven centre (x 300, y 200) makes a mix-up of the axes show. The signs are half-open
    // boxes in console-local pixels: the minus, for example, covers x 50 to 79 and y 104 to 115,
    // so (80, 110) and (65, 116) are plain face again.
    constexpr POINT kCentre{300, 200};
    // Offsets from the centre; the console-local point is the offset plus (65, 65).
    struct Case {
        int dx, dy;
        int activated; // with bActivate
        int plain;     // without
    } const cases[] = {
        {0, 0, CONSOLE_FACE, CONSOLE_FACE},
        {-6, -60, CONSOLE_PLUS, CONSOLE_FACE},  // (59, 5): the plus's upright, top-left corner
        {5, -31, CONSOLE_PLUS, CONSOLE_FACE},   // (70, 34): its last pixel
        {6, -60, CONSOLE_FACE, CONSOLE_FACE},   // (71, 5): right edge excluded
        {6, -30, CONSOLE_FACE, CONSOLE_FACE},   // (71, 35): bottom edge excluded
        {-15, -51, CONSOLE_PLUS, CONSOLE_FACE}, // (50, 14): the bar's top-left corner
        {14, -40, CONSOLE_PLUS, CONSOLE_FACE},  // (79, 25)
        {15, -45, CONSOLE_FACE, CONSOLE_FACE},  // (80, 20)
        {-16, -45, CONSOLE_FACE, CONSOLE_FACE}, // (49, 20)
        {-15, 39, CONSOLE_MINUS, CONSOLE_FACE}, // (50, 104)
        {14, 50, CONSOLE_MINUS, CONSOLE_FACE},  // (79, 115)
        {15, 45, CONSOLE_FACE, CONSOLE_FACE},   // (80, 110)
        {0, 51, CONSOLE_FACE, CONSOLE_FACE},    // (65, 116)
        {65, 0, CONSOLE_FACE, CONSOLE_FACE},
        {0, -65, CONSOLE_FACE, CONSOLE_FACE},
        {66, 0, CONSOLE_OFF, CONSOLE_OFF},
        {47, 47, CONSOLE_OFF, CONSOLE_OFF}, // 66.4 out
    };
    // The same point is tried both ways: without bActivate the signs are not told apart from the
    // face, but the edge of the disc stays at 65 pixels.
    for (const Case& c : cases) {
        const POINT pt{300 + c.dx, 200 + c.dy};
        EXPECT_EQ(HitTestConsoleFace(TRUE, pt, kCentre), c.activated) << c.dx << ", " << c.dy;
        EXPECT_EQ(HitTestConsoleFace(FALSE, pt, kCentre), c.plain) << c.dx << ", " << c.dy;
    }

    // The ring takes distances from 65 up to, but not including, 74. On the diagonal (52, 52) is
    // 73.5 out and counts, while (52, 53) is 74.2 out and does not. At exactly 65 both the face
    // and the ring are hit.
    struct RingCase {
        int dx, dy;
        bool on;
    } const rings[] = {{64, 0, false}, {65, 0, true}, {73, 0, true}, {74, 0, false},
                       {0, -73, true}, {52, 44, true}, {52, 52, true} /* 73.5 */, {52, 53, false}};
    for (const RingCase& c : rings)
        EXPECT_EQ(IsOnConsoleRing(POINT{300 + c.dx, 200 + c.dy}, kCentre), c.on) << c.dx << ", " << c.dy;
}

TEST_F(HandleHitTest, EditorHandlesSitOnTheRectangleInflatedByTwo)
{
    // Inflated by two, the rectangle runs from (98, 98) to (202, 152). Handles 0 to 3 are its
    // corners clockwise from the top left, 4 to 7 the middles of the top, right, bottom and left
    // edges.
    m_state.m_rcEdit = RECT{100, 100, 200, 150};
    EXPECT_EQ(HitTestEditHandles(m_state, POINT{98, 98}), -1); // nothing edited in place
    // Index 0 is a real object, so the state for no editing has to differ from it.
    m_state.m_nEditObject = 0;
    // A handle reaches from five pixels before its point to four after: 93 hits the handle at 98,
    // 103 does not.
    struct Case {
        POINT pt;
        int handle;
    } const cases[] = {
        {{98, 98}, 0},   {{93, 93}, 0},   {{103, 98}, -1}, {{98, 103}, -1}, {{202, 98}, 1},  {{202, 152}, 2},
        {{98, 152}, 3},  {{150, 98}, 4},  {{202, 125}, 5}, {{150, 152}, 6}, {{98, 125}, 7},  {{150, 125}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTestEditHandles(m_state, c.pt), c.handle) << c.pt;
}

TEST_F(HandleHitTest, BoxHandleSquaresHoldTheirLeftAndTopEdgesOnly)
{
    // Neighbouring handles are at least 50 pixels apart, so a probe a few pixels off one cannot
    // fall into the square of another.
    const int i = Node(SHAPE_ELLIPSE, 100, 100, 300, 200);
    const POINT mids[4] = {{200, 100}, {300, 150}, {200, 200}, {100, 150}};
    for (int k = 0; k < 4; ++k)
        Work(i).ptBox[4 + k] = mids[k];
    Select(i, true);
    struct Offset {
        int dx, dy;
        bool hit;
    } const offsets[] = {{0, 0, true},  {-5, 0, true},  {5, 0, false}, {0, -5, true},
                         {0, 5, false}, {4, 4, true},   {-6, 0, false}, {-5, -5, true}};
    for (int k = 0; k < 8; ++k) {
        for (const Offset& o : offsets) {
            const POINT h = Work(i).ptBox[k];
            BOOL bObjectBox = FALSE;
            // Handle and flag start at values a hit must change; otherwise the result of the
            // previous offset could pass for this one.
            m_state.m_nResizeHandle = -1;
            const int hit = HitTestBoxHandles(m_state, &bObjectBox, POINT{h.x + o.dx, h.y + o.dy});
            EXPECT_EQ(hit, o.hit ? i : -1) << "handle " << k << " offset " << o.dx << ", " << o.dy;
            if (o.hit) {
                EXPECT_EQ(m_state.m_nResizeHandle, k);
                EXPECT_TRUE(bObjectBox);
            }
        }
    }
}

TEST_F(HandleHitTest, BoxHandlesBelongToSelectedUnfixedNodesOrToTheTextRectangle)
{
    const int node = Node(SHAPE_RECT, 100, 100, 200, 200);
    const POINT tl{100, 100};
    BOOL bObjectBox = FALSE;
    EXPECT_EQ(HitTestBoxHandles(m_state, &bObjectBox, tl), -1); // not selected
    Select(node, true);
    Rec(node).bFixed = TRUE;
    EXPECT_EQ(HitTestBoxHandles(m_state, &bObjectBox, tl), -1);
    Rec(node).bFixed = FALSE;

    // A decorated text is resized by its own handles, not by the box handles.
    const int text = AppendObject();
    MakeBlankRecord(Rec(text), OBJ_TEXT, text + 1);
    PlaceOnBox(text, BoxQuad(100, 100, 400, 100));
    Select(text);
    EXPECT_EQ(HitTestBoxHandles(m_state, &bObjectBox, POINT{400, 100}), -1);

    // While the text rectangle is the selected part its handles alone count, fixed or not.
    Rec(node).bFixed = TRUE;
    m_state.m_bTextRectSelected = TRUE;
    // BoxQuad takes left, top, width and height, so corner 2 is at (50 + 120, 20 + 140) = (170,
    // 160), the point probed below.
    std::copy_n(BoxQuad(50, 20, 120, 140).begin(), 4, Work(node).ptTextBox);
    EXPECT_EQ(HitTestBoxHandles(m_state, &bObjectBox, tl), -1);
    // Set to TRUE first, so that the FALSE expected after the hit must have been written by the
    // call.
    bObjectBox = TRUE;
    EXPECT_EQ(HitTestBoxHandles(m_state, &bObjectBox, POINT{170, 160}), node);
    EXPECT_FALSE(bObjectBox);
    EXPECT_EQ(m_state.m_nResizeHandle, 2);
}

TEST_F(HandleHitTest, BoxHandleCursorFollowsTheObjectsTurnOnTheScreen)
{
    const int i = Node(SHAPE_RECT, 100, 100, 300, 200);
    for (int k = 0; k < 4; ++k)
        Work(i).ptBox[4 + k] = POINT{400 + 40 * k, 400}; // out of the way of the corners
    Select(i, true);
    // Kinds: 2 up-down, 6 left-right, 0 and 4 the two diagonals, 1, 3, 5, 7 between.
    struct Case {
        int degrees;
        BOOL flipH, flipV;
        int kinds[8];
    } const cases[] = {
        {0, FALSE, FALSE, {0, 4, 0, 4, 2, 6, 2, 6}},
        {90, FALSE, FALSE, {4, 0, 4, 0, 6, 2, 6, 2}},
        {30, FALSE, FALSE, {7, 3, 7, 3, 1, 5, 1, 5}},
        {30, TRUE, FALSE, {1, 5, 1, 5, 3, 7, 3, 7}},  // a mirror turns the other way
        {30, TRUE, TRUE, {7, 3, 7, 3, 1, 5, 1, 5}},   // two mirrors cancel
    };
    for (const Case& c : cases) {
        // The box points stay where they are while the record turns. The hit is found from the
        // work points and the cursor from the angle and mirrors, so each case probes the same
        // eight places.
        Rec(i).dAngle = Radians(c.degrees);
        Rec(i).bFlipH = c.flipH;
        Rec(i).bFlipV = c.flipV;
        for (int k = 0; k < 8; ++k) {
            BOOL bObjectBox = FALSE;
            m_state.m_nHandleCursor = -1;
            // A miss would leave the cursor at -1 and make the next check meaningless, hence the
            // assertion.
            ASSERT_EQ(HitTestBoxHandles(m_state, &bObjectBox, Work(i).ptBox[k]), i);
            EXPECT_EQ(m_state.m_nHandleCursor, c.kinds[k])
                << c.degrees << " degrees, flips " << c.flipH << c.flipV << ", handle " << k;
        }
    }

    // The text rectangle turns by its own angle, mirrors aside.
    m_state.m_bTextRectSelected = TRUE;
    std::copy_n(BoxQuad(100, 100, 100, 300).begin(), 4, Work(i).ptTextBox);
    // The last case left the node at 30 degrees with both mirrors set. The corners still give the
    // kinds of the plain 90 degree row, so neither the node's angle nor its mirrors enter here.
    Rec(i).dTextAngle = Radians(90);
    const int expected[4] = {4, 0, 4, 0};
    for (int k = 0; k < 4; ++k) {
        BOOL bObjectBox = TRUE;
        ASSERT_EQ(HitTestBoxHandles(m_state, &bObjectBox, Work(i).ptTextBox[k]), i);
        EXPECT_EQ(m_state.m_nHandleCursor, expected[k]) << "text handle " << k;
    }
}

TEST_F(HandleHitTest, RingIsHitWithinFivePixelsOfItsUnzoomedRadius)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int i = Node(SHAPE_RECT, 150, 100, 250, 200); // centre (200, 150): (400, 300) zoomed
    Rec(i).nRoundRadius = 60;
    Select(i, true);
    // The zoom moves the centre but not the radius of 60, so hits run from 55 to 65 pixels out,
    // both included. A zoomed radius of 120 would put the ring at x = 520.
    struct Case {
        POINT pt;
        bool hit;
    } const cases[] = {
        {{465, 300}, true},  {{466, 300}, false}, {{455, 300}, true},  {{454, 300}, false},
        {{400, 235}, true},  {{400, 366}, false}, {{520, 300}, false}, // the zoomed radius is not the ring's
    };
    for (const Case& c : cases) {
        m_state.m_ptRotateCenter = POINT{0, 0};
        EXPECT_EQ(HitTestNodeRing(m_state, c.pt), c.hit ? i : -1) << c.pt;
        if (c.hit) {
            EXPECT_EQ(m_state.m_ptRotateCenter, (POINT{400, 300}));
        }
    }

    // Only on a selected, unfixed node, with a main selection, while the node itself is
    // the selected part.
    const POINT on{460, 300};
    m_state.m_bTextRectSelected = TRUE;
    EXPECT_EQ(HitTestNodeRing(m_state, on), -1);
    m_state.m_bTextRectSelected = FALSE;
    Rec(i).bFixed = TRUE;
    EXPECT_EQ(HitTestNodeRing(m_state, on), -1);
    Rec(i).bFixed = FALSE;
    // The node keeps its own bSelected flag; the missing main selection is enough to switch the
    // ring off.
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_EQ(HitTestNodeRing(m_state, on), -1);
}

TEST_F(HandleHitTest, TopmostRingWinsAndRadiusHandlesGoInTableOrder)
{
    const int a = Node(SHAPE_RECT, 180, 180, 220, 220); // both centred on (200, 200)
    const int b = Node(SHAPE_ELLIPSE, 180, 180, 220, 220);
    Rec(a).nRoundRadius = 50;
    Rec(b).nRoundRadius = 50;
    Select(a, true);
    Select(b);
    // The point is 50 pixels below the shared centre and so on both rings; the later object takes
    // it. The radius handles, tried at (250, 200) below, go to the earlier one instead.
    EXPECT_EQ(HitTestNodeRing(m_state, POINT{200, 250}), b);

    // The handle square is centred one radius right of the centre.
    m_state.m_nRadiusTarget = -1;
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, FALSE, POINT{245, 195}), a);
    EXPECT_EQ(m_state.m_nRadiusTarget, -1); // only a selecting test names the target
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, FALSE, POINT{255, 200}), -1);
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, FALSE, POINT{250, 205}), -1);
    // A radius of 70 moves this node's handle to x = 270 and leaves the one at (250, 200) to the
    // other node. Called with TRUE, the test also makes its hit the main selection and stores the
    // rotation centre.
    Rec(a).nRoundRadius = 70;
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, TRUE, POINT{250, 200}), b);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, b);
    EXPECT_EQ(m_state.m_nRadiusTarget, RADIUS_NODE);
    EXPECT_EQ(m_state.m_ptRotateCenter, (POINT{200, 200}));
}

TEST_F(HandleHitTest, TextRectangleAndArcCirclesHaveTheirOwnCentres)
{
    theApp.m_docHeader.fZoom = 2.0f;
    const int node = Node(SHAPE_RECT, 100, 100, 200, 200);
    Rec(node).bTextSeparate = TRUE;
    Rec(node).rcText = RECT{300, 100, 400, 200}; // centre (350, 150): (700, 300) zoomed
    Rec(node).nRoundRadius = 50;
    Select(node, true);
    EXPECT_EQ(HitTestTextRectRing(m_state, POINT{750, 300}), -1); // the node is the selected part
    m_state.m_bTextRectSelected = TRUE;
    EXPECT_EQ(HitTestTextRectRing(m_state, POINT{750, 300}), node);
    EXPECT_EQ(m_state.m_ptRotateCenter, (POINT{700, 300}));
    EXPECT_EQ(HitTestTextRectRadiusHandle(m_state, TRUE, POINT{750, 300}), node);
    EXPECT_EQ(m_state.m_nRadiusTarget, RADIUS_TEXT_RECT);

    const int arc = AddFreeArc(ARC_LIGHTNING, POINT{0, 400}, POINT{400, 400});
    // An arc's circle is centred on this work point, which is already in zoomed pixels: the centre
    // comes back as (600, 800) at zoom 2. The text rectangle is still the selected part here,
    // which does not hold the arc tests back.
    Work(arc).ptHandle[0] = POINT{600, 800};
    Rec(arc).nRoundRadius = 40;
    Select(arc);
    EXPECT_EQ(HitTestArcRing(m_state, POINT{600, 840}), arc);
    EXPECT_EQ(m_state.m_ptRotateCenter, (POINT{600, 800}));
    EXPECT_EQ(HitTestArcRadiusHandle(m_state, TRUE, POINT{640, 800}), arc);
    EXPECT_EQ(m_state.m_nRadiusTarget, RADIUS_ARC);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, arc);
    Rec(arc).nArcKind = ARC_STRAIGHT; // no rotation circle
    EXPECT_EQ(HitTestArcRing(m_state, POINT{600, 840}), -1);
}

TEST_F(HandleHitTest, DamagedRadiusAndCentreCannotOverflowTheTests)
{
    const int i = Node(SHAPE_RECT, 100, 100, 200, 200);
    Select(i, true);
    Rec(i).nRoundRadius = INT_MAX;
    Rec(i).xCenter = INT_MAX;
    theApp.m_docHeader.fZoom = 4.0f;
    // INT_MIN less a centre of INT_MAX, or that centre times the zoom of 4, does not fit an int,
    // and signed overflow is undefined behaviour in C++.
    EXPECT_EQ(HitTestNodeRing(m_state, POINT{INT_MIN, 0}), -1);
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, TRUE, POINT{INT_MAX, 0}), -1);
    // The ring is drawn and hit with the radius kept in 40 .. 140.
    theApp.m_docHeader.fZoom = 1.0f;
    Rec(i).xCenter = 150;
    EXPECT_EQ(HitTestNodeRing(m_state, POINT{150 + 140, 150}), i);
    // The sign counts: a negative radius goes to the lower limit and puts the handle at x = 190.
    // Taken by its size alone it would give 140.
    Rec(i).nRoundRadius = -INT_MAX;
    EXPECT_EQ(HitTestNodeRadiusHandle(m_state, FALSE, POINT{150 + 40, 150}), i);
}

TEST_F(HandleHitTest, TopmostArcPatternHoldingThePointWins)
{
    const int a = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{100, 0});
    const int b = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{100, 0});
    const int c = AddFreeArc(ARC_STRAIGHT, POINT{0, 0}, POINT{100, 0});
    // The arcs share their ends, so the pattern rectangles alone decide. Left and top edges belong
    // to a rectangle, right and bottom edges do not: (200, 120) is outside the first one, and the
    // third, which does hold it, is not shown.
    Work(a).rcPattern = RECT{100, 100, 200, 200};
    Work(b).rcPattern = RECT{150, 150, 250, 250};
    Work(c).rcPattern = RECT{100, 100, 300, 300};
    Rec(a).bPattern = TRUE;
    Rec(b).bPattern = TRUE; // c shows no pattern
    struct Case {
        POINT pt;
        int arc;
    } const cases[] = {{{100, 100}, a}, {{160, 160}, b}, {{199, 199}, b}, {{200, 120}, -1},
                       {{120, 200}, -1}, {{249, 249}, b}, {{250, 200}, -1}};
    for (const Case& cs : cases)
        EXPECT_EQ(HitTestArcPattern(cs.pt), cs.arc) << cs.pt;
}

} // namespace
