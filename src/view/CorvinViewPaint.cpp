// Canvas painting: a paint draws the whole document from scratch into the back buffer
// with the document renderer (background, grid, every object with its text), the view's
// marks over each object as it is drawn, and the white margins beyond the canvas; after a
// scroll alone the pixels still on screen are moved and only the uncovered strips drawn;
// after an edit only the parts where objects changed are drawn again (CanvasDamage).
// The back buffer is copied to the window and the zoom console and the overlay go over
// the copy.
#include "view/CorvinView.h"

#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "graphics/Blit.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/KeptFills.h"
#include "graphics/PaintWindow.h"
#include "platform/FloatToInt.h"
#include "platform/ScreenDepth.h"
#include "shapes/DocumentRenderer.h"
#include "shapes/FigureReach.h"
#include "shapes/ObjectText.h"
#include "shapes/ShapeObjects.h"
#include "view/SelectionMarks.h"

#include <QByteArray>

#include <QLoggingCategory>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

// Each paint of the back buffer: whether it was limited to the parts that changed and,
// when it was not, why (QT_LOGGING_RULES="tessaline.view.redraw.debug=true").
Q_LOGGING_CATEGORY(lcRedraw, "tessaline.view.redraw", QtWarningMsg)

namespace {
bool BackgroundFollowsCanvas(const DocHeader& h);
bool IsKeptBackground(const DocHeader& h);

CanvasDamage::MainSelection MainSelectionNow(const CanvasEditState& edit)
{
    const DocHeader& h = Doc().m_docHeader;
    return {h.nMainSel, h.nSubSel, h.nActiveHandle, edit.m_nSelEdge, edit.m_bTextRectSelected};
}

// The back buffer copied to the window's part `painted`. Clipped to a region of several
// rectangles the paint engine copies an image row by row, handing the rows to other
// threads when there are many; clipped to one rectangle it copies the rectangle at once.
// The pixels are the same. A painter without a clip of its own takes each rectangle as
// its clip in place of the last, sparing the keeping and restoring of its state.
void CopyBackBuffer(QPainter* pDC, const QImage& buffer, const QRegion& painted)
{
    if (painted.rectCount() <= 1) {
        pDC->drawImage(0, 0, buffer);
        return;
    }
    const bool clipped = pDC->hasClipping();
    for (const QRect& part : painted) {
        if (clipped)
            pDC->save();
        pDC->setClipRect(part, clipped ? Qt::IntersectClip : Qt::ReplaceClip);
        pDC->drawImage(0, 0, buffer);
        if (clipped)
            pDC->restore();
    }
    if (!clipped)
        pDC->setClipping(false);
}
} // namespace

// ---- The paint ------------------------------------------------------------------------------

void CCorvinView::OnDraw(QPainter* pDC, const QRegion& painted)
{
    UpdateBackBuffer();
    if (m_backBuffer.isNull())
        return;
    CopyBackBuffer(pDC, m_backBuffer, painted);

    if (m_bConsoleShown) {
        // The console is drawn inside the client area wherever the header puts it; the
        // paint leaves the stored place as it is.
        const POINT c = ConsoleCentre();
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

CCorvinView::WindowKey CCorvinView::WindowKeyNow() const
{
    const POINT c = ConsoleCentre();
    const bool shown = m_bConsoleShown;
    return {m_backBuffer.cacheKey(), shown,     shown && m_bConsoleActive, shown ? c.x : 0,
            shown ? c.y : 0,         shown ? m_consoleKeyed.cacheKey() : 0};
}

void CCorvinView::NoteWindowPaint(const QRegion& painted)
{
    // An overlay goes over the window where its rectangle says; a later redraw paints the
    // buffer's pixels there again.
    if (m_fnOverlay) {
        const RECT& rc = m_rcSaveUnder;
        if (rc == RECT{}) {
            m_windowKey.reset();
            return;
        }
        m_overlaySeen += QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)).normalized();
    }
    const WindowKey now = WindowKeyNow();
    // Most paints (an animation's frames above all) cover a part of the window, which
    // their bounding rectangle alone tells.
    const QRect window = viewport()->rect();
    if (painted.boundingRect().contains(window) && (QRegion(window) - painted).isEmpty()) {
        m_windowKey = now;
        if (!m_fnOverlay)
            m_overlaySeen = QRegion();
    } else if (m_windowKey != now) {
        m_windowKey.reset();
    }
}

