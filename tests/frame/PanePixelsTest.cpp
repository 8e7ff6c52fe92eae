// The property pane as the running editor's window shows it, held by hashes of the window's
// own pixels: the pages of a node, an arc and a decorated text, at rest and scrolled, with a
// row chosen, in the other order, with the pointer over the scroll bar and its slider held,
// with another window active, and from nothing selected.
#include "ImageHash.h"
#include "PaneFrameFixture.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <QWindow>

#include <cinttypes>
#include <cstdio>
#include <functional>

namespace {

class PanePixels : public PaneFrameTest {
public:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PaneFrameTest::SetUp());
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        ASSERT_NO_FATAL_FAILURE(Reopen());
        // The editor makes its pages ready while the user looks at the opened document.
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
    }

    using PaneFrameTest::m_frame;
    QTreeWidget* Tree() const { return m_pane->Grid()->Tree(); }
    QScrollBar* Bar() const { return Tree()->verticalScrollBar(); }
    void Click(POINT at) { PaneFrameTest::Click(ClientOf(at)); }
    // The pane's pixels as the window holds them after the repaints it asked for.
    QImage Shown() const
    {
        Settle();
        const QPoint at = m_pane->mapTo(m_frame, QPoint(0, 0));
        return m_frame->windowHandle()->screen()->grabWindow(m_frame->winId(), at.x(), at.y(), m_pane->width(),
                                                             m_pane->height()).toImage();
    }
    void Wheel(QWidget* target, int nDelta) const
    {
        const QPoint at = target->rect().center();
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
        Settle();
    }
};

struct Step {
    const char* name;
    std::function<void(PanePixels&)> fnDo;
    uint64_t hash;
};

// Each step follows the one before it; the window's pixels of the pane after each are held
// as they stood.
TEST_F(PanePixels, ThePaneShowsThePixelsItShowedStepByStep)
{
    QWidget other;
    other.resize(200, 100);
    const Step steps[] = {
        {"node", [](PanePixels& t) { t.Click(NODE_AT); }, 0xdb81146292b9e0fa},
        {"another window active",
         [&other](PanePixels&) {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         0xdb81146292b9e0fa},
        {"the editor active again",
         [&other](PanePixels& t) {
             other.hide();
             t.m_frame->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.m_frame));
         },
         0xdb81146292b9e0fa},
        {"rows scrolled by the wheel", [](PanePixels& t) { t.Wheel(t.Tree()->viewport(), -240); }, 0xb9a1299d5fa4884b},
        {"a row's name clicked",
         [](PanePixels& t) {
             QTreeWidgetItem* item = t.Tree()->itemAt(QPoint(40, 60));
             ASSERT_NE(item, nullptr);
             const QRect cell = t.Tree()->visualItemRect(item);
             QTest::mouseClick(t.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(cell.left() + 30, cell.center().y()));
         },
         0x924365ad65eec49f},
        {"pointer over the scroll bar", [](PanePixels& t) { QTest::mouseMove(t.Bar(), t.Bar()->rect().center()); },
         0x924365ad65eec49f},
        {"slider held",
         [](PanePixels& t) {
             QScrollBar* bar = t.Bar();
             QStyleOptionSlider option;
             option.initFrom(bar);
             option.orientation = bar->orientation();
             option.minimum = bar->minimum();
             option.maximum = bar->maximum();
             option.sliderPosition = bar->sliderPosition();
             option.sliderValue = bar->value();
             option.singleStep = bar->singleStep();
             option.pageStep = bar->pageStep();
             const QRect slider =
                 bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
             QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, slider.center());
         },
         0x41d44bf0ca4a04f7},
        {"slider let go",
         [](PanePixels& t) {
             QTest::mouseRelease(t.Bar(), Qt::LeftButton, Qt::NoModifier, t.Bar()->rect().center());
             QTest::mouseMove(t.View()->viewport(), QPoint(5, 5));
         },
         0x924365ad65eec49f},
        {"the other order", [](PanePixels& t) { t.m_frame->OnCommand(ID_SORT_PROPERTIES); }, 0x2726a702950d909c},
        {"the grouped order again", [](PanePixels& t) { t.m_frame->OnCommand(ID_SORT_PROPERTIES); },
         0xb9a1299d5fa4884b},
        {"arc", [](PanePixels& t) { t.Click(ARC_AT); }, 0x71c5f0c1a0a80f23},
        {"decorated text",
         [](PanePixels& t) {
             t.PaneFrameTest::Click(t.DecoAt());
         },
         0x081d144f475511dc},
        {"the other node", [](PanePixels& t) { t.Click(OTHER_NODE_AT); }, 0x0502f33a7eb571a5},
        {"nothing selected",
         [](PanePixels& t) {
             QTest::keyClick(t.View(), Qt::Key_Escape);
             Settle();
         },
         0x37ddc987c3e410d5},
        {"the node again", [](PanePixels& t) { t.Click(NODE_AT); }, 0xdb81146292b9e0fa},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ASSERT_NO_FATAL_FAILURE(step.fnDo(*this));
        const uint64_t hash = ImageHash(Shown());
        if (hash != step.hash)
            std::printf("  {\"%s\", 0x%016" PRIx64 "},\n", step.name, hash);
        EXPECT_EQ(hash, step.hash);
    }
}

} // namespace
