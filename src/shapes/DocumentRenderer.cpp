#include "shapes/DocumentRenderer.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "document/WorkBytes.h"
#include "graphics/AxisLines.h"
#include "graphics/Blit.h"
#include "graphics/Colors.h"
#include "graphics/Filter.h"
#include "graphics/Gradation.h"
#include "graphics/KeptFills.h"
#include "graphics/TextureCache.h"
#include "graphics/Zoom.h"
#include "platform/CrtRandom.h"
#include "platform/ScreenDepth.h"
#include "shapes/FigureReach.h"
#include "shapes/ObjectText.h"
#include "shapes/ShapeObjects.h"
#include "graphics/StretchedPictures.h"

#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace {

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

// Hands the paint's state to the node object for the paint and takes the state it held
// back afterwards, so that no paint leaves the view's bitmaps behind in it.
class PaintStateScope {
public:
    PaintStateScope(CNodeSub& nodes, const NodeViewState& paint)
        : m_nodes(nodes),
          m_previous(nodes.m_viewState)
    {
        m_nodes.m_viewState = paint;
    }
    ~PaintStateScope() { m_nodes.m_viewState = m_previous; }
    PaintStateScope(const PaintStateScope&) = delete;
    PaintStateScope& operator=(const PaintStateScope&) = delete;

private:
    CNodeSub& m_nodes;
    NodeViewState m_previous;
};

// Mirrored nodes: after the drawing the box corners name the visual corners again.
void NameVisualCorners(const ObjectRecord& o, ObjectWork& w)
{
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
}

// Empties the handle lists and computes every outline, then every arc path; the nodes
// for which `nodeKept` is TRUE are left as they are.
void ComputeEachObject(QPainter* pDC, int count, const std::function<bool(int)>& nodeKept)
{
    CShapeObjects& shapes = Shapes();
    const ObjectRecord* objects = Doc().m_pObjects;
    ObjectWork* works = Doc().m_pObjectWork;
    const auto kept = [&](int i) { return objects[i].nKind == OBJ_NODE && nodeKept && nodeKept(i); };
    for (int i = 0; i < count; ++i) {
        if (!kept(i))
            works[i].ptHandle[0] = {-1, -1};
    }
    // Outlines first: arc ends attached to a node read its outline points.
    const CArcSub::IndexScope index;
    for (int i = 0; i < count; ++i) {
        if (objects[i].nKind == OBJ_NODE && !kept(i))
            shapes.m_nodeSub.MakeNodePoints(i);
    }
    for (int i = 0; i < count; ++i) {
        if (objects[i].nKind == OBJ_ARC)
            shapes.m_arcSub.CalcArcPoints(pDC, i);
    }
}

// A computation of every outline and path: what it started from (the header, the
// records, the plus objects' templates, the work records and the random sequence, which
// jagged stars draw from) and what it came to. The zoom goes a notch and back, and the
// editor computes the notches ahead out of sight: the same computation comes again.
struct Computation {
    DocHeader header{};
    uint32_t randomBefore = 0;
    uint32_t randomAfter = 0;
    std::vector<ObjectRecord> records;
    std::vector<PlusObject> plus;
    std::vector<unsigned char> before; // the work records' kept bytes (WorkBytes.h)
    std::vector<unsigned char> after;
};

// The last few computations, the latest last.
std::vector<Computation>& Computations()
{
    static std::vector<Computation> kept;
    return kept;
}

constexpr size_t kComputationsKept = 3;

// The header as the outlines and paths read it: where the view shows the canvas and its
// zoom console is none of theirs.
DocHeader HeaderComputedFrom()
{
    DocHeader h;
    std::memcpy(&h, &Doc().m_docHeader, sizeof h);
    h.xScroll = h.yScroll = 0;
    h.xZoomConsole = h.yZoomConsole = 0;
    h.bZoomConsoleAlways = FALSE;
    return h;
}

