/*
 * Builds a row of tabs over a stack of category pages and turns clicks, menu choices, slider moves
 * and drags there into command numbers. The constructor fills the lists of buttons, actions and
 * sliders. A choice then runs through TriggerCommand, which emits commandTriggered and lets
 * UpdateCommandUI ask the state query for enabled and checked states, as a timer does while the
 * ribbon shows. When the ribbon is minimised, a tab click moves the page stack into a popup, and
 * the event filter brings it home when that hides. A drag carries a tool number and ends in the
 * drop handler or in a click on its source.
 */
#include "app/RibbonBar.h"

#include "app/CommandIds.h"
#include "app/CommandPrompts.h"
#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonGallery.h"
#include "app/RibbonIcons.h"
#include "app/RibbonLook.h"
#include "app/RibbonPanel.h"
#include "app/RibbonSlider.h"
#include "app/RibbonTab.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

const char* const CMyRibbonBar::INSERT_TOOL_MIME = "application/x-tessaline-insert-tool";

namespace {

// A menu button looks pressed while its menu is open only: once the menu closes (its
// command may have opened a window over the button meanwhile, so the button never saw
// the pointer leave) it looks as the pointer's place now says.
void ReleaseWhenMenuCloses(QToolButton* pButton)
{
    // Call this after setMenu: a button that has no menu yet gets no connection.
    QMenu* menu = pButton->menu();
    if (!menu)
        return;
    QObject::connect(menu, &QMenu::aboutToHide, pButton, [pButton] {
        // The zero timer puts the repair off until the event loop runs again, after the closing
        // menu has finished with the button. With the button as context, nothing runs if it is
        // deleted meanwhile.
        QTimer::singleShot(0, pButton, [pButton] {
            pButton->setDown(false);
            const bool bUnder = pButton->isVisible() && pButton->rect().contains(pButton->mapFromGlobal(QCursor::pos()));
            pButton->setAttribute(Qt::WA_UnderMouse, bUnder);
            pButton->update();
        });
    });
}

} // namespace

namespace {

constexpr int SLIDER_MIN = -127;
constexpr int SLIDER_MAX = 127;
constexpr int SLIDER_WIDTH = 100;
constexpr int IDLE_UPDATE_MS = 200;

// The number a gallery tooltip carries after its name, read like the C run-time's atoi.
int LeadingNumber(const QString& text)
{
    int n = 0;
    bool any = false;
    // Stops at the first character that is no digit, so "12a" gives 12 and "a12" gives 0.
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            break;
        n = n * 10 + (ch.unicode() - '0');
        any = true;
        // One more digit after 100000 can reach 1000009 at most, so leaving here keeps the sum far
        // from overflowing an int.
        if (n > 100000)
            break;
    }
    return any ? n : 0;
}

QString MenuLabel(int nID, const QString& strLabel)
{
    return strLabel.isEmpty() ? CommandTitle(nID) : strLabel;
}

} // namespace

CMyRibbonBar::CMyRibbonBar(QWidget* pParent) : QWidget(pParent)
{
    setObjectName(QStringLiteral("RibbonBar"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(RibbonStyleSheet(RibbonColours{}));
    // The height is fixed to the size hint, so the window gets the room of the pages back once
    // SetMinimized hides them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);

    m_pTabRow = new QWidget(this);
    m_pTabRow->setObjectName(QStringLiteral("RibbonTabRow"));
    m_pTabRow->setAttribute(Qt::WA_StyledBackground);
    auto* tabLayout = new QHBoxLayout(m_pTabRow);
    tabLayout->setContentsMargins(0, 0, 4, 0);
    tabLayout->setSpacing(1);
    m_pLayout->addWidget(m_pTabRow);

    m_pStack = new QStackedWidget(this);
    m_pStack->setObjectName(QStringLiteral("RibbonPages"));
    m_pStack->setAttribute(Qt::WA_StyledBackground);
    m_pLayout->addWidget(m_pStack);

    m_pPopup = new QFrame(this, Qt::Popup);
    m_pPopup->setObjectName(QStringLiteral("RibbonPopup"));
    auto* popupLayout = new QVBoxLayout(m_pPopup);
    popupLayout->setContentsMargins(1, 1, 1, 1);
    // Through this filter the ribbon sees the popup's presses, for the second click of a double
    // click, and its hiding, to take the pages back.
    m_pPopup->installEventFilter(this);

    // The three builders append to one row layout, so their order is the order on screen:
    // application button, tabs, then the buttons at the right end.
    BuildApplicationButton(m_pTabRow);
    BuildCategories();
    BuildTabRowButtons(m_pTabRow);
    if (!m_categories.empty())
        SetActiveCategory(m_categories.front());

    // The usual ribbon key for minimising and restoring the ribbon.
    auto* minimize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F1), this);
    // Works wherever the focus is in the window. Like the button at the end of the tab row, the
    // key only gives the command and leaves the minimising to whoever handles it.
    minimize->setContext(Qt::WindowShortcut);
    connect(minimize, &QShortcut::activated, this, [this] { TriggerCommand(ID_RIBBON_MINIMIZE); });

    m_pIdleTimer = new QTimer(this);
    // Started by showEvent and stopped by hideEvent, so a hidden ribbon asks for no states on a
    // timer.
    m_pIdleTimer->setInterval(IDLE_UPDATE_MS);
    connect(m_pIdleTimer, &QTimer::timeout, this, &CMyRibbonBar::UpdateCommandUI);
}

CMyRibbonBar::~CMyRibbonBar() = default;

// ---------------------------------------------------------------------------------------
// What the ribbon definition holds: the categories, panels and elements in their order.

