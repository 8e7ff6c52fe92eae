/*
 * Takes the application object through start-up, closing and shutdown, and checks what passes
 * between it, the profile and the main window. Values written to the profile before Start play the
 * part of an earlier run's settings; values changed on theApp afterwards reach the profile when
 * the window goes. m_messages records each message box and supplies its answer, so a test sets the
 * answer before the action that asks. Later tests look at single pieces, such as the printer
 * defaults, the shortcuts of the frame and the widget that replaces its menu.
 */
#include "FrameTestSupport.h"

#include "app/Resource.h"
#include "platform/Profile.h"
#include "platform/WorkFiles.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPageLayout>
#include <QPrinterInfo>
#include <QStatusBar>

#include <csignal>

TEST_F(FrameTest, StartsWithFreshSettingsAndShowsTheStatusTexts)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_messages.Count(), 0);
    CMainFrame* frame = theApp.m_pMainWnd;
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("無題 - Tessaline"));
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(Doc()->GetPathName().isEmpty());

    // The six panes in their order, with their initial texts and tooltips.
    struct Pane { QLabel* CCorvinApp::*member; const char* name; const char* text; const char* tip; };
    // Pointers to members let one loop fetch each label from theApp, and the order of the rows is
    // the order expected on screen.
    const Pane panes[] = {
        {&CCorvinApp::m_pPaneObject, "OBJECT", "", "オブジェクト名 SNO"},
        {&CCorvinApp::m_pPanePos, "POS", "", "主選択位置(単位:Pixel)"},
        {&CCorvinApp::m_pPaneSize, "SIZE", "", "主選択サイズ(単位:Pixel)"},
        {&CCorvinApp::m_pPaneCursor, "CURSOR", "", "カーソル位置(単位:Pixel)"},
        {&CCorvinApp::m_pPaneCount, "OBJECT CNT", "0", "全オブジェクト数"},
        {&CCorvinApp::m_pPaneZoom, "ZOOM", "100%", "倍率"},
    };
    // Starting at -1 lets the first pane sit at x 0. After that, lastX is the last pixel column of
    // the previous pane: one at x 0 with width 50 ends at 49, so the next may begin at 50.
    int lastX = -1;
    for (const Pane& p : panes) {
        QLabel* pane = theApp.*(p.member);
        ASSERT_NE(pane, nullptr) << p.name;
        EXPECT_EQ(pane->objectName(), QString::fromLatin1(p.name));
        EXPECT_EQ(pane->text(), QString::fromUtf8(p.text)) << p.name;
        EXPECT_EQ(pane->toolTip(), QString::fromUtf8(p.tip)) << p.name;
        EXPECT_TRUE(pane->alignment() & Qt::AlignHCenter);
        EXPECT_TRUE(pane->isVisible()) << p.name;
        EXPECT_GT(pane->x(), lastX) << p.name; // left to right, nothing on top of another
        lastX = pane->x() + pane->width() - 1;
        EXPECT_EQ(pane->parentWidget(), frame->statusBar());
    }
    // Each pane is wide enough for its template text.
    EXPECT_GE(theApp.m_pPanePos->width(), theApp.m_pPanePos->fontMetrics().horizontalAdvance("9999, 9999"));

    // The property pane: empty, docked at the right.
    QDockWidget* pane = frame->GetPropertiesPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->windowTitle(), QStringLiteral("プロパティ"));
    EXPECT_EQ(frame->dockWidgetArea(pane), Qt::RightDockWidgetArea);
    EXPECT_TRUE(pane->isVisible());
    EXPECT_GT(pane->x(), frame->GetViewWidget()->x());

    // Start-up read the "SYS" defaults.
    EXPECT_EQ(theApp.m_nPlayAnime, 3);
    EXPECT_EQ(theApp.m_nSpeedAnime, 0);
    EXPECT_TRUE(theApp.m_bDspGuide);
    EXPECT_TRUE(theApp.m_bDspRound);
    EXPECT_TRUE(theApp.m_bLock);
    EXPECT_FALSE(theApp.m_bGridForward);
    EXPECT_FALSE(theApp.m_bOutMode);
    EXPECT_FALSE(theApp.m_bOutDraw);
    EXPECT_EQ(theApp.m_nAppLook, ID_VIEW_APPLOOK_OFF_2007_BLACK);
}

