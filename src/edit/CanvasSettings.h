// The canvas settings that the view page of the property pane edits: the canvas size,
// which never cuts off an object, and the background and frame colours. Over the
// document tables (Doc()); the view redraws.
#pragma once

#include "platform/WinTypes.h"

#include <functional>

// DocHeader::nBkKind: the background's kind; 101..500 a texture (101 + its index),
// 501..900 the same textures turned by 90 degrees.
constexpr int BK_SOLID = 1;
constexpr int BK_GRADATION = 2;
constexpr int BK_LIGHT_RANDOM = 3;
constexpr int BK_DARK_RANDOM = 4;
constexpr int BK_TEXTURE = 101;

// The canvas size stored for a size asked for (canvas pixels): raised to where the
// objects end (GetAllObjectsRect brought back from the zoom), whatever the caller's clamp
// allowed. The header gets the width and height.
void StoreCanvasSize(int nHeight, int nWidth);

// A decorated text's picture made again from its record.
using BackgroundTextRenderer = std::function<void(int nIndex)>;

// The background becomes solid in colour cr (on a 16-bit screen the colour such a screen
// shows). Decorated texts without a background of their own show the canvas behind their
// letters, so each is rendered again through fnRender, in table order.
void StoreBackgroundColor(COLORREF cr, const BackgroundTextRenderer& fnRender);
