// Single actions in the running editor, on the 1000-object canvas document (alone and with
// one picture of 64 x 64, "CanvasPicture"), on the logo document (cases named "Logo";
// pictures, decorated texts, plus objects on a gradation) and on the fuller logo document of
// about 400 objects ("LogoFull"), and undo and redo on one of 20 pictures of 2000 x 2000
// ("LargePictures"): the main frame with its view, property pane, ribbon and status bar,
// started as the program starts it in its first size on a screen of 1280 x 1024. Each case
// opens its document from a file as the user opens one. Each iteration sends one event (or
// commits one row of the pane) as the user makes it and lets the event loop run until it is
// idle again: the time is the main thread's CPU time from the event to then, whatever the
// event led to (the canvas's repaint, the pane, the ribbon, the status bar, work it posted,
// the window's flush). What prepares an action (the press before a drop, the selection a
// nudge moves) is done outside the time. Every case checks that its action did what it times.
// The "First" cases time the first action of a kind after the document is opened, the clock
// started at the first event after the window has shown it and gone idle; run each in a
// program of its own (--benchmark_filter) for caches no earlier case filled.
//
// The window's own costs (the flush to the X server) are in the time when the program runs
// on the xcb platform: QT_QPA_PLATFORM=xcb with DISPLAY on an X server (Xvfb).
#include "scenes/CanvasScene.h"
#include "scenes/LogoScene.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/MainFrame.h"
#include "app/WorkAhead.h"
#include "edit/ConnectByDrop.h"
#include "edit/HitTest.h"
#include "edit/KeyInput.h"
#include "platform/GridProperty.h"
#include "platform/MessageBox.h"
#include "platform/PictureShare.h"
#include "properties/MyGridCtrl.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <utility>

namespace {

double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The main thread's page faults so far: each is a page of memory written for the first
// time (or given back to the system since), which the thread waits for.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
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

// Counts the events the main thread delivers, to whatever object.
class EventCounter : public QObject {
public:
    long long m_nEvents = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++m_nEvents;
        return QObject::eventFilter(watched, event);
    }
};

EventCounter* g_pEvents = nullptr;

