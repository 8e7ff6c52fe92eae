// Offers the bytes of a PNG file on the clipboard under image/png alone, as another
// program offers a picture it copied, and keeps offering them until another program takes
// the clipboard over or a minute has passed: for trying a paste into the running editor
// under a virtual X server. Writes "ready" once the clipboard is its own.
//   build/tools/clipboard_picture /tmp/picture.png
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: clipboard_picture picture.png\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), file.readAll());
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(data, QClipboard::Clipboard);
    QObject::connect(clipboard, &QClipboard::changed, &app, [&](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard && !clipboard->ownsClipboard())
            app.quit();
    });
    constexpr int kOfferedMs = 60000;
    QTimer::singleShot(kOfferedMs, &app, &QCoreApplication::quit);
    // Once the event loop runs the clipboard is taken on the server.
    QTimer::singleShot(0, &app, [] {
        std::puts("ready");
        std::fflush(stdout);
    });
    return app.exec();
}