std::optional<QRegion> CCorvinView::UpdateBufferForRedraw()
{
    // Where the window showed the buffer as it stood and only parts of the buffer are
    // painted again, the window needs only those parts (and wherever an overlay went) -
    // less to copy and to send to the display.
    const bool windowCurrent = m_windowKey && *m_windowKey == WindowKeyNow();
    m_bufferParts.reset();
    UpdateBackBuffer();
    if (!windowCurrent || !m_bufferParts || m_fnOverlay)
        return std::nullopt;
    const QRegion parts = *m_bufferParts + m_overlaySeen;
    // The console is drawn over the copy whole, never cut by a part.
    if (m_bConsoleShown && parts.intersects(ConsoleReach()))
        return std::nullopt;
    m_windowKey = WindowKeyNow();
    m_overlaySeen = QRegion();
    return parts;
}

QRect CCorvinView::ConsoleReach() const
{
    constexpr int kRingReach = 76;
    const POINT c = ConsoleCentre();
    const QRect ring(c.x - kRingReach, c.y - kRingReach, 2 * kRingReach + 1, 2 * kRingReach + 1);
    return ring | QRect(c.x - 65, c.y - 65, m_consoleKeyed.width(), m_consoleKeyed.height());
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
    PaintWholeBuffer(false);
}

void CCorvinView::PaintWholeBuffer(bool bKeepTexts, bool bBegun)
{
    if (!EnsureBackBuffer())
        return;
    const POINT s = GetScrollPosition();
    // The objects are compared with the last paint only for the texts it may leave out.
    if (!bBegun)
        m_damage.BeginPaint(PaintContentKey(), PaintPlaceKey(), MainSelectionNow(*this), bKeepTexts);
    PaintCanvasArea(m_backBuffer, s, bKeepTexts);
    m_damage.EndPaint(std::nullopt);
    m_ptBackScroll = s;
    m_bBackDirty = false;
    m_bBackChanged = false;
}

void CCorvinView::UpdateBackBuffer()
{
    if (!EnsureBackBuffer())
        return;
    const POINT s = GetScrollPosition();
    if (m_bBackDirty) {
        qCDebug(lcRedraw) << "whole: the buffer is new or out of date";
        RenderBackBuffer();
        return;
    }
    if (s == m_ptBackScroll) {
        if (m_bBackChanged)
            RepaintDamage();
        return;
    }
    // The scroll position changed (Tab brings the object it selects into view): the
    // pixels still on screen are moved where they can be and the rest painted as the parts
    // that changed are, else the buffer is painted at the new place. That paint compares
    // the objects with the last one even when some changed (Tab's selection): those that
    // did not keep their outlines and what is kept of them, and their texts known to lie
    // off the buffer are left out.
    const bool changed = m_bBackChanged;
    const char* why = "";
    if (ScrollBackBuffer(s, why)) {
        qCDebug(lcRedraw) << "scrolled";
        RepaintDamage();
        // Every pixel moved: the window takes the whole buffer, not the parts alone.
        m_bufferParts.reset();
        return;
    }
    qCDebug(lcRedraw) << (changed ? "whole: scrolled and changed," : "whole: scrolled,") << why;
    PaintWholeBuffer(true);
}

// ---- Redraws of the changed part ---------------------------------------------------------------

QByteArray CCorvinView::PaintContentKey() const
{
    QByteArray key;
    const auto add = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    // The place goes in the other key, the main selection and the part selected (a side,
    // a separated text's rectangle, which a click on an object's edge chooses) are
    // followed object by object, and the zoom console is drawn over the buffer's copy.
    // The objects are followed one by one, those added or gone at the end of the table
    // too: their number is left out.
    DocHeader h = Doc().m_docHeader;
    h.nObjectCount = 0;
    h.xScroll = h.yScroll = 0;
    h.nMainSel = h.nSubSel = h.nActiveHandle = 0;
    h.xZoomConsole = h.yZoomConsole = 0;
    h.bZoomConsoleAlways = FALSE;
    add(h);
    add(DisplaySwitches().m_bDspRound);
    add(DisplaySwitches().m_bGridForward);
    add(ScreenColorDepth());
    // What the marks and the figures read from the editing state.
    add(m_rcEdit);
    add(m_nEditObject);
    add(m_anHotObject);
    add(m_anHotPoint);
    add(m_nPatternDrag);
    // The radii of a selected decorated text's letter circles, which its record does not hold.
    add(C3DText::Get().m_nRoundR1);
    add(C3DText::Get().m_nRoundR2);
    return key;
}

