// The text dialog and the view's text commands as the user reaches them: the dialog shown
// without a modal loop and typed into with QTest, its counter and its refusal past 300
// bytes; "テキストの編集(&T)" on one or several objects with the question and the undo
// snapshot; bold, fitting the box, and the in-place editor's clipboard commands.
#include "ViewFixture.h"

#include "decotext/3DText.h"
#include "document/InsertTools.h"
#include "edit/InsertDecoText.h"
#include "platform/DocumentBase.h"
#include "platform/UnkeptText.h"
#include "view/MyEdit.h"
#include "view/TextDlg.h"
#include "view/ViewCommandIds.h"
#include "UnkeptCharacterCases.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QChar kA(0x3042); // "あ", two bytes in Shift-JIS

// Typing as the user does: ASCII by keys, a line break by Enter, Japanese committed by the
// input method.
void TypeText(QWidget* pWidget, const QString& text)
{
    // The text goes in one character at a time because the three kinds need different events. Key
    // clicks and sent events are handled before the call returns, so the order of the text is
    // kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(pWidget, Qt::Key_Return);
        } else if (c.unicode() < 0x80) {
            QTest::keyClicks(pWidget, QString(c));
        } else {
            // A character beyond the basic plane comes as both halves of its pair.
            const qsizetype n = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            QInputMethodEvent commit;
            commit.setCommitString(text.mid(i, n));
            QApplication::sendEvent(pWidget, &commit);
            // The loop's own step covers one unit, so this adds the second half of a pair: n = 2
            // moves i on by 1 here and by 1 in the loop. Without it the low half would be
            // committed again alone.
            i += n - 1;
        }
    }
}

// Joins a document to the view, so that a test can read the modified flag after a command, and
// replaces the dialog's modal run with a runner that types and clicks. A test sets the runner
// first and then calls EditText or OnCommand, which runs it.
class TextDlgViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
    }
    void TearDown() override
    {
        // The runner is set through a free function and so outlives the test, while the lambdas
        // capture the fixture or locals of the test body. Left in place, it would leave the next
        // test a callback to objects that are gone.
        SetTextDlgRunner(nullptr);
        ViewFixture::TearDown();
    }
    // The last two numbers given to AddNode are half sizes, so the node is 80 by 40 about (x, y).
    // The text is stored in Shift-JIS, which TextOf turns back.
    int Node(int x, int y, const QString& text)
    {
        const int i = AddNode(SHAPE_RECT, x, y, 40, 20);
        AsInserted(i);
        SetText(i, text);
        return i;
    }
    // This adds marks and clears none, so a test that selects in a loop begins each pass with
    // FreshDocument. nMain should be one of the objects, since the commands take the main
    // selection as their reference.
    static void Select(std::initializer_list<int> objects, int nMain)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = nMain;
    }
    // The dialog, when the view runs it, is shown and its text replaced by typing: the
    // box's text selected, then the keys typed; then "保存終了(&S)" is clicked. A dialog
    // still open after that (the text was refused) is cancelled.
    void TypeIntoDialog(const QString& text)
    {
        // The text is captured by value because the lambda runs later, inside the view's command,
        // when the argument of TypeIntoDialog may be gone.
        SetTextDlgRunner([this, text](CTextDlg& dlg) {
            dlg.show();
            // Read before any typing, so that m_shown holds what the view put into the box and not
            // what the test enters.
            m_shown = dlg.Edit()->toPlainText();
            dlg.Edit()->selectAll();
            if (text.isEmpty())
                QTest::keyClick(dlg.Edit(), Qt::Key_Delete);
            else
                TypeText(dlg.Edit(), text);
            QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
            if (dlg.isVisible())
                QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
            // After the click on either button the dialog has its result, which the view gets as
            // it would from a modal run: Accepted when the text was taken, Rejected when it was
            // refused and then cancelled.
            return dlg.result();
        });
    }
    static QString TextOf(int i) { return Sjis::ToUnicode(Rec(i).szText); }
    CDocumentBase m_doc;
    QString m_shown;
};

