/*
 * Paints button icons in code on a transparent 32 x 32 pixmap. NodeDlgIcon sets up the pixmap and
 * painter, then picks one drawing helper by the enum value; the helpers use fixed coordinates
 * within that square and share two colours. A value outside the enum's list draws nothing and
 * gives a transparent icon.
 */
#include "view/NodeDlgPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace {

const QColor kInk(40, 72, 140);
const QColor kFace(120, 170, 230);

// An arrow pointing right across the 32 x 32 picture, turned by the angle.
void DrawArrow(QPainter& p, qreal degrees)
{
    p.save();
    p.translate(16, 16);
    // With y pointing down, positive angles turn clockwise: 90 points down, -90 up.
    p.rotate(degrees);
    const QPolygonF arrow({QPointF(-11, -4), QPointF(2, -4), QPointF(2, -10), QPointF(12, 0), QPointF(2, 10),
                           QPointF(2, 4), QPointF(-11, 4)});
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kFace);
    p.drawPolygon(arrow);
    p.restore();
}

// A magnifying glass with a mark inside its lens.
void DrawGlass(QPainter& p, const QString& mark)
{
    // The handle comes first so that the lens, filled afterwards, covers its inner end.
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(29, 29));
    p.setPen(QPen(kInk, 2));
    p.setBrush(QColor(235, 245, 255));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(3, 3, 20, 20), Qt::AlignCenter, mark);
}

void DrawFitToNode(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 26, 26));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kFace);
    p.drawRect(QRectF(9, 9, 14, 14));
}

void DrawUndo(QPainter& p)
{
    QPainterPath path;
    path.moveTo(8, 12);
    path.cubicTo(14, 4, 28, 6, 26, 18);
    path.cubicTo(25, 24, 19, 27, 13, 26);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({QPointF(3, 5), QPointF(13, 8), QPointF(5, 16)}));
}

void DrawBack(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(14, 3, 14, 26));
    // Drawn last to lie over the panel: turned by 180, its tip is at x = 16 - 12 = 4, its tail at
    // 27.
    DrawArrow(p, 180);
}

} // namespace

QIcon NodeDlgIcon(NodeDlgPicture picture)
{
    QPixmap pixmap(32, 32);
    // A new pixmap's content is undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case PICTURE_LEFT: DrawArrow(p, 180); break;
    case PICTURE_UP: DrawArrow(p, -90); break;
    case PICTURE_DOWN: DrawArrow(p, 90); break;
    case PICTURE_RIGHT: DrawArrow(p, 0); break;
    case PICTURE_ACTUAL_SIZE: DrawGlass(p, QStringLiteral("1")); break;
    case PICTURE_SAME_ASPECT: DrawGlass(p, QStringLiteral("=")); break;
    case PICTURE_FIT_TO_NODE: DrawFitToNode(p); break;
    case PICTURE_UNDO: DrawUndo(p); break;
    case PICTURE_BACK: DrawBack(p); break;
    }
    // The painter must let go of the pixmap before the icon copies it.
    p.end();
    return QIcon(pixmap);
}
