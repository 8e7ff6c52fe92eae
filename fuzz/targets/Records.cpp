// Object records as a damaged document hands them over, outlined, measured and painted:
// nodes of every shape, arcs of every kind hanging on nodes, and object texts. Each
// record starts sane (a blank node or arc) and the input patches it (PatchRecord).
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/ObjectText.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr int PATCHES_PER_RECORD = 12;

void Paint()
{
    theApp.m_arcSub.RecalcAllArcs();
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
        MeasureObjectText(&painter, i);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}

int AddNode(FuzzBytes& in)
{
    const int i = theApp.m_docHeader.nObjectCount++;
    const uint8_t shape = in.Byte();
    const int nShape = shape < 200 ? shape % (SHAPE_CONCAVE + 1) : SHAPE_PLUS_BASE + (shape - 200);
    MakeBlankNode(theApp.m_pObjects[i], i + 1, nShape, 60 + 40 * i, 60 + 20 * i, 50, 40);
    return i;
}

} // namespace

TESSALINE_FUZZ_TARGET(NodeRecords)
{
    FuzzSetUp();
    FuzzFreshDocument();
    FuzzBytes in(data, size);
    const int nNodes = 1 + in.Byte() % 3;
    for (int k = 0; k < nNodes; ++k)
        PatchRecord(theApp.m_pObjects[AddNode(in)], in, PATCHES_PER_RECORD);
    Paint();
}

TESSALINE_FUZZ_TARGET(ArcRecords)
{
    FuzzSetUp();
    FuzzFreshDocument();
    FuzzBytes in(data, size);
    AddNode(in);
    AddNode(in);
    const int nArcs = 1 + in.Byte() % 3;
    for (int k = 0; k < nArcs; ++k) {
        const int i = theApp.m_docHeader.nObjectCount++;
        ObjectRecord& arc = theApp.m_pObjects[i];
        MakeFreeArc(arc, i + 1, in.Byte() % 16, POINT{40, 40}, POINT{200, 150});
        // Most arcs of a document hang on something: on the two nodes or on each other.
        arc.anEndObjectId[0] = in.Byte() % (i + 2);
        arc.anEndObjectId[1] = in.Byte() % (i + 2);
        PatchRecord(arc, in, PATCHES_PER_RECORD);
    }
    Paint();
}

// A node whose text is the input's tail after the patches.
TESSALINE_FUZZ_TARGET(ObjectText)
{
    FuzzSetUp();
    FuzzFreshDocument();
    FuzzBytes in(data, size);
    ObjectRecord& rec = theApp.m_pObjects[AddNode(in)];
    const int nPatches = in.Byte() % (PATCHES_PER_RECORD + 1);
    PatchRecord(rec, in, nPatches);
    const size_t n = std::min(in.Left(), sizeof(rec.szText) - 1);
    std::memcpy(rec.szText, in.Rest(), n);
    rec.szText[n] = '\0';
    Paint();
}
