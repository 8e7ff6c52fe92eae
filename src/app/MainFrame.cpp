/*
 * Builds the main window around the canvas view, colours it by the chosen look and routes command
 * numbers to the code that carries them out. Menu actions, shortcuts and the ribbon meet in
 * OnCommand, which hands the number to RunCommand and then refreshes the property pane. Widgets
 * that other code needs are published through pointers in theApp, and OnDestroy, reached from
 * closeEvent or the destructor, saves the settings and withdraws the pane pointers. After a
 * document change, PrepareFirstActions queues work for CWorkAhead, which OnDestroy stops before
 * the rest is taken down.
 */
#include "app/MainFrame.h"

#include "app/AppIcons.h"
#include "app/CanvasViewLink.h"
#include "app/CorvinApp.h"
#include "app/FrameCommands.h"
#include "app/KansetDlg.h"
#include "app/RecentDlg.h"
#include "app/RibbonBar.h"
#include "app/RibbonLook.h"
#include "app/Resource.h"
#include "app/WorkAhead.h"
#include "app/SingleDocTemplate.h"
#include "app/StatusBarLayout.h"
#include "edit/ClipboardPaste.h"
#include "platform/HeapAhead.h"
#include "platform/StringTable.h"
#include "app/WindowHelpers.h"
#include "app/WindowPlacement.h"
#include "platform/WorkFiles.h"
#include "platform/Profile.h"
#include "platform/GridProperty.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"
#include "view/SelectionMarks.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

const QString SYS = QStringLiteral("SYS");

const QString WORKSPACE = QStringLiteral("Workspace");
const QString APPLICATION_LOOK = QStringLiteral("ApplicationLook");

// Describes one status bar pane. The last field says which CCorvinApp pointer receives the label,
// so creating the panes and forgetting them can both loop over the same table.
struct PaneDef {
    int nID;
    const char* label;
    const char* initial;
    const char* widthTemplate;
    const char* tooltip;
    bool extended; // right-hand part of the bar, stays while a guide text shows
    QLabel* CCorvinApp::*member;
};

// Panes are added in table order. The width template is a sample text that sets a pane's minimum
// width; it is never shown.
const PaneDef PANES[] = {
    {ID_STATUSBAR_PANE_OBJECT, "OBJECT", "", "Image 9999", "オブジェクト名 SNO", false, &CCorvinApp::m_pPaneObject},
    {ID_STATUSBAR_PANE_POS, "POS", "", "9999, 9999", "主選択位置(単位:Pixel)", false, &CCorvinApp::m_pPanePos},
    {ID_STATUSBAR_PANE_SIZE, "SIZE", "", "999×999", "主選択サイズ(単位:Pixel)", false, &CCorvinApp::m_pPaneSize},
    {ID_STATUSBAR_PANE_CURSOR, "CURSOR", "", "9999, 9999", "カーソル位置(単位:Pixel)", false, &CCorvinApp::m_pPaneCursor},
    {ID_STATUSBAR_PANE_COUNT, "OBJECT CNT", "0", "9999", "全オブジェクト数", false, &CCorvinApp::m_pPaneCount},
    {ID_STATUSBAR_PANE_ZOOM, "ZOOM", "100%", " 100% ", "倍率", true, &CCorvinApp::m_pPaneZoom},
};

} // namespace

CMainFrame::CMainFrame()
{
    setObjectName(QStringLiteral("MainFrame"));
    // Made here and not in OnCreate, because OnDestroy calls Stop() on it without a check, even
    // when OnCreate failed early or never ran.
    m_pWorkAhead = new CWorkAhead(this);
    LoadAccelTable();
    // Only remembered here. OnCreate applies it once the menu with the look entries exists.
    theApp.m_nAppLook = Profile::GetInt(WORKSPACE, APPLICATION_LOOK, ID_VIEW_APPLOOK_OFF_2007_BLACK);
}

CMainFrame::~CMainFrame()
{
    // Does nothing if closeEvent has already run it. When the frame is deleted without being
    // closed, this is where the settings get saved.
    OnDestroy();
    ForgetPanes();
    if (theApp.m_pMainWnd == this)
        theApp.m_pMainWnd = nullptr;
}

