#include "app/CanvasViewLink.h"

#include "app/CorvinApp.h"
#include "app/CommandIds.h"
#include "app/CorvinDoc.h"
#include "platform/FileDialogs.h"
#include "platform/WindowPixels.h"
#include "app/FrameCommands.h"
#include "app/HelpDlg.h"
#include "app/MainFrame.h"
#include "app/RibbonBar.h"
#include "app/RibbonSlider.h"
#include "app/WindowHelpers.h"
#include "decotext/3DText.h"
#include "document/ParamSlots.h"
#include "imaging/GazouDlg.h"
#include "imaging/FileIO.h"
#include "imaging/InsatuDlg.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>

namespace {

// The hover's view of the application: the guide switch and the frame's information
// text, the "CURSOR" pane, the comets' settings and the manual window.
CCorvinView::HoverLink MakeHoverLink()
{
    CCorvinView::HoverLink link;
    link.fnGuidesOn = [] { return theApp.m_bDspGuide; };
    link.fnShowGuide = [](const QString& text) {
        if (theApp.m_pMainWnd && theApp.m_pMainWnd->GetCommands())
            theApp.m_pMainWnd->GetCommands()->ShowInformation(text);
    };
    link.fnPlayAnime = [] { return theApp.m_nPlayAnime; };
    link.fnSpeedAnime = [] { return theApp.m_nSpeedAnime; };
    link.fnHelpCovers = [](const QPoint& ptGlobal) {
        const QWidget* help = theApp.m_pHelpDlg;
        return help && help->isVisible() && help->frameGeometry().contains(ptGlobal);
    };
    link.fnSeed = [] { return static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()); };
    link.fnSendPixels = SendWindowPixels;
    return link;
}

// With nothing selected the decorated-text colour sliders stand at 0 and the context
// category of the selection is hidden.
void ResetSelectionControls()
{
    CMyRibbonBar* pRibbon = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetRibbon() : nullptr;
    if (!pRibbon)
        return;
    for (CRibbonSlider* slider : {pRibbon->m_pSliderR, pRibbon->m_pSliderG, pRibbon->m_pSliderB, pRibbon->m_pSliderBright})
        if (slider)
            slider->SetPos(0, true);
    pRibbon->ShowContextCategories(ID_CONTEXT1, false);
}

// A decorated text grabbed on the canvas: the ribbon's colour sliders show its R, G and B
// corrections and brightness, with the context category of the selection, unless its
// style has no colours to correct.
void FollowDecoText(int n)
{
    CMyRibbonBar* pRibbon = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetRibbon() : nullptr;
    if (!pRibbon || n < 0 || n >= theApp.ObjectCount())
        return;
    const ObjectRecord& o = theApp.m_pObjects[n];
    const int style = o.anParam[0]; // the decorated text's style
    if (style == 0 || style == 11 || style == 13)
        return;
    const std::pair<CRibbonSlider*, int> sliders[] = {{pRibbon->m_pSliderR, o.anParam[PARAM_TEXT_RED]},
                                                      {pRibbon->m_pSliderG, o.anParam[PARAM_TEXT_GREEN]},
                                                      {pRibbon->m_pSliderB, o.anParam[PARAM_TEXT_BLUE]},
                                                      {pRibbon->m_pSliderBright, o.anParam[PARAM_TEXT_BRIGHTNESS]}};
    for (const auto& [slider, value] : sliders)
        if (slider)
            slider->SetPos(value, true);
    pRibbon->ShowContextCategories(ID_CONTEXT1);
}

// An insert the view finished (or Esc) returns to edit mode through the frame's tool
// setter, which also takes the insert guide away and shows the arrow; without a frame
// only the tool changes.
void ReturnToEditMode()
{
    if (CFrameCommands* pCommands = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetCommands() : nullptr)
        pCommands->SetInsertTool(TOOL_EDIT);
    else
        theApp.m_nInsertTool = TOOL_EDIT;
}

