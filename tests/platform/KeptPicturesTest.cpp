// Pictures kept of what the style draws, shown again by copying: an item cell and a scroll
// bar show, look after look, exactly what the style draws for that look, never the picture
// of a look that differs in any one thing.
#include "platform/ItemPictures.h"
#include "platform/KeptScrollBar.h"

#include <QCoreApplication>
#include <QCursor>
#include <QImage>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor kBeneath(250, 248, 240);

QImage Blank(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(kBeneath);
    return image;
}

// The cell as the style draws it, and as the kept pictures show it, each at (5, 3) of an
// image filled as the view fills it.
QImage StyleDrawn(const QStyleOptionViewItem& look)
{
    QImage image = Blank(look.rect.size() + QSize(10, 6));
    QPainter painter(&image);
    look.widget->style()->drawControl(QStyle::CE_ItemViewItem, &look, &painter, look.widget);
    return image;
}
QImage KeptDrawn(CItemPictures& pictures, const QStyleOptionViewItem& look)
{
    QImage image = Blank(look.rect.size() + QSize(10, 6));
    QPainter painter(&image);
    pictures.Draw(&painter, look, QBrush(kBeneath));
    return image;
}

TEST(KeptPictures, ACellShowsWhatTheStyleDrawsForEachLookThatDiffersInOneThing)
{
    QTreeWidget tree;
    QStyleOptionViewItem plain;
    plain.initFrom(&tree);
    plain.widget = &tree;
    plain.rect = QRect(5, 3, 120, 22);
    plain.text = QStringLiteral("影の水平方向のズレ");
    plain.font = tree.font();
    plain.features = QStyleOptionViewItem::HasDisplay;
    plain.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    plain.state |= QStyle::State_Enabled | QStyle::State_Active;
    const std::pair<const char*, std::function<void(QStyleOptionViewItem&)>> changes[] = {
        {"plain", [](QStyleOptionViewItem&) {}},
        {"other text", [](QStyleOptionViewItem& o) { o.text = QStringLiteral("影の垂直方向のズレ"); }},
        {"bold", [](QStyleOptionViewItem& o) { o.font.setBold(true); }},
        {"selected", [](QStyleOptionViewItem& o) { o.state |= QStyle::State_Selected; }},
        {"selected, focused",
         [](QStyleOptionViewItem& o) { o.state |= QStyle::State_Selected | QStyle::State_HasFocus; }},
        {"inactive", [](QStyleOptionViewItem& o) { o.state &= ~QStyle::State_Active; }},
        {"disabled", [](QStyleOptionViewItem& o) { o.state &= ~QStyle::State_Enabled; }},
        {"group colour", [](QStyleOptionViewItem& o) { o.backgroundBrush = QColor(200, 230, 200); }},
        {"patterned background",
         [](QStyleOptionViewItem& o) { o.backgroundBrush = QBrush(Qt::blue, Qt::Dense4Pattern); }},
        {"other text colour", [](QStyleOptionViewItem& o) { o.palette.setColor(QPalette::Text, QColor(160, 0, 0)); }},
        {"narrower, elided", [](QStyleOptionViewItem& o) { o.rect.setWidth(60); }},
        {"elided at the left",
         [](QStyleOptionViewItem& o) {
             o.rect.setWidth(60);
             o.textElideMode = Qt::ElideLeft;
         }},
        {"right-aligned", [](QStyleOptionViewItem& o) { o.displayAlignment = Qt::AlignRight | Qt::AlignVCenter; }},
        {"right to left", [](QStyleOptionViewItem& o) { o.direction = Qt::RightToLeft; }},
    };
    CItemPictures pictures;
    // Twice over: the second round shows every look from its kept picture.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [name, fnChange] : changes) {
            SCOPED_TRACE(std::string(name) + (round ? ", kept" : ", first"));
            QStyleOptionViewItem look = plain;
            fnChange(look);
            EXPECT_EQ(KeptDrawn(pictures, look), StyleDrawn(look));
        }
    }
}