QByteArray CCorvinView::PaintPlaceKey() const
{
    return PaintPlaceKeyAt(GetScrollPosition());
}

QByteArray CCorvinView::PaintPlaceKeyAt(POINT s) const
{
    const int place[4] = {s.x, s.y, m_backBuffer.width(), m_backBuffer.height()};
    return QByteArray(reinterpret_cast<const char*>(place), sizeof place);
}

RenderOptions CCorvinView::TrackedOptions(QPainter* pDC, bool bKeepTexts)
{
    RenderOptions options = ScreenOptions();
    // Computing every outline costs a tenth of a paint of the whole buffer; it would give
    // each object that did not change what it already holds. An arc's path follows the
    // nodes it hangs on: every path is computed again when anything changed.
    if (!m_damage.Unchanged()) {
        ComputeDocumentObjects(pDC, [this](int i) { return m_damage.NodeUnchanged(i); });
        m_damage.AfterCompute();
    }
    options.bComputed = TRUE;
    options.fnKnownReach = [this](int i, std::optional<QRect>& reach) { return m_damage.KnownFigureReach(i, reach); };
    ReportReachesTo(options, m_damage);
    if (bKeepTexts)
        options.fnTextKept = [this](int i, const QRect& area) { return m_damage.TextKept(i, area); };
    return options;
}

