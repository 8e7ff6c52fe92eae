// A block file of the plus-object editor, as command 725 reads it: its points appended to
// a figure that may already hold preset blocks, every block written back as a block file,
// and the figure drawn as a plus object of the document.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "plus/ObjEditFigure.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>
#include <cstdlib>

// The first byte chooses the preset blocks the figure holds before (two bits each);
// the rest is the file's text.
TESSALINE_FUZZ_TARGET(BlockFile)
{
    FuzzSetUp();
    FuzzFreshDocument();
    FuzzBytes in(data, size);
    const uint8_t presets = in.Byte();
    CObjEditFigure figure;
    for (int k = 0; k < 4; ++k) {
        if (const int kind = (presets >> (2 * k)) & 3)
            figure.AddBlock(kind);
    }
    const int before = figure.m_nPoints;
    const QByteArray text(reinterpret_cast<const char*>(in.Rest()), static_cast<qsizetype>(in.Left()));
    const int appended = figure.AppendBlockText(text);
    if (appended < 0 || figure.m_nPoints != before + appended || figure.m_nPoints > MAX_PLUS_POINTS)
        std::abort();
    for (int k = 0; k < figure.CountBlocks(); ++k) {
        figure.m_nSelBlock = k;
        figure.SelectedBlockText();
    }
    const int nPlus = theApp.m_docHeader.nPlusObjectCount;
    if (nPlus >= PLUS_OBJECT_SLOTS)
        return;
    figure.StoreToPlusObject(theApp.m_pPlusObjects[nPlus]);
    theApp.m_docHeader.nPlusObjectCount = nPlus + 1;
    MakeBlankNode(theApp.m_pObjects[0], 1, SHAPE_PLUS_BASE + nPlus, 120, 90, 100, 80);
    theApp.m_docHeader.nObjectCount = 1;
    QImage image(256, 192, QImage::Format_RGB32);
    QPainter painter(&image);
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}
