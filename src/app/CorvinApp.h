// The one application object: owns every piece of document data for the whole run
// (the header block, the three record tables, the pictures), the node and arc objects,
// the current insert tool and the "SYS" display switches. Code of the application reaches
// it through theApp; code below it reaches its lower bases through Doc(), Shapes() and
// DisplaySwitches().
#pragma once

#include "app/RecentFileList.h"
#include "document/InsertTools.h"
#include "decotext/3DText.h"
#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "platform/PrinterSetup.h"
#include "shapes/ShapeObjects.h"

#include <QString>
#include <QStringList>
#include <memory>

class CCorvinDoc;
class CCorvinView;
class CHelpDlg;
class CMainFrame;
class CPropertiesWnd;
class CSingleDocTemplate;
class QLabel;
class QMenu;
class QPrinterInfo;
class QStatusBar;
class QWidget;

class CCorvinApp : public CDocTables, public CDisplaySwitches, public CShapeObjects {
public:
    CCorvinApp();
    ~CCorvinApp();
    CCorvinApp(const CCorvinApp&) = delete;
    CCorvinApp& operator=(const CCorvinApp&) = delete;

    // Start-up: FALSE ends the program before its event loop (the reason was shown).
    // arguments are the program's command line, the program name first.
    BOOL InitInstance(const QStringList& arguments);
    // Shut-down after the event loop (and after a failed start-up): closes the frame
    // when it is still open and lets go of the printer; returns the exit code.
    int ExitInstance();
    // At exit() while the event loop still runs (the display went away): stores the
    // settings and clears the work folder as closing the frame does, without deleting
    // windows. Does nothing after ExitInstance.
    void EndWithoutEventLoop();
    // Registers the view's "編集" context menu (Cut, Copy, Paste).
    void PreLoadState();
    void LoadCustomState() {}
    void SaveCustomState() {}

    // The default printer with the "Insatu" paper size and orientation. With no printer
    // configured, a PDF printer; message 30082 and FALSE only when printing cannot be
    // set up at all.
    BOOL InitPrinterDefaults();
    BOOL InitPrinterDefaults(const QPrinterInfo& defaultPrinter);
    // The printer for printing and page set-up: set up by InitPrinterDefaults the first
    // time it is needed and kept afterwards. FALSE (message 30082 shown) when it cannot
    // be set up; the next need asks again.
    BOOL PrinterForPrinting();

    // 16, 24 and 32 bits per pixel pass; any other depth shows the depth line with
    // message 30149 and gives FALSE.
    static BOOL CheckScreenDepth(int nDepth);

    // The document commands of the File menu.
    void OnFileNew();
    void OnFileOpen();
    // Opens a document in the one frame (a new document when path is empty); FALSE when
    // it failed or the user cancelled at the question about unsaved changes.
    BOOL OpenDocumentFile(const QString& path);
    // Opens recent-file entry n; an entry that fails to open leaves the list.
    BOOL OnOpenRecentFile(int n);
    void AddToRecentFileList(const QString& path);
    void OnAppAbout();

    // A new popup menu of a registered context menu ("編集"), each action's data its
    // command number; null for an unknown name.
    QMenu* CreateContextMenu(const QString& name, QWidget* parent) const;

    CCorvinDoc* GetDocument() const;
    // The document's file name, or "無題" before it has one.
    QString GetDocumentTitle() const;

    CCorvinView* m_pView = nullptr;
    CPropertiesWnd* m_pPropertiesWnd = nullptr;
    PrinterSetup m_pd;
    CHelpDlg* m_pHelpDlg = nullptr;
    CMainFrame* m_pMainWnd = nullptr;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    CRecentFileList m_recentFileList;

    C3DText m_3dText;

    QString m_strCabMember;

    int m_nInsertTool = TOOL_EDIT; // document/InsertTools.h
    int m_nPlayAnime = 3;
    int m_nSpeedAnime = 0;
    BOOL m_bDspGuide = TRUE;
    BOOL m_bOutMode = FALSE;
    BOOL m_bOutDraw = FALSE;

    // The status bar and its panes, owned by the frame; m_pPaneObject not null means
    // the status bar is ready.
    QStatusBar* m_wndStatusBar = nullptr;
    QLabel* m_pPaneObject = nullptr;
    QLabel* m_pPanePos = nullptr;
    QLabel* m_pPaneSize = nullptr;
    QLabel* m_pPaneCursor = nullptr;
    QLabel* m_pPaneCount = nullptr;
    QLabel* m_pPaneZoom = nullptr;

    BOOL m_b64BitOS = FALSE;
    BOOL m_bBuild64 = FALSE; // this build writes the 32-bit document layout
    int m_nAppLook = 216;
    BOOL m_bHiColorIcons = TRUE;

private:
    void ReadSysSettings();
    struct ContextMenuItem {
        int nID;
        QString label;
    };
    QString m_strEditMenuName;
    QList<ContextMenuItem> m_editMenuItems;
};

extern CCorvinApp theApp;
