// Painting the plus-object editor's canvas into its back buffer: background, grid,
// filled blocks, control polygons, point markers and numbers, block numbers, the selected
// block's frame with its handles and the rotation ring. Everything is drawn aliased, so
// that each colour lands on exact pixels (the palette colours are picked from this buffer).
#include "plus/ObjEditFigure.h"

#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/StyledLine.h"
#include "platform/FloatToInt.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF kGridGrey = RGB(123, 123, 123);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 242, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kDarkBlue = RGB(0, 0, 123);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kPink = RGB(255, 192, 255);
constexpr COLORREF kNumberGrey = RGB(128, 128, 128);
constexpr COLORREF kHandleFill = RGB(255, 247, 192);

// The screen's resolution the fonts are sized for: point sizes become the same pixel
// sizes on every machine.
constexpr int kDotsPerMeter = 3780; // 96 dots per inch

// Both the radius and the number of dots are fixed, whatever the block's size. Neighbouring dots
// lie about 6.3 pixels apart (2 * pi * 80 / 80), so the 5-pixel dots nearly touch.
constexpr int kRingRadius = 80;
constexpr int kRingDots = 80;
constexpr int kFrameMargin = 9;

POINT ToPOINT(const QPoint& p)
{
    return {p.x(), p.y()};
}

// A marker: a circle of radius r around the point, outlined with a 1-pixel pen.
void DrawCircle(QPainter& dc, const QPoint& c, int r, COLORREF crLine, COLORREF crFill)
{
    dc.setPen(QPen(ToQColor(crLine), 1));
    dc.setBrush(ToQColor(crFill));
    // With the 1-pixel pen the outline reaches from c.x - r to c.x + r, so the marker stays
    // centred on its point: r = 5 covers 11 pixels.
    dc.drawEllipse(QRect(c.x() - r, c.y() - r, 2 * r, 2 * r));
}

// Text centred on a rectangle given by its edges (a block's box may have no width).
void DrawCentredText(QPainter& dc, int left, int top, int right, int bottom, const QString& text)
{
    dc.drawText(QRectF(left, top, right - left, bottom - top), Qt::AlignCenter | Qt::TextSingleLine, text);
}

} // namespace

// Paints back to front, so each later pass covers the earlier ones. FALSE means no size, no buffer
// or no points; in the last case the background has already been painted.
BOOL CObjEditFigure::PaintCanvas()
{
    const int w = m_rcCanvas.width();
    const int h = m_rcCanvas.height();
    // While the dialog lays itself out the canvas may have no size: nothing to paint.
    if (w < 1 || h < 1)
        return FALSE;
    // The buffer is replaced only when the canvas size changes, and only after the new image has
    // proved valid, so a failed allocation leaves the old one in place.
    if (m_bufImage.size() != QSize(w, h)) {
        QImage resized(w, h, QImage::Format_RGB32);
        if (resized.isNull())
            return FALSE;
        resized.setDotsPerMeterX(kDotsPerMeter);
        resized.setDotsPerMeterY(kDotsPerMeter);
        m_bufImage = resized;
    }

    QPainter dc(&m_bufImage);
    dc.setRenderHint(QPainter::Antialiasing, false);
    // Text is the exception to aliased drawing: the edges of the digits blend with what lies under
    // them.
    dc.setRenderHint(QPainter::TextAntialiasing, true);
    dc.setClipRect(0, 0, w, h);
    DrawBackground(dc);
    if (!m_bGridFront)
        DrawGrid(dc);
    if (m_nPoints <= 0)
        return FALSE;
    // In this mode the figure is left out, and the grid too if it belongs in front.
    if (!m_bImageCheck) {
        // Comes before the drawing passes because each of them works out the blocks from the
        // points again.
        RepairBlockStarts();
        DrawBlocks(dc);
        if (!m_bPreview) {
            DrawControlPolygons(dc);
            DrawPointMarkers(dc);
            DrawPointNumbers(dc);
            DrawBlockNumbers(dc);
            if (m_nSelBlock >= 0)
                DrawBlockFrame(dc);
        }
        // Stands outside the preview test, so a selected block shows its ring in preview as well.
        DrawRotationRing(dc);
        if (m_bGridFront)
            DrawGrid(dc);
    }
    return TRUE;
}

// White is used without an image and in a plain preview. Inversion wins over preview: an inverted
// image is shown in both modes.
void CObjEditFigure::DrawBackground(QPainter& dc) const
{
    const QRect area(0, 0, m_rcCanvas.width(), m_rcCanvas.height());
    if (m_bkImage.isNull()) {
        dc.fillRect(area, Qt::white);
        return;
    }
    if (!m_bBkInvert && m_bPreview) {
        dc.fillRect(area, Qt::white);
        return;
    }
    // Smooth scaling is too costly for every repaint, so the result is kept until the canvas size
    // or the image's cacheKey, which changes with its contents, differs.
    if (m_bkShownCache.size() != area.size() || m_nBkShownKey != m_bkImage.cacheKey()) {
        m_bkShownCache = m_bkImage.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
        m_nBkShownKey = m_bkImage.cacheKey();
    }
    if (m_bBkInvert) {
        // The copy shares its pixels with the cache until invertPixels detaches it, so the cache
        // itself stays uninverted.
        QImage inverted = m_bkShownCache;
        inverted.invertPixels();
        dc.drawImage(area.topLeft(), inverted);
        return;
    }
    dc.drawImage(area.topLeft(), m_bkShownCache);
}

