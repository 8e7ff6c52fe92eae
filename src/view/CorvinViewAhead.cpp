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
#include "platform/KeptScrollBar.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// How long a slice may paint: the slice, with what it sets up and puts back, stays well
// under the few milliseconds an event arriving meanwhile may wait.
constexpr qint64 kSliceNs = 1'000'000;

} // namespace

std::optional<CCorvinView::AheadTarget> CCorvinView::AheadTargetOf(AheadPlace place) const
{
    const float zoom = Doc().m_docHeader.fZoom;
    const POINT s = GetScrollPosition();
    const QSize client = m_redrawImage.size();
    AheadTarget target{zoom, s, std::nullopt};
    switch (place) {
    case AheadPlace::Here:
        return target;
    case AheadPlace::ZoomIn:
    case AheadPlace::ZoomOut: {
        target.fZoom = ZoomStepped(zoom, place == AheadPlace::ZoomIn ? WHEEL_STEP : -WHEEL_STEP);
        // The scroll bars keep their place within the range the zoom gives them.
        const QSize total = ScrollAreaAt(target.fZoom);
        target.origin = {std::clamp(s.x, 0, std::max(0, total.width() - client.width())),
                         std::clamp(s.y, 0, std::max(0, total.height() - client.height()))};
        break;
    }
    case AheadPlace::ScrollDown:
    case AheadPlace::ScrollUp: {
        target.origin.y = ScrollAfterWheelNotch(place == AheadPlace::ScrollDown);
        const int moved = target.origin.y - s.y;
        if (std::abs(moved) < client.height())
            target.strip = QRegion(moved > 0 ? QRect(0, client.height() - moved, client.width(), moved)
                                             : QRect(0, 0, client.width(), -moved));
        break;
    }
    }
    // A notch that goes nowhere needs nothing ahead.
    if (target.fZoom == zoom && target.origin.x == s.x && target.origin.y == s.y)
        return std::nullopt;
    return target;
}

bool CCorvinView::KeepScrollBarLookAhead(AheadPlace place)
{
    if (m_nEditObject >= 0 || !EnsureRedrawImage())
        return false;
    const std::optional<AheadTarget> target = AheadTargetOf(place);
    if (!target)
        return false;
    const QSize total = ScrollAreaAt(target->fZoom);
    const QSize client = viewport()->size();
    const bool zooms = target->fZoom != Doc().m_docHeader.fZoom;
    const auto keep = [](QScrollBar* bar, const ScrollBarRange& range, int value) {
        auto* kept = dynamic_cast<CKeptScrollBar*>(bar);
        return kept && kept->KeepLookAt(0, range.nMaximum, range.nSingleStep, range.nPageStep, value);
    };
    return ((zooms || target->origin.x != horizontalScrollBar()->value())
            && keep(horizontalScrollBar(), ScrollBarRangeFor(total.width(), client.width()), target->origin.x))
        || ((zooms || target->origin.y != verticalScrollBar()->value())
            && keep(verticalScrollBar(), ScrollBarRangeFor(total.height(), client.height()), target->origin.y));
}

bool CCorvinView::TouchRedrawImageAhead(int& nNextRow)
{
    if (!EnsureBackBuffer() || !EnsureRedrawImage())
        return false;
    // What the image holds between redraws is never read: each redraw lays the background
    // down first where it paints.
    QElapsedTimer slice;
    slice.start();
    const int height = m_redrawImage.height();
    const auto bytes = static_cast<size_t>(m_redrawImage.bytesPerLine());
    constexpr int kRowsAtATime = 16;
    while (nNextRow < height && slice.nsecsElapsed() < kSliceNs) {
        for (const int end = std::min(height, nNextRow + kRowsAtATime); nNextRow < end; ++nNextRow)
            std::memset(m_redrawImage.scanLine(nNextRow), 0, bytes);
    }
    return nNextRow < height;
}

bool CCorvinView::PaintAheadSlice(AheadPlace place, std::unique_ptr<CObjectsPaintedAhead>& ahead)
{
    if (m_nEditObject >= 0 || !EnsureBackBuffer() || !EnsureRedrawImage())
        return false;
    // Nothing where the notch goes nowhere; nor once the document no longer matches.
    const std::optional<AheadTarget> target = AheadTargetOf(place);
    if (!target || (ahead && ahead->Zoom() != target->fZoom))
        return false;
    if (!ahead) {
        // A slice of its own: the paint takes memory for the records it copies.
        ahead = std::make_unique<CObjectsPaintedAhead>(target->fZoom);
        return true;
    }

    QElapsedTimer slice;
    slice.start();
    QPainter p(&m_redrawImage);
    p.translate(-target->origin.x, -target->origin.y);
    p.setBackgroundMode(Qt::TransparentMode);
    std::optional<PaintWindowScope> window;
    if (target->strip)
        window.emplace(&m_redrawImage, *target->strip);
    if (ahead->Step(&p, ScreenOptions(), m_apTexture, [&slice] { return slice.nsecsElapsed() < kSliceNs; }))
        return true;
    // Let go at once: the next paint ahead then takes the work table this one had rather
    // than memory of its own.
    ahead.reset();
    return false;
}
