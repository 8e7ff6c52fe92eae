// The gradation dialog: opening, patterns and their stop cells, the colour commands, the
// three click modes, the preview and the rotate flag.
#include "GradeDlgSupport.h"

#include "ImageHash.h"
#include "PixelProbes.h"
#include "WindowFitCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr COLORREF YELLOW = RGB(255, 255, 0);
constexpr COLORREF ORANGE = RGB(255, 130, 0);
constexpr COLORREF GREEN = RGB(0, 255, 0);

// The rainbow preset, stop by stop.
constexpr COLORREF kRainbow[17] = {RED,    BLUE,  BLUE,   BLUE,  YELLOW, YELLOW, YELLOW, YELLOW, YELLOW,
                                   ORANGE, GREEN, ORANGE, GREEN, GREEN,  ORANGE, GREEN,  ORANGE};

// Stop k gets a colour of its own.
void DistinctStops(COLORREF acrStops[17])
{
    // With k up to 16 the channels stay within a byte: stop 0 is (1, 200, 0) and stop 16 is (161,
    // 120, 112). No two stops are equal, so a stop that was swapped or overwritten shows in a
    // comparison.
    for (int k = 0; k < 17; ++k)
        acrStops[k] = RGB(10 * k + 1, 200 - 5 * k, 7 * k);
}

// Runs fn on the modal window as soon as it shows.
void WhenModalShows(std::function<void(QWidget*)> fn)
{
    // The zero timer fires only once an event loop runs, which is the loop of the modal window
    // opened next. So this must be called before the click or call that blocks. A failed assertion
    // leaves just this lambda, not the test.
    QTimer::singleShot(0, qApp, [fn] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        fn(modal);
    });
}

// Null when the control is missing or is no button; the callers use the result unchecked, so nID
// must name a button.
QAbstractButton* ButtonOf(const CGradeDlg& dlg, int nID) { return qobject_cast<QAbstractButton*>(dlg.GetDlgItem(nID)); }

} // namespace

TEST_F(GradeDlgTest, AFillWithoutGradationOpensTheRainbowOnPattern16)
{
    // Pattern -1 means no gradation yet: the dialog replaces both the pattern and the black stops
    // given here.
    CGradeDlg& dlg = OpenFilled(-1, RGB(0, 0, 0));
    EXPECT_EQ(dlg.m_nPattern, 16);
    EXPECT_TRUE(ButtonOf(dlg, 6016)->isChecked());
    EXPECT_FALSE(ButtonOf(dlg, 6000)->isChecked());
    for (int k = 0; k < 17; ++k) {
        EXPECT_TRUE(CellShown(k)) << k;
        EXPECT_EQ(dlg.m_crGrade[k], kRainbow[k]) << k;
    }
    EXPECT_TRUE(dlg.GetDlgItem(1009)->isVisible());

    // Control 1 applies and control 2 cancels. Applying without an edit must keep the preset that
    // opening put in.
    Click(1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_nPattern, 16);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(dlg.m_crGrade[k], kRainbow[k]) << k;
}

