// The editor's dialogs on small screens: opened over the editor, each fits the screen it
// opens on and, fitted into the small screens (1024 x 768, 800 x 600, and what a 1600 x 1000
// screen offers at scale factor 2), keeps its default and cancel buttons in view, and a
// larger dialog every control outside its scrolling parts. A small dialog opens centred on
// the editor. On such a screen the pane keeps its height for the grid's rows.
#include "FrameTestSupport.h"
#include "EditorDialogs.h"
#include "WindowFitCheck.h"

#include "app/KansetDlg.h"
#include "imaging/InsatuDlg.h"
#include "platform/DialogUnits.h"
#include "plus/ObjEditDlg.h"
#include "plus/PlusDlg.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Before a dialog is first shown its frame is not known: it is placed allowing for the
// usual one, which the test screen does not draw.
const int FRAME_SLACK = DEFAULT_WINDOW_FRAME.left() + DEFAULT_WINDOW_FRAME.top() + 2;

QWidget* ShownFrame()
{
    QWidget* frame = theApp.m_pMainWnd;
    frame->setGeometry(40, 40, 720, 500);
    frame->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    return frame;
}

} // namespace

// Every dialog of the editor, as it opens and fitted into each small screen, lies on the
// screen with its default and cancel buttons in view, neither scrolled away: at scale
// factor 1, and in a run of its own at 2 on a screen of 1600 x 1000 pixels.
TEST_F(FrameTest, EveryDialogLiesOnTheScreenWithItsDefaultAndCancelButtonsInView)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PutPlainNodes(1);
    PutPictureInNodeZero();
    DialogSubjects subjects;
    for (const DialogCase& c : EveryDialog(subjects)) {
        SCOPED_TRACE(testing::Message() << c.name << " at scale " << RunScaleFactor());
        std::unique_ptr<QDialog> dlg = c.open(frame);
        dlg->show();
        QCoreApplication::processEvents();
        // As it opened: on the screen with the frame the test screen draws, and no larger
        // than the room the usual frame leaves.
        const QRect available = AvailableScreenArea(dlg.get());
        EXPECT_TRUE(ButtonsInView(*dlg, available, FrameMarginsOf(*dlg)));
        EXPECT_LE(dlg->width(), available.width() - DEFAULT_WINDOW_FRAME.left() - DEFAULT_WINDOW_FRAME.right());
        EXPECT_LE(dlg->height(), available.height() - DEFAULT_WINDOW_FRAME.top() - DEFAULT_WINDOW_FRAME.bottom());
        const QSize opened = dlg->size();
        for (const QRect& screen : SMALL_SCREENS) {
            SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
            dlg->resize(opened);
            FitWindowToArea(dlg.get(), screen, WindowPlace::Centre);
            if (dlg->layout())
                dlg->layout()->activate();
            QCoreApplication::processEvents();
            EXPECT_TRUE(ButtonsInView(*dlg, screen, QMargins()));
        }
        dlg->hide();
    }
    if (RunScaleFactor() == 1.0) {
        EXPECT_TRUE(PassesAtScaleFactor2(
            QStringLiteral("FrameTest.EveryDialogLiesOnTheScreenWithItsDefaultAndCancelButtonsInView")));
    }
}

TEST_F(FrameTest, LargeDialogsFitSmallScreensWithEveryButtonInView)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    PutPlainNodes(1);
    DialogSubjects subjects;
    for (const DialogCase& c : LargeDialogs(subjects)) {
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
    DialogSubjects subjects;
    PutPictureInNodeZero();
    std::vector<DialogCase> dialogs = LargeDialogs(subjects);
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
    // Placed by the dialog itself (as wide as the test screen, it may stand at its corner).
    EXPECT_TRUE(print.testAttribute(Qt::WA_Moved));
    const QRect screen = AvailableScreenArea(&print);
    EXPECT_TRUE(screen.contains(print.geometry()));
    // Centred as far as the screen allows.
    const QRect expected = FitWindowRect(print.size(), print.minimumSize(), screen, frame->geometry(), QMargins(),
                                         WindowPlace::Centre);
    EXPECT_LE((print.geometry().center() - expected.center()).manhattanLength(), FRAME_SLACK);
}

