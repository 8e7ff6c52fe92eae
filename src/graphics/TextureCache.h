// The 400 textures of the atlas as 40 x 40 tiles, each also turned a quarter turn: the
// cache the fills, the plus-object blocks and the canvas background make their texture
// brushes from. The canvas view makes it once and keeps it for the whole run; drawing
// done without a view uses the shared one. The view's tiles are cut when a paint first
// asks for one, so that start-up does not decode the atlas for documents without textures.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>

#include <array>

class TextureCache {
public:
    static constexpr int TEXTURE_COUNT = 400;
    static constexpr int SLOT_COUNT = 800;
    static constexpr int TILE_SIZE = 40;
    static constexpr int ATLAS_COLUMNS = 20;

    // Empty: every slot null.
    TextureCache() = default;

    // Cuts the tiles from the built-in atlas. FALSE when the atlas cannot be read; the
    // slots it could not fill stay null.
    BOOL Load();
    // The same from any 800 x 800 atlas; texture t sits at ((t mod 20) x 40, (t div 20) x 40).
    BOOL Load(const QImage& atlas);
    // Empties the slots and cuts the tiles from the built-in atlas when a slot is first
    // asked for; the tiles are then exactly those Load() cuts.
    void LoadOnFirstUse();

    // Slot 2t holds texture t, slot 2t + 1 the same texture turned a quarter turn
    // clockwise. Null for an empty slot or one outside 0..799.
    const QImage* Slot(int nSlot) const;

    // The tile of a texture fill kind: 101..500 plain (texture kind - 101), 501..900
    // turned (texture kind - 501). Null for any other kind and for an empty slot.
    const QImage* TileForFill(int nFillKind) const;

    // The built-in 800 x 800 atlas itself; null when it cannot be read.
    static QImage BuiltInAtlas();

    // The tiles of the built-in atlas, cut on first use and kept for the whole run; a slot
    // that cannot be filled stays empty (and fills white).
    static const TextureCache& Shared();

    // TRUE for the texture fill kinds 101..900.
    static bool IsTextureFill(int nFillKind) { return nFillKind >= 101 && nFillKind <= 900; }

private:
    BOOL Cut(const QImage& atlas) const;

    // Cutting on first use changes no tile a caller sees, hence the mutable slots.
    mutable std::array<QImage, SLOT_COUNT> m_aTile;
    mutable bool m_bLoadPending = false;
};