namespace {

// TRUE when the two images lay their pixels out alike, so that one's bytes copy onto the
// other's.
bool SameLayout(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.size() == b.size() && a.format() == b.format() && a.bytesPerLine() == b.bytesPerLine();
}

// TRUE when the parts cover so much of a w x h buffer that painting it whole costs little
// more.
bool CoversMostOf(const QRegion& parts, int w, int h)
{
    int64_t covered = 0;
    for (const QRect& part : parts)
        covered += int64_t{part.width()} * part.height();
    return covered * 10 > int64_t{w} * h * 7;
}

// Parts of a buffer marked in cells of a few pixels: the many small boxes along the
// connectors an edge cuts join into a few bands at little cost (a region joined box by
// box costs more than the paint it saves). A cell is marked whole: the parts grow by less
// than a cell.
class CellCover {
public:
    explicit CellCover(QSize size)
        : m_size(size),
          m_columns((size.width() + kCell - 1) / kCell),
          m_rows((size.height() + kCell - 1) / kCell),
          m_cells(static_cast<size_t>(std::max(m_columns, 0)) * static_cast<size_t>(std::max(m_rows, 0)), 0)
    {
    }
    void Add(const QRect& rect)
    {
        const QRect r = rect & QRect(QPoint(0, 0), m_size);
        if (r.isEmpty())
            return;
        for (int y = r.top() / kCell; y <= r.bottom() / kCell; ++y) {
            char* row = m_cells.data() + static_cast<size_t>(y) * static_cast<size_t>(m_columns);
            for (int x = r.left() / kCell; x <= r.right() / kCell; ++x) {
                m_marked += row[x] ? 0 : 1;
                row[x] = 1;
            }
        }
    }
    // TRUE when the cells marked cover so much that painting the buffer whole costs
    // little more (as CoversMostOf tells).
    bool Most() const { return static_cast<int64_t>(m_marked) * 10 > static_cast<int64_t>(m_cells.size()) * 7; }
    // The marked cells as rectangles: runs of a row, each run carried down while the rows
    // below have it too.
    QRegion Region() const
    {
        struct Run {
            int from, to, top;
        };
        std::vector<Run> open, next;
        QRegion region;
        const auto close = [&](const Run& run, int bottom) {
            region += QRect(run.from * kCell, run.top * kCell, (run.to - run.from) * kCell, (bottom - run.top) * kCell)
                      & QRect(QPoint(0, 0), m_size);
        };
        for (int y = 0; y <= m_rows; ++y) {
            next.clear();
            const char* row = y < m_rows ? m_cells.data() + static_cast<size_t>(y) * static_cast<size_t>(m_columns) : nullptr;
            for (int x = 0; row && x < m_columns;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const int from = x;
                while (x < m_columns && row[x])
                    ++x;
                const auto same = std::find_if(open.begin(), open.end(), [&](const Run& r) { return r.from == from && r.to == x; });
                next.push_back({from, x, same != open.end() ? same->top : y});
                if (same != open.end())
                    same->to = -1;
            }
            for (const Run& run : open) {
                if (run.to >= 0)
                    close(run, y);
            }
            open.swap(next);
        }
        return region;
    }

private:
    static constexpr int kCell = 8;
    QSize m_size;
    int m_columns, m_rows;
    std::vector<char> m_cells;
    size_t m_marked = 0;
};

// The straight lines of object i, each drawn on its own (zoomed canvas pixels): an arc's
// pieces and ends (its whole figure when they are not known) and, selected, its marks; the
// line from an object to its separated text. None when it draws none; nothing when that
// is not known. `wanted` as FigurePieces takes it.
std::optional<std::vector<FigurePiece>> StraightLinePieces(int i, const std::function<bool(const FigurePiece&)>& wanted)
{
    // The ends of the line to a separated text, with its pen.
    constexpr int kLinkReach = 16;
    const ObjectRecord& o = Doc().m_pObjects[i];
    const ObjectWork& w = Doc().m_pObjectWork[i];
    std::vector<FigurePiece> pieces;
    const auto whole = [&pieces](const QRect& reach) { pieces.push_back(FigurePiece{reach, {reach}}); };
    QRect figure;
    if (o.nKind == OBJ_ARC) {
        const std::optional<QRect> reach = ChangedFigureReach(i);
        if (!reach)
            return std::nullopt;
        figure = *reach;
        if (std::optional<std::vector<FigurePiece>> known = FigurePieces(i, wanted))
            pieces = std::move(*known);
        else
            whole(figure);
        // A selected arc's marks piece by piece, each drawn alike wherever the buffer lies
        // (a guide's dots run on from where the edge cuts it: it is one piece); those of a
        // separated text are not followed.
        if (w.bSelected && o.bTextSeparate) {
            whole(MarksReach(i));
        } else if (w.bSelected) {
            std::vector<FigurePiece> marks = ArcMarkPieces(i, w, Doc().m_docHeader.nSubSel);
            pieces.insert(pieces.end(), std::make_move_iterator(marks.begin()), std::make_move_iterator(marks.end()));
        }
    }
    if (o.bTextSeparate && o.bTextLink) {
        // The line runs from the object's anchor to the middle of the text's box.
        QRect link = figure;
        for (int k = 0; k < 4; ++k) {
            link |= QRect(w.ptTextBox[k].x, w.ptTextBox[k].y, 1, 1);
            if (o.nKind == OBJ_NODE)
                link |= QRect(w.ptBox[k].x, w.ptBox[k].y, 1, 1);
        }
        whole(link.adjusted(-kLinkReach, -kLinkReach, kLinkReach, kLinkReach));
        // A line of one pixel, drawn whole where an edge cuts it when it fits.
        pieces.back().cutAlike = WholeFillFits(pieces.back().reach);
    }
    return pieces;
}

// TRUE when every pixel object i drew in the last paint moves with a scroll whose edges
// `cut` tells: its kept reach (which holds every pixel of its figure and text) lies wholly
// on both images or off the new one. Its marks and the line to a separated text are not
// held by that reach, and a figure drawn from where the buffer lies differs anywhere.
template <typename Cut>
bool WholeAsMoved(const CanvasDamage& damage, int i, const Cut& cut)
{
    const ObjectRecord& o = Doc().m_pObjects[i];
    if (Doc().m_pObjectWork[i].bSelected || (o.bTextSeparate && o.bTextLink) || !DrawsAlikeWhereUncut(i))
        return false;
    const std::optional<QRect> reach = damage.KeptReach(i);
    return reach && !cut(*reach);
}

} // namespace

