// What a user waits for when pictures come in: opening the fuller logo document (about 400
// objects, eight photographs and icons), opening a document of 20 pictures of 2000 x 2000
// (ten PNG, ten JPEG, photograph-like) and pasting one 2000 x 2000 PNG from the clipboard,
// each from the command until the window has painted it. Every iteration starts the editor
// afresh in a child process, as the program starts: "cold" opens or pastes as soon as the
// window is first painted, "warm" three seconds later, as a user who opens a document a
// moment after the start. The child checks that every object and picture came in.
//   build-rel/bench/PictureOpenBench --benchmark_repetitions=5
// TESSALINE_BENCH_FIXTURES names a folder that keeps the documents and the picture between
// runs (and between builds, so that each reads the same bytes).
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "platform/DecodingProcess.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "scenes/LogoScene.h"
#include "view/CorvinView.h"
#include "view/ViewCommandIds.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr char CHILD_FLAG[] = "--picture-child";
constexpr int WARM_WAIT_MS = 3000;
constexpr int LARGE_SIDE = 2000;

enum Case { OPEN_LOGO, OPEN_LARGE, PASTE_PNG };

qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

QString g_fixtures;

QString FixturePath(Case c)
{
    static const char* const names[] = {"logo-full.tqz", "large-pictures.tqz", "paste.png"};
    return g_fixtures + '/' + QLatin1String(names[c]);
}

// The documents and the picture, made once into the fixture folder.
bool MakeFixtures()
{
    QDir().mkpath(g_fixtures);
    CCorvinDoc doc;
    if (!QFile::exists(FixturePath(OPEN_LOGO))) {
        bench_logo::MakeFullDocument();
        if (!doc.OnSaveDocument(FixturePath(OPEN_LOGO)))
            return false;
    }
    if (!QFile::exists(FixturePath(OPEN_LARGE))) {
        bench_logo::StartDocument(2000, 1000);
        for (int k = 0; k < 20; ++k) {
            const Picture::Format format = k % 2 ? Picture::Format::Jpeg : Picture::Format::Png;
            bench_logo::AddPicture(Picture::FromImage(bench_logo::Photograph(LARGE_SIDE, LARGE_SIDE, 40 + k), format,
                                                      format == Picture::Format::Jpeg ? 85 : -1),
                                   110 + (k % 10) * 195, 110 + (k / 10) * 195, 90, 90);
        }
        if (!doc.OnSaveDocument(FixturePath(OPEN_LARGE)))
            return false;
    }
    if (!QFile::exists(FixturePath(PASTE_PNG))
        && !bench_logo::Photograph(LARGE_SIDE, LARGE_SIDE, 77).save(FixturePath(PASTE_PNG), "PNG"))
        return false;
    theApp.ReleasePictures();
    return true;
}

// Counts the paints of every widget, from before the window is made.
class PaintWatch : public QObject {
public:
    // Runs the event loop until a widget has painted after the seen-th paint and the
    // events that paint posted are handled: the window is idle again. False when nothing
    // paints within a minute.
    bool WaitPast(int seen)
    {
        m_quitPast = seen;
        if (m_painted > seen)
            Quit();
        QTimer::singleShot(60000, qApp, [] { QApplication::exit(1); });
        return QApplication::exec() == 0;
    }
    int Painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && ++m_painted > m_quitPast && m_quitPast >= 0)
            Quit();
        return QObject::eventFilter(watched, event);
    }

private:
    void Quit()
    {
        m_quitPast = -1;
        QTimer::singleShot(0, qApp, [] { QApplication::exit(0); });
    }
    int m_painted = 0;
    int m_quitPast = -1;
};

// Every object of the document shown whose picture is not decoded; -1 when the document
// holds fewer objects than wanted.
int UndecodedPictures(int wantedObjects)
{
    if (theApp.ObjectCount() < wantedObjects)
        return -1;
    int undecoded = 0;
    for (int i = 0; i < theApp.ObjectCount(); ++i) {
        const uint32_t handle = theApp.m_pObjects[i].pPicture;
        const Picture* picture = handle ? theApp.GetPicture(handle) : nullptr;
        if (handle && (!picture || picture->Image().isNull()))
            ++undecoded;
    }
    return undecoded;
}

int PictureCount()
{
    int n = 0;
    for (int i = 0; i < theApp.ObjectCount(); ++i)
        n += theApp.m_pObjects[i].pPicture ? 1 : 0;
    return n;
}

