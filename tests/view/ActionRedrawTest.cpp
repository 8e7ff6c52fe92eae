// After every single action on the canvas document (a press that selects, a drop after a
// move, a rubber band, the arrow keys, Tab, the wheel scrolling and zooming, undo and redo,
// Esc) and once the event loop has run the repaints it asked for, the window shows what a
// paint of the whole buffer shows at the same place, and the work records are those that
// paint leaves: nothing stale, nothing missing. The documents: the benchmark document
// (grid, dotted lines), the same with shadows, wide lines and arrow ends, and the same on a
// gradation with the grid over the objects (a scroll moves the pixels of the grid and the
// gradation with the rest).
#include "DecoViewFixture.h"

#include "scenes/CanvasScene.h"

#include "WholePaintCheck.h"
#include "document/DisplaySwitches.h"
#include "edit/KeyInput.h"
#include "graphics/Colors.h"
#include "platform/CrtRandom.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/ShapeObjects.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <tuple>
#include <vector>

namespace {

enum class Scene { Plain, Shadows, Gradation };

class ActionRedrawTest : public DecoViewFixture, public testing::WithParamInterface<Scene> {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        bench_canvas::MakeDocument();
        if (GetParam() == Scene::Shadows)
            bench_canvas::AddReachingDecorations();
        m_gridForward = DisplaySwitches().m_bGridForward;
        if (GetParam() == Scene::Gradation) {
            DocHeader& h = theApp.m_docHeader;
            h.nBkKind = 2;
            h.nBkGradePattern = 3;
            for (int k = 0; k < 17; ++k)
                h.crBkGrade[k] = RGB(230 - k * 9, 200 + k * 3, 120 + k * 7);
            DisplaySwitches().m_bGridForward = TRUE;
        }
        m_view->OnInitialUpdate();
        Resize(900, 600);
        Settle();
    }

    void TearDown() override
    {
        DisplaySwitches().m_bGridForward = m_gridForward;
        DecoViewFixture::TearDown();
    }

    static void Settle() { SettleEvents(); }

    BOOL m_gridForward = FALSE;

    // The client point of the centre of node i, which a press there hits.
    QPoint CentreOf(int i) const { return ClientOf(Rec(i).xCenter, Rec(i).yCenter); }

