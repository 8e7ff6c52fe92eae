// Hover: with no drag running in edit mode, what lies under the pointer chooses the
// cursor, the status bar's guide and whether the comets of the hover animation circle
// the object (edit/HoverRules.h, edit/HoverAnimation.h). The comets are an overlay over
// the back buffer within the save-under rectangle; a frame repaints only the boxes of
// the comets' trails where they were and where they go, no more often than the screen
// refreshes. The document and the back buffer are never touched.
#include "view/CorvinView.h"

#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "edit/HoverRules.h"
#include "graphics/Blit.h"
#include "platform/BalloonTip.h"
#include "platform/FloatToInt.h"

#include <QBackingStore>
#include <QDateTime>
#include <QEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// A cursor of the table; the arrow stands for the released capture (a pressed button's
// implicit grab is the only capture the view has).
void ShowCursor(QWidget* pViewport, const QCursor& cursor)
{
    pViewport->setCursor(cursor);
}

// Milliseconds between two refreshes of the screen the widget shows on (60 a second when
// the screen does not tell), rounded up: frames closer together than that would come
// more often than the screen shows them.
int ScreenRefreshMs(const QWidget* pWidget)
{
    const QScreen* screen = pWidget->screen();
    const qreal rate = screen ? screen->refreshRate() : 0.0;
    return rate >= 1.0 ? std::max(1, static_cast<int>(std::ceil(1000.0 / rate))) : 17;
}

// The rectangle of a RECT whose right and bottom are its last pixels, as the comets'
// area is kept.
QRect AreaRect(const RECT& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)).normalized();
}

// The canvas-edge tip: dark blue on white, quick to come, kept three seconds.
TipStyle CanvasTipStyle()
{
    return TipStyle{100, 3000, 2000, QMargins(2, 1, 2, 1), 0xFFFFFF, 0x663300};
}

} // namespace

void CCorvinView::ShowCursorPosition(POINT pt)
{
    emit cursorPositionText(CursorPaneText(pt));
}

void CCorvinView::OnHover(unsigned /*nFlags*/, const QPoint& point)
{
    // Outside the client area: no comets, the arrow.
    if (!viewport()->rect().contains(point)) {
        if (m_nHoverObject > -1)
            StopHoverAnimation();
        ShowCursor(viewport(), m_ahCursor[HOVER_ARROW]);
        return;
    }
    if (m_hoverLink.fnHelpCovers && m_hoverLink.fnHelpCovers(viewport()->mapToGlobal(point))) {
        ShowCursor(viewport(), m_ahCursor[HOVER_ARROW]);
        return;
    }

    // The zoom console (a hidden one shows when the pointer reaches its face).
    const POINT client{point.x(), point.y()};
    const BOOL onRing = m_bConsoleActive && ::IsOnConsoleRing(client, ConsoleCentre());
    const int console = ConsoleHoverCursor(m_bConsoleActive, onRing,
                                           onRing ? CONSOLE_OFF : HitTestZoomConsole(TRUE, client.x, client.y));
    if (console != HOVER_KEEP) {
        ShowCursor(viewport(), m_ahCursor[console]);
        return;
    }

    const POINT s = GetScrollPosition();
    const POINT pt{client.x + s.x, client.y + s.y};
    if (m_toolTip == nullptr)
        m_toolTip = new CBalloonTip(this, CanvasTipStyle());
    m_toolTip->Activate(0, CanvasEdgeToolTip(pt), viewport()->mapToGlobal(point));

    const int comets = m_hoverLink.fnPlayAnime ? m_hoverLink.fnPlayAnime() : 0;
    const HoverChoice choice = ChooseHover(*this, pt, m_nHoverObject, comets, DisplaySwitches().m_bDspRound);
    if (choice.hit.bSnapPointer) {
        const POINT c = CanvasToClient(choice.hit.ptSnap);
        QCursor::setPos(viewport()->mapToGlobal(QPoint(c.x, c.y)));
    }
    if (choice.nCursor != HOVER_KEEP)
        ShowCursor(viewport(), m_ahCursor[choice.nCursor]);
    if (choice.bGuide && m_hoverLink.fnGuidesOn && m_hoverLink.fnGuidesOn() && m_hoverLink.fnShowGuide)
        m_hoverLink.fnShowGuide(choice.strGuide);
    if (choice.animation != HoverAnimation::Keep && m_nHoverObject > -1)
        StopHoverAnimation();
    if (choice.animation == HoverAnimation::Start && StartHoverAnimation(choice.nAnimate, pt.x, pt.y))
        m_nHoverObject = choice.nAnimate;
}

