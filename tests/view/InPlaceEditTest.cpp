// Typing a text on the canvas through the real widgets: a double click opens the editor
// over the object, keys go into it, its handles resize it, a press on the canvas closes
// it and stores the text.
#include "ViewFixture.h"

#include "edit/InPlaceText.h"
#include "edit/UndoStore.h"
#include "platform/DocumentBase.h"
#include "platform/UnkeptText.h"
#include "view/MyEdit.h"
#include "UnkeptCharacterCases.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Opens the in-place editor by double click or BeginInPlaceEdit, types into the real widget, and
// closes it by a press outside, EndInPlaceEdit, a zoom change or the document's commit hook. The
// tests then compare the object's record with what was typed. The open editing is held in three
// view members: m_pEdit is the widget, m_nEditObject the object's index or -1, and m_rcEdit the
// rectangle. That rectangle includes the scroll offset, so the helpers subtract the scroll
// position to get client pixels. Until a close is accepted, the record keeps its old text.
class InPlaceEdit : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_document);
    }

    // A double click as the desktop delivers it: press, release, the double click, release.
    void DoubleClick(QPoint at)
    {
        // A scroll area receives its mouse events through the viewport, so they are sent there and
        // not to the view itself.
        QWidget* vp = m_view->viewport();
        QTest::mousePress(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(vp, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(vp, Qt::LeftButton, Qt::NoModifier, at);
    }

    void Click(QPoint at)
    {
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // The editor's rectangle in client pixels, as the view places the widget.
    QRect EditClientRect() const
    {
        const RECT& r = m_view->m_rcEdit;
        const POINT s = m_view->GetScrollPosition();
        // RECT excludes its right and bottom edge while a QRect built from two corners includes
        // them, hence the -1: 100 to 200 becomes 100 to 199, still 100 wide.
        return QRect(QPoint(r.left - s.x, r.top - s.y), QPoint(r.right - s.x - 1, r.bottom - s.y - 1));
    }

    // Handle k of the editor's frame (the rectangle inflated by 2), client pixels.
    QPoint HandleAt(int k) const
    {
        const RECT& e = m_view->m_rcEdit;
        const POINT s = m_view->GetScrollPosition();
        const int l = e.left - 2 - s.x, t = e.top - 2 - s.y, r = e.right + 2 - s.x, b = e.bottom + 2 - s.y;
        // Corners 0 to 3 run clockwise from the top left; 4 to 7 are the middles of the top,
        // right, bottom and left sides. The cursor and drag tests rely on this order.
        const QPoint points[8] = {{l, t}, {r, t}, {r, b}, {l, b},
                                  {(l + r) / 2, t}, {r, (t + b) / 2}, {(l + r) / 2, b}, {l, (t + b) / 2}};
        return points[k];
    }

    CDocumentBase m_document;
};

TEST_F(InPlaceEdit, DoubleClickOpensTypingAndAClickOutsideStores)
{
    const int n = NewNode(300, 200);
    const int other = NewNode(600, 300);
    Back();
    // Another object starts as the main selection, so the checks below show that the double click
    // moved the selection.
    m_view->SelectAsMain(other);
    DoubleClick(ClientOf(300, 200));
    ASSERT_NE(m_view->m_pEdit, nullptr);
    EXPECT_EQ(m_view->m_nEditObject, n);
    EXPECT_EQ(m_view->m_pEdit->objectName(), QStringLiteral("8900"));
    EXPECT_TRUE(m_view->m_pEdit->isVisible());
    EXPECT_EQ(m_view->m_pEdit->geometry(), EditClientRect());
    EXPECT_EQ(SelectedObjects(), std::vector<int>{n}) << "the object alone is selected";
    EXPECT_EQ(theApp.m_docHeader.nMainSel, n);

    QSignalSpy info(m_view.get(), &CCorvinView::informationText);
    QTest::keyClicks(m_view->m_pEdit, QStringLiteral("ab"));
    QTest::keyClick(m_view->m_pEdit, Qt::Key_Return);
    QTest::keyClicks(m_view->m_pEdit, QStringLiteral("c"));
    ASSERT_FALSE(info.isEmpty());
    // Five, not four: the Return counts as the two characters \r\n, just as it is stored below.
    EXPECT_EQ(info.last().at(0).toString(), QString::fromUtf8("入力文字数 : 5 / 300"));
    EXPECT_EQ(Rec(n).szText[0], '\0') << "nothing stored while typing";

    // Read after the typing, so the one step expected below belongs to the closing press.
    const int undoBefore = m_view->m_nUndoCount;
    // One press does two things: it closes the editor and stores its text, then acts as a press on
    // empty canvas and clears the selection.
    Click(ClientOf(800, 100));
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    EXPECT_EQ(m_view->m_nEditObject, -1);
    EXPECT_STREQ(Rec(n).szText, "ab\r\nc");
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1) << "the press outside clears the selection";
}

TEST_F(InPlaceEdit, DoubleClickOnTheEmptyCanvasOpensNothing)
{
    NewNode(300, 200);
    Back();
    DoubleClick(ClientOf(800, 400));
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    EXPECT_EQ(m_view->m_nEditObject, -1);
}

TEST_F(InPlaceEdit, DoubleClickOnADecoratedTextOpensNothing)
{
    const int text = AppendObject();
    MakeBlankRecord(Rec(text), OBJ_TEXT, text + 1);
    PlaceOnBox(text, BoxQuad(100, 60, 200, 200));
    DoubleClick(ClientOf(250, 230));
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    EXPECT_EQ(m_view->m_nEditObject, -1);
}

TEST_F(InPlaceEdit, TypingIntoAnArcWithoutTextGivesItASeparatedTextAtTheEditor)
{
    const int a = AddArc(1, POINT{200, 300}, POINT{500, 300});
    Back();
    // Halfway between the arc's two ends.
    DoubleClick(ClientOf(350, 300));
    ASSERT_EQ(m_view->m_nEditObject, a);
    // A copy, because the stored rectangle is compared with it after the editor has gone.
    const RECT editor = m_view->m_rcEdit;
    EXPECT_EQ(editor.right - editor.left, 100);
    EXPECT_EQ(editor.bottom - editor.top, 105);
    QTest::keyClicks(m_view->m_pEdit, QStringLiteral("x"));
    Click(ClientOf(900, 50));
    EXPECT_STREQ(Rec(a).szText, "x");
    EXPECT_TRUE(Rec(a).bTextSeparate);
    // At zoom 1 the editor's rectangle is stored without scaling, its full height of 105 included.
    EXPECT_EQ(Rec(a).rcText.left, editor.left);
    EXPECT_EQ(Rec(a).rcText.top, editor.top);
    EXPECT_EQ(Rec(a).rcText.right, editor.right);
    EXPECT_EQ(Rec(a).rcText.bottom, editor.bottom);
}

TEST_F(InPlaceEdit, DeletingEveryCharacterOfASeparatedTextJoinsItBack)
{
    const int n = NewNode(300, 200);
    SetText(n, QStringLiteral("abc"));
    Rec(n).bTextSeparate = TRUE;
    Rec(n).rcText = RECT{400, 300, 480, 340};
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    m_view->m_pEdit->selectAll();
    QTest::keyClick(m_view->m_pEdit, Qt::Key_Delete);
    EXPECT_TRUE(m_view->m_pEdit->toPlainText().isEmpty()) << "Delete is the editor's";
    Click(ClientOf(800, 100));
    EXPECT_EQ(Rec(n).szText[0], '\0');
    // Closing with no text left also clears the separate flag, so no empty text rectangle stays in
    // use.
    EXPECT_FALSE(Rec(n).bTextSeparate);
}

TEST_F(InPlaceEdit, ClosingUnchangedMarksModifiedAndKeepsTheEditorsRectangle)
{
    // Set before the editor opens, since a zoom change closes an open one.
    m_view->SetZoom(2.0f);
    const int n = NewNode(300, 200);
    SetText(n, QStringLiteral("abc"));
    Rec(n).bTextSeparate = TRUE;
    Rec(n).rcText = RECT{400, 300, 480, 340};
    Back();
    // Cleared after the set-up, so the flag found below can come from the open and close alone.
    m_document.SetModifiedFlag(false);
    const int undoBefore = m_view->m_nUndoCount;
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    EXPECT_EQ(m_view->m_pEdit->toPlainText(), QStringLiteral("abc"));
    const RECT editor = m_view->m_rcEdit;
    m_view->EndInPlaceEdit();
    EXPECT_TRUE(m_document.IsModified());
    EXPECT_EQ(m_view->m_nUndoCount, undoBefore) << "no change, no snapshot";
    EXPECT_STREQ(Rec(n).szText, "abc");
    // The editor is the text rectangle at zoom 2 and 5 zoomed pixels more below it
    // (160 x 85): stored back as 80 x 42.
    EXPECT_EQ(editor.bottom - editor.top, 85);
    EXPECT_EQ(Rec(n).rcText.left, 400);
    EXPECT_EQ(Rec(n).rcText.top, 300);
    EXPECT_EQ(Rec(n).rcText.right, 480);
    // 85 / 2 is 42.5 and the half is dropped, so 300 + 42. Even an unchanged close rewrites the
    // rectangle, here from 40 high to 42.
    EXPECT_EQ(Rec(n).rcText.bottom, 342);
}

TEST_F(InPlaceEdit, ZoomChangeStoresTheTextAtTheZoomItWasTypedAt)
{
    const int n = NewNode(300, 200);
    Rec(n).bTextSeparate = TRUE;
    Rec(n).rcText = RECT{400, 300, 480, 340};
    SetText(n, QStringLiteral("a"));
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    // The caret opens where the pointer happens to be; End makes sure that "b" lands after "a".
    QTest::keyClick(m_view->m_pEdit, Qt::Key_End);
    QTest::keyClicks(m_view->m_pEdit, QStringLiteral("b"));
    // The text must be stored before the new zoom takes effect. The editor is 80 wide at zoom 1;
    // converted at zoom 2 it would store 40, a right edge of 440 instead of 480.
    m_view->SetZoom(2.0f);
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    EXPECT_EQ(m_view->m_nEditObject, -1);
    EXPECT_STREQ(Rec(n).szText, "ab");
    EXPECT_EQ(Rec(n).rcText.left, 400);
    EXPECT_EQ(Rec(n).rcText.right, 480);
    EXPECT_EQ(Rec(n).rcText.bottom, 345) << "the editor's 5 pixels below, at zoom 1";
}

TEST_F(InPlaceEdit, CaretOpensUnderThePointer)
{
    const int n = NewNode(300, 200);
    SetText(n, QStringLiteral("abc\r\ndef"));
    Back();
    // The pointer at the bottom right of the editor: past the end of the second line.
    const RECT box = InPlaceEditRect(n);
    const POINT corner = m_view->CanvasToClient(POINT{box.right - 3, box.bottom - 3});
    // The cursor is set in screen coordinates, so the canvas point goes to client pixels first and
    // then to global ones.
    QCursor::setPos(m_view->viewport()->mapToGlobal(QPoint(corner.x, corner.y)));
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    // Three letters, one position for the line break and three letters: the editor's document
    // counts a break once, though the record holds \r\n.
    EXPECT_EQ(m_view->m_pEdit->textCursor().position(), 7);

    const POINT start = m_view->CanvasToClient(POINT{box.left + 1, box.top + 1});
    QCursor::setPos(m_view->viewport()->mapToGlobal(QPoint(start.x, start.y)));
    // The editor is still open here: beginning again on the same object succeeds and places the
    // caret anew.
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    EXPECT_EQ(m_view->m_pEdit->textCursor().position(), 0);
}

TEST_F(InPlaceEdit, HandleCursorsAroundTheEditor)
{
    const int n = NewNode(300, 200);
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    // In handle order. Opposite corners share a diagonal shape, and opposite sides share a
    // straight one.
    const Qt::CursorShape expected[8] = {Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeFDiagCursor,
                                         Qt::SizeBDiagCursor, Qt::SizeVerCursor,   Qt::SizeHorCursor,
                                         Qt::SizeVerCursor,   Qt::SizeHorCursor};
    for (int k = 0; k < 8; ++k) {
        // The pointer goes 3 pixels off the handle's centre: to the right for the three handles on
        // the right side, to the left for the others. For handles 4 and 6 that is along the edge,
        // where the 2 pixel frame already keeps it off the editor widget.
        SendMouseMove(m_view->viewport(), HandleAt(k) + QPoint(k == 1 || k == 2 || k == 5 ? 3 : -3, 0));
        EXPECT_EQ(m_view->viewport()->cursor().shape(), expected[k]) << "handle " << k;
    }
    SendMouseMove(m_view->viewport(), ClientOf(800, 100));
    EXPECT_EQ(m_view->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(InPlaceEdit, TopLeftHandleDraggedPastTheBottomRightKeepsTenByTen)
{
    const int n = NewNode(300, 200);
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    const RECT before = m_view->m_rcEdit;
    // Diagonally outward, so that the press reaches the viewport and not the editor.
    const QPoint handle = HandleAt(0) + QPoint(-3, -3);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    ASSERT_TRUE(m_view->m_bEditResize);
    SendMouseMove(m_view->viewport(), EditClientRect().bottomRight() + QPoint(60, 40));
    // The same point as in the move: m_rcEdit does not change during a drag, so EditClientRect
    // still gives the old rectangle.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier,
                        EditClientRect().bottomRight() + QPoint(60, 40));
    EXPECT_EQ(m_view->m_nEditObject, n) << "the editing goes on";
    EXPECT_FALSE(m_view->m_bEditResize);
    const RECT& r = m_view->m_rcEdit;
    EXPECT_EQ(r.right, before.right);
    EXPECT_EQ(r.bottom, before.bottom);
    // The pointer asked for a corner 60 to the right of and 40 below the fixed one. The rectangle
    // is not turned over; left and top stop 10 short of right and bottom.
    EXPECT_EQ(r.right - r.left, 10);
    EXPECT_EQ(r.bottom - r.top, 10);
    // The widget itself has to follow the new rectangle, not just the view's member.
    EXPECT_EQ(m_view->m_pEdit->geometry(), EditClientRect());
    EXPECT_TRUE(m_view->m_pEdit->isVisible());
}

TEST_F(InPlaceEdit, PressOnAHandleWithoutAMoveChangesNothing)
{
    const int n = NewNode(300, 200);
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    const RECT before = m_view->m_rcEdit;
    m_view->m_rcDragResult = RECT{1, 1, 50, 50}; // a leftover of an earlier drag
    // A release without a move must not apply m_rcDragResult; otherwise the editor would jump to
    // the old 1, 1, 50, 50.
    Click(HandleAt(5) + QPoint(3, 0));
    EXPECT_EQ(m_view->m_rcEdit.left, before.left);
    EXPECT_EQ(m_view->m_rcEdit.right, before.right);
    EXPECT_EQ(m_view->m_rcEdit.bottom, before.bottom);
    // A press on the frame belongs to the editor, so it does not close it as a press on the canvas
    // would.
    EXPECT_EQ(m_view->m_nEditObject, n);
}

TEST_F(InPlaceEdit, ResizeFeedbackIsTheThreePassOutline)
{
    const int n = NewNode(300, 200);
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    const QPoint handle = HandleAt(5) + QPoint(3, 0);
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, handle);
    const QPoint to = handle + QPoint(100, 0);
    SendMouseMove(m_view->viewport(), to);
    // Copied while the button is down; the release below is checked against this outline.
    const RECT d = m_view->m_rcDragResult;
    // The handle lies 2 outside the edge, the press 3 further and the move adds 100, which makes
    // 105. The scroll is subtracted because the drag rectangle is in client pixels while m_rcEdit
    // is not.
    EXPECT_EQ(d.right, m_view->m_rcEdit.right + 105 - m_view->GetScrollPosition().x) << "the right edge follows the pointer";
    // The narrow inner pass runs along the outline's right side, beside the editor.
    EXPECT_EQ(Client().pixelColor(d.right, (d.top + d.bottom) / 2), QColor(215, 223, 234));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    // QRect::right is the last pixel inside, one less than the RECT's right edge.
    EXPECT_EQ(m_view->m_pEdit->geometry().right(), d.right - 1);
}

TEST_F(InPlaceEdit, ViewCommandKeysStayWithTheEditor)
{
    const int n = NewNode(300, 200);
    Back();
    // Two of the view's command keys, as the view holds its shortcuts.
    int fired = 0;
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_B), QKeySequence(Qt::Key_Delete)}) {
        auto* action = new QAction(m_view.get());
        action->setShortcut(key);
        // This context also covers child widgets, so the view's shortcuts would fire while the
        // editor has the focus unless the editor claims the keys for itself.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_view->addAction(action);
        QObject::connect(action, &QAction::triggered, [&fired] { ++fired; });
    }
    m_view->activateWindow();
    // Shortcuts work in the active window, so the test waits for it before sending keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_view.get()));
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_B, Qt::ControlModifier);
    // Without this proof that the shortcut can fire, an unchanged count later would show nothing.
    ASSERT_EQ(fired, 1) << "the view's shortcut works while nothing is edited";

    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    QTest::keyClicks(m_view->m_pEdit, QStringLiteral("xy"));
    QTest::keyClick(m_view->m_pEdit, Qt::Key_B, Qt::ControlModifier);
    // Home puts the caret before "x", so Delete leaves "y": the key edited the text and did not
    // trigger the view's action.
    QTest::keyClick(m_view->m_pEdit, Qt::Key_Home);
    QTest::keyClick(m_view->m_pEdit, Qt::Key_Delete);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(m_view->m_pEdit->toPlainText(), QStringLiteral("y"));
}

