// What a test may change on the application object besides the tables: the header, the
// windows and panes it points to, the insert tool and display switches, and the document's
// view hooks. Saved before a test and put back
// after it, so no test sees what an earlier one in the same program left.
#pragma once

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

#include <tuple>

// The application's fields a test may set, in one list for saving and for restoring.
inline auto AppFields()
{
    CCorvinApp& a = theApp;
    return std::tie(a.m_docHeader, a.m_pView, a.m_pPropertiesWnd, a.m_pHelpDlg, a.m_pMainWnd, a.m_wndStatusBar,
                    a.m_pPaneObject, a.m_pPanePos, a.m_pPaneSize, a.m_pPaneCursor, a.m_pPaneCount, a.m_pPaneZoom,
                    CCorvinDoc::s_fnResetView, CCorvinDoc::s_fnStoreScrollPosition, a.m_strCabMember, a.m_nInsertTool,
                    a.m_nPlayAnime, a.m_nSpeedAnime, a.m_bDspGuide, a.m_bDspRound, a.m_bLock, a.m_bGridForward,
                    a.m_bOutMode, a.m_bOutDraw, a.m_nAppLook, a.m_bHiColorIcons);
}

class AppState {
public:
    void Save();
    // Puts every saved field back; the canvas host and the node code's paint state, which
    // only a live view sets, start afresh, and a document template the test made is let go.
    void Restore();

private:
    template <typename Refs>
    struct ValuesOf;
    template <typename... T>
    struct ValuesOf<std::tuple<T&...>> {
        using type = std::tuple<T...>;
    };

    ValuesOf<decltype(AppFields())>::type m_values;
    bool m_bHadDocTemplate = false;
};
