/*
 * Aligns, centres, spaces out and resizes the selected objects. PartOf first decides which part of
 * an object a command acts on. Positions are then measured on the boxes of the work records, which
 * are in zoomed pixels, while every change is written to the object records in canvas pixels, so
 * each distance passes through ToCanvas on the way. Sizes are matched on the records alone and
 * need no conversion. Sums go through 64 bits and are cut to the int range.
 */
#include "edit/Align.h"

#include "document/DocTables.h"
#include "edit/CanvasBounds.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"
#include "shapes/ArcSub.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

namespace {

// Which part of an object the commands move and size.
enum class Part { None, TextRect, Body, Arc };

bool HasSeparatedText(const ObjectRecord& o)
{
    return o.bTextSeparate && o.szText[0] != '\0';
}

// The text rectangle wins over the body when it is asked for and exists. An arc that is not free
// gives None, which keeps the commands from moving or resizing it.
Part PartOf(int i, bool bTextRect)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (bTextRect && HasSeparatedText(o))
        return Part::TextRect;
    if (o.nKind == OBJ_NODE || o.nKind == OBJ_TEXT)
        return Part::Body;
    if (o.nKind == OBJ_ARC && Shapes().m_arcSub.IsArcFree(i))
        return Part::Arc;
    return Part::None;
}

float Zoom()
{
    return Doc().m_docHeader.fZoom;
}

int ToCanvas(int v)
{
    // At zoom 2 a zoomed distance of 100 is 50 canvas pixels.
    return TruncToInt(static_cast<double>(v / Zoom()));
}

// v + d; a damaged record's numbers stop at the ends of the int range.
int Plus(int v, int64_t d)
{
    // v is widened to 64 bits before the sum, so the addition itself cannot overflow for any
    // int-sized d.
    return SaturateToInt(v + d);
}

void OffsetRect(RECT& rc, int dx, int dy)
{
    rc.left = Plus(rc.left, dx);
    rc.right = Plus(rc.right, dx);
    rc.top = Plus(rc.top, dy);
    rc.bottom = Plus(rc.bottom, dy);
}

// The turned corners of a separated text rectangle after it moved or changed size.
void UpdateTextBoxCorners(int i)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (!HasSeparatedText(o))
        return;
    const float z = Zoom();
    const auto zoomed = [z](int v) { return TruncToInt(static_cast<double>(v * z)); };
    // The corners are kept in zoomed pixels, so the rectangle is zoomed before it is turned.
    const RECT rc{zoomed(o.rcText.left), zoomed(o.rcText.top), zoomed(o.rcText.right), zoomed(o.rcText.bottom)};
    POINT quad[5];
    RECT bound{};
    GetRotatedRectCorners(quad, bound, o.dTextAngle, rc);
    // The quad has a fifth point; only the four corners are taken, and the other four entries of
    // ptTextBox stay as they were.
    std::copy(quad, quad + 4, Doc().m_pObjectWork[i].ptTextBox);
}

// Object i moved by d canvas pixels along one axis.
void MoveBy(int i, bool bTextRect, bool bVertical, int d)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    const int dx = bVertical ? 0 : d;
    const int dy = bVertical ? d : 0;
    switch (PartOf(i, bTextRect)) {
    case Part::TextRect:
        // Nothing but the text rectangle moves, and that happens after the switch for every part.
        // Body and arc therefore carry their text along.
        break;
    case Part::Body:
        o.xCenter = Plus(o.xCenter, dx);
        o.yCenter = Plus(o.yCenter, dy);
        break;
    case Part::Arc:
        for (POINT& p : o.aptEnd)
            p = POINT{Plus(p.x, dx), Plus(p.y, dy)};
        break;
    case Part::None:
        return;
    }
    OffsetRect(o.rcText, dx, dy);
    UpdateTextBoxCorners(i);
}

int StartOf(const RECT& rc, bool bVertical)
{
    return bVertical ? rc.top : rc.left;
}

int ExtentOf(const RECT& rc, bool bVertical)
{
    // The start is widened before its sign is turned, since -INT_MIN does not fit an int.
    return bVertical ? Plus(rc.bottom, -int64_t{rc.top}) : Plus(rc.right, -int64_t{rc.left});
}

