// How far a node's figure reaches: the bound of its outline points, marks (-1, -1) left out
// wherever they lie among them, and of its box corners, widened by its line.
#include "ShapeBoxFixture.h"

#include "shapes/FigureReach.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NodeReach : public ShapeNodeTest {
protected:
    void SetUp() override
    {
        ShapeNodeTest::SetUp();
        theApp.m_docHeader.fZoom = 1.0f;
        MakeNode(0, SHAPE_RECT, BoxQuad(100, 100));
        SetCorners(POINT{50, 50});
    }

    static void SetCorners(POINT p)
    {
        for (POINT& c : Work(0).ptBox)
            c = p;
    }

    // The reach the points and the corners at (50, 50) give: their bound widened as the
    // reach of the corners alone is.
    static QRect Expected(const std::vector<POINT>& points, int grow)
    {
        QRect bound(50, 50, 1, 1);
        for (const POINT& p : points)
            bound |= QRect(p.x, p.y, 1, 1);
        return bound.adjusted(-grow, -grow, grow, grow);
    }
};

TEST_F(NodeReach, EveryPointButTheMarksCountsWhereverItLies)
{
    const std::optional<QRect> cornersAlone = FigureReach(0);
    ASSERT_TRUE(cornersAlone);
    const int grow = 50 - cornersAlone->left();
    ASSERT_GT(grow, 0);

    // Slots at the start, in pairs' first and second place, and the last (the count is odd).
    const int places[] = {0, 1, 2, 119, 120, 239, 240};
    // Far each way, and points sharing one coordinate with a mark, which are no marks.
    const POINT points[] = {{900, 60}, {-700, 60}, {60, 800}, {60, -600}, {-1, 700}, {400, -1}, {-1, -1}};
    for (const int slot : places) {
        for (const POINT p : points) {
            ClearWork(0);
            SetCorners(POINT{50, 50});
            // A few points elsewhere, marks between them.
            Work(0).ptOutline[5] = POINT{70, 80};
            Work(0).ptOutline[6] = POINT{30, 20};
            Work(0).ptOutline[slot] = p;
            std::vector<POINT> used = {{70, 80}, {30, 20}};
            if (slot == 5 || slot == 6)
                used.erase(used.begin() + (slot - 5));
            if (!(p.x == -1 && p.y == -1))
                used.push_back(p);
            const std::optional<QRect> reach = FigureReach(0);
            ASSERT_TRUE(reach);
            EXPECT_EQ(*reach, Expected(used, grow)) << "slot " << slot << " point " << p.x << ", " << p.y;
        }
    }
}

TEST_F(NodeReach, AnOutlineFullOfPointsReachesTheirBound)
{
    const std::optional<QRect> cornersAlone = FigureReach(0);
    ASSERT_TRUE(cornersAlone);
    const int grow = 50 - cornersAlone->left();
    std::vector<POINT> used;
    for (int k = 0; k < MAX_OUTLINE_POINTS; ++k) {
        // A spiral out and back: the extremes fall on slots of every kind.
        const POINT p{50 + (k % 37) * ((k % 2) ? 7 : -5), 50 + (k % 23) * ((k % 3) ? 4 : -9)};
        Work(0).ptOutline[k] = p;
        used.push_back(p);
    }
    const std::optional<QRect> reach = FigureReach(0);
    ASSERT_TRUE(reach);
    EXPECT_EQ(*reach, Expected(used, grow));
}

} // namespace