    int NodeHitAtItsCentre(int from) const
    {
        for (int i = from; i < theApp.m_docHeader.nObjectCount; ++i) {
            if (Rec(i).nKind != OBJ_NODE)
                continue;
            const QPoint c = CentreOf(i);
            if (!m_view->viewport()->rect().adjusted(20, 20, -20, -20).contains(c))
                continue;
            const POINT s = m_view->GetScrollPosition();
            if (m_view->HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y}).nObject == i)
                return i;
        }
        return -1;
    }

    void Wheel(int delta, Qt::KeyboardModifiers keys)
    {
        const QPoint c(310, 220);
        QWheelEvent event(QPointF(c), QPointF(m_view->viewport()->mapToGlobal(c)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(m_view.get(), key, keys); }
    // A rubber band from the canvas's top left corner through `via` to `to` (offsets from it).
    void Band(QPoint via, QPoint to)
    {
        const QPoint from = ClientOf(1, 1);
        Press(from);
        SendMouseMove(m_view->viewport(), from + via);
        SendMouseMove(m_view->viewport(), from + to);
        Release(from + to);
    }

    // The window after the action's repaints equals a paint of the whole buffer; returns
    // the hash of what the window shows.
    uint64_t ExpectAsFullPaint(const char* action, const std::function<void()>& act)
    {
        return ExpectActionAsWholePaint(*m_view, action, act, [this] { return Client(); });
    }

    // Every action in turn; the hashes of the window after each.
    std::vector<uint64_t> RunEveryAction()
    {
        std::vector<uint64_t> hashes;
        const auto step = [&](const char* name, const std::function<void()>& act) {
            hashes.push_back(ExpectAsFullPaint(name, act));
        };
        const int a = NodeHitAtItsCentre(100);
        const int b = NodeHitAtItsCentre(a + 1);
        EXPECT_GE(a, 0);
        EXPECT_GE(b, 0);
        EXPECT_LT(m_view->HitTestObjects(FALSE, POINT{1, 1}).nObject, 0) << "the band starts on nothing";
        step("press that selects a node", [&] { Press(CentreOf(a)); });
        step("its release", [&] { Release(CentreOf(a)); });
        step("press that selects another", [&] { Press(CentreOf(b)); });
        step("drop after a move", [&] {
            SendMouseMove(m_view->viewport(), CentreOf(b) + QPoint(12, 8));
            SendMouseMove(m_view->viewport(), CentreOf(b) + QPoint(31, 17));
            Release(CentreOf(b) + QPoint(31, 17));
        });
        step("arrow key right", [&] { Key(Qt::Key_Right); });
        step("arrow key up", [&] { Key(Qt::Key_Up); });
        step("Tab", [&] { Key(Qt::Key_Tab); });
        step("Tab again", [&] { Key(Qt::Key_Tab); });
        step("Shift+Tab", [&] { Key(Qt::Key_Backtab, Qt::ShiftModifier); });
        step("Shift+press adds a node", [&] {
            Press(CentreOf(a), Qt::ShiftModifier);
            Release(CentreOf(a));
        });
        step("undo", [&] { m_view->UndoRedo(TRUE); });
        step("redo", [&] { m_view->UndoRedo(FALSE); });
        step("rubber band release", [&] { Band(QPoint(100, 60), QPoint(260, 170)); });
        step("Esc", [&] { Key(Qt::Key_Escape); });
        step("zoom in by Ctrl+wheel", [&] { Wheel(120, Qt::ControlModifier); });
        step("wheel down", [&] { Wheel(-120, Qt::NoModifier); });
        step("wheel down again", [&] { Wheel(-120, Qt::NoModifier); });
        step("press that selects a node when zoomed", [&] { Click(CentreOf(NodeHitAtItsCentre(300))); });
        // Tab brings the object it selects into the middle of the view: the pixels are
        // moved and the parts that changed painted at the new place.
        int scrolled = 0;
        for (int k = 0; k < 12 && scrolled < 2; ++k) {
            const POINT before = m_view->GetScrollPosition();
            const int next = NextTabObject(theApp.m_docHeader.nMainSel, theApp.m_docHeader.nObjectCount, k % 3 == 2);
            step(k % 3 == 2 ? "Shift+Tab when zoomed" : "Tab when zoomed",
                 [&] { Key(k % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab, k % 3 == 2 ? Qt::ShiftModifier : Qt::NoModifier); });
            EXPECT_EQ(theApp.m_docHeader.nMainSel, next);
            scrolled += m_view->GetScrollPosition() != before ? 1 : 0;
        }
        EXPECT_EQ(scrolled, 2) << "Tab scrolled the view";
        step("wheel up with a selection", [&] { Wheel(120, Qt::NoModifier); });
        step("wheel across", [&] { Wheel(-120, Qt::ShiftModifier); });
        step("arrow key left when zoomed", [&] { Key(Qt::Key_Left); });
        step("zoom out by Ctrl+wheel", [&] { Wheel(-120, Qt::ControlModifier); });
        step("click on nothing", [&] { Click(ClientOf(1, 1)); });
        return hashes;
    }
};

TEST_P(ActionRedrawTest, EveryActionShowsWhatAFullPaintShows)
{
    const std::vector<uint64_t> hashes = RunEveryAction();
    // Today's pixels of the plain document, action by action up to the zoom and the first
    // wheel scrolls; what the later steps pick and show follows settings that tests run
    // before this one may leave behind, and is held against a full paint alone.
    if (GetParam() != Scene::Plain)
        return;
    const std::vector<uint64_t> expected = {
        0x788671bfd5accd6full,
        0x788671bfd5accd6full,
        0x642454922cfae770ull,
        0x3dc84e67fe10ba02ull,
        0xa83fe454d75c36d5ull,
        0x6b4e3843aaf6c912ull,
        0x7e0097665b5f2a94ull,
        0x8def9955a34a7727ull,
        0x7e0097665b5f2a94ull,
        0x4eb723b5a45b5fc2ull,
        0x4eb723b5a45b5fc2ull,
        0x4eb723b5a45b5fc2ull,
        0x38e8a5558930850bull,
        0x38e8a5558930850bull,
        0x9a03c0e34195ccc0ull,
        0x7765903b8b85d107ull,
        0x7765903b8b85d107ull,
    };
    for (size_t k = 0; k < hashes.size(); ++k) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%016" PRIx64, hashes[k]);
        if (k < expected.size()) {
            EXPECT_EQ(hashes[k], expected[k]) << "action " << k << ": " << text;
        }
    }
}