BOOL CCorvinView::StartHoverAnimation(int n, int x, int y)
{
    const int comets = m_hoverLink.fnPlayAnime ? m_hoverLink.fnPlayAnime() : 0;
    const uint32_t seed = m_hoverLink.fnSeed ? m_hoverLink.fnSeed()
                                             : static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    HoverOrbits orbits;
    if (!PrepareHoverOrbits(n, POINT{x, y}, GetScrollPosition(), comets, seed, orbits))
        return FALSE;
    m_aptHover = orbits.apt;
    m_nHoverElements = orbits.nElements;
    m_rcHoverArea = orbits.rcArea;
    m_anHoverStep.fill(0);
    m_nHoverStepsTaken = 0;
    m_arcHoverTrail.fill(QRect());
    m_hoverClock.start();
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    // The comets take a step every m_nHoverStepMs, but the screen shows a new picture only
    // once per refresh: frames come at most as often as it refreshes, a whole number of
    // steps apart, the comets moved on by the steps due since the last one, as the screen
    // would have shown them.
    m_nHoverStepMs = HoverInterval(m_hoverLink.fnSpeedAnime ? m_hoverLink.fnSpeedAnime() : 0);
    m_nTimerId = startTimer(HoverFrameInterval(m_nHoverStepMs, ScreenRefreshMs(viewport())), Qt::PreciseTimer);
    m_hoverUnderKey.reset();
    return TRUE;
}

void CCorvinView::StopHoverAnimation()
{
    RestoreSaveUnder();
    m_rcSaveUnder = RECT{};
    m_nHoverObject = -1;
    if (m_nTimerId != 0)
        killTimer(m_nTimerId);
    m_nTimerId = 0;
    m_hoverUnder = QImage();
    m_hoverUnderKey.reset();
}

namespace {

// A dot is the pen of width w run round the 3 x 3 square about the point: a disc 3 + w
// across.
double HoverDotRadius()
{
    const int width = std::max(2, TruncToInt(Doc().m_docHeader.fZoom * 4.0f));
    return (3.0 + width) / 2.0;
}

// The dots of every comet's trail for the radius, each on an image of its own with the
// dot's point at (Origin, Origin): drawn once, as a frame would draw them, and copied into
// every frame. Made anew when the zoom gives another radius.
struct HoverDotImages {
    double radius = 0.0;
    int nOrigin = 0;
    std::array<std::array<QImage, HOVER_TRAIL>, HOVER_ELEMENTS> images;
    QRect reach; // the pixels the dots draw about their point
};

// The pixels the dot images draw, about the dots' point at (nOrigin, nOrigin).
QRect DrawnReach(const HoverDotImages& dots)
{
    QRect reach;
    for (const auto& trail : dots.images) {
        for (const QImage& dot : trail) {
            for (int y = 0; y < dot.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(dot.constScanLine(y));
                for (int x = 0; x < dot.width(); ++x) {
                    if (qAlpha(row[x]) != 0)
                        reach |= QRect(x - dots.nOrigin, y - dots.nOrigin, 1, 1);
                }
            }
        }
    }
    return reach;
}

const HoverDotImages& DotImages(double radius)
{
    static HoverDotImages s_dots; // the GUI thread's alone
    if (s_dots.radius == radius)
        return s_dots;
    s_dots.radius = radius;
    s_dots.nOrigin = static_cast<int>(std::ceil(radius)) + 1;
    const int size = 2 * s_dots.nOrigin + 1;
    for (int e = 0; e < HOVER_ELEMENTS; ++e) {
        const std::array<COLORREF, HOVER_TRAIL> pens = HoverTrailColours(HoverColour(e));
        for (int k = 0; k < HOVER_TRAIL; ++k) {
            QImage& dot = s_dots.images[e][k];
            dot = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
            dot.fill(Qt::transparent);
            QPainter p(&dot);
            p.setPen(Qt::NoPen);
            const COLORREF c = pens[k];
            p.setBrush(QColor(GetRValue(c), GetGValue(c), GetBValue(c)));
            p.drawEllipse(QPointF(s_dots.nOrigin + 0.5, s_dots.nOrigin + 0.5), radius, radius);
        }
    }
    s_dots.reach = DrawnReach(s_dots);
    return s_dots;
}

} // namespace

