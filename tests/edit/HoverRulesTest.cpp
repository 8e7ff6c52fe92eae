// The hover rules off the zoom console: cursor entry, guide and animation for what lies
// under the pointer; the console's cursors; the guide texts; the canvas-edge tooltip and
// the "CURSOR" pane.
#include "HitTestFixture.h"
#include "edit/HoverRules.h"

namespace {

// The guide literals here are taken as UTF-8 bytes, so they must be decoded as such before being
// compared with a QString guide.
QString U(const char* s)
{
    return QString::fromUtf8(s);
}

// Each test builds nodes or arcs in the document, asks At for the choice at one point and compares
// the returned fields. The hit-test state lives in m_state, which ChooseHover receives, so a test
// can also look there afterwards for details such as the handle found.
class HoverRulesTest : public HitTestFixture {
protected:
    // The defaults describe a quiet canvas: no object playing (-1), three comets switched on and
    // the rotation circles shown. Tests override only the argument they are about.
    HoverChoice At(POINT pt, int nHover = -1, int nPlayAnime = 3, BOOL bDspRound = TRUE)
    {
        return ChooseHover(m_state, pt, nHover, nPlayAnime, bDspRound);
    }

    // Sets the outline by hand to the straight line between the ends. The arc cases below point 1
    // or 2 pixels off that line.
    static int Arc(POINT a, POINT b)
    {
        const int n = AddFreeArc(ARC_STRAIGHT, a, b);
        SetOutline(n, {a, b});
        return n;
    }
};

TEST_F(HoverRulesTest, CursorAndGuideByWhatLiesUnderThePointer)
{
    const char* const kTextGuide = "Ｗクリックしてテキストを編集できます";
    // The canvas is 1000 x 500 at zoom 1, so x 1003 still counts as the right edge while 1004 is
    // plain canvas. Shape 0 adds no node, and no case has both a node and an arc, so the object
    // under test is always the first one added.
    struct Case {
        const char* what;
        int shape;       // of node 0 at (100, 100)-(200, 200); 0: no node
        bool selected;   // node 0 (as main) or the arc
        bool fixed;
        bool picture;
        bool arc;        // an arc from (300, 300) to (400, 300) as object 1
        POINT pt;
        int cursor;
        const char* guide; // nullptr: the guide stays as it is
    } const cases[] = {
        {"empty canvas", 0, false, false, false, false, {500, 400}, HOVER_ARROW, ""},
        {"right edge", 0, false, false, false, false, {1003, 100}, HOVER_CANVAS_WIDTH,
         "←左へドラッグするとビューの幅を狭く、→右へドラッグすると広くできます"},
        {"beyond the right edge", 0, false, false, false, false, {1004, 100}, HOVER_ARROW, ""},
        {"bottom edge", 0, false, false, false, false, {500, 497}, HOVER_CANVAS_HEIGHT,
         "↑上へドラッグするとビューの高さを狭く、↓下へドラッグすると広くできます"},
        {"the corner is the right edge's", 0, false, false, false, false, {998, 498}, HOVER_CANVAS_WIDTH,
         "←左へドラッグするとビューの幅を狭く、→右へドラッグすると広くできます"},
        {"node body", SHAPE_ELLIPSE, false, false, false, false, {150, 150}, HOVER_SELECT, kTextGuide},
        {"image node body", SHAPE_ELLIPSE, false, false, true, false, {150, 150}, HOVER_SELECT,
         "イメージファイルをドラッグ＆ドロップしてイメージを変更できます"},
        {"free connection point", SHAPE_ELLIPSE, false, false, false, false, {103, 103}, HOVER_POINT, kTextGuide},
        {"selected node 0", SHAPE_ELLIPSE, true, false, false, false, {150, 150}, HOVER_MOVE,
         "ESCキーを押すと選択を解除できます"},
        {"rectangle side", SHAPE_RECT, false, false, false, false, {150, 102}, HOVER_SIDE,
         "辺をクリックしてプロパティを表示し、各種設定変更ができます"},
        {"fixed node", SHAPE_ELLIPSE, false, true, false, false, {150, 150}, HOVER_ARROW, nullptr},
        {"arc body", 0, false, false, false, true, {350, 302}, HOVER_SIDE, "クリックするとこのアークを選択します"},
        {"selected arc", 0, true, false, false, true, {350, 302}, HOVER_SIDE, "右クリックするとアークのメニューを表示します"},
        {"arc end", 0, false, false, false, true, {398, 301}, HOVER_POINT, "クリックするとこのアークを選択します"},
        {"fixed arc", 0, false, true, false, true, {350, 302}, HOVER_KEEP, nullptr},
    };
    for (const Case& c : cases) {
        // Guides depend on the object's index, so each case needs an empty document; otherwise
        // later objects would get higher indices and other texts.
        FreshDocument();
        if (c.shape != 0) {
            const int n = Node(c.shape, 100, 100, 200, 200);
            Rec(n).bFixed = c.fixed;
            // The id 1 only marks the node as having a picture. The case adds no picture, so the
            // image guide must follow from the id being nonzero.
            Rec(n).pPicture = c.picture ? 1 : 0;
            if (c.selected)
                Select(n, true);
        }
        if (c.arc) {
            const int a = Arc(POINT{300, 300}, POINT{400, 300});
            Rec(a).bFixed = c.fixed;
            if (c.selected)
                Select(a);
        }
        const HoverChoice choice = At(c.pt);
        EXPECT_EQ(choice.nCursor, c.cursor) << c.what;
        // An empty guide is not the same as no guide: "" expects bGuide set with an empty text,
        // which clears what was shown, while nullptr expects bGuide unset, which leaves the old
        // text standing.
        EXPECT_EQ(bool(choice.bGuide), c.guide != nullptr) << c.what;
        if (c.guide) {
            EXPECT_EQ(choice.strGuide, U(c.guide)) << c.what;
        }
    }
}

TEST_F(HoverRulesTest, SelectedNodeGuidesAlternateByIndex)
{
    const int a = Node(SHAPE_ELLIPSE, 100, 100, 200, 200);
    const int b = Node(SHAPE_ELLIPSE, 300, 100, 400, 200);
    Select(a);
    Select(b);
    // Both nodes stay selected, so the index alone separates the two answers: 0 gives the ESC
    // hint, 1 the arrow-key hint.
    EXPECT_EQ(At(POINT{150, 150}).strGuide, U("ESCキーを押すと選択を解除できます"));
    EXPECT_EQ(At(POINT{350, 150}).strGuide, U("方向キーで10ピクセルずつ移動します。Ctrlキーを押しながらのときは微移動します"));
}

TEST_F(HoverRulesTest, BoxHandleShowsTheResizeCursorOfItsKind)
{
    const int n = Node(SHAPE_RECT, 100, 100, 200, 200);
    Select(n, true);
    const HoverChoice choice = At(POINT{200, 200});
    // Must come after At, since the expected value uses the cursor kind that the hit test has left
    // in m_state. The point (200, 200) is the box's bottom-right corner, handle 2.
    EXPECT_EQ(choice.nCursor, HOVER_RESIZE + m_state.m_nHandleCursor);
    EXPECT_EQ(m_state.m_nResizeHandle, 2);
    EXPECT_EQ(choice.strGuide, U("ドラッグした方向へ『サイズ』変更します"));
    // The node is selected and nothing is playing, so there is neither an animation to start nor
    // one to stop.
    EXPECT_EQ(choice.animation, HoverAnimation::Keep);
}

TEST_F(HoverRulesTest, NodeRingGuideByIndexModuloThreeOnlyWhileCirclesShow)
{
    // Four nodes, so that index 3 shows the cycle of three texts beginning again. Their centres
    // are at x = 150 + 200k, y = 150.
    for (int k = 0; k < 4; ++k)
        Node(SHAPE_ELLIPSE, 100 + 200 * k, 100, 200 + 200 * k, 200);
    for (int k = 0; k < 4; ++k) {
        // Deselects the nodes of earlier rounds, leaving node k as the only one selected when its
        // ring is tested.
        for (int i = 0; i < 4; ++i)
            Work(i).bSelected = FALSE;
        Select(k, true);
        // With radius 80 the top of the ring is at y = 150 - 80 = 70, well above the node's box,
        // which begins at y = 100.
        Rec(k).nRoundRadius = 80;
        const POINT top{150 + 200 * k, 70};
        const HoverChoice on = At(top);
        EXPECT_EQ(on.nCursor, HOVER_ROTATE) << k;
        EXPECT_EQ(on.strGuide, NodeRingGuide(k)) << k;
        // The same point with the circles switched off must no longer offer rotation.
        EXPECT_NE(At(top, -1, 3, FALSE).nCursor, HOVER_ROTATE) << k;
        // The radius handle one radius right of the centre.
        const HoverChoice radius = At(POINT{150 + 200 * k + 80, 150});
        // This point is also exactly on the ring, 80 pixels from the centre, so the check shows
        // that the radius handle takes precedence over rotation.
        EXPECT_EQ(radius.nCursor, HOVER_RADIUS) << k;
        EXPECT_EQ(radius.strGuide, U("←左へドラッグすると回転円の半径が小さく、→右へドラッグすると大きくなります"));
    }
}

TEST_F(HoverRulesTest, AnimationStartsOnAnUnselectedUnfixedObjectAndStopsElsewhere)
{
    const int a = Node(SHAPE_ELLIPSE, 100, 100, 200, 200);
    const int b = Node(SHAPE_ELLIPSE, 300, 100, 400, 200);
    // With no new object to animate, the answer depends on hover: if b is playing it must be
    // stopped, and with -1 there is nothing to stop, so the answer is Keep. A playAnime of 0
    // prevents a start even on a free object.
    struct Case {
        const char* what;
        POINT pt;
        int hover, playAnime;
        bool selected, fixed;
        HoverAnimation animation;
        int animate;
    } const cases[] = {
        {"starts", {150, 150}, -1, 3, false, false, HoverAnimation::Start, a},
        {"plays on it already", {150, 150}, a, 3, false, false, HoverAnimation::Keep, -1},
        {"moves on from another", {150, 150}, b, 3, false, false, HoverAnimation::Start, a},
        {"switched off", {150, 150}, -1, 0, false, false, HoverAnimation::Keep, -1},
        {"selected", {150, 150}, -1, 3, true, false, HoverAnimation::Keep, -1},
        {"another's stops on a selected one", {150, 150}, b, 3, true, false, HoverAnimation::Stop, -1},
        {"fixed", {150, 150}, -1, 3, false, true, HoverAnimation::Keep, -1},
        {"nothing under the pointer", {600, 400}, b, 3, false, false, HoverAnimation::Stop, -1},
        {"nothing, nothing playing", {600, 400}, -1, 3, false, false, HoverAnimation::Keep, -1},
    };
    for (const Case& c : cases) {
        // All cases share one document, so both flags are written every time; a selected or fixed
        // state left over from an earlier case would change the result.
        Work(a).bSelected = c.selected;
        Rec(a).bFixed = c.fixed;
        const HoverChoice choice = At(c.pt, c.hover, c.playAnime);
        EXPECT_EQ(choice.animation, c.animation) << c.what;
        // nAnimate is compared only for Start, the one answer that names an object to play.
        if (c.animation == HoverAnimation::Start) {
            EXPECT_EQ(choice.nAnimate, c.animate) << c.what;
        }
    }
}

TEST_F(HoverRulesTest, ConsoleCursors)
{
    // The ring decides before the hit part: with ring TRUE even CONSOLE_OFF gives the move cursor.
    // On the face, active chooses between move and select. Off the console without a ring the
    // cursor is kept.
    struct Case {
        BOOL active, ring;
        int hit, cursor;
    } const cases[] = {
        {TRUE, TRUE, CONSOLE_OFF, HOVER_MOVE},       {FALSE, FALSE, CONSOLE_PLUS, HOVER_ZOOM_IN},
        {TRUE, FALSE, CONSOLE_MINUS, HOVER_ZOOM_OUT}, {TRUE, FALSE, CONSOLE_FACE, HOVER_MOVE},
        {FALSE, FALSE, CONSOLE_FACE, HOVER_SELECT},  {FALSE, FALSE, CONSOLE_OFF, HOVER_KEEP},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsoleHoverCursor(c.active, c.ring, c.hit), c.cursor) << c.active << c.ring << c.hit;
}

TEST_F(HoverRulesTest, GuideTextsByIndexAndPart)
{
    EXPECT_EQ(NodeRingGuide(0), U("円周に沿ってドラッグ＆ドロップするとノードを回転させることができます"));
    // Indices 4 and 5 leave remainders 1 and 2 modulo three, giving the wheel text and the
    // Ctrl-wheel text.
    EXPECT_EQ(NodeRingGuide(4), U("マウスホィールを円周上で回転させて、ノードを10度ずつ回転させることができます"));
    EXPECT_EQ(NodeRingGuide(5),
              U("Ctrlキーを押しながらマウスホィールを円周上で回転させて、ノードを1度ずつ回転させることができます"));
    // The first argument picks the gesture, in the same order as the node ring: drag, wheel by 10
    // degrees, Ctrl and wheel by 1 degree. The second picks the quantity named: 1 the character
    // angle, 2 the symmetric character angle, 3 the tilt.
    EXPECT_EQ(DecoRingGuide(0, 3), U("円周に沿ってドラッグ＆ドロップするとノードの傾きを変更することができます"));
    EXPECT_EQ(DecoRingGuide(1, 1), U("マウスホィールを円周上で回転させて、文字角度を10度ずつ変更することができます"));
    EXPECT_EQ(DecoRingGuide(2, 2),
              U("Ctrlキーを押しながらマウスホィールを円周上で回転させて、文字対称角度を1度ずつ変更することができます"));
    // Kinds 1 to 4 have their own names; 0 and 7 show that other values fall back to the size
    // text.
    const std::pair<int, const char*> handles[] = {{1, "余白"}, {2, "傾斜率"}, {3, "字間"}, {4, "わん曲率"}, {0, "サイズ"}, {7, "サイズ"}};
    for (const auto& [w, name] : handles)
        EXPECT_EQ(DecoHandleGuide(w), U("ドラッグした方向へ『") + U(name) + U("』を変更します")) << w;
}

TEST_F(HoverRulesTest, CanvasEdgeToolTipAndCursorPaneAtZoom2)
{
    theApp.m_docHeader.fZoom = 2.0f; // the canvas is 2000 x 1000 zoomed
    // The pointer is in zoomed pixels, but the tooltip gives the unzoomed size: 2000 / 2 = 1000.
    EXPECT_EQ(CanvasEdgeToolTip(POINT{1998, 500}), QStringLiteral("Width=1000\nmin:100  max:2000"));
    EXPECT_EQ(CanvasEdgeToolTip(POINT{1000, 1002}), QStringLiteral("Height=500\nmin:100  max:2000"));
    // In the corner the tooltip reports the height, whereas the cursor rule gives the corner to
    // the right edge.
    EXPECT_EQ(CanvasEdgeToolTip(POINT{1998, 998}), QStringLiteral("Height=500\nmin:100  max:2000"));
    EXPECT_EQ(CanvasEdgeToolTip(POINT{1000, 500}), QString());

    // Zoomed pixels are divided by the zoom and truncated: 301 / 2 gives 150 and 151 / 2 gives 75.
    EXPECT_EQ(CursorPaneText(POINT{301, 151}), QStringLiteral("150, 75"));
    EXPECT_EQ(CursorPaneText(POINT{1999, 999}), QStringLiteral("999, 499"));
    // The zoomed canvas ends before x 2000 and y 1000, so these first pixels outside leave the
    // pane empty.
    EXPECT_EQ(CursorPaneText(POINT{2000, 10}), QString());
    EXPECT_EQ(CursorPaneText(POINT{10, 1000}), QString());
}

} // namespace
