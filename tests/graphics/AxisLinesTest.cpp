// Level and upright lines written straight into the image against the painter's own
// drawing of them uncut: lines that start and end inside the image and outside it on every
// side, moved by the painter, each pen the grid draws with and a few more patterns.
#include "graphics/AxisLines.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

QPen Pen(QRgb colour, QVector<qreal> pattern)
{
    QPen pen{QColor(colour), 1};
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (!pattern.isEmpty())
        pen.setDashPattern(pattern);
    return pen;
}

// Lines within about 60 pixels of the image on every side, as the painter places them
// before its move, some of them very long.
QVector<QLine> RandomLines(std::mt19937& random, QSize size, QPoint move, int count)
{
    const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    QVector<QLine> lines;
    for (int i = 0; i < count; ++i) {
        const bool upright = pick(0, 1) == 1;
        const int across = pick(-3, (upright ? size.width() : size.height()) + 2);
        const int length = size.width() + size.height();
        int from = pick(-60, length);
        int to = from + pick(1, pick(0, 3) == 0 ? 5000 : length);
        if (pick(0, 4) == 0)
            from = pick(-100000, -61);
        QLine line = upright ? QLine(across, from, across, to) : QLine(from, across, to, across);
        lines.append(line.translated(-move));
    }
    return lines;
}

struct Drawn {
    QImage image;
    bool direct = false;
};

Drawn Draw(QSize size, QPoint move, const QVector<QLine>& lines, const QPen& pen, bool bDirect,
           QImage::Format format = QImage::Format_RGB32)
{
    Drawn d{QImage(size, format)};
    d.image.fill(qRgb(250, 240, 230));
    QPainter p(&d.image);
    p.translate(move);
    if (bDirect) {
        d.direct = DrawAxisLinesDirect(&p, lines, pen);
    } else {
        p.setPen(pen);
        p.drawLines(lines);
    }
    return d;
}

