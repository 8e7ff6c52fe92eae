// The logo document of the benchmarks (a gradation background, photographs shown smaller,
// icons, decorated texts, plus objects, nodes, texts and connectors): after every single
// action on it (presses that select a node, a photograph, a decorated text and a plus
// object, drops, nudges, Tab, a rubber band, undo and redo, a repaint with nothing
// changed, the wheel scrolling and zooming) and once the event loop has run the repaints it asked for, the
// window shows what a paint of the whole buffer shows at the same place, and the work
// records are those that paint leaves. The pixels are held action by action by hashes.
#include "DecoViewFixture.h"

#include "scenes/LogoScene.h"

#include "WholePaintCheck.h"
#include "document/DisplaySwitches.h"
#include "edit/ConnectByDrop.h"

#include <QScrollBar>
#include <QWheelEvent>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

class LogoRedrawTest : public DecoViewFixture {
protected:
    void SetUp() override
    {
        DecoViewFixture::SetUp();
        m_round = DisplaySwitches().m_bDspRound;
        DisplaySwitches().m_bDspRound = TRUE;
        bench_logo::MakeDocument();
        m_view->OnInitialUpdate();
        Resize(900, 600);
        Settle();
    }

    void TearDown() override
    {
        DisplaySwitches().m_bDspRound = m_round;
        DecoViewFixture::TearDown();
    }

    static void Settle() { SettleEvents(); }

