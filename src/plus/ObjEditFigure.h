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
    // ---- end of painting ---------------------------------------------------------------------

    // ---- Mouse, keys, handles and ring (ObjEditMouse.cpp, ObjEditBlockDrag.cpp) ----------
    BOOL RunSelectionKeyCommand(int nID);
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
    // Palette entry nIndex (0..6) takes crColor (from a colour button).
    void SetPaletteColor(int nIndex, COLORREF crColor);
    // ---- end of background ---------------------------------------------------------------

    // ---- Glyph import (ObjEditGlyph.cpp) --------------------------------------------------
    BOOL RunGlyphCommand(int nID);
    // ---- end of glyph import --------------------------------------------------------------

    // ---- Block files and preset blocks (ObjEditBlockFile.cpp) ----------------------------
    BOOL RunBlockFileCommand(int nID);
    // ---- end of block files ---------------------------------------------------------------

protected:
    void TakeSnapshot(ObjEditSnapshot& snap) const;
    void RestoreSnapshot(const ObjEditSnapshot& snap);
};