// Binds the shortcuts that belong to the frame itself. A QAction's shortcut works only while the
// action is attached to a widget, so adding it to the frame makes the key work without any menu
// entry.
void CMainFrame::LoadAccelTable()
{
    struct Accel {
        QKeyCombination key;
        int nID;
    };
    const Accel table[] = {
        {QKeyCombination(Qt::Key_F10), ID_ANIME_ONOFF},
        {QKeyCombination(Qt::Key_F2), ID_GUIDE_ONOFF},
        {QKeyCombination(Qt::Key_F3), ID_KEY_F3},
        {QKeyCombination(Qt::Key_Escape), ID_CANCEL_MODE},
        {QKeyCombination(Qt::CTRL, Qt::Key_Y), ID_REDO},
        {QKeyCombination(Qt::CTRL, Qt::Key_A), ID_SELECT_ALL_KEY},
        {QKeyCombination(Qt::CTRL, Qt::Key_Z), ID_UNDO},
        {QKeyCombination(Qt::CTRL, Qt::Key_P), ID_FILE_PRINT},
    };
    for (const Accel& accel : table) {
        QAction* action = CommandAction(accel.nID);
        action->setShortcut(QKeySequence(accel.key));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

// Returns the one action for a command number, making it on first request. Callers share it, so a
// text, shortcut or check mark set in one place shows wherever the action is used. The frame owns
// it, which lets it outlive the menus it is put in.
QAction* CMainFrame::CommandAction(int nID)
{
    auto it = m_commands.find(nID);
    if (it != m_commands.end())
        return it->second;
    auto* action = new QAction(this);
    action->setData(nID);
    connect(action, &QAction::triggered, this, [this, nID] { OnCommand(nID); });
    m_commands[nID] = action;
    return action;
}

// Builds the window's parts in the order they depend on each other. Returns 0 on success and -1
// when the view, the status bar or the property pane cannot be made.
int CMainFrame::OnCreate()
{
    setWindowIcon(AppIcon());
    setWindowTitle(QString::fromLatin1(CSingleDocTemplate::WINDOW_TITLE));

    // The canvas view; without its buffers there is no window.
    auto* view = new CCorvinView(this);
    if (!view->PreCreateWindow()) {
        // The view is not yet the central widget or known to any other part made here, so it can
        // simply be deleted.
        delete view;
        return -1;
    }
    ConnectCanvasView(view);
    m_pViewWidget = view;
    setCentralWidget(m_pViewWidget);

    // The menu comes first so that the look actions exist when OnApplicationLook sets their check
    // marks. That call also fills m_look, which CreateRibbon needs because it ends by colouring
    // the bars.
    CreateFrameMenu();
    OnApplicationLook(theApp.m_nAppLook);
    CreateRibbon();
    // m_pCommands is created inside CreateRibbon, so the view's work can be connected only after
    // it.
    m_pCommands->ConnectWork(CanvasViewWork(view));

    if (!CreateStatusPanes())
        return -1;

    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks | QMainWindow::AllowTabbedDocks);
    if (!CreateDockingWindows())
        return -1;
    m_pCommands->SetPropertyPane(m_pPropertiesWnd);

    // Repeated because the property pane did not exist during the earlier calls, which therefore
    // skipped its caption colours.
    ApplyBarColours();

    // Without a restored placement the window takes 1280 by 840 or nine tenths of the desktop,
    // whichever is smaller, and is centred. A desktop of 1366 by 728 gives 1229 by 655.
    if (!RestoreWindowPlacement(*this, *m_pPropertiesWnd)) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 860);
        resize(std::min(1280, desk.width() * 9 / 10), std::min(840, desk.height() * 9 / 10));
        move(desk.center() - QPoint(width() / 2, height() / 2));
    }
    return 0;
}