// The window resized, smaller or larger, while a node's drag is held (its outline over
// the buffer), then the drop and a nudge: the nudge's repaint shows what a paint of the
// whole buffer shows. Nothing is checked before it: the check paints the whole buffer,
// which would put right what the resize left behind.
TEST_P(ActionRedrawTest, ANudgeAfterAResizeDuringAHeldDragIsPainted)
{
    struct Size {
        int w;
        int h;
    };
    for (const Size size : {Size{760, 480}, Size{980, 660}, Size{900, 600}}) {
        SCOPED_TRACE(size.w);
        const int a = NodeHitAtItsCentre(100);
        ASSERT_GE(a, 0);
        const QPoint from = CentreOf(a);
        Press(from);
        SendMouseMove(m_view->viewport(), from + QPoint(14, 9));
        Settle();
        Resize(size.w, size.h);
        Settle();
        SendMouseMove(m_view->viewport(), from + QPoint(27, 15));
        Settle();
        Release(from + QPoint(27, 15));
        Settle();
        ExpectAsFullPaint("arrow key right", [&] { Key(Qt::Key_Right); });
        ExpectAsFullPaint("arrow key down", [&] { Key(Qt::Key_Down); });
    }
}

// A zoom paints the whole buffer and keeps how far each figure reached from its drawing;
// the moves after it repaint where the objects were by what was kept: a node, one that
// carries a wave (whose path moves with it and whose redraw reaches further than the
// figure's reach a paint looks for), and one that an arc with arrow ends hangs on. Each
// repaint is limited to parts and shows what a paint of the whole buffer shows.
TEST_P(ActionRedrawTest, MovesAfterAZoomRepaintWhereTheObjectsWere)
{
    const auto visible = [this](int i) {
        return i >= 0 && Rec(i).nKind == OBJ_NODE && m_view->viewport()->rect().adjusted(40, 40, -40, -40).contains(CentreOf(i))
               && m_view->HitTestObjects(FALSE, POINT{CentreOf(i).x() + m_view->GetScrollPosition().x,
                                                      CentreOf(i).y() + m_view->GetScrollPosition().y})
                          .nObject
                      == i;
    };
    // The first node hit at its centre that an arc of the kind hangs on.
    const auto carrying = [&](int nArcKind) {
        for (int i = 4; i < theApp.m_docHeader.nObjectCount; i += 5) {
            if (Rec(i).nKind == OBJ_ARC && Rec(i).nArcKind == nArcKind && visible(i - 1))
                return i - 1;
        }
        return -1;
    };
    ExpectAsFullPaint("zoom in by Ctrl+wheel", [&] { Wheel(120, Qt::ControlModifier); });
    const int nodes[] = {NodeHitAtItsCentre(40), carrying(ARC_WAVE), carrying(ARC_CURVE1), carrying(ARC_STRAIGHT)};
    for (const int n : nodes) {
        ASSERT_GE(n, 0);
        SCOPED_TRACE(n);
        ExpectAsFullPaint("press that selects the node", [&] { Click(CentreOf(n)); });
        ExpectLimitedRedraw(*m_view, "arrow key right", [&] { Key(Qt::Key_Right); }, [this] { return Client(); });
        ExpectLimitedRedraw(*m_view, "arrow key down", [&] { Key(Qt::Key_Down); }, [this] { return Client(); });
        // Zoomed out and in again: the next moves repaint by the reaches of those paints.
        ExpectAsFullPaint("zoom out by Ctrl+wheel", [&] { Wheel(-120, Qt::ControlModifier); });
        ExpectAsFullPaint("zoom in by Ctrl+wheel", [&] { Wheel(120, Qt::ControlModifier); });
        ExpectLimitedRedraw(*m_view, "arrow key left", [&] { Key(Qt::Key_Left); }, [this] { return Client(); });
    }
}

