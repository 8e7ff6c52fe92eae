// The editor's larger dialogs on small screens: opened over the editor, each fits the
// screen it opens on and, fitted into the small screens (1024 x 768, 800 x 600, and what a
// 1600 x 1000 screen offers at scale factor 2), keeps every control outside its scrolling
// parts in view. A small dialog opens centred on the editor.
#include "FrameTestSupport.h"
#include "WindowFitCheck.h"

#include "app/AboutDlg.h"
#include "app/HelpDlg.h"
#include "app/KansetDlg.h"
#include "app/RecentDlg.h"
#include "imaging/AssukuDlg.h"
#include "imaging/GazouDlg.h"
#include "imaging/InsatuDlg.h"
#include "platform/DialogUnits.h"
#include "plus/CharDlg.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "plus/SizeChangeDlg.h"
#include "properties/GradeDlg.h"
#include "properties/TextureDlg.h"
#include "view/NodeDlg.h"
#include "view/TextDlg.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>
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

// A dialog made ready as the editor makes it ready before it is shown.
template <typename Dialog>
std::unique_ptr<QDialog> Initialised(QWidget* pParent)
{
    auto d = std::make_unique<Dialog>(pParent);
    d->OnInitDialog();
    return d;
}

// The other dialogs, each opened as the editor opens it; the image dialog on the picture
// of node 0.
std::vector<DialogCase> OtherDialogs()
{
    return {
        {"image processing", [](QWidget* p) {
             auto d = std::make_unique<CGazouDlg>(p);
             d->m_nObject = 0;
             EXPECT_TRUE(d->OnInitDialog());
             return std::unique_ptr<QDialog>(std::move(d));
         }},
        {"image quality", Initialised<CAssukuDlg>},
        {"character", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CCharDlg>(p)); }},
        {"size change", Initialised<CSizeChangeDlg>},
        {"text", Initialised<CTextDlg>},
        {"help", Initialised<CHelpDlg>},
        {"about", [](QWidget* p) { return std::unique_ptr<QDialog>(std::make_unique<CAboutDlg>(p)); }},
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

// Fitted to the screen it opens on and to every small screen, each control of every large
// dialog still shows its whole text and value (a squeezed spin box cuts its digits, a
// squeezed radio button its circle): at scale factor 1, and in a run of its own at 2.
TEST_F(FrameTest, EveryControlOfEveryDialogShowsItsWholeTextAtScale1And2)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PutPlainNodes(1);
    PrinterSetup setup;
    PlusObject plus{};
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(qRgb(200, 100, 0));
    theApp.m_pObjects[0].nShape = SHAPE_IMAGE;
    theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::FromImage(photo));
    std::vector<DialogCase> dialogs = LargeDialogs(setup, plus);
    for (DialogCase& c : OtherDialogs())
        dialogs.push_back(std::move(c));
    for (const DialogCase& c : dialogs) {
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
        EXPECT_TRUE(PassesAtScaleFactor2(QStringLiteral("FrameTest.EveryControlOfEveryDialogShowsItsWholeTextAtScale1And2")));
    }
}