void CCorvinView::RepaintDamage()
{
    // The parts are laid on the kept background and grid: there must be one for this buffer.
    const POINT s = GetScrollPosition();
    const int w = m_backBuffer.width();
    const int hgt = m_backBuffer.height();
    const bool backdropKept = IsKeptBackground(Doc().m_docHeader) && BackdropKeyAt(w, hgt, s) == m_backdropKey
                              && SameLayout(m_backdrop, m_backBuffer) && m_backBuffer.depth() == 32;
    const bool begun = m_damage.BeginPaint(PaintContentKey(), PaintPlaceKey(), MainSelectionNow(*this));
    if (!begun || !backdropKept || !EnsureRedrawImage()) {
        qCDebug(lcRedraw) << "whole:" << (!begun ? m_damage.Refusal() : "no background kept for the buffer");
        PaintWholeBuffer(false, true);
        return;
    }
    // The objects that reach the parts are drawn whole, unclipped, on an image of the
    // buffer's size and place, and the parts copied from it: the paint engine places the
    // pixels of a wide straight line by where a clip or the image's edge cuts it, so only
    // a paint cut where the whole buffer's paint is cut gives its pixels.
    QPainter p(&m_redrawImage);
    p.translate(-s.x, -s.y);
    p.setBackgroundMode(Qt::TransparentMode);
    RenderOptions options = TrackedOptions(&p, true);
    options.fnFigureKept = [this](int i, const QRect& area) { return m_damage.FigureKept(i, area); };
    const std::optional<std::vector<QRect>> damage = m_damage.Damage();
    QRegion region;
    if (damage) {
        for (const QRect& part : *damage)
            region += part.translated(-s.x, -s.y) & QRect(0, 0, w, hgt);
    }
    // Parts covering most of the buffer are painted as a whole.
    if (!damage || CoversMostOf(region, w, hgt)) {
        qCDebug(lcRedraw) << "whole:" << (damage ? "the parts cover most of the buffer" : "a change of unknown reach");
        p.end();
        PaintWholeBuffer(false, true);
        return;
    }
    if (!region.isEmpty()) {
        for (const QRect& area : region)
            CopyImagePixels(m_redrawImage, area.topLeft(), m_backdrop, area);
        // Only the parts are copied: a drawing step that lands in none of them is left out.
        const PaintWindowScope window(&m_redrawImage, region);
        DrawObjectsAndMargins(&p, options, s, w, hgt);
    }
    p.end();
    for (const QRect& area : region)
        CopyImagePixels(m_backBuffer, area.topLeft(), m_redrawImage, area);
    m_damage.RestoreUnchanged();
    if (!m_damage.EndPaint(*damage)) {
        qCDebug(lcRedraw) << "whole: a changed object drew beyond the parts";
        PaintWholeBuffer(false, true);
        return;
    }
    qCDebug(lcRedraw) << "limited:" << region.rectCount() << "parts";
    m_bBackChanged = false;
    m_bufferParts = region;
}

bool CCorvinView::EnsureRedrawImage()
{
    if (!SameLayout(m_redrawImage, m_backBuffer))
        m_redrawImage = QImage(m_backBuffer.size(), m_backBuffer.format());
    return SameLayout(m_redrawImage, m_backBuffer);
}

namespace {

// A background the same at each canvas place wherever the buffer lies: one colour, or a
// gradation, whose colours run by the canvas's coordinates (a texture's tiles are laid
// from the buffer's corner, a random colour draws from the random sequence).
bool BackgroundFollowsCanvas(const DocHeader& h)
{
    return h.nBkKind != 3 && h.nBkKind != 4 && !TextureCache::IsTextureFill(h.nBkKind);
}

// A background drawn once for a buffer's place and kept while its key stays: any but a
// random colour, which draws from the random sequence on every paint.
bool IsKeptBackground(const DocHeader& h)
{
    return h.nBkKind != 3 && h.nBkKind != 4;
}

// Moves the pixels of a 32-bit image by (dx, dy); what is uncovered keeps its pixels.
void MovePixels(QImage& image, int dx, int dy)
{
    const int w = image.width();
    const int h = image.height();
    const int columns = w - std::abs(dx);
    if (columns <= 0 || std::abs(dy) >= h)
        return;
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const size_t bytes = static_cast<size_t>(columns) * 4;
    const int from = std::max(0, -dx);
    const int to = std::max(0, dx);
    const auto move = [&](int y) {
        std::memmove(bits + (y + dy) * stride + to * 4, bits + y * stride + from * 4, bytes);
    };
    // Rows go in the order that reads each before it is written over.
    if (dy <= 0) {
        for (int y = -dy; y < h; ++y)
            move(y);
    } else {
        for (int y = h - 1 - dy; y >= 0; --y)
            move(y);
    }
}

} // namespace

