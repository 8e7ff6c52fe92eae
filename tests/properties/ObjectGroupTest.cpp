// The group "オブジェクト": the rows nodes and arcs share, as built for each kind, and
// each row's edit of the main selection and of a second selected object.
#include "GroupFixture.h"

#include <cstring>

namespace {

// Drives the rows of one property group through the pane and compares them with the object records
// behind them. A test puts objects in the document, fills their records, names the main selection
// and calls ShowPage to build the rows. It then reads rows by name or edits them through Type,
// Choose or Press, and checks the records afterwards. Loops over cases call FreshDocument first,
// so objects count from 0 again and Rec(0) is the main selection, Rec(1) the second object.
class ObjectGroupTest : public GroupFixture {
protected:
    // A node (shape nShape) as the main selection and a second selected node, or an arc
    // as the second one.
    void SelectPair(int nShape, bool bArcSecond = false)
    {
        const int n = AddNode(nShape, 150, 150, 40, 30);
        const int m = bArcSecond ? AddArc(1, POINT{300, 100}, POINT{400, 200}) : AddNode(2, 300, 150, 40, 30);
        // Both widths start at 3, which is neither end of the range 1 to 20, so a width clamped to
        // either end shows as a change in both records.
        Rec(n).nLineWidth = 3;
        Rec(m).nLineWidth = 3;
        Work(n).bSelected = TRUE;
        Work(m).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        // The page follows the main selection, which is a node even when the second object is an
        // arc.
        ShowPage(PAGE_NODE, n);
    }
    const char* const O = "オブジェクト";
};

TEST_F(ObjectGroupTest, NodesArcsAndImagesShowTheirOwnSpellingsAndRows)
{
    // Seven names; with the three line rows of each case the expected tail is 10 rows, or 12 for
    // an image node.
    const QStringList shared = {"線の終端形状", "線の接合方法", "テキスト", "テキスト分離", "テキストも回転", "結線表示", "固定"};
    struct Case {
        const char* name;
        bool bArc;
        int nShape;
        QStringList rows;
    };
    const Case cases[] = {
        {"node", false, 2, QStringList({"枠線色", "枠線太さ", "枠線種類"}) + shared},
        {"arc", true, 0, QStringList({"線の色", "線の太さ", "線の種類"}) + shared},
        {"image node", false, SHAPE_IMAGE, QStringList({"枠線色", "枠線太さ", "枠線種類"}) + shared +
                                               QStringList({"半透明の強さ", "黒色透過"})},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = c.bArc ? AddArc(1, POINT{10, 10}, POINT{200, 90}) : AddNode(c.nShape, 100, 100, 40, 30);
        theApp.m_docHeader.nMainSel = n;
        Work(n).bSelected = TRUE;
        ShowPage(c.bArc ? PAGE_ARC : PAGE_NODE, n);
        // The object's own rows come first (an arc's or a node's kind leads them); the
        // rows nodes and arcs share follow.
        const QStringList names = RowNames(O);
        // Compares only the tail of the list: with 10 expected rows, mid starts 10 before the end,
        // so rows special to a kind may change in number without breaking this check.
        EXPECT_EQ(names.mid(names.size() - c.rows.size()), c.rows) << c.name;
        EXPECT_GT(names.size(), c.rows.size()) << c.name;
        // value(0) gives an empty string for an empty list, so a missing group fails here instead
        // of asserting inside Qt.
        EXPECT_EQ(names.value(0), QString::fromUtf8(c.bArc ? "アーク種別" : "ノード種別")) << c.name;
    }
}

TEST_F(ObjectGroupTest, RowsShowTheStoredValuesWithTheirRangesAndDescriptions)
{
    // An image node, because the translucency row read below belongs to that kind alone.
    const int n = AddNode(SHAPE_IMAGE, 100, 100, 40, 30);
    ObjectRecord& o = Rec(n);
    o.crLine = CLR_NONE_VALUE;
    o.nLineWidth = 7;
    o.nLineStyle = 45; // past the table: the last entry shows
    o.nLineCap = -1;   // before the table: the first entry shows
    o.nLineJoin = 2;
    o.bTextSeparate = 1; // written by earlier versions: on all the same
    o.bFixed = -1;
    o.nTranslucency = 3;
    // The record separates lines with CR LF, while the row is expected to show a bare LF.
    std::strcpy(o.szText, "ab\r\ncd");
    theApp.m_docHeader.nMainSel = n;
    ShowPage(PAGE_NODE, n);

    EXPECT_EQ(Row(O, "枠線色")->GetValue().toUInt(), CLR_NONE_VALUE);
    EXPECT_EQ(Row(O, "枠線色")->NoneText(), QStringLiteral("枠線色なし"));
    EXPECT_EQ(Row(O, "枠線色")->GetDescription(), QStringLiteral("枠線色を指定します。"));
    CGridProperty* width = Row(O, "枠線太さ");
    EXPECT_EQ(width->GetValue().toInt(), 7);
    EXPECT_EQ(width->SpinMin(), 1);
    EXPECT_EQ(width->SpinMax(), 20);
    EXPECT_EQ(width->GetDescription(), QStringLiteral("枠線太さを指定します。\n(1～20ピクセル)"));
    // The style table has 40 entries, so the stored 45 shows as index 39.
    EXPECT_EQ(Row(O, "枠線種類")->GetValue().toString(), QString::fromUtf8(g_strLineStyleNames[39]));
    EXPECT_EQ(Row(O, "枠線種類")->GetOptionCount(), 40);
    EXPECT_EQ(Row(O, "線の終端形状")->GetValue().toString(), QStringLiteral("丸"));
    EXPECT_EQ(Row(O, "線の接合方法")->GetValue().toString(), QStringLiteral("直角"));
    EXPECT_EQ(Row(O, "テキスト")->GetValue().toString(), QStringLiteral("ab\ncd"));
    EXPECT_TRUE(Row(O, "テキスト分離")->GetValue().toBool());
    EXPECT_FALSE(Row(O, "結線表示")->GetValue().toBool());
    EXPECT_TRUE(Row(O, "固定")->GetValue().toBool());
    CGridProperty* translucency = Row(O, "半透明の強さ");
    EXPECT_EQ(translucency->GetValue().toInt(), 3);
    EXPECT_EQ(translucency->SpinMax(), 5);
    EXPECT_EQ(translucency->GetDescription(),
              QStringLiteral("半透明の強さを指定します。\n(0～5)\n0(半透明にしない) 1(弱い)-5(強い)"));
    // These compare pointers: the pane's handles must be the very rows of the page now shown, not
    // rows with equal contents.
    EXPECT_EQ(m_pane->Handle(PaneHandle::LineType), Row(O, "枠線種類"));
    EXPECT_EQ(m_pane->Handle(PaneHandle::LineCap), Row(O, "線の終端形状"));
    EXPECT_EQ(m_pane->Handle(PaneHandle::LineJoin), Row(O, "線の接合方法"));
}

// Each edit writes the main selection and the second selected object alike.
TEST_F(ObjectGroupTest, EachRowStoresItsValueInTheWholeSelection)
{
    enum Action { TYPE, CHOOSE };
    struct Case {
        const char* row;
        Action action;
        const char* value;
        // A pointer to member lets one loop check a different field for each case; it fits int
        // fields only.
        int ObjectRecord::*field;
        // What the record must hold, not what was entered: a typed 0 becomes 1, 25 becomes 20, a
        // chosen name becomes its index, and "する" becomes -1.
        int nStored;
        bool bArcSecond;
    };
    const Case cases[] = {
        {"枠線太さ", TYPE, "0", &ObjectRecord::nLineWidth, 1, false},
        {"枠線太さ", TYPE, "25", &ObjectRecord::nLineWidth, 20, true},
        {"枠線種類", CHOOSE, "破線", &ObjectRecord::nLineStyle, 1, false},
        {"線の終端形状", CHOOSE, "平坦", &ObjectRecord::nLineCap, 2, true},
        {"線の接合方法", CHOOSE, "直角", &ObjectRecord::nLineJoin, 2, false},
        {"テキストも回転", CHOOSE, "する", &ObjectRecord::bTextRotate, -1, false},
        {"結線表示", CHOOSE, "する", &ObjectRecord::bTextLink, -1, false},
        {"固定", CHOOSE, "する", &ObjectRecord::bFixed, -1, true},
        {"半透明の強さ", TYPE, "9", &ObjectRecord::nTranslucency, 5, false},
        {"黒色透過", CHOOSE, "する", &ObjectRecord::bBlackTransparent, -1, false},
    };
    for (const Case& c : cases) {
        FreshDocument();
        // The main object is an image node so that the last two rows exist. Their values must
        // still reach the second object, a plain node.
        SelectPair(SHAPE_IMAGE, c.bArcSecond);
        // Cleared after the setup, so only the edit below can set it.
        m_document.SetModifiedFlag(false);
        if (c.action == TYPE)
            Type(O, c.row, c.value);
        else
            Choose(O, c.row, c.value);
        EXPECT_EQ(Rec(0).*c.field, c.nStored) << c.row << " " << c.value;
        EXPECT_EQ(Rec(1).*c.field, c.nStored) << c.row << " " << c.value;
        EXPECT_TRUE(m_document.IsModified()) << c.row;
    }
}

TEST_F(ObjectGroupTest, ATranslucencyOutOfRangeIsStoredClampedAndShownAsStored)
{
    SelectPair(SHAPE_IMAGE);
    Type(O, "半透明の強さ", "9");
    EXPECT_EQ(Rec(0).nTranslucency, 5);
    EXPECT_EQ(Row(O, "半透明の強さ")->GetValue().toInt(), 5);
}

TEST_F(ObjectGroupTest, AValueEqualToTheStoredOneChangesNothing)
{
    SelectPair(2);
    Rec(0).bFixed = 0;
    Rec(1).bFixed = 0;
    Rec(0).nLineCap = 1;
    // The page is built again because the records changed after SelectPair had shown it.
    ShowPage(PAGE_NODE, 0);
    m_document.SetModifiedFlag(false);
    Choose(O, "固定", "しない");
    Choose(O, "線の終端形状", "四角");
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(ObjectGroupTest, TheLineColourAndItsNoneEntryReachTheWholeSelection)
{
    SelectPair(2, true);
    // The answer is set before the press, as the colour dialog asks for it during the press.
    AnswerColor(RGB(0, 0, 255));
    Press(O, "枠線色", "その他...");
    EXPECT_EQ(Rec(0).crLine, RGB(0, 0, 255));
    EXPECT_EQ(Rec(1).crLine, RGB(0, 0, 255));
    ShowPage(PAGE_NODE, 0);
    Press(O, "枠線色", "枠線色なし");
    EXPECT_EQ(Rec(0).crLine, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(1).crLine, CLR_NONE_VALUE);
}

TEST_F(ObjectGroupTest, SeparatingTheTextOfAnInvisibleNodeGivesItABlackLine)
{
    struct Case {
        const char* name;
        COLORREF crFill;
        COLORREF crLine;
        // The opposite of the choice made: choosing the value already stored would change nothing.
        int nSeparateBefore;
        const char* chosen;
        COLORREF crLineAfter;
    };
    // Only the first case turns the line black: there is no fill, no line, and the separation is
    // being switched on. Each other case breaks one of these conditions.
    const Case cases[] = {
        {"no fill, no line", CLR_NONE_VALUE, CLR_NONE_VALUE, 0, "する", RGB(0, 0, 0)},
        {"a fill", RGB(9, 9, 9), CLR_NONE_VALUE, 0, "する", CLR_NONE_VALUE},
        {"a line", CLR_NONE_VALUE, RGB(5, 5, 5), 0, "する", RGB(5, 5, 5)},
        {"switched off", CLR_NONE_VALUE, CLR_NONE_VALUE, -1, "しない", CLR_NONE_VALUE},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectPair(2);
        for (int i = 0; i < 2; ++i) {
            Rec(i).fillFace.crFill = c.crFill;
            Rec(i).crLine = c.crLine;
            Rec(i).bTextSeparate = c.nSeparateBefore;
            Work(i).nTextLines = 3;
        }
        ShowPage(PAGE_NODE, 0);
        Choose(O, "テキスト分離", c.chosen);
        // QByteArray compares the characters; == on the two char pointers would compare addresses.
        const int nOn = QByteArray(c.chosen) == QByteArray("する") ? -1 : 0;
        EXPECT_EQ(Rec(0).bTextSeparate, nOn) << c.name;
        EXPECT_EQ(Rec(1).bTextSeparate, nOn) << c.name;
        EXPECT_EQ(Rec(0).crLine, c.crLineAfter) << c.name;
        // The black line is the shown object's alone.
        EXPECT_EQ(Rec(1).crLine, c.crLine) << c.name;
    }
}

TEST_F(ObjectGroupTest, AWiderLineIsDrawnWider)
{
    Resize(500, 400);
    SelectPair(2);
    for (int i = 0; i < 2; ++i) {
        Rec(i).crLine = RGB(0, 0, 255);
        Rec(i).nLineWidth = 1;
        for (EdgeRecord& side : Rec(i).aEdge)
            side.bDraw = TRUE;
        // The outline points are made anew from the record before anything is drawn.
        theApp.m_nodeSub.MakeNodePoints(i);
        // Only the first node stays selected, so the width edit leaves the second one thin.
        Work(i).bSelected = i == 0;
    }
    theApp.m_docHeader.nMainSel = 0;
    const auto blue = [this] {
        // The selection's marks are blue too: the count is taken without them.
        Work(0).bSelected = FALSE;
        const QImage& image = Back();
        // Selected again only after Back() has drawn, since the later edit needs the selection.
        Work(0).bSelected = TRUE;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < 250; ++x) // the first node only
                n += qBlue(image.pixel(x, y)) > 200 && qRed(image.pixel(x, y)) < 80 && qGreen(image.pixel(x, y)) < 80;
        return n;
    };
    ShowPage(PAGE_NODE, 0);
    const int nThin = blue();
    // With a thin count of 0, the comparison at the end would pass for a single blue pixel.
    ASSERT_GT(nThin, 0);
    Type(O, "枠線太さ", "6");
    EXPECT_EQ(Rec(0).nLineWidth, 6);
    // Six times the width should give roughly six times the pixels; asking for more than three
    // leaves room for corners and blended edges. A thin count of 100 needs at least 301.
    EXPECT_GT(blue(), nThin * 3);
}

} // namespace
