// The arc whose pattern the pattern drags are tried on.
#pragma once

#include "app/CorvinApp.h"
#include "document/Records.h"
#include "view/CorvinView.h"

#include <QPoint>

// Gives arc a the pattern of plus object 0 (the document then holds one), 60 x 40,
// `distance` along the arc and `inner` across it.
inline void GiveArcPattern(int a, int distance, int inner)
{
    theApp.m_docHeader.nPlusObjectCount = 1;
    ObjectRecord& o = theApp.m_pObjects[a];
    o.bPattern = TRUE;
    o.nPatternKind = 0;
    o.nPatternWidth = 60;
    o.nPatternHeight = 40;
    o.nPatternDistance = distance;
    o.nPatternInner = inner;
}

// The client point of the centre of arc a's pattern as the last paint placed it.
inline QPoint PatternCentre(const CCorvinView& view, int a)
{
    const RECT& pat = theApp.m_pObjectWork[a].rcPattern;
    const POINT origin = view.CanvasToClient(POINT{0, 0});
    return QPoint(origin.x + (pat.left + pat.right) / 2, origin.y + (pat.top + pat.bottom) / 2);
}