// The selected objects that have a box, with their boxes.
struct Boxed {
    int nIndex;
    RECT rc;
};
std::vector<Boxed> SelectedBoxes(bool bTextRect)
{
    std::vector<Boxed> boxes;
    ForEachSelected(Doc(), [&](int i) {
        RECT rc;
        if (GetAlignBox(i, bTextRect, rc))
            boxes.push_back({i, rc});
    });
    return boxes;
}

// An object's record size: its text rectangle, its box or the span of its ends.
RECT RecordRect(int i, Part part)
{
    // In canvas pixels, unlike GetAlignBox. For an arc, left and top are its first end and not the
    // smaller values: ends at x 300 and 100 give a width of -200.
    const ObjectRecord& o = Doc().m_pObjects[i];
    switch (part) {
    case Part::TextRect:
        return o.rcText;
    case Part::Body:
        return {Plus(o.xCenter, -int64_t{o.nHalfWidth}), Plus(o.yCenter, -int64_t{o.nHalfHeight}),
                Plus(o.xCenter, o.nHalfWidth), Plus(o.yCenter, o.nHalfHeight)};
    default:
        return {o.aptEnd[0].x, o.aptEnd[0].y, o.aptEnd[1].x, o.aptEnd[1].y};
    }
}

int Magnitude(int v)
{
    return SaturateToInt(v < 0 ? -int64_t{v} : int64_t{v});
}

void Resize(int i, Part part, int w, int h)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    // Taken before the fields change, because the new centre is worked out from the old left and
    // top edges. A body with centre 100 and half width 30 starts at 70; given width 80 it gets
    // half 40 and centre 110, and still starts at 70.
    const RECT own = RecordRect(i, part);
    switch (part) {
    case Part::TextRect:
        o.rcText.right = Plus(o.rcText.left, w);
        o.rcText.bottom = Plus(o.rcText.top, h);
        UpdateTextBoxCorners(i);
        break;
    case Part::Body:
        o.nHalfWidth = w / 2;
        o.nHalfHeight = h / 2;
        o.xCenter = Plus(own.left, w / 2);
        o.yCenter = Plus(own.top, h / 2);
        break;
    case Part::Arc:
        // The first end stays put; a negative size keeps the second on the left or above.
        o.aptEnd[1] = POINT{Plus(o.aptEnd[0].x, w), Plus(o.aptEnd[0].y, h)};
        break;
    case Part::None:
        return;
    }
    if (o.szText[0] != '\0')
        Doc().m_pObjectWork[i].nTextLines = 0;
}

} // namespace

// The box is in zoomed pixels and encloses the turned corners. On false rc is left unset.
bool GetAlignBox(int i, bool bTextRect, RECT& rc)
{
    const ObjectWork& w = Doc().m_pObjectWork[i];
    switch (PartOf(i, bTextRect)) {
    case Part::TextRect:
        CMathSub::GetBoundRect(rc, w.ptTextBox, 4);
        return true;
    case Part::Body:
        CMathSub::GetBoundRect(rc, w.ptBox, 4);
        return true;
    case Part::Arc:
        rc = GetArcBoundRect(i);
        return true;
    case Part::None:
        break;
    }
    return false;
}

void AlignSelectedEdges(int nEdge, bool bTextRect)
{
    const DocHeader& h = Doc().m_docHeader;
    RECT ref;
    if (!HasMainSelection(Doc()) || nEdge < 1 || nEdge > 4 || !GetAlignBox(h.nMainSel, bTextRect, ref))
        return;
    // Edges 1 and 2 are left and right, 3 and 4 top and bottom.
    const bool bVertical = nEdge >= 3;
    // The edge of a box in canvas pixels: its start, or its start plus its size.
    const auto edgeOf = [&](const RECT& rc) {
        const int start = ToCanvas(StartOf(rc, bVertical));
        return (nEdge == 1 || nEdge == 3) ? start : Plus(start, ToCanvas(ExtentOf(rc, bVertical)));
    };
    // Worked out by the same steps as each object's own edge, so the main object's distance comes
    // to 0 and it stays where it is.
    const int target = edgeOf(ref);
    for (const Boxed& b : SelectedBoxes(bTextRect))
        MoveBy(b.nIndex, bTextRect, bVertical, Plus(target, -int64_t{edgeOf(b.rc)}));
}