bool CCorvinView::ScrollBackBuffer(POINT s, const char*& why)
{
    const int dx = s.x - m_ptBackScroll.x;
    const int dy = s.y - m_ptBackScroll.y;
    const int w = m_backBuffer.width();
    const int h = m_backBuffer.height();
    // The backdrop (background and grid under the objects) kept for the buffer's place
    // moves with it.
    why = std::abs(dx) >= w || std::abs(dy) >= h || m_backBuffer.depth() != 32 ? "nothing left on screen"
          : !BackgroundFollowsCanvas(Doc().m_docHeader)                       ? "a background laid from the buffer"
          : BackdropKeyAt(w, h, m_ptBackScroll) != m_backdropKey || !SameLayout(m_backdrop, m_backBuffer)
              ? "no background kept for the buffer"
              : "";
    if (*why != '\0')
        return false;
    // The columns uncovered at the side and the rows uncovered above or below the rest.
    QRegion strips;
    if (dx != 0)
        strips += QRect(dx > 0 ? w - dx : 0, 0, std::abs(dx), h);
    if (dy != 0)
        strips += QRect(dx < 0 ? -dx : 0, dy > 0 ? h - dy : 0, w - std::abs(dx), std::abs(dy));
    const QRect now(QPoint(s.x, s.y), QSize(w, h));
    // The paint after the move paints the objects whose selection changed again too (Tab
    // selects and scrolls at once): when that makes it whole, nothing is moved.
    const std::optional<std::vector<QRect>> selection =
        m_bBackChanged ? m_damage.SelectionDamage(PaintContentKey(), MainSelectionNow(*this)) : std::vector<QRect>();
    QRegion selected;
    for (const QRect& part : selection.value_or(std::vector<QRect>()))
        selected += part.translated(-now.topLeft()) & QRect(0, 0, w, h);
    const auto most = [&](const QRegion& parts) { return CoversMostOf(strips + selected + parts, w, h); };
    why = !selection ? "a change that is painted whole"
          : most({}) ? "the parts cover most of the buffer"
                     : "";
    if (*why != '\0')
        return false;
    const std::optional<QRegion> unlike = PartsUnlikeAfterMove(QRect(QPoint(m_ptBackScroll.x, m_ptBackScroll.y), QSize(w, h)), now, strips);
    why = !unlike         ? "an object of unknown reach"
          : most(*unlike) ? "the parts and what the move leaves unlike cover most of the buffer"
                          : "";
    if (*why != '\0')
        return false;
    const QByteArray before = PaintPlaceKeyAt(m_ptBackScroll);
    MovePixels(m_backBuffer, -dx, -dy);
    MovePixels(m_backdrop, -dx, -dy);
    PaintBackdropParts(m_backdrop, s, strips);
    m_backdropKey = BackdropKeyAt(w, h, s);
    m_ptBackScroll = s;
    // The rest is painted as the parts that changed are.
    std::vector<QRect> parts;
    for (const QRect& part : strips + *unlike)
        parts.push_back(part.translated(now.topLeft()));
    m_damage.MovedTo(before, PaintPlaceKey(), std::move(parts));
    m_bBackChanged = true;
    return true;
}

void CCorvinView::PaintBackdropParts(QImage& backdrop, POINT s, const QRegion& parts)
{
    // Each part is drawn on an image of its own at its place: the background and the grid
    // are the same at each canvas place wherever the image lies.
    const RenderOptions options = ScreenOptions();
    for (const QRect& part : parts) {
        QImage piece(part.size(), backdrop.format());
        if (piece.isNull())
            continue;
        QPainter p(&piece);
        p.translate(-(s.x + part.x()), -(s.y + part.y()));
        p.setBackgroundMode(Qt::TransparentMode);
        DrawDocumentBackdrop(&p, options, m_apTexture);
        p.end();
        CopyImagePixels(backdrop, part.topLeft(), piece, piece.rect());
    }
}

