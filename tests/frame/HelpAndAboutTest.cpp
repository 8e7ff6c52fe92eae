#include "FrameTestSupport.h"

#include "app/AboutDlg.h"
#include "app/HelpDlg.h"
#include "app/Resource.h"
#include "app/WindowHelpers.h"
#include "platform/Profile.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// A manual file beside the test program for as long as the object lives.
class ManualFile {
public:
    explicit ManualFile(const QString& name, bool valid = true) : m_path(ManualPath(name))
    {
        if (valid) {
            QPdfWriter writer(m_path);
            QPainter painter(&writer);
            painter.drawText(QPointF(200, 200), QStringLiteral("マニュアル"));
        } else {
            QFile f(m_path);
            if (f.open(QIODevice::WriteOnly))
                f.write("%PDF-1.4 but nothing else");
        }
    }
    ~ManualFile() { QFile::remove(m_path); }
    ManualFile(const ManualFile&) = delete;
    ManualFile& operator=(const ManualFile&) = delete;

private:
    QString m_path;
};

} // namespace

TEST_F(FrameTest, MissingManualGivesMessage30173)
{
    ASSERT_TRUE(Start());
    theApp.m_pMainWnd->OnCommand(ID_HELP_PICT); // no PictManual.pdf beside the program
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30173);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("PictManual.pdf\n"));
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONINFORMATION);
    EXPECT_EQ(theApp.m_pHelpDlg, nullptr);
}

TEST_F(FrameTest, ManualViewerIsReusedForTheSameManual)
{
    ASSERT_TRUE(Start());
    ManualFile first(QStringLiteral("TestManualOne"));
    ManualFile second(QStringLiteral("TestManualTwo"));

    ShowManualPdf(theApp.m_pMainWnd, QStringLiteral("TestManualOne"));
    CHelpDlg* viewer = theApp.m_pHelpDlg;
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("TestManualOne"));
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->Document()->pageCount(), 1);

    viewer->reject(); // closing only hides it
    EXPECT_FALSE(viewer->isVisible());
    ShowManualPdf(theApp.m_pMainWnd, QStringLiteral("TestManualOne"));
    EXPECT_EQ(theApp.m_pHelpDlg, viewer);
    EXPECT_TRUE(viewer->isVisible());

    ShowManualPdf(theApp.m_pMainWnd, QStringLiteral("TestManualTwo")); // another manual: a new viewer
    ASSERT_NE(theApp.m_pHelpDlg, nullptr);
    EXPECT_EQ(theApp.m_pHelpDlg->windowTitle(), QStringLiteral("TestManualTwo"));
    EXPECT_EQ(m_messages.Count(), 0);
    // The viewer that went stored its place.
    EXPECT_TRUE(Profile::Contains("HelpDlg", "LastSX"));
}

TEST_F(FrameTest, DamagedManualIsReported)
{
    ASSERT_TRUE(Start());
    ManualFile broken(QStringLiteral("TestManualBroken"), false);
    ShowManualPdf(theApp.m_pMainWnd, QStringLiteral("TestManualBroken"));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30045);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("TestManualBroken.pdf\n"));
    ASSERT_NE(theApp.m_pHelpDlg, nullptr);
    EXPECT_FALSE(theApp.m_pHelpDlg->isVisible());
}

TEST_F(FrameTest, ManualViewerPlaceIsBroughtBackOntoTheDesktop)
{
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    Profile::WriteInt("HelpDlg", "LastPX", desk.width() + 500);
    Profile::WriteInt("HelpDlg", "LastPY", -40);
    Profile::WriteInt("HelpDlg", "LastSX", 900);
    Profile::WriteInt("HelpDlg", "LastSY", 700);
    {
        CHelpDlg dlg(nullptr);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.MinTrackSize(), QSize(CHelpDlg::INITIAL_WIDTH, CHelpDlg::INITIAL_HEIGHT));
        EXPECT_EQ(dlg.pos(), QPoint(desk.width() - CHelpDlg::INITIAL_WIDTH, 0));
        EXPECT_EQ(dlg.size(), QSize(900, 700));
        dlg.move(30, 40);
    } // going stores the place
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastPX", -1), 30);
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastPY", -1), 40);
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastSX", -1), 900);

    // A stored width of 0 keeps the dialog's own size.
    Profile::WriteInt("HelpDlg", "LastSX", 0);
    Profile::WriteInt("HelpDlg", "LastSY", 500);
    CHelpDlg dlg(nullptr);
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.size(), QSize(CHelpDlg::INITIAL_WIDTH, CHelpDlg::INITIAL_HEIGHT));
    // Clamped to the desktop like any stored place (it may be narrower than the dialog).
    EXPECT_EQ(dlg.pos(), QPoint(std::min(30, desk.width() - CHelpDlg::INITIAL_WIDTH), 40));
}

TEST(AboutDialog, VersionHistoryNewestFirst)
{
    const QStringList lines = CAboutDlg::VersionHistory().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Ver. 1.06")));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Ver. 1.00")));
    CAboutDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("バージョン情報"));
    EXPECT_TRUE(dlg.HistoryEdit()->isReadOnly());
    EXPECT_EQ(dlg.HistoryEdit()->toPlainText(), CAboutDlg::VersionHistory());
}
