// The plus-object editor's window: opening, closing, counters, settings, keys, menus and
// the timed displays, through its widgets on the offscreen platform.
#include "PlusTestSupport.h"
#include "UnkeptCharacterCases.h"
#include "platform/ColorPickButton.h"
#include "platform/Profile.h"
#include "platform/UnkeptText.h"
#include "plus/ObjEditDlg.h"
#include "plus/ObjEditRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// The profile section that holds the editor's display settings. Tests write to it before opening
// an editor and read it back afterwards.
const QString kSection = QStringLiteral("ObjEdit");

// Tests get an editor from Open, drive it through its controls' ids and read the result from its
// public members, its labels and the recorded messages.
class ObjEditDlgTest : public DocumentTest {
protected:
    // The hooks are shared by all editors, and a test may set ones that capture its local
    // variables by reference. They are cleared here so that no later editor calls into a finished
    // test.
    void TearDown() override
    {
        CObjEditDlg::Hooks() = {};
        DocumentTest::TearDown();
    }

    // An editor on a figure of the given points (none: it starts with its default block).
    std::unique_ptr<CObjEditDlg> Open(std::initializer_list<POINT> points = {}, bool bShow = true)
    {
        // Points have to be in place before OnInitDialog, which adds the default block only to an
        // empty figure.
        auto dlg = std::make_unique<CObjEditDlg>();
        for (const POINT& p : points)
            dlg->m_ptPoints[dlg->m_nPoints++] = p;
        // The name goes in before OnInitDialog as well, so that it reaches the edit. Later tests
        // take "heart" in m_strName as the sign that nothing was accepted.
        dlg->m_strName = QStringLiteral("heart");
        EXPECT_TRUE(dlg->OnInitDialog());
        if (bShow) {
            // Visibility, focus and key tests need a window that is really up. A test that only
            // reads the state after OnInitDialog can pass false.
            dlg->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
        }
        return dlg;
    }
    // The cast is unchecked, here and in the helpers below, so the id must belong to a control of
    // that type.
    static QString Text(CObjEditDlg& dlg, int nID) { return static_cast<QLabel*>(dlg.GetDlgItem(nID))->text(); }
    static QLineEdit* NameEdit(CObjEditDlg& dlg) { return static_cast<QLineEdit*>(dlg.GetDlgItem(1000)); }
    static QWidget* Canvas(CObjEditDlg& dlg) { return dlg.GetDlgItem(1008); }
    // click() does nothing on a disabled button, so a step through it also depends on the button
    // being enabled.
    static void Click(CObjEditDlg& dlg, int nID) { static_cast<QAbstractButton*>(dlg.GetDlgItem(nID))->click(); }
    // Every command id of a menu, its submenus' included.
    static std::set<int> Ids(QMenu& menu)
    {
        // Separators and the entries that open a submenu are left out. A set drops duplicates, so
        // an id found twice would not show.
        std::set<int> ids;
        for (QAction* action : menu.actions()) {
            if (action->menu()) {
                const std::set<int> inner = Ids(*action->menu());
                ids.insert(inner.begin(), inner.end());
            } else if (!action->isSeparator()) {
                ids.insert(action->data().toInt());
            }
        }
        return ids;
    }
    static QAction* Action(QMenu& menu, int nID)
    {
        // Searches depth first and returns the first entry with the id, or nullptr when the menu
        // has none.
        for (QAction* action : menu.actions()) {
            if (action->menu()) {
                if (QAction* inner = Action(*action->menu(), nID))
                    return inner;
            } else if (!action->isSeparator() && action->data().toInt() == nID) {
                return action;
            }
        }
        return nullptr;
    }
    // Two changes the figure can undo.
    static void TwoChanges(CObjEditDlg& dlg)
    {
        // PushUndo stores the state before the change, so it has to come first. On the default
        // block x of point 1 goes 600, 601, 602, with two undo steps.
        for (int change = 1; change <= 2; ++change) {
            dlg.PushUndo();
            dlg.m_ptPoints[1].x = 600 + change;
        }
    }
};

TEST_F(ObjEditDlgTest, OpensOnTheDefaultBlockWithPointZeroAsMainPoint)
{
    auto dlg = Open();
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("オブジェクト・エディタ"));
    ASSERT_EQ(dlg->m_nPoints, 6);
    const POINT expected[6] = {{500, 500}, {600, 600}, {400, 600}, {500, 500}, {500, 500}, {500, 500}};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dlg->m_ptPoints[i], expected[i]);
    EXPECT_EQ(dlg->m_nMainPoint, 0);
    EXPECT_TRUE(dlg->m_abSelected[0]);
    // The main point alone does not make its block the selected one.
    EXPECT_EQ(dlg->m_nSelBlock, -1);
    EXPECT_EQ(Text(*dlg, 330), QStringLiteral("(6 / 240)"));
    // The other two counters keep their first texts until the selection changes.
    EXPECT_EQ(Text(*dlg, 331), QStringLiteral("(100,100)"));
    EXPECT_EQ(Text(*dlg, 332), QStringLiteral("(999)"));
    // Undo (1013) and redo (1020) are grey while there is nothing to take back or repeat.
    EXPECT_FALSE(dlg->GetDlgItem(1013)->isEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(1020)->isEnabled());
    EXPECT_EQ(NameEdit(*dlg)->text(), QStringLiteral("heart"));
    // The opening size is also the smallest one.
    EXPECT_EQ(dlg->minimumSize(), dlg->size());
}

