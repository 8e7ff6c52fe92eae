/*
 * Saves the work image in a format with transparency and previews it over a checkerboard. The
 * file's extension chooses the format, and nMode reaches both the saving and the preview as a flag
 * for the black mode.
 */
#include "imaging/GazouTransparency.h"

#include "graphics/Filter.h"
#include "graphics/PictureSave.h"
#include "imaging/GazouImages.h"

#include <QFileInfo>

QStringList TransparencyFileFilters()
{
    return {QStringLiteral("透過BITMAPファイル(*.bmp)"), QStringLiteral("透過PNGファイル(*.png)"),
            QStringLiteral("透過TIFFファイル(*.tiff)")};
}

QString TransparencyFormat(const QString& path)
{
    return QFileInfo(path).suffix().toLower();
}

BOOL WriteTransparencyFile(const QString& path, const DibBuffer& work, int nMode)
{
    const QImage image = DibToImage(work);
    return SaveAlphaImage(path, image, work.Width(), work.Height(), TransparencyFormat(path), CLR_NONE_VALUE,
                          nMode == TRANSPARENT_BLACK ? TRUE : FALSE);
}

QImage Checkerboard()
{
    // Squares of 5 pixels give 8 per side; the even number lets copies of the tile join without a
    // seam.
    QImage board(40, 40, QImage::Format_RGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const int level = ((x / 5) + (y / 5)) % 2 == 0 ? 192 : 128;
            board.setPixel(x, y, qRgb(level, level, level));
        }
    return board;
}

QImage TransparencyView(const DibBuffer& work, QSize size, QPoint topLeft, int nMode)
{
    if (work.IsNull() || size.isEmpty())
        return {};
    // Stretching comes before blending, so the squares keep their 5 pixels at any zoom.
    const QImage stretched = StretchImage(DibToImage(work), size, CLR_NONE_VALUE);
    QImage behind(size, QImage::Format_RGB32);
    if (stretched.isNull() || behind.isNull())
        return {};
    const QImage board = Checkerboard();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The remainder of a negative number is negative in C++, so 40 is added and the
            // remainder taken again: -3 gives column 37.
            const int bx = ((topLeft.x() + x) % 40 + 40) % 40, by = ((topLeft.y() + y) % 40 + 40) % 40;
            behind.setPixel(x, y, board.pixel(bx, by));
        }
    const DibBuffer image = ImageToDib(stretched);
    const DibBuffer background = ImageToDib(behind);
    DibBuffer blended;
    if (!CFilter::MaskSimilarColors(blended, image, background, CLR_NONE_VALUE, 3,
                                    nMode == TRANSPARENT_BLACK ? TRUE : FALSE))
        return {};
    return DibToImage(blended);
}
