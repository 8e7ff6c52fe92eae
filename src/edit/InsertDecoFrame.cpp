/*
 * Describes the frame as a node in a NewObject, has AddObject append it, and then writes the
 * decoration straight into the created record.
 */
#include "edit/InsertDecoFrame.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "platform/Sjis.h"

int InsertDecoFrame(CDocTables& doc, CanvasEditState& edit, int nPreset, int x1, int y1, int x2, int y2,
                    const DecoFrameSwitches& sw, COLORREF crRefLine)
{
    if (nPreset < 0 || nPreset >= DECO_FRAME_COUNT)
        return -1;
    NewObject obj;
    obj.nKind = OBJ_NODE;
    obj.nShape = CDecoFrame::FrameShape(nPreset);
    obj.text = Sjis::FromUnicode(QStringLiteral("装飾枠"));
    if (x2 == -1 && y2 == -1) {
        obj.nHalfWidth = DECO_FRAME_HALF_WIDTH;
        obj.nHalfHeight = DECO_FRAME_HALF_HEIGHT;
        obj.ptCenter = {x1, y1};
    } else {
        // Integer halves drop an odd pixel: a drag from x 10 to 31 gives half width 10 and centre
        // 20.
        obj.nHalfWidth = (x2 - x1) / 2;
        obj.nHalfHeight = (y2 - y1) / 2;
        obj.ptCenter = {(x1 + x2) / 2, (y1 + y2) / 2};
    }
    obj.pt1 = {x1, y1};
    obj.pt2 = {x2, y2};
    const int n = AddObject(doc, edit, obj, TOOL_DECO_FRAME_BASE + nPreset);
    if (n < 0)
        return -1;
    ObjectRecord& o = doc.m_pObjects[n];
    // The preset goes over the record AddObject left, and the cut-out over the preset's result, so
    // keep this order.
    CDecoFrame::ApplyPreset(o, nPreset);
    CDecoFrame::ApplyCutOut(o, sw, crRefLine);
    return n;
}
