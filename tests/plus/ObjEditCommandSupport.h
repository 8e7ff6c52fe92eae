// A bare plus-object figure for the command tests: it counts the refreshes the dialog
// would make and answers the scale dialog itself, so no window is needed.
#pragma once

#include "PointSupport.h"
#include "TestSupport.h"
#include "plus/ObjEditFigure.h"

#include <initializer_list>
#include <vector>

class CommandFigure : public CObjEditFigure {
public:
    int pointCounts = 0;
    int selectionInfos = 0;
    int redraws = 0;

    // What the scale dialog answers: accepted with these ratios, or cancelled.
    bool scaleAccepted = true;
    float scaleH = 1.0f;
    float scaleV = 1.0f;
    int scaleAsked = 0;

    void UpdatePointCount() override { ++pointCounts; }
    void UpdateSelectionInfo() override { ++selectionInfos; }
    void RedrawCanvas() override { ++redraws; }
    BOOL AskScaleRatios(float& fRatioH, float& fRatioV) override
    {
        ++scaleAsked;
        fRatioH = scaleH;
        fRatioV = scaleV;
        return scaleAccepted ? TRUE : FALSE;
    }

    // Appends a closed block: its start, then (control, control, end) per segment, the
    // last end being the start again; the two copies of the start are added here.
    void Block(std::initializer_list<POINT> pointsUpToClosingEnd) { Block(std::vector<POINT>(pointsUpToClosingEnd)); }
    void Block(const std::vector<POINT>& pointsUpToClosingEnd)
    {
        for (const POINT& p : pointsUpToClosingEnd)
            m_ptPoints[m_nPoints++] = p;
        const POINT start = pointsUpToClosingEnd.front();
        m_ptPoints[m_nPoints++] = start;
        m_ptPoints[m_nPoints++] = start;
    }
    // The block the editor starts with: one segment, 6 points.
    void DefaultBlock() { Block({{500, 500}, {600, 600}, {400, 600}, {500, 500}}); }
    // A block of one segment whose points span the box (x0, y0)-(x1, y1).
    void BoxBlock(int x0, int y0, int x1, int y1) { Block({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}}); }

    void Select(std::initializer_list<int> indices, int nMain)
    {
        for (int i : indices)
            m_abSelected[i] = TRUE;
        m_nMainPoint = nMain;
    }
    // Selects block k as a click on it would: all its points, its start the main point.
    void SelectBlock(int k)
    {
        PlusBlockSpan span;
        if (!GetPlusBlockSpan(m_ptPoints, m_nPoints, k, span))
            return;
        for (int i = span.nStart; i < span.nStart + span.nCount; ++i)
            m_abSelected[i] = TRUE;
        m_nMainPoint = span.nStart;
        m_nSelBlock = k;
    }

    std::vector<POINT> All() const { return Points(m_ptPoints, m_nPoints); }
};

// Selected points among those in use.
inline int CountSelected(const CObjEditFigure& g)
{
    int n = 0;
    for (int i = 0; i < g.m_nPoints; ++i)
        n += g.m_abSelected[i] ? 1 : 0;
    return n;
}

// Every command test gets a fresh settings folder and a message recorder.
class ObjEditCommandTest : public IsolatedTest {
protected:
    CommandFigure f;
};
