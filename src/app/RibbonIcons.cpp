/*
 * Paints the pictures of ribbon commands from vector shapes and the pictures of gallery items from
 * ready images. IconPainterFor turns a command ID into a painting function without drawing, which
 * lets RibbonIcon decide at once whether to give an icon; the drawing comes later through
 * RibbonIconPixmap, PaintRibbonIcon and PaintOnGrid. PaintRibbonIcon maps a 32 x 32 grid onto the
 * target, and the painting functions work in those units through IconPainter, later shapes
 * covering earlier ones. GalleryItemPixmap is a separate path that cuts an item from a strip or
 * scales a flare.
 */
#include "app/RibbonIcons.h"

#include "app/CommandIds.h"
#include "app/RibbonIconEngine.h"
#include "decotext/FlarePictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <initializer_list>
#include <numbers>

// The gallery strips live in the library's resources; a static library must register
// them itself (outside any namespace, where the registration function is declared).
static void InitGalleryResource()
{
    Q_INIT_RESOURCE(gallery);
}

namespace {

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
constexpr qreal GRID = 32.0;

// Three shades for one shape: Fill runs its gradient from light at the top to base at the bottom
// and outlines in dark.
struct Tone {
    QColor light;
    QColor base;
    QColor dark;
};

const Tone BLUE{QColor(0x9C, 0xC3, 0xEA), QColor(0x4F, 0x8F, 0xD3), QColor(0x22, 0x5C, 0x9E)};
const Tone GREEN{QColor(0xA9, 0xD6, 0x86), QColor(0x62, 0xA8, 0x3C), QColor(0x33, 0x6E, 0x1C)};
const Tone ORANGE{QColor(0xF8, 0xBE, 0x8C), QColor(0xEB, 0x7A, 0x2E), QColor(0xA8, 0x4B, 0x12)};
const Tone YELLOW{QColor(0xFF, 0xE5, 0x8A), QColor(0xF6, 0xBE, 0x1A), QColor(0xA6, 0x7A, 0x00)};
const Tone PURPLE{QColor(0xC6, 0xB2, 0xE6), QColor(0x8A, 0x66, 0xC4), QColor(0x55, 0x36, 0x8E)};
const Tone TEAL{QColor(0x9A, 0xDB, 0xE8), QColor(0x3C, 0xA6, 0xC0), QColor(0x1D, 0x6E, 0x82)};
const Tone RED{QColor(0xF2, 0x9E, 0x9A), QColor(0xDB, 0x4A, 0x44), QColor(0x9C, 0x22, 0x1E)};
const Tone PINK{QColor(0xF8, 0xC8, 0xDC), QColor(0xE8, 0x7A, 0xA8), QColor(0xA8, 0x3A, 0x6A)};
const Tone GREY{QColor(0xE2, 0xE2, 0xE2), QColor(0xA8, 0xA8, 0xA8), QColor(0x66, 0x66, 0x66)};
const Tone PAPER{QColor(0xFF, 0xFF, 0xFF), QColor(0xF2, 0xF2, 0xF2), QColor(0x6E, 0x6E, 0x6E)};
const Tone NOTE{QColor(0xFF, 0xF8, 0xD8), QColor(0xFF, 0xEC, 0xA0), QColor(0xA6, 0x7A, 0x00)};
const Tone BALLOON{QColor(0xFF, 0xFF, 0xFF), QColor(0xDC, 0xEA, 0xF8), QColor(0x22, 0x5C, 0x9E)};

const QColor INK(0x33, 0x33, 0x33);
// Has the same value as BLUE.dark and BALLOON.dark, so line drawings match the outlines of filled
// shapes; change them together to keep that match.
const QColor LINE_BLUE(0x22, 0x5C, 0x9E);

// Drawing helpers over a painter that is already scaled to the grid. They set the pen, brush or
// font they need and do not restore it, so code that draws directly through p must set its own
// first. The methods are const although they change the painter, since p is a reference.
class IconPainter {
public:
    IconPainter(QPainter& painter, qreal pixels) : p(painter)
    {
        // One device pixel for outlines at 16 pixels, a little more at larger sizes.
        const qreal scale = pixels / GRID;
        // Widths are in grid units, so dividing by the scale fixes them in device pixels. At 16
        // pixels the scale is 0.5 and line is 2 units, one pixel; at 48 the scale is 1.5 and line
        // is 0.9 units, 1.35 pixels.
        line = pixels <= 17.0 ? 1.0 / scale : 1.35 / scale;
        small = pixels <= 17.0;
    }

    QPainter& p;
    qreal line;
    // Set up to 17 pixels; painting functions use it to choose wider spacing that stays readable
    // at the small size.
    bool small;

    QPen Pen(const QColor& c, qreal factor = 1.0, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen pen(c, line * factor, style, Qt::RoundCap, Qt::RoundJoin);
        return pen;
    }

    void Fill(const QPainterPath& path, const Tone& tone) const
    {
        // Taking the gradient from the path's own box gives a low shape the full range from light
        // to base, just as a tall one. The gradient lies in painter coordinates, so it turns and
        // mirrors with the shape.
        const QRectF box = path.boundingRect();
        QLinearGradient g(box.topLeft(), box.bottomLeft());
        g.setColorAt(0.0, tone.light);
        g.setColorAt(1.0, tone.base);
        p.setBrush(g);
        p.setPen(Pen(tone.dark));
        p.drawPath(path);
    }

    // One plain colour instead of a gradient. An invalid outline colour, passed as QColor(), means
    // no outline, which suits parts that lie inside another outlined shape.
    void Flat(const QPainterPath& path, const QColor& fill, const QColor& outline) const
    {
        p.setBrush(fill);
        p.setPen(outline.isValid() ? Pen(outline) : Qt::NoPen);
        p.drawPath(path);
    }

    void Stroke(const QPainterPath& path, const QColor& c, qreal factor = 1.0,
                Qt::PenStyle style = Qt::SolidLine) const
    {
        p.setBrush(Qt::NoBrush);
        p.setPen(Pen(c, factor, style));
        p.drawPath(path);
    }

    void Segment(QPointF a, QPointF b, const QColor& c, qreal factor = 1.0,
                 Qt::PenStyle style = Qt::SolidLine) const
    {
        p.setPen(Pen(c, factor, style));
        p.drawLine(a, b);
    }

    void Dot(QPointF c, qreal r, const QColor& fill, const QColor& outline) const
    {
        p.setBrush(fill);
        p.setPen(outline.isValid() ? Pen(outline) : Qt::NoPen);
        p.drawEllipse(c, r, r);
    }

    // The size is in grid units and rounded to a whole number: 8.5 becomes 9, which is 4.5 device
    // pixels in a 16-pixel icon. It is kept at 1 or more because QFont does not accept a pixel
    // size of zero or less.
    void Text(const QRectF& rc, const QString& text, const QColor& c, qreal pixelSize, bool bold,
              int flags = Qt::AlignCenter) const
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(qMax(1, qRound(pixelSize)));
        font.setBold(bold);
        p.setFont(font);
        p.setPen(c);
        p.drawText(rc, flags, text);
    }

    // A filled arrowhead with its tip at `tip`, pointing along `dir`.
    void Head(QPointF tip, QPointF dir, qreal length, qreal width, const QColor& c) const
    {
        // dir may have any length, as it is normalised here; a zero direction has nowhere to point
        // and draws nothing. For a tip at (28, 4), direction (1, -1) and length 10, the base lies
        // near (20.9, 11.1), so a shaft ending at (22, 10) runs under the head.
        const qreal len = std::hypot(dir.x(), dir.y());
        if (len <= 0)
            return;
        const QPointF u(dir.x() / len, dir.y() / len);
        const QPointF n(-u.y(), u.x());
        const QPointF base = tip - u * length;
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(base + n * (width / 2));
        head.lineTo(base - n * (width / 2));
        head.closeSubpath();
        p.setBrush(c);
        p.setPen(Pen(c, 0.6));
        p.drawPath(head);
    }
};

// Joins the points in order and closes the outline back to the first, giving a shape for Fill or
// Flat.
QPainterPath Poly(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    return path;
}

// Like Poly but left open, for Stroke: the last point is not joined to the first.
QPainterPath Open(std::initializer_list<QPointF> pts)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

QPainterPath RectPath(qreal x, qreal y, qreal w, qreal h, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    else
        path.addRect(QRectF(x, y, w, h));
    return path;
}

// Takes the bounding box, unlike Dot, which takes centre and radius.
QPainterPath Ellipse(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

// Places 2 * points corners, alternating between the outer and inner radius, 180 / points degrees
// apart. As y grows downwards, -90 degrees is straight up and rising angles run clockwise: with
// five points the corners follow at -90, -54, -18 and so on.
QPainterPath Star(QPointF c, int points, qreal outer, qreal inner, qreal startDeg = -90)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = (startDeg + 180.0 * i / points) * std::numbers::pi / 180.0;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Turns a centre line into the outline of a band, so it can be filled and joined with other
// shapes. simplified() removes the overlaps left by tight bends, whose edges would otherwise be
// outlined inside the band.
QPainterPath Widen(const QPainterPath& spine, qreal width, Qt::PenCapStyle cap = Qt::FlatCap)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(cap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(spine).simplified();
}

// ---------------------------------------------------------------------------------------
// Arrows of the branched kinds: straight arms of one thickness, joined at right angles,
// with or without a head at their ends.

constexpr qreal ARM = 5.0;      // shaft thickness
// Part of the arm's length, not added to it: the tip stays on the arm's end point.
constexpr qreal HEAD_LEN = 7.5; // head length
constexpr qreal HEAD_W = 11.0;  // head width

// An arm from a to b (axis-parallel), reaching back by half a shaft width behind a so that
// joined arms fill their corner, with a head at b when bHead is set.
QPainterPath Arm(QPointF a, QPointF b, bool bHead, qreal headW = HEAD_W)
{
    // a and b must differ, as the direction is divided by their distance. An arm from (7, 7) to
    // (29, 7) with a head of width 12 starts at x = 4.5, leaves the shaft at 21.5 and ends in its
    // tip at 29; the shaft spans y from 4.5 to 9.5 and the head from 1 to 13.
    const QPointF d = b - a;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u(d.x() / len, d.y() / len);
    const QPointF n(-u.y(), u.x());
    const QPointF start = a - u * (ARM / 2);
    const QPointF end = bHead ? b - u * HEAD_LEN : b;
    QPainterPath path;
    path.moveTo(start + n * (ARM / 2));
    path.lineTo(end + n * (ARM / 2));
    if (bHead) {
        path.lineTo(end + n * (headW / 2));
        path.lineTo(b);
        path.lineTo(end - n * (headW / 2));
    }
    path.lineTo(end - n * (ARM / 2));
    path.lineTo(start - n * (ARM / 2));
    path.closeSubpath();
    return path;
}

// Merging the arms into one outline keeps the edges where they overlap from being drawn across the
// arrow, and lets one gradient cover the whole shape.
QPainterPath Unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath all;
    for (const QPainterPath& part : parts)
        all = all.united(part);
    return all.simplified();
}

