// The area an object can paint on, in zoomed pixels: its turned box with a margin for
// handles and shadows. The drop shadows use it as their work box.
#pragma once

#include "platform/WinTypes.h"

// The object's zoomed box turned by its angle, inflated by 20 zoomed pixels on every
// side; a selected object narrower or lower than its round handle needs is widened
// symmetrically to that size.
RECT GetObjectBoundRect(int nIndex);
