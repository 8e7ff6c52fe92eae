/*
 * Runs child processes for tests that need a real screen: a virtual X server and a screenshot
 * tool, with the environment for the editor. The display name StartXServer returns goes into both
 * environments and into ColourOnScreen. The caller owns the QProcess objects and hands them to
 * EndEditorAndServer at the end.
 */
#include "EditorOnXServer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

namespace {
constexpr int kStartMs = 60000;
}

QString StartXServer(QProcess& server, bool bKeepState)
{
    QStringList arguments{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")};
    if (bKeepState)
        arguments << QStringLiteral("-noreset");
    server.start(QStringLiteral("Xvfb"), arguments);
    if (!server.waitForStarted(kStartMs))
        return {};
    QByteArray number;
    // The server writes its display number and a newline to standard output, as -displayfd 1 asks.
    // A read may bring only part of it, such as the 1 of 12, so the newline marks the end; a
    // server that exits ends the loop too.
    while (!number.contains('\n') && server.state() == QProcess::Running) {
        server.waitForReadyRead(1000);
        number += server.readAllStandardOutput();
    }
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    // Output of 12 gives :12, and output that is no number gives an empty name.
    return ok ? QStringLiteral(":%1").arg(n) : QString();
}

QProcessEnvironment DisplayEnvironment(const QString& display)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    return env;
}

QProcessEnvironment EditorEnvironment(const QString& home, const QString& display)
{
    const QDir dir(home);
    QDir().mkpath(dir.filePath(QStringLiteral("config")));
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    QProcessEnvironment env = DisplayEnvironment(display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("TESSALINE_CONFIG_DIR"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("TMPDIR"), dir.filePath(QStringLiteral("tmp")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), dir.filePath(QStringLiteral("cache")));
    const QString runtimeDir = dir.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtimeDir);
    // The XDG rules want a runtime folder that only its owner can access.
    QFile::setPermissions(runtimeDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    // What the tests check is the running editor; the toolkit's leaks at exit are not.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:intercept_tls_get_addr=0"));
    return env;
}

QRect ColourOnScreen(const QString& display, QRgb colour, int tolerance)
{
    QTemporaryDir dir;
    const QString shot = dir.filePath(QStringLiteral("shot.png"));
    QProcess tool;
    tool.setProcessEnvironment(DisplayEnvironment(display));
    tool.start(QStringLiteral("import"), {"-window", "root", shot});
    tool.waitForFinished(kStartMs);
    // RGB32 stores each pixel as one QRgb, which the row cast below needs. If no screenshot was
    // written, the image is null, the loops don't run and the bounds stay empty.
    const QImage screen = QImage(shot).convertToFormat(QImage::Format_RGB32);
    QRect bounds;
    for (int y = 0; y < screen.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            // With tolerance 2, a wanted channel of 100 matches 98 to 102.
            if (std::abs(qRed(row[x]) - qRed(colour)) <= tolerance && std::abs(qGreen(row[x]) - qGreen(colour)) <= tolerance
                && std::abs(qBlue(row[x]) - qBlue(colour)) <= tolerance)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void EndEditorAndServer(QProcess& editor, QProcess& server)
{
    if (editor.state() == QProcess::Running) {
        editor.kill();
        editor.waitForFinished(kStartMs);
    }
    if (server.state() == QProcess::Running) {
        // Asked to end rather than killed, so that the server can remove its display's lock file.
        server.terminate();
        server.waitForFinished(kStartMs);
    }
}
