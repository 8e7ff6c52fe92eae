// Single actions in the running editor, on the 1000-object canvas document and on the
// logo document (cases named "Logo"; pictures, decorated texts, plus objects on a
// gradation), and undo and redo on the logo document and on one of 20 pictures of
// 2000 x 2000 ("LargePictures"): the main frame with its view and property pane, started
// as the program starts it. Each iteration sends one event to the view (or commits one
// row of the pane) as the user makes it and lets the event loop run until the repaint it
// asked for is over; the time is the main thread's CPU time from the event to the end of
// that repaint. What prepares an action (the press before a drop, the selection a nudge
// moves) is sent outside the time. Every case checks that its action did what it times.
// The "First" cases time the first action of a kind after the document is opened (Reset:
// shown as the editor shows a document it has read, then the event loop left to run as
// while the user looks at it); run each in a program of its own (--benchmark_filter) for
// caches no earlier case filled.
#include "scenes/CanvasScene.h"
#include "scenes/LogoScene.h"

#include "app/CorvinApp.h"
#include "app/MainFrame.h"
#include "edit/HitTest.h"
#include "edit/KeyInput.h"
#include "platform/GridProperty.h"
#include "platform/MessageBox.h"
#include "platform/PictureShare.h"
#include "properties/MyGridCtrl.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The clock a case is timed by: the main thread's CPU time, or the time on the wall
// (from the key to the end of the repaint, whatever thread works meanwhile).
enum class Clock { MainThread, Wall };

// Runs what is waiting: posted events, the repaints they ask for, timers already due.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

CCorvinView& View()
{
    return *theApp.m_pView;
}

QWidget* Canvas()
{
    return View().viewport();
}

void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, Canvas()->mapToGlobal(at), button, buttons, mods);
    QCoreApplication::sendEvent(Canvas(), &event);
}

