// Draws the canvas view's own cursors into res/cursors: 32 x 32 PNG files, black figures
// with a white outline like the desktop's cursors, anti-aliased, each with its hot spot
// in the PNG text "HotSpot" ("x,y"), which the view reads when it loads them.
//
//   cmake --build build --target make_cursors
//   build/tools/make_cursors res/cursors [/tmp/sheet.png]
//
// The optional sheet shows every cursor enlarged on light and dark ground, the hot spot
// marked, for looking at them.
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kSize = 32;
constexpr double kPi = 3.14159265358979323846;

// A figure in two parts: outlines drawn as lines of a given width, and areas filled. Both
// become one black shape; the white outline runs 1.5 pixels around all of it.
struct Figure {
    QPainterPath lines;
    QPainterPath areas;
    double width = 2.0;
};

QPainterPath Solid(const Figure& f)
{
    QPainterPathStroker stroker;
    stroker.setWidth(f.width);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    QPainterPath solid = stroker.createStroke(f.lines);
    solid.addPath(f.areas);
    solid.setFillRule(Qt::WindingFill);
    return solid.simplified();
}

QImage Render(const std::vector<Figure>& figures)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    std::vector<QPainterPath> solids;
    for (const Figure& f : figures)
        solids.push_back(Solid(f));
    // Every halo first, so that one figure's outline never covers another's black.
    for (const QPainterPath& s : solids)
        p.strokePath(s, QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const QPainterPath& s : solids)
        p.fillPath(s, Qt::black);
    return image;
}

// ---- Parts ----------------------------------------------------------------------------

// An arrowhead with its tip at the origin pointing up (negative y), length len.
QPainterPath Head(double len, double half)
{
    QPainterPath h;
    h.moveTo(0, 0);
    h.lineTo(half, len);
    h.lineTo(-half, len);
    h.closeSubpath();
    return h;
}

// Head() turned so that its tip lies at tip and points along (dx, dy) on the screen.
QPainterPath HeadAt(QPointF tip, double dx, double dy, double len, double half)
{
    QTransform t;
    t.translate(tip.x(), tip.y());
    t.rotate(std::atan2(dx, -dy) * 180.0 / kPi);
    return t.map(Head(len, half));
}

// A straight double arrow between a and b.
Figure DoubleArrow(QPointF a, QPointF b, double headLen = 6.0, double headHalf = 4.5)
{
    const QLineF line(a, b);
    const double back = headLen * 0.8 / line.length();
    Figure f;
    f.lines.moveTo(line.pointAt(back));
    f.lines.lineTo(line.pointAt(1.0 - back));
    const QPointF d = b - a;
    f.areas.addPath(HeadAt(a, -d.x(), -d.y(), headLen, headHalf));
    f.areas.addPath(HeadAt(b, d.x(), d.y(), headLen, headHalf));
    return f;
}

// An arrow from a to its tip at b.
Figure SingleArrow(QPointF a, QPointF b, double headLen = 6.0, double headHalf = 4.5)
{
    const QLineF line(a, b);
    Figure f;
    f.lines.moveTo(a);
    f.lines.lineTo(line.pointAt(1.0 - headLen * 0.8 / line.length()));
    const QPointF d = b - a;
    f.areas.addPath(HeadAt(b, d.x(), d.y(), headLen, headHalf));
    return f;
}

// The desktop's arrow pointer, its tip at (1, 1).
Figure Pointer(double scale = 1.0)
{
    Figure f;
    QPainterPath p;
    const QPointF pts[] = {{0, 0}, {0, 16}, {4, 12.5}, {7, 19}, {9.5, 18}, {6.5, 11.5}, {11.5, 11.5}};
    p.moveTo(pts[0] * scale);
    for (const QPointF& q : pts)
        p.lineTo(q * scale);
    p.closeSubpath();
    f.areas = QTransform::fromTranslate(1.5, 1.5).map(p);
    return f;
}

