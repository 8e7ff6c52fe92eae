/*
 * Draws the button pictures on demand and keeps none of them. GradeDlgBitmap sorts the number: a
 * pattern goes to PatternPicture, which runs the real gradation fill, and the other known numbers
 * go to PaintedPicture, which prepares a transparent pixmap and hands its painter to one drawing
 * function. Those functions use fixed pixel coordinates, so each fits only the size GradeDlgBitmap
 * asks for. A new painted picture therefore needs a case in both switches. As QPixmap is used
 * throughout, the GUI application object must exist first.
 */
#include "properties/GradePictures.h"

#include "graphics/Gradation.h"
#include "properties/GradeStops.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kOutline(60, 60, 60);

QPixmap PatternPicture(int nPattern)
{
    QImage image(28, 26, QImage::Format_RGB32);
    image.fill(Qt::white);
    COLORREF stops[GradeStops::STOP_COUNT];
    // The preset colours all the stops, so whichever of them the pattern uses has a defined
    // colour.
    GradeStops::SetRainbow(stops);
    QPainter painter(&image);
    Gradation::FillGradation(stops, &painter, nPattern, RECT{1, 1, 27, 25});
    painter.setPen(kOutline);
    // The outline adds a pixel to the given size, so 27 x 25 runs along the outermost pixels of
    // the 28 x 26 image, around the fill that starts at 1.
    painter.drawRect(0, 0, 27, 25);
    painter.end();
    return QPixmap::fromImage(image);
}

// A floppy disk: body, label and shutter.
void PaintSave(QPainter& p)
{
    p.setPen(QPen(QColor(30, 50, 110), 1));
    p.setBrush(QColor(60, 100, 190));
    // With antialiasing, a pen one pixel wide is sharp only when centred on a half coordinate: the
    // edge at 1.5 fills exactly the pixel from 1 to 2. The label and the shutter share the body's
    // top and bottom edges, 1.5 and 14.5.
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 1.5, 9, 5));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
}

// Bands of the rainbow as nested arcs.
void PaintRainbow(QPainter& p)
{
    const QColor bands[] = {Qt::red, QColor(255, 130, 0), Qt::yellow, Qt::green, Qt::blue};
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(bands[i], 2, Qt::SolidLine, Qt::FlatCap));
        // The radii run 9, 7.2, 5.4, 3.6 and 1.8. The step of 1.8 is a little less than the pen
        // width of 2, so neighbouring bands overlap and no gap shows between them.
        const double r = 9.0 - 1.8 * i;
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
        // the upper half of a circle around (10, 16). The flat caps end it exactly on that line.
        p.drawArc(QRectF(10 - r, 16 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
}

// A sun with an arrow up (brighter) or a dim disc with an arrow down (darker).
void PaintBrightness(QPainter& p, bool bBrighter)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(bBrighter ? QColor(255, 220, 60) : QColor(90, 90, 110));
    p.drawEllipse(QRectF(1.5, 5.5, 10, 10));
    // The two arrows mirror each other about y = 10: the tip at 2 becomes 18, the shoulders at 8
    // become 12 and the tail at 17 becomes 3. Both start at x = 11.5, where the disc ends.
    QPolygonF arrow;
    if (bBrighter)
        arrow << QPointF(15.5, 2) << QPointF(19.5, 8) << QPointF(17, 8) << QPointF(17, 17) << QPointF(14, 17)
              << QPointF(14, 8) << QPointF(11.5, 8);
    else
        arrow << QPointF(15.5, 18) << QPointF(19.5, 12) << QPointF(17, 12) << QPointF(17, 3) << QPointF(14, 3)
              << QPointF(14, 12) << QPointF(11.5, 12);
    p.setBrush(bBrighter ? QColor(240, 120, 0) : QColor(40, 80, 200));
    p.drawPolygon(arrow);
}

