// The redraw rectangle of an object, widened for the rotation ring while it is selected.
#include "DocumentTest.h"
#include "app/CorvinApp.h"
#include "document/Records.h"
#include "graphics/ObjectBounds.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class ObjectBoundsTest : public DocumentTest {};

// The ring is drawn with its radius kept in 40 .. 140, so the rectangle is widened for that
// radius, not for one read from a damaged file; an ordinary radius widens it as stored.
TEST_F(ObjectBoundsTest, SelectedObjectMakesRoomForTheRingItShows)
{
    const int i = AddBlankNode(SHAPE_RECT, 300, 200, 10, 10); // 60 x 60 with the margin
    Work(i).bSelected = TRUE;
    struct Case {
        int stored;
        RECT bound;
    } const cases[] = {
        {60, {230, 135, 370, 265}},       {40, {250, 155, 350, 245}},  {140, {150, 55, 450, 345}},
        {20000000, {150, 55, 450, 345}}, {0, {250, 155, 350, 245}},   {-5, {250, 155, 350, 245}},
    };
    for (const Case& c : cases) {
        Rec(i).nRoundRadius = c.stored;
        const RECT rc = GetObjectBoundRect(i);
        EXPECT_EQ((QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top)),
                  (QRect(c.bound.left, c.bound.top, c.bound.right - c.bound.left, c.bound.bottom - c.bound.top)))
            << c.stored;
    }
    Work(i).bSelected = FALSE;
    Rec(i).nRoundRadius = 20000000;
    const RECT rc = GetObjectBoundRect(i);
    EXPECT_EQ((QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top)), (QRect(270, 170, 60, 60)));
}

// A damaged record's centre and half sizes reach the ends of the int range: the sums
// saturate there instead of wrapping round (the sanitizer stops on an overflow), and the
// rectangle keeps its sides in order.
TEST_F(ObjectBoundsTest, DamagedBoxSaturatesAtTheEndsOfTheRange)
{
    const int i = AddBlankNode(SHAPE_RECT, 0, 0, 10, 10);
    Work(i).bSelected = TRUE;
    struct Case {
        int x, halfW;
        float zoom;
    } const cases[] = {{0, 2000000000, 1.0f}, {INT_MAX, INT_MAX, 4.0f}, {INT_MIN, INT_MAX, 4.0f}, {-5, 1, 0.08f}};
    for (const Case& c : cases) {
        Rec(i).xCenter = c.x;
        Rec(i).nHalfWidth = c.halfW;
        theApp.m_docHeader.fZoom = c.zoom;
        const RECT rc = GetObjectBoundRect(i);
        EXPECT_LE(rc.left, rc.right) << c.x << " " << c.halfW;
        EXPECT_LE(rc.top, rc.bottom) << c.x << " " << c.halfW;
    }
}

} // namespace
