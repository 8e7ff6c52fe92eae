// A move drag released within this many pixels of where it grabbed, in both directions,
// is a click however the hand shook: nothing moves and no undo step is taken. Nodes, their
// separated text rectangles, arcs and decorated texts keep this one rule.
#pragma once

#include <cstdlib>

constexpr int MOVE_CLICK_SLACK = 2;

inline bool IsClickNotMove(int dx, int dy)
{
    return std::abs(dx) <= MOVE_CLICK_SLACK && std::abs(dy) <= MOVE_CLICK_SLACK;
}
