// Draws the 800 x 800 texture atlas: 20 rows of 20 seamless 40 x 40 textures.
// Texture t sits at ((t mod 20) * 40, (t div 20) * 40); fill codes 101 + t use it.
//
//   make_textures OUT.png [SHEET_PREFIX]
//
// With a sheet prefix, one picture per row is written as well (PREFIX_rowNN.png): each
// texture repeated 2 x 2 at twice its size, for checking seams and looks by eye.
#include "TextureKit.h"
#include "TextureRows.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <algorithm>
#include <cstdlib>

namespace {

// How much a tile jumps where it wraps around, against the largest jump between two
// neighbouring columns (rows) inside it: at most about 1 for a seamless tile, however
// sharp its own pattern is.
double SeamRatio(const QImage& tile)
{
    auto diff = [&](int x0, int y0, int x1, int y1) {
        const QRgb a = tile.pixel(x0, y0), b = tile.pixel(x1, y1);
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    double worst = 0;
    for (int dir = 0; dir < 2; ++dir) {
        double jump[40] = {};
        for (int k = 0; k < 40; ++k)
            for (int m = 0; m < 40; ++m)
                jump[k] += dir == 0 ? diff(k, m, (k + 1) % 40, m) : diff(m, k, m, (k + 1) % 40);
        double inner = 0;
        for (int k = 0; k < 39; ++k)
            inner = std::max(inner, jump[k]);
        worst = std::max(worst, (jump[39] / 40 + 2) / (inner / 40 + 2));
    }
    return worst;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [SHEET.png]\n", argv[0]);
        return 2;
    }
    const std::vector<QImage> tiles = rows::AllTextures();
    if (tiles.size() != 400) {
        std::fprintf(stderr, "expected 400 textures, have %zu\n", tiles.size());
        return 1;
    }
    int seams = 0;
    for (int t = 0; t < 400; ++t) {
        if (tiles[t].size() != QSize(40, 40)) {
            std::fprintf(stderr, "texture %d is missing\n", t);
            return 1;
        }
        const double ratio = SeamRatio(tiles[t]);
        if (ratio > 1.25) {
            std::fprintf(stderr, "texture %d (row %d, column %d) may show a seam: %.2f\n", t, t / 20, t % 20, ratio);
            ++seams;
        }
    }
    QImage atlas(800, 800, QImage::Format_RGB32);
    atlas.fill(Qt::white);
    {
        QPainter p(&atlas);
        for (int t = 0; t < 400; ++t)
            p.drawImage((t % 20) * 40, (t / 20) * 40, tiles[t]);
    }
    if (!atlas.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc >= 3) {
        const int cell = 166;
        for (int row = 0; row < 20; ++row) {
            QImage sheet(10 * cell, 2 * cell, QImage::Format_RGB32);
            sheet.fill(QColor(40, 40, 40));
            QPainter p(&sheet);
            for (int k = 0; k < 20; ++k) {
                const QImage big = tiles[row * 20 + k].scaled(80, 80, Qt::IgnoreAspectRatio,
                                                              Qt::FastTransformation);
                const int x0 = (k % 10) * cell + 3, y0 = (k / 10) * cell + 3;
                for (int j = 0; j < 2; ++j)
                    for (int i = 0; i < 2; ++i)
                        p.drawImage(x0 + i * 80, y0 + j * 80, big);
            }
            p.end();
            sheet.save(QString::asprintf("%s_row%02d.png", argv[2], row), "PNG");
        }
    }
    return 0;
}
