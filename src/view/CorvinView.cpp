// The canvas view's life cycle: construction, the bitmaps it owns, the per-document reset
// and coordinates.
#include "view/CorvinView.h"
#include "view/ViewCursor.h"

#include "document/DocTables.h"
#include "document/NewDocumentHeader.h"
#include "graphics/MathSub.h"
#include "platform/DocumentBase.h"
#include "platform/DrawnCursor.h"
#include "platform/FloatToInt.h"
#include "platform/KeptScrollBar.h"
#include "platform/MessageBox.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>

// The view's bitmaps live in the core library; a static library must ask for them (at
// global scope, where the resource's initialiser is declared).
static void EnsureViewResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(view);
        Q_INIT_RESOURCE(cursors);
        return true;
    }();
    (void)done;
}

namespace {

QImage LoadBitmap(const char* path, int cx, int cy)
{
    QImage image(QString::fromLatin1(path));
    if (image.isNull() || image.width() != cx || image.height() != cy)
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

// The cursor table: the desktop's own cursors where they serve, the others drawn for the
// editor (res/cursors, made by tools/cursors) with their hot spots in the PNG text
// "HotSpot". A drawn cursor that cannot be read is the arrow.
void LoadCursors(std::array<QCursor, 31>& cursors)
{
    static const struct {
        int index;
        const char* name;
    } drawn[] = {
        {1, "select"},         {2, "resize-0"},      {3, "resize-1"},   {4, "resize-2"},   {5, "resize-3"},
        {6, "resize-4"},       {7, "resize-5"},      {8, "resize-6"},   {9, "resize-7"},   {10, "turning"},
        {11, "side"},          {12, "point"},        {13, "canvas-width"}, {14, "canvas-height"}, {15, "move"},
        {16, "rotate"},        {17, "radius"},       {18, "zoom-in"},   {19, "zoom-out"},  {20, "pick-colour"},
        {25, "insert"},        {26, "connect"},      {28, "slant"},     {29, "spacing"},   {30, "bend"},
    };
    cursors.fill(QCursor(Qt::ArrowCursor));
    cursors[21] = QCursor(Qt::SizeHorCursor);
    cursors[22] = QCursor(Qt::SizeVerCursor);
    cursors[23] = QCursor(Qt::SizeBDiagCursor);
    cursors[24] = QCursor(Qt::SizeFDiagCursor);
    cursors[27] = QCursor(Qt::IBeamCursor);
    for (const auto& d : drawn)
        cursors[d.index] = ViewDrawnCursor(d.name);
}

} // namespace

QCursor ViewDrawnCursor(const char* name)
{
    EnsureViewResources();
    return LoadDrawnCursor(name);
}

CCorvinView::CCorvinView(QWidget* pParent)
    : QAbstractScrollArea(pParent)
{
    setObjectName(QStringLiteral("CanvasView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every paint covers the whole viewport from the back buffer.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
    viewport()->setAttribute(Qt::WA_NoSystemBackground, true);
    viewport()->setMouseTracking(true);
    // The right-button release opens the view's own menus (OnRButtonUp); no context-menu
    // event reaches the view or its parents.
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    // A scroll repaints both bars with the canvas; kept bars draw a look once, without the
    // raster engine's worker threads (KeptScrollBar.h).
    setHorizontalScrollBar(new CKeptScrollBar(Qt::Horizontal));
    setVerticalScrollBar(new CKeptScrollBar(Qt::Vertical));
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

CCorvinView::~CCorvinView()
{
    ClearUndoLists(*this);
    if (&Host() == this)
        InstallCanvasHost(nullptr);
}

BOOL CCorvinView::PreCreateWindow()
{
    EnsureViewResources();

    LoadCursors(m_ahCursor);

    // The save-under bitmap at the screen's size, so that no drag allocates one.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->size() : QSize(1920, 1080);
    m_saveUnder = QImage(screenSize, QImage::Format_RGB32);
    m_handleSprite[0] = LoadBitmap(":/view/handle-emphasis.png", 20, 20);
    m_handleSprite[1] = LoadBitmap(":/view/handle-normal.png", 20, 20);
    m_consoleFace = LoadBitmap(":/view/console-face.png", 130, 130);
    m_consoleWork = QImage(130, 130, QImage::Format_RGB32);
    m_digits = LoadBitmap(":/view/console-digits.png", 320, 50);
    m_dotBitmap = LoadBitmap(":/view/drag-dots.png", 2, 2);
    // Textures that cannot be cut stay empty and are drawn white; they are cut when a
    // paint first uses one.
    m_apTexture.LoadOnFirstUse();

    const bool ok = !m_saveUnder.isNull() && !m_handleSprite[0].isNull() && !m_handleSprite[1].isNull()
                    && !m_consoleFace.isNull() && !m_consoleWork.isNull() && !m_digits.isNull()
                    && !m_dotBitmap.isNull();
    if (!ok) {
        ShowMessage(30001, this, QString(), MB_ICONERROR);
        return FALSE;
    }

    Doc().m_docHeader.nObjectCount = 0;
    m_nHandleCursor = 0;
    InstallCanvasHost(this);
    m_bCreated = true;
    return TRUE;
}

void CCorvinView::ResetEditingState()
{
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    // A text typed over an object of the document shown before has nowhere to go.
    DiscardInPlaceEditor();
    // The snapshots belong to the document shown before: undo must never bring its
    // objects back under the new document's name.
    ClearUndoLists(*this);
    ResetDragState();
    Doc().m_docHeader.nMainSel = -1;
    Doc().m_docHeader.nSubSel = 99;
    m_bEraseBkgnd = FALSE;
    m_bConsoleHiddenByScroll = FALSE;
}

void CCorvinView::OnInitialUpdate()
{
    // Files and images are taken from the first document shown on.
    viewport()->setAcceptDrops(true);
    DocHeader& h = Doc().m_docHeader;
    h.fZoom = ZoomInRange(h.fZoom);
    UpdateScrollSizes();
    ScrollTo(h.xScroll, h.yScroll);
    ResetEditingState();

    if (m_pDocument && !m_pDocument->GetPathName().isEmpty()) {
        m_bConsoleShown = h.bZoomConsoleAlways;
        const int count = std::clamp(h.nObjectCount, 0, MAX_OBJECTS);
        for (int i = 0; i < count; ++i) {
            Doc().m_pObjectWork[i].bSelected = FALSE;
            Doc().m_pObjectWork[i].nTextLines = 0;
        }
    }
    UpdateZoomConsole();
    emit statusChanged();
    m_bBackDirty = true;
    viewport()->update();
}

void CCorvinView::ResetDocument()
{
    // The document has renewed the tables, set the header's new-document values and
    // loaded the built-in plus objects; what is left is the view's own part.
    SetNewDocumentViewValues(Doc().m_docHeader);
    m_bConsoleShown = TRUE;
    UpdateScrollSizes();
    ScrollTo(0, 0);
    m_bBackDirty = true;
}

void CCorvinView::StoreScrollPosition()
{
    const POINT pt = GetScrollPosition();
    Doc().m_docHeader.xScroll = pt.x;
    Doc().m_docHeader.yScroll = pt.y;
}

BOOL CCorvinView::CreateWorkBitmap(QPainter* pCompatible, int cx, int cy)
{
    return m_work.Create(pCompatible, cx, cy);
}

POINT CCorvinView::GetScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

POINT CCorvinView::CanvasToClient(POINT pt) const
{
    const POINT s = GetScrollPosition();
    return {pt.x - s.x, pt.y - s.y};
}

RECT CCorvinView::ClientToCanvas(RECT rc) const
{
    const POINT s = GetScrollPosition();
    return {rc.left + s.x, rc.top + s.y, rc.right + s.x, rc.bottom + s.y};
}

void CCorvinView::GetViewCenter(POINT& pt) const
{
    const DocHeader& h = Doc().m_docHeader;
    const POINT s = GetScrollPosition();
    const QSize client = viewport()->size();
    const float zoom = h.fZoom;
    pt.x = std::min(TruncToInt(static_cast<float>(client.width() / 2 + s.x) / zoom), h.nCanvasWidth);
    pt.y = std::min(TruncToInt(static_cast<float>(client.height() / 2 + s.y) / zoom), h.nCanvasHeight);
}

BOOL CCorvinView::PickImageColor(int* pIndex, COLORREF* pColor, int x, int y) const
{
    const DocHeader& h = Doc().m_docHeader;
    const POINT pt{x, y};
    for (int i = std::min(h.nObjectCount, MAX_OBJECTS) - 1; i >= 0; --i) {
        if (i != h.nMainSel)
            continue;
        const ObjectRecord& o = Doc().m_pObjects[i];
        if (o.nKind != OBJ_NODE || o.pPicture == 0)
            continue;
        const POINT* box = Doc().m_pObjectWork[i].ptBox;
        if (!CMathSub::IsBetweenLines(pt, box[0], box[1], box[2], box[3])
            || !CMathSub::IsBetweenLines(pt, box[1], box[2], box[3], box[0]))
            continue;
        // What the window shows there, from the back buffer.
        const POINT c = CanvasToClient(pt);
        if (!m_backBuffer.valid(c.x, c.y))
            return FALSE;
        const QRgb rgb = m_backBuffer.pixel(c.x, c.y);
        *pIndex = i;
        *pColor = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
        return TRUE;
    }
    return FALSE;
}
