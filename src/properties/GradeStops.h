// The 17 stops of a gradation as the gradation dialog edits them: which stops each
// pattern uses, the pattern names, and the dialog's colour commands (reverse, rainbow,
// brighter and darker). Pure functions over a stop array, so that the dialog's buttons
// and the tests share them.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

namespace GradeStops {

constexpr int STOP_COUNT = 17;
// The pattern numbers that have a button, in button order (7, 8 and 9 are no patterns).
constexpr int PATTERNS[14] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};

// TRUE for 0..6 and 10..16.
bool IsPattern(int nPattern);
// Whether the pattern places a colour at the stop; false for every stop of a number
// that is no pattern.
bool UsesStop(int nPattern, int nStop);
// "水平方向", "垂直方向", ...; empty for a number that is no pattern.
QString PatternName(int nPattern);

// Swaps the colours of the stops that face each other across the centre in the
// pattern (for pattern 4 the top with the right and the bottom with the left middle).
// Stop 8 never moves; a number that is no pattern swaps nothing.
void Reverse(int nPattern, COLORREF acrStops[STOP_COUNT]);
// The rainbow preset over all 17 stops (pattern 16 shows every one of them).
void SetRainbow(COLORREF acrStops[STOP_COUNT]);
// Adds 5 to (bBrighter) or takes 5 from each of red, green and blue of every stop,
// used or not, clamped to 0..255.
void ChangeBrightness(COLORREF acrStops[STOP_COUNT], bool bBrighter);

} // namespace GradeStops
