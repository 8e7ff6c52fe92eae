// The groups "角模様" of the node page and "アーク模様" of the arc page, built as the view
// asks for the page and edited as the user edits them: every row with its range and
// description, the kind that decides the corner pattern's rows, the clamps of each row,
// and the fill rows with their dialogs.
#include "PatternFixture.h"

namespace {

// The case tables store these two pointers and the tests below compare them with ==, so a group
// must be given through CORNER or ARC. A literal with the same text may have another address and
// would be taken for the other page.
const char* const CORNER = "角模様";
const char* const ARC = "アーク模様";

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// The helpers add an object, write its record and then have the view show the page. The tests
// mostly write records directly, which the rows do not follow, so Select is called again whenever
// a page has to show the new values.
class PatternGroupsTest : public PatternFixture {
protected:
    // A rectangle (or an arc) selected alone, its page shown.
    int ShowNode(int nPatternKind = 0)
    {
        const int n = AddNode(2, 150, 150, 40, 30);
        // Stored before Select, because the kind decides which rows the corner group gets when the
        // page is built.
        Rec(n).nPatternKind = nPatternKind;
        Select(n);
        return n;
    }
    int ShowArc(int nPatternKind = 0)
    {
        const int n = AddArc(1, POINT{100, 100}, POINT{300, 200});
        Rec(n).nPatternKind = nPatternKind;
        Select(n);
        return n;
    }
    // Adds n to the selection and makes it the main object. Other objects keep their bSelected, so
    // a test gets a multiple selection by marking the second object itself. Calling it again for
    // the same n shows the page anew from the records.
    void Select(int n)
    {
        Work(n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        m_view->UpdatePropertyPane(TRUE);
        QCoreApplication::processEvents();
    }
};

TEST_F(PatternGroupsTest, TheGroupsFollowTheObjectGroupOfTheirPages)
{
    ShowNode();
    QStringList groups;
    for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
        groups << Grid()->GetProperty(g)->GetName();
    ASSERT_GE(groups.size(), 2);
    // The pattern group has to stand directly behind the object group. On the other page's list
    // indexOf gives -1, which shows that the two pattern groups exclude each other.
    EXPECT_EQ(groups.indexOf(U(CORNER)), groups.indexOf(U("オブジェクト")) + 1);
    EXPECT_EQ(groups.indexOf(U(ARC)), -1);

    FreshDocument();
    ShowArc();
    // The loop below appends, so the node page's names have to go first or they would be found
    // again in the arc page's list.
    groups.clear();
    for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
        groups << Grid()->GetProperty(g)->GetName();
    EXPECT_EQ(groups.indexOf(U(ARC)), groups.indexOf(U("オブジェクト")) + 1);
    EXPECT_EQ(groups.indexOf(U(CORNER)), -1);
}

// The corner kind counts the hook as 0 and plus object k as k + 1. A stored kind outside 0 to the
// number of plus objects is limited for display, and that limit also picks the rows: with five
// objects 7 shows as 5, "005 Plus4", and -4 shows as the hook.
TEST_F(PatternGroupsTest, TheCornerKindDecidesWhichRowsAreBuiltAndTheRecordKeepsItsKind)
{
    // RowNames is compared with the whole list, so the order of the rows counts as well as their
    // presence.
    const QStringList hook = {"模様付加", "適用部位", "種別", "丸み率", "外幅", "内幅", "始点外幅", "始点内幅",
                              "始点距離", "枠線太さ", "内面種別", "内面色"};
    const QStringList plus = {"模様付加", "適用部位", "種別", "幅", "高さ", "位置", "描画基準線", "描画方向",
                              "枠線太さ", "内面種別", "内面色"};
    struct Case {
        int nPlus;
        int nStored;
        const char* shown;
        bool bHook;
    };
    const Case cases[] = {
        {0, 0, "000 『(カギ)模様", true},
        {0, 3, "000 『(カギ)模様", true}, // no plus objects: only the hook can be shown
        {5, -4, "000 『(カギ)模様", true},
        {5, 2, "002 Plus1", false},
        {5, 7, "005 Plus4", false}, // past the library: the last plus object
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nStored);
        FreshDocument();
        SetPlusObjects(c.nPlus);
        const int n = ShowNode(c.nStored);
        EXPECT_EQ(RowNames(CORNER), c.bHook ? hook : plus);
        CGridProperty* kind = Row(CORNER, "種別");
        EXPECT_EQ(kind->GetValue().toString(), U(c.shown));
        QStringList options = {U("000 『(カギ)模様")};
        // Entry i names plus object i - 1, since entry 0 is the hook: i = 1 gives "001 Plus0".
        for (int i = 1; i <= c.nPlus; ++i)
            options << QString::asprintf("%03d Plus%d", i, i - 1);
        EXPECT_EQ(kind->Options(), options);
        EXPECT_FALSE(kind->IsAllowEdit());
        // Showing a page must not write: a stored 7 that is displayed as 5 is still 7 in the
        // record afterwards.
        EXPECT_EQ(Rec(n).nPatternKind, c.nStored);
    }
}

TEST_F(PatternGroupsTest, EveryRowShowsItsFieldWithItsRangeAndDescription)
{
    struct Case {
        const char* group;
        const char* row;
        // The marker -1000 lies below every minimum in the table, the lowest being -500, so it
        // cannot be mistaken for a value a row shows.
        int nShown; // the stored value the row shows (-1000: not a number row)
        int nMin;
        int nMax;
        const char* description;
    };
    const Case cases[] = {
        {CORNER, "模様付加", -1000, 0, 0, "オブジェクトに角模様を付けるかどうかを指定します。"},
        {CORNER, "適用部位", -1000, 0, 0, "角模様を適用する部位を指定します。\n次のうちのどれかです。 : 凸凹両方, 凸のみ, 凹のみ"},
        {CORNER, "種別", -1000, 0, 0, "角模様種別を指定します。"},
        {CORNER, "丸み率", 11, 0, 99, "角模様丸み率を指定します。\n(0[丸みなし]～99[丸み極小])"},
        {CORNER, "外幅", 12, 0, 99, "角模様外幅を指定します。\n(0[幅極小]～99[幅極大])"},
        {CORNER, "内幅", 13, 0, 99, "角模様内幅を指定します。\n(0[幅極小]～99[幅極大])"},
        {CORNER, "始点外幅", 14, 0, 99, "角模様始点外幅を指定します。\n(0[幅極小]～99[幅極大])"},
        {CORNER, "始点内幅", 15, 0, 99, "角模様始点内幅を指定します。\n(0[幅極小]～99[幅極大])"},
        {CORNER, "始点距離", 16, 0, 99, "角模様始点距離を指定します。\n(0[距離極小]～99[距離極大])"},
        {CORNER, "枠線太さ", 7, 0, 20, "角模様枠線太さを指定します。\n(0～20ピクセル)"},
        {CORNER, "内面種別", -1000, 0, 0, "角模様の内側の塗りつぶし種別を指定します。"},
        {CORNER, "内面色", -1000, 0, 0, "角模様の内面色を指定します。"},
        {ARC, "模様付加", -1000, 0, 0, "アークに模様を付けるかどうかを指定します。"},
        {ARC, "種別", -1000, 0, 0, "アーク模様種別を指定します。"},
        {ARC, "幅", 12, 5, 500, "アーク模様の幅を指定します。\n(5～500)"},
        {ARC, "高さ", 15, 5, 500, "アーク模様の高さを指定します。\n(5～500)"},
        {ARC, "水平距離", 16, -500, 500, "始点と終点の中間からアーク模様中心までの水平距離を指定します。\n(-500～500)"},
        {ARC, "垂直距離", 13, -500, 500, "始点と終点の中間からアーク模様中心までの垂直距離を指定します。\n(-500～500)"},
        {ARC, "上の方向", -1000, 0, 0, "アーク模様の上をどの方向にするかを指定します。"},
        {ARC, "枠線太さ", 7, 0, 20, "アーク模様の枠線太さを指定します。\n(0～20ピクセル)"},
        {ARC, "内面種別", -1000, 0, 0, "アーク模様の内側の塗りつぶし種別を指定します。"},
        {ARC, "内面色", -1000, 0, 0, "アーク模様の内面色を指定します。"},
    };
    for (const bool bArc : {false, true}) {
        FreshDocument();
        SetPlusObjects(2);
        const int n = bArc ? ShowArc() : ShowNode();
        ObjectRecord& o = Rec(n);
        // Each field gets a number of its own, so a row bound to the wrong field shows the wrong
        // value. The same seven fields serve both pages under different names: nPatternInner, 13,
        // is "内幅" for a corner and "垂直距離" for an arc, and nPatternDistance, 16, is "始点距離" and
        // "水平距離".
        o.nPatternRound = 11;
        o.nPatternWidth = 12;
        o.nPatternInner = 13;
        o.nPatternStartOuter = 14;
        o.nPatternHeight = 15;
        o.nPatternDistance = 16;
        o.nPatternLineWidth = 7;
        // The page was built before the fields were written, so it is shown again to pick them up.
        Select(n);
        for (const Case& c : cases) {
            // Rows of the other page do not exist now, and Row would have nothing to find. The two
            // sides agree when the case belongs to the page shown.
            if ((c.group == ARC) != bArc)
                continue;
            CGridProperty* row = Row(c.group, c.row);
            ASSERT_NE(row, nullptr) << c.row;
            EXPECT_EQ(row->GetDescription(), U(c.description)) << c.row;
            // Checked in both directions: a row with a shown number has to be a number row, and a
            // row marked -1000 must not be one.
            EXPECT_EQ(row->GetKind() == CGridProperty::NUMBER, c.nShown != -1000) << c.row;
            if (c.nShown == -1000)
                continue;
            EXPECT_EQ(row->GetValue().toInt(), c.nShown) << c.row;
            EXPECT_EQ(row->SpinMin(), c.nMin) << c.row;
            EXPECT_EQ(row->SpinMax(), c.nMax) << c.row;
        }
    }
}

// With a plus object as the kind, the fields of the hook take other meanings: nPatternRound
// selects the base line, nPatternStartOuter the direction, and nPatternInner becomes a position
// that may be negative.
TEST_F(PatternGroupsTest, ThePlusObjectRowsOfTheCornerPatternShowTheirFieldsAndRanges)
{
    SetPlusObjects(1);
    // Kind 1 is the single plus object, Plus0.
    const int n = ShowNode(1);
    ObjectRecord& o = Rec(n);
    o.nPatternWidth = 21;
    o.nPatternHeight = 22;
    o.nPatternInner = -23;
    // An index into the base line list, counted from 0, so 2 is its third entry, "水平線".
    o.nPatternRound = 2;
    o.nPatternStartOuter = 5; // any value but 0 is inward
    Select(n);
    struct Case {
        const char* row;
        int nShown;
        int nMin;
        int nMax;
        const char* description;
    };
    const Case numbers[] = {
        {"幅", 21, 0, 99, "角模様の幅を指定します。\n(0[極小]～99[極大])"},
        {"高さ", 22, 0, 99, "角模様の高さを指定します。\n(0[極小]～99[極大])"},
        {"位置", -23, -99, 99, "角模様の位置を指定します。\n(-99[最も内側]～99[最も外側])"},
    };
    for (const Case& c : numbers) {
        CGridProperty* row = Row(CORNER, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->GetValue().toInt(), c.nShown) << c.row;
        EXPECT_EQ(row->SpinMin(), c.nMin) << c.row;
        EXPECT_EQ(row->SpinMax(), c.nMax) << c.row;
        EXPECT_EQ(row->GetDescription(), U(c.description)) << c.row;
    }
    EXPECT_EQ(Row(CORNER, "描画基準線")->GetValue().toString(), U("水平線"));
    EXPECT_EQ(Row(CORNER, "描画基準線")->Options(), QStringList({"２等分線", "垂直線", "水平線"}));
    EXPECT_EQ(Row(CORNER, "描画基準線")->GetDescription(), U("角模様の中心線を合せる基準線を指定します。"));
    EXPECT_EQ(Row(CORNER, "描画方向")->GetValue().toString(), U("内向き"));
    EXPECT_EQ(Row(CORNER, "描画方向")->Options(), QStringList({"外向き", "内向き"}));
    EXPECT_EQ(Row(CORNER, "描画方向")->GetDescription(), U("角模様を外向きにするか内向きにするかを指定します。"));
}

// A list row shows the entry whose index is stored. An index past the end or below 0 falls back to
// entry 0: 7 in the three-entry list shows "凸凹両方", and 9 or -1 in the four-entry list shows "上".
TEST_F(PatternGroupsTest, ListRowsShowTheirEntryAndAnyOtherValueAsTheFirst)
{
    struct Case {
        bool bArc;
        const char* row;
        // A pointer to member lets one table name fields of the record, and Rec(n).*c.field then
        // reads or writes the field of that object.
        int ObjectRecord::*field;
        int nStored;
        const char* shown;
    };
    const Case cases[] = {
        {false, "適用部位", &ObjectRecord::nPatternApply, 1, "凸のみ"},
        {false, "適用部位", &ObjectRecord::nPatternApply, 2, "凹のみ"},
        {false, "適用部位", &ObjectRecord::nPatternApply, 7, "凸凹両方"},
        {true, "上の方向", &ObjectRecord::nPatternStartOuter, 3, "左"},
        {true, "上の方向", &ObjectRecord::nPatternStartOuter, 9, "上"},
        {true, "上の方向", &ObjectRecord::nPatternStartOuter, -1, "上"},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = c.bArc ? ShowArc() : ShowNode();
        Rec(n).*c.field = c.nStored;
        Select(n);
        CGridProperty* row = Row(c.bArc ? ARC : CORNER, c.row);
        EXPECT_EQ(row->GetValue().toString(), U(c.shown)) << c.row << " " << c.nStored;
        EXPECT_FALSE(row->IsAllowEdit()) << c.row;
    }
    // Looks at the page the loop left behind, so the last case of the table has to be an arc.
    EXPECT_EQ(Row(ARC, "上の方向")->Options(), QStringList({"上", "右", "下", "左"}));
}

// Each case types or chooses one value and expects it limited to the row's range in every selected
// object: "120" in 0 to 99 stores 99, "3" in 5 to 500 stores 5, "-150" in -99 to 99 stores -99.
// List rows store the index of their entry. "Plus1" is 2 for a corner but 1 for an arc, because
// the arc has no hook entry.
TEST_F(PatternGroupsTest, EachRowStoresItsClampedValue)
{
    struct Case {
        const char* group;
        int nKind; // the corner pattern's kind when the page is built
        const char* row;
        const char* value;
        int ObjectRecord::*field;
        int nStored;
    };
    const Case cases[] = {
        {CORNER, 0, "模様付加", "する", &ObjectRecord::bPattern, 1},
        {CORNER, 0, "適用部位", "凹のみ", &ObjectRecord::nPatternApply, 2},
        {CORNER, 0, "適用部位", "凸凹両方", &ObjectRecord::nPatternApply, 0},
        {CORNER, 0, "丸み率", "120", &ObjectRecord::nPatternRound, 99},
        {CORNER, 0, "外幅", "150", &ObjectRecord::nPatternWidth, 99},
        {CORNER, 0, "内幅", "-5", &ObjectRecord::nPatternInner, 0},
        {CORNER, 0, "始点外幅", "40", &ObjectRecord::nPatternStartOuter, 40},
        {CORNER, 0, "始点内幅", "41", &ObjectRecord::nPatternHeight, 41},
        {CORNER, 0, "始点距離", "-1", &ObjectRecord::nPatternDistance, 0},
        {CORNER, 0, "枠線太さ", "25", &ObjectRecord::nPatternLineWidth, 20},
        {CORNER, 1, "幅", "150", &ObjectRecord::nPatternWidth, 99},
        {CORNER, 1, "高さ", "-3", &ObjectRecord::nPatternHeight, 0},
        {CORNER, 1, "位置", "-5", &ObjectRecord::nPatternInner, -5},
        {CORNER, 1, "位置", "-150", &ObjectRecord::nPatternInner, -99},
        {CORNER, 1, "描画基準線", "水平線", &ObjectRecord::nPatternRound, 2},
        {CORNER, 1, "描画基準線", "垂直線", &ObjectRecord::nPatternRound, 1},
        {CORNER, 1, "描画方向", "内向き", &ObjectRecord::nPatternStartOuter, 1},
        {CORNER, 1, "種別", "000 『(カギ)模様", &ObjectRecord::nPatternKind, 0},
        {CORNER, 0, "種別", "002 Plus1", &ObjectRecord::nPatternKind, 2},
        {ARC, 0, "模様付加", "する", &ObjectRecord::bPattern, 1},
        {ARC, 0, "幅", "3", &ObjectRecord::nPatternWidth, 5},
        {ARC, 0, "幅", "600", &ObjectRecord::nPatternWidth, 500},
        {ARC, 0, "高さ", "3", &ObjectRecord::nPatternHeight, 5},
        {ARC, 0, "水平距離", "-700", &ObjectRecord::nPatternDistance, -500},
        {ARC, 0, "垂直距離", "700", &ObjectRecord::nPatternInner, 500},
        {ARC, 0, "上の方向", "左", &ObjectRecord::nPatternStartOuter, 3},
        {ARC, 0, "上の方向", "下", &ObjectRecord::nPatternStartOuter, 2},
        {ARC, 0, "枠線太さ", "25", &ObjectRecord::nPatternLineWidth, 20},
        {ARC, 0, "種別", "001 Plus1", &ObjectRecord::nPatternKind, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.value);
        FreshDocument();
        SetPlusObjects(2);
        const bool bArc = c.group == ARC;
        const int n = bArc ? ShowArc(c.nKind) : ShowNode(c.nKind);
        // A second object of the kind is selected too: the row's code names the field.
        const int m = bArc ? AddArc(1, POINT{100, 300}, POINT{300, 400}) : AddNode(2, 300, 150, 40, 30);
        // Marked before Select(n) below, which leaves this mark in place, so the edit is made with
        // both objects selected.
        Work(m).bSelected = TRUE;
        // Every field holds something else than what the edit stores.
        for (int i : {n, m}) {
            // The kind is written for both objects before the page is shown again, so that the row
            // under test exists.
            Rec(i).nPatternKind = c.nKind;
            // No case expects 50, so a field still holding it was missed by the edit. The kind
            // itself is spared: 50 would be displayed as the last plus object, 2, which is the
            // very entry one case chooses.
            if (c.field != &ObjectRecord::nPatternKind)
                Rec(i).*c.field = 50;
        }
        Select(n);
        // Building the objects may have marked the document, so the flag is cleared right before
        // the edit it is meant to witness.
        m_document.SetModifiedFlag(false);
        Enter(c.group, c.row, c.value);
        EXPECT_EQ(Rec(n).*c.field, c.nStored);
        EXPECT_EQ(Rec(m).*c.field, c.nStored);
        EXPECT_TRUE(m_document.IsModified());
    }
}

TEST_F(PatternGroupsTest, AnEditIsOneUndoStep)
{
    const int n = ShowNode();
    Rec(n).nPatternWidth = 30;
    // Taken after the object is set up, so the difference below counts the steps of the edit
    // alone.
    const int nUndo = m_view->m_nUndoCount;
    Type(CORNER, "外幅", "60");
    EXPECT_EQ(Rec(n).nPatternWidth, 60);
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(n).nPatternWidth, 30);
}