TEST_F(ObjEditDlgTest, EveryControlOfTheDialogExistsWithItsTip)
{
    auto dlg = Open();
    const int ids[] = {1, 2, 1008, 1000, 1021, 1022, 1024, 1032, 1033, 1025, 1026, 1027, 1028, 1029, 1030,
                       1031, 330, 331, 332, 1009, 1006, 1007, 1034, 1035, 1036, 1010, 1037, 1038, 1004,
                       1005, 1011, 1013, 1020, 1023, 1019, 1039};
    for (int nID : ids)
        EXPECT_NE(dlg->GetDlgItem(nID), nullptr) << nID;
    EXPECT_EQ(dlg->GetDlgItem(1)->toolTip(), QStringLiteral("編集内容を保存して終了します"));
    EXPECT_EQ(dlg->GetDlgItem(1013)->toolTip(), QStringLiteral("【アンドゥ】元に戻す(Ctrl + Z)"));
    EXPECT_EQ(static_cast<QAbstractButton*>(dlg->GetDlgItem(1019))->text(), QStringLiteral("確認(&W)"));
    // Every button listed here must have a picture; a null icon means that its image was not
    // found.
    for (int nID : {1, 2, 1006, 1007, 1009, 1010, 1013, 1019, 1020, 1034, 1035, 1036, 1037, 1038, 1039})
        EXPECT_FALSE(static_cast<QAbstractButton*>(dlg->GetDlgItem(nID))->icon().isNull()) << nID;
    // The spin boxes carry the ranges of the settings, so the largest value of 10 is also what a
    // stored 40 is cut to in DisplaySettingsAreReadAndWritten.
    EXPECT_EQ(static_cast<QSpinBox*>(dlg->GetDlgItem(1022))->minimum(), 1);
    EXPECT_EQ(static_cast<QSpinBox*>(dlg->GetDlgItem(1022))->maximum(), 10);
    EXPECT_EQ(static_cast<QSpinBox*>(dlg->GetDlgItem(1033))->minimum(), 3);
    EXPECT_EQ(static_cast<QSpinBox*>(dlg->GetDlgItem(1033))->maximum(), 10);
}

TEST_F(ObjEditDlgTest, CountersFollowTheSelection)
{
    // A closed block of 6 points and one loose point: counter 330 counts all 7, while 332 gives
    // the 6 of the selected block.
    auto dlg = Open({{100, 200}, {300, 40}, {7, 8}, {100, 200}, {100, 200}, {100, 200}, {5, 5}});
    EXPECT_EQ(Text(*dlg, 330), QStringLiteral("(7 / 240)"));
    dlg->m_nSelBlock = 0;
    // Members written directly do not refresh the labels, so the test makes the call itself.
    dlg->UpdateSelectionInfo();
    EXPECT_EQ(Text(*dlg, 331), QStringLiteral("(100, 200)"));
    EXPECT_EQ(Text(*dlg, 332), QStringLiteral("(6)"));
    EXPECT_TRUE(dlg->GetDlgItem(1006)->isEnabled());
    // A control point as the main point: no points are added or deleted beside it.
    dlg->m_nMainPoint = 2;
    dlg->UpdateSelectionInfo();
    // Coordinates are padded to three places: 7 and 8 take as much room as 100 and 200.
    EXPECT_EQ(Text(*dlg, 331), QStringLiteral("(  7,   8)"));
    for (int nID : {1009, 1006, 1007})
        EXPECT_FALSE(dlg->GetDlgItem(nID)->isEnabled()) << nID;
    // ClearSelection refreshes the labels by itself, so no UpdateSelectionInfo follows.
    ASSERT_TRUE(dlg->ClearSelection());
    EXPECT_EQ(Text(*dlg, 331), QString());
    EXPECT_EQ(Text(*dlg, 332), QString());
}

