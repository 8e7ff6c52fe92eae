// Opening a folder in the desktop's file manager, as the recent-file list and the image
// export offer it after a file was found or written.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

// Shows the folder of strPath (everything before its last "/") in the desktop's file
// manager; message 30048 (the folder and why) and FALSE when it cannot be started.
BOOL OpenExplorer(const QString& strPath);