void Press(QPoint at)
{
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void Move(QPoint at)
{
    Mouse(QEvent::MouseMove, at, Qt::LeftButton);
}

void Release(QPoint at)
{
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Wheel(QPoint at, int delta, Qt::KeyboardModifiers mods)
{
    QWheelEvent event(at, Canvas()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, mods, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(Canvas(), &event);
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(&View(), &event);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(&View(), &up);
}

// A key the main frame takes as a shortcut (Ctrl+Z, Ctrl+Y), as the window system hands
// it over: offered to the shortcuts first.
void ShortcutKey(Qt::Key key, Qt::KeyboardModifiers mods)
{
    QTest::keyClick(&View(), key, mods);
}

// The client point of a document point.
QPoint ClientOf(int x, int y)
{
    const float z = theApp.m_docHeader.fZoom;
    const POINT c = View().CanvasToClient(POINT{static_cast<int>(x * z), static_cast<int>(y * z)});
    return {c.x, c.y};
}

// The client point at the centre of node i, which a press there hits.
QPoint NodeCentre(int i)
{
    const ObjectRecord& o = theApp.m_pObjects[i];
    return ClientOf(o.xCenter, o.yCenter);
}

// Whether a press at the client point would reach the zoom console (its face or its ring)
// rather than the canvas under it.
bool NearZoomConsole(QPoint c)
{
    const DocHeader& h = theApp.m_docHeader;
    const QPoint centre(h.xZoomConsole, h.yZoomConsole);
    const QPoint d = c - centre;
    const int reach = CONSOLE_RING_OUTER + 8;
    return d.x() * d.x() + d.y() * d.y() <= reach * reach;
}

// The first node from `from` on whose centre, well inside the window and away from the
// zoom console (which takes a press before the objects under it), hits the node itself.
int NodeHitAtItsCentre(int from)
{
    for (int i = from; i < theApp.m_docHeader.nObjectCount; ++i) {
        if (theApp.m_pObjects[i].nKind != OBJ_NODE)
            continue;
        const QPoint c = NodeCentre(i);
        if (!Canvas()->rect().adjusted(40, 40, -40, -40).contains(c) || NearZoomConsole(c))
            continue;
        const POINT s = View().GetScrollPosition();
        if (View().HitTestObjects(FALSE, POINT{c.x() + s.x, c.y() + s.y}).nObject == i)
            return i;
    }
    return -1;
}

enum class Scene { Canvas, Logo, LargePictures };

Scene g_scene = Scene::Canvas;

// The document of the scene opened, nothing selected, at the zoom it was stored with (1
// unless the case says otherwise) scrolled to the top left; the scene stays for the case's
// later Resets.
void Reset(Scene scene, float zoom = 1.0f)
{
    g_scene = scene;
    if (scene == Scene::Logo)
        bench_logo::MakeDocument();
    else if (scene == Scene::LargePictures)
        bench_logo::MakeLargePicturesDocument();
    else
        bench_canvas::MakeDocument();
    // As a new document: no object is left selected by the benchmark before.
    std::memset(static_cast<void*>(theApp.m_pObjectWork), 0, sizeof(ObjectWork) * OBJECT_SLOTS);
    View().ClearSelection();
    // Reading a document remembers the pictures it decodes, by their streams, for the
    // undo snapshots: so are those of the document made here.
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
        RememberPicture(theApp.m_pictures.Shared(theApp.m_pObjects[i].pPicture));
    DocHeader& h = theApp.m_docHeader;
    h.fZoom = zoom;
    h.xScroll = 0;
    h.yScroll = 0;
    // Shown as the editor shows a document it has opened, and the event loop left to run
    // as it does while the user looks at the document before the first action: what the
    // editor makes ready then is not part of the first action's time.
    theApp.m_pMainWnd->OnDocumentChanged();
    // It makes them ready a page a turn of the event loop.
    for (int i = 0; i < 50; ++i)
        Settle();
}


// Node i selected alone as the main selection by a click on its centre.
bool ClickNode(int i)
{
    Press(NodeCentre(i));
    Release(NodeCentre(i));
    Settle();
    return theApp.m_docHeader.nMainSel == i && theApp.m_pObjectWork[i].bSelected;
}

// Where the nodes a case presses are looked for: past the pictures, texts and plus
// objects at the start of the logo document, among the nodes of the others.
int FirstNodeToTry()
{
    switch (g_scene) {
    case Scene::Logo: return 60;
    case Scene::LargePictures: return 20;
    case Scene::Canvas: break;
    }
    return 100;
}

// A fresh document with a node away from the console selected by a click; -1 (and the
// benchmark told so) when none could be.
int FreshSelectedNode(benchmark::State& state, Scene scene)
{
    Reset(scene);
    const int a = NodeHitAtItsCentre(FirstNodeToTry());
    if (a < 0 || !ClickNode(a)) {
        state.SkipWithError("no node selected");
        return -1;
    }
    return a;
}

// The action and the repaints it asks for: the part of an iteration that is timed, and
// that `valgrind --tool=callgrind --toggle-collect='*TimedAction*'` counts.
__attribute__((noinline)) void TimedAction(const std::function<void(int)>& action, int n)
{
    action(n);
    Settle();
}

// Times `action` on each iteration; `prepare` runs before it outside the time, and
// `check` after it, outside the time too: FALSE when the action did not do what it is
// timed for, which the benchmark reports instead of a time.
void Run(benchmark::State& state, const std::function<void(int)>& prepare, const std::function<void(int)>& action,
         const std::function<bool(int)>& check, Clock clock = Clock::MainThread)
{
    const auto now = clock == Clock::Wall ? WallSeconds : ThreadSeconds;
    int failed = -1;
    int n = 0;
    double mainThread = 0;
    for (auto _ : state) {
        prepare(n);
        Settle();
        const double start = now();
        const double startThread = ThreadSeconds();
        TimedAction(action, n);
        state.SetIterationTime(now() - start);
        mainThread += ThreadSeconds() - startThread;
        if (failed < 0 && !check(n))
            failed = n;
        ++n;
    }
    // Timed on the wall, the main thread's share beside it.
    if (clock == Clock::Wall)
        state.counters["main_thread_ms"] = benchmark::Counter(mainThread * 1000, benchmark::Counter::kAvgIterations);
    if (failed >= 0)
        state.SkipWithError(("the action did not do what it is timed for, iteration " + std::to_string(failed)).c_str());
}

// Presses on two nodes in turn, each press released before the next (outside the time),
// as clicks make them.
// A press that selects a node, the nodes taking turns; with bFromNone nothing is selected
// before it (Esc first): the pane then fills from empty and the ribbon's selection
// commands come on, as at the first press after opening.
void PressSelectsNode(benchmark::State& state, Scene scene, bool bFromNone)
{
    Reset(scene);
    const int a = NodeHitAtItsCentre(FirstNodeToTry());
    const int b = NodeHitAtItsCentre(a + 1);
    if (a < 0 || b < 0) {
        state.SkipWithError("no two nodes to press");
        return;
    }
    const auto node = [&](int n) { return n % 2 ? b : a; };
    Run(
        state,
        [&](int n) {
            if (n > 0)
                Release(NodeCentre(node(n - 1)));
            if (bFromNone) {
                Key(Qt::Key_Escape);
                Settle();
            }
        },
        [&](int n) { Press(NodeCentre(node(n))); },
        [&](int n) { return theApp.m_docHeader.nMainSel == node(n) && theApp.m_pObjectWork[node(n)].bSelected; });
    Release(NodeCentre(node(static_cast<int>(state.iterations()) + 1)));
}

void BM_PressSelectsNode(benchmark::State& state, Scene scene) { PressSelectsNode(state, scene, false); }
void BM_PressSelectsNodeFromNone(benchmark::State& state, Scene scene) { PressSelectsNode(state, scene, true); }

void BM_DropAfterMove(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    QPoint to;
    int x = 0;
    Run(
        state,
        [&](int n) {
            const QPoint from = NodeCentre(a);
            x = theApp.m_pObjects[a].xCenter;
            to = from + QPoint(n % 2 ? -24 : 24, n % 2 ? -16 : 16);
            Press(from);
            Move((from + to) / 2);
            Move(to);
        },
        [&](int) { Release(to); },
        [&](int n) { return n % 2 ? theApp.m_pObjects[a].xCenter < x : theApp.m_pObjects[a].xCenter > x; });
}

// A band from a point on nothing over objects it holds whole: nodes of the canvas
// document, the first photograph of the logo document.
void BM_RubberBandRelease(benchmark::State& state, Scene scene)
{
    Reset(scene);
    const QPoint from = ClientOf(1, 1);
    const QPoint to = scene == Scene::Logo ? ClientOf(470, 400) : ClientOf(300, 200);
    if (View().HitTestObjects(FALSE, POINT{1, 1}).nObject >= 0) {
        state.SkipWithError("the band would start on an object");
        return;
    }
    Run(
        state,
        [&](int) {
            View().ClearSelection();
            Settle();
            Press(from);
            Move((from + to) / 2);
            Move(to);
        },
        [&](int) { Release(to); }, [&](int) { return theApp.m_docHeader.nMainSel >= 0; });
}

void BM_WheelScrollNotch(benchmark::State& state, Scene scene)
{
    Reset(scene, 2.0f);
    const QPoint at(300, 200);
    int before = 0;
    Run(
        state, [&](int) { before = View().verticalScrollBar()->value(); },
        [&](int n) { Wheel(at, n % 2 ? 120 : -120, Qt::NoModifier); },
        [&](int n) {
            const int now = View().verticalScrollBar()->value();
            return n % 2 ? now < before : now > before;
        });
}

void BM_CtrlWheelZoomNotch(benchmark::State& state, Scene scene)
{
    Reset(scene);
    const QPoint at(300, 200);
    float before = 0;
    Run(
        state, [&](int) { before = theApp.m_docHeader.fZoom; },
        [&](int n) { Wheel(at, n % 2 ? -120 : 120, Qt::ControlModifier); },
        [&](int n) {
            const float now = theApp.m_docHeader.fZoom;
            return n % 2 ? now < before : now > before;
        });
}

void BM_ArrowKeyNudge(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    const int x = theApp.m_pObjects[a].xCenter;
    Run(
        state, [](int) {}, [&](int n) { Key(n % 2 ? Qt::Key_Left : Qt::Key_Right); },
        [&](int n) { return theApp.m_pObjects[a].xCenter == x + (n % 2 ? 0 : KEY_NUDGE_STEP); });
}

// Tab walks from the main selection to the next object, Shift+Tab back; with nothing
// selected Tab selects nothing, so a click selects the first node before the time. The
// node and the next one are both nodes, as a press that selects alternates two nodes.
void BM_TabSelection(benchmark::State& state, Scene scene)
{
    Reset(scene);
    int a = NodeHitAtItsCentre(FirstNodeToTry());
    while (a >= 0 && (a + 1 >= theApp.m_docHeader.nObjectCount || theApp.m_pObjects[a + 1].nKind != OBJ_NODE))
        a = NodeHitAtItsCentre(a + 1);
    if (a < 0) {
        state.SkipWithError("no node followed by a node");
        return;
    }
    if (!ClickNode(a)) {
        state.SkipWithError("the click selected no node");
        return;
    }
    Run(
        state, [](int) {},
        [&](int n) {
            if (n % 2)
                Key(Qt::Key_Backtab, Qt::ShiftModifier);
            else
                Key(Qt::Key_Tab);
        },
        [&](int n) { return theApp.m_docHeader.nMainSel == (n % 2 ? a : a + 1); });
}

// The line width of the selected node typed into its row and committed.
void BM_PaneRowEdit(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    CPropertyGrid* grid = theApp.m_pMainWnd->GetPropertiesPane()->Grid();
    const auto row = [grid]() -> CGridProperty* {
        for (int g = 0; g < grid->GetPropertyCount(); ++g) {
            CGridProperty* group = grid->GetProperty(g);
            if (group->GetName() != QString::fromUtf8("オブジェクト"))
                continue;
            for (int i = 0; i < group->GetSubItemsCount(); ++i)
                if (group->GetSubItem(i)->GetName() == QString::fromUtf8("枠線太さ"))
                    return group->GetSubItem(i);
        }
        return nullptr;
    };
    if (!row()) {
        state.SkipWithError("no line width row");
        return;
    }
    Run(
        state, [](int) {},
        [&](int n) {
            CGridProperty* r = row();
            r->SetValue(n % 2 ? 1 : 4);
            grid->ValueCommitted(r);
        },
        [&](int n) { return theApp.m_pObjects[a].nLineWidth == (n % 2 ? 1 : 4); });
}

// Counts the paints of a widget.
class PaintCounter : public QObject {
public:
    int m_nPaints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return QObject::eventFilter(watched, event);
    }
};

// The canvas redrawn with nothing changed in the document (as after a command that
// changed nothing), a node selected.
void BM_RepaintUnchanged(benchmark::State& state, Scene scene)
{
    if (FreshSelectedNode(state, scene) < 0)
        return;
    PaintCounter counter;
    Canvas()->installEventFilter(&counter);
    int before = 0;
    Run(
        state, [&](int) { before = counter.m_nPaints; }, [](int) { View().RedrawNow(); },
        [&](int) { return counter.m_nPaints > before; });
    Canvas()->removeEventFilter(&counter);
}

// Ctrl+Z after a nudge of a selected node (the click and the nudge outside the time):
// from the key to the end of the repaint on the wall's clock (the snapshot's pictures
// may be read on other threads).
void BM_UndoKey(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    int x = 0;
    bool nudged = true;
    Run(
        state,
        [&](int n) {
            if (!theApp.m_pObjectWork[a].bSelected)
                ClickNode(a);
            x = theApp.m_pObjects[a].xCenter;
            Key(n % 2 ? Qt::Key_Left : Qt::Key_Right);
            nudged = theApp.m_pObjects[a].xCenter != x;
            // The nudge's repaint is over before the key, as the user sees it.
            Settle();
        },
        [](int) { ShortcutKey(Qt::Key_Z, Qt::ControlModifier); },
        [&](int) { return nudged && theApp.m_pObjects[a].xCenter == x; }, Clock::Wall);
}

// Ctrl+Y after the nudge of a selected node was undone (the click, the nudge and the
// undo outside the time).
void BM_RedoKey(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    int x = 0;
    bool undone = true;
    Run(
        state,
        [&](int n) {
            if (!theApp.m_pObjectWork[a].bSelected)
                ClickNode(a);
            const int from = theApp.m_pObjects[a].xCenter;
            Key(n % 2 ? Qt::Key_Left : Qt::Key_Right);
            x = theApp.m_pObjects[a].xCenter;
            Settle();
            ShortcutKey(Qt::Key_Z, Qt::ControlModifier);
            undone = x != from && theApp.m_pObjects[a].xCenter == from;
            Settle();
        },
        [](int) { ShortcutKey(Qt::Key_Y, Qt::ControlModifier); },
        [&](int) { return undone && theApp.m_pObjects[a].xCenter == x; }, Clock::Wall);
}

#define INTERACTION_CASE(fn, name, scene) \
    BENCHMARK_CAPTURE(fn, name, scene)->UseManualTime()->Unit(benchmark::kMillisecond)

// The canvas document: the names stay those of the earlier measurements.
void BM_PressSelectsNode(benchmark::State& state) { BM_PressSelectsNode(state, Scene::Canvas); }
void BM_DropAfterMove(benchmark::State& state) { BM_DropAfterMove(state, Scene::Canvas); }
void BM_RubberBandRelease(benchmark::State& state) { BM_RubberBandRelease(state, Scene::Canvas); }
void BM_WheelScrollNotch(benchmark::State& state) { BM_WheelScrollNotch(state, Scene::Canvas); }
void BM_CtrlWheelZoomNotch(benchmark::State& state) { BM_CtrlWheelZoomNotch(state, Scene::Canvas); }
void BM_ArrowKeyNudge(benchmark::State& state) { BM_ArrowKeyNudge(state, Scene::Canvas); }
void BM_TabSelection(benchmark::State& state) { BM_TabSelection(state, Scene::Canvas); }
void BM_PaneRowEdit(benchmark::State& state) { BM_PaneRowEdit(state, Scene::Canvas); }

BENCHMARK(BM_PressSelectsNode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropAfterMove)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandRelease)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelScrollNotch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CtrlWheelZoomNotch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowKeyNudge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabSelection)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneRowEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

