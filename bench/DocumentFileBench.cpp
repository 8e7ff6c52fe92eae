// Saving and opening a full document through the cabinet: 1000 records, 100 plus objects
// and 20 pictures of 500 x 500. The cabinet step alone is set against the `gcab` command
// packing the same data file (`gcab -c -z`), process start included. Opening documents of
// 20 photographs of 2000 x 2000 (JPEG streams, as the editor keeps opaque images) is set
// against decoding each of their pictures once, one after another.
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/ShoriDlg.h"
#include "platform/WorkFiles.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString g_folder;
int g_messages = 0;

// A photograph-like picture: smooth gradients with a little grain.
QImage Photograph(int side, int i, uint32_t& noise)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            noise = noise * 214013u + 2531011u;
            const int grain = static_cast<int>((noise >> 16) & 15) - 8;
            line[x] = qRgb(qBound(0, x * 500 / side / 2 + i * 5 + grain, 255),
                           qBound(0, y * 500 / side / 2 + grain, 255),
                           qBound(0, (x + y) * 500 / side / 4 + 64 + grain, 255));
        }
    }
    return image;
}

void FillFullDocument(int side = 500, Picture::Format format = Picture::Format::Bmp, uint32_t seed = 1)
{
    theApp.ReleasePictures();
    theApp.m_docHeader.nObjectCount = 0;
    theApp.m_docHeader.nPlusObjectCount = 0;
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    uint32_t noise = seed;
    for (int i = 0; i < MAX_OBJECTS; ++i) {
        ObjectRecord& r = theApp.m_pObjects[i];
        r.nKind = OBJ_NODE;
        r.nId = i + 1;
        r.nShape = i < 20 ? SHAPE_IMAGE : 2 + i % 30;
        r.xCenter = 20 + i % 900;
        r.yCenter = 20 + i / 3;
        r.nHalfWidth = 40;
        r.nHalfHeight = 30;
        r.crLine = static_cast<COLORREF>(0x7B5A48 + i);
        std::snprintf(r.szText, sizeof(r.szText), "object %d", i);
        std::strcpy(r.szFontName, "Meiryo UI");
        if (i < 20)
            r.pPicture = theApp.m_pictures.Add(Picture::FromImage(Photograph(side, i, noise), format,
                                                                format == Picture::Format::Jpeg ? 90 : -1));
    }
    for (int p = 0; p < MAX_PLUS_OBJECTS; ++p) {
        PlusObject& o = theApp.m_pPlusObjects[p];
        std::snprintf(o.szName, sizeof(o.szName), "plus %d", p);
        o.nPoints = MAX_PLUS_POINTS;
        for (int k = 0; k < MAX_PLUS_POINTS; ++k)
            o.ptPoints[k] = POINT{(k * 37 + p) % 1000, (k * 53) % 1000};
    }
    theApp.m_docHeader.nObjectCount = MAX_OBJECTS;
    theApp.m_docHeader.nPlusObjectCount = MAX_PLUS_OBJECTS;
}

QString DocumentPath()
{
    return g_folder + "/bench.tqz";
}

// The document data file, as a save writes it into the work folder.
QString DataFile()
{
    const QString path = g_folder + "/bench.data";
    if (!QFile::exists(path)) {
        FILE* fp = std::fopen(QFile::encodeName(path).constData(), "w+b");
        CCorvinDoc::WriteData(fp);
        std::fclose(fp);
    }
    return path;
}

void BM_SaveDocument(benchmark::State& state)
{
    CCorvinDoc doc;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnSaveDocument(DocumentPath()));
    state.counters["cabinet_bytes"] = static_cast<double>(QFile(DocumentPath()).size());
}

void BM_OpenDocument(benchmark::State& state)
{
    CCorvinDoc doc;
    doc.OnSaveDocument(DocumentPath());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnOpenDocument(DocumentPath()));
}