// An arc of a circle about c with radius r from angle a0 over span degrees (counter-
// clockwise, Qt's convention), with an arrowhead at its end when head.
Figure ArcArrow(QPointF c, double r, double a0, double span, bool headAtEnd, bool headAtStart)
{
    Figure f;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Leave room for the heads.
    const double trim = 9.0;
    const double s0 = headAtStart ? a0 + (span > 0 ? trim : -trim) : a0;
    const double s1 = headAtEnd ? a0 + span - (span > 0 ? trim : -trim) : a0 + span;
    f.lines.arcMoveTo(box, s0);
    f.lines.arcTo(box, s0, s1 - s0);
    const auto headAt = [&](double deg, bool forward) {
        const double rad = deg * kPi / 180.0;
        const QPointF tip(c.x() + r * std::cos(rad), c.y() - r * std::sin(rad));
        // The tangent on the screen (y down) in the direction of travel: counter-clockwise
        // for a positive span.
        double tx = -std::sin(rad), ty = -std::cos(rad);
        if ((span > 0) != forward) {
            tx = -tx;
            ty = -ty;
        }
        f.areas.addPath(HeadAt(tip, tx, ty, 7.0, 4.5));
    };
    if (headAtEnd)
        headAt(a0 + span, true);
    if (headAtStart)
        headAt(a0, false);
    return f;
}

Figure Line(QPointF a, QPointF b, double width = 2.0)
{
    Figure f;
    f.width = width;
    f.lines.moveTo(a);
    f.lines.lineTo(b);
    return f;
}

Figure Circle(QPointF c, double r, double width = 2.0)
{
    Figure f;
    f.width = width;
    f.lines.addEllipse(c, r, r);
    return f;
}

Figure Disc(QPointF c, double r)
{
    Figure f;
    f.areas.addEllipse(c, r, r);
    return f;
}

Figure Turned(Figure f, QPointF about, double degrees)
{
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    f.lines = t.map(f.lines);
    f.areas = t.map(f.areas);
    return f;
}

// A letter A in a box of w x h at (x, y).
Figure LetterA(double x, double y, double w, double h)
{
    Figure f;
    f.width = 2.0;
    f.lines.moveTo(x, y + h);
    f.lines.lineTo(x + w / 2, y);
    f.lines.lineTo(x + w, y + h);
    f.lines.moveTo(x + w * 0.25, y + h * 0.62);
    f.lines.lineTo(x + w * 0.75, y + h * 0.62);
    return f;
}

// A magnifier: lens about (12, 12), handle to the lower right.
std::vector<Figure> Magnifier(bool plus)
{
    const QPointF c(12.5, 12.5);
    std::vector<Figure> v{Circle(c, 8.0, 2.0), Line({18.5, 18.5}, {27.5, 27.5}, 4.0), Line({8.5, 12.5}, {16.5, 12.5}, 2.0)};
    if (plus)
        v.push_back(Line({12.5, 8.5}, {12.5, 16.5}, 2.0));
    return v;
}

// ---- The cursors ----------------------------------------------------------------------

struct Cursor {
    const char* name;
    QPoint hot;
    std::function<std::vector<Figure>()> draw;
};