void CenterSelectionOnCanvas(bool bVertical, bool bTextRect)
{
    const std::vector<Boxed> boxes = SelectedBoxes(bTextRect);
    if (boxes.empty())
        return;
    int lo = INT_MAX;
    int hi = INT_MIN;
    for (const Boxed& b : boxes) {
        lo = std::min(lo, StartOf(b.rc, bVertical));
        hi = std::max(hi, bVertical ? b.rc.bottom : b.rc.right);
    }
    const DocHeader& h = Doc().m_docHeader;
    const int size = TruncToInt(static_cast<double>((bVertical ? h.nCanvasHeight : h.nCanvasWidth) * h.fZoom));
    // The selection moves as one block. On a size of 1000 with objects from 100 to 300 the offset
    // is (1000 - 200) / 2 - 100 = 300, which puts them at 400 to 600.
    const int64_t offset = (size - (int64_t{hi} - lo)) / 2 - lo;
    const int d = ToCanvas(SaturateToInt(offset));
    for (const Boxed& b : boxes)
        MoveBy(b.nIndex, bTextRect, bVertical, d);
}

// The first and last objects stay and those between them move until the gaps are equal. Fewer than
// three objects leave nothing to do and count as success; false means memory ran out, and then
// nothing has moved.
bool DistributeSelection(bool bVertical, bool bTextRect)
{
    std::vector<Boxed> order;
    std::vector<int> offsets;
    try {
        order = SelectedBoxes(bTextRect);
        if (order.size() < 3)
            return true;
        // Reserved here so that the offsets need no memory once objects start to move.
        offsets.resize(order.size());
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Table order breaks ties between equal starts.
    std::stable_sort(order.begin(), order.end(), [&](const Boxed& a, const Boxed& b) {
        return StartOf(a.rc, bVertical) < StartOf(b.rc, bVertical);
    });
    int64_t sum = 0;
    for (const Boxed& b : order)
        sum += ExtentOf(b.rc, bVertical);
    const int n = static_cast<int>(order.size());
    const int first = StartOf(order.front().rc, bVertical);
    const int last = StartOf(order.back().rc, bVertical);
    // The span from the first start to the last end, less every extent, shared by the
    // n - 1 gaps; the last object's own box gives its end.
    const int64_t gap = (ExtentOf(order.back().rc, bVertical) - sum + last - first) / (n - 1);
    // Starts 0, 50 and 200 with extents 20, 30 and 40 give a gap of (40 - 90 + 200 - 0) / 2 = 75.
    // The middle object goes to 20 + 75 = 95 and ends at 125, 75 before the last. A remainder of
    // the division stays in the last gap, and a negative gap overlaps the objects evenly.
    int64_t target = int64_t{first} + ExtentOf(order.front().rc, bVertical);
    for (int k = 1; k < n - 1; ++k) {
        target += gap;
        offsets[k] = ToCanvas(SaturateToInt(target - StartOf(order[k].rc, bVertical)));
        target += ExtentOf(order[k].rc, bVertical);
    }
    for (int k = 1; k < n - 1; ++k)
        MoveBy(order[k].nIndex, bTextRect, bVertical, offsets[k]);
    return true;
}

void MatchSelectionSize(bool bWidth, bool bBoth, bool bTextRect)
{
    const int nMain = Doc().m_docHeader.nMainSel;
    if (!HasMainSelection(Doc()))
        return;
    const Part mainPart = PartOf(nMain, bTextRect);
    const ObjectRecord& m = Doc().m_pObjects[nMain];
    // An attached arc as the main selection still gives its span.
    const RECT ref = RecordRect(nMain, mainPart == Part::None && m.nKind == OBJ_ARC ? Part::Arc : mainPart);
    const int refW = Plus(ref.right, -int64_t{ref.left});
    const int refH = Plus(ref.bottom, -int64_t{ref.top});
    // bBoth overrides bWidth; without it exactly one of the two sizes is set.
    const bool setW = bWidth || bBoth;
    const bool setH = !bWidth || bBoth;
    ForEachSelected(Doc(), [&](int i) {
        const Part part = PartOf(i, bTextRect);
        if (part == Part::None)
            return;
        // Supplies the size that is not being matched. A body's own size is twice its half size,
        // so halving it in Resize gives the same value back.
        const RECT own = RecordRect(i, part);
        // A reversed arc gives a negative size: only an arc can take it as it is.
        const int w = setW ? (part == Part::Arc ? refW : Magnitude(refW)) : Plus(own.right, -int64_t{own.left});
        const int h = setH ? (part == Part::Arc ? refH : Magnitude(refH)) : Plus(own.bottom, -int64_t{own.top});
        Resize(i, part, w, h);
    });
}
