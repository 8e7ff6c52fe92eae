/*
 * Builds a decorated text directly in the free record after the last object. The slot's old
 * contents are kept until the picture exists, because a failed build has to put back both the
 * record and the object count. The selection is touched only after that point, so a failure leaves
 * it alone.
 */
#include "edit/InsertDecoText.h"

#include "decotext/3DText.h"
#include "document/RecordBuilders.h"
#include "edit/InsertDefaults.h"
#include "edit/InsertObject.h"
#include "platform/FloatToInt.h"

RECT VisibleCanvasRect(const DocHeader& hdr, int nClientWidth, int nClientHeight)
{
    // A zoom of zero or less counts as 1, which keeps the division defined.
    const double zoom = hdr.fZoom > 0.0f ? hdr.fZoom : 1.0;
    // The sums are 64-bit so that scroll plus client size cannot overflow an int. At zoom 2, a
    // scroll of 100 and a client width of 800 give left 50 and right 450.
    const auto doc = [zoom](int64_t v) { return TruncToInt(static_cast<double>(v) / zoom); };
    return {doc(hdr.xScroll), doc(hdr.yScroll), doc(int64_t{hdr.xScroll} + nClientWidth),
            doc(int64_t{hdr.yScroll} + nClientHeight)};
}

int InsertDecoText(CDocTables& doc, CanvasEditState& edit, int nPreset, const RECT& rcVisible)
{
    const int n = doc.ObjectCount();
    if (n >= MAX_OBJECTS)
        return -1;
    ObjectRecord& o = doc.m_pObjects[n];
    const ObjectRecord before = o;
    MakeBlankRecord(o, OBJ_TEXT, NewObjectId(doc));
    doc.m_docHeader.nObjectCount = n + 1;
    DecoText().ApplyPreset(n, nPreset);
    InitEdgeRecords(doc, n);
    const DocHeader& hdr = doc.m_docHeader;
    const bool narrowX = hdr.nCanvasWidth < rcVisible.right - rcVisible.left;
    const bool narrowY = hdr.nCanvasHeight < rcVisible.bottom - rcVisible.top;
    o.xCenter = narrowX ? hdr.nCanvasWidth / 2 : static_cast<int>((int64_t{rcVisible.left} + rcVisible.right) / 2);
    o.yCenter = narrowY ? hdr.nCanvasHeight / 2 : static_cast<int>((int64_t{rcVisible.top} + rcVisible.bottom) / 2);
    o.nHalfWidth = 0;
    o.nHalfHeight = 0;
    if (!DecoText().Make3DText(n)) {
        // Nothing of the failed insertion stays.
        o = before;
        doc.m_docHeader.nObjectCount = n;
        return -1;
    }
    ClearSelection(doc, edit);
    for (int i = 0; i < n; ++i)
        doc.m_pObjectWork[i].bSelected = FALSE;
    doc.m_pObjectWork[n].bSelected = TRUE;
    doc.m_docHeader.nMainSel = n;
    return n;
}