// The comparison is made after clamping and against the record: "120" becomes 99, which is stored
// already, so neither the value nor the modified flag changes. Choosing the switch's present state
// has to be just as quiet.
TEST_F(PatternGroupsTest, AValueEqualToTheStoredOneWritesNothing)
{
    const int n = ShowNode();
    Rec(n).nPatternWidth = 99;
    Select(n);
    m_document.SetModifiedFlag(false);
    Type(CORNER, "外幅", "120"); // clamped to what is stored
    Choose(CORNER, "模様付加", "しない");
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(PatternGroupsTest, TheArcKindNumbersThePlusObjectsFromZero)
{
    SetPlusObjects(5);
    // Kind 7 lies past the five objects numbered 0 to 4 and is displayed as 4, while the record
    // keeps 7.
    const int n = ShowArc(7);
    CGridProperty* kind = Row(ARC, "種別");
    EXPECT_EQ(kind->GetValue().toString(), U("004 Plus4"));
    QStringList options;
    for (int i = 0; i < 5; ++i)
        options << QString::asprintf("%03d Plus%d", i, i);
    EXPECT_EQ(kind->Options(), options);
    EXPECT_EQ(Rec(n).nPatternKind, 7);
    // The entry is the one already displayed, yet it has to be written, because what counts is the
    // stored 7 and not the shown 4.
    Choose(ARC, "種別", "004 Plus4");
    EXPECT_EQ(Rec(n).nPatternKind, 4);
}

TEST_F(PatternGroupsTest, WithoutPlusObjectsTheArcKindIsEmptyAndWritesNothing)
{
    // The page was built while the library had two plus objects; they are gone when the
    // entry is chosen.
    SetPlusObjects(2);
    const int n = ShowArc(1);
    // The page is deliberately not shown again here, so its list still offers entries that no
    // longer have an object behind them.
    theApp.m_docHeader.nPlusObjectCount = 0;
    m_document.SetModifiedFlag(false);
    Choose(ARC, "種別", "000 Plus0");
    // With a count of 0 there is no valid number to clamp to, so the old kind stays and the
    // document is left unmodified.
    EXPECT_EQ(Rec(n).nPatternKind, 1);
    EXPECT_FALSE(m_document.IsModified());

    // Now the page is built from the empty library: no entries, and an empty value although kind 1
    // is still stored.
    Select(n);
    EXPECT_EQ(Row(ARC, "種別")->GetValue().toString(), QString());
    EXPECT_EQ(Row(ARC, "種別")->GetOptionCount(), 0);
}

// The edit goes to the field of every selected object, whatever its type. The arc therefore
// receives 50 through a corner row, although its own page shows that field as "幅" with another
// range.
TEST_F(PatternGroupsTest, ACornerPatternEditReachesAnArcAmongTheSelection)
{
    const int node = AddNode(2, 150, 150, 40, 30);
    const int arc = AddArc(1, POINT{300, 100}, POINT{400, 200});
    Work(arc).bSelected = TRUE;
    Select(node);
    Type(CORNER, "外幅", "50");
    EXPECT_EQ(Rec(node).nPatternWidth, 50);
    EXPECT_EQ(Rec(arc).nPatternWidth, 50);
}

TEST_F(PatternGroupsTest, TheFillRowsOfferEveryKindAndEditOnlyThePatternFill)
{
    const int second = AddNode(2, 300, 150, 40, 30);
    // Marked ahead of ShowNode, whose object becomes the main one while this one stays selected.
    Work(second).bSelected = TRUE;
    const int n = ShowNode();
    CGridProperty* kind = Row(CORNER, "内面種別");
    EXPECT_EQ(kind->GetValue().toString(), U("塗りつぶさない"));
    EXPECT_EQ(kind->Options(), QStringList({"塗りつぶさない", "単色", "グラデーション", "明るいランダム色",
                                            "暗いランダム色", "設定色", "テクスチャ"}));
    EXPECT_TRUE(Row(CORNER, "内面色")->NoneText().isEmpty());

    Choose(CORNER, "内面種別", "設定色");
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, FILL_PLUS_COLOURS);
    // The record holds separate fills for the face and the pattern, and a choice in the pattern
    // group must leave the face alone.
    EXPECT_EQ(Rec(n).fillFace.nFillKind, FILL_NONE);
    EXPECT_EQ(Rec(second).fillPattern.nFillKind, FILL_PLUS_COLOURS);

    // The colour alone: a pattern left unfilled stays so.
    FreshDocument();
    const int arc = AddArc(1, POINT{300, 100}, POINT{400, 200});
    Work(arc).bSelected = TRUE;
    const int m = ShowNode();
    // The answer is laid ready first, because the colour is asked for while the button press is
    // being handled.
    AnswerColor(RGB(10, 20, 30));
    Press(CORNER, "内面色", "その他...");
    EXPECT_EQ(Rec(m).fillPattern.crFill, RGB(10, 20, 30));
    EXPECT_EQ(Rec(arc).fillPattern.crFill, RGB(10, 20, 30));
    EXPECT_EQ(Rec(m).fillPattern.nFillKind, FILL_NONE);
    EXPECT_NE(Rec(m).fillFace.crFill, RGB(10, 20, 30));
}

