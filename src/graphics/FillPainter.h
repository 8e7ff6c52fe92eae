// The fills of nodes: a closed figure filled with an object's face fill (one colour, a
// 17-stop gradation laid out as a tile over the figure's box, a random colour kept per
// object, a texture of the atlas) or, for the shaded faces of solids, with the shading
// colour; and the brushes the ornaments and the cut-out plate fill their own paths with.
//
// The painters keep nothing between calls; a gradation tile lives in work bitmap 1 (and
// its place in the brush's plane in the painter) until the next request replaces it, and
// the brush made from it is used at once.
#pragma once

#include "document/Records.h"
#include "graphics/FillContext.h"
#include "graphics/MathSub.h"
#include "platform/WinTypes.h"

#include <QBrush>
#include <cstdint>

class QPainter;

class FillPainter {
public:
    explicit FillPainter(const FillContext& context) : m_context(context) {}

    // Fills the figure (a Bezier list with bBezier, else a polygon filled by the winding
    // rule) with the object's face fill, without an outline. FALSE, with nothing drawn,
    // for no fill, an unknown fill kind and a gradation tile that cannot be made. A
    // gradation pattern of -1 (none chosen yet) draws as pattern 0; the record stays as
    // it is.
    BOOL FillNodePath(QPainter* pDC, int nIndex, const POINT* apt, int nCount, BOOL bBezier, BOOL bShade);

    // The brush of the face fill (bFace) or of the pattern fill over the box of the four
    // corner points. FALSE for no fill, an unknown kind or a failed tile.
    BOOL CreateFillBrush(QPainter* pDC, int nIndex, const POINT apt[4], QBrush& brush, BOOL bFace);

    // What FillBrush made of a fill kind.
    enum class FillBrushResult { Made, TileFailed, OtherKind };

    // The brush of the fill kinds that every filled face shares: FILL_SOLID in the fill
    // colour; FILL_GRADATION as a tile laid out over the box of the points, the turned
    // tile of object nTurnWith when that object is turned (-1: always the unturned tile),
    // a pattern of -1 drawn as 0; the light and dark random kinds in the generator's next
    // colour; the textures. The plus-object colours and any other kind are left to the
    // caller (OtherKind, the brush untouched).
    FillBrushResult FillBrush(QPainter* pDC, const FillSpec& fill, int nTurnWith, const POINT* apt, int nCount,
                              QBrush& brush);

    // The gradation tile of an unturned object in work bitmap 1, laid out so that a
    // brush of it shows the gradation exactly over rcBox, repeated beyond it. Only the
    // part that can show on pDC's device (within its clip, through its transform) is
    // made. FALSE for an empty box or a work bitmap that cannot be made.
    BOOL MakeGradationTile(QPainter* pDC, const COLORREF acrStops[17], int nPattern, const RECT& rcBox);

    // The same for a turned object: the gradation turned with it when its face fill
    // asks for that, otherwise unturned but wide enough for the turned figure.
    BOOL MakeTurnedGradationTile(int nIndex, QPainter* pDC, const COLORREF acrStops[17], int nPattern,
                                 const RECT& rcBox);

    // A pattern brush of work bitmap 1 (the last tile made), placed where that tile lies.
    QBrush TileBrush() const;

    // A pattern brush of a texture fill kind (101..900); white for an empty slot.
    QBrush TextureBrush(int nFillKind) const;

    // The shading colour of a solid's shaded faces: crShade unless automatic (-1); then
    // the base lowered by 64 in each channel, floored at 0, and grey for a black base
    // or a base of -1.
    static COLORREF ShadeColour(COLORREF crShade, COLORREF crBase);

    // The light (kind 3) or dark (kind 4) random colour of an object: the generator is
    // seeded with the id first, so the colour is the same at every paint.
    static COLORREF RandomFillColour(int nId, int nFillKind);

private:
    QBrush Anchored(QBrush brush) const;
    // The tile of a gradation drawn over the box at (left, top), width x height in the
    // brush's plane (the painter's coordinates less the scroll position) and repeated
    // every box: the part that can show, or one whole box when that is smaller.
    BOOL MakeRepeatedGradation(QPainter* pDC, const COLORREF acrStops[17], int nPattern, int64_t left, int64_t top,
                               int64_t width, int64_t height);

    // The tile of the s x s gradation turned by dAngle (as a work bitmap's Rotate turns
    // it) centred on (cx, cy) and repeated every turned bound: the part that can show.
    BOOL MakeTurnedGradation(QPainter* pDC, const COLORREF acrStops[17], int nPattern, double dAngle, int s,
                             int64_t cx, int64_t cy);
    // Draws the window of that turned gradation (in its turned pixels) into the `into`
    // part of the tile in work bitmap 1.
    BOOL TurnGradationWindow(QPainter* pDC, const COLORREF acrStops[17], int nPattern, int s,
                             const CMathSub::TurnedBound& bound, double dAngle, const QRect& window,
                             const QRect& into);

    FillContext m_context;
    // Where the last tile starts in the brush's plane.
    struct {
        int64_t x = 0, y = 0;
    } m_tileOrigin;
};