// Runs the event loop until it is idle: posted events, the repaints and layouts they ask
// for, timers already due, what those post in turn, until a turn delivers nothing. A timer
// that keeps coming due (an animation) is let run a bounded number of turns.
void Settle()
{
    for (int turn = 0; turn < 200; ++turn) {
        const long long before = g_pEvents->m_nEvents;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        if (g_pEvents->m_nEvents == before)
            return;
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

enum class Scene { Canvas, CanvasPicture, Logo, LogoFull, LargePictures };

Scene g_scene = Scene::Canvas;

// The folder the scenes' documents are written to, once each.
QTemporaryDir* g_pFiles = nullptr;

// The 1000-object canvas document with one of its nodes a picture of 64 x 64 (one no
// connector ends at: the table is full).
void MakeCanvasPictureDocument()
{
    bench_canvas::MakeDocument();
    static const std::shared_ptr<Picture> picture =
        Picture::FromImage(bench_logo::Photograph(64, 64, 5), Picture::Format::Jpeg, 85);
    ObjectRecord& o = theApp.m_pObjects[502];
    MakeBlankNode(o, o.nId, SHAPE_IMAGE, o.xCenter, o.yCenter, 32, 32);
    o.pPicture = theApp.m_pictures.Add(picture);
}

// The document of the scene made in the editor's tables and written to a file at the zoom
// given, scrolled to the top left.
bool WriteScene(Scene scene, float zoom, const QString& path)
{
    // Every scene starts from blank tables, no picture kept.
    bench_logo::StartDocument(bench_logo::kCanvasWidth, bench_logo::kCanvasHeight);
    switch (scene) {
    case Scene::Canvas: bench_canvas::MakeDocument(); break;
    case Scene::CanvasPicture: MakeCanvasPictureDocument(); break;
    case Scene::Logo: bench_logo::MakeDocument(); break;
    case Scene::LogoFull: bench_logo::MakeFullDocument(); break;
    case Scene::LargePictures: bench_logo::MakeLargePicturesDocument(); break;
    }
    DocHeader& h = theApp.m_docHeader;
    h.fZoom = zoom;
    h.xScroll = 0;
    h.yScroll = 0;
    // The file holds the scene as made, not what the view shows meanwhile.
    const auto storeScroll = std::exchange(CCorvinDoc::s_fnStoreScrollPosition, nullptr);
    CCorvinDoc doc;
    const bool ok = doc.OnSaveDocument(path);
    CCorvinDoc::s_fnStoreScrollPosition = storeScroll;
    return ok;
}

// The scene's document opened from its file as the user opens one, nothing selected, at the
// zoom it was stored with (1 unless the case says otherwise) scrolled to the top left, and
// the event loop left to run until idle, as while the user looks at the document before the
// first action: what the editor makes ready then is not part of the first action's time.
// FALSE (the benchmark told so) when the document could not be written or opened.
// Opens the scene's document; the events the opening leads to are left waiting.
bool OpenScene(benchmark::State& state, Scene scene, float zoom)
{
    g_scene = scene;
    static std::map<std::pair<int, float>, QString> files;
    QString& path = files[{static_cast<int>(scene), zoom}];
    if (path.isEmpty()) {
        const QString name = QStringLiteral("scene%1-%2.tqz").arg(static_cast<int>(scene)).arg(static_cast<double>(zoom));
        if (!WriteScene(scene, zoom, g_pFiles->filePath(name))) {
            state.SkipWithError("the scene's document could not be written");
            return false;
        }
        path = g_pFiles->filePath(name);
    }
    // A copy of its own each time: the editor keeps a document it has open when the same
    // file is opened again.
    static int copies = 0;
    const QString copy = g_pFiles->filePath(QStringLiteral("open%1.tqz").arg(++copies));
    if (!QFile::copy(path, copy) || !theApp.OpenDocumentFile(copy)) {
        state.SkipWithError("the scene's document could not be opened");
        return false;
    }
    return true;
}

bool Reset(benchmark::State& state, Scene scene, float zoom = 1.0f)
{
    if (!OpenScene(state, scene, zoom))
        return false;
    Settle();
    return true;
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
    case Scene::LogoFull: return 110;
    case Scene::LargePictures: return 20;
    case Scene::Canvas:
    case Scene::CanvasPicture: break;
    }
    return 100;
}

// A fresh document with a node away from the console selected by a click; -1 (and the
// benchmark told so) when none could be.
int FreshSelectedNode(benchmark::State& state, Scene scene)
{
    if (!Reset(state, scene))
        return -1;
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
    double wall = 0;
    long faults = 0;
    for (auto _ : state) {
        prepare(n);
        Settle();
        const double start = now();
        const double startThread = ThreadSeconds();
        const double startWall = WallSeconds();
        const long faultsBefore = PageFaults();
        TimedAction(action, n);
        state.SetIterationTime(now() - start);
        mainThread += ThreadSeconds() - startThread;
        wall += WallSeconds() - startWall;
        faults += PageFaults() - faultsBefore;
        if (failed < 0 && !check(n))
            failed = n;
        ++n;
    }
    // Both clocks beside the one timed by: a first action (FirstActionAt) is compared
    // with the steady one on each.
    state.counters["main_thread_ms"] = benchmark::Counter(mainThread * 1000, benchmark::Counter::kAvgIterations);
    state.counters["wall_ms"] = benchmark::Counter(wall * 1000, benchmark::Counter::kAvgIterations);
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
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
    if (!Reset(state, scene))
        return;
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

// The answers the message sink gives to the question whether a node dropped onto another
// is connected to it (IDYES: connected, the arrow at its start; IDNO: only moved), and
// whether it was asked since the last look.
int g_nConnectAnswer = IDNO;
bool g_bConnectAsked = false;

// A node dragged onto another one and dropped there, the question whether to connect them
// answered through the message sink: with IDYES a connector joins them, with IDNO the node
// is moved onto the other. Each drop is undone before the next (outside the time).
void BM_DropOntoNode(benchmark::State& state, Scene scene, int nAnswer)
{
    const int a = FreshSelectedNode(state, scene);
    // A node not joined to it already, which a connector joins.
    int b = a < 0 ? -1 : NodeHitAtItsCentre(a + 1);
    while (b >= 0 && AreObjectsLinked(theApp, a, b))
        b = NodeHitAtItsCentre(b + 1);
    if (b < 0) {
        if (a >= 0)
            state.SkipWithError("no node to drop onto");
        return;
    }
    g_nConnectAnswer = nAnswer;
    const QPoint home = NodeCentre(a);
    const QPoint onto = NodeCentre(b);
    int count = 0;
    Run(
        state,
        [&](int n) {
            if (n > 0)
                ShortcutKey(Qt::Key_Z, Qt::ControlModifier);
            Settle();
            if (!theApp.m_pObjectWork[a].bSelected || theApp.m_docHeader.nMainSel != a)
                ClickNode(a);
            count = theApp.m_docHeader.nObjectCount;
            g_bConnectAsked = false;
            Press(home);
            Move((home + onto) / 2);
            Move(onto);
        },
        [&](int) { Release(onto); },
        [&](int) {
            if (!g_bConnectAsked)
                return false;
            const DocHeader& h = theApp.m_docHeader;
            if (nAnswer == IDNO)
                return h.nObjectCount == count && NodeCentre(a) != home;
            // The connector made runs from the node dropped onto (b, or one lying over its
            // centre) to the node dropped.
            const ObjectRecord& arc = theApp.m_pObjects[h.nObjectCount - 1];
            return h.nObjectCount == count + 1 && arc.nKind == OBJ_ARC
                && arc.anEndObjectId[1] == theApp.m_pObjects[a].nId && arc.anEndObjectId[0] != arc.anEndObjectId[1];
        });
    g_nConnectAnswer = IDNO;
}

void BM_DropOntoNodeConnect(benchmark::State& state, Scene scene) { BM_DropOntoNode(state, scene, IDYES); }
void BM_DropOntoNodeMove(benchmark::State& state, Scene scene) { BM_DropOntoNode(state, scene, IDNO); }

// A band from a point on nothing over objects it holds whole: nodes of the canvas
// document, the first photograph of the logo document.
void BM_RubberBandRelease(benchmark::State& state, Scene scene)
{
    if (!Reset(state, scene))
        return;
    const QPoint from = ClientOf(1, 1);
    const bool bLogo = scene == Scene::Logo || scene == Scene::LogoFull;
    const QPoint to = bLogo ? ClientOf(470, 400) : ClientOf(300, 200);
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
    if (!Reset(state, scene, 2.0f))
        return;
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
    if (!Reset(state, scene))
        return;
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

// Tab walks from the main selection to the next object, as the user walks through the
// document with it; each object it comes to is scrolled into the middle of the window
// where the canvas does not fit. With nothing selected Tab selects nothing, so a click
// selects a node before the time. The share of the presses that scrolled is reported,
// and a walk in which none did is an error: the window is then not the size it is timed in.
void BM_TabSelection(benchmark::State& state, Scene scene)
{
    const int a = FreshSelectedNode(state, scene);
    if (a < 0)
        return;
    int from = a;
    POINT scroll{};
    int scrolled = 0;
    Run(
        state,
        [&](int) {
            from = theApp.m_docHeader.nMainSel;
            scroll = View().GetScrollPosition();
        },
        [&](int) { Key(Qt::Key_Tab); },
        [&](int) {
            const int n = theApp.m_docHeader.nMainSel;
            const POINT now = View().GetScrollPosition();
            if (now.x != scroll.x || now.y != scroll.y)
                ++scrolled;
            return n == NextTabObject(from, theApp.m_docHeader.nObjectCount, false) && theApp.m_pObjectWork[n].bSelected;
        });
    state.counters["scrolled"] = benchmark::Counter(scrolled, benchmark::Counter::kAvgIterations);
    if (scrolled == 0)
        state.SkipWithError("no Tab scrolled the view");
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
// changed nothing), a node selected: the buffer is brought up to date, and the window is
// painted only where the buffer's pixels changed.
void BM_RepaintUnchanged(benchmark::State& state, Scene scene)
{
    if (FreshSelectedNode(state, scene) < 0)
        return;
    PaintCounter counter;
    Canvas()->installEventFilter(&counter);
    int before = 0;
    qint64 pixels = 0;
    Run(
        state,
        [&](int) {
            before = counter.m_nPaints;
            pixels = View().BackBuffer().cacheKey();
        },
        [](int) { View().RedrawNow(); },
        [&](int) { return counter.m_nPaints > before || View().BackBuffer().cacheKey() == pixels; });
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

// The first action a given time (the benchmark's argument, in ms) after the window showed
// the document opened: the event comes from the event loop, as the user's would, after
// whatever the editor is doing at that moment; the time on the wall runs from that moment
// until the window is idle again, the main thread's share from the event beside it. The
// longest slice of work done ahead until the end of the case is reported beside it.
void FirstActionAt(benchmark::State& state, Scene scene, float zoom, const std::function<void()>& prepare,
                   const std::function<void()>& action, const std::function<bool()>& check)
{
    const int afterMs = static_cast<int>(state.range(0));
    double mainThread = 0;
    long faults = 0;
    int aheadLeft = 0;
    for (auto _ : state) {
        if (!OpenScene(state, scene, zoom))
            return;
        // The window shows the document from its first paint on, in the layout the document
        // gives it: the scroll bars it asks for are laid out by what was posted meanwhile,
        // and a canvas painted before that is painted again at its new size.
        QCoreApplication::sendPostedEvents();
        Canvas()->repaint();
        prepare();
        bool fired = false;
        double startThread = 0;
        long faultsBefore = 0;
        // The event arrives from outside at its time, as the window system's would: a
        // thread posts it then, which wakes the event loop (a timer of the loop's own
        // would come due only to the millisecond).
        timespec due{};
        clock_gettime(CLOCK_MONOTONIC, &due);
        due.tv_sec += afterMs / 1000;
        due.tv_nsec += static_cast<long>(afterMs % 1000) * 1'000'000;
        if (due.tv_nsec >= 1'000'000'000) {
            ++due.tv_sec;
            due.tv_nsec -= 1'000'000'000;
        }
        std::thread poster([&] {
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
            }
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    fired = true;
                    aheadLeft += theApp.m_pMainWnd->IsWorkingAhead() ? 1 : 0;
                    startThread = ThreadSeconds();
                    faultsBefore = PageFaults();
                    action();
                },
                Qt::QueuedConnection);
        });
        while (!fired)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        poster.join();
        Settle();
        state.SetIterationTime(WallSeconds() - (static_cast<double>(due.tv_sec) + static_cast<double>(due.tv_nsec) * 1e-9));
        mainThread += ThreadSeconds() - startThread;
        faults += PageFaults() - faultsBefore;
        if (!check()) {
            state.SkipWithError("the action did not do what it is timed for");
            return;
        }
    }
    state.counters["main_thread_ms"] = benchmark::Counter(mainThread * 1000, benchmark::Counter::kAvgIterations);
    // Memory the action found not yet in place.
    state.counters["page_faults"] = benchmark::Counter(static_cast<double>(faults), benchmark::Counter::kAvgIterations);
    // Whether work done ahead was still left when the action came, and the longest slice
    // of it the program ran (what an event could have waited for before it was handled).
    state.counters["ahead_left"] = benchmark::Counter(aheadLeft, benchmark::Counter::kAvgIterations);
    state.counters["longest_ahead_slice_ms"] = CWorkAhead::LongestSliceMs();
}

// The first action of a kind, or (bAgain) the same action after the same wait when it and
// its opposite were done a few times before the wait: what the machine alone adds to an
// action after idle (processor caches and clocks gone cold), nothing left for the editor
// to do the first time. Its reference is taken 4 s after the document showed, when the
// work done ahead has ended; the actions before the wait leave the window as it was.
void DoneBeforeTheWait(bool bAgain, const std::function<void()>& action, const std::function<void()>& opposite)
{
    constexpr int kTimes = 4;
    for (int n = 0; bAgain && n < kTimes; ++n) {
        action();
        Settle();
        opposite();
        Settle();
    }
}

void BM_FirstZoomNotchAt(benchmark::State& state, Scene scene, bool bAgain)
{
    float before = 0;
    const auto notch = [](int delta) { Wheel(QPoint(300, 200), delta, Qt::ControlModifier); };
    FirstActionAt(
        state, scene, 1.0f,
        [&] {
            DoneBeforeTheWait(bAgain, [&] { notch(120); }, [&] { notch(-120); });
            before = theApp.m_docHeader.fZoom;
        },
        [&] { notch(120); }, [&] { return theApp.m_docHeader.fZoom > before; });
}

void BM_FirstWheelNotchAt(benchmark::State& state, Scene scene, bool bAgain)
{
    int before = 0;
    const auto notch = [](int delta) { Wheel(QPoint(300, 200), delta, Qt::NoModifier); };
    FirstActionAt(
        state, scene, 2.0f,
        [&] {
            DoneBeforeTheWait(bAgain, [&] { notch(-120); }, [&] { notch(120); });
            before = View().verticalScrollBar()->value();
        },
        [&] { notch(-120); }, [&] { return View().verticalScrollBar()->value() > before; });
}

void BM_FirstPressAt(benchmark::State& state, Scene scene, bool bAgain)
{
    int node = -1;
    FirstActionAt(
        state, scene, 1.0f,
        [&] {
            node = NodeHitAtItsCentre(FirstNodeToTry());
            if (node >= 0)
                DoneBeforeTheWait(
                    bAgain, [&] { Press(NodeCentre(node)); },
                    [&] {
                        Release(NodeCentre(node));
                        Key(Qt::Key_Escape);
                    });
        },
        [&] {
            if (node >= 0)
                Press(NodeCentre(node));
        },
        [&] {
            const bool selected = node >= 0 && theApp.m_docHeader.nMainSel == node && theApp.m_pObjectWork[node].bSelected;
            if (node >= 0)
                Release(NodeCentre(node));
            Settle();
            return selected;
        });
}

#define INTERACTION_CASE(fn, name, ...) \
    BENCHMARK_CAPTURE(fn, name, __VA_ARGS__)->UseManualTime()->Unit(benchmark::kMillisecond)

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

// Every action on the fuller logo document and on the canvas document with one picture,
// each at once after opening ("First") and steadily.
#define EVERY_ACTION(name, scene, ...) \
    INTERACTION_CASE(BM_PressSelectsNode, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_PressSelectsNodeFromNone, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_DropAfterMove, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_DropOntoNodeMove, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_RubberBandRelease, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_WheelScrollNotch, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_CtrlWheelZoomNotch, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_ArrowKeyNudge, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_TabSelection, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_PaneRowEdit, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_UndoKey, name, scene)__VA_ARGS__; \
    INTERACTION_CASE(BM_RedoKey, name, scene)__VA_ARGS__

EVERY_ACTION(LogoFull, Scene::LogoFull);
// The canvas document's table is full: no connector can be made there.
INTERACTION_CASE(BM_DropOntoNodeConnect, LogoFull, Scene::LogoFull);
INTERACTION_CASE(BM_DropOntoNodeConnect, LogoFullFirst, Scene::LogoFull)->Iterations(1);
EVERY_ACTION(CanvasPicture, Scene::CanvasPicture);
EVERY_ACTION(LogoFullFirst, Scene::LogoFull, ->Iterations(1));
EVERY_ACTION(CanvasPictureFirst, Scene::CanvasPicture, ->Iterations(1));

// The first zoom notch, wheel notch and press 50 ms, 500 ms and 4 s after the window showed
// the document, and the same again after 4 s (name ending in Again); each in a program of
// its own.
#define FIRST_AT(fn, name, scene)                                                        \
    INTERACTION_CASE(fn, name, scene, false)->Arg(50)->Arg(500)->Arg(4000)->Iterations(1); \
    INTERACTION_CASE(fn, name##Again, scene, true)->Arg(4000)->Iterations(1)
FIRST_AT(BM_FirstZoomNotchAt, LogoFull, Scene::LogoFull);
FIRST_AT(BM_FirstWheelNotchAt, LogoFull, Scene::LogoFull);
FIRST_AT(BM_FirstPressAt, LogoFull, Scene::LogoFull);
FIRST_AT(BM_FirstZoomNotchAt, CanvasPicture, Scene::CanvasPicture);
FIRST_AT(BM_FirstWheelNotchAt, CanvasPicture, Scene::CanvasPicture);
FIRST_AT(BM_FirstPressAt, CanvasPicture, Scene::CanvasPicture);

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
    // Offscreen unless a platform is named (xcb on an X server, for the window's flush): on
    // a screen of 1280 x 1024, where the frame takes the size it takes at a first start.
    QTemporaryDir files;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QFile screen(files.filePath(QStringLiteral("screen.json")));
        if (!screen.open(QIODevice::WriteOnly))
            return 1;
        screen.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screen.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen.fileName()).toLocal8Bit());
    }
    g_pFiles = &files;
    QTemporaryDir settings;
    qputenv("TESSALINE_CONFIG_DIR", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    EventCounter events;
    g_pEvents = &events;
    app.installEventFilter(&events);
    if (!theApp.InitInstance(QStringList{QApplication::applicationFilePath()}) || !theApp.m_pMainWnd
        || !theApp.m_pView) {
        theApp.ExitInstance();
        return 1;
    }
    // The questions a case meets are answered as the user answers them: a drop onto another
    // node as the case says, anything else (keep the changes of the document before the next
    // is opened?) with no.
    SetMessageSink([](int id, const QString&, unsigned) {
        if (id == 30103) {
            g_bConnectAsked = true;
            return g_nConnectAnswer;
        }
        return id == 30105 ? IDYES : IDNO;
    });
    theApp.m_pMainWnd->show();
    if (!QTest::qWaitForWindowExposed(theApp.m_pMainWnd))
        return 1;
    Settle();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    app.removeEventFilter(&events);
    theApp.ExitInstance();
    return 0;
}