void BM_SaveThenOpen(benchmark::State& state)
{
    CCorvinDoc doc;
    for (auto _ : state) {
        benchmark::DoNotOptimize(doc.OnSaveDocument(DocumentPath()));
        benchmark::DoNotOptimize(doc.OnOpenDocument(DocumentPath()));
    }
}

// The packing of the data file alone, into a cabinet beside the document.
void BM_CabinetStep(benchmark::State& state)
{
    const QString data = DataFile();
    for (auto _ : state) {
        CShoriDlg dlg;
        dlg.m_strSourceFile = data;
        dlg.m_strCabinetName = "step.tqz";
        dlg.m_strCabinetFolder = g_folder + '/';
        dlg.m_bCompress = TRUE;
        benchmark::DoNotOptimize(dlg.DoModal());
    }
    state.counters["data_bytes"] = static_cast<double>(QFile(data).size());
}

// The same file packed by the gcab command.
void BM_GcabCommand(benchmark::State& state)
{
    const QString data = DataFile();
    const QString cabinet = g_folder + "/gcab.tqz";
    for (auto _ : state) {
        QProcess gcab;
        gcab.start("gcab", {"-c", "-z", "-n", cabinet, data});
        gcab.waitForFinished(-1);
        if (gcab.exitCode() != 0)
            state.SkipWithError("gcab failed");
    }
}

// Two documents of 20 photographs of 2000 x 2000 each, different pictures in each, saved
// once; their paths and their picture streams.
struct LargeDocuments {
    QString paths[2];
    std::vector<QByteArray> streams;
};

const LargeDocuments& Large()
{
    static LargeDocuments docs = [] {
        LargeDocuments d;
        CCorvinDoc doc;
        for (int k = 0; k < 2; ++k) {
            FillFullDocument(2000, Picture::Format::Jpeg, 7 + 100 * static_cast<uint32_t>(k));
            d.paths[k] = g_folder + QString("/large%1.tqz").arg(k);
            doc.OnSaveDocument(d.paths[k]);
            for (int i = 0; i < 20; ++i)
                d.streams.push_back(theApp.GetPicture(theApp.m_pObjects[i].pPicture)->Stream());
        }
        theApp.ReleasePictures();
        return d;
    }();
    return docs;
}

// Each iteration opens both documents in turn, so no picture of the one opened is held
// by the document open before it.
void BM_OpenLargeDocuments(benchmark::State& state)
{
    const LargeDocuments& docs = Large();
    CCorvinDoc doc;
    for (auto _ : state)
        for (const QString& path : docs.paths)
            benchmark::DoNotOptimize(doc.OnOpenDocument(path));
    theApp.ReleasePictures();
}

// The yardstick: the 40 pictures of the two documents decoded once each, one after another.
void BM_DecodeLargePicturesOnce(benchmark::State& state)
{
    const LargeDocuments& docs = Large();
    for (auto _ : state)
        for (const QByteArray& stream : docs.streams)
            benchmark::DoNotOptimize(Picture::FromStream(stream));
}

BENCHMARK(BM_SaveDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenDocument)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveThenOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CabinetStep)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GcabCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OpenLargeDocuments)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeLargePicturesOnce)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("TESSALINE_CONFIG_DIR", home.filePath("config").toLocal8Bit());
    qputenv("TMPDIR", home.filePath("tmp").toLocal8Bit());
    QDir().mkpath(home.filePath("tmp"));
    QDir().mkpath(home.filePath("docs"));
    g_folder = home.filePath("docs");
    QCoreApplication app(argc, argv);
    SetMessageSink([](int, const QString&, unsigned) {
        ++g_messages;
        return IDOK;
    });

    FillFullDocument();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SetMessageSink({});
    RemoveLeftoverWorkFiles(false);
    theApp.FreeDocumentArrays();
    if (g_messages != 0) {
        std::fprintf(stderr, "%d messages were shown: a save or an open failed\n", g_messages);
        return 1;
    }
    return 0;
}