TEST_F(TextDlgViewTest, CounterAcceptsThreeHundredBytesAndRefusesMore)
{
    CTextDlg dlg;
    // 149 characters of two bytes make 298, one character short of the limit, so the next two
    // typed land on 300 and 302. The text must be set before OnInitDialog, which is called by hand
    // here and fills the box and the counter from it.
    dlg.m_strText = Sjis::FromUnicode(QString(149, kA));
    dlg.OnInitDialog();
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("テキストの編集"));
    EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("(298 / 300)"));

    // The 150th character makes 300 bytes: still accepted.
    dlg.Edit()->moveCursor(QTextCursor::End);
    TypeText(dlg.Edit(), QString(kA));
    EXPECT_EQ(dlg.Counter()->text(), QStringLiteral("(300 / 300)"));

    // One more: 302 bytes, marked, and the button refuses with message 30008.
    TypeText(dlg.Edit(), QString(kA));
    EXPECT_EQ(dlg.Counter()->text(), QString::fromUtf8("(302 / 300) ≪文字数超過≫"));
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30008);
    EXPECT_EQ(m_messages.messages[0].flags, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_NE(dlg.result(), QDialog::Accepted);

    // Back to 300: accepted, the text kept as the document stores it.
    QTest::keyClick(dlg.Edit(), Qt::Key_Backspace);
    QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_strText, Sjis::FromUnicode(QString(150, kA)));
    // Still the one message from the refused click: the accepted one raised none.
    EXPECT_EQ(m_messages.Count(), 1);
}

TEST_F(TextDlgViewTest, DialogShowsAndStoresLinesAsCarriageReturnLineFeed)
{
    const int a = Node(200, 200, QStringLiteral("上\r\n下"));
    Select({a}, a);
    TypeIntoDialog(QStringLiteral("one\ntwo"));
    EXPECT_TRUE(m_view->EditText());
    EXPECT_EQ(m_shown, QStringLiteral("上\n下"));
    // The break was typed with Enter and is a single line feed in the box; the two-byte form
    // appears on storing. A break therefore takes two of the record's bytes.
    EXPECT_STREQ(Rec(a).szText, "one\r\ntwo");
    EXPECT_EQ(Work(a).nTextLines, 0);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(m_messages.Count(), 0); // one object: no question
}

