// The canvas view: the one editing view of the document. It draws the canvas from the
// document tables into a back buffer the size of its viewport with the document renderer
// (background, grid, every object with its text) and its own selection marks over each
// object, then the zoom console; it keeps the zoom and the scroll area, and owns the
// bitmaps the shape painters borrow from it (texture cache, connection-point sprites).
//
// It knows nothing of the application: the main frame hands it its document (which it
// marks modified) and listens to its signals for the status bar and the zoom pane.
//
// Coordinates: the view works in zoomed canvas pixels (document pixels times
// DocHeader::fZoom, truncated toward zero) measured from the canvas origin; client pixels
// are zoomed canvas pixels minus the scroll position. The zoom console alone lives in
// client pixels.
//
// Feedback that the editing code used to draw straight onto the window (rubber bands,
// drag outlines, the hover animation) is an overlay here: a painter function that the
// paint event runs over the back buffer. Nothing is ever read back from the screen; the
// back buffer holds what the window shows under the console and the overlay.
//
// The view is a thin widget: it translates events, keeps the back buffer, the overlay,
// the scroll area, the zoom and the cursor, and redraws. What an edit does to the
// document is a function of src/edit/ over the document tables; the view's share of an
// operation is: undo snapshot, call, redraw. Its editing state (the drag modes and what
// they grabbed) is the plain CanvasEditState it derives from.
//
// Its methods live in files by area, each a few hundred lines at most:
//   CorvinView.cpp           life cycle: construction, buffers, per-document reset,
//                            coordinates, colour picking from the back buffer
//   CorvinViewHost.cpp       the canvas host: redraw, modified flag, status bar, sprites
//   CorvinViewEvents.cpp     event translation: paint, resize, scroll and scroll bars
//   CorvinViewPaint.cpp      painting and the view's marks over each object
//   CorvinViewInsert.cpp     objects made by the insert tools, image files, group inserts
//   CorvinViewZoom.cpp       zoom, scrolling and the zoom console
//   CorvinViewAhead.cpp      the first zoom and scroll notches painted ahead
//   CorvinViewDrag.cpp       drag feedback: the overlay and the save-under copy
//   CorvinViewHitTest.cpp    the hit tests over the view's editing state
//   CorvinViewUndo.cpp       undo and redo over the snapshot store
//   CorvinViewDefaults.cpp   storing an object's look as the default for new objects
//   CorvinViewPane.cpp       the property pane's page, the copy of an edit to the
//                            selection, showing an object by its id
//   CorvinViewHover.cpp      hover cursors, guides, the canvas-edge tooltip and the hover
//                            animation
// and, as the editing is built, one file for each of these:
//   CorvinViewMouse.cpp      press, move and release dispatch over the drag modes
//   CorvinViewKeys.cpp       keyboard, mouse wheel and Esc
//   CorvinViewEdit.cpp       the view's edit commands (arrangement, alignment, texts)
//   CorvinViewClipboard.cpp  copy, cut and paste
//   CorvinViewDrop.cpp       dropped files, images and web images
//   CorvinViewText.cpp       the in-place text editor (its widget: MyEdit.cpp)
// Selection marks are SelectionMarks.cpp.
#pragma once

#include "document/CanvasHost.h"
#include "decotext/DecoFrame.h"
#include "document/Records.h"
#include "edit/ArcCommands.h"
#include "edit/HitTest.h"
#include "edit/HoverAnimation.h"
#include "edit/UndoStore.h"
#include "graphics/TextureCache.h"
#include "graphics/WorkBitmapPair.h"
#include "platform/UrlDownload.h"
#include "shapes/DocumentRenderer.h"
#include "view/CanvasDamage.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

class CBalloonTip;
class CMyEdit;
class CDocumentBase;
class QKeyEvent;
class WaitCursor;
class QMimeData;
class QMenu;
class QPainter;
class QWheelEvent;
struct GroupInsert;
struct NewObject;

// The code below the view reaches it as the canvas host (undo snapshot, redraw, modified
// flag, status bar, position label, the bitmaps it lends, its marks over the objects)
// and through the drag state the view carries as CanvasEditState; the view installs
// itself as the host when it is created. Its undo and redo lists are the UndoLists it
// derives from.
class CCorvinView : public QAbstractScrollArea, public CCanvasHost, public CanvasEditState, public UndoLists {
    Q_OBJECT
public:
    explicit CCorvinView(QWidget* pParent = nullptr);
    ~CCorvinView() override;

    // ---- Life cycle (CorvinView.cpp)
    // Makes the buffers and caches and installs the view as the canvas host; FALSE (after
    // message 30001) when one cannot be had.
    BOOL PreCreateWindow();
    // The document the view shows: it is marked modified by the view's changes, and one
    // with a file name keeps its stored console setting when it is shown. Null (no
    // document yet) counts as a new document that nothing marks.
    void SetDocument(CDocumentBase* pDocument) { m_pDocument = pDocument; }
    BOOL IsCreated() const { return m_bCreated; }
    // Per document, new or opened: a zoom outside 0.08 .. 4 (a damaged file) taken into
    // that range, scroll sizes and position from the header, the editing state reset,
    // the console and the status bar refreshed.
    void OnInitialUpdate();
    // The view's part of a new document: the header's view defaults, the console shown
    // and the scroll area of the new canvas. The document has already renewed the tables
    // and loaded the built-in plus objects.
    void ResetDocument();
    // Stores the scroll position into the header (before a save).
    void StoreScrollPosition();

    // The canvas painted out of sight, a few objects a slice, where the user's first
    // actions would show it: where it lies (the first selection's redraw), a zoom a notch
    // in or out, a scroll a notch down or up. The action then finds ready what its paint
    // makes the first time (CObjectsPaintedAhead); nothing shown changes. One slice goes
    // on with the paint held in `ahead`, begun when empty, for a few milliseconds; TRUE
    // while work is left.
    enum class AheadPlace { Here, ZoomIn, ZoomOut, ScrollDown, ScrollUp };
    bool PaintAheadSlice(AheadPlace place, std::unique_ptr<CObjectsPaintedAhead>& ahead);
    // One look of a scroll bar the place's zoom or scroll gives it, drawn and kept out of
    // sight: TRUE when one was drawn now, FALSE when the bars' looks there are kept
    // already (or the place shows no other).
    bool KeepScrollBarLookAhead(AheadPlace place);
    // The image a limited redraw paints on, written through a few rows a slice from row
    // nNextRow on (0 to begin) so that all of its memory is in place: a first redraw that
    // finds its rows never written waits for the system to give it each page. TRUE while
    // rows are left.
    bool TouchRedrawImageAhead(int& nNextRow);
    // What the image a limited redraw paints on holds (tests look at its memory).
    const QImage& RedrawImage() const { return m_redrawImage; }

