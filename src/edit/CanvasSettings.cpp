/*
 * Writes the canvas size and the background into the document header. A requested size is compared
 * with the far edges of the objects, brought back from view points to canvas pixels. The new
 * background is stored before any text is rendered, so a renderer that reads the header finds the
 * new colour.
 */
#include "edit/CanvasSettings.h"

#include "document/DocTables.h"
#include "edit/CanvasBounds.h"
#include "graphics/Filter.h"
#include "platform/FloatToInt.h"
#include "platform/ScreenDepth.h"

#include <algorithm>

namespace {

// A view-point coordinate brought back to canvas pixels; a zoom that is not positive
// (a damaged header) raises nothing.
int Unzoomed(int v, float fZoom)
{
    if (!(fZoom > 0.0f))
        return 0;
    return TruncToInt(static_cast<float>(v) / fZoom);
}

} // namespace

void StoreCanvasSize(int nHeight, int nWidth)
{
    DocHeader& h = Doc().m_docHeader;
    const RECT objects = GetAllObjectsRect();
    // With objects ending at 900 and a zoom of 1.5, a requested width of 500 is stored as 600.
    h.nCanvasWidth = std::max(nWidth, Unzoomed(objects.right, h.fZoom));
    h.nCanvasHeight = std::max(nHeight, Unzoomed(objects.bottom, h.fZoom));
}

void StoreBackgroundColor(COLORREF cr, const BackgroundTextRenderer& fnRender)
{
    CDocTables& doc = Doc();
    if (ScreenColorDepth() == 16)
        cr = CFilter::ToDisplayColor16(cr);
    doc.m_docHeader.nBkKind = BK_SOLID;
    doc.m_docHeader.crBk = cr;
    if (!fnRender)
        return;
    for (int i = 0; i < doc.ObjectCount(); ++i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind == OBJ_TEXT && o.crTextBack == CLR_NONE_VALUE)
            fnRender(i);
    }
}
