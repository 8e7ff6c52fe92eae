// Zoom, scrolling and the zoom console. The zoom is part of the document
// (DocHeader::fZoom); the scroll area is the zoomed canvas plus a margin of 50 canvas
// pixels; the console is a round 130-pixel face in client pixels that shows the zoom in
// percent.
#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "document/NewDocumentHeader.h"
#include "graphics/ZoomPercent.h"
#include "edit/KeyInput.h"
#include "platform/FloatToInt.h"
#include "shapes/ObjectText.h"
#include "view/ViewCommandIds.h"

#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

constexpr QRgb kConsoleKey = 0xFFFFF7FF; // COLORREF 0xFFF7FF
constexpr QRgb kDigitKey = 0xFF008080;   // COLORREF 0x808000
constexpr int kConsoleRadius = 65;

} // namespace

float ClampZoom(float x)
{
    const DocHeader& h = Doc().m_docHeader;
    float z = x;
    if (x > 4.0f)
        z = 4.0f;
    else if (x < 0.08f)
        z = 0.08f;
    // The zoomed canvas stays within 2000 pixels each way.
    if (h.nCanvasWidth > 0 && TruncToInt(static_cast<float>(h.nCanvasWidth) * x) > 2000)
        z = std::min(z, 2000.0f / static_cast<float>(h.nCanvasWidth));
    if (h.nCanvasHeight > 0 && TruncToInt(static_cast<float>(h.nCanvasHeight) * x) > 2000)
        z = std::min(z, 2000.0f / static_cast<float>(h.nCanvasHeight));
    return z;
}

float ZoomInRange(float x)
{
    // A damaged header's zoom (not a number, or outside 0.08 .. 4) is shown at the
    // nearest allowed zoom; every zoom the view sets lies in that range already.
    if (std::isnan(x))
        return 1.0f;
    if (x < 0.08f || x > 4.0f)
        return ClampZoom(x);
    return x;
}

float ZoomStepped(float fZoom, int n)
{
    return ClampZoom(ZoomOnWholePercent(fZoom + static_cast<float>(n) / 100.0f));
}

QSize ScrollAreaAt(float fZoom)
{
    const DocHeader& h = Doc().m_docHeader;
    // In float, as int times float: a damaged canvas size near the int limit must not
    // overflow when the margin is added.
    const auto zoomed = [fZoom](int v) {
        return std::max(0, TruncToInt(static_cast<float>(static_cast<long long>(v) + 50) * fZoom));
    };
    return QSize(zoomed(h.nCanvasWidth), zoomed(h.nCanvasHeight));
}

void CCorvinView::SetZoom(float fZoom)
{
    // The editor's rectangle is in pixels of the zoom it opened at: the text is stored
    // before the canvas changes scale under it. A user who goes back to the text keeps
    // the zoom.
    if (m_nEditObject >= 0) {
        if (!ConfirmInPlaceText())
            return;
        EndInPlaceEdit();
    }
    Doc().m_docHeader.fZoom = ClampZoom(fZoom);
    m_bBackDirty = true;
    UpdateScrollSizes();
    UpdateZoomConsole();
    m_bEraseBkgnd = TRUE;
    // Texts are measured at the zoomed font size. The status bar reads the arc paths the
    // paint computes at the new zoom; nothing changes after it that a second paint would
    // show.
    InvalidateTextLayouts();
    RedrawNow();
    SetModifiedFlag();
    emit statusChanged();
}

void CCorvinView::ZoomBy(int n)
{
    SetZoom(ZoomStepped(Doc().m_docHeader.fZoom, n));
}

void CCorvinView::UpdateScrollSizes()
{
    const QSize sizeBefore = m_sizeTotal;
    m_sizeTotal = ScrollAreaAt(Doc().m_docHeader.fZoom);
    ApplyScrollRange();
    // A canvas of another size is painted whole; otherwise the repaint draws where the
    // document changed.
    if (m_sizeTotal != sizeBefore)
        m_bBackDirty = true;
}

