// What a test may change on the application object besides the tables: the header, the
// windows and panes it points to, the insert tool and display switches, the views the
// shape code reports to, and the document's view reset. Saved before a test and put back
// after it, so no test sees what an earlier one in the same program left.
#pragma once

#include "app/CorvinApp.h"
#include "shapes/NodeViewState.h"

#include <QString>
#include <functional>

class AppState {
public:
    void Save();
    // Puts every saved value back; the shape code's view hooks and view state, which only a
    // live view sets, start afresh, and a document template the test made is let go.
    void Restore();

private:
    DocHeader m_header{};
    CCorvinView* m_pView = nullptr;
    CPropertiesWnd* m_pPropertiesWnd = nullptr;
    CHelpDlg* m_pHelpDlg = nullptr;
    CMainFrame* m_pMainWnd = nullptr;
    bool m_bHadDocTemplate = false;
    QStatusBar* m_wndStatusBar = nullptr;
    QLabel* m_apPanes[6] = {};
    CNodeSub::HandleView* m_pHandleView = nullptr;
    std::function<void()> m_fnResetView;
    QString m_strCabMember;
    int m_nInsertTool = 0;
    int m_nPlayAnime = 0;
    int m_nSpeedAnime = 0;
    BOOL m_bDspGuide = FALSE;
    BOOL m_bDspRound = FALSE;
    BOOL m_bLock = FALSE;
    BOOL m_bGridForward = FALSE;
    BOOL m_bOutMode = FALSE;
    BOOL m_bOutDraw = FALSE;
    int m_nAppLook = 0;
    BOOL m_bHiColorIcons = FALSE;
};
