// Draws the shell's icons into res/icons: the application icon, the document icon of
// *.tqz files and the property pane's small icons. Run scripts/make-icons.sh after a
// change here; the PNG files are kept in the repository.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The three overlapping figures of the emblem, in a unit box scaled to r.
void DrawEmblem(QPainter& p, const QRectF& r, bool outlines)
{
    // X and Y turn fractions of the unit box into positions inside r: with left 10 and width 100,
    // X(0.44) is 54.
    const auto X = [&](double v) { return r.left() + v * r.width(); };
    const auto Y = [&](double v) { return r.top() + v * r.height(); };
    // The outline is 3.5 % of the width but at least one pixel, so a 20 pixel emblem gets 1.0 and
    // not 0.7.
    const double stroke = outlines ? std::max(1.0, r.width() * 0.035) : 0.0;
    const QPen white(QColor(255, 255, 255, 235), stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // Square, turned a little.
    QPainterPath square;
    square.addRoundedRect(QRectF(X(0.44), Y(0.12), r.width() * 0.40, r.height() * 0.40), r.width() * 0.06, r.width() * 0.06);
    // Turns the square by 12 degrees about its own centre, (0.44 + 0.20, 0.12 + 0.20) in the unit
    // box. QTransform applies the last call first: the centre moves to the origin, the turn
    // happens there, and the first translate moves it back.
    QTransform turn;
    const QPointF c(X(0.64), Y(0.32));
    turn.translate(c.x(), c.y());
    turn.rotate(12);
    turn.translate(-c.x(), -c.y());
    square = turn.map(square);
    QLinearGradient teal(X(0.44), Y(0.12), X(0.84), Y(0.52));
    teal.setColorAt(0, QColor("#5ee3d3"));
    teal.setColorAt(1, QColor("#17a398"));
    // This pen also serves the circle and the triangle; only the brush changes between the
    // figures.
    p.setPen(outlines ? white : Qt::NoPen);
    p.setBrush(teal);
    p.drawPath(square);

    // Circle.
    QRadialGradient orange(QPointF(X(0.28), Y(0.30)), r.width() * 0.30);
    // The gradient's centre lies up and left of the circle's own centre, (0.28, 0.30) against
    // (0.34, 0.40), which makes the disc look lit from that side.
    orange.setColorAt(0, QColor("#ffc25c"));
    orange.setColorAt(1, QColor("#f77f00"));
    p.setBrush(orange);
    p.drawEllipse(QPointF(X(0.34), Y(0.40)), r.width() * 0.22, r.height() * 0.22);

    // Triangle.
    QPainterPath tri;
    tri.moveTo(X(0.22), Y(0.90));
    tri.lineTo(X(0.56), Y(0.40));
    tri.lineTo(X(0.90), Y(0.90));
    tri.closeSubpath();
    QLinearGradient pink(X(0.56), Y(0.40), X(0.56), Y(0.90));
    pink.setColorAt(0, QColor("#ff6b9a"));
    pink.setColorAt(1, QColor("#d6336c"));
    p.setBrush(pink);
    p.drawPath(tri);
}

// Paints back to front: shadow, tile, gloss, emblem. Small sizes drop the details: the shadow,
// border and emblem outlines need 32 pixels, the gloss 24.
QImage AppIcon(int s)
{
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At 16 pixels the margin is a fixed half pixel, leaving a 15 pixel box; larger icons give up
    // 6 % on each side, 1.92 pixels at 32.
    const double m = s <= 16 ? 0.5 : s * 0.06;
    const QRectF box(m, m, s - 2 * m, s - 2 * m);
    const double radius = s * 0.2;

    if (s >= 32) { // soft shadow
        // Four faint layers, from the widest and lowest to the narrowest, add up to a shadow that
        // is darkest close to the tile. At 256 pixels the first one sits 12.3 pixels lower and
        // reaches 4.1 pixels further out on each side.
        for (int i = 4; i >= 1; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(20, 20, 60, 14));
            p.drawRoundedRect(box.translated(0, s * 0.012 * i).adjusted(-i * s * 0.004, 0, i * s * 0.004, 0), radius, radius);
        }
    }
    QLinearGradient bg(box.topLeft(), box.bottomRight());
    bg.setColorAt(0, QColor("#3f7cf4"));
    bg.setColorAt(1, QColor("#5b2fc9"));
    // The border is one pixel wide up to size 128 and two at 256.
    p.setPen(s >= 32 ? QPen(QColor(30, 20, 90, 120), std::max(1.0, s / 128.0)) : Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(box, radius, radius);

    if (s >= 24) { // gloss on the upper half
        QPainterPath clip;
        clip.addRoundedRect(box, radius, radius);
        // The gloss is a plain rectangle, so the clip keeps it off the transparent corners outside
        // the rounded tile. The restore lifts the clip again before the emblem is drawn.
        p.save();
        p.setClipPath(clip);
        QLinearGradient gloss(box.topLeft(), QPointF(box.left(), box.center().y()));
        gloss.setColorAt(0, QColor(255, 255, 255, 70));
        gloss.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(gloss);
        p.drawRect(QRectF(box.left(), box.top(), box.width(), box.height() / 2));
        p.restore();
    }
    // The emblem keeps 14 % of the box free on each side: at 32 pixels the box is 28.16 wide, the
    // inset 3.94 and the emblem about 20.3.
    const double inset = box.width() * 0.14;
    DrawEmblem(p, box.adjusted(inset, inset, -inset, -inset), s >= 32);
    return img;
}

// All measures derive from the page, which is 72 % of the icon wide, 90 % high and centred: at
// size 100 it runs from (14, 5) to (86, 95).
QImage DocumentIcon(int s)
{
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = s * 0.72, h = s * 0.9;
    const double left = (s - w) / 2, top = (s - h) / 2;
    const double fold = w * 0.28;
    QPainterPath page;
    // Five points instead of four: the upper right corner is cut off along the slant that the fold
    // covers next.
    page.moveTo(left, top);
    page.lineTo(left + w - fold, top);
    page.lineTo(left + w, top + fold);
    page.lineTo(left + w, top + h);
    page.lineTo(left, top + h);
    page.closeSubpath();
    QLinearGradient paper(left, top, left, top + h);
    paper.setColorAt(0, QColor("#ffffff"));
    paper.setColorAt(1, QColor("#e9edf5"));
    p.setPen(QPen(QColor("#7d879a"), std::max(1.0, s / 48.0)));
    p.setBrush(paper);
    p.drawPath(page);
    // The turned-down flap fills the inner side of that slant and keeps the page's pen, so its
    // edges match the page outline.
    QPainterPath corner;
    corner.moveTo(left + w - fold, top);
    corner.lineTo(left + w - fold, top + fold);
    corner.lineTo(left + w, top + fold);
    corner.closeSubpath();
    p.setBrush(QColor("#cfd6e4"));
    p.drawPath(corner);
    // The emblem is a square of 62 % of the page width. At size 100 it spans y 35.6 to 80.2, clear
    // of the fold, which ends at 25.2.
    const double e = w * 0.62;
    DrawEmblem(p, QRectF(left + (w - e) / 2, top + h * 0.34, e, e), s >= 48);
    return img;
}

// Laid out on a 16 x 16 grid and scaled by u. hiColor selects the coloured palette; otherwise
// everything but the row bars is grey.
QImage PropertiesIcon(int s, bool hiColor)
{
    QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // The 16 pixel version is drawn without smoothing, which would blur its one pixel lines.
    p.setRenderHint(QPainter::Antialiasing, s > 16);
    const double u = s / 16.0;
    // The half units put the centre of the one unit wide pen in the middle of a grid cell, so the
    // border fills whole cells.
    const QRectF frame(0.5 * u, 1.5 * u, 15 * u, 13 * u);
    p.setPen(QPen(hiColor ? QColor("#3c5a8a") : QColor("#606060"), std::max(1.0, u)));
    p.setBrush(QColor("#ffffff"));
    p.drawRect(frame);
    QLinearGradient head(0, frame.top(), 0, frame.top() + 3 * u);
    head.setColorAt(0, hiColor ? QColor("#6f9be3") : QColor("#a0a0a0"));
    head.setColorAt(1, hiColor ? QColor("#2f5db0") : QColor("#707070"));
    p.setPen(Qt::NoPen);
    p.setBrush(head);
    // Inset by half the pen's width so that the header does not paint over the border.
    p.drawRect(QRectF(frame.left() + 0.5 * u, frame.top() + 0.5 * u, frame.width() - u, 3 * u));
    const QColor swatches[3] = {hiColor ? QColor("#e8503a") : QColor("#808080"),
                                hiColor ? QColor("#3aa655") : QColor("#9a9a9a"),
                                hiColor ? QColor("#f2b233") : QColor("#b0b0b0")};
    for (int i = 0; i < 3; ++i) {
        // Rows are three units apart: at u = 1 the bars start at y 6.5, 9.5 and 12.5. Each swatch
        // starts 0.6 higher and is 2.4 tall, so it is roughly centred on its bar.
        const double y = frame.top() + (5 + i * 3) * u;
        p.setBrush(QColor("#8a94a6"));
        p.drawRect(QRectF(frame.left() + 2 * u, y, 5 * u, 1.4 * u));
        p.setBrush(swatches[i]);
        p.drawRect(QRectF(frame.left() + 9 * u, y - 0.6 * u, 4 * u, 2.4 * u));
    }
    return img;
}

// The image format follows from the path's suffix. A failure is reported and returned, and the
// caller decides whether to go on.
bool Save(const QImage& img, const QString& path)
{
    if (!img.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QGuiApplication is constructed, which is when Qt picks its platform
    // plugin; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("res/icons");
    QDir().mkpath(dir);
    bool ok = true;
    for (int s : {16, 24, 32, 48, 64, 128, 256}) {
        // The &= always calls Save, so one failed file does not keep the others from being
        // written, yet the exit code still becomes 1.
        ok &= Save(AppIcon(s), QStringLiteral("%1/tessaline-%2.png").arg(dir).arg(s));
        ok &= Save(DocumentIcon(s), QStringLiteral("%1/tessaline-document-%2.png").arg(dir).arg(s));
    }
    for (int s : {16, 32}) {
        ok &= Save(PropertiesIcon(s, true), QStringLiteral("%1/properties-hc-%2.png").arg(dir).arg(s));
        ok &= Save(PropertiesIcon(s, false), QStringLiteral("%1/properties-%2.png").arg(dir).arg(s));
    }
    return ok ? 0 : 1;
}
