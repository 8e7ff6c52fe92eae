// The main frame's command handlers: the insert tools, the settings and display switches,
// the grid, the editing commands it forwards to the canvas view, the object switches, the
// decorated-text colour sliders, the galleries and libraries, and the dialogs. The frame
// owns one and routes every ribbon, accelerator and menu command to OnCommand; the
// ribbon's update pass asks QueryState.
//
// Every command is one row of the command table (FrameCommandsTable.cpp): its handler,
// when it is enabled and checked, whether it needs a main selection and whether it takes
// an undo snapshot first. OnCommand is the one dispatcher over that table.
//
// The shell's own dialogs, manuals and document commands stay with CMainFrame. Work that
// belongs to the canvas view and the subsystems it reaches (the view's editing, undo,
// decorated texts, the plus-object library, image export and processing, printing) is
// handed over through CommandWork, which the frame fills when it makes the view
// (CanvasViewWork, app/CanvasViewLink.h). A row whose work is not connected (a frame
// without a view, as some tests build it) shows disabled and runs nothing.
#pragma once

#include "app/RibbonBar.h"
#include "platform/WinTypes.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>
#include <span>

class CCorvinApp;
class CDocumentBase;
class QDockWidget;
class QMainWindow;
class QStatusBar;
class QTimer;

// The work of other subsystems the frame's commands hand over to. Each stays empty until
// the frame connects it; the commands that need an empty one are disabled.
struct CommandWork {
    // --- The canvas view's editing ---
    std::function<void()> fnPushUndo; // an undo snapshot of the document
    // Stores the text of an open in-place editor and closes it, the selection kept; TRUE
    // when no editor is left open, FALSE when the user went back to the text.
    std::function<bool()> fnEndTextEdit;
    std::function<void(bool bUndo)> fnUndoRedo;
    std::function<void()> fnCancelMode;
    std::function<void(int nDegrees)> fnRotateSelection; // counterclockwise
    std::function<void(bool bHorizontal)> fnReverseSelection;
    std::function<void()> fnAlignTextLeftTop;
    std::function<void()> fnSetTextOnly;
    std::function<void()> fnCenterTextRect;
    // TRUE when the order of the objects changed.
    std::function<bool(bool bFront)> fnMoveToFrontBack;
    std::function<void()> fnSwapPositions;
    std::function<void(int nSide)> fnAlignEdges; // 1 left, 2 right, 3 top, 4 bottom
    std::function<void(bool bVertical)> fnAlignCenters;
    std::function<void(bool bVertical)> fnDistributeEvenly;
    enum : int { MATCH_WIDTH = 1, MATCH_HEIGHT = 2 };
    std::function<void(int nDimensions)> fnMatchSize; // MATCH_WIDTH, MATCH_HEIGHT or both
    std::function<void(bool bOn)> fnSetTextRectMode;
    std::function<void()> fnSetArrowCursor;
    // The main selection's look, or its text rectangle's, as the default of new objects.
    std::function<void()> fnStoreObjectDefaults;
    std::function<void()> fnStoreTextDefaults;
    // Inserts the object of the current insert tool at the canvas rectangle (x2, y2 of
    // -1: the tool's default size at x, y).
    std::function<bool(int x, int y, int x2, int y2)> fnInsertByMode;
    // --- Decorated texts, flares and plus objects ---
    std::function<void(int nIndex)> fnMake3DText; // rebuilds object nIndex's decorated text
    std::function<void(int nPreset)> fnInsert3DText;
    std::function<void(int nFlare, int x, int y, int x2, int y2)> fnInsertFlare;
    // Runs the plus-object library; IDOK or IDCANCEL, with the chosen index.
    std::function<int(int& nSelected)> fnRunPlusDialog;
    // --- Image export, processing and printing ---
    std::function<void()> fnSaveViewImage;
    std::function<void()> fnRunPrintDialog;
    std::function<void(int nIndex, COLORREF crTransparent)> fnRunImageProcessing;
};

