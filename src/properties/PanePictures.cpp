/*
 * Paints the small option pictures of the property pane into one wide image per list. StripOf
 * fixes the size and number of pictures, and MakePictureStrip lays them side by side and calls the
 * matching drawing function with each cell and its index. The index alone decides what is drawn,
 * so the order of the style tables and branches has to follow the option order of the lists. The
 * drawing functions change pen, brush and font freely, because the painter's state is saved and
 * restored around each cell.
 */
#include "properties/PanePictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// Line styles: a sample stroke whose dash pattern and weight follow the style number.
void DrawLineStyle(QPainter& p, const QRect& r, int i)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
    QPen pen(Qt::black, 1 + (i / 5) % 4, styles[i % 5], Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(r.left() + 1, r.center().y(), r.right() - 1, r.center().y());
    if (i >= 20) { // the double and patterned styles: a second stroke
        // Without this stroke styles 20 to 39 would look the same as 0 to 19. Its pattern is two
        // places further on, so style 20 gets a dotted line below its solid one.
        p.setPen(QPen(Qt::darkGray, 1, styles[(i + 2) % 5]));
        p.drawLine(r.left() + 1, r.bottom() - 2, r.right() - 1, r.bottom() - 2);
    }
}

// One pen carries both the cap and the join of the index; the shape drawn decides which of them
// can be seen. The width of 6 makes the difference visible in a small cell.
void DrawCapOrJoin(QPainter& p, const QRect& r, int i, bool bJoin)
{
    static const Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    static const Qt::PenJoinStyle joins[] = {Qt::BevelJoin, Qt::RoundJoin, Qt::MiterJoin};
    QPen pen(Qt::black, 6, Qt::SolidLine, caps[i % 3], joins[i % 3]);
    p.setPen(pen);
    if (bJoin) {
        // The corner must be one connected path, since separate lines would show caps there
        // instead of a join.
        QPainterPath path;
        path.moveTo(r.left() + 3, r.bottom() - 2);
        path.lineTo(r.center().x(), r.top() + 4);
        path.lineTo(r.right() - 3, r.bottom() - 2);
        p.drawPath(path);
    } else {
        p.drawLine(r.left() + 4, r.center().y(), r.right() - 4, r.center().y());
    }
}

// Light directions: an arrow from the light towards the centre; 0 is no direction.
void DrawLight(QPainter& p, const QRect& r, int i)
{
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::yellow);
    if (i == 0) {
        p.drawEllipse(r.adjusted(6, 6, -6, -6));
        return;
    }
    // Steps of 45 degrees, with the light placed opposite to the angle. Index 1 puts it on the
    // left and, as y grows downwards, index 3 puts it at the top and index 5 on the right.
    const double angle = (i - 1) * M_PI / 4.0;
    const QPointF c = QRectF(r).center();
    const QPointF from(c.x() - std::cos(angle) * 9, c.y() - std::sin(angle) * 9);
    p.drawEllipse(from, 3, 3);
    p.drawLine(from, c);
}

// Arc ends: none, arrow, circle, square.
void DrawArcEnd(QPainter& p, const QRect& r, int i)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(r.left() + 1, r.center().y(), r.right() - 5, r.center().y());
    p.setBrush(Qt::black);
    // The end shapes reach back to the left from this point and cover the end of the line; index 0
    // leaves the bare line.
    const QPoint tip(r.right() - 2, r.center().y());
    if (i == 1)
        p.drawPolygon(QPolygon({tip, tip + QPoint(-7, -4), tip + QPoint(-7, 4)}));
    else if (i == 2)
        p.drawEllipse(tip + QPoint(-3, 0), 3, 3);
    else if (i == 3)
        p.drawRect(QRect(tip + QPoint(-6, -3), QSize(6, 6)));
}

// Kinds of arcs and nodes: a small numbered badge.
void DrawNumbered(QPainter& p, const QRect& r, int n, bool bRound)
{
    p.setPen(QPen(Qt::darkBlue, 1));
    p.setBrush(QColor(0xdd, 0xe8, 0xff));
    if (bRound)
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
    else
        p.drawRect(r.adjusted(0, 0, -1, -1));
    QFont font = p.font();
    font.setPixelSize(9);
    p.setFont(font);
    p.drawText(r, Qt::AlignCenter, QString::number(n));
}

} // namespace

PictureStrip StripOf(PanePictures which)
{
    switch (which) {
    case PanePictures::LineStyle: return {{16, 16}, 40};
    case PanePictures::LineCap: return {{16, 16}, 3};
    case PanePictures::LineJoin: return {{16, 16}, 3};
    case PanePictures::ArcKind: return {{16, 16}, 23};
    case PanePictures::NodeKind: return {{16, 16}, 35};
    case PanePictures::Light: return {{24, 24}, 9};
    case PanePictures::ArcEndKind: return {{16, 16}, 4};
    case PanePictures::Count: break;
    }
    // A count of 0 gives an image of zero width, which is null, so MakePictureStrip returns before
    // it creates a painter.
    return {{16, 16}, 0};
}

QImage MakePictureStrip(PanePictures which)
{
    const PictureStrip strip = StripOf(which);
    // The light strip, for example, is 9 pictures of 24 pixels, so 216 by 24.
    QImage image(strip.size.width() * strip.nCount, strip.size.height(), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // A new QImage has undefined pixels, so the background must be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < strip.nCount; ++i) {
        const QRect r(QPoint(i * strip.size.width(), 0), strip.size);
        p.save();
        // Keeps thick strokes and the outer light circles from spilling into the neighbouring
        // picture.
        p.setClipRect(r);
        switch (which) {
        case PanePictures::LineStyle: DrawLineStyle(p, r, i); break;
        case PanePictures::LineCap: DrawCapOrJoin(p, r, i, false); break;
        case PanePictures::LineJoin: DrawCapOrJoin(p, r, i, true); break;
        // The badges show the index plus 1 for arcs, 1 to 23, and plus 2 for nodes, 2 to 36.
        case PanePictures::ArcKind: DrawNumbered(p, r, i + 1, true); break;
        case PanePictures::NodeKind: DrawNumbered(p, r, i + 2, false); break;
        case PanePictures::Light: DrawLight(p, r, i); break;
        case PanePictures::ArcEndKind: DrawArcEnd(p, r, i); break;
        case PanePictures::Count: break;
        }
        p.restore();
    }
    return image;
}
