// The editor's executable ended every way a session ends it, on an X server of the test's
// own: the display going away (the server ends), SIGTERM and SIGHUP. Each time the process
// exits by itself (no signal ends it, no sanitizer report), the settings file reads back
// whole with what the editor stores when it closes and what it held before, and the work
// folder keeps no snapshot.
#include "EditorOnXServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <ostream>

namespace {

constexpr int kWaitMs = 60000;

// The signals a process catches, from its status in /proc (bit n - 1 for signal n).
quint64 CaughtSignals(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return line.mid(7).trimmed().toULongLong(nullptr, 16);
    }
    return 0;
}

bool Catches(qint64 pid, int nSignal)
{
    return (CaughtSignals(pid) >> (nSignal - 1)) & 1U;
}

struct Ending;
void PrintTo(const Ending& ending, std::ostream* os);

struct Ending {
    const char* name;
    // Ends the editor (pid) or its display (the server).
    std::function<void(qint64 pid, QProcess& server)> fnEnd;
    int nExitCode; // -1: any code of the process's own
};

void PrintTo(const Ending& ending, std::ostream* os)
{
    *os << ending.name;
}

class EditorEnd : public ::testing::TestWithParam<Ending> {};

TEST_P(EditorEnd, ExitsByItselfAndLeavesTheSettingsWhole)
{
    const Ending& ending = GetParam();
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    QProcess server;
    const QString display = StartXServer(server);
    ASSERT_FALSE(display.isEmpty()) << "Xvfb did not start";

    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QProcessEnvironment env = EditorEnvironment(home.path(), display);
    const QString configDir = env.value(QStringLiteral("TESSALINE_CONFIG_DIR"));
    const QString tmpDir = env.value(QStringLiteral("TMPDIR"));
    const QString iniPath = configDir + QStringLiteral("/Tessaline.ini");
    {
        QSettings before(iniPath, QSettings::IniFormat);
        before.setValue(QStringLiteral("SYS/PlayAnime"), QStringLiteral("2"));
        before.setValue(QStringLiteral("SYS/SpeedAnime"), QStringLiteral("1"));
        before.setValue(QStringLiteral("Insatu/PaperSize"), QStringLiteral("11"));
        before.sync();
        ASSERT_EQ(before.status(), QSettings::NoError);
    }

    QProcess editor;
    editor.setProcessEnvironment(env);
    editor.start(QStringLiteral(TESSALINE_EXECUTABLE), {});
    ASSERT_TRUE(editor.waitForStarted(kWaitMs));

    // The editor takes SIGTERM once its window is up.
    const qint64 pid = editor.processId();
    for (int waited = 0; waited < kWaitMs && editor.state() == QProcess::Running && !Catches(pid, SIGTERM);
         waited += 50)
        QThread::msleep(50);
    ASSERT_EQ(editor.state(), QProcess::Running) << editor.readAllStandardError().toStdString();
    ASSERT_TRUE(Catches(pid, SIGTERM)) << "the editor did not start up";

    ending.fnEnd(pid, server);
    ASSERT_TRUE(editor.waitForFinished(kWaitMs)) << ending.name;
    const QString errors = QString::fromLocal8Bit(editor.readAllStandardError());
    EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit) << ending.name << ": ended by a signal\n"
                                                         << errors.toStdString();
    if (ending.nExitCode >= 0) {
        EXPECT_EQ(editor.exitCode(), ending.nExitCode) << ending.name;
    }
    EXPECT_FALSE(errors.contains(QStringLiteral("Sanitizer")) || errors.contains(QStringLiteral("runtime error")))
        << errors.toStdString();

    QSettings after(iniPath, QSettings::IniFormat);
    EXPECT_EQ(after.status(), QSettings::NoError);
    EXPECT_EQ(after.value(QStringLiteral("SYS/PlayAnime")).toString(), QStringLiteral("2"));
    EXPECT_EQ(after.value(QStringLiteral("SYS/SpeedAnime")).toString(), QStringLiteral("1"));
    EXPECT_EQ(after.value(QStringLiteral("Insatu/PaperSize")).toString(), QStringLiteral("11"));
    // Written only when the window closes.
    EXPECT_TRUE(after.contains(QStringLiteral("SYS/OutDraw"))) << ending.name;
    EXPECT_FALSE(after.value(QStringLiteral("Window/FrameGeometry")).toString().isEmpty()) << ending.name;

    QStringList snapshots;
    QDirIterator it(tmpDir, {QStringLiteral("TQZ*")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        snapshots << it.next();
    EXPECT_TRUE(snapshots.isEmpty()) << snapshots.join(' ').toStdString();

    server.terminate();
    server.waitForFinished(kWaitMs);
}

void Signal(qint64 pid, int nSignal)
{
    ::kill(static_cast<pid_t>(pid), nSignal);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EditorEnd,
    ::testing::Values(
        Ending{"the display ends", [](qint64, QProcess& server) { server.terminate(); }, -1},
        Ending{"SIGTERM", [](qint64 pid, QProcess&) { Signal(pid, SIGTERM); }, 0},
        Ending{"SIGHUP", [](qint64 pid, QProcess&) { Signal(pid, SIGHUP); }, 0}),
    [](const ::testing::TestParamInfo<Ending>& info) {
        return std::string(info.index == 0 ? "DisplayEnds" : info.index == 1 ? "Sigterm" : "Sighup");
    });

} // namespace
