#include "app/FrameCommands.h"


#include "app/CommandIds.h"
#include "app/CommandPrompts.h"
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "app/RibbonGallery.h"
#include "app/RibbonSlider.h"
#include "platform/StringTable.h"
#include "app/WindowHelpers.h"
#include "platform/DocumentBase.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "view/CorvinView.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

// The operation guide shown when a tool waits for its rectangle on the canvas.
const char* const INSERT_GUIDE = "ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください";
constexpr int GUIDE_OFF_NOTICE_MS = 1000;

// Objects in use; the tables hold one slot more than the largest count.
int ObjectCount()
{
    if (!theApp.m_pObjects || !theApp.m_pObjectWork)
        return 0;
    return std::clamp(theApp.m_docHeader.nObjectCount, 0, MAX_OBJECTS);
}

bool IsSelected(int i)
{
    return theApp.m_pObjectWork[i].bSelected != 0;
}

bool IsToolCommand(int nID)
{
    return CFrameCommands::ToolOfCommand(nID) >= 0;
}

// Commands the frame has a handler for (the tool commands aside).
bool IsFrameCommand(int nID)
{
    switch (nID) {
    case ID_GUIDE_ONOFF: case ID_ANIME_ONOFF: case ID_LOCK: case ID_DSP_ROUND: case ID_GRID_FORWARD:
    case ID_OUT_MODE: case ID_OUT_DRAW: case ID_RIBBON_MINIMIZE: case ID_PROPERTIES:
    case ID_PROPERTIES_LEFT: case ID_PROPERTIES_RIGHT:
    case ID_GRID: case ID_GRID_NONE: case ID_GRID_CROSS: case ID_GRID_10: case ID_GRID_40:
    case ID_GRID_70: case ID_GRID_100:
    case ID_UNDO: case ID_REDO: case ID_CANCEL_MODE:
    case ID_ROUND_ZERO: case ID_ROUND_90: case ID_ROUND_180: case ID_ROUND_270:
    case ID_REVERSE_H: case ID_REVERSE_V: case ID_TEXT_LEFT_TOP: case ID_TEXT_ONLY: case ID_TEXT_CENTER:
    case ID_MOST_TOP: case ID_CHANGE_POS: case ID_MOST_BACK:
    case ID_TO_LEFT: case ID_TO_RIGHT: case ID_TO_TOP: case ID_TO_BOTTOM: case ID_TO_V_CEN:
    case ID_TO_H_CEN: case ID_TO_H_KIN: case ID_TO_V_KIN: case ID_SAME_W: case ID_SAME_H: case ID_SAME_WH:
    case ID_TEXT_SEPARATE: case ID_FIX:
    case ID_SLIDER_R: case ID_SLIDER_G: case ID_SLIDER_B: case ID_SLIDER_BRIGHT:
    case ID_COLOR_RESET: case ID_BRIGHT_RESET:
    case ID_3D_TEXT_BTN: case ID_FLARE_BTN: case ID_DECO_FRAME_BTN: case ID_PLUS_BTN:
    case ID_FILE_IMAGE: case ID_FILE_PRINT: case ID_GAZOU_BTN:
    case ID_PANEL_MENU: case ID_ROTATE_MENU: case ID_ALIGN_MENU: case ID_STYLE_MENU:
    case ID_SAVE_AS_MENU: case ID_SETTING_MENU:
        return true;
    default:
        return false;
    }
}

} // namespace

CFrameCommands::CFrameCommands(QObject* pParent) : QObject(pParent)
{
    m_pGuideClearTimer = new QTimer(this);
    m_pGuideClearTimer->setSingleShot(true);
    connect(m_pGuideClearTimer, &QTimer::timeout, this, [this] { ShowInformation(QString()); });
}

CFrameCommands::~CFrameCommands() = default;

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
// Routing and updates

bool CFrameCommands::HasHandler(int nID) const
{
    return IsToolCommand(nID) || IsFrameCommand(nID);
}

