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
