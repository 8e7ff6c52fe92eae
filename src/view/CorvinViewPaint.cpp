// Canvas painting: every paint draws the whole document from scratch into the back
// buffer (background, grid, every object with its text and selection marks, the white
// margins beyond the canvas) and copies it to the window; the zoom console and the
// overlay go over the copy. The background and object routines also serve image
// export, printing and the clipboard bitmap with their own painters.
#include "graphics/Colors.h"
#include "view/CorvinView.h"

#include "app/CorvinApp.h"
#include "app/WindowHelpers.h"
#include "graphics/Filter.h"
#include "graphics/Gradation.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/FloatToInt.h"
#include "platform/ScreenDepth.h"
#include "view/ObjectText.h"
#include "view/SelectionMarks.h"

#include <QLine>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {


int ObjectCount()
{
    return std::clamp(Doc().m_docHeader.nObjectCount, 0, MAX_OBJECTS);
}

// The zoomed canvas size.
QSize ZoomedCanvas()
{
    const DocHeader& h = Doc().m_docHeader;
    return QSize(ZoomedValue(h.nCanvasWidth, h.fZoom), ZoomedValue(h.nCanvasHeight, h.fZoom));
}

// A one-pixel pen of the platform's cosmetic styles: dashes of 18 on and 6 off, dots of
// 3 on and 3 off, each line starting its pattern afresh.
QPen GridPen(COLORREF cr, Qt::PenStyle style)
{
    QPen pen(ToQColor(cr), 1);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (style == Qt::DashLine)
        pen.setDashPattern({18, 6});
    else if (style == Qt::DotLine)
        pen.setDashPattern({3, 3});
    return pen;
}

// A channel lowered by delta, not below 0.
COLORREF Darker(COLORREF cr, int delta)
{
    const auto channel = [delta](int v) { return std::max(0, v - delta); };
    return RGB(channel(GetRValue(cr)), channel(GetGValue(cr)), channel(GetBValue(cr)));
}

// The logical point of the painter that lands on the device's origin: pattern brushes
// are anchored there, as they were anchored to the window.
QPointF DeviceOrigin(QPainter* pDC)
{
    return pDC->deviceTransform().inverted().map(QPointF(0, 0));
}

// The painter's device in its logical coordinates.
QRect VisibleArea(QPainter* pDC)
{
    const QPaintDevice* device = pDC->device();
    if (!device)
        return {};
    const QRectF all(0, 0, device->width(), device->height());
    return pDC->deviceTransform().inverted().mapRect(all).toAlignedRect();
}

} // namespace

// ---- The paint ------------------------------------------------------------------------------

void CCorvinView::OnDraw(QPainter* pDC)
{
    if (!EnsureBackBuffer())
        return;
    if (m_bBackDirty)
        RenderBackBuffer();
    pDC->drawImage(0, 0, m_backBuffer);

    if (m_bConsoleShown) {
        DocHeader& h = Doc().m_docHeader;
        const POINT c = ClampConsolePosition(h.xZoomConsole, h.yZoomConsole);
        if (c.x != h.xZoomConsole || c.y != h.yZoomConsole) {
            h.xZoomConsole = c.x;
            h.yZoomConsole = c.y;
        }
        pDC->drawImage(c.x - 65, c.y - 65, m_consoleKeyed);
        if (m_bConsoleActive)
            DrawConsoleRing(pDC);
    }
    if (m_fnOverlay) {
        pDC->save();
        m_fnOverlay(pDC);
        pDC->restore();
    }
    m_bEraseBkgnd = FALSE;
}

bool CCorvinView::EnsureBackBuffer()
{
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (m_backBuffer.size() == size)
        return true;
    m_backBuffer = QImage(size, QImage::Format_RGB32);
    m_bBackDirty = true;
    return !m_backBuffer.isNull();
}

