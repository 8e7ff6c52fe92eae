// The main frame: the window of the one document. It holds the bar at the top (the
// frame menu until the ribbon takes its place), the canvas in the middle, the property
// pane docked at the right and the status bar with its six panes; it applies the chosen
// visual style, owns the frame's keyboard accelerators and, when it goes, stores the
// "SYS" switches and clears the work folder.
//
// Every command reaches OnCommand by its number, whether it comes from a menu, a key or
// the ribbon; CommandAction gives the one QAction of a command for any of them.
#pragma once

#include "app/VisualLook.h"
#include "properties/PropertiesWnd.h"

#include <QMainWindow>
#include <map>

class CFrameCommands;
class CWorkAhead;
class CMyRibbonBar;
class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame();
    ~CMainFrame() override;

    // Builds the bars, the panes and the property pane; 0, or -1 when a part cannot be
    // made.
    int OnCreate();
    // Visual style 205..219: the widget style and the bars' colours; stored as
    // "ApplicationLook".
    void OnApplicationLook(int nID);
    // Writes the "SYS" switches and deletes the work folder's leftover files; runs once,
    // when the window closes (or at the latest when it is deleted).
    void OnDestroy();

    // The action of a command, made on first use; triggering it runs OnCommand.
    QAction* CommandAction(int nID);
    void OnCommand(int nID);

    // Puts the ribbon at the top of the frame, in place of the frame menu.
    void SetRibbonWidget(QWidget* pRibbon);

    CMyRibbonBar* GetRibbon() const { return m_pRibbon; }
    // The handlers of the ribbon's commands and of the frame's editing keys.
    CFrameCommands* GetCommands() const { return m_pCommands; }
    CPropertiesWnd* GetPropertiesPane() const { return m_pPropertiesWnd; }
    QWidget* GetViewWidget() const { return m_pViewWidget; }
    const VisualLook& CurrentLook() const { return m_look; }
    bool IsDestroyed() const { return m_bDestroyed; }
    // Whether work for the first actions on the document is left to do ahead.
    bool IsWorkingAhead() const;

    // After a new or opened document: the status bar shows its state. What the first
    // actions on it need is made ready while the user does nothing (PrepareFirstActions).
    void OnDocumentChanged();

    // Command 32791: the settings dialog, filled from "SYS" and the application and
    // stored back unless cancelled.
    void OnKanset();
    // Command 426: the recent-file management dialog.
    void OnRecentManage();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // What a command does, before the pane follows it.
    void RunCommand(int nID);
    // The ribbon's pictures, made while the editor waits for the user rather than by the
    // first click, drag or key, once the window is shown and painted (CWorkAhead); nothing
    // shown changes.
    void PrepareFirstActions();
    void LoadAccelTable();
    void CreateFrameMenu();
    void CreateRibbon();
    bool CreateStatusPanes();
    bool CreateDockingWindows();
    void FillRecentFileMenu();
    void UpdateLookChecks();
    void ApplyBarColours();
    void ForgetPanes();

    std::map<int, QAction*> m_commands;
    QMenu* m_pRecentMenu = nullptr;
    CMyRibbonBar* m_pRibbon = nullptr;
    CFrameCommands* m_pCommands = nullptr;
    CPropertiesWnd* m_pPropertiesWnd = nullptr;
    QWidget* m_pViewWidget = nullptr;
    VisualLook m_look;
    CWorkAhead* m_pWorkAhead = nullptr;
    bool m_bDestroyed = false;
};