    // Replaces the work bitmap by one of the given size for the painter's device; its
    // painter is m_work.DC(). FALSE, and no work bitmap, when it cannot be made.
    BOOL CreateWorkBitmap(QPainter* pCompatible, int cx, int cy);

    // Zoomed canvas point to client point, client rectangle to zoomed canvas rectangle.
    POINT CanvasToClient(POINT pt) const;
    RECT ClientToCanvas(RECT rc) const;
    // The scroll position in zoomed canvas pixels.
    POINT GetScrollPosition() const override;
    // The centre of the client area in document pixels, kept on the canvas.
    void GetViewCenter(POINT& pt) const;

    // The picture under the zoomed point inside the selected image object, read from the
    // back buffer (what the window shows under the console). FALSE when the point is not
    // inside the main selection's image.
    BOOL PickImageColor(int* pIndex, COLORREF* pColor, int x, int y) const;

    // ---- The canvas host (CorvinViewHost.cpp)
    CanvasEditState& EditState() override { return *this; }
    // Redraw at once (the back buffer is drawn again) and mark the document modified.
    void RedrawNow() override;
    void SetModifiedFlag() override;
    // Signals statusChanged.
    void RefreshStatusBar() override;
    // The "x, y" label of a dragged point (see ::DrawPositionLabel).
    void DrawPositionLabel(QPainter* pDC, int x, int y) override;
    // The view's marks over an object as the renderer draws it (CorvinViewPaint.cpp).
    void DrawObjectMarks(QPainter* pDC, int nIndex, CanvasMarkStage stage) override;
    SIZE GetClientSize() const override;
    // Signals informationText as a guide.
    void ShowGuide(const QString& strGuide) override;

    // ---- Undo and redo (CorvinViewUndo.cpp)
    // The snapshot before a change (PushSnapshot): one per user action, taken by the code
    // that makes the change. A failure is reported once; the change goes ahead.
    void PushUndo() override;
    QString TakeUndoSnapshot() override;
    void KeepUndoSnapshot(const QString& strPath, bool bKeep) override;
    // One step back (bUndo) or forward, then the restored document is shown: nothing
    // selected, its zoom and canvas size, the scroll position kept. Nothing while a text
    // is edited in place.
    void UndoRedo(BOOL bUndo);

    // ---- Defaults for new objects (CorvinViewDefaults.cpp)
    // The main selection's look (command 368) or its text rectangle's (460) stored in
    // the settings, after the question.
    void StoreObjectDefaults();
    void StoreTextDefaults();

    // ---- Overlay in place of drawing on the window (CorvinViewDrag.cpp)
    // The feedback painter, run in client pixels over the back buffer by every paint;
    // rc is the client rectangle it covers (m_rcSaveUnder). Replaces the previous one.
    void SetOverlay(std::function<void(QPainter*)> fnPaint, const RECT& rc) override;
    // Erases the feedback: the area of m_rcSaveUnder shows the back buffer again. Does
    // nothing while the rectangle is empty; callers empty it themselves when done.
    void RestoreSaveUnder(QPainter* pDC = nullptr);
    // Copies the back buffer's pixels of the client rectangle into the save-under bitmap
    // at its origin and records the rectangle (for feedback that blends with the canvas).
    void SaveUnder(const RECT& rc);

    // ---- Inserting objects (CorvinViewInsert.cpp)
    // What inserting asks of the application: the current insert tool, the image file
    // for the image tool (empty when cancelled), and the insertion of decoration frame
    // n at a document rectangle. Empty ones give edit mode, a cancel and no frame.
    struct InsertLink {
        std::function<int()> fnInsertTool;
        std::function<QString()> fnAskImageFile;
        std::function<BOOL(int nFrame, int x1, int y1, int x2, int y2)> fnInsertDecoFrame;
    };
    void SetInsertLink(InsertLink link) { m_insertLink = std::move(link); }
    const InsertLink& GetInsertLink() const { return m_insertLink; }
    // Creates what the current insert tool makes at the document rectangle (x1, y1) -
    // (x2, y2), or at the point (x1, y1) in its default size when x2 and y2 are -1: one
    // undo snapshot, the new object(s) selected, the view redrawn. TRUE when made.
    BOOL InsertByMode(int x1, int y1, int x2, int y2);
    // The ribbon gallery's decorated text of preset nPreset, centred on what the view
    // shows, after one undo snapshot; selected and shown. FALSE when the table is full
    // (message 30163) or its picture cannot be built.
    BOOL Insert3DText(int nPreset);
    // Decoration frame nPreset (0..21) over the document rectangle, or centred at (x1, y1)
    // when x2 and y2 are -1, with the frame panel's cut-out switches; one undo snapshot,
    // selected and shown. FALSE for a preset outside 0..21 (nothing happens) or a full
    // table (the snapshot stays).
    BOOL InsertDecoFrame(int nPreset, int x1, int y1, int x2, int y2, const DecoFrameSwitches& sw);
    // Flare nFlare (0..26) of the ribbon's gallery centred at (x, y), with (x, y)-(x2, y2)
    // as its rectangle: one undo snapshot, the new image node alone selected and shown.
    // FALSE with message 30102 for a flare that does not exist (nothing changed), FALSE
    // for a full table (the snapshot stays).
    BOOL InsertFlare(int nFlare, int x, int y, int x2, int y2);
    // The common creator (edit/InsertObject.h); with bSelect the new object becomes the
    // main selection and the view is redrawn, otherwise the caller does that. FALSE when
    // refused (the table is full).
    BOOL AddObject(const NewObject& obj, BOOL bSelect);
    // The image file as a new image node at m_ptInsert (then reset) or in the middle of
    // the view; the message of LoadImageOrTell when it cannot be loaded (naming strShown,
    // else the path). format: its type or extension.
    BOOL InsertImageFile(const QString& path, const QString& format, const QString& strShown = QString());
    // Nothing selected any more, the view redrawn (nothing happens without a main
    // selection); signals selectionCleared.
    void ClearSelection();

    // ---- Painting (CorvinViewPaint.cpp)
    // The whole client area: the back buffer drawn again when it is out of date, copied
    // to pDC (client pixels), then the console and the overlay. `painted` is the part of
    // the client area the paint event covers (empty: all of it).
    void OnDraw(QPainter* pDC, const QRegion& painted = QRegion());
    // After a paint of the window's `painted` region: what the window shows now.
    void NoteWindowPaint(const QRegion& painted);
    // Draws the document into the back buffer (background, grid, objects, margins).
    void RenderBackBuffer();
    const QImage& BackBuffer() const { return m_backBuffer; }
    // Every object as the screen shows it, with the view's marks. pDC paints zoomed
    // canvas pixels. (Export, printing and the clipboard bitmap draw with the document
    // renderer alone.)
    void DrawObjects(QPainter* pDC);
    // How the screen is drawn: the "SYS" grid switch, the connection-point sprites, the
    // text edited in place.
    RenderOptions ScreenOptions();
    // Erases only right after a zoom change; reports whether it erased.
    BOOL OnEraseBkgnd();