// The print dialog opens as high as its column of controls where the screen has the room,
// none of them scrolled away, and as high as the screen allows where it has not; fitted into
// a smaller screen it keeps its height where that screen has the room for it: at scale
// factor 1, and in a run of its own at 2.
TEST_F(FrameTest, ThePrintDialogOpensAsHighAsItsControlsWhereTheScreenAllows)
{
    ASSERT_TRUE(Start());
    QWidget* frame = ShownFrame();
    DialogSubjects subjects;
    CInsatuDlg print(subjects.setup, frame);
    print.OnInitDialog();
    print.show();
    QCoreApplication::processEvents();
    const auto* area = print.findChild<QScrollArea*>(QStringLiteral("controls"));
    ASSERT_NE(area, nullptr);
    const int column = area->widget()->minimumSizeHint().height() + print.height() - area->height();
    const int room = AvailableScreenArea(&print).height() - DEFAULT_WINDOW_FRAME.top() - DEFAULT_WINDOW_FRAME.bottom();
    SCOPED_TRACE(testing::Message() << "column " << column << ", room " << room << ", scale " << RunScaleFactor());
    EXPECT_GE(print.height(), std::min(column, room));
    EXPECT_LE(print.height(), room);
    EXPECT_EQ(area->verticalScrollBar()->isVisible(), column > room);
    const QSize opened = print.size();
    for (const QRect& screen : SMALL_SCREENS) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        print.resize(opened);
        FitWindowToArea(&print, screen, WindowPlace::Centre);
        QCoreApplication::processEvents();
        const QMargins frame = FrameMarginsOf(print);
        EXPECT_EQ(print.height(), std::min(opened.height(), screen.height() - frame.top() - frame.bottom()));
        EXPECT_EQ(area->verticalScrollBar()->isVisible(), column > print.height());
    }
    if (RunScaleFactor() == 1.0) {
        EXPECT_TRUE(PassesAtScaleFactor2(QStringLiteral("FrameTest.ThePrintDialogOpensAsHighAsItsControlsWhereTheScreenAllows")));
    }
}

// On a screen of 800 x 500 (what 1600 x 1000 offers at scale factor 2) the editor's pane
// keeps most of its height for the grid's rows: the description under it takes no more than
// a fifth of the grid, yet two lines; at scale factor 1, and in a run of its own at 2.
TEST_F(FrameTest, ThePaneOnALowScreenKeepsItsHeightForTheGridsRows)
{
    ASSERT_TRUE(Start());
    auto* frame = static_cast<CMainFrame*>(theApp.m_pMainWnd);
    frame->setGeometry(0, 0, 800, 500);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QCoreApplication::processEvents();
    CPropertiesWnd* pane = frame->GetPropertiesPane();
    ASSERT_NE(pane, nullptr);
    const CPropertyGrid* grid = pane->Grid();
    const QLabel* description = grid->DescriptionArea();
    ASSERT_TRUE(description->isVisible());
    const int line = description->fontMetrics().lineSpacing();
    SCOPED_TRACE(testing::Message() << "grid " << grid->height() << ", description " << description->height()
                                    << ", scale " << RunScaleFactor());
    EXPECT_TRUE(description->height() * CPropertyGrid::DESCRIPTION_SHARE <= grid->height()
                || description->height() < 3 * line);
    EXPECT_GE(grid->Tree()->height(), grid->height() - description->height() - 8);
    if (RunScaleFactor() == 1.0) {
        EXPECT_TRUE(PassesAtScaleFactor2(QStringLiteral("FrameTest.ThePaneOnALowScreenKeepsItsHeightForTheGridsRows")));
    }
}