std::array<QRect, HOVER_ELEMENTS> CCorvinView::HoverTrailBoxes() const
{
    // The box of each comet's trail: the pixels its dots draw, no more (each pixel more
    // is one more to copy and to send to the display every frame).
    const QRect reach = DotImages(HoverDotRadius()).reach;
    const QRect area = AreaRect(m_rcHoverArea);
    std::array<QRect, HOVER_ELEMENTS> boxes{};
    for (int e = 0; e < m_nHoverElements; ++e) {
        QRect trail;
        for (int k = 0; k < HOVER_TRAIL; ++k) {
            const POINT p = m_aptHover[e][HoverTrailIndex(m_anHoverStep[e], k)];
            if (!(p == HOVER_HIDDEN))
                trail |= QRect(p.x, p.y, 1, 1);
        }
        if (!trail.isEmpty())
            boxes[e] = trail.adjusted(reach.left(), reach.top(), reach.right(), reach.bottom()) & area;
    }
    return boxes;
}

namespace {

// The frame's parts as one region: the rectangles a painter's clip and the window's
// repaint take.
QRegion FrameRegion(const std::array<QRect, HOVER_ELEMENTS>& parts)
{
    QRegion frame;
    for (const QRect& part : parts)
        frame += part;
    return frame;
}

} // namespace

void CCorvinView::DrawHoverAnimation()
{
    const double radius = HoverDotRadius();
    const std::array<int, HOVER_ELEMENTS> steps = m_anHoverStep;
    const int elements = m_nHoverElements;
    const RECT area = m_rcHoverArea;
    // Only each comet's box where it was and where it goes is painted again, the two as
    // one rectangle: a comet moves a few pixels a frame, so the rectangle is hardly larger
    // than the two boxes, and a frame of a few rectangles costs less to copy, to clip and
    // to send to the display than one of the many their union cuts into. The first frame
    // paints the whole area, over whatever covered it before.
    const std::array<QRect, HOVER_ELEMENTS> boxes = HoverTrailBoxes();
    std::array<QRect, HOVER_ELEMENTS> parts{};
    if (m_rcSaveUnder == area) {
        for (int e = 0; e < elements; ++e)
            parts[e] = m_arcHoverTrail[e] | boxes[e];
    } else {
        parts[0] = AreaRect(area);
    }
    m_arcHoverTrail = boxes;
    m_rcSaveUnder = area;
    // Each dot of the frame, in the order they are laid, as its image and the box it is
    // laid in.
    const auto eachDot = [this, steps, elements, radius](const auto& fnLay) {
        const HoverDotImages& images = DotImages(radius);
        const QSize side(2 * images.nOrigin + 1, 2 * images.nOrigin + 1);
        for (int e = 0; e < elements; ++e) {
            for (int k = 0; k < HOVER_TRAIL; ++k) {
                const POINT p = m_aptHover[e][HoverTrailIndex(steps[e], k)];
                if (!(p == HOVER_HIDDEN))
                    fnLay(images.images[e][k], QRect(QPoint(p.x - images.nOrigin, p.y - images.nOrigin), side));
            }
        }
    };
    // Every dot lies within its comet's box, which lies within the frame. The dots are
    // drawn part by part of the frame's region, each part a rectangle: under a clip of one
    // rectangle an image is blended at once, under a clip of many row by row. A dot that
    // two parts share gets each of its pixels from one of them, as it would from a
    // single draw. A painter without a clip of its own (the paint's region still
    // applies) takes each part as its clip in place of the last, which spares keeping
    // and restoring its state part by part.
    m_fnOverlay = [eachDot, parts](QPainter* pDC) {
        const bool clipped = pDC->hasClipping();
        for (const QRect& part : FrameRegion(parts)) {
            if (clipped) {
                pDC->save();
                pDC->setClipRect(part, Qt::IntersectClip);
            } else {
                pDC->setClipRect(part, Qt::ReplaceClip);
            }
            eachDot([&](const QImage& dot, const QRect& box) {
                if (box.intersects(part))
                    pDC->drawImage(box.topLeft(), dot);
            });
            if (clipped)
                pDC->restore();
        }
    };
    // An animation's frame is painted at once rather than after the events waiting.
    const auto layDots = [&eachDot](QImage& image, QPoint offset, const QRect& within) {
        eachDot([&](const QImage& dot, const QRect& box) {
            if (box.translated(offset).intersects(within))
                LayPremultiplied(image, box.topLeft() + offset, dot, within);
        });
    };
    if (!PaintFrameStraight(parts, layDots)) {
        const QRegion frame = FrameRegion(parts);
        if (!PaintFrameIntoWindow(frame))
            viewport()->repaint(frame);
    }
    StepHoverComets(1);
}

