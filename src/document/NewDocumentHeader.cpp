/*
 * Fills a document header with its starting values in three nested steps: setting the whole header
 * sets the view values, which in turn places the zoom console.
 */
#include "document/NewDocumentHeader.h"

void SetNewDocumentHeader(DocHeader& h)
{
    h.nObjectCount = 0;
    // -1 stands for no selection, since 0 is a valid object index.
    h.nMainSel = -1;
    h.nSubSel = -1;
    h.nActiveHandle = -1;
    SetNewDocumentViewValues(h);
    h.nCanvasWidth = 1000;
    h.nCanvasHeight = 500;
    h.nBkGradePattern = -1;
    for (COLORREF& c : h.crBkGrade)
        c = 0xBD9A73;
    h.crBk = 0xFFFFFF;
    h.crFrame = 0x7B5A48;
    h.nGrid = -1;
    h.nPlusObjectCount = 0;
    h.nBkKind = 1;
}

void SetNewDocumentViewValues(DocHeader& h)
{
    h.xScroll = 0;
    h.yScroll = 0;
    h.fZoom = 1.0f;
    MoveZoomConsoleHome(h);
    h.bZoomConsoleAlways = TRUE;
}

void MoveZoomConsoleHome(DocHeader& h)
{
    h.xZoomConsole = 79;
    h.yZoomConsole = 79;
}
