#include "properties/PropertiesWnd.h"

#include "platform/DialogChooser.h"
#include "platform/GridProperty.h"
#include "platform/MessageBox.h"
#include "properties/GradeDlg.h"
#include "properties/TextureDlg.h"
#include "platform/Profile.h"
#include "properties/MyGridCtrl.h"
#include "properties/PanePictures.h"
#include "document/DocTables.h"
#include "edit/PropertyPage.h"
#include "edit/Selection.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

using G = PaneGroup;

// The groups of each page type, in the order they are added.
constexpr PaneGroup PAGE_NONE_GROUPS[] = {G::Count};
constexpr PaneGroup PAGE_VIEW_GROUPS[] = {G::View};
constexpr PaneGroup PAGE_NODE_GROUPS[] = {G::Object, G::CornerPattern, G::TextLayout, G::Font, G::TextRect};
constexpr PaneGroup PAGE_EDGE_GROUPS[] = {G::Edge, G::EdgePattern};
constexpr PaneGroup PAGE_ARC_GROUPS[] = {G::Object, G::ArcPattern, G::TextLayout, G::Font, G::TextRect, G::ArcEnd};
constexpr PaneGroup PAGE_ARC_END_GROUPS[] = {G::Object, G::ArcEnd};
constexpr PaneGroup PAGE_TEXT_GROUPS[] = {G::DecoText, G::DecoFrame, G::Font};

// "Subject" "Col0".."Col6": background, text, group background, group text, description
// background, description text, lines.
constexpr COLORREF GRID_COLOR_DEFAULTS[CPropertyGrid::COLOR_COUNT] = {
    0xFEF3E4, 0xA5462E, 0xD1ECC8, 0x316621, 0xD8E5FF, 0x000080, 0x0000FF,
};

// The name column: at least this wide, at most this share of the grid.
constexpr int NAME_COLUMN_MIN = 110;
constexpr int NAME_COLUMN_MAX_PERCENT = 55;
// The pane's width before the user sets one.
constexpr int DEFAULT_WIDTH_MIN = 240;
constexpr int DEFAULT_WIDTH_MAX = 420;

} // namespace