ScrollBarRange ScrollBarRangeFor(int nTotal, int nClient)
{
    // The line step is a hundredth of the scroll area, as the scroll view's default.
    return ScrollBarRange{std::max(0, nTotal - nClient), std::max(1, nClient), std::max(1, nTotal / 100)};
}

void CCorvinView::ApplyScrollRange()
{
    const QSize client = viewport()->size();
    const auto apply = [](QScrollBar* bar, const ScrollBarRange& range) {
        bar->setRange(0, range.nMaximum);
        bar->setPageStep(range.nPageStep);
        bar->setSingleStep(range.nSingleStep);
    };
    apply(horizontalScrollBar(), ScrollBarRangeFor(m_sizeTotal.width(), client.width()));
    apply(verticalScrollBar(), ScrollBarRangeFor(m_sizeTotal.height(), client.height()));
}

void CCorvinView::ScrollTo(int x, int y)
{
    horizontalScrollBar()->setValue(x);
    verticalScrollBar()->setValue(y);
}

void CCorvinView::UpdateZoomConsole()
{
    if (m_consoleFace.isNull() || m_digits.isNull())
        return;
    m_consoleWork = m_consoleFace.copy();

    const int percent = ZoomPercent(Doc().m_docHeader.fZoom);
    const QString digits = QString::number(percent);
    const int count = static_cast<int>(digits.size());
    const int x0 = (count == 1) ? 49 : (count == 2) ? 31 : 15;
    for (int k = 0; k < std::min(count, 3); ++k) {
        const int d = digits.at(k).digitValue();
        if (d < 0)
            continue;
        // The strip's transparent colour lets the face show between the strokes.
        for (int y = 0; y < 50; ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(m_digits.constScanLine(y)) + 32 * d;
            QRgb* dst = reinterpret_cast<QRgb*>(m_consoleWork.scanLine(40 + y)) + x0 + 34 * k;
            for (int x = 0; x < 32; ++x) {
                if ((src[x] | 0xFF000000) != kDigitKey)
                    dst[x] = src[x];
            }
        }
    }

    // The face is drawn keyed on its transparent colour: made see-through once here. The
    // face is opaque, so premultiplied holds the same pixels, and in that form the engine
    // blends it onto the window's image in one pass (straight alpha takes the engine's span
    // path, which hands the face's 130 rows to its worker threads on every paint).
    m_consoleKeyed = m_consoleWork.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < m_consoleKeyed.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_consoleKeyed.scanLine(y));
        for (int x = 0; x < m_consoleKeyed.width(); ++x) {
            if ((line[x] | 0xFF000000) == kConsoleKey)
                line[x] = 0;
        }
    }

    emit zoomChanged(percent);
    viewport()->update();
}

POINT CCorvinView::ClampConsolePosition(int x, int y) const
{
    const QSize client = viewport()->size();
    const int l = 5, t = 5, r = client.width() - 5, b = client.height() - 5;
    x = std::max(std::min(x, r - kConsoleRadius), l + kConsoleRadius);
    y = std::max(std::min(y, b - kConsoleRadius), t + kConsoleRadius);
    return {x, y};
}

POINT CCorvinView::ConsoleCentre() const
{
    const DocHeader& h = Doc().m_docHeader;
    return ClampConsolePosition(h.xZoomConsole, h.yZoomConsole);
}

void CCorvinView::DrawConsoleRing(QPainter* pDC, POINT c)
{
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, true);
    for (int k = 1; k <= 68; ++k) {
        const double angle = 2.0 * 3.14159265358979323846 * k / 69.0;
        const int x = c.x + TruncToInt(69.0 * std::cos(angle));
        const int y = c.y + TruncToInt(69.0 * std::sin(angle));
        pDC->setPen(QPen(QColor(98 + 2 * k, 98 + 2 * k, 0), 5, Qt::SolidLine, Qt::RoundCap));
        pDC->drawPoint(QPointF(x + 0.5, y + 0.5));
    }
    pDC->restore();
}

