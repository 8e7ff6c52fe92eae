// The image-processing dialog's painting and its selection tool: the work image fitted
// into the image area (or its transparency view), the preview, the selections and the
// rubber band of a drag.
#include "imaging/GazouDlg.h"

#include "graphics/Blit.h"
#include "graphics/MathSub.h"
#include "imaging/GazouImages.h"
#include "imaging/GazouJobs.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The first selection gets the navy solid outline, and later ones and the rubber band get the red
// dashed one.
constexpr COLORREF SEL_FIRST_COLOR = RGB(0, 0, 128);
constexpr COLORREF SEL_OTHER_COLOR = RGB(255, 0, 0);
constexpr int LINE_SOLID_STYLE = 0;
constexpr int LINE_DASH_STYLE = 1;

// The image drawn into the rectangle: stretched, with the key colour left out.
void DrawKeyed(QPainter& painter, const QRect& rc, const QImage& image, COLORREF crKey)
{
    // StretchImage hands back an image that already has the rectangle's size, so a prepared
    // preview is not scaled a second time here.
    const QImage stretched = StretchImage(image, rc.size(), crKey);
    if (stretched.isNull())
        return;
    if (crKey == CLR_NONE_VALUE)
        painter.drawImage(rc.topLeft(), stretched);
    else
        KeyedCopy(&painter, rc.x(), rc.y(), rc.width(), rc.height(), stretched, 0, 0, crKey);
}

} // namespace

// The rectangle lies 2 pixels inside the frame on each side, so a 200 pixel wide frame leaves 196
// for the image. Without the frame control it is a null rectangle.
QRect CGazouDlg::ImageArea() const
{
    const QWidget* frame = GetDlgItem(1008);
    return frame ? frame->geometry().adjusted(2, 2, -2, -2) : QRect();
}

QRect CGazouDlg::PreviewArea() const
{
    const QWidget* frame = GetDlgItem(1009);
    return frame ? frame->geometry().adjusted(2, 2, -2, -2) : QRect();
}

void CGazouDlg::SetupPreview()
{
    m_rcPreview = FitImageRect(m_work.Width(), m_work.Height(), PreviewArea());
    ShowWorkInPreview();
}

void CGazouDlg::PaintImageArea(QPainter& painter)
{
    const QRect area = ImageArea();
    // The fit is redone at every paint and kept in m_rcDisplay, because PaintSelections and the
    // mouse release map between dialog and image coordinates with it.
    m_rcDisplay = FitImageRect(m_work.Width(), m_work.Height(), area);
    if (!m_bTransView) {
        painter.fillRect(area, palette().color(QPalette::Button));
        DrawKeyed(painter, m_rcDisplay, m_workImage, m_crKey);
        return;
    }
    QBrush board(Checkerboard());
    // The pattern is anchored at the dialog's corner and not at the area's, so it does not shift
    // with the area.
    painter.setBrushOrigin(0, 0);
    painter.fillRect(area, board);
    const QImage view = TransparencyView(m_work, m_rcDisplay.size(), m_rcDisplay.topLeft(), m_nTransMode);
    if (!view.isNull())
        painter.drawImage(m_rcDisplay.topLeft(), view);
}

void CGazouDlg::PaintPreview(QPainter& painter)
{
    const QRect area = PreviewArea();
    painter.fillRect(area, palette().color(QPalette::Button));
    // The frame finds its place when the dialog is laid out: the preview follows it.
    const QRect fitted = FitImageRect(m_work.Width(), m_work.Height(), area);
    // A new stretch is made only when the rectangle changes, and from m_previewSource instead of
    // m_preview, so repeated resizing does not add up scaling losses.
    if (fitted != m_rcPreview) {
        m_rcPreview = fitted;
        m_preview = StretchImage(m_previewSource, m_rcPreview.size(), m_crKey);
    }
    if (!m_preview.isNull())
        DrawKeyed(painter, m_rcPreview, m_preview, m_crKey);
}

