#include "AppState.h"

#include "app/CorvinDoc.h"
#include "app/MainFrame.h"
#include "app/SingleDocTemplate.h"

namespace {

// The status bar's panes, in one list so that saving and restoring cannot miss one.
QLabel** Pane(int k)
{
    QLabel** const panes[] = {&theApp.m_pPaneObject, &theApp.m_pPanePos,   &theApp.m_pPaneSize,
                              &theApp.m_pPaneCursor, &theApp.m_pPaneCount, &theApp.m_pPaneZoom};
    return panes[k];
}

} // namespace

void AppState::Save()
{
    m_header = theApp.m_docHeader;
    m_pView = theApp.m_pView;
    m_pPropertiesWnd = theApp.m_pPropertiesWnd;
    m_pHelpDlg = theApp.m_pHelpDlg;
    m_pMainWnd = theApp.m_pMainWnd;
    m_bHadDocTemplate = theApp.m_pDocTemplate != nullptr;
    m_wndStatusBar = theApp.m_wndStatusBar;
    for (int k = 0; k < 6; ++k)
        m_apPanes[k] = *Pane(k);
    m_pHandleView = theApp.m_nodeSub.m_pHandleView;
    m_fnResetView = CCorvinDoc::s_fnResetView;
    m_strCabMember = theApp.m_strCabMember;
    m_nInsertTool = theApp.m_nInsertTool;
    m_nPlayAnime = theApp.m_nPlayAnime;
    m_nSpeedAnime = theApp.m_nSpeedAnime;
    m_bDspGuide = theApp.m_bDspGuide;
    m_bDspRound = theApp.m_bDspRound;
    m_bLock = theApp.m_bLock;
    m_bGridForward = theApp.m_bGridForward;
    m_bOutMode = theApp.m_bOutMode;
    m_bOutDraw = theApp.m_bOutDraw;
    m_nAppLook = theApp.m_nAppLook;
    m_bHiColorIcons = theApp.m_bHiColorIcons;
}

void AppState::Restore()
{
    theApp.m_docHeader = m_header;
    theApp.m_pView = m_pView;
    theApp.m_pPropertiesWnd = m_pPropertiesWnd;
    theApp.m_pHelpDlg = m_pHelpDlg;
    theApp.m_pMainWnd = m_pMainWnd;
    if (!m_bHadDocTemplate && theApp.m_pDocTemplate) {
        theApp.m_pDocTemplate->DestroyFrame();
        theApp.m_pDocTemplate.reset();
    }
    theApp.m_wndStatusBar = m_wndStatusBar;
    for (int k = 0; k < 6; ++k)
        *Pane(k) = m_apPanes[k];
    theApp.m_nodeSub.m_pHandleView = m_pHandleView;
    theApp.m_nodeSub.m_viewState = NodeViewState{};
    theApp.m_arcSub.SetViewHooks(nullptr);
    CCorvinDoc::s_fnResetView = m_fnResetView;
    theApp.m_strCabMember = m_strCabMember;
    theApp.m_nInsertTool = m_nInsertTool;
    theApp.m_nPlayAnime = m_nPlayAnime;
    theApp.m_nSpeedAnime = m_nSpeedAnime;
    theApp.m_bDspGuide = m_bDspGuide;
    theApp.m_bDspRound = m_bDspRound;
    theApp.m_bLock = m_bLock;
    theApp.m_bGridForward = m_bGridForward;
    theApp.m_bOutMode = m_bOutMode;
    theApp.m_bOutDraw = m_bOutDraw;
    theApp.m_nAppLook = m_nAppLook;
    theApp.m_bHiColorIcons = m_bHiColorIcons;
}