TEST_F(TextDlgViewTest, SeveralSelectedAskWhichToChange)
{
    struct Case { int answer; BOOL bStored; const char* a; const char* b; const char* c; int nUndo; };
    const Case cases[] = {
        {IDYES, TRUE, "new", "new", "new", 1},
        {IDNO, TRUE, "a", "new", "c", 1},     // only the main selection
        {IDCANCEL, FALSE, "a", "b", "c", 0},  // nothing, and no snapshot
    };
    for (const Case& c : cases) {
        FreshDocument();
        // The cases share one view, so the undo steps are counted as a difference from here rather
        // than from zero.
        const int nUndoBefore = m_view->m_nUndoCount;
        // An earlier case has left the flag set; without this reset the cancelled case could not
        // show that it leaves the document unmodified.
        m_doc.SetModifiedFlag(FALSE);
        m_messages.messages.clear();
        const int a = Node(100, 100, QStringLiteral("a"));
        const int b = Node(300, 100, QStringLiteral("b"));
        const int d = Node(500, 100, QStringLiteral("c"));
        Select({a, b, d}, b);
        m_messages.answerFor[30099] = c.answer;
        TypeIntoDialog(QStringLiteral("new"));
        // The command returns true for Cancel as well, so the return value does not tell whether
        // anything was stored. The texts, the undo count and the modified flag do.
        EXPECT_EQ(m_view->OnCommand(ID_VIEW_EDIT_TEXT), true);
        ASSERT_EQ(m_messages.Count(), 1) << c.answer;
        EXPECT_EQ(m_messages.messages[0].id, 30099);
        EXPECT_EQ(m_messages.messages[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
        EXPECT_STREQ(Rec(a).szText, c.a) << c.answer;
        EXPECT_STREQ(Rec(b).szText, c.b) << c.answer;
        EXPECT_STREQ(Rec(d).szText, c.c) << c.answer;
        EXPECT_EQ(m_view->m_nUndoCount - nUndoBefore, c.nUndo) << c.answer;
        EXPECT_EQ(m_doc.IsModified(), c.bStored != FALSE) << c.answer;
    }
}

TEST_F(TextDlgViewTest, CancelledDialogChangesNothing)
{
    const int a = Node(200, 200, QStringLiteral("keep"));
    Select({a}, a);
    SetTextDlgRunner([](CTextDlg& dlg) {
        dlg.show();
        TypeText(dlg.Edit(), QStringLiteral("xyz"));
        // Escape goes to the dialog itself, after text has been typed, so the typed letters are
        // there to be lost.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        return dlg.result();
    });
    EXPECT_FALSE(m_view->EditText());
    EXPECT_STREQ(Rec(a).szText, "keep");
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    // Nothing selected: no dialog at all.
    theApp.m_docHeader.nMainSel = -1;
    // Being run at all is the failure here; Rejected is returned so that EditText can still
    // finish.
    SetTextDlgRunner([](CTextDlg&) -> int { ADD_FAILURE() << "dialog shown"; return QDialog::Rejected; });
    EXPECT_FALSE(m_view->EditText());
}

TEST_F(TextDlgViewTest, EmptyingKeepsTheDecoratedTextsText)
{
    const int node = Node(200, 200, QStringLiteral("node"));
    const int deco = AppendObject();
    MakeBlankRecord(Rec(deco), OBJ_TEXT, deco + 1);
    PlaceOnBox(deco, BoxQuad(100, 60, 400, 100));
    SetText(deco, QStringLiteral("deco"));
    Select({node, deco}, deco);
    m_messages.answerFor[30099] = IDYES;
    // An empty string makes the runner press Delete on the selected text, since there is no key to
    // type over it.
    TypeIntoDialog(QString());
    EXPECT_TRUE(m_view->EditText());
    EXPECT_STREQ(Rec(node).szText, "");
    EXPECT_STREQ(Rec(deco).szText, "deco");
    // The question comes first and the notice about the decorated text second. The node is still
    // emptied, which accounts for the single undo step.
    ASSERT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_messages.messages[1].id, 30327);
    EXPECT_EQ(m_messages.messages[1].flags, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
}

TEST_F(TextDlgViewTest, ADecoratedTextTooLongToDrawIsRefusedWithAMessage)
{
    struct Case {
        const char* name;
        bool withNode;
    };
    for (const Case c : {Case{"alone", false}, Case{"with a node", true}}) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        ClearUndoLists(*m_view);
        m_messages.messages.clear();
        const int node = Node(200, 200, QStringLiteral("node"));
        const int deco = InsertDecoText(theApp, *m_view, 3, RECT{0, 0, 1000, 700});
        ASSERT_GE(deco, 0);
        Select(c.withNode ? std::initializer_list<int>{node, deco} : std::initializer_list<int>{deco}, deco);
        // These are copies taken before the command, to be compared with the record afterwards.
        // QByteArray copies the bytes, so a change of szText would show.
        const QByteArray text(Rec(deco).szText);
        const uint32_t picture = Rec(deco).pPicture;
        const int halfWidth = Rec(deco).nHalfWidth;
        m_messages.answerFor[30099] = IDYES;
        // 300 letters W make a picture far wider than any bitmap may be.
        TypeIntoDialog(QString(300, QLatin1Char('W')));
        // True as soon as one object took the text: with the node selected too, its text changes
        // although the decorated one is refused.
        EXPECT_EQ(m_view->EditText(), c.withNode);
        EXPECT_EQ(QByteArray(Rec(deco).szText), text);
        EXPECT_EQ(Rec(deco).pPicture, picture);
        EXPECT_EQ(Rec(deco).nHalfWidth, halfWidth);
        EXPECT_EQ(m_view->m_nUndoCount, c.withNode ? 1 : 0) << "an undo step only for the node's new text";
        EXPECT_EQ(TextOf(node), c.withNode ? QString(300, QLatin1Char('W')) : QStringLiteral("node"));
        // Guards back() below, which must not be called on an empty list. The last message is the
        // one checked because the question about several objects comes before it when the node is
        // selected.
        ASSERT_GE(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages.back().id, 30013);
        EXPECT_EQ(m_messages.messages.back().flags, MB_OK | MB_ICONWARNING);
        // The text as it was still draws: the next build gives the same size.
        EXPECT_TRUE(DecoText().Make3DText(deco));
        EXPECT_EQ(Rec(deco).nHalfWidth, halfWidth);
    }
}

TEST_F(TextDlgViewTest, ACharacterShiftJisCannotHoldIsNamedAndTheUserMayGoBack)
{
    struct Target { const char* name; bool deco; };
    for (const Target t : {Target{"node", false}, Target{"decorated text", true}}) {
        // Each case gives the text typed, the characters that would be lost and the text as
        // stored. Where nothing is lost, no question may come and the first pass already stores
        // the text.
        for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
            SCOPED_TRACE(std::string(t.name) + " " + c.text.toStdString());
            FreshDocument();
            ClearUndoLists(*m_view);
            m_messages.messages.clear();
            const int i = t.deco ? InsertDecoText(theApp, *m_view, 3, RECT{0, 0, 600, 300}) : Node(200, 200, QStringLiteral("old"));
            ASSERT_GE(i, 0);
            const QByteArray before(Rec(i).szText);
            Select({i}, i);
            // "いいえ": the dialog stays, its text as typed, the box with the focus.
            m_messages.answerFor[30330] = IDNO;
            bool stayed = false;
            SetTextDlgRunner([&](CTextDlg& dlg) {
                dlg.show();
                dlg.Edit()->selectAll();
                TypeText(dlg.Edit(), c.text);
                QTest::mouseClick(dlg.OkButton(), Qt::LeftButton);
                // Must be read before Cancel is clicked, which hides the dialog in either case.
                stayed = dlg.isVisible();
                EXPECT_EQ(dlg.Edit()->toPlainText(), c.text);
                if (stayed) {
                    // focusWidget() names the child that holds the dialog's focus even when the
                    // window is not the active one, so the check does not depend on the window
                    // system.
                    EXPECT_EQ(dlg.focusWidget(), dlg.Edit());
                    QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
                }
                return dlg.result();
            });
            EXPECT_EQ(m_view->EditText(), c.unkept.isEmpty());
            EXPECT_EQ(stayed, !c.unkept.isEmpty());
            if (!c.unkept.isEmpty()) {
                ASSERT_EQ(m_messages.Count(), 1);
                EXPECT_EQ(m_messages.messages[0].id, 30330);
                EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONWARNING);
                EXPECT_EQ(m_messages.messages[0].detail, UnkeptCharactersDetail(c.unkept));
                EXPECT_EQ(QByteArray(Rec(i).szText), before);
                EXPECT_EQ(m_view->m_nUndoCount, 0);
                // "はい": stored with "?" for each character lost.
                m_messages.answerFor[30330] = IDYES;
                TypeIntoDialog(c.text);
                EXPECT_TRUE(m_view->EditText());
                // One question from the refused pass and one from this one.
                EXPECT_EQ(m_messages.Count(), 2);
            } else {
                EXPECT_EQ(m_messages.Count(), 0);
            }
            // Both ways meet here: the stored form and a single undo step, whether the text went
            // in at once or after the question. The refused pass added no step.
            EXPECT_EQ(QByteArray(Rec(i).szText), Sjis::FromUnicode(c.stored));
            EXPECT_EQ(m_view->m_nUndoCount, 1);
        }
    }
}

