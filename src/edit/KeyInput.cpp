// The keyboard and wheel rules of the canvas (see KeyInput.h).
#include "edit/KeyInput.h"

#include "edit/Selection.h"
#include "graphics/MathSub.h"

#include <algorithm>
#include <climits>
#include <cstdint>

double WheelKeyStep(double nStep, double nFine, unsigned nKeyState)
{
    // The state is matched as a whole, not bit by bit, so Ctrl held together with a mouse button
    // gives the plain nStep.
    switch (nKeyState) {
    case MK_WHEEL_CONTROL: return nFine;
    case MK_WHEEL_CONTROL | MK_WHEEL_SHIFT: return -nFine;
    case MK_WHEEL_RBUTTON: return -nStep;
    default: return nStep;
    }
}

double WheelSignedStep(double step, bool bTowardsUser)
{
    return bTowardsUser ? step : -step;
}

bool WheelScrollsAcross(unsigned nKeyState)
{
    return nKeyState == MK_WHEEL_SHIFT || nKeyState == (MK_WHEEL_CONTROL | MK_WHEEL_SHIFT)
        || nKeyState == MK_WHEEL_RBUTTON;
}

int NextTabObject(int nMain, int nCount, bool bBack)
{
    if (nMain < 0 || nMain >= nCount || nCount < 2)
        return -1;
    // With 5 objects, Tab goes from 4 to 0 and back from 0 to 4.
    const int n = nMain + (bBack ? -1 : 1);
    if (n < 0)
        return nCount - 1;
    return n >= nCount ? 0 : n;
}

int NextSelEdge(int nEdge, bool bBack)
{
    const int n = nEdge + (bBack ? -1 : 1);
    if (n < 0)
        return 3;
    return n > 3 ? 0 : n;
}

POINT TabAnchor(const CDocTables& doc, int n)
{
    const ObjectRecord& o = doc.m_pObjects[n];
    if (o.nKind == OBJ_ARC)
        return CMathSub::GetCenterPoint(o.aptEnd[0], o.aptEnd[1]);
    return POINT{o.xCenter, o.yCenter};
}

int FindTextBoxAt(const CDocTables& doc, int x, int y)
{
    const POINT p{x, y};
    // Runs from the end of the table because later objects lie on top.
    for (int i = doc.ObjectCount() - 1; i >= 0; --i) {
        const POINT* c = doc.m_pObjectWork[i].ptTextBox;
        // Each call tests one pair of opposite sides. A point that passes both lies in the box,
        // even when the box is turned.
        if (CMathSub::IsBetweenLines(p, c[0], c[1], c[2], c[3]) && CMathSub::IsBetweenLines(p, c[1], c[2], c[3], c[0]))
            return i;
    }
    return -1;
}

bool StepSelectedFontSizes(CDocTables& doc, int nDelta)
{
    if (!HasMainSelection(doc))
        return false;
    bool bChanged = false;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (o.szText[0] == '\0')
            return;
        // Never below 1: a text of size 0 or less cannot be laid out or read back.
        const int64_t size = std::clamp<int64_t>(static_cast<int64_t>(o.nFontSize) + nDelta, 1, INT_MAX);
        // A text already at size 1 stays there on a downward step, so it keeps its layout and does
        // not count as a change. Size 3 with a step of -5 becomes 1.
        if (size == o.nFontSize)
            return;
        o.nFontSize = static_cast<int32_t>(size);
        // A line count of 0 is the mark that the text has to be laid out again at its new size.
        doc.m_pObjectWork[i].nTextLines = 0;
        bChanged = true;
    });
    return bChanged;
}