void CCorvinView::RenderBackBuffer()
{
    if (!EnsureBackBuffer())
        return;
    const DocHeader& h = Doc().m_docHeader;
    const QSize canvas = ZoomedCanvas();
    const POINT s = GetScrollPosition();
    const int w = m_backBuffer.width();
    const int hgt = m_backBuffer.height();

    // The background and a grid under the objects follow from the header, the zoom, the
    // scroll position and the buffer's size alone. In plain colours they are drawn once
    // and copied while those stay the same (a gradation or texture is drawn every time,
    // and so is a random colour, which draws from the random sequence).
    const bool gridBehind = !theApp.m_bGridForward && h.nGrid >= 0;
    const bool plain = h.nBkKind != 2 && h.nBkKind != 3 && h.nBkKind != 4 && !TextureCache::IsTextureFill(h.nBkKind);
    const BackdropKey key{w,
                          hgt,
                          s.x,
                          s.y,
                          canvas.width(),
                          canvas.height(),
                          h.nBkKind,
                          static_cast<int>(h.crBk),
                          static_cast<int>(h.crFrame),
                          gridBehind ? h.nGrid : -1,
                          ScreenColorDepth()};
    const bool reuse = plain && key == m_backdropKey && m_backdrop.size() == m_backBuffer.size()
                       && m_backdrop.format() == m_backBuffer.format()
                       && m_backdrop.bytesPerLine() == m_backBuffer.bytesPerLine();
    if (reuse)
        std::memcpy(m_backBuffer.bits(), m_backdrop.constBits(), static_cast<size_t>(m_backBuffer.sizeInBytes()));

    QPainter p(&m_backBuffer);
    p.translate(-s.x, -s.y);
    p.setBackgroundMode(Qt::TransparentMode);

    if (!reuse) {
        if (h.nBkKind == 2)
            DrawBackgroundImage(&p);
        else
            DrawCanvasBackground(&p);
        if (gridBehind)
            DrawGrid(&p);
        if (plain) {
            m_backdrop = m_backBuffer.copy();
            m_backdropKey = key;
        } else {
            m_backdrop = QImage();
        }
    }
    if (h.nObjectCount > 0)
        DrawObjects(&p, FALSE);
    if (theApp.m_bGridForward && h.nGrid >= 0)
        DrawGrid(&p);

    // White beyond the canvas, right of it and below it.
    p.resetTransform();
    const int right = canvas.width() - s.x;
    const int bottom = canvas.height() - s.y;
    if (right < w)
        p.fillRect(QRect(std::max(right, 0), 0, w - std::max(right, 0), hgt), Qt::white);
    if (bottom < hgt)
        p.fillRect(QRect(0, std::max(bottom, 0), w, hgt - std::max(bottom, 0)), Qt::white);
    m_bBackDirty = false;
}

BOOL CCorvinView::OnEraseBkgnd()
{
    return m_bEraseBkgnd;
}

// ---- Objects ----------------------------------------------------------------------------------

void CCorvinView::SyncPainterState()
{
    NodeViewState& node = theApp.m_nodeSub.m_viewState;
    node.apSprite[0] = GetHandleSprite(0);
    node.apSprite[1] = GetHandleSprite(1);
    node.bTextRectMode = m_bTextRectSelected;
    node.nEditIndex = m_nEditObject;
    node.drawSelectionHandles = [this](QPainter* pDC, int i) { DrawSelectionHandles(pDC, i, this, TRUE); };
    node.drawPositionLabel = [](QPainter* pDC, int x, int y) { ::DrawPositionLabel(pDC, x, y); };
    node.drawObjectText = [](QPainter* pDC, int i) { DrawObjectTextForShadow(pDC, i); };
    node.pTextures = &m_apTexture;
    m_bTextPartSelected = m_bTextRectSelected;
}

