// The editor's larger dialogs on small screens: opened over the editor, each fits the
// screen it opens on and, fitted into the small screens (1024 x 768, 800 x 600, and what a
// 1600 x 1000 screen offers at scale factor 2), keeps every control outside its scrolling
// parts in view. A small dialog opens centred on the editor.
#include "FrameTestSupport.h"
#include "WindowFitCheck.h"

#include "app/KansetDlg.h"
#include "app/RecentDlg.h"
#include "imaging/InsatuDlg.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "properties/GradeDlg.h"
#include "properties/TextureDlg.h"
#include "view/NodeDlg.h"

#include <QPrinter>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Before a dialog is first shown its frame is not known: it is placed allowing for the
// usual one, which the test screen does not draw.
const int FRAME_SLACK = DEFAULT_WINDOW_FRAME.left() + DEFAULT_WINDOW_FRAME.top() + 2;

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>(QWidget*)> open;
};

// The larger dialogs, each opened over pFrame as the editor opens it.
std::vector<DialogCase> LargeDialogs(PrinterSetup& setup, PlusObject& plus)
{
    setup.pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setup.pPrinter->setOutputFormat(QPrinter::PdfFormat);
    setup.dmPaperSize = 9;
    setup.bPdfPrinter = true;
    return {
        {"print", [&setup](QWidget* p) {
             auto d = std::make_unique<CInsatuDlg>(setup, p);
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"node", [](QWidget* p) {
             auto d = std::make_unique<CNodeDlg>(theApp.m_pView, p);
             d->m_nIndex = 0;
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"plus objects", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CPlusDlg>(p)); }},
        {"plus-object editor", [&plus](QWidget* p) {
             auto d = std::make_unique<CObjEditDlg>(p);
             d->LoadFromPlusObject(plus);
             d->OnInitDialog();
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"texture", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CTextureDlg>(p)); }},
        {"gradation", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CGradeDlg>(p)); }},
        {"settings", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CKansetDlg>(p)); }},
        {"recent files", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CRecentDlg>(p)); }},
    };
}

QWidget* ShownFrame()
{
    QWidget* frame = theApp.m_pMainWnd;
    frame->setGeometry(40, 40, 720, 500);
    frame->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    return frame;
}

} // namespace

TEST_F(FrameTest, LargeDialogsFitSmallScreensWithEveryButtonInView)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PutPlainNodes(1);
    PrinterSetup setup;
    PlusObject plus{};
    for (const DialogCase& c : LargeDialogs(setup, plus)) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg = c.open(frame);
        dlg->show();
        QCoreApplication::processEvents();
        const QSize opened = dlg->size();
        EXPECT_TRUE(FitsWithEveryControl(dlg.get(), AvailableScreenArea(dlg.get()), true));
        for (const QRect& screen : SMALL_SCREENS) {
            SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
            dlg->resize(opened);
            EXPECT_TRUE(FitsWithEveryControl(dlg.get(), screen));
        }
        dlg->hide();
    }
}

// Fitted to the screen it opens on and to every small screen, each control of the print
// dialog still shows its whole text and value (a squeezed spin box cuts its digits, a
// squeezed radio button its circle): at scale factor 1, and in a run of its own at 2.
// (The check finds cut texts in the other large dialogs on the small screens too; they
// are to be mended one by one and then join this list.)
TEST_F(FrameTest, EveryControlOfTheLargeDialogsShowsItsWholeTextAtScale1And2)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PutPlainNodes(1);
    PrinterSetup setup;
    PlusObject plus{};
    const std::set<std::string> checked = {"print", "plus objects", "plus-object editor"};
    for (const DialogCase& c : LargeDialogs(setup, plus)) {
        if (!checked.count(c.name))
            continue;
        SCOPED_TRACE(testing::Message() << c.name << " at scale " << RunScaleFactor());
        std::unique_ptr<QDialog> dlg = c.open(frame);
        dlg->show();
        QCoreApplication::processEvents();
        const QSize opened = dlg->size();
        FitWindowToArea(dlg.get(), AvailableScreenArea(dlg.get()), WindowPlace::Centre);
        QCoreApplication::processEvents();
        EXPECT_TRUE(EveryControlShowsItsWhole(dlg.get()));
        for (const QRect& screen : SMALL_SCREENS) {
            SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
            dlg->resize(opened);
            FitWindowToArea(dlg.get(), screen, WindowPlace::Centre);
            QCoreApplication::processEvents();
            EXPECT_TRUE(EveryControlShowsItsWhole(dlg.get()));
        }
        dlg->hide();
    }
    if (RunScaleFactor() == 1.0) {
        EXPECT_TRUE(PassesAtScaleFactor2(QStringLiteral("FrameTest.EveryControlOfTheLargeDialogsShowsItsWholeTextAtScale1And2")));
    }
}

TEST_F(FrameTest, APrintDialogWithNoStoredPlaceOpensCentredOnTheEditor)
{
    ASSERT_TRUE(Start());
    QWidget* frame = theApp.m_pMainWnd;
    frame->setGeometry(60, 50, 700, 520);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    CKansetDlg settings(frame);
    settings.show();
    QCoreApplication::processEvents();
    EXPECT_LE((settings.geometry().center() - frame->geometry().center()).manhattanLength(), FRAME_SLACK);

    PrinterSetup setup;
    setup.pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setup.pPrinter->setOutputFormat(QPrinter::PdfFormat);
    setup.dmPaperSize = 9;
    setup.bPdfPrinter = true;
    CInsatuDlg print(setup, frame);
    print.OnInitDialog();
    print.show();
    QCoreApplication::processEvents();
    EXPECT_NE(print.pos(), QPoint(0, 0));
    const QRect screen = AvailableScreenArea(&print);
    EXPECT_TRUE(screen.contains(print.geometry()));
    // Centred as far as the screen allows.
    const QRect expected = FitWindowRect(print.size(), print.minimumSize(), screen, frame->geometry(), QMargins(),
                                         WindowPlace::Centre);
    EXPECT_LE((print.geometry().center() - expected.center()).manhattanLength(), FRAME_SLACK);
}
