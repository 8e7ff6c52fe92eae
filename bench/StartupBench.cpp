// The start-up of the editor in a fresh process, up to the first paint of its main
// window. Each iteration starts this program again in its child mode, with empty settings
// on the offscreen platform; the child starts the editor as the program does and prints
// the moment the window is first painted, then leaves. Process start and library loading
// are part of the time, as a user waits for them too.
#include "app/CorvinApp.h"

#include <QApplication>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr char CHILD_FLAG[] = "--start-up-child";

qint64 NowNs()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Notes the first paint of any widget; the event loop ends once that paint is over.
class FirstPaint : public QObject {
public:
    qint64 m_paintedNs = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_paintedNs == 0)
            QTimer::singleShot(0, this, [this] {
                m_paintedNs = NowNs();
                QApplication::quit();
            });
        return QObject::eventFilter(watched, event);
    }
};

int RunChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaint watch;
    app.installEventFilter(&watch);
    if (!theApp.InitInstance(QStringList{QApplication::applicationFilePath()})) {
        theApp.ExitInstance();
        return 1;
    }
    QApplication::exec();
    std::printf("%lld\n", static_cast<long long>(watch.m_paintedNs));
    std::fflush(stdout);
    theApp.ExitInstance();
    return watch.m_paintedNs ? 0 : 1;
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    const QString program = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QTemporaryDir settings;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("TESSALINE_CONFIG_DIR"), settings.path());
        QProcess child;
        child.setProcessEnvironment(env);
        const qint64 started = NowNs();
        child.start(program, {QString::fromLatin1(CHILD_FLAG)});
        child.waitForFinished(-1);
        bool ok = false;
        const qint64 painted = child.readAllStandardOutput().trimmed().toLongLong(&ok);
        if (!ok || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the editor did not start");
            break;
        }
        state.SetIterationTime(static_cast<double>(painted - started) / 1e9);
    }
}
BENCHMARK(BM_StartUpToFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], CHILD_FLAG) == 0)
            return RunChild(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