// Two squares of colour exchanged across the diagonal.
void PaintReverse(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(230, 40, 40));
    p.drawRect(QRectF(1.5, 1.5, 7, 7));
    p.setBrush(QColor(40, 80, 230));
    p.drawRect(QRectF(11.5, 11.5, 7, 7));
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    p.setBrush(Qt::NoBrush);
    // The second arrow is the first turned half round the centre (10, 10), as are the squares; a
    // point moved in one needs its partner moved too, for example (15, 9) with (5, 11).
    p.drawLine(QPointF(10, 5), QPointF(15, 5));
    p.drawLine(QPointF(15, 5), QPointF(15, 9));
    p.drawLine(QPointF(10, 15), QPointF(5, 15));
    p.drawLine(QPointF(5, 15), QPointF(5, 11));
    p.setBrush(QColor(20, 20, 20));
    p.drawPolygon(QPolygonF({QPointF(13, 8.5), QPointF(17, 8.5), QPointF(15, 11)}));
    p.drawPolygon(QPolygonF({QPointF(3, 11.5), QPointF(7, 11.5), QPointF(5, 9)}));
}

// A painter's palette with four dots of colour.
void PaintColourSet(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(235, 215, 170));
    p.drawEllipse(QRectF(1.5, 3.5, 17, 13));
    const QColor dots[] = {Qt::red, Qt::blue, QColor(0, 190, 0), Qt::yellow};
    const QPointF at[] = {{6, 7}, {10.5, 6.5}, {14.5, 8.5}, {6.5, 12}};
    // Without a pen the dots stay plain discs 3.6 pixels across; the outline set for the palette
    // would otherwise ring each of them.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(at[i], 1.8, 1.8);
    }
}

// An eyedropper lying on the diagonal with a drop at its tip.
void PaintEyedropper(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(210, 230, 245));
    p.drawPolygon(QPolygonF({QPointF(3, 17), QPointF(4, 14), QPointF(12, 6), QPointF(14, 8), QPointF(6, 16)}));
    p.setBrush(QColor(60, 60, 60));
    // Drawn after the barrel, so that the bulb covers its upper end.
    p.drawEllipse(QRectF(12, 2, 6, 6));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRectF(1, 17, 3, 3));
}

// A clipboard with a square of colour on it.
void PaintPaste(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(2.5, 2.5, 15, 16));
    p.setBrush(QColor(200, 200, 205));
    p.drawRect(QRectF(6.5, 1.5, 7, 3));
    p.setBrush(Qt::white);
    // The sheet goes over the board and starts just below the clip, which ends at 4.5. The board,
    // sheet and coloured square share the centre line x = 10.
    p.drawRect(QRectF(4.5, 5.5, 11, 11));
    p.setBrush(QColor(220, 30, 30));
    p.drawRect(QRectF(7.5, 8.5, 5, 5));
}

QPixmap PaintedPicture(int nSize, int nID)
{
    QPixmap pixmap(nSize, nSize);
    // A new pixmap has undefined contents; the transparent fill lets the button's own face show
    // around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (nID) {
    case 515: PaintSave(painter); break;
    case 356: PaintRainbow(painter); break;
    case 350: PaintBrightness(painter, true); break;
    case 349: PaintBrightness(painter, false); break;
    case 357: PaintReverse(painter); break;
    case 359: PaintColourSet(painter); break;
    case 427: PaintEyedropper(painter); break;
    case 514: PaintPaste(painter); break;
    default: break;
    }
    return pixmap;
}

} // namespace

QPixmap GradeDlgBitmap(int nID)
{
    // 532 gives pattern 12. 527 would be 7, which is no pattern, so it falls through to the switch
    // and yields a null pixmap.
    if (nID >= 520 && GradeStops::IsPattern(nID - 520))
        return PatternPicture(nID - 520);
    switch (nID) {
    case 515:
        return PaintedPicture(16, nID);
    case 349: case 350: case 356: case 357: case 359: case 427: case 514:
        return PaintedPicture(20, nID);
    default:
        return QPixmap();
    }
}
