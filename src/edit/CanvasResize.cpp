/*
 * Turns a dragged canvas edge into a canvas size and stretches the objects to match. Edge
 * positions are view points and sizes are canvas pixels; the zoom converts between them,
 * truncating. ScaleObjectsToCanvas takes the new size from the document header, so the header has
 * to hold it before the call.
 */
#include "edit/CanvasResize.h"

#include "document/DocTables.h"
#include "platform/FloatToInt.h"
#include "shapes/AttachedEndIndex.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>

int ClampCanvasEdge(int c, float fZoom)
{
    const int nMin = TruncToInt(MIN_CANVAS_SIZE * fZoom);
    const int nMax = TruncToInt(MAX_CANVAS_SIZE * fZoom);
    // std::clamp needs its low bound not above the high one; at zoom -1 the bounds would be -100
    // and -2000, so the low one drops to -2000.
    return std::clamp(c, std::min(nMin, nMax), nMax);
}

int CanvasSizeForEdge(int c, float fZoom, int nFloor)
{
    if (!(fZoom > 0.0f))
        return MIN_CANVAS_SIZE;
    // The objects' floor first, then the cap: objects reaching past the largest canvas
    // cannot push it beyond.
    c = std::max(c, std::max(TruncToInt(MIN_CANVAS_SIZE * fZoom), nFloor));
    c = std::min(c, TruncToInt(MAX_CANVAS_SIZE * fZoom));
    // Truncating twice can fall below the minimum: at zoom 0.333 the smallest edge is 33, and 33 /
    // 0.333 gives 99, which the clamp raises to 100.
    return std::clamp(TruncToInt(static_cast<float>(c) / fZoom), MIN_CANVAS_SIZE, MAX_CANVAS_SIZE);
}

void ScaleObjectsToCanvas(BOOL bWidth, int nOldSize)
{
    if (nOldSize <= 0)
        return;
    CDocTables& doc = Doc();
    const float f = static_cast<float>(bWidth ? doc.m_docHeader.nCanvasWidth : doc.m_docHeader.nCanvasHeight) /
                    static_cast<float>(nOldSize);
    const auto scaled = [f](int32_t v) { return TruncToInt(static_cast<float>(v) * f); };
    const AttachedEndIndex ends;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind == OBJ_ARC)
            continue;
        if (bWidth) {
            o.xCenter = scaled(o.xCenter);
            o.nHalfWidth = scaled(o.nHalfWidth);
        } else {
            o.yCenter = scaled(o.yCenter);
            o.nHalfHeight = scaled(o.nHalfHeight);
        }
        // The outline is rebuilt from the new centre and half size before the attached arc ends
        // are updated.
        Shapes().m_nodeSub.MakeNodePoints(i);
        Shapes().m_arcSub.UpdateAttachedArcEnds(i, ends);
    }
}
