// The plus-object editor's figure and everything its commands work on, without a window.
//
// CObjEditDlg (ObjEditDlg.h) derives from this class and adds the controls, painting and
// mouse handling. Commands are methods here so that tests run them on a bare figure; a
// command that changes what is shown ends by calling the refresh hooks below, which the
// dialog overrides to refresh its counters and buttons and to redraw its canvas.
#pragma once

#include "document/Records.h"
#include "plus/PlusBlocks.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QWidget;

// Snapshots the undo and redo stacks can hold; one slot is always kept free, so at most
// OBJEDIT_UNDO_SLOTS - 1 steps can be undone.
constexpr int OBJEDIT_UNDO_SLOTS = 10;

// The longest name a plus object takes, in CP932 bytes.
constexpr int OBJEDIT_MAX_NAME_BYTES = 20;

// What an undo or redo snapshot holds: neither the name, nor the colours, nor the selection.
struct ObjEditSnapshot {
    int anBlockPalette[MAX_PLUS_BLOCKS] = {};
    int nPoints = 0;
    POINT ptPoints[MAX_PLUS_POINTS] = {};
};

class CObjEditFigure {
public:
    CObjEditFigure();
    virtual ~CObjEditFigure();
    CObjEditFigure(const CObjEditFigure&) = delete;
    CObjEditFigure& operator=(const CObjEditFigure&) = delete;

    // ---- The editor's copy of the PlusObject record -------------------------------------
    QString m_strName;
    int m_anBlockPalette[MAX_PLUS_BLOCKS] = {};
    int m_nPoints = 0;
    POINT m_ptPoints[MAX_PLUS_POINTS] = {};
    COLORREF m_crPalette[7] = {};

    // Takes the record's five fields (the name from CP932, counts taken into range).
    void LoadFromPlusObject(const PlusObject& plus);
    // Writes the five fields back; the name cut to 20 bytes on a character boundary.
    void StoreToPlusObject(PlusObject& plus) const;

    // ---- Display settings ("ObjEdit" section) -------------------------------------------
    COLORREF m_crLine = 0;   // "refLine"
    int m_nLineWidth = 1;    // "Futosa", 1..10
    int m_nPointSize = 6;    // "PosR", 3..10
    int m_nExpandMode = 0;   // "Expand": 0 both axes, 1 width, 2 height
    BOOL m_bGridFront = FALSE;
    BOOL m_bGridSnap = TRUE;

    // ---- Background image and display modes ---------------------------------------------
    QImage m_bkImage;        // the background to trace; null when there is none
    int m_nBkWidth = 0;
    int m_nBkHeight = 0;
    BOOL m_bBkInvert = FALSE;
    BOOL m_bImageCheck = FALSE;
    BOOL m_bTrimMode = FALSE;
    BOOL m_bPreview = FALSE;
    // The back buffer the canvas was last painted into (canvas pixels from (0, 0)); the
    // palette colours are picked from it.
    QImage m_bufImage;

    // ---- Canvas geometry and pointer state (dialog client coordinates) -------------------
    QRect m_rcCanvas;        // the canvas rectangle; empty while the dialog lays out
    QPoint m_ptRButton;      // where the last right button release happened
    BOOL m_bDragPoints = FALSE;
    QPoint m_ptDragStart;
    BOOL m_bRubberBand = FALSE;
    QPoint m_ptBandStart;
    QPoint m_ptHandles[8];   // the selected block's frame handles
    BOOL m_bDragHandle = FALSE;
    BOOL m_bDragRing = FALSE;

    // ---- Selection ----------------------------------------------------------------------
    BOOL m_abSelected[MAX_PLUS_POINTS] = {};
    int m_nMainPoint = -1;
    int m_nSelBlock = -1;

    // ---- Undo and redo ------------------------------------------------------------------
    ObjEditSnapshot m_aUndo[OBJEDIT_UNDO_SLOTS];
    int m_nUndoSteps = 0;
    ObjEditSnapshot m_aRedo[OBJEDIT_UNDO_SLOTS];
    int m_nRedoSteps = 0;

    // ---- The editor's own block copy buffer (not the clipboard) -------------------------
    int m_nCopyPalette = 0;
    POINT m_ptCopy[MAX_PLUS_POINTS] = {};
    int m_nCopyCount = 0;

