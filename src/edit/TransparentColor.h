// The transparent colour of an image object picked from the canvas.
#pragma once

#include "document/DocTables.h"
#include "platform/WinTypes.h"

#include <functional>

// Pictures at least this large in both directions (and with more than 256 colours)
// grow in memory when a colour of theirs becomes transparent: the user is asked first.
constexpr int PICK_QUESTION_SIZE = 390;

// Makes the colour c (as the screen shows it at the picked point) the transparent
// colour of image object n. For an image without one yet whose picture is large and
// has more than 256 colours, fnAsk() (IDYES, IDNO or IDCANCEL to message 30050) decides:
// Yes keeps the picture; No reduces it to a 256-colour transparent picture first (fnBusy
// brackets that work), after which the colour is the reduced picture's; Cancel changes
// nothing. Otherwise the stored colour is the picture's colour nearest to c. FALSE when
// cancelled or when n is no image object.
BOOL PickTransparentColor(CDocTables& doc, int n, COLORREF c, const std::function<int()>& fnAsk,
                          const std::function<void(bool bBusy)>& fnBusy);