std::optional<QRegion> CCorvinView::PartsUnlikeAfterMove(const QRect& before, const QRect& now, const QRegion& strips) const
{
    // The paint engine places the pixels of a straight line by where the image's edge cuts
    // it, and starts a dash pattern afresh there: where such a line crosses the edge of the
    // buffer before or after a scroll, the pixels moved with the scroll are not those of a
    // paint at the new place. Nor are any an object draws whose pixels follow from where
    // the buffer lies (shadows, fills laid from the buffer's corner ...), wherever it
    // reaches.
    const auto cut = [&](const QRect& reach) {
        return reach.intersects(now) && (!now.contains(reach) || (reach.intersects(before) && !before.contains(reach)));
    };
    CellCover parts(now.size());
    for (const QRect& strip : strips)
        parts.Add(strip);
    const auto add = [&](const QRect& reach) { parts.Add((reach & now).translated(-now.topLeft())); };
    // A piece cut by an edge is drawn again along its course.
    const auto addPiece = [&](const FigurePiece& piece) {
        for (const QRect& box : piece.cover)
            add(box);
    };
    // The engine draws a turned letter the edge cuts apart from how it draws it whole; a
    // turned line the edge cuts is drawn whole on an image of its own, unless its letters
    // are very tall. Those are drawn again within a letter's reach of the edges before and
    // after the move. An edge the move left where it was (the top and bottom of a scroll
    // across) cuts the letters as before, at the same place of each: those along it are
    // drawn alike, moved by whole pixels.
    const bool across = before.left() != now.left();
    const bool down = before.top() != now.top();
    const auto addEdgeLetters = [&](const QRect& reach, int nLineHeight) {
        const int g = 2 * std::clamp(nLineHeight, 0, 4096) + 4;
        for (const QRect& edges : {before, now}) {
            if (down) {
                add(reach & QRect(edges.left(), edges.top(), edges.width(), g));
                add(reach & QRect(edges.left(), edges.bottom() - g + 1, edges.width(), g));
            }
            if (across) {
                add(reach & QRect(edges.left(), edges.top(), g, edges.height()));
                add(reach & QRect(edges.right() - g + 1, edges.top(), g, edges.height()));
            }
        }
    };
    // The pieces drawn again: those an edge cuts whose pixels follow from where.
    const auto redrawn = [&](const FigurePiece& piece) { return cut(piece.reach) && !piece.cutAlike; };
    const auto none = [](const FigurePiece&) { return false; };
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        // Parts that cover most of the buffer are not worked out further: it is painted
        // whole.
        if (parts.Most())
            return QRegion(QRect(QPoint(0, 0), now.size()));
        if (WholeAsMoved(m_damage, i, cut))
            continue;
        if (TextDrawnTurned(i) && !TurnedLettersDrawnUncut(Doc().m_pObjectWork[i].nLineHeight)) {
            const std::optional<QRect> reach = m_damage.KeptReach(i);
            if (!reach)
                return std::nullopt;
            if (cut(*reach))
                addEdgeLetters(*reach, Doc().m_pObjectWork[i].nLineHeight);
        }
        const bool alike = DrawsAlikeAnywhere(i) || (StrokesPiecesApart(i) && DrawsAlikeWhereUncut(i));
        // The boxes along a piece are worked out only for the pieces that need them.
        using Wanted = std::function<bool(const FigurePiece&)>;
        const std::optional<std::vector<FigurePiece>> lines = StraightLinePieces(i, alike ? Wanted(redrawn) : Wanted(none));
        if (!lines)
            return std::nullopt;
        if (alike) {
            // The engine places each piece of a solid line (and of a dashed one whose
            // pieces are stroked apart) by where the edge cuts that piece alone: a long
            // connector crossing the edge is drawn again along the pieces that cross it,
            // not over its whole bound.
            for (const FigurePiece& piece : *lines) {
                if (redrawn(piece))
                    addPiece(piece);
            }
            continue;
        }
        QRect figure = ChangedFigureReach(i).value_or(QRect());
        for (const FigurePiece& piece : *lines)
            figure |= piece.reach;
        if (Doc().m_pObjects[i].nKind == OBJ_ARC && DrawsAlikeWhereUncut(i)) {
            // A curve's dash pattern runs on from piece to piece (and a piece off the
            // image may not move it on): cut anywhere, the connector is drawn again along
            // all its pieces, unless its line is drawn whole wherever an edge cuts it
            // (then only the pieces drawn otherwise are). Its texts draw alike wherever
            // the image lies.
            const bool lineWhole = std::all_of(lines->begin(), lines->end(),
                                               [](const FigurePiece& piece) { return !piece.ofLine || piece.cutAlike; });
            if (cut(figure)) {
                const std::optional<std::vector<FigurePiece>> covered =
                    StraightLinePieces(i, lineWhole ? Wanted(redrawn) : Wanted());
                if (!covered)
                    return std::nullopt;
                for (const FigurePiece& piece : *covered) {
                    if (!lineWhole || redrawn(piece))
                        addPiece(piece);
                }
            }
            continue;
        }
        std::optional<QRect> reach = m_damage.KeptReach(i);
        if (!reach)
            return std::nullopt;
        *reach |= figure;
        if (!DrawsAlikeWhereUncut(i) || cut(*reach))
            add(*reach);
    }
    return parts.Region();
}