QPainterPath BranchedArrow(int nTool)
{
    // Relies on the order of the TOOL_ constants, with the variants that have more heads numbered
    // from TOOL_DOUBLE_ARROW on. The paired cases share their geometry, and this flag adds the
    // further heads.
    const bool two = nTool >= TOOL_DOUBLE_ARROW; // the two-, three- and four-way variants
    switch (nTool) {
    case TOOL_E_ARROW:
    case TOOL_E_ARROW_3: { // E: a spine on the left, three arms to the right
        // The arms are 10.5 apart, so with three heads a width of 11 would overlap; 9 leaves 1.5
        // between them.
        const qreal hw = two ? 9.0 : HEAD_W;
        return Unite({Arm({5.5, 27}, {5.5, 5}, false), Arm({5.5, 5.5}, {29, 5.5}, two, hw),
                      Arm({5.5, 16}, {29, 16}, true, hw), Arm({5.5, 26.5}, {29, 26.5}, two, hw)});
    }
    case TOOL_F_ARROW:
    case TOOL_F_ARROW_3: // F: arms along the top and the middle to the right, the stem down
        return Unite({Arm({8, 5.5}, {29, 5.5}, two, 9.0), Arm({8, 17}, {24, 17}, two, 9.0),
                      Arm({8, 5.5}, {8, 29}, true, 10.0)});
    case TOOL_H_ARROW:
    case TOOL_H_ARROW_3: // H: upper arm to the left, a bar down the middle, lower arm both ways
        return Unite({Arm({16, 7}, {3, 7}, two, 10.0), Arm({16, 7}, {16, 25}, false),
                      Arm({16, 25}, {29, 25}, true, 10.0), Arm({16, 25}, {3, 25}, two, 10.0)});
    case TOOL_L_ARROW:
    case TOOL_L_ARROW_2: // L: the top arm to the right, the stem down
        return Unite({Arm({7, 7}, {29, 7}, true, 12.0), Arm({7, 7}, {7, 29}, two, 12.0)});
    case TOOL_T_ARROW:
    case TOOL_T_ARROW_3: // T: a bar along the top both ways, the stem down
        return Unite({Arm({16, 7}, {3, 7}, two, 10.0), Arm({16, 7}, {29, 7}, two, 10.0),
                      Arm({16, 7}, {16, 29}, true, 11.0)});
    case TOOL_U_ARROW:
    case TOOL_U_ARROW_2: // U: a spine on the left, arms along the top and the bottom to the right
        return Unite({Arm({5.5, 7}, {29, 7}, true, 12.0), Arm({5.5, 25}, {29, 25}, two, 12.0),
                      Arm({5.5, 7}, {5.5, 25}, false)});
    case TOOL_X_ARROW:
    case TOOL_X_ARROW_4: // X: two bars crossing, heads left, up, right and down
        return Unite({Arm({16, 16}, {3, 16}, two, 10.0), Arm({16, 16}, {16, 3}, two, 10.0),
                      Arm({16, 16}, {29, 16}, two, 10.0), Arm({16, 16}, {16, 29}, true, 10.0)});
    case TOOL_Z_ARROW:
    case TOOL_Z_ARROW_2: // Z: upper arm to the left, a bar down, lower arm to the right
        return Unite({Arm({16, 7}, {3, 7}, two, 10.0), Arm({16, 7}, {16, 25}, false),
                      Arm({16, 25}, {29, 25}, true, 10.0)});
    default:
        return {};
    }
}

// A band that runs right along the top, bends down and comes back left along the bottom to a head.
// The two-way form gets a second head at the top, and its spine starts at 11 instead of 6 to make
// room for it.
QPainterPath CurvedArrow(bool bTwoWay)
{
    QPainterPath spine;
    spine.moveTo(bTwoWay ? 11.0 : 6.0, 8);
    spine.lineTo(17, 8);
    spine.cubicTo(QPointF(30, 8), QPointF(30, 24), QPointF(17, 24));
    spine.lineTo(11, 24);
    QPainterPath band = Widen(spine, ARM);
    // The head's base at 11.5 reaches half a unit over the band's end at 11, so the union leaves
    // no seam.
    auto head = [](qreal y) { return Poly({{11.5, y - 6.5}, {11.5, y + 6.5}, {3, y}}); };
    band = band.united(head(24));
    if (bTwoWay)
        band = band.united(head(8));
    return band.simplified();
}

// ---------------------------------------------------------------------------------------
// The pictures, one per command.

void PaintPointer(const IconPainter& c)
{
    c.Flat(Poly({{9, 3}, {9, 26}, {14.2, 21}, {18, 29.5}, {21.6, 27.8}, {17.8, 19.6}, {25, 19.6}}),
           Qt::white, QColor(0x20, 0x20, 0x20));
}

void PaintImage(const IconPainter& c)
{
    // Also drawn by PaintImageProcessing and PaintSaveImage, which put their marks over it. The
    // picture area fills 5 to 27 by 8 to 25, two units inside the frame.
    const QPainterPath frame = RectPath(3, 6, 26, 21, 1.5);
    c.Flat(frame, Qt::white, GREY.dark);
    QLinearGradient sky(0, 8, 0, 25);
    sky.setColorAt(0, QColor(0x8E, 0xC8, 0xF2));
    sky.setColorAt(1, QColor(0xD8, 0xEE, 0xFB));
    // Direct drawing needs the pen cleared, since Flat has just left the frame's outline pen set.
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(sky);
    c.p.drawRect(QRectF(5, 8, 22, 17));
    c.Dot({22, 12.5}, 2.6, QColor(0xFF, 0xC8, 0x20), QColor());
    c.Flat(Poly({{5, 25}, {12, 14}, {17, 21}, {20, 18}, {27, 25}}), GREEN.base, GREEN.dark);
}

void PaintTextLines(const IconPainter& c, const QRectF& box, int lines, bool centred, bool top)
{
    const qreal h = box.height();
    // At 16 pixels a gap of 4 units is 2 whole pixels, so the lines stay apart.
    const qreal gap = c.small ? 4.0 : 3.5;
    const qreal total = gap * (lines - 1);
    qreal y = top ? box.top() + 3 : box.center().y() - total / 2;
    for (int i = 0; i < lines; ++i) {
        // Lengths alternate between three quarters and half of the box less its side margins, so a
        // box 26 wide gives 15 and 10.
        const qreal w = (i % 2 == 0 ? 0.75 : 0.5) * (box.width() - 6);
        const qreal x = centred ? box.center().x() - w / 2 : box.left() + 3;
        c.Segment({x, y}, {x + w, y}, INK, c.small ? 1.0 : 1.3);
        y += gap;
    }
    (void)h;
}

void PaintTextBox(const IconPainter& c)
{
    c.Flat(RectPath(3, 5, 26, 22, 1), Qt::white, LINE_BLUE);
    c.Text(QRectF(3, 4, 16, 18), QStringLiteral("A"), LINE_BLUE, 17, true);
    c.Segment({7, 23}, {25, 23}, INK, 1.2);
    c.Segment({19, 11}, {25, 11}, INK, 1.2);
    c.Segment({19, 17}, {25, 17}, INK, 1.2);
}

void PaintComment(const IconPainter& c)
{
    // The leader goes first, so that the note covers its upper end; the white dot then hides the
    // lower end.
    c.Segment({5, 28}, {14, 17}, INK, 1.2);
    c.Dot({5, 28}, 2.3, Qt::white, INK);
    c.Fill(RectPath(11, 3, 19, 15, 1.5), NOTE);
    c.Segment({14, 8}, {27, 8}, INK, 1.1);
    c.Segment({14, 12.5}, {23, 12.5}, INK, 1.1);
}

void PaintAnnotation(const IconPainter& c)
{
    c.Fill(RectPath(3, 14, 15, 15, 1), BLUE);
    c.Segment({17, 15}, {21, 11}, INK, 1.0, Qt::DashLine);
    c.Flat(RectPath(17, 3, 13, 9), Qt::white, INK);
    c.Segment({19.5, 6}, {27.5, 6}, INK, 1.0);
    c.Segment({19.5, 9}, {25, 9}, INK, 1.0);
}

void PaintLine(const IconPainter& c, int nTool)
{
    // nTool is the command's ID less ID_TOOL_BASE. End dots are painted after their line, so their
    // white centre hides the line's end; a number without a case draws nothing.
    const QColor col = LINE_BLUE;
    const qreal w = 1.9;
    switch (nTool) {
    case TOOL_LINE:
        c.Segment({5, 27}, {27, 5}, col, w);
        c.Dot({5, 27}, 2.2, Qt::white, col);
        c.Dot({27, 5}, 2.2, Qt::white, col);
        break;
    case TOOL_ARROW_LINE:
        // The shaft stops at (22, 10), short of the tip at (28, 4) and under the head, so its
        // round cap does not blunt the point.
        c.Segment({5, 27}, {22, 10}, col, w);
        c.Dot({5, 27}, 2.2, Qt::white, col);
        c.Head({28, 4}, {1, -1}, 10, 10, col);
        break;
    case TOOL_ELBOW_LINE:
        c.Stroke(Open({{6, 27}, {6, 16}, {26, 16}, {26, 5}}), col, w);
        c.Dot({6, 27}, 2.2, Qt::white, col);
        c.Dot({26, 5}, 2.2, Qt::white, col);
        break;
    case TOOL_CURVE: {
        QPainterPath s;
        s.moveTo(4, 26);
        s.cubicTo(QPointF(10, 2), QPointF(22, 30), QPointF(28, 6));
        c.Stroke(s, col, w);
        c.Dot({4, 26}, 2.2, Qt::white, col);
        c.Dot({28, 6}, 2.2, Qt::white, col);
        break;
    }
    case TOOL_BRACE_H: { // a curly brace opening downward
        QPainterPath b;
        b.moveTo(3, 24);
        b.quadTo(3, 15, 9, 15);
        b.lineTo(12, 15);
        b.quadTo(16, 15, 16, 8);
        b.quadTo(16, 15, 20, 15);
        b.lineTo(23, 15);
        b.quadTo(29, 15, 29, 24);
        c.Stroke(b, col, 2.2);
        break;
    }
    case TOOL_BRACE_V: { // a curly brace opening to the right
        QPainterPath b;
        b.moveTo(24, 3);
        b.quadTo(15, 3, 15, 9);
        b.lineTo(15, 12);
        b.quadTo(15, 16, 8, 16);
        b.quadTo(15, 16, 15, 20);
        b.lineTo(15, 23);
        b.quadTo(15, 29, 24, 29);
        c.Stroke(b, col, 2.2);
        break;
    }
    case TOOL_BRACKET_H:
        c.Stroke(Open({{4, 25}, {4, 11}, {28, 11}, {28, 25}}), col, 2.2);
        break;
    case TOOL_BRACKET_V:
        c.Stroke(Open({{23, 4}, {10, 4}, {10, 28}, {23, 28}}), col, 2.2);
        break;
    case TOOL_WIDE_CURVE: {
        QPainterPath s;
        s.moveTo(3, 25);
        s.cubicTo(QPointF(10, 3), QPointF(21, 29), QPointF(29, 7));
        // The curve is widened to a band of 7 units first, so it gets a gradient and an outline
        // like the solid shapes.
        c.Fill(Widen(s, 7.0), BLUE);
        break;
    }
    default:
        break;
    }
}