// The status bar's information text; a guide only while guides are on.
void ShowViewInformation(const QString& text, bool bGuide)
{
    if (bGuide && !theApp.m_bDspGuide)
        return;
    if (CFrameCommands* pCommands = theApp.m_pMainWnd ? theApp.m_pMainWnd->GetCommands() : nullptr)
        pCommands->ShowInformation(text);
}

// The image-processing dialog over the view's window. A guide that stood on the status
// bar when it opened (the pointer was on the picture) tells nothing after it: it goes
// with the dialog.
void RunImageDialog(int nIndex, COLORREF crKey, QWidget* pOwner)
{
    RunGazouDlg(nIndex, crKey, pOwner);
    ShowViewInformation(QString(), false);
}

// fn(view, arguments...) while the view lasts; nothing once it has gone.
template <typename Fn>
auto OnView(CCorvinView* pView, Fn fn)
{
    return [view = QPointer<CCorvinView>(pView), fn](auto... args) {
        if (view)
            fn(view.data(), args...);
    };
}

// The manual window as the editor's dialogs use it: hidden when one opens (it would
// stand over the dialog), a manual shown from a dialog's help button.
void HideManualWindow()
{
    if (theApp.m_pHelpDlg && theApp.m_pHelpDlg->isVisible())
        theApp.m_pHelpDlg->hide();
}

void ShowDialogManual(QWidget* pOwner, const QString& name)
{
    ShowManualPdf(pOwner, name);
}

// What the image-processing dialog asks of the application: the manual window
// ("PictManual") and the file manager.
void InstallGazouHooks()
{
    GazouHooks& hooks = CGazouDlg::Hooks();
    hooks.fnShowManual = &ShowDialogManual;
    hooks.fnHideManual = &HideManualWindow;
    hooks.fnOpenExplorer = [](const QString& path) { return OpenExplorer(path); };
}

// The plus-object editor's manual ("PlusManual").
void InstallObjEditHooks()
{
    ObjEditHooks& hooks = CObjEditDlg::Hooks();
    hooks.fnShowManual = &ShowDialogManual;
    hooks.fnHideManual = &HideManualWindow;
}

} // namespace

