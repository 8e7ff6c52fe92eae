// Drop shadows: a copy of an object's outline, scaled about the object's centre by the
// shadow size, moved by the shadow offset and painted in the shadow colour before the
// object itself, with a hard edge or, with a blur range, a soft one. An object without
// fill and without line casts the shadow of its text instead.
//
// The soft shadow works in three work bitmaps of the decorated-text painter: pair 1
// (the background under the shadow and the result), pair 2 (the shadow picture) and
// pair 4 (the band along the outline that is blurred). Nothing else is kept.
#pragma once

#include "platform/WinTypes.h"

#include <QRect>
#include <cstdint>
#include <functional>
#include <utility>

class QPainter;
class WorkBitmapPair;

// How a text is drawn as the shadow of its letters: in the shadow colour, its node's
// centre moved by the shadow offset (document pixels). The record stays as it is.
struct TextCast {
    COLORREF crText = 0;
    int dx = 0;
    int dy = 0;
};

class DropShadow {
public:
    // Lays out the object's text if it has no layout yet and draws its text rectangles
    // as a paint draws them, cast as the text shadow asks. Without one, no text shadow
    // is drawn.
    using TextPainter = std::function<void(QPainter* pDC, int nIndex, const TextCast& cast)>;

    DropShadow(WorkBitmapPair& work1, WorkBitmapPair& work2, WorkBitmapPair& work4, TextPainter drawText = {})
        : m_work1(work1), m_work2(work2), m_work4(work4), m_drawText(std::move(drawText))
    {
    }

    // Draws the shadow of the object whose outline (drawing pixels) is apt[0..nCount-1]
    // with the figure code of DrawStyledLine; the box is the area around the object
    // (GetObjectBoundRect). TRUE when a shadow was drawn from the outline; FALSE for a
    // text shadow and when a work bitmap or a filter step fails (nothing drawn then).
    BOOL DrawShadow(QPainter* pDC, const POINT* apt, int nIndex, int nLeft, int nTop, int nWidth, int nHeight,
                    int nCount, int nFigure);

    // The colour the soft shadow is drawn against: black for a white shadow and for the
    // colours strictly between 0xF0A190 and 0xF116C0, white for every other.
    static COLORREF BackdropColour(COLORREF crShadow);

    // The area of a soft shadow in drawing pixels, in 64 bits: a damaged document can
    // make it larger than the int range.
    struct ShadowArea {
        int64_t left;
        int64_t top;
        int64_t width;
        int64_t height;
    };
    // The part of the area the soft shadow is worked out in: what the visible part of
    // the painter shows of it and a margin that the blur reads, so that the work bitmaps
    // never outgrow the paint however large the shadow. Empty when none of it shows.
    static QRect SoftShadowWorkArea(const ShadowArea& area, const QRect& visible, int nRange);

private:
    BOOL DrawSoftShadow(QPainter* pDC, int nIndex, const POINT* aptMoved, int nCount, int nFigure,
                        const ShadowArea& area, int nRange);
    void DrawTextShadow(QPainter* pDC, int nIndex);

    WorkBitmapPair& m_work1;
    WorkBitmapPair& m_work2;
    WorkBitmapPair& m_work4;
    TextPainter m_drawText;
};