void CMyRibbonBar::BuildApplicationButton(QWidget* pTabRow)
{
    m_pAppButton = new QToolButton(pTabRow);
    m_pAppButton->setObjectName(QStringLiteral("RibbonAppButton"));
    m_pAppButton->setText(QStringLiteral("ファイル"));
    m_pAppButton->setFocusPolicy(Qt::NoFocus);
    m_pAppButton->setPopupMode(QToolButton::InstantPopup);
    m_pAppMenu = new QMenu(m_pAppButton);
    MakeAction(m_pAppMenu, ID_FILE_NEW, QStringLiteral("新規作成(&N)"));
    MakeAction(m_pAppMenu, ID_FILE_OPEN, QStringLiteral("開く(&O)"));
    MakeAction(m_pAppMenu, ID_FILE_SAVE, QStringLiteral("上書き保存(&S)"));
    QMenu* saveAs = m_pAppMenu->addMenu(RibbonIcon(ID_SAVE_AS_MENU), QStringLiteral("名前を付けて保存(&A)"));
    MakeAction(saveAs, ID_FILE_SAVE_AS, QStringLiteral("名前を付けて保存(&A)"));
    MakeAction(saveAs, ID_FILE_IMAGE, QStringLiteral("イメージとして保存(&I)"));
    m_pAppMenu->addSeparator();
    MakeAction(m_pAppMenu, ID_FILE_PRINT, QStringLiteral("印刷(&P)"));
    m_pAppMenu->addSeparator();
    QMenu* setting = m_pAppMenu->addMenu(RibbonIcon(ID_SETTING_MENU), QStringLiteral("設定(&M)"));
    MakeAction(setting, ID_KANSET, QStringLiteral("環境設定(&K)"));
    MakeAction(setting, ID_RECENT_MANAGE, QStringLiteral("最近使ったドキュメントの管理(&R)"));
    m_pRecentMenu = m_pAppMenu->addMenu(QStringLiteral("最近使ったドキュメント"));
    m_pRecentMenu->setEnabled(false);
    m_pAppMenu->addSeparator();
    MakeAction(m_pAppMenu, ID_APP_ABOUT, QStringLiteral("バージョン情報(&A)"));
    MakeAction(m_pAppMenu, ID_APP_EXIT, QStringLiteral("終了(&X)"));
    connect(m_pAppMenu, &QMenu::aboutToShow, this, &CMyRibbonBar::UpdateCommandUI);
    m_pAppButton->setMenu(m_pAppMenu);
    ReleaseWhenMenuCloses(m_pAppButton);
    pTabRow->layout()->addWidget(m_pAppButton);
}