bool CFrameCommands::OnCommand(int nID)
{
    if (const int nTool = ToolOfCommand(nID); nTool >= 0) {
        SetInsertTool(nTool);
        return true;
    }
    const DocHeader& hdr = theApp.m_docHeader;
    switch (nID) {
    // Settings and display switches: none of them marks the document modified.
    case ID_GUIDE_ONOFF: OnDspGuide(); return true;
    case ID_ANIME_ONOFF: OnPlayAnime(); return true;
    case ID_LOCK: theApp.m_bLock = !theApp.m_bLock; return true;
    case ID_DSP_ROUND:
        theApp.m_bDspRound = !theApp.m_bDspRound;
        if (HasMainSelection())
            RedrawView();
        return true;
    case ID_GRID_FORWARD:
        theApp.m_bGridForward = !theApp.m_bGridForward;
        RedrawView();
        return true;
    case ID_OUT_MODE: theApp.m_bOutMode = !theApp.m_bOutMode; return true;
    case ID_OUT_DRAW: theApp.m_bOutDraw = !theApp.m_bOutDraw; return true;
    case ID_RIBBON_MINIMIZE:
        if (m_pRibbon)
            m_pRibbon->ToggleMinimizeState();
        return true;
    case ID_PROPERTIES: TogglePropertyPane(); return true;
    case ID_PROPERTIES_LEFT: DockPropertyPane(true); return true;
    case ID_PROPERTIES_RIGHT: DockPropertyPane(false); return true;

    case ID_GRID: case ID_GRID_NONE: case ID_GRID_CROSS: case ID_GRID_10: case ID_GRID_40:
    case ID_GRID_70: case ID_GRID_100:
        OnGrid(nID);
        return true;

    // Editing commands carried out by the view. Undo, redo and Esc work without a
    // selection (the view's own checks apply); the others need a main selection.
    case ID_UNDO: ViewUndoRedo(TRUE); return true;
    case ID_REDO: ViewUndoRedo(FALSE); return true;
    case ID_CANCEL_MODE: ViewCancelMode(); return true;
    default: break;
    }

    switch (nID) {
    case ID_ROUND_ZERO: case ID_ROUND_90: case ID_ROUND_180: case ID_ROUND_270:
    case ID_REVERSE_H: case ID_REVERSE_V: case ID_TEXT_LEFT_TOP: case ID_TEXT_ONLY: case ID_TEXT_CENTER:
    case ID_MOST_TOP: case ID_MOST_BACK: case ID_CHANGE_POS:
    case ID_TO_LEFT: case ID_TO_RIGHT: case ID_TO_TOP: case ID_TO_BOTTOM: case ID_TO_V_CEN:
    case ID_TO_H_CEN: case ID_TO_H_KIN: case ID_TO_V_KIN: case ID_SAME_W: case ID_SAME_H: case ID_SAME_WH:
        if (!HasMainSelection())
            return true;
        break;
    default: break;
    }

    switch (nID) {
    case ID_ROUND_ZERO: ViewRotateSelection(0); return true;
    case ID_ROUND_90: ViewRotateSelection(270); return true;
    case ID_ROUND_180: ViewRotateSelection(180); return true;
    case ID_ROUND_270: ViewRotateSelection(90); return true;
    case ID_REVERSE_H: ViewReverseSelection(TRUE); return true;
    case ID_REVERSE_V: ViewReverseSelection(FALSE); return true;
    case ID_TEXT_LEFT_TOP: ViewAlignTextLeftTop(); return true;
    case ID_TEXT_ONLY: ViewSetTextOnly(); return true;
    case ID_TEXT_CENTER: ViewCenterTextRect(); return true;
    case ID_MOST_TOP:
    case ID_MOST_BACK:
        if (ViewMoveToFrontBack(nID == ID_MOST_TOP ? TRUE : FALSE))
            Refresh();
        return true;
    case ID_CHANGE_POS: ViewSwapPositions(); return true;
    case ID_TO_LEFT: ViewPushUndo(); ViewAlignEdges(1); return true;
    case ID_TO_RIGHT: ViewPushUndo(); ViewAlignEdges(2); return true;
    case ID_TO_TOP: ViewPushUndo(); ViewAlignEdges(3); return true;
    case ID_TO_BOTTOM: ViewPushUndo(); ViewAlignEdges(4); return true;
    case ID_TO_V_CEN: ViewPushUndo(); ViewAlignCenters(TRUE); return true;
    case ID_TO_H_CEN: ViewPushUndo(); ViewAlignCenters(FALSE); return true;
    case ID_TO_H_KIN: ViewPushUndo(); ViewDistributeEvenly(FALSE); return true;
    case ID_TO_V_KIN: ViewPushUndo(); ViewDistributeEvenly(TRUE); return true;
    case ID_SAME_W: ViewPushUndo(); ViewMatchSize(TRUE, FALSE); return true;
    case ID_SAME_H: ViewPushUndo(); ViewMatchSize(FALSE, FALSE); return true;
    case ID_SAME_WH: ViewPushUndo(); ViewMatchSize(TRUE, TRUE); return true;

    case ID_TEXT_SEPARATE: OnTextSeparate(); return true;
    case ID_FIX: OnFix(); return true;

    case ID_SLIDER_R: case ID_SLIDER_G: case ID_SLIDER_B: case ID_SLIDER_BRIGHT:
        OnColorSlider(nID);
        return true;
    case ID_COLOR_RESET: case ID_BRIGHT_RESET: OnColorReset(nID); return true;

    case ID_3D_TEXT_BTN: case ID_FLARE_BTN: case ID_DECO_FRAME_BTN: OnGalleryInsert(nID); return true;
    case ID_PLUS_BTN: OnPlusObject(); return true;

    case ID_FILE_IMAGE: SaveViewImage(); return true;
    case ID_FILE_PRINT: OnPrint(); return true;
    case ID_GAZOU_BTN:
        if (HasMainSelection())
            RunImageProcessing(hdr.nMainSel, theApp.m_pObjects[hdr.nMainSel].crTransparent);
        return true;

    // Drop-down buttons: an empty handler keeps them enabled.
    case ID_PANEL_MENU: case ID_ROTATE_MENU: case ID_ALIGN_MENU: case ID_STYLE_MENU:
    case ID_SAVE_AS_MENU: case ID_SETTING_MENU:
        return true;
    default:
        return false;
    }
}

