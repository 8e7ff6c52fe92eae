// What the fill painters take from their owners: the node painter's first two work
// bitmaps (the gradation tile and its tiling scratch), the view's texture cache and the
// view's scroll position.
//
// Pattern brushes (gradation tiles and textures) are anchored at ptScroll in the
// painter's coordinates: the point that shows at the window's top-left corner when the
// view draws the canvas with its painter moved by minus the scroll position. So textures
// stay put on the window, and a gradation tile is laid out for the box as the window
// shows it, as the fills have always behaved.
#pragma once

#include "platform/WinTypes.h"

class TextureCache;
class WorkBitmapPair;

struct FillContext {
    WorkBitmapPair* pWork1 = nullptr;
    WorkBitmapPair* pWork2 = nullptr;
    const TextureCache* pTextures = nullptr;
    POINT ptScroll{0, 0};
};
