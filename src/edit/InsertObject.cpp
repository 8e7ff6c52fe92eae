/*
 * Builds new object records and appends them to the document's object table. InsertToolObject
 * turns a tool number and a point or dragged rectangle into a NewObject, and AddObject turns that
 * into a record at the first index past the current objects. AddObject makes its refusing checks
 * before it writes anything, so a -1 leaves the document as it was. After that the steps build on
 * each other: the cleared record with its place, the defaults by kind and tool, the picture, the
 * text, the field bounds and last the clamp to the canvas.
 */
#include "edit/InsertObject.h"

#include "document/InsertTools.h"
#include "document/RecordBounds.h"
#include "edit/InsertDefaults.h"
#include "graphics/CanvasClamps.h"
#include "platform/FloatToInt.h"
#include "platform/Sjis.h"
#include "shapes/ShapeObjects.h"

#include <QString>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The width a picture that reaches the canvas's edge is shown at.
constexpr int SHOWN_PICTURE_SIDE = 250;

// The size of an object made without a size.
constexpr int DEFAULT_HALF_WIDTH = 100;
constexpr int DEFAULT_HALF_HEIGHT = 80;

// The preset count of a polygon or star tool, and whether its star is irregular.
int PresetCount(int nTool)
{
    switch (nTool) {
    case TOOL_TRIANGLE: return 3;
    case TOOL_PENTAGON: return 5;
    case TOOL_BARRIER: return 12;
    case TOOL_STAR: return 5;
    default: return 4;
    }
}

// The end ([0] start, [1] end) hung on object nObject at nPoint, or left free.
void LinkEnd(const CDocTables& doc, ObjectRecord& o, int k, int nObject, int nPoint)
{
    // Callers pass a table index, but the record stores the target's id. InitPlace runs before
    // AddObject raises the object count, so an index naming the new object itself counts as out of
    // range and leaves the end free.
    if (nObject < 0 || nObject >= doc.ObjectCount()) {
        o.anEndObjectId[k] = -1;
        o.anEndPoint[k] = -2;
        return;
    }
    o.anEndObjectId[k] = doc.m_pObjects[nObject].nId;
    o.anEndPoint[k] = nPoint;
}

// A cleared record with the new object's id, kind, ends, place and size.
void InitPlace(const CDocTables& doc, ObjectRecord& o, int nId, const NewObject& obj)
{
    o = ObjectRecord{};
    o.nId = nId;
    o.nKind = obj.nKind;
    LinkEnd(doc, o, 0, obj.nStartObject, obj.nStartPoint);
    LinkEnd(doc, o, 1, obj.nEndObject, obj.nEndPoint);
    o.aptEnd[0] = obj.pt1;
    o.aptEnd[1] = obj.pt2;
    o.nShape = obj.nShape;
    o.nArcKind = obj.nShape;
    o.xCenter = obj.ptCenter.x;
    o.yCenter = obj.ptCenter.y;
    // Width and height fall back separately, so a half width of 100 with a half height of 0 gives
    // 100 and 80. For a picture these are full pixel sizes at first; AddObject replaces them with
    // half the display size.
    o.nHalfWidth = obj.nHalfWidth == 0 ? DEFAULT_HALF_WIDTH : obj.nHalfWidth;
    o.nHalfHeight = obj.nHalfHeight == 0 ? DEFAULT_HALF_HEIGHT : obj.nHalfHeight;
    o.nLineCap = 0;
    o.nLineJoin = 1;
}

// The text a tool writes into its object (Shift-JIS); empty for most.
QByteArray ToolText(int nTool)
{
    switch (nTool) {
    case TOOL_TEXT: case TOOL_ANNOTATION: return Sjis::FromUnicode(QStringLiteral("新しい\r\nテキスト"));
    case TOOL_SCALE: return "100Km";
    case TOOL_COMPASS: return "N";
    default: return {};
    }
}

