#include "decotext/FlarePictures.h"

// The atlas lives in the library's resources; a static library must register them itself
// (outside any namespace, where the resource's registration function is declared).
static void InitFlareResource()
{
    Q_INIT_RESOURCE(flares);
}

namespace {

constexpr int ATLAS_COLUMNS = 9;

const QImage& Atlas()
{
    static const QImage atlas = [] {
        InitFlareResource();
        return QImage(QStringLiteral(":/flares.png")).convertToFormat(QImage::Format_RGB888);
    }();
    return atlas;
}

} // namespace

QImage FlarePicture(int n)
{
    if (n < 0 || n >= FLARE_COUNT)
        return QImage();
    const QImage& atlas = Atlas();
    const int x = (n % ATLAS_COLUMNS) * FLARE_SIDE, y = (n / ATLAS_COLUMNS) * FLARE_SIDE;
    if (atlas.width() < x + FLARE_SIDE || atlas.height() < y + FLARE_SIDE)
        return QImage();
    return atlas.copy(x, y, FLARE_SIDE, FLARE_SIDE);
}

QImage KeyOnWhite(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return QImage();
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x) {
            if ((line[x] & 0xFFFFFFu) == 0xFFFFFFu)
                line[x] = 0;
        }
    }
    return keyed;
}