TEST_F(InPlaceEdit, AnEditingWithoutAnEditorStoresNothing)
{
    const int n = NewNode(300, 200);
    SetText(n, QStringLiteral("keep"));
    Back();
    // The object count is one past the last index: the call refuses it and leaves no editing state
    // behind.
    EXPECT_FALSE(m_view->BeginInPlaceEdit(Doc().ObjectCount()));
    EXPECT_EQ(m_view->m_nEditObject, -1);
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    // An editing left open with no editor (as a failed set-up used to leave it).
    m_view->m_nEditObject = n;
    // With no widget to read from, the end must reset the index without writing an empty text over
    // "keep".
    m_view->EndInPlaceEdit();
    EXPECT_STREQ(Rec(n).szText, "keep");
    EXPECT_EQ(m_view->m_nEditObject, -1);
}

TEST_F(InPlaceEdit, EditorShowsTheObjectsLookAndFollowsTheScroll)
{
    // A small view leaves the horizontal bar a range to scroll in; a scroll bar clamps values
    // outside its range.
    Resize(400, 300);
    theApp.m_docHeader.crBk = RGB(10, 200, 30);
    const int n = NewNode(300, 200);
    Rec(n).fillFace.nFillKind = FILL_NONE;
    Rec(n).crText = RGB(200, 0, 0);
    Rec(n).nAlignH = 1;
    Rec(n).bBold = TRUE;
    SetText(n, QStringLiteral("日本語"));
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    CMyEdit* edit = m_view->m_pEdit;
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(10, 200, 30)) << "the canvas behind an unfilled face";
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(200, 0, 0));
    EXPECT_EQ(edit->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // The pixel size depends on the screen's resolution, so it is worked out with the same
    // function instead of being a fixed number.
    EXPECT_EQ(edit->font().pixelSize(), InPlaceEditFontPixels(12, 1.0f, edit->logicalDpiY()));
    EXPECT_TRUE(edit->font().bold());
    EXPECT_EQ(edit->toPlainText(), QStringLiteral("日本語"));
    EXPECT_EQ(edit->grab().toImage().pixelColor(1, 1), QColor(10, 200, 30));

    m_view->horizontalScrollBar()->setValue(40);
    // Delivers events still queued after the scroll before the geometry is read.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(edit->geometry(), EditClientRect());
}