TEST_F(FrameTest, ReadsTheSysSwitchesAtStartUp)
{
    const QString sys = QStringLiteral("SYS");
    // These go in before Start, which is when the switches are read. Each differs from what fresh
    // settings give (7 against 3, 4 against 0, 0 against on, 1 against off), so a key that was not
    // read shows up.
    Profile::WriteInt(sys, "PlayAnime", 7);
    Profile::WriteInt(sys, "SpeedAnime", 4);
    Profile::WriteInt(sys, "DspGuide", 0);
    // The key must match the one the application reads letter for letter; the closing test expects
    // the same spelling.
    Profile::WriteInt(sys, "GridFoward", 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_nPlayAnime, 7);
    EXPECT_EQ(theApp.m_nSpeedAnime, 4);
    EXPECT_FALSE(theApp.m_bDspGuide);
    EXPECT_TRUE(theApp.m_bGridForward);
}

TEST_F(FrameTest, WritesTheEightSysSwitchesWhenTheWindowCloses)
{
    ASSERT_TRUE(Start());
    // All eight values differ from the start-up defaults, so a switch written with its default
    // would be noticed.
    theApp.m_nPlayAnime = 9;
    theApp.m_nSpeedAnime = 2;
    theApp.m_bDspGuide = FALSE;
    theApp.m_bDspRound = FALSE;
    theApp.m_bLock = FALSE;
    theApp.m_bGridForward = TRUE;
    theApp.m_bOutMode = TRUE;
    theApp.m_bOutDraw = TRUE;
    EXPECT_FALSE(Profile::Contains("SYS", "PlayAnime")); // not before the window goes

    ASSERT_TRUE(theApp.m_pMainWnd->close());
    // Closing leaves the window object in place, marked as destroyed, so it can still be asked
    // here. ExitInstance is what clears m_pMainWnd.
    EXPECT_TRUE(theApp.m_pMainWnd->IsDestroyed());
    EXPECT_EQ(theApp.m_pPaneObject, nullptr); // the status bar no longer counts as ready

    struct Key { const char* key; int value; };
    const Key keys[] = {{"PlayAnime", 9}, {"SpeedAnime", 2}, {"DspGuide", 0}, {"DspRound", 0},
                        {"Lock", 0},      {"GridFoward", 1}, {"OutMode", 1},  {"OutDraw", 1}};
    Profile::Reset(); // read back from the file
    // The fallback -100 is not among the expected values, so a key missing from the file fails
    // too.
    for (const Key& k : keys)
        EXPECT_EQ(Profile::GetInt("SYS", k.key, -100), k.value) << k.key;

    // A second run reads them back.
    theApp.ExitInstance();
    // The first run was ended by ExitInstance just before, so these values can only have come
    // through the profile.
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_nPlayAnime, 9);
    EXPECT_TRUE(theApp.m_bOutDraw);
}

TEST_F(FrameTest, ShutDownWithoutClosingStillWritesTheSwitches)
{
    ASSERT_TRUE(Start());
    theApp.m_nSpeedAnime = 3;
    // The window is still open here, so ExitInstance itself has to see that the switches are
    // written before the main window pointer becomes null.
    theApp.ExitInstance();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(Profile::GetInt("SYS", "SpeedAnime", -1), 3);
}

