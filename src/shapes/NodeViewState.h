// What the node drawing needs to know of the canvas view: the objects an arc end being
// dragged would attach to, the connection-point sprites, the text-rectangle mode, the
// object whose text is edited in place, the view's own selection marks and text, and its
// texture cache. The view fills this in; left as constructed (no view), the drawing
// shows no marks of the view.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>
#include <functional>

class QPainter;
class TextureCache;

struct NodeViewState {
    // Slot 0 for the start end, slot 1 for the end end of the arc whose end is dragged:
    // the object index the end would attach to (-1 none) and the connection point on it
    // (-1 automatic placement, -2 no point).
    int anAttachObject[2] = {-1, -1};
    int anAttachPoint[2] = {-1, -1};

    // The 20 x 20 connection-point sprites, laid with black as the transparent colour:
    // [0] an emphasised point, [1] any other. Owned by the view; null draws no markers.
    const QImage* apSprite[2] = {nullptr, nullptr};

    // Set while the selection is the separated text rectangle of the main selection.
    BOOL bTextRectMode = FALSE;

    // The object whose text is edited in place, -1 none.
    int nEditIndex = -1;

    // The selection frame, resize handles and rotation circle of a selected object.
    std::function<void(QPainter* pDC, int nIndex)> drawSelectionHandles;

    // The "x, y" label at the adjustment handle being dragged (zoomed pixels).
    std::function<void(QPainter* pDC, int x, int y)> drawPositionLabel;

    // Lays out an object's text if it has none yet and draws its text rectangles; the
    // drop shadow of a node without face and line is the shadow of its text.
    std::function<void(QPainter* pDC, int nIndex)> drawObjectText;

    // The view's texture tiles; until it lends them the node drawing cuts its own.
    const TextureCache* pTextures = nullptr;
};
