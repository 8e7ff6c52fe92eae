// The clipboard object file as a paste reads it from the work folder (any program of the
// user may have replaced it): its records appended to a document that already holds
// objects, placed as the paste places them, and for the painting target drawn.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/CanvasEditState.h"
#include "document/RecordBuilders.h"
#include "edit/ClipboardPaste.h"
#include "edit/ObjectFile.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>

namespace {

// The first byte chooses the paste offset and point; the rest is the file. The pasted
// objects' count, 0 when the file was refused.
int PasteInput(const uint8_t* data, size_t size)
{
    FuzzSetUp();
    FuzzFreshDocument();
    FuzzBytes in(data, size);
    const uint8_t mode = in.Byte();
    // Two objects before the paste: the pasted ones go after them and get new ids.
    MakeBlankNode(theApp.m_pObjects[0], 1, 1, 120, 90, 100, 80);
    MakeBlankNode(theApp.m_pObjects[1], 2, 1, 300, 200, 60, 40);
    theApp.m_docHeader.nObjectCount = 2;
    const QString path = FuzzWriteFile("COPY.tmp", in.Rest(), in.Left());
    const int k0 = theApp.m_docHeader.nObjectCount;
    const int n = ReadObjectFileFrom(theApp, path);
    if (n <= 0)
        return 0;
    CanvasEditState edit;
    const int d = (mode & 0x0F) * 10;
    const POINT pt = (mode & 0x10) ? POINT{(mode >> 5) * 50, (mode >> 5) * 40} : POINT{0, 0};
    PlacePastedObjects(theApp, edit, k0, n, d, d, pt);
    return n;
}

} // namespace

TESSALINE_FUZZ_TARGET(ObjectFile)
{
    PasteInput(data, size);
}

TESSALINE_FUZZ_TARGET(ObjectFilePaint)
{
    if (PasteInput(data, size) <= 0)
        return;
    theApp.m_arcSub.RecalcAllArcs();
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