    // A client point within object i's box, away from the window's edge and the zoom
    // console, where a press hits object i itself; nothing when there is none.
    std::optional<QPoint> HitPointOf(int i) const
    {
        const ObjectRecord& o = Rec(i);
        for (int dy = 0; dy <= o.nHalfHeight; dy += 3) {
            for (int dx = 0; dx <= o.nHalfWidth; dx += 3) {
                for (const int sy : {1, -1}) {
                    const QPoint c = ClientOf(o.xCenter + dx, o.yCenter + sy * dy);
                    if (!m_view->viewport()->rect().adjusted(20, 20, -20, -20).contains(c))
                        continue;
                    const QPoint console(theApp.m_docHeader.xZoomConsole, theApp.m_docHeader.yZoomConsole);
                    if ((c - console).manhattanLength() < 180)
                        continue;
                    const POINT s = m_view->GetScrollPosition();
                    if (m_view->HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y}).nObject == i)
                        return c;
                }
            }
        }
        return std::nullopt;
    }

    // The first object from `from` on that satisfies `fits` and a press can hit.
    int ObjectWhere(int from, const std::function<bool(const ObjectRecord&)>& fits) const
    {
        for (int i = from; i < theApp.m_docHeader.nObjectCount; ++i) {
            if (fits(Rec(i)) && HitPointOf(i))
                return i;
        }
        return -1;
    }

    void DropBy(QPoint from, QPoint by)
    {
        Press(from);
        SendMouseMove(m_view->viewport(), from + by / 2);
        SendMouseMove(m_view->viewport(), from + by);
        Release(from + by);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier) { QTest::keyClick(m_view.get(), key, keys); }
    void Wheel(int delta, Qt::KeyboardModifiers keys) { DecoViewFixture::Wheel(QPoint(410, 260), delta, keys); }
    void Band(QPoint from, QPoint to)
    {
        Press(from);
        SendMouseMove(m_view->viewport(), (from + to) / 2);
        SendMouseMove(m_view->viewport(), to);
        Release(to);
    }

    // The window after the action's repaints equals a paint of the whole buffer; returns
    // the hash of what the window shows.
    uint64_t ExpectAsFullPaint(const char* action, const std::function<void()>& act)
    {
        return ExpectActionAsWholePaint(*m_view, action, act, [this] { return Client(); });
    }

    std::vector<uint64_t> RunEveryAction()
    {
        std::vector<uint64_t> hashes;
        const auto step = [&](const char* name, const std::function<void()>& act) {
            hashes.push_back(ExpectAsFullPaint(name, act));
        };
        const auto isNode = [](const ObjectRecord& o) {
            return o.nKind == OBJ_NODE && o.nShape != SHAPE_IMAGE && o.nShape < SHAPE_PLUS_BASE
                   && o.crLine != CLR_NONE_VALUE;
        };
        const int node = ObjectWhere(0, isNode);
        const int other = ObjectWhere(node + 1, isNode);
        const int photo = ObjectWhere(0, [](const ObjectRecord& o) { return o.nShape == SHAPE_IMAGE; });
        const int deco = ObjectWhere(0, [](const ObjectRecord& o) { return o.nKind == OBJ_TEXT; });
        const int plus = ObjectWhere(0, [](const ObjectRecord& o) {
            return o.nKind == OBJ_NODE && o.nShape >= SHAPE_PLUS_BASE && o.fillFace.nFillKind == FILL_PLUS_COLOURS;
        });
        EXPECT_GE(node, 0);
        EXPECT_GE(other, 0);
        EXPECT_GE(photo, 0);
        EXPECT_GE(deco, 0);
        EXPECT_GE(plus, 0);
        if (node < 0 || other < 0 || photo < 0 || deco < 0 || plus < 0)
            return hashes;
        const QPoint nothing = ClientOf(1, 1);
        EXPECT_LT(m_view->HitTestObjects(FALSE, POINT{1, 1}).nObject, 0) << "the band starts on nothing";
        step("press that selects a node", [&] { Press(*HitPointOf(node)); });
        step("its release", [&] { Release(*HitPointOf(node)); });
        step("a photograph selected", [&] { Click(*HitPointOf(photo)); });
        step("and dropped after a move", [&] { DropBy(*HitPointOf(photo), QPoint(23, 14)); });
        step("and nudged", [&] { Key(Qt::Key_Right); });
        step("a decorated text selected", [&] { Click(*HitPointOf(deco)); });
        step("and dropped after a move", [&] { DropBy(*HitPointOf(deco), QPoint(-17, 11)); });
        step("and nudged", [&] { Key(Qt::Key_Down); });
        step("a plus object selected", [&] { Click(*HitPointOf(plus)); });
        step("and dropped after a move", [&] { DropBy(*HitPointOf(plus), QPoint(19, -13)); });
        step("a node selected", [&] { Click(*HitPointOf(other)); });
        step("and dropped after a move", [&] { DropBy(*HitPointOf(other), QPoint(31, 17)); });
        step("and nudged", [&] { Key(Qt::Key_Left); });
        step("Tab", [&] { Key(Qt::Key_Tab); });
        step("Shift+Tab", [&] { Key(Qt::Key_Backtab, Qt::ShiftModifier); });
        step("undo", [&] { m_view->UndoRedo(TRUE); });
        step("undo again", [&] { m_view->UndoRedo(TRUE); });
        step("redo", [&] { m_view->UndoRedo(FALSE); });
        step("a band over the photograph", [&] {
            Band(nothing, ClientOf(560, 430));
            EXPECT_TRUE(Work(photo).bSelected);
        });
        step("a repaint with nothing changed", [&] { m_view->viewport()->update(); });
        step("Esc", [&] { Key(Qt::Key_Escape); });
        step("zoom in by Ctrl+wheel", [&] { Wheel(120, Qt::ControlModifier); });
        step("wheel down", [&] { Wheel(-120, Qt::NoModifier); });
        step("wheel across", [&] { Wheel(-120, Qt::ShiftModifier); });
        step("press that selects a node when zoomed", [&] {
            const int n = ObjectWhere(0, isNode);
            EXPECT_GE(n, 0);
            if (n >= 0)
                Click(*HitPointOf(n));
        });
        step("wheel up with a selection", [&] { Wheel(120, Qt::NoModifier); });
        step("zoom out by Ctrl+wheel", [&] { Wheel(-120, Qt::ControlModifier); });
        step("click on nothing", [&] { Click(ClientOf(1, 1)); });
        return hashes;
    }

    BOOL m_round = FALSE;
};