    // ---- Context menus (CorvinViewMenus.cpp)
    // The right-button release at the client point: the console, or what lies under the
    // pointer selected, and its popup opened centred on the point (nothing right of or
    // below the canvas). The open menu is m_pContextMenu until it closes.
    void OnRButtonUp(unsigned nFlags, const QPoint& point);
    // Popup nPopup (view/ViewMenuTables.h) with its items greyed and ticked from the
    // current state; each item sends its command to OnCommand.
    std::unique_ptr<QMenu> BuildContextMenu(int nPopup);
    QPointer<QMenu> m_pContextMenu;

    // ---- Keyboard, mouse wheel and Esc (CorvinViewKeys.cpp)
    // The command of the view's shortcut for the key (Ctrl+F, E, A, B, C, X, V, T, M and
    // Delete), 0 for another key.
    static int ViewAcceleratorCommand(const QKeyEvent* event);
    // The key is the shortcut of an enabled action added to the view.
    bool HoldsShortcutAction(const QKeyEvent* event) const;
    // A key press or shortcut override: the view's shortcuts (while no text is edited
    // in place), Tab, Shift+Tab and the arrows. TRUE when the view took the key.
    bool OnKeyEvent(QKeyEvent* event);
    // Tab: the sides of the main selection cycle (0..3, wrapping) while one is selected;
    // else the next (bBack: previous) object becomes the only and main selection and is
    // scrolled into view. The document is not marked modified.
    void CycleSelEdge(BOOL bBack);
    void SelectNextObject(BOOL bBack);
    // Exactly one object selected, and it is an arc.
    BOOL IsSingleArcSelected() const;
    // An arrow key's step in screen pixels: the active console, a grabbed arc pattern,
    // a node's adjustment handle, an arc's point or end, the text rectangles or the
    // selection moves by it, each with its undo snapshot.
    void NudgeSelection(int dx, int dy);
    // nDelta added to the font size of every selected object with a text (never below
    // 1); no undo snapshot.
    void StepFontSize(int nDelta);
    // The topmost object whose text box holds the zoomed canvas point, -1 none.
    int FindTextBoxAt(int x, int y) const;
    // One wheel notch at the client point with the key-state word (edit/KeyInput.h):
    // FALSE when it scrolled and the default handling is to follow.
    BOOL OnMouseWheel(unsigned nKeyState, bool bTowardsUser, POINT client);
    // The vertical scroll position a plain wheel notch over the canvas leaves: the notch's
    // own step, then the scroll bar's (the default handling that follows it).
    int ScrollAfterWheelNotch(bool bTowardsUser) const;
    // Esc: a drag in progress cancelled (the insert tool given up with it), nothing
    // selected.
    void CancelMode();
    // The arrow over the canvas, as in edit mode with nothing under the pointer.
    void ShowArrow();
    int m_nWheelRest = 0; // wheel units short of a whole notch

    // ---- The view's edit commands (CorvinViewEdit.cpp): arrangement, alignment,
    // selection and the arc popups. Each ends, where it changed something, by redrawing
    // at once, marking the document modified and refreshing the status bar.
    // The popup commands among them; FALSE for another command.
    bool OnEditCommand(int nID);
    // Delete (key and popups): asks first; in text-rectangle mode the texts go instead.
    void OnDelete();
    void DeleteSelected();
    void DeleteText();
    // The selection in front of (bFront) or behind the others; TRUE when the order was
    // changed. No undo snapshot.
    BOOL MoveToFrontBack(BOOL bFront);
    void SwapPositions();
    // Turned to nDegrees counterclockwise, or by it with bAdd.
    void RotateSelection(BOOL bAdd, int nDegrees);
    void ReverseSelection(BOOL bVertical);
    // The frame takes the snapshot before these four.
    void AlignEdges(int nEdge);
    void AlignCenters(BOOL bVertical);
    void DistributeEvenly(BOOL bVertical);
    void MatchSize(BOOL bWidth, BOOL bBoth);
    void PullIntoCanvas();
    void SelectByKind(int nKind);
    void ApplyToSelectedNodes(int nMode);
    void CopyArcPattern();
    void ApplyArcPattern();
    void CopyArcEnds();
    void ApplyArcEnds();
    // nChoice: END_START, END_END or END_OTHER (edit/ArcCommands.h).
    void SelectArcEnd(int nChoice);
    void SwapEndAttributes(BOOL bMainOnly);
    void CopyEndToEnd(int nFrom, int nTo);
    void ReverseArcDirection();
    void StraightenArc();
    // A copied arc pattern and copied end attributes wait here for their apply command,
    // which uses them once; an insertion or a swap cannot touch them.
    BOOL m_bArcPatternCopied = FALSE;
    BOOL m_bArcEndCopied = FALSE;
    ArcPatternBlock m_arcPatternCopy;
    std::array<ArcEnd, 2> m_arcEndCopy{};

    // ---- Zoom, scrolling and the console (CorvinViewZoom.cpp)
    void SetZoom(float fZoom);
    void ZoomBy(int n);
    void UpdateScrollSizes();
    // The scroll area's total size in zoomed pixels.
    QSize GetTotalSize() const { return m_sizeTotal; }
    void UpdateZoomConsole();
    POINT ClampConsolePosition(int x, int y) const;
    // Where the console is drawn and hit: its stored place (DocHeader::xZoomConsole,
    // yZoomConsole) kept inside the client area, as ClampConsolePosition keeps it. A
    // window smaller than the one it was placed in shows it nearer.
    POINT ConsoleCentre() const;
    // The ring about the console at c (client pixels) while the console is active.
    void DrawConsoleRing(QPainter* pDC, POINT c);
    // The client pixels the console, shown where the header puts it, and its ring draw on.
    QRect ConsoleReach() const;
    // Scroll-bar notifications: bEnd is the end of a scroll (the button released).
    void OnHScroll(bool bEnd);
    void OnVScroll(bool bEnd);
    void OnConsoleTopLeft();
    // The console always shown, or shown only while the pointer reaches it: toggled.
    void OnZoomConsoleAlways();
    void OnZoom10();
    void OnZoom25();
    void OnZoom50();
    void OnZoom100();
    void OnZoom200();
    void OnZoom300();
    void OnZoom400();
    void OnZoomFit();
    // The view's commands; FALSE for a command the view does not handle.
    bool OnCommand(int nID);
    // The composite of the console face and the zoom digits (client drawing keys it).
    const QImage& ConsoleComposite() const { return m_consoleWork; }
    const QImage& DigitStrip() const { return m_digits; }

    // The 20 x 20 connection-point sprites, black transparent: 0 emphasised, 1 normal.
    const QImage* GetHandleSprite(int nWhich) const override;
    // The 400 textures of the atlas as tiles, each also turned (fills, plus-object blocks
    // and the canvas background make their texture brushes from it).
    const TextureCache* GetTextureCache() const override { return &m_apTexture; }