// Changes among neighbours: each object changed here overlaps others, carries arcs,
// texts, a shadow or the rotation circle, so that whatever it drew before and draws now
// crosses what other objects draw above and below it in the table.
class NeighbourRedrawTest : public ActionRedrawTest {
protected:
    // The first node from `from` on that satisfies `fits` and is hit at its centre.
    int NodeWhere(int from, const std::function<bool(int)>& fits) const
    {
        for (int i = from; i < theApp.m_docHeader.nObjectCount; ++i) {
            const int hit = NodeHitAtItsCentre(i);
            if (hit < 0)
                return -1;
            // Well inside the canvas, so that a move is not held back at its edge.
            const QRect inner(120, 120, 760, 260);
            if (fits(hit) && inner.contains(Rec(hit).xCenter, Rec(hit).yCenter))
                return hit;
            i = hit;
        }
        return -1;
    }

    // TRUE when node i overlaps an object before it and one after it in the table.
    static bool OverlapsBelowAndAbove(int i)
    {
        bool below = false;
        bool above = false;
        const QRect box = OutlineBox(i);
        for (int k = 0; k < theApp.m_docHeader.nObjectCount; ++k) {
            if (k != i && OutlineBox(k).intersects(box))
                (k < i ? below : above) = true;
        }
        return below && above;
    }

    // TRUE when an arc hangs on node i.
    static bool CarriesArcs(int i)
    {
        for (int k = 0; k < theApp.m_docHeader.nObjectCount; ++k) {
            const ObjectRecord& o = Rec(k);
            if (o.nKind == OBJ_ARC && (o.anEndObjectId[0] == Rec(i).nId || o.anEndObjectId[1] == Rec(i).nId))
                return true;
        }
        return false;
    }

    // TRUE when an arc hangs on node i that satisfies `fits`.
    static bool CarriesArcWhere(int i, const std::function<bool(int)>& fits)
    {
        for (int k = 0; k < theApp.m_docHeader.nObjectCount; ++k) {
            const ObjectRecord& o = Rec(k);
            if (o.nKind == OBJ_ARC && (o.anEndObjectId[0] == Rec(i).nId || o.anEndObjectId[1] == Rec(i).nId)
                && fits(k))
                return true;
        }
        return false;
    }

    // TRUE when object i has a text whose last lines did not fit and were not drawn.
    static bool TextCutShort(int i)
    {
        const RECT& d = Work(i).rcTextDrawn;
        return Rec(i).szText[0] != '\0' && Work(i).nTextLines > 0 && d.right <= d.left;
    }

    // The moves and the release of a drag whose press was at `from`.
    void DropBy(QPoint from, QPoint by)
    {
        SendMouseMove(m_view->viewport(), from + by / 2);
        SendMouseMove(m_view->viewport(), from + by);
        Release(from + by);
    }

    // What the property pane does after a row of the selected node changed its record.
    void AsThePaneCommits(int i)
    {
        Shapes().m_nodeSub.MakeNodePoints(i);
        Shapes().m_arcSub.UpdateAttachedArcEnds(i);
        m_view->RedrawNow();
    }