// The entry of the present fill kind is worded as a change, the others keep their plain names.
// Textures take ranges of kinds, a base plus an offset, and both the upright and the ROT90 range
// have to be recognised as "テクスチャ".
TEST_F(PatternGroupsTest, AGradationOrTextureFillOffersItsChangeEntry)
{
    struct Case {
        int nKind;
        const char* shown;
        const char* gradationEntry;
        const char* textureEntry;
    };
    const Case cases[] = {
        {FILL_GRADATION, "グラデーション", "グラデーション変更", "テクスチャ"},
        {FILL_TEXTURE + 5, "テクスチャ", "グラデーション", "テクスチャ変更"},
        {FILL_TEXTURE_ROT90 + 5, "テクスチャ", "グラデーション", "テクスチャ変更"},
        {FILL_PLUS_COLOURS, "設定色", "グラデーション", "テクスチャ"},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = AddArc(1, POINT{100, 100}, POINT{300, 200});
        Rec(n).fillPattern.nFillKind = c.nKind;
        Select(n);
        CGridProperty* row = Row(ARC, "内面種別");
        EXPECT_EQ(row->GetValue().toString(), U(c.shown)) << c.nKind;
        // Entries 2 and 6 are the fixed places of gradation and texture in the list, whichever
        // wording they carry.
        EXPECT_EQ(row->GetOption(2), U(c.gradationEntry)) << c.nKind;
        EXPECT_EQ(row->GetOption(6), U(c.textureEntry)) << c.nKind;
    }
}