TEST_F(FrameTest, UnsavedChangesQuestionCanKeepTheWindowOpen)
{
    ASSERT_TRUE(Start());
    Doc()->SetModifiedFlag(true);
    m_messages.answer = IDCANCEL;
    EXPECT_FALSE(theApp.m_pMainWnd->close());
    // An assertion rather than an expectation, because the lines below index messages[0].
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30113);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("無題\n"));
    EXPECT_EQ(m_messages.messages[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_FALSE(theApp.m_pMainWnd->IsDestroyed());
    // A refused close must leave the profile alone: the switches are written when the window
    // really goes, not when closing is attempted.
    EXPECT_FALSE(Profile::Contains("SYS", "PlayAnime"));

    m_messages.answer = IDNO; // drop the changes
    EXPECT_TRUE(theApp.m_pMainWnd->close());
    EXPECT_TRUE(theApp.m_pMainWnd->IsDestroyed());
}

TEST_F(FrameTest, TerminationSignalEndsTheEditorAsTheExitCommandDoes)
{
    ASSERT_TRUE(Start());
    // The name is fetched while the document is open, so that the file can still be looked for
    // after the window has gone.
    const QString snapshot = GetTempDocName();
    ASSERT_FALSE(snapshot.isEmpty());
    Doc()->SetModifiedFlag(true);
    // Cancelled: the editor keeps running with its document and work files.
    m_messages.answer = IDCANCEL;
    ASSERT_EQ(raise(SIGTERM), 0);
    // The question does not come from raise itself but from the event loop afterwards, so events
    // are pumped until it has been recorded. The limit of 200 rounds turns a signal that never
    // arrives into a failed assertion instead of a hang.
    for (int k = 0; k < 200 && m_messages.Count() == 0; ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30113);
    EXPECT_FALSE(theApp.m_pMainWnd->IsDestroyed());
    EXPECT_TRUE(QFileInfo::exists(snapshot));

    // Changes dropped: the window goes and takes the work files with it.
    m_messages.answer = IDNO;
    // The second signal shows that the cancelled one did not use up the handling. The messages are
    // not cleared in between, so the total becomes 2.
    ASSERT_EQ(raise(SIGTERM), 0);
    for (int k = 0; k < 200 && !theApp.m_pMainWnd->IsDestroyed(); ++k)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(m_messages.Count(), 2);
    EXPECT_TRUE(theApp.m_pMainWnd->IsDestroyed());
    EXPECT_FALSE(QFileInfo::exists(snapshot));
}

TEST_F(FrameTest, ScreenDepthCheck)
{
    for (int depth : {16, 24, 32})
        EXPECT_TRUE(CCorvinApp::CheckScreenDepth(depth)) << depth;
    EXPECT_EQ(m_messages.Count(), 0);
    // Near misses count as unsupported: 15 and 30 are refused just as 8 is. The list is emptied
    // for each depth so that messages[0] belongs to the current one.
    for (int depth : {8, 15, 30}) {
        m_messages.messages.clear();
        EXPECT_FALSE(CCorvinApp::CheckScreenDepth(depth)) << depth;
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30149);
        EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("現在のモニタ色深度は、%1ビットです\n").arg(depth));
        EXPECT_EQ(m_messages.messages[0].flags, MB_ICONINFORMATION);
    }
}