// Family-tree relation lines: a double marriage line between two parents and child lines.
void PaintRelation(const IconPainter& c, int nTool)
{
    // nTool must be one of the family tools listed below, since the joining bar is drawn to the
    // last child. The picture is built downwards: two parents, the double line between them, a
    // stem from its lower line at y = 7.4, and the children's boxes at y = 23.
    const QColor col = INK;
    c.Dot({4.5, 6}, 3.0, BLUE.base, BLUE.dark);
    c.Dot({27.5, 6}, 3.0, PINK.base, PINK.dark);
    c.Segment({8, 4.8}, {24, 4.8}, col, 1.0);
    c.Segment({8, 7.4}, {24, 7.4}, col, 1.0);
    // x is the middle of the child: a drop from the bar at y = 16, then a box 5.2 wide starting
    // 2.6 to its left.
    auto child = [&](qreal x) {
        c.Segment({x, 16}, {x, 23}, col, 1.2);
        c.Flat(RectPath(x - 2.6, 23, 5.2, 5.2), GREEN.base, GREEN.dark);
    };
    std::vector<qreal> children;
    bool oneSided = false;
    switch (nTool) {
    case TOOL_FAMILY_1: children = {16}; break;
    case TOOL_FAMILY_2: children = {7, 25}; break;
    case TOOL_FAMILY_3: children = {5, 16, 27}; break;
    case TOOL_FAMILY_SIDE_2: children = {20, 28}; oneSided = true; break;
    case TOOL_FAMILY_SIDE_3: children = {16, 22, 28}; oneSided = true; break;
    case TOOL_FAMILY_SIDE_4: children = {13, 18, 23, 28}; oneSided = true; break;
    default: break;
    }
    // One child hangs straight from the marriage line, in a single stem without a bar.
    if (children.size() == 1) {
        c.Segment({16, 7.4}, {16, 23}, col, 1.2);
        c.Flat(RectPath(13.4, 23, 5.2, 5.2), GREEN.base, GREEN.dark);
        return;
    }
    c.Segment({16, 7.4}, {16, 16}, col, 1.2);
    const qreal left = oneSided ? 16 : children.front();
    c.Segment({left, 16}, {children.back(), 16}, col, 1.2);
    for (qreal x : children)
        child(x);
}

