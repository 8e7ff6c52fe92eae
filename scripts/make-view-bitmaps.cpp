// Draws the canvas view's bitmaps into res/view: the zoom-console face and its digit
// strip, the two connection-point sprites and the 2 x 2 pattern of the drag feedback.
// Run scripts/make-view-bitmaps.sh after a change here; the PNG files are kept in the
// repository.
//
// Transparent colours are part of each bitmap's contract with the view: the console face
// is keyed on RGB(255, 247, 255), the digit strip on RGB(0, 128, 128), the sprites on
// black. Edges that meet a key colour are hard, so that no half-mixed key colour shows
// as a fringe; smooth edges are blended onto the colour they will be drawn over.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

const QColor kConsoleKey(255, 247, 255);
const QColor kDigitKey(0, 128, 128);
const QColor kFaceDark(14, 29, 51);

// Face of the zoom console: 130 x 130, a round dial of radius 65 about (65, 65) with the
// plus sign in (50..80, 5..35) and the minus sign in (50..80, 104..116).
QImage MakeConsoleFace()
{
    QImage image(130, 130, QImage::Format_RGB32);
    image.fill(kConsoleKey);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(65, 65);

    // Rim: a brushed-metal ring.
    QLinearGradient rim(0, 0, 130, 130);
    rim.setColorAt(0.0, QColor(236, 240, 246));
    rim.setColorAt(0.45, QColor(150, 160, 176));
    rim.setColorAt(1.0, QColor(72, 80, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(c, 64.5, 64.5);

    // Dial: deep blue, lighter towards the upper left.
    QRadialGradient dial(QPointF(52, 44), 78);
    dial.setColorAt(0.0, QColor(52, 92, 150));
    dial.setColorAt(0.6, QColor(24, 48, 86));
    dial.setColorAt(1.0, kFaceDark);
    p.setBrush(dial);
    p.drawEllipse(c, 59.5, 59.5);

    // Gloss over the upper half.
    QLinearGradient gloss(0, 8, 0, 64);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gloss);
    p.drawEllipse(QRectF(16, 8, 98, 58));

    // Digit well: a slightly darker band behind the zoom digits (y 40..90).
    QPainterPath well;
    well.addRoundedRect(QRectF(11, 37, 108, 56), 10, 10);
    p.setBrush(QColor(8, 18, 34, 150));
    p.setPen(QPen(QColor(120, 150, 196, 90), 1));
    p.drawPath(well);

    // Plus and minus signs with a soft shadow.
    const auto sign = [&p](const QPainterPath& path) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawPath(path.translated(1.2, 1.5));
        QLinearGradient face(0, path.boundingRect().top(), 0, path.boundingRect().bottom());
        face.setColorAt(0.0, QColor(255, 246, 190));
        face.setColorAt(1.0, QColor(246, 196, 64));
        p.setBrush(face);
        p.drawPath(path);
    };
    QPainterPath plus;
    plus.setFillRule(Qt::WindingFill);
    plus.addRoundedRect(QRectF(61.5, 8, 7, 24), 2.5, 2.5);
    plus.addRoundedRect(QRectF(53, 16.5, 24, 7), 2.5, 2.5);
    sign(plus.simplified());
    QPainterPath minus;
    minus.addRoundedRect(QRectF(53, 106.5, 24, 7), 2.5, 2.5);
    sign(minus);

    p.end();
    // The face itself must never hold the key colour.
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double d = std::hypot(x + 0.5 - 65.0, y + 0.5 - 65.0);
            if (d > 64.5)
                line[x] = kConsoleKey.rgb();
            else if ((line[x] & 0xFFFFFF) == (kConsoleKey.rgb() & 0xFFFFFF))
                line[x] = qRgb(255, 246, 255);
        }
    }
    return image;
}

