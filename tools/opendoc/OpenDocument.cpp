// Opens a document the way the editor's 開く does, without a window, and says what came of
// it: the message shown (if any), the time taken and the process's peak memory. For
// trying damaged and hostile documents under /usr/bin/time or a memory limit:
//   cmake --build build --target open_document
//   QT_QPA_PLATFORM=offscreen build/tools/open_document /tmp/logo.tqz
// or the picture of a file as a paste from another program decodes it, named by a type:
//   QT_QPA_PLATFORM=offscreen build/tools/open_document --paste image/icns /tmp/icon.icns
// or the objects of a clipboard object file as a paste of objects reads them:
//   QT_QPA_PLATFORM=offscreen build/tools/open_document --paste-objects /tmp/COPY.tmp
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "edit/ObjectFile.h"
#include "platform/DecodingProcess.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMimeData>
#include <sys/resource.h>
#include <cstdio>
#include <cstring>

namespace {

// What the decoding processes ended so far took at most.
long DecodersPeakMb()
{
    EndDecodingProcesses();
    rusage decoders{};
    getrusage(RUSAGE_CHILDREN, &decoders);
    return decoders.ru_maxrss / 1024;
}

int Paste(const char* type, const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return 2;
    QMimeData data;
    data.setData(QString::fromLatin1(type), file.readAll());
    QElapsedTimer timer;
    timer.start();
    const QImage image = DecodeMimeImage(data);
    const qint64 ms = timer.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%s as %s: %s %d x %d, %lld ms, peak %ld MB, decoding processes' peak %ld MB\n", path, type,
                image.isNull() ? "refused" : "pasted", image.width(), image.height(), static_cast<long long>(ms),
                after.ru_maxrss / 1024, DecodersPeakMb());
    return image.isNull() ? 1 : 0;
}

int PasteObjects(const char* path)
{
    QElapsedTimer timer;
    timer.start();
    const int pasted = ReadObjectFileFrom(theApp, QString::fromLocal8Bit(path));
    const qint64 ms = timer.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    int undecoded = 0;
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
        const Picture* picture = theApp.GetPicture(theApp.m_pObjects[i].pPicture);
        undecoded += picture && picture->Image().isNull() ? 1 : 0;
    }
    std::printf("%s: %d objects pasted, %d pictures undecoded, %lld ms, peak %ld MB, decoding processes' peak %ld MB\n",
                path, pasted, undecoded, static_cast<long long>(ms), after.ru_maxrss / 1024, DecodersPeakMb());
    return pasted > 0 ? 0 : 1;
}

} // namespace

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
    if (argc == 4 && std::strcmp(argv[1], "--paste") == 0)
        return Paste(argv[2], argv[3]);
    if (!theApp.AllocDocumentArrays())
        return 1;
    if (argc == 3 && std::strcmp(argv[1], "--paste-objects") == 0) {
        const int result = PasteObjects(argv[2]);
        theApp.FreeDocumentArrays();
        return result;
    }
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer timer;
    timer.start();
    CCorvinDoc doc;
    const bool ok = doc.OnOpenDocument(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    const qint64 ms = timer.elapsed();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    std::printf("%s: %s, %d objects, %lld ms, peak %ld MB (%ld MB before opening), decoding processes' peak %ld MB\n",
                argv[1], ok ? "opened" : "refused", theApp.m_docHeader.nObjectCount, static_cast<long long>(ms),
                after.ru_maxrss / 1024, before.ru_maxrss / 1024, DecodersPeakMb());
    theApp.FreeDocumentArrays();
    return ok ? 0 : 1;
}
