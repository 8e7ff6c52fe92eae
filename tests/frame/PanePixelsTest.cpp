// The property pane as the running editor's window shows it, held by hashes of the window's
// own pixels: the pages of a node, an arc and a decorated text, at rest and scrolled, with a
// row chosen, in the other order, with the pointer over the scroll bar and its slider held,
// with another window active, and from nothing selected.
#include "FrameTestSupport.h"
#include "ImageHash.h"

#include "../../tools/sample/SampleRecords.h"
#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonGallery.h"
#include "edit/PropertyPage.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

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

constexpr POINT NODE_AT{250, 120};
constexpr POINT OTHER_NODE_AT{550, 120};
constexpr POINT ARC_AT{400, 120};

class PanePixels : public FrameTest {
public:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        m_frame = theApp.m_pMainWnd;
        m_frame->resize(1400, 900);
        m_frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame));
        m_pane = m_frame->GetPropertiesPane();
        ASSERT_NE(m_pane, nullptr);
        sample::MakeNode(0, 2, NODE_AT.x, NODE_AT.y, 60, 30, RGB(200, 220, 240));
        sample::MakeNode(1, 2, OTHER_NODE_AT.x, OTHER_NODE_AT.y, 60, 30, RGB(240, 220, 200));
        sample::MakeArc(2, 1, 0, 1, RGB(0, 0, 0), 2, true);
        theApp.m_docHeader.nObjectCount = 3;
        m_frame->GetRibbon()->m_pGallery3DText->SelectItem(5);
        m_frame->OnCommand(ID_3D_TEXT_BTN);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 4);
        theApp.m_pObjects[3].xCenter = 500;
        theApp.m_pObjects[3].yCenter = 330;
        View()->ClearSelection();
        // As after opening: the editor makes its pages ready while the user looks.
        m_frame->OnDocumentChanged();
        for (int i = 0; i < 50; ++i)
            QCoreApplication::processEvents();
    }

    CCorvinView* View() const { return theApp.m_pView; }
    QTreeWidget* Tree() const { return m_pane->Grid()->Tree(); }
    QScrollBar* Bar() const { return Tree()->verticalScrollBar(); }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    QPoint ClientOf(POINT p) const
    {
        const float z = theApp.m_docHeader.fZoom;
        const POINT c = View()->CanvasToClient(POINT{static_cast<int>(p.x * z), static_cast<int>(p.y * z)});
        return {c.x, c.y};
    }
    void Click(POINT at)
    {
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(at));
        Settle();
    }
    // The pane's pixels as the window holds them after the repaints it asked for.
    QImage Shown() const
    {
        Settle();
        const QPoint at = m_pane->mapTo(m_frame, QPoint(0, 0));
        return m_frame->windowHandle()
            ->screen()
            ->grabWindow(m_frame->winId(), at.x(), at.y(), m_pane->width(), m_pane->height())
            .toImage();
    }
    void Wheel(QWidget* target, int nDelta) const
    {
        const QPoint at = target->rect().center();
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, nDelta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &wheel);
        Settle();
    }

    CMainFrame* m_frame = nullptr;
    CPropertiesWnd* m_pane = nullptr;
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
        {"node", [](PanePixels& t) { t.Click(NODE_AT); }, 0x3f365cafadbf898e},
        {"another window active",
         [&other](PanePixels&) {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         },
         0x3f365cafadbf898e},
        {"the editor active again",
         [&other](PanePixels& t) {
             other.hide();
             t.m_frame->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(t.m_frame));
         },
         0x3f365cafadbf898e},
        {"rows scrolled by the wheel", [](PanePixels& t) { t.Wheel(t.Tree()->viewport(), -240); }, 0x4d67b1ccfed42aeb},
        {"a row's name clicked",
         [](PanePixels& t) {
             QTreeWidgetItem* item = t.Tree()->itemAt(QPoint(40, 60));
             ASSERT_NE(item, nullptr);
             const QRect cell = t.Tree()->visualItemRect(item);
             QTest::mouseClick(t.Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                               QPoint(cell.left() + 30, cell.center().y()));
         },
         0x8bad08fe39b73917},
        {"pointer over the scroll bar", [](PanePixels& t) { QTest::mouseMove(t.Bar(), t.Bar()->rect().center()); },
         0x8bad08fe39b73917},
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
         0xa02205888c371aef},
        {"slider let go",
         [](PanePixels& t) {
             QTest::mouseRelease(t.Bar(), Qt::LeftButton, Qt::NoModifier, t.Bar()->rect().center());
             QTest::mouseMove(t.View()->viewport(), QPoint(5, 5));
         },
         0x8bad08fe39b73917},
        {"the other order", [](PanePixels& t) { t.m_frame->OnCommand(ID_SORT_PROPERTIES); }, 0x2726a702950d909c},
        {"the grouped order again", [](PanePixels& t) { t.m_frame->OnCommand(ID_SORT_PROPERTIES); },
         0x4d67b1ccfed42aeb},
        {"arc", [](PanePixels& t) { t.Click(ARC_AT); }, 0x71c5f0c1a0a80f23},
        {"decorated text",
         [](PanePixels& t) {
             const ObjectRecord& o = theApp.m_pObjects[3];
             t.Click(POINT{o.xCenter, o.yCenter - o.nHalfHeight / 2});
         },
         0x081d144f475511dc},
        {"the other node", [](PanePixels& t) { t.Click(OTHER_NODE_AT); }, 0x0502f33a7eb571a5},
        {"nothing selected",
         [](PanePixels& t) {
             QTest::keyClick(t.View(), Qt::Key_Escape);
             Settle();
         },
         0x37ddc987c3e410d5},
        {"the node again", [](PanePixels& t) { t.Click(NODE_AT); }, 0x3f365cafadbf898e},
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