// The object of a tool inserted at a point in its default size.
void PlaceAtPoint(NewObject& obj, int nTool, int x, int y)
{
    int hw = 50, hh = 40;
    if (nTool == TOOL_SCALE)
        hh = 5;
    else if (nTool == TOOL_COMPASS)
        hw = 25;
    obj.nHalfWidth = hw;
    obj.nHalfHeight = hh;
    if (obj.nKind == OBJ_ARC) {
        // An arc runs between opposite corners of its default box: at (200, 100) its ends are
        // (150, 60) and (250, 140).
        obj.pt1 = {x - hw, y - hh};
        obj.pt2 = {x + hw, y + hh};
        obj.ptCenter = {x, y};
        return;
    }
    // For an annotation at (200, 100) the centre becomes (150, 60), so with half sizes of 50 and
    // 40 the point is the box's lower right corner.
    obj.pt1 = {x, y};
    obj.pt2 = {-1, -1};
    // The annotation hangs up and left of the point, its text rectangle to the right.
    obj.ptCenter = nTool == TOOL_ANNOTATION ? POINT{x - 50, y - 40} : POINT{x, y};
}

} // namespace

int NewObjectId(const CDocTables& doc)
{
    const int count = doc.ObjectCount();
    int nLargest = 0;
    for (int i = 0; i < count; ++i)
        nLargest = std::max(nLargest, doc.m_pObjects[i].nId);
    if (nLargest < INT_MAX)
        return nLargest + 1;
    // Among the count + 1 ids from 1 up, count objects must leave at least one unused, so the
    // search below ends inside the array. Index 0 is never looked at. With the ids 1, 2 and
    // INT_MAX the result is 3.
    std::vector<bool> used(static_cast<size_t>(count) + 2, false);
    for (int i = 0; i < count; ++i) {
        const int nId = doc.m_pObjects[i].nId;
        if (nId > 0 && nId <= count + 1)
            used[static_cast<size_t>(nId)] = true;
    }
    int nId = 1;
    while (used[static_cast<size_t>(nId)])
        ++nId;
    return nId;
}

bool PictureDisplaySize(const DocHeader& hdr, int& w, int& h)
{
    if (w <= 0 || h <= 0)
        return false;
    // Both comparisons are strict, so a picture exactly as wide or as high as the canvas is
    // resized too.
    if (w < hdr.nCanvasWidth && h < hdr.nCanvasHeight)
        return true;
    const float side = static_cast<float>(SHOWN_PICTURE_SIDE);
    // A 1000 x 500 picture comes out as 250 x 125. One of 100 x 2000 would be 5000 high; on a
    // canvas 1000 high it becomes 12 x 250 instead. The lower limit of 1 keeps a very flat or
    // narrow picture from truncating to nothing.
    const int nScaledHeight = TruncToInt(static_cast<float>(h) * (side / static_cast<float>(w)));
    if (nScaledHeight > hdr.nCanvasHeight) {
        // A tall narrow picture: 250 wide would reach far below the canvas.
        w = std::max(1, TruncToInt(static_cast<float>(w) * (side / static_cast<float>(h))));
        h = SHOWN_PICTURE_SIDE;
    } else {
        w = SHOWN_PICTURE_SIDE;
        h = std::max(1, nScaledHeight);
    }
    return true;
}

