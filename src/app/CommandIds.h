// Command identifiers of the ribbon and the frame's handlers, beside the shell's own in
// Resource.h. The numbers never change: settings written by earlier versions, tool
// numbers and the string table's prompts are keyed by them.
#pragma once

#include "app/Resource.h"
#include "document/InsertTools.h"

// Insert tools: ID_ADD00_BTN + n selects object tool n (0 = edit mode), ID_YA01_BTN - 1 + n
// selects arrow tool 100 + n.
constexpr int ID_ADD00_BTN = 1610;
constexpr int ID_ADD71_BTN = 1681;
constexpr int ID_YA01_BTN = 1701;
constexpr int ID_YA40_BTN = 1740;
// The command of a tool is the tool plus its range's base.
constexpr int ID_TOOL_BASE = ID_ADD00_BTN - TOOL_EDIT;
constexpr int ID_ARROW_TOOL_BASE = ID_YA01_BTN - TOOL_ARROW_FIRST;

// Settings and display switches
constexpr int ID_LOCK = 557;
constexpr int ID_DSP_ROUND = 550;
constexpr int ID_GRID_FORWARD = 705;
constexpr int ID_OUT_MODE = 32822;
constexpr int ID_OUT_DRAW = 622;
constexpr int ID_RIBBON_MINIMIZE = 455;
constexpr int ID_PROPERTIES = 355;
constexpr int ID_PROPERTIES_LEFT = 32773;
constexpr int ID_PROPERTIES_RIGHT = 377;
// The property grid's order: alphabetical on and off, and every group expanded.
constexpr int ID_SORT_PROPERTIES = 151;
constexpr int ID_EXPAND_ALL_PROPERTIES = 154;

// Grid
constexpr int ID_GRID = 678;
constexpr int ID_GRID_NONE = 679;
constexpr int ID_GRID_CROSS = 680;
constexpr int ID_GRID_10 = 681;
constexpr int ID_GRID_40 = 682;
constexpr int ID_GRID_70 = 683;
constexpr int ID_GRID_100 = 684;

// Editing commands carried out by the canvas view
constexpr int ID_ROUND_ZERO = 561;
constexpr int ID_ROUND_90 = 562;
constexpr int ID_ROUND_180 = 563;
constexpr int ID_ROUND_270 = 564;
constexpr int ID_REVERSE_H = 415;
constexpr int ID_REVERSE_V = 416;
constexpr int ID_TEXT_LEFT_TOP = 553;
constexpr int ID_TEXT_ONLY = 554;
constexpr int ID_TEXT_CENTER = 556;
constexpr int ID_STORE_OBJECT_DEFAULTS = 368; // "初期値にする(&N)" of the node and arc popups
constexpr int ID_STORE_TEXT_DEFAULTS = 460;   // "初期値にする(&N)" of the text-rectangle popup
constexpr int ID_MOST_TOP = 558;
constexpr int ID_CHANGE_POS = 559;
constexpr int ID_MOST_BACK = 560;
constexpr int ID_TO_LEFT = 32774;
constexpr int ID_TO_RIGHT = 358;
constexpr int ID_TO_TOP = 32775;
constexpr int ID_TO_BOTTOM = 32776;
constexpr int ID_TO_V_CEN = 32777;
constexpr int ID_TO_H_CEN = 362;
constexpr int ID_TO_H_KIN = 363;
constexpr int ID_TO_V_KIN = 32778;
constexpr int ID_SAME_W = 32779;
constexpr int ID_SAME_H = 32780;
constexpr int ID_SAME_WH = 32781;

// Object switches of the frame
constexpr int ID_TEXT_SEPARATE = 32771;
constexpr int ID_FIX = 32772;

// Decorated-text colour sliders and their resets (context category "色")
constexpr int ID_SLIDER_R = 32835;
constexpr int ID_SLIDER_G = 32836;
constexpr int ID_SLIDER_B = 32834;
constexpr int ID_SLIDER_BRIGHT = 903;
constexpr int ID_COLOR_RESET = 905;
constexpr int ID_BRIGHT_RESET = 906;
constexpr int ID_CONTEXT1 = 32839;

// Galleries and libraries
constexpr int ID_3D_TEXT_BTN = 963;
constexpr int ID_FLARE_BTN = 32825;
constexpr int ID_DECO_FRAME_BTN = 32802;
constexpr int ID_PLUS_BTN = 512;

// Image export and processing
constexpr int ID_FILE_IMAGE = 429;
constexpr int ID_GAZOU_BTN = 993;

// Drop-down buttons that only open their menus
constexpr int ID_PANEL_MENU = 32784;
constexpr int ID_ROTATE_MENU = 551;
constexpr int ID_ALIGN_MENU = 552;
constexpr int ID_STYLE_MENU = 454;
constexpr int ID_SAVE_AS_MENU = 417;
constexpr int ID_SETTING_MENU = 418;