bool CFrameCommands::IsEnabled(int nID) const
{
    switch (nID) {
    case ID_UNDO: return ViewUndoCount() > 0;
    case ID_REDO: return ViewRedoCount() > 0;
    case ID_ROUND_ZERO: case ID_ROUND_90: case ID_ROUND_180: case ID_ROUND_270:
    case ID_TEXT_LEFT_TOP: case ID_TEXT_ONLY: case ID_TEXT_CENTER: case ID_MOST_TOP: case ID_MOST_BACK:
    case ID_TEXT_SEPARATE: case ID_FIX:
    case ID_SLIDER_R: case ID_SLIDER_G: case ID_SLIDER_B: case ID_SLIDER_BRIGHT:
    case ID_COLOR_RESET: case ID_BRIGHT_RESET:
        return HasMainSelection();
    case ID_REVERSE_H:
    case ID_REVERSE_V:
        return !ViewIsTextRectMode() && HasMainSelection()
            && theApp.m_pObjects[theApp.m_docHeader.nMainSel].nShape != SHAPE_IMAGE;
    case ID_CHANGE_POS: return CountSelected() == 2;
    case ID_TO_LEFT: case ID_TO_RIGHT: case ID_TO_TOP: case ID_TO_BOTTOM:
    case ID_SAME_W: case ID_SAME_H: case ID_SAME_WH:
        return CountSelected() >= 2;
    case ID_TO_V_CEN: case ID_TO_H_CEN: return CountSelected() >= 1;
    case ID_TO_H_KIN: case ID_TO_V_KIN: return CountSelected() >= 3;
    case ID_GAZOU_BTN:
        return HasMainSelection() && theApp.m_pObjects[theApp.m_docHeader.nMainSel].pPicture != 0;
    default:
        return true;
    }
}

bool CFrameCommands::IsChecked(int nID) const
{
    if (const int nTool = ToolOfCommand(nID); nTool >= 0)
        return theApp.m_nInsertTool == nTool;
    const int nGrid = theApp.m_docHeader.nGrid;
    switch (nID) {
    case ID_GUIDE_ONOFF: return theApp.m_bDspGuide;
    case ID_ANIME_ONOFF: return theApp.m_nPlayAnime > 0;
    case ID_LOCK: return theApp.m_bLock;
    case ID_DSP_ROUND: return theApp.m_bDspRound;
    case ID_GRID_FORWARD: return theApp.m_bGridForward;
    case ID_OUT_MODE: return theApp.m_bOutMode;
    case ID_OUT_DRAW: return theApp.m_bOutDraw;
    case ID_PROPERTIES: return IsPropertyPaneVisible();
    case ID_GRID: return nGrid > 0;
    case ID_GRID_NONE: return nGrid < 0;
    case ID_GRID_CROSS: return nGrid == 5;
    case ID_GRID_10: return nGrid == 1;
    case ID_GRID_40: return nGrid == 2;
    case ID_GRID_70: return nGrid == 3;
    case ID_GRID_100: return nGrid == 4;
    case ID_TEXT_SEPARATE:
        return HasMainSelection() && theApp.m_pObjects[theApp.m_docHeader.nMainSel].bTextSeparate;
    case ID_FIX: return HasMainSelection() && theApp.m_pObjects[theApp.m_docHeader.nMainSel].bFixed;
    default:
        if (nID >= ID_VIEW_APPLOOK_FIRST && nID <= ID_VIEW_APPLOOK_LAST)
            return theApp.m_nAppLook == nID;
        return false;
    }
}