void CCorvinView::DrawObjects(QPainter* pDC, BOOL bOutput)
{
    const int count = ObjectCount();
    ObjectRecord* objects = Doc().m_pObjects;
    ObjectWork* works = Doc().m_pObjectWork;
    SyncPainterState();

    for (int i = 0; i < count; ++i)
        works[i].ptHandle[0] = {-1, -1};
    // Outlines first: arc ends attached to a node read its outline points.
    for (int i = 0; i < count; ++i) {
        if (objects[i].nKind == OBJ_NODE)
            theApp.m_nodeSub.MakeNodePoints(i);
    }
    for (int i = 0; i < count; ++i) {
        if (objects[i].nKind == OBJ_ARC)
            theApp.m_arcSub.CalcArcPoints(pDC, i);
    }

    for (int i = 0; i < count; ++i) {
        const ObjectRecord& o = objects[i];
        ObjectWork& w = works[i];
        if (o.nKind == OBJ_NODE) {
            theApp.m_nodeSub.DrawNode(pDC, i, bOutput);
            // Mirrored nodes: the box corners name the visual corners again.
            if (o.bFlipH) {
                std::swap(w.ptBox[0], w.ptBox[1]);
                std::swap(w.ptBox[2], w.ptBox[3]);
                std::swap(w.ptBox[5], w.ptBox[7]);
            }
            if (o.bFlipV) {
                std::swap(w.ptBox[0], w.ptBox[3]);
                std::swap(w.ptBox[1], w.ptBox[2]);
                std::swap(w.ptBox[4], w.ptBox[6]);
            }
        } else if (o.nKind == OBJ_ARC) {
            theApp.m_arcSub.DrawArc(pDC, i, bOutput);
        }
        // Decorated texts (OBJ_TEXT) are drawn by the decorated-text object, which the
        // editor does not have yet (see README).

        if (o.nKind == OBJ_NODE || o.nKind == OBJ_ARC) {
            const bool hasText = o.szText[0] != '\0';
            if (hasText && w.nTextLines == 0 && !MeasureObjectText(pDC, i))
                return; // no font: the objects after this one are not drawn
            if (hasText)
                DrawTextRects(pDC, i, bOutput ? nullptr : this); // no marks in an export
            if (o.bTextSeparate && o.bTextLink)
                DrawTextLink(pDC, i);
        }

        if (!bOutput && o.nKind == OBJ_NODE && w.bSelected && !o.bFixed && theApp.m_bDspRound
            && !m_bTextRectSelected && m_nEditObject == -1)
            DrawRotationCircle(i, pDC, TRUE);
    }
}

// ---- Background and grid ------------------------------------------------------------------

void DrawCanvasBackground(QPainter* pDC)
{
    const DocHeader& h = Doc().m_docHeader;
    const QSize canvas = ZoomedCanvas();
    if (canvas.isEmpty())
        return;

    QBrush brush;
    if (h.nBkKind == 3 || h.nBkKind == 4) {
        CrtSrand(static_cast<unsigned>(h.nCanvasWidth));
        brush = QBrush(ToQColor(GetRandomColor(h.nBkKind == 3 ? 255 : 0)));
    } else if (TextureCache::IsTextureFill(h.nBkKind)) {
        const TextureCache* textures = theApp.m_pView ? theApp.m_pView->GetTextureCache() : nullptr;
        const QImage* tile = textures ? textures->TileForFill(h.nBkKind) : nullptr;
        brush = tile ? QBrush(*tile) : QBrush(Qt::white);
    } else {
        COLORREF colour = (h.crBk == CLR_NONE_VALUE) ? 0xFFFFFF : h.crBk;
        if (ScreenColorDepth() == 16)
            colour = CFilter::ToDisplayColor16(colour);
        brush = QBrush(ToQColor(colour));
    }
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->setBrushOrigin(DeviceOrigin(pDC));
    pDC->fillRect(QRect(0, 0, canvas.width(), canvas.height()), brush);

    // The frame: one pixel inside the canvas rectangle, in the background colour when
    // the frame colour is "none".
    const COLORREF frame = (h.crFrame != CLR_NONE_VALUE) ? h.crFrame : h.crBk;
    if (frame != CLR_NONE_VALUE) {
        QPen pen(ToQColor(frame), 1);
        pen.setCosmetic(true);
        pDC->setPen(pen);
        pDC->setBrush(Qt::NoBrush);
        pDC->drawRect(QRect(0, 0, canvas.width() - 1, canvas.height() - 1));
    }
    pDC->restore();
}

