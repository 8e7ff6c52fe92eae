// A ".plus" file imported into the plus-object library, and the object it makes drawn.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "plus/PlusText.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>

TESSALINE_FUZZ_TARGET(PlusFile)
{
    FuzzSetUp();
    FuzzFreshDocument();
    const QString path = FuzzWriteFile("object.plus", data, size);
    if (!ImportPlusFile(nullptr, path, "fuzz") || theApp.m_docHeader.nPlusObjectCount <= 0)
        return;
    // Index of the last plus object in the library: with a count of 1 it is 0, so the node's shape
    // is SHAPE_PLUS_BASE itself.
    const int nPlus = theApp.m_docHeader.nPlusObjectCount - 1;
    // The node goes straight into slot 0, and the object count is then set by hand to cover it
    // before the document is drawn.
    MakeBlankNode(theApp.m_pObjects[0], 1, SHAPE_PLUS_BASE + nPlus, 120, 90, 100, 80);
    theApp.m_docHeader.nObjectCount = 1;
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