class CFrameCommands : public QObject {
    Q_OBJECT
public:
    struct CommandRow;
    using Handler = void (CFrameCommands::*)(const CommandRow& row, int nID);
    using StateRule = bool (*)(const CFrameCommands& cmds, const CommandRow& row, int nID);
    using WorkRule = bool (*)(const CommandWork& work);

    enum RowFlags : unsigned {
        NEEDS_MAIN_SEL = 1,   // does nothing without a main selection
        UNDO_SNAPSHOT = 2,    // an undo snapshot is taken before the handler runs
        OPENS_MENU = 4,       // a drop-down button: it opens its menu and has no work
        INSERT_TOOLS = 8,     // the run holds the insert-tool commands that have a tool
        // Changes, adds or reorders objects: an open in-place text edit is stored first
        // (the editor holds its object by index), and a user who goes back to the text
        // runs nothing.
        CHANGES_OBJECTS = 16,
    };

    // One command, or a run of command numbers that share a row.
    struct CommandRow {
        int nID = 0;
        int nLastID = 0;              // the end of a run; 0 for a single command
        Handler pfnRun = nullptr;     // null: a drop-down (OPENS_MENU) or CMainFrame's command
        StateRule pfnEnabled = nullptr; // null: always enabled
        StateRule pfnChecked = nullptr; // null: never checked
        unsigned nFlags = 0;
        WorkRule pfnNeeds = nullptr;  // the work it hands over; null: the frame's own
        int nArg = 0;                 // the handler's parameter (degrees, side, grid mode...)
        BOOL CCorvinApp::*pSwitch = nullptr; // the setting an on/off switch toggles
    };

    explicit CFrameCommands(QObject* pParent = nullptr);
    ~CFrameCommands() override;

    // The command table, and the row of a command (null when the frame has none).
    static std::span<const CommandRow> Table();
    static const CommandRow* FindRow(int nID);

    // What the handlers act on besides the application's data; each may be null. The
    // ribbon's update pass asks QueryState and its drags end in InsertAtDropPoint; with
    // bRouteCommands its commands come straight here (the frame routes them itself).
    void SetRibbon(CMyRibbonBar* pRibbon, bool bRouteCommands = true);
    void SetMainWindow(QMainWindow* pFrame);
    void SetPropertyPane(QDockWidget* pPane);
    // In place of the application's status bar and document (tests).
    void SetStatusBar(QStatusBar* pStatusBar);
    void SetDocument(CDocumentBase* pDoc) { m_pDoc = pDoc; }
    // The other subsystems' work; what is left empty stays not built.
    void ConnectWork(CommandWork work) { m_work = std::move(work); }
    const CommandWork& Work() const { return m_work; }

    // Runs the handler of a command; FALSE when the command is not the frame's (the
    // document's file commands, the visual styles and the shell's dialogs are CMainFrame's).
    // A command that is not built, or a drop-down button, does nothing and answers TRUE.
    bool OnCommand(int nID);
    // TRUE for the commands OnCommand answers TRUE for.
    bool HasHandler(int nID) const;
    // Before command nID runs, by whichever handler: an in-place text edit is ended when
    // the command changes objects. FALSE when the user went back to the text: nothing
    // may run.
    bool EndTextEditFor(int nID);
    // TRUE when the row's work is connected (or it needs none).
    bool IsBuilt(const CommandRow& row) const;
    // The update handlers.
    bool IsEnabled(int nID) const;
    bool IsChecked(int nID) const;
    RibbonCommandState QueryState(int nID) const;

    // Insert tools: the one setter, and the tool of a command (-1 for a command that is
    // no tool command with a handler).
    void SetInsertTool(int nTool);
    static int ToolOfCommand(int nID);

    // The end of a drag from the ribbon: inserts the tool's object at the drop point when
    // the point lies on the canvas view; FALSE otherwise, or while insertion is not built.
    bool InsertAtDropPoint(int nTool, const QPoint& ptGlobal);