TEST_F(LogoRedrawTest, EveryActionShowsWhatAFullPaintShows)
{
    const std::vector<uint64_t> hashes = RunEveryAction();
    // Today's pixels, action by action.
    const std::vector<uint64_t> expected = {
        0xb3edac810778d080ull,
        0xb3edac810778d080ull,
        0xc6e00b1978c26495ull,
        0x7d5dbd3ca85b33d4ull,
        0xe9e04c9d1cbf21a2ull,
        0xf8baffa02919d9c3ull,
        0x427280ce303f35d9ull,
        0xdec21f3ab2f71fddull,
        0xffc00afb795e3e60ull,
        0x0c00cb101405c01eull,
        0x5b96c6dc5479676full,
        0xb5b1423e8592ef27ull,
        0x8ead54a266e12ab0ull,
        0x47139a9f96ae2cc8ull,
        0x677db2b71c512c09ull,
        0x87cff9eb28d3439aull,
        0x985565ceb781f9adull,
        0x87cff9eb28d3439aull,
        0xed1740191afe5bceull,
        0xed1740191afe5bceull,
        0xed1740191afe5bceull,
        0x63f6d5ccfec9a6a5ull,
        0xd8426bfd9e937578ull,
        0x1b79b4cda9f0205full,
        0x687bb411052d5df9ull,
        0xe2d702bdf1e8f86eull,
        0x88390664caf03391ull,
        0x7f6090f537fba6d0ull,
    };
    EXPECT_EQ(hashes.size(), expected.size());
    for (size_t k = 0; k < hashes.size(); ++k) {
        char text[24];
        std::snprintf(text, sizeof text, "0x%016" PRIx64, hashes[k]);
        if (k < expected.size()) {
            EXPECT_EQ(hashes[k], expected[k]) << "action " << k << ": " << text;
        } else {
            ADD_FAILURE() << "action " << k << ": " << text;
        }
    }
}

// A node dropped on another and joined to it by a connector (both questions answered
// "yes"), and the same again from another node: the new connector, selected alone, and
// the nodes that lose their marks show as a whole paint shows them. Undone, the canvas
// shows what it showed before.
TEST_F(LogoRedrawTest, ConnectorsMadeByADropShowWhatAFullPaintShows)
{
    // An unfixed node a press at its centre takes, joined by no arc to `to`.
    const auto nodeAtItsCentre = [&](int from, int to) {
        for (int i = from; i < theApp.m_docHeader.nObjectCount; ++i) {
            const ObjectRecord& o = Rec(i);
            const QPoint c = ClientOf(o.xCenter, o.yCenter);
            const POINT s = m_view->GetScrollPosition();
            if (o.nKind == OBJ_NODE && o.nShape != SHAPE_IMAGE && !o.bFixed && i != to
                && m_view->viewport()->rect().adjusted(40, 40, -40, -40).contains(c)
                && m_view->HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y}).nObject == i
                && (to < 0 || !AreObjectsLinked(theApp, i, to)))
                return i;
        }
        return -1;
    };
    const int target = nodeAtItsCentre(0, -1);
    ASSERT_GE(target, 0);
    const QPoint onto = ClientOf(Rec(target).xCenter, Rec(target).yCenter);
    m_messages.answerFor = {{30103, IDYES}, {30105, IDYES}};
    const uint64_t shown = ExpectAsFullPaint("the document shown", [] {});
    int from = 0;
    for (const char* drop : {"a node dropped on another and joined", "another node dropped there and joined"}) {
        const int node = nodeAtItsCentre(from, target);
        ASSERT_GE(node, 0) << drop;
        from = node + 1;
        const QPoint at = ClientOf(Rec(node).xCenter, Rec(node).yCenter);
        ExpectAsFullPaint("the node selected", [&] { Click(at); });
        const int count = theApp.m_docHeader.nObjectCount;
        ExpectAsFullPaint(drop, [&] { DropBy(at, onto - at); });
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, count + 1) << drop;
        EXPECT_EQ(Rec(count).nKind, OBJ_ARC) << drop;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, count) << drop;
    }
    ExpectAsFullPaint("the second connector undone", [&] { m_view->UndoRedo(TRUE); });
    ExpectAsFullPaint("the first connector undone", [&] { m_view->UndoRedo(TRUE); });
    EXPECT_EQ(ExpectAsFullPaint("nothing selected", [&] { Click(ClientOf(1, 1)); }), shown);
}