void PaintFlatShape(const IconPainter& c, int nTool)
{
    switch (nTool) {
    case TOOL_RECT: c.Fill(RectPath(3.5, 7, 25, 18), BLUE); break;
    case TOOL_ELLIPSE: c.Fill(Ellipse(3, 6, 26, 20), BLUE); break;
    case TOOL_TRIANGLE: c.Fill(Poly({{16, 4}, {29, 27}, {3, 27}}), BLUE); break;
    // A star whose inner radius is the outer one times cos 36 degrees, about 10.9, has its inner
    // corners exactly on the straight sides, which makes it a regular pentagon.
    case TOOL_PENTAGON: c.Fill(Star({16, 17}, 5, 13.5, 13.5 * std::cos(std::numbers::pi / 5)), BLUE); break;
    case TOOL_BARRIER: { // an irregular burst of twelve points
        // Radii from the centre, alternating between a point and a notch. With 24 entries 15
        // degrees apart they go once round; a change in their number needs the loop and the step
        // changed too.
        static const qreal radii[24] = {14.5, 8, 12, 7, 15, 8.5, 11.5, 6.5, 14, 8, 12.5, 7,
                                        15, 8, 11, 6.5, 14, 9, 12, 7, 14.5, 7.5, 12.5, 8};
        QPainterPath path;
        for (int i = 0; i < 24; ++i) {
            const qreal a = (-90 + 15.0 * i) * std::numbers::pi / 180.0;
            const QPointF pt(16 + radii[i] * std::cos(a), 16.5 + radii[i] * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        path.closeSubpath();
        c.Fill(path, ORANGE);
        break;
    }
    case TOOL_STAR: c.Fill(Star({16, 17.5}, 5, 14.5, 6.2), YELLOW); break;
    case TOOL_MEMO: { // memo paper with its bottom-right corner curled up
        QPainterPath sheet;
        sheet.moveTo(5, 4);
        sheet.lineTo(27, 4);
        sheet.lineTo(27, 20);
        sheet.quadTo(25, 27, 18, 28);
        sheet.lineTo(5, 28);
        sheet.closeSubpath();
        c.Fill(sheet, NOTE);
        QPainterPath curl;
        curl.moveTo(27, 20);
        curl.quadTo(22, 20, 18, 28);
        curl.quadTo(21, 23, 27, 20);
        c.Flat(curl, NOTE.dark.lighter(150), NOTE.dark);
        c.Segment({8.5, 10}, {23.5, 10}, GREY.dark, 0.9);
        c.Segment({8.5, 15}, {23.5, 15}, GREY.dark, 0.9);
        break;
    }
    case TOOL_PROCESS:
        c.Fill(RectPath(3, 7, 26, 18), BLUE);
        c.Segment({8, 7}, {8, 25}, BLUE.dark);
        c.Segment({24, 7}, {24, 25}, BLUE.dark);
        break;
    case TOOL_LOOP: c.Fill(Poly({{3.5, 6}, {28.5, 6}, {28.5, 17}, {23, 26}, {9, 26}, {3.5, 17}}), BLUE); break;
    case TOOL_TRAPEZOID: c.Fill(Poly({{3, 7}, {29, 7}, {22, 26}, {10, 26}}), BLUE); break;
    case TOOL_HOME_BASE: c.Fill(Poly({{5, 4}, {27, 4}, {27, 17}, {16, 28.5}, {5, 17}}), BLUE); break;
    case TOOL_PARALLELOGRAM: c.Fill(Poly({{10, 7}, {29.5, 7}, {22, 25}, {2.5, 25}}), BLUE); break;
    case TOOL_PAPER: { // paper: the bottom edge a wave, low on the left and arched on the right
        QPainterPath paper;
        paper.moveTo(4, 5);
        paper.lineTo(28, 5);
        paper.lineTo(28, 22);
        paper.cubicTo(QPointF(21, 16), QPointF(12, 31), QPointF(4, 25));
        paper.closeSubpath();
        c.Fill(paper, BLUE);
        break;
    }
    case TOOL_CRANK:
        c.Fill(Poly({{3, 4}, {19, 4}, {19, 15}, {29, 15}, {29, 28}, {13, 28}, {13, 17}, {3, 17}}), BLUE);
        break;
    case TOOL_CONVEX:
        c.Fill(Poly({{3, 14}, {11, 14}, {11, 5}, {21, 5}, {21, 14}, {29, 14}, {29, 27}, {3, 27}}), BLUE);
        break;
    case TOOL_CONCAVE:
        c.Fill(Poly({{3, 5}, {11, 5}, {11, 14}, {21, 14}, {21, 5}, {29, 5}, {29, 27}, {3, 27}}), BLUE);
        break;
    default: break;
    }
}

void PaintSolid(const IconPainter& c, int nTool)
{
    switch (nTool) {
    case TOOL_BUTTON: { // a plate with a bevelled border, the lower-right bevel shaded
        // The two bevel halves meet along the diagonals from (3, 25) to (7, 21) and from (29, 7)
        // to (25, 11). They have no outline of their own; the border is stroked once, after the
        // face.
        c.Flat(Poly({{3, 7}, {29, 7}, {25, 11}, {7, 11}, {7, 21}, {3, 25}}), TEAL.light, QColor());
        c.Flat(Poly({{29, 7}, {29, 25}, {3, 25}, {7, 21}, {25, 21}, {25, 11}}), TEAL.dark, QColor());
        c.Fill(RectPath(7, 11, 18, 10), TEAL);
        c.Stroke(RectPath(3, 7, 26, 18), TEAL.dark);
        break;
    }
    case TOOL_CUBE: { // a cube: front face bottom-left, depth to the top-right
        // The front face, 18 on a side from (3, 11), is shifted by 8 right and 8 up to give the
        // back edges that the top and side faces share.
        c.Flat(Poly({{3, 11}, {11, 3}, {29, 3}, {21, 11}}), TEAL.light, TEAL.dark);
        c.Flat(Poly({{21, 11}, {29, 3}, {29, 21}, {21, 29}}), TEAL.dark.lighter(130), TEAL.dark);
        c.Fill(RectPath(3, 11, 18, 18), TEAL);
        break;
    }
    case TOOL_DATABASE: { // a cylinder with an elliptic top
        QPainterPath body;
        body.moveTo(5, 8.5);
        body.lineTo(5, 24);
        // Qt counts arc angles counter-clockwise from the right. Starting at 180 with a sweep of
        // +180 goes from the left edge down through the bottom to the right edge; a negative sweep
        // would go over the top.
        body.arcTo(QRectF(5, 19.5, 22, 9), 180, 180);
        body.lineTo(27, 8.5);
        body.closeSubpath();
        c.Fill(body, TEAL);
        // Centred on y = 8.5, the lid covers the body's straight top edge.
        c.Flat(Ellipse(5, 4, 22, 9), TEAL.light, TEAL.dark);
        break;
    }
    case TOOL_UPPER_HEMISPHERE: { // a dome over a shallow curved base
        QPainterPath dome;
        dome.moveTo(3, 22);
        // The box is centred on y = 22, so the arc begins where the path stands; the sweep of -180
        // runs over the top at y = 6 to (29, 22).
        dome.arcTo(QRectF(3, 6, 26, 32), 180, -180);
        dome.quadTo(16, 29, 3, 22);
        c.Fill(dome, ORANGE);
        break;
    }
    case TOOL_LOWER_HEMISPHERE: { // a bowl with its rim as a lid
        QPainterPath bowl;
        bowl.moveTo(3, 12);
        // The box starts at y = -4 to put its centre on the rim at y = 12; the drawn lower half
        // ends at y = 28.
        bowl.arcTo(QRectF(3, -4, 26, 32), 180, 180);
        bowl.closeSubpath();
        c.Fill(bowl, ORANGE);
        c.Flat(Ellipse(3, 8, 26, 8), ORANGE.light, ORANGE.dark);
        break;
    }
    default: break;
    }
}

QPainterPath Tail()
{
    // Shared by the balloons, with its top edge at y = 19 above their lowest point at 21, so that
    // uniting it with the body leaves no line between them.
    return Poly({{9, 19}, {16, 19}, {6, 29.5}});
}

void PaintBalloon(const IconPainter& c, int nTool)
{
    QPainterPath shape;
    switch (nTool) {
    case TOOL_BALLOON:
        shape = RectPath(3, 4, 26, 17, 5).united(Tail());
        c.Fill(shape.simplified(), BALLOON);
        break;
    case TOOL_CLOUD_BALLOON: {
        QPainterPath cloud;
        cloud.addEllipse(QRectF(3, 8, 10, 10));
        cloud.addEllipse(QRectF(8, 3, 10, 10));
        cloud.addEllipse(QRectF(15, 3.5, 10, 10));
        cloud.addEllipse(QRectF(19, 8, 10, 10));
        cloud.addEllipse(QRectF(14, 12, 10, 9));
        cloud.addEllipse(QRectF(6, 12, 10, 9));
        cloud.addRect(QRectF(9, 9, 14, 8));
        // The puffs overlap one another. The default odd-even rule would leave holes where two
        // cover the same place; the winding rule fills them before simplified() makes one outline.
        cloud.setFillRule(Qt::WindingFill);
        shape = cloud.simplified().united(Tail()).simplified();
        c.Fill(shape, BALLOON);
        break;
    }
    case TOOL_FACE_BALLOON: { // a rounded head with the cheeks drawn in
        QPainterPath head;
        head.moveTo(16, 3);
        head.cubicTo(QPointF(26, 3), QPointF(30, 8), QPointF(29, 13));
        head.cubicTo(QPointF(28, 18), QPointF(24, 21), QPointF(16, 21));
        head.cubicTo(QPointF(8, 21), QPointF(4, 18), QPointF(3, 13));
        head.cubicTo(QPointF(2, 8), QPointF(6, 3), QPointF(16, 3));
        shape = head.united(Tail()).simplified();
        c.Fill(shape, PINK);
        break;
    }
    default: break;
    }
}

void PaintOtherShape(const IconPainter& c, int nTool)
{
    switch (nTool) {
    case TOOL_CLOVER: { // clover: the sides bend inwards between four points
        QPainterPath path;
        path.moveTo(16, 2.5);
        path.quadTo(18, 14, 29.5, 16);
        path.quadTo(18, 18, 16, 29.5);
        path.quadTo(14, 18, 2.5, 16);
        path.quadTo(14, 14, 16, 2.5);
        c.Fill(path, GREEN);
        break;
    }
    case TOOL_DIAMOND: c.Fill(Poly({{16, 2.5}, {29.5, 16}, {16, 29.5}, {2.5, 16}}), RED); break;
    case TOOL_BRIDGE: { // bridge: two bands sagging towards each other
        // The bridge is laid out on a 100 x 100 field; this fits it to x from 3 to 29 and y from 4
        // to 28, so map(20, 25) is (8.2, 10).
        auto map = [](qreal x, qreal y) { return QPointF(3 + x * 0.26, 4 + y * 0.24); };
        c.Fill(Poly({map(0, 0), map(20, 25), map(80, 25), map(100, 0), map(100, 20), map(80, 44),
                     map(20, 44), map(0, 20)}),
               BLUE);
        c.Fill(Poly({map(0, 80), map(20, 56), map(80, 56), map(100, 80), map(100, 100), map(80, 75),
                     map(20, 75), map(0, 100)}),
               BLUE);
        break;
    }
    case TOOL_SCALE: { // scale bar: four cells, the second and fourth shaded, ticks above
        const qreal top = 16, bottom = 23;
        for (int k = 0; k < 4; ++k) {
            // Four cells of 6.5 make 26, the width of the outline stroked after them. Tick heights
            // fall from the ends to the middle to the quarters.
            const qreal x = 3 + k * 6.5;
            c.Flat(RectPath(x, top, 6.5, bottom - top), (k % 2) ? INK : Qt::white, QColor());
        }
        c.Stroke(RectPath(3, top, 26, bottom - top), INK);
        c.Segment({3, top}, {3, 6}, INK);
        c.Segment({29, top}, {29, 6}, INK);
        c.Segment({16, top}, {16, 9.5}, INK);
        c.Segment({9.5, top}, {9.5, 12.5}, INK);
        c.Segment({22.5, top}, {22.5, 12.5}, INK);
        break;
    }
    case TOOL_CROSS:
    case TOOL_COMPASS: { // cross and compass: a four-pointed cross, one half of every arm shaded
        // The compass is the same cross with a thinner waist and shorter arms, its centre 3 lower
        // to leave room for the N: its top tip is at y = 7.5.
        const bool compass = nTool == TOOL_COMPASS;
        const QPointF ctr(16, compass ? 19 : 16);
        const qreal arm = compass ? 11.5 : 13.5;
        const qreal waist = compass ? 3.0 : 4.5;
        const QPointF tips[4] = {{ctr.x(), ctr.y() - arm}, {ctr.x() + arm, ctr.y()},
                                 {ctr.x(), ctr.y() + arm}, {ctr.x() - arm, ctr.y()}};
        // waists[k] lies between tips[k] and the next tip clockwise; the loops below depend on
        // both arrays keeping this order.
        const QPointF waists[4] = {{ctr.x() + waist, ctr.y() - waist}, {ctr.x() + waist, ctr.y() + waist},
                                   {ctr.x() - waist, ctr.y() + waist}, {ctr.x() - waist, ctr.y() - waist}};
        const Tone& tone = compass ? PURPLE : YELLOW;
        for (int k = 0; k < 4; ++k) {
            // Each arm is split along its axis, one half light and one half base. For the top arm
            // the right half comes from k = 0 and the left half from k = 3, where (k + 1) % 4
            // returns to tip 0.
            c.Flat(Poly({ctr, tips[k], waists[k]}), tone.light, QColor());
            c.Flat(Poly({ctr, waists[k], tips[(k + 1) % 4]}), tone.base, QColor());
        }
        QPainterPath outline;
        outline.moveTo(tips[0]);
        for (int k = 0; k < 4; ++k) {
            outline.lineTo(waists[k]);
            outline.lineTo(tips[(k + 1) % 4]);
        }
        c.Stroke(outline, tone.dark);
        if (compass)
            c.Text(QRectF(10, -1, 12, 9), QStringLiteral("N"), INK, 8.5, true);
        break;
    }
    default: break;
    }
}

void PaintArrow(const IconPainter& c, int nTool)
{
    // The same test as in BranchedArrow, here choosing orange for the arrows numbered from
    // TOOL_DOUBLE_ARROW on and green for the others.
    const bool multi = nTool >= TOOL_DOUBLE_ARROW;
    const Tone& tone = multi ? ORANGE : GREEN;
    switch (nTool) {
    case TOOL_ARROW:
        c.Fill(Poly({{3, 11}, {17, 11}, {17, 4.5}, {29.5, 16}, {17, 27.5}, {17, 21}, {3, 21}}), tone);
        return;
    case TOOL_THIN_TAIL_ARROW:
        c.Fill(Poly({{2.5, 15.3}, {14, 11}, {17, 11}, {17, 4.5}, {29.5, 16}, {17, 27.5}, {17, 21}, {14, 21},
                     {2.5, 16.7}}),
               tone);
        return;
    case TOOL_DASHED_ARROW: {
        // The head and the three shrinking dashes are parts of one path, so a single gradient
        // covers them. They do not overlap, which keeps the default fill rule from cutting holes.
        QPainterPath dashes = Poly({{2.5, 16}, {13, 5}, {13, 11}, {16, 11}, {16, 21}, {13, 21}, {13, 27}});
        dashes.addRect(QRectF(17.5, 11, 4.5, 10));
        dashes.addRect(QRectF(23.2, 11, 3, 10));
        dashes.addRect(QRectF(27.4, 11, 2, 10));
        c.Fill(dashes, tone);
        return;
    }
    case TOOL_DOUBLE_ARROW:
        c.Fill(Poly({{2.5, 16}, {11, 4.5}, {11, 11}, {21, 11}, {21, 4.5}, {29.5, 16}, {21, 27.5}, {21, 21},
                     {11, 21}, {11, 27.5}}),
               tone);
        return;
    case TOOL_CURVED_ARROW:
    case TOOL_CURVED_ARROW_2: c.Fill(CurvedArrow(nTool == TOOL_CURVED_ARROW_2), tone); return;
    default: c.Fill(BranchedArrow(nTool), tone); return;
    }
}

// --- Home category pictures --------------------------------------------------------------

void PaintWindow(const IconPainter& c, int paneSide /* -1 left, 1 right, 0 none */)
{
    // The title bar has no outline and paints over the frame's inner edge, so the frame is stroked
    // again afterwards.
    c.Flat(RectPath(3, 5, 26, 22, 1), Qt::white, GREY.dark);
    c.Flat(RectPath(3, 5, 26, 4.5), BLUE.base, QColor());
    c.Stroke(RectPath(3, 5, 26, 22, 1), GREY.dark);
    if (paneSide != 0) {
        // Either pane is 8 wide and stays one unit inside the frame: 4 to 12, or 20 to 28.
        const qreal x = paneSide < 0 ? 4 : 20;
        c.Flat(RectPath(x, 9.5, 8, 16.5), BLUE.light, QColor());
        for (int k = 0; k < 3; ++k)
            c.Segment({x + 1.5, 13 + k * 4.0}, {x + 6.5, 13 + k * 4.0}, BLUE.dark, 0.9);
    }
}

void PaintProperties(const IconPainter& c)
{
    c.Flat(RectPath(5, 3, 22, 26, 1), Qt::white, GREY.dark);
    c.Flat(RectPath(5, 3, 22, 5), BLUE.base, QColor());
    for (int k = 0; k < 4; ++k) {
        const qreal y = 11 + k * 4.5;
        c.Flat(RectPath(7, y, 7, 3), GREY.light, QColor());
        c.Segment({16, y + 1.5}, {24, y + 1.5}, INK, 1.0);
    }
    c.Stroke(RectPath(5, 3, 22, 26, 1), GREY.dark);
}

void PaintDockSide(const IconPainter& c, bool bLeft)
{
    PaintWindow(c, bLeft ? -1 : 1);
    // Level at which the arrow crosses the window. Its tip stops 1.5 short of the pane on either
    // side: 13.5 against 12, or 18.5 against 20.
    const qreal y = 19;
    if (bLeft)
        c.Head({13.5, y}, {-1, 0}, 5, 7, ORANGE.base), c.Segment({14, y}, {25, y}, ORANGE.base, 2.2);
    else
        c.Head({18.5, y}, {1, 0}, 5, 7, ORANGE.base), c.Segment({7, y}, {18, y}, ORANGE.base, 2.2);
}

void PaintGrid(const IconPainter& c, int divisions, bool cross, bool none)
{
    c.Flat(RectPath(3, 3, 26, 26), Qt::white, QColor());
    const QColor col = BLUE.base;
    // Starting at 1 leaves the border to the final stroke. With 4 divisions the lines fall at 9.5,
    // 16 and 22.5; with 1 there are none, as wanted for the cross and the empty grid.
    for (int k = 1; k < divisions; ++k) {
        const qreal t = 3 + 26.0 * k / divisions;
        c.Segment({t, 3}, {t, 29}, col, 0.8);
        c.Segment({3, t}, {29, t}, col, 0.8);
    }
    if (cross) {
        c.Segment({16, 5}, {16, 27}, RED.base, 1.4);
        c.Segment({5, 16}, {27, 16}, RED.base, 1.4);
    }
    c.Stroke(RectPath(3, 3, 26, 26), GREY.dark);
    if (none) {
        c.Dot({22, 22}, 6.5, Qt::white, RED.base);
        c.Segment({17.5, 26.5}, {26.5, 17.5}, RED.base, 1.6);
    }
}

void PaintGridForward(const IconPainter& c)
{
    c.Flat(RectPath(3, 3, 26, 26), Qt::white, QColor());
    // Unlike in PaintGrid an object is drawn under the lines, showing the grid in front.
    c.Fill(Ellipse(6, 8, 20, 16), ORANGE);
    for (int k = 1; k < 4; ++k) {
        const qreal t = 3 + 26.0 * k / 4;
        c.Segment({t, 3}, {t, 29}, BLUE.dark, 1.0);
        c.Segment({3, t}, {29, t}, BLUE.dark, 1.0);
    }
    c.Stroke(RectPath(3, 3, 26, 26), GREY.dark);
}

void PaintInfo(const IconPainter& c)
{
    c.Flat(RectPath(3, 20, 26, 8, 1), GREY.light, GREY.dark);
    c.Segment({6, 24}, {20, 24}, INK, 1.0);
    c.Dot({16, 10}, 8.5, BLUE.base, BLUE.dark);
    c.Dot({16, 6}, 1.4, Qt::white, QColor());
    c.Segment({16, 9.5}, {16, 15}, Qt::white, 2.2);
}

void PaintAnimation(const IconPainter& c)
{
    c.Dot({14, 17}, 11, GREEN.base, GREEN.dark);
    c.Flat(Poly({{10.5, 11}, {20.5, 17}, {10.5, 23}}), Qt::white, QColor());
    c.Flat(Star({26, 6}, 4, 5.5, 1.8, -90), YELLOW.base, YELLOW.dark);
}

void PaintLock(const IconPainter& c)
{
    QPainterPath shackle;
    shackle.moveTo(10, 14);
    shackle.lineTo(10, 10);
    // Runs from the left side over the top to the right side. The lock's body, drawn next, covers
    // the open ends at y = 14.
    shackle.arcTo(QRectF(10, 3, 12, 13), 180, -180);
    shackle.lineTo(22, 14);
    c.Stroke(shackle, GREY.dark, 2.4);
    c.Fill(RectPath(6, 13, 20, 15, 2), YELLOW);
    c.Dot({16, 19.5}, 2, INK, QColor());
    c.Segment({16, 20}, {16, 24}, INK, 1.6);
}

void PaintRotationCircle(const IconPainter& c)
{
    c.Fill(RectPath(11, 11, 10, 10), BLUE);
    QPainterPath ring;
    // arcTo would first draw a straight line from the current point, so arcMoveTo sets the start
    // of the arc. From 110 degrees a sweep of 300 ends at 410, that is 50, leaving a gap of 60
    // degrees at the top.
    ring.arcMoveTo(QRectF(4, 4, 24, 24), 110);
    ring.arcTo(QRectF(4, 4, 24, 24), 110, 300);
    c.Stroke(ring, GREEN.dark, 1.6);
    // The ring's end at 50 degrees, with the sine subtracted because y grows downwards: about
    // (23.7, 6.8). The head's tip is set slightly beyond it.
    const QPointF end(16 + 12 * std::cos(50 * std::numbers::pi / 180), 16 - 12 * std::sin(50 * std::numbers::pi / 180));
    c.Head(end + QPointF(-2.6, -3.1), {-1, -1.2}, 6, 6, GREEN.dark);
}

void PaintRibbonToggle(const IconPainter& c)
{
    c.Flat(RectPath(3, 5, 26, 22, 1), Qt::white, GREY.dark);
    c.Flat(RectPath(3, 5, 26, 9), BLUE.light, QColor());
    c.Stroke(RectPath(3, 5, 26, 22, 1), GREY.dark);
    c.Stroke(Open({{11, 23}, {16, 18.5}, {21, 23}}), BLUE.dark, 2.0);
}

void PaintUndoRedo(const IconPainter& c, bool bUndo)
{
    c.p.save();
    if (!bUndo) {
        // Redo is the undo picture mirrored: x becomes 32 - x, so the head's tip moves from 3 to
        // 29. The save and restore around it keep the mirroring out of later drawing.
        c.p.translate(GRID, 0);
        c.p.scale(-1, 1);
    }
    QPainterPath arc;
    arc.moveTo(9, 12);
    arc.cubicTo(QPointF(20, 5), QPointF(30, 13), QPointF(26, 22));
    arc.cubicTo(QPointF(24, 26), QPointF(20, 27), QPointF(17, 27));
    c.Stroke(arc, BLUE.dark, 2.6);
    c.Head({3, 14}, {-1, 0.5}, 9, 11, BLUE.dark);
    c.p.restore();
}

void PaintSwap(const IconPainter& c)
{
    c.Fill(RectPath(3, 3, 11, 11, 1), BLUE);
    c.Fill(RectPath(18, 18, 11, 11, 1), ORANGE);
    QPainterPath a;
    a.moveTo(19, 6);
    a.quadTo(26, 6, 26, 12);
    c.Stroke(a, INK, 1.4);
    c.Head({26, 15.5}, {0, 1}, 4.5, 5.5, INK);
    QPainterPath b;
    b.moveTo(13, 26);
    b.quadTo(6, 26, 6, 20);
    c.Stroke(b, INK, 1.4);
    c.Head({6, 16.5}, {0, -1}, 4.5, 5.5, INK);
}

void PaintRotate(const IconPainter& c, int nID)
{
    // The object, then the turning arrow.
    switch (nID) {
    case ID_ROTATE_MENU: {
        c.p.save();
        c.p.translate(16, 17);
        // Negative angles turn counter-clockwise here; the rectangle is centred on the origin so
        // that it turns about its own middle.
        c.p.rotate(-25);
        c.Fill(RectPath(-7, -5, 14, 10, 1), BLUE);
        c.p.restore();
        QPainterPath ring;
        ring.arcMoveTo(QRectF(3, 3, 26, 26), 200);
        ring.arcTo(QRectF(3, 3, 26, 26), 200, -130);
        c.Stroke(ring, GREEN.dark, 1.8);
        c.Head({24.5, 6.5}, {1, 0.8}, 6, 6.5, GREEN.dark);
        return;
    }
    case ID_ROUND_ZERO:
        c.p.save();
        c.p.translate(16, 16);
        c.p.rotate(-30);
        // The tilted position is a dashed ghost; the upright object then covers its middle.
        c.Stroke(RectPath(-8, -5.5, 16, 11), GREY.base, 1.0, Qt::DashLine);
        c.p.restore();
        c.Fill(RectPath(8, 10.5, 16, 11), BLUE);
        c.Segment({3, 27.5}, {29, 27.5}, INK, 1.2);
        c.Text(QRectF(19, 0, 13, 10), QStringLiteral("0°"), INK, 8, true);
        return;
    default: break;
    }
    c.Fill(RectPath(10, 11, 12, 10, 1), BLUE);
    QPainterPath ring;
    const QRectF rc(3.5, 3.5, 25, 25);
    if (nID == ID_ROUND_90) { // clockwise a quarter
        ring.arcMoveTo(rc, 135);
        // Arc angles rise counter-clockwise, so the sweep of -90 from 135 to 45 goes clockwise
        // over the top; the case below runs the same arc back.
        ring.arcTo(rc, 135, -90);
        c.Stroke(ring, GREEN.dark, 1.8);
        c.Head({27.5, 12}, {0.5, 1}, 6, 6.5, GREEN.dark);
    } else if (nID == ID_ROUND_270) { // counter-clockwise a quarter
        ring.arcMoveTo(rc, 45);
        ring.arcTo(rc, 45, 90);
        c.Stroke(ring, GREEN.dark, 1.8);
        c.Head({4.5, 12}, {-0.5, 1}, 6, 6.5, GREEN.dark);
    } else { // half a turn
        ring.arcMoveTo(rc, 180);
        ring.arcTo(rc, 180, -180);
        c.Stroke(ring, GREEN.dark, 1.8);
        c.Head({28.5, 20}, {0, 1}, 6, 6.5, GREEN.dark);
    }
}

void PaintMirror(const IconPainter& c, bool bHorizontal)
{
    c.p.save();
    if (!bHorizontal) {
        // Turns the picture a quarter clockwise about the grid's centre (16, 16): the dashed axis
        // becomes level and the filled original goes from the left to the top.
        c.p.translate(16, 16);
        c.p.rotate(90);
        c.p.translate(-16, -16);
    }
    c.Segment({16, 2.5}, {16, 29.5}, INK, 1.0, Qt::DashLine);
    c.Fill(Poly({{13.5, 6}, {13.5, 26}, {3, 26}}), BLUE);
    c.Flat(Poly({{18.5, 6}, {18.5, 26}, {29, 26}}), Qt::white, BLUE.dark);
    c.p.restore();
}

void PaintAlign(const IconPainter& c, int nID)
{
    auto bar = [&](qreal x, qreal y, qreal w, qreal h, const Tone& t) { c.Fill(RectPath(x, y, w, h, 0.8), t); };
    switch (nID) {
    case ID_ALIGN_MENU:
        c.Segment({4, 3}, {4, 29}, INK, 1.4);
        bar(6, 5, 10, 9, BLUE);
        bar(6, 18, 15, 9, ORANGE);
        c.Segment({25, 6}, {25, 26}, GREY.dark, 1.0, Qt::DashLine);
        return;
    case ID_TO_LEFT:
        c.Segment({4, 3}, {4, 29}, INK, 1.4);
        bar(6, 5, 14, 6, BLUE);
        bar(6, 13, 22, 6, BLUE);
        bar(6, 21, 10, 6, BLUE);
        return;
    case ID_TO_RIGHT:
        c.Segment({28, 3}, {28, 29}, INK, 1.4);
        // Position and width add up to 26 in the three bars, which gives the common right edge
        // beside the guide at 28.
        bar(12, 5, 14, 6, BLUE);
        bar(4, 13, 22, 6, BLUE);
        bar(16, 21, 10, 6, BLUE);
        return;
    case ID_TO_TOP:
        c.Segment({3, 4}, {29, 4}, INK, 1.4);
        bar(5, 6, 6, 14, BLUE);
        bar(13, 6, 6, 22, BLUE);
        bar(21, 6, 6, 10, BLUE);
        return;
    case ID_TO_BOTTOM:
        c.Segment({3, 28}, {29, 28}, INK, 1.4);
        bar(5, 12, 6, 14, BLUE);
        bar(13, 4, 6, 22, BLUE);
        bar(21, 16, 6, 10, BLUE);
        return;
    case ID_TO_V_CEN: // the selection centred between the canvas's top and bottom
        c.Stroke(RectPath(3, 3, 26, 26), GREY.dark);
        c.Segment({3, 16}, {29, 16}, RED.base, 1.0, Qt::DashLine);
        bar(7, 10, 7, 12, BLUE);
        bar(18, 7.5, 7, 17, BLUE);
        return;
    case ID_TO_H_CEN: // the selection centred between the canvas's left and right
        c.Stroke(RectPath(3, 3, 26, 26), GREY.dark);
        c.Segment({16, 3}, {16, 29}, RED.base, 1.0, Qt::DashLine);
        bar(10, 7, 12, 7, BLUE);
        bar(7.5, 18, 17, 7, BLUE);
        return;
    case ID_TO_H_KIN:
        // Bars 6 wide at 3, 13 and 23 leave two equal gaps of 4, marked in red below.
        bar(3, 9, 6, 14, BLUE);
        bar(13, 9, 6, 14, BLUE);
        bar(23, 9, 6, 14, BLUE);
        c.Segment({9.5, 27}, {12.5, 27}, RED.base, 1.2);
        c.Segment({19.5, 27}, {22.5, 27}, RED.base, 1.2);
        return;
    case ID_TO_V_KIN:
        bar(9, 3, 14, 6, BLUE);
        bar(9, 13, 14, 6, BLUE);
        bar(9, 23, 14, 6, BLUE);
        c.Segment({27, 9.5}, {27, 12.5}, RED.base, 1.2);
        c.Segment({27, 19.5}, {27, 22.5}, RED.base, 1.2);
        return;
    case ID_SAME_W:
        bar(4, 10, 11, 17, BLUE);
        bar(18, 16, 11, 11, ORANGE);
        c.Segment({5, 5}, {28, 5}, INK, 1.2);
        c.Head({3.5, 5}, {-1, 0}, 4, 5, INK);
        c.Head({29.5, 5}, {1, 0}, 4, 5, INK);
        return;
    case ID_SAME_H:
        bar(4, 4, 10, 24, BLUE);
        bar(16, 4, 8, 24, ORANGE);
        c.Segment({28, 5}, {28, 27}, INK, 1.2);
        c.Head({28, 3.5}, {0, -1}, 4, 5, INK);
        c.Head({28, 28.5}, {0, 1}, 4, 5, INK);
        return;
    case ID_SAME_WH:
        bar(3, 3, 12, 12, BLUE);
        bar(17, 17, 12, 12, ORANGE);
        c.Segment({19, 6}, {26, 13}, INK, 1.2);
        c.Head({28, 15}, {1, 1}, 4, 5, INK);
        c.Head({17, 4}, {-1, -1}, 4, 5, INK);
        return;
    default: return;
    }
}

void PaintStackOrder(const IconPainter& c, bool bFront)
{
    // Painting order is stacking order: the blue object is drawn last to lie in front of the grey
    // ones, or first to lie behind them.
    if (bFront) {
        c.Flat(RectPath(14, 3, 14, 12, 1), GREY.light, GREY.dark);
        c.Flat(RectPath(9, 9, 14, 12, 1), GREY.light, GREY.dark);
        c.Fill(RectPath(4, 15, 14, 12, 1), BLUE);
    } else {
        c.Fill(RectPath(14, 3, 14, 12, 1), BLUE);
        c.Flat(RectPath(9, 9, 14, 12, 1), GREY.light, GREY.dark);
        c.Flat(RectPath(4, 15, 14, 12, 1), GREY.light, GREY.dark);
    }
    c.Segment({26, 28}, {26, 20}, bFront ? GREEN.dark : RED.dark, 1.8);
    c.Head(bFront ? QPointF(26, 17) : QPointF(26, 30), {0, bFront ? -1.0 : 1.0}, 5, 6,
           bFront ? GREEN.dark : RED.dark);
}

void PaintPin(const IconPainter& c)
{
    c.Segment({13, 19}, {5, 27}, GREY.dark, 1.8);
    c.Flat(Poly({{10, 13}, {19, 22}, {23, 18}, {14, 9}}), RED.base, RED.dark);
    c.Fill(Poly({{14, 9}, {19, 4}, {28, 13}, {23, 18}}), RED);
    c.Dot({23.5, 8.5}, 1.3, RED.light, QColor());
}

void PaintTextSeparate(const IconPainter& c)
{
    c.Fill(RectPath(3, 12, 15, 16, 1), BLUE);
    c.Segment({14, 15}, {18, 11}, INK, 1.0, Qt::DashLine);
    c.Flat(RectPath(16, 3, 13, 10, 1), Qt::white, INK);
    c.Text(QRectF(16, 2.5, 13, 11), QStringLiteral("A"), LINE_BLUE, 9, true);
}

void PaintTextAlign(const IconPainter& c, int nID)
{
    const QRectF box(3, 4, 26, 24);
    if (nID == ID_TEXT_ONLY) {
        c.Stroke(RectPath(3, 4, 26, 24), GREY.base, 1.0, Qt::DashLine);
        c.Text(box, QStringLiteral("A"), LINE_BLUE, 22, true);
        return;
    }
    c.Flat(RectPath(3, 4, 26, 24, 1), BLUE.light, BLUE.dark);
    if (nID == ID_TEXT_LEFT_TOP) {
        PaintTextLines(c, QRectF(3, 4, 26, 24), 3, false, true);
        c.Stroke(Open({{5.5, 14}, {5.5, 6.5}, {13, 6.5}}), RED.base, 1.2);
    } else {
        PaintTextLines(c, QRectF(3, 4, 26, 24), 3, true, false);
    }
}

void PaintImageProcessing(const IconPainter& c)
{
    PaintImage(c);
    c.Segment({13, 29}, {26, 16}, QColor(0x50, 0x40, 0x30), 2.6);
    c.Segment({24.5, 17.5}, {27.5, 14.5}, Qt::white, 2.6);
    c.Flat(Star({27, 8}, 4, 4.5, 1.5), YELLOW.base, YELLOW.dark);
}

void PaintDecoText(const IconPainter& c)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(30);
    font.setBold(true);
    QPainterPath glyph;
    // The letter is taken as a path so that it can hold a gradient and an outline. addText puts it
    // on a baseline at the origin; moving the centre of its bounding box to (16, 16.5) centres it
    // whatever the font's metrics are.
    glyph.addText(0, 0, font, QStringLiteral("A"));
    const QRectF b = glyph.boundingRect();
    glyph.translate(16 - b.center().x(), 16.5 - b.center().y());
    QLinearGradient g(0, 3, 0, 29);
    g.setColorAt(0.0, QColor(0xFF, 0x40, 0x40));
    g.setColorAt(0.35, QColor(0xFF, 0xC0, 0x20));
    g.setColorAt(0.7, QColor(0x40, 0xB0, 0x40));
    g.setColorAt(1.0, QColor(0x30, 0x60, 0xD0));
    c.p.setBrush(g);
    c.p.setPen(c.Pen(QColor(0x40, 0x20, 0x10)));
    c.p.drawPath(glyph);
}

void PaintFlare(const IconPainter& c, const QColor& core, int rays)
{
    QRadialGradient g(QPointF(16, 16), 14);
    g.setColorAt(0.0, Qt::white);
    g.setColorAt(0.25, core.lighter(140));
    // The edge has the core's own colour at zero opacity, so the glow fades out without turning to
    // another colour on the way.
    g.setColorAt(1.0, QColor(core.red(), core.green(), core.blue(), 0));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(g);
    c.p.drawEllipse(QPointF(16, 16), 14, 14);
    for (int k = 0; k < rays; ++k) {
        // Spreads the rays over a full turn: 12 rays stand 30 degrees apart. Even ones reach a
        // distance of 14 and odd ones 9, and they begin 3 from the centre, where the white dot
        // covers their start.
        const qreal a = k * std::numbers::pi / rays * 2;
        const QPointF d(std::cos(a), std::sin(a));
        c.Segment(QPointF(16, 16) + d * 3, QPointF(16, 16) + d * (k % 2 ? 9 : 14), core.darker(110), 0.9);
    }
    c.Dot({16, 16}, 3.2, Qt::white, QColor());
}

void PaintDecoFrame(const IconPainter& c)
{
    c.Flat(RectPath(4, 6, 24, 20, 3), QColor(0xFF, 0xF4, 0xE0), ORANGE.dark);
    c.Stroke(RectPath(6.5, 8.5, 19, 15, 2), ORANGE.base, 0.9, Qt::DashLine);
    for (const QPointF pt : {QPointF(4, 6), QPointF(28, 6), QPointF(28, 26), QPointF(4, 26)})
        c.Flat(Star(pt, 4, 3.8, 1.4, -90), PINK.base, PINK.dark);
}

void PaintPlusObject(const IconPainter& c)
{
    QPainterPath curve;
    curve.moveTo(4, 22);
    curve.cubicTo(QPointF(6, 4), QPointF(20, 4), QPointF(22, 14));
    curve.cubicTo(QPointF(23, 20), QPointF(12, 27), QPointF(4, 22));
    c.Fill(curve, PURPLE);
    for (const QPointF pt : {QPointF(4, 22), QPointF(22, 14)})
        c.Flat(RectPath(pt.x() - 1.8, pt.y() - 1.8, 3.6, 3.6), Qt::white, PURPLE.dark);
    c.Dot({24.5, 24.5}, 6, GREEN.base, GREEN.dark);
    c.Segment({21.5, 24.5}, {27.5, 24.5}, Qt::white, 1.8);
    c.Segment({24.5, 21.5}, {24.5, 27.5}, Qt::white, 1.8);
}

void PaintReset(const IconPainter& c, bool bBrightness)
{
    // A sun for brightness or three colour dots for colour; the circling arrow below is common to
    // both.
    if (bBrightness) {
        c.Dot({11, 11}, 5, YELLOW.base, YELLOW.dark);
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * std::numbers::pi / 4;
            const QPointF d(std::cos(a), std::sin(a));
            c.Segment(QPointF(11, 11) + d * 6.8, QPointF(11, 11) + d * 9, YELLOW.dark, 1.2);
        }
    } else {
        c.Dot({7, 8}, 3.6, QColor(0xE0, 0x40, 0x40), QColor());
        c.Dot({14, 8}, 3.6, QColor(0x40, 0xB0, 0x40), QColor());
        c.Dot({10.5, 14}, 3.6, QColor(0x40, 0x70, 0xE0), QColor());
    }
    QPainterPath ring;
    const QRectF rc(12, 12, 17, 17);
    ring.arcMoveTo(rc, 100);
    // From 100 degrees the sweep of 280 ends at 20, leaving a gap of 80 degrees at the upper
    // right.
    ring.arcTo(rc, 100, 280);
    c.Stroke(ring, BLUE.dark, 2.0);
    c.Head({17.5, 12.3}, {-1, -0.1}, 5, 6, BLUE.dark);
}