// The start is mixed, a and c bold and b not, with a as the main selection. All three must end not
// bold; a command that flipped each text by itself would make b bold.
TEST_F(TextDlgViewTest, BoldCommandMakesEveryTextTheOppositeOfTheMainSelection)
{
    const int a = Node(100, 100, QStringLiteral("a"));
    const int b = Node(300, 100, QStringLiteral("b"));
    const int c = Node(500, 100, QStringLiteral("c"));
    Rec(a).bBold = TRUE;
    Rec(c).bBold = TRUE;
    Select({a, b, c}, a);
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_TOGGLE_BOLD));
    for (int i : {a, b, c})
        EXPECT_EQ(Rec(i).bBold, FALSE) << i;
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
    // The main selection is no longer bold, so the same command now sets all three.
    m_view->OnCommand(ID_VIEW_TOGGLE_BOLD);
    for (int i : {a, b, c})
        EXPECT_EQ(Rec(i).bBold, TRUE) << i;
}

TEST_F(TextDlgViewTest, FitBoxGivesTheDrawnTwoLineTextSevenPixelsEachSide)
{
    const int a = AddNode(SHAPE_RECT, 300, 200, 150, 80);
    AsInserted(a);
    SetText(a, QStringLiteral("一行目\r\n二行目も"));
    for (int& m : Rec(a).anMargin)
        m = 5;
    Back(); // lays the text out: its drawn extent
    // The extent is copied before the command, which changes the box and may change the layout
    // with it.
    const RECT drawn = Work(a).rcTextDrawn;
    ASSERT_GT(drawn.right - drawn.left, 0);
    ASSERT_GT(drawn.bottom - drawn.top, 0);
    Select({a}, a);
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_FIT_BOX_TO_TEXT));
    // 14 is 7 pixels on both sides, and the record keeps half sizes, so an odd total loses a
    // pixel: a drawn width of 61 gives 75 / 2 = 37.
    EXPECT_EQ(Rec(a).nHalfWidth, (drawn.right - drawn.left + 14) / 2);
    EXPECT_EQ(Rec(a).nHalfHeight, (drawn.bottom - drawn.top + 14) / 2);
    EXPECT_EQ(Rec(a).xCenter, 300);
    EXPECT_EQ(Rec(a).yCenter, 200);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
}

