// The "SYS" switches the canvas reads when it paints and edits: whether a selected object
// shows its rotation circle, whether the grid lies over the objects instead of under
// them, and whether dragging an arc end takes the arc ends joined to it along ("Lock"). The application object is the one instance (a base of it: it reads and stores the
// switches with the other settings); code below the application reaches them through
// DisplaySwitches().
#pragma once

#include "document/RunInstance.h"
#include "platform/WinTypes.h"

class CDisplaySwitches : public RunInstance<CDisplaySwitches> {
public:
    BOOL m_bDspRound = TRUE;
    BOOL m_bGridForward = FALSE;
    BOOL m_bLock = TRUE;
};

// The display switches of this run (the application object's).
inline CDisplaySwitches& DisplaySwitches()
{
    return CDisplaySwitches::Get();
}