// A text committed by the input method, as a conversion is: an emoji arrives whole.
void CommitText(QWidget* pWidget, const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // sendEvent returns after the event is handled, so the text is in the editor when the caller
    // goes on.
    QApplication::sendEvent(pWidget, &commit);
}

TEST_F(InPlaceEdit, ACharacterShiftJisCannotHoldIsNamedBeforeThePressStoresIt)
{
    // A case with an empty unkept list is stored by the first press without a question. The others
    // are asked about twice: the first press is answered No and changes nothing, the second is
    // answered Yes and stores.
    for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
        SCOPED_TRACE(c.text.toStdString());
        FreshDocument();
        ClearUndoLists(*m_view); // each case counts its own step, however many cases came before
        // Cleared so that the count and messages[0] belong to this case.
        m_messages.messages.clear();
        const int n = NewNode(300, 200);
        SetText(n, QStringLiteral("old"));
        Back();
        DoubleClick(ClientOf(300, 200));
        ASSERT_NE(m_view->m_pEdit, nullptr);
        m_view->m_pEdit->selectAll();
        CommitText(m_view->m_pEdit, c.text);
        // Taken before both presses: the refused one must add no step, so the total is one in
        // either kind of case.
        const int undoBefore = m_view->m_nUndoCount;

        // Going back: the editor stays open over its text, with the focus, nothing stored.
        m_messages.answerFor[30330] = IDNO;
        Click(ClientOf(800, 100));
        EXPECT_EQ(m_messages.Count(), c.unkept.isEmpty() ? 0 : 1);
        if (!c.unkept.isEmpty()) {
            ASSERT_NE(m_view->m_pEdit, nullptr);
            EXPECT_EQ(m_messages.messages[0].id, 30330);
            EXPECT_EQ(m_messages.messages[0].detail, UnkeptCharactersDetail(c.unkept));
            EXPECT_EQ(m_view->m_pEdit->toPlainText(), c.text);
            // Asks the window which child holds its focus, which works even when the window is not
            // the active one.
            EXPECT_EQ(m_view->window()->focusWidget(), m_view->m_pEdit);
            EXPECT_EQ(m_view->m_nEditObject, n);
            EXPECT_EQ(theApp.m_docHeader.nMainSel, n) << "the selection stays with the editor";
            EXPECT_STREQ(Rec(n).szText, "old");
            EXPECT_EQ(m_view->m_nUndoCount, undoBefore);
            // Storing anyway: the lost characters become "?".
            m_messages.answerFor[30330] = IDYES;
            Click(ClientOf(800, 100));
            // The earlier No is not remembered; the second press asks again.
            EXPECT_EQ(m_messages.Count(), 2);
        }
        EXPECT_EQ(m_view->m_pEdit, nullptr);
        // Compared as Shift-JIS bytes, the form in which the record holds its text.
        EXPECT_EQ(QByteArray(Rec(n).szText), Sjis::FromUnicode(c.stored));
        EXPECT_EQ(m_view->m_nUndoCount, undoBefore + 1);
    }
}