TEST_F(ObjEditDlgTest, DisplaySettingsAreReadAndWritten)
{
    // The settings are stored before Open because the editor reads them as it opens. The colour is
    // kept as decimal text, and 255 is pure red because red is the lowest byte.
    Profile::WriteString(kSection, QStringLiteral("refLine"), QStringLiteral("255"));
    Profile::WriteInt(kSection, QStringLiteral("Futosa"), 3);
    Profile::WriteInt(kSection, QStringLiteral("PosR"), 40); // out of range: the largest
    Profile::WriteInt(kSection, QStringLiteral("Expand"), 2);
    auto dlg = Open();
    EXPECT_EQ(dlg->m_crLine, 255u);
    EXPECT_EQ(dlg->m_nLineWidth, 3);
    EXPECT_EQ(dlg->m_nPointSize, 10);
    // Member and spin box must agree after loading, so the limited 10 is shown and not the stored
    // 40.
    EXPECT_EQ(dlg->m_spinLineWidth->value(), 3);
    EXPECT_EQ(dlg->m_spinPointSize->value(), 10);
    EXPECT_TRUE(dlg->m_btnExpand[2]->isChecked());
    EXPECT_EQ(dlg->m_btnLineColor->GetColor(), 255u);

    // Each change goes to the member and to the profile at once; the values are read back below
    // while the editor is still open.
    dlg->m_spinLineWidth->setValue(5);
    dlg->m_spinPointSize->setValue(4);
    dlg->m_btnExpand[1]->click();
    EXPECT_EQ(dlg->m_nLineWidth, 5);
    EXPECT_EQ(dlg->m_nPointSize, 4);
    EXPECT_EQ(dlg->m_nExpandMode, 1);
    EXPECT_EQ(Profile::GetInt(kSection, QStringLiteral("Futosa"), 0), 5);
    EXPECT_EQ(Profile::GetInt(kSection, QStringLiteral("PosR"), 0), 4);
    EXPECT_EQ(Profile::GetInt(kSection, QStringLiteral("Expand"), 0), 1);
}

TEST_F(ObjEditDlgTest, ExpandModeRadioFollowsTheSetting)
{
    struct Case {
        // A stored mode outside 0..2 falls back to the first radio. It is not cut to the nearest
        // value as PosR is: 7 gives 0, not 2.
        int stored, checked;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Profile::WriteInt(kSection, QStringLiteral("Expand"), c.stored);
        // Not shown, because the radio is already set by OnInitDialog.
        auto dlg = Open({}, false);
        EXPECT_TRUE(dlg->m_btnExpand[c.checked]->isChecked());
    }
}

TEST_F(ObjEditDlgTest, ColourButtonsSetTheOutlineAndThePalette)
{
    auto dlg = Open();
    dlg->m_btnLineColor->ChoosePaletteColor(5); // red
    EXPECT_EQ(dlg->m_crLine, RGB(255, 0, 0));
    // RGB(255, 0, 0) as a number is 255 + 0 * 256 + 0 * 65536.
    EXPECT_EQ(Profile::GetString(kSection, QStringLiteral("refLine")), QStringLiteral("255"));
    dlg->m_btnPalette[2]->ChoosePaletteColor(14); // blue
    EXPECT_EQ(dlg->m_crPalette[2], RGB(0, 0, 255));
    // A colour the figure changes by itself shows on its button at the next redraw.
    dlg->m_crPalette[6] = RGB(1, 2, 3);
    // The button is brought up to date as part of the redraw, so code that changes m_crPalette has
    // to call RedrawCanvas before the button matches.
    dlg->RedrawCanvas();
    EXPECT_EQ(dlg->m_btnPalette[6]->GetColor(), RGB(1, 2, 3));
}

TEST_F(ObjEditDlgTest, OkChecksTheNameLength)
{
    // The limit is 20 bytes in Shift_JIS, not 20 characters: ten kana of two bytes fit, and one
    // more letter makes 21. In UTF-8 the same kana would already take 30.
    struct Case {
        const char* name;
        int message; // 0: accepted
    } cases[] = {{"", 30311},
                 {"あいうえおかきくけこ", 0},   // 20 bytes
                 {"あいうえおかきくけこa", 30315}, // 21 bytes
                 {"12345678901234567890", 0},
                 {"123456789012345678901", 30315}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_messages.messages.clear();
        // Each case opens a fresh editor, since an accepted one has closed.
        auto dlg = Open();
        NameEdit(*dlg)->setText(QString::fromUtf8(c.name));
        Click(*dlg, 1);
        if (c.message == 0) {
            EXPECT_EQ(m_messages.Count(), 0);
            EXPECT_EQ(dlg->result(), QDialog::Accepted);
            EXPECT_EQ(dlg->m_strName, QString::fromUtf8(c.name));
            EXPECT_FALSE(dlg->isVisible());
        } else {
            ASSERT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(m_messages.messages[0].id, c.message);
            EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
            // Only the length message carries a detail, the limit itself; an empty name gives
            // none.
            EXPECT_EQ(m_messages.messages[0].detail,
                      c.message == 30315 ? QStringLiteral("最大長 20バイト\n") : QString());
            EXPECT_TRUE(dlg->isVisible());
            // A refused OK leaves the old name in m_strName, although the edit already holds the
            // new text.
            EXPECT_EQ(dlg->m_strName, QStringLiteral("heart"));
        }
    }
}