namespace {

// Whether the region of the widget shows in its shown top-level window as the widget
// paints it, nothing else drawn there: no widget of its own over it, no native window
// of its own or of a parent's between it and the top-level window.
bool ShowsAloneInWindow(const QWidget* pWidget, const QRegion& region)
{
    const QWidget* pWindow = pWidget->window();
    if (!pWidget->isVisible() || pWindow->windowHandle() == nullptr || !pWindow->windowHandle()->isExposed()
        || pWindow->backingStore() == nullptr)
        return false;
    for (const QWidget* w = pWidget; w != pWindow; w = w->parentWidget()) {
        if (w->internalWinId() != 0)
            return false;
    }
    for (const QObject* child : pWidget->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible() && region.intersects(w->geometry()))
            return false;
    }
    return true;
}

// The window's image, its paint begun within `inWindow`; null, and the paint ended, when
// the window is not kept in an image.
QImage* BeginWindowImagePaint(QBackingStore* store, const QRegion& inWindow)
{
    store->beginPaint(inWindow);
    QPaintDevice* device = store->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        store->endPaint();
        return nullptr;
    }
    return static_cast<QImage*>(device);
}

} // namespace

QWidget* CCorvinView::FrameWindow(const QRegion& frame)
{
    QWidget* pWindow = window();
    if (!m_hoverLink.fnSendPixels || !ShowsAloneInWindow(viewport(), frame) || !m_hoverLink.fnSendPixels(pWindow, QImage(), {}))
        return nullptr;
    return pWindow;
}

bool CCorvinView::PaintFrameIntoWindow(const QRegion& frame)
{
    // The frame paints what a repaint of the viewport over its region would, into the
    // image the window is kept in, the widgets' repaint bookkeeping and paint event
    // spared; the pixels go to the display as requests of their own, so that the next
    // frame need not wait for the display to have read them. Where anything else could
    // show within the region (a widget of its own over the canvas, a native child window)
    // or the window is not shown, the repaint does it.
    QWidget* pWindow = FrameWindow(frame);
    if (pWindow == nullptr)
        return false;
    // The comets of an object at the canvas's edge run past the viewport, over the scroll
    // bars and rulers: a repaint keeps to what the viewport shows, and so does the frame.
    const QRegion shown = frame & viewport()->visibleRegion();
    if (shown.isEmpty())
        return true;
    QBackingStore* store = pWindow->backingStore();
    const QPoint offset = viewport()->mapTo(pWindow, QPoint(0, 0));
    const QRegion inWindow = shown.translated(offset);
    QImage* image = BeginWindowImagePaint(store, inWindow);
    if (image == nullptr)
        return false;
    // The region bounds the paint as it does a widget's paint (the painter's own clip
    // left free, as there), and is lifted again for the widgets' paints.
    QPaintEngine* engine = image->paintEngine();
    if (engine == nullptr) {
        store->endPaint();
        return false;
    }
    engine->setSystemClip(inWindow);
    {
        QPainter painter(image);
        painter.translate(offset);
        OnDraw(&painter, shown);
    }
    engine->setSystemClip(QRegion());
    NoteWindowPaint(shown);
    store->endPaint();
    if (!m_hoverLink.fnSendPixels(pWindow, *image, {inWindow.begin(), inWindow.end()}))
        store->flush(inWindow, pWindow->windowHandle());
    return true;
}