// The child: starts the editor as the program does, waits as the case says, then times the
// command until the window is idle and prints the nanoseconds, or an error.
int RunChild(int argc, char** argv, Case c, bool warm)
{
    QApplication app(argc, argv);
    PaintWatch watch;
    app.installEventFilter(&watch);
    int messages = 0;
    SetMessageSink([&messages](int id, const QString& detail, unsigned) {
        std::fprintf(stderr, "message %d: %s\n", id, qPrintable(detail));
        ++messages;
        return IDOK;
    });
    StartDecodingProcesses();
    if (!theApp.InitInstance(QStringList{QApplication::applicationFilePath()})) {
        theApp.ExitInstance();
        return 1;
    }
    if (!watch.WaitPast(0))
        return 1;
    QByteArray png;
    if (c == PASTE_PNG) {
        QFile file(FixturePath(PASTE_PNG));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        png = file.readAll();
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(data);
    }
    if (warm) {
        QTimer::singleShot(WARM_WAIT_MS, qApp, [] { QApplication::exit(0); });
        QApplication::exec();
    }
    const int before = theApp.ObjectCount();
    const int painted = watch.Painted();
    const qint64 started = NowNs();
    if (c == PASTE_PNG)
        theApp.m_pView->OnCommand(ID_VIEW_PASTE_KEY);
    else
        theApp.OpenDocumentFile(FixturePath(c));
    const bool idle = watch.WaitPast(painted);
    const qint64 took = NowNs() - started;
    bool done = false;
    if (c == PASTE_PNG) {
        const int last = theApp.ObjectCount() - 1;
        const Picture* picture = last >= 0 && theApp.m_pObjects[last].pPicture
            ? theApp.GetPicture(theApp.m_pObjects[last].pPicture)
            : nullptr;
        done = theApp.ObjectCount() == before + 1 && picture && picture->Width() == LARGE_SIDE
            && picture->Height() == LARGE_SIDE;
    } else {
        const int objects = c == OPEN_LOGO ? 350 : 20;
        done = UndecodedPictures(objects) == 0 && PictureCount() >= (c == OPEN_LOGO ? 30 : 20);
    }
    std::printf("%lld %d %d\n", static_cast<long long>(took), theApp.ObjectCount(), PictureCount());
    std::fflush(stdout);
    SetMessageSink({});
    theApp.ExitInstance();
    return done && idle && messages == 0 ? 0 : 1;
}

void RunCase(benchmark::State& state, Case c)
{
    const bool warm = state.range(0) != 0;
    const QString program = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QTemporaryDir home;
        QDir().mkpath(home.filePath("tmp"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TESSALINE_CONFIG_DIR"), home.filePath("config"));
        env.insert(QStringLiteral("TMPDIR"), home.filePath("tmp"));
        env.insert(QStringLiteral("TESSALINE_BENCH_FIXTURES"), g_fixtures);
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(program, {QString::fromLatin1(CHILD_FLAG), QString::number(c), QString::number(warm ? 1 : 0)});
        child.waitForFinished(-1);
        const QList<QByteArray> out = child.readAllStandardOutput().trimmed().split(' ');
        bool ok = false;
        const qint64 ns = out.value(0).toLongLong(&ok);
        if (!ok || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError(("the child failed: " + child.readAllStandardError()).constData());
            break;
        }
        state.SetIterationTime(static_cast<double>(ns) / 1e9);
        state.counters["objects"] = out.value(1).toDouble();
        state.counters["pictures"] = out.value(2).toDouble();
    }
}

void BM_OpenLogoDocument(benchmark::State& state)
{
    RunCase(state, OPEN_LOGO);
}
void BM_OpenLargePictures(benchmark::State& state)
{
    RunCase(state, OPEN_LARGE);
}
void BM_PastePng(benchmark::State& state)
{
    RunCase(state, PASTE_PNG);
}

// Arg 0: cold, 1: warm. One iteration is one start of the editor.
BENCHMARK(BM_OpenLogoDocument)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLargePictures)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PastePng)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    g_fixtures = qEnvironmentVariable("TESSALINE_BENCH_FIXTURES");
    if (argc == 4 && std::strcmp(argv[1], CHILD_FLAG) == 0)
        return RunChild(argc, argv, static_cast<Case>(std::atoi(argv[2])), std::atoi(argv[3]) != 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    if (g_fixtures.isEmpty())
        g_fixtures = home.filePath("fixtures");
    qputenv("TESSALINE_CONFIG_DIR", home.filePath("config").toLocal8Bit());
    QApplication app(argc, argv);
    SetMessageSink([](int, const QString&, unsigned) { return IDOK; });
    if (!theApp.AllocDocumentArrays() || !MakeFixtures()) {
        std::fprintf(stderr, "the documents could not be made\n");
        return 1;
    }
    SetMessageSink({});
    theApp.FreeDocumentArrays();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