// Objects added at the end of the table (a paste, a connector made by a drop, an undo of a
// delete) and gone from it (a delete, an undo of a paste or of the connector): the repaint
// is limited to where they were and are, and shows what a whole paint shows, with the
// work records it leaves. A delete within the table shows what a whole paint shows too.
TEST_F(LogoRedrawTest, ObjectsAddedOrGoneShowWhatAFullPaintShows)
{
    // A plain node without a text (a text is measured when it is first drawn) to copy.
    const int copied = ObjectWhere(0, [](const ObjectRecord& o) {
        return o.nKind == OBJ_NODE && o.nShape != SHAPE_IMAGE && o.nShape < SHAPE_PLUS_BASE && o.szText[0] == '\0';
    });
    ASSERT_GE(copied, 0);
    // Two nodes near each other, not joined yet, that a press at their centre takes: a
    // drop of one on the other joins them.
    const auto centre = [&](int i) { return ClientOf(Rec(i).xCenter, Rec(i).yCenter); };
    const auto takenAtCentre = [&](int i) {
        const ObjectRecord& o = Rec(i);
        const QPoint c = centre(i);
        const POINT s = m_view->GetScrollPosition();
        return o.nKind == OBJ_NODE && o.nShape != SHAPE_IMAGE && !o.bFixed
               && m_view->viewport()->rect().adjusted(40, 40, -40, -40).contains(c)
               && m_view->HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y}).nObject == i;
    };
    const int count = theApp.m_docHeader.nObjectCount;
    int node = -1;
    int target = -1;
    int nearest = 0;
    for (int a = 0; a < count; ++a) {
        if (!takenAtCentre(a))
            continue;
        for (int b = 0; b < count; ++b) {
            const int d = std::abs(Rec(a).xCenter - Rec(b).xCenter) + std::abs(Rec(a).yCenter - Rec(b).yCenter);
            if (b != a && (node < 0 || d < nearest) && takenAtCentre(b) && !AreObjectsLinked(theApp, a, b)) {
                node = a;
                target = b;
                nearest = d;
            }
        }
    }
    ASSERT_GE(node, 0);
    m_messages.answerFor = {{30022, IDYES}, {30103, IDYES}, {30105, IDYES}};
    const uint64_t shown = ExpectAsFullPaint("the document shown", [] {});
    const auto limited = [&](const char* action, int objects, const std::function<void()>& act) {
        ExpectLimitedRedraw(*m_view, action, act, [this] { return Client(); });
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, objects) << action;
    };
    ExpectAsFullPaint("a node selected", [&] { Click(*HitPointOf(copied)); });
    Key(Qt::Key_C, Qt::ControlModifier);
    limited("pasted", count + 1, [&] { Key(Qt::Key_V, Qt::ControlModifier); });
    limited("pasted again", count + 2, [&] { Key(Qt::Key_V, Qt::ControlModifier); });
    limited("the second one deleted", count + 1, [&] { Key(Qt::Key_Delete); });
    limited("the delete undone", count + 2, [&] { m_view->UndoRedo(TRUE); });
    limited("the second paste undone", count + 1, [&] { m_view->UndoRedo(TRUE); });
    limited("the first paste undone", count, [&] { m_view->UndoRedo(TRUE); });
    limited("and redone", count + 1, [&] { m_view->UndoRedo(FALSE); });
    limited("and undone again", count, [&] { m_view->UndoRedo(TRUE); });

    const QPoint at = centre(node);
    ExpectAsFullPaint("a node selected to drop", [&] { Click(at); });
    limited("dropped on another node and joined", count + 1, [&] { DropBy(at, centre(target) - at); });
    EXPECT_EQ(Rec(count).nKind, OBJ_ARC);
    limited("the connector undone", count, [&] { m_view->UndoRedo(TRUE); });

    ExpectAsFullPaint("the node selected again", [&] { Click(at); });
    ExpectAsFullPaint("a node within the table deleted", [&] { Key(Qt::Key_Delete); });
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, count - 1);
    ExpectAsFullPaint("its delete undone", [&] { m_view->UndoRedo(TRUE); });
    EXPECT_EQ(ExpectAsFullPaint("nothing selected", [&] { Click(ClientOf(1, 1)); }), shown);
}