TEST_F(FrameTest, NoPrinterConfiguredGivesAPdfPrinterWithTheInsatuPaper)
{
    // Defaults: A4 portrait.
    ASSERT_TRUE(theApp.InitPrinterDefaults(QPrinterInfo()));
    // The null QPrinterInfo passed in stands for a machine without a printer, which is what leads
    // to the PDF printer.
    ASSERT_NE(theApp.m_pd.pPrinter, nullptr);
    EXPECT_TRUE(theApp.m_pd.bPdfPrinter);
    EXPECT_EQ(theApp.m_pd.pPrinter->outputFormat(), QPrinter::PdfFormat);
    // The paper is held twice, as a numeric code in m_pd (9 for A4) and as the page size of the
    // printer object, and the two must agree.
    EXPECT_EQ(theApp.m_pd.dmPaperSize, 9);
    EXPECT_EQ(theApp.m_pd.pPrinter->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(theApp.m_pd.pPrinter->pageLayout().orientation(), QPageLayout::Portrait);

    struct Case { int paper; int orientation; QPageSize::PageSizeId id; int16_t dmOrientation; };
    // Each row gives the stored paper and orientation, then the page size and the orientation
    // expected. Stored {9, 0}, for example, comes out as A4 with dmOrientation 1, so the member
    // holds the corrected value, not the stored one.
    const Case cases[] = {
        {8, 2, QPageSize::A3, 2},        // A3 landscape
        {11, 1, QPageSize::A5, 1},
        {9, 0, QPageSize::A4, 1},        // orientations other than 1 and 2 count as portrait
        {9, 3, QPageSize::A4, 1},
        {9, 65538, QPageSize::A4, 2},    // compared as a 16-bit value: 65538 is 2
        {1, 1, QPageSize::Letter, 1},
    };
    for (const Case& c : cases) {
        // The profile is written before each call because InitPrinterDefaults reads "Insatu"
        // afresh every time.
        Profile::WriteInt("Insatu", "PaperSize", c.paper);
        Profile::WriteInt("Insatu", "Orientation", c.orientation);
        ASSERT_TRUE(theApp.InitPrinterDefaults(QPrinterInfo()));
        EXPECT_EQ(theApp.m_pd.dmPaperSize, c.paper);
        EXPECT_EQ(theApp.m_pd.dmOrientation, c.dmOrientation) << c.orientation;
        EXPECT_EQ(theApp.m_pd.pPrinter->pageLayout().pageSize().id(), c.id) << c.paper;
        EXPECT_EQ(theApp.m_pd.pPrinter->pageLayout().orientation(),
                  c.dmOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    // A paper code the toolkit does not know is kept as stored.
    Profile::WriteInt("Insatu", "PaperSize", 30000);
    ASSERT_TRUE(theApp.InitPrinterDefaults(QPrinterInfo()));
    EXPECT_EQ(theApp.m_pd.dmPaperSize, 30000);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(FrameTest, StartUpWithNoPrinterConfigured)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer configured";
    // A value other than the portrait default, so that the landscape check after printing proves
    // the stored setting was read when the printer was set up.
    Profile::WriteInt("Insatu", "Orientation", 2);
    ASSERT_TRUE(Start());
    // The start-up leaves the printer alone; the print command asks for it.
    EXPECT_EQ(theApp.m_pd.pPrinter, nullptr);
    theApp.m_pMainWnd->CommandAction(ID_FILE_PRINT)->trigger();
    EXPECT_EQ(m_nPrintDialogs, 1);
    EXPECT_FALSE(m_messages.Has(30082));
    ASSERT_NE(theApp.m_pd.pPrinter, nullptr);
    EXPECT_TRUE(theApp.m_pd.bPdfPrinter);
    EXPECT_EQ(theApp.m_pd.pPrinter->pageLayout().orientation(), QPageLayout::Landscape);
    // Shutdown must also let go of the printer that the print command set up, leaving the pointer
    // null.
    theApp.ExitInstance();
    EXPECT_EQ(theApp.m_pd.pPrinter, nullptr);
}

TEST_F(FrameTest, FirstOpenWithAnEmptyRecentListStartsANewDocumentSilently)
{
    // With this switch on but nothing in the recent list, start-up must fall back to an untitled
    // document without raising a message.
    Profile::WriteInt("SYS", "FirstOpen", 1);
    ASSERT_TRUE(Start());
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_TRUE(Doc()->GetPathName().isEmpty());
    EXPECT_EQ(theApp.m_pMainWnd->windowTitle(), QStringLiteral("無題 - Tessaline"));
}

TEST_F(FrameTest, AcceleratorsOfTheFrame)
{
    ASSERT_TRUE(Start());
    struct Accel { int nID; QKeySequence key; };
    const Accel table[] = {
        {699, QKeySequence(Qt::Key_F10)}, {698, QKeySequence(Qt::Key_F2)},
        {457, QKeySequence(Qt::Key_F3)}, {482, QKeySequence(Qt::Key_Escape)},
        {337, QKeySequence(Qt::CTRL | Qt::Key_Y)}, {412, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {336, QKeySequence(Qt::CTRL | Qt::Key_Z)}, {57607, QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    CMainFrame* frame = theApp.m_pMainWnd;
    for (const Accel& a : table) {
        QAction* action = frame->CommandAction(a.nID);
        EXPECT_EQ(action->shortcut(), a.key) << a.nID;
        EXPECT_EQ(action->data().toInt(), a.nID);
        // Qt only reacts to a shortcut whose action belongs to a widget, so the action must be
        // among the frame's own for the key to work.
        EXPECT_TRUE(frame->actions().contains(action)) << a.nID;
        action->trigger(); // keys whose commands are not built yet do nothing
    }
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_FALSE(frame->IsDestroyed());
}

TEST_F(FrameTest, EditContextMenu)
{
    ASSERT_TRUE(Start());
    QWidget parent;
    // Declared after parent, so it is destroyed first; a menu that is a child of parent is then
    // not deleted a second time.
    std::unique_ptr<QMenu> menu(theApp.CreateContextMenu(QStringLiteral("編集"), &parent));
    ASSERT_NE(menu, nullptr);
    QList<int> ids;
    for (QAction* action : menu->actions())
        ids.append(action->data().toInt());
    // The ids are compared in menu order. An action without data, such as a separator, would add a
    // 0 to the list.
    EXPECT_EQ(ids, (QList<int>{57635, 57634, 57637}));
    EXPECT_EQ(theApp.CreateContextMenu(QStringLiteral("other"), &parent), nullptr);
}

TEST_F(FrameTest, RibbonTakesThePlaceOfTheFrameMenu)
{
    ASSERT_TRUE(Start());
    CMainFrame* frame = theApp.m_pMainWnd;
    // Not deleted here, because a QMainWindow owns the widget in its menu place.
    auto* ribbon = new QWidget;
    frame->SetRibbonWidget(ribbon);
    EXPECT_EQ(frame->menuWidget(), ribbon);
    // The keys of the commands stay with the frame.
    QAction* help = frame->CommandAction(ID_HELP_MANUAL);
    EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
    // An action held only by the replaced menu would lose its key; one added to the frame keeps
    // it.
    EXPECT_TRUE(frame->actions().contains(help));
    EXPECT_TRUE(frame->actions().contains(frame->CommandAction(ID_UNDO)));
}
