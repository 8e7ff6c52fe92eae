// Plus objects for the pattern tests, on the 0..999 grid in the stored block format: each
// block a closed Bezier of straight segments, ended by its first point three times.
#pragma once

#include "app/CorvinApp.h"

#include <vector>

// Makes plus object nPlus one rectangular block (grid coordinates) in palette colour 1.
inline void MakeRectanglePlusObject(int nPlus, int x0, int y0, int x1, int y1)
{
    PlusObject& plus = theApp.m_pPlusObjects[nPlus];
    plus = PlusObject{};
    const POINT c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    std::vector<POINT> list;
    for (int k = 0; k < 4; ++k) {
        list.push_back(c[k]);
        list.push_back(c[k]);
        list.push_back(c[(k + 1) % 4]);
    }
    for (int k = 0; k < 3; ++k)
        list.push_back(c[0]);
    plus.nPoints = static_cast<int>(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        plus.ptPoints[i] = list[i];
    plus.anBlockPalette[0] = 1;
    plus.crPalette[0] = 0x00C0C0;
}