TEST_F(ObjEditDlgTest, ANameWithCharactersShiftJisCannotHoldAsksFirst)
{
    // An empty unkept marks a text that Shift_JIS holds completely: no question is asked, and both
    // answers must end the same way.
    for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
        SCOPED_TRACE(c.text.toStdString());
        for (const int answer : {IDNO, IDYES}) {
            m_messages.messages.clear();
            // answerFor sets the reply to this one message id.
            m_messages.answerFor[30330] = answer;
            auto dlg = Open();
            NameEdit(*dlg)->clear();
            // The text arrives as an input method commit, the way Japanese input delivers it. The
            // edit is cleared first because a commit inserts at the cursor.
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(NameEdit(*dlg), &commit);
            Click(*dlg, 1);
            // The editor stays open in one case only: the question was asked and answered with No.
            const bool back = !c.unkept.isEmpty() && answer == IDNO;
            EXPECT_EQ(m_messages.Count(), c.unkept.isEmpty() ? 0 : 1);
            if (!c.unkept.isEmpty()) {
                EXPECT_EQ(m_messages.messages[0].id, 30330);
                EXPECT_EQ(m_messages.messages[0].detail, UnkeptCharactersDetail(c.unkept));
            }
            EXPECT_EQ(dlg->isVisible(), back);
            // After Yes, m_strName takes the text whole, the characters in question included.
            EXPECT_EQ(dlg->m_strName, back ? QStringLiteral("heart") : c.text);
            EXPECT_EQ(NameEdit(*dlg)->text(), c.text);
            if (back) {
                // After No the focus is back in the name edit, ready for a correction.
                EXPECT_EQ(dlg->focusWidget(), NameEdit(*dlg));
            }
        }
    }
}