void CMyRibbonBar::BuildCategories()
{
    // Home: display settings, editing, decorated texts and flares.
    {
        // FindElements looks for the beginning of this name and then takes panels by position: 2
        // for the decorated texts and 3 for the flares. A panel put in before them would make that
        // search look in the wrong place.
        CRibbonCategory* home = AddCategory(QStringLiteral("ホーム  WClick"));
        CRibbonPanel* view = home->AddPanel(QStringLiteral("表示・設定"));
        AddLargeMenu(view, ID_PANEL_MENU, QStringLiteral("パネル"),
                     MakeMenu({{ID_PROPERTIES, QStringLiteral("プロパティ(&P)")},
                               {ID_PROPERTIES_LEFT, QStringLiteral("プロパティを左端へ(&M)")},
                               {ID_PROPERTIES_RIGHT, QStringLiteral("プロパティを右端へ(&Q)")}}),
                     false);
        AddLargeMenu(view, ID_GRID, QStringLiteral("グリッド"),
                     MakeMenu({{ID_GRID_NONE, QStringLiteral("なし(&N)")},
                               {ID_GRID_CROSS, QStringLiteral("中央十字線(&C)")},
                               {ID_GRID_10, QStringLiteral("10ピクセル間隔(&1)")},
                               {ID_GRID_40, QStringLiteral("40ピクセル間隔(&4)")},
                               {ID_GRID_70, QStringLiteral("70ピクセル間隔(&7)")},
                               {ID_GRID_100, QStringLiteral("100ピクセル間隔(&A)")},
                               {0, QString()},
                               {ID_GRID_FORWARD, QStringLiteral("手前に表示(&F)")}}),
                     true);
        AddSmall(view, ID_GUIDE_ONOFF);
        AddSmall(view, ID_ANIME_ONOFF);
        AddSmall(view, ID_DSP_ROUND);
        AddSmall(view, ID_LOCK);

        CRibbonPanel* edit = home->AddPanel(QStringLiteral("操作"));
        AddSmall(edit, ID_UNDO);
        AddSmall(edit, ID_REDO);
        AddSmall(edit, ID_CHANGE_POS);
        AddLargeMenu(edit, ID_ROTATE_MENU, QStringLiteral("回転"),
                     MakeMenu({{ID_ROUND_ZERO, QStringLiteral("傾斜なし(&0)")},
                               {ID_ROUND_90, QStringLiteral("右へ90度(&R)")},
                               {ID_ROUND_180, QStringLiteral("180度(&U)")},
                               {ID_ROUND_270, QStringLiteral("左へ90度(&L)")},
                               {0, QString()},
                               {ID_REVERSE_H, QStringLiteral("左右逆転(&H)")},
                               {ID_REVERSE_V, QStringLiteral("上下逆転(&V)")}}),
                     false);
        AddLargeMenu(edit, ID_ALIGN_MENU, QStringLiteral("整列"),
                     MakeMenu({{ID_TO_LEFT, {}},
                               {ID_TO_RIGHT, {}},
                               {ID_TO_TOP, {}},
                               {ID_TO_BOTTOM, {}},
                               {0, QString()},
                               {ID_TO_V_CEN, {}},
                               {ID_TO_H_CEN, {}},
                               {0, QString()},
                               {ID_TO_H_KIN, {}},
                               {ID_TO_V_KIN, {}},
                               {0, QString()},
                               {ID_SAME_W, {}},
                               {ID_SAME_H, {}},
                               {ID_SAME_WH, {}}}),
                     false);
        AddSmall(edit, ID_MOST_TOP);
        AddSmall(edit, ID_MOST_BACK);
        AddSmall(edit, ID_FIX);
        AddSmall(edit, ID_TEXT_SEPARATE);
        AddSmall(edit, ID_TEXT_LEFT_TOP);
        AddSmall(edit, ID_TEXT_CENTER);
        AddSmall(edit, ID_TEXT_ONLY);
        AddLarge(edit, ID_GAZOU_BTN, QStringLiteral("画像 処理"));

        CRibbonPanel* deco = home->AddPanel(QStringLiteral("装飾文字"));
        AddGallery(deco, ID_3D_TEXT_BTN, QStringLiteral("挿入"), QSize(252, 48), 18, false);
        CRibbonPanel* flare = home->AddPanel(QStringLiteral("フレア"));
        AddGallery(flare, ID_FLARE_BTN, QStringLiteral("挿入"), QSize(48, 48), 27, false);
    }

    // Decoration frames.
    {
        // The name matters beyond the tab: FindElements and DragToolFor know this page by its
        // beginning. DragToolFor also accepts frame numbers 1 to 22, the count of pictures given
        // to the gallery below, so the two must change together.
        CRibbonCategory* frames = AddCategory(QStringLiteral("装飾枠"));
        CRibbonPanel* panel = frames->AddPanel(QStringLiteral("装飾枠"));
        AddLarge(panel, ID_ADD00_BTN, QStringLiteral("編集モード"));
        AddGallery(panel, ID_DECO_FRAME_BTN, QStringLiteral("装飾枠"), QSize(86, 48), 22, true);
        AddSmall(panel, ID_OUT_MODE);
        AddSmall(panel, ID_OUT_DRAW);
    }

    // Basic objects: the object tools 1..71.
    {
        CRibbonCategory* basic = AddCategory(QStringLiteral("基本"));
        CRibbonPanel* base = basic->AddPanel(QStringLiteral("基本"));
        AddLarge(base, ID_ADD00_BTN);
        AddLarge(base, ID_ADD00_BTN + 1);
        for (int id = 1612; id <= 1614; ++id)
            AddSmall(base, id);
        struct PanelRange {
            const char* name;
            int first;
            int last;
        };
        const PanelRange ranges[] = {
            {"線", 1621, 1635}, {"平面", 1641, 1656}, {"立体", 1661, 1665},
            {"吹き出し", 1671, 1673}, {"その他", 1676, 1681},
        };
        for (const PanelRange& range : ranges) {
            CRibbonPanel* panel = basic->AddPanel(QString::fromUtf8(range.name));
            // Numbers whose prompt is empty are holes in the range and get no button; DragToolFor
            // refuses them by the same test.
            for (int id = range.first; id <= range.last; ++id)
                if (!IsPromptEmptyLine(id))
                    AddSmall(panel, id);
        }
    }

    // Arrows and plus objects.
    {
        CRibbonCategory* other = AddCategory(QStringLiteral("その他"));
        CRibbonPanel* arrows = other->AddPanel(QStringLiteral("矢印"));
        AddLarge(arrows, ID_ADD00_BTN);
        for (int id = ID_YA01_BTN; id <= ID_YA40_BTN; ++id)
            if (!IsPromptEmptyLine(id))
                AddSmall(arrows, id);
        CRibbonPanel* plus = other->AddPanel(QStringLiteral("プラスオブジェクト"));
        AddLarge(plus, ID_PLUS_BTN, QStringLiteral("作成 挿入"));
    }

    // The context category of decorated texts: colour correction and brightness.
    {
        // A context ID other than 0 keeps the tab hidden until ShowContextCategories names it.
        // FindElements expects the colour sliders in the first panel and the brightness slider in
        // the second.
        CRibbonCategory* colour = AddCategory(QStringLiteral("色"), ID_CONTEXT1);
        CRibbonPanel* correction = colour->AddPanel(QStringLiteral("色補正"));
        AddSlider(correction, ID_SLIDER_R, QStringLiteral("赤"));
        AddSlider(correction, ID_SLIDER_G, QStringLiteral("緑"));
        AddSlider(correction, ID_SLIDER_B, QStringLiteral("青"));
        AddLarge(correction, ID_COLOR_RESET, QStringLiteral("リセット"));
        CRibbonPanel* bright = colour->AddPanel(QStringLiteral("明るさ"));
        AddSlider(bright, ID_SLIDER_BRIGHT, QStringLiteral("明るさ"));
        AddLarge(bright, ID_BRIGHT_RESET, QStringLiteral("リセット"));
    }
}