void PaintHelp(const IconPainter& c)
{
    c.Dot({16, 16}, 13, BLUE.base, BLUE.dark);
    c.Text(QRectF(3, 3, 26, 26), QStringLiteral("?"), Qt::white, 20, true);
}

void PaintAbout(const IconPainter& c)
{
    c.Dot({16, 16}, 13, TEAL.base, TEAL.dark);
    c.Text(QRectF(3, 3, 26, 26), QStringLiteral("i"), Qt::white, 20, true);
}

void PaintManual(const IconPainter& c, int nID)
{
    const Tone& tone = nID == ID_HELP_DECO ? ORANGE : nID == ID_HELP_PLUS ? PURPLE : GREEN;
    c.Fill(RectPath(5, 3, 20, 26, 1.5), tone);
    c.Flat(RectPath(8, 3, 3, 26), tone.dark, QColor());
    c.Flat(RectPath(13, 7, 10, 8, 1), Qt::white, QColor());
    const QString mark = nID == ID_HELP_DECO ? QStringLiteral("A") : nID == ID_HELP_PLUS ? QStringLiteral("+")
                                                                                          : QStringLiteral("▲");
    c.Text(QRectF(13, 6.5, 10, 9), mark, tone.dark, 7.5, true);
}

void PaintPage(const IconPainter& c)
{
    // The base sheet for PaintNew. The outline cuts the corner from (20, 3) to (26, 9), and the
    // small triangle fills in the fold.
    c.Flat(Poly({{6, 3}, {20, 3}, {26, 9}, {26, 29}, {6, 29}}), Qt::white, GREY.dark);
    c.Flat(Poly({{20, 3}, {20, 9}, {26, 9}}), GREY.light, GREY.dark);
}

