/*
 * Turns a pointer movement about a centre into a signed zoom step, from the difference of two
 * angles.
 */
#include "edit/ConsoleRing.h"

#include <cmath>
#include <numbers>

int ConsoleRingStep(POINT centre, POINT prev, POINT now)
{
    const double a = std::atan2(static_cast<double>(now.y - centre.y), static_cast<double>(now.x - centre.x));
    const double b = std::atan2(static_cast<double>(prev.y - centre.y), static_cast<double>(prev.x - centre.x));
    // From 3.1 to -3.1 radians this is -6.2; adding a full turn leaves 0.083, a step of 8.
    double swept = a - b;
    if (swept > std::numbers::pi)
        swept -= 2.0 * std::numbers::pi;
    else if (swept < -std::numbers::pi)
        swept += 2.0 * std::numbers::pi;
    return static_cast<int>(swept * 100.0);
}