void DrawBackgroundImage(QPainter* pDC)
{
    const DocHeader& h = Doc().m_docHeader;
    const QSize canvas = ZoomedCanvas();
    // Where the gradation draws nothing (no pattern chosen yet) the canvas is white
    // rather than what the buffer held before.
    pDC->fillRect(QRect(0, 0, canvas.width(), canvas.height()), Qt::white);
    Gradation::FillGradation(h.crBkGrade, pDC, h.nBkGradePattern, RECT{0, 0, canvas.width(), canvas.height()});
}

void CCorvinView::DrawGrid(QPainter* pDC)
{
    const DocHeader& h = Doc().m_docHeader;
    const QSize canvas = ZoomedCanvas();
    const int wz = canvas.width();
    const int hz = canvas.height();

    COLORREF minor = RGB(0x80, 0x80, 0x80);
    COLORREF major = minor;
    if (h.crBk != CLR_NONE_VALUE && h.crBk != 0) {
        minor = Darker(h.crBk, 64);
        major = Darker(h.crBk, 128);
    }
    const QPen dotted = GridPen(minor, Qt::DotLine);
    const QPen dashed = GridPen(major, Qt::DashLine);
    const QPen solid = GridPen(major, Qt::SolidLine);

    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    // A line runs from its start up to, not including, its end point (flat caps).
    const auto vertical = [pDC, hz](int x) { pDC->drawLine(x, 0, x, hz); };
    const auto horizontal = [pDC, wz](int y) { pDC->drawLine(0, y, wz, y); };

    if (h.nGrid >= 5) {
        pDC->setPen(dotted);
        vertical(wz / 2);
        horizontal(hz / 2);
        pDC->restore();
        return;
    }
    const int step = 30 * h.nGrid - 20;
    if (step <= 0) {
        pDC->restore();
        return;
    }
    // Lines beyond the device leave no pixel: only those that can show are walked, so
    // a huge canvas costs no more than the part of it on screen. Lines of one direction
    // never share a pixel, so each direction is drawn as three batches, one per pen
    // (each line still starts its dash pattern afresh); the horizontal lines go over the
    // vertical ones as when drawn one by one.
    const QRect visible = VisibleArea(pDC);
    std::array<QVector<QLine>, 3> batch; // dotted, dashed, solid
    const auto kind = [](int k) { return (k % 10 == 0) ? 2 : (k % 5 == 0) ? 1 : 0; };
    const auto drawBatches = [&] {
        const QPen* pens[3] = {&dotted, &dashed, &solid};
        for (int b = 0; b < 3; ++b) {
            if (batch[b].isEmpty())
                continue;
            pDC->setPen(*pens[b]);
            pDC->drawLines(batch[b]);
            batch[b].clear();
        }
    };
    const int lastX = std::min(wz / step, visible.right() / step + 1);
    for (int k = std::max(1, visible.left() / step); k <= lastX; ++k)
        batch[kind(k)].append(QLine(k * step, 0, k * step, hz));
    drawBatches();
    const int lastY = std::min(hz / step, visible.bottom() / step + 1);
    for (int k = std::max(1, visible.top() / step); k <= lastY; ++k)
        batch[kind(k)].append(QLine(0, k * step, wz, k * step));
    drawBatches();
    pDC->restore();
}

void DrawPositionLabel(QPainter* pDC, int x, int y)
{
    const float zoom = Doc().m_docHeader.fZoom;
    const QString text = QStringLiteral("%1, %2")
                             .arg(TruncToInt(static_cast<float>(x) / zoom))
                             .arg(TruncToInt(static_cast<float>(y) / zoom));
    pDC->save();
    pDC->setFont(SelectNewFont(pDC->device(), QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE));
    pDC->setPen(ToQColor(0x448E4B));
    pDC->setBackgroundMode(Qt::TransparentMode);
    pDC->drawText(QRect(QPoint(x + 5, y), QPoint(x + 99, y + 49)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                  text);
    pDC->restore();
}

void InvalidateTextLayouts()
{
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i)
        Doc().m_pObjectWork[i].nTextLines = 0;
}
