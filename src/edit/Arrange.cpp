/*
 * Rearranges objects by rewriting their records: stacking order, turning, mirroring and pulling
 * back onto the canvas. The geometry commands follow one pattern: change the angle, flip or end
 * points, clamp where needed, then let RebuildNode or UpdateAttachedArcEnds bring outlines and
 * hanging arc ends into line with the final record. The stacking commands move each record
 * together with its work record, since both tables share one index. Arc ends name their objects by
 * nId, not by index, so a reordering leaves attachments intact.
 */
#include "edit/Arrange.h"

#include "document/DocTables.h"
#include "edit/Selection.h"
#include "graphics/CanvasClamps.h"
#include "graphics/MathSub.h"
#include "platform/FloatToInt.h"
#include "shapes/ArcSub.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Slightly less than two pi, so 270 plus 90 degrees exceeds it and is brought back to almost 0.
constexpr double kFullTurn = 6.283185307;

// An angle brought back into 0 .. a full turn (once each way).
double Normalised(double a)
{
    // One turn at most is added or removed, so the input must lie within one turn of the range:
    // -90 degrees gives 270, but 800 would stay too large.
    if (a < 0.0)
        a += kFullTurn;
    else if (a > kFullTurn)
        a -= kFullTurn;
    return a;
}

double Turned(double a, double r, bool bAdd, int nDegrees)
{
    // A turn of 0 sets the angle to 0 even with bAdd. Otherwise a stored 270 degrees plus 180
    // makes 450, brought back to 90.
    return Normalised(bAdd && nDegrees != 0 ? a + r : r);
}

// The control points an arc kind keeps in anParam as x, y pairs: for turning (all five
// of every curve kind) and for mirroring (as many as the kind uses).
int TurnedControlPoints(int nArcKind)
{
    const bool curve = (nArcKind >= ARC_CURVE1 && nArcKind <= ARC_CURVE3) ||
                       (nArcKind >= ARC_TRAIN && nArcKind <= ARC_WIDE_CURVE);
    return curve ? 5 : 0;
}

int MirroredControlPoints(int nArcKind)
{
    if (nArcKind == ARC_CURVE1)
        return 1;
    if (nArcKind == ARC_CURVE2)
        return 3;
    return TurnedControlPoints(nArcKind);
}

void RebuildNode(int i)
{
    // A decorated text skips this step and only has its hanging arc ends updated.
    if (Doc().m_pObjects[i].nKind == OBJ_NODE)
        Shapes().m_nodeSub.MakeNodePoints(i);
    Shapes().m_arcSub.UpdateAttachedArcEnds(i);
}

void TurnArc(int i, int nDegrees, double r)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    // Taken before the ends change, so that both ends and all control points turn about the same
    // point.
    const POINT M = CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1]);
    if (o.nArcKind == ARC_STRAIGHT && nDegrees == 0) {
        // Levelling a nearly vertical line would collapse it: ends (100, 0) and (103, 80) would
        // leave a stub 3 pixels long.
        if (std::abs(o.aptEnd[0].x - o.aptEnd[1].x) < 5)
            return;
        o.aptEnd[0].y = M.y;
        o.aptEnd[1].y = M.y;
        Shapes().m_arcSub.UpdateAttachedArcEnds(i);
        return;
    }
    // A node's stored angle turns it counterclockwise on the screen, and the point turn
    // goes clockwise: the arc is turned by the rest of the full turn, so that "右へ90度"
    // turns arcs to the right as it does nodes. No turn stays exactly no turn.
    const double turn = kFullTurn - r;
    for (POINT& p : o.aptEnd)
        p = CMathSub::RotatePoint(FALSE, M, p, turn);
    for (int k = 0, n = TurnedControlPoints(o.nArcKind); k < n; ++k) {
        const POINT p = CMathSub::RotatePoint(FALSE, M, POINT{o.anParam[2 * k], o.anParam[2 * k + 1]}, turn);
        o.anParam[2 * k] = p.x;
        o.anParam[2 * k + 1] = p.y;
    }
    // Clamped before the update below, so that whatever hangs on this arc is updated from its
    // final position.
    ClampArcToCanvas(i, FALSE, TRUE);
    Shapes().m_arcSub.UpdateAttachedArcEnds(i);
}