void ConnectCanvasView(CCorvinView* pView)
{
    theApp.m_pView = pView;
    pView->SetDocument(theApp.GetDocument());

    // A new document ends with the view's own reset; a save begins by storing its scroll
    // position into the header.
    CCorvinDoc::s_fnResetView = [pView] { pView->ResetDocument(); };
    CCorvinDoc::s_fnStoreScrollPosition = [pView] { pView->StoreScrollPosition(); };
    CCorvinDoc::s_fnCommitEdits = [pView] { return pView->CommitInPlaceEdit(); };
    // The image popup's processing command opens a dialog of a layer above the view.
    CCorvinView::s_fnRunImageProcessing = [pView](int nIndex, COLORREF crKey) {
        RunImageDialog(nIndex, crKey, pView->window());
    };
    CCorvinView::s_fnSaveImageObject = [pView](int nIndex) { CFileIO(pView->window()).SaveImageObject(nIndex); };
    CCorvinView::s_fnSaveDecoTextImage = [pView](const QString& strPath, const QString& strName) {
        CFileIO(pView->window()).Save3DTextImage(strPath, strName);
    };

    CCorvinView::InsertLink link;
    link.fnInsertTool = [] { return theApp.m_nInsertTool; };
    link.fnAskImageFile = [pView] { return AskInsertImageFile(pView->window()); };
    link.fnInsertDecoFrame = [pView](int nFrame, int x1, int y1, int x2, int y2) {
        return pView->InsertDecoFrame(nFrame, x1, y1, x2, y2, {theApp.m_bOutMode, theApp.m_bOutDraw});
    };
    pView->SetInsertLink(std::move(link));
    pView->SetHoverLink(MakeHoverLink());
    CCorvinView::DropLink dropLink;
    dropLink.fnAskChangeImageFile = [pView] { return AskChangeImageFile(pView->window()); };
    pView->SetDropLink(std::move(dropLink));

    QObject::connect(pView, &CCorvinView::statusChanged, [] { UpdateStatusBar(FALSE); });
    QObject::connect(pView, &CCorvinView::selectionCleared, [] { ResetSelectionControls(); });
    QObject::connect(pView, &CCorvinView::statusBlanked, [] { UpdateStatusBar(TRUE); });
    QObject::connect(pView, &CCorvinView::informationText, &ShowViewInformation);
    QObject::connect(pView, &CCorvinView::decoTextGrabbed, &FollowDecoText);
    QObject::connect(pView, &CCorvinView::insertToolDone, &ReturnToEditMode);
    QObject::connect(pView, &CCorvinView::cursorPositionText, [](const QString& text) {
        if (theApp.m_pPaneCursor) {
            theApp.m_pPaneCursor->setText(text);
            theApp.m_pPaneCursor->repaint();
        }
    });
    // The view paints the canvas at once after a change of zoom, and that paint takes
    // every part of the window waiting for one: the pane's text and the scroll bars' new
    // range show with the canvas, in one paint and one copy to the screen.
    QObject::connect(pView, &CCorvinView::zoomChanged, [](int nPercent) {
        if (theApp.m_pPaneZoom)
            theApp.m_pPaneZoom->setText(QStringLiteral("%1%").arg(nPercent));
    });
    QObject::connect(pView, &QObject::destroyed, [pView] {
        if (theApp.m_pView != pView)
            return;
        theApp.m_pView = nullptr;
        CCorvinDoc::s_fnResetView = nullptr;
        CCorvinDoc::s_fnStoreScrollPosition = nullptr;
        CCorvinDoc::s_fnCommitEdits = nullptr;
        CCorvinView::s_fnRunImageProcessing = nullptr;
        CCorvinView::s_fnSaveImageObject = nullptr;
        CCorvinView::s_fnSaveDecoTextImage = nullptr;
    });
}

void ConnectPropertyPane(CCorvinView* pView, CPropertiesWnd* pPane)
{
    pPane->SetView(pView);
    QObject::connect(pView, &CCorvinView::propertyPageRequested, pPane, [pPane](int nPage, int nObject) {
        pPane->m_nShownObject = nObject;
        pPane->ShowProperties(nPage);
        if (pPane->isHidden()) {
            pPane->show();
            pPane->raise();
            pPane->activateWindow();
        }
    });
    QObject::connect(pView, &CCorvinView::userActionEnded, pPane, &CPropertiesWnd::ShowStoredValues);
}

namespace {

// The plus-object library over the view's window; the chosen plus object in nSelected.
// Delete of a plus object in use shows its user in the view.
int RunPlusLibrary(const QPointer<CCorvinView>& view, int& nSelected)
{
    CPlusDlg dlg(view ? view->window() : nullptr);
    dlg.m_fnSelectObjectById = [view](int nId) {
        if (view)
            view->SelectObjectById(nId);
    };
    const int result = dlg.DoModal();
    nSelected = dlg.m_nSelected;
    return result;
}

} // namespace

