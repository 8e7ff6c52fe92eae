// The full document the document-data benchmarks work on: 1000 records, 20 pictures of
// 500 x 500 or of a side given (JPEG streams) and 100 plus objects.
#pragma once

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

inline void BuildFullDocument(int pictureSide = 500)
{
    theApp.ReleasePictures();
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    for (int i = 0; i < 1000; ++i) {
        ObjectRecord& r = theApp.m_pObjects[i];
        r.nKind = OBJ_NODE;
        r.nId = i + 1;
        r.nShape = SHAPE_RECT;
        r.xCenter = i % 1000;
        std::strcpy(r.szText, "Tessaline");
    }
    for (int p = 0; p < 20; ++p) {
        QImage img(pictureSide, pictureSide, QImage::Format_RGB32);
        for (int y = 0; y < pictureSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < pictureSide; ++x)
                line[x] = qRgb((x + p * 10) & 255, y & 255, (x ^ y) & 255);
        }
        ObjectRecord& r = theApp.m_pObjects[p * 50];
        r.nShape = SHAPE_IMAGE;
        r.pPicture = theApp.m_pictures.Add(Picture::FromImage(img, Picture::Format::Jpeg, 90));
    }
    for (int p = 0; p < 100; ++p) {
        PlusObject& po = theApp.m_pPlusObjects[p];
        std::snprintf(po.szName, sizeof po.szName, "plus %d", p);
        po.nPoints = 240;
    }
    theApp.m_docHeader.nObjectCount = 1000;
    theApp.m_docHeader.nPlusObjectCount = 100;
}

// The main function of a benchmark program that needs a GUI application (pictures,
// fonts) on the offscreen platform.
inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