    // ---- Last glyph conversion and character dialog choices -----------------------------
    int m_nGlyphCount = 0;
    std::vector<POINT> m_pGlyphPoints;
    int m_nGlyphContours = 0;
    QString m_strCharFont;
    BOOL m_bCharBold = FALSE;
    BOOL m_bCharItalic = FALSE;

    // Parent of the messages and dialogs a command shows (the editor dialog; may be null).
    QWidget* m_pOwner = nullptr;

    // ---- Block queries (PlusBlocks.h over this figure) ----------------------------------
    int CountBlocks() const;
    int GetBlockPoints(int k, POINT* aptOut, int* pnStart) const;
    int GetBlockIndexOfStart(int i) const;
    BOOL SetBlockClosing(int k, int x, int y);
    int GetIncomingControl(int k) const;
    BOOL IsDrawablePoint(int i) const;
    BOOL InsertPoint(int i, int x, int y);
    // The palette entry block k is filled with, 1..7, or 0 when it is not filled: blocks
    // past the 30th and entries outside 1..7 (from damaged documents) draw unfilled.
    int GetBlockFill(int k) const;

    // ---- Canvas mapping -----------------------------------------------------------------
    // Grid 0..999 to canvas pixels (from the canvas's top-left) and back, truncated.
    // A canvas under 1 pixel maps nothing: both give (0, 0).
    QPoint GridToCanvas(const POINT& pt) const;
    POINT CanvasToGrid(const QPoint& ptCanvas) const;
    // Dialog client coordinates to the grid: the canvas's left and top subtracted first.
    POINT ClientToGrid(const QPoint& ptClient) const;
    // Bounding rectangle in canvas pixels of block k's points without its closing triple
    // (right and bottom are the largest coordinates); empty when block k does not exist.
    QRect GetBlockRect(int k) const;
    void RepairBlockStarts();

    // ---- Selection and undo ---------------------------------------------------------------
    // Clears the selection when a main point exists; FALSE and nothing changes otherwise.
    BOOL ClearSelection();
    void PushUndo();
    // bUndo TRUE undoes, FALSE redoes; FALSE when that stack was empty.
    BOOL UndoRedo(BOOL bUndo);

    // ---- Refresh hooks, overridden by the dialog ----------------------------------------
    virtual void UpdatePointCount() {}
    virtual void UpdateSelectionInfo() {}
    virtual void UpdateUndoButtons() {}
    virtual void RedrawCanvas() {}
    // The pointer's shape over the canvas: one of the editor's cursor ids (320, 339, 329,
    // 331/333/335/337, 130, 138, 369), 0 for the arrow.
    virtual void SetCanvasCursor(int /*nCursorId*/) {}
    // Moves the pointer to a point of the dialog (where the platform allows it).
    virtual void SetCursorPos(const QPoint& /*ptClient*/) {}
    // Shows context menu nPopup (362's View or Block popup: 0 or 1) at a dialog point.
    virtual void ShowContextMenu(int /*nPopup*/, const QPoint& /*ptClient*/) {}
    // A click on the canvas takes the keyboard focus from the name edit.
    virtual void TakeCanvasFocus() {}

    // ---- Painting (ObjEditPaint.cpp) -----------------------------------------------------
    // Paints the whole canvas into m_bufImage, made again whenever the canvas changes its
    // size (so that every pixel of it is one the canvas shows). TRUE when the buffer is
    // to be shown: not with no points, nor with a canvas under 1 pixel or a buffer that
    // could not be made.
    BOOL PaintCanvas();
    // The layers, in the order PaintCanvas draws them, in canvas pixels.
    void DrawBackground(QPainter& dc) const;
    void DrawGrid(QPainter& dc) const;
    void DrawBlocks(QPainter& dc) const;
    void DrawControlPolygons(QPainter& dc) const;
    void DrawPointMarkers(QPainter& dc) const;
    void DrawPointNumbers(QPainter& dc) const;
    void DrawBlockNumbers(QPainter& dc) const;
    // Also stores the eight handle centres (dialog client coordinates) in m_ptHandles.
    void DrawBlockFrame(QPainter& dc);
    void DrawRotationRing(QPainter& dc) const;
    // The colour block k's number is written in: its fill darkened by 64 per channel,
    // grey for an unfilled block and for a black or "none" fill.
    COLORREF GetBlockNumberColor(int k) const;
    // The background scaled to the canvas, kept between paints: scaling a large picture
    // anew for every paint would make dragging slow. Made again when the picture or the
    // canvas size changes.
    mutable QImage m_bkShownCache;
    mutable qint64 m_nBkShownKey = 0;
    // ---- end of painting ---------------------------------------------------------------------