std::vector<Cursor> Cursors()
{
    const QPointF c(16, 16);
    std::vector<Cursor> list;

    // Over something a click selects (an object, a pattern, the console's face).
    list.push_back({"select", {1, 1}, [] {
        Figure box;
        box.width = 1.5;
        for (int k = 0; k < 4; ++k) { // a dashed square: four corner brackets
            const double x0 = 17.5, y0 = 19.5, s = 11.0;
            QPointF corners[4] = {{x0, y0}, {x0 + s, y0}, {x0 + s, y0 + s}, {x0, y0 + s}};
            const QPointF p = corners[k], n = corners[(k + 1) % 4], q = corners[(k + 3) % 4];
            box.lines.moveTo(p + (n - p) * 0.35);
            box.lines.lineTo(p);
            box.lines.lineTo(p + (q - p) * 0.35);
        }
        return std::vector<Figure>{Pointer(), box};
    }});

    // The eight resize directions: kind k at (k - 2) x 22.5 degrees from vertical.
    for (int k = 0; k < 8; ++k) {
        static const char* names[8] = {"resize-0", "resize-1", "resize-2", "resize-3",
                                       "resize-4", "resize-5", "resize-6", "resize-7"};
        const double deg = (k - 2) * 22.5;
        list.push_back({names[k], {16, 16}, [c, deg] {
            return std::vector<Figure>{Turned(DoubleArrow({16, 3.5}, {16, 28.5}), c, deg)};
        }});
    }

    // A turn in progress: a circle arrow round its pivot.
    list.push_back({"turning", {16, 16}, [c] {
        return std::vector<Figure>{ArcArrow(c, 10.0, 120.0, -300.0, true, false), Disc(c, 2.5)};
    }});

    // A side of a box or the line of an arc: the pointer over a short thick segment.
    list.push_back({"side", {1, 1}, [] {
        return std::vector<Figure>{Pointer(), Line({14.5, 27.5}, {29.5, 27.5}, 3.0), Line({14.5, 23.5}, {14.5, 30.5}, 1.5),
                                   Line({29.5, 23.5}, {29.5, 30.5}, 1.5)};
    }});

    // A point to grab (a connection point, an arc end, a shape point, a balloon tip):
    // a cross with a ring at its centre.
    list.push_back({"point", {16, 16}, [c] {
        return std::vector<Figure>{Circle(c, 5.0, 2.0), Line({16, 2}, {16, 10}, 2.0), Line({16, 22}, {16, 30}, 2.0),
                                   Line({2, 16}, {10, 16}, 2.0), Line({22, 16}, {30, 16}, 2.0)};
    }});

    // The canvas's right edge and bottom edge: a split bar with an arrow off each side.
    const auto edge = [c](double deg) {
        return [c, deg] {
            std::vector<Figure> v{Line({14, 7}, {14, 25}, 2.0), Line({18, 7}, {18, 25}, 2.0),
                                  SingleArrow({11, 16}, {2.5, 16}), SingleArrow({21, 16}, {29.5, 16})};
            for (Figure& f : v)
                f = Turned(f, c, deg);
            return v;
        };
    };
    list.push_back({"canvas-width", {16, 16}, edge(0)});
    list.push_back({"canvas-height", {16, 16}, edge(90)});

    // Move: four arrows.
    list.push_back({"move", {16, 16}, [] {
        return std::vector<Figure>{DoubleArrow({16, 2.5}, {16, 29.5}), DoubleArrow({2.5, 16}, {29.5, 16})};
    }});

    // Over a rotation ring: a ring arrow turning both ways.
    list.push_back({"rotate", {16, 16}, [c] {
        return std::vector<Figure>{ArcArrow(c, 10.5, 200.0, -220.0, true, true), Disc(c, 1.8)};
    }});

    // The radius handle: from the centre out to the ring, both ways.
    list.push_back({"radius", {16, 16}, [] {
        Figure ring;
        ring.width = 2.0;
        const QRectF box(-14, -10, 44, 52);
        ring.lines.arcMoveTo(box, 25);
        ring.lines.arcTo(box, 25, -50);
        return std::vector<Figure>{Disc({4.5, 16}, 2.5), Line({4.5, 16}, {9, 16}, 2.0),
                                   DoubleArrow({9.5, 16}, {27.5, 16}, 5.5, 4.0), ring};
    }});

    list.push_back({"zoom-in", {12, 12}, [] { return Magnifier(true); }});
    list.push_back({"zoom-out", {12, 12}, [] { return Magnifier(false); }});

    // Picking a colour: an eyedropper, its tip at the lower left.
    list.push_back({"pick-colour", {2, 29}, [] {
        Figure body;
        QPainterPath tube; // drawn upright, then laid along the diagonal
        tube.addRoundedRect(QRectF(-3, -14, 6, 14), 1.5, 1.5);
        Figure glass;
        glass.width = 1.5;
        glass.lines.addRoundedRect(QRectF(-2.75, 0, 5.5, 9), 1.0, 1.0);
        glass.lines.moveTo(0, 9);
        glass.lines.lineTo(0, 13);
        Figure bulb;
        bulb.areas.addRoundedRect(QRectF(-4.5, -20, 9, 8), 3.5, 3.5);
        body.areas = tube;
        QTransform t;
        t.translate(2.5, 29.5);
        t.rotate(45.0);
        t.translate(0, -13.5);
        for (Figure* f : {&body, &glass, &bulb}) {
            f->lines = t.map(f->lines);
            f->areas = t.map(f->areas);
        }
        return std::vector<Figure>{body, glass, bulb};
    }});

    // Inserting with a tool: a fine cross with a new box beside it.
    list.push_back({"insert", {10, 10}, [] {
        Figure box;
        box.width = 1.5;
        box.lines.addRect(QRectF(17.5, 17.5, 11, 9));
        return std::vector<Figure>{Line({10, 1.5}, {10, 18.5}, 1.5), Line({1.5, 10}, {18.5, 10}, 1.5), box};
    }});

    // Connecting: the pointer with two links of a chain.
    list.push_back({"connect", {1, 1}, [] {
        Figure links;
        links.width = 2.0;
        links.lines.addRoundedRect(QRectF(13.5, 20.5, 10, 6), 3, 3);
        links.lines.addRoundedRect(QRectF(19.5, 24.5, 10, 6), 3, 3);
        return std::vector<Figure>{Pointer(), links};
    }});

    // A decorated text's slant: a leaning letter over a left-right arrow.
    list.push_back({"slant", {16, 16}, [] {
        Figure lean;
        lean.width = 2.0;
        lean.lines.moveTo(9, 19);
        lean.lines.lineTo(15, 3);
        lean.lines.lineTo(24, 3);
        lean.lines.lineTo(18, 19);
        lean.lines.closeSubpath();
        return std::vector<Figure>{lean, DoubleArrow({3.5, 26}, {28.5, 26}, 5.0, 4.0)};
    }});

    // Its letter spacing: two letters pushed apart.
    list.push_back({"spacing", {16, 16}, [] {
        return std::vector<Figure>{LetterA(1.5, 4, 9, 13), LetterA(21.5, 4, 9, 13),
                                   DoubleArrow({3.5, 25}, {28.5, 25}, 5.0, 4.0)};
    }});

    // Its bend: a bowed line with an arrow up and down.
    list.push_back({"bend", {16, 16}, [] {
        Figure bow;
        bow.width = 2.0;
        bow.lines.moveTo(2, 12);
        bow.lines.quadTo(16, 26, 30, 12);
        return std::vector<Figure>{bow, DoubleArrow({16, 2}, {16, 30}, 5.5, 4.0)};
    }});
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_cursors OUTPUT_FOLDER [SHEET.png]\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<Cursor> cursors = Cursors();
    // The sheet: five cursors a row, each on light and on dark ground.
    const int scale = 4, cell = kSize * scale + 8, perRow = 5;
    const int rows = (static_cast<int>(cursors.size()) + perRow - 1) / perRow;
    QImage sheet(perRow * 2 * cell, rows * cell, QImage::Format_RGB32);
    QPainter sp(&sheet);
    for (int x = 0; x < perRow * 2; ++x)
        sp.fillRect(x * cell, 0, cell, sheet.height(), x % 2 ? QColor(50, 60, 70) : QColor(240, 240, 240));
    int n = 0;
    for (const Cursor& c : cursors) {
        QImage image = Render(c.draw());
        image.setText(QStringLiteral("HotSpot"), QStringLiteral("%1,%2").arg(c.hot.x()).arg(c.hot.y()));
        QImageWriter writer(out.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png")), "png");
        if (!writer.write(image)) {
            std::fprintf(stderr, "%s: %s\n", c.name, qPrintable(writer.errorString()));
            return 1;
        }
        for (int ground = 0; ground < 2; ++ground) {
            const QRect target(((n % perRow) * 2 + ground) * cell + 4, (n / perRow) * cell + 4, kSize * scale,
                               kSize * scale);
            sp.drawImage(target, image);
            sp.fillRect(target.x() + c.hot.x() * scale + 1, target.y() + c.hot.y() * scale + 1, 2, 2, Qt::red);
        }
        ++n;
    }
    sp.end();
    if (argc > 2)
        sheet.save(QString::fromLocal8Bit(argv[2]));
    return 0;
}