    std::vector<uint64_t> RunNeighbourChanges()
    {
        std::vector<uint64_t> hashes;
        const auto step = [&](const char* name, const std::function<void()>& act) {
            hashes.push_back(ExpectAsFullPaint(name, act));
        };
        const BOOL round = DisplaySwitches().m_bDspRound;
        DisplaySwitches().m_bDspRound = TRUE;
        const int shadowed = NodeWhere(0, [](int i) { return Rec(i).crShadow != CLR_NONE_VALUE; });
        const int carrier = NodeWhere(100, [](int i) { return CarriesArcs(i); });
        const int texted = NodeWhere(0, [](int i) { return Rec(i).szText[0] != '\0' && !Rec(i).bTextSeparate; });
        const int separate = NodeWhere(0, [](int i) { return Rec(i).bTextSeparate; });
        const int middle = NodeWhere(50, [](int i) { return OverlapsBelowAndAbove(i); });
        const int waving = NodeWhere(0, [](int i) {
            return CarriesArcWhere(i, [](int k) { return Rec(k).nArcKind == ARC_WAVE; });
        });
        const int cutShort = NodeWhere(0, [](int i) { return CarriesArcWhere(i, TextCutShort); });
        EXPECT_GE(waving, 0);
        EXPECT_GE(cutShort, 0);
        EXPECT_GE(carrier, 0);
        EXPECT_GE(texted, 0);
        EXPECT_GE(separate, 0);
        EXPECT_GE(middle, 0);
        const QPoint nothing = ClientOf(1, 1);
        if (shadowed >= 0) {
            step("a shadowed node selected with its circle", [&] { Click(CentreOf(shadowed)); });
            step("and deselected", [&] { Click(nothing); });
        }
        // Pressed once: a second click there would be a double click.
        QPoint at = CentreOf(carrier);
        step("a node carrying arcs pressed", [&] { Press(at); });
        step("and moved", [&] { DropBy(at, QPoint(37, -23)); });
        step("and nudged", [&] { Key(Qt::Key_Down); });
        step("its line widened as the pane does", [&] {
            Rec(carrier).nLineWidth = 9;
            AsThePaneCommits(carrier);
        });
        step("its face coloured as the pane does", [&] {
            Rec(carrier).fillFace.crFill = RGB(10, 200, 30);
            AsThePaneCommits(carrier);
        });
        step("a node with text moved", [&] {
            Press(at = CentreOf(texted));
            DropBy(at, QPoint(-29, 41));
        });
        step("a node with a separated text moved", [&] {
            Press(at = CentreOf(separate));
            DropBy(at, QPoint(45, 12));
        });
        at = CentreOf(middle);
        step("a node between others pressed", [&] { Press(at); });
        step("and moved among them", [&] { DropBy(at, QPoint(-18, 9)); });
        step("and moved back by undo", [&] { m_view->UndoRedo(TRUE); });
        step("Shift+click takes it out", [&] {
            Press(CentreOf(middle), Qt::ShiftModifier);
            Release(CentreOf(middle));
        });
        step("a node carrying a wave moved", [&] {
            Press(at = CentreOf(waving));
            DropBy(at, QPoint(-21, -33));
        });
        step("a node carrying an arc whose text is cut short moved", [&] {
            Press(at = CentreOf(cutShort));
            DropBy(at, QPoint(26, 19));
        });
        // The main object's frame and circle differ from the other selected ones'.
        step("a second node added by Shift+click", [&] {
            Press(CentreOf(texted), Qt::ShiftModifier);
            Release(CentreOf(texted));
        });
        step("a third one added", [&] {
            Press(CentreOf(separate), Qt::ShiftModifier);
            Release(CentreOf(separate));
        });
        step("Tab from the main one", [&] { Key(Qt::Key_Tab); });
        step("Shift+Tab back", [&] { Key(Qt::Key_Backtab, Qt::ShiftModifier); });
        step("a band over many", [&] { Band(QPoint(200, 100), QPoint(420, 330)); });
        step("the banded ones nudged", [&] { Key(Qt::Key_Left); });
        step("undo of the nudge", [&] { m_view->UndoRedo(TRUE); });
        // The position label beside a node's active adjust handle, and gone with it.
        const int star = NodeWhere(0, [](int i) { return Work(i).ptHandle[0].x != -1; });
        EXPECT_GE(star, 0);
        step("a node with adjust handles selected", [&] { Click(CentreOf(star)); });
        const POINT handle = m_view->CanvasToClient(Work(star).ptHandle[0]);
        at = QPoint(handle.x, handle.y);
        step("its adjust handle dragged", [&] {
            Press(at);
            EXPECT_EQ(theApp.m_docHeader.nActiveHandle, 0) << "the press took the adjust handle";
            DropBy(at, QPoint(6, 4));
        });
        step("another node pressed", [&] { Click(CentreOf(carrier)); });
        step("click on nothing", [&] { Click(nothing); });
        DisplaySwitches().m_bDspRound = round;
        return hashes;
    }
};