// A plus object's template changed in the library while the objects drawn from it stay
// as they are (the library's dialog changes it in place): the next paint draws them
// from the template as it now is, with their outlines computed from it.
TEST_F(LogoRedrawTest, AChangedTemplateRedrawsItsPlusObjects)
{
    const int plus = ObjectWhere(0, [](const ObjectRecord& o) {
        return o.nKind == OBJ_NODE && o.nShape >= SHAPE_PLUS_BASE && o.fillFace.nFillKind == FILL_PLUS_COLOURS;
    });
    ASSERT_GE(plus, 0);
    const uint64_t before = ExpectAsFullPaint("the document shown", [] {});
    const uint64_t after = ExpectAsFullPaint("its template turned over the diagonal and recoloured", [&] {
        PlusObject& t = theApp.m_pPlusObjects[Rec(plus).nShape - SHAPE_PLUS_BASE];
        for (int k = 0; k < t.nPoints && k < MAX_PLUS_POINTS; ++k)
            std::swap(t.ptPoints[k].x, t.ptPoints[k].y);
        for (COLORREF& c : t.crPalette)
            c = RGB(200, 30, 30);
        m_view->RedrawNow();
    });
    EXPECT_NE(after, before);
}

// An undo or redo of the canvas's size or colour, which leaves every object as it was,
// shows the canvas as a whole paint shows it, and as it was before the change.
TEST_F(LogoRedrawTest, AnUndoOfTheCanvasSettingsShowsWhatAFullPaintShows)
{
    const DocHeader before = theApp.m_docHeader;
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"background colour", [&] { m_view->ApplyBackgroundColor(RGB(250, 236, 200)); }},
        {"canvas size", [&] { m_view->ApplyCanvasSize(before.nCanvasHeight - 120, before.nCanvasWidth - 160); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.name);
        const uint64_t shown = ExpectAsFullPaint("the document shown", [] {});
        const uint64_t changed = ExpectAsFullPaint("changed", [&] {
            m_view->PushUndo();
            c.change();
        });
        EXPECT_NE(changed, shown);
        EXPECT_EQ(ExpectAsFullPaint("undone", [&] { m_view->UndoRedo(TRUE); }), shown);
        EXPECT_EQ(ExpectAsFullPaint("redone", [&] { m_view->UndoRedo(FALSE); }), changed);
        ExpectAsFullPaint("undone again", [&] { m_view->UndoRedo(TRUE); });
    }
}

// The fuller logo document zoomed: the wheel moves the buffer's pixels, photographs and
// decorated texts with them, and paints only the parts the move cannot bring right; Tab
// and the wheel each way show what a paint of the whole buffer shows.
TEST_F(LogoRedrawTest, ScrollsMovePicturesAndDecoratedTextsAndShowWhatAFullPaintShows)
{
    bench_logo::MakeFullDocument();
    m_view->OnInitialUpdate();
    m_view->SetZoom(2.0f);
    m_view->horizontalScrollBar()->setValue(500);
    m_view->verticalScrollBar()->setValue(400);
    Settle();
    // A notch across moves the view by most of its width: only the notches down and up
    // are held to moving the pixels.
    const auto wheel = [&](const char* action, int delta, Qt::KeyboardModifiers keys) {
        SCOPED_TRACE(action);
        const POINT before = m_view->GetScrollPosition();
        RedrawLog log;
        Wheel(delta, keys);
        Settle();
        EXPECT_NE(m_view->GetScrollPosition(), before);
        if (keys == Qt::NoModifier) {
            EXPECT_TRUE(RedrawLog::Lines().contains(QStringLiteral("scrolled")))
                << RedrawLog::Lines().join(';').toStdString();
            for (const QString& line : RedrawLog::Lines())
                EXPECT_FALSE(line.startsWith(QStringLiteral("whole"))) << line.toStdString();
        }
        ExpectShownAsWholePaint(*m_view, [this] { return Client(); });
    };
    wheel("wheel down", -120, Qt::NoModifier);
    wheel("wheel across", -120, Qt::ShiftModifier);
    wheel("wheel up", 120, Qt::NoModifier);
    wheel("wheel back across", 120, Qt::ShiftModifier);
    for (int k = 0; k < 8; ++k) {
        ExpectActionAsWholePaint(*m_view, k % 3 == 2 ? "Shift+Tab" : "Tab", [&] {
            Key(k % 3 == 2 ? Qt::Key_Backtab : Qt::Key_Tab, k % 3 == 2 ? Qt::ShiftModifier : Qt::NoModifier);
        }, [this] { return Client(); });
    }
    wheel("wheel down with a selection", -120, Qt::NoModifier);
}

} // namespace