// Digit strip: 320 x 50, digit d in the cell at x = 32 d, 32 wide.
QImage MakeDigitStrip()
{
    QImage layer(320, 50, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStretch(QFont::SemiCondensed);
    font.setWeight(QFont::Bold);
    font.setPixelSize(44);
    for (int d = 0; d < 10; ++d) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString::number(d));
        const QRectF box = glyph.boundingRect();
        glyph.translate(32 * d + 16 - box.center().x(), 25 - box.center().y());
        p.setPen(QPen(kFaceDark, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(glyph);
        QLinearGradient fill(0, 4, 0, 46);
        fill.setColorAt(0.0, QColor(255, 255, 255));
        fill.setColorAt(1.0, QColor(170, 226, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(glyph);
    }
    p.end();

    // Mostly covered pixels are laid over the dial's dark blue and become opaque; the
    // rest is the key colour.
    QImage strip(320, 50, QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < 320; ++x) {
            const int a = qAlpha(src[x]);
            if (a < 110) {
                dst[x] = kDigitKey.rgb();
                continue;
            }
            const auto mix = [a](int premultiplied, int under) { return premultiplied + under * (255 - a) / 255; };
            int r = mix(qRed(src[x]), kFaceDark.red());
            int g = mix(qGreen(src[x]), kFaceDark.green());
            int b = mix(qBlue(src[x]), kFaceDark.blue());
            if (r == kDigitKey.red() && g == kDigitKey.green() && b == kDigitKey.blue())
                b += 1;
            dst[x] = qRgb(r, g, b);
        }
    }
    return strip;
}

// A connection-point sprite on black (the key colour): a glossy dot in a white ring with
// a thin dark outline, so that it reads on light and dark canvases alike. It is drawn
// with smooth edges onto white, the usual canvas, and whatever covers less than a
// quarter of a pixel becomes the key: blending the outer edge towards the key colour
// would leave a dark, ragged fringe round every point.
QImage MakeSprite(const QColor& inner, const QColor& outer, const QColor& outline, double radius)
{
    QImage layer(20, 20, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(outline);
    p.drawEllipse(c, radius + 3.0, radius + 3.0);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, radius + 2.0, radius + 2.0);
    QRadialGradient dot(QPointF(10 - radius * 0.35, 10 - radius * 0.4), radius * 1.5);
    dot.setColorAt(0.0, inner);
    dot.setColorAt(1.0, outer);
    p.setBrush(dot);
    p.drawEllipse(c, radius, radius);
    // A small highlight up to the left.
    QRadialGradient shine(QPointF(10 - radius * 0.35, 10 - radius * 0.45), radius * 0.55);
    shine.setColorAt(0.0, QColor(255, 255, 255, 200));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawEllipse(QPointF(10 - radius * 0.35, 10 - radius * 0.45), radius * 0.55, radius * 0.55);
    p.end();

    QImage image(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 20; ++x) {
            const int a = qAlpha(src[x]);
            if (a < 64) {
                dst[x] = qRgb(0, 0, 0);
                continue;
            }
            const auto over = [a](int premultiplied) { return premultiplied + 255 - a; };
            int r = over(qRed(src[x]));
            const int g = over(qGreen(src[x]));
            const int b = over(qBlue(src[x]));
            if (r == 0 && g == 0 && b == 0)
                r = 1; // never the key inside the sprite
            dst[x] = qRgb(r, g, b);
        }
    }
    return image;
}

QImage MakeDotPattern()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(1, 1, qRgb(0, 0, 0));
    image.setPixel(1, 0, qRgb(255, 255, 255));
    image.setPixel(0, 1, qRgb(255, 255, 255));
    return image;
}

bool Save(const QImage& image, const QString& folder, const char* name)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res/view");
    QDir().mkpath(folder);
    bool ok = Save(MakeConsoleFace(), folder, "console-face.png");
    ok = Save(MakeDigitStrip(), folder, "console-digits.png") && ok;
    ok = Save(MakeSprite(QColor(255, 214, 120), QColor(226, 72, 28), QColor(128, 44, 16), 5.5), folder,
              "handle-emphasis.png")
         && ok;
    ok = Save(MakeSprite(QColor(170, 220, 255), QColor(40, 110, 210), QColor(24, 62, 124), 4.0), folder,
              "handle-normal.png")
         && ok;
    ok = Save(MakeDotPattern(), folder, "drag-dots.png") && ok;
    return ok ? 0 : 1;
}