void PaintNew(const IconPainter& c)
{
    PaintPage(c);
    c.Flat(Star({10, 9}, 5, 6.5, 2.8), YELLOW.base, YELLOW.dark);
}

void PaintOpen(const IconPainter& c)
{
    c.Flat(Poly({{3, 7}, {11, 7}, {13, 9.5}, {26, 9.5}, {26, 26}, {3, 26}}), YELLOW.base.darker(110), YELLOW.dark);
    c.Fill(Poly({{7, 14}, {30, 14}, {26, 26}, {3, 26}}), YELLOW);
}

void PaintDisk(const IconPainter& c, qreal scale, QPointF offset)
{
    c.p.save();
    // Translating before scaling keeps the offset in full grid units. With a scale of 0.5 and an
    // offset of 15 the disk, drawn from 4 to 28, lands on 17 to 29; its outlines shrink by the
    // same factor.
    c.p.translate(offset);
    c.p.scale(scale, scale);
    c.Fill(Poly({{4, 4}, {24, 4}, {28, 8}, {28, 28}, {4, 28}}), BLUE);
    c.Flat(RectPath(9, 4, 13, 8), Qt::white, QColor());
    c.Flat(RectPath(18, 5, 3, 6), BLUE.dark, QColor());
    c.Flat(RectPath(8, 17, 16, 11), QColor(0xF2, 0xF2, 0xF2), QColor());
    c.p.restore();
}