CCorvinView::BackdropKey CCorvinView::BackdropKeyAt(int w, int hgt, POINT s) const
{
    const DocHeader& h = Doc().m_docHeader;
    // What a gradation or a texture is drawn from beyond the kind: the gradation's
    // pattern and colours, the texture's tile.
    uint64_t fill = 0;
    if (h.nBkKind == 2) {
        fill = static_cast<uint32_t>(h.nBkGradePattern);
        for (const COLORREF c : h.crBkGrade)
            fill = (fill ^ c) * 0x100000001b3u + (fill >> 29);
    } else if (TextureCache::IsTextureFill(h.nBkKind)) {
        const QImage* tile = m_apTexture.TileForFill(h.nBkKind);
        fill = tile ? static_cast<uint64_t>(tile->cacheKey()) : 1;
    }
    const QSize canvas = ZoomedCanvas();
    RenderOptions options;
    options.bGridForward = DisplaySwitches().m_bGridForward;
    const bool gridBehind = GridUnderObjects(options);
    return BackdropKey{w,
                       hgt,
                       s.x,
                       s.y,
                       canvas.width(),
                       canvas.height(),
                       h.nBkKind,
                       static_cast<int>(h.crBk),
                       static_cast<int>(h.crFrame),
                       gridBehind ? h.nGrid : -1,
                       ScreenColorDepth(),
                       static_cast<int>(static_cast<uint32_t>(fill)),
                       static_cast<int>(static_cast<uint32_t>(fill >> 32))};
}

void CCorvinView::DrawObjectsAndMargins(QPainter* pDC, const RenderOptions& options, POINT s, int w, int hgt)
{
    DrawDocumentObjects(pDC, options, m_apTexture);
    DrawGridOverObjects(pDC, options);
    pDC->resetTransform();
    // White beyond the canvas, right of it and below it.
    const QSize canvas = ZoomedCanvas();
    const int right = canvas.width() - s.x;
    const int bottom = canvas.height() - s.y;
    if (right < w)
        pDC->fillRect(QRect(std::max(right, 0), 0, w - std::max(right, 0), hgt), Qt::white);
    if (bottom < hgt)
        pDC->fillRect(QRect(0, std::max(bottom, 0), w, hgt - std::max(bottom, 0)), Qt::white);
}

bool CCorvinView::LayKeptBackdrop(QImage& image, const BackdropKey& key)
{
    if (key != m_backdropKey || !SameLayout(m_backdrop, image))
        return false;
    std::memcpy(image.bits(), m_backdrop.constBits(), static_cast<size_t>(image.sizeInBytes()));
    return true;
}

void CCorvinView::PaintCanvasArea(QImage& image, POINT origin, bool bKeepTexts)
{
    const DocHeader& h = Doc().m_docHeader;
    const POINT s = origin;
    const int w = image.width();
    const int hgt = image.height();
    RenderOptions options = ScreenOptions();

    // The background and a grid under the objects follow from the header, the zoom, the
    // scroll position and the buffer's size alone (a texture from its tile as well). They
    // are drawn once and copied while those stay the same (a random colour is drawn every
    // time: it draws from the random sequence).
    const bool plain = IsKeptBackground(h);
    const BackdropKey key = BackdropKeyAt(w, hgt, s);
    const bool reuse = plain && LayKeptBackdrop(image, key);

    QPainter p(&image);
    p.translate(-s.x, -s.y);
    p.setBackgroundMode(Qt::TransparentMode);

    if (!reuse) {
        DrawDocumentBackdrop(&p, options, m_apTexture);
        if (plain) {
            // A scroll draws a new one each time: the kept image's memory is used again
            // rather than fresh memory taken for each copy.
            if (SameLayout(m_backdrop, image))
                std::memcpy(m_backdrop.bits(), image.constBits(), static_cast<size_t>(image.sizeInBytes()));
            else
                m_backdrop = image.copy();
            m_backdropKey = key;
        } else {
            m_backdrop = QImage();
        }
    }
    options = TrackedOptions(&p, bKeepTexts);
    DrawObjectsAndMargins(&p, options, s, w, hgt);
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