// Each step is held against a full paint of the buffer at the same place (what the steps
// pick follows settings that tests run before this one may leave behind).
TEST_P(NeighbourRedrawTest, ChangesAmongNeighboursShowWhatAFullPaintShows)
{
    EXPECT_FALSE(RunNeighbourChanges().empty());
}

// Nodes dragged far across the canvas over other objects (should one land on another node,
// the question whether to connect them is answered no): where they were and where they
// went are painted apart, and nothing between the two places may be left out or stale.
// The drops of nodes without arcs are limited to parts, so that the check holds the parts
// against a full paint.
TEST_P(NeighbourRedrawTest, ObjectsDroppedFarShowWhatAFullPaintShows)
{
    m_messages.answer = IDNO;
    const BOOL round = DisplaySwitches().m_bDspRound;
    DisplaySwitches().m_bDspRound = TRUE;
    const int carrier = NodeWhere(100, [](int i) { return CarriesArcs(i); });
    const int separate = NodeWhere(0, [](int i) { return Rec(i).bTextSeparate; });
    const int texted = NodeWhere(0, [](int i) { return Rec(i).szText[0] != '\0' && !Rec(i).bTextSeparate; });
    ASSERT_GE(carrier, 0);
    ASSERT_GE(separate, 0);
    ASSERT_GE(texted, 0);
    const auto client = [this] { return Client(); };
    // Pressed and dragged outside the check; the drop and its repaints inside it.
    const auto dropFar = [&](const char* name, QPoint from, QPoint to, bool limited) {
        Press(from);
        SendMouseMove(m_view->viewport(), (from + to) / 2);
        SendMouseMove(m_view->viewport(), to);
        Settle();
        if (limited)
            ExpectLimitedRedraw(*m_view, name, [&] { Release(to); }, client);
        else
            ExpectAsFullPaint(name, [&] { Release(to); });
    };
    // The corner of the view's inner part farthest from a point.
    const auto farFrom = [&](QPoint p) {
        const QRect inner = m_view->viewport()->rect().adjusted(60, 60, -60, -60);
        QPoint best = inner.topLeft();
        for (const QPoint c : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            if ((c - p).manhattanLength() > (best - p).manhattanLength())
                best = c;
        }
        return best;
    };
    // The arcs on the carrier reach across most of the view: its drop may paint it whole.
    const std::tuple<const char*, int, bool> drops[] = {
        {"a node carrying arcs dropped far", carrier, false},
        {"a node with a separated text dropped far", separate, true},
        {"a node with text dropped far", texted, true},
    };
    for (const auto& [name, node, parts] : drops) {
        Click(CentreOf(node));
        Settle();
        const QPoint from = CentreOf(node);
        dropFar(name, from, farFrom(from), parts);
        EXPECT_GT((CentreOf(node) - from).manhattanLength(), 300) << name;
        ExpectAsFullPaint("its undo", [&] { m_view->UndoRedo(TRUE); });
        ExpectAsFullPaint("its redo", [&] { m_view->UndoRedo(FALSE); });
    }
    DisplaySwitches().m_bDspRound = round;
}

INSTANTIATE_TEST_SUITE_P(Scenes, NeighbourRedrawTest, testing::Values(Scene::Plain, Scene::Shadows));

INSTANTIATE_TEST_SUITE_P(Scenes, ActionRedrawTest, testing::Values(Scene::Plain, Scene::Shadows, Scene::Gradation));

} // namespace

