#include "FrameTestSupport.h"
#include "PagesInMemory.h"

#include "graphics/KeptFills.h"
#include "platform/KeptScrollBar.h"
#include "view/CorvinView.h"
#include "view/SelectionMarks.h"

#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// What a paint of the whole buffer shows beside what the window shows.
bool ShowsAsWholePaint(CCorvinView& view)
{
    const auto client = [&view] {
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        QPainter p(&image);
        view.OnDraw(&p);
        return image;
    };
    const QImage shown = client();
    view.RenderBackBuffer();
    return client() == shown;
}

} // namespace

// After a document opens, the editor paints the canvas ahead where the first wheel notches
// would show it, once its window is shown and painted: fills are taken, and nothing of the
// document or of what the window shows changes. A zoom notch after it shows what a paint
// of the whole buffer shows, and so does the first click on a node, whose redraw finds the
// memory of the image it paints on in place.
TEST_F(FrameTest, AnOpenedDocumentIsPaintedAheadForTheFirstNotchesAndNothingShownChanges)
{
    ASSERT_TRUE(Start());
    PutPlainNodes(30);
    for (int i = 0; i < 30; ++i) {
        ObjectRecord& rec = theApp.m_pObjects[i];
        rec.yCenter = 80 + 12 * i;
        rec.fillFace.nFillKind = 1;
        rec.fillFace.crFill = RGB(40 + 6 * i, 90, 160);
    }
    const QString path = TempPath("ahead.tqz");
    ASSERT_TRUE(Template()->DoSave(path));
    theApp.ExitInstance();
    ForgetKeptFills();

    // Opened from the command line, as the file manager opens it.
    ASSERT_TRUE(Start({path}));
    ShowActive();
    CMainFrame* frame = theApp.m_pMainWnd;
    CCorvinView* view = theApp.m_pView;
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame->IsWorkingAhead(); }, 20000));
    const int count = theApp.m_docHeader.nObjectCount;
    ASSERT_EQ(count, 30);
    // The faces at the zooms a notch in and out, taken ahead: a paint at the document's
    // own zoom takes its 30 at most.
    EXPECT_GE(KeptFillsMade(), 2 * count) << "the notches were not painted ahead";
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(ShowsAsWholePaint(*view));
    // The first selection's redraw finds all of the memory of the image it paints on.
    const QImage& redraw = view->RedrawImage();
    ASSERT_FALSE(redraw.isNull());
    EXPECT_EQ(PagesNotInMemory(redraw.constBits(), static_cast<size_t>(redraw.sizeInBytes())), 0);

    // A click selects a node: the pictures of its marks were drawn ahead.
    const int sprites = MarkSpritesMade();
    const ObjectRecord& node = theApp.m_pObjects[5];
    const POINT c = view->CanvasToClient(POINT{node.xCenter, node.yCenter});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    QCoreApplication::processEvents();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, 5);
    EXPECT_EQ(MarkSpritesMade(), sprites) << "the selection's marks were not drawn ahead";
    EXPECT_TRUE(ShowsAsWholePaint(*view));

    // The scroll bars in the looks the notch gives them were drawn ahead too.
    const auto looksDrawn = [view] {
        return dynamic_cast<CKeptScrollBar&>(*view->horizontalScrollBar()).LooksDrawn()
            + dynamic_cast<CKeptScrollBar&>(*view->verticalScrollBar()).LooksDrawn();
    };
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    const int looks = looksDrawn();
    QWheelEvent wheel(QPointF(300, 200), view->viewport()->mapToGlobal(QPointF(300, 200)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(theApp.m_docHeader.fZoom, 1.0f);
    EXPECT_TRUE(ShowsAsWholePaint(*view));
    QCoreApplication::processEvents();
    EXPECT_EQ(looksDrawn(), looks) << "the notch's scroll bars were not drawn ahead";
}