int PlusCount()
{
    return std::clamp(Doc().m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
}

// Keeps the computation as the latest, letting the oldest go.
void KeepComputation(Computation c)
{
    std::vector<Computation>& kept = Computations();
    if (kept.size() >= kComputationsKept)
        kept.erase(kept.begin());
    kept.push_back(std::move(c));
}

// Appends the kept bytes of the work records [from, to) to `bytes`.
void AppendKeptBytes(std::vector<unsigned char>& bytes, const ObjectWork* works, int from, int to)
{
    size_t at = bytes.size();
    bytes.resize(at + static_cast<size_t>(std::max(0, to - from)) * workbytes::kKept);
    for (int i = from; i < to; ++i, at += workbytes::kKept)
        workbytes::Keep(bytes.data() + at, works[i]);
}

// The work records' kept bytes, one after another.
std::vector<unsigned char> KeptBytesOf(const ObjectWork* works, int count)
{
    std::vector<unsigned char> bytes;
    AppendKeptBytes(bytes, works, 0, count);
    return bytes;
}

// TRUE when the computation started from the document as it stands now.
bool StartsFromNow(const Computation& c, int count)
{
    const ObjectWork* works = Doc().m_pObjectWork;
    if (static_cast<int>(c.records.size()) != count || static_cast<int>(c.plus.size()) != PlusCount()
        || c.randomBefore != CrtState() || [&] {
               const DocHeader now = HeaderComputedFrom();
               return std::memcmp(&c.header, &now, sizeof now) != 0;
           }()
        || std::memcmp(c.records.data(), Doc().m_pObjects, sizeof(ObjectRecord) * c.records.size()) != 0
        || (!c.plus.empty() && std::memcmp(c.plus.data(), Doc().m_pPlusObjects, sizeof(PlusObject) * c.plus.size()) != 0))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!workbytes::Same(works[i], c.before.data() + static_cast<size_t>(i) * workbytes::kKept))
            return false;
    }
    return true;
}

// Every outline and path computed, or given back from a computation that started from
// the document as it stands.
void ComputeEveryObject(QPainter* pDC, int count)
{
    std::vector<Computation>& kept = Computations();
    ObjectWork* works = Doc().m_pObjectWork;
    for (auto c = kept.begin(); c != kept.end(); ++c) {
        if (!StartsFromNow(*c, count))
            continue;
        for (int i = 0; i < count; ++i)
            workbytes::Restore(works[i], c->after.data() + static_cast<size_t>(i) * workbytes::kKept);
        CrtSrand(c->randomAfter);
        // The latest used goes last, the last to be let go.
        std::rotate(c, c + 1, kept.end());
        return;
    }
    Computation c;
    c.header = HeaderComputedFrom();
    c.randomBefore = CrtState();
    c.records.resize(static_cast<size_t>(count));
    std::memcpy(c.records.data(), Doc().m_pObjects, sizeof(ObjectRecord) * c.records.size());
    c.plus.resize(static_cast<size_t>(PlusCount()));
    if (!c.plus.empty())
        std::memcpy(c.plus.data(), Doc().m_pPlusObjects, sizeof(PlusObject) * c.plus.size());
    c.before = KeptBytesOf(works, count);
    ComputeEachObject(pDC, count, {});
    c.randomAfter = CrtState();
    c.after = KeptBytesOf(works, count);
    KeepComputation(std::move(c));
}

// Computes every outline and path as ComputeEachObject does; when no node is left as it
// is, from a computation kept if one started from the document as it stands.
void ComputeObjects(QPainter* pDC, int count, const std::function<bool(int)>& nodeKept = {})
{
    const ObjectRecord* objects = Doc().m_pObjects;
    bool anyKept = false;
    for (int i = 0; nodeKept && i < count && !anyKept; ++i)
        anyKept = objects[i].nKind == OBJ_NODE && nodeKept(i);
    if (anyKept || count <= 0)
        ComputeEachObject(pDC, count, nodeKept);
    else
        ComputeEveryObject(pDC, count);
}

} // namespace

QSize ZoomedCanvas()
{
    const DocHeader& h = Doc().m_docHeader;
    return QSize(ZoomedValue(h.nCanvasWidth, h.fZoom), ZoomedValue(h.nCanvasHeight, h.fZoom));
}

const TextureCache& CanvasTextures()
{
    const TextureCache* lent = Host().GetTextureCache();
    return lent ? *lent : TextureCache::Shared();
}

// ---- Background and grid ------------------------------------------------------------------

void DrawCanvasBackground(QPainter* pDC, const TextureCache& textures)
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
        const QImage* tile = textures.TileForFill(h.nBkKind);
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