int AddObject(CDocTables& doc, CanvasEditState& edit, const NewObject& obj, int nTool)
{
    if (!CanAddObjects(1))
        return -1;
    // Copies, because PictureDisplaySize overwrites its arguments and obj is read-only.
    int nPictureWidth = obj.nHalfWidth;
    int nPictureHeight = obj.nHalfHeight;
    if (obj.pPicture && !PictureDisplaySize(doc.m_docHeader, nPictureWidth, nPictureHeight))
        return -1;

    const int n = doc.ObjectCount();
    // Taken while the count still leaves out slot n, so an old id in that slot has no influence.
    const int nId = NewObjectId(doc);
    ObjectRecord& o = doc.m_pObjects[n];
    InitPlace(doc, o, nId, obj);
    doc.m_docHeader.nObjectCount = n + 1;

    const bool bHasText = !obj.text.isEmpty() && nTool != TOOL_SCALE;
    InitFillAndShadow(o, obj.nKind == OBJ_NODE && bHasText);
    InitEdgeRecords(doc, n);
    InitPatternDefaults(o);
    CShapeObjects& shapes = Shapes();
    if (obj.nKind == OBJ_NODE)
        shapes.m_nodeSub.SetDefaultShapeParams(PresetCount(nTool), n, nTool, nTool == TOOL_BARRIER);
    else
        shapes.m_arcSub.SetDefaultShapeParams(n);
    InitArcEnds(o, nTool);

    if (obj.pPicture) {
        o.pPicture = doc.m_pictures.Add(obj.pPicture);
        // The record holds half sizes: a picture shown at 250 x 125 is stored as 125 and 62.
        o.nHalfWidth = nPictureWidth / 2;
        o.nHalfHeight = nPictureHeight / 2;
        ClampObjectToCanvas(n, FALSE, TRUE);
    }
    o.crTransparent = obj.crKey;
    o.bCutOut = 0;
    o.bCutOutOutline = 0;
    o.nCutOutMarginH = 10;
    o.nCutOutMarginV = 10;
    InitLineAndTextDefaults(doc, n, obj.nKind, obj.text, obj.ptCenter.x, obj.ptCenter.y, nTool);
    // The defaults come from the settings file, which anyone can edit.
    BoundRecordFields(o);

    ObjectWork& work = doc.m_pObjectWork[n];
    work = ObjectWork{};
    work.bSelected = TRUE;
    edit.m_bTextRectSelected = FALSE;

    // Comes after the defaults and bounds, so it works on the record's final fields. A node with a
    // picture passes through this clamp a second time.
    if (o.nKind == OBJ_NODE)
        ClampObjectToCanvas(n, FALSE, TRUE);
    else
        ClampArcToCanvas(n, FALSE, TRUE);
    return n;
}

int InsertToolObject(CDocTables& doc, CanvasEditState& edit, int nTool, int x1, int y1, int x2, int y2)
{
    NewObject obj;
    // These tools use their own number as the shape. The kind stays OBJ_NODE and the half sizes
    // stay 0, which InitPlace turns into the default box.
    if (nTool >= TOOL_PLUS_BASE && nTool < TOOL_DECO_FRAME_BASE) {
        obj.nShape = nTool;
        obj.ptCenter = {x1, y1};
        return AddObject(doc, edit, obj, nTool);
    }
    const ToolObject kind = ToolShape(nTool);
    if (kind.nKind == 0 || nTool == TOOL_IMAGE)
        return -1;
    obj.nKind = kind.nKind;
    obj.nShape = kind.nShape;
    obj.text = ToolText(nTool);
    // Both must be -1 to mean a point; one alone is taken as a coordinate.
    if (x2 == -1 && y2 == -1) {
        PlaceAtPoint(obj, nTool, x1, y1);
    } else {
        // A drag too short in one direction gets the default there: from (100, 50) to (300, 51)
        // the half sizes are 100 and 0, and InitPlace makes the 0 into 80.
        obj.nHalfWidth = (x2 - x1) / 2;
        obj.nHalfHeight = (y2 - y1) / 2;
        obj.ptCenter = {(x1 + x2) / 2, (y1 + y2) / 2};
        obj.pt1 = {x1, y1};
        obj.pt2 = {x2, y2};
    }
    return AddObject(doc, edit, obj, nTool);
}

bool ClearSelection(CDocTables& doc, CanvasEditState& edit)
{
    DocHeader& hdr = doc.m_docHeader;
    if (hdr.nMainSel == -1)
        return false;
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        doc.m_pObjectWork[i].bSelected = FALSE;
    hdr.nMainSel = -1;
    hdr.nSubSel = -1;
    hdr.nActiveHandle = -1;
    edit.m_nSelEdge = -1;
    edit.m_nHitObject = -1;
    edit.m_bTextRectSelected = FALSE;
    return true;
}
