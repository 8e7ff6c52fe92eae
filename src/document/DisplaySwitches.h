// The "SYS" display switches the canvas reads when it paints: whether a selected object
// shows its rotation circle and whether the grid lies over the objects instead of under
// them. The application object is the one instance (a base of it: it reads and stores the
// switches with the other settings); code below the application reaches them through
// DisplaySwitches().
#pragma once

#include "document/RunInstance.h"
#include "platform/WinTypes.h"

class CDisplaySwitches : public RunInstance<CDisplaySwitches> {
public:
    BOOL m_bDspRound = TRUE;
    BOOL m_bGridForward = FALSE;
};

// The display switches of this run (the application object's).
inline CDisplaySwitches& DisplaySwitches()
{
    return CDisplaySwitches::Get();
}
