// The document data as a document file unpacks it: read into the tables, and when it is
// accepted, painted as the view would show its top-left corner.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/DocumentData.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

bool ReadInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    FuzzFreshDocument();
    if (size == 0)
        return false;
    FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!fp)
        return false;
    const BOOL read = ReadDocumentData(theApp, fp, theApp.m_bBuild64);
    std::fclose(fp);
    return read;
}

} // namespace

TESSALINE_FUZZ_TARGET(DocumentData)
{
    ReadInput(data, size);
}

TESSALINE_FUZZ_TARGET(DocumentPaint)
{
    if (!ReadInput(data, size))
        return;
    theApp.m_arcSub.RecalcAllArcs();
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
