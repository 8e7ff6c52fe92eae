// The shell's icons, from the resources in res/icons.
#pragma once

#include <QIcon>

// The application's icon (the window, the about box, the desktop launcher).
QIcon AppIcon();
// The property pane's small icon; the high-colour one when hiColor is set.
QIcon PropertiesIcon(bool hiColor);
