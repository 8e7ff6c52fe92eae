// Opens a document the way the editor's 開く does, without a window, and says what came of
// it: the message shown (if any), the time taken and the process's peak memory. For
// trying damaged and hostile documents under /usr/bin/time or a memory limit:
//   cmake --build build --target open_document
//   QT_QPA_PLATFORM=offscreen build/tools/open_document /tmp/logo.tqz
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <sys/resource.h>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s document.tqz\n", argv[0]);
        return 2;
    }
    SetMessageSink([](int id, const QString& detail, unsigned) {
        std::printf("message %d: %s\n", id, qPrintable(QString(detail).replace('\n', " | ")));
        return IDOK;
    });
    if (!theApp.AllocDocumentArrays())
        return 1;
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    CCorvinDoc doc;
    const bool ok = doc.OnOpenDocument(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    const qint64 ms = timer.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%s: %s, %d objects, %lld ms, peak %ld MB (%ld MB before opening)\n", argv[1],
                ok ? "opened" : "refused", theApp.m_docHeader.nObjectCount, static_cast<long long>(ms),
                after.ru_maxrss / 1024, before.ru_maxrss / 1024);
    theApp.FreeDocumentArrays();
    return ok ? 0 : 1;
}