// v mirrored about m along one axis.
int Mirrored(int v, int m)
{
    // Worked out in 64 bits because 2 * m can overflow an int. For v = 30 and m = 50 the result is
    // 70.
    return SaturateToInt(2 * int64_t{m} - v);
}

void MirrorArc(ObjectRecord& o, bool bVertical)
{
    const POINT M = CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1]);
    for (POINT& p : o.aptEnd) {
        if (bVertical)
            p.y = Mirrored(p.y, M.y);
        else
            p.x = Mirrored(p.x, M.x);
    }
    // The ends have already changed, but M still holds the old midpoint. With ends at x 10 and 30,
    // a control point at 12 goes to 28.
    for (int k = 0, n = MirroredControlPoints(o.nArcKind); k < n; ++k) {
        int& v = o.anParam[2 * k + (bVertical ? 1 : 0)];
        v = Mirrored(v, bVertical ? M.y : M.x);
    }
}

// The arc ends on the connection points of object i mirrored about its centre.
void MirrorEndsOnPoints(int i, bool bVertical)
{
    const ObjectRecord& obj = Doc().m_pObjects[i];
    // Every arc is visited, selected or not, because an unselected arc may hang on the mirrored
    // object. Both ends are tested, as an arc can start and finish on the same object.
    for (int a = 0, count = Doc().ObjectCount(); a < count; ++a) {
        ObjectRecord& arc = Doc().m_pObjects[a];
        if (arc.nKind != OBJ_ARC)
            continue;
        for (int e = 0; e < 2; ++e) {
            // An end with a negative anEndPoint sits on no particular connection point and is not
            // mirrored here.
            if (arc.anEndObjectId[e] != obj.nId || arc.anEndPoint[e] < 0)
                continue;
            if (bVertical)
                arc.aptEnd[e].y = Mirrored(arc.aptEnd[e].y, obj.yCenter);
            else
                arc.aptEnd[e].x = Mirrored(arc.aptEnd[e].x, obj.xCenter);
        }
    }
}

// The shift that brings an arc's end box onto the canvas.
POINT ArcShiftOnto(const ObjectRecord& o)
{
    const DocHeader& h = Doc().m_docHeader;
    // The ends can lie in either order, so they are sorted into low and high first. Control points
    // are not considered.
    const auto [x0, x1] = std::minmax(o.aptEnd[0].x, o.aptEnd[1].x);
    const auto [y0, y1] = std::minmax(o.aptEnd[0].y, o.aptEnd[1].y);
    return {RangeCorrection(x0, x1, h.nCanvasWidth), RangeCorrection(y0, y1, h.nCanvasHeight)};
}

} // namespace

StackResult MoveSelectionToFrontBack(bool bFront)
{
    CDocTables& doc = Doc();
    if (!HasMainSelection(doc))
        return StackResult::Done;
    const int count = doc.ObjectCount();
    std::vector<ObjectRecord> records;
    std::vector<ObjectWork> work;
    try {
        // Reserving for all objects up front means the later push_backs need no new memory, so a
        // shortage shows up before the table is touched.
        records.reserve(count);
        work.reserve(count);
    } catch (const std::bad_alloc&) {
        return StackResult::NoMemory;
    }
    const auto copyGroup = [&](bool bSelected) {
        for (int i = 0; i < count; ++i) {
            if (IsSelected(doc, i) != bSelected)
                continue;
            records.push_back(doc.m_pObjects[i]);
            work.push_back(doc.m_pObjectWork[i]);
        }
    };
    // The group copied first ends up behind. With A B C D and B, D selected, front gives A C B D
    // and back gives B D A C.
    copyGroup(!bFront);
    copyGroup(bFront);
    // Tested before anything is written back, so a mismatch leaves the document as it was.
    if (static_cast<int>(records.size()) != count)
        return StackResult::Lost;
    std::copy(records.begin(), records.end(), doc.m_pObjects);
    std::copy(work.begin(), work.end(), doc.m_pObjectWork);
    doc.m_docHeader.nMainSel = bFront ? count - 1 : 0;
    return StackResult::Done;
}