TEST_F(TextDlgViewTest, TextRectangleCommandsThroughTheView)
{
    const int a = Node(300, 200, QStringLiteral("a"));
    Rec(a).bTextSeparate = TRUE;
    Rec(a).rcText = RECT{0, 0, 40, 20};
    Select({a}, a);
    m_view->OnCommand(ID_VIEW_CENTER_TEXT_H);
    // The rectangle is 40 wide and the node's centre is at x = 300, so its left edge goes to 300 -
    // 20 = 280. The top stays until the vertical command puts it at 200 - 10 = 190.
    EXPECT_EQ(Rec(a).rcText.left, 280);
    EXPECT_EQ(Rec(a).rcText.top, 0);
    m_view->OnCommand(ID_VIEW_CENTER_TEXT_V);
    EXPECT_EQ(Rec(a).rcText.top, 190);
    EXPECT_EQ(m_view->m_nUndoCount, 2);
    m_view->m_bTextRectSelected = TRUE;
    m_view->OnCommand(ID_VIEW_SELECT_OBJECT_OF_TEXT);
    EXPECT_FALSE(m_view->m_bTextRectSelected);
    // Centring without a separated text takes no snapshot.
    Rec(a).bTextSeparate = FALSE;
    m_view->OnCommand(ID_VIEW_TEXT_CENTER);
    // Still the two steps of the centring commands: selecting the object of the text has added
    // none either.
    EXPECT_EQ(m_view->m_nUndoCount, 2);
}

