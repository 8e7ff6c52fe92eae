// Command numbers the canvas view handles itself (its zoom popup and console commands,
// the property pane of its object popups).
#pragma once

constexpr int ID_ZOOM_10 = 32938;
constexpr int ID_ZOOM_25 = 32939;
constexpr int ID_ZOOM_50 = 32940;
constexpr int ID_ZOOM_CONSOLE_ALWAYS = 419;
constexpr int ID_ZOOM_100 = 420;
constexpr int ID_ZOOM_200 = 421;
constexpr int ID_ZOOM_300 = 422;
constexpr int ID_ZOOM_400 = 423;
constexpr int ID_ZOOM_FIT = 424;
constexpr int ID_ZOOM_CONSOLE_TOP_LEFT = 425;
// "プロパティ(&P)": the property pane shows the selection's page.
constexpr int ID_PROPERTIES = 340;
// "プロパティ(&P)" of the node and image popups: the node property dialog.
constexpr int ID_VIEW_NODE_PROPERTIES = 402;

// The arrangement, selection and arc commands of the view's popups.
constexpr int ID_VIEW_DELETE = 32795;
constexpr int ID_VIEW_DELETE_TEXT = 697;
constexpr int ID_VIEW_MOST_TOP = 558;
constexpr int ID_VIEW_CHANGE_POS = 559;
constexpr int ID_VIEW_MOST_BACK = 560;
constexpr int ID_VIEW_PULL_INTO_CANVAS = 466;
constexpr int ID_VIEW_SELECT_ALL = 347;
constexpr int ID_VIEW_SELECT_NODES = 32840;
constexpr int ID_VIEW_SELECT_ARCS = 346;
constexpr int ID_VIEW_SELECT_TEXT_RECTS = 677;
constexpr int ID_VIEW_APPLY_ALL_BUT_TEXT = 630;
constexpr int ID_VIEW_APPLY_SHAPE = 464;
constexpr int ID_VIEW_APPLY_FACE = 462;
constexpr int ID_VIEW_APPLY_LINE = 463;
constexpr int ID_VIEW_APPLY_TEXT = 465;
constexpr int ID_VIEW_COPY_ARC_PATTERN = 660;
constexpr int ID_VIEW_APPLY_ARC_PATTERN = 661;
constexpr int ID_VIEW_COPY_ARC_ENDS = 350;
constexpr int ID_VIEW_APPLY_ARC_ENDS = 351;
constexpr int ID_VIEW_SELECT_START_END = 371;
constexpr int ID_VIEW_SELECT_END_END = 372;
constexpr int ID_VIEW_SWAP_ALL_ENDS = 349;
constexpr int ID_VIEW_REVERSE_ARC = 456;
constexpr int ID_VIEW_STRAIGHTEN_ARC = 517;
constexpr int ID_VIEW_SELECT_OTHER_END = 395;
constexpr int ID_VIEW_END_TO_OTHER = 396;
constexpr int ID_VIEW_OTHER_TO_END = 397;
constexpr int ID_VIEW_SWAP_ENDS = 399;

// The text commands of the view's popups and the ribbon, and the clipboard commands an
// open in-place editor takes.
constexpr int ID_VIEW_EDIT_TEXT = 327;
constexpr int ID_VIEW_TEXT_LEFT_TOP = 553;
constexpr int ID_VIEW_TEXT_ONLY = 554;
constexpr int ID_VIEW_TEXT_CENTER = 556;
constexpr int ID_VIEW_TOGGLE_BOLD = 315;
constexpr int ID_VIEW_FIT_BOX_TO_TEXT = 565;
constexpr int ID_VIEW_SELECT_OBJECT_OF_TEXT = 631;
constexpr int ID_VIEW_CENTER_TEXT_H = 675;
constexpr int ID_VIEW_CENTER_TEXT_V = 676;
constexpr int ID_VIEW_EDIT_COPY = 57634;
constexpr int ID_VIEW_EDIT_CUT = 57635;
constexpr int ID_VIEW_EDIT_PASTE = 57637;

// The clipboard commands of the view's popups and keys.
constexpr int ID_VIEW_COPY_OBJECTS = 32792;
constexpr int ID_VIEW_CUT_OBJECTS = 694;
constexpr int ID_VIEW_PASTE_KEY = 32786;
constexpr int ID_VIEW_PASTE_HERE = 434;

// The commands of the node and image popups.
constexpr int ID_VIEW_IMAGE_ACTUAL_SIZE = 700;
constexpr int ID_VIEW_PICK_TRANSPARENT = 480;
constexpr int ID_VIEW_CLEAR_TRANSPARENT = 481;
constexpr int ID_VIEW_SAVE_IMAGE = 486;
constexpr int ID_VIEW_MASK_IN_FRONT = 621;
constexpr int ID_VIEW_IMAGE_PROCESSING = 967;
constexpr int ID_VIEW_TRANSLUCENT = 981;
constexpr int ID_VIEW_MAKE_RECTANGULAR = 536;
constexpr int ID_VIEW_ROTATION_CIRCLES = 620;

// The commands of the decorated-text popup.
constexpr int ID_VIEW_DECO_ACTUAL_SIZE = 776;
constexpr int ID_VIEW_DECO_NO_SLANT = 907;
constexpr int ID_VIEW_DECO_NO_BEND = 908;
constexpr int ID_VIEW_DECO_NO_LAYOUT = 909;
constexpr int ID_VIEW_DECO_NO_MARGINS = 901;
constexpr int ID_VIEW_DECO_HALF_MARGINS = 910;
constexpr int ID_VIEW_DECO_FULL_MARGINS = 902;
constexpr int ID_VIEW_DECO_MARGIN_LINK = 904;
constexpr int ID_VIEW_DECO_SAVE_IMAGE = 911;
