/*
 * Answers questions about patterns from one constant table and edits stop arrays in place.
 * IsPattern, UsesStop, PatternName and Reverse look up the pattern's row through FindRow and treat
 * a missing row as no pattern. SetRainbow and ChangeBrightness ignore the pattern and work on the
 * whole array. No state is kept, so the calls need no order.
 */
#include "properties/GradeStops.h"

#include <algorithm>
#include <utility>

namespace GradeStops {

namespace {

struct PatternRow {
    int nPattern;
    const char16_t* name;
    unsigned usedStops;                    // bit k: stop k is used
    // Pairs left out of a row are {0, 0} as well, so a short list ends itself; a full list of
    // eight ends with the array.
    std::pair<int, int> reversePairs[8];   // {0, 0} ends the list
};

// Stops {0, 2} give binary 101, which is 5.
constexpr unsigned Bits(std::initializer_list<int> stops)
{
    unsigned bits = 0;
    for (int stop : stops)
        bits |= 1u << stop;
    return bits;
}

// Found by number and not by index, as the numbers jump from 6 to 10. A new pattern must be
// entered here and in PATTERNS, and each of its reverse pairs must name two different stops.
constexpr PatternRow kRows[14] = {
    {0, u"水平方向", Bits({0, 2}), {{0, 2}}},
    {1, u"垂直方向", Bits({0, 2}), {{0, 2}}},
    {2, u"水平方向（２分割）", Bits({0, 2, 4, 6}), {{0, 2}, {4, 6}}},
    {3, u"垂直方向（２分割）", Bits({0, 2, 5, 7}), {{0, 2}, {5, 7}}},
    {4, u"上下２段水平方向", Bits({0, 2, 4, 5, 6, 7, 8}), {{0, 2}, {4, 5}, {6, 7}}},
    {5, u"水平方向（４分割）", Bits({0, 2, 4, 6, 9, 10, 13, 14}), {{0, 2}, {4, 6}, {9, 13}, {10, 14}}},
    {6, u"垂直方向（４分割）", Bits({0, 2, 5, 7, 11, 12, 15, 16}), {{0, 2}, {5, 7}, {11, 15}, {12, 16}}},
    {10, u"左上から右下方向", Bits({0, 1, 2, 3}), {{0, 2}, {1, 3}}},
    {11, u"左下から右上方向", Bits({0, 1, 2, 3}), {{0, 2}, {1, 3}}},
    {12, u"対角線方向（４分割）", Bits({0, 1, 2, 3, 8}), {{0, 2}, {1, 3}}},
    {13, u"対角線方向（８分割）", Bits({0, 1, 2, 3, 4, 5, 6, 7, 8}), {{0, 2}, {1, 3}, {4, 6}, {5, 7}}},
    {14, u"水平方向（８分割）", Bits({0, 1, 2, 3, 4, 6, 9, 10, 13, 14}),
     {{0, 2}, {1, 3}, {4, 6}, {9, 13}, {10, 14}}},
    {15, u"垂直方向（８分割）", Bits({0, 1, 2, 3, 5, 7, 11, 12, 15, 16}),
     {{0, 2}, {1, 3}, {5, 7}, {11, 15}, {12, 16}}},
    {16, u"対角線方向（１６分割）", (1u << STOP_COUNT) - 1,
     {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {9, 13}, {10, 14}, {11, 15}, {12, 16}}},
};

const PatternRow* FindRow(int nPattern)
{
    for (const PatternRow& row : kRows) {
        if (row.nPattern == nPattern)
            return &row;
    }
    return nullptr;
}

// The clamp loses information: 253 made brighter is 255, and darker again gives 250.
int Shifted(int value, int delta) { return std::clamp(value + delta, 0, 255); }

} // namespace

bool IsPattern(int nPattern) { return FindRow(nPattern) != nullptr; }

bool UsesStop(int nPattern, int nStop)
{
    const PatternRow* row = FindRow(nPattern);
    // The range check comes before the shift, because shifting by a negative or too large count is
    // undefined.
    return row && nStop >= 0 && nStop < STOP_COUNT && (row->usedStops & (1u << nStop)) != 0;
}

QString PatternName(int nPattern)
{
    const PatternRow* row = FindRow(nPattern);
    return row ? QString::fromUtf16(row->name) : QString();
}

void Reverse(int nPattern, COLORREF acrStops[STOP_COUNT])
{
    const PatternRow* row = FindRow(nPattern);
    if (!row)
        return;
    // No stop stands in two pairs of a row, so the order of the swaps does not matter and a second
    // Reverse restores the colours.
    for (const auto& [a, b] : row->reversePairs) {
        if (a == b)
            break;
        std::swap(acrStops[a], acrStops[b]);
    }
}

void SetRainbow(COLORREF acrStops[STOP_COUNT])
{
    const COLORREF red = RGB(255, 0, 0), blue = RGB(0, 0, 255), yellow = RGB(255, 255, 0);
    const COLORREF orange = RGB(255, 130, 0), green = RGB(0, 255, 0);
    // By the cell positions in kStopAt, the stops of pattern 5 then read red, orange, yellow,
    // green, blue from left to right, and those of pattern 6 the same from top to bottom.
    acrStops[0] = red;
    for (int k : {1, 2, 3})
        acrStops[k] = blue;
    for (int k : {4, 5, 6, 7, 8})
        acrStops[k] = yellow;
    for (int k : {9, 11, 14, 16})
        acrStops[k] = orange;
    for (int k : {10, 12, 13, 15})
        acrStops[k] = green;
}

void ChangeBrightness(COLORREF acrStops[STOP_COUNT], bool bBrighter)
{
    const int delta = bBrighter ? 5 : -5;
    for (int k = 0; k < STOP_COUNT; ++k) {
        const COLORREF cr = acrStops[k];
        // RGB builds the value anew, so a high byte in the old colour is cleared.
        acrStops[k] = RGB(Shifted(GetRValue(cr), delta), Shifted(GetGValue(cr), delta), Shifted(GetBValue(cr), delta));
    }
}

} // namespace GradeStops
