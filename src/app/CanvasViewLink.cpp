#include "app/CanvasViewLink.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/FrameCommands.h"
#include "app/WindowHelpers.h"
#include "view/CorvinView.h"

#include <QLabel>
#include <QPointer>

void ConnectCanvasView(CCorvinView* pView)
{
    theApp.m_pView = pView;
    pView->SetDocument(theApp.GetDocument());

    // A new document ends with the view's own reset; a save begins by storing its scroll
    // position into the header.
    CCorvinDoc::s_fnResetView = [pView] { pView->ResetDocument(); };
    CCorvinDoc::s_fnStoreScrollPosition = [pView] { pView->StoreScrollPosition(); };

    QObject::connect(pView, &CCorvinView::statusChanged, [] { UpdateStatusBar(FALSE); });
    QObject::connect(pView, &CCorvinView::zoomChanged, [](int nPercent) {
        if (theApp.m_pPaneZoom) {
            theApp.m_pPaneZoom->setText(QStringLiteral("%1%").arg(nPercent));
            theApp.m_pPaneZoom->repaint();
        }
    });
    QObject::connect(pView, &QObject::destroyed, [pView] {
        if (theApp.m_pView != pView)
            return;
        theApp.m_pView = nullptr;
        CCorvinDoc::s_fnResetView = nullptr;
        CCorvinDoc::s_fnStoreScrollPosition = nullptr;
    });
}

namespace {

// fn(view, arguments...) while the view lasts; nothing once it has gone.
template <typename Fn>
auto OnView(CCorvinView* pView, Fn fn)
{
    return [view = QPointer<CCorvinView>(pView), fn](auto... args) {
        if (view)
            fn(view.data(), args...);
    };
}

} // namespace

CommandWork CanvasViewWork(CCorvinView* pView)
{
    CommandWork work;
    work.fnPushUndo = OnView(pView, [](CCorvinView* v) { v->PushUndo(); });
    work.fnUndoRedo = OnView(pView, [](CCorvinView* v, bool bUndo) { v->UndoRedo(bUndo); });
    work.fnStoreObjectDefaults = OnView(pView, [](CCorvinView* v) { v->StoreObjectDefaults(); });
    work.fnStoreTextDefaults = OnView(pView, [](CCorvinView* v) { v->StoreTextDefaults(); });
    return work;
}