TEST_F(GradeDlgTest, EachPatternShowsTheCellsOfItsStops)
{
    // Each pattern with the stops it uses; the numbers 7 to 9 have no entry. Control 1009 goes
    // with stop 8, so it shows for patterns 4, 12, 13 and 16 only.
    const std::pair<int, std::set<int>> cases[] = {
        {0, {0, 2}},
        {1, {0, 2}},
        {2, {0, 2, 4, 6}},
        {3, {0, 2, 5, 7}},
        {4, {0, 2, 4, 5, 6, 7, 8}},
        {5, {0, 2, 4, 6, 9, 10, 13, 14}},
        {6, {0, 2, 5, 7, 11, 12, 15, 16}},
        {10, {0, 1, 2, 3}},
        {11, {0, 1, 2, 3}},
        {12, {0, 1, 2, 3, 8}},
        {13, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {14, {0, 1, 2, 3, 4, 6, 9, 10, 13, 14}},
        {15, {0, 1, 2, 3, 5, 7, 11, 12, 15, 16}},
        {16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
    };
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& dlg = Open(0, stops);
    // One dialog goes through all patterns, so cells left over from the pattern before must be
    // hidden again: going from 13 to 14 hides 5, 7 and 8 and shows 9, 10, 13 and 14.
    for (const auto& [pattern, used] : cases) {
        Click(6000 + pattern);
        EXPECT_EQ(dlg.m_nPattern, pattern);
        EXPECT_TRUE(ButtonOf(dlg, 6000 + pattern)->isChecked()) << pattern;
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(CellShown(k), used.count(k) == 1) << "pattern " << pattern << " stop " << k;
        EXPECT_EQ(dlg.GetDlgItem(1009)->isVisible(), used.count(8) == 1) << pattern;
        EXPECT_EQ(ButtonOf(dlg, 6000 + pattern)->toolTip().section('\n', 0, 0),
                  QStringLiteral("【グラデーションパターン】"));
    }
    EXPECT_EQ(ButtonOf(dlg, 6005)->toolTip(), QStringLiteral("【グラデーションパターン】\n水平方向（４分割）"));
}

TEST_F(GradeDlgTest, HiddenStopsKeepTheirColours)
{
    COLORREF stops[17];
    DistinctStops(stops);
    // Pattern 0 uses stops 0 and 2 only, so the way there and back hides the other 15, which must
    // return with their own colours.
    CGradeDlg& dlg = Open(16, stops);
    Click(6000);
    EXPECT_FALSE(CellShown(8));
    Click(6016);
    for (int k = 0; k < 17; ++k) {
        EXPECT_TRUE(CellShown(k)) << k;
        EXPECT_EQ(dlg.m_crGrade[k], stops[k]) << k;
    }
}

TEST_F(GradeDlgTest, ThePreviewRunsFromStop0OnTheLeftToStop2OnTheRight)
{
    COLORREF stops[17];
    // Pattern 0 must ignore the other stops. They are all green, so any green in the last column
    // would show that one of them was mixed in.
    std::fill(stops, stops + 17, RGB(0, 255, 0));
    stops[0] = RED;
    stops[2] = BLUE;
    CGradeDlg& dlg = Open(0, stops);
    const QImage shot = dlg.grab().toImage();
    const RECT& rc = dlg.m_rcPreview;
    ASSERT_GT(rc.right - rc.left, 100);
    for (int y = rc.top + 2; y < rc.bottom - 2; y += 20) {
        EXPECT_EQ(PixelAt(shot, rc.left, y), RED) << y;
        // The rectangle's right edge is exclusive, so the last column is right - 1. The blend may
        // end just short of pure blue there, hence the limits 250 and 5, while the left column
        // must be exactly red.
        const QColor right = shot.pixelColor(rc.right - 1, y);
        EXPECT_GE(right.blue(), 250) << y;
        EXPECT_LE(right.red(), 5) << y;
        EXPECT_EQ(right.green(), 0) << y;
    }
}

// At its full size, where the screen has room for it, the dialog is laid out as it always
// was: its controls, preview, stop cells and a saved slot's thumbnail, pixel for pixel.
TEST_F(GradeDlgTest, AtFullSizeEveryControlAndPictureIsWhereItWas)
{
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& dlg = Open(16, stops);
    Click(6302);
    // The size the dialog opens at depends on the screen, so it is set to the full layout size,
    // and pending events are run before the picture is taken.
    dlg.resize(dlg.maximumSize());
    QCoreApplication::processEvents();
    const QImage shot = dlg.grab().toImage();
    EXPECT_EQ(shot.size(), dlg.maximumSize());
    // Any changed pixel changes the hash; a failure prints the new value in hex.
    EXPECT_EQ(ImageHash(shot), 0x4bc1da98456634caull) << std::hex << ImageHash(shot);
}

// On a screen without room for the whole layout the dialog opens smaller with everything
// shrunk by one factor: the preview and the cells stay square where they were relative to
// one another, the preview is painted on its control, every control is in view and works,
// a saved thumbnail keeps its full size, and made large again the dialog is as it was.
TEST_F(GradeDlgTest, OnASmallScreenTheLayoutShrinksEvenlyAndComesBackWhole)
{
    COLORREF stops[17];
    std::fill(stops, stops + 17, GREEN);
    stops[0] = RED;
    stops[2] = BLUE;
    CGradeDlg& dlg = Open(0, stops);
    // The slot is saved before the reference picture is taken, so its thumbnail is part of what
    // must come back after each shrinking.
    Click(6302);
    const QSize full = dlg.maximumSize();
    dlg.resize(full);
    QCoreApplication::processEvents();
    const uint64_t fullHash = ImageHash(dlg.grab().toImage());
    std::map<int, QRect> fullPlace;
    // A sample from each group of controls, measured at full size, to compare with the shrunk
    // places below.
    for (int nID : {1, 2, 1008, 1013, 6000, 6016, 6100, 6101, 6102, 6103, 6200, 6209, 6509, 1005})
        fullPlace[nID] = dlg.GetDlgItem(nID)->geometry();
    const QSize fullThumb = dlg.GetDlgItem(6200)->size();

    for (const QRect& screen : {QRect(0, 0, 800, 600), QRect(0, 0, 800, 500)}) {
        SCOPED_TRACE(testing::Message() << screen.width() << " x " << screen.height());
        EXPECT_TRUE(FitsWithEveryControl(&dlg, screen));
        // The factor is read from the width and must hold for everything else. If a 1000 pixel
        // wide layout came out 700 wide, the factor is 0.7: the 11 point font becomes 7.7 and a
        // control at x = 100 moves to 70, give or take 2 pixels for rounding.
        const double scale = static_cast<double>(dlg.width()) / full.width();
        EXPECT_LT(scale, 0.95);
        EXPECT_NEAR(static_cast<double>(dlg.height()) / full.height(), scale, 0.01);
        EXPECT_NEAR(dlg.font().pointSizeF(), 11 * scale, 0.05);
        for (const auto& [nID, rc] : fullPlace) {
            const QRect now = dlg.GetDlgItem(nID)->geometry();
            EXPECT_NEAR(now.x(), rc.x() * scale, 2) << nID;
            EXPECT_NEAR(now.y(), rc.y() * scale, 2) << nID;
            EXPECT_NEAR(now.width(), rc.width() * scale, 2) << nID;
            EXPECT_NEAR(now.height(), rc.height() * scale, 2) << nID;
        }
        const QRect preview = dlg.GetDlgItem(1008)->geometry();
        EXPECT_NEAR(preview.width(), preview.height(), 1);
        // m_rcPreview has exclusive right and bottom edges, while a QRect made from two points
        // includes both, hence the - 1. The painted area and the control must be the same
        // rectangle.
        EXPECT_EQ(QRect(QPoint(dlg.m_rcPreview.left, dlg.m_rcPreview.top),
                        QPoint(dlg.m_rcPreview.right - 1, dlg.m_rcPreview.bottom - 1)),
                  preview);
        const QImage shot = dlg.grab().toImage();
        const int y = preview.center().y();
        EXPECT_EQ(PixelAt(shot, preview.left(), y), RED);
        EXPECT_GE(shot.pixelColor(preview.right(), y).blue(), 250);
        const QRect cell = dlg.GetDlgItem(6102)->geometry();
        EXPECT_NEAR(cell.width(), cell.height(), 1);
        EXPECT_EQ(PixelAt(shot, cell.center().x(), cell.center().y()), BLUE);

        // Going back to full size after each screen shows that rounding does not pile up: the
        // picture must match the first one exactly, and the next screen starts from the full
        // layout.
        dlg.resize(full);
        QCoreApplication::processEvents();
        EXPECT_EQ(ImageHash(dlg.grab().toImage()), fullHash);
    }

    // Shrunk, the controls work and a saved thumbnail is as large as at full size.
    FitWindowToArea(&dlg, QRect(0, 0, 800, 500), WindowPlace::Centre);
    QCoreApplication::processEvents();
    // Without a really smaller dialog the checks below would prove nothing about the shrunk state.
    ASSERT_LT(dlg.width(), full.width());
    // Paste mode with no colour picked yet gives the colour of stop 0, so stop 2 turns from blue
    // to red.
    Click(1010);
    Click(6102);
    EXPECT_EQ(dlg.m_crGrade[2], RED);
    Click(6303);
    // The saved file is read back: its size must be that of the slot control at full size, not of
    // the control as shrunk now.
    EXPECT_EQ(QImage(m_folder + "Grade03.JPEG", "JPEG").size(), fullThumb);
    // No smaller than its letters stay legible.
    EXPECT_GE(dlg.minimumWidth(), full.width() * 6 / 10);
}

TEST_F(GradeDlgTest, BrightenAndDarkenMoveEveryStopBy5WithinRange)
{
    // Every channel moves by 5 on its own and stops at 0 and 255. From (3, 100, 252), up gives (8,
    // 105, 255) as 257 is cut to 255, and down gives (0, 95, 247) as -2 is raised to 0.
    struct Case { COLORREF start; int button; COLORREF expected; };
    const Case cases[] = {
        {RGB(255, 255, 255), 1003, RGB(255, 255, 255)},
        {RGB(0, 0, 0), 1004, RGB(0, 0, 0)},
        {RGB(255, 0, 0), 1004, RGB(250, 0, 0)},
        {RGB(255, 0, 0), 1003, RGB(255, 5, 5)},
        {RGB(3, 100, 252), 1003, RGB(8, 105, 255)},
        {RGB(3, 100, 252), 1004, RGB(0, 95, 247)},
    };
    for (const Case& c : cases) {
        CGradeDlg& dlg = OpenFilled(0, c.start);  // pattern 0 hides 15 stops: they change too
        Click(c.button);
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(dlg.m_crGrade[k], c.expected) << std::hex << c.start << " button " << std::dec << c.button
                                                    << " stop " << k;
    }
}

TEST_F(GradeDlgTest, ReverseSwapsThePatternsFacingStops)
{
    // The pairs of stops that trade places; a stop in no pair stays put, as stop 8 does
    // throughout. The pairs depend on the pattern: 4 swaps 4 with 5 and 6 with 7, but 13 swaps 4
    // with 6 and 5 with 7.
    const std::pair<int, std::vector<std::pair<int, int>>> cases[] = {
        {0, {{0, 2}}},
        {1, {{0, 2}}},
        {2, {{0, 2}, {4, 6}}},
        {3, {{0, 2}, {5, 7}}},
        {4, {{0, 2}, {4, 5}, {6, 7}}},
        {5, {{0, 2}, {4, 6}, {9, 13}, {10, 14}}},
        {6, {{0, 2}, {5, 7}, {11, 15}, {12, 16}}},
        {10, {{0, 2}, {1, 3}}},
        {11, {{0, 2}, {1, 3}}},
        {12, {{0, 2}, {1, 3}}},
        {13, {{0, 2}, {1, 3}, {4, 6}, {5, 7}}},
        {14, {{0, 2}, {1, 3}, {4, 6}, {9, 13}, {10, 14}}},
        {15, {{0, 2}, {1, 3}, {5, 7}, {11, 15}, {12, 16}}},
        {16, {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {9, 13}, {10, 14}, {11, 15}, {12, 16}}},
    };
    COLORREF stops[17];
    DistinctStops(stops);
    for (const auto& [pattern, pairs] : cases) {
        CGradeDlg& dlg = Open(pattern, stops);
        Click(1001);
        COLORREF expected[17];
        std::copy(stops, stops + 17, expected);
        for (const auto& [a, b] : pairs)
            std::swap(expected[a], expected[b]);
        // Hidden stops are checked as well: in pattern 0 only 0 and 2 trade places, and the unused
        // 1 and 3 must not move along.
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(dlg.m_crGrade[k], expected[k]) << "pattern " << pattern << " stop " << k;
        // Each stop is in at most one pair, so a second reversal must restore the start exactly.
        Click(1001);
        for (int k = 0; k < 17; ++k)
            EXPECT_EQ(dlg.m_crGrade[k], stops[k]) << "twice, pattern " << pattern << " stop " << k;
    }
}

TEST_F(GradeDlgTest, TheRainbowButtonMovesToPattern16)
{
    COLORREF stops[17];
    DistinctStops(stops);
    // Starting on another pattern with other colours shows that the button replaces both, the
    // stops pattern 2 hides included.
    CGradeDlg& dlg = Open(2, stops);
    Click(1011);
    EXPECT_EQ(dlg.m_nPattern, 16);
    EXPECT_TRUE(ButtonOf(dlg, 6016)->isChecked());
    EXPECT_FALSE(ButtonOf(dlg, 6002)->isChecked());
    for (int k = 0; k < 17; ++k) {
        EXPECT_TRUE(CellShown(k)) << k;
        EXPECT_EQ(dlg.m_crGrade[k], kRainbow[k]) << k;
    }
    EXPECT_TRUE(dlg.GetDlgItem(1009)->isVisible());
}

TEST_F(GradeDlgTest, TheEyedropperTakesAColourThatPasteGivesToEveryCellClicked)
{
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& dlg = Open(16, stops);
    // Reads the swatch's palette anew at each call, so it follows the colour picked last.
    const auto swatch = [&] { return dlg.GetDlgItem(1013)->palette().color(QPalette::Window); };
    EXPECT_EQ(swatch(), QColor(GetRValue(stops[0]), GetGValue(stops[0]), GetBValue(stops[0])));

    // In eyedropper mode a click on a cell copies its colour to m_crPicked and the swatch, and
    // opens no colour dialog.
    Click(1007);
    EXPECT_EQ(dlg.m_nMode, CGradeDlg::MODE_PICK);
    Click(6100 + 13);
    EXPECT_EQ(dlg.m_crPicked, stops[13]);
    EXPECT_EQ(swatch(), QColor(GetRValue(stops[13]), GetGValue(stops[13]), GetBValue(stops[13])));
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(dlg.m_crGrade[k], stops[k]) << "the eyedropper changes no stop: " << k;

    // One picked colour serves several pastes: the mode stays on after a click, so stops 0, 8 and
    // 16 all take the colour of stop 13.
    Click(1010);
    for (int k : {0, 8, 16})
        Click(6100 + k);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(dlg.m_crGrade[k], (k == 0 || k == 8 || k == 16) ? stops[13] : stops[k]) << k;

    // Back in eyedropper mode a click must no longer paste: stop 4 keeps (41, 180, 28).
    Click(1007);
    Click(6100 + 4);
    EXPECT_EQ(dlg.m_crGrade[4], stops[4]);
}

TEST_F(GradeDlgTest, PasteBeforeAnyEyedropperGivesTheColourTheSwatchShows)
{
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& dlg = Open(16, stops);
    // Without a pick the colour to paste is that of stop 0, so stop 5 goes from (51, 175, 35) to
    // (1, 200, 0).
    Click(1010);
    Click(6105);
    EXPECT_EQ(dlg.m_crGrade[5], stops[0]);
}

TEST_F(GradeDlgTest, ColourSetModeOpensTheColourDialogOnTheStop)
{
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& dlg = Open(16, stops);
    ASSERT_EQ(dlg.m_nMode, CGradeDlg::MODE_SET);
    QColor offered;
    // Set up before the click, because the click returns only when the colour dialog has closed.
    // By then offered, captured by reference, holds the colour the dialog opened with.
    WhenModalShows([&](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        offered = chooser->currentColor();
        chooser->setCurrentColor(QColor(12, 34, 56));
        chooser->accept();
    });
    Click(6100 + 11);
    EXPECT_EQ(offered, QColor(GetRValue(stops[11]), GetGValue(stops[11]), GetBValue(stops[11])));
    EXPECT_EQ(dlg.m_crGrade[11], RGB(12, 34, 56));

    // A colour is chosen here too but the dialog is rejected, so stop 12 must keep its own.
    WhenModalShows([](QWidget* modal) {
        auto* chooser = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(chooser, nullptr);
        chooser->setCurrentColor(QColor(200, 0, 200));
        chooser->reject();
    });
    Click(6100 + 12);
    EXPECT_EQ(dlg.m_crGrade[12], stops[12]);
}

TEST_F(GradeDlgTest, TheRotateBoxIsShownOnlyForAnObjectFill)
{
    COLORREF stops[17];
    DistinctStops(stops);
    CGradeDlg& background = Open(0, stops, false);
    EXPECT_FALSE(background.GetDlgItem(424)->isVisible());

    // This Open destroys the first dialog, so background must not be used from here on.
    CGradeDlg& fill = Open(0, stops, true, true);
    auto* rotate = qobject_cast<QCheckBox*>(fill.GetDlgItem(424));
    EXPECT_TRUE(rotate->isVisible());
    EXPECT_TRUE(rotate->isChecked());
    EXPECT_EQ(rotate->text(), QStringLiteral("4 オブジェクトに\n 合せて回転させる"));
    // The box opened ticked, so one click clears it, and applying must carry that state into
    // m_bRotate.
    Click(424);
    Click(1);
    EXPECT_EQ(fill.result(), QDialog::Accepted);
    EXPECT_EQ(fill.m_bRotate, FALSE);
}

TEST_F(GradeDlgTest, CancelRejectsTheDialog)
{
    CGradeDlg& dlg = OpenFilled(3, RED);
    Click(2);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

TEST_F(GradeDlgTest, TheButtonsCarryTheirToolTips)
{
    // The texts are compared whole, line breaks included.
    const std::pair<int, const char*> cases[] = {
        {1006, "【色セットモード】\nグラデーションの色をセットします"},
        {1007, "【スポイトモード】\nセットされている色をコピーして\n他に貼り付けできるようにします"},
        {1010, "【貼り付けモード】\nスポイトモードでコピーした色を\n貼り付けします"},
        {1011, "【虹色セット】\n虹色のパターンになるように色\nをセットします"},
        {1003, "【明るさアップ】\n全体の色の明るさを増して薄くします"},
        {1004, "【明るさダウン】\n全体の色の明るさを減らしてハッキリさせます"},
        {1001, "【セット方向逆転】\nセットされている色を対角線方向\nに入れ替えます"},
    };
    CGradeDlg& dlg = OpenFilled(0, RED);
    for (const auto& [id, tip] : cases)
        EXPECT_EQ(dlg.GetDlgItem(id)->toolTip(), QString::fromUtf8(tip)) << id;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("グラデーション設定"));
    EXPECT_EQ(ButtonOf(dlg, 1)->text(), QStringLiteral("適用(&R)"));
    EXPECT_EQ(ButtonOf(dlg, 2)->text(), QStringLiteral("中止(&C)"));
}

TEST_F(GradeDlgTest, RunGradeDlgWritesBackOnlyWhenApplied)
{
    int pattern = -1;
    COLORREF stops[17];
    std::fill(stops, stops + 17, RGB(1, 2, 3));
    BOOL rotate = TRUE;
    // The box is toggled before cancelling, so there is an edit to throw away: pattern, stops and
    // rotate must all come back as they went in. The cast relies on the active modal window being
    // the gradation dialog.
    WhenModalShows([](QWidget* modal) {
        auto* dlg = static_cast<CGradeDlg*>(modal);
        QTest::mouseClick(dlg->GetDlgItem(424), Qt::LeftButton);
        QTest::mouseClick(dlg->GetDlgItem(2), Qt::LeftButton);
    });
    EXPECT_FALSE(RunGradeDlg(m_folder, pattern, stops, TRUE, rotate, nullptr));
    EXPECT_EQ(pattern, -1);
    EXPECT_EQ(stops[0], RGB(1, 2, 3));
    EXPECT_EQ(rotate, TRUE);

    WhenModalShows([this](QWidget* modal) {
        auto* dlg = static_cast<CGradeDlg*>(modal);
        EXPECT_EQ(dlg->m_strFolder, m_folder);
        EXPECT_TRUE(dlg->GetDlgItem(424)->isVisible());
        QTest::mouseClick(dlg->GetDlgItem(424), Qt::LeftButton);
        QTest::mouseClick(dlg->GetDlgItem(1), Qt::LeftButton);
    });
    // The same variables go in again, still -1 and TRUE after the cancelled run. Applying now
    // writes back the preset that replaced the missing gradation, on pattern 16, and the cleared
    // box.
    EXPECT_TRUE(RunGradeDlg(m_folder, pattern, stops, TRUE, rotate, nullptr));
    EXPECT_EQ(pattern, 16);
    EXPECT_EQ(rotate, FALSE);
    for (int k = 0; k < 17; ++k)
        EXPECT_EQ(stops[k], kRainbow[k]) << k;
}

TEST_F(GradeDlgTest, RunGradeDlgLeavesTheRotateFlagOfTheBackgroundAlone)
{
    int pattern = 3;
    COLORREF stops[17];
    std::fill(stops, stops + 17, RGB(1, 2, 3));
    BOOL rotate = TRUE;
    // With FALSE for the object fill the box is hidden, and rotate must stay TRUE although the
    // dialog is applied.
    WhenModalShows([](QWidget* modal) {
        auto* dlg = static_cast<CGradeDlg*>(modal);
        EXPECT_FALSE(dlg->GetDlgItem(424)->isVisible());
        QTest::mouseClick(dlg->GetDlgItem(1004), Qt::LeftButton);
        QTest::mouseClick(dlg->GetDlgItem(1), Qt::LeftButton);
    });
    EXPECT_TRUE(RunGradeDlg(m_folder, pattern, stops, FALSE, rotate, nullptr));
    EXPECT_EQ(pattern, 3);
    // Darkening takes (1, 2, 3) to black, as each channel stops at 0. Pattern 3 does not use stop
    // 16, so this also shows that hidden stops are written back.
    EXPECT_EQ(stops[16], RGB(0, 0, 0));
    EXPECT_EQ(rotate, TRUE);
}
