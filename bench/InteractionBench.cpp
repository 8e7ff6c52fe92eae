// Single actions on the 1000-object canvas document in the running editor: the main frame
// with its view and property pane, started as the program starts it. Each iteration sends
// one event to the view (or commits one row of the pane) as the user makes it and lets the
// event loop run until the repaint it asked for is over; the time is the main thread's CPU
// time from the event to the end of that repaint. What prepares an action (the press before
// a drop, the selection a nudge moves) is sent outside the time.
#include "CanvasScene.h"

#include "app/CorvinApp.h"
#include "app/MainFrame.h"
#include "edit/HitTest.h"
#include "edit/KeyInput.h"
#include "platform/GridProperty.h"
#include "platform/MessageBox.h"
#include "properties/MyGridCtrl.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>
#include <functional>

namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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

// The benchmark document, nothing selected, at zoom 1 scrolled to the top left.
void Reset(float zoom = 1.0f)
{
    bench_canvas::MakeDocument();
    // As a new document: no object is left selected by the benchmark before.
    std::memset(static_cast<void*>(theApp.m_pObjectWork), 0, sizeof(ObjectWork) * OBJECT_SLOTS);
    View().OnInitialUpdate();
    View().SetZoom(zoom);
    View().horizontalScrollBar()->setValue(0);
    View().verticalScrollBar()->setValue(0);
    View().ClearSelection();
    Settle();
}

// Times `action` on each iteration; `prepare` runs before it outside the time.
void Run(benchmark::State& state, const std::function<void(int)>& prepare, const std::function<void(int)>& action)
{
    int n = 0;
    for (auto _ : state) {
        prepare(n);
        Settle();
        const double start = ThreadSeconds();
        action(n);
        Settle();
        state.SetIterationTime(ThreadSeconds() - start);
        ++n;
    }
}

// Node i selected alone as the main selection by a click on its centre.
bool ClickNode(int i)
{
    Press(NodeCentre(i));
    Release(NodeCentre(i));
    Settle();
    return theApp.m_docHeader.nMainSel == i && theApp.m_pObjectWork[i].bSelected;
}

// A fresh document with a node away from the console selected by a click; -1 (and the
// benchmark told so) when none could be.
int FreshSelectedNode(benchmark::State& state)
{
    Reset();
    const int a = NodeHitAtItsCentre(100);
    if (a < 0 || !ClickNode(a)) {
        state.SkipWithError("no node selected");
        return -1;
    }
    return a;
}

// The iterations run: an odd number leaves the state of the first step, an even one that
// of the second. A benchmark whose action did nothing reports it instead of a time.
bool OddRuns(const benchmark::State& state)
{
    return state.iterations() % 2 != 0;
}

// Presses on two nodes in turn, each press released before the next (outside the time),
// as clicks make them.
void BM_PressSelectsNode(benchmark::State& state)
{
    Reset();
    const int a = NodeHitAtItsCentre(100);
    const int b = NodeHitAtItsCentre(a + 1);
    if (a < 0 || b < 0) {
        state.SkipWithError("no two nodes to press");
        return;
    }
    const auto at = [&](int n) { return NodeCentre(n % 2 ? b : a); };
    Run(
        state,
        [&](int n) {
            if (n > 0)
                Release(at(n - 1));
        },
        [&](int n) { Press(at(n)); });
    if (theApp.m_docHeader.nMainSel != (OddRuns(state) ? a : b))
        state.SkipWithError("the press did not select the node");
    Release(at(static_cast<int>(state.iterations()) + 1));
}

void BM_DropAfterMove(benchmark::State& state)
{
    const int a = FreshSelectedNode(state);
    if (a < 0)
        return;
    const int x = theApp.m_pObjects[a].xCenter;
    QPoint to;
    Run(
        state,
        [&](int n) {
            const QPoint from = NodeCentre(a);
            to = from + QPoint(n % 2 ? -24 : 24, n % 2 ? -16 : 16);
            Press(from);
            Move((from + to) / 2);
            Move(to);
        },
        [&](int) { Release(to); });
    // Each drop moved the node: an odd number of them leaves it 24 pixels to the right.
    if ((theApp.m_pObjects[a].xCenter != x) != OddRuns(state))
        state.SkipWithError("the drop did not move the node");
}

void BM_RubberBandRelease(benchmark::State& state)
{
    Reset();
    const QPoint from = ClientOf(1, 1);
    const QPoint to = ClientOf(300, 200);
    if (View().HitTestObjects(FALSE, POINT{1, 1}).nObject >= 0) {
        state.SkipWithError("the band would start on an object");
        return;
    }
    Run(
        state,
        [&](int) {
            Press(from);
            Move((from + to) / 2);
            Move(to);
        },
        [&](int) { Release(to); });
    if (theApp.m_docHeader.nMainSel < 0)
        state.SkipWithError("the band selected nothing");
}

void BM_WheelScrollNotch(benchmark::State& state)
{
    Reset(2.0f);
    const QPoint at(300, 200);
    Run(
        state, [](int) {}, [&](int n) { Wheel(at, n % 2 ? 120 : -120, Qt::NoModifier); });
}

void BM_CtrlWheelZoomNotch(benchmark::State& state)
{
    Reset();
    const QPoint at(300, 200);
    Run(
        state, [](int) {}, [&](int n) { Wheel(at, n % 2 ? -120 : 120, Qt::ControlModifier); });
}

void BM_ArrowKeyNudge(benchmark::State& state)
{
    const int a = FreshSelectedNode(state);
    if (a < 0)
        return;
    const int x = theApp.m_pObjects[a].xCenter;
    Run(
        state, [](int) {}, [&](int n) { Key(n % 2 ? Qt::Key_Left : Qt::Key_Right); });
    if (theApp.m_pObjects[a].xCenter != x + (OddRuns(state) ? KEY_NUDGE_STEP : 0))
        state.SkipWithError("the key did not move the node");
}

// Tab walks from the main selection to the next object, Shift+Tab back; with nothing
// selected Tab selects nothing, so a click selects the first node before the time. The
// node and the next one are both nodes, as a press that selects alternates two nodes.
void BM_TabSelection(benchmark::State& state)
{
    Reset();
    int a = NodeHitAtItsCentre(100);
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
        });
    // Each step moved the main selection: an action that did nothing shows here.
    if (theApp.m_docHeader.nMainSel != (OddRuns(state) ? a + 1 : a))
        state.SkipWithError("Tab did not move the selection");
}

// The line width of the selected node typed into its row and committed.
void BM_PaneRowEdit(benchmark::State& state)
{
    const int a = FreshSelectedNode(state);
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
        });
    if (theApp.m_pObjects[a].nLineWidth != (OddRuns(state) ? 4 : 1))
        state.SkipWithError("the row edit did not reach the node");
}

BENCHMARK(BM_PressSelectsNode)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DropAfterMove)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubberBandRelease)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelScrollNotch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CtrlWheelZoomNotch)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrowKeyNudge)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TabSelection)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaneRowEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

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
