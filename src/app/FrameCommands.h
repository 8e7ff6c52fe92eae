// The main frame's command handlers: the insert tools, the settings and display switches,
// the grid, the editing commands it forwards to the canvas view, the object switches, the
// decorated-text colour sliders, the galleries and libraries, and the dialogs. The frame
// owns one and routes every ribbon, accelerator and menu command to OnCommand; the
// ribbon's update pass asks IsEnabled and IsChecked.
//
// The shell's own dialogs, manuals and document commands stay with CMainFrame. Work that
// belongs to subsystems built elsewhere (the canvas view, the plus-object library, the
// decorated texts, image export and processing, printing) goes through the protected
// virtual functions at the end; each does nothing until its subsystem is connected.
#pragma once

#include "app/RibbonBar.h"
#include "platform/WinTypes.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class CDocumentBase;
class QDockWidget;
class QMainWindow;
class QStatusBar;
class QTimer;

class CFrameCommands : public QObject {
    Q_OBJECT
public:
    explicit CFrameCommands(QObject* pParent = nullptr);
    ~CFrameCommands() override;

    // What the handlers act on besides the application's data; each may be null. The
    // ribbon's update pass asks QueryState and its drags end in InsertAtDropPoint; with
    // bRouteCommands its commands come straight here (the frame routes them itself).
    void SetRibbon(CMyRibbonBar* pRibbon, bool bRouteCommands = true);
    void SetMainWindow(QMainWindow* pFrame);
    void SetPropertyPane(QDockWidget* pPane);
    // In place of the application's status bar and document (tests).
    void SetStatusBar(QStatusBar* pStatusBar);
    void SetDocument(CDocumentBase* pDoc) { m_pDoc = pDoc; }

    // Runs the handler of a command; FALSE when there is none here (the document's file
    // commands, the visual styles and the shell's dialogs are CMainFrame's).
    bool OnCommand(int nID);
    bool HasHandler(int nID) const;
    // The update handlers.
    bool IsEnabled(int nID) const;
    bool IsChecked(int nID) const;
    RibbonCommandState QueryState(int nID) const;

    // Insert tools: the one setter, and the tool of a command (-1 for a command that is
    // no tool command with a handler).
    void SetInsertTool(int nTool);
    static int ToolOfCommand(int nID);

    // The end of a drag from the ribbon: inserts the tool's object at the drop point when
    // the point lies on the canvas view; FALSE otherwise.
    bool InsertAtDropPoint(int nTool, const QPoint& ptGlobal);

    // Redraws the view, marks the document modified and refreshes the status bar.
    void Refresh();

    // The status bar's information text (operation guides); empty shows the panes again.
    void ShowInformation(const QString& strText);
    const QString& GetInformation() const { return m_strInformation; }

    // Handlers with a body of their own (the rest are small enough for OnCommand).
    void OnDspGuide();
    void OnPlayAnime();
    void OnGrid(int nID);
    void OnTextSeparate();
    void OnFix();
    void OnColorSlider(int nID);
    void OnColorReset(int nID);
    void OnGalleryInsert(int nID);
    void OnPlusObject();
    void OnPrint();

    // Counts of the update handlers.
    static bool HasMainSelection();
    static int CountSelected();

signals:
    // A ribbon command without a handler here (file commands, visual styles, dialogs).
    void unhandledCommand(int nID);

protected:
    // --- The canvas view ---
    virtual void RedrawView();
    virtual void ViewUndoRedo(BOOL bUndo);
    virtual void ViewCancelMode();
    virtual void ViewPushUndo();
    virtual void ViewRotateSelection(int nDegrees);
    virtual void ViewReverseSelection(BOOL bHorizontal);
    virtual void ViewAlignTextLeftTop();
    virtual void ViewSetTextOnly();
    virtual void ViewCenterTextRect();
    virtual BOOL ViewMoveToFrontBack(BOOL bFront);
    virtual void ViewSwapPositions();
    virtual void ViewAlignEdges(int nSide);
    virtual void ViewAlignCenters(BOOL bVertical);
    virtual void ViewDistributeEvenly(BOOL bVertical);
    virtual void ViewMatchSize(BOOL bWidth, BOOL bBoth);
    virtual int ViewUndoCount() const;
    virtual int ViewRedoCount() const;
    virtual bool ViewIsTextRectMode() const;
    virtual void ViewSetTextRectMode(bool bOn);
    virtual void ViewSetArrowCursor();
    virtual bool ViewGetCenter(POINT& ptCenter) const;
    // The canvas point (document pixels) under a global screen point; FALSE when the point
    // is not on the view's client area.
    virtual bool ViewCanvasPointAt(const QPoint& ptGlobal, POINT& ptCanvas) const;
    virtual BOOL ViewInsertByMode(int x, int y, int x2, int y2);
    // --- Decorated texts, flares and plus objects ---
    virtual void Make3DText(int nIndex);
    virtual void Insert3DText(int nPreset);
    virtual void InsertFlare(int nFlare, int x, int y, int x2, int y2);
    // Runs the plus-object library; IDOK or IDCANCEL, with the chosen index.
    virtual int RunPlusDialog(int& nSelected);
    // --- Image export, processing and printing ---
    virtual void SaveViewImage();
    virtual void RunPrintDialog();
    virtual void RunImageProcessing(int nIndex, COLORREF crTransparent);

private:
    bool IsPropertyPaneVisible() const;
    void TogglePropertyPane();
    void DockPropertyPane(bool bLeft);

    QPointer<CMyRibbonBar> m_pRibbon;
    QPointer<QMainWindow> m_pFrame;
    QPointer<QStatusBar> m_pStatusBar;
    QPointer<QDockWidget> m_pPropertyPane;
    CDocumentBase* m_pDoc = nullptr;
    QString m_strInformation;
    QTimer* m_pGuideClearTimer = nullptr;
};
