// Turned text the image's edge cuts, drawn through DrawUncutByEdge, has the pixels the same
// text drawn wholly within a larger image has there; and what it leaves to the painter.
#include "graphics/PlainImage.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A background that differs from pixel to pixel, so that a letter laid over the wrong
// pixels shows.
QImage Canvas(QImage::Format format, QPoint origin, QSize size)
{
    QImage image(size, format);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb((x + origin.x()) * 7 % 256, (y + origin.y()) * 3 % 256, 200);
    }
    return image;
}

struct Line {
    double angle;
    QPointF at;
    QString text;
};

// The line turned about `at`, with a pen and font set as a text's drawing sets them.
void DrawLine(QPainter* p, const Line& line)
{
    p->save();
    p->translate(line.at);
    p->rotate(line.angle);
    p->drawText(QPointF(0, 12), line.text);
    p->restore();
}

void Prepare(QPainter& p, QPoint origin)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(17);
    p.setFont(font);
    p.setPen(QColor(20, 20, 80));
    p.translate(-origin.x(), -origin.y());
}

// The line's box grown by its height, turned as it is.
QRectF Bound(const Line& line)
{
    QTransform t;
    t.translate(line.at.x(), line.at.y());
    t.rotate(line.angle);
    return t.mapRect(QRectF(-20, -20, 20 * line.text.size() + 40, 60));
}

TEST(DrawUncutByEdge, TurnedLettersCutByTheEdgeShowWhatADrawingWithinALargerImageShows)
{
    const QSize size(200, 150);
    const QPoint origin(40, 30);
    const QString text = QString::fromUtf8("四角形 Logo テキスト");
    // Lines starting a step at a time from outside to inside each edge: the engine draws
    // some letters apart from how it draws them whole where the edge cuts them at a few
    // places and angles alone.
    std::vector<QPointF> starts;
    for (int d = -20; d <= 12; d += 2) {
        starts.emplace_back(origin.x() + d, origin.y() + 70);
        starts.emplace_back(origin.x() + 90, origin.y() + d);
        starts.emplace_back(origin.x() + size.width() - d, origin.y() + 80);
        starts.emplace_back(origin.x() + 100, origin.y() + size.height() - d);
    }
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const double angle : {-37.0, 20.0, 110.0, 290.0}) {
            for (const QPointF at : starts) {
                const Line line{angle, at, text};
                SCOPED_TRACE(testing::Message() << format << " at " << angle << " degrees from " << at.x() << ", " << at.y());
                constexpr int kAround = 300;
                QImage larger = Canvas(format, origin - QPoint(kAround, kAround), size + QSize(2 * kAround, 2 * kAround));
                {
                    QPainter p(&larger);
                    Prepare(p, origin - QPoint(kAround, kAround));
                    DrawLine(&p, line);
                }
                QImage image = Canvas(format, origin, size);
                bool uncut = false;
                {
                    QPainter p(&image);
                    Prepare(p, origin);
                    uncut = DrawUncutByEdge(&p, Bound(line), 4 * 25 + 8, [&line](QPainter* q) { DrawLine(q, line); });
                    if (!uncut)
                        DrawLine(&p, line);
                }
                const QRect onImage = Bound(line).translated(-origin).toAlignedRect();
                EXPECT_EQ(uncut, !image.rect().contains(onImage) && image.rect().intersects(onImage));
                EXPECT_EQ(image, larger.copy(QRect(QPoint(kAround, kAround), size)));
            }
        }
    }
}

TEST(DrawUncutByEdge, LeavesToThePainterWhatItCannotDrawAlike)
{
    QImage image = Canvas(QImage::Format_RGB32, QPoint(), QSize(100, 80));
    const QImage before = image;
    int drawn = 0;
    const auto count = [&drawn](QPainter*) { ++drawn; };
    QPainter p(&image);
    // Within the image, and off it: nothing to gain.
    EXPECT_FALSE(DrawUncutByEdge(&p, QRectF(10, 10, 50, 40), 8, count));
    EXPECT_FALSE(DrawUncutByEdge(&p, QRectF(300, 10, 50, 40), 8, count));
    // Clipped, or scaled: the image of its own would not be drawn on alike.
    p.setClipRect(0, 0, 60, 60);
    EXPECT_FALSE(DrawUncutByEdge(&p, QRectF(-10, 10, 50, 40), 8, count));
    p.setClipping(false);
    p.scale(2, 2);
    EXPECT_FALSE(DrawUncutByEdge(&p, QRectF(-10, 10, 50, 40), 8, count));
    p.end();
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(image, before);
}

} // namespace
