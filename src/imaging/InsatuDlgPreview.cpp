// The print dialog's preview: one page as it will come out (paper, shadow, the canvas
// tile of the page or the whole canvas fitted onto it) and the margin lines, which the
// mouse can drag to set the margins.
#include "document/DocTables.h"
#include "imaging/CanvasRender.h"
#include "imaging/InsatuDlg.h"
#include "platform/MessageBox.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>

namespace {

// Written as red, green and blue without an alpha byte; QColor::fromRgb ignores alpha and makes
// them opaque.
constexpr QRgb AREA_COLOR = 0xF7F7F7;
constexpr QRgb SHADOW_COLOR = 0x808080;
constexpr QRgb PAPER_EDGE_COLOR = 0xC0C0C0;
constexpr QRgb DRAG_LINE_COLOR = 0xC6C6C6;

QPen DottedPen(QRgb rgb)
{
    QPen pen(QColor::fromRgb(rgb), 1, Qt::CustomDashLine);
    // One pixel drawn and one left out; as a cosmetic pen it stays one pixel wide under any
    // transformation of the painter.
    pen.setDashPattern({1, 1});
    pen.setCosmetic(true);
    return pen;
}

} // namespace

void CInsatuDlg::RefreshPreview(BOOL bWholeArea)
{
    if (!CalcPages())
        return;
    // When the pages shrink from 6 to 4 while page 5 is shown, page 4 is shown instead. The box's
    // signal is blocked, because OnPageChanged would call this method again from within itself.
    if (m_pPage->maximum() != m_geometry.Total() || m_nCurrentPage > m_geometry.Total()) {
        m_nCurrentPage = std::clamp(m_nCurrentPage, 1, m_geometry.Total());
        const QSignalBlocker block(m_pPage);
        m_pPage->setRange(1, m_geometry.Total());
        m_pPage->setValue(m_nCurrentPage);
    }
    const DocHeader& h = Doc().m_docHeader;
    const ScreenCanvas screen{m_nScreenDpiX, m_nScreenDpiY, h.nCanvasWidth, h.nCanvasHeight};
    const PreviewBitmap target = PreviewBitmapFor(m_geometry, screen, m_bAllOne);
    if (target.size.isEmpty()) {
        // No printable size or no canvas: the paper alone.
        m_previewBitmap = QImage();
    } else {
        QImage bitmap = RenderCanvasImage(target.size.width(), target.size.height(), target.fScale);
        // On failure the previous bitmap and inner rectangle stay in use and nothing is repainted.
        if (bitmap.isNull()) {
            ShowMessage(30001, this, QString(), MB_ICONERROR);
            return;
        }
        m_previewBitmap = std::move(bitmap);
    }
    m_rcInner = PreviewInner(m_geometry);
    // The smaller repaint reaches 6 pixels beyond the paper to take in its shadow, which is
    // shifted by 5.
    if (bWholeArea)
        repaint(m_rcPreviewArea);
    else
        repaint(m_geometry.rcPaper.adjusted(0, 0, 6, 6));
}

void CInsatuDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_bOpened)
        return;
    QPainter p(this);
    p.setClipRect(m_rcPreviewArea);
    p.fillRect(m_rcPreviewArea, QColor::fromRgb(AREA_COLOR));
    const QRect& paper = m_geometry.rcPaper;
    // Shadow first, then the paper over it, which leaves a strip of 5 pixels visible at the right
    // and the bottom.
    p.fillRect(paper.translated(5, 5), QColor::fromRgb(SHADOW_COLOR));
    p.fillRect(paper, Qt::white);
    p.setPen(QPen(QColor::fromRgb(PAPER_EDGE_COLOR), 1));
    // A one-pixel outline covers one pixel more than the rectangle's width and height, hence the
    // reduction by 1.
    p.drawRect(paper.adjusted(0, 0, -1, -1));
    PaintPreview(p);
    PaintMarginLines(p);
}

