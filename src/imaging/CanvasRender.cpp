/*
 * Draws the document through a given painter by lending the shared document header the render's
 * zoom and colours, running the background and object drawing, then putting the saved values back.
 * The bitmap variant checks its size, fills a white image and runs the same routine on it.
 */
#include "imaging/CanvasRender.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/ObjectText.h"

#include <QPainter>

namespace {

// 2 to the 28th pixels at 4 bytes each make 1 GiB, so 16384 x 16384 still passes the greater-than
// test below.
constexpr qint64 MAX_RENDER_PIXELS = qint64(1) << 28;

} // namespace

void RenderCanvas(QPainter* pDC, float fZoom, BOOL bWhiteColors)
{
    DocHeader& h = Doc().m_docHeader;
    const float zoom = h.fZoom;
    const COLORREF crBk = h.crBk;
    const COLORREF crFrame = h.crFrame;
    h.fZoom = fZoom;
    if (bWhiteColors) {
        h.crBk = 0xFFFFFF;
        h.crFrame = 0xFFFFFF;
    }
    InvalidateTextLayouts();

    pDC->save();
    pDC->setBackgroundMode(Qt::TransparentMode);
    const TextureCache& textures = CanvasTextures();
    if (h.nBkKind == 2)
        DrawBackgroundImage(pDC);
    else
        DrawCanvasBackground(pDC, textures);
    RenderOptions options;
    options.bOutput = TRUE;
    DrawDocumentObjects(pDC, options, textures);
    pDC->restore();

    // The header is the live document's own: a return placed before this point would leave the
    // editor at the export's zoom and colours.
    h.fZoom = zoom;
    h.crBk = crBk;
    h.crFrame = crFrame;
    InvalidateTextLayouts();
    Host().RedrawNow();
}

QImage RenderCanvasImage(int width, int height, float fZoom, BOOL bWhiteColors)
{
    // A bitmap past a gigabyte is not made: the caller reports it as memory it could not get.
    if (width < 1 || height < 1 || static_cast<qint64>(width) * height > MAX_RENDER_PIXELS)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    QPainter p(&image);
    RenderCanvas(&p, fZoom, bWhiteColors);
    return image;
}