INTERACTION_CASE(BM_PressSelectsNode, Logo, Scene::Logo);
INTERACTION_CASE(BM_PressSelectsNodeFromNone, Logo, Scene::Logo);
INTERACTION_CASE(BM_DropAfterMove, Logo, Scene::Logo);
INTERACTION_CASE(BM_RubberBandRelease, Logo, Scene::Logo);
INTERACTION_CASE(BM_WheelScrollNotch, Logo, Scene::Logo);
INTERACTION_CASE(BM_CtrlWheelZoomNotch, Logo, Scene::Logo);
INTERACTION_CASE(BM_ArrowKeyNudge, Logo, Scene::Logo);
INTERACTION_CASE(BM_TabSelection, Logo, Scene::Logo);
INTERACTION_CASE(BM_PaneRowEdit, Logo, Scene::Logo);
INTERACTION_CASE(BM_RepaintUnchanged, Logo, Scene::Logo);
INTERACTION_CASE(BM_UndoKey, Logo, Scene::Logo);
INTERACTION_CASE(BM_RedoKey, Logo, Scene::Logo);
INTERACTION_CASE(BM_UndoKey, LargePictures, Scene::LargePictures);
INTERACTION_CASE(BM_RedoKey, LargePictures, Scene::LargePictures);

// The first action of each kind after the logo document is opened.
INTERACTION_CASE(BM_PressSelectsNode, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_WheelScrollNotch, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_CtrlWheelZoomNotch, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_ArrowKeyNudge, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_TabSelection, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_RepaintUnchanged, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_UndoKey, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_DropAfterMove, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_RubberBandRelease, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_PaneRowEdit, LogoFirst, Scene::Logo)->Iterations(1);
INTERACTION_CASE(BM_RedoKey, LogoFirst, Scene::Logo)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settings;
    qputenv("TESSALINE_CONFIG_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!theApp.InitInstance(QStringList{QApplication::applicationFilePath()}) || !theApp.m_pMainWnd
        || !theApp.m_pView) {
        theApp.ExitInstance();
        return 1;
    }
    // A drop onto another node asks whether to connect them: no, the node is moved.
    SetMessageSink([](int, const QString&, unsigned) { return IDNO; });
    theApp.m_pMainWnd->resize(1500, 950);
    theApp.m_pMainWnd->show();
    Settle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theApp.ExitInstance();
    return 0;
}