TEST_F(PatternGroupsTest, TheFillDialogsWorkOnThePatternFill)
{
    const int n = ShowNode();
    // A number other than -1, so that the reset made by choosing a texture can be seen.
    Rec(n).fillPattern.nGradePattern = 6;
    Select(n);

    // A texture chosen: the dialog previews on the pattern fill.
    AnswerDialogs(true, 3, 222);
    Choose(CORNER, "内面種別", "テクスチャ");
    EXPECT_EQ(m_textureAsked.nTarget, 3);
    // The texture dialog's answer is stored as the fill kind itself, and the gradation number is
    // dropped to -1 along with it.
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, 222);
    EXPECT_EQ(Rec(n).fillPattern.nGradePattern, -1);

    // A cancelled texture dialog leaves the fill as it was, its gradation number too.
    FreshDocument();
    const int m = ShowNode();
    Rec(m).fillPattern.nGradePattern = 6;
    Select(m);
    AnswerDialogs(false);
    Choose(CORNER, "内面種別", "テクスチャ");
    EXPECT_EQ(Rec(m).fillPattern.nFillKind, FILL_NONE);
    EXPECT_EQ(Rec(m).fillPattern.nGradePattern, 6);
    // The row had "テクスチャ" chosen, so after the cancel it has to return to the kind that is stored.
    EXPECT_EQ(Row(CORNER, "内面種別")->GetValue().toString(), U("塗りつぶさない"));

    // A gradation confirmed: the pattern fill's pattern number, not the face's.
    AnswerDialogs(true, 4);
    // The same row was used a moment ago, hence the click on its name before the next choice.
    ChooseAgain(CORNER, "内面種別", "グラデーション");
    EXPECT_EQ(m_nGradationAsked, 1);
    EXPECT_EQ(Rec(m).fillPattern.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(m).fillPattern.nGradePattern, 4);
    EXPECT_NE(Rec(m).fillFace.nGradePattern, 4);
    // Chosen again while the page still shows the old list: the kind is already 2.
    ChooseAgain(CORNER, "内面種別", "グラデーション");
    // The count stays at 1: choosing the kind that is already stored under its plain name opens no
    // second dialog.
    EXPECT_EQ(m_nGradationAsked, 1);
}

} // namespace