RibbonCommandState CFrameCommands::QueryState(int nID) const
{
    RibbonCommandState state;
    state.bEnabled = IsEnabled(nID);
    state.bChecked = IsChecked(nID);
    return state;
}

bool CFrameCommands::HasMainSelection()
{
    const int nMain = theApp.m_docHeader.nMainSel;
    // A main selection beyond the objects in use (a damaged document) counts as none.
    return nMain >= 0 && nMain < ObjectCount();
}

int CFrameCommands::CountSelected()
{
    int n = 0;
    for (int i = 0, count = ObjectCount(); i < count; ++i)
        n += IsSelected(i) ? 1 : 0;
    return n;
}

// ---------------------------------------------------------------------------------------
// Insert tools

int CFrameCommands::ToolOfCommand(int nID)
{
    if (nID >= ID_ADD00_BTN && nID <= ID_ADD71_BTN)
        return nID - ID_TOOL_BASE;
    if (nID >= ID_YA01_BTN && nID <= ID_YA40_BTN && !IsPromptEmptyLine(nID))
        return nID - ID_ARROW_TOOL_BASE;
    return -1;
}

void CFrameCommands::SetInsertTool(int nTool)
{
    if (nTool == theApp.m_nInsertTool)
        return;
    if (IsPromptEmptyLine(nTool >= TOOL_ARROW_FIRST ? nTool + ID_ARROW_TOOL_BASE : nTool + ID_TOOL_BASE))
        return; // a command without a button
    theApp.m_nInsertTool = nTool;
    if (nTool == TOOL_EDIT) {
        ViewSetArrowCursor();
        if (QWidget* grabber = QWidget::mouseGrabber())
            grabber->releaseMouse();
    } else if (theApp.m_bDspGuide) {
        ShowInformation(QString::fromUtf8(INSERT_GUIDE));
    }
}

bool CFrameCommands::InsertAtDropPoint(int nTool, const QPoint& ptGlobal)
{
    POINT pt{};
    if (!ViewCanvasPointAt(ptGlobal, pt))
        return false;
    theApp.m_nInsertTool = nTool;
    ViewInsertByMode(pt.x, pt.y, -1, -1);
    theApp.m_nInsertTool = TOOL_EDIT;
    return true;
}

// ---------------------------------------------------------------------------------------
// Handlers

void CFrameCommands::Refresh()
{
    RedrawView();
    if (CDocumentBase* doc = m_pDoc ? m_pDoc : theApp.GetDocument())
        doc->SetModifiedFlag(true);
    if (theApp.m_pPaneObject)
        UpdateStatusBar(FALSE);
}

void CFrameCommands::ShowInformation(const QString& strText)
{
    m_strInformation = strText;
    QStatusBar* bar = m_pStatusBar ? m_pStatusBar.data() : theApp.m_wndStatusBar;
    if (!bar)
        return;
    if (strText.isEmpty())
        bar->clearMessage();
    else
        bar->showMessage(strText);
}

