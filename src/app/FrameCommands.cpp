/*
 * Carries out the commands of the ribbon on the state held by theApp: insert tools, display
 * switches, the grid, decorated texts, galleries and the property pane. A triggered command goes
 * to OnCommand, and one it does not handle is passed on as unhandledCommand. The handlers get a
 * command row, whose nArg or pSwitch lets one handler serve several commands. Those that change
 * the document usually end in Refresh, which redraws and marks it modified. Dialogs and canvas
 * work are reached through the functions in m_work; where a handler calls one without a check, it
 * must be set before that command runs.
 */
#include "app/FrameCommands.h"

#include "app/CommandIds.h"
#include "app/CommandPrompts.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/RibbonGallery.h"
#include "app/RibbonSlider.h"
#include "app/StatusBarLayout.h"
#include "platform/StringTable.h"
#include "app/WindowHelpers.h"
#include "decotext/3DText.h"
#include "edit/Selection.h"
#include "edit/TextCommands.h"
#include "shapes/ObjectText.h"
#include "platform/DocumentBase.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

namespace {

// The operation guide shown when a tool waits for its rectangle on the canvas.
const char* const INSERT_GUIDE = "ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください";
constexpr int GUIDE_OFF_NOTICE_MS = 1000;

// The item chosen in a gallery of the ribbon; -1 when there is none.
int SelectedItem(const CRibbonGallery* pGallery)
{
    return pGallery ? pGallery->GetSelectedItem() : -1;
}

// The grid of the property pane; null while the pane has none.
CPropertyGrid* PaneGrid(QDockWidget* pPane)
{
    // The cast gives null for a missing pane and for a dock of another class, so callers need to
    // test only the grid.
    const auto* pane = qobject_cast<CPropertiesWnd*>(pPane);
    return pane ? pane->Grid() : nullptr;
}

} // namespace

CFrameCommands::CFrameCommands(QObject* pParent) : QObject(pParent)
{
    m_pGuideClearTimer = new QTimer(this);
    m_pGuideClearTimer->setSingleShot(true);
    connect(m_pGuideClearTimer, &QTimer::timeout, this, [this] { ShowInformation(QString()); });
}

CFrameCommands::~CFrameCommands() = default;

// Without bRouteCommands the caller has to deliver the commands itself; the state query and the
// drop handler are set either way. With it, call this once per ribbon, as each call adds another
// connection and a command would then run twice.
void CFrameCommands::SetRibbon(CMyRibbonBar* pRibbon, bool bRouteCommands)
{
    m_pRibbon = pRibbon;
    if (!pRibbon)
        return;
    if (bRouteCommands) {
        connect(pRibbon, &CMyRibbonBar::commandTriggered, this, [this](int nID) {
            if (!OnCommand(nID))
                emit unhandledCommand(nID);
        });
    }
    pRibbon->SetCommandStateQuery([this](int nID) { return QueryState(nID); });
    pRibbon->SetDropInsertHandler(
        [this](int nTool, const QPoint& ptGlobal) { return InsertAtDropPoint(nTool, ptGlobal); });
}

void CFrameCommands::SetMainWindow(QMainWindow* pFrame)
{
    m_pFrame = pFrame;
}

void CFrameCommands::SetStatusBar(QStatusBar* pStatusBar)
{
    m_pStatusBar = pStatusBar;
}

void CFrameCommands::SetPropertyPane(QDockWidget* pPane)
{
    m_pPropertyPane = pPane;
}

// ---------------------------------------------------------------------------------------
// Insert tools

void CFrameCommands::SetInsertTool(int nTool)
{
    if (nTool == theApp.m_nInsertTool)
        return;
    // The command number is rebuilt from the tool number, the arrow tools having a base of their
    // own, and looked up before anything changes, so a refused tool leaves the current one in
    // place.
    if (IsPromptEmptyLine(nTool >= TOOL_ARROW_FIRST ? nTool + ID_ARROW_TOOL_BASE : nTool + ID_TOOL_BASE))
        return; // a command without a button
    theApp.m_nInsertTool = nTool;
    if (nTool == TOOL_EDIT) {
        if (m_work.fnSetArrowCursor)
            m_work.fnSetArrowCursor();
        // Ends a mouse grab still held for an insert, since the grabbing widget would otherwise go
        // on receiving all mouse events.
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
    }
    ShowInsertGuide();
}