    // ---- Hit tests (CorvinViewHitTest.cpp): those of edit/HitTest.h over the view's
    // editing state, view points unless said otherwise
    // The zoom console at the client point (ConsoleHit); the pointer on the face shows a
    // console that is hidden.
    int HitTestZoomConsole(BOOL bActivate, int x, int y);
    int HitTestEditHandles(POINT pt) const;
    int HitTestBoxHandles(BOOL* pObjectBox, POINT pt);
    int HitTestTextRectRing(POINT pt);
    int HitTestNodeRing(POINT pt);
    BOOL HitTestArcRing(POINT pt);
    // With bSelect the object becomes the main selection, redrawn when that changes it.
    BOOL HitTestTextRectRadiusHandle(BOOL bSelect, POINT pt);
    BOOL HitTestNodeRadiusHandle(BOOL bSelect, POINT pt);
    BOOL HitTestArcRadiusHandle(BOOL bSelect, POINT pt);
    // While an arc end is dragged, a connection point exactly 9 pixels away takes the
    // pointer onto itself.
    ObjectHit HitTestObjects(BOOL bSkipMain, POINT pt);

    // ---- Hover (CorvinViewHover.cpp): cursor, guide and animation with no drag running
    // What the hover asks of the application: the guide switch ("SYS" "DspGuide") and
    // the status bar's information text, the "CURSOR" pane, the comets ("PlayAnime",
    // "SpeedAnime"), whether the manual window covers a screen point, and the seed of
    // the comets' random sizes (the time when empty). Empty ones: no guides, no pane,
    // no animation.
    struct HoverLink {
        std::function<BOOL()> fnGuidesOn;
        std::function<void(const QString&)> fnShowGuide;
        std::function<int()> fnPlayAnime;
        std::function<int()> fnSpeedAnime;
        std::function<bool(const QPoint& ptGlobal)> fnHelpCovers;
        std::function<uint32_t()> fnSeed;
        // Sends pixels of the top-level window's image to the display straight
        // (platform/WindowPixels.h); false when it cannot. No rectangles asks whether it can.
        std::function<bool(QWidget* pWindow, const QImage& image, std::span<const QRect> rects)> fnSendPixels;
    };
    void SetHoverLink(HoverLink link) { m_hoverLink = std::move(link); }
    const HoverLink& GetHoverLink() const { return m_hoverLink; }
    // The pointer at the client point with no drag in edit mode: the cursor, the guide,
    // the canvas-edge tooltip and the animation (edit/HoverRules.h).
    void OnHover(unsigned nFlags, const QPoint& point);
    // The "CURSOR" pane for the view point: its document position on the canvas.
    void ShowCursorPosition(POINT pt);
    // Comets about object n for the pointer at the view point (x, y); TRUE when they run.
    // The caller sets m_nHoverObject.
    BOOL StartHoverAnimation(int n, int x, int y);
    // The comets erased, the timer stopped, m_nHoverObject -1. Before every press, key,
    // command, menu and dialog, and when the pointer leaves.
    void StopHoverAnimation() override;
    // One frame: the previous one erased, the next painted over m_rcHoverArea; then each
    // comet one step on.
    void DrawHoverAnimation();
    // The frame's region painted into the top-level window's image and sent to the display
    // at once, outside the widgets' repaint; false, and nothing painted, where the frame
    // must go through a repaint of the viewport.
    bool PaintFrameIntoWindow(const QRegion& frame);
    // The top-level window a frame within `frame` (client pixels) is painted into and sent
    // to the display from, outside the widgets' repaint; null where nothing can be sent
    // straight or anything else could show within the frame.
    QWidget* FrameWindow(const QRegion& frame);
    // The frame's parts (client pixels) written into the top-level window's image as the
    // pixels under the comets (HoverUnder) with fnLayDots(image, where the client's top
    // left lies in it, within) laying the dots over them, and sent to the display, with no
    // painter; false, and nothing painted, where anything else draws within the parts or
    // the pixels cannot be written so.
    bool PaintFrameStraight(const std::array<QRect, HOVER_ELEMENTS>& parts,
                            const std::function<void(QImage&, QPoint, const QRect&)>& fnLayDots);
    // A tick of the animation's timer: the comets moved on by the steps due since the
    // last frame, the next frame drawn.
    void TickHoverAnimation();
    void StepHoverComets(int nSteps);
    // Each comet's box: the pixels its trail's dots at their steps cover, within
    // m_rcHoverArea (empty when every dot is hidden).
    std::array<QRect, HOVER_ELEMENTS> HoverTrailBoxes() const;
    int m_nTimerId = 0;                                // the animation's timer, 0 none
    int m_nHoverStepMs = 0;                            // the comets' pace: one step each
    QElapsedTimer m_hoverClock;                        // since the animation started
    int64_t m_nHoverStepsTaken = 0;                    // steps taken since it started
    std::array<QRect, HOVER_ELEMENTS> m_arcHoverTrail{}; // each comet's box in the last frame
    std::array<int, HOVER_ELEMENTS> m_anHoverStep{};   // each comet's head on its orbit
    std::array<HoverOrbit, HOVER_ELEMENTS> m_aptHover{};
    int m_nHoverElements = 0;
    RECT m_rcHoverArea{};                              // client pixels the comets cover
    CBalloonTip* m_toolTip = nullptr;                  // the canvas-edge tooltip

    // ---- Mouse editing (CorvinViewMouse.cpp): the left button's press, move and
    // release and the double click at a client point, with the key flags of the message
    // (MK_LBUTTON, MK_SHIFT, MK_CONTROL, edit/ClickSelection.h). A press starts at most one
    // drag mode (CanvasEditState); the release that ends it clears it.
    void OnLButtonDown(unsigned nFlags, const QPoint& point);
    void OnMouseMove(unsigned nFlags, const QPoint& point);
    void OnLButtonUp(unsigned nFlags, const QPoint& point);
    // The pointer left the client area (while no button holds it).
    void OnMouseLeave();
    // Redraw at once; with bModified the document is marked modified; the status bar.
    void Redraw(BOOL bModified);
    // The object selected and made the main selection; property pane and redraw.
    void SelectAsMain(int nObject);
    // A press on object n (bTextPart: its separated text rectangle): the selection rules
    // of edit/ClickSelection.h, then the drag by what was grabbed. Returns TRUE.
    BOOL SelectAndBeginDrag(int nObject, unsigned nFlags, BOOL bTextPart, POINT client);
    // One of the view's cursors over the client area (a pressed button holds the pointer
    // for the view by itself: that is the capture).
    void CaptureWithCursor(const QCursor& cursor);

