// Writes a sample document with many shapes, texts and arcs, for looking at the canvas
// in the real window:
//   cmake --build build --target make_sample_document
//   build/tools/make_sample_document /tmp/sample.tqz [zoom [grid mode]]
//   build/tessaline /tmp/sample.tqz
// or the logo document of the view benchmarks (pictures, decorated texts, plus objects):
//   build/tools/make_sample_document /tmp/logo.tqz logo
// or the fuller logo document of about 400 objects: ... /tmp/logo-full.tqz logo-full
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "scenes/LogoScene.h"
#include "scenes/SampleDocument.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s output.tqz [zoom [grid mode] | logo | logo-full]\n", argv[0]);
        return 2;
    }
    if (!theApp.AllocDocumentArrays())
        return 1;
    if (argc > 2 && std::strcmp(argv[2], "logo") == 0) {
        bench_logo::MakeDocument();
    } else if (argc > 2 && std::strcmp(argv[2], "logo-full") == 0) {
        bench_logo::MakeFullDocument();
    } else {
        const float zoom = argc > 2 ? std::strtof(argv[2], nullptr) : 1.0f;
        const int grid = argc > 3 ? std::atoi(argv[3]) : -1;
        sample::MakeSampleDocument(zoom, grid);
    }
    CCorvinDoc doc;
    const bool ok = doc.OnSaveDocument(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    theApp.FreeDocumentArrays();
    return ok ? 0 : 1;
}