void PaintSaveAs(const IconPainter& c)
{
    PaintDisk(c, 0.85, QPointF(0, 0));
    c.Segment({15, 29}, {28, 16}, QColor(0xE0, 0x9A, 0x20), 3.2);
    c.Segment({15, 29}, {16.5, 27.5}, INK, 3.2);
}

void PaintSaveImage(const IconPainter& c)
{
    c.p.save();
    c.p.scale(0.8, 0.8);
    PaintImage(c);
    c.p.restore();
    PaintDisk(c, 0.5, QPointF(15, 15));
}

void PaintPrint(const IconPainter& c)
{
    c.Flat(RectPath(9, 3, 14, 9), Qt::white, GREY.dark);
    // Painted between the two sheets, so the upper one goes in behind the body and the lower one
    // comes out in front.
    c.Fill(RectPath(3, 11, 26, 12, 2), GREY);
    c.Flat(RectPath(9, 19, 14, 10), Qt::white, GREY.dark);
    c.Segment({11.5, 23}, {20.5, 23}, INK, 0.9);
    c.Segment({11.5, 26}, {18, 26}, INK, 0.9);
    c.Dot({25, 15}, 1.3, GREEN.base, QColor());
}

void PaintGear(const IconPainter& c)
{
    // Eight teeth; the corners are 22.5 degrees apart, and the start is turned by half of that,
    // 11.25.
    QPainterPath gear = Star({16, 16}, 8, 13.5, 10.5, -90 + 11.25);
    QPainterPath hole;
    hole.addEllipse(QPointF(16, 16), 4.5, 4.5);
    // Subtracting the hole leaves it transparent rather than painted over.
    c.Fill(gear.subtracted(hole), GREY);
}

void PaintRecentManage(const IconPainter& c)
{
    c.Flat(RectPath(3, 4, 18, 24, 1), Qt::white, GREY.dark);
    for (int k = 0; k < 4; ++k)
        c.Segment({6, 9 + k * 5.0}, {17, 9 + k * 5.0}, INK, 1.0);
    c.Dot({23, 22}, 7, Qt::white, BLUE.dark);
    c.Segment({23, 22}, {23, 17.5}, BLUE.dark, 1.3);
    c.Segment({23, 22}, {26, 23.5}, BLUE.dark, 1.3);
}

void PaintExit(const IconPainter& c)
{
    c.Flat(RectPath(5, 3, 14, 26), QColor(0xC8, 0x9A, 0x6A), QColor(0x7A, 0x52, 0x2A));
    c.Dot({16, 17}, 1.2, YELLOW.base, QColor());
    c.Segment({14, 16}, {25, 16}, RED.base, 2.2);
    c.Head({30, 16}, {1, 0}, 6, 8, RED.base);
}

void PaintStyle(const IconPainter& c)
{
    QPainterPath palette = Ellipse(3, 5, 26, 22);
    QPainterPath hole;
    hole.addEllipse(QPointF(20, 21), 3, 3);
    c.Fill(palette.subtracted(hole), NOTE);
    c.Dot({10, 12}, 2.4, RED.base, QColor());
    c.Dot({16, 9.5}, 2.4, YELLOW.base, QColor());
    c.Dot({22.5, 12}, 2.4, GREEN.base, QColor());
    c.Dot({9.5, 19.5}, 2.4, BLUE.base, QColor());
}

// A light chequer: what shows through where a picture is cut away.
void PaintChecker(const IconPainter& c, const QRectF& rc)
{
    c.p.save();
    // Cells start at whole steps from the corner, so the last ones can reach past rc; the clip
    // cuts them off.
    c.p.setClipRect(rc);
    c.p.fillRect(rc, Qt::white);
    // At 16 pixels a cell of 4 units is 2 device pixels, still visible as a square.
    const qreal step = c.small ? 4.0 : 3.0;
    for (qreal y = rc.top(); y < rc.bottom(); y += step)
        for (qreal x = rc.left(); x < rc.right(); x += step)
            if (static_cast<int>((x - rc.left()) / step + (y - rc.top()) / step) % 2 == 0)
                c.p.fillRect(QRectF(x, y, step, step), QColor(0xC8, 0xC8, 0xC8));
    c.p.restore();
}

// Cut-out drawing: the frame's face cut away to the background.
void PaintCutOut(const IconPainter& c, int)
{
    // Inner and outer rectangle in one path: the odd-even rule leaves the inner one open, and the
    // chequer painted first shows through it.
    QPainterPath frame = RectPath(3, 5, 26, 22, 3);
    frame.addRoundedRect(QRectF(8.5, 10.5, 15, 11), 2, 2);
    frame.setFillRule(Qt::OddEvenFill);
    PaintChecker(c, QRectF(8.5, 10.5, 15, 11));
    c.Fill(frame, ORANGE);
}

// The outer outline drawn round a cut-out frame.
void PaintCutOutOutline(const IconPainter& c, int)
{
    PaintChecker(c, QRectF(4, 6, 24, 20));
    c.Stroke(RectPath(4, 6, 24, 20, 3), RED.dark, 2.4);
    c.Segment({20, 29}, {29, 20}, QColor(0xE0, 0x9A, 0x20), 2.6);
    c.Segment({20, 29}, {21.2, 27.8}, INK, 2.6);
}

// The painter of a command's picture, or null for a command without one: found without
// painting, so that a button knows whether it has an icon before it is first shown.
using IconFn = void (*)(const IconPainter& c, int nID);

// Takes the tool number, while the function it returns gets the command ID and takes ID_TOOL_BASE
// off again: an IconFn is a plain pointer, and a lambda with captures would not convert to one.
// Returns null for a number outside the listed tools and ranges.
IconFn ToolIconPainter(int tool)
{
    switch (tool) {
    case TOOL_IMAGE: return [](const IconPainter& c, int) { PaintImage(c); };
    case TOOL_TEXT: return [](const IconPainter& c, int) { PaintTextBox(c); };
    case TOOL_COMMENT: return [](const IconPainter& c, int) { PaintComment(c); };
    case TOOL_ANNOTATION: return [](const IconPainter& c, int) { PaintAnnotation(c); };
    case TOOL_DECO_TEXT: return [](const IconPainter& c, int) { PaintDecoText(c); };
    default: break;
    }
    // The range tests depend on the numeric order of the TOOL_ constants. A constant added within
    // one of these ranges reaches the painter named there, which needs a case for it to draw
    // anything.
    if (tool >= TOOL_LINE && tool <= TOOL_WIDE_CURVE)
        return [](const IconPainter& c, int nID) { PaintLine(c, nID - ID_TOOL_BASE); };
    if (tool >= TOOL_FAMILY_1 && tool <= TOOL_FAMILY_SIDE_4)
        return [](const IconPainter& c, int nID) { PaintRelation(c, nID - ID_TOOL_BASE); };
    if (tool >= TOOL_RECT && tool <= TOOL_CONCAVE)
        return [](const IconPainter& c, int nID) { PaintFlatShape(c, nID - ID_TOOL_BASE); };
    if (tool >= TOOL_BUTTON && tool <= TOOL_LOWER_HEMISPHERE)
        return [](const IconPainter& c, int nID) { PaintSolid(c, nID - ID_TOOL_BASE); };
    if (tool >= TOOL_BALLOON && tool <= TOOL_FACE_BALLOON)
        return [](const IconPainter& c, int nID) { PaintBalloon(c, nID - ID_TOOL_BASE); };
    if (tool >= TOOL_CLOVER && tool <= TOOL_COMPASS)
        return [](const IconPainter& c, int nID) { PaintOtherShape(c, nID - ID_TOOL_BASE); };
    return nullptr;
}

