// The view's context menus as data: the seven popups of the canvas (view, node, image,
// arc, text rectangle, arc end, zoom console) and the decorated text's, row by row. The
// builder (CorvinViewMenus.cpp) makes QMenus of them.
#pragma once

#include <span>

enum ViewPopup : int {
    POPUP_VIEW = 0,
    POPUP_NODE = 1,
    POPUP_IMAGE = 2,
    POPUP_ARC = 3,
    POPUP_TEXT = 4,
    POPUP_END = 5,
    POPUP_ZOOM = 6,
    POPUP_DECO_TEXT = 7,
};

enum MenuRowKind : int { MENU_ITEM, MENU_SEPARATOR, MENU_SUBMENU, MENU_SUBMENU_END };

// One row: an item (its command and text, "\t" before the shortcut column), a
// separator, the start of a submenu (its text) or its end.
struct MenuRow {
    MenuRowKind kind;
    int nID;
    const char* text; // UTF-8
};

// The rows of a popup; empty for another number.
std::span<const MenuRow> ViewPopupRows(int nPopup);
