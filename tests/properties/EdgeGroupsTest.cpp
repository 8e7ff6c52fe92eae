// The edge page: "辺" and "辺模様" of the side the view has selected, reached by a click
// on a side and by Tab, and edited as the user edits them: the rows by object, their
// ranges and clamps, the linked opposite side, the mirror switch and its overlap, the
// plus-object list and the side's fill with its dialogs.
#include "PatternFixture.h"

#include "shapes/ShapeObjects.h"

#include <string>
#include <utility>

namespace {

// The group names as UTF-8 bytes. The helpers take them as they are, and QStringList({EDGE,
// PATTERN}) converts them to QString when groups are compared.
const char* const EDGE = "辺";
const char* const PATTERN = "辺模様";

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Building an object and showing its side are separate steps, so a test can set fields of the
// record in between and the page is then filled from them. Sides are numbered from 0 at the top,
// and the opposite of side s is s + 2 or s - 2: 0 faces 2, 1 faces 3.
class EdgeGroupsTest : public PatternFixture {
protected:
    // A node of the shape (or a decorated text for -1), every side drawn.
    static int AddSided(int nShape, int x = 150)
    {
        // A text starts as an ordinary node and only has its kind changed. It returns before
        // AsInserted, which only the shaped nodes go through.
        if (nShape < 0) {
            const int n = AddNode(2, x, 150, 40, 30);
            Rec(n).nKind = OBJ_TEXT;
            return n;
        }
        const int n = AddNode(nShape, x, 150, 40, 30);
        AsInserted(n);
        return n;
    }
    // Object n the main selection with side s selected, and the page the view fills.
    void ShowSide(int n, int s)
    {
        // The selection must be complete before UpdatePropertyPane, because the page is chosen and
        // filled from it. No other object's mark is cleared here, so objects a test marked earlier
        // stay selected along with n.
        Work(n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        m_view->m_nSelEdge = s;
        m_view->UpdatePropertyPane(TRUE);
        QCoreApplication::processEvents();
    }
};

// The expected order counts too, since the lists are compared entry by entry.
const QStringList PATTERN_ROWS = {"模様付加", "左右対称", "重なり度", "左右逆転", "上下逆転", "種別", "幅",
                                  "高さ", "水平位置", "垂直位置", "枠線太さ", "内面種別", "内面色"};

TEST_F(EdgeGroupsTest, TheSideRowsShowForNodesWithDrawnSidesAndTheLinkForAll)
{
    struct Case {
        const char* name;
        // -1 asks AddSided for the decorated text instead of a shape.
        int nShape;
        QStringList edgeRows;
    };
    const Case cases[] = {
        {"rectangle", SHAPE_RECT, {"描画", "ヘコミ率", "対辺連動"}},
        {"crank", SHAPE_CRANK, {"描画", "ヘコミ率", "対辺連動"}},
        {"image", SHAPE_IMAGE, {"対辺連動"}},
        {"decorated text", -1, {"対辺連動"}},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty document, so the object of the case before cannot take
        // part in the selection.
        FreshDocument();
        ShowSide(AddSided(c.nShape), 1);
        EXPECT_EQ(m_pane->windowTitle(), U(g_strPropertyCaptions[PAGE_EDGE])) << c.name;
        EXPECT_EQ(Groups(), QStringList({EDGE, PATTERN})) << c.name;
        EXPECT_EQ(RowNames(EDGE), c.edgeRows) << c.name;
        EXPECT_EQ(RowNames(PATTERN), PATTERN_ROWS) << c.name;
    }
}

TEST_F(EdgeGroupsTest, EveryRowShowsItsSideWithItsRangeAndDescription)
{
    // The plus objects have to exist before the page is filled, as the kind row takes its text and
    // entries from them.
    SetPlusObjects(3);
    const int n = AddSided(SHAPE_RECT);
    // The numbers below differ from one another, so a row that read a neighbouring field would
    // show a wrong value. The reference is used again in the table for the expected colour.
    EdgeRecord& side = Rec(n).aEdge[2];
    side.nDent = -12;
    side.nLink = EDGELINK_REVERSE;
    side.bPattern = -1;
    // Any value but -1 seen in these tests means mirrored, so 140 shows the switch as on and the
    // overlap as 99, the top of its range.
    side.nPatternMirror = 140; // past the overlap's range
    side.nPatternWidth = 21;
    side.nPatternHeight = 22;
    side.nPatternPosH = -23;
    side.nPatternPosV = 24;
    side.nPatternLineWidth = 5;
    // Kinds count from 0, so 1 is the second plus object, shown as Plus1.
    side.nPatternKind = 1;
    side.bDraw = 0;
    ShowSide(n, 2);
    struct Case {
        const char* group;
        const char* row;
        QVariant shown;
        // The range is compared for number rows only; the zeros given for switches, lists and
        // colours are fillers.
        int nMin;
        int nMax;
        const char* description;
    };
    const Case cases[] = {
        {EDGE, "描画", false, 0, 0, "この辺を描画するかどうかを指定します。"},
        {EDGE, "ヘコミ率", -12, -99, 99, "辺のヘコミ率を指定します。\n(-99[膨らみ極大]～99[ヘコミ極大])"},
        {EDGE, "対辺連動", U("逆連動"), 0, 0,
         "向かいの辺も連動して変更するかどうかを指定します。\n次のうちのどれかです。 : しない, 順連動, 逆連動\n"
         "※ 「逆連動」のときは、ヘコミと膨らみが逆になります"},
        {PATTERN, "模様付加", true, 0, 0, "辺に模様を付けるかどうかを指定します。"},
        {PATTERN, "左右対称", true, 0, 0, "模様を左右対称にセットするかどうかを指定します。"},
        {PATTERN, "重なり度", 99, 0, 99, "左右対称にセット時に左右の重なり度合いを指定します。\n(0[極小]～99[極大])"},
        {PATTERN, "左右逆転", false, 0, 0, "模様の左右を逆転させるかどうかを指定します。"},
        {PATTERN, "上下逆転", false, 0, 0, "模様の上下を逆転させるかどうかを指定します。"},
        {PATTERN, "種別", U("Plus1"), 0, 0,
         "辺模様種別を指定します。\n※ プラスオブジェクトが登録されていないときは表示されません。"},
        {PATTERN, "幅", 21, 0, 99, "辺模様の幅を指定します。\n(0[極小]～99[極大])"},
        {PATTERN, "高さ", 22, 0, 99, "辺模様の高さを指定します。\n(0[極小]～99[極大])"},
        {PATTERN, "水平位置", -23, -99, 99, "辺模様の水平位置を指定します。\n(99[最も左側]～-99[最も右側])"},
        {PATTERN, "垂直位置", 24, -99, 99, "辺模様の垂直位置を指定します。\n(-99[最も下側]～99[最も上側])"},
        {PATTERN, "枠線太さ", 5, 0, 20, "辺模様枠線太さを指定します。\n(0～20ピクセル)"},
        {PATTERN, "内面種別", U("塗りつぶさない"), 0, 0, "オブジェクトの内側の塗りつぶし種別を指定します。"},
        {PATTERN, "内面色", side.fill.crFill, 0, 0, "辺模様の内面色を指定します。"},
    };
    for (const Case& c : cases) {
        CGridProperty* row = Row(c.group, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->GetDescription(), U(c.description)) << c.row;
        // Numbers and colours are compared after conversion to int or unsigned, so the exact type
        // held by the row does not matter; switches and lists compare the QVariant itself.
        if (row->GetKind() == CGridProperty::NUMBER) {
            EXPECT_EQ(row->GetValue().toInt(), c.shown.toInt()) << c.row;
            EXPECT_EQ(row->SpinMin(), c.nMin) << c.row;
            EXPECT_EQ(row->SpinMax(), c.nMax) << c.row;
        } else if (row->GetKind() == CGridProperty::COLOR) {
            EXPECT_EQ(row->GetValue().toUInt(), c.shown.toUInt()) << c.row;
            EXPECT_TRUE(row->NoneText().isEmpty()) << c.row;
        } else {
            EXPECT_EQ(row->GetValue(), c.shown) << c.row;
        }
    }
    EXPECT_EQ(Row(EDGE, "対辺連動")->Options(), QStringList({"しない", "順連動", "逆連動"}));
    EXPECT_FALSE(Row(EDGE, "対辺連動")->IsAllowEdit());
    EXPECT_FALSE(Row(PATTERN, "種別")->IsAllowEdit());
}

TEST_F(EdgeGroupsTest, ANotMirroredSideShowsTheOverlapAsZero)
{
    const int n = AddSided(SHAPE_RECT);
    // -1 is the off value of the mirror field and lies outside the overlap's range of 0 to 99, so
    // the row shows 0 instead.
    Rec(n).aEdge[0].nPatternMirror = -1;
    ShowSide(n, 0);
    EXPECT_EQ(Row(PATTERN, "左右対称")->GetValue().toBool(), false);
    EXPECT_EQ(Row(PATTERN, "重なり度")->GetValue().toInt(), 0);
}

TEST_F(EdgeGroupsTest, EachRowStoresItsClampedValueInTheSelectedSide)
{
    struct Case {
        const char* group;
        const char* row;
        const char* value;
        // A pointer to member lets one loop set and check whichever field the row is meant to
        // write.
        int EdgeRecord::*field;
        int nStored;
    };
    // Numbers are clamped to the row's range (-120 becomes -99, 150 becomes 99, -4 becomes 0). A
    // switch turned on stores -1, except the mirror, which stores an overlap of 0. The kind stores
    // the position counted from 0, so "002 Plus1" gives 1.
    const Case cases[] = {
        {EDGE, "描画", "しない", &EdgeRecord::bDraw, 0},
        {EDGE, "ヘコミ率", "-120", &EdgeRecord::nDent, -99},
        {EDGE, "ヘコミ率", "45", &EdgeRecord::nDent, 45},
        {EDGE, "対辺連動", "順連動", &EdgeRecord::nLink, EDGELINK_SAME},
        {PATTERN, "模様付加", "する", &EdgeRecord::bPattern, -1},
        {PATTERN, "左右対称", "する", &EdgeRecord::nPatternMirror, 0},
        {PATTERN, "重なり度", "140", &EdgeRecord::nPatternMirror, 99},
        {PATTERN, "左右逆転", "する", &EdgeRecord::bPatternFlipH, -1},
        {PATTERN, "上下逆転", "する", &EdgeRecord::bPatternFlipV, -1},
        {PATTERN, "種別", "002 Plus1", &EdgeRecord::nPatternKind, 1},
        {PATTERN, "幅", "150", &EdgeRecord::nPatternWidth, 99},
        {PATTERN, "高さ", "-4", &EdgeRecord::nPatternHeight, 0},
        {PATTERN, "水平位置", "-150", &EdgeRecord::nPatternPosH, -99},
        {PATTERN, "垂直位置", "150", &EdgeRecord::nPatternPosV, 99},
        {PATTERN, "枠線太さ", "25", &EdgeRecord::nPatternLineWidth, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.value);
        FreshDocument();
        SetPlusObjects(2);
        const int n = AddSided(SHAPE_RECT);
        // A second rectangle is selected too: the row's code names the field.
        const int m = AddSided(SHAPE_RECT, 300);
        // Marked before ShowSide, which makes n the main selection and leaves this mark in place;
        // the edit must then reach side 1 of both objects.
        Work(m).bSelected = TRUE;
        // Every field holds something else than what the edit stores.
        for (int i : {n, m})
            if (c.field != &EdgeRecord::nPatternKind)
                Rec(i).aEdge[1].*c.field = c.field == &EdgeRecord::nPatternMirror ? -1 : 50;
        // The mirror started at -1 so that switching it on goes from off to 0; a start of 50 would
        // already count as mirrored. The kind keeps its initial value, because one past the end is
        // shown as the last plus object, here Plus1, the very entry this case chooses.
        ShowSide(n, 1);
        // A copy, not a reference: it has to keep the opposite side's values from before the edit.
        const EdgeRecord before = Rec(n).aEdge[3];
        // Cleared after the setup, so the flag checked below can only come from the edit.
        m_document.SetModifiedFlag(false);
        Enter(c.group, c.row, c.value);
        EXPECT_EQ(Rec(n).aEdge[1].*c.field, c.nStored);
        EXPECT_EQ(Rec(m).aEdge[1].*c.field, c.nStored);
        EXPECT_TRUE(m_document.IsModified());
        // Side 1 is not linked: its opposite side keeps what it had (the link itself is
        // written into both).
        if (c.field != &EdgeRecord::nLink) {
            EXPECT_EQ(Rec(n).aEdge[3].*c.field, before.*c.field);
        }
    }
}

TEST_F(EdgeGroupsTest, SwitchingTheSideOffAndOnStoresZeroThenMinusOne)
{
    const int n = AddSided(SHAPE_RECT);
    ShowSide(n, 0);
    Choose(EDGE, "描画", "しない");
    EXPECT_EQ(Rec(n).aEdge[0].bDraw, 0);
    ChooseAgain(EDGE, "描画", "する");
    // On is stored as -1, so a test for bDraw == 1 would miss a drawn side.
    EXPECT_EQ(Rec(n).aEdge[0].bDraw, -1);
}

TEST_F(EdgeGroupsTest, LinkedSidesFollowTheEditedSide)
{
    const int n = AddSided(SHAPE_RECT);
    // Two different dents, so that setting the link would be caught if it also copied the dent
    // across.
    Rec(n).aEdge[0].nDent = 10;
    Rec(n).aEdge[2].nDent = -20;
    ShowSide(n, 0);

    // The link alone goes into both sides.
    Choose(EDGE, "対辺連動", "順連動");
    EXPECT_EQ(Rec(n).aEdge[0].nLink, EDGELINK_SAME);
    EXPECT_EQ(Rec(n).aEdge[2].nLink, EDGELINK_SAME);
    EXPECT_EQ(Rec(n).aEdge[0].nDent, 10);
    EXPECT_EQ(Rec(n).aEdge[2].nDent, -20);

    // Only an edit made after the link is set carries over: 30 on side 0 now gives 30 on side 2.
    Type(EDGE, "ヘコミ率", "30");
    EXPECT_EQ(Rec(n).aEdge[2].nDent, 30);

    // The reverse link negates the dent on its way to the opposite side, so 40 here becomes -40
    // there.
    Choose(EDGE, "対辺連動", "逆連動");
    Type(EDGE, "ヘコミ率", "40");
    EXPECT_EQ(Rec(n).aEdge[0].nDent, 40);
    EXPECT_EQ(Rec(n).aEdge[2].nDent, -40);

    // Side 2 carries the link too: editing it brings side 0 in line.
    ShowSide(n, 2);
    Type(EDGE, "ヘコミ率", "15");
    EXPECT_EQ(Rec(n).aEdge[0].nDent, -15);
    // Only the dent changes sign under the reverse link; the pattern width arrives as 33, not -33.
    Type(PATTERN, "幅", "33");
    EXPECT_EQ(Rec(n).aEdge[0].nPatternWidth, 33);

    // No link: one side changes alone.
    Choose(EDGE, "対辺連動", "しない");
    // Removing the link clears it on both sides. Were it left on side 0, a later edit there would
    // still overwrite side 2.
    EXPECT_EQ(Rec(n).aEdge[0].nLink, EDGELINK_NONE);
    EXPECT_EQ(Rec(n).aEdge[2].nLink, EDGELINK_NONE);
    Type(EDGE, "ヘコミ率", "5");
    EXPECT_EQ(Rec(n).aEdge[2].nDent, 5);
    EXPECT_EQ(Rec(n).aEdge[0].nDent, -15);
}

// The field holds -1 for not mirrored and otherwise the overlap from 0 to 99, so each of the two
// rows changes what the other shows.
TEST_F(EdgeGroupsTest, TheMirrorSwitchAndTheOverlapShareOneField)
{
    const int n = AddSided(SHAPE_RECT);
    Rec(n).aEdge[3].nPatternMirror = -1;
    ShowSide(n, 3);
    // Typing an overlap while the mirror is off replaces the -1 and thereby switches the mirror
    // on.
    Type(PATTERN, "重なり度", "40");
    EXPECT_EQ(Rec(n).aEdge[3].nPatternMirror, 40);
    Choose(PATTERN, "左右対称", "しない");
    EXPECT_EQ(Rec(n).aEdge[3].nPatternMirror, -1);
    // The 40 was overwritten by -1 when the mirror went off, so switching it on again starts at 0
    // instead of bringing 40 back.
    ChooseAgain(PATTERN, "左右対称", "する");
    EXPECT_EQ(Rec(n).aEdge[3].nPatternMirror, 0);
}

TEST_F(EdgeGroupsTest, TheKindListNumbersThePlusObjectsFromOne)
{
    SetPlusObjects(3);
    const int n = AddSided(SHAPE_RECT);
    // Past the three objects there are. The row shows the last one, Plus2, but filling the page
    // must not correct the record: the 5 stays until an entry is chosen.
    Rec(n).aEdge[1].nPatternKind = 5;
    ShowSide(n, 1);
    CGridProperty* kind = Row(PATTERN, "種別");
    EXPECT_EQ(kind->GetValue().toString(), U("Plus2"));
    EXPECT_EQ(kind->Options(), QStringList({"001 Plus0", "002 Plus1", "003 Plus2"}));
    EXPECT_EQ(Rec(n).aEdge[1].nPatternKind, 5);
    // The entry's number counts from 1 and the stored kind from 0, so "003 Plus2" stores 2.
    Choose(PATTERN, "種別", "003 Plus2");
    EXPECT_EQ(Rec(n).aEdge[1].nPatternKind, 2);
}

TEST_F(EdgeGroupsTest, WithoutPlusObjectsTheKindIsEmptyAndWritesNothing)
{
    SetPlusObjects(2);
    const int n = AddSided(SHAPE_RECT);
    Rec(n).aEdge[0].nPatternKind = 1;
    ShowSide(n, 0);
    // The count changes without refilling the page, so the row still offers its old entries and
    // the choice below reaches the dispatch with no plus objects left.
    theApp.m_docHeader.nPlusObjectCount = 0; // the library emptied under the page
    m_document.SetModifiedFlag(false);
    Choose(PATTERN, "種別", "001 Plus0");
    EXPECT_EQ(Rec(n).aEdge[0].nPatternKind, 1);
    EXPECT_FALSE(m_document.IsModified());

    // Filled again, the page has no entries and an empty text, although the record still holds
    // kind 1.
    ShowSide(n, 0);
    EXPECT_EQ(Row(PATTERN, "種別")->GetValue().toString(), QString());
    EXPECT_EQ(Row(PATTERN, "種別")->GetOptionCount(), 0);
}

TEST_F(EdgeGroupsTest, AFillChosenThroughADialogReachesTheLinkedOppositeSide)
{
    const int n = AddSided(SHAPE_RECT);
    // The link is written straight into both records, as an edit of the link row would leave them,
    // before the page is filled.
    Rec(n).aEdge[1].nLink = EDGELINK_SAME;
    Rec(n).aEdge[3].nLink = EDGELINK_SAME;
    ShowSide(n, 1);

    AnswerDialogs(true, 5);
    Choose(PATTERN, "内面種別", "グラデーション");
    EXPECT_EQ(Rec(n).aEdge[1].fill.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(n).aEdge[1].fill.nGradePattern, 5);
    EXPECT_EQ(Rec(n).aEdge[3].fill.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(n).aEdge[3].fill.nGradePattern, 5);
    // The object has a pattern fill of its own beside the fills of its sides; the side's gradation
    // must not end up there.
    EXPECT_NE(Rec(n).fillPattern.nGradePattern, 5);

    ShowSide(n, 1);
    AnswerDialogs(true, 3, 321);
    Choose(PATTERN, "内面種別", "テクスチャ");
    // The dialog is told what it is asked for: target 2 together with the number of the selected
    // side.
    EXPECT_EQ(m_textureAsked.nTarget, 2);
    EXPECT_EQ(m_textureAsked.nEdge, 1);
    // A texture has no kind constant of its own here: its code, 321, is stored directly as the
    // fill kind.
    EXPECT_EQ(Rec(n).aEdge[1].fill.nFillKind, 321);
    EXPECT_EQ(Rec(n).aEdge[3].fill.nFillKind, 321);

    AnswerColor(RGB(1, 2, 3));
    Press(PATTERN, "内面色", "その他...");
    EXPECT_EQ(Rec(n).aEdge[3].fill.crFill, RGB(1, 2, 3));
    // Picking a colour changes the colour alone; the texture stays the fill kind on the linked
    // side.
    EXPECT_EQ(Rec(n).aEdge[3].fill.nFillKind, 321);
}

TEST_F(EdgeGroupsTest, ACancelledTextureDialogLeavesTheSideFillAsItWas)
{
    const int n = AddSided(SHAPE_RECT);
    Rec(n).aEdge[0].fill.nFillKind = FILL_SOLID;
    // A pattern number that has no use for a solid fill, set so that a cancelled dialog would be
    // caught if it reset or replaced the number along the way.
    Rec(n).aEdge[0].fill.nGradePattern = 6;
    ShowSide(n, 0);
    AnswerDialogs(false);
    Choose(PATTERN, "内面種別", "テクスチャ");
    EXPECT_EQ(Rec(n).aEdge[0].fill.nFillKind, FILL_SOLID);
    EXPECT_EQ(Rec(n).aEdge[0].fill.nGradePattern, 6);
    EXPECT_EQ(Row(PATTERN, "内面種別")->GetValue().toString(), U("単色"));
}

TEST_F(EdgeGroupsTest, ASecondSelectedRectangleGetsTheSideAndAnEllipseDoesNot)
{
    const int main = AddSided(SHAPE_RECT, 100);
    const int rect = AddSided(SHAPE_RECT, 200);
    const int ellipse = AddSided(3, 300);
    // Both extra objects are selected before the page is shown, so each edit below is offered to
    // all three and only the shape decides who takes it.
    Work(rect).bSelected = TRUE;
    Work(ellipse).bSelected = TRUE;
    ShowSide(main, 1);
    Type(EDGE, "ヘコミ率", "25");
    Type(PATTERN, "幅", "44");
    Choose(PATTERN, "内面種別", "設定色");
    AnswerColor(RGB(9, 8, 7));
    Press(PATTERN, "内面色", "その他...");
    EXPECT_EQ(Rec(rect).aEdge[1].nDent, 25);
    EXPECT_EQ(Rec(rect).aEdge[1].nPatternWidth, 44);
    EXPECT_EQ(Rec(rect).aEdge[1].fill.nFillKind, FILL_PLUS_COLOURS);
    EXPECT_EQ(Rec(rect).aEdge[1].fill.crFill, RGB(9, 8, 7));
    // The ellipse keeps the values it was created with, although it was selected during every
    // edit.
    EXPECT_EQ(Rec(ellipse).aEdge[1].nDent, 0);
    EXPECT_EQ(Rec(ellipse).aEdge[1].nPatternWidth, 0);
    EXPECT_EQ(Rec(ellipse).aEdge[1].fill.nFillKind, FILL_NONE);
}

TEST_F(EdgeGroupsTest, AnEditWhileNoSideIsSelectedWritesNothing)
{
    const int n = AddSided(SHAPE_RECT);
    ShowSide(n, 0);
    // The side is dropped behind the pane's back: the grid still holds the side's rows, and the
    // edit arrives with side number -1, which must not be used as an index into aEdge.
    m_view->m_nSelEdge = -1;
    Type(EDGE, "ヘコミ率", "30");
    // The side page no longer fits the selection: the node's page follows the edit.
    EXPECT_EQ(m_pane->ShownPage(), PAGE_NODE);
    // The side page is shown anew for each row, because the edit before it has replaced the page
    // with the node's. One list row and one number row are tried.
    for (const auto& [page, row] : {std::pair{EDGE, "対辺連動"}, std::pair{PATTERN, "幅"}}) {
        ShowSide(n, 0);
        m_view->m_nSelEdge = -1;
        // Compared through std::string, since row is a plain character pointer and == on two of
        // those would compare addresses.
        if (std::string(row) == "幅")
            Type(page, row, "30");
        else
            Choose(page, row, "順連動");
    }
    // All sides are checked, not just side 0, so a value written to a wrong side would be found as
    // well.
    for (const EdgeRecord& side : Rec(n).aEdge) {
        EXPECT_EQ(side.nDent, 0);
        EXPECT_EQ(side.nLink, 0);
        EXPECT_EQ(side.nPatternWidth, 0);
    }
}

TEST_F(EdgeGroupsTest, AClickOnASideAndTabBringTheSidePage)
{
    Resize(700, 500);
    const int n = AddSided(SHAPE_RECT);
    Back();
    // The top side of the 80 x 60 box centred on (150, 150), clear of its corners.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, ClientOf(135, 120));
    QCoreApplication::processEvents();
    // These two stop the test on failure, because the edits that follow only make sense with this
    // object and its top side selected.
    ASSERT_EQ(theApp.m_docHeader.nMainSel, n);
    ASSERT_EQ(m_view->m_nSelEdge, 0);
    EXPECT_EQ(Groups(), QStringList({EDGE, PATTERN}));
    Type(EDGE, "ヘコミ率", "12");
    EXPECT_EQ(Rec(n).aEdge[0].nDent, 12);

    // The key is sent to the view's own viewport, as the edit before was made in the grid.
    QTest::keyClick(m_view->viewport(), Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_view->m_nSelEdge, 1);
    EXPECT_EQ(Groups(), QStringList({EDGE, PATTERN}));
    // Side 0 and side 1 show the same groups, so the group names cannot tell whether the page
    // moved on. The edit does: -7 must land on side 1 while side 0 keeps its 12.
    Type(EDGE, "ヘコミ率", "-7");
    EXPECT_EQ(Rec(n).aEdge[1].nDent, -7);
    EXPECT_EQ(Rec(n).aEdge[0].nDent, 12);
}

} // namespace