    // ---- Text commands (CorvinViewTextCommands.cpp; the record changes are
    // edit/TextCommands.h). Each that changed something redraws at once, marks the
    // document modified and refreshes the status bar.
    // The text commands among the view's commands; FALSE for another command.
    bool OnTextCommand(int nID);
    // The text dialog on the main selection's text, stored into the main selection or,
    // when the user says so, every selected object; TRUE when a text was stored.
    BOOL EditText();
    void AlignTextLeftTop();
    void SetTextOnly();
    void CenterTextRect();
    void ToggleBold();
    void FitBoxToText();
    void SelectObjectOfText();
    void CenterTextRectOnObject(BOOL bVertical);
    // Copy, cut and paste in the open in-place editor; nothing without one.
    bool OnEditorClipboard(int nID);
    // ---- The in-place text editor (CorvinViewText.cpp), view points unless said
    // A double click on a node or an arc selects it alone and opens the editor over its
    // text; on the empty canvas it shows the pane; a decorated text opens nothing.
    void OnLButtonDblClk(unsigned nFlags, const QPoint& point);
    // Opens the editor over object n (edit/InPlaceText.h gives its rectangle m_rcEdit);
    // an editor already open is dropped without storing. FALSE, and no editing open,
    // when the editor cannot be set up.
    BOOL BeginInPlaceEdit(int n);
    // Closes the editor and stores its text (StoreInPlaceText, one undo snapshot when
    // the text changed); the document is marked modified. Without an editor nothing is
    // stored.
    void EndInPlaceEdit();
    // Whether the open editor's text may be stored: TRUE without an editor, or when every
    // character can be kept as Shift-JIS, or when the user answers "はい" to the question
    // that names those that cannot (ConfirmUnkeptCharacters). FALSE: the user goes back
    // to the text, and the editor has the focus again.
    bool ConfirmInPlaceText();
    // When an editor is open (before a save, a new document, or a command that changes
    // objects, the selection kept): ConfirmInPlaceText, then EndInPlaceEdit, and the
    // status bar's count goes. FALSE when the user went back to the text: the editor
    // stays open and nothing is stored.
    bool CommitInPlaceEdit();
    // A press on the canvas beside the open editor (off its handles, or with the right
    // button): the selection is cleared and the text stored, as CommitInPlaceEdit does.
    // FALSE when the user went back to the text.
    bool PressBesideInPlaceEditor();
    // The outline of the editor's rectangle with handle m_nEditHandle dragged to pt;
    // m_rcDragResult receives it in client pixels.
    void DrawEditRectFeedback(POINT pt);
    // The release of that drag: the editor takes the rectangle of the last outline.
    // FALSE when the pointer never moved.
    BOOL ResizeEditRect();
    CMyEdit* m_pEdit = nullptr; // the editor while open

    // ---- The node property dialog (CorvinViewNodeDlg.cpp)
    // Command 402 "プロパティ(&P)" of the node and image popups; FALSE for another command.
    bool OnNodeDlgCommand(int nID);
    // One undo snapshot, then the node dialog on the main selection; the property pane
    // shows the node's page again afterwards. Nothing without a main selection node.
    void OnNodeProperties();

    // ---- The property pane (CorvinViewPane.cpp)
    // The property pane shows the page of the current selection (bShow) or an empty page,
    // and is made visible: the view signals propertyPageRequested.
    void UpdatePropertyPane(BOOL bShow);
    void ShowEmptyPropertyPane();
    // A property edit the pane wrote into the main selection goes to every other selected
    // object (attribute code nCode, edit/CopyAttribute.h). The caller takes the undo
    // snapshot and redraws.
    void CopyAttributeToSelection(int nCode);
    // Scrolls to the object with id nId and makes it the only and main selection.
    void SelectObjectById(int nId);
    // Scrolls so that the zoomed canvas point is in the middle of the client area, along
    // each direction that has a scroll bar; nothing when the whole canvas shows.
    void ScrollToShow(int x, int y);

    // ---- The view page's canvas settings (CorvinViewCanvasSettings.cpp): each stores
    // through edit/CanvasSettings.h, redraws at once and marks the document modified.
    // The canvas size (never below where the objects end); the scroll sizes follow and
    // the view goes back to the stored scroll position. The status bar stays.
    void ApplyCanvasSize(int nHeight, int nWidth);
    // The background becomes solid in colour cr; the status bar follows.
    void ApplyBackgroundColor(COLORREF cr);
    // The frame colour (CLR_NONE_VALUE: no frame); the status bar follows.
    void ApplyFrameColor(COLORREF cr);

    // ---- Editing operations the mouse calls, each in the file of its drag (band,
    // console, canvas edge, move, resize, rotate, arc moves). View points unless said.
    void DrawBandFeedback(POINT pt);
    BOOL SelectObjectsInBand(RECT rcBand);
    BOOL SelectTextRectsInBand(RECT rcBand);
    void AutoScrollAtEdge(POINT client);
    void ZoomByConsoleRing(POINT client);
    void DrawConsoleMoveFeedback(POINT client);
    BOOL MoveZoomConsole(int x, int y, int dx, int dy);
    void DrawCircleRadiusFeedback(POINT pt);
    void SetRadiusFromDrag(int x);
    void RotateByRingDrag(int x, int y);
    void DrawResizeFeedback(BOOL bObjectBox, POINT pt);
    void ResizeByHandle(BOOL bObjectBox, int x, int y);
    void DrawTextRectMoveFeedback(POINT pt);
    BOOL MoveTextRect(int x, int y, int dx, int dy);
    void DrawNodeMoveFeedback(POINT pt);
    BOOL MoveNode(int x, int y, int dx, int dy, BOOL bNested) override;
    BOOL ConnectByDrop(int t);
    // Arc, arc-end and pattern drags and their offset forms (CorvinViewMoveArc.cpp; the
    // moves are edit/MoveArcs.h). Every arc release resets the hot targets.
    void DrawArcEndFeedback(POINT client);
    void MoveArcEnd(int x, int y, int dx, int dy);
    void DrawArcMoveFeedback(POINT client);
    BOOL MoveArc(int x, int y, int dx, int dy, BOOL bNested) override;
    void DrawPatternMoveFeedback(POINT client);
    BOOL MoveArcPattern(int x, int y, int dx, int dy);
    void DrawCanvasWidthFeedback(POINT pt);
    void DrawCanvasHeightFeedback(POINT pt);
    void ResizeCanvasByDrag(BOOL bWidth, POINT pt);

