// Ribbon command 512 with the real library dialog: a plus object chosen in it is
// inserted in the middle of the view, and a library change redraws the view.
#include "ViewFixture.h"

#include "app/CanvasViewLink.h"
#include "app/CommandIds.h"
#include "app/FrameCommands.h"
#include "platform/DocumentBase.h"
#include "plus/PlusDlg.h"
#include "plus/PlusTemplates.h"
#include "view/CorvinView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Sends the ribbon command through a CFrameCommands linked to the fixture's view and works the
// library dialog that it opens. The command blocks while the dialog is modal, so RunWithLibrary
// queues the test's clicks beforehand and they run inside the dialog's event loop. Once the
// command has returned, the tests read the result from the global object records, the selection
// and the document's modified flag.
class PlusLibraryFrameTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_document);
        m_cmds = std::make_unique<CFrameCommands>();
        m_cmds->ConnectWork(CanvasViewWork(m_view.get()));
        ASSERT_EQ(ImportBuiltInAll(nullptr, 4), 4); // X01..X04
    }
    void TearDown() override
    {
        // The commands hold work made from the view's raw pointer, so they go before the base
        // class tears its part down.
        m_cmds.reset();
        ViewFixture::TearDown();
    }
    // Runs the command while fnUse works the library once it is open; a dialog still
    // open after that is closed, so that no test waits on it.
    void RunWithLibrary(const std::function<void(CPlusDlg&)>& fnUse)
    {
        bool used = false;
        // Must be queued before OnCommand, which does not return while the dialog is open; the
        // timer then fires in the dialog's own loop, with the captured locals still alive.
        QTimer::singleShot(0, [&] {
            if (auto* dlg = qobject_cast<CPlusDlg*>(QApplication::activeModalWidget())) {
                used = true;
                fnUse(*dlg);
                if (dlg->isVisible())
                    dlg->reject();
            }
        });
        m_cmds->OnCommand(ID_PLUS_BTN);
        // Stays false when the active modal widget was no CPlusDlg, so a command that opens no
        // library fails here.
        EXPECT_TRUE(used);
    }
    static QPoint CellCentre(const CPlusDlg& dlg, int n)
    {
        const RECT rc = dlg.GetCellRect(n);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    CDocumentBase m_document;
    std::unique_ptr<CFrameCommands> m_cmds;
};

TEST_F(PlusLibraryFrameTest, ADoubleClickedPlusObjectIsInsertedInTheMiddleOfTheView)
{
    ASSERT_TRUE(m_cmds->IsEnabled(ID_PLUS_BTN));
    RunWithLibrary([](CPlusDlg& dlg) { QTest::mouseDClick(&dlg, Qt::LeftButton, {}, CellCentre(dlg, 2)); });
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Rec(0).nShape, SHAPE_PLUS_BASE + 2);
    POINT centre{};
    m_view->GetViewCenter(centre);
    EXPECT_EQ((POINT{Rec(0).xCenter, Rec(0).yCenter}), centre);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(PlusLibraryFrameTest, ClosingInsertsNothingButKeepsTheLibrarysChanges)
{
    RunWithLibrary([](CPlusDlg& dlg) { dlg.OnCommand(1010); }); // Delete all
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 0);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(PlusLibraryFrameTest, DeletingAPlusObjectInUseCanShowItsUserInTheView)
{
    const int first = AddBlankNode(SHAPE_RECT, 100, 100, 40, 40);
    const int user = AddBlankNode(SHAPE_PLUS_BASE + 1, 300, 200, 40, 40);
    for (int k = 0; k < 15; ++k)
        Rec(user).anParam[k] = -1;
    // Another object starts as the selected and main one, so the checks below can only pass if the
    // command moved the selection.
    theApp.m_pObjectWork[first].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = first;
    m_messages.answerFor[30042] = IDYES;
    RunWithLibrary([](CPlusDlg& dlg) {
        // Entry 1 is the one the user node is drawn with, SHAPE_PLUS_BASE + 1. Answering Yes shows
        // that node instead of deleting, so the count stays at 4.
        dlg.m_nSelected = 1;
        dlg.OnCommand(1005);
    });
    EXPECT_EQ(theApp.m_docHeader.nPlusObjectCount, 4);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, user);
    EXPECT_EQ(SelectedObjects(), std::vector<int>{user});
}

} // namespace