void CMyRibbonBar::BuildTabRowButtons(QWidget* pTabRow)
{
    auto* row = static_cast<QHBoxLayout*>(pTabRow->layout());
    // The stretch takes the free width and pushes what follows to the right edge; a tab added
    // after it would land there too.
    row->addStretch(1);

    auto* style = new QToolButton(pTabRow);
    style->setObjectName(QStringLiteral("RibbonTabRowButton"));
    style->setText(QStringLiteral("スタイル ▾"));
    style->setFocusPolicy(Qt::NoFocus);
    style->setPopupMode(QToolButton::InstantPopup);
    // The entries are ordinary commands numbered by visual style, so the mark at the current style
    // comes from the state query like the marks of the other menus.
    style->setMenu(MakeMenu({{205, QStringLiteral("Windows 2000(&2)")},
                             {206, QStringLiteral("Office XP(&X)")},
                             {207, QStringLiteral("Windows XP(&W)")},
                             {208, QStringLiteral("Office 2003(&3)")},
                             {209, QStringLiteral("Visual Studio 200&5")},
                             {210, QStringLiteral("Visual Studio 200&8")},
                             {215, QStringLiteral("Office 2007 (ブルー スタイル)(&B)")},
                             {216, QStringLiteral("Office 2007 (ブラック スタイル)(&L)")},
                             {217, QStringLiteral("Office 2007 (シルバー スタイル)(&S)")},
                             {218, QStringLiteral("Office 2007 (アクア スタイル)(&A)")},
                             {219, QStringLiteral("Windows 7(&D)")}}));
    row->addWidget(style);

    auto* help = new QToolButton(pTabRow);
    help->setObjectName(QStringLiteral("RibbonTabRowButton"));
    help->setText(QStringLiteral("ヘルプ ▾"));
    help->setIcon(RibbonIcon(ID_HELP_MANUAL));
    help->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    help->setFocusPolicy(Qt::NoFocus);
    help->setPopupMode(QToolButton::InstantPopup);
    help->setMenu(MakeMenu({{ID_HELP_MANUAL, QStringLiteral("ヘルプ")},
                            {ID_HELP_DECO, QStringLiteral("装飾関係")},
                            {ID_HELP_PLUS, QStringLiteral("プラスオブジェクト")},
                            {ID_HELP_PICT, QStringLiteral("画像処理")},
                            {0, QString()},
                            {ID_APP_ABOUT, QStringLiteral("バージョン情報(&A)")}}));
    ReleaseWhenMenuCloses(help);
    row->addWidget(help);

    m_pMinimizeButton = new QToolButton(pTabRow);
    m_pMinimizeButton->setObjectName(QStringLiteral("RibbonTabRowButton"));
    m_pMinimizeButton->setFocusPolicy(Qt::NoFocus);
    m_pMinimizeButton->setText(QStringLiteral("︿"));
    m_pMinimizeButton->setToolTip(CommandTitle(ID_RIBBON_MINIMIZE));
    connect(m_pMinimizeButton, &QToolButton::clicked, this, [this] { TriggerCommand(ID_RIBBON_MINIMIZE); });
    row->addWidget(m_pMinimizeButton);
}

// Page, tab and list entries are made together, so that GetTab finds a tab for each category. The
// tab is given the pointer to its category; the stack becomes the page's parent and owns it.
CRibbonCategory* CMyRibbonBar::AddCategory(const QString& strName, int nContextID)
{
    auto* category = new CRibbonCategory(strName, nContextID);
    m_pStack->addWidget(category);
    m_categories.push_back(category);
    auto* tab = new CRibbonTab(category, m_pTabRow);
    m_pTabRow->layout()->addWidget(tab);
    m_tabs.push_back(tab);
    if (nContextID != 0)
        tab->hide();
    connect(tab, &QToolButton::clicked, this, [this, tab] { OnTabClicked(tab); });
    connect(tab, &CRibbonTab::doubleClicked, this, &CMyRibbonBar::OnTabDoubleClicked);
    return category;
}

CRibbonButton* CMyRibbonBar::AddLarge(CRibbonPanel* pPanel, int nID, const QString& strLabel)
{
    auto* button = new CRibbonButton(this, nID, MenuLabel(nID, strLabel), CRibbonButton::Large, pPanel);
    pPanel->AddLarge(button);
    RegisterButton(button);
    return button;
}

CRibbonButton* CMyRibbonBar::AddSmall(CRibbonPanel* pPanel, int nID, const QString& strLabel)
{
    auto* button = new CRibbonButton(this, nID, MenuLabel(nID, strLabel), CRibbonButton::Small, pPanel);
    pPanel->AddSmall(button);
    RegisterButton(button);
    return button;
}

CRibbonButton* CMyRibbonBar::AddLargeMenu(CRibbonPanel* pPanel, int nID, const QString& strLabel,
                                          QMenu* pMenu, bool bSplit)
{
    CRibbonButton* button = AddLarge(pPanel, nID, strLabel);
    // The menu now goes when its button goes. Passing its window flags along keeps it a popup;
    // setParent without them would turn it into a plain child widget.
    pMenu->setParent(button, pMenu->windowFlags());
    button->setMenu(pMenu);
    ReleaseWhenMenuCloses(button);
    if (bSplit) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        // A drop-down button only opens its menu.
        button->setCheckable(false);
        button->setPopupMode(QToolButton::InstantPopup);
        button->setText(CRibbonButton::LargeLabelText(strLabel, true));
    }
    return button;
}

CRibbonGallery* CMyRibbonBar::AddGallery(CRibbonPanel* pPanel, int nID, const QString& strLabel,
                                         QSize itemSize, int nItems, bool bInline)
{
    auto* gallery = new CRibbonGallery(this, nID, strLabel, itemSize, nItems,
                                       bInline ? CRibbonGallery::InlineMode : CRibbonGallery::ButtonMode,
                                       pPanel);
    pPanel->AddLarge(gallery);
    m_galleries.push_back(gallery);
    // Where the gallery has a button of its own, it joins the list so that UpdateCommandUI sets
    // its state. It does not pass through RegisterButton: the command comes from itemClicked
    // below.
    if (CRibbonButton* button = gallery->GetButton())
        m_buttons.push_back(button);
    connect(gallery, &CRibbonGallery::itemClicked, this, [this, nID] { TriggerCommand(nID); });
    return gallery;
}

CRibbonSlider* CMyRibbonBar::AddSlider(CRibbonPanel* pPanel, int nID, const QString& strLabel)
{
    auto* slider = new CRibbonSlider(nID, strLabel, SLIDER_MIN, SLIDER_MAX, 0, SLIDER_WIDTH, pPanel);
    pPanel->AddSmall(slider);
    m_sliders.push_back(slider);
    // The signal's argument arrives as the command number, and TriggerCommand leaves the popup
    // open for the slider numbers.
    connect(slider, &CRibbonSlider::positionChanged, this, &CMyRibbonBar::TriggerCommand);
    return slider;
}

QMenu* CMyRibbonBar::MakeMenu(const std::vector<std::pair<int, QString>>& items)
{
    auto* menu = new QMenu(this);
    for (const auto& [id, label] : items) {
        if (id == 0)
            menu->addSeparator();
        else
            MakeAction(menu, id, MenuLabel(id, label));
    }
    connect(menu, &QMenu::aboutToShow, this, &CMyRibbonBar::UpdateCommandUI);
    return menu;
}