// A bar that keeps its looks and a plain bar, both of one size and range, are grabbed at
// each value in turn.
TEST(KeptPictures, AScrollBarShowsWhatAPlainBarShowsAtEveryValueAndRange)
{
    CKeptScrollBar kept(Qt::Vertical);
    CKeptScrollBar sharing(Qt::Vertical);
    sharing.ShareLooksWith(kept);
    QScrollBar plain(Qt::Vertical);
    struct Case {
        const char* name;
        QSize size;
        int maximum;
        int page;
        int value;
        Qt::Orientation orientation = Qt::Vertical;
    };
    // The canvas's bars run the window's height and width: a look is drawn in bands of
    // rows, which must meet without a seam wherever the slider lies.
    const Case cases[] = {
        {"top", {14, 300}, 40, 20, 0},    {"scrolled", {14, 300}, 40, 20, 25},   {"top again", {14, 300}, 40, 20, 0},
        {"end", {14, 300}, 40, 20, 40},   {"longer page", {14, 300}, 40, 35, 0}, {"more rows", {14, 300}, 90, 20, 0},
        {"taller", {14, 420}, 40, 20, 0}, {"wider", {17, 300}, 40, 20, 0},
        {"window high, slider across a band's edge", {16, 701}, 1000, 60, 97},
        {"window high, a band of one row at the end", {16, 641}, 1000, 900, 50},
        {"window wide", {900, 16}, 1000, 300, 410, Qt::Horizontal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), static_cast<QScrollBar*>(&sharing), &plain}) {
            bar->setOrientation(c.orientation);
            bar->resize(c.size);
            bar->setRange(0, c.maximum);
            bar->setPageStep(c.page);
            bar->setValue(c.value);
        }
        const QImage expected = plain.grab().toImage();
        EXPECT_EQ(kept.grab().toImage(), expected);
        EXPECT_EQ(sharing.grab().toImage(), expected);
    }
    kept.setEnabled(false);
    plain.setEnabled(false);
    EXPECT_EQ(kept.grab().toImage(), plain.grab().toImage()) << "disabled";
}

// The canvas's bars are drawn from kept looks under the pointer and while their slider is
// dragged too: each shows the part the pointer is on as a plain bar does.
TEST(KeptPictures, AScrollBarUnderThePointerOrDraggedShowsWhatAPlainBarShows)
{
    CKeptScrollBar kept(Qt::Vertical);
    QScrollBar plain(Qt::Vertical);
    int left = 40;
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&kept), &plain}) {
        bar->setRange(0, 1000);
        bar->setPageStep(200);
        bar->setValue(300);
        // Side by side: the pointer is over one at a time.
        bar->setGeometry(left, 40, 16, 500);
        left += 100;
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar));
    }
    const auto slider = [](QScrollBar& bar) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    };
    struct Step {
        const char* what;
        std::function<void(QScrollBar&)> act;
    };
    // The pointer goes where the events happen, as a real one does (a test's press and
    // drag leave the cursor where it was).
    const auto point = [](QScrollBar& bar, QPoint at) {
        QCursor::setPos(bar.mapToGlobal(at));
        QTest::mouseMove(&bar, at);
    };
    const auto pointer = [](QScrollBar& bar) { return bar.mapFromGlobal(QCursor::pos()); };
    const Step steps[] = {
        {"pointer on the slider", [&](QScrollBar& bar) { point(bar, slider(bar).center()); }},
        {"pointer on the page area", [&](QScrollBar& bar) { point(bar, QPoint(8, 480 - 40)); }},
        {"pointer on the down arrow", [&](QScrollBar& bar) { point(bar, QPoint(8, 495)); }},
        {"down arrow held",
         [&](QScrollBar& bar) {
             point(bar, QPoint(8, 495));
             QTest::mousePress(&bar, Qt::LeftButton, {}, pointer(bar));
         }},
        {"down arrow let go",
         [&](QScrollBar& bar) {
             point(bar, QPoint(8, 495));
             QTest::mouseRelease(&bar, Qt::LeftButton, {}, pointer(bar));
         }},
        {"slider held",
         [&](QScrollBar& bar) {
             point(bar, slider(bar).center());
             QTest::mousePress(&bar, Qt::LeftButton, {}, pointer(bar));
         }},
        {"slider dragged", [&](QScrollBar& bar) { QTest::mouseMove(&bar, slider(bar).center() + QPoint(0, 37)); }},
        {"slider let go",
         [&](QScrollBar& bar) {
             // The slider followed the pointer: it lies under the pointer's middle.
             const QPoint at = slider(bar).center();
             point(bar, at);
             QTest::mouseRelease(&bar, Qt::LeftButton, {}, at);
         }},
    };
    // Each bar is looked at while the pointer is over it.
    const auto after = [](const Step& step, QScrollBar& bar) {
        step.act(bar);
        QCoreApplication::processEvents();
        return bar.grab().toImage();
    };
    for (const Step& step : steps) {
        const QImage shown = after(step, kept);
        EXPECT_EQ(shown, after(step, plain)) << step.what;
        EXPECT_EQ(kept.value(), plain.value()) << step.what;
    }
}

} // namespace
