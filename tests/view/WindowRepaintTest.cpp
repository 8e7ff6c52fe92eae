// What the window shows after a redraw that paints only parts of the canvas again: the
// window is painted only there, and shows what a paint of the whole client area shows,
// with no trace of a rubber band gone or of a selection moved.
#include "ViewFixture.h"

#include <QEvent>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <functional>
#include <vector>

namespace {

// The regions of the paint events the viewport receives.
class PaintRegions : public QObject {
public:
    std::vector<QRegion> regions;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(e)->region());
        return false;
    }
};

class WindowRepaint : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // Well away from the zoom console at the top left, which a new document shows.
        m_a = AddNode(2, 300, 250, 30, 20);
        m_b = AddNode(2, 460, 250, 30, 20);
        Resize(600, 400);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        Settle();
    }

    static void Settle()
    {
        for (int k = 0; k < 5; ++k) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The viewport's pixels as the window holds them.
    QImage Shown() const
    {
        QWidget* viewport = m_view->viewport();
        const QPoint at = viewport->mapTo(m_view->window(), QPoint(0, 0));
        return m_view->window()
            ->windowHandle()
            ->screen()
            ->grabWindow(m_view->window()->winId(), at.x(), at.y(), viewport->width(), viewport->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QPoint Centre(int i) const
    {
        return ClientOf(Rec(i).xCenter, Rec(i).yCenter);
    }

    int m_a = -1;
    int m_b = -1;
};

TEST_F(WindowRepaint, WindowShowsAWholePaintAfterEachAction)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        bool bPartsOnly; // the window is painted again only in part
    };
    const QPoint empty(560, 370);
    const Case cases[] = {
        {"a press selects a node",
         [&] {
             QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(m_a));
         },
         false},
        {"a press selects another",
         [&] {
             QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(m_b));
         },
         true},
        {"an arrow key moves it", [&] { QTest::keyClick(m_view->viewport(), Qt::Key_Right); }, true},
        {"a band is dragged and let go", [&] { Drag(empty, Centre(m_b) + QPoint(-60, -40)); }, false},
        {"a press on nothing", [&] { QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, empty); },
         false},
    };
    for (const Case& c : cases) {
        PaintRegions paints;
        m_view->viewport()->installEventFilter(&paints);
        c.act();
        Settle();
        m_view->viewport()->removeEventFilter(&paints);
        EXPECT_FALSE(paints.regions.empty()) << c.name;
        if (c.bPartsOnly) {
            for (const QRegion& painted : paints.regions)
                EXPECT_FALSE((QRegion(m_view->viewport()->rect()) - painted).isEmpty()) << c.name;
        }
        EXPECT_EQ(Shown(), Client()) << c.name;
    }
}

TEST_F(WindowRepaint, AnUnchangedCanvasIsNotPaintedAgain)
{
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, Centre(m_a));
    Settle();
    PaintRegions paints;
    m_view->viewport()->installEventFilter(&paints);
    m_view->RedrawNow();
    m_view->viewport()->removeEventFilter(&paints);
    EXPECT_TRUE(paints.regions.empty());
    EXPECT_EQ(Shown(), Client());
}

} // namespace