// ---- Scrolling ------------------------------------------------------------------------------

void CCorvinView::OnScrollNotification(bool bEnd)
{
    if (bEnd && m_bConsoleHiddenByScroll) {
        m_bConsoleHiddenByScroll = FALSE;
        m_bConsoleShown = TRUE;
        viewport()->update();
    } else if (m_bConsoleShown) {
        // The console stays out of the way while a scroll bar moves.
        m_bConsoleShown = FALSE;
        m_bConsoleHiddenByScroll = TRUE;
        viewport()->update();
    }
}

void CCorvinView::OnHScroll(bool bEnd)
{
    OnScrollNotification(bEnd);
}

void CCorvinView::OnVScroll(bool bEnd)
{
    OnScrollNotification(bEnd);
}

// ---- Commands -------------------------------------------------------------------------------

void CCorvinView::OnConsoleTopLeft()
{
    if (m_bConsoleShown) {
        m_bConsoleShown = FALSE;
        viewport()->update();
    }
    MoveZoomConsoleHome(Doc().m_docHeader);
    m_bConsoleShown = TRUE;
    viewport()->update();
}

void CCorvinView::OnZoom10() { SetZoom(0.1f); }
void CCorvinView::OnZoom25() { SetZoom(0.25f); }
void CCorvinView::OnZoom50() { SetZoom(0.5f); }
void CCorvinView::OnZoom100() { SetZoom(1.0f); }
void CCorvinView::OnZoom200() { SetZoom(2.0f); }
void CCorvinView::OnZoom300() { SetZoom(3.0f); }
void CCorvinView::OnZoom400() { SetZoom(4.0f); }

void CCorvinView::OnZoomFit()
{
    const DocHeader& h = Doc().m_docHeader;
    if (h.nCanvasWidth <= 0 || h.nCanvasHeight <= 0)
        return;
    const QSize client = viewport()->size();
    const float fx = static_cast<float>(client.width()) / static_cast<float>(h.nCanvasWidth);
    const float fy = static_cast<float>(client.height()) / static_cast<float>(h.nCanvasHeight);
    SetZoom(std::min(fx, fy));
}

void CCorvinView::OnZoomConsoleAlways()
{
    DocHeader& h = Doc().m_docHeader;
    h.bZoomConsoleAlways = h.bZoomConsoleAlways ? FALSE : TRUE;
    m_bConsoleShown = h.bZoomConsoleAlways;
    Redraw(TRUE);
}

bool CCorvinView::OnCommand(int nID)
{
    // Every command, the frame's included (they are offered to the view first), ends the
    // hover animation.
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    switch (nID) {
    case ID_ZOOM_10: OnZoom10(); return true;
    case ID_ZOOM_25: OnZoom25(); return true;
    case ID_ZOOM_50: OnZoom50(); return true;
    case ID_ZOOM_100: OnZoom100(); return true;
    case ID_ZOOM_200: OnZoom200(); return true;
    case ID_ZOOM_300: OnZoom300(); return true;
    case ID_ZOOM_400: OnZoom400(); return true;
    case ID_ZOOM_FIT: OnZoomFit(); return true;
    case ID_ZOOM_CONSOLE_TOP_LEFT: OnConsoleTopLeft(); return true;
    case ID_ZOOM_CONSOLE_ALWAYS: OnZoomConsoleAlways(); return true;
    case ID_PROPERTIES: UpdatePropertyPane(TRUE); return true;
    default:
        return OnEditCommand(nID) || OnTextCommand(nID) || OnNodeDlgCommand(nID) ||
               OnClipboardCommand(nID) || OnImageCommand(nID) || OnDecoTextCommand(nID) ||
               OnDropCommand(nID);
    }
}
