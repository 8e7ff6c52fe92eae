// The folder where the picture code keeps its work files ("temp.jpeg", "tmp.bmp",
// "tmp.jpeg", "temp.gif"). Every picture function asks this one place, so that it can
// follow the application's own work folder helper once that is shared.
#pragma once

#include <QString>

// The per-user work folder under the system's temporary folder, created on demand with
// mode 0700 (an existing one of this user is closed to others) and refused when it is
// not a real folder owned by this user. Empty after message 30002 when it cannot be had.
QString PictureWorkFolder();