TEST_F(TextDlgViewTest, ClipboardCommandsGoToTheOpenEditorOnly)
{
    const int a = Node(300, 200, QStringLiteral("切り取り"));
    Back();
    // A known text on the clipboard makes it visible that a copy without an editor leaves it
    // alone.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    EXPECT_FALSE(m_view->OnCommand(ID_VIEW_EDIT_COPY)); // no editor: nothing
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));

    ASSERT_TRUE(m_view->BeginInPlaceEdit(a));
    m_view->m_pEdit->selectAll();
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_EDIT_CUT));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("切り取り"));
    EXPECT_TRUE(m_view->m_pEdit->toPlainText().isEmpty());
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_EDIT_PASTE));
    // Pasting twice makes the editor's text differ from the one cut, so the copy below cannot be
    // mistaken for the earlier cut.
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_EDIT_PASTE));
    EXPECT_EQ(m_view->m_pEdit->toPlainText(), QStringLiteral("切り取り切り取り"));
    m_view->m_pEdit->selectAll();
    QApplication::clipboard()->clear();
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_EDIT_COPY));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("切り取り切り取り"));
    // The editor's changes stay in the editor while it is open; the record still has the text from
    // before the cut.
    EXPECT_STREQ(Rec(a).szText, Sjis::FromUnicode(QStringLiteral("切り取り")).constData()); // not stored yet
}

TEST_F(TextDlgViewTest, DialogBoxFillsTheResizedDialog)
{
    CTextDlg dlg;
    dlg.OnInitDialog();
    dlg.show();
    dlg.resize(600, 400);
    // Delivers events still queued after the resize, so that the geometry read next is the final
    // one.
    QCoreApplication::sendPostedEvents();
    const QRect box = dlg.Edit()->geometry();
    // QRect::right() is left + width - 1, hence the + 1 to get the true edge, 5 pixels inside the
    // dialog.
    EXPECT_EQ(box.right() + 1, 600 - 5);
    EXPECT_EQ(box.bottom() + 1, 400 - 5);
    EXPECT_GT(box.top(), dlg.OkButton()->geometry().bottom());
}

} // namespace

// A clipboard the program that copied has left (no clipboard manager kept its data)
// offers no format at all: a paste into the dialog's box or the in-place editor adds
// nothing, and the editor goes on. Text on the clipboard is pasted as ever.
TEST_F(TextDlgViewTest, APasteFromAClipboardOfNoFormatAddsNothingToEitherTextBox)
{
    const int n = NewNode(300, 200);
    Back();
    CTextDlg dlg;
    dlg.OnInitDialog();
    dlg.show();
    ASSERT_TRUE(m_view->BeginInPlaceEdit(n));
    // The two boxes are driven by the same keys through QWidget, but their text is read through
    // their own types, so each brings its own reader.
    struct Box {
        QWidget* widget;
        std::function<QString()> text;
    };
    const Box boxes[] = {{dlg.Edit(), [&] { return dlg.Edit()->toPlainText(); }},
                         {m_view->m_pEdit, [&] { return m_view->m_pEdit->toPlainText(); }}};
    struct Case {
        QString clipboardText; // null: data of no format
        QString after;
    };
    const Case cases[] = {{QString(), QStringLiteral("xy")}, {QStringLiteral("ab"), QStringLiteral("xyab")}};
    for (const Box& box : boxes) {
        for (const Case& c : cases) {
            SCOPED_TRACE(box.widget->objectName().toStdString() + " " + c.after.toStdString());
            // A new object for each pass, because setMimeData takes ownership of it. Left without
            // setText, it offers no format, which is the state under test.
            auto* data = new QMimeData;
            if (!c.clipboardText.isNull())
                data->setText(c.clipboardText);
            QGuiApplication::clipboard()->setMimeData(data);
            // Select all and Delete empty the box, since the two cases use the same box one after
            // the other. The typed "xy" then leaves the cursor at its end, so a paste of "ab"
            // gives "xyab".
            QTest::keyClick(box.widget, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(box.widget, Qt::Key_Delete);
            QTest::keyClicks(box.widget, QStringLiteral("xy"));
            QTest::keyClick(box.widget, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box.text(), c.after);
        }
    }
}