CommandWork CanvasViewWork(CCorvinView* pView)
{
    CommandWork work;
    work.fnPushUndo = OnView(pView, [](CCorvinView* v) { v->PushUndo(); });
    work.fnEndTextEdit = [view = QPointer<CCorvinView>(pView)] { return !view || view->CommitInPlaceEdit(); };
    work.fnUndoRedo = OnView(pView, [](CCorvinView* v, bool bUndo) { v->UndoRedo(bUndo); });
    work.fnStoreObjectDefaults = OnView(pView, [](CCorvinView* v) { v->StoreObjectDefaults(); });
    work.fnStoreTextDefaults = OnView(pView, [](CCorvinView* v) { v->StoreTextDefaults(); });
    work.fnCancelMode = OnView(pView, [](CCorvinView* v) { v->CancelMode(); });
    work.fnRotateSelection = OnView(pView, [](CCorvinView* v, int nDegrees) { v->RotateSelection(TRUE, nDegrees); });
    // The frame names the axis of ID_REVERSE_H (TRUE: horizontal); the view takes "vertical".
    work.fnReverseSelection = OnView(pView, [](CCorvinView* v, bool bHorizontal) { v->ReverseSelection(!bHorizontal); });
    work.fnMoveToFrontBack = [view = QPointer<CCorvinView>(pView)](bool bFront) {
        return view && view->MoveToFrontBack(bFront) != FALSE;
    };
    work.fnAlignTextLeftTop = OnView(pView, [](CCorvinView* v) { v->AlignTextLeftTop(); });
    work.fnSetTextOnly = OnView(pView, [](CCorvinView* v) { v->SetTextOnly(); });
    work.fnCenterTextRect = OnView(pView, [](CCorvinView* v) { v->CenterTextRect(); });
    work.fnSwapPositions = OnView(pView, [](CCorvinView* v) { v->SwapPositions(); });
    work.fnAlignEdges = OnView(pView, [](CCorvinView* v, int nSide) { v->AlignEdges(nSide); });
    work.fnAlignCenters = OnView(pView, [](CCorvinView* v, bool bVertical) { v->AlignCenters(bVertical); });
    work.fnDistributeEvenly = OnView(pView, [](CCorvinView* v, bool bVertical) { v->DistributeEvenly(bVertical); });
    work.fnMatchSize = OnView(pView, [](CCorvinView* v, int nDimensions) {
        const bool bWidth = (nDimensions & CommandWork::MATCH_WIDTH) != 0;
        const bool bHeight = (nDimensions & CommandWork::MATCH_HEIGHT) != 0;
        v->MatchSize(bWidth, bWidth && bHeight);
    });
    work.fnSetTextRectMode = OnView(pView, [](CCorvinView* v, bool bOn) { v->m_bTextRectSelected = bOn ? TRUE : FALSE; });
    work.fnSetArrowCursor = OnView(pView, [](CCorvinView* v) { v->ShowArrow(); });
    work.fnInsertByMode = [view = QPointer<CCorvinView>(pView)](int x1, int y1, int x2, int y2) {
        return view && view->InsertByMode(x1, y1, x2, y2) != FALSE;
    };
    work.fnRunPlusDialog = [view = QPointer<CCorvinView>(pView)](int& nSelected) {
        return RunPlusLibrary(view, nSelected);
    };
    work.fnRunImageProcessing = OnView(pView, [](CCorvinView* v, int nIndex, COLORREF crKey) {
        RunImageDialog(nIndex, crKey, v->window());
    });
    InstallGazouHooks();
    InstallObjEditHooks();
    work.fnMake3DText = [](int nIndex) { DecoText().Make3DText(nIndex); };
    work.fnInsert3DText = OnView(pView, [](CCorvinView* v, int nPreset) { v->Insert3DText(nPreset); });
    work.fnInsertFlare = OnView(pView, [](CCorvinView* v, int nFlare, int x, int y, int x2, int y2) {
        v->InsertFlare(nFlare, x, y, x2, y2);
    });
    work.fnSaveViewImage = OnView(pView, [](CCorvinView* v) {
        CFileIO io(v->window());
        io.SaveViewImage(theApp.GetDocumentTitle());
    });
    work.fnRunPrintDialog = OnView(pView, [](CCorvinView* v) {
        if (!theApp.PrinterForPrinting())
            return;
        CInsatuDlg dlg(theApp.m_pd, v->window());
        dlg.DoModal();
    });
    return work;
}
