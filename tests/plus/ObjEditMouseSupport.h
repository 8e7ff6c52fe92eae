// A bare editor figure for the mouse and key tests: the refresh hooks only count and
// remember what the dialog would have done.
#pragma once

#include "plus/ObjEditFigure.h"

#include <QPoint>
#include <vector>

namespace objedit_test {

// The canvas of the tests: 999 pixels square, so canvas pixels equal grid units.
constexpr int kLeft = 10;
constexpr int kTop = 20;

// A grid (and canvas) position as the dialog client point the mouse would be at.
inline QPoint At(int x, int y)
{
    return {kLeft + x, kTop + y};
}

class FigureProbe : public CObjEditFigure {
public:
    FigureProbe() { m_rcCanvas = QRect(kLeft, kTop, 999, 999); }

    int nRedraws = 0;
    int nSelectionInfo = 0;
    int nFocusTaken = 0;
    int nCursor = -1;
    QPoint ptCursorMovedTo{-1, -1};
    int nMenu = -1;
    QPoint ptMenu;
    Qt::KeyboardModifiers keyMods;

    void UpdateSelectionInfo() override { ++nSelectionInfo; }
    void RedrawCanvas() override { ++nRedraws; }
    void SetCanvasCursor(int nCursorId) override { nCursor = nCursorId; }
    void SetCursorPos(const QPoint& ptClient) override { ptCursorMovedTo = ptClient; }
    void ShowContextMenu(int nPopup, const QPoint& ptClient) override
    {
        nMenu = nPopup;
        ptMenu = ptClient;
    }
    void TakeCanvasFocus() override { ++nFocusTaken; }
    Qt::KeyboardModifiers KeyModifiers() const override { return keyMods; }
};

// Appends a closed block along the sides of a rectangle, clockwise from its top-left
// corner, each side one straight segment with its control points at the thirds:
// 15 points, of which 0..11 are drawn (3, 6 and 9 the other corners).
inline void AddBox(CObjEditFigure& f, int l, int t, int r, int b)
{
    const POINT corners[5] = {{l, t}, {r, t}, {r, b}, {l, b}, {l, t}};
    f.m_ptPoints[f.m_nPoints++] = corners[0];
    for (int side = 0; side < 4; ++side) {
        const POINT& a = corners[side];
        const POINT& z = corners[side + 1];
        f.m_ptPoints[f.m_nPoints++] = {a.x + (z.x - a.x) / 3, a.y + (z.y - a.y) / 3};
        f.m_ptPoints[f.m_nPoints++] = {a.x + (z.x - a.x) * 2 / 3, a.y + (z.y - a.y) * 2 / 3};
        f.m_ptPoints[f.m_nPoints++] = z;
    }
    f.m_ptPoints[f.m_nPoints++] = corners[0];
    f.m_ptPoints[f.m_nPoints++] = corners[0];
}

inline std::vector<int> SelectedPoints(const CObjEditFigure& f)
{
    std::vector<int> selected;
    for (int i = 0; i < MAX_PLUS_POINTS; ++i)
        if (f.m_abSelected[i])
            selected.push_back(i);
    return selected;
}

// first, first + 1, ..., last - 1.
inline std::vector<int> Range(int first, int last)
{
    std::vector<int> indices;
    for (int i = first; i < last; ++i)
        indices.push_back(i);
    return indices;
}

} // namespace objedit_test
