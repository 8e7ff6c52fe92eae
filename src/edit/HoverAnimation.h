// The hover animation's geometry: up to ten comets (trails of eight dots) circling an
// object on turned elliptical orbits while the pointer rests on it. Everything here is
// computed once when the animation starts (orbits, the area they cover) or is a small
// rule of a tick (trail colours, which orbit points a trail covers, the next step); the
// view only paints the dots and runs the timer. Points are client pixels.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <cstdint>

constexpr int HOVER_ELEMENTS = 10;     // comets at most ("SYS" "PlayAnime" 0..10)
constexpr int HOVER_ORBIT_POINTS = 64; // points per orbit array
constexpr int HOVER_LOOP = 60;         // of which the closed loop uses 0..59
constexpr int HOVER_TRAIL = 8;         // dots per comet
constexpr POINT HOVER_HIDDEN{-1, -1};  // an orbit point behind the object

using HoverOrbit = std::array<POINT, HOVER_ORBIT_POINTS>;

// Milliseconds between frames for "SYS" "SpeedAnime" 0..4: 5, 15, 25, 35, 45.
int HoverInterval(int nSpeedAnime);
// Milliseconds between the frames the screen shows of comets that take a step every
// nStepMs, on a screen that refreshes every nRefreshMs: the fewest whole steps that come
// no more often than the screen refreshes, so that every frame moves the comets on by the
// same steps and none is drawn that the screen would not show.
int HoverFrameInterval(int nStepMs, int nRefreshMs);

// The colour of comet e (its head's trail starts there and darkens).
COLORREF HoverColour(int e);
// The eight pen colours of a comet: the first its own, each next one 8 darker in every
// channel (not below 0); a colour of none or black continues grey.
std::array<COLORREF, HOVER_TRAIL> HoverTrailColours(COLORREF crElement);

// The start angles in degrees of nCount comets from the first one's angle nFirst: each
// next one 120 x its number further on, taken back by one turn when past 359.
std::array<int, HOVER_ELEMENTS> HoverStartAngles(int nFirst, int nCount);

// The orbit inside the ellipse rectangle E turned by dAngle (radians) about E's centre,
// traced by a tenth of a radian at a time, loop points 0..59 from the left point over
// one half to the right point and back; a point right of the centre that falls inside
// the area A (the object) is HOVER_HIDDEN so that the comet passes behind it. FALSE for
// an ellipse whose half width or half height is 1 or less.
BOOL MakeHoverOrbit(const RECT& rcEllipse, const RECT& rcArea, double dAngle, HoverOrbit& out);

// The area the comets circle in client pixels: an arc's path rectangle, another object's
// box, moved by the scroll position and shrunk to the 100 x 100 square at its centre when
// it is larger than that both ways.
RECT HoverObjectArea(int n, POINT ptScroll);

// Everything a running animation draws from.
struct HoverOrbits {
    int nElements = 0;
    std::array<HoverOrbit, HOVER_ELEMENTS> apt{};
    RECT rcArea{}; // covers every drawn point and the dots' pens
};

// Prepares the animation of object n for the pointer at ptPointer (zoomed canvas pixels)
// with nElements comets, drawing its random sizes and first angle from the run-time
// generator seeded with nSeed (the view seeds it with the time). FALSE when nothing
// should play: no comets, a zoom too small for the random spreads, or an orbit that
// cannot be made.
BOOL PrepareHoverOrbits(int n, POINT ptPointer, POINT ptScroll, int nElements, uint32_t nSeed, HoverOrbits& out);

// The orbit index of trail dot k (0 the oldest, 7 the head) of a comet at nStep.
int HoverTrailIndex(int nStep, int k);
// The next step of comet e: even comets go forward, odd ones backward, round the loop.
int NextHoverStep(int e, int nStep);