bool SwapSelectedPair()
{
    CDocTables& doc = Doc();
    // The lambda below fills pair without a bounds check and relies on this count.
    if (CountSelected(doc) != 2)
        return false;
    int pair[2] = {-1, -1};
    int k = 0;
    ForEachSelected(doc, [&](int i) { pair[k++] = i; });
    std::swap(doc.m_pObjects[pair[0]], doc.m_pObjects[pair[1]]);
    std::swap(doc.m_pObjectWork[pair[0]], doc.m_pObjectWork[pair[1]]);
    return true;
}

void RotateSelectionTo(bool bTextRect, bool bAdd, int nDegrees)
{
    const double r = nDegrees * (4.0 * std::atan(1.0)) / 180.0;
    ForEachSelected(Doc(), [&](int i) {
        ObjectRecord& o = Doc().m_pObjects[i];
        // This branch comes before the tests of kind, so in text-rectangle mode only the text
        // angle changes, with no clamping or rebuilding.
        if (bTextRect) {
            o.dTextAngle = Turned(o.dTextAngle, r, bAdd, nDegrees);
        } else if (o.nKind == OBJ_NODE) {
            o.dAngle = Turned(o.dAngle, r, bAdd, nDegrees);
            // The clamp follows the new angle and precedes the rebuild, so the outline is made
            // from the final centre.
            ClampObjectToCanvas(i, TRUE, TRUE);
            RebuildNode(i);
        } else if (o.nKind == OBJ_TEXT) {
            o.dAngle = Normalised(r);
        } else if (o.nKind == OBJ_ARC) {
            TurnArc(i, nDegrees, r);
        }
    });
}

void ReverseSelectedObjects(bool bVertical)
{
    ForEachSelected(Doc(), [&](int i) {
        ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind == OBJ_ARC) {
            // Arcs with an attached end are left alone here; ends on connection points are moved
            // with their object by MirrorEndsOnPoints.
            if (Shapes().m_arcSub.IsArcFree(i))
                MirrorArc(o, bVertical);
            return;
        }
        if ((o.nKind != OBJ_NODE && o.nKind != OBJ_TEXT) || (o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE))
            return;
        // With the centre at x 100, an end at 130 goes to 70. This comes before RebuildNode, which
        // updates the hanging ends once the flip is set.
        MirrorEndsOnPoints(i, bVertical);
        BOOL& flip = bVertical ? o.bFlipV : o.bFlipH;
        flip = flip ? FALSE : TRUE;
        RebuildNode(i);
    });
}

OutsideCount CountOutsideCanvas()
{
    OutsideCount n;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind == OBJ_ARC) {
            const POINT d = ArcShiftOnto(o);
            n.nArcs += (d.x != 0 || d.y != 0) ? 1 : 0;
        } else if (o.nKind == OBJ_NODE || o.nKind == OBJ_TEXT) {
            // The last argument is FALSE to test only; PullObjectsIntoCanvas passes TRUE to move
            // the object.
            n.nNodes += ClampObjectToCanvas(i, FALSE, FALSE) ? 1 : 0;
        }
    }
    return n;
}

OutsideCount PullObjectsIntoCanvas()
{
    // Counted before the loop moves anything, since objects already pulled back would no longer be
    // counted.
    const OutsideCount n = CountOutsideCanvas();
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind == OBJ_ARC) {
            const POINT d = ArcShiftOnto(o);
            if (d.x == 0 && d.y == 0)
                continue;
            // Both ends take the same shift, which keeps the line's length and slope unless a
            // coordinate saturates.
            for (POINT& p : o.aptEnd)
                p = POINT{SaturateToInt(int64_t{p.x} + d.x), SaturateToInt(int64_t{p.y} + d.y)};
            Shapes().m_arcSub.UpdateAttachedArcEnds(i);
        } else if (o.nKind == OBJ_NODE || o.nKind == OBJ_TEXT) {
            if (ClampObjectToCanvas(i, FALSE, TRUE))
                RebuildNode(i);
        }
    }
    return n;
}