void CMainFrame::CreateFrameMenu()
{
    // Sets up the shared action of a command as a menu entry. An empty key or a null icon leaves
    // what the action already has untouched.
    const auto item = [this](int nID, const QString& label, QKeySequence key = {}, const QIcon& icon = {}) {
        QAction* action = CommandAction(nID);
        action->setText(label);
        if (!icon.isNull())
            action->setIcon(icon);
        if (!key.isEmpty()) {
            // Held by the frame too, so the key keeps working when the ribbon replaces the menu.
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        return action;
    };
    QStyle* style = QApplication::style();

    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    file->addAction(item(ID_FILE_NEW, QStringLiteral("新規作成(&N)"), {}, style->standardIcon(QStyle::SP_FileIcon)));
    file->addAction(item(ID_FILE_OPEN, QStringLiteral("開く(&O)..."), {}, style->standardIcon(QStyle::SP_DialogOpenButton)));
    file->addAction(item(ID_FILE_SAVE, QStringLiteral("上書き保存(&S)"), {}, style->standardIcon(QStyle::SP_DialogSaveButton)));
    file->addAction(item(ID_FILE_SAVE_AS, QStringLiteral("名前を付けて保存(&A)...")));
    file->addSeparator();
    m_pRecentMenu = file->addMenu(QStringLiteral("最近使ったファイル(&F)"));
    // Refilled each time the submenu opens, so it follows changes made to the list since the menu
    // was built.
    connect(m_pRecentMenu, &QMenu::aboutToShow, this, &CMainFrame::FillRecentFileMenu);
    file->addAction(item(ID_RECENT_MANAGE, QStringLiteral("最近使ったドキュメントの管理(&R)...")));
    file->addSeparator();
    file->addAction(item(ID_KANSET, QStringLiteral("環境設定(&K)...")));
    file->addSeparator();
    file->addAction(item(ID_APP_EXIT, QStringLiteral("終了(&X)")));
    FillRecentFileMenu();

    QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    QMenu* looks = view->addMenu(QStringLiteral("スタイル(&S)"));
    // Shown with radio marks; none is marked while a style without an entry is in use.
    auto* lookGroup = new QActionGroup(this);
    lookGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (int nID = ID_VIEW_APPLOOK_FIRST; nID <= ID_VIEW_APPLOOK_LAST; ++nID) {
        const QString label = VisualLookLabel(nID);
        if (label.isEmpty())
            continue; // 211..214 have no entry
        QAction* action = item(nID, label);
        action->setCheckable(true);
        lookGroup->addAction(action);
        looks->addAction(action);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    help->addAction(item(ID_HELP_MANUAL, QStringLiteral("ヘルプ(&H)"), QKeySequence(Qt::Key_F1),
                         style->standardIcon(QStyle::SP_DialogHelpButton)));
    QMenu* manuals = help->addMenu(QStringLiteral("マニュアル(&M)"));
    manuals->addAction(item(ID_HELP_DECO, QStringLiteral("装飾関係")));
    manuals->addAction(item(ID_HELP_PLUS, QStringLiteral("プラスオブジェクト")));
    manuals->addAction(item(ID_HELP_PICT, QStringLiteral("画像処理")));
    help->addSeparator();
    help->addAction(item(ID_APP_ABOUT, QStringLiteral("バージョン情報(&A)...")));
}

// Creates the ribbon and the handler for the remaining commands, then puts the ribbon in the
// menu's place. Ribbon commands enter through OnCommand just like menu actions, so both get the
// same dispatch and pane refresh.
void CMainFrame::CreateRibbon()
{
    m_pRibbon = new CMyRibbonBar(this);
    m_pRibbon->FindElements(); // its failure (message 30010) does not stop the creation
    m_pCommands = new CFrameCommands(this);
    m_pCommands->SetMainWindow(this);
    m_pCommands->SetRibbon(m_pRibbon, false);
    connect(m_pRibbon, &CMyRibbonBar::commandTriggered, this, &CMainFrame::OnCommand);
    // The recent files are handed over just before the application menu shows. Reading stops at
    // the first empty slot, so entries behind a gap would not appear.
    connect(m_pRibbon->GetApplicationMenu(), &QMenu::aboutToShow, this, [this] {
        QStringList paths;
        for (int i = 0; i < CRecentFileList::MAX_ENTRIES && !theApp.m_recentFileList[i].isEmpty(); ++i)
            paths.append(theApp.m_recentFileList[i]);
        m_pRibbon->SetRecentFiles(paths);
    });
    // Comes last, since it replaces the frame menu and recolours the bars with the new ribbon
    // included.
    SetRibbonWidget(m_pRibbon);
}

// Rebuilds the recent files submenu from theApp's list, up to the first empty entry. Does nothing
// once the ribbon has replaced the frame menu, because the submenu is gone by then.
void CMainFrame::FillRecentFileMenu()
{
    if (!m_pRecentMenu)
        return;
    // clear() deletes only actions the menu itself owns, such as the disabled placeholder. The
    // numbered ones belong to the frame and are reused below.
    m_pRecentMenu->clear();
    const QFontMetrics metrics(m_pRecentMenu->font());
    int shown = 0;
    for (int i = 0; i < CRecentFileList::MAX_ENTRIES; ++i) {
        const QString path = theApp.m_recentFileList[i];
        if (path.isEmpty())
            break;
        // Entry i gets the number ID_FILE_MRU_FILE1 + i, and RunCommand subtracts the base again
        // to find the entry.
        QAction* action = CommandAction(ID_FILE_MRU_FILE1 + i);
        QString label = metrics.elidedText(path, Qt::ElideMiddle, 480);
        // A single ampersand would be taken as a mnemonic mark, so "A&B" becomes "A&&B". Doubling
        // follows the shortening, which could otherwise cut a pair in half.
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The first nine entries get their digit as mnemonic, "&1" to "&9"; the tenth starts with
        // a plain "10". The path is filled in last, so a "%1" inside a file name is not taken for
        // a placeholder.
        action->setText(i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(label) : QStringLiteral("%1 %2").arg(i + 1).arg(label));
        action->setToolTip(path);
        m_pRecentMenu->addAction(action);
        ++shown;
    }
    if (shown == 0)
        m_pRecentMenu->addAction(QStringLiteral("(なし)"))->setEnabled(false);
}

bool CMainFrame::CreateStatusPanes()
{
    QStatusBar* bar = statusBar();
    if (!bar)
        return false;
    bar->setSizeGripEnabled(true);
    theApp.m_wndStatusBar = bar;
    for (const PaneDef& def : PANES) {
        auto* pane = new QLabel(QString::fromUtf8(def.initial), bar);
        pane->setObjectName(QString::fromLatin1(def.label));
        pane->setProperty("paneId", def.nID);
        pane->setAlignment(Qt::AlignCenter);
        pane->setToolTip(QString::fromUtf8(def.tooltip));
        // Measured in the pane's own font with 18 pixels added, so the bar does not shift as
        // ordinary values change. A longer text can still widen the pane, as this is only a
        // minimum.
        const int width = pane->fontMetrics().horizontalAdvance(QString::fromUtf8(def.widthTemplate)) + 18;
        pane->setMinimumWidth(width);
        if (def.extended)
            bar->addPermanentWidget(pane);
        else
            bar->addWidget(pane);
        theApp.*(def.member) = pane;
    }
    RepaintStatusBarOnlyWhenMoved(bar);
    return true;
}

// Creates the property pane, links it to the view and docks it on the right. On failure both
// pointers to the pane are null again and the caller gives up the window.
bool CMainFrame::CreateDockingWindows()
{
    m_pPropertiesWnd = new CPropertiesWnd(this);
    m_pPropertiesWnd->setProperty("paneId", ID_PROPERTIES_WND);
    m_pPropertiesWnd->setWindowIcon(PropertiesIcon(theApp.m_bHiColorIcons != FALSE));
    // Published before OnCreate runs, so the failure branch has to withdraw the pointer before it
    // deletes the pane.
    theApp.m_pPropertiesWnd = m_pPropertiesWnd;
    if (m_pPropertiesWnd->OnCreate() != 0) {
        theApp.m_pPropertiesWnd = nullptr;
        delete m_pPropertiesWnd;
        m_pPropertiesWnd = nullptr;
        return false;
    }
    if (auto* view = qobject_cast<CCorvinView*>(m_pViewWidget))
        ConnectPropertyPane(view, m_pPropertiesWnd);
    addDockWidget(Qt::RightDockWidgetArea, m_pPropertiesWnd);
    // resizeDocks() works on docks already in the window's layout, so it must follow
    // addDockWidget().
    resizeDocks({m_pPropertiesWnd}, {m_pPropertiesWnd->DefaultWidth()}, Qt::Horizontal);
    return true;
}

// Puts a widget where the menu bar was. QMainWindow hides and deletes the previous menu widget, so
// a submenu pointer kept here would dangle; the actions survive because the frame owns them.
void CMainFrame::SetRibbonWidget(QWidget* pRibbon)
{
    setMenuWidget(pRibbon);
    m_pRecentMenu = nullptr; // went with the frame menu
    ApplyBarColours();
}

// Switches the whole application to a look and stores the choice. OnCreate uses it for the look
// read at start-up, the view menu for a new one.
void CMainFrame::OnApplicationLook(int nID)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    theApp.m_nAppLook = nID;
    m_look = VisualLookFor(nID);
    QStyle* current = QApplication::style();
    // Setting a style makes Qt restyle the existing widgets, so it is skipped when the right one
    // is active. If the factory does not know the name, the current style stays and the look's
    // colours are still applied.
    if (!current || current->name().compare(m_look.styleName, Qt::CaseInsensitive) != 0) {
        if (QStyle* style = QStyleFactory::create(m_look.styleName))
            QApplication::setStyle(style);
    }
    // The style's standard palette goes in first, so colours of the previous look do not linger
    // beneath those ApplyBarColours sets.
    QApplication::setPalette(QApplication::style()->standardPalette());
    ApplyBarColours();
    UpdateLookChecks();
    update();
    Profile::WriteInt(WORKSPACE, APPLICATION_LOOK, nID);
    QApplication::restoreOverrideCursor();
}

// Marks the menu entry of the current look. It searches m_commands directly, because CommandAction
// would create actions for numbers that have no entry, such as 211 to 214.
void CMainFrame::UpdateLookChecks()
{
    for (int nID = ID_VIEW_APPLOOK_FIRST; nID <= ID_VIEW_APPLOOK_LAST; ++nID) {
        auto it = m_commands.find(nID);
        if (it != m_commands.end())
            it->second->setChecked(nID == theApp.m_nAppLook);
    }
}

// Recolours the bars from m_look. It runs several times while the window is being built, so it
// checks for each part and skips those not there yet.
void CMainFrame::ApplyBarColours()
{
    const QString bar = VisualLookGradient(m_look.chromeTop, m_look.chromeBottom);
    const QString text = m_look.chromeText.name();
    const QString border = m_look.chromeBorder.name();
    const QString accent = m_look.accent.name();
    // Lightness runs from 0 to 255; an accent above 128 gets black text and a darker one white, to
    // keep selected items readable.
    const QString accentText = m_look.accent.lightness() > 128 ? QStringLiteral("#000000") : QStringLiteral("#ffffff");

    // Applies only while the plain menu bar is in place. A ribbon there is coloured through
    // SetColours further down.
    if (QWidget* top = menuWidget(); top && qobject_cast<QMenuBar*>(top)) {
        top->setStyleSheet(QStringLiteral("QMenuBar { background: %1; color: %2; border-bottom: 1px solid %3; padding: 2px; }"
                                          "QMenuBar::item { background: transparent; padding: 4px 10px; border-radius: 3px; }"
                                          "QMenuBar::item:selected { background: %4; color: %5; }")
                               .arg(bar, text, border, accent, accentText));
    }
    // Pane separators: a light line on dark bars, a dark one on light bars.
    const bool dark = m_look.chromeBottom.lightness() < 128;
    const QString separator = dark ? QStringLiteral("rgba(255, 255, 255, 60)") : QStringLiteral("rgba(0, 0, 0, 45)");
    if (QStatusBar* status = statusBar()) {
        status->setStyleSheet(QStringLiteral("QStatusBar { background: %1; color: %2; border-top: 1px solid %3; min-height: 22px; }"
                                             "QStatusBar::item { border: none; }"
                                             "QStatusBar QLabel { color: %2; padding: 1px 6px; border-style: solid; border-width: 0px 0px 0px 1px; border-color: %4; }")
                                  .arg(bar, text, border, separator));
    }
    if (m_pPropertiesWnd) {
        // Pane captions stay light enough for the caption buttons to show on every style.
        const QColor top = dark ? QColor(0xe6, 0xe6, 0xe6) : m_look.chromeTop;
        const QColor bottom = dark ? QColor(0xc4, 0xc4, 0xc4) : m_look.chromeBottom;
        const QColor captionText = dark ? QColor(0x20, 0x20, 0x20) : m_look.chromeText;
        m_pPropertiesWnd->setStyleSheet(QStringLiteral("QDockWidget { color: %2; }"
                                                       "QDockWidget::title { background: %1; padding: 5px 6px;"
                                                       " border: 1px solid %3; text-align: left; }")
                                            .arg(VisualLookGradient(top, bottom), captionText.name(), border));
    }
    if (m_pRibbon)
        m_pRibbon->SetColours(RibbonColoursFor(m_look));
    if (m_pViewWidget) {
        // Copies the present palette and changes the one role, so the view's other colours are
        // kept.
        QPalette palette = m_pViewWidget->palette();
        palette.setColor(QPalette::Window, m_look.workspace);
        m_pViewWidget->setPalette(palette);
    }
}

// Common entry for actions, shortcuts and the ribbon. The dispatch sits in RunCommand so that its
// many early returns all come back here for the pane refresh.
void CMainFrame::OnCommand(int nID)
{
    // The command may close the frame, and the pane with it.
    const QPointer<CPropertiesWnd> pane = m_pPropertiesWnd;
    RunCommand(nID);
    // Whatever the command and the dialogs it ran changed, the pane shows as it is now.
    if (pane)
        pane->ShowStoredValues();
}

// Offers a command to its possible handlers in a fixed order: the text edit check, the view, the
// two number ranges, the frame's own cases and finally m_pCommands. The first to take it ends the
// search, so a number the view handles never reaches the cases below.
void CMainFrame::RunCommand(int nID)
{
    // A command that changes objects stores an open in-place text edit before anyone
    // handles it: the view handles some of the frame's commands itself.
    if (m_pCommands && !m_pCommands->EndTextEditFor(nID))
        return;
    // The view handles its own commands first.
    if (theApp.m_pView && theApp.m_pView->OnCommand(nID))
        return;
    // Looks and recent files are blocks of consecutive numbers, tested as ranges before the
    // switch. ID_FILE_MRU_FILE1 + 2, for instance, opens entry 2 of the list.
    if (nID >= ID_VIEW_APPLOOK_FIRST && nID <= ID_VIEW_APPLOOK_LAST) {
        OnApplicationLook(nID);
        return;
    }
    if (nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + CRecentFileList::MAX_ENTRIES) {
        theApp.OnOpenRecentFile(nID - ID_FILE_MRU_FILE1);
        return;
    }
    CSingleDocTemplate* docTemplate = theApp.m_pDocTemplate.get();
    switch (nID) {
    case ID_FILE_NEW: theApp.OnFileNew(); break;
    case ID_FILE_OPEN: theApp.OnFileOpen(); break;
    case ID_FILE_SAVE:
        if (docTemplate)
            docTemplate->DoFileSave();
        break;
    case ID_FILE_SAVE_AS:
        if (docTemplate)
            docTemplate->DoSave(QString());
        break;
    // Goes through closeEvent, so the document can still be saved or the exit refused.
    case ID_APP_EXIT: close(); break;
    case ID_APP_ABOUT: theApp.OnAppAbout(); break;
    case ID_KANSET: OnKanset(); break;
    case ID_RECENT_MANAGE: OnRecentManage(); break;
    case ID_HELP_MANUAL:
    case ID_HELP: ShowManualPdf(this, QStringLiteral("Manual")); break;
    case ID_HELP_DECO: ShowManualPdf(this, QStringLiteral("DecoManual")); break;
    case ID_HELP_PLUS: ShowManualPdf(this, QStringLiteral("PlusManual")); break;
    case ID_HELP_PICT: ShowManualPdf(this, QStringLiteral("PictManual")); break;
    // Whatever is not listed above goes to the command handler, which exists once CreateRibbon has
    // run.
    default:
        if (m_pCommands)
            m_pCommands->OnCommand(nID);
        break;
    }
}

// Brings the view, the property pane and the status bar in line with a document that has just been
// set. The view is updated first because the later steps work from its state.
void CMainFrame::OnDocumentChanged()
{
    if (theApp.m_pView) {
        theApp.m_pView->OnInitialUpdate();
        // A page of the document shown before goes with it; the empty pane the editor
        // starts with holds nothing of any document and stays.
        if (m_pPropertiesWnd && m_pPropertiesWnd->windowTitle() != QString::fromUtf8(g_strPropertyCaptions[PAGE_NONE]))
            theApp.m_pView->UpdatePropertyPane(TRUE);
    }
    PrepareFirstActions();
    if (theApp.m_pPaneObject)
        UpdateStatusBar(FALSE);
}

void CMainFrame::PrepareFirstActions()
{
    if (m_bDestroyed)
        return;
    // What the user's first actions would otherwise do the first time, a slice at a time,
    // in the order the first of them soon after opening find most of it made: the memory
    // of the image a redraw paints on (a first selection's or scroll's redraw would wait
    // for it page by page); the labels and pictures of the selection's marks; the canvas
    // painted out of sight where it lies (the first selection's redraw), where the first
    // wheel notch down and up and the first zoom notch in would show it, a few objects a
    // slice; a property page of each kind the document's objects show, laid out and drawn
    // out of sight a few rows a slice; the canvas where the first zoom notch out would
    // show it; the scroll bars as those notches show them, a bar a slice; the pages of
    // every other kind and shape of object; last the ribbon's pictures, a few buttons a
    // slice. Meanwhile a worker thread writes through the memory all this and those
    // actions' paints will take, which on some machines costs more than the work itself.
    WarmHeapAhead(std::size_t{48} << 20);
    // Each step does one slice per call and reports whether it should be called again. They all
    // test m_bDestroyed and the object they use on every call, since either may change between
    // slices.
    std::vector<CWorkAhead::Step> steps;
    // The counter lives in the lambda, which is why it is mutable: progress has to last from one
    // call to the next.
    steps.emplace_back([this, row = 0]() mutable {
        return !m_bDestroyed && theApp.m_pView && theApp.m_pView->TouchRedrawImageAhead(row);
    });
    steps.emplace_back([this, next = 0]() mutable {
        return !m_bDestroyed && theApp.m_pView && PrepareMarkLabels(theApp.m_pView->BackBuffer(), next);
    });
    steps.emplace_back([this, next = 0]() mutable { return !m_bDestroyed && PrepareMarkSprites(next); });
    using Place = CCorvinView::AheadPlace;
    const auto paintAhead = [this, &steps](Place place) {
        // Capturing the unique_ptr directly would make the lambda impossible to copy. The
        // shared_ptr around it allows copies, and they all continue the same half-finished
        // painting.
        steps.emplace_back([this, place, ahead = std::make_shared<std::unique_ptr<CObjectsPaintedAhead>>()] {
            return !m_bDestroyed && theApp.m_pView && theApp.m_pView->PaintAheadSlice(place, *ahead);
        });
    };
    // The PagePreparation is made once, with this helper, and shared by both calls of it. The
    // second pass therefore goes on from the state the first one left.
    const auto pagesAhead = [this, &steps, at = std::make_shared<CPropertiesWnd::PagePreparation>()](bool bEachPageOnce) {
        if (m_pPropertiesWnd)
            steps.emplace_back([this, at, bEachPageOnce] {
                return !m_bDestroyed && m_pPropertiesWnd && m_pPropertiesWnd->PrepareNextPage(*at, bEachPageOnce);
            });
    };
    constexpr Place notches[] = {Place::ZoomIn, Place::ZoomOut, Place::ScrollDown, Place::ScrollUp};
    paintAhead(Place::Here);
    paintAhead(Place::ScrollDown);
    paintAhead(Place::ScrollUp);
    paintAhead(Place::ZoomIn);
    pagesAhead(true);
    paintAhead(Place::ZoomOut);
    // Stays on a place as long as KeepScrollBarLookAhead answers true, one call per slice. When
    // ZoomIn answers false, the same call moves on to ZoomOut, so no slice is spent on a finished
    // place. The array is captured by copy, as the local one is gone by then.
    steps.emplace_back([this, notches, next = size_t{0}]() mutable {
        while (!m_bDestroyed && theApp.m_pView && next < std::size(notches)) {
            if (theApp.m_pView->KeepScrollBarLookAhead(notches[next]))
                return true;
            ++next;
        }
        return false;
    });
    pagesAhead(false);
    if (m_pRibbon)
        steps.emplace_back([this, next = 0]() mutable {
            return !m_bDestroyed && m_pRibbon && m_pRibbon->PrepareButtonPictures(next);
        });
    m_pWorkAhead->Start(std::move(steps));
}

// Runs the settings dialog and takes over its values if it was accepted. The first-open and backup
// settings are kept in the profile and written at once; the others live in theApp while the
// program runs and are written by OnDestroy.
void CMainFrame::OnKanset()
{
    CKansetDlg dlg(this);
    // Without a stored value, reopening the last document is off and the backup is on.
    dlg.m_bFirstOpen = Profile::GetInt(SYS, QStringLiteral("FirstOpen"), 0);
    dlg.m_bMakeBackup = Profile::GetInt(SYS, QStringLiteral("MakeBackup"), 1);
    dlg.m_nPlayAnime = theApp.m_nPlayAnime;
    dlg.m_nSpeedAnime = theApp.m_nSpeedAnime;
    dlg.m_bDspGuide = theApp.m_bDspGuide;
    // Returning here on cancel leaves both theApp and the profile as they were.
    if (dlg.exec() != QDialog::Accepted)
        return;
    Profile::WriteInt(SYS, QStringLiteral("FirstOpen"), dlg.m_bFirstOpen);
    theApp.m_nPlayAnime = dlg.m_nPlayAnime;
    theApp.m_nSpeedAnime = dlg.m_nSpeedAnime;
    Profile::WriteInt(SYS, QStringLiteral("MakeBackup"), dlg.m_bMakeBackup);
    theApp.m_bDspGuide = dlg.m_bDspGuide;
}

void CMainFrame::OnRecentManage()
{
    CRecentDlg dlg(this);
    dlg.exec();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // SaveModified() returning false keeps the window open. Once OnDestroy has run the question is
    // skipped, so a further close event goes straight through.
    if (!m_bDestroyed && theApp.m_pDocTemplate && !theApp.m_pDocTemplate->SaveModified()) {
        event->ignore();
        return;
    }
    OnDestroy();
    event->accept();
}

bool CMainFrame::IsWorkingAhead() const
{
    return m_pWorkAhead && m_pWorkAhead->IsWorking();
}

// Does the closing work once: stops the queued work, stores the settings, clears work files and
// withdraws the shared pointers. Both closeEvent and the destructor call it, and m_bDestroyed
// turns the second call into nothing.
void CMainFrame::OnDestroy()
{
    if (m_bDestroyed)
        return;
    // Stopped first, so that no prepared step runs while the things it uses are being taken down.
    m_pWorkAhead->Stop();
    m_bDestroyed = true;

    // These key names are part of the stored settings. Renaming one would leave the value already
    // in a user's profile unread.
    Profile::WriteInt(SYS, QStringLiteral("PlayAnime"), theApp.m_nPlayAnime);
    Profile::WriteInt(SYS, QStringLiteral("SpeedAnime"), theApp.m_nSpeedAnime);
    Profile::WriteInt(SYS, QStringLiteral("DspGuide"), theApp.m_bDspGuide);
    Profile::WriteInt(SYS, QStringLiteral("DspRound"), theApp.m_bDspRound);
    Profile::WriteInt(SYS, QStringLiteral("Lock"), theApp.m_bLock);
    Profile::WriteInt(SYS, QStringLiteral("GridFoward"), theApp.m_bGridForward);
    Profile::WriteInt(SYS, QStringLiteral("OutMode"), theApp.m_bOutMode);
    Profile::WriteInt(SYS, QStringLiteral("OutDraw"), theApp.m_bOutDraw);
    if (m_pPropertiesWnd)
        SaveWindowPlacement(*this, *m_pPropertiesWnd);
    // Placed after the writes above so that they are covered by it.
    Profile::Sync();

    // The clipboard exchange file (unless another editor's copy is on the clipboard) and
    // the undo snapshots left in the work folder.
    RemoveLeftoverWorkFiles(ClipboardHoldsAnotherEditorsCopy());

    // The status bar is going: nothing may write to its panes any more.
    ForgetPanes();
}

// Withdraws the shared pointers without deleting any widget. Each is cleared only if it still
// refers to this frame's own widgets, so another frame's panes are left alone.
void CMainFrame::ForgetPanes()
{
    if (m_pPropertiesWnd && theApp.m_pPropertiesWnd == m_pPropertiesWnd)
        theApp.m_pPropertiesWnd = nullptr;
    // A repeated call ends here too, since m_wndStatusBar is already null and no longer equals
    // this frame's bar.
    if (theApp.m_wndStatusBar != statusBar())
        return;
    for (const PaneDef& def : PANES)
        theApp.*(def.member) = nullptr;
    theApp.m_wndStatusBar = nullptr;
}
