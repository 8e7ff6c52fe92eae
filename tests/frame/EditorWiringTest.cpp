// The running editor's own wiring: every hook between frame, view, document and dialogs
// is connected, and what travels through them reaches the canvas (text-rectangle mode
// after text separation, the arrow in edit mode, Esc and a finished insert leaving the
// insert tool and its guide).
#include "FrameTestSupport.h"
#include "HookSlots.h"

#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "app/MainFrame.h"
#include "imaging/GazouDlg.h"
#include "plus/ObjEditDlg.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QImage>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The image popup's processing command (the view's own command numbers clash with the
// frame's, so only this one is named here).
constexpr int ID_POPUP_IMAGE_PROCESSING = 967;

// The status bar text expected while an insert tool is chosen. It is UTF-8, so the tests convert
// it with fromUtf8 before comparing.
const char* const INSERT_GUIDE = "ビューをドラッグ＆ドロップして挿入するオブジェクトの大きさを指定してください";

class EditorWiringTest : public FrameTest {
protected:
    void SetUp() override
    {
        // Must come before Start, because it prepares the settings and replaces the modal print
        // and export dialogs.
        FrameTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // m_frame and m_view without checking them again.
        ASSERT_TRUE(Start());
        m_frame = theApp.m_pMainWnd;
        m_view = theApp.m_pView;
        ASSERT_NE(m_frame, nullptr);
        ASSERT_NE(m_view, nullptr);
    }
    CFrameCommands& Commands() const { return *m_frame->GetCommands(); }
    QString StatusText() const { return m_frame->statusBar()->currentMessage(); }
    // A left-button drag on the canvas between two client points.
    void DragOnCanvas(QPoint from, QPoint to)
    {
        QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
        // Two moves give the drag a position on the way: from (100, 100) to (220, 180), the first
        // goes to (160, 140).
        SendMouseMove(m_view->viewport(), (from + to) / 2);
        SendMouseMove(m_view->viewport(), to);
        QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    }

    // Both pointers are borrowed from theApp after Start; the fixture never deletes them.
    CMainFrame* m_frame = nullptr;
    CCorvinView* m_view = nullptr;
};

using Names = std::vector<std::string>;

TEST_F(EditorWiringTest, TheEditorLeavesNoHookOfItsFrameViewOrDocumentEmpty)
{
    // Comparing with an empty list, not just testing a flag, lets a failure print the entries that
    // EmptySlots returned.
    EXPECT_EQ(EmptySlots(Commands().Work()), Names{});
    EXPECT_EQ(EmptySlots(m_view->GetInsertLink()), Names{});
    EXPECT_EQ(EmptySlots(m_view->GetHoverLink()), Names{});
    EXPECT_EQ(EmptySlots(m_view->GetDropLink()), Names{});
    // These hooks belong to the classes, not to an instance, so no dialog has to be opened to
    // check them. They are listed by hand, so a new one needs its own line here.
    EXPECT_TRUE(CCorvinView::s_fnSaveImageObject);
    EXPECT_TRUE(CCorvinView::s_fnRunImageProcessing);
    EXPECT_TRUE(CCorvinView::s_fnSaveDecoTextImage);
    EXPECT_TRUE(CCorvinDoc::s_fnResetView);
    EXPECT_TRUE(CCorvinDoc::s_fnStoreScrollPosition);
    EXPECT_TRUE(CCorvinDoc::s_fnCommitEdits);
    EXPECT_TRUE(CGazouDlg::Hooks().fnShowManual);
    EXPECT_TRUE(CGazouDlg::Hooks().fnHideManual);
    EXPECT_TRUE(CGazouDlg::Hooks().fnOpenExplorer);
    EXPECT_TRUE(CObjEditDlg::Hooks().fnShowManual);
    EXPECT_TRUE(CObjEditDlg::Hooks().fnHideManual);
}

