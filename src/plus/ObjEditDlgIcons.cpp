// The editor's button pictures are drawn here at 32 pixels, in the colours the canvas uses
// for the same things (a yellow on-curve point, the dark blue main point, the palette's
// fills), so that a button looks like what it does to the figure.
#include "plus/ObjEditDlgIcons.h"

#include "platform/DrawnCursor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QStringList>
#include <cmath>
#include <map>

namespace {

// Icons and cursors share this square; the coordinates in the drawing functions are pixels on it,
// with y growing downwards.
constexpr int kSize = 32;
const QColor kInk(40, 52, 72);
const QColor kMainPoint(0, 0, 123);
const QColor kOnCurve(255, 242, 0);
const QColor kAdd(30, 150, 60);
const QColor kRemove(210, 40, 40);
const QColor kArrow(40, 110, 200);

QPen InkPen(double width = 2.0, QColor colour = kInk)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Pen and brush stay set on the painter afterwards, so whatever is drawn next must set its own.
void Dot(QPainter& p, QPointF c, double r, QColor fill)
{
    p.setPen(InkPen(1.2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

void Plus(QPainter& p, QPointF c, double half, QColor colour)
{
    p.setPen(InkPen(3.0, colour));
    p.drawLine(QPointF(c.x() - half, c.y()), QPointF(c.x() + half, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - half), QPointF(c.x(), c.y() + half));
}

// A filled arrowhead with its tip at tip, pointing along angle (degrees, 0 to the right).
void Head(QPainter& p, QPointF tip, double angle, double len, QColor colour)
{
    QPainterPath head;
    // The tip lies at the origin, so the rotation below turns the head about its tip; the base is
    // 1.2 times len wide.
    head.moveTo(0, 0);
    head.lineTo(-len, -len * 0.6);
    head.lineTo(-len, len * 0.6);
    head.closeSubpath();
    QTransform t;
    // Qt applies the later call first: the head is turned, then moved to tip.
    t.translate(tip.x(), tip.y());
    t.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(head));
}

void Arrow(QPainter& p, QPointF from, QPointF to, QColor colour, double width = 2.2, double head = 6.0)
{
    const QLineF line(from, to);
    p.setPen(InkPen(width, colour));
    // The shaft ends 0.7 of a head before the tip, hidden under the head, so its round cap does
    // not blunt the point: with length 20 and head 6 it stops at 0.79 of the way.
    p.drawLine(from, line.pointAt(1.0 - head * 0.7 / line.length()));
    // QLineF measures angles counter-clockwise while the painter turns clockwise, hence the minus:
    // a line straight down has angle 270, and -270 turns the head to point down.
    Head(p, to, -line.angle(), head, colour);
}

// A short curve through the point a button works beside.
void CurveThrough(QPainter& p, QPointF a, QPointF b)
{
    QPainterPath curve(a);
    // Both control points lie 10 above the ends, which lifts the middle by 7.5: with both ends at
    // y 24 the curve peaks at 16.5.
    curve.cubicTo(a + QPointF(6, -10), b + QPointF(-6, -10), b);
    p.setPen(InkPen(1.6, QColor(120, 130, 150)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void DrawSave(QPainter& p)
{
    p.setPen(InkPen(1.5));
    p.setBrush(QColor(52, 101, 164));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 3, 3);
    p.setBrush(QColor(220, 224, 230));
    p.drawRect(QRectF(10, 4, 12, 8));
    p.setBrush(QColor(40, 60, 100));
    p.drawRect(QRectF(17, 6, 3, 4));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 16, 16, 10));
    p.setPen(InkPen(1.0, QColor(160, 170, 185)));
    p.drawLine(QPointF(10, 20), QPointF(22, 20));
    p.drawLine(QPointF(10, 23), QPointF(22, 23));
}

void DrawEnd(QPainter& p)
{
    p.setPen(InkPen(1.5, QColor(150, 20, 20)));
    p.setBrush(QColor(220, 50, 50));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    p.setPen(InkPen(3.5, Qt::white));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void DrawAddBefore(QPainter& p, bool bAfter)
{
    // The two cases are mirror images about x 16: the new point with its plus stands right of the
    // main point for after, left for before.
    const double main = bAfter ? 9 : 23;
    const double added = bAfter ? 23 : 9;
    CurveThrough(p, QPointF(4, 24), QPointF(28, 24));
    Dot(p, QPointF(main, 17), 4.5, kMainPoint);
    Dot(p, QPointF(added, 17), 3.5, kOnCurve);
    Plus(p, QPointF(added, 7), 4.5, kAdd);
}

void DrawDelete(QPainter& p)
{
    CurveThrough(p, QPointF(4, 24), QPointF(28, 24));
    Dot(p, QPointF(16, 16), 5, kMainPoint);
    p.setPen(InkPen(3.2, kRemove));
    p.drawLine(QPointF(9, 9), QPointF(23, 23));
    p.drawLine(QPointF(23, 9), QPointF(9, 23));
}

// Three points brought onto one line: horizontal, vertical or slanting.
void DrawAlign(QPainter& p, int nKind)
{
    // from holds where the points start and to where they end: on y 17 for kind 0, on x 17 for
    // kind 1, on the rising diagonal otherwise.
    QPointF from[3];
    QPointF to[3];
    if (nKind == 0) {
        from[0] = {7, 8}; from[1] = {16, 25}; from[2] = {25, 10};
        for (int i = 0; i < 3; ++i)
            to[i] = {from[i].x(), 17};
    } else if (nKind == 1) {
        from[0] = {8, 7}; from[1] = {25, 16}; from[2] = {10, 25};
        for (int i = 0; i < 3; ++i)
            to[i] = {17, from[i].y()};
    } else {
        to[0] = {6, 26}; to[1] = {16, 16}; to[2] = {26, 6};
        // The outer points already lie on the diagonal; only the middle one moves, from (10, 10)
        // to (16, 16).
        from[0] = to[0]; from[1] = {10, 10}; from[2] = to[2];
    }
    p.setPen(QPen(QColor(120, 130, 150), 1.2, Qt::DashLine));
    p.drawLine(to[0], to[2]);
    for (int i = 0; i < 3; ++i) {
        // A point already in place gets no arrow, because the division by its distance below would
        // be by zero.
        if (from[i] != to[i]) {
            p.setPen(QPen(QColor(150, 160, 175), 1.2, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(from[i], 2.5, 2.5);
            // The arrow stops 4 pixels short of the target, clear of the dot of radius 3.2: from
            // (7, 8) to (7, 17) its tip lies at (7, 13).
            Arrow(p, from[i], to[i] + (from[i] - to[i]) * (4.0 / QLineF(from[i], to[i]).length()), kArrow, 1.6, 4.0);
        }
        Dot(p, to[i], 3.2, i == 1 ? kMainPoint : kOnCurve);
    }
}

void DrawBlock(QPainter& p)
{
    QPainterPath blob(QPointF(14, 4));
    blob.cubicTo(QPointF(28, 4), QPointF(26, 20), QPointF(16, 24));
    blob.cubicTo(QPointF(6, 28), QPointF(0, 10), QPointF(14, 4));
    p.setPen(InkPen(1.6));
    p.setBrush(QColor(255, 170, 60));
    p.drawPath(blob);
    Plus(p, QPointF(14, 15), 4, Qt::white);
    QPainterPath drop;
    // The small triangle marks a button that opens a menu, as command 1010 does.
    drop.moveTo(22, 25);
    drop.lineTo(30, 25);
    drop.lineTo(26, 30);
    drop.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(drop);
}

void DrawUndo(QPainter& p, bool bRedo)
{
    if (bRedo) {
        // Redo is undo mirrored: x becomes 32 - x, so the arrowhead's tip at 4 lands at 28.
        p.translate(kSize, 0);
        p.scale(-1, 1);
    }
    QPainterPath arc(QPointF(9, 12));
    arc.cubicTo(QPointF(20, 4), QPointF(30, 12), QPointF(26, 21));
    arc.cubicTo(QPointF(24, 26), QPointF(18, 28), QPointF(13, 26));
    p.setPen(InkPen(3.0, kArrow));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // An angle of 155 degrees points left and slightly down, so the head covers the arc's start at
    // (9, 12).
    Head(p, QPointF(4, 15), 155, 9, kArrow);
}

void DrawSearch(QPainter& p)
{
    p.setPen(InkPen(3.0));
    p.setBrush(QColor(220, 235, 250));
    p.drawEllipse(QPointF(13, 13), 8, 8);
    p.setPen(InkPen(5.0, QColor(90, 70, 50)));
    p.drawLine(QPointF(19.5, 19.5), QPointF(27, 27));
    p.setPen(InkPen(1.5, Qt::white));
    // Qt counts arcs in sixteenths of a degree, counter-clockwise from three o'clock: this one
    // runs from 100 to 170 degrees, a glint at the upper left.
    p.drawArc(QRectF(8, 8, 10, 10), 100 * 16, 70 * 16);
}

// Four arrows between the middle and the corners of a block's frame.
void DrawScale(QPainter& p, bool bExpand)
{
    p.setPen(QPen(QColor(120, 130, 150), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, 25, 25));
    p.setPen(InkPen(1.2));
    p.setBrush(QColor(255, 170, 60));
    p.drawRect(QRectF(12, 12, 8, 8));
    const QPointF corners[4] = {{5, 5}, {27, 5}, {27, 27}, {5, 27}};
    for (const QPointF& corner : corners) {
        // The inner end lies 45 percent of the way to the corner: for (5, 5) it is about (11, 11),
        // just outside the middle square, which begins at 12.
        const QPointF inner = QPointF(16, 16) + (corner - QPointF(16, 16)) * 0.45;
        if (bExpand)
            Arrow(p, inner, corner, kArrow, 2.0, 5.5);
        else
            Arrow(p, corner, inner, kArrow, 2.0, 5.5);
    }
}

void DrawHelp(QPainter& p)
{
    p.setPen(InkPen(1.5, QColor(20, 70, 140)));
    p.setBrush(QColor(50, 120, 210));
    p.drawEllipse(QPointF(16, 16), 13, 13);
    QFont font;
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 27), Qt::AlignCenter, QStringLiteral("?"));
}

// ---- Cursors

// A black figure with a white outline, like the desktop's own pointers.
QCursor DrawnCursor(const QPainterPath& lines, QPointF hot)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPathStroker stroker;
    stroker.setWidth(2.0);
    stroker.setCapStyle(Qt::FlatCap);
    // The lines become one area 2 pixels wide; simplified() merges crossing strokes, so no white
    // edge is drawn inside the figure.
    const QPainterPath solid = stroker.createStroke(lines).simplified();
    p.strokePath(solid, QPen(Qt::white, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The black covers the inner half of the 3 pixel outline, leaving 1.5 pixels of white around
    // it.
    p.fillPath(solid, Qt::black);
    p.end();
    return QCursor(QPixmap::fromImage(image), int(hot.x()), int(hot.y()));
}

// Trimming: a cross hair with the two crop marks of a picture's corners.
QCursor TrimCursor()
{
    QPainterPath lines;
    // The two lines of the cross hair meet at (8, 8), the hot spot given below.
    lines.moveTo(8, 1);
    lines.lineTo(8, 15);
    lines.moveTo(1, 8);
    lines.lineTo(15, 8);
    lines.moveTo(13, 20);
    lines.lineTo(13, 13);
    lines.lineTo(27, 13);
    lines.moveTo(30, 24);
    lines.lineTo(30, 30);
    lines.lineTo(20, 30);
    return DrawnCursor(lines, QPointF(8, 8));
}

} // namespace

QIcon ObjEditButtonIcon(int nID)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    switch (nID) {
    case 1: DrawSave(p); break;
    case 2: DrawEnd(p); break;
    case 1009: DrawAddBefore(p, false); break;
    case 1006: DrawAddBefore(p, true); break;
    case 1007: DrawDelete(p); break;
    case 1034: DrawAlign(p, 0); break;
    case 1035: DrawAlign(p, 1); break;
    case 1036: DrawAlign(p, 2); break;
    case 1010: DrawBlock(p); break;
    case 1013: DrawUndo(p, false); break;
    case 1020: DrawUndo(p, true); break;
    case 1019: DrawSearch(p); break;
    case 1037: DrawScale(p, true); break;
    case 1038: DrawScale(p, false); break;
    case 1039: DrawHelp(p); break;
    default:
        return {};
    }
    // Painting must be finished before the image is turned into a pixmap.
    p.end();
    return QIcon(QPixmap::fromImage(image));
}

QCursor ObjEditCursor(int nCursorId)
{
    // These numbers are cursor ids, separate from the command ids: 336 and 337 are sizing cursors
    // here but undo and redo in OnCommand. The table is built once, at the first call.
    static const std::map<int, const char*> drawn = {
        {320, "select"},   {339, "point"},    {329, "rotate"},   {130, "turning"},  {138, "move"},
        {331, "resize-0"}, {332, "resize-1"}, {333, "resize-2"}, {334, "resize-3"}, {335, "resize-4"},
        {336, "resize-5"}, {337, "resize-6"}, {338, "resize-7"},
    };
    if (nCursorId == 369)
        return TrimCursor();
    const auto it = drawn.find(nCursorId);
    return it == drawn.end() ? QCursor(Qt::ArrowCursor) : LoadDrawnCursor(it->second);
}