QAction* CMyRibbonBar::MakeAction(QMenu* pMenu, int nID, const QString& strLabel)
{
    QAction* action = pMenu->addAction(RibbonIcon(nID), strLabel);
    action->setData(nID);
    action->setIconVisibleInMenu(true);
    const QString tip = CommandDescription(nID);
    if (!tip.isEmpty())
        action->setToolTip(tip);
    connect(action, &QAction::triggered, this, [this, nID] { TriggerCommand(nID); });
    // Kept as a bare pointer: an entry made here must live as long as the ribbon is updated, since
    // UpdateCommandUI goes through the list without a check. SetRecentFiles, which deletes its
    // entries on each call, keeps them out of this list.
    m_actions.push_back(action);
    return action;
}

void CMyRibbonBar::RegisterButton(CRibbonButton* pButton)
{
    const int nID = pButton->GetID();
    const QString title = CommandTitle(nID);
    const QString description = CommandDescription(nID);
    // The command's title wins over the button's label, and the mnemonic mark is taken out: "(&N)"
    // becomes "(N)".
    QString tip = title.isEmpty() ? pButton->GetLabel() : title;
    tip.remove(QLatin1Char('&'));
    // With a description the tip is rich text, so both parts are escaped; a sign like < in a title
    // would otherwise be read as the start of a tag.
    if (!description.isEmpty())
        tip = QStringLiteral("<b>%1</b><br>%2").arg(tip.toHtmlEscaped(), description.toHtmlEscaped());
    pButton->setToolTip(tip);
    connect(pButton, &QToolButton::clicked, this, [this, nID] { TriggerCommand(nID); });
    m_buttons.push_back(pButton);
}

// ---------------------------------------------------------------------------------------
// Finding the elements the frame's commands read.

BOOL CMyRibbonBar::FindElements()
{
    // Cleared first, so that a repeated call cannot pass on galleries found by an earlier one.
    m_pGallery3DText = nullptr;
    m_pGalleryFlare = nullptr;
    m_pGalleryDecoFrame = nullptr;
    // Categories are told by the beginning of their names and panels by their position, so
    // BuildCategories and this loop must change together.
    for (CRibbonCategory* category : m_categories) {
        const QString& name = category->GetName();
        if (name.startsWith(QStringLiteral("ホーム"))) {
            if (CRibbonPanel* panel = category->GetPanel(2))
                m_pGallery3DText = panel->FindGalleryByID(ID_3D_TEXT_BTN);
            if (CRibbonPanel* panel = category->GetPanel(3))
                m_pGalleryFlare = panel->FindGalleryByID(ID_FLARE_BTN);
        } else if (name.startsWith(QStringLiteral("装飾枠"))) {
            if (CRibbonPanel* panel = category->GetPanel(0))
                m_pGalleryDecoFrame = panel->FindGalleryByID(ID_DECO_FRAME_BTN);
        } else if (name.startsWith(QStringLiteral("色"))) {
            if (CRibbonPanel* panel = category->GetPanel(0)) {
                m_pSliderR = panel->FindSliderByID(ID_SLIDER_R);
                m_pSliderG = panel->FindSliderByID(ID_SLIDER_G);
                m_pSliderB = panel->FindSliderByID(ID_SLIDER_B);
            }
            if (CRibbonPanel* panel = category->GetPanel(1))
                m_pSliderBright = panel->FindSliderByID(ID_SLIDER_BRIGHT);
        }
    }
    // The lines below use all three galleries without a check; if one is missing, the user gets
    // message 30010 and the caller FALSE. A missing slider does not fail the call.
    if (!m_pGallery3DText || !m_pGalleryFlare || !m_pGalleryDecoFrame) {
        ShowMessage(30010, this, QString(), MB_ICONERROR);
        return FALSE;
    }

    m_pGalleryDecoFrame->EnableMenuResize(true, true);
    m_pGalleryDecoFrame->SetIconsInRow(4);
    for (int i = 0; i < m_pGallery3DText->GetCount(); ++i)
        m_pGallery3DText->SetItemToolTip(i, QStringLiteral("装飾文字%1").arg(i + 1));
    for (int i = 0; i < m_pGalleryFlare->GetCount(); ++i)
        m_pGalleryFlare->SetItemToolTip(i, QStringLiteral("フレア%1").arg(i + 1));
    // DragToolFor reads the frame's number back out of this text: item 4 gets "装飾枠5", which
    // becomes tool TOOL_DECO_FRAME_BASE + 4. The wording and the counting from 1 must stay in step
    // with it.
    for (int i = 0; i < m_pGalleryDecoFrame->GetCount(); ++i)
        m_pGalleryDecoFrame->SetItemToolTip(i, QStringLiteral("装飾枠%1").arg(i + 1));
    m_pGalleryDecoFrame->RedrawIcons();

    m_pGallery3DText->SetButtonMode(false);
    m_pGalleryFlare->SetButtonMode(false);
    m_pGallery3DText->SetIconsInRow(3);
    m_pGalleryFlare->SetIconsInRow(9);
    m_pGallery3DText->RedrawIcons();
    m_pGalleryFlare->RedrawIcons();
    return TRUE;
}

// ---------------------------------------------------------------------------------------
// Categories, context categories and the minimised state.

CRibbonCategory* CMyRibbonBar::GetCategory(int nIndex) const
{
    return (nIndex >= 0 && nIndex < GetCategoryCount()) ? m_categories[nIndex] : nullptr;
}

// Needs the whole name, such as "ホーム  WClick" with both spaces, where FindElements is content with
// its beginning; null when none matches.
CRibbonCategory* CMyRibbonBar::FindCategory(const QString& strName) const
{
    for (CRibbonCategory* category : m_categories)
        if (category->GetName() == strName)
            return category;
    return nullptr;
}

