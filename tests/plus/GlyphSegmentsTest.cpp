// Glyph records turned into cubic blocks: the segment converters and the record walk,
// on records written by hand.
#include "plus/GlyphSegments.h"

#include "GlyphRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Lets a braced point list stand inside an EXPECT macro: the call's parentheses keep its commas
// from splitting the macro's arguments.
std::vector<POINT> P(std::initializer_list<POINT> pts)
{
    return pts;
}

bool Same(const std::vector<POINT>& a, const std::vector<POINT>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

TEST(GlyphSegmentsTest, FixedValuesRoundHalvesUp)
{
    // 0x00018000 is 1.5 and goes up to 2; one unit less already goes down to 1.
    EXPECT_EQ(FixedToInt(0x00018000), 2);
    EXPECT_EQ(FixedToInt(0x00017FFF), 1);
    EXPECT_EQ(FixedToInt(-0x00018000), -1); // -1.5: integer part -2, half up
    EXPECT_EQ(FixedToInt(-0x00010000), -1);
}

TEST(GlyphSegmentsTest, ALineBecomesAStraightCubicWithItsControlsOnTheEnds)
{
    std::vector<POINT> out;
    const FixedPoint to = Fx(10, 0);
    EXPECT_EQ(LineToBezier(out, &to, 1, Fx(0, 0)), 3);
    // The controls are crossed: the first lies on the line's end and the second on its start.
    EXPECT_TRUE(Same(out, P({{10, 0}, {0, 0}, {10, 0}})));
}

TEST(GlyphSegmentsTest, AQuadraticOfThreePointsMakesTwoPiecesMeetingAtTheMidpoint)
{
    std::vector<POINT> out;
    const FixedPoint pts[3] = {Fx(30, 30), Fx(60, 0), Fx(90, 30)};
    // Each control lies two thirds of the way from an end of the piece to its quadratic control.
    // For the first piece that is (20,20) from A and (35,25) from C; the second runs from (45,15)
    // by way of (60,0) to (90,30), which gives (55,5) and (70,10).
    EXPECT_EQ(QSplineToBezier(out, pts, 3, Fx(0, 0)), 6);
    ASSERT_EQ(out.size(), 6u);
    // First piece A (0,0), B (30,30), C = midpoint (45,15).
    EXPECT_TRUE(Same(out, P({{20, 20}, {35, 25}, {45, 15}, {55, 5}, {70, 10}, {90, 30}})));
    EXPECT_EQ(QSplineToBezier(out, pts, 0, Fx(0, 0)), 0);
}

TEST(GlyphSegmentsTest, CubicRecordsAreTakenAsTheyAre)
{
    std::vector<POINT> out;
    const FixedPoint pts[4] = {Fx(1, 2), Fx(3, 4), Fx(5, 6), Fx(7, 8)};
    EXPECT_EQ(CSplineToBezier(out, pts, 4), 3); // the point after the last whole segment is left out
    EXPECT_TRUE(Same(out, P({{1, 2}, {3, 4}, {5, 6}})));
}

TEST(GlyphSegmentsTest, TheWalkClosesContoursTurnsYDownAndEndsBlocksWithTwoCopies)
{
    Records r;
    r.Contour(Fx(0, 0));
    r.Curve(GLYPH_PRIM_LINE, {Fx(10, 0), Fx(10, 10)}); // open: a closing line is added
    r.Contour(Fx(0, 0));
    r.Curve(GLYPH_PRIM_CSPLINE, {Fx(0, 5), Fx(5, 5), Fx(0, 0)});
    std::vector<POINT> pts;
    int contours = 0;
    EXPECT_EQ(ConvertGlyphRecords(r.bytes.data(), static_cast<int>(r.bytes.size()), pts, contours),
              GlyphConversion::Done);
    EXPECT_EQ(contours, 2);
    // The start point, three points for each of the three lines (the closing one included) and two
    // copies of the last point make 12. Record y 10 comes out as -10.
    const std::vector<POINT> first = {{0, 0},    {10, 0},  {0, 0},  {10, 0}, {10, -10}, {10, 0},  {10, -10},
                                      {0, 0},    {10, -10}, {0, 0},  {0, 0},  {0, 0}};
    // This contour already ends on its start, so no closing line is added: 1 + 3 + 2 = 6 points.
    const std::vector<POINT> second = {{0, 0}, {0, -5}, {5, -5}, {0, 0}, {0, 0}, {0, 0}};
    std::vector<POINT> expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_TRUE(Same(pts, expected));
}

TEST(GlyphSegmentsTest, DamagedRecordsEndTheWalkWithoutReadingBeyondThem)
{
    Records r;
    r.Contour(Fx(0, 0));
    r.Curve(GLYPH_PRIM_LINE, {Fx(4, 0), Fx(4, 4)});
    const std::vector<uint8_t> whole = r.bytes;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int contours;
    };
    std::vector<Case> cases;
    // The size field still says 36 while 33 bytes are left, so the contour is not counted.
    cases.push_back({"cut inside the contour", std::vector<uint8_t>(whole.begin(), whole.end() - 3), 0});
    std::vector<uint8_t> wrongType = whole;
    // Byte 4 is the low byte of the type, which follows the four size bytes.
    wrongType[4] = 25;
    cases.push_back({"not a polygon header", wrongType, 0});
    std::vector<uint8_t> hugeCount = whole;
    // The count follows the record's two type bytes. The contour's own header is intact, so the
    // contour still counts as one although its curve cannot be read.
    hugeCount[GLYPH_HEADER_BYTES + 2] = 0xFF; // a record claiming 255 points
    cases.push_back({"a record running past its contour", hugeCount, 1});
    std::vector<uint8_t> smallSize = whole;
    smallSize[0] = 3;
    cases.push_back({"a contour smaller than its header", smallSize, 0});
    for (const Case& c : cases) {
        std::vector<POINT> pts;
        // Starting at -1 shows that the walk sets the count itself, even when it stops at the
        // first header.
        int contours = -1;
        ConvertGlyphRecords(c.bytes.data(), static_cast<int>(c.bytes.size()), pts, contours);
        EXPECT_EQ(contours, c.contours) << c.what;
        // A finished block has a start, three points per segment and two end copies, so its size
        // is a multiple of three; a remainder would mean a half-written block.
        EXPECT_EQ(pts.size() % 3, 0u) << c.what;
    }
}

} // namespace
