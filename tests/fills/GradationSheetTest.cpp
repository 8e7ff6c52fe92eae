// A sheet of every gradation pattern, for looking at. Each cell must be covered
// completely by its mesh. With TESSALINE_SHOT_DIR set, the sheet is saved there as
// gradations.png.
#include "TestSupport.h"

#include "graphics/Gradation.h"

#include <QDir>
#include <QImage>
#include <QPainter>

TEST(GradationSheet, EveryPatternCoversItsBox)
{
    const int patterns[] = {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16};
    // Corners, side midpoints, centre and quarter points in clearly different colours.
    const COLORREF stops[17] = {0x2020E0, 0xE02020, 0x20C020, 0x20E0E0, 0xE020E0, 0xE0E020, 0xFFFFFF, 0x000000,
                                0x808080, 0x0080FF, 0xFF8000, 0x80FF00, 0x8000FF, 0x00FF80, 0xFF0080, 0x004080,
                                0x804000};
    const int cellW = 180, cellH = 120, gap = 10, labelH = 14;
    QImage sheet(4 * (cellW + gap) + gap, 4 * (cellH + gap + labelH) + gap, QImage::Format_RGB32);
    // a slate no mesh of these stops produces (a grey would lie on the black-to-white ramps)
    const QRgb background = qRgb(0x25, 0x2A, 0x33);
    sheet.fill(background);
    QPainter dc(&sheet);
    dc.setPen(Qt::white);
    for (int k = 0; k < 14; ++k) {
        const int x = gap + (k % 4) * (cellW + gap);
        const int y = gap + (k / 4) * (cellH + gap + labelH) + labelH;
        dc.drawText(x, y - 3, QString("pattern %1").arg(patterns[k]));
        ASSERT_TRUE(Gradation::FillGradation(stops, &dc, patterns[k], {x, y, x + cellW, y + cellH}));
        int uncovered = 0;
        for (int j = y; j < y + cellH; ++j)
            for (int i = x; i < x + cellW; ++i)
                uncovered += sheet.pixel(i, j) == background;
        EXPECT_EQ(uncovered, 0) << "pattern " << patterns[k];
    }
    dc.end();
    const QByteArray dir = qgetenv("TESSALINE_SHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(dir));
        EXPECT_TRUE(sheet.save(QDir(QString::fromLocal8Bit(dir)).filePath("gradations.png")));
    }
}
