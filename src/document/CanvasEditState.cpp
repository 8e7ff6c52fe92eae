/*
 * Puts the canvas editing state back to idle: each index gets its own "none" value, and the mode
 * flags are cleared in one loop.
 */
#include "document/CanvasEditState.h"

void CanvasEditState::ResetDragState()
{
    m_bArcPatternCopied = FALSE;
    m_bArcEndCopied = FALSE;
    m_nHoverObject = -1;
    m_nEditObject = -1;
    m_nSelEdge = -1;
    m_nHitObject = -1;
    m_nDecoRingDrag = -1;
    m_nDecoRadiusDrag = -1;
    m_anHotObject[0] = m_anHotObject[1] = -1;
    // Not -1, which already stands for the object's body.
    m_anHotPoint[0] = m_anHotPoint[1] = -2;
    m_ptResizeLast = {-1, -1};
    m_nArcPointHit = 0;
    // The list holds addresses, so the assignment reaches the members themselves; a flag left out
    // keeps its value.
    for (BOOL* flag : {&m_bEditResize, &m_bBandDrag, &m_bCanvasWidthDrag, &m_bCanvasHeightDrag, &m_bNodeMove,
                       &m_bTextRectResize, &m_bTextRectMove, &m_bNodeResize, &m_bArcMove, &m_bArcEndMove,
                       &m_bDecoTextMove, &m_bTextRectRotate, &m_bTextRectRadius, &m_bNodeRotate, &m_bNodeRadius,
                       &m_bArcRotate, &m_bArcRadius, &m_bShapeHandleDrag, &m_bBalloonTailDrag, &m_bPatternDrag,
                       &m_bPickColor, &m_bTextRectSelected, &m_bConsoleMoving, &m_bConsoleActive,
                       &m_bConsoleZooming})
        *flag = FALSE;
}