CRibbonTab* CMyRibbonBar::GetTab(const CRibbonCategory* pCategory) const
{
    for (CRibbonTab* tab : m_tabs)
        if (tab->GetCategory() == pCategory)
            return tab;
    return nullptr;
}

bool CMyRibbonBar::SetActiveCategory(CRibbonCategory* pCategory)
{
    CRibbonTab* tab = GetTab(pCategory);
    // isHidden asks whether the tab itself was hidden, not whether it is on screen: a category can
    // be chosen before the window shows, while a context category whose tab is put away is
    // refused. A null or unknown category has no tab and is refused too.
    if (!tab || tab->isHidden())
        return false;
    m_pActive = pCategory;
    tab->setChecked(true);
    m_pStack->setCurrentWidget(pCategory);
    return true;
}

void CMyRibbonBar::ShowContextCategories(int nContextID, bool bShow)
{
    for (CRibbonCategory* category : m_categories) {
        if (category->GetContextID() != nContextID)
            continue;
        CRibbonTab* tab = GetTab(category);
        tab->setVisible(bShow);
        // The page of a hidden tab must not stay open, so the first category, the home page, takes
        // over.
        if (!bShow && m_pActive == category)
            SetActiveCategory(m_categories.front());
    }
    // Taking the ID out before adding it again keeps it in the list once, even when it is shown
    // twice in a row.
    m_visibleContexts.erase(std::remove(m_visibleContexts.begin(), m_visibleContexts.end(), nContextID),
                            m_visibleContexts.end());
    if (bShow)
        m_visibleContexts.push_back(nContextID);
    updateGeometry();
}

void CMyRibbonBar::HideAllContextCategories()
{
    // Works on a copy, because ShowContextCategories takes IDs out of m_visibleContexts while the
    // loop runs.
    const std::vector<int> shown = m_visibleContexts;
    for (int id : shown)
        ShowContextCategories(id, false);
}

bool CMyRibbonBar::IsContextCategoryVisible(int nContextID) const
{
    return std::find(m_visibleContexts.begin(), m_visibleContexts.end(), nContextID)
        != m_visibleContexts.end();
}

void CMyRibbonBar::SetMinimized(bool bMinimized)
{
    // Closing comes first: the hide event brings the page stack back from the popup by way of
    // eventFilter, which still sees the old m_bMinimized. Restoring from an open popup thus leaves
    // the stack hidden for a moment, until setVisible below shows it under the tab row.
    ClosePopup();
    m_pPopupTab = nullptr;
    m_bMinimized = bMinimized;
    m_pStack->setVisible(!bMinimized);
    m_pMinimizeButton->setText(bMinimized ? QStringLiteral("﹀") : QStringLiteral("︿"));
    updateGeometry();
}

void CMyRibbonBar::OnTabClicked(CRibbonTab* pTab)
{
    SetActiveCategory(pTab->GetCategory());
    if (!m_bMinimized)
        return;
    // Minimised: the category opens over the window until a command is chosen or the
    // pointer clicks elsewhere.
    m_pStack->setParent(m_pPopup);
    m_pPopup->layout()->addWidget(m_pStack);
    // Changing its parent has hidden the stack, so it needs an explicit show inside the popup.
    m_pStack->show();
    m_pPopup->setFixedWidth(width());
    m_pPopup->adjustSize();
    m_pPopup->move(mapToGlobal(QPoint(0, m_pTabRow->height())));
    m_pPopup->show();
    // The tab and the time of opening let RestoreOnSecondClick tell the second press of a double
    // click from a later one.
    m_pPopupTab = pTab;
    m_popupOpened.start();
}

void CMyRibbonBar::OnTabDoubleClicked()
{
    // The second click restored the ribbon already; its double-click event must not
    // minimise it again.
    if (m_restoredBySecondClick.isValid() && m_restoredBySecondClick.elapsed() <= QApplication::doubleClickInterval())
        return;
    ToggleMinimizeState();
}

bool CMyRibbonBar::RestoreOnSecondClick(const QMouseEvent* pEvent)
{
    // The popup opened by the first click takes every press while it is up, the second
    // click of a double click on its tab too, and closes on a press outside it: without
    // this the tab would never see its double click.
    if (!m_bMinimized || !m_pPopupTab || pEvent->button() != Qt::LeftButton
        || !m_popupOpened.isValid() || m_popupOpened.elapsed() > QApplication::doubleClickInterval())
        return false;
    const QPoint global = pEvent->globalPosition().toPoint();
    // A press on the opened page belongs to that page, and one beside the tab is an ordinary click
    // elsewhere: both are left to the popup.
    if (m_pPopup->geometry().contains(global) || !m_pPopupTab->isVisible()
        || !m_pPopupTab->rect().contains(m_pPopupTab->mapFromGlobal(global)))
        return false;
    // The press is the tab's, not one to hand on to what lies under the closed popup.
    m_pPopup->setAttribute(Qt::WA_NoMouseReplay);
    // This hides the popup, so the attribute has to be set by now; it is taken back afterwards so
    // that later presses outside the popup are handed on again.
    SetMinimized(false);
    m_pPopup->setAttribute(Qt::WA_NoMouseReplay, false);
    // OnTabDoubleClicked measures from here and ignores a double-click event that follows within
    // the double-click interval.
    m_restoredBySecondClick.start();
    return true;
}

void CMyRibbonBar::ClosePopup()
{
    if (m_pPopup->isVisible())
        m_pPopup->hide();
}