void DrawCanvasGrid(QPainter* pDC)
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
    const QRect visible = DeviceAreaInPainter(pDC);
    std::array<QVector<QLine>, 3> batch; // dotted, dashed, solid
    const auto kind = [](int k) { return (k % 10 == 0) ? 2 : (k % 5 == 0) ? 1 : 0; };
    const auto drawBatches = [&] {
        const QPen* pens[3] = {&dotted, &dashed, &solid};
        for (int b = 0; b < 3; ++b) {
            if (batch[b].isEmpty())
                continue;
            if (!DrawAxisLinesDirect(pDC, batch[b], *pens[b])) {
                pDC->setPen(*pens[b]);
                pDC->drawLines(batch[b]);
            }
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

bool GridUnderObjects(const RenderOptions& options)
{
    return !options.bGridForward && Doc().m_docHeader.nGrid >= 0;
}

void DrawDocumentBackdrop(QPainter* pDC, const RenderOptions& options, const TextureCache& textures)
{
    if (Doc().m_docHeader.nBkKind == 2)
        DrawBackgroundImage(pDC);
    else
        DrawCanvasBackground(pDC, textures);
    if (GridUnderObjects(options))
        DrawCanvasGrid(pDC);
}

void DrawGridOverObjects(QPainter* pDC, const RenderOptions& options)
{
    if (options.bGridForward && Doc().m_docHeader.nGrid >= 0)
        DrawCanvasGrid(pDC);
}

// ---- Objects ----------------------------------------------------------------------------------

namespace {
DecoTextDrawer s_decoTextDrawer = nullptr;
DecoTextStretcher s_decoTextStretcher = nullptr;
// The area of the paint's image a figure has to reach to show; none when the paint goes
// elsewhere (a printer, a preview), where every figure is drawn.
std::optional<QRect> ImageArea(QPainter* pDC)
{
    if (!pDC->device() || pDC->device()->devType() != QInternal::Image)
        return std::nullopt;
    // A paint clipped to a part of the image reaches that part alone.
    if (pDC->hasClipping())
        return DeviceAreaInPainter(pDC) & pDC->clipBoundingRect().toAlignedRect();
    return DeviceAreaInPainter(pDC);
}

// FALSE for a figure that cannot touch the area: nothing of it is drawn. The screen's
// marks (selection, the text edited in place, connection points offered) come with their
// figure, which is drawn.
bool FigureShows(int i, const std::optional<QRect>& area, const RenderOptions& options, const NodeViewState& paint)
{
    if (!area || Doc().m_pObjectWork[i].bSelected || i == paint.nEditIndex || i == paint.anAttachObject[0]
        || i == paint.anAttachObject[1] || !FigureLeftOutAlike(i))
        return true;
    std::optional<QRect> reach;
    if (!options.fnKnownReach || !options.fnKnownReach(i, reach)) {
        reach = FigureReach(i);
        if (options.fnReachFound)
            options.fnReachFound(i, reach);
    }
    return !reach || reach->intersects(*area);
}

} // namespace

void InstallDecoTextDrawer(DecoTextDrawer drawer)
{
    s_decoTextDrawer = drawer;
}

void InstallDecoTextStretcher(DecoTextStretcher stretcher)
{
    s_decoTextStretcher = stretcher;
}

namespace {

// Draws object i with its text as a paint of every object does (the paint's state handed to
// the node object already); FALSE when no font could be had for its text: the objects after
// it are not drawn.
bool DrawObjectOf(QPainter* pDC, int i, const RenderOptions& options, const NodeViewState& paint,
                  const std::optional<QRect>& area, CCanvasHost* marks)
{
    CShapeObjects& shapes = Shapes();
    const ObjectRecord& o = Doc().m_pObjects[i];
    ObjectWork& w = Doc().m_pObjectWork[i];
    const bool kept = area && options.fnFigureKept && options.fnFigureKept(i, *area);
    const bool figure = !kept && ((o.nKind != OBJ_NODE && o.nKind != OBJ_ARC) || FigureShows(i, area, options, paint));
    if (!figure) {
        SkipFigureDraws(i);
        if (o.nKind == OBJ_NODE)
            NameVisualCorners(o, w);
    } else if (o.nKind == OBJ_NODE) {
        if (shapes.m_nodeSub.DrawNode(pDC, i, options.bOutput) && marks)
            marks->DrawObjectMarks(pDC, i, CanvasMarkStage::AfterFigure);
        NameVisualCorners(o, w);
    } else if (o.nKind == OBJ_ARC) {
        shapes.m_arcSub.DrawArc(pDC, i, options.bOutput);
    } else if (o.nKind == OBJ_TEXT && s_decoTextDrawer) {
        s_decoTextDrawer(pDC, i, options.bOutput);
    }

    if (o.nKind == OBJ_NODE || o.nKind == OBJ_ARC) {
        const bool hasText = o.szText[0] != '\0';
        if (hasText && w.nTextLines == 0 && !MeasureObjectText(pDC, i))
            return false;
        if (hasText && !(area && options.fnTextKept && options.fnTextKept(i, *area))) {
            DrawTextRects(pDC, i, paint.nEditIndex);
            if (marks)
                marks->DrawObjectMarks(pDC, i, CanvasMarkStage::AfterText);
        }
        if (o.bTextSeparate && o.bTextLink)
            DrawTextLink(pDC, i);
    }
    if (marks)
        marks->DrawObjectMarks(pDC, i, CanvasMarkStage::AfterObject);
    return true;
}

// The paint's state as the node object draws with it.
NodeViewState PaintStateOf(const RenderOptions& options, const TextureCache& textures)
{
    // An output draws every text: no text is edited in place there.
    NodeViewState paint = options.paint;
    paint.pTextures = &textures;
    if (options.bOutput)
        paint.nEditIndex = -1;
    return paint;
}

} // namespace

void DrawDocumentObjects(QPainter* pDC, const RenderOptions& options, const TextureCache& textures)
{
    const int count = Doc().ObjectCount();
    if (count == 0)
        return;
    const NodeViewState paint = PaintStateOf(options, textures);
    const PaintStateScope scope(Shapes().m_nodeSub, paint);
    // The screen's marks come from the view, over each object as it is drawn.
    CCanvasHost* marks = options.bOutput ? nullptr : &Host();

    StartKeptFillsPaint();
    if (!options.bComputed)
        ComputeObjects(pDC, count);
    // Figures off the image are left out, leaving the random sequence and the work
    // records as their drawing would; texts are drawn as ever (drawing one records where
    // it went).
    const std::optional<QRect> area = ImageArea(pDC);
    for (int i = 0; i < count; ++i) {
        if (!DrawObjectOf(pDC, i, options, paint, area, marks))
            return;
    }
}

void ComputeDocumentObjects(QPainter* pDC, const std::function<bool(int)>& nodeKept)
{
    ComputeObjects(pDC, Doc().ObjectCount(), nodeKept);
}

void ForgetComputedObjects()
{
    Computations().clear();
}

void RenderDocument(QPainter* pDC, const RenderOptions& options, const TextureCache& textures)
{
    DrawDocumentBackdrop(pDC, options, textures);
    DrawDocumentObjects(pDC, options, textures);
    DrawGridOverObjects(pDC, options);
}

// ---- Paints made ahead ---------------------------------------------------------------------

namespace {

// The work records a paint ahead works on: megabytes, which fresh memory would have to
// fault in page by page for each paint. Paints ahead come one after another: the one
// table serves each in turn, and a paint that finds it taken has one of its own.
struct FreeTable {
    void operator()(ObjectWork* p) const { std::free(p); }
};
using WorkTable = std::unique_ptr<ObjectWork[], FreeTable>;

// A table of zeros, whose pages the system maps as they are first written (the records
// are plain bytes).
WorkTable NewWorkTable()
{
    return WorkTable(static_cast<ObjectWork*>(std::calloc(OBJECT_SLOTS, sizeof(ObjectWork))));
}

struct AheadTable {
    WorkTable works = NewWorkTable();
    bool taken = false;
};

AheadTable& SharedAheadTable()
{
    static AheadTable table;
    return table;
}

} // namespace

struct CObjectsPaintedAhead::State {
    // What the paint is made of, in this order.
    enum class Phase { CopyRecords, ComputeNodes, ComputeArcs, KeepComputation, Draw, Done };
    float zoom = 1.0f;
    // The document as it stood when the paint began (its header as the outlines read it),
    // its records as far as copied.
    DocHeader header{};
    int count = 0;
    std::vector<ObjectRecord> records;
    std::vector<PlusObject> plus;
    // The paint's own work records and random sequence.
    WorkTable ownWorks;
    ObjectWork* works = nullptr;
    uint32_t random = 0;
    // The computation of the outlines at another zoom, kept once made.
    std::optional<Computation> computation;
    Phase phase = Phase::CopyRecords;
    int next = 0;
    // The stretches of pictures made on worker threads meanwhile, the one piece of a paint
    // too long for a slice: the paint is over once they are made.
    std::vector<std::unique_ptr<StretchedPictures::Ahead>> stretching;

    ~State()
    {
        if (works && !ownWorks)
            SharedAheadTable().taken = false;
    }

    bool DocumentStands() const
    {
        const DocHeader now = HeaderComputedFrom();
        return Doc().ObjectCount() == count && std::memcmp(&now, &header, sizeof now) == 0
               && (records.empty() || std::memcmp(records.data(), Doc().m_pObjects, sizeof(ObjectRecord) * records.size()) == 0)
               && PlusCount() == static_cast<int>(plus.size())
               && (plus.empty() || std::memcmp(plus.data(), Doc().m_pPlusObjects, sizeof(PlusObject) * plus.size()) == 0);
    }

    // Copies the document's work records and records while fnGoOn lets it; a paint at
    // another zoom takes what its computation starts from on the way, as the zoom's own
    // paint would start.
    void CopyRecords(const std::function<bool()>& fnGoOn);
    void Compute(QPainter* pDC, const std::function<bool()>& fnGoOn);
    void KeepComputed(const std::function<bool()>& fnGoOn);
    void Draw(QPainter* pDC, const RenderOptions& options, const TextureCache& textures, const std::function<bool()>& fnGoOn);
};

CObjectsPaintedAhead::CObjectsPaintedAhead(float fZoom) : m(std::make_unique<State>())
{
    m->zoom = fZoom;
    m->header = HeaderComputedFrom();
    m->count = Doc().ObjectCount();
    m->records.reserve(static_cast<size_t>(m->count));
    m->plus.assign(Doc().m_pPlusObjects, Doc().m_pPlusObjects + PlusCount());
    m->random = CrtState();
    AheadTable& shared = SharedAheadTable();
    if (shared.taken || !shared.works) {
        m->ownWorks = NewWorkTable();
        m->works = m->ownWorks.get();
    } else {
        shared.taken = true;
        m->works = shared.works.get();
    }
    if (fZoom != Doc().m_docHeader.fZoom) {
        Computation c;
        c.header = m->header;
        c.header.fZoom = fZoom;
        c.randomBefore = m->random;
        c.plus = m->plus;
        c.before.reserve(static_cast<size_t>(m->count) * workbytes::kKept);
        m->computation = std::move(c);
    }
}

CObjectsPaintedAhead::~CObjectsPaintedAhead() = default;

float CObjectsPaintedAhead::Zoom() const
{
    return m->zoom;
}

void CObjectsPaintedAhead::State::CopyRecords(const std::function<bool()>& fnGoOn)
{
    // A few records a time: a record is some kilobytes, the table some megabytes. The
    // letters of a decorated text are left out: neither the outlines nor the drawing read
    // them (see WorkBytes.h).
    constexpr int kRecordsAtOnce = 8;
    const ObjectWork* own = Doc().m_pObjectWork;
    while (next < count) {
        const int end = std::min(count, next + kRecordsAtOnce);
        for (int i = next; i < end; ++i)
            workbytes::CopyKept(works[i], own[i]);
        records.insert(records.end(), Doc().m_pObjects + next, Doc().m_pObjects + end);
        if (computation) {
            // As the zoom's own paint: the texts are measured afresh at the zoom's font sizes.
            for (int i = next; i < end; ++i)
                works[i].nTextLines = 0;
            AppendKeptBytes(computation->before, works, next, end);
        }
        next = end;
        if (next < count && !fnGoOn())
            return;
    }
    next = 0;
    if (!computation) {
        phase = Phase::Draw;
        return;
    }
    for (int i = 0; i < count; ++i)
        works[i].ptHandle[0] = {-1, -1};
    phase = Phase::ComputeNodes;
}

void CObjectsPaintedAhead::State::Compute(QPainter* pDC, const std::function<bool()>& fnGoOn)
{
    CShapeObjects& shapes = Shapes();
    const CArcSub::IndexScope index;
    // Outlines first: arc ends attached to a node read its outline points.
    while (next < count) {
        const int i = next++;
        if (phase == Phase::ComputeNodes && records[static_cast<size_t>(i)].nKind == OBJ_NODE)
            shapes.m_nodeSub.MakeNodePoints(i);
        else if (phase == Phase::ComputeArcs && records[static_cast<size_t>(i)].nKind == OBJ_ARC)
            shapes.m_arcSub.CalcArcPoints(pDC, i);
        else
            continue;
        if (next < count && !fnGoOn())
            return;
    }
    next = 0;
    if (phase == Phase::ComputeNodes) {
        phase = Phase::ComputeArcs;
        return;
    }
    computation->randomAfter = CrtState();
    computation->after.reserve(static_cast<size_t>(count) * workbytes::kKept);
    computation->records.reserve(static_cast<size_t>(count));
    phase = Phase::KeepComputation;
}

void CObjectsPaintedAhead::State::KeepComputed(const std::function<bool()>& fnGoOn)
{
    constexpr int kRecordsAtOnce = 64;
    while (next < count) {
        const int end = std::min(count, next + kRecordsAtOnce);
        computation->records.insert(computation->records.end(), records.begin() + next, records.begin() + end);
        AppendKeptBytes(computation->after, works, next, end);
        next = end;
        if (next < count && !fnGoOn())
            return;
    }
    next = 0;
    KeepComputation(std::move(*computation));
    computation.reset();
    phase = Phase::Draw;
}

void CObjectsPaintedAhead::State::Draw(QPainter* pDC, const RenderOptions& options, const TextureCache& textures,
                                       const std::function<bool()>& fnGoOn)
{
    // Taking a fill's rows costs about two fills: a slice takes a bounded number, and an
    // object that drew more than that (a plus object of many blocks) is drawn again in the
    // next slice, which takes the next of them.
    constexpr int kTakenPerSlice = 48;
    const NodeViewState paint = PaintStateOf(options, textures);
    const PaintStateScope scope(Shapes().m_nodeSub, paint);
    const KeptFillsTakenAtOnce taken(kTakenPerSlice);
    const std::optional<QRect> area = ImageArea(pDC);
    bool drawn = false;
    while (next < count) {
        const int i = next;
        const ObjectRecord& o = records[static_cast<size_t>(i)];
        // A plus object draws its blocks one by one, some milliseconds in all: it begins a
        // slice of its own.
        if (drawn && o.nKind == OBJ_NODE && o.nShape >= SHAPE_PLUS_BASE)
            return;
        drawn = true;
        if ((o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE) || o.nKind == OBJ_TEXT) {
            // A picture's stretch is made on a worker thread; the rest of its drawing is
            // the same on every paint and is left to the paint the user waits for. Only
            // what that paint stretches: the stretches kept are bounded, and one made for
            // a picture out of sight could put out one it needs. It stretches a
            // photograph it shows, and every decorated text, shown or not.
            const std::optional<QRect> reach = o.nKind == OBJ_TEXT ? std::nullopt : FigureReach(i);
            if (!area || !reach || reach->intersects(*area)) {
                auto stretch = o.nKind == OBJ_TEXT ? (s_decoTextStretcher ? s_decoTextStretcher(pDC, i) : nullptr)
                                                   : Shapes().m_nodeSub.StretchImageAhead(pDC, i);
                if (stretch)
                    stretching.push_back(std::move(stretch));
            }
        } else if (!DrawObjectOf(pDC, i, options, paint, area, nullptr)) {
            next = count;
            break;
        }
        if (taken.LeftSome())
            return;
        ++next;
        if (!fnGoOn())
            return;
    }
    std::erase_if(stretching, [](const std::unique_ptr<StretchedPictures::Ahead>& s) { return s->Done(); });
    if (stretching.empty())
        phase = Phase::Done;
}

bool CObjectsPaintedAhead::Step(QPainter* pDC, const RenderOptions& options, const TextureCache& textures,
                                const std::function<bool()>& fnGoOn)
{
    if (m->phase == State::Phase::Done || !m->works)
        return false;
    if (!m->DocumentStands()) {
        m->phase = State::Phase::Done;
        return false;
    }
    if (m->phase == State::Phase::CopyRecords) {
        m->CopyRecords(fnGoOn);
        return true;
    }
    if (m->phase == State::Phase::KeepComputation) {
        m->KeepComputed(fnGoOn);
        return true;
    }
    // The paint's records, random sequence and zoom stand in for the document's while it
    // works, and the document's come back after it.
    CDocTables& doc = Doc();
    ObjectWork* const own = doc.m_pObjectWork;
    const float zoom = doc.m_docHeader.fZoom;
    const uint32_t random = CrtState();
    doc.m_pObjectWork = m->works;
    doc.m_docHeader.fZoom = m->zoom;
    CrtSrand(m->random);
    if (m->phase == State::Phase::Draw)
        m->Draw(pDC, options, textures, fnGoOn);
    else
        m->Compute(pDC, fnGoOn);
    m->random = CrtState();
    CrtSrand(random);
    doc.m_docHeader.fZoom = zoom;
    doc.m_pObjectWork = own;
    return m->phase != State::Phase::Done;
}