// Shows or removes the guide according to the current tool and the guide switch, so it is called
// after m_nInsertTool has changed, not before.
void CFrameCommands::ShowInsertGuide()
{
    if (theApp.m_nInsertTool != TOOL_EDIT && theApp.m_bDspGuide)
        ShowInformation(QString::fromUtf8(INSERT_GUIDE));
    else
        ClearInsertGuide();
}

void CFrameCommands::ClearInsertGuide()
{
    // Only the guide goes: another notice on the status bar stays its own time.
    const QString guide = QString::fromUtf8(INSERT_GUIDE);
    if (m_strInformation == guide)
        m_strInformation.clear();
    // The bar is compared separately from the remembered text because another caller may have put
    // its own message there.
    QStatusBar* bar = StatusBar();
    if (bar && bar->currentMessage() == guide)
        ClearStatusMessage(bar);
}

// Gives false only when no insertion could be tried: no insert function, no view, or a point
// outside the viewport. A user who returns to the open text gets true, so the drop counts as dealt
// with.
bool CFrameCommands::InsertAtDropPoint(int nTool, const QPoint& ptGlobal)
{
    POINT pt{};
    if (!m_work.fnInsertByMode || !ViewCanvasPointAt(ptGlobal, pt))
        return false;
    // The drop is a command that adds an object: an open text edit is stored first, and a
    // user who goes back to the text inserts nothing.
    if (m_work.fnEndTextEdit && !m_work.fnEndTextEdit())
        return true;
    // The insert function takes no tool argument, so the tool is handed over in m_nInsertTool.
    // Afterwards it becomes TOOL_EDIT, whatever tool was active before the drop.
    theApp.m_nInsertTool = nTool;
    m_work.fnInsertByMode(pt.x, pt.y, -1, -1);
    theApp.m_nInsertTool = TOOL_EDIT;
    ShowInsertGuide();
    return true;
}

void CFrameCommands::OnInsertTool(const CommandRow&, int nID)
{
    SetInsertTool(ToolOfCommand(nID));
}

// ---------------------------------------------------------------------------------------
// Refresh and the status bar

void CFrameCommands::Refresh()
{
    // Marks the document modified unconditionally, so a change of display alone, as in OnSwitch,
    // calls RedrawView instead. A document set in m_pDoc takes precedence over the application's.
    RedrawView();
    if (CDocumentBase* doc = m_pDoc ? m_pDoc : theApp.GetDocument())
        doc->SetModifiedFlag(true);
    if (theApp.m_pPaneObject)
        UpdateStatusBar(FALSE);
}

QStatusBar* CFrameCommands::StatusBar() const
{
    return m_pStatusBar ? m_pStatusBar.data() : theApp.m_wndStatusBar;
}

void CFrameCommands::ShowInformation(const QString& strText)
{
    // Stored before the bar is looked up, so the text is remembered even while there is no status
    // bar.
    m_strInformation = strText;
    QStatusBar* bar = StatusBar();
    if (!bar)
        return;
    if (strText.isEmpty())
        ClearStatusMessage(bar);
    else
        bar->showMessage(strText);
}

// ---------------------------------------------------------------------------------------
// Settings, display switches and the grid

void CFrameCommands::OnDspGuide(const CommandRow&, int)
{
    // Switching the guide on again within the second stops the pending timer, which would
    // otherwise wipe the new notice.
    theApp.m_bDspGuide = !theApp.m_bDspGuide;
    // The loaded text serves as it stands for switching on; for switching off, "する" (do) becomes
    // "しない" (do not).
    QString text = QString::fromUtf8(LoadAppString(30049));
    if (!theApp.m_bDspGuide)
        text.replace(QStringLiteral("する"), QStringLiteral("しない"));
    ShowInformation(text);
    // The notice of switching off stays about a second; the interface is not held up.
    if (theApp.m_bDspGuide)
        m_pGuideClearTimer->stop();
    else
        m_pGuideClearTimer->start(GUIDE_OFF_NOTICE_MS);
}