bool CCorvinView::PaintFrameStraight(const std::array<QRect, HOVER_ELEMENTS>& parts,
                                     const std::function<void(QImage&, QPoint, const QRect&)>& fnLayDots)
{
    // Fifty times a second, setting up a painter, its clips and the frame's region cost
    // more than the few pixels a frame has: the frame is the pixels under the comets' area
    // (the buffer's, the console over them; HoverUnder) with the dots over them, written
    // straight.
    QRect bound;
    for (const QRect& part : parts)
        bound |= part;
    if (bound.isEmpty())
        return false;
    QWidget* pWindow = FrameWindow(QRegion(bound));
    if (pWindow == nullptr)
        return false;
    // Nothing of the window lies over the viewport, and the buffer is the client's.
    const QRegion visible = viewport()->visibleRegion();
    UpdateBackBuffer();
    if (visible.rectCount() != 1 || m_backBuffer.format() != QImage::Format_RGB32
        || m_backBuffer.size() != viewport()->size())
        return false;
    const QImage& under = HoverUnder();
    const QPoint areaAt = AreaRect(m_rcHoverArea).topLeft();
    // The comets of an object at the canvas's edge run past the viewport, as in a repaint.
    const QRect shown = bound & visible.boundingRect();
    if (shown.isEmpty())
        return true;
    QBackingStore* store = pWindow->backingStore();
    const QPoint offset = viewport()->mapTo(pWindow, QPoint(0, 0));
    const QRect inWindow = shown.translated(offset);
    QImage* image = BeginWindowImagePaint(store, inWindow);
    if (image == nullptr)
        return false;
    if ((image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
        || image->devicePixelRatio() != 1.0 || !image->rect().contains(inWindow)) {
        store->endPaint();
        return false;
    }
    // Parts that overlap are each written whole: the pixels they share come out the same.
    std::array<QRect, HOVER_ELEMENTS> sent{};
    size_t count = 0;
    for (const QRect& part : parts) {
        const QRect r = part & shown;
        if (r.isEmpty())
            continue;
        CopyImagePixels(*image, r.topLeft() + offset, under, r.translated(-areaAt));
        fnLayDots(*image, offset, r.translated(offset));
        sent[count++] = r.translated(offset);
    }
    // A frame reaching over the whole client is told as the region it paints.
    NoteWindowPaint(shown.contains(viewport()->rect()) ? FrameRegion(parts) & shown : QRegion(shown));
    store->endPaint();
    if (!m_hoverLink.fnSendPixels(pWindow, *image, {sent.data(), count}))
        store->flush(inWindow, pWindow->windowHandle());
    return true;
}

const QImage& CCorvinView::HoverUnder()
{
    // Made at the animation's first frame sent straight and again only when the buffer or
    // the console changed: the console is drawn once, not under every frame it reaches.
    UpdateBackBuffer();
    const WindowKey key = WindowKeyNow();
    const QRect area = AreaRect(m_rcHoverArea);
    if (m_hoverUnderKey == key && m_hoverUnder.size() == area.size())
        return m_hoverUnder;
    m_hoverUnder = QImage(area.size(), QImage::Format_RGB32);
    m_hoverUnder.fill(Qt::white);
    {
        QPainter painter(&m_hoverUnder);
        painter.translate(-area.topLeft());
        const std::function<void(QPainter*)> overlay = std::exchange(m_fnOverlay, nullptr);
        const BOOL erase = m_bEraseBkgnd;
        OnDraw(&painter, QRegion(area));
        m_fnOverlay = overlay;
        m_bEraseBkgnd = erase;
    }
    m_hoverUnderKey = key;
    return m_hoverUnder;
}

void CCorvinView::StepHoverComets(int nSteps)
{
    for (int e = 0; e < m_nHoverElements; ++e) {
        for (int k = 0; k < nSteps; ++k)
            m_anHoverStep[e] = NextHoverStep(e, m_anHoverStep[e]);
    }
    m_nHoverStepsTaken += nSteps;
}

void CCorvinView::TickHoverAnimation()
{
    // A window the screen does not show (minimised, unmapped) gets no frames: the comets
    // stop as when the pointer leaves, and the pointer resting again starts them.
    const QWindow* pWindow = window()->windowHandle();
    if (!viewport()->isVisible() || pWindow == nullptr || !pWindow->isExposed()) {
        StopHoverAnimation();
        return;
    }
    // The frame shows the comets at the last step due; a whole loop brings them back to
    // where they were.
    const int64_t due = m_hoverClock.elapsed() / std::max(m_nHoverStepMs, 1);
    if (due > m_nHoverStepsTaken + 1)
        StepHoverComets(static_cast<int>((due - 1 - m_nHoverStepsTaken) % HOVER_LOOP));
    m_nHoverStepsTaken = std::max(m_nHoverStepsTaken, due - 1);
    DrawHoverAnimation();
}

void CCorvinView::timerEvent(QTimerEvent* event)
{
    if (m_nTimerId != 0 && event->timerId() == m_nTimerId)
        TickHoverAnimation();
    QAbstractScrollArea::timerEvent(event);
}