void CGazouDlg::PaintSelections(QPainter& painter)
{
    for (int i = 0; i < m_sel.nCount; ++i) {
        // Selections are stored in work image coordinates and mapped at each paint, so they follow
        // the image when its display size changes.
        const RECT rc = SelectionToDisplay(m_sel.rects[static_cast<size_t>(i)], m_rcDisplay, m_work.Width(), m_work.Height());
        DrawSelectionShape(&painter, m_sel.codes[static_cast<size_t>(i)], rc, CLR_NONE_VALUE,
                           i == 0 ? SEL_FIRST_COLOR : SEL_OTHER_COLOR, i == 0 ? LINE_SOLID_STYLE : LINE_DASH_STYLE);
    }
    // A negative x is the mark that the mouse release leaves for no start point.
    if (!m_bDragging || m_ptDragStart.x() < 0)
        return;
    // The rubber band, once the box is 10 pixels wide or high.
    const QRect bounds = m_rcDisplay.adjusted(0, 0, 1, 1);
    // QRect::right() is left + width - 1, so the adjustment lets the band reach the far edge: left
    // 10 and width 100 allow x from 10 to 110. It also keeps the lower limit from exceeding the
    // upper one for an empty rectangle, which std::clamp requires.
    auto clamp = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), bounds.left(), bounds.right()), std::clamp(p.y(), bounds.top(), bounds.bottom()));
    };
    const QPoint a = clamp(m_ptDragStart), b = clamp(m_ptDragEnd);
    const RECT box{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y())};
    if (box.right - box.left < 10 && box.bottom - box.top < 10)
        return;
    DrawSelectionShape(&painter, SelectionCode(m_s.nSelShape, m_s.nTopCnt), box, CLR_NONE_VALUE, SEL_OTHER_COLOR,
                       LINE_DASH_STYLE);
}

void CGazouDlg::paintEvent(QPaintEvent*)
{
    // The image area goes first, since it sets m_rcDisplay and fills the background that the
    // selections are drawn over.
    QPainter painter(this);
    PaintImageArea(painter);
    PaintPreview(painter);
    PaintSelections(painter);
}

void CGazouDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The areas are worked out while painting, so a full repaint is enough to refit both images.
    update();
}

void CGazouDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    setFocus();
    // This comes before the full-list test, so a left click leaves the transparency view even when
    // no selection can be added.
    SwitchOffTransparencyView();
    if (m_sel.IsFull())
        return;
    m_bDragging = true;
    // Equal points make an empty box, so no band appears until the mouse moves.
    m_ptDragStart = m_ptDragEnd = event->position().toPoint();
}

void CGazouDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDragging)
        return;
    m_ptDragEnd = event->position().toPoint();
    update(ImageArea());
}

void CGazouDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves the drag running.
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    const QPoint end = event->position().toPoint();
    // The start is copied before the member is reset, and the drag state is cleared before a job
    // can run below.
    const QPoint start = m_ptDragStart;
    m_ptDragStart = QPoint(-1, -1);
    const int length = CMathSub::GetLength(start.x(), start.y(), end.x(), end.y());
    // A length under 4 counts as a click and adds nothing. The band needs 10 pixels, so a drag
    // from (20, 20) to (26, 20) adds a selection without having shown one.
    if (start.x() >= 0 && length >= 4 && !m_sel.IsFull()) {
        m_sel.Add(SelectionFromDrag(start, end, m_rcDisplay, m_work.Width(), m_work.Height()),
                  SelectionCode(m_s.nSelShape, m_s.nTopCnt));
        static_cast<QLineEdit*>(GetDlgItem(1000))->setText(m_sel.CountText());
        if (m_s.nJob == JOB_TRIM || m_s.nJob == JOB_BLUR)
            RunJob(true);
    }
    // The repaint also removes the band of a drag that added no selection.
    update();
}