// Tests the two blocks of numbered buttons first and then the single commands. A return value of
// null is how RibbonIcon learns that a command has no picture.
IconFn IconPainterFor(int nID)
{
    if (nID == ID_ADD00_BTN)
        return [](const IconPainter& c, int) { PaintPointer(c); };
    // This block returns whatever ToolIconPainter finds, so an ID in it never reaches the switch
    // below.
    if (nID > ID_ADD00_BTN && nID <= ID_ADD71_BTN)
        return ToolIconPainter(nID - ID_TOOL_BASE);
    if (nID >= ID_YA01_BTN && nID <= ID_YA40_BTN) {
        // These buttons count from their own base, so the lambda takes off ID_ARROW_TOOL_BASE
        // rather than ID_TOOL_BASE. Numbers between the ranges below get null.
        const int tool = nID - ID_ARROW_TOOL_BASE;
        if ((tool >= TOOL_ARROW && tool <= TOOL_CURVED_ARROW)
            || (tool >= TOOL_DOUBLE_ARROW && tool <= TOOL_CURVED_ARROW_2)
            || (tool >= TOOL_E_ARROW_3 && tool <= TOOL_T_ARROW_3) || tool == TOOL_X_ARROW_4)
            return [](const IconPainter& c, int nID) { PaintArrow(c, nID - ID_ARROW_TOOL_BASE); };
        return nullptr;
    }
    switch (nID) {
    case ID_PANEL_MENU: return [](const IconPainter& c, int) { PaintWindow(c, 1); };
    case ID_PROPERTIES: return [](const IconPainter& c, int) { PaintProperties(c); };
    case ID_PROPERTIES_LEFT: return [](const IconPainter& c, int) { PaintDockSide(c, true); };
    case ID_PROPERTIES_RIGHT: return [](const IconPainter& c, int) { PaintDockSide(c, false); };
    case ID_GRID: return [](const IconPainter& c, int) { PaintGrid(c, 4, false, false); };
    // One division draws no inner lines, and the last flag adds the crossed-out mark.
    case ID_GRID_NONE: return [](const IconPainter& c, int) { PaintGrid(c, 1, false, true); };
    case ID_GRID_CROSS: return [](const IconPainter& c, int) { PaintGrid(c, 1, true, false); };
    // The four spacing commands go from 8 divisions down to 2, coarser as the number in the name
    // rises.
    case ID_GRID_10: return [](const IconPainter& c, int) { PaintGrid(c, 8, false, false); };
    case ID_GRID_40: return [](const IconPainter& c, int) { PaintGrid(c, 4, false, false); };
    case ID_GRID_70: return [](const IconPainter& c, int) { PaintGrid(c, 3, false, false); };
    case ID_GRID_100: return [](const IconPainter& c, int) { PaintGrid(c, 2, false, false); };
    case ID_GRID_FORWARD: return [](const IconPainter& c, int) { PaintGridForward(c); };
    case ID_GUIDE_ONOFF: return [](const IconPainter& c, int) { PaintInfo(c); };
    case ID_ANIME_ONOFF: return [](const IconPainter& c, int) { PaintAnimation(c); };
    case ID_LOCK: return [](const IconPainter& c, int) { PaintLock(c); };
    case ID_DSP_ROUND: return [](const IconPainter& c, int) { PaintRotationCircle(c); };
    case ID_RIBBON_MINIMIZE: return [](const IconPainter& c, int) { PaintRibbonToggle(c); };
    case ID_UNDO: return [](const IconPainter& c, int) { PaintUndoRedo(c, true); };
    case ID_REDO: return [](const IconPainter& c, int) { PaintUndoRedo(c, false); };
    case ID_CHANGE_POS: return [](const IconPainter& c, int) { PaintSwap(c); };
    // The ID is passed on here because one painter serves the whole group and picks the variant
    // from it; single commands have their variant fixed in the lambda.
    case ID_ROTATE_MENU:
    case ID_ROUND_ZERO:
    case ID_ROUND_90:
    case ID_ROUND_180:
    case ID_ROUND_270: return [](const IconPainter& c, int nID) { PaintRotate(c, nID); };
    case ID_REVERSE_H: return [](const IconPainter& c, int) { PaintMirror(c, true); };
    case ID_REVERSE_V: return [](const IconPainter& c, int) { PaintMirror(c, false); };
    case ID_ALIGN_MENU:
    case ID_TO_LEFT:
    case ID_TO_RIGHT:
    case ID_TO_TOP:
    case ID_TO_BOTTOM:
    case ID_TO_V_CEN:
    case ID_TO_H_CEN:
    case ID_TO_H_KIN:
    case ID_TO_V_KIN:
    case ID_SAME_W:
    case ID_SAME_H:
    case ID_SAME_WH: return [](const IconPainter& c, int nID) { PaintAlign(c, nID); };
    case ID_MOST_TOP: return [](const IconPainter& c, int) { PaintStackOrder(c, true); };
    case ID_MOST_BACK: return [](const IconPainter& c, int) { PaintStackOrder(c, false); };
    case ID_FIX: return [](const IconPainter& c, int) { PaintPin(c); };
    case ID_TEXT_SEPARATE: return [](const IconPainter& c, int) { PaintTextSeparate(c); };
    case ID_TEXT_LEFT_TOP:
    case ID_TEXT_CENTER:
    case ID_TEXT_ONLY: return [](const IconPainter& c, int nID) { PaintTextAlign(c, nID); };
    case ID_GAZOU_BTN: return [](const IconPainter& c, int) { PaintImageProcessing(c); };
    case ID_3D_TEXT_BTN: return [](const IconPainter& c, int) { PaintDecoText(c); };
    case ID_FLARE_BTN: return [](const IconPainter& c, int) { PaintFlare(c, QColor(0xFF, 0xA0, 0x20), 12); };
    case ID_DECO_FRAME_BTN: return [](const IconPainter& c, int) { PaintDecoFrame(c); };
    case ID_OUT_MODE: return PaintCutOut;
    case ID_OUT_DRAW: return PaintCutOutOutline;
    case ID_PLUS_BTN: return [](const IconPainter& c, int) { PaintPlusObject(c); };
    case ID_COLOR_RESET: return [](const IconPainter& c, int) { PaintReset(c, false); };
    case ID_BRIGHT_RESET: return [](const IconPainter& c, int) { PaintReset(c, true); };
    case ID_HELP_MANUAL:
    case ID_HELP: return [](const IconPainter& c, int) { PaintHelp(c); };
    case ID_HELP_DECO:
    case ID_HELP_PLUS:
    case ID_HELP_PICT: return [](const IconPainter& c, int nID) { PaintManual(c, nID); };
    case ID_APP_ABOUT: return [](const IconPainter& c, int) { PaintAbout(c); };
    case ID_FILE_NEW: return [](const IconPainter& c, int) { PaintNew(c); };
    case ID_FILE_OPEN: return [](const IconPainter& c, int) { PaintOpen(c); };
    case ID_FILE_SAVE: return [](const IconPainter& c, int) { PaintDisk(c, 1.0, QPointF(0, 0)); };
    case ID_FILE_SAVE_AS:
    case ID_SAVE_AS_MENU: return [](const IconPainter& c, int) { PaintSaveAs(c); };
    case ID_FILE_IMAGE: return [](const IconPainter& c, int) { PaintSaveImage(c); };
    case ID_FILE_PRINT: return [](const IconPainter& c, int) { PaintPrint(c); };
    case ID_SETTING_MENU:
    case ID_KANSET: return [](const IconPainter& c, int) { PaintGear(c); };
    case ID_RECENT_MANAGE: return [](const IconPainter& c, int) { PaintRecentManage(c); };
    case ID_APP_EXIT: return [](const IconPainter& c, int) { PaintExit(c); };
    case ID_STYLE_MENU: return [](const IconPainter& c, int) { PaintStyle(c); };
    default: return nullptr;
    }
}

bool PaintOnGrid(const IconPainter& c, int nID)
{
    const IconFn paint = IconPainterFor(nID);
    if (paint != nullptr)
        paint(c, nID);
    return paint != nullptr;
}

// --- Gallery pictures ------------------------------------------------------------------

// The picture strips of the decorated-text and decoration-frame galleries (drawn by
// tools/gallery from the presets): item n of a strip at y = n * GALLERY_ITEM_H.
constexpr int GALLERY_ITEM_H = 48;

const QImage& DecoTextStrip()
{
    // A local static is filled on the first call and then kept, so the file is decoded once. The
    // resource has to be registered before the path can be opened, hence the call ahead of the
    // load. An image that fails to load is null with a height of 0, and PaintStripItem then draws
    // nothing.
    static const QImage strip = [] {
        InitGalleryResource();
        return QImage(QStringLiteral(":/gallery-decotext.png"));
    }();
    return strip;
}

const QImage& DecoFrameStrip()
{
    // Loaded in the same way; it registers the resources itself because either strip may be asked
    // for first.
    static const QImage strip = [] {
        InitGalleryResource();
        return QImage(QStringLiteral(":/gallery-decoframe.png"));
    }();
    return strip;
}

// Item nIndex of a strip drawn into rc, scaled when the gallery's items have another size.
void PaintStripItem(QPainter& p, const QImage& strip, int nIndex, const QRectF& rc)
{
    // nIndex must not be negative. Item 3 covers rows 144 to 191.
    const QRect source(0, nIndex * GALLERY_ITEM_H, strip.width(), GALLERY_ITEM_H);
    // bottom() is the last row inside the rectangle, so item 3 needs a strip at least 192 high; a
    // shorter one leaves the target as it is.
    if (strip.height() < source.bottom() + 1)
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(rc, strip, source);
}

// The gallery item is the flare itself, scaled down.
void PaintFlareItem(QPainter& p, int nIndex, const QRectF& rc)
{
    const QImage flare = FlarePicture(nIndex);
    const QSize size = rc.size().toSize();
    p.drawImage(rc.topLeft(), flare.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

// Draws the picture into rc and tells whether there was one. The painter comes back as it was,
// because the save and restore enclose the scaling, pens and fonts changed on the way.
bool PaintRibbonIcon(QPainter& painter, int nID, const QRectF& rc)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.translate(rc.topLeft());
    // Moves and scales the grid onto rc, in this order: for a 16 x 16 target at (100, 50), grid
    // point (32, 32) lands on (116, 66).
    painter.scale(rc.width() / GRID, rc.height() / GRID);
    // Outline widths follow the width of rc alone.
    const IconPainter c(painter, rc.width());
    const bool painted = PaintOnGrid(c, nID);
    painter.restore();
    return painted;
}

QPixmap RibbonIconPixmap(int nID, int nSize)
{
    QPixmap pixmap(nSize, nSize);
    // A new pixmap has undefined contents, so it is cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const bool painted = PaintRibbonIcon(painter, nID, QRectF(0, 0, nSize, nSize));
    // Painting has to end before the pixmap is handed on.
    painter.end();
    // Null rather than an empty transparent picture, so the caller can tell that the command has
    // none.
    return painted ? pixmap : QPixmap();
}

QIcon RibbonIcon(int nID)
{
    // Only commands with a picture get an icon; it is painted when first shown.
    return IconPainterFor(nID) != nullptr ? QIcon(new CRibbonIconEngine(nID)) : QIcon();
}

// Checks the index against the number of items of the gallery: 18, 27 or 22. Another gallery or an
// index out of range gives a fully transparent pixmap of the size asked for, not a null one.
QPixmap GalleryItemPixmap(int nGalleryID, int nIndex, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF rc(0, 0, size.width(), size.height());
    if (nGalleryID == ID_3D_TEXT_BTN && nIndex >= 0 && nIndex < 18)
        PaintStripItem(p, DecoTextStrip(), nIndex, rc);
    else if (nGalleryID == ID_FLARE_BTN && nIndex >= 0 && nIndex < 27)
        PaintFlareItem(p, nIndex, rc);
    else if (nGalleryID == ID_DECO_FRAME_BTN && nIndex >= 0 && nIndex < 22)
        PaintStripItem(p, DecoFrameStrip(), nIndex, rc);
    p.end();
    return pixmap;
}