// The painter's own pixels of the lines as it draws them uncut: a line starting more than a
// pixel before the image is cut there by the painter, which starts its pattern afresh; it
// is drawn alone on a strip one pixel thick that holds it from its start, and the pixels it
// sets taken from there. Lines of one colour: the order they go in does not matter.
QImage PaintedUncut(QSize size, QPoint move, const QVector<QLine>& lines, const QPen& pen)
{
    QVector<QLine> inside;
    std::vector<QLine> cut;
    for (const QLine& l : lines) {
        const QLine at = l.translated(move);
        if ((at.x1() == at.x2() ? at.y1() : at.x1()) < -1)
            cut.push_back(at);
        else
            inside.append(l);
    }
    QImage image = Draw(size, move, inside, pen, false).image;
    const QRgb colour = pen.color().rgb();
    for (const QLine& at : cut) {
        const bool upright = at.x1() == at.x2();
        const int from = upright ? at.y1() : at.x1();
        const int to = std::min(upright ? at.y2() : at.x2(), upright ? size.height() : size.width());
        const int across = upright ? at.x1() : at.y1();
        if (to <= 0 || across < 0 || across >= (upright ? size.width() : size.height()))
            continue;
        QImage strip(to - from, 1, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter p(&strip);
        p.setPen(pen);
        p.drawLine(0, 0, to - from, 0);
        p.end();
        for (int k = -from; k < to - from; ++k) {
            if (strip.pixel(k, 0) == colour)
                image.setPixel(upright ? across : from + k, upright ? from + k : across, colour);
        }
    }
    return image;
}

TEST(AxisLinesTest, EveryPixelIsThePaintersOwn)
{
    std::mt19937 random(20261215);
    const QVector<qreal> patterns[] = {{}, {18, 6}, {3, 3}, {1, 1}, {5, 2, 1, 2}, {0.5, 1.5}, {0.1, 0.1}};
    const QSize sizes[] = {{37, 23}, {200, 130}, {1, 64}};
    const QPoint moves[] = {{0, 0}, {-17, -5}, {23, 41}, {-1000, -3000}};
    for (const QVector<qreal>& pattern : patterns) {
        for (const QSize size : sizes) {
            for (const QPoint move : moves) {
                const QVector<QLine> lines = RandomLines(random, size, move, 60);
                const QPen pen = Pen(qRgb(40, 90, 160), pattern);
                const Drawn direct = Draw(size, move, lines, pen, true);
                const QImage painted = PaintedUncut(size, move, lines, pen);
                ASSERT_TRUE(direct.direct);
                int differ = 0;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        differ += direct.image.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
                EXPECT_EQ(differ, 0) << "pattern of " << pattern.size() << " dashes, " << size.width() << " x "
                                     << size.height() << ", moved by " << move.x() << ", " << move.y();
            }
        }
    }
}

// A line's pixels stay where they are on the canvas wherever the image lies over it, as the
// pixels a scroll moves must: the grid's lines run from the canvas's corner, far before an
// image scrolled deep into a large canvas.
TEST(AxisLinesTest, PixelsDoNotDependOnWhereTheImageLies)
{
    const QVector<QLine> lines{QLine(7, 0, 7, 90000), QLine(0, 11, 90000, 11), QLine(3, -40, 3, 500),
                               QLine(-5000, 52, 700, 52)};
    const QSize size(64, 64);
    for (const QVector<qreal>& pattern : {QVector<qreal>{1, 2}, QVector<qreal>{4, 2}, QVector<qreal>{5, 2, 1, 2},
                                          QVector<qreal>{0.1, 0.1}}) {
        const QPen pen = Pen(qRgb(0, 0, 0), pattern);
        for (const int scroll : {1, 2, 3, 29, 61, 4097, 77777}) {
            // The image at the scroll, and one 13 pixels before it along both axes: the
            // pixels they share must agree.
            const QPoint at(-scroll, -scroll);
            const QImage here = Draw(size, at, lines, pen, true).image;
            const QImage before = Draw(size, at + QPoint(13, 13), lines, pen, true).image;
            EXPECT_EQ(here.copy(0, 0, 51, 51), before.copy(13, 13, 51, 51))
                << pattern.size() << " dashes, scrolled by " << scroll;
        }
    }
}

// Whatever the direct writing cannot match exactly is left to the painter, untouched.
TEST(AxisLinesTest, ElseNothingIsDrawn)
{
    const QVector<QLine> lines{QLine(2, 0, 2, 30), QLine(0, 4, 30, 4)};
    const QPen plain = Pen(qRgb(0, 0, 0), {18, 6});
    QPen wide = plain;
    wide.setWidth(2);
    QPen capped = plain;
    capped.setCapStyle(Qt::SquareCap);
    QPen faint = plain;
    faint.setColor(QColor(0, 0, 0, 128));
    struct Case {
        const char* name;
        std::function<void(QPainter&)> fnSet;
        QPen pen;
        QVector<QLine> lines;
        QImage::Format format;
    };
    const Case cases[] = {
        {"scaled", [](QPainter& p) { p.scale(2, 2); }, plain, lines, QImage::Format_RGB32},
        {"half a pixel over", [](QPainter& p) { p.translate(0.5, 0); }, plain, lines, QImage::Format_RGB32},
        {"clipped", [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }, plain, lines, QImage::Format_RGB32},
        {"antialiased", [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, plain, lines,
         QImage::Format_RGB32},
        {"see-through", [](QPainter& p) { p.setOpacity(0.5); }, plain, lines, QImage::Format_RGB32},
        {"wide pen", [](QPainter&) {}, wide, lines, QImage::Format_RGB32},
        {"square caps", [](QPainter&) {}, capped, lines, QImage::Format_RGB32},
        {"faint pen", [](QPainter&) {}, faint, lines, QImage::Format_RGB32},
        {"slanting line", [](QPainter&) {}, plain, {QLine(0, 0, 20, 10)}, QImage::Format_RGB32},
        {"line drawn upwards", [](QPainter&) {}, plain, {QLine(0, 4, 30, 4), QLine(2, 30, 2, 0)},
         QImage::Format_RGB32},
        {"8-bit image", [](QPainter&) {}, plain, lines, QImage::Format_Grayscale8},
    };
    for (const Case& c : cases) {
        QImage image(32, 32, c.format);
        image.fill(Qt::white);
        const QImage before = image;
        QPainter p(&image);
        c.fnSet(p);
        EXPECT_FALSE(DrawAxisLinesDirect(&p, c.lines, c.pen)) << c.name;
        p.end();
        EXPECT_EQ(image, before) << c.name;
    }
}

} // namespace