    // ---- Dropped files, images and web images (CorvinViewDrop.cpp; what a drag holds
    // and the link pipeline are edit/DropData.h and edit/UrlImage.h). Client points.
    // What dropping asks of the application: the file chosen for command 540 (empty when
    // cancelled). Empty: a cancel.
    struct DropLink {
        std::function<QString()> fnAskChangeImageFile;
    };
    void SetDropLink(DropLink link) { m_dropLink = std::move(link); }
    const DropLink& GetDropLink() const { return m_dropLink; }
    // A drop at the client point: an image link is downloaded and inserted (or replaces
    // the image node under the pointer), else dropped files, else a bitmap. The insert
    // point is forgotten afterwards whether the drop used it or not.
    void OnDrop(const QMimeData* pData, const QPoint& client);
    // The dropped files: each image file a new image node, the first at the drop point;
    // on an image node the first image file replaces its picture after the question.
    void OnDropFiles(const QStringList& paths, const QPoint& client);
    // Message 30012; on Yes node n made the main selection and its picture replaced from
    // the file (strShown: what messages name it by, see LoadImageOrTell).
    BOOL ConfirmReplaceImage(int n, const QString& path, const QString& format, const QString& strShown = QString());
    // The main selection's picture from the file, its box kept, after an undo snapshot.
    // The file is read before the old picture goes: on failure (the message of
    // LoadImageOrTell) the node keeps it and no snapshot is taken.
    BOOL ReplaceSelectedImage(const QString& path, const QString& format, const QString& strShown = QString());
    // The downloaded link inserted at the pointer, or replacing the image node under it.
    void OnDropData(const QByteArray& url, QString type);
    // The link downloaded into a file of this process in the work folder, ending in "." +
    // its type (set from what came); message 30076 and empty on failure.
    QString DownloadUrlToTemp(const QByteArray& url, QString& type);
    // A dropped bitmap saved as "tmp.jpeg" in the work folder and inserted; a refusal
    // names the dropped picture, not that file.
    BOOL InsertDroppedBitmap(const QImage& image);
    // The picture of an image file of type or extension format, with its size and key;
    // null after its message (the wait cursor ended first), which names strShown (the
    // link of a download) or else the path: 30013 with its size when it is larger than
    // the editor decodes, the budget's 30013 when it would pass the document's picture
    // budget (by its header, then as the picture made; in place of object nReplaced's
    // picture unless -1), 30029 with the cause when it cannot be read or has no pixels
    // (CorvinViewInsert.cpp).
    std::shared_ptr<Picture> LoadImageOrTell(WaitCursor& wait, const QString& path, const QString& format, int& w,
                                             int& h, COLORREF& crKey, const QString& strShown = QString(),
                                             int nReplaced = -1);
    // A new image node of the picture centred on the document point, made the main
    // selection (CorvinViewInsert.cpp).
    BOOL AddImageNode(const std::shared_ptr<Picture>& picture, int w, int h, COLORREF crKey, POINT pt);
    // Command 540: the main selection's picture from a file the user chooses.
    void OnChangeImage();
    // The commands above among the view's commands; FALSE for another command.
    bool OnDropCommand(int nID);
    DownloadLimits m_downloadLimits;
    DropLink m_dropLink;

    // ---- Members (see the comments; other editing code uses them) ------------------
    QImage m_saveUnder;        // pixels under m_rcSaveUnder, at its origin
    QImage m_backBuffer;       // the canvas as the window shows it, viewport-sized
    QImage m_consoleFace;      // 130 x 130, keyed on 0xFFF7FF
    QImage m_consoleWork;      // face plus digits
    QImage m_consoleKeyed;     // the composite with its key made transparent
    QImage m_digits;           // 320 x 50 strip, keyed on 0x808000
    WorkBitmapPair m_work;     // made on demand by CreateWorkBitmap
    std::array<QImage, 2> m_handleSprite;
    QImage m_dotBitmap;        // 2 x 2 pattern of the drag feedback
    TextureCache m_apTexture;  // cut from the atlas once; an empty slot draws white
    std::array<QCursor, 31> m_ahCursor;

    RECT m_rcSaveUnder{};
    BOOL m_bEraseBkgnd = FALSE;
    BOOL m_bConsoleShown = FALSE;
    BOOL m_bConsoleHiddenByScroll = FALSE;

    // ---- Clipboard copy, cut and paste (CorvinViewClipboard.cpp; the object file is
    // edit/ObjectFile.h, what a paste makes edit/ClipboardPaste.h). A copy puts one
    // clipboard entry holding the text "[OBJ]" (the object file holds the copy) and a
    // bitmap of the selection for other programs.
    // The clipboard commands (32792, 694, 32786, 434); FALSE for another command.
    bool OnClipboardCommand(int nID);
    // Copy: message 30003 when nothing is selected or the file cannot be written.
    void OnCopyObjects();
    // Cut: the copy, then the selection deleted; nothing while a text is edited in place.
    void OnCutObjects();
    // Ctrl+V: objects 10 pixels right of and below their copies, a text or a bitmap at
    // the paste point or in the middle of the view.
    void OnPasteKey();
    // The canvas popup's paste: objects onto the clicked point.
    void OnPasteHere();
    // What a paste would take: edit/ClipboardPaste.h's ClipboardKind.
    int GetClipboardKind() const;
    QString GetClipboardText() const;
    // The selected objects into the object file and onto the clipboard; FALSE when
    // nothing is selected or the file cannot be written.
    BOOL CopySelection();
    // The object file's objects pasted, moved by (dx, dy) document pixels or, for (0, 0),
    // onto the paste point.
    void PasteObjects(int dx, int dy);
    // The clipboard's text as text objects (one, or one per line after the question);
    // nothing when the user declines to have characters Shift-JIS cannot keep become "?".
    void PasteText();
    // The clipboard's bitmap as a new image node.
    void PasteBitmap();
    // Image node n's picture as the screen shows it (size, mirrors, angle), null when it
    // has none.
    QImage CopyImageBitmap(int n);
    // Draws image node n's picture into the work bitmap at its shown size, mirrored and
    // turned as shown (corners uncovered by the turn in 0xFFF7FF); the size drawn comes
    // back through pWidth and pHeight. FALSE when it has no picture or no work bitmap
    // can be had.
    BOOL RenderImageObject(QPainter* pCompatible, int n, int* pWidth, int* pHeight);
    // The work bitmap's top-left cxSrc x cySrc pixels stretched into a new work bitmap
    // of cx x cy. FALSE when that cannot be made.
    BOOL ResizeWorkBitmap(QPainter* pCompatible, int cxSrc, int cySrc, int cx, int cy);
    // The canvas area around the selected objects drawn at zoom 1 (other objects lying
    // there included); null when the area holds no canvas pixel.
    QImage CopySelectionBitmap();
    // The point a text or bitmap is pasted at, in document pixels: the paste point
    // (which is then forgotten) or the middle of the view.
    POINT TakePastePoint();

    // ---- The node and image popups (CorvinViewImageCommands.cpp; the record changes
    // are edit/ImageCommands.h)
    // The popup commands 700, 480, 481, 486, 621, 967, 981, 536 and 620; FALSE for
    // another command.
    bool OnImageCommand(int nID);
    void ImageActualSize();
    // The next press on an image takes its colour as the transparent colour (toggled).
    void OnPickTransparentColor();
    // No undo snapshot.
    void ClearTransparentColor();
    void OnSaveImage();
    void SetMaskInFront();
    void OnImageProcessing();
    void ToggleTranslucency();
    void MakeRectangular();
    // The rotation circles of the selection shown or not; the document is not changed.
    void ToggleRotationCircles();
    // What the layers above the view do for the image popup: save image object n as an
    // image file, and run the image-processing dialog on object n with its transparent
    // colour. Unset: the commands do nothing.
    static inline std::function<void(int nIndex)> s_fnSaveImageObject;
    static inline std::function<void(int nIndex, COLORREF crKey)> s_fnRunImageProcessing;