void CFrameCommands::OnPlayAnime(const CommandRow&, int)
{
    // Switching off sets 0 in memory only, so the profile's count is still there for switching on:
    // a stored 5 gives 5, a stored 0 or no entry gives 3.
    if (theApp.m_nPlayAnime <= 0) {
        const int nStored = Profile::GetInt(QStringLiteral("SYS"), QStringLiteral("PlayAnime"), 3);
        // A stored count of 0 or below would leave the switch off: it switches on with 3.
        theApp.m_nPlayAnime = nStored > 0 ? nStored : 3;
    } else {
        theApp.m_nPlayAnime = 0;
    }
}

void CFrameCommands::OnSwitch(const CommandRow& row, int)
{
    // pSwitch points to a member of theApp, so the row alone decides which switch is flipped.
    // Whether a redraw follows is up to nArg, and it may depend on there being a main selection.
    BOOL& bOn = theApp.*row.pSwitch;
    bOn = !bOn;
    if (row.nArg == REDRAW_ALWAYS || (row.nArg == REDRAW_WITH_MAIN_SELECTION && ::HasMainSelection(theApp)))
        RedrawView();
}

void CFrameCommands::OnRibbonMinimize(const CommandRow&, int)
{
    if (m_pRibbon)
        m_pRibbon->ToggleMinimizeState();
}

void CFrameCommands::OnGrid(const CommandRow& row, int)
{
    // With mode 2 showing, argument 0 gives -2 and a second one gives 2 again; argument 3 shows
    // mode 3 even when the grid was hidden. The value is part of the document header, hence the
    // full Refresh.
    int& nGrid = theApp.m_docHeader.nGrid;
    // Mode 0 shows or hides the grid; a hidden grid keeps its mode negated.
    nGrid = row.nArg == 0 ? -nGrid : row.nArg;
    Refresh();
}

// ---------------------------------------------------------------------------------------
// Object switches and the decorated-text colour sliders

void CFrameCommands::OnTextSeparate(const CommandRow&, int)
{
    // Text-rectangle mode is turned on only when the toggle ends in the separated state; the way
    // back does not touch the mode.
    const bool bSeparated = ToggleTextSeparate(theApp);
    if (bSeparated && m_work.fnSetTextRectMode)
        m_work.fnSetTextRectMode(true);
    Refresh();
}

void CFrameCommands::OnFix(const CommandRow&, int)
{
    ToggleFixed(theApp);
    Refresh();
}

// Applies fnChange to the parameters of each selected text object and rebuilds that text at once,
// since its picture depends on them. Other kinds of object are skipped. Nothing is redrawn here:
// the caller calls Refresh once after the whole selection is done.
void CFrameCommands::RebuildDecoratedTexts(const std::function<void(int* anParam)>& fnChange)
{
    ForEachSelected(theApp, [&](int i) {
        if (theApp.m_pObjects[i].nKind != OBJ_TEXT)
            return;
        fnChange(theApp.m_pObjects[i].anParam);
        Make3DText(i);
    });
}

void CFrameCommands::Make3DText(int nIndex)
{
    // Without a replacement in m_work, the decorated-text object does the work itself.
    if (m_work.fnMake3DText)
        m_work.fnMake3DText(nIndex);
    else
        DecoText().Make3DText(nIndex);
}