TEST_F(EditorWiringTest, TextSeparationPutsTheCanvasIntoTextRectangleModeWhereFlipsAreOff)
{
    PutPlainNodes(1);
    std::strcpy(theApp.m_pObjects[0].szText, "abc");
    // The selection is kept in two places, the flag in the work record and nMainSel; PutPlainNodes
    // leaves the latter at -1, so both are set.
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 0;
    // Flips must be enabled and the mode off beforehand, or the checks after the command would
    // prove nothing.
    ASSERT_TRUE(Commands().IsEnabled(ID_REVERSE_H));
    ASSERT_FALSE(m_view->m_bTextRectSelected);

    m_frame->OnCommand(ID_TEXT_SEPARATE);
    EXPECT_TRUE(theApp.m_pObjects[0].bTextSeparate);
    EXPECT_TRUE(m_view->m_bTextRectSelected);
    EXPECT_FALSE(Commands().IsEnabled(ID_REVERSE_H));
    EXPECT_FALSE(Commands().IsEnabled(ID_REVERSE_V));
}

TEST_F(EditorWiringTest, EditModeShowsTheArrowOverTheCanvas)
{
    m_frame->OnCommand(ID_TOOL_BASE + TOOL_RECT);
    // A cross is planted by hand, so that the arrow found afterwards can only have come from the
    // command.
    m_view->viewport()->setCursor(Qt::CrossCursor);
    m_frame->OnCommand(ID_ADD00_BTN);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_EQ(m_view->viewport()->cursor().shape(), m_view->m_ahCursor[0].shape());
    // Guards the comparison above, which would also pass with the cursor unchanged if
    // m_ahCursor[0] were a cross itself.
    EXPECT_NE(m_view->viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(EditorWiringTest, EscLeavesTheInsertToolSoTheNextDragSelectsInsteadOfInserting)
{
    // The Esc key is sent to the frame, which has to be the active window for its keys to work.
    ShowActive();
    m_frame->OnCommand(ID_TOOL_BASE + TOOL_RECT);
    ASSERT_EQ(theApp.m_nInsertTool, TOOL_RECT);
    ASSERT_EQ(StatusText(), QString::fromUtf8(INSERT_GUIDE));

    QTest::keyClick(m_frame, Qt::Key_Escape);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_TRUE(StatusText().isEmpty());
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);

    // The same drag inserts one object in the next test, where the tool is still chosen; here the
    // count must stay 0.
    DragOnCanvas(QPoint(100, 100), QPoint(220, 180));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
}

TEST_F(EditorWiringTest, AFinishedInsertTakesTheToolAndItsGuideAway)
{
    ShowActive();
    m_frame->OnCommand(ID_TOOL_BASE + TOOL_RECT);
    ASSERT_EQ(StatusText(), QString::fromUtf8(INSERT_GUIDE));
    // Planted so that the last check shows the insert replaced the cursor.
    m_view->viewport()->setCursor(Qt::CrossCursor);

    DragOnCanvas(QPoint(100, 100), QPoint(220, 180));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    // Only the guide has to be gone; the status bar may show some other text after the insert.
    EXPECT_NE(StatusText(), QString::fromUtf8(INSERT_GUIDE));
    EXPECT_NE(m_view->viewport()->cursor().shape(), Qt::CrossCursor);
}

TEST_F(EditorWiringTest, TheGuideStandingWhenTheImageDialogOpensLeavesWithIt)
{
    PutPlainNodes(1);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(qRgb(200, 100, 0));
    // Set after PutPlainNodes, which zeroes the whole record and would wipe the shape and the
    // picture.
    theApp.m_pObjects[0].nShape = SHAPE_IMAGE;
    theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 0;
    const QString guide = QStringLiteral("辺をクリックしてプロパティを表示し、各種設定変更ができます");
    // The ribbon's button and the image popup's command.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"ribbon", [this] { m_frame->OnCommand(ID_GAZOU_BTN); }},
        {"popup", [this] { m_view->OnCommand(ID_POPUP_IMAGE_PROCESSING); }},
    };
    for (const auto& [name, fnOpen] : routes) {
        SCOPED_TRACE(name);
        // Each round puts the guide up afresh, since the round before ended with the status text
        // cleared.
        emit m_view->informationText(guide, true);
        ASSERT_EQ(StatusText(), guide);
        bool bShown = false;
        // Queued before the dialog opens, because fnOpen does not return while the modal dialog
        // runs. The dialog's own event loop fires the timer, which notes the dialog and closes it,
        // letting fnOpen return.
        QTimer::singleShot(0, qApp, [&bShown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                bShown = true;
                modal->close();
            }
        });
        fnOpen();
        // Without this, a route that opened no dialog but cleared the text would pass unnoticed.
        EXPECT_TRUE(bShown);
        EXPECT_TRUE(StatusText().isEmpty());
    }
}

} // namespace
