// Canvas painting: every paint draws the whole document from scratch into the back
// buffer with the document renderer (background, grid, every object with its text), the
// view's marks over each object as it is drawn, and the white margins beyond the canvas;
// the back buffer is copied to the window and the zoom console and the overlay go over
// the copy.
#include "view/CorvinView.h"

#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "platform/FloatToInt.h"
#include "platform/ScreenDepth.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/ShapeObjects.h"
#include "view/SelectionMarks.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

// ---- The paint ------------------------------------------------------------------------------

void CCorvinView::OnDraw(QPainter* pDC)
{
    if (!EnsureBackBuffer())
        return;
    if (m_bBackDirty)
        RenderBackBuffer();
    pDC->drawImage(0, 0, m_backBuffer);

    if (m_bConsoleShown) {
        // The console is drawn inside the client area wherever the header puts it; the
        // paint leaves the stored place as it is.
        const DocHeader& h = Doc().m_docHeader;
        const POINT c = ClampConsolePosition(h.xZoomConsole, h.yZoomConsole);
        pDC->drawImage(c.x - 65, c.y - 65, m_consoleKeyed);
        if (m_bConsoleActive)
            DrawConsoleRing(pDC, c);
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
    const RenderOptions options = ScreenOptions();

    // The background and a grid under the objects follow from the header, the zoom, the
    // scroll position and the buffer's size alone. In plain colours they are drawn once
    // and copied while those stay the same (a gradation or texture is drawn every time,
    // and so is a random colour, which draws from the random sequence).
    const bool gridBehind = GridUnderObjects(options);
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
        DrawDocumentBackdrop(&p, options, m_apTexture);
        if (plain) {
            m_backdrop = m_backBuffer.copy();
            m_backdropKey = key;
        } else {
            m_backdrop = QImage();
        }
    }
    DrawDocumentObjects(&p, options, m_apTexture);
    DrawGridOverObjects(&p, options);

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

// ---- Objects and their marks -------------------------------------------------------------------

RenderOptions CCorvinView::ScreenOptions()
{
    RenderOptions options;
    options.bOutput = FALSE;
    options.bGridForward = DisplaySwitches().m_bGridForward;
    options.paint.apSprite[0] = GetHandleSprite(0);
    options.paint.apSprite[1] = GetHandleSprite(1);
    options.paint.nEditIndex = m_nEditObject;
    // The objects a dragged arc end would hang on show their connection points.
    for (int e = 0; e < 2; ++e) {
        options.paint.anAttachObject[e] = m_anHotObject[e];
        options.paint.anAttachPoint[e] = m_anHotPoint[e];
    }
    // The arc code reads the selected part from the drag state.
    m_bTextPartSelected = m_bTextRectSelected;
    return options;
}

void CCorvinView::DrawObjects(QPainter* pDC)
{
    DrawDocumentObjects(pDC, ScreenOptions(), m_apTexture);
}

void CCorvinView::DrawObjectMarks(QPainter* pDC, int nIndex, CanvasMarkStage stage)
{
    const ObjectRecord& o = Doc().m_pObjects[nIndex];
    const ObjectWork& w = Doc().m_pObjectWork[nIndex];
    switch (stage) {
    case CanvasMarkStage::AfterFigure:
        // A node's frame and handles, and the handles of its shape; none while its
        // separated text is the selected part or a text is edited in place.
        if (m_bTextRectSelected || !w.bSelected || m_nEditObject != -1)
            return;
        DrawSelectionHandles(pDC, nIndex, this, TRUE);
        Shapes().m_nodeSub.DrawAdjustMarks(pDC, nIndex);
        return;
    case CanvasMarkStage::AfterText:
        // The editor's frame in place of the text edited; the handles of a separated text
        // rectangle that is the selected part.
        if (nIndex == m_nEditObject) {
            DrawEditFrame(pDC, this);
            return;
        }
        if (m_bTextRectSelected && o.bTextSeparate && w.bSelected) {
            DrawSelectionHandles(pDC, nIndex, this, FALSE);
            if (DisplaySwitches().m_bDspRound)
                DrawRotationCircle(nIndex, pDC, FALSE);
        }
        return;
    case CanvasMarkStage::AfterObject:
        if (o.nKind == OBJ_NODE && w.bSelected && !o.bFixed && DisplaySwitches().m_bDspRound
            && !m_bTextRectSelected && m_nEditObject == -1)
            DrawRotationCircle(nIndex, pDC, TRUE);
        return;
    }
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