CPropertiesWnd::CPropertiesWnd(QWidget* pParent) : QDockWidget(pParent)
{
    setObjectName(QStringLiteral("PropertiesWnd"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
}

// The grid goes while the pane is still whole: an editor it closes may commit its value.
CPropertiesWnd::~CPropertiesWnd()
{
    delete m_pGrid;
    m_pGrid = nullptr;
}

int CPropertiesWnd::OnCreate()
{
    m_pGrid = new (std::nothrow) CMyGridCtrl(this);
    if (!m_pGrid) {
        ShowMessage(30028, this, QString(), MB_ICONINFORMATION);
        return -1;
    }
    m_pGrid->setObjectName(QStringLiteral("PropertyGrid"));
    m_pGrid->setMinimumWidth(200);
    setWidget(m_pGrid);
    m_pGrid->SetBoolLabels(QStringLiteral("する"), QStringLiteral("しない"));
    SetDefaultDialogs(
        [](QWidget* pOwner, GradationChoice& c) {
            return RunGradeDlg(c.strFolder, c.nPattern, c.crGrade.data(), c.bShowRotate, c.bRotate, pOwner) != FALSE;
        },
        [](QWidget* pOwner, TextureChoice& c) { return RunTextureDlg(c, pOwner) != FALSE; });
    if (!InitImageLists())
        return -1;
    PrepareGrid();
    setWindowTitle(QString::fromUtf8(g_strPropertyCaptions[PAGE_NONE]));
    return 0;
}

bool CPropertiesWnd::InitImageLists()
{
    for (size_t i = 0; i < m_pictures.size(); ++i) {
        const auto which = static_cast<PanePictures>(i);
        const QImage strip = MakePictureStrip(which);
        if (strip.isNull())
            return false;
        auto list = std::make_unique<CImageList>(StripOf(which).size);
        if (!list->AddStrip(strip))
            return false;
        m_pictures[i] = std::move(list);
    }
    return true;
}

CImageList* CPropertiesWnd::Pictures(PanePictures which) const
{
    const auto i = static_cast<size_t>(which);
    return i < m_pictures.size() ? m_pictures[i].get() : nullptr;
}

std::span<const PaneGroup> CPropertiesWnd::PageGroups(int nPage)
{
    switch (nPage) {
    case PAGE_VIEW: return PAGE_VIEW_GROUPS;
    case PAGE_NODE: return PAGE_NODE_GROUPS;
    case PAGE_EDGE: return PAGE_EDGE_GROUPS;
    case PAGE_ARC: return PAGE_ARC_GROUPS;
    case PAGE_ARC_END: return PAGE_ARC_END_GROUPS;
    case PAGE_TEXT: return PAGE_TEXT_GROUPS;
    default: return std::span<const PaneGroup>(PAGE_NONE_GROUPS, 0);
    }
}

void CPropertiesWnd::ShowProperties(int nPage)
{
    if (nPage < 0 || nPage >= PROPERTY_CAPTION_COUNT)
        nPage = PAGE_NONE;
    if (!m_pGrid)
        return;
    // The rows go, and with them every handle into them; the handles the builders set
    // point into the new rows.
    m_handles.fill(nullptr);
    PrepareGrid();
    // The new rows are built aside and go into the grid together, which keeps the shown
    // items when the new page has the shape of the shown one (another node, the same
    // node after a change).
    std::vector<std::unique_ptr<CGridProperty>> groups;
    m_pBuilding = &groups;
    for (PaneGroup group : PageGroups(nPage))
        AddGroup(group); // a group that is not built is missing; the others still come
    m_pBuilding = nullptr;
    m_nShownPage = nPage;
    const CDocTables& doc = Doc();
    m_nShownId = m_nShownObject >= 0 && m_nShownObject < doc.ObjectCount() ? doc.m_pObjects[m_nShownObject].nId : 0;
    m_pGrid->SetGroups(std::move(groups));
    // Every name of the page whole, while the values keep the larger part of the pane.
    m_pGrid->FitNameColumn(NAME_COLUMN_MIN, NAME_COLUMN_MAX_PERCENT);
    setWindowTitle(QString::fromUtf8(g_strPropertyCaptions[nPage]));
    // The grid asks for the same size whatever page it shows, and the layouts follow what
    // its tree and description ask for by themselves: the dock and the window are not
    // asked to lay themselves out again (and to repaint the window's separators).
    m_pGrid->LayOutRows();
}

void CPropertiesWnd::SetView(CCorvinView* pView)
{
    m_pView = pView;
}

CCorvinView* CPropertiesWnd::View() const
{
    return m_pView;
}

void CPropertiesWnd::RebuildForSelection()
{
    m_nShownObject = -1;
    ShowProperties(PAGE_NONE);
    if (m_pView)
        m_pView->UpdatePropertyPane(TRUE);
}

std::vector<std::unique_ptr<CGridProperty>> CPropertiesWnd::BuildPage(int nPage)
{
    std::vector<std::unique_ptr<CGridProperty>> groups;
    if (!m_pGrid)
        return groups;
    // The builders point the handles at the rows they make: the shown rows keep theirs.
    const auto handles = m_handles;
    m_pBuilding = &groups;
    for (PaneGroup group : PageGroups(nPage))
        AddGroup(group);
    m_pBuilding = nullptr;
    m_handles = handles;
    return groups;
}

CPropertiesWnd::PagePreparation::~PagePreparation()
{
    delete aside.data();
}

bool CPropertiesWnd::PrepareNextPage(PagePreparation& at, bool bEachPageOnce)
{
    if (!m_pGrid)
        return false;
    const CDocTables& doc = Doc();
    if (!at.bStarted) {
        at.objects = ObjectsOfEachPage(doc, at.nEachPage);
        at.bStarted = true;
    }
    // Rows are drawn for this long a call at most; a row takes a small part of it.
    constexpr qint64 kDrawingNs = 1'000'000;
    if (at.nNextTop >= 0 && at.aside) {
        if (!at.aside->DrawAsideRows(at.nNextTop, *m_pGrid, kDrawingNs))
            at.nNextTop = -1;
        return true;
    }
    if (!at.groups.empty()) {
        if (!at.aside)
            at.aside = m_pGrid->MakeAside();
        if (!at.aside)
            return false;
        at.aside->LayOutAside(std::move(at.groups), *m_pGrid);
        at.groups.clear();
        at.nNextTop = 0;
        return true;
    }
    while (at.nNextObject < (bEachPageOnce ? at.nEachPage : at.objects.size())) {
        const int n = at.objects[at.nNextObject++];
        // The document may have changed since the list was made.
        const int nPage = ObjectPropertyPage(doc, n);
        if (nPage == PAGE_NONE)
            continue;
        const int shown = m_nShownObject;
        m_nShownObject = n;
        at.groups = BuildPage(nPage);
        m_nShownObject = shown;
        return true;
    }
    return false;
}

bool CPropertiesWnd::PageFitsSelection() const
{
    const CDocTables& doc = Doc();
    switch (m_nShownPage) {
    case PAGE_NONE: return true;
    case PAGE_VIEW: return !HasMainSelection(doc);
    default: break;
    }
    const int n = m_nShownObject;
    return n >= 0 && n < doc.ObjectCount() && n == doc.m_docHeader.nMainSel && doc.m_pObjects[n].nId == m_nShownId
        && m_pView && PropertyPageFor(doc, m_pView->m_nSelEdge) == m_nShownPage;
}

void CPropertiesWnd::ShowSelectionPage()
{
    const CDocTables& doc = Doc();
    int nPage = PAGE_NONE;
    if (m_pView && HasMainSelection(doc))
        nPage = PropertyPageFor(doc, m_pView->m_nSelEdge);
    m_nShownObject = nPage == PAGE_NONE || nPage == PAGE_VIEW ? -1 : doc.m_docHeader.nMainSel;
    ShowProperties(nPage);
}

void CPropertiesWnd::ShowStoredValues()
{
    if (!m_pGrid || !m_pView)
        return;
    if (!PageFitsSelection()) {
        // The rows go with the new page: not under an editor that is still committing.
        m_pGrid->RunAfterEdit([pane = QPointer<CPropertiesWnd>(this)] {
            if (pane && !pane->PageFitsSelection())
                pane->ShowSelectionPage();
        });
        return;
    }
    if (m_nShownPage == PAGE_NONE)
        return;
    m_pGrid->ShowValuesOf(BuildPage(m_nShownPage));
}

bool CPropertiesWnd::AddGroup(PaneGroup group)
{
    // Each group's builder joins here with the rows of its group.
    switch (group) {
    case PaneGroup::View: return AddViewGroup();
    case PaneGroup::Object: return AddObjectGroup();
    case PaneGroup::ArcEnd: return AddArcEndGroup();
    case PaneGroup::TextLayout: return AddTextLayoutGroup();
    case PaneGroup::TextRect: return AddTextRectGroup();
    // The corner, arc and side patterns
    case PaneGroup::CornerPattern: return AddCornerPatternGroup();
    case PaneGroup::ArcPattern: return AddArcPatternGroup();
    case PaneGroup::Edge: return AddEdgeGroup();
    case PaneGroup::EdgePattern: return AddEdgePatternGroup();
    // "文字"
    case PaneGroup::Font: return AddFontGroup();
    // "装飾文字" and "装飾文字の外枠"
    case PaneGroup::DecoText: return AddDecoTextGroup();
    case PaneGroup::DecoFrame: return AddDecoFrameGroup();
    default: return false;
    }
}

void CPropertiesWnd::AddExpandedGroup(std::unique_ptr<CGridProperty> pGroup)
{
    if (m_pBuilding) {
        if (pGroup)
            m_pBuilding->push_back(std::move(pGroup));
        return;
    }
    CGridProperty* group = m_pGrid->AddProperty(std::move(pGroup));
    if (group && group->Item())
        group->Item()->setExpanded(true);
}

void CPropertiesWnd::PrepareGrid()
{
    SetGridFont();
    m_pGrid->EnableHeaderCtrl(false);
    m_pGrid->EnableDescriptionArea(true);
    m_pGrid->SetDescriptionRows(5);
    m_pGrid->SetVSDotNetLook(true);
    m_pGrid->MarkModifiedProperties(true);
    LoadGridColors();
}

void CPropertiesWnd::SetGridFont()
{
    if (!m_pGrid)
        return;
    // The regular user-interface font at the size, weight and slant of menus.
    QFont font = QApplication::font();
    const QFont menu = QApplication::font("QMenu");
    if (menu.pointSizeF() > 0)
        font.setPointSizeF(menu.pointSizeF());
    else if (menu.pixelSize() > 0)
        font.setPixelSize(menu.pixelSize());
    font.setWeight(menu.weight());
    font.setItalic(menu.italic());
    m_fntGrid = font;
    m_pGrid->setFont(m_fntGrid);
}

void CPropertiesWnd::LoadGridColors()
{
    if (!m_pGrid)
        return;
    std::array<COLORREF, CPropertyGrid::COLOR_COUNT> colors{};
    for (int n = 0; n < CPropertyGrid::COLOR_COUNT; ++n) {
        const QString key = QStringLiteral("Col%1").arg(n);
        const QString text = Profile::GetString(QStringLiteral("Subject"), key);
        colors[static_cast<size_t>(n)] = text.isEmpty() ? GRID_COLOR_DEFAULTS[n]
                                                         : Profile::GetColor(QStringLiteral("Subject"), key, 0);
    }
    m_pGrid->SetCustomColors(colors);
}

int CPropertiesWnd::DefaultWidth() const
{
    if (!m_pGrid)
        return DEFAULT_WIDTH_MIN;
    const int names = m_pGrid->NameColumnWidth(KnownRowNames());
    const int chrome = m_pGrid->Tree()->verticalScrollBar()->sizeHint().width() + 2 * m_pGrid->Tree()->frameWidth() + 4;
    return std::clamp(names * 100 / NAME_COLUMN_MAX_PERCENT + chrome, DEFAULT_WIDTH_MIN, DEFAULT_WIDTH_MAX);
}

bool CPropertiesWnd::event(QEvent* event)
{
    const bool handled = QDockWidget::event(event);
    if (event->type() == QEvent::ApplicationFontChange)
        SetGridFont();
    return handled;
}