namespace {

// Every outline and path computed from the document as it stands (the work records and
// the random sequence as the computation leaves them).
struct Computed {
    std::vector<ObjectWork> works;
    uint32_t random;
};

Computed ComputeNow()
{
    ComputeDocumentObjects(nullptr);
    const int count = theApp.m_docHeader.nObjectCount;
    return {std::vector<ObjectWork>(theApp.m_pObjectWork, theApp.m_pObjectWork + count), CrtState()};
}

class KeptComputationTest : public ActionRedrawTest {};

// A computation of every outline and path is given back when the same one comes again:
// after each change of what it is computed from (a record, the zoom, the canvas, a plus
// object's template, a work record, the random sequence, the table's size), and after
// changes of nothing it reads (the scroll position), what the computation gives is what a
// computation from scratch gives.
TEST_P(KeptComputationTest, WhatIsGivenBackIsWhatAComputationFromScratchGives)
{
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // An arc and the node its start hangs on.
    int arc = -1;
    for (int i = 0; i < theApp.m_docHeader.nObjectCount && arc < 0; ++i)
        arc = Rec(i).nKind == OBJ_ARC && Rec(i).anEndObjectId[0] >= 0 ? i : -1;
    ASSERT_GE(arc, 0);
    const int node = CArcSub::FindObjectIndex(Rec(arc).anEndObjectId[0]);
    ASSERT_GE(node, 0);
    ASSERT_EQ(Rec(node).nKind, OBJ_NODE);
    const Change changes[] = {
        {"nothing", [] {}},
        {"a node moved", [&] { Rec(node).xCenter += 7; }},
        {"a node turned", [&] { Rec(node).dAngle += 0.3; }},
        {"an arc's end point", [&] { Rec(arc).anEndPoint[0] += 1; }},
        {"the zoom", [] { theApp.m_docHeader.fZoom *= 1.1f; }},
        {"the canvas", [] { theApp.m_docHeader.nCanvasWidth += 40; }},
        {"a plus object's template", [] {
             theApp.m_docHeader.nPlusObjectCount = std::max(theApp.m_docHeader.nPlusObjectCount, 1);
             theApp.m_pPlusObjects[0].ptPoints[0].x += 5;
         }},
        {"an arc's path as it stood", [&] { theApp.m_pObjectWork[arc].ptOutline[1].x += 3; }},
        {"a node's selection", [&] { theApp.m_pObjectWork[node].bSelected = !theApp.m_pObjectWork[node].bSelected; }},
        {"the random sequence", [] { CrtSrand(CrtState() + 1); }},
        {"one object fewer", [] { --theApp.m_docHeader.nObjectCount; }},
        {"the scroll position", [] { theApp.m_docHeader.xScroll += 13; }},
    };
    // The document as it stands before each change.
    const int count = theApp.m_docHeader.nObjectCount;
    const DocHeader header = theApp.m_docHeader;
    const std::vector<ObjectRecord> records(theApp.m_pObjects, theApp.m_pObjects + count);
    const std::vector<ObjectWork> start(theApp.m_pObjectWork, theApp.m_pObjectWork + count);
    const PlusObject plus = theApp.m_pPlusObjects[0];
    const uint32_t random = CrtState();
    const auto restore = [&] {
        theApp.m_docHeader = header;
        std::copy(records.begin(), records.end(), theApp.m_pObjects);
        std::copy(start.begin(), start.end(), theApp.m_pObjectWork);
        theApp.m_pPlusObjects[0] = plus;
        CrtSrand(random);
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // Computed once from the document as it stands, so that it is kept; then from the
        // document changed, and from scratch.
        ComputeNow();
        restore();
        change.apply();
        const int changedCount = theApp.m_docHeader.nObjectCount;
        const std::vector<ObjectWork> changed(theApp.m_pObjectWork, theApp.m_pObjectWork + changedCount);
        const uint32_t changedRandom = CrtState();
        const Computed given = ComputeNow();
        std::copy(changed.begin(), changed.end(), theApp.m_pObjectWork);
        CrtSrand(changedRandom);
        ForgetComputedObjects();
        const Computed fresh = ComputeNow();
        EXPECT_EQ(given.random, fresh.random);
        ASSERT_EQ(given.works.size(), fresh.works.size());
        for (size_t i = 0; i < fresh.works.size(); ++i)
            EXPECT_EQ(std::memcmp(&given.works[i], &fresh.works[i], sizeof(ObjectWork)), 0) << "object " << i;
        restore();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptComputationTest, testing::Values(Scene::Shadows));

} // namespace