    // ---- Mouse, keys, handles and ring (ObjEditMouse.cpp, ObjEditBlockDrag.cpp) ----------
    // The nudges 451..454 (left, right, up, down: 10 grid units, 1 with Ctrl held) and
    // Tab 584 / Shift+Tab 585; TRUE when nID is one of them.
    BOOL RunSelectionKeyCommand(int nID);

    // Cursor ids the editor asks for through SetCanvasCursor.
    static constexpr int CURSOR_ARROW = 0;
    static constexpr int CURSOR_OVER_BLOCK = 320;
    static constexpr int CURSOR_OVER_POINT = 339;
    static constexpr int CURSOR_OVER_RING = 329;
    static constexpr int CURSOR_RING_TURNING = 130;
    static constexpr int CURSOR_RING_OFF = 138;
    static constexpr int CURSOR_TRIM = 369;

    // Mouse events, in dialog client coordinates, with the keyboard modifiers held.
    void OnLButtonDown(const QPoint& pt, Qt::KeyboardModifiers mods);
    void OnMouseMove(const QPoint& pt, Qt::KeyboardModifiers mods);
    void OnLButtonUp(const QPoint& pt, Qt::KeyboardModifiers mods);
    void OnRButtonUp(const QPoint& pt, Qt::KeyboardModifiers mods);

    // The drawable point whose marker holds pt; any other point wins over the main point,
    // and with bSkipMain the main point is never found. -1 when none.
    int HitTestPoint(BOOL bSkipMain, const QPoint& pt) const;
    // The last block whose control polygon holds pt, -1 when none. With bSelect the click
    // also selects (Ctrl adds, Shift removes) as a left click on the block does.
    int HitTestBlock(BOOL bSelect, const QPoint& pt, Qt::KeyboardModifiers mods);
    // Selects the drawable points inside rc (client coordinates, right and bottom edges
    // excluded); the first becomes the main point.
    void SelectPointsInRect(const QRect& rc);
    // Tab (bForward) or Shift+Tab: the main point moves to the next or previous drawable
    // point, wrapping round. FALSE when the figure has no drawable point.
    BOOL SelectNextPoint(BOOL bForward);
    // Moves the selected points by (dx, dy) grid units, each kept on the grid; only with
    // a main point, and without an undo snapshot.
    void NudgeSelectedPoints(int dx, int dy);
    // pt, or the grid crossing it lies within 4 units of on both axes.
    QPoint SnapToGridCrossing(const QPoint& pt) const;

    // The selected block's frame handles in client coordinates (0 top-left, 1 top-right,
    // 2 bottom-right, 3 bottom-left, then the middles of the top, right, bottom and left
    // sides of the block rectangle inflated by 9); FALSE when no block is selected. The
    // frame painting keeps them in m_ptHandles; the hit test works them out afresh.
    BOOL GetBlockHandles(QPoint aptHandles[8]) const;
    // The handle within 5 pixels of pt, -1 when none (or no block is selected).
    int HitTestHandle(const QPoint& pt) const;
    // TRUE when pt is on the selected block's rotation ring (80 pixels, give or take 5).
    BOOL HitTestRotationRing(const QPoint& pt) const;
    // The new frame of a handle drag with the mouse at pt, kept as m_rcDragResult.
    void DrawResizeFrame(const QPoint& pt);
    // Stretches the selected block into m_rcDragResult; TRUE when the figure changed.
    BOOL ApplyBlockResize();
    // The turn of a ring drag from m_ptDragStart to pt: shown, or applied with bApply.
    void RotateBlockByDrag(BOOL bApply, const QPoint& pt);
    // Turns the selected block by dAngle radians (clockwise on the screen) about the
    // middle of its rectangle: shown as a frame, or applied with bApply.
    void RotateSelectedBlock(BOOL bApply, double dAngle);
    // Brings block k back onto the grid after a turn or resize: an axis on which the
    // block fits shifts back as a whole, any other axis is clamped point by point.
    void KeepBlockOnGrid(int k);

    // The feedback of the drag in progress (rubber band, moving frame, resize frame or
    // turned frame), painted last over the canvas; the painter's origin is the dialog's
    // client top-left.
    void DrawDragFeedback(class QPainter& dc) const;