void CFrameCommands::OnDspGuide()
{
    theApp.m_bDspGuide = !theApp.m_bDspGuide;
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

void CFrameCommands::OnPlayAnime()
{
    if (theApp.m_nPlayAnime <= 0) {
        const int nStored = Profile::GetInt(QStringLiteral("SYS"), QStringLiteral("PlayAnime"), 3);
        // A stored count of 0 or below would leave the switch off: it switches on with 3.
        theApp.m_nPlayAnime = nStored > 0 ? nStored : 3;
    } else {
        theApp.m_nPlayAnime = 0;
    }
}

void CFrameCommands::OnGrid(int nID)
{
    int& nGrid = theApp.m_docHeader.nGrid;
    switch (nID) {
    case ID_GRID:
    case ID_GRID_NONE: nGrid = -nGrid; break;
    case ID_GRID_CROSS: nGrid = 5; break;
    case ID_GRID_10: nGrid = 1; break;
    case ID_GRID_40: nGrid = 2; break;
    case ID_GRID_70: nGrid = 3; break;
    case ID_GRID_100: nGrid = 4; break;
    default: return;
    }
    Refresh();
}

void CFrameCommands::OnTextSeparate()
{
    if (!HasMainSelection())
        return;
    ViewPushUndo();
    bool bSeparated = false;
    for (int i = 0, count = ObjectCount(); i < count; ++i) {
        ObjectRecord& obj = theApp.m_pObjects[i];
        if (!IsSelected(i) || obj.szText[0] == '\0')
            continue;
        obj.bTextSeparate = obj.bTextSeparate ? FALSE : TRUE;
        if (obj.bTextSeparate) {
            bSeparated = true;
        } else if (obj.nKind == OBJ_NODE) {
            obj.rcText = RECT{obj.xCenter - obj.nHalfWidth, obj.yCenter - obj.nHalfHeight,
                              obj.xCenter + obj.nHalfWidth, obj.yCenter + obj.nHalfHeight};
        }
        theApp.m_pObjectWork[i].nTextLines = 0;
    }
    if (bSeparated)
        ViewSetTextRectMode(true);
    Refresh();
}

void CFrameCommands::OnFix()
{
    if (!HasMainSelection())
        return;
    ObjectRecord& obj = theApp.m_pObjects[theApp.m_docHeader.nMainSel];
    obj.bFixed = obj.bFixed ? FALSE : TRUE;
    Refresh();
}

void CFrameCommands::OnColorSlider(int nID)
{
    if (!HasMainSelection() || !m_pRibbon)
        return;
    CRibbonSlider* slider = nullptr;
    int nParam = 0;
    switch (nID) {
    case ID_SLIDER_R: slider = m_pRibbon->m_pSliderR; nParam = PARAM_TEXT_RED; break;
    case ID_SLIDER_G: slider = m_pRibbon->m_pSliderG; nParam = PARAM_TEXT_GREEN; break;
    case ID_SLIDER_B: slider = m_pRibbon->m_pSliderB; nParam = PARAM_TEXT_BLUE; break;
    case ID_SLIDER_BRIGHT: slider = m_pRibbon->m_pSliderBright; nParam = PARAM_TEXT_BRIGHTNESS; break;
    default: return;
    }
    if (!slider)
        return;
    const int nPos = slider->GetPos();
    for (int i = 0, count = ObjectCount(); i < count; ++i) {
        if (IsSelected(i) && theApp.m_pObjects[i].nKind == OBJ_TEXT) {
            theApp.m_pObjects[i].anParam[nParam] = nPos;
            Make3DText(i);
        }
    }
    Refresh();
}

void CFrameCommands::OnColorReset(int nID)
{
    if (!HasMainSelection())
        return;
    const bool bColour = nID == ID_COLOR_RESET;
    for (int i = 0, count = ObjectCount(); i < count; ++i) {
        if (!IsSelected(i) || theApp.m_pObjects[i].nKind != OBJ_TEXT)
            continue;
        int* anParam = theApp.m_pObjects[i].anParam;
        if (bColour)
            anParam[PARAM_TEXT_RED] = anParam[PARAM_TEXT_GREEN] = anParam[PARAM_TEXT_BLUE] = 0;
        else
            anParam[PARAM_TEXT_BRIGHTNESS] = 0;
        Make3DText(i);
    }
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

void CFrameCommands::OnGalleryInsert(int nID)
{
    if (!m_pRibbon)
        return;
    switch (nID) {
    case ID_3D_TEXT_BTN:
        if (CRibbonGallery* gallery = m_pRibbon->m_pGallery3DText; gallery && gallery->GetSelectedItem() >= 0)
            Insert3DText(gallery->GetSelectedItem());
        break;
    case ID_FLARE_BTN:
        if (CRibbonGallery* gallery = m_pRibbon->m_pGalleryFlare; gallery && gallery->GetSelectedItem() >= 0) {
            const DocHeader& hdr = theApp.m_docHeader;
            const int x = TruncToInt(static_cast<float>(hdr.xScroll + 200) / hdr.fZoom);
            const int y = TruncToInt(static_cast<float>(hdr.yScroll + 100) / hdr.fZoom);
            InsertFlare(gallery->GetSelectedItem(), x, y, x, y);
        }
        break;
    case ID_DECO_FRAME_BTN:
        if (CRibbonGallery* gallery = m_pRibbon->m_pGalleryDecoFrame; gallery && gallery->GetSelectedItem() >= 0) {
            theApp.m_nInsertTool = TOOL_DECO_FRAME_BASE + gallery->GetSelectedItem();
            if (theApp.m_bDspGuide)
                ShowInformation(QString::fromUtf8(INSERT_GUIDE));
        }
        break;
    default:
        break;
    }
}

void CFrameCommands::OnPlusObject()
{
    int nSelected = -1;
    if (RunPlusDialog(nSelected) == IDCANCEL)
        return;
    if (nSelected < 0 || nSelected >= theApp.m_docHeader.nPlusObjectCount)
        return;
    theApp.m_nInsertTool = TOOL_PLUS_BASE + nSelected;
    POINT ptCenter{};
    if (ViewGetCenter(ptCenter))
        ViewInsertByMode(ptCenter.x, ptCenter.y, -1, -1);
    theApp.m_nInsertTool = TOOL_EDIT;
}

void CFrameCommands::OnPrint()
{
    // Preview and print lay the texts out at other zoom factors.
    const int count = ObjectCount();
    for (int i = 0; i < count; ++i)
        theApp.m_pObjectWork[i].nTextLines = 0;
    RunPrintDialog();
    for (int i = 0; i < count; ++i)
        theApp.m_pObjectWork[i].nTextLines = 0;
}

// ---------------------------------------------------------------------------------------
// The property pane

bool CFrameCommands::IsPropertyPaneVisible() const
{
    return m_pPropertyPane && !m_pPropertyPane->isHidden();
}

void CFrameCommands::TogglePropertyPane()
{
    if (!m_pPropertyPane)
        return;
    const bool bShow = m_pPropertyPane->isHidden();
    m_pPropertyPane->setVisible(bShow);
    if (bShow)
        m_pPropertyPane->raise();
}

void CFrameCommands::DockPropertyPane(bool bLeft)
{
    if (!m_pPropertyPane || !m_pFrame)
        return;
    m_pPropertyPane->setFloating(false);
    m_pFrame->addDockWidget(bLeft ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, m_pPropertyPane);
}

// ---------------------------------------------------------------------------------------
// Subsystems not connected yet: each does nothing until its subsystem exists.

void CFrameCommands::RedrawView()
{
    if (theApp.m_pView)
        theApp.m_pView->RedrawNow();
}
void CFrameCommands::ViewUndoRedo(BOOL) {}
void CFrameCommands::ViewCancelMode() {}
void CFrameCommands::ViewPushUndo() {}
void CFrameCommands::ViewRotateSelection(int) {}
void CFrameCommands::ViewReverseSelection(BOOL) {}
void CFrameCommands::ViewAlignTextLeftTop() {}
void CFrameCommands::ViewSetTextOnly() {}
void CFrameCommands::ViewCenterTextRect() {}
BOOL CFrameCommands::ViewMoveToFrontBack(BOOL) { return FALSE; }
void CFrameCommands::ViewSwapPositions() {}
void CFrameCommands::ViewAlignEdges(int) {}
void CFrameCommands::ViewAlignCenters(BOOL) {}
void CFrameCommands::ViewDistributeEvenly(BOOL) {}
void CFrameCommands::ViewMatchSize(BOOL, BOOL) {}
int CFrameCommands::ViewUndoCount() const { return 0; }
int CFrameCommands::ViewRedoCount() const { return 0; }
bool CFrameCommands::ViewIsTextRectMode() const { return false; }
void CFrameCommands::ViewSetTextRectMode(bool) {}
void CFrameCommands::ViewSetArrowCursor() {}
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
    const QPoint client = view->viewport()->mapFromGlobal(ptGlobal);
    if (!view->viewport()->rect().contains(client))
        return false;
    const POINT scroll = view->GetScrollPosition();
    const float zoom = theApp.m_docHeader.fZoom;
    ptCanvas = {TruncToInt(static_cast<float>(client.x() + scroll.x) / zoom),
                TruncToInt(static_cast<float>(client.y() + scroll.y) / zoom)};
    return true;
}
BOOL CFrameCommands::ViewInsertByMode(int, int, int, int) { return FALSE; }
void CFrameCommands::Make3DText(int) {}
void CFrameCommands::Insert3DText(int) {}
void CFrameCommands::InsertFlare(int, int, int, int, int) {}
int CFrameCommands::RunPlusDialog(int& nSelected)
{
    nSelected = -1;
    return IDCANCEL;
}
void CFrameCommands::SaveViewImage() {}
void CFrameCommands::RunPrintDialog() {}
void CFrameCommands::RunImageProcessing(int, COLORREF) {}