    // Redraws the view, marks the document modified and refreshes the status bar.
    void Refresh();

    // The status bar's information text (operation guides); empty shows the panes again.
    void ShowInformation(const QString& strText);
    const QString& GetInformation() const { return m_strInformation; }

    // The check mark of the property pane's switch.
    bool IsPropertyPaneVisible() const;
    // The check mark of command 151: the property grid in alphabetical order.
    bool IsPropertyGridAlphabetic() const;

    // Whether the document has a main selection (the update handlers ask).
    static bool HasMainSelection();

signals:
    // A ribbon command without a handler here (file commands, visual styles, dialogs).
    void unhandledCommand(int nID);

protected:
    // The canvas view (theApp.m_pView); each does nothing without one.
    virtual void RedrawView();
    virtual bool ViewGetCenter(POINT& ptCenter) const;
    // The canvas point (document pixels) under a global screen point; FALSE when the point
    // is not on the view's client area.
    virtual bool ViewCanvasPointAt(const QPoint& ptGlobal, POINT& ptCanvas) const;

private:
    // The redraw after an on/off switch (the argument of its row).
    enum SwitchRedraw : int { REDRAW_NEVER, REDRAW_ALWAYS, REDRAW_WITH_MAIN_SELECTION };

    static const CommandRow s_table[];

    // A row that hands its argument (or nothing) to one piece of work, and its handler.
    template <auto Slot>
    static constexpr CommandRow HandOverRow(int nID, int nArg, StateRule pfnEnabled, unsigned nFlags);
    template <auto Slot>
    void HandOver(const CommandRow& row, int nID);

    // The handlers of the table's other rows.
    void OnInsertTool(const CommandRow& row, int nID);
    void OnDspGuide(const CommandRow& row, int nID);
    void OnPlayAnime(const CommandRow& row, int nID);
    void OnSwitch(const CommandRow& row, int nID);
    void OnRibbonMinimize(const CommandRow& row, int nID);
    void OnProperties(const CommandRow& row, int nID);
    void OnPropertiesDock(const CommandRow& row, int nID);
    void OnSortProperties(const CommandRow& row, int nID);
    void OnExpandAllProperties(const CommandRow& row, int nID);
    void OnGrid(const CommandRow& row, int nID);
    void OnTextSeparate(const CommandRow& row, int nID);
    void OnFix(const CommandRow& row, int nID);
    void OnColorSlider(const CommandRow& row, int nID);
    void OnColorReset(const CommandRow& row, int nID);
    void OnInsert3DText(const CommandRow& row, int nID);
    void OnInsertFlare(const CommandRow& row, int nID);
    void OnDecoFrame(const CommandRow& row, int nID);
    void OnPlusObject(const CommandRow& row, int nID);
    void OnPrint(const CommandRow& row, int nID);
    void OnImageProcessing(const CommandRow& row, int nID);
    void OnMoveToFrontBack(const CommandRow& row, int nID);

    // The insert guide follows the current tool: shown for an insert tool while the guide
    // is switched on, gone in edit mode. Clearing leaves any other status-bar text alone.
    void ShowInsertGuide();
    void ClearInsertGuide();
    // The status bar the information text goes to; null before the frame has one.
    QStatusBar* StatusBar() const;

    // Changes the parameters of every selected decorated text and rebuilds it.
    void RebuildDecoratedTexts(const std::function<void(int* anParam)>& fnChange);
    // The picture of decorated text nIndex made again: through the work's rebuild when
    // one is connected, else by the decorated-text object.
    void Make3DText(int nIndex);

    QPointer<CMyRibbonBar> m_pRibbon;
    QPointer<QMainWindow> m_pFrame;
    QPointer<QStatusBar> m_pStatusBar;
    QPointer<QDockWidget> m_pPropertyPane;
    CDocumentBase* m_pDoc = nullptr;
    CommandWork m_work;
    QString m_strInformation;
    QTimer* m_pGuideClearTimer = nullptr;
};