void CInsatuDlg::PaintPreview(QPainter& p)
{
    if (m_previewBitmap.isNull() || m_rcInner.width() < 1 || m_rcInner.height() < 1)
        return;
    if (m_bAllOne) {
        const QRect fitted = FitIntoRect(m_rcInner, m_previewBitmap.size());
        p.drawImage(fitted.topLeft(), m_previewBitmap);
        return;
    }
    const QPoint source = TileOrigin(m_nCurrentPage, m_geometry.nPagesAcross, m_rcInner.size());
    // A tile at the canvas edge may reach past the bitmap: with a bitmap 500 wide and a tile 200
    // wide starting at 400, 100 pixels are drawn unscaled and the rest of the page stays white.
    const QRect part = QRect(source, m_rcInner.size()).intersected(m_previewBitmap.rect());
    if (!part.isEmpty())
        p.drawImage(m_rcInner.topLeft(), m_previewBitmap, part);
}

void CInsatuDlg::PaintMarginLines(QPainter& p)
{
    const QRect& paper = m_geometry.rcPaper;
    const int right = paper.left() + paper.width() - 1;
    const int bottom = paper.top() + paper.height() - 1;
    if (m_bShowMargins) {
        p.setPen(DottedPen(AREA_COLOR));
        const int x1 = m_rcInner.left();
        // One pixel past the printable part: left 20 and width 100 give 120.
        const int x2 = m_rcInner.left() + m_rcInner.width();
        const int y1 = m_rcInner.top();
        const int y2 = m_rcInner.top() + m_rcInner.height();
        p.drawLine(paper.left(), y1, right, y1);
        p.drawLine(paper.left(), y2, right, y2);
        p.drawLine(x1, paper.top(), x1, bottom);
        p.drawLine(x2, paper.top(), x2, bottom);
    }
    // A press alone leaves m_nDragPos at -1, so the dragged line appears with the first movement.
    if (m_nDragLine < 0 || m_nDragPos < 0)
        return;
    p.setPen(DottedPen(DRAG_LINE_COLOR));
    if (m_nDragLine == 0 || m_nDragLine == 2)
        p.drawLine(m_nDragPos, paper.top(), m_nDragPos, bottom);
    else
        p.drawLine(paper.left(), m_nDragPos, right, m_nDragPos);
}

// ---- Dragging the margin lines ---------------------------------------------------------------

void CInsatuDlg::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    if (m_nDragLine < 0) {
        const int hit = (m_bShowMargins && rect().contains(pt)) ? HitMarginLine(m_rcInner, pt) : -1;
        if (hit < 0)
            setCursor(m_cursorArrow);
        else
            setCursor(hit == 0 || hit == 2 ? m_cursorSizeWE : m_cursorSizeNS);
        return;
    }
    const DocHeader& h = Doc().m_docHeader;
    const ScreenCanvas screen{m_nScreenDpiX, m_nScreenDpiY, h.nCanvasWidth, h.nCanvasHeight};
    const bool vertical = m_nDragLine == 0 || m_nDragLine == 2;
    m_nDragPos = ClampMarginLine(m_nDragLine, vertical ? pt.x() : pt.y(), m_geometry, screen, m_nDragOffset);
    update(m_geometry.rcPaper);
}

void CInsatuDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_bShowMargins) {
        QDialog::mousePressEvent(event);
        return;
    }
    m_nDragLine = HitMarginLine(m_rcInner, event->position().toPoint());
    m_nDragPos = -1;
}

void CInsatuDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_nDragLine < 0) {
        QDialog::mouseReleaseEvent(event);
        return;
    }
    // The drag state is copied and cleared first, because RefreshPreview repaints at once and
    // PaintMarginLines would still draw the dragged line.
    const int line = m_nDragLine;
    const bool moved = m_nDragPos >= 0;
    m_nDragLine = -1;
    m_nDragPos = -1;
    if (!moved) {
        update(m_geometry.rcPaper);
        return;
    }
    const bool vertical = line == 0 || line == 2;
    const int mm = DraggedMarginMm(m_nDragOffset, m_geometry.fPreviewScale, vertical ? m_nScreenDpiX : m_nScreenDpiY);
    // Indexed by line number, so the order is left, top, right, bottom, unlike that of m_margins.
    QSpinBox* const boxes[] = {m_pMarginL, m_pMarginT, m_pMarginR, m_pMarginB};
    {
        // Blocked so that OnMarginChanged does not refresh as well; TakeMargins then brings the
        // value into its range.
        const QSignalBlocker block(boxes[line]);
        boxes[line]->setValue(mm);
    }
    TakeMargins();
    RefreshPreview(TRUE);
}
