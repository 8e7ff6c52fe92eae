// The arc object: computes arc paths from their records, draws arcs, and offers the
// view the shape-side operations of arc editing (handles, reshaping, attachment
// queries, recalculation in dependency order). One instance lives in the application
// object; all data lives in the object tables and the work records.
//
// The view's part in arc editing (undo snapshot, redraw, the drag state) is reached
// through the canvas host (document/CanvasHost.h).
//
// The methods live in several files by area: ArcSub.cpp (look-ups),
// ArcSubPath.cpp (paths and automatic end placement), ArcSubDraw.cpp (drawing, end
// decorations, patterns, mountain and wave strokes), ArcSubStroke.cpp (rail, bead and
// wide-curve strokes), ArcSubAttach.cpp (attachment queries, handles, reshaping,
// defaults, recalculation). Keep each area's declarations in its own block below.
#pragma once

#include "document/Records.h"

class AttachedEndIndex;
class CNodeSub;
class QPainter;

// Room for every arc end of a full table: FindAttachedArcs never lists more.
constexpr int MAX_ATTACHED_ENDS = 2 * OBJECT_SLOTS;

class CArcSub {
public:
    // The node object computes the outlines arcs attach to and lends its painters.
    explicit CArcSub(CNodeSub& nodes) : m_nodes(nodes) {}

    // ---- Look-ups (ArcSub.cpp)
    // Index of the first object in use with that id, -1 when none.
    static int FindObjectIndex(int nId);
    // While one lives, FindObjectIndex looks the ids up in an index of the table made as
    // it began, not object by object: for the computation of every path, which looks up
    // both ends of each arc and changes no id and no count.
    class IdIndexScope {
    public:
        IdIndexScope();
        ~IdIndexScope();
        IdIndexScope(const IdIndexScope&) = delete;
        IdIndexScope& operator=(const IdIndexScope&) = delete;

    private:
        bool m_bOwner = false;
    };

    // ---- Paths (ArcSubPath.cpp)
    // Computes the path, handles, mark segments and drawn ends of arc n into its work
    // record. pDC is only handed on to the arcs computed on the way.
    void CalcArcPoints(QPainter* pDC, int n);
    // The base of the arrow at end nEnd: the tip moved towards ptPrev by the arrow
    // length. The tip itself when the two points coincide.
    POINT GetArrowBase(int n, int nEnd, const POINT& ptPrev, const POINT& ptTip);
    // Automatic placement of the ends hanging on a node outline. nStart / nEnd are the
    // target indexes (-1 free); ptStart / ptEnd receive the placed points.
    BOOL PlaceAutoEndsOrthogonal(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd,
                                 BOOL bStartVertical, BOOL bEndVertical);
    BOOL PlaceAutoEndsParallel(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd, BOOL bVertical);
    BOOL PlaceAutoEndsDirect(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd);
    BOOL PlaceAutoEndsCurve(int n, int nStart, int nEnd, POINT& ptStart, POINT& ptEnd);

    // ---- Drawing (ArcSubDraw.cpp)
    // Paints arc n; bExport leaves out every selection mark (image export, printing).
    void DrawArc(QPainter* pDC, int n, BOOL bExport);
    void DrawArcEnd(QPainter* pDC, int n, int nEnd, const POINT& ptTip, const POINT& ptBase);
    // The arrow triangle of end nEnd (base corner, tip, other base corner, first again);
    // FALSE when tip and base coincide and the triangle has no direction.
    BOOL GetArrowTriangle(int n, int nEnd, const POINT& ptTip, const POINT& ptBase, POINT apt[4]);
    void DrawCircleSquareEnd(QPainter* pDC, int n, int nEnd, const POINT& ptFirst, const POINT& ptLast);
    void DrawArcPattern(QPainter* pDC, int n, int x, int y);
    void DrawMountainArc(QPainter* pDC, int n, const POINT& ptStart, const POINT& ptEnd);
    void DrawWaveArc(QPainter* pDC, int n, const POINT& ptStart, const POINT& ptEnd);
    void DrawRotationCircle(QPainter* pDC, int n);

    // ---- Rail, bead and wide-curve strokes (ArcSubStroke.cpp)
    // apt: the 10 path points as DrawArc draws them.
    void DrawRailArc(QPainter* pDC, int n, const POINT* apt);
    void DrawWideCurve(QPainter* pDC, int n, const POINT* apt);

    // ---- Attachment, handles, reshaping, recalculation (ArcSubAttach.cpp)
    int HitTestArcPoint(int x, int y);
    BOOL BeginPointDrag(int x, int y);
    static BOOL IsCurveType(int n);
    static BOOL IsFreeShapeType(int n);
    BOOL CanAttachEnd(int n, int nEnd, int nTargetId);
    BOOL IsPointConnected(int n, int nPoint);
    BOOL IsArcFree(int n);
    // Lists the arc ends attached at point nPoint of the object with id nId, in table
    // order: arc index and end (0 start, 1 end). At most nCapacity entries are written.
    void FindAttachedArcs(int nId, int nPoint, int& nCount, int* anArc, int* anEnd,
                          int nCapacity = MAX_ATTACHED_ENDS);
    double GetArcDirection(int n);
    void ReshapeByKeys(int dx, int dy);
    void Straighten();
    void DropShapeHandle(int x, int y);
    void SetDefaultShapeParams(int n);
    // The arc ends hanging on object n placed on its connection points (the ends on a
    // node's body on its centre). An operation on many objects passes one index of the
    // ends for all of them.
    void UpdateAttachedArcEnds(int n);
    void UpdateAttachedArcEnds(int n, const AttachedEndIndex& ends);
    void RecalcAllArcs();

private:
    // The plus object k mapped into the pattern quad and drawn with the arc's pattern
    // fill, framed lw pixels wide.
    void DrawPatternFigure(QPainter* pDC, int n, int k, const POINT* quad, int lw);

    CNodeSub& m_nodes;
    // Arcs whose path computation is running: an arc hanging on an arc that is being
    // computed reads its points as they are instead of computing it again.
    bool m_abComputing[OBJECT_SLOTS] = {};
};
