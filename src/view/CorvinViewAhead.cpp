// The canvas painted out of sight where the user's first actions would show it, while the
// user does nothing: the first selection, zoom or scroll after a document opens otherwise
// pays for everything its paint makes the first time (the fills taken, the texts measured
// and their glyphs drawn at a new size, the pictures stretched, the outlines computed at
// a new zoom, fresh memory for the images a redraw paints on), which makes it several
// times slower than the same action after it.

#include "view/CorvinView.h"

#include "document/DocTables.h"
#include "edit/KeyInput.h"
#include "graphics/PaintWindow.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

// How long a slice may paint: the slice, with what it sets up and puts back, stays well
// under the few milliseconds an event arriving meanwhile may wait.
constexpr qint64 kSliceNs = 1'000'000;

} // namespace

bool CCorvinView::PaintAheadSlice(AheadPlace place, std::unique_ptr<CObjectsPaintedAhead>& ahead)
{
    if (m_nEditObject >= 0 || !EnsureBackBuffer() || !EnsureRedrawImage())
        return false;
    const float zoom = Doc().m_docHeader.fZoom;
    const POINT s = GetScrollPosition();
    const QSize client = m_redrawImage.size();
    float at = zoom;
    POINT origin = s;
    // Where a scroll paints: the strip it uncovers.
    std::optional<QRegion> strip;
    switch (place) {
    case AheadPlace::Here:
        break;
    case AheadPlace::ZoomIn:
    case AheadPlace::ZoomOut: {
        at = ZoomStepped(zoom, place == AheadPlace::ZoomIn ? WHEEL_STEP : -WHEEL_STEP);
        // The scroll bars keep their place within the range the zoom gives them.
        const QSize total = ScrollAreaAt(at);
        origin = {std::clamp(s.x, 0, std::max(0, total.width() - client.width())),
                  std::clamp(s.y, 0, std::max(0, total.height() - client.height()))};
        break;
    }
    case AheadPlace::ScrollDown:
    case AheadPlace::ScrollUp: {
        const int d = static_cast<int>(WheelSignedStep(WheelKeyStep(WHEEL_STEP, WHEEL_FINE_STEP, 0), place == AheadPlace::ScrollDown));
        origin.y = std::clamp(s.y + d, 0, std::max(0, verticalScrollBar()->maximum()));
        const int moved = origin.y - s.y;
        if (std::abs(moved) >= client.height())
            break;
        strip = QRegion(moved > 0 ? QRect(0, client.height() - moved, client.width(), moved) : QRect(0, 0, client.width(), -moved));
        break;
    }
    }
    // A notch that goes nowhere needs nothing ahead; nor one the document no longer matches.
    if (place != AheadPlace::Here && at == zoom && origin.x == s.x && origin.y == s.y)
        return false;
    if (ahead && ahead->Zoom() != at)
        return false;
    if (!ahead) {
        // A slice of its own: the paint takes memory for the records it copies.
        ahead = std::make_unique<CObjectsPaintedAhead>(at);
        return true;
    }

    QElapsedTimer slice;
    slice.start();
    QPainter p(&m_redrawImage);
    p.translate(-origin.x, -origin.y);
    p.setBackgroundMode(Qt::TransparentMode);
    std::optional<PaintWindowScope> window;
    if (strip)
        window.emplace(&m_redrawImage, *strip);
    return ahead->Step(&p, ScreenOptions(), m_apTexture, [&slice] { return slice.nsecsElapsed() < kSliceNs; });
}