namespace {

// The controls of pDlg with these ids stand in reading order: each after the one before
// on its line or on a line below it.
::testing::AssertionResult InReadingOrder(const CObjEditDlg& dlg, std::initializer_list<int> ids)
{
    QRect previous;
    int previousId = 0;
    for (int id : ids) {
        const QWidget* w = dlg.GetDlgItem(id);
        const QRect rc(w->mapTo(&dlg, QPoint(0, 0)), w->size());
        if (previousId != 0 && rc.top() <= previous.bottom() && rc.left() <= previous.right())
            return ::testing::AssertionFailure() << id << " does not follow " << previousId;
        previous = rc;
        previousId = id;
    }
    return ::testing::AssertionSuccess();
}

// Whether two controls stand on one line: their heights overlap.
bool OnOneLine(const QWidget* a, const QWidget* b)
{
    const int top = a->mapTo(a->window(), QPoint(0, 0)).y();
    const int otherTop = b->mapTo(b->window(), QPoint(0, 0)).y();
    return top < otherTop + b->height() && otherTop < top + a->height();
}

QLabel* LabelOf(const QWidget* dlg, const QString& text)
{
    for (QLabel* label : dlg->findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

// However narrow the plus-object editor's window, its rows of controls keep their order,
// a label stays on the line of the field it names, and while the window has room every
// control stands in view above the canvas; a window too low for them keeps a usable
// canvas and the rows scroll.
TEST_F(FrameTest, ThePlusObjectEditorsRowsWrapInTheirOrderAboveAUsableCanvas)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PlusObject plus{};
    auto dlg = std::make_unique<CObjEditDlg>(frame);
    dlg->LoadFromPlusObject(plus);
    dlg->OnInitDialog();
    dlg->show();
    QCoreApplication::processEvents();
    const auto* rows = dlg->findChild<QScrollArea*>(QStringLiteral("controls"));
    ASSERT_NE(rows, nullptr);
    const QWidget* canvas = dlg->GetDlgItem(1008);
    const QSize opened = dlg->size();
    for (const QRect& screen : {QRect(0, 0, 800, 800), QRect(0, 0, 640, 800), QRect(0, 0, 420, 800)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        dlg->resize(opened);
        FitWindowToArea(dlg.get(), screen, WindowPlace::Centre);
        dlg->resize(dlg->width(), screen.height() - 40);
        QCoreApplication::processEvents();
        EXPECT_TRUE(InReadingOrder(*dlg, {1, 2, 1000, 1022, 1024, 1033, 1025, 1026, 1027, 1028, 1029, 1030, 1031,
                                          1039, 330, 1009, 1006, 1007, 1034, 1035, 1036, 331, 1010, 332, 1037, 1038,
                                          1004, 1005, 1011, 1013, 1020, 1023, 1019}));
        for (const auto& [label, id] : {std::pair{"名前：", 1000}, {"線太さ：", 1022}, {"点サイズ：", 1033},
                                        {"パレット：", 1025}, {"点：", 1009}, {"ブロック：", 332}, {"拡縮：", 1037}})
            EXPECT_TRUE(OnOneLine(LabelOf(dlg.get(), QString::fromUtf8(label)), dlg->GetDlgItem(id))) << label;
        EXPECT_TRUE(OnOneLine(dlg->GetDlgItem(1004), dlg->GetDlgItem(1011)));
        EXPECT_TRUE(OnOneLine(dlg->GetDlgItem(1022), dlg->GetDlgItem(1024)));
        // Every control in view, none behind the scrolling.
        EXPECT_FALSE(rows->verticalScrollBar()->isVisible());
        for (const QWidget* control : rows->widget()->findChildren<QWidget*>()) {
            if (control->isVisibleTo(dlg.get())) {
                EXPECT_TRUE(rows->geometry().contains(QRect(control->mapTo(dlg.get(), QPoint(0, 0)), control->size())))
                    << control->metaObject()->className();
            }
        }
        EXPECT_GT(canvas->y(), rows->geometry().bottom());
        EXPECT_EQ(canvas->geometry().bottom() + 1, dlg->height() - 2);
        EXPECT_TRUE(EveryControlShowsItsWhole(dlg.get()));
    }
    // Too low for every line of controls: the canvas keeps a usable height below the rows,
    // which scroll to their last control.
    dlg->resize(opened);
    FitWindowToArea(dlg.get(), QRect(0, 0, 420, 330), WindowPlace::Centre);
    QCoreApplication::processEvents();
    EXPECT_GE(canvas->height(), 150);
    EXPECT_GT(canvas->y(), rows->geometry().bottom());
    EXPECT_EQ(canvas->geometry().bottom() + 1, dlg->height() - 2);
    EXPECT_TRUE(rows->verticalScrollBar()->isVisible());
    EXPECT_TRUE(EveryControlShowsItsWhole(dlg.get()));
    QWidget* last = dlg->GetDlgItem(1019);
    const_cast<QScrollArea*>(rows)->ensureWidgetVisible(last);
    QCoreApplication::processEvents();
    EXPECT_TRUE(rows->geometry().contains(QRect(last->mapTo(dlg.get(), QPoint(0, 0)), last->size())));
}

// The plus-object library's buttons stand at their dialog-unit places, in one line, while
// the dialog is as wide as that line; a narrower dialog takes them onto further lines, none
// over another, with the grid below them all.
TEST_F(FrameTest, ThePlusObjectLibrarysButtonsWrapAboveTheGrid)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    CPlusDlg dlg(frame);
    dlg.show();
    QCoreApplication::processEvents();
    const double f = DialogUnitFactor(dlg.font());
    const QRect line = DialogUnitRect(f, 0, 0, 444, 23);
    dlg.resize(std::max(dlg.width(), line.width() + 2), dlg.height());
    QCoreApplication::processEvents();
    const struct {
        int id, x, y;
    } places[] = {{CPlusDlg::ID_IMPORT, 0, 6}, {CPlusDlg::ID_EXPORT, 50, 6}, {CPlusDlg::ID_NEW, 105, 6},
                  {CPlusDlg::ID_MODIFY, 159, 6}, {CPlusDlg::ID_DELETE, 199, 6}, {CPlusDlg::ID_DELETE_ALL, 239, 6},
                  {IDOK, 340, 2}, {IDCANCEL, 398, 2}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.id);
        EXPECT_EQ(dlg.Button(p.id)->mapTo(&dlg, QPoint(0, 0)), DialogUnitRect(f, p.x, p.y, 1, 1).topLeft());
    }
    EXPECT_EQ(dlg.m_rcGrid.top(), DialogUnitRect(f, 0, 23, 1, 1).top());

    for (const QRect& screen : {QRect(0, 0, 640, 600), QRect(0, 0, 420, 600)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        FitWindowToArea(&dlg, screen, WindowPlace::Centre);
        QCoreApplication::processEvents();
        QList<QRect> taken;
        for (QWidget* w : QList<QWidget*>{dlg.Button(CPlusDlg::ID_IMPORT), dlg.Button(CPlusDlg::ID_EXPORT),
                                          dlg.Button(CPlusDlg::ID_NEW), dlg.Button(CPlusDlg::ID_MODIFY),
                                          dlg.Button(CPlusDlg::ID_DELETE), dlg.Button(CPlusDlg::ID_DELETE_ALL),
                                          dlg.CountLabel(), dlg.Button(IDOK), dlg.Button(IDCANCEL)}) {
            const QRect rc(w->mapTo(&dlg, QPoint(0, 0)), w->size());
            EXPECT_TRUE(dlg.rect().contains(rc));
            for (const QRect& other : taken)
                EXPECT_FALSE(other.intersects(rc));
            EXPECT_LT(rc.bottom(), dlg.m_rcGrid.top());
            taken << rc;
        }
        EXPECT_EQ(dlg.m_rcGrid.bottom() + 1, dlg.height() - 2);
        EXPECT_TRUE(EveryControlShowsItsWhole(&dlg));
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
