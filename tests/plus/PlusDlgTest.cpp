// The plus-object library dialog on the offscreen platform: its grid, keys, mouse and
// commands, with the editor and the file dialogs answered by the tests.
#include "PlusFileHooks.h"
#include "PlusTestSupport.h"

#include "document/CanvasEditState.h"
#include "document/CanvasHost.h"
#include "graphics/Colors.h"
#include "platform/BalloonTip.h"
#include "platform/Sjis.h"
#include "plus/PlusDlg.h"
#include "plus/PlusTemplates.h"
#include "plus/PlusText.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <array>
#include <cstring>
#include <memory>

namespace {

// Replaces the real canvas while a test runs. It counts redraws and modified marks, so a test can
// tell a command that changed the document from one that did nothing. EditState hands out a
// reference into the host, so the host must outlive whatever keeps it.
class CountingHost : public CCanvasHost {
public:
    CanvasEditState& EditState() override { return m_state; }
    void RedrawNow() override { ++redraws; }
    void SetModifiedFlag() override { ++modified; }
    int redraws = 0;
    int modified = 0;

private:
    CanvasEditState m_state;
};

// A square over the whole grid, filled with palette entry 1.
void MakeSquare(PlusObject& plus, COLORREF crFill)
{
    // One start point, then three points for each of the four sides: two controls and an end. The
    // controls lie on the side itself (333 and 666 of 999), so the curves are straight. Point 12
    // ends the last side on the start, and points 13 and 14 repeat it, which gives the closing
    // triple 12 to 14.
    const POINT square[15] = {{0, 0},     {333, 0},   {666, 0},   {999, 0},   {999, 333},
                              {999, 666}, {999, 999}, {666, 999}, {333, 999}, {0, 999},
                              {0, 666},   {0, 333},   {0, 0},     {0, 0},     {0, 0}};
    std::copy(std::begin(square), std::end(square), plus.ptPoints);
    // Must match the length of the array above: 1 start + 4 * 3 side points + 2 repeats = 15.
    plus.nPoints = 15;
    // Block entries count from 1 and the palette array from 0, so entry 1 means crPalette[0].
    plus.anBlockPalette[0] = 1;
    plus.crPalette[0] = crFill;
}

// Runs the real dialog with its surroundings replaced: a counting host for the canvas, a lambda
// for the editor, another for showing an object, and queued answers for the file dialogs. A test
// fills the library first, then calls Open, because opening decides the first selection and which
// buttons are enabled. It then drives the dialog by commands, keys or mouse, and checks the
// library, the selection and the recorded calls.
class PlusDlgTest : public PlusLibraryTest {
protected:
    void SetUp() override
    {
        PlusLibraryTest::SetUp();
        InstallCanvasHost(&m_host);
    }
    void TearDown() override
    {
        // The dialog goes before the host is removed, so that nothing it does while being
        // destroyed runs without a canvas host.
        m_dlg.reset();
        InstallCanvasHost(nullptr);
        PlusLibraryTest::TearDown();
    }