void CFrameCommands::OnColorSlider(const CommandRow& row, int nID)
{
    if (!m_pRibbon)
        return;
    const CMyRibbonBar& ribbon = *m_pRibbon;
    // The slider is found by its command number, and nArg is the index in anParam that its
    // position goes to. A slider that does not exist is passed over.
    for (CRibbonSlider* slider : {ribbon.m_pSliderR, ribbon.m_pSliderG, ribbon.m_pSliderB, ribbon.m_pSliderBright}) {
        if (!slider || slider->GetID() != nID)
            continue;
        const int nPos = slider->GetPos();
        RebuildDecoratedTexts([&](int* anParam) { anParam[row.nArg] = nPos; });
        Refresh();
        return;
    }
}

void CFrameCommands::OnColorReset(const CommandRow& row, int)
{
    // A non-zero nArg resets red, green and blue together, 0 the brightness alone.
    const bool bColour = row.nArg != 0;
    RebuildDecoratedTexts([bColour](int* anParam) {
        if (bColour)
            anParam[PARAM_TEXT_RED] = anParam[PARAM_TEXT_GREEN] = anParam[PARAM_TEXT_BLUE] = 0;
        else
            anParam[PARAM_TEXT_BRIGHTNESS] = 0;
    });
    // The texts have already been changed directly, so the reset works without a ribbon; the
    // sliders are only moved to match.
    if (m_pRibbon) {
        if (bColour) {
            for (CRibbonSlider* slider : {m_pRibbon->m_pSliderR, m_pRibbon->m_pSliderG, m_pRibbon->m_pSliderB})
                if (slider)
                    slider->SetPos(0, true);
        } else if (m_pRibbon->m_pSliderBright) {
            m_pRibbon->m_pSliderBright->SetPos(0, true);
        }
    }
    Refresh();
}

// ---------------------------------------------------------------------------------------
// Galleries, libraries, printing and image processing

void CFrameCommands::OnInsert3DText(const CommandRow&, int)
{
    if (const int nItem = SelectedItem(m_pRibbon ? m_pRibbon->m_pGallery3DText : nullptr); nItem >= 0)
        m_work.fnInsert3DText(nItem);
}

void CFrameCommands::OnInsertFlare(const CommandRow&, int)
{
    const int nItem = SelectedItem(m_pRibbon ? m_pRibbon->m_pGalleryFlare : nullptr);
    if (nItem < 0)
        return;
    const DocHeader& hdr = theApp.m_docHeader;
    // A point 200 pixels right of and 100 below the view's top left corner, turned into canvas
    // units: with scroll 300 and 100 at zoom 2, x is 500 / 2 = 250 and y is 200 / 2 = 100. It is
    // passed as both start and end.
    const int x = TruncToInt(static_cast<float>(hdr.xScroll + 200) / hdr.fZoom);
    const int y = TruncToInt(static_cast<float>(hdr.yScroll + 100) / hdr.fZoom);
    m_work.fnInsertFlare(nItem, x, y, x, y);
}

void CFrameCommands::OnDecoFrame(const CommandRow&, int)
{
    const int nItem = SelectedItem(m_pRibbon ? m_pRibbon->m_pGalleryDecoFrame : nullptr);
    if (nItem < 0)
        return;
    // Only arms the tool; the frame is inserted later, when its rectangle is drawn on the canvas.
    theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + nItem;
    ShowInsertGuide();
}

void CFrameCommands::OnPlusObject(const CommandRow&, int)
{
    // Stays -1 when the dialog reports no choice, which the range test below turns into no
    // insertion. That test reads the object count after the dialog has closed.
    int nSelected = -1;
    if (m_work.fnRunPlusDialog(nSelected) == IDCANCEL)
        return;
    if (nSelected < 0 || nSelected >= theApp.m_docHeader.nPlusObjectCount)
        return;
    theApp.m_nInsertTool = TOOL_PLUS_BASE + nSelected;
    POINT ptCenter{};
    // Without a view nothing is inserted, yet the tool still returns to TOOL_EDIT.
    if (ViewGetCenter(ptCenter))
        m_work.fnInsertByMode(ptCenter.x, ptCenter.y, -1, -1);
    theApp.m_nInsertTool = TOOL_EDIT;
    ShowInsertGuide();
}

