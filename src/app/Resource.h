// Command, pane and resource numbers of the shell. Menus, accelerators and the ribbon
// carry these numbers as their actions' data, so one handler serves every way a
// command can be given.
#pragma once

// Resources
constexpr int IDR_MAINFRAME = 128;       // document template, application icon
constexpr int IDR_FRAME_ACCEL = 397;     // accelerator table of the frame
constexpr int IDR_POPUP_EDIT = 119;      // the view's "編集" context menu
constexpr int IDS_EDIT_MENU = 306;       // "編集"
constexpr int IDS_PROPERTIES_WND = 158;  // "プロパティ"
constexpr int ID_PROPERTIES_WND = 150;
constexpr int IDI_PROPERTIES_WND = 167;
constexpr int IDI_PROPERTIES_WND_HC = 168;

// File, edit, help and exit commands
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_MRU_FILE1 = 57616; // .. 57631, the 16 recent files
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_HELP = 57670;

// Visual styles ("ApplicationLook")
constexpr int ID_VIEW_APPLOOK_WIN_2000 = 205;
constexpr int ID_VIEW_APPLOOK_OFF_XP = 206;
constexpr int ID_VIEW_APPLOOK_WIN_XP = 207;
constexpr int ID_VIEW_APPLOOK_OFF_2003 = 208;
constexpr int ID_VIEW_APPLOOK_VS_2005 = 209;
constexpr int ID_VIEW_APPLOOK_VS_2008 = 210;
constexpr int ID_VIEW_APPLOOK_OFF_2007_BLUE = 215;
constexpr int ID_VIEW_APPLOOK_OFF_2007_BLACK = 216;
constexpr int ID_VIEW_APPLOOK_OFF_2007_SILVER = 217;
constexpr int ID_VIEW_APPLOOK_OFF_2007_AQUA = 218;
constexpr int ID_VIEW_APPLOOK_WINDOWS_7 = 219;
constexpr int ID_VIEW_APPLOOK_FIRST = 205;
constexpr int ID_VIEW_APPLOOK_LAST = 219;

// Frame accelerators and the shell's own dialogs
constexpr int ID_UNDO = 336;
constexpr int ID_REDO = 337;
constexpr int ID_SELECT_ALL_KEY = 412; // Ctrl+A: no handler
constexpr int ID_RECENT_MANAGE = 426;
constexpr int ID_HELP_MANUAL = 453;
constexpr int ID_KEY_F3 = 457;         // F3: no handler
constexpr int ID_CANCEL_MODE = 482;
constexpr int ID_GUIDE_ONOFF = 698;
constexpr int ID_ANIME_ONOFF = 699;
constexpr int ID_HELP_DECO = 1039;
constexpr int ID_HELP_PLUS = 1040;
constexpr int ID_HELP_PICT = 1041;
constexpr int ID_KANSET = 32791;

// Status-bar panes
constexpr int ID_STATUSBAR_PANE_OBJECT = 121;
constexpr int ID_STATUSBAR_PANE_POS = 122;
constexpr int ID_STATUSBAR_PANE_SIZE = 123;
constexpr int ID_STATUSBAR_PANE_CURSOR = 124;
constexpr int ID_STATUSBAR_PANE_COUNT = 125;
constexpr int ID_STATUSBAR_PANE_ZOOM = 127;