bool CMyRibbonBar::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The second press may come as a plain press or as a double click, so both types are tried.
    // Returning true swallows it, and the popup itself does not handle it.
    if (pWatched == m_pPopup
        && (pEvent->type() == QEvent::MouseButtonPress || pEvent->type() == QEvent::MouseButtonDblClick)
        && RestoreOnSecondClick(static_cast<QMouseEvent*>(pEvent)))
        return true;
    // Whatever closed the popup, be it a command, a press elsewhere or SetMinimized, the pages
    // come home here. The parent test leaves a hide alone when the stack is already in the ribbon.
    if (pWatched == m_pPopup && pEvent->type() == QEvent::Hide && m_pStack->parent() == m_pPopup) {
        m_pStack->setParent(this);
        // Only the tab row is left in this layout, so appending puts the stack below it again. The
        // change of parent hid the stack, and it shows again unless the ribbon is minimised.
        m_pLayout->addWidget(m_pStack);
        m_pStack->setVisible(!m_bMinimized);
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// ---------------------------------------------------------------------------------------
// Commands and their states.

CRibbonButton* CMyRibbonBar::FindButton(int nID) const
{
    // A command can have several buttons: ID_ADD00_BTN stands on the frame, basic and arrow pages.
    // This gives the one added first, while FindButtons gives them all.
    for (CRibbonButton* button : m_buttons)
        if (button->GetID() == nID)
            return button;
    return nullptr;
}

std::vector<CRibbonButton*> CMyRibbonBar::FindButtons(int nID) const
{
    std::vector<CRibbonButton*> found;
    for (CRibbonButton* button : m_buttons)
        if (button->GetID() == nID)
            found.push_back(button);
    return found;
}

QAction* CMyRibbonBar::FindAction(int nID) const
{
    // The first entry made wins: ID_APP_ABOUT is in both the application menu and the help menu,
    // and the application menu's is returned.
    for (QAction* action : m_actions)
        if (action->data().toInt() == nID)
            return action;
    return nullptr;
}

void CMyRibbonBar::SetColours(const RibbonColours& colours)
{
    setStyleSheet(RibbonStyleSheet(colours));
    for (CRibbonCategory* category : m_categories)
        category->AdaptToWidth(category->width());
}

void CMyRibbonBar::SetRecentFiles(const QStringList& files)
{
    // This deletes the entries of the last call; none of them is in m_actions, so that list keeps
    // no dead pointer.
    m_pRecentMenu->clear();
    int index = 0;
    for (const QString& path : files) {
        if (path.isEmpty())
            continue;
        // Counts only the entries made: with "a", an empty path and "b", the numbers are
        // ID_FILE_MRU_FILE1 and the one after it. The range has 16 numbers, so the caller must not
        // pass more paths than that.
        const int nID = ID_FILE_MRU_FILE1 + index;
        QAction* action = m_pRecentMenu->addAction(
            QStringLiteral("&%1 %2").arg(index + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(path);
        action->setData(nID);
        connect(action, &QAction::triggered, this, [this, nID] { TriggerCommand(nID); });
        ++index;
    }
    m_pRecentMenu->setEnabled(index > 0);
}

void CMyRibbonBar::SetCommandStateQuery(std::function<RibbonCommandState(int)> fnQuery)
{
    m_fnQuery = std::move(fnQuery);
    UpdateCommandUI();
}

void CMyRibbonBar::UpdateCommandUI()
{
    if (!m_fnQuery)
        return;
    // A widget told the state it already has still does the work of a change (the idle
    // pass comes five times a second, mostly with nothing changed): only changes are
    // passed on. A widget's own disabling is what setEnabled sets; its parents' is apart.
    for (CRibbonButton* button : m_buttons) {
        const RibbonCommandState state = m_fnQuery(button->GetID());
        // WA_ForceDisabled is true while the widget itself is switched off, so equal values mean a
        // difference: switched off but wanted enabled, or the reverse.
        if (button->testAttribute(Qt::WA_ForceDisabled) == state.bEnabled)
            button->setEnabled(state.bEnabled);
        if (button->isCheckable() && button->isChecked() != state.bChecked)
            button->setChecked(state.bChecked);
    }
    for (QAction* action : m_actions) {
        const RibbonCommandState state = m_fnQuery(action->data().toInt());
        action->setEnabled(state.bEnabled);
        // Only a checked entry shows a mark; the others keep their plain look.
        action->setCheckable(state.bChecked);
        action->setChecked(state.bChecked);
    }
    for (CRibbonSlider* slider : m_sliders) {
        const bool bEnabled = m_fnQuery(slider->GetID()).bEnabled;
        if (slider->testAttribute(Qt::WA_ForceDisabled) == bEnabled)
            slider->setEnabled(bEnabled);
    }
}

void CMyRibbonBar::PrepareButtonPictures()
{
    // The call moves next on, so the loop continues where the last slice stopped and ends when no
    // button is left.
    for (int next = 0; PrepareButtonPictures(next);) {
    }
}

bool CMyRibbonBar::PrepareButtonPictures(int& nNext)
{
    // As the style asks for them: at the icon's size in the ribbon's pixel ratio, in the
    // mode of either state. The buttons keep what they made. A button's pictures take a
    // fraction of a millisecond: a slice makes them for buttons until a millisecond passed.
    constexpr qint64 kSliceNs = 1000000;
    QElapsedTimer slice;
    slice.start();
    const qreal dpr = devicePixelRatio();
    for (; nNext < static_cast<int>(m_buttons.size()); ++nNext) {
        // Leaving before the button is handled keeps nNext on it, and the next call begins there.
        // True means there is more to do.
        if (slice.nsecsElapsed() >= kSliceNs)
            return true;
        CRibbonButton* button = m_buttons[static_cast<size_t>(nNext)];
        // Buttons on pages not shown are passed over for this round, as nNext moves beyond them; a
        // fresh start from 0 picks them up once they are visible.
        if (!button->isVisible() || button->icon().isNull())
            continue;
        // Width and height are each cut to the button's: a 48 by 48 icon on a 60 by 40 button is
        // asked for at 48 by 40.
        const QSize size = button->rect().size().boundedTo(button->iconSize());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            button->icon().pixmap(size, dpr, mode);
    }
    return false;
}

void CMyRibbonBar::TriggerCommand(int nID)
{
    // A slider can send many commands in one drag, so the popup has to stay open under the
    // pointer. The other commands close it before their handler runs, so that a window they open
    // finds no popup over it.
    if (nID != ID_SLIDER_R && nID != ID_SLIDER_G && nID != ID_SLIDER_B && nID != ID_SLIDER_BRIGHT)
        ClosePopup();
    // By now a click on a checkable button has flipped its check; the update after the handler
    // sets it to what the state query says.
    emit commandTriggered(nID);
    // The check marks follow at once rather than at the next idle pass.
    UpdateCommandUI();
}

void CMyRibbonBar::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    m_pIdleTimer->start();
}

void CMyRibbonBar::hideEvent(QHideEvent* pEvent)
{
    m_pIdleTimer->stop();
    QWidget::hideEvent(pEvent);
}

// ---------------------------------------------------------------------------------------
// Dragging insert buttons onto the canvas.

QMimeData* CMyRibbonBar::MakeInsertToolMimeData(int nTool)
{
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(INSERT_TOOL_MIME), QByteArray::number(nTool));
    return data;
}

int CMyRibbonBar::ReadInsertToolMimeData(const QMimeData* pData)
{
    // Gives -1 for missing data, another format, text that is no number and negative numbers: "7"
    // gives 7, "x" and "-3" give -1.
    const QString format = QString::fromLatin1(INSERT_TOOL_MIME);
    if (!pData || !pData->hasFormat(format))
        return -1;
    bool ok = false;
    const int nTool = pData->data(format).toInt(&ok);
    return (ok && nTool >= 0) ? nTool : -1;
}

bool CMyRibbonBar::IsPastDragDistance(const QPoint& ptPress, const QPoint& ptNow)
{
    // The horizontal and vertical ways are added: a move by 6 and 5 counts as 11 and passes a
    // distance of 10.
    return (ptNow - ptPress).manhattanLength() >= QApplication::startDragDistance();
}

int CMyRibbonBar::DragToolFor(const QString& strCategory, int nID, bool bGalleryItem,
                              const QString& strToolTip)
{
    // On the frames page the gallery pictures alone can be dragged, not the large and small
    // buttons beside them.
    if (strCategory.startsWith(QStringLiteral("装飾"))) {
        const QString prefix = QStringLiteral("装飾枠");
        if (!bGalleryItem || !strToolTip.startsWith(prefix))
            return -1;
        // Without a number, or with one beyond the 22 frames, the result is -1; "装飾枠22" gives
        // TOOL_DECO_FRAME_BASE + 21.
        const int n = LeadingNumber(strToolTip.mid(prefix.size()));
        return (n >= 1 && n <= 22) ? TOOL_DECO_FRAME_BASE + n - 1 : -1;
    }
    // The decorated texts and flares of the home page end here: their pictures cannot be dragged.
    if (bGalleryItem)
        return -1;
    if (strCategory.startsWith(QStringLiteral("基本"))) {
        // The range starts one after ID_ADD00_BTN, so that button, which is on this page too,
        // gives no tool.
        if (nID >= ID_ADD00_BTN + 1 && nID <= ID_ADD71_BTN && !IsPromptEmptyLine(nID))
            return nID - ID_TOOL_BASE;
        return -1;
    }
    if (strCategory.startsWith(QStringLiteral("その"))) {
        if (nID >= ID_YA01_BTN && nID <= ID_YA40_BTN && !IsPromptEmptyLine(nID))
            return nID - ID_ARROW_TOOL_BASE;
        return -1;
    }
    return -1;
}

int CMyRibbonBar::GetDragTool(const CRibbonButton* pButton) const
{
    if (!m_pActive || !pButton)
        return -1;
    // A plain button is known by its command number, a frame picture by its tooltip, so the
    // tooltip is handed on only for gallery items.
    const bool item = pButton->GetKind() == CRibbonButton::GalleryItem;
    return DragToolFor(m_pActive->GetName(), pButton->GetID(), item, item ? pButton->toolTip() : QString());
}

void CMyRibbonBar::SetDropInsertHandler(std::function<bool(int, const QPoint&)> fnHandler)
{
    m_fnDropInsert = std::move(fnHandler);
}

Qt::DropAction CMyRibbonBar::ExecDrag(QDrag* pDrag)
{
    return pDrag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

void CMyRibbonBar::BeginInsertDrag(CRibbonButton* pSource, int nTool)
{
    auto* drag = new QDrag(pSource);
    drag->setMimeData(MakeInsertToolMimeData(nTool));
    const QPixmap picture = pSource->icon().pixmap(pSource->iconSize());
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    }
    ExecDrag(drag);
    drag->deleteLater();
    // The drag's own result is not used: the place of the pointer after the release decides what
    // happens.
    FinishInsertDrag(pSource, nTool, QCursor::pos());
}

void CMyRibbonBar::FinishInsertDrag(CRibbonButton* pSource, int nTool, const QPoint& ptGlobal)
{
    if (m_fnDropInsert && m_fnDropInsert(nTool, ptGlobal))
        return;
    // Released over the element the drag started from: the press still counts as a click.
    QWidget* under = QApplication::widgetAt(ptGlobal);
    auto* button = qobject_cast<CRibbonButton*>(under);
    if (!button || !pSource)
        return;
    // Among the frame pictures any one counts as the same element; elsewhere ID and kind must both
    // match. The click goes to the picture the drag came from, so a release on its neighbour still
    // chooses the first.
    const bool sameElement = pSource->GetKind() == CRibbonButton::GalleryItem
        ? button->GetKind() == CRibbonButton::GalleryItem && m_pActive
            && m_pActive->GetName().startsWith(QStringLiteral("装飾"))
        : button->GetID() == pSource->GetID() && button->GetKind() == pSource->GetKind();
    if (sameElement)
        pSource->click();
}