void CObjEditFigure::DrawGrid(QPainter& dc) const
{
    if (m_bPreview)
        return;
    const int w = m_rcCanvas.width();
    const int h = m_rcCanvas.height();
    dc.setPen(QPen(ToQColor(kGridGrey), 1, Qt::DotLine));
    for (int i = 0; i <= 10; ++i) {
        // Multiplying before dividing spreads the remainder over the cells: a width of 505 gives
        // 0, 50, 101, 151 and so on. The last line, at x = w, falls just outside the clip.
        const int x = i * w / 10;
        const int y = i * h / 10;
        dc.drawLine(x, 0, x, h);
        dc.drawLine(0, y, w, y);
    }
    // Drawn after the dotted lines because the middle ones fall on the same pixels as step 5.
    dc.setPen(QPen(Qt::black, 1));
    dc.drawLine(w / 2, 0, w / 2, h);
    dc.drawLine(0, h / 2, w, h / 2);
}

void CObjEditFigure::DrawBlocks(QPainter& dc) const
{
    QPen pen(ToQColor(m_crLine), std::max(m_nLineWidth, 1), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::vector<PlusBlockSpan> blocks = ListPlusBlocks(m_ptPoints, m_nPoints);
    for (int k = 0; k < int(blocks.size()); ++k) {
        // The start point, three points per segment, the closing end point.
        const POINT* apt = m_ptPoints + blocks[k].nStart;
        // A block of two segments has nCount 9, so n is 7: j takes 1 and 4, and the last curve
        // ends at apt[6], the first point of the closing triple.
        const int n = blocks[k].nCount - 2;
        QPainterPath path(GridToCanvas(apt[0]));
        for (int j = 1; j + 2 < n; j += 3)
            path.cubicTo(GridToCanvas(apt[j]), GridToCanvas(apt[j + 1]), GridToCanvas(apt[j + 2]));
        // Where an outline crosses itself, doubly enclosed areas stay empty. Each block has its
        // own path, so blocks never cut holes in one another.
        path.setFillRule(Qt::OddEvenFill);
        const int v = GetBlockFill(k);
        // Fill 0 means none; other values count palette entries from 1. The outline is stroked
        // afterwards so that the fill can't cover its inner half.
        if (v != 0)
            dc.fillPath(path, ToQColor(m_crPalette[v - 1]));
        dc.strokePath(path, pen);
    }
}

void CObjEditFigure::DrawControlPolygons(QPainter& dc) const
{
    POINT apt[MAX_PLUS_POINTS];
    for (const PlusBlockSpan& block : ListPlusBlocks(m_ptPoints, m_nPoints)) {
        // Everything but the closing triple: 3 points per segment, at least 3.
        const int n = block.nCount - 3;
        for (int j = 0; j < n; ++j)
            apt[j] = ToPOINT(GridToCanvas(m_ptPoints[block.nStart + j]));
        DrawStyledLine(&dc, n, apt, CLR_NONE_VALUE, kRed, 1, 1, 0, 1, 0, FALSE);
    }
}

void CObjEditFigure::DrawPointMarkers(QPainter& dc) const
{
    const int r = m_nPointSize;
    for (int i = 0; i < m_nPoints; ++i) {
        // The main point is left for last, so that no neighbouring marker hides it.
        if (i == m_nMainPoint || !IsDrawablePoint(i))
            continue;
        // Indexes divisible by 3 are on-curve points and yellow; the two after each are its
        // segment's control points and white. Selection overrides both.
        const COLORREF cr = m_abSelected[i] ? kRed : (i % 3 != 0 ? kWhite : kYellow);
        DrawCircle(dc, GridToCanvas(m_ptPoints[i]), r, kGridGrey, cr);
    }
    if (!IsDrawablePoint(m_nMainPoint))
        return;
    DrawCircle(dc, GridToCanvas(m_ptPoints[m_nMainPoint]), r, kGridGrey, kDarkBlue);
    if (m_nMainPoint % 3 != 0)
        return;
    // An on-curve main point shows the control points of the segments meeting at it.
    DrawCircle(dc, GridToCanvas(m_ptPoints[m_nMainPoint + 1]), r, kGridGrey, kGreen);
    // Inside a block the incoming control is the index before: main point 3 shows 4 in green and 2
    // in pink. At a block's start that index would be -1 or belong to the previous block, so it is
    // looked up instead.
    const int nBlock = GetBlockIndexOfStart(m_nMainPoint);
    const int nIncoming = nBlock >= 0 ? GetIncomingControl(nBlock) : m_nMainPoint - 1;
    if (nIncoming >= 0)
        DrawCircle(dc, GridToCanvas(m_ptPoints[nIncoming]), r, kGridGrey, kPink);
}

void CObjEditFigure::DrawPointNumbers(QPainter& dc) const
{
    // The font grows with the markers. The numbers are array indexes and start at 0, while block
    // numbers start at 1.
    dc.setFont(SelectNewFont(dc.device(), QStringLiteral("Meiryo UI"), m_nPointSize + 4, FALSE, FALSE, FALSE, FALSE));
    dc.setPen(ToQColor(kRed));
    const int r = m_nPointSize;
    for (int i = 0; i < m_nPoints; ++i) {
        if (!IsDrawablePoint(i))
            continue;
        // A 36-pixel square centred below and right of the point, clear of its marker.
        const QPoint p = GridToCanvas(m_ptPoints[i]) + QPoint(r, r);
        DrawCentredText(dc, p.x() - 18, p.y() - 18, p.x() + 18, p.y() + 18, QString::number(i));
    }
}

COLORREF CObjEditFigure::GetBlockNumberColor(int k) const
{
    const int v = GetBlockFill(k);
    if (v == 0)
        return kNumberGrey;
    const COLORREF cr = m_crPalette[v - 1];
    // Black can't be made darker and would hide its own number, so it takes the grey as well.
    if (cr == 0 || cr == CLR_NONE_VALUE)
        return kNumberGrey;
    // Keeps the number readable on its own fill: (255, 192, 32) becomes (191, 128, 0).
    auto darker = [](int c) { return std::max(c - 64, 0); };
    return RGB(darker(GetRValue(cr)), darker(GetGValue(cr)), darker(GetBValue(cr)));
}

void CObjEditFigure::DrawBlockNumbers(QPainter& dc) const
{
    dc.setFont(SelectNewFont(dc.device(), QStringLiteral("Meiryo UI"), 28, TRUE, FALSE, FALSE, FALSE));
    const int nBlocks = CountBlocks();
    for (int k = 0; k < nBlocks; ++k) {
        const QRect rc = GetBlockRect(k);
        dc.setPen(ToQColor(GetBlockNumberColor(k)));
        DrawCentredText(dc, rc.left(), rc.top(), rc.right(), rc.bottom(), QString::number(k + 1));
    }
}

// Besides drawing, this records the handle positions in m_ptHandles, which is why it isn't const.
void CObjEditFigure::DrawBlockFrame(QPainter& dc)
{
    // The selection can outlast its block, for instance after an undo.
    if (m_nSelBlock < 0 || m_nSelBlock >= CountBlocks())
        return;
    const QRect rc = GetBlockRect(m_nSelBlock);
    const int l = rc.left() - kFrameMargin;
    const int t = rc.top() - kFrameMargin;
    const int r = rc.right() + kFrameMargin;
    const int b = rc.bottom() + kFrameMargin;
    POINT corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    DrawStyledLine(&dc, 4, corners, CLR_NONE_VALUE, kDarkBlue, 3, 0, 1, 1, 0, FALSE);

    // Corners clockwise from the top left are 0 to 3, then the middles of the top, right, bottom
    // and left sides. m_ptHandles keeps this order, and the radius below depends on it.
    const QPoint centres[8] = {{l, t}, {r, t}, {r, b}, {l, b},
                               {(l + r) / 2, t}, {r, (t + b) / 2}, {(l + r) / 2, b}, {l, (t + b) / 2}};
    for (int i = 0; i < 8; ++i) {
        DrawCircle(dc, centres[i], i < 4 ? 5 : 3, kDarkBlue, kHandleFill);
        // Drawing counts from the buffer's corner, the stored handles from the origin of
        // m_rcCanvas: with the canvas at (20, 30), a handle drawn at (100, 50) is kept as (120,
        // 80).
        m_ptHandles[i] = centres[i] + m_rcCanvas.topLeft();
    }
}

void CObjEditFigure::DrawRotationRing(QPainter& dc) const
{
    if (m_nSelBlock < 0 || m_nSelBlock >= CountBlocks())
        return;
    const QRect rc = GetBlockRect(m_nSelBlock);
    const int cx = (rc.left() + rc.right()) / 2;
    const int cy = (rc.top() + rc.bottom()) / 2;
    constexpr double kPi = 3.14159265358979323846;
    for (int k = 0; k < kRingDots; ++k) {
        // Dots are 4.5 degrees apart, starting at the right and running clockwise, since y grows
        // downwards.
        const double theta = 2.0 * kPi * k / kRingDots;
        // The colour runs from (3, 2, 255) to (240, 160, 255). More than 85 dots would push red
        // past 255.
        QPen pen(ToQColor(RGB(3 * (k + 1), 2 * (k + 1), 255)), 5, Qt::SolidLine, Qt::RoundCap);
        dc.setPen(pen);
        dc.drawPoint(cx + TruncToInt(kRingRadius * std::cos(theta)), cy + TruncToInt(kRingRadius * std::sin(theta)));
    }
}