TEST_F(ObjEditDlgTest, CancelAsksOnlyWhenSomethingCanBeUndoneOrRedone)
{
    // The last case undoes both changes, so only redo steps are left; the question still comes,
    // because closing would lose them.
    struct Case {
        const char* what;
        int undos, redos;
        int answer;
        bool asked, stays, accepted;
    } cases[] = {
        {"nothing changed", 0, 0, IDYES, false, false, false},
        {"a change, Cancel", 2, 0, IDCANCEL, true, true, false},
        {"a change, No", 2, 0, IDNO, true, false, false},
        {"a change, Yes", 2, 0, IDYES, true, false, true},
        {"only a redo, No", 2, 2, IDNO, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.messages.clear();
        // This is the answer to every message that has no entry of its own in answerFor.
        m_messages.answer = c.answer;
        auto dlg = Open();
        if (c.undos)
            TwoChanges(*dlg);
        for (int i = 0; i < c.redos; ++i)
            dlg->OnUndo();
        Click(*dlg, 2);
        EXPECT_EQ(m_messages.Has(30113), c.asked);
        if (c.asked) {
            EXPECT_EQ(m_messages.messages[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
        }
        EXPECT_EQ(dlg->isVisible(), c.stays);
        if (!c.stays) {
            // Yes ends the editor as OK does, so its result is Accepted although Cancel was
            // clicked.
            EXPECT_EQ(dlg->result(), c.accepted ? QDialog::Accepted : QDialog::Rejected);
        }
    }
}

TEST_F(ObjEditDlgTest, YesOnCancelStillChecksTheName)
{
    // Yes goes through the same name check as OK. The empty name gives 30311 after the question,
    // and the editor stays open with its changes.
    m_messages.answer = IDYES;
    auto dlg = Open();
    TwoChanges(*dlg);
    NameEdit(*dlg)->clear();
    Click(*dlg, 2);
    EXPECT_TRUE(m_messages.Has(30113));
    EXPECT_TRUE(m_messages.Has(30311));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(ObjEditDlgTest, EscAndTheCloseBoxAskLikeCancel)
{
    // Answering Cancel keeps the editor open, so Esc and the close box can be tried one after the
    // other on the same window.
    m_messages.answer = IDCANCEL;
    auto dlg = Open();
    TwoChanges(*dlg);
    // The key is sent to the canvas, not the dialog, so Esc must work from a child control.
    QTest::keyClick(Canvas(*dlg), Qt::Key_Escape);
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_TRUE(dlg->isVisible());
    // close() has to ask as well and may be refused: the second message is counted and the window
    // is still there.
    dlg->close();
    EXPECT_EQ(m_messages.Count(), 2);
    EXPECT_TRUE(dlg->isVisible());
    m_messages.answer = IDNO;
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
}

TEST_F(ObjEditDlgTest, TwelveChangesLeaveNineUndosByTheKeys)
{
    auto dlg = Open();
    // x holds the number of the change, so its value tells which state an undo has reached.
    for (int change = 1; change <= 12; ++change) {
        dlg->PushUndo();
        dlg->m_ptPoints[1].x = change;
    }
    EXPECT_TRUE(dlg->GetDlgItem(1013)->isEnabled());
    EXPECT_FALSE(dlg->GetDlgItem(1020)->isEnabled());
    // The name edit would keep Ctrl+Z for its own typing, so the canvas gets the focus.
    Canvas(*dlg)->setFocus();
    // Three more presses than there are steps: the extra ones must do nothing.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(Canvas(*dlg), Qt::Key_Z, Qt::ControlModifier);
    // Nine snapshots are kept, so twelve changes can be taken back only to 12 - 9 = 3.
    EXPECT_EQ(dlg->m_ptPoints[1].x, 3);
    EXPECT_EQ(dlg->m_nUndoSteps, 0);
    // Each undo leaves one redo step, and the presses without effect add none.
    EXPECT_EQ(dlg->m_nRedoSteps, 9);
    EXPECT_FALSE(dlg->GetDlgItem(1013)->isEnabled());
    EXPECT_TRUE(dlg->GetDlgItem(1020)->isEnabled());
    QTest::keyClick(Canvas(*dlg), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_ptPoints[1].x, 4);
    // The buttons do the same.
    Click(*dlg, 1013);
    EXPECT_EQ(dlg->m_ptPoints[1].x, 3);
    Click(*dlg, 1020);
    EXPECT_EQ(dlg->m_ptPoints[1].x, 4);
}

TEST_F(ObjEditDlgTest, CtrlZInTheNameEditUndoesTheTypingNotTheFigure)
{
    auto dlg = Open();
    // Gives the figure two steps that a misdirected Ctrl+Z would take.
    TwoChanges(*dlg);
    QLineEdit* edit = NameEdit(*dlg);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("star"));
    ASSERT_EQ(edit->text(), QStringLiteral("star"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_nUndoSteps, 2);
    EXPECT_EQ(dlg->m_ptPoints[1].x, 602);
    // How much of the typing one undo removes is up to the edit, so only a difference is required.
    EXPECT_NE(edit->text(), QStringLiteral("star"));
    // Delete and B are letters of the name too.
    edit->clear();
    // Elsewhere in the editor B and D are commands 577 and 578; while the name has the focus they
    // must arrive as text.
    QTest::keyClicks(edit, QStringLiteral("BD"));
    EXPECT_EQ(edit->text(), QStringLiteral("BD"));
}

TEST_F(ObjEditDlgTest, KeyTableMapsKeysToCommands)
{
    // Command 0 means that the key is no editor key. Left gives 451 with and without Ctrl, so the
    // id alone does not tell a large step from a small one. The keypad flag is ignored for arrows,
    // while Alt, or Shift with Delete, makes the key no command.
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int command;
    } cases[] = {
        {Qt::Key_Z, Qt::ControlModifier, 336},   {Qt::Key_Y, Qt::ControlModifier, 337},
        {Qt::Key_A, Qt::ControlModifier, 347},   {Qt::Key_C, Qt::ControlModifier, 656},
        {Qt::Key_V, Qt::ControlModifier, 655},   {Qt::Key_Delete, Qt::NoModifier, 572},
        {Qt::Key_Left, Qt::NoModifier, 451},     {Qt::Key_Left, Qt::ControlModifier, 451},
        {Qt::Key_Right, Qt::KeypadModifier, 452}, {Qt::Key_Up, Qt::ControlModifier, 453},
        {Qt::Key_Down, Qt::NoModifier, 454},     {Qt::Key_Tab, Qt::NoModifier, 584},
        {Qt::Key_Backtab, Qt::ShiftModifier, 585}, {Qt::Key_B, Qt::NoModifier, 577},
        {Qt::Key_D, Qt::NoModifier, 578},        {Qt::Key_Z, Qt::NoModifier, 0},
        {Qt::Key_B, Qt::ControlModifier, 0},     {Qt::Key_Left, Qt::AltModifier, 0},
        {Qt::Key_Delete, Qt::ShiftModifier, 0},  {Qt::Key_X, Qt::ControlModifier, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CObjEditDlg::TranslateAccelerator(c.key, c.mods), c.command) << c.key << " " << c.mods;
}

TEST_F(ObjEditDlgTest, EditingKeysReachTheEditorBeforeAnyControl)
{
    auto dlg = Open();
    // An arrow on a radio button does not pick the next radio; Tab does not move the focus.
    dlg->m_btnExpand[0]->setFocus();
    // The starting state is asserted, since otherwise a radio that was never checked could not
    // show whether the arrow moved the choice.
    ASSERT_TRUE(dlg->m_btnExpand[0]->isChecked());
    // By default Qt moves the choice within a radio group on an arrow key and the focus on Tab.
    // The editor must take both keys before the control sees them.
    QTest::keyClick(dlg->m_btnExpand[0], Qt::Key_Right);
    EXPECT_TRUE(dlg->m_btnExpand[0]->isChecked());
    EXPECT_EQ(dlg->m_nExpandMode, 0);
    QTest::keyClick(dlg->m_btnExpand[0], Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dlg->m_btnExpand[0]);
    // Ctrl+Z in a spin box undoes the figure.
    TwoChanges(*dlg);
    // A spin box has a text field too, but only the name edit keeps Ctrl+Z for itself.
    dlg->m_spinLineWidth->setFocus();
    QTest::keyClick(dlg->m_spinLineWidth, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_nUndoSteps, 1);
}

TEST_F(ObjEditDlgTest, ViewPopupHasEveryEntryGreyedAndChecked)
{
    auto dlg = Open();
    // The menu is built without being shown, so its entries can be read without a modal loop.
    std::unique_ptr<QMenu> menu = dlg->BuildContextMenu(0);
    // The whole set is compared, so an entry added to or removed from the popup has to be changed
    // here too.
    const std::set<int> expected = {456, 455, 347, 655, 668, 669, 562, 564, 563, 415, 416, 573, 706,
                                    707, 666, 708, 709, 665, 710, 711, 671, 574, 576, 586, 575, 577,
                                    578, 579, 773, 623, 624, 625, 626, 627, 628, 629, 705, 619};
    EXPECT_EQ(Ids(*menu), expected);
    // Grey while m_bkImage is null; the same ids are checked again below once there is an image.
    for (int nID : {586, 575, 577, 578, 579, 773})
        EXPECT_FALSE(Action(*menu, nID)->isEnabled()) << nID;
    // Entries such as 666 and 711 are available without a selected block here and turn grey below
    // once block 0 is selected.
    for (int nID : {574, 576, 666, 711})
        EXPECT_TRUE(Action(*menu, nID)->isEnabled()) << nID;
    EXPECT_FALSE(Action(*menu, 705)->isChecked());
    EXPECT_TRUE(Action(*menu, 619)->isChecked());
    EXPECT_FALSE(Action(*menu, 579)->isChecked());

    dlg->m_bkImage = QImage(8, 8, QImage::Format_RGB32);
    dlg->m_bBkInvert = TRUE;
    dlg->m_bGridFront = TRUE;
    dlg->m_bGridSnap = FALSE;
    dlg->m_nSelBlock = 0;
    // Marks and grey states are set while the menu is built, so a change of the members shows only
    // in a new menu.
    menu = dlg->BuildContextMenu(0);
    for (int nID : {586, 575, 577, 578, 579, 773})
        EXPECT_TRUE(Action(*menu, nID)->isEnabled()) << nID;
    for (int nID : {666, 708, 709, 665, 710, 711})
        EXPECT_FALSE(Action(*menu, nID)->isEnabled()) << nID;
    EXPECT_TRUE(Action(*menu, 705)->isChecked());
    EXPECT_FALSE(Action(*menu, 619)->isChecked());
    EXPECT_TRUE(Action(*menu, 579)->isChecked());
}

TEST_F(ObjEditDlgTest, BlockPopupGreysOrderWithOneBlockAndChecksTheFill)
{
    auto dlg = Open();
    // The block popup acts on m_nSelBlock, so a block is named before it is built.
    dlg->m_nSelBlock = 0;
    std::unique_ptr<QMenu> menu = dlg->BuildContextMenu(1);
    const std::set<int> expected = {656, 657, 558, 560, 658, 659, 660, 661, 662, 663, 664, 670, 562,
                                    564, 563, 415, 416, 666, 708, 709, 665, 710, 711, 712};
    EXPECT_EQ(Ids(*menu), expected);
    // 558 and 560 move a block to the front or the back, which means nothing with a single block.
    EXPECT_FALSE(Action(*menu, 558)->isEnabled());
    EXPECT_FALSE(Action(*menu, 560)->isEnabled());
    // 670 stands for no fill, palette number 0, which a new block has.
    EXPECT_TRUE(Action(*menu, 670)->isChecked());

    // A second block, and block 0 filled with palette 3.
    const POINT block[6] = {{100, 100}, {200, 100}, {200, 200}, {100, 100}, {100, 100}, {100, 100}};
    // The points go in behind the first block, at indices 6 to 11. They count only once m_nPoints
    // is raised to 12.
    std::copy(std::begin(block), std::end(block), dlg->m_ptPoints + 6);
    dlg->m_nPoints = 12;
    dlg->m_anBlockPalette[0] = 3;
    menu = dlg->BuildContextMenu(1);
    EXPECT_TRUE(Action(*menu, 558)->isEnabled());
    // The fill entries run from 658 for palette 1 to 664 for palette 7, so palette 3 is 657 + 3 =
    // 660.
    EXPECT_TRUE(Action(*menu, 660)->isChecked());
    EXPECT_FALSE(Action(*menu, 670)->isChecked());
    // A fill a damaged document holds counts as none.
    dlg->m_anBlockPalette[0] = 12;
    menu = dlg->BuildContextMenu(1);
    // 12 lies past the last palette number, 7, so the menu checks 670 and none of the fills.
    EXPECT_TRUE(Action(*menu, 670)->isChecked());
}

TEST_F(ObjEditDlgTest, BlockButtonShowsMenu392UnderIt)
{
    auto dlg = Open();
    std::set<int> shown;
    QPoint where;
    // Takes the place of the modal menu: it gets the built menu and its position, and returns the
    // chosen id, with 0 for no choice. The ids are copied out here, as the menu may be gone after
    // the call.
    dlg->m_fnRunMenu = [&](QMenu& menu, const QPoint& pt) {
        shown = Ids(menu);
        where = pt;
        return 0;
    };
    Click(*dlg, 1010);
    EXPECT_EQ(shown, (std::set<int>{726, 727, 728, 725, 724}));
    QWidget* button = dlg->GetDlgItem(1010);
    // The menu opens at the button's bottom left corner, in screen coordinates.
    EXPECT_EQ(where, button->mapToGlobal(QPoint(0, button->height())));
}

TEST_F(ObjEditDlgTest, ContextMenuRunsTheChosenEntry)
{
    auto dlg = Open();
    // The returned id is run as if the user had picked it, after a check that the popup really
    // offers it.
    dlg->m_fnRunMenu = [](QMenu& menu, const QPoint&) {
        EXPECT_NE(Action(menu, 773), nullptr);
        return 773; // the image check
    };
    dlg->ShowContextMenu(0, QPoint(100, 200));
    EXPECT_TRUE(dlg->m_bImageCheck);
    EXPECT_TRUE(dlg->IsTimedDisplayOn());
    // Ends the display at once instead of waiting for its timer.
    dlg->EndTimedDisplay();
    EXPECT_FALSE(dlg->m_bImageCheck);
}

TEST_F(ObjEditDlgTest, PreviewHidesTheSelectionAndIgnoresInputUntilItEnds)
{
    auto dlg = Open();
    // Two undo steps and a selected block give the ignored keys something to spoil and the end of
    // the preview something to restore.
    TwoChanges(*dlg);
    dlg->m_nSelBlock = 0;
    Click(*dlg, 1019);
    EXPECT_TRUE(dlg->m_bPreview);
    // The selection is put aside for the preview, not lost: block 0 comes back after
    // EndTimedDisplay.
    EXPECT_EQ(dlg->m_nSelBlock, -1);
    EXPECT_FALSE(dlg->GetDlgItem(1019)->isEnabled());
    ASSERT_TRUE(dlg->IsTimedDisplayOn());
    QTest::keyClick(Canvas(*dlg), Qt::Key_Z, Qt::ControlModifier);
    // With changes pending, Esc would normally ask 30113. During the preview no message may appear
    // and the window must stay.
    QTest::keyClick(Canvas(*dlg), Qt::Key_Escape);
    EXPECT_EQ(dlg->m_nUndoSteps, 2);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(m_messages.Count(), 0);

    dlg->EndTimedDisplay();
    EXPECT_FALSE(dlg->m_bPreview);
    EXPECT_EQ(dlg->m_nSelBlock, 0);
    EXPECT_TRUE(dlg->GetDlgItem(1019)->isEnabled());
    // The same key works again after the preview, taking the steps from 2 to 1.
    QTest::keyClick(Canvas(*dlg), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dlg->m_nUndoSteps, 1);
}

TEST_F(ObjEditDlgTest, CanvasShowsTheFigureWhereTheMappingPutsIt)
{
    auto dlg = Open();
    QWidget* canvas = Canvas(*dlg);
    // m_rcCanvas is in dialog coordinates, while the grabbed picture and GridToCanvas count from
    // the canvas corner, so no offset is added below.
    ASSERT_EQ(dlg->m_rcCanvas, canvas->geometry());
    const QImage shown = canvas->grab().toImage();
    // The main point (500, 500) as a dark blue marker, the others as yellow and white ones.
    const QPoint main = dlg->GridToCanvas({500, 500});
    // Sampled two pixels up and left of the centre, still inside the marker.
    EXPECT_EQ(PixelAt(shown, main.x() - 2, main.y() - 2), RGB(0, 0, 123));
    const QPoint control = dlg->GridToCanvas({400, 600});
    // (400, 600) is the default block's second control point, with a marker colour of its own.
    EXPECT_EQ(PixelAt(shown, control.x() - 2, control.y() - 2), RGB(255, 192, 255));
}

TEST_F(ObjEditDlgTest, CanvasFollowsTheWindowSize)
{
    auto dlg = Open();
    const QRect before = dlg->m_rcCanvas;
    dlg->resize(dlg->width() + 120, dlg->height() + 80);
    // The resize has to be delivered before the new canvas rectangle can be read.
    QApplication::processEvents();
    EXPECT_EQ(dlg->m_rcCanvas.topLeft(), before.topLeft());
    // The canvas takes all of the extra size: 120 wider and 80 higher with its top left corner
    // fixed, so the controls around it keep their places.
    EXPECT_EQ(dlg->m_rcCanvas.width(), before.width() + 120);
    EXPECT_EQ(dlg->m_rcCanvas.height(), before.height() + 80);
    // 2 pixels inside the window's right and bottom edges.
    EXPECT_EQ(dlg->m_rcCanvas.right() + 1, dlg->width() - 2);
    EXPECT_EQ(dlg->m_rcCanvas.bottom() + 1, dlg->height() - 2);
}

TEST_F(ObjEditDlgTest, ManualIsHiddenAtOpeningAndShownByItsButton)
{
    int hidden = 0;
    QString shown;
    // Set before Open, because the manual is hidden while the editor opens. The captured variables
    // are declared before the editor and so outlive it.
    CObjEditDlg::Hooks().fnHideManual = [&] { ++hidden; };
    CObjEditDlg::Hooks().fnShowManual = [&](QWidget*, const QString& name) { shown = name; };
    auto dlg = Open();
    EXPECT_EQ(hidden, 1);
    Click(*dlg, 1039);
    // The button passes the page's name, and opening it is left to the hook.
    EXPECT_EQ(shown, QStringLiteral("PlusManual"));
}

TEST_F(ObjEditDlgTest, CanvasCursorsAreTheEditorsOwnPictures)
{
    auto dlg = Open();
    // Each of these ids must give a cursor with a picture of its own; a system shape would mean
    // that the picture was not found.
    for (int nId : {320, 339, 329, 331, 333, 335, 337, 130, 138, 369}) {
        dlg->SetCanvasCursor(nId);
        EXPECT_EQ(dlg->cursor().shape(), Qt::BitmapCursor) << nId;
        EXPECT_FALSE(dlg->cursor().pixmap().isNull()) << nId;
    }
    EXPECT_EQ(dlg->m_hTrimCursor.hotSpot(), QPoint(8, 8));
    // 0 gives the plain arrow back, so a picture set earlier does not stay.
    dlg->SetCanvasCursor(0);
    EXPECT_EQ(dlg->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ObjEditDlgTest, RunningTheEditorTakesTheFigureBackOnlyOnOk)
{
    // Zeroed first, so the points past the six copied ones and the block fills start at 0.
    PlusObject plus{};
    std::strcpy(plus.szName, "old");
    const POINT block[6] = {{100, 100}, {200, 100}, {200, 200}, {100, 100}, {100, 100}, {100, 100}};
    std::copy(std::begin(block), std::end(block), plus.ptPoints);
    plus.nPoints = 6;
    // The cancelled run has to come first: both cases share plus, and after OK it no longer holds
    // the old name and points.
    struct Case {
        bool ok;
        int result;
    } cases[] = {{false, IDCANCEL}, {true, IDOK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ok);
        // The modal editor is answered from inside its own loop.
        QTimer::singleShot(0, [ok = c.ok] {
            // RunObjEditDlg creates the editor itself, so the test has to look it up among the
            // open windows.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* dlg = qobject_cast<CObjEditDlg*>(w); dlg && dlg->isVisible()) {
                    dlg->PushUndo();
                    dlg->m_ptPoints[1] = {300, 150};
                    static_cast<QLineEdit*>(dlg->GetDlgItem(1000))->setText(QStringLiteral("new"));
                    // OnOK goes through the name check, while done(Rejected) ends the editor
                    // directly, without Cancel's question about the pending change.
                    if (ok)
                        dlg->OnOK();
                    else
                        dlg->done(QDialog::Rejected);
                }
            }
        });
        EXPECT_EQ(RunObjEditDlg(nullptr, plus), c.result);
        // Name and points are copied back together on OK; after a cancel both are as they were
        // before the call.
        EXPECT_STREQ(plus.szName, c.ok ? "new" : "old");
        EXPECT_EQ(plus.ptPoints[1], c.ok ? (POINT{300, 150}) : (POINT{200, 100}));
    }
}

} // namespace