    // The decorated-text popup commands 776, 907, 908, 909, 901, 910, 902, 904 and 911;
    // FALSE for another command.
    bool OnDecoTextCommand(int nID);
    // One popup change of the selected decorated texts (edit/DecoTextCommands.h): nothing,
    // not even the undo snapshot, when the main selection already has the value.
    void ApplyDecoTextChange(int nCommand);
    void SaveDecoTextImage();
    // What the layer above the view does to save a decorated text's picture: ask for the
    // file and write the picture file at strPicturePath, offering strDefaultName. Unset:
    // the command does nothing.
    static inline std::function<void(const QString& strPicturePath, const QString& strDefaultName)>
        s_fnSaveDecoTextImage;

signals:
    // The status bar should show the main selection and the object count again.
    void statusChanged();
    // The zoom changed (or a document is shown): the zoom in whole percent.
    void zoomChanged(int nPercent);
    // The selection was cleared: the controls that follow the selection go back.
    void selectionCleared();
    // The status bar shows the object count with its selection panes blank.
    void statusBlanked();
    // The status bar's information text: an operation guide (shown only while guides are
    // on) or, with bGuide false, a text shown whatever the setting (empty: the panes).
    void informationText(const QString& text, bool bGuide);
    // The "CURSOR" pane's text: the document point under the pointer, or empty.
    void cursorPositionText(const QString& text);
    // A decorated text was grabbed: the ribbon's colour sliders follow it.
    void decoTextGrabbed(int nObject);
    // A band drawn with an insert tool made its object: the insert tool is edit mode again.
    void insertToolDone();
    // The property pane should show page nPage (0 empty, 1 view, 2 node, 3 side, 4 arc,
    // 5 arc end, 6 decorated text) for object nObject (-1: none) and be made visible.
    void propertyPageRequested(int nPage, int nObject);
    // A key, a mouse release, a double click, a wheel notch, a drop or a command of a
    // context menu of the view is over (with the dialogs it ran): what follows the document
    // and the selection shows them as they are now.
    void userActionEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* pWatched, QEvent* event) override;
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Snapshots taken so far, and their number when the left button went down: a
    // release after a press that changed the document shows the property pane anew.
    unsigned m_nSnapshotsTaken = 0;
    unsigned m_nSnapshotsAtPress = 0;
    // TRUE when the release or key being handled ended by showing the pane for the
    // document as it left it: the pane's second look at the values when it is over is
    // spared.
    bool m_bPaneShowsAction = false;
    // Keeps the back buffer at the viewport's size; FALSE when it cannot be had.
    bool EnsureBackBuffer();
    // Brings the back buffer up to date: drawn again when out of date, its pixels moved
    // after a scroll, and the parts that changed or came into view drawn again.
    void UpdateBackBuffer();
    // Moves the back buffer's pixels and the backdrop's to the scroll position s and
    // draws the backdrop's strips that come into view; the damage record is left to paint
    // those strips and the parts the move did not bring right (RepaintDamage). FALSE
    // (nothing done) when a paint of the whole buffer is needed, and `why`.
    bool ScrollBackBuffer(POINT s, const char*& why);
    // Draws the backdrop of a buffer at scroll position s into its parts (pixels of it).
    void PaintBackdropParts(QImage& backdrop, POINT s, const QRegion& parts);
    // Draws the canvas into the back buffer as the view shows it with its top left at
    // origin (zoomed canvas pixels): background, grid, objects, the margins beyond the
    // canvas; a plain background is kept for the next paint (m_backdrop). The damage record
    // follows the objects; bKeepTexts: texts it kept off the buffer are left out.
    void PaintCanvasArea(QImage& image, POINT origin, bool bKeepTexts = false);
    // Paints the whole back buffer at the scroll position (bKeepTexts as above).
    // bBegun: the damage record has begun this paint already.
    void PaintWholeBuffer(bool bKeepTexts, bool bBegun = false);
    // Paints again only the part of the back buffer where the document or the selection
    // changed since its last paint; the whole buffer when that part is not known for sure.
    void RepaintDamage();
    // What a paint of the buffer draws from besides the objects (header, zoom, switches,
    // the editing state the marks show), and where the buffer lies.
    QByteArray PaintContentKey() const;
    QByteArray PaintPlaceKey() const;
    QByteArray PaintPlaceKeyAt(POINT s) const;
    // The objects computed for a tracked paint on pDC, the options that draw them.
    RenderOptions TrackedOptions(QPainter* pDC, bool bKeepTexts);
    // The parts of a buffer lying at `now` (pixels of it) where the objects drawn by a
    // paint of a buffer at `before` and moved there may differ from a paint at `now`, with
    // the `strips` uncovered (the whole buffer once they cover most of it); nothing when
    // that is not known.
    std::optional<QRegion> PartsUnlikeAfterMove(const QRect& before, const QRect& now, const QRegion& strips) const;
    // Applies a total size to the scroll bars.
    void ApplyScrollRange();
    // Where the action of a place made ahead would show the canvas: the zoom, the scroll
    // position, and for a scroll the strip it uncovers (none when it uncovers the whole
    // window). None where the action goes nowhere.
    struct AheadTarget {
        float fZoom;
        POINT origin;
        std::optional<QRegion> strip;
    };
    std::optional<AheadTarget> AheadTargetOf(AheadPlace place) const;
    void ScrollTo(int x, int y);
    void OnScrollNotification(bool bEnd);
    void ResetEditingState();
    // The selection change of a right click at view point P and the popup it opens
    // (-1 none).
    int SelectForContextMenu(POINT P);
    // The wheel over a rotation circle turns the selection; FALSE when P is on none.
    BOOL RotateByWheel(unsigned nKeyState, bool bTowardsUser, POINT P);
    // The same over a decorated text's ring: its value turned by dRotation radians.
    BOOL RotateDecoTextByWheel(double dRotation, POINT P);
    // The editor closed without storing its text (a new document, a new editing).
    void DiscardInPlaceEditor();
    // ConfirmInPlaceText, then (the selection cleared first when asked) EndInPlaceEdit.
    bool CloseInPlaceEditor(bool bClearSelection);
    // The editor moved with the canvas under it.
    void FollowScrollWithEditor();

    // ---- The steps of the mouse editing (CorvinViewMouse.cpp, CorvinViewMouseDrag.cpp,
    // CorvinViewPickColor.cpp): P a view point, C a client point
    POINT ViewPointOf(const QPoint& client) const;
    void PressInPlaceEditor(POINT P);
    void StartBand(POINT P);
    BOOL PressZoomConsole(POINT P, POINT C);
    BOOL PressRotationCircle(int nMain, POINT P);
    BOOL PressDecoTextCircle(POINT P);
    void BeginRotation(BOOL& bMode, POINT P);
    void MakeMain(int n);
    BOOL PressMainHandle(int nMain, POINT P, POINT C);
    void PressGrip(unsigned nFlags, int nMain, POINT P, POINT C);
    void PressArcPattern(int a, int nMain, POINT C);
    void PickTransparentColor(POINT P);
    void ConsoleHousekeeping();
    void ShowRingCursor(bool bOnRing);
    BOOL MoveRotationDrag(POINT P, POINT C);
    BOOL MoveObjectDrag(POINT P, POINT C);
    BOOL MoveFollowingDrag(POINT P, POINT C);
    BOOL MoveHandleDrag(POINT P, POINT C);
    void MoveDecoTextHandle(POINT P);
    void DrawBalloonTailFeedback(POINT P);
    void ShowResizeGuide();
    void ShowShapeHandleGuide();
    void ReleaseBand(POINT P);
    BOOL ReleaseRotationDrag(POINT P);
    void ReleaseObjectDrag(POINT P);
    // The end of a node drag at P: a click changes nothing, a drop on a node may join the
    // moved nodes to it, else they move.
    void ReleaseNodeMove(POINT P);
    // Where the main node's centre lands for the pointer at P (view points), kept on the
    // canvas: the point the drop looks for a node at.
    POINT NodeDropPoint(POINT P) const;
    // The pointer's offset at P from where it grabbed node n (view points).
    POINT GrabbedNodeOffset(int n, POINT P) const;
    void ReleaseDecoTextHandle(POINT P);
    void ReleaseShapeHandle(POINT P);
    // The drag outline of four view points over the back buffer (bOverNode: red, a drop
    // there would connect), its overlay rectangle inflated by nInflate client pixels.
    void ShowDragOutline(const std::array<POINT, 4>& corners, int nInflate, BOOL bOverNode);
    // A corner resize of a picture node: the outline cut to the picture's proportions,
    // its scale kept in m_fResizeAspect.
    void FitOutlineToPicture(std::array<POINT, 4>& corners, int pw, int ph);
    // Ctrl held at the last move or release of a drag (it lets a resize stretch a picture).
    BOOL m_bDragCtrl = FALSE;
    // The current insert tool (edit mode without a link).
    int CurrentInsertTool() const;
    // The image tool: the insert point kept, the file asked for and inserted.
    BOOL InsertWithImageTool(int x1, int y1, int x2, int y2);
    // Object n becomes the main selection; redraw, modified flag, status bar.
    void SelectInserted(int n);
    // The end of a group insert: the chosen object selected as main; FALSE when the group
    // is incomplete.
    BOOL FinishGroupInsert(const GroupInsert& group);
    // A radius handle's hit nHit (-1 none): redraws when the main selection is no longer
    // nMainBefore.
    BOOL SelectedByRadiusHandle(int nHit, int nMainBefore);

    bool m_bCreated = false;
    CDocumentBase* m_pDocument = nullptr;
    bool m_bBackDirty = true;
    // A redraw was asked for: the part of the buffer that changed is painted again.
    bool m_bBackChanged = false;
    // The parts of the buffer (client pixels) its last redraw painted, when it painted
    // only parts of it.
    std::optional<QRegion> m_bufferParts;
    // What the window shows, when it shows one state throughout: the buffer's pixels (its
    // cache key), whether the console is shown and active, where, and its image's key.
    using WindowKey = std::array<qint64, 6>;
    std::optional<WindowKey> m_windowKey;
    // Where an overlay was drawn on the window since it last showed the buffer alone.
    QRegion m_overlaySeen;
    WindowKey WindowKeyNow() const;
    // What the window shows under the comets' area with no comets (the buffer's pixels,
    // the console over them), made for the window's state `m_hoverUnderKey` says: a frame
    // sent straight lays its dots over these pixels.
    QImage m_hoverUnder;
    std::optional<WindowKey> m_hoverUnderKey;
    const QImage& HoverUnder();
    // Brings the back buffer up to date for a redraw: the parts of the window to paint
    // again, or nothing when the whole window has to be painted.
    std::optional<QRegion> UpdateBufferForRedraw();
    CanvasDamage m_damage;
    // The scroll position the back buffer was drawn at.
    POINT m_ptBackScroll{0, 0};
    // The background and grid under the objects as last drawn into the back buffer, and
    // what they were drawn for: buffer size, scroll position, zoomed canvas size,
    // background kind and colour, frame colour, grid mode, screen depth.
    using BackdropKey = std::array<int, 13>;
    QImage m_backdrop;
    BackdropKey m_backdropKey{};
    // What a redraw of parts of the buffer draws on before the parts are copied over.
    QImage m_redrawImage;
    bool EnsureRedrawImage();
    // The backdrop's key for a buffer of w x hgt at scroll position s.
    BackdropKey BackdropKeyAt(int w, int hgt, POINT s) const;
    // Lays the backdrop kept for `key` into the image; FALSE when none is kept for it.
    bool LayKeptBackdrop(QImage& image, const BackdropKey& key);
    // Over the backdrop of a w x hgt buffer at scroll position s (pDC translated to
    // canvas pixels): the objects, a grid over them, then, in buffer pixels, white beyond
    // the canvas.
    void DrawObjectsAndMargins(QPainter* pDC, const RenderOptions& options, POINT s, int w, int hgt);
    QSize m_sizeTotal;
    std::function<void(QPainter*)> m_fnOverlay;
    InsertLink m_insertLink;
    HoverLink m_hoverLink;
};

// ---- Canvas painting (CorvinViewPaint.cpp) -----------------------------------------

// The document position of a dragged point ("x, y"), beside the zoomed point.
void DrawPositionLabel(QPainter* pDC, int x, int y);

// ---- Zoom (CorvinViewZoom.cpp) --------------------------------------------------------

// The allowed zoom for x: 0.08 .. 4, and no more than 2000 zoomed pixels across or down.
float ClampZoom(float x);
// The zoom a document read from a file is shown at: its own when it lies in 0.08 .. 4,
// else the nearest allowed one (1 for a zoom that is not a number).
float ZoomInRange(float x);
// The zoom n percent away from fZoom, as ZoomBy sets it (a wheel notch is WHEEL_STEP).
float ZoomStepped(float fZoom, int n);
// The size of the scroll area at the zoom: the canvas and its margin, zoomed.
QSize ScrollAreaAt(float fZoom);
// A scroll bar's range (from 0) and steps for a scroll area of nTotal pixels shown in a
// client of nClient.
struct ScrollBarRange {
    int nMaximum;
    int nPageStep;
    int nSingleStep;
};
ScrollBarRange ScrollBarRangeFor(int nTotal, int nClient);
