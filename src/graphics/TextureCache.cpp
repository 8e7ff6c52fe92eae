/*
 * Cuts a texture atlas into square tiles, plain and turned, and hands out pointers to them by slot
 * or fill kind. Load cuts at once, while LoadOnFirstUse leaves the cutting to the next Slot call.
 */
#include "graphics/TextureCache.h"

#include <QTransform>

// The atlas lives in the library's resources; a static library must register them itself.
static void InitTextureResource()
{
    Q_INIT_RESOURCE(textures);
}

QImage TextureCache::BuiltInAtlas()
{
    InitTextureResource();
    return QImage(QStringLiteral(":/textures.png"));
}

BOOL TextureCache::Load()
{
    return Load(BuiltInAtlas());
}

const TextureCache& TextureCache::Shared()
{
    // The tiles are cut within the one-time static initialisation, so later Slot calls on this
    // shared object write nothing.
    static const TextureCache cache = [] {
        TextureCache loaded;
        loaded.Load();
        return loaded;
    }();
    return cache;
}

void TextureCache::LoadOnFirstUse()
{
    for (QImage& tile : m_aTile)
        tile = QImage();
    m_bLoadPending = true;
}

BOOL TextureCache::Load(const QImage& atlas)
{
    return Cut(atlas);
}

BOOL TextureCache::Cut(const QImage& atlas) const
{
    // Cleared before the null check, so an unreadable atlas is tried once, not again at each Slot
    // call.
    m_bLoadPending = false;
    for (QImage& tile : m_aTile)
        tile = QImage();
    if (atlas.isNull())
        return FALSE;
    const QImage source = atlas.convertToFormat(QImage::Format_RGB32);
    BOOL bAll = TRUE;
    QTransform quarterTurn;
    quarterTurn.rotate(90);
    for (int t = 0; t < TEXTURE_COUNT; ++t) {
        // Textures run row by row: number 27 is in column 7, row 1, so its tile starts at (280,
        // 40).
        const QRect area((t % ATLAS_COLUMNS) * TILE_SIZE, (t / ATLAS_COLUMNS) * TILE_SIZE, TILE_SIZE, TILE_SIZE);
        if (!source.rect().contains(area)) {
            bAll = FALSE;
            continue;
        }
        m_aTile[2 * t] = source.copy(area);
        m_aTile[2 * t + 1] = m_aTile[2 * t].transformed(quarterTurn, Qt::FastTransformation);
    }
    return bAll;
}

const QImage* TextureCache::Slot(int nSlot) const
{
    if (m_bLoadPending)
        Cut(BuiltInAtlas());
    if (nSlot < 0 || nSlot >= SLOT_COUNT || m_aTile[nSlot].isNull())
        return nullptr;
    return &m_aTile[nSlot];
}

const QImage* TextureCache::TileForFill(int nFillKind) const
{
    // Kind 103 gives slot 4; kind 503 gives slot 5, the same texture turned.
    if (nFillKind >= 101 && nFillKind <= 500)
        return Slot(2 * (nFillKind - 101));
    if (nFillKind >= 501 && nFillKind <= 900)
        return Slot(2 * (nFillKind - 501) + 1);
    return nullptr;
}