void CFrameCommands::OnPrint(const CommandRow&, int)
{
    // Preview and print lay the texts out at other zoom factors.
    InvalidateTextLayouts();
    m_work.fnRunPrintDialog();
    // Drops the layouts made for preview and paper, so the canvas does not reuse them at its own
    // zoom.
    InvalidateTextLayouts();
}

void CFrameCommands::OnImageProcessing(const CommandRow&, int)
{
    // nMainSel is used directly as an index into the object table, so this command relies on a
    // main object being selected.
    const int nMain = theApp.m_docHeader.nMainSel;
    m_work.fnRunImageProcessing(nMain, theApp.m_pObjects[nMain].crTransparent);
}

void CFrameCommands::OnMoveToFrontBack(const CommandRow& row, int)
{
    // A move that reports false causes no Refresh, so the document is not marked modified for it.
    if (m_work.fnMoveToFrontBack(row.nArg != 0))
        Refresh();
}

// ---------------------------------------------------------------------------------------
// The property pane

bool CFrameCommands::IsPropertyPaneVisible() const
{
    // isHidden asks about the pane itself; isVisible would also be false while the frame around it
    // is not shown.
    return m_pPropertyPane && !m_pPropertyPane->isHidden();
}

void CFrameCommands::OnProperties(const CommandRow&, int)
{
    if (!m_pPropertyPane)
        return;
    const bool bShow = m_pPropertyPane->isHidden();
    m_pPropertyPane->setVisible(bShow);
    // Brings the pane to the front where it shares its place with other docks as tabs.
    if (bShow)
        m_pPropertyPane->raise();
}

bool CFrameCommands::IsPropertyGridAlphabetic() const
{
    const CPropertyGrid* grid = PaneGrid(m_pPropertyPane);
    return grid && grid->IsAlphabeticMode();
}

void CFrameCommands::OnSortProperties(const CommandRow&, int)
{
    if (CPropertyGrid* grid = PaneGrid(m_pPropertyPane))
        grid->SetAlphabeticMode(!grid->IsAlphabeticMode());
}

void CFrameCommands::OnExpandAllProperties(const CommandRow&, int)
{
    if (CPropertyGrid* grid = PaneGrid(m_pPropertyPane))
        grid->ExpandAll();
}

void CFrameCommands::OnPropertiesDock(const CommandRow& row, int)
{
    if (!m_pPropertyPane || !m_pFrame)
        return;
    // A floating pane is docked again first and then moved to its side: left for a non-zero nArg,
    // right for 0.
    m_pPropertyPane->setFloating(false);
    m_pFrame->addDockWidget(row.nArg ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, m_pPropertyPane);
}

// ---------------------------------------------------------------------------------------
// The canvas view

void CFrameCommands::RedrawView()
{
    if (theApp.m_pView)
        theApp.m_pView->RedrawNow();
}

// On false, ptCenter keeps the value the caller gave it.
bool CFrameCommands::ViewGetCenter(POINT& ptCenter) const
{
    if (!theApp.m_pView)
        return false;
    theApp.m_pView->GetViewCenter(ptCenter);
    return true;
}

bool CFrameCommands::ViewCanvasPointAt(const QPoint& ptGlobal, POINT& ptCanvas) const
{
    CCorvinView* view = theApp.m_pView;
    if (!view)
        return false;
    // The viewport's own coordinates are needed here, as the view's scroll bars and frame lie
    // outside it and a drop on them must not insert.
    const QPoint client = view->viewport()->mapFromGlobal(ptGlobal);
    if (!view->viewport()->rect().contains(client))
        return false;
    // The scroll position counts zoomed pixels, so it is added before dividing: client x 150 with
    // scroll 50 at zoom 2 gives canvas x 100.
    const POINT scroll = view->GetScrollPosition();
    const float zoom = theApp.m_docHeader.fZoom;
    ptCanvas = {TruncToInt(static_cast<float>(client.x() + scroll.x) / zoom),
                TruncToInt(static_cast<float>(client.y() + scroll.y) / zoom)};
    return true;
}
