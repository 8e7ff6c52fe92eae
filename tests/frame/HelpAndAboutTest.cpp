#include "FrameTestSupport.h"

#include "app/AboutDlg.h"
#include "app/HelpDlg.h"
#include "app/Resource.h"
#include "app/WindowHelpers.h"
#include "platform/Profile.h"
#include "platform/WindowFit.h"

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

namespace {

// The viewer's client rectangle as placed before it is shown: its position is the corner of
// the frame it is expected to get.
QRect FramedPlace(const QWidget& dlg)
{
    return QRect(dlg.pos() + QPoint(DEFAULT_WINDOW_FRAME.left(), DEFAULT_WINDOW_FRAME.top()), dlg.size());
}

// Where a viewer wanting `wanted` at its stored place ends up on the screen.
QRect ExpectedPlace(const QWidget& dlg, QSize wanted, const QRect& desk)
{
    const QRect stored(QPoint(Profile::GetInt("HelpDlg", "LastPX", 0), Profile::GetInt("HelpDlg", "LastPY", 0))
                           + QPoint(DEFAULT_WINDOW_FRAME.left(), DEFAULT_WINDOW_FRAME.top()),
                       wanted);
    return FitWindowRect(wanted, dlg.minimumSize(), desk, stored, DEFAULT_WINDOW_FRAME, WindowPlace::Keep);
}

} // namespace

TEST_F(FrameTest, ManualViewerPlaceIsBroughtBackOntoTheDesktop)
{
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    Profile::WriteInt("HelpDlg", "LastPX", desk.width() + 500);
    Profile::WriteInt("HelpDlg", "LastPY", -40);
    Profile::WriteInt("HelpDlg", "LastSX", 900);
    Profile::WriteInt("HelpDlg", "LastSY", 700);
    int shownWidth = 0;
    {
        CHelpDlg dlg(nullptr);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.MinTrackSize(), QSize(CHelpDlg::INITIAL_WIDTH, CHelpDlg::INITIAL_HEIGHT));
        // Within the screen, frame included, however large it was stored or the screen is.
        EXPECT_EQ(FramedPlace(dlg), ExpectedPlace(dlg, QSize(900, 700), desk));
        dlg.move(30, 40);
        shownWidth = dlg.width();
    } // going stores the place
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastPX", -1), 30);
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastPY", -1), 40);
    EXPECT_EQ(Profile::GetInt("HelpDlg", "LastSX", -1), shownWidth);

    // A stored width of 0 keeps the dialog's own size.
    Profile::WriteInt("HelpDlg", "LastSX", 0);
    Profile::WriteInt("HelpDlg", "LastSY", 500);
    CHelpDlg dlg(nullptr);
    dlg.OnInitDialog();
    // Its own size and the stored place, brought onto the screen like any stored place.
    EXPECT_EQ(FramedPlace(dlg), ExpectedPlace(dlg, QSize(CHelpDlg::INITIAL_WIDTH, CHelpDlg::INITIAL_HEIGHT), desk));
    EXPECT_TRUE(desk.contains(QRect(dlg.pos(), dlg.size())));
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