    // The keyboard modifiers held now (the nudges step by 1 with Ctrl); tests override it.
    virtual Qt::KeyboardModifiers KeyModifiers() const;

    // Steps of the mouse handlers.
    int FirstSelectedPoint() const;            // the first selected drawable point, or -1
    int HoverCursor(const QPoint& pt);         // the cursor over pt when no drag runs
    void DrawRubberBand(const QPoint& pt);
    void EndRubberBand(const QPoint& pt);      // selects, or trims when trimming is armed
    void DrawMoveFrame(const QPoint& pt);
    void MoveSelectedPoints(const QPoint& ptRelease);
    // Moves the selected drawable points by (dx, dy) grid units, each kept on the grid; a
    // moved block start takes its closing triple along. With pptRelease the main point
    // lands exactly on another point whose marker holds that release point.
    void ShiftSelectedPoints(int dx, int dy, const QPoint* pptRelease);
    // The selected block's rectangle in canvas pixels (right and bottom its largest
    // coordinates); FALSE when no selected block exists or the canvas is under 1 pixel.
    BOOL GetSelectedBlockRect(RECT& rc) const;
    // Sets the feedback to four corners (or those of rc, right and bottom included) and
    // redraws.
    void SetDragFeedback(int nKind, const POINT aptCorners[4]);
    void SetDragFeedback(int nKind, const QRect& rc);

    // The handle being dragged and the frame the block gets at the release (client
    // coordinates, right and bottom the frame's last pixels); m_bDragResult is FALSE
    // until the mouse moves.
    int m_nResizeHandle = -1;
    RECT m_rcDragResult = {};
    BOOL m_bDragResult = FALSE;
    // What DrawDragFeedback paints: one of the DRAG_FEEDBACK_ kinds and its four corners.
    enum { DRAG_FEEDBACK_NONE, DRAG_FEEDBACK_BAND, DRAG_FEEDBACK_MOVE, DRAG_FEEDBACK_RESIZE,
           DRAG_FEEDBACK_TURN };
    int m_nDragFeedback = DRAG_FEEDBACK_NONE;
    POINT m_aptDragFeedback[4] = {};
    // ---- end of mouse, keys, handles and ring ------------------------------------------------

    // ---- Point and block commands (ObjEditPoints.cpp) -----------------------------------
    // TRUE when nID is one of these commands (it ran, whether or not it changed anything).
    BOOL RunPointCommand(int nID);
    // Three points beside the main point: after it (bAfter) or before it. Message 30044
    // without a main point, 30039 with more than 237 points.
    void AddPoints(BOOL bAfter);
    // Removes the selected on-curve points, joining the two segments beside each.
    void DeletePoints();
    void DeleteSelectedBlock();
    // The selected points take the main point's x (bVertical) or y.
    void AlignPoints(BOOL bVertical);
    void OnStraighten();
    void OnSelectAll();
    void SelectNextBlock(BOOL bForward);
    void OnCopyBlock();
    void OnPasteBlock();
    // The selected block drawn last (bTop) or first.
    void MoveBlockToEnd(BOOL bTop);
    // The selected block filled with palette entry nPalette (1..7), or unfilled (0).
    void SetSelectedBlockFill(int nPalette);
    // ---- end of point and block commands ------------------------------------------------

    // ---- Transformations (ObjEditTransform.cpp) -----------------------------------------
    BOOL RunTransformCommand(int nID);
    // Mirrors the selected block about its middle, or the whole figure about the grid's.
    void ReverseFigure(BOOL bHorizontal);
    // Quarter or half turns: nDegrees 90 (clockwise on the screen), 180 or 270.
    void RotateFigure(int nDegrees);
    // Stretches the whole figure to the full grid on the axes of nMode (0 both, 1 width,
    // 2 height).
    void MaximizeFigure(int nMode);
    void OnScaleByRatio();
    // The whole figure scaled about its middle; nothing when both ratios are exactly 1.
    void ScaleByRatio(float fRatioH, float fRatioV);
    // Ten percent wider or narrower (bExpand) on the axes of nMode: the selected block, or
    // the whole figure without one.
    void ScaleSlightly(BOOL bExpand, int nMode);
    void OnArrangeOnCircle();
    // Asks for the two ratios of OnScaleByRatio (the scale dialog); FALSE when cancelled.
    virtual BOOL AskScaleRatios(float& fRatioH, float& fRatioV);
    // ---- end of transformations ---------------------------------------------------------

