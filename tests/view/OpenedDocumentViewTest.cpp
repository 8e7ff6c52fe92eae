// A document saved to a file and opened by the editor at start-up: the main frame's
// central widget is the canvas view, and it shows the document's objects.
#include "RedrawLog.h"
#include "ViewFixture.h"
#include "WholePaintCheck.h"

#include "app/MainFrame.h"
#include "app/SingleDocTemplate.h"
#include "document/InsertTools.h"
#include "edit/KeyInput.h"
#include "view/MyEdit.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>

#include <QStringList>

namespace {

class OpenedDocumentViewTest : public ViewFixture {
protected:
    // The document as it stands saved to `path` and opened by the editor at start-up, its
    // window 1400 x 900 (the offscreen screen is small); null when that failed.
    CCorvinView* SaveAndStartOn(const QString& path)
    {
        if (!CCorvinDoc().OnSaveDocument(path))
            return nullptr;
        m_view.reset();
        if (!theApp.InitInstance(QStringList{QStringLiteral("tessaline"), path}))
            return nullptr;
        theApp.m_pMainWnd->resize(1400, 900);
        return theApp.m_pView;
    }

    // As SaveAndStartOn, the window then shown and left until what the editor makes ready
    // while the user looks at the document is done.
    CCorvinView* StartShownAndIdle(const QString& path)
    {
        CCorvinView* view = SaveAndStartOn(path);
        if (!view)
            return nullptr;
        theApp.m_pMainWnd->show();
        if (!QTest::qWaitForWindowExposed(theApp.m_pMainWnd))
            return nullptr;
        for (int i = 0; i < 40; ++i)
            SettleEvents();
        return view;
    }

    void TearDown() override
    {
        theApp.ExitInstance();
        ViewFixture::TearDown();
    }
};

} // namespace

TEST_F(OpenedDocumentViewTest, DocumentOpenedThroughTheFrameIsShownByItsCentralView)
{
    constexpr COLORREF kFill = 0x00C000;
    constexpr COLORREF kArc = 0xFF0000;
    const int rect = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    AsInserted(rect);
    Rec(rect).fillFace.nFillKind = FILL_SOLID;
    Rec(rect).fillFace.crFill = kFill;
    Rec(rect).crLine = 0;
    const int arc = AddArc(ARC_STRAIGHT, {0, 0}, {600, 300});
    Rec(arc).crLine = kArc;
    Rec(arc).nLineWidth = 3;
    Attach(arc, 0, rect, AUTO_END_POINT);
    theApp.m_docHeader.nGrid = 2;
    const QString path = TempPath(QStringLiteral("logo.tqz"));
    CCorvinDoc doc;
    ASSERT_TRUE(doc.OnSaveDocument(path));

    // Start the editor on the file, from an empty document.
    m_view.reset();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    ASSERT_TRUE(theApp.InitInstance(QStringList{QStringLiteral("tessaline"), path}));
    ASSERT_EQ(m_messages.Count(), 0);
    CMainFrame* frame = theApp.m_pMainWnd;
    ASSERT_NE(frame, nullptr);
    CCorvinView* view = theApp.m_pView;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->centralWidget(), static_cast<QWidget*>(view));
    EXPECT_EQ(theApp.GetDocument()->GetPathName(), path);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
    EXPECT_EQ(theApp.m_docHeader.nGrid, 2);
    frame->resize(1400, 900); // the offscreen screen is small
    QCoreApplication::sendPostedEvents();
    ASSERT_GE(view->viewport()->width(), 620);
    ASSERT_GE(view->viewport()->height(), 320);

    // What the window shows: the paint event's own drawing of the viewport.
    const QImage shown = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(PixelAt(shown, 300, 180), kFill);
    EXPECT_EQ(PixelAt(shown, 200, 180), 0u); // the rectangle's frame
    // The arc leaves the rectangle's outline towards (600, 300).
    EXPECT_EQ(PixelAt(shown, 450, 250), kArc);
    EXPECT_EQ(PixelAt(shown, 300, 300), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(shown, 0, 410), 0x7B5A48u); // the canvas frame
}

// The first click after a document is opened repaints only what it changed: a connector
// with a label, whose text is measured only when it is first drawn, does not count as
// changed because of that measure.
TEST_F(OpenedDocumentViewTest, FirstClickAfterOpeningRepaintsOnlyTheNodeClicked)
{
    const int clicked = AddNode(SHAPE_RECT, 150, 150, 60, 40);
    AsInserted(clicked);
    const int a = AddNode(SHAPE_ELLIPSE, 700, 150, 40, 30);
    AsInserted(a);
    const int b = AddNode(SHAPE_ELLIPSE, 900, 450, 40, 30);
    AsInserted(b);
    const int arc = AddArc(ARC_STRAIGHT, {700, 150}, {900, 450});
    Attach(arc, 0, a, AUTO_END_POINT);
    Attach(arc, 1, b, AUTO_END_POINT);
    SetText(arc, QStringLiteral("ラベル"));
    theApp.m_pObjects[arc].nFontSize = 12;
    CCorvinView* view = StartShownAndIdle(TempPath(QStringLiteral("label.tqz")));
    ASSERT_NE(view, nullptr);

    RedrawLog log;
    const float z = theApp.m_docHeader.fZoom;
    const POINT c = view->CanvasToClient(POINT{static_cast<int>(150 * z), static_cast<int>(150 * z)});
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    SettleEvents();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, clicked);
    ASSERT_FALSE(RedrawLog::Lines().isEmpty());
    for (const QString& line : RedrawLog::Lines())
        EXPECT_EQ(line.toStdString(), "limited: 1 parts");
}

