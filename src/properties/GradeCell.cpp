/*
 * Turns a plain widget into a click target: a left button released inside it emits clicked(), one
 * released outside does not.
 */
#include "properties/GradeCell.h"

#include <QMouseEvent>
#include <QPainter>

CGradeCell::CGradeCell(bool bWhiteFrame, QWidget* pParent) : QWidget(pParent), m_bWhiteFrame(bWhiteFrame)
{
    setCursor(Qt::PointingHandCursor);
}

void CGradeCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void CGradeCell::paintEvent(QPaintEvent*)
{
    if (!m_bWhiteFrame)
        return;
    QPainter painter(this);
    painter.setPen(Qt::white);
    // drawRect's outline reaches one pixel past the given width and height, hence the -1.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