TEST_F(InPlaceEdit, GoingBackToTheTextKeepsTheZoomAndStopsTheSave)
{
    const int n = NewNode(300, 200);
    Back();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    CommitText(m_view->m_pEdit, QString::fromUtf8("𠮷"));
    m_messages.answer = IDNO;
    // A zoom change has to close the editor first, so a No to the question also cancels the zoom.
    m_view->SetZoom(2.0f);
    EXPECT_EQ(theApp.m_docHeader.fZoom, 1.0f);
    ASSERT_NE(m_view->m_pEdit, nullptr);
    // What a save or a question about the document calls first.
    ASSERT_TRUE(CCorvinDoc::s_fnCommitEdits);
    // False tells the caller to stop, since the text is still being edited.
    EXPECT_FALSE(CCorvinDoc::s_fnCommitEdits());
    ASSERT_NE(m_view->m_pEdit, nullptr);
    EXPECT_EQ(Rec(n).szText[0], '\0');
    // One question from the zoom change and one from the commit.
    EXPECT_EQ(m_messages.Count(), 2);

    m_messages.answer = IDYES;
    EXPECT_TRUE(CCorvinDoc::s_fnCommitEdits());
    EXPECT_EQ(m_view->m_pEdit, nullptr);
    // The character takes two UTF-16 units, yet it is replaced as a whole and not once per unit.
    EXPECT_STREQ(Rec(n).szText, "?") << "one character, one \"?\"";
    EXPECT_TRUE(CCorvinDoc::s_fnCommitEdits()) << "no editor: nothing to ask";
    // Only the accepted commit added a question; the last call found no editor and asked nothing.
    EXPECT_EQ(m_messages.Count(), 3);
}

} // namespace