// Shapes as the editor inserts them (with random colours in their faces and in the
// fills of the ornament and side patterns they do not draw): a click and a nudge repaint
// only what they changed, as in documents made any other way.
TEST_F(OpenedDocumentViewTest, ShapesInsertedWithTheToolsRepaintOnlyWhatChanged)
{
    CCorvinView* view = StartShownAndIdle(TempPath(QStringLiteral("empty.tqz")));
    ASSERT_NE(view, nullptr);
    const auto client = [view](int x, int y) {
        const POINT c = view->CanvasToClient(POINT{x, y});
        return QPoint(c.x, c.y);
    };
    for (const QRect& box : {QRect(250, 120, 150, 100), QRect(500, 300, 150, 100)}) {
        theApp.m_nInsertTool = TOOL_RECT;
        QTest::mousePress(view->viewport(), Qt::LeftButton, Qt::NoModifier, client(box.left(), box.top()));
        SendMouseMove(view->viewport(), client(box.center().x(), box.center().y()));
        SendMouseMove(view->viewport(), client(box.right(), box.bottom()));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, client(box.right(), box.bottom()));
        SettleEvents();
        QTest::keyClick(view->viewport(), Qt::Key_Escape);
        SettleEvents();
    }
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 2);
    ASSERT_EQ(Rec(0).fillFace.nFillKind, FILL_LIGHT_RANDOM);
    SettleEvents();

    RedrawLog log;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, client(325, 170));
    SettleEvents();
    ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
    const int x = Rec(0).xCenter;
    QTest::keyClick(view->viewport(), Qt::Key_Right);
    SettleEvents();
    ASSERT_EQ(Rec(0).xCenter, x + KEY_NUDGE_STEP);
    ASSERT_FALSE(RedrawLog::Lines().isEmpty());
    for (const QString& line : RedrawLog::Lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("limited:"))) << line.toStdString();
}

// A text typed into the canvas but not yet stored goes into the document when it is saved,
// and counts as a change when the editor asks whether to save before a new document.
TEST_F(OpenedDocumentViewTest, TextTypedInPlaceIsStoredBeforeSavingOrAsking)
{
    const int rect = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    AsInserted(rect);
    const QString path = TempPath(QStringLiteral("typed.tqz"));
    CCorvinView* view = SaveAndStartOn(path);
    ASSERT_NE(view, nullptr);
    QCoreApplication::sendPostedEvents();

    ASSERT_TRUE(view->BeginInPlaceEdit(rect));
    QTest::keyClicks(view->m_pEdit, QStringLiteral("typed"));
    ASSERT_TRUE(theApp.GetDocument()->OnSaveDocument(path));
    EXPECT_EQ(view->m_pEdit, nullptr) << "the save closed the editor";
    EXPECT_STREQ(theApp.m_pObjects[rect].szText, "typed");
    theApp.m_pObjects[rect].szText[0] = '\0';
    ASSERT_TRUE(CCorvinDoc().OnOpenDocument(path));
    EXPECT_STREQ(theApp.m_pObjects[rect].szText, "typed") << "the file holds the typed text";

    theApp.GetDocument()->SetModifiedFlag(false);
    ASSERT_TRUE(view->BeginInPlaceEdit(rect));
    QTest::keyClicks(view->m_pEdit, QStringLiteral("!"));
    m_messages.answer = IDNO;
    EXPECT_TRUE(theApp.m_pDocTemplate->SaveModified());
    EXPECT_TRUE(m_messages.Has(30113)) << "the typed text is a change worth asking about";
}

// A character Shift-JIS cannot hold, typed into the canvas: going back to the text stops
// the save and the question about the document, and the file stays as it was.
TEST_F(OpenedDocumentViewTest, GoingBackToATypedTextStopsTheSaveAndTheQuestion)
{
    const int rect = AddNode(SHAPE_RECT, 300, 200, 100, 50);
    AsInserted(rect);
    const QString path = TempPath(QStringLiteral("typed.tqz"));
    ASSERT_TRUE(CCorvinDoc().OnSaveDocument(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    m_view.reset();
    ASSERT_TRUE(theApp.InitInstance(QStringList{QStringLiteral("tessaline"), path}));
    CCorvinView* view = theApp.m_pView;
    ASSERT_NE(view, nullptr);

    ASSERT_TRUE(view->BeginInPlaceEdit(rect));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("ロゴ😀"));
    QApplication::sendEvent(view->m_pEdit, &commit);
    m_messages.answerFor[30330] = IDNO;
    EXPECT_FALSE(theApp.GetDocument()->OnSaveDocument(path));
    EXPECT_FALSE(theApp.m_pDocTemplate->SaveModified()) << "as if cancelled";
    EXPECT_EQ(m_messages.Count(), 2);
    EXPECT_FALSE(m_messages.Has(30113));
    ASSERT_NE(view->m_pEdit, nullptr);
    EXPECT_EQ(view->m_pEdit->toPlainText(), QString::fromUtf8("ロゴ😀"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    file.close();

    m_messages.answerFor[30330] = IDYES;
    ASSERT_TRUE(theApp.GetDocument()->OnSaveDocument(path));
    EXPECT_EQ(view->m_pEdit, nullptr);
    ASSERT_TRUE(CCorvinDoc().OnOpenDocument(path));
    EXPECT_EQ(QByteArray(theApp.m_pObjects[rect].szText), Sjis::FromUnicode(QString::fromUtf8("ロゴ😀")));
}
