// What a paint of the canvas hands the node and arc drawers beside the records: the
// objects an arc end being dragged would attach to with the connection-point sprites, the
// object whose text is edited in place, and the texture tiles. Plain data: the document
// renderer puts it into the node object for one paint and takes it back afterwards. Left
// as constructed (an export, a printout, a drawer called on its own) it shows nothing of
// the view, and the textures come from the shared atlas.
#pragma once

#include "platform/WinTypes.h"

class QImage;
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

    // The object whose text is edited in place, -1 none: its text is not drawn (the view
    // shows its editor there), nor the shadow of that text.
    int nEditIndex = -1;

    // The texture tiles of the paint; null takes the shared atlas.
    const TextureCache* pTextures = nullptr;
};
