// Which items of the view's context menus are greyed or ticked before a menu opens, from
// the document and the editing state (the popups are view/ViewMenuTables.h; their
// numbers are repeated here as plain ints so that this layer needs no view header).
#pragma once

#include "document/DocTables.h"

// What the rules read beside the document: the clipboard holds something to paste, an
// arc pattern or arc ends were copied, the rotation circles are shown, the
// "Last" "WakuRendo" setting.
struct MenuStateInputs {
    bool bClipboardHasData = false;
    bool bArcPatternCopied = false;
    bool bArcEndCopied = false;
    bool bDspRound = false;
    int nWakuRendo = 0;
};

// Popup numbers as the view's menu table numbers them (0 VIEW .. 6 ZOOM, 7 the
// decorated text's).
bool IsMenuItemEnabled(const CDocTables& doc, const MenuStateInputs& in, int nPopup, int nID);
bool IsMenuItemChecked(const CDocTables& doc, const MenuStateInputs& in, int nPopup, int nID);

// The number of selected objects of the kind (0: of every kind).
int CountSelectedObjects(const CDocTables& doc, int nKind);