    // n plus objects named "p0", "p1", ..., each remembering its first index in nPoints'
    // square colour.
    static void FillLibrary(int n)
    {
        for (int k = 0; k < n; ++k) {
            // Starts from an empty record, so nothing a former case wrote into this slot survives.
            Plus(k) = PlusObject{};
            // The red part is the index: plus object 2 gets RGB(2, 100, 200). A drawing test can
            // thus tell which record a cell shows.
            MakeSquare(Plus(k), RGB(k, 100, 200));
            std::snprintf(Plus(k).szName, sizeof(Plus(k).szName), "p%d", k);
        }
        // Slots from n on keep what they held; only the count takes them out of the library. Cases
        // that fill 45 and then 1 rely on this.
        theApp.m_docHeader.nPlusObjectCount = n;
    }
    // A node that uses plus object n as its shape; its id is returned.
    static int UsePlus(int n)
    {
        // A node refers to a plus object through its shape number, SHAPE_PLUS_BASE plus the index,
        // so the number has to change when the library closes up after a deletion.
        const int i = AddBlankNode(SHAPE_PLUS_BASE + n, 100, 100, 50, 50);
        for (int k = 0; k < 15; ++k)
            Rec(i).anParam[k] = -1;
        return Rec(i).nId;
    }
    CPlusDlg& Open()
    {
        // A second call destroys the former dialog, so a reference from an earlier Open must not
        // be used afterwards.
        m_dlg = std::make_unique<CPlusDlg>();
        // The record is copied before m_fnEdit touches it, so m_edited holds what the dialog
        // handed over, not the result. Its size also tells how often the editor was opened.
        m_dlg->m_fnRunEditor = [this](QWidget*, PlusObject& plus) {
            m_edited.push_back(plus);
            if (m_fnEdit)
                m_fnEdit(plus);
            return m_nEditorAnswer;
        };
        m_dlg->m_fnSelectObjectById = [this](int nId) { m_shownIds.push_back(nId); };
        // Shown without a modal loop, so control returns to the test, while visibility, focus and
        // mouse events still work.
        m_dlg->show();
        return *m_dlg;
    }
    QPoint CellCentre(int n) const
    {
        // Works for cells past the last plus object too, which the tests for empty cells use.
        const RECT rc = m_dlg->GetCellRect(n);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    // How many of Export, Modify, Delete and Delete all are enabled (they go together).
    int EnabledItemButtons() const
    {
        // The tests expect 0 or 4; a number between them would mean that the buttons no longer go
        // together.
        int n = 0;
        for (int id : {CPlusDlg::ID_EXPORT, CPlusDlg::ID_MODIFY, CPlusDlg::ID_DELETE, CPlusDlg::ID_DELETE_ALL})
            n += m_dlg->Button(id)->isEnabled() ? 1 : 0;
        return n;
    }
    // Good for plain ASCII names only. Names in Japanese are compared through Sjis::ToUnicode
    // instead.
    static QString NameOf(int n) { return QString::fromLatin1(Plus(n).szName); }

    // Declared before m_dlg, so it is also destroyed after it.
    CountingHost m_host;
    std::unique_ptr<CPlusDlg> m_dlg;
    std::vector<PlusObject> m_edited;
    // What the user would do in the editor. Left empty, the record comes back as it was given.
    std::function<void(PlusObject&)> m_fnEdit;
    // The editor's closing button: IDOK unless a test sets IDCANCEL.
    int m_nEditorAnswer = IDOK;
    // Ids the dialog asked to have shown, in the order of the requests.
    std::vector<int> m_shownIds;
    PlusFileAnswers m_files;
};

// New and Import need no plus object to work on, so they stay enabled while the four item buttons
// are grey.
TEST_F(PlusDlgTest, OpeningWithAnEmptyLibrary)
{
    CPlusDlg& dlg = Open();
    EXPECT_EQ(dlg.m_nSelected, -1);
    EXPECT_EQ(EnabledItemButtons(), 0);
    EXPECT_TRUE(dlg.Button(CPlusDlg::ID_NEW)->isEnabled());
    EXPECT_TRUE(dlg.Button(CPlusDlg::ID_IMPORT)->isEnabled());
    EXPECT_EQ(dlg.CountLabel()->text(), QStringLiteral("(0 / 100)"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("プラスオブジェクトの挿入・作成"));
    EXPECT_EQ(dlg.Button(IDOK)->text(), QStringLiteral("ビューへ挿入(&S)"));
}

TEST_F(PlusDlgTest, OpeningWithPlusObjectsSelectsTheFirst)
{
    FillLibrary(45);
    CPlusDlg& dlg = Open();
    EXPECT_EQ(dlg.m_nSelected, 0);
    EXPECT_EQ(EnabledItemButtons(), 4);
    EXPECT_EQ(dlg.CountLabel()->text(), QStringLiteral("(45 / 100)"));
}

// The table fixes the grid at ten columns: down from 12 gives 22. A step that leaves the library
// does not keep its column: up from 3 gives 44, the last of 45.
TEST_F(PlusDlgTest, ArrowKeysMoveTheSelectionBeforeAnyButtonTakesThem)
{
    const struct {
        int count;
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {45, 44, Qt::Key_Right, 0}, // right on the last wraps to the first
        {45, 0, Qt::Key_Left, 44},  // left on the first wraps to the last
        {45, 3, Qt::Key_Up, 44},    // up past the top: the last, not the same column
        {45, 40, Qt::Key_Down, 0},  // down past the end: the first
        {45, 12, Qt::Key_Down, 22},
        {45, 12, Qt::Key_Up, 2},
        {45, 12, Qt::Key_Right, 13},
        {1, 0, Qt::Key_Down, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " from " << c.from << " key " << c.key);
        FillLibrary(c.count);
        CPlusDlg& dlg = Open();
        // Set directly, because opening has just selected plus object 0.
        dlg.m_nSelected = c.from;
        // The Import button has the focus: the key still moves the selection.
        dlg.Button(CPlusDlg::ID_IMPORT)->setFocus();
        // The key goes to the button, not to the dialog. A Qt button uses arrow keys to move the
        // focus, so the selection only changes if the dialog takes the key first.
        QTest::keyClick(dlg.Button(CPlusDlg::ID_IMPORT), c.key);
        EXPECT_EQ(dlg.m_nSelected, c.to);
    }
    // With an empty library nothing moves.
    FillLibrary(0);
    CPlusDlg& dlg = Open();
    QTest::keyClick(dlg.Button(IDOK), Qt::Key_Right);
    EXPECT_EQ(dlg.m_nSelected, -1);
}

// Of 12 plus objects, cell 11 is the last one filled. Cells 12 and 99 lie inside the grid but hold
// nothing, and the other two points lie just outside it.
TEST_F(PlusDlgTest, ClicksOnEmptyCellsOrOutsideTheGridChangeNothing)
{
    FillLibrary(12);
    CPlusDlg& dlg = Open();
    QTest::mouseClick(&dlg, Qt::LeftButton, {}, CellCentre(11));
    EXPECT_EQ(dlg.m_nSelected, 11);
    const QPoint outside(dlg.m_rcGrid.left() + 5, dlg.m_rcGrid.top() - 5);
    // QRect::right() is the last column inside the rectangle, so one more is the first pixel
    // outside.
    const QPoint pastTheGrid(dlg.m_rcGrid.right() + 1, dlg.m_rcGrid.center().y());
    for (const QPoint& pt : {CellCentre(12), CellCentre(99), outside, pastTheGrid}) {
        SCOPED_TRACE(testing::Message() << pt.x() << "," << pt.y());
        QTest::mouseClick(&dlg, Qt::LeftButton, {}, pt);
        // A double click on a plus object closes the dialog, so the visibility check below shows
        // that this one was ignored.
        QTest::mouseDClick(&dlg, Qt::LeftButton, {}, pt);
        EXPECT_EQ(dlg.m_nSelected, 11);
        EXPECT_TRUE(dlg.isVisible());
    }
    EXPECT_EQ(dlg.CellFromPoint(outside), -1);
    EXPECT_EQ(dlg.CellFromPoint(pastTheGrid), -1);
}

TEST_F(PlusDlgTest, ADoubleClickOnAPlusObjectChoosesItForInsertion)
{
    FillLibrary(12);
    CPlusDlg& dlg = Open();
    QTest::mouseDClick(&dlg, Qt::LeftButton, {}, CellCentre(7));
    EXPECT_EQ(dlg.m_nSelected, 7);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
}

// The selection keeps its cell number, unless that cell is now past the end. With 5 plus objects,
// deleting 4 leaves 0 to 3 and the selection falls to 3; deleting 1 keeps 1, which now holds "p2"
// because the later records moved down.
TEST_F(PlusDlgTest, DeletingMovesTheSelectionAsTheLibraryShrinks)
{
    const struct {
        int selected;
        int after;
        const char* shown; // the name the selection shows afterwards
    } cases[] = {
        {4, 3, "p3"}, // the last of 5 deleted: the new last
        {1, 1, "p2"}, // the same cell, now the former plus object 2
        {0, 0, "p1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        FillLibrary(5);
        CPlusDlg& dlg = Open();
        dlg.m_nSelected = c.selected;
        dlg.OnCommand(CPlusDlg::ID_DELETE);
        EXPECT_EQ(PlusCount(), 4);
        EXPECT_EQ(dlg.m_nSelected, c.after);
        EXPECT_EQ(NameOf(dlg.m_nSelected), QString::fromLatin1(c.shown));
        EXPECT_EQ(dlg.CountLabel()->text(), QStringLiteral("(4 / 100)"));
    }
    // Plus objects that no node uses are deleted without a question.
    EXPECT_EQ(m_messages.Count(), 0);
}

// Both ways to an empty library: deleting the only plus object, and deleting all of three that
// nobody uses.
TEST_F(PlusDlgTest, EmptyingTheLibraryEmptiesTheSelectionAndGreysTheItemButtons)
{
    const struct {
        int count;
        int command;
    } cases[] = {{1, CPlusDlg::ID_DELETE}, {3, CPlusDlg::ID_DELETE_ALL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        FillLibrary(c.count);
        CPlusDlg& dlg = Open();
        dlg.OnCommand(c.command);
        EXPECT_EQ(PlusCount(), 0);
        EXPECT_EQ(dlg.m_nSelected, -1);
        EXPECT_EQ(EnabledItemButtons(), 0);
    }
}

// Of p0 to p4 only p0 and p2 have users. The other three go and p2 moves from index 2 to 1, so its
// node's shape number has to drop by one with it. The selection, 4 before, ends on the new last
// index, 1.
TEST_F(PlusDlgTest, DeleteAllKeepsThePlusObjectsInUseAndTheirReferencesFollow)
{
    FillLibrary(5);
    UsePlus(0);
    const int user = UsePlus(2);
    CPlusDlg& dlg = Open();
    dlg.m_nSelected = 4;
    dlg.OnCommand(CPlusDlg::ID_DELETE_ALL);
    ASSERT_EQ(PlusCount(), 2);
    EXPECT_EQ(NameOf(0), QStringLiteral("p0"));
    EXPECT_EQ(NameOf(1), QStringLiteral("p2"));
    // Counts on the node's id being its index plus one.
    EXPECT_EQ(Rec(user - 1).nShape, SHAPE_PLUS_BASE + 1);
    EXPECT_EQ(dlg.m_nSelected, 1);
    EXPECT_EQ(EnabledItemButtons(), 4);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(PlusDlgTest, APlusObjectInUseIsNotDeletedAndYesShowsItsUser)
{
    FillLibrary(3);
    // Puts another node in front, so that the id shown later must belong to the user of plus
    // object 1 and not simply to the first node.
    UsePlus(0);
    const int userId = UsePlus(1);
    CPlusDlg& dlg = Open();
    dlg.m_nSelected = 1;
    // Message 30042 asks whether to show the user. No leaves everything alone; yes passes the
    // node's id on, and neither answer deletes anything.
    m_messages.answerFor[30042] = IDNO;
    dlg.OnCommand(CPlusDlg::ID_DELETE);
    EXPECT_TRUE(m_messages.Has(30042));
    EXPECT_TRUE(m_shownIds.empty());

    m_messages.answerFor[30042] = IDYES;
    dlg.OnCommand(CPlusDlg::ID_DELETE);
    EXPECT_EQ(m_shownIds, std::vector<int>{userId});
    EXPECT_EQ(PlusCount(), 3);
    EXPECT_EQ(NameOf(1), QStringLiteral("p1"));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(m_host.modified, 0);
}

TEST_F(PlusDlgTest, NewIntoAnEmptyLibraryLeavesTheSelectionEmpty)
{
    CPlusDlg& dlg = Open();
    m_fnEdit = [](PlusObject& plus) {
        MakeSquare(plus, RGB(1, 2, 3));
        std::strcpy(plus.szName, "sq");
    };
    dlg.OnCommand(CPlusDlg::ID_NEW);
    ASSERT_EQ(m_edited.size(), 1u);
    const PlusObject& given = m_edited[0];
    // m_edited was filled before m_fnEdit ran, so these are the values a new plus object starts
    // with.
    EXPECT_EQ(Sjis::ToUnicode(given.szName), QStringLiteral("無題"));
    EXPECT_EQ(given.nPoints, 0);
    for (int k = 0; k < MAX_PLUS_BLOCKS; ++k)
        EXPECT_EQ(given.anBlockPalette[k], 1);

    ASSERT_EQ(PlusCount(), 1);
    EXPECT_EQ(NameOf(0), QStringLiteral("sq"));
    EXPECT_EQ(Plus(0).nPoints, 15);
    EXPECT_EQ(dlg.m_nSelected, -1);
    // The item buttons are enabled although nothing is selected, so the commands behind them have
    // to cope with -1 themselves, as the end of this test checks.
    EXPECT_EQ(EnabledItemButtons(), 4);
    EXPECT_EQ(dlg.CountLabel()->text(), QStringLiteral("(1 / 100)"));
    EXPECT_EQ(m_host.modified, 1);

    // Without a selection Modify, Delete and Export do nothing.
    dlg.OnCommand(CPlusDlg::ID_MODIFY);
    dlg.OnCommand(CPlusDlg::ID_DELETE);
    dlg.OnCommand(CPlusDlg::ID_EXPORT);
    EXPECT_EQ(m_edited.size(), 1u);
    EXPECT_EQ(PlusCount(), 1);
    EXPECT_TRUE(m_files.asked.empty());
}

TEST_F(PlusDlgTest, ACancelledEditorChangesNothing)
{
    FillLibrary(2);
    CPlusDlg& dlg = Open();
    m_nEditorAnswer = IDCANCEL;
    // Spoils the record before cancelling. Were the editor given the library's own record instead
    // of a copy, plus object 0 would lose its 15 points.
    m_fnEdit = [](PlusObject& plus) { plus.nPoints = 0; };
    dlg.OnCommand(CPlusDlg::ID_NEW);
    dlg.OnCommand(CPlusDlg::ID_MODIFY);
    EXPECT_EQ(PlusCount(), 2);
    EXPECT_EQ(Plus(0).nPoints, 15);
    EXPECT_EQ(m_host.modified, 0);
    EXPECT_FALSE(dlg.m_bChanged);
}

TEST_F(PlusDlgTest, ModifyTakesTheEditedRecordBack)
{
    FillLibrary(3);
    CPlusDlg& dlg = Open();
    dlg.m_nSelected = 2;
    // Edits only the name; the check on m_edited shows that the selected record, p2, was the one
    // handed over.
    m_fnEdit = [](PlusObject& plus) { std::strcpy(plus.szName, "changed"); };
    dlg.OnCommand(CPlusDlg::ID_MODIFY);
    ASSERT_EQ(m_edited.size(), 1u);
    EXPECT_EQ(QString::fromLatin1(m_edited[0].szName), QStringLiteral("p2"));
    EXPECT_EQ(NameOf(2), QStringLiteral("changed"));
    EXPECT_EQ(PlusCount(), 3);
    EXPECT_EQ(m_host.modified, 1);
}

TEST_F(PlusDlgTest, NewIsGreyedAtAHundredAndRefusedIfItStillArrives)
{
    FillLibrary(99);
    CPlusDlg& dlg = Open();
    EXPECT_TRUE(dlg.Button(CPlusDlg::ID_NEW)->isEnabled());
    // With no m_fnEdit set, the editor answers OK on an untouched record, and that blank plus
    // object still takes the hundredth place.
    dlg.OnCommand(CPlusDlg::ID_NEW);
    EXPECT_EQ(PlusCount(), 100);
    EXPECT_FALSE(dlg.Button(CPlusDlg::ID_NEW)->isEnabled());

    // Called directly, past the greyed button. The refusal comes before the editor opens, so
    // m_edited stays at one.
    dlg.OnNew();
    EXPECT_EQ(PlusCount(), 100);
    EXPECT_EQ(m_edited.size(), 1u);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30104);

    // Opened full, New starts greyed; freeing a place brings it back.
    CPlusDlg& full = Open();
    EXPECT_FALSE(full.Button(CPlusDlg::ID_NEW)->isEnabled());
    // Opening selected plus object 0, so the command has something to delete.
    full.OnCommand(CPlusDlg::ID_DELETE);
    EXPECT_TRUE(full.Button(CPlusDlg::ID_NEW)->isEnabled());
}

TEST_F(PlusDlgTest, ImportingFilesTakesTheTitleFromTheFileName)
{
    // The dot in the folder's name must not count as the start of an extension. Only the last
    // suffix of the file name is cut, so "flower.big.plus" gives "flower.big". The file without an
    // extension is passed over without a message.
    const QString folder = TempPath("with.dot");
    QDir().mkpath(folder);
    const QByteArray heart = QByteArray("PLUS") + kHeartDigits;
    WriteFile("with.dot/flower.big.plus", heart);
    WriteFile("with.dot/noext", heart);
    CPlusDlg& dlg = Open();
    m_files.answers.push_back({folder + "/flower.big.plus", folder + "/noext"});
    dlg.OnCommand(PLUS_IMPORT_FILE_COMMAND);
    ASSERT_EQ(PlusCount(), 1);
    EXPECT_EQ(Sjis::ToUnicode(Plus(0).szName), QStringLiteral("flower.big"));
    EXPECT_EQ(dlg.m_nSelected, 0);
    EXPECT_EQ(EnabledItemButtons(), 4);
    ASSERT_EQ(m_files.asked.size(), 1u);
    EXPECT_TRUE(m_files.asked[0].bMultiple);
    EXPECT_EQ(m_files.asked[0].strTitle, QStringLiteral("インポートするファイルを指定(複数選択可)"));
    EXPECT_EQ(m_messages.Count(), 0);
}

// The first five files, f0 to f4, fill places 95 to 99. The import then stops with a single
// message, not one for each of the 25 files left, and selects the last one imported.
TEST_F(PlusDlgTest, ThirtyFilesIntoNinetyFiveImportFiveThenStop)
{
    FillLibrary(95);
    QStringList paths;
    for (int k = 0; k < 30; ++k)
        paths << WriteFile(QStringLiteral("f%1.plus").arg(k), QByteArray("PLUS") + kHeartDigits);
    CPlusDlg& dlg = Open();
    dlg.m_nSelected = 3;
    m_files.answers.push_back(paths);
    dlg.OnCommand(PLUS_IMPORT_FILE_COMMAND);
    EXPECT_EQ(PlusCount(), 100);
    EXPECT_EQ(NameOf(99), QStringLiteral("f4"));
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_TRUE(m_messages.Has(30051));
    EXPECT_FALSE(dlg.Button(CPlusDlg::ID_IMPORT)->isEnabled());
    EXPECT_EQ(dlg.m_nSelected, 99);

    // A full library asks for no files at all.
    dlg.OnCommand(PLUS_IMPORT_FILE_COMMAND);
    // Still the one request from the first import.
    EXPECT_EQ(m_files.asked.size(), 1u);
}

// The exported bytes equal the "PLUS" mark and digits that the import tests read, so a file
// written here can be imported again.
TEST_F(PlusDlgTest, ExportWritesTheMarkAndTheTextForm)
{
    ASSERT_TRUE(ImportBuiltIn(nullptr, 1, 2)); // C03, the heart
    CPlusDlg& dlg = Open();
    const QString path = TempPath("heart.plus");
    m_files.answers.push_back({path});
    dlg.OnCommand(CPlusDlg::ID_EXPORT);
    EXPECT_EQ(ReadFile(path), QByteArray("PLUS") + kHeartDigits);
    ASSERT_EQ(m_files.asked.size(), 1u);
    EXPECT_TRUE(m_files.asked[0].bSave);
    EXPECT_EQ(m_files.asked[0].strInitialName, QStringLiteral("ハート1個.plus"));
    EXPECT_EQ(m_files.asked[0].strTitle, QStringLiteral("エクスポートする場所を指定"));
    EXPECT_TRUE(m_messages.Has(30069));
}

TEST_F(PlusDlgTest, TheProposedNameTurnsSlashesIntoUnderscores)
{
    FillLibrary(1);
    std::strcpy(Plus(0).szName, "a/b/c");
    EXPECT_EQ(PlusExportFileName(Plus(0)), QStringLiteral("a_b_c.plus"));
    // The only dot is in the folder, so the file has no extension and the title is empty.
    EXPECT_EQ(PlusImportTitle(QStringLiteral("/x.y/z")), QString());
    EXPECT_EQ(PlusImportTitle(QStringLiteral("/x.y/z.plus")), QStringLiteral("z"));
}

TEST_F(PlusDlgTest, ExportOverAnExistingFileKeepsItOnNo)
{
    FillLibrary(1);
    const QString path = WriteFile("old.plus", "old");
    CPlusDlg& dlg = Open();
    // Message 30056 asks before overwriting. On no, the old bytes stay and the success message
    // 30069 is not shown.
    m_messages.answerFor[30056] = IDNO;
    m_files.answers.push_back({path});
    dlg.OnCommand(CPlusDlg::ID_EXPORT);
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
    EXPECT_TRUE(m_messages.Has(30056));
    EXPECT_FALSE(m_messages.Has(30069));
}

TEST_F(PlusDlgTest, ExportIntoAnUnwritableFolderSays30303AndNever30069)
{
    FillLibrary(1);
    // A file stands where the folder would be: no user can write there.
    const QString notAFolder = WriteFile("file", "x");
    CPlusDlg& dlg = Open();
    // The path goes through a regular file as if it were a folder, so the write fails whatever
    // rights the test runs with.
    m_files.answers.push_back({notAFolder + "/p0.plus"});
    dlg.OnCommand(CPlusDlg::ID_EXPORT);
    EXPECT_TRUE(m_messages.Has(30303));
    EXPECT_FALSE(m_messages.Has(30069));
}

TEST_F(PlusDlgTest, TemplatesFromTheImportMenuSelectTheLastOne)
{
    FillLibrary(2);
    CPlusDlg& dlg = Open();
    // Template commands add at the end: the heart becomes index 2 after p0 and p1. The four
    // templates of the bulk command then make 3 + 4 = 7, with index 6 selected.
    dlg.OnCommand(1503); // C03
    ASSERT_EQ(PlusCount(), 3);
    EXPECT_EQ(Sjis::ToUnicode(Plus(2).szName), QStringLiteral("ハート1個"));
    EXPECT_EQ(dlg.m_nSelected, 2);
    dlg.OnCommand(32832); // series X in bulk
    EXPECT_EQ(PlusCount(), 7);
    EXPECT_EQ(dlg.m_nSelected, 6);
    EXPECT_EQ(dlg.CountLabel()->text(), QStringLiteral("(7 / 100)"));
    // A command number the dialog does not know is reported as not handled.
    EXPECT_FALSE(dlg.OnCommand(4242));
}

TEST_F(PlusDlgTest, TheImportMenuOffersTheFileAndEverySeries)
{
    CPlusDlg& dlg = Open();
    // Made without a parent, so the test owns the menu and deletes it.
    std::unique_ptr<QMenu> menu(dlg.CreateImportMenu(nullptr));
    const QList<QAction*> top = menu->actions();
    // The file entry, a separator and six submenus.
    ASSERT_EQ(top.size(), 8);
    EXPECT_EQ(top[0]->data().toInt(), PLUS_IMPORT_FILE_COMMAND);
    EXPECT_TRUE(top[1]->isSeparator());
    ASSERT_NE(top[2]->menu(), nullptr);
    EXPECT_EQ(top[2]->menu()->actions().size(), 2 + 28);
    EXPECT_EQ(top[6]->menu()->actions().size(), 2 + 4);
    // Each submenu checked here has two entries before its templates, so the third template of the
    // second series is action 2 + 2.
    QAction* heart = top[3]->menu()->actions()[2 + 2];
    EXPECT_EQ(heart->text(), QStringLiteral("ハート1個(&3)"));
    heart->trigger();
    EXPECT_EQ(PlusCount(), 1);
}

// Only a dialog that changed something redraws the view, and it does so on closing; the modified
// mark is set at once, when the command runs.
TEST_F(PlusDlgTest, ClosingAfterAChangeRedrawsTheView)
{
    FillLibrary(2);
    CPlusDlg& dlg = Open();
    dlg.reject();
    EXPECT_EQ(m_host.redraws, 0);

    CPlusDlg& again = Open();
    again.OnCommand(CPlusDlg::ID_DELETE);
    EXPECT_EQ(m_host.modified, 1);
    again.reject();
    EXPECT_EQ(m_host.redraws, 1);
}

TEST_F(PlusDlgTest, TheGridGrowsWithTheDialogButNeverBelowItsOpeningSize)
{
    CPlusDlg& dlg = Open();
    const QSize opened = dlg.size();
    EXPECT_EQ(dlg.minimumSize(), opened);
    dlg.resize(opened + QSize(100, 60));
    // right() + 1 is the edge just past the grid, so the grid ends two pixels short of the
    // dialog's edge, and likewise at the bottom.
    EXPECT_EQ(dlg.m_rcGrid.right() + 1, dlg.width() - 2);
    EXPECT_EQ(dlg.m_rcGrid.bottom() + 1, dlg.height() - 2);
}

// Cell 1 holds the last of two plus objects and cell 2 is empty, so the cursor has to change back
// between neighbours.
TEST_F(PlusDlgTest, TheCursorOverANamedPlusObjectIsTheBlockCursor)
{
    FillLibrary(2);
    CPlusDlg& dlg = Open();
    SendMouseMove(&dlg, CellCentre(1));
    EXPECT_EQ(dlg.cursor().shape(), Qt::BitmapCursor);
    SendMouseMove(&dlg, CellCentre(2));
    EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(PlusDlgTest, TheNameTipComesQuicklyGoesAfterASecondAndFollowsTheNextCellAfterASecond)
{
    FillLibrary(3);
    CPlusDlg& dlg = Open();
    CBalloonTip* tip = dlg.m_toolTip;
    ASSERT_NE(tip, nullptr);
    const TipStyle& style = tip->Style();
    EXPECT_EQ((std::array{style.nInitialMs, style.nAutoPopMs, style.nReshowMs, style.nMaxWidth}),
              (std::array{100, 1000, 1000, 512}));
    EXPECT_EQ(style.margins, QMargins(2, 1, 2, 1));
    // Colours here are COLORREF values with red in the lowest byte: 0xF9F3FD is red FD, green F3,
    // blue F9.
    EXPECT_EQ(style.crBack, 0xF9F3FDu);
    EXPECT_EQ(style.crText, 0x663300u);

    // Each delay as the tip's timers run it, neither shorter nor longer.
    SendMouseMove(&dlg, CellCentre(1));
    // ActiveText is the tip that is due, set as soon as the mouse moves; Text is what the balloon
    // shows once its delay has run.
    EXPECT_EQ(tip->ActiveText(), QStringLiteral("p1"));
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(tip->ShowDelayMs(), 100);
    // Waits up to five seconds but goes on as soon as the tip shows. A slow machine does not fail
    // the test, and the delay itself is checked by ShowDelayMs.
    QTRY_VERIFY_WITH_TIMEOUT(tip->isVisible(), 5000);
    EXPECT_EQ(tip->Text(), QStringLiteral("p1"));
    EXPECT_EQ(tip->AutoHideMs(), 1000);
    SendMouseMove(&dlg, CellCentre(2));
    EXPECT_EQ(tip->ActiveText(), QStringLiteral("p2"));
    // Moving on while a tip is up uses the reshow delay, 1000 ms, and not the first delay of 100.
    EXPECT_EQ(tip->ShowDelayMs(), 1000);
    // Both conditions are needed: the balloon may still be visible with the text of the former
    // cell.
    QTRY_VERIFY_WITH_TIMEOUT(tip->Text() == QStringLiteral("p2") && tip->isVisible(), 5000);
    EXPECT_EQ(tip->AutoHideMs(), 1000);
    QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 5000);
    // Off the plus objects the tip is put away; closing the dialog takes it too.
    SendMouseMove(&dlg, CellCentre(3));
    EXPECT_EQ(tip->ActiveText(), QString());
    SendMouseMove(&dlg, CellCentre(0));
    dlg.reject();
    EXPECT_EQ(tip->ActiveText(), QString());
}

TEST_F(PlusDlgTest, CellsShowTheFigureAndAFrameByUse)
{
    FillLibrary(3);
    UsePlus(0);
    CPlusDlg& dlg = Open();
    dlg.m_nSelected = 2;
    QImage image(dlg.size(), QImage::Format_RGB32);
    // Black differs from the colours expected below, so a spot left unpainted fails its check.
    image.fill(Qt::black);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter dc(&image);
        dlg.DrawGrid(&dc);
        for (int n = 0; n < 3; ++n)
            dlg.DrawCell(&dc, n, n == 0);
    }
    const auto at = [&image](int x, int y) { return QColor(image.pixel(x, y)); };
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const RECT cell = dlg.GetCellRect(n);
        // The frame as the test expects DrawCell to place it: two pixels in at the left and top,
        // four at the right and bottom.
        const RECT frame{cell.left + 2, cell.top + 2, cell.right - 4, cell.bottom - 4};
        const int midX = (frame.left + frame.right) / 2;
        const int midY = (frame.top + frame.bottom) / 2;
        const bool used = n == 0;
        // A used plus object's frame is two pixels wide instead of one, so its lower shadow is
        // looked for one pixel further down.
        const int w = used ? 2 : 1;
        // The figure: the square fills the middle of the cell with palette colour 1.
        EXPECT_EQ(at(midX, midY), ToQColor(RGB(n, 100, 200)));
        // The frame on its top side, the shadows right of it and below it.
        EXPECT_EQ(at(midX, frame.top), ToQColor(used ? 0xC9AEFF : 0xC0C0C0));
        // Red is the lowest byte, so 0x0000FF is pure red: the shadow of a plus object in use. An
        // unused one has a dark grey shadow.
        EXPECT_EQ(at(frame.right + 1, midY), ToQColor(used ? 0x0000FF : 0x404040));
        EXPECT_EQ(at(midX, frame.bottom + w), ToQColor(used ? 0x0000FF : 0x404040));
    }
    // The selected cell is filled, the others white inside their grid lines.
    const RECT selected = dlg.GetCellRect(2);
    // One pixel in from the corner lies outside the frame, where only the cell's own fill shows.
    EXPECT_EQ(at(selected.left + 1, selected.top + 1), ToQColor(0xBE9270));
    // Cell 5 is past the three plus objects, so only DrawGrid painted it: white inside, with the
    // grid line on its left edge.
    const RECT empty = dlg.GetCellRect(5);
    EXPECT_EQ(at(empty.left + 3, empty.top + 3), QColor(Qt::white));
    EXPECT_EQ(at(empty.left, empty.top + 3), ToQColor(0xEEE2D9));
}

// Has no expectations of its own: it passes when both drawings finish. One count is far above what
// a record's points can number, the other is below zero.
TEST_F(PlusDlgTest, ADamagedPointCountDrawsNoMoreThanARecordHolds)
{
    FillLibrary(1);
    Plus(0).nPoints = 100000;
    CPlusDlg& dlg = Open();
    QImage image(dlg.size(), QImage::Format_RGB32);
    QPainter dc(&image);
    dlg.DrawCell(&dc, 0, FALSE); // the sanitizers catch any read past the points
    Plus(0).nPoints = -7;
    dlg.DrawCell(&dc, 0, FALSE);
}

} // namespace
