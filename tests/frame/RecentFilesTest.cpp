/*
 * Checks the recent file list through its stored form, its dialog and its menu. The tests fill the
 * list through theApp, then read it back as plain names, as Profile values, as table rows or as
 * menu texts, so that a change in one place must show in the others. Order matters throughout: the
 * entry added last comes first, so some tests add their files from the highest number down to get
 * rows in ascending order. Tests that open a folder read the URL from a catcher created before the
 * call.
 */
#include "FrameTestSupport.h"

#include "app/RecentDlg.h"
#include "app/Resource.h"
#include "app/WindowHelpers.h"
#include "platform/Profile.h"

#include <QAction>
#include <QTest>
#include <QTableWidget>

namespace {

// The names in list order with empty slots left out, so a short list gives a short result and an
// empty one gives no entries.
QStringList Entries()
{
    QString names[16];
    CopyRecentFileNames(names);
    QStringList list;
    for (const QString& n : names)
        if (!n.isEmpty())
            list.append(n);
    return list;
}

} // namespace

TEST_F(FrameTest, RecentListKeepsSixteenNewestFirstAndStoresThem)
{
    // Seventeen files are one more than the list holds: logo17 ends up first, logo1 drops out and
    // logo2 becomes the last.
    for (int i = 1; i <= 17; ++i)
        theApp.AddToRecentFileList(QStringLiteral("/docs/logo%1.tqz").arg(i));
    QStringList list = Entries();
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list.first(), QStringLiteral("/docs/logo17.tqz"));
    EXPECT_EQ(list.last(), QStringLiteral("/docs/logo2.tqz"));

    // Opening a listed file again moves it up instead of repeating it.
    theApp.AddToRecentFileList(QStringLiteral("/docs/sub/../logo5.tqz"));
    // The path added through "sub/.." has to match the entry already there, so the count stays 16
    // and logo5 appears once.
    list = Entries();
    ASSERT_EQ(list.size(), 16);
    EXPECT_EQ(list.first(), QStringLiteral("/docs/logo5.tqz"));
    EXPECT_EQ(list.count(QStringLiteral("/docs/logo5.tqz")), 1);

    Profile::Reset();
    EXPECT_EQ(Profile::GetString("Recent File List", "File1"), QStringLiteral("/docs/logo5.tqz"));
    EXPECT_EQ(Profile::GetString("Recent File List", "File16"), list.last());
    CRecentFileList reread;
    reread.ReadList();
    EXPECT_EQ(reread.Count(), 16);
    EXPECT_EQ(reread[0], list.first());
    // Index 16 is one past the last entry and must give an empty string.
    EXPECT_EQ(reread[16], QString());
}

TEST_F(FrameTest, RecentDialogRemovesTickedEntriesAndRenumbers)
{
    for (int i = 6; i >= 1; --i)
        theApp.AddToRecentFileList(QStringLiteral("/docs/f%1.tqz").arg(i));
    CRecentDlg dlg;
    dlg.OnInitDialog();
    QTableWidget* list = dlg.List();
    ASSERT_EQ(list->rowCount(), 6);
    EXPECT_EQ(list->horizontalHeaderItem(0)->text(), QStringLiteral("№"));
    EXPECT_EQ(list->horizontalHeaderItem(1)->text(), QStringLiteral("パス"));
    EXPECT_EQ(list->item(2, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(list->item(2, 1)->text(), QStringLiteral("/docs/f3.tqz"));

    // Rows 0, 2 and 4 hold f1, f3 and f5. What remains is f2, f4 and f6, so row 1 now shows number
    // 2 and f4 (2 * 1 + 2).
    for (int row : {0, 2, 4})
        list->item(row, 0)->setCheckState(Qt::Checked);
    dlg.OnDeleteChecked();
    ASSERT_EQ(list->rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list->item(row, 0)->text(), QString::number(row + 1));
        EXPECT_EQ(list->item(row, 1)->text(), QStringLiteral("/docs/f%1.tqz").arg(2 * row + 2));
    }
    EXPECT_EQ(Entries(), (QStringList{"/docs/f2.tqz", "/docs/f4.tqz", "/docs/f6.tqz"}));
    Profile::Reset();
    // Three entries remain, so the fourth stored name must be gone too, or a removed file would
    // come back when the list is read again.
    EXPECT_EQ(Profile::GetString("Recent File List", "File4"), QString());

    dlg.OnDeleteAll();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(FrameTest, RecentDialogDoubleClickShowsTheFolder)
{
    theApp.AddToRecentFileList(QStringLiteral("/home/someone/logos/shop.tqz"));
    UrlCatcher catcher;
    CRecentDlg dlg;
    dlg.OnInitDialog();
    dlg.OnDoubleClickRow(0);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(QStringLiteral("/home/someone/logos")));
    dlg.OnDoubleClickRow(5); // no such row
    EXPECT_EQ(catcher.urls.size(), 1);
}

TEST_F(FrameTest, OpenExplorerOpensTheFolderPart)
{
    UrlCatcher catcher;
    EXPECT_TRUE(OpenExplorer(QStringLiteral("/srv/a b/c.tqz")));
    EXPECT_TRUE(OpenExplorer(QStringLiteral("/c.tqz")));
    // A name with shell characters is only ever a path, never a command line.
    EXPECT_TRUE(OpenExplorer(QStringLiteral("/tmp/$(touch x);rm/y.tqz")));
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), QStringLiteral("/srv/a b"));
    // A file directly under the root has "/" as its folder, not an empty path.
    EXPECT_EQ(catcher.urls[1].toLocalFile(), QStringLiteral("/"));
    EXPECT_EQ(catcher.urls[2].toLocalFile(), QStringLiteral("/tmp/$(touch x);rm"));
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(FrameTest, RecentFileMenuListsTheEntries)
{
    theApp.AddToRecentFileList(QStringLiteral("/docs/b.tqz"));
    theApp.AddToRecentFileList(QStringLiteral("/docs/a&b.tqz"));
    ASSERT_TRUE(Start());
    CMainFrame* frame = theApp.m_pMainWnd;
    QAction* first = frame->CommandAction(ID_FILE_MRU_FILE1);
    QAction* second = frame->CommandAction(ID_FILE_MRU_FILE1 + 1);
    // A single ampersand in an action's text marks the shortcut key, so the one in the file name
    // is doubled to be shown, while the one before the number stays single.
    EXPECT_EQ(first->text(), QStringLiteral("&1 /docs/a&&b.tqz"));
    EXPECT_EQ(second->text(), QStringLiteral("&2 /docs/b.tqz"));
}

TEST_F(FrameTest, EnterInTheRecentDialogLeavesTheHistoryAndCloses)
{
    for (int i = 3; i >= 1; --i)
        theApp.AddToRecentFileList(QStringLiteral("/docs/f%1.tqz").arg(i));
    // The second pass ticks a row first, to show that Return does not delete ticked entries
    // either.
    for (bool bTicked : {false, true}) {
        SCOPED_TRACE(bTicked);
        CRecentDlg dlg;
        dlg.show();
        QTableWidget* list = dlg.List();
        if (bTicked)
            list->item(1, 0)->setCheckState(Qt::Checked);
        // Return closes the dialog, so it is shown again before each key press, with the focus on
        // the table and then on two other controls.
        for (QWidget* focus : {static_cast<QWidget*>(list), dlg.GetDlgItem(1001), dlg.GetDlgItem(1011)}) {
            dlg.show();
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Return);
            EXPECT_EQ(Entries().size(), 3);
        }
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_FALSE(dlg.isVisible());
    }
}