    // ---- Background image, colours and display switches (ObjEditBackground.cpp) --------
    BOOL RunBackgroundCommand(int nID);
    // A file dropped on the editor: it becomes the background when it loads.
    void OnDropFiles(const QStringList& paths);
    // The rubber band (dialog client coordinates) released while trimming is armed.
    void TrimBkImage(const QRect& rcBand);
    // Palette entry nIndex (0..6) takes crColor (from a colour button) and is remembered
    // as "refMen<n>".
    void SetPaletteColor(int nIndex, COLORREF crColor);
    // 574: asks for an image file and lays it under the canvas.
    BOOL OnSetBkImage();
    // 576: the background last chosen, from the settings.
    BOOL OnSetLastBkImage();
    // The image file becomes the background; FALSE with a message when it cannot.
    BOOL LoadBkImage(const QString& strPath, const QString& strFormat);
    // A white background of nWidth x nHeight replaces the old one; FALSE when it cannot
    // be made.
    BOOL CreateBkBitmap(int nWidth, int nHeight);
    void OnClearBkImage();
    void OnBrighten();
    void OnDarken();
    // 623..629: palette entry nIndex takes the colour shown at m_ptRButton.
    void PickPaletteColor(int nIndex);
    void OnGridFoward();
    // Palette button nIndex shows the entry's colour again (the dialog overrides it).
    virtual void UpdatePaletteButton(int /*nIndex*/) {}
    // The file dialog of 574; tests put their own answer here.
    static QString (*s_pfnAskBkImageFile)(QWidget* pParent);
    // ---- end of background ---------------------------------------------------------------

    // ---- Glyph import (ObjEditGlyph.cpp) --------------------------------------------------
    BOOL RunGlyphCommand(int nID);
    // 1023: asks for a character and appends its outline as blocks.
    BOOL OnSetCharacter();
    // The outline of the text's first character in m_strCharFont, scaled into 0..249 and
    // written after the figure's points: the new point count (the caller stores it), 0
    // when nothing was added.
    int AddGlyphBlocks(const QString& strText);
    // The converted glyph checked against the figure's limits and written after its
    // points, scaled into 0..249: the new point count, 0 when it does not fit.
    int PlaceGlyphPoints();
    // The outline of a character code (a byte, or lead x 256 + trail in CP932) converted
    // into m_pGlyphPoints; FALSE when the font gives no outline.
    BOOL ImportGlyph(int nCode);
    // Glyph records into m_pGlyphPoints; TRUE also when it stopped with a message.
    BOOL ConvertGlyphOutline(const QByteArray& records);
    // The character dialog; tests put their own answer here. TRUE when it was accepted.
    static BOOL (*s_pfnAskCharacter)(QWidget* pParent, QString& strText, QString& strFont,
                                     BOOL& bBold, BOOL& bItalic);
    // ---- end of glyph import --------------------------------------------------------------

    // ---- Block files and preset blocks (ObjEditBlockFile.cpp) ----------------------------
    // Commands 724 (save the selected block), 725 (add a block from a file) and 726..728
    // (add a preset block); FALSE for any other command.
    BOOL RunBlockFileCommand(int nID);
    // Appends preset block nKind (1 minimal, 2 square, 3 ellipse) or, for any other kind,
    // a block file; the new block's first control point becomes the main point. Refused
    // with message 30326 at 30 blocks and 30073 past 240 points, changing nothing.
    void AddBlock(int nKind);
    // Command 725: a block from a file, as AddBlock does.
    void OnAddBlockFromFile();
    // Asks for a block file and appends its points; the number appended (0: nothing).
    int LoadBlockFile();
    // Appends the points of a block file's text, after clearing the selection and
    // pushing an undo step; the number appended. A count that is negative, 1..5 or no
    // multiple of 3 gives message 30080, points that do not end in whole blocks 30079,
    // too many points 30073 and too many blocks 30326: then nothing changes.
    int AppendBlockText(const QByteArray& text);
    // Command 724: the selected block to a file; nothing without a selected block.
    void SaveBlockFile();
    // The block file of the selected block, closing triple included, coordinates taken
    // into 0..999; empty without a selected block.
    QByteArray SelectedBlockText() const;
    // ---- end of block files ---------------------------------------------------------------

protected:
    void TakeSnapshot(ObjEditSnapshot& snap) const;
    void RestoreSnapshot(const ObjEditSnapshot& snap);
};
