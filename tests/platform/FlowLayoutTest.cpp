// A wrapping row of controls: each at the size it asks for, a new line where the next one
// would reach past the right edge, controls kept together moving to the next line whole.
#include "platform/FlowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One control of a row: its fixed size and what is passed to Add. A gap of -1 takes the layout's
// own, here 6, and an empty alignment keeps the layout's default, which centres the item in its
// line's height.
struct ItemCase {
    int w, h;
    int nGap = -1;
    bool bKeepWithNext = false;
    Qt::Alignment align = {};
};

} // namespace

TEST(FlowLayout, PlacesItsItemsInLinesThatWrap)
{
    const struct {
        const char* name;
        std::vector<ItemCase> items;
        int width;
        std::vector<QPoint> expected;
        int height;
    } cases[] = {
        {"all on one line", {{50, 20}, {50, 20}, {50, 20}}, 200, {{0, 0}, {56, 0}, {112, 0}}, 20},
        {"a new line where the next does not fit", {{50, 20}, {50, 20}, {50, 20}}, 120, {{0, 0}, {56, 0}, {0, 24}}, 44},
        {"exactly as wide as the line", {{50, 20}, {50, 20}}, 106, {{0, 0}, {56, 0}}, 20},
        {"items kept together move whole", {{50, 20}, {40, 20, -1, true}, {40, 20}}, 120, {{0, 0}, {0, 24}, {46, 24}},
         44},
        {"kept items wider than a line break", {{50, 20, -1, true}, {50, 20, -1, true}, {50, 20}}, 120,
         {{0, 0}, {56, 0}, {0, 24}}, 44},
        {"a gap of its own", {{50, 20}, {50, 20, 12}}, 200, {{0, 0}, {62, 0}}, 20},
        {"no gap at the start of a line", {{50, 20}, {50, 20, 12}}, 80, {{0, 0}, {0, 24}}, 44},
        {"aligned right: at the line's end", {{50, 20}, {30, 20, -1, false, Qt::AlignRight}}, 200,
         {{0, 0}, {170, 0}}, 20},
        {"lower items centred or at the foot",
         {{50, 20}, {50, 30}, {50, 20, -1, false, Qt::AlignBottom}, {50, 20, -1, false, Qt::AlignTop}}, 300,
         {{0, 5}, {56, 0}, {112, 10}, {168, 0}}, 30},
        {"an item wider than the line starts its own", {{50, 20}, {150, 20}, {50, 20}}, 120,
         {{0, 0}, {0, 24}, {0, 48}}, 68},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* flow = new FlowLayout(&window, 6, 4);
        std::vector<QWidget*> widgets;
        for (const ItemCase& item : c.items) {
            auto* w = new QWidget(&window);
            // A bare QWidget has no size hint of its own, so the fixed size is what the layout has
            // to work with.
            w->setFixedSize(item.w, item.h);
            flow->Add(w, item.nGap, item.bKeepWithNext);
            if (item.align)
                flow->setAlignment(w, item.align);
            widgets.push_back(w);
        }
        // The height is asked before anything is placed, so it must come from the width alone and
        // still agree with the placement that follows.
        EXPECT_EQ(flow->heightForWidth(c.width), c.height);
        flow->setGeometry(QRect(0, 0, c.width, c.height));
        for (size_t i = 0; i < widgets.size(); ++i)
            EXPECT_EQ(widgets[i]->pos(), c.expected[i]) << i;
    }
}

TEST(FlowLayout, AsksForOneLineAndNeedsOnlyItsWidestGroup)
{
    QWidget window;
    auto* flow = new FlowLayout(&window, 6, 4);
    for (const ItemCase& item : {ItemCase{50, 20}, ItemCase{40, 30, 12, true}, ItemCase{40, 20}, ItemCase{60, 20}}) {
        auto* w = new QWidget(&window);
        w->setFixedSize(item.w, item.h);
        flow->Add(w, item.nGap, item.bKeepWithNext);
    }
    // The gap of 12 replaces the usual 6 before the second item, and the height is that of the
    // tallest item.
    EXPECT_EQ(flow->sizeHint(), QSize(50 + 12 + 40 + 6 + 40 + 6 + 60, 30));
    // The kept pair is the widest group; the least height is one line's, the height at a
    // width is heightForWidth's.
    EXPECT_EQ(flow->minimumSize(), QSize(86, 30));
    // The pair fills its line exactly, 40 + 6 + 40 = 86, because its gap of 12 is dropped at the
    // line's start; the items before and after it take lines of their own.
    EXPECT_EQ(flow->heightForWidth(86), 20 + 4 + 30 + 4 + 20);
    // A hidden item takes no room.
    window.findChildren<QWidget*>().at(0)->hide();
    // With the first item hidden the second one leads the line, so its gap of 12 goes as well and
    // 152 is left.
    EXPECT_EQ(flow->sizeHint().width(), 40 + 6 + 40 + 6 + 60);
}
