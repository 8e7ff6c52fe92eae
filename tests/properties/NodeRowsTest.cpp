// The node rows at the head of "オブジェクト": which rows each kind of node gets, what
// they show, and each row's edit of the main selection and of a second selected node,
// driven as the user drives the pane (numbers typed and confirmed with Enter, entries
// chosen, colour buttons pressed, the fill dialogs answered by the test).
#include "GroupFixture.h"

#include "document/ParamSlots.h"
#include "properties/ComboBoxExProp.h"
#include "shapes/ConnectionPoint.h"

#include <algorithm>

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

// Builds the expected row and option lists from UTF-8 literals, keeping their order, which the
// comparisons check too.
QStringList Names(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << U(name);
    return list;
}

// A test fills records, calls Refill to have the pane built from them, edits a row by its title
// and reads the records back. Rows are looked up by title at each call, because a refill may
// replace them and a kept pointer could then be stale.
class NodeRowsTest : public GroupFixture {
protected:
    // A plus object of one square block named strName (Shift-JIS in the record).
    static int AddPlusObject(const char* name)
    {
        // The index returned counts from 0, and a node shows the object through the shape type
        // SHAPE_PLUS_BASE + index. The lists number from 1, so index 0 appears as "001".
        const int n = theApp.m_docHeader.nPlusObjectCount++;
        PlusObject& p = Plus(n);
        // Clears whatever an earlier object left in this entry before the name and points are
        // filled in.
        p = PlusObject{};
        Sjis::CopyToField(p.szName, sizeof p.szName, Sjis::FromUnicode(U(name)));
        // Fifteen points go round a square of side 990 with the corners repeated, and the last
        // point equals the first.
        const POINT pts[] = {{0, 0}, {0, 0}, {990, 0}, {990, 0}, {990, 0}, {990, 990}, {990, 990},
                             {990, 990}, {0, 990}, {0, 990}, {0, 990}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        p.nPoints = static_cast<int>(std::size(pts));
        std::copy(std::begin(pts), std::end(pts), p.ptPoints);
        p.anBlockPalette[0] = 1;
        p.crPalette[0] = RGB(0, 128, 0);
        return n;
    }
    // A node of shape type nShape with the parameters a new node of its type gets.
    static int AddShapedNode(int nShape, int x, int y, int nVertices = 5)
    {
        // 40 and 30 are half sizes, so the rows show a width of 80 and a height of 60.
        const int n = AddNode(nShape, x, y, 40, 30);
        for (EdgeRecord& e : Rec(n).aEdge)
            e.bDraw = TRUE;
        Rec(n).crLine = 0;
        Rec(n).fillFace.crFill = RGB(200, 220, 240);
        Rec(n).fillFace.nFillKind = FILL_SOLID;
        Rec(n).nLineWidth = 1;
        // The defaults depend on the shape type, which AddNode has set by now. The vertex count
        // matters to polygons and stars; a rectangle gets its 12 points even though 5 is passed.
        theApp.m_nodeSub.SetDefaultShapeParams(nVertices, n, 1, FALSE);
        return n;
    }
    // Two selected nodes of the same shape type, the first the main selection, and its
    // page as the view fills it.
    void SelectPair(int nShape, int nVertices = 5)
    {
        // The two nodes are expected to be records 0 and 1, since the main selection is set to 0
        // and the tests read Rec(0) and Rec(1). Call this on a document without nodes.
        for (int i = 0; i < 2; ++i)
            Work(AddShapedNode(nShape, 150 + 200 * i, 150, nVertices)).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = 0;
        Refill();
    }
    // Needed after records are written directly, because the pane does not notice such changes by
    // itself. Pending events are run so that the rows are ready when the test looks at them.
    void Refill()
    {
        m_view->UpdatePropertyPane(TRUE);
        QCoreApplication::processEvents();
    }
    // The node rows: those before the rows nodes and arcs share.
    QStringList NodeRowNames() const
    {
        // If "枠線色" is absent, indexOf gives -1 and the maximum turns it into 0, so the result is
        // an empty list and not the whole group.
        const QStringList names = RowNames(O);
        return names.mid(0, std::max<qsizetype>(0, names.indexOf(U("枠線色"))));
    }
    const char* const O = "オブジェクト";
};

TEST_F(NodeRowsTest, EachKindOfNodeGetsItsRowsInOrder)
{
    const QStringList sized = Names({"幅", "高さ"});
    const QStringList fill = Names({"くり抜き描画", "くり抜き外周線描画", "くり抜き水平余白", "くり抜き垂直余白", "内面種別", "内面色"});
    const QStringList shadow = Names({"影の色", "影の水平方向のズレ", "影の垂直方向のズレ", "影の大きさ", "影のぼかし範囲"});
    const QStringList kind = Names({"ノード種別"});
    const QStringList crank = Names({"丸みヘコミ率", "角の水平位置1", "角の水平位置2", "角の垂直位置1", "角の垂直位置2"});
    QStringList overlays;
    // The overlay titles run from 多重描画01 to 多重描画15, padded to two digits.
    for (int k = 1; k <= 15; ++k)
        overlays << QStringLiteral("多重描画%1").arg(k, 2, 10, QLatin1Char('0'));
    const QStringList multi = Names({"水平個数", "垂直個数", "水平重なり度", "垂直重なり度", "水平互い違い", "垂直互い違い"}) +
                              overlays + Names({"配置", "遠近度合い", "消失点方向", "空白度合い", "色の範囲"});
    struct Case {
        int nShape;
        QStringList rows;
    };
    // Types outside the known range get the rows of the nearest known type: 0 those of the
    // rectangle, 40 those of the crank. The last case names index 2 in a library of two objects, 0
    // and 1, and so has no node rows at all.
    const Case cases[] = {
        {0, kind + sized + fill + Names({"丸みヘコミ率"}) + shadow},
        {SHAPE_IMAGE, kind + sized + Names({"イメージサイズ"}) + shadow},
        {SHAPE_RECT, kind + sized + fill + Names({"丸みヘコミ率"}) + shadow},
        {SHAPE_POLYGON, kind + Names({"頂点数"}) + sized + fill + shadow},
        {SHAPE_STAR, kind + Names({"頂点数", "比率", "形状"}) + sized + fill + shadow},
        {SHAPE_MEMO, kind + sized + fill + Names({"めくれ率", "陰影付加", "陰影の色"}) + shadow},
        {SHAPE_ARROW, kind + sized + fill + Names({"軸の太さ", "矢の長さ", "矢尻の幅", "ターン位置"}) + shadow},
        {SHAPE_X_ARROW, kind + sized + fill +
                            Names({"丸み率", "軸の太さ", "矢1の長さ", "矢1の幅", "矢2の長さ", "矢2の幅", "矢3の長さ",
                                   "矢3の幅", "矢4の長さ", "矢4の幅", "ターン位置1", "ターン位置2"}) +
                            shadow},
        {SHAPE_CUBE, kind + sized + fill + Names({"立方体の高さ", "立方体の幅", "陰影付加", "陰影の色"}) + shadow},
        {SHAPE_LOOP, kind + sized + fill + Names({"サイドの高さ", "下辺の幅"}) + shadow},
        {SHAPE_PARALLELOGRAM, kind + sized + fill + Names({"ズレ率"}) + shadow},
        {SHAPE_BRIDGE, kind + sized + fill + Names({"ラインの太さ", "中央の幅", "ターン位置"}) + shadow},
        {SHAPE_FACE_BALLOON,
         kind + sized + fill + Names({"くびれ率", "くびれ位置", "支線の幅", "支線の口の位置", "支線の曲率"}) + shadow},
        {SHAPE_CROSS, kind + sized + fill +
                          Names({"水平方向の幅", "水平中心位置", "垂直方向の幅", "垂直中心位置", "陰影付加", "陰影の色"}) +
                          shadow},
        {SHAPE_CRANK, kind + sized + fill + crank + shadow},
        {40, kind + sized + fill + crank + shadow},
        {SHAPE_PLUS_BASE + 1, Names({"プラスオブジェクト"}) + sized + fill + multi + shadow},
        {SHAPE_PLUS_BASE + 2, {}},
    };
    for (const Case& c : cases) {
        // Every case starts from an empty document, so the library holds exactly the two objects
        // added next.
        FreshDocument();
        AddPlusObject("丸");
        AddPlusObject("星");
        const int n = AddNode(c.nShape, 150, 150, 40, 30);
        Work(n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = n;
        Refill();
        // An empty list here could also mean that the shared rows are absent. The check that
        // follows rules this out, because value() gives an empty string beyond the end of the
        // list.
        EXPECT_EQ(NodeRowNames(), c.rows) << c.nShape;
        // The rows nodes and arcs share follow, whatever the node rows were.
        EXPECT_EQ(RowNames(O).value(c.rows.size()), U("枠線色")) << c.nShape;
    }
}

TEST_F(NodeRowsTest, TheKindRowShowsTheShapeTypeBroughtIntoRangeWithEveryOtherTypeAndItsPicture)
{
    struct Case {
        int nShape;
        const char* shown;
    };
    // Numbers below the range show the first kind and numbers above it the last: -7 reads as the
    // rectangle, 40 and 999 as "凹型".
    const Case cases[] = {{0, "四角形"}, {-7, "四角形"}, {SHAPE_ELLIPSE, "(楕)円"}, {40, "凹型"}, {999, "凹型"}};
    for (const Case& c : cases) {
        FreshDocument();
        const int n = AddNode(c.nShape, 150, 150, 40, 30);
        theApp.m_docHeader.nMainSel = n;
        Refill();
        // The cast proves that the row is the drop-down with pictures; a plain row of the same
        // title would give null.
        auto* row = dynamic_cast<CComboBoxExProp*>(Row(O, "ノード種別"));
        ASSERT_NE(row, nullptr) << c.nShape;
        EXPECT_EQ(row->GetValue().toString(), U(c.shown)) << c.nShape;
        EXPECT_EQ(m_pane->Handle(PaneHandle::NodeKind), row);
    }
    // The row left by the last case is examined, so even an out-of-range type must offer the full
    // list.
    const CGridProperty* row = Row(O, "ノード種別");
    ASSERT_EQ(row->GetOptionCount(), 35);
    // Option k is name k + 1 of the table, so the table's entry 0 is not offered.
    for (int k = 0; k < 35; ++k)
        EXPECT_EQ(row->GetOption(k), U(g_strNodeKindNames[k + 1])) << k;
    EXPECT_EQ(row->GetDescription(), U("ノード種別を指定します。"));
    // The kind can be picked from the list but not typed.
    EXPECT_FALSE(row->IsAllowEdit());
}

TEST_F(NodeRowsTest, RowsShowTheStoredValuesWithTheirRangesAndDescriptions)
{
    AddPlusObject("丸");
    const int n = AddShapedNode(SHAPE_STAR, 150, 150, 6);
    // Several values are put outside their ranges on purpose. The margins, shadow size and blur
    // are shown brought into range, while the shadow offset is shown as it is stored.
    ObjectRecord& o = Rec(n);
    o.anParam[PARAM_STAR_IRREGULARITY] = 4;
    o.bCutOut = 1; // written by earlier versions: on all the same
    o.nCutOutMarginH = 700;
    o.nCutOutMarginV = -3;
    o.crShadow = CLR_NONE_VALUE;
    o.nShadowDx = -250; // shown as stored
    o.nShadowSize = 30;
    o.anParam[PARAM_SHADOW_BLUR] = 14;
    theApp.m_docHeader.nMainSel = n;
    Refill();

    const CGridProperty* vertices = Row(O, "頂点数");
    // The vertex count comes from the default parameters set for a star with 6 vertices.
    EXPECT_EQ(vertices->GetValue().toInt(), 6);
    EXPECT_EQ(vertices->SpinMin(), 3);
    EXPECT_EQ(vertices->SpinMax(), 80);
    EXPECT_EQ(vertices->GetDescription(), U("オブジェクトの頂点数を指定します。\n(3～80)"));
    EXPECT_EQ(Row(O, "比率")->GetDescription(), U("中心-頂点を100としたときの中心-谷の比率を指定します。\n(10～200)"));
    // The stored number is the position in the list, with 0 for "不規則なし", so 4 shows "不規則4".
    EXPECT_EQ(Row(O, "形状")->GetValue().toString(), U("不規則4"));
    EXPECT_EQ(Row(O, "形状")->Options(), Names({"不規則なし", "不規則1", "不規則2", "不規則3", "不規則4", "不規則5",
                                                "不規則6", "不規則7", "不規則8", "不規則9", "不規則10"}));
    const CGridProperty* width = Row(O, "幅");
    // The row shows the full width, twice the stored half width of 40.
    EXPECT_EQ(width->GetValue().toInt(), 80);
    EXPECT_EQ(width->SpinMax(), 1000);
    EXPECT_EQ(width->GetDescription(), U("オブジェクトの幅を指定します。\n(5～1000ピクセル)"));
    EXPECT_EQ(Row(O, "高さ")->GetDescription(), U("オブジェクトの高さを指定します。\n(5～500ピクセル)"));
    EXPECT_TRUE(Row(O, "くり抜き描画")->GetValue().toBool());
    // 700 is shown as the upper limit 500, and the -3 of the vertical margin as the lower limit 0.
    EXPECT_EQ(Row(O, "くり抜き水平余白")->GetValue().toInt(), 500);
    EXPECT_EQ(Row(O, "くり抜き垂直余白")->GetValue().toInt(), 0);
    EXPECT_EQ(Row(O, "くり抜き水平余白")->GetDescription(),
              U("くり抜き描画時、外接矩形の外周線との水平余白を指定します。\n(0～500)"));
    EXPECT_EQ(Row(O, "内面種別")->GetValue().toString(), U("単色"));
    EXPECT_EQ(Row(O, "内面色")->GetValue().toUInt(), RGB(200, 220, 240));
    // The face colour offers no automatic choice and so has no text for one. The shadow colour
    // does, and its button reads "影を付けない".
    EXPECT_TRUE(Row(O, "内面色")->NoneText().isEmpty());
    EXPECT_EQ(Row(O, "影の色")->GetValue().toUInt(), CLR_NONE_VALUE);
    EXPECT_EQ(Row(O, "影の色")->NoneText(), U("影を付けない"));
    EXPECT_EQ(Row(O, "影の水平方向のズレ")->GetValue().toInt(), -250);
    EXPECT_EQ(Row(O, "影の水平方向のズレ")->GetDescription(),
              U("オブジェクトの影の水平方向のズレを指定します。\n(-200～200ピクセル)"));
    // The stored 30 lies below the smallest size and shows as 50; the blur of 14 shows as 10.
    EXPECT_EQ(Row(O, "影の大きさ")->GetValue().toInt(), 50);
    EXPECT_EQ(Row(O, "影の大きさ")->GetDescription(), U("影の大きさを指定します。\n(50～150%)"));
    EXPECT_EQ(Row(O, "影のぼかし範囲")->GetValue().toInt(), 10);
    EXPECT_EQ(Row(O, "影のぼかし範囲")->GetDescription(), U("影のぼかし範囲を指定します。\n(0～10)"));
    // Shown as stored; stored as it was until the row is edited.
    EXPECT_EQ(Rec(n).nShadowSize, 30);
}

// The description belongs to the pair of shape and row. "ターン位置" is element 5 for both the arrow
// and the bridge, yet the two texts name different ends of the range.
TEST_F(NodeRowsTest, ShapeRowsShowTheirElementsWithTheirOwnRangeTexts)
{
    struct Case {
        int nShape;
        const char* row;
        int nParam;
        int nMin;
        const char* description;
    };
    // The lower limit is 0 in these rows except for the rectangle's roundness, where negative
    // values down to -99 stand for a dent.
    const Case cases[] = {
        {SHAPE_RECT, "丸みヘコミ率", 0, -99,
         "角の丸みまたはヘコミの度合いを指定します。\n負のときは、ヘコミます。\n(-99[ヘコミ極大]～99[丸み極大])"},
        {SHAPE_MEMO, "めくれ率", 0, 0, "めくれ率を指定します。\n(0[めくれなし]～99[めくれ極大])"},
        {SHAPE_ELLIPSE, "丸み率", 0, 0, "丸み率を指定します。\n(0[丸みなし]～99[丸み極大])"},
        {SHAPE_ARROW, "ターン位置", 5, 0, "方向変換する位置を矢先から矢尻に向けての割合で指定します。\n(0[矢先寄り]～99[矢尻寄り])"},
        {SHAPE_BRIDGE, "ターン位置", 5, 0, "方向変換する位置を端から中央に向けての割合で指定します。\n(0[端寄り]～99[中央寄り])"},
        {SHAPE_ARROW, "矢の長さ", 3, 0, "矢の長さを指定します。\n(0[長さ極小]～99[長さ極大])"},
        {SHAPE_FACE_BALLOON, "くびれ率", 0, 0, "くびれ率を指定します。\n(0[くびれなし]～99[くびれ極大])"},
        {SHAPE_FACE_BALLOON, "くびれ位置", 2, 0, "くびれる位置を指定します。\n(0[上辺寄り]～99[下辺寄り])"},
        {SHAPE_BALLOON, "支線の曲率", 12, 0, "支線の曲がり度合いを指定します。\n(0[極大]～99[極小])"},
        {SHAPE_CROSS, "垂直方向の幅", 7, 0, "垂直方向の幅を指定します。\n(0[幅極小]～99[幅極大])"},
        {SHAPE_CRANK, "角の垂直位置2", 13, 0, "角の垂直位置2を指定します。\n(0[上辺寄り]～99[下辺寄り])"},
    };
    for (const Case& c : cases) {
        FreshDocument();
        const int n = AddShapedNode(c.nShape, 150, 150);
        // 123 lies above the common maximum of 99, so a row that corrected its value on display
        // would fail here.
        Rec(n).anParam[c.nParam] = 123; // out of range: shown as stored
        theApp.m_docHeader.nMainSel = n;
        Refill();
        const CGridProperty* row = Row(O, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->GetValue().toInt(), 123) << c.row;
        EXPECT_EQ(row->SpinMin(), c.nMin) << c.row;
        EXPECT_EQ(row->SpinMax(), 99) << c.row;
        EXPECT_EQ(row->GetDescription(), U(c.description)) << c.row;
    }
}

TEST_F(NodeRowsTest, APlusObjectNodeListsTheLibraryInItsKindAndOverlayRows)
{
    AddPlusObject("丸");
    AddPlusObject("星");
    AddPlusObject("花");
    const int n = AddShapedNode(SHAPE_PLUS_BASE + 1, 150, 150);
    // Overlay row k is element k - 1, so element 4 belongs to 多重描画05 and element 5 to 多重描画06.
    Rec(n).anParam[4] = 2;
    Rec(n).anParam[5] = 3; // no such plus object: shown as none, kept
    theApp.m_docHeader.nMainSel = n;
    Refill();
    // List entries carry a three-digit number starting at 001, while the value on show is the bare
    // name.
    const QStringList library = Names({"001 丸", "002 星", "003 花"});
    EXPECT_EQ(Row(O, "プラスオブジェクト")->GetValue().toString(), U("星"));
    EXPECT_EQ(Row(O, "プラスオブジェクト")->Options(), library);
    // The first overlay is unset by default and shows "設定なし".
    EXPECT_EQ(Row(O, "多重描画01")->GetValue().toString(), U("設定なし"));
    EXPECT_EQ(Row(O, "多重描画05")->GetValue().toString(), U("花"));
    EXPECT_EQ(Row(O, "多重描画06")->GetValue().toString(), U("設定なし"));
    // An overlay may be none, so its list starts with "000 設定なし". The node's own object cannot be
    // none, and its list has no such entry.
    EXPECT_EQ(Row(O, "多重描画15")->Options(), Names({"000 設定なし"}) + library);
    EXPECT_EQ(Row(O, "水平個数")->GetValue().toInt(), 1);
    EXPECT_EQ(Row(O, "水平個数")->GetDescription(), U("水平方向に描画する個数を指定します。\n(1～100個)"));
    EXPECT_EQ(Row(O, "水平重なり度")->GetDescription(),
              U("水平方向の左のオブジェクトへの重なり度合いを指定します。\n(0[極小]～99[極大])"));
    EXPECT_EQ(Row(O, "消失点方向")->GetDescription(), U("遠近感の消失点方向を指定します。\n-50(左) 0(中央) +50(右)"));
    // The lower limit is negative because the vanishing point can lie on either side, with 0 in
    // the middle.
    EXPECT_EQ(Row(O, "消失点方向")->SpinMin(), -50);
    EXPECT_EQ(Row(O, "配置")->GetValue().toString(), U("不規則なし"));
    // Only a plus-object node offers the plus objects' own colours.
    EXPECT_TRUE(Row(O, "内面種別")->Options().contains(U("設定色")));
    // Showing an unknown index as none must not write that back: the record still holds 3.
    EXPECT_EQ(Rec(n).anParam[5], 3);
}

TEST_F(NodeRowsTest, AnImageNodeShowsItsPictureSizeAndNothingOfAShape)
{
    const int n = AddNode(SHAPE_IMAGE, 150, 150, 40, 30);
    theApp.m_docHeader.nMainSel = n;
    Refill();
    EXPECT_EQ(Row(O, "ノード種別")->GetValue().toString(), U("イメージ"));
    // The kind is plain text here, not a drop-down, so an image node cannot be turned into another
    // shape in this row.
    EXPECT_EQ(Row(O, "ノード種別")->GetKind(), CGridProperty::TEXT);
    EXPECT_FALSE(Row(O, "ノード種別")->IsEditable());
    EXPECT_EQ(Row(O, "ノード種別")->GetDescription(), U("ノード種別がイメージであることを表示しています。"));
    // No picture: 0 by 0.
    EXPECT_EQ(Row(O, "イメージサイズ")->GetValue().toString(), U("0 × 0"));
    EXPECT_FALSE(Row(O, "イメージサイズ")->IsEditable());

    QImage image(37, 21, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The collection takes the picture and the record keeps what Add returns. The size row reads
    // its text from that picture after the next refill.
    Rec(n).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
    Refill();
    EXPECT_EQ(Row(O, "イメージサイズ")->GetValue().toString(), U("37 × 21"));
}

// Three things shape this list: the stored kind's entry, the extra entry of plus-object nodes and
// the value on show, which need not be among the entries.
TEST_F(NodeRowsTest, TheFillKindListFollowsTheStoredKind)
{
    struct Case {
        int nShape;
        int nKind;
        const char* shown;
        QStringList options;
    };
    // The list for a node that has neither gradation nor texture; the other lists differ from it
    // by a single entry.
    const QStringList plain = Names({"塗りつぶさない", "単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ"});
    // With a gradation or texture stored, its entry reads "変更", so choosing it opens the dialog
    // again while the row still shows the plain name. A texture is stored as its own code, such as
    // 150, in the fill kind. "設定色" is shown for a rectangle that has it, but offered just to
    // plus-object nodes.
    const Case cases[] = {
        {SHAPE_RECT, FILL_SOLID, "単色", plain},
        {SHAPE_RECT, FILL_PLUS_COLOURS, "設定色", plain},
        {SHAPE_RECT, FILL_GRADATION, "グラデーション",
         Names({"塗りつぶさない", "単色", "グラデーション変更", "明るいランダム色", "暗いランダム色", "テクスチャ"})},
        {SHAPE_RECT, 150, "テクスチャ",
         Names({"塗りつぶさない", "単色", "グラデーション", "明るいランダム色", "暗いランダム色", "テクスチャ変更"})},
        {SHAPE_PLUS_BASE, FILL_NONE, "塗りつぶさない",
         Names({"塗りつぶさない", "単色", "グラデーション", "明るいランダム色", "暗いランダム色", "設定色", "テクスチャ"})},
    };
    for (const Case& c : cases) {
        FreshDocument();
        AddPlusObject("丸");
        const int n = AddShapedNode(c.nShape, 150, 150);
        Rec(n).fillFace.nFillKind = c.nKind;
        theApp.m_docHeader.nMainSel = n;
        Refill();
        EXPECT_EQ(Row(O, "内面種別")->GetValue().toString(), U(c.shown)) << c.nKind;
        EXPECT_EQ(Row(O, "内面種別")->Options(), c.options) << c.nKind;
    }
}

// Each edit writes the main selection and the second selected node alike.
TEST_F(NodeRowsTest, EachRowStoresItsClampedValueInBothSelectedNodes)
{
    // Number rows are typed into and list rows are chosen from, which are different ways for a
    // user to commit a value.
    enum Action { TYPE, CHOOSE };
    using Read = int (*)(const ObjectRecord&);
    struct Case {
        int nShape;
        const char* row;
        Action action;
        const char* input;
        // Reads the field the row is meant to write. The lambdas below capture nothing, so they
        // convert to this plain function pointer.
        Read read;
        int nStored;
    };
    const Read halfWidth = [](const ObjectRecord& o) { return o.nHalfWidth; };
    const Read halfHeight = [](const ObjectRecord& o) { return o.nHalfHeight; };
    const Read shape = [](const ObjectRecord& o) { return o.nShape; };
    const Read pointCount = [](const ObjectRecord& o) { return o.nPointCount; };
    const Read param0 = [](const ObjectRecord& o) { return o.anParam[0]; };
    const Read param2 = [](const ObjectRecord& o) { return o.anParam[2]; };
    const Read param5 = [](const ObjectRecord& o) { return o.anParam[5]; };
    const Read param7 = [](const ObjectRecord& o) { return o.anParam[7]; };
    const Read param8 = [](const ObjectRecord& o) { return o.anParam[8]; };
    const Read param9 = [](const ObjectRecord& o) { return o.anParam[9]; };
    const Read param12 = [](const ObjectRecord& o) { return o.anParam[12]; };
    const Read param13 = [](const ObjectRecord& o) { return o.anParam[13]; };
    const Read across = [](const ObjectRecord& o) { return o.anParam[PARAM_MULTI_ACROSS]; };
    const Read down = [](const ObjectRecord& o) { return o.anParam[PARAM_MULTI_DOWN]; };
    const Read vanishing = [](const ObjectRecord& o) { return o.anParam[PARAM_VANISHING_POINT]; };
    const Read placement = [](const ObjectRecord& o) { return o.anParam[PARAM_RANDOM_PLACEMENT]; };
    const Read stagger = [](const ObjectRecord& o) { return o.anParam[PARAM_STAGGER_COLUMNS]; };
    const Read shading = [](const ObjectRecord& o) { return o.anParam[PARAM_SHADING]; };
    const Read blur = [](const ObjectRecord& o) { return o.anParam[PARAM_SHADOW_BLUR]; };
    const Read cutOut = [](const ObjectRecord& o) { return o.bCutOut; };
    const Read marginH = [](const ObjectRecord& o) { return o.nCutOutMarginH; };
    const Read shadowDx = [](const ObjectRecord& o) { return o.nShadowDx; };
    const Read shadowDy = [](const ObjectRecord& o) { return o.nShadowDy; };
    const Read shadowSize = [](const ObjectRecord& o) { return o.nShadowSize; };
    // The pair starts on object 1, so choosing "001 丸" is a real change to index 0.
    const int plus = SHAPE_PLUS_BASE + 1;
    // Sizes are brought into range first and then halved, dropping the remainder: 3 becomes 5 and
    // is stored as 2, 2001 becomes 1000 and is stored as 500, 101 is stored as 50. A star of 7
    // vertices has 14 points, a polygon of 7 has 7. Cut-out drawing is stored as -1 when switched
    // on.
    const Case cases[] = {
        {SHAPE_RECT, "幅", TYPE, "3", halfWidth, 2},
        {SHAPE_RECT, "幅", TYPE, "2001", halfWidth, 500},
        {SHAPE_RECT, "幅", TYPE, "101", halfWidth, 50},
        {SHAPE_RECT, "高さ", TYPE, "2001", halfHeight, 250},
        {SHAPE_RECT, "高さ", TYPE, "0", halfHeight, 2},
        {SHAPE_STAR, "頂点数", TYPE, "7", param7, 7},
        {SHAPE_STAR, "頂点数", TYPE, "7", pointCount, 14},
        {SHAPE_POLYGON, "頂点数", TYPE, "7", pointCount, 7},
        {SHAPE_POLYGON, "頂点数", TYPE, "99", param7, 80},
        {SHAPE_STAR, "比率", TYPE, "5", param8, 10},
        {SHAPE_STAR, "形状", CHOOSE, "不規則10", param9, 10},
        {SHAPE_STAR, "形状", CHOOSE, "不規則3", param9, 3},
        {plus, "プラスオブジェクト", CHOOSE, "001 丸", shape, SHAPE_PLUS_BASE},
        {SHAPE_ELLIPSE, "丸み率", TYPE, "150", param0, 99},
        {SHAPE_ELLIPSE, "丸み率", TYPE, "-5", param0, 0},
        {SHAPE_RECT, "丸みヘコミ率", TYPE, "-150", param0, -99},
        {SHAPE_ARROW, "軸の太さ", TYPE, "30", param2, 30},
        {SHAPE_BRIDGE, "ターン位置", TYPE, "150", param5, 99},
        {SHAPE_X_ARROW, "ターン位置2", TYPE, "12", param12, 12},
        {SHAPE_BALLOON, "支線の曲率", TYPE, "150", param12, 99},
        {SHAPE_CRANK, "角の垂直位置2", TYPE, "-5", param13, 0},
        {plus, "水平個数", TYPE, "0", across, 1},
        {plus, "水平個数", TYPE, "250", across, 100},
        {plus, "垂直個数", TYPE, "4", down, 4},
        {plus, "水平互い違い", CHOOSE, "する", stagger, 1},
        {plus, "消失点方向", TYPE, "-80", vanishing, -50},
        {plus, "配置", CHOOSE, "不規則10", placement, 10},
        {SHAPE_CUBE, "陰影付加", CHOOSE, "しない", shading, 0},
        {SHAPE_RECT, "くり抜き描画", CHOOSE, "する", cutOut, -1},
        {SHAPE_RECT, "くり抜き水平余白", TYPE, "600", marginH, 500},
        {SHAPE_RECT, "影の水平方向のズレ", TYPE, "300", shadowDx, 200},
        {SHAPE_RECT, "影の垂直方向のズレ", TYPE, "-300", shadowDy, -200},
        {SHAPE_RECT, "影の大きさ", TYPE, "30", shadowSize, 50},
        {SHAPE_RECT, "影のぼかし範囲", TYPE, "12", blur, 10},
    };
    for (const Case& c : cases) {
        FreshDocument();
        AddPlusObject("丸");
        AddPlusObject("星");
        SelectPair(c.nShape);
        // Taken before the edit because an input can end up as the value already there. Typing 0
        // for the horizontal count gives 1, which is also its default, so the document has to stay
        // unmodified.
        const int nBefore = c.read(Rec(0));
        // Building the document may have set the flag, so it is cleared just before the edit under
        // test.
        m_document.SetModifiedFlag(false);
        if (c.action == TYPE)
            Type(O, c.row, c.input);
        else
            Choose(O, c.row, c.input);
        // Both records are compared, so an edit that reached the main selection alone would fail
        // on the second one.
        EXPECT_EQ(c.read(Rec(0)), c.nStored) << c.row << " " << c.input;
        EXPECT_EQ(c.read(Rec(1)), c.nStored) << c.row << " " << c.input;
        // A value that is already stored changes nothing.
        EXPECT_EQ(m_document.IsModified(), nBefore != c.nStored) << c.row << " " << c.input;
    }
}

TEST_F(NodeRowsTest, OverlayRowsStoreTheChosenPlusObjectIndexOrNone)
{
    AddPlusObject("丸");
    AddPlusObject("星");
    SelectPair(SHAPE_PLUS_BASE);
    Choose(O, "多重描画03", "002 星");
    // Row 03 is element 2, and the stored number is one less than the entry's: "002" gives 1 and
    // "000" gives -1.
    EXPECT_EQ(Rec(0).anParam[2], 1);
    EXPECT_EQ(Rec(1).anParam[2], 1);
    Refill();
    Choose(O, "多重描画03", "000 設定なし");
    EXPECT_EQ(Rec(0).anParam[2], -1);
    EXPECT_EQ(Rec(1).anParam[2], -1);
    // The last overlay row is element 14, and "001" stores index 0, which must not be confused
    // with none.
    Choose(O, "多重描画15", "001 丸");
    EXPECT_EQ(Rec(0).anParam[14], 0);
    EXPECT_EQ(Rec(1).anParam[14], 0);
}

TEST_F(NodeRowsTest, AValueEqualToTheStoredOneChangesNothing)
{
    SelectPair(SHAPE_RECT);
    m_document.SetModifiedFlag(false);
    // Typing the full width 80 leads back to the stored half width 40. The other three entries are
    // the defaults of a new rectangle.
    Type(O, "幅", "80");
    Type(O, "丸みヘコミ率", "0");
    Choose(O, "ノード種別", "四角形");
    Choose(O, "くり抜き描画", "しない");
    EXPECT_FALSE(m_document.IsModified());
}

// Both kinds number their connection points, but the ellipse has fewer. An arc end on a point that
// no longer exists has to move, and that move belongs to the same undo step.
TEST_F(NodeRowsTest, AKindChangeResetsTheShapeMovesEndsOnLostPointsAndIsOneUndoStep)
{
    SelectPair(SHAPE_RECT);
    ASSERT_EQ(Rec(0).nPointCount, 12);
    // These three values tell apart what survives a kind change and what is reset: the blur stays
    // 4, the shading goes back to 1 and element 0 takes the ellipse's own default 7.
    Rec(0).anParam[PARAM_SHADOW_BLUR] = 4;
    Rec(0).anParam[PARAM_SHADING] = 0;
    Rec(0).anParam[PARAM_CORNER_RATE] = 33;
    const int nArc = AddArc(ARC_STRAIGHT, POINT{600, 400}, POINT{500, 300});
    // End 1 of the arc sits on point 10 of node 0. That is valid among the rectangle's points 0 to
    // 11 but lost on the ellipse, whose last point is 7.
    Attach(nArc, 1, 0, 10);
    Refill();
    Choose(O, "ノード種別", "(楕)円");
    EXPECT_EQ(Rec(0).nShape, SHAPE_ELLIPSE);
    EXPECT_EQ(Rec(1).nShape, SHAPE_ELLIPSE);
    EXPECT_EQ(Rec(0).nPointCount, 8);
    EXPECT_EQ(Rec(nArc).anEndPoint[1], 7);
    // The end is stored where the ellipse's last point lies, not the rectangle's point 7.
    theApp.m_nodeSub.MakeNodePoints(0);
    POINT last;
    // The expected position is worked out from the new shape, after its points were made again. A
    // stored end that kept the rectangle's coordinates would differ from it.
    GetConnectionPoint(0, 7, last, TRUE);
    EXPECT_EQ(Rec(nArc).aptEnd[1].x, last.x);
    EXPECT_EQ(Rec(nArc).aptEnd[1].y, last.y);
    EXPECT_EQ(Rec(0).anParam[PARAM_SHADOW_BLUR], 4);
    EXPECT_EQ(Rec(0).anParam[PARAM_SHADING], 1);
    EXPECT_EQ(Rec(0).anParam[0], 7);
    // The rows of the rectangle stay until the pane is built again.
    EXPECT_NE(Row(O, "丸みヘコミ率"), nullptr);
    // A single undo must bring back both nodes, the old corner rate and the arc's point 10.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(0).nShape, SHAPE_RECT);
    EXPECT_EQ(Rec(1).nShape, SHAPE_RECT);
    EXPECT_EQ(Rec(0).anParam[PARAM_CORNER_RATE], 33);
    EXPECT_EQ(Rec(nArc).anEndPoint[1], 10);
}

TEST_F(NodeRowsTest, AKindRowWithNoEntryChosenChangesNothing)
{
    SelectPair(SHAPE_RECT);
    CGridProperty* row = Row(O, "ノード種別");
    // A value that reached the row without an entry of the drop-down.
    row->SetValue(U("イメージ"));
    // Committing by hand skips the drop-down, so the row has a new text but no chosen entry. Such
    // a commit must not be taken for a kind.
    Grid()->ValueCommitted(row);
    QCoreApplication::processEvents();
    EXPECT_EQ(Rec(0).nShape, SHAPE_RECT);
    EXPECT_EQ(Rec(1).nShape, SHAPE_RECT);
}

TEST_F(NodeRowsTest, FewerVerticesMoveTheEndsOnLostPointsOfBothNodesToTheirLastPoint)
{
    SelectPair(SHAPE_POLYGON, 8);
    ASSERT_EQ(Rec(0).nPointCount, 8);
    const int a = AddArc(ARC_STRAIGHT, POINT{600, 400}, POINT{500, 300});
    const int b = AddArc(ARC_STRAIGHT, POINT{600, 450}, POINT{500, 350});
    // The arcs use different ends and different nodes: a has end 1 on node 0 and b has end 0 on
    // node 1. Both ends of an arc and both selected nodes are therefore covered.
    Attach(a, 1, 0, 6);
    Attach(b, 0, 1, 7);
    Refill();
    Type(O, "頂点数", "5");
    EXPECT_EQ(Rec(0).nPointCount, 5);
    EXPECT_EQ(Rec(1).nPointCount, 5);
    // Five vertices leave points 0 to 4, so the ends on points 6 and 7 both move to 4.
    EXPECT_EQ(Rec(a).anEndPoint[1], 4);
    EXPECT_EQ(Rec(b).anEndPoint[0], 4);
}

TEST_F(NodeRowsTest, AVertexRowLeftFromBeforeAKindChangeKeepsTheNewTypesPointCount)
{
    SelectPair(SHAPE_POLYGON, 8);
    // No refill follows this choice, which is how the polygon's vertex row comes to face a
    // rectangle.
    Choose(O, "ノード種別", "四角形");
    ASSERT_EQ(Rec(0).nPointCount, 12);
    // The polygon's row is still there until the pane is built again.
    Type(O, "頂点数", "5");
    // The typed number is still stored in its element, but the point count belongs to the new
    // type. Writing 5 there would leave a rectangle with fewer points than it needs.
    EXPECT_EQ(Rec(0).anParam[PARAM_VERTEX_COUNT], 5);
    EXPECT_EQ(Rec(0).nPointCount, 12);
    EXPECT_EQ(Rec(1).nPointCount, 12);
}

TEST_F(NodeRowsTest, AnArrowsSecondHeadWidthGivesAPolygonItsVertexCount)
{
    // Element 7 is an arrow's second head width and a polygon's vertex count.
    const int nArrow = AddShapedNode(SHAPE_CURVED_ARROW, 150, 150);
    // The nodes have different types, and the edit writes the same element into both. What the
    // element means depends on the type of the node that receives it.
    const int nPolygon = AddShapedNode(SHAPE_POLYGON, 350, 150, 8);
    Work(nArrow).bSelected = TRUE;
    Work(nPolygon).bSelected = TRUE;
    const int a = AddArc(ARC_STRAIGHT, POINT{600, 400}, POINT{500, 300});
    // Point 7 is the last one of the eight-sided polygon, so it is lost as soon as the count
    // drops.
    Attach(a, 1, nPolygon, 7);
    theApp.m_docHeader.nMainSel = nArrow;
    Refill();
    Type(O, "矢2の幅", "6");
    EXPECT_EQ(Rec(nPolygon).anParam[7], 6);
    // The point count has to follow although no vertex row was touched. With 6 points the last is
    // 5, where the arc's end goes.
    EXPECT_EQ(Rec(nPolygon).nPointCount, 6);
    EXPECT_EQ(Rec(a).anEndPoint[1], 5);
}

TEST_F(NodeRowsTest, ACanvasSmallerThanTheLeastSizeGivesTheSizeRowsThatSizeOnly)
{
    // Both canvas sizes lie below the least node size of 5, and one is negative. The upper limit
    // must not fall under the lower one, so the range becomes 5 to 5.
    theApp.m_docHeader.nCanvasWidth = 3;
    theApp.m_docHeader.nCanvasHeight = -20;
    SelectPair(SHAPE_RECT);
    EXPECT_EQ(Row(O, "幅")->SpinMin(), 5);
    EXPECT_EQ(Row(O, "幅")->SpinMax(), 5);
    EXPECT_EQ(Row(O, "高さ")->GetDescription(), U("オブジェクトの高さを指定します。\n(5～5ピクセル)"));
    // Whether the typed value is too large or too small, it becomes 5 and is stored as half of
    // that, 2.
    Type(O, "高さ", "300");
    EXPECT_EQ(Rec(0).nHalfHeight, 2);
    Type(O, "幅", "1");
    EXPECT_EQ(Rec(0).nHalfWidth, 2);
}

TEST_F(NodeRowsTest, TheFaceColourMakesTheShownNodeSolidAndGivesTheOthersTheColourOnly)
{
    SelectPair(SHAPE_RECT);
    // Both nodes start with a gradation, so a change of fill kind can be told from a change of
    // colour.
    Rec(0).fillFace.nFillKind = FILL_GRADATION;
    Rec(1).fillFace.nFillKind = FILL_GRADATION;
    Refill();
    AnswerColor(RGB(10, 20, 30));
    Press(O, "内面色", "その他...");
    EXPECT_EQ(Rec(0).fillFace.crFill, RGB(10, 20, 30));
    // The shown node turns solid along with its new colour, while the second node takes the colour
    // and keeps its gradation.
    EXPECT_EQ(Rec(0).fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(Rec(1).fillFace.crFill, RGB(10, 20, 30));
    EXPECT_EQ(Rec(1).fillFace.nFillKind, FILL_GRADATION);
}

TEST_F(NodeRowsTest, ColourRowsStoreTheColourOrTheirAutomaticValue)
{
    // A cube is used because it has both a shadow colour and a shade colour row.
    SelectPair(SHAPE_CUBE);
    // The answer stays in force for the rest of the test, so both rows receive the same colour
    // from the dialog.
    AnswerColor(RGB(1, 2, 3));
    Press(O, "影の色", "その他...");
    EXPECT_EQ(Rec(0).crShadow, RGB(1, 2, 3));
    EXPECT_EQ(Rec(1).crShadow, RGB(1, 2, 3));
    Refill();
    // The automatic button has its own text in each row, "影を付けない" here and "自動" for the shade, and
    // both store CLR_NONE_VALUE.
    Press(O, "影の色", "影を付けない");
    EXPECT_EQ(Rec(0).crShadow, CLR_NONE_VALUE);
    EXPECT_EQ(Rec(1).crShadow, CLR_NONE_VALUE);
    Press(O, "陰影の色", "その他...");
    EXPECT_EQ(Rec(0).crShade, RGB(1, 2, 3));
    EXPECT_EQ(Rec(1).crShade, RGB(1, 2, 3));
    Refill();
    Press(O, "陰影の色", "自動");
    EXPECT_EQ(Rec(0).crShade, CLR_NONE_VALUE);
}

TEST_F(NodeRowsTest, FillKindsWithADialogStoreNothingWhenItIsCancelled)
{
    struct Case {
        const char* chosen;
        int nKindBefore;
        int nAskedGradation;
        int nAskedTexture;
    };
    const Case cases[] = {
        {"グラデーション", FILL_SOLID, 1, 0},
        {"テクスチャ", FILL_SOLID, 0, 1},
        {"グラデーション変更", FILL_GRADATION, 1, 0},
    };
    for (const Case& c : cases) {
        FreshDocument();
        // The counters belong to the fixture and would otherwise carry over from the previous
        // case, as FreshDocument deals with the document.
        m_nGradationAsked = m_nTextureAsked = 0;
        SelectPair(SHAPE_RECT);
        for (int i = 0; i < 2; ++i) {
            Rec(i).fillFace.nFillKind = c.nKindBefore;
            // Pattern 5 differs from the 3 that the answering dialog fills in, so a value stored
            // in spite of the cancel would show.
            Rec(i).fillFace.nGradePattern = 5;
        }
        Refill();
        // Read before the choice, since choosing an entry changes the row's text until the cancel
        // puts it back.
        const QString shownBefore = Row(O, "内面種別")->GetValue().toString();
        // The dialog changes the choice it was handed and then reports a cancel. The row must go
        // by the result and not by the changed choice.
        AnswerDialogs(false);
        Choose(O, "内面種別", c.chosen);
        // Checks that the entry opened its own dialog once and did not touch the other one.
        EXPECT_EQ(m_nGradationAsked, c.nAskedGradation) << c.chosen;
        EXPECT_EQ(m_nTextureAsked, c.nAskedTexture) << c.chosen;
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(Rec(i).fillFace.nFillKind, c.nKindBefore) << c.chosen;
            EXPECT_EQ(Rec(i).fillFace.nGradePattern, 5) << c.chosen;
        }
        // The row shows the kind it was built with again, ready to be chosen anew.
        EXPECT_EQ(Row(O, "内面種別")->GetValue().toString(), shownBefore) << c.chosen;
    }
}

TEST_F(NodeRowsTest, ConfirmedFillDialogsGiveBothNodesTheFill)
{
    SelectPair(SHAPE_RECT);
    // Pattern 4 and texture 222 differ from the defaults of AnswerDialogs, so the values found
    // below come from this call.
    AnswerDialogs(true, 4, 222);
    Choose(O, "内面種別", "グラデーション");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Rec(i).fillFace.nFillKind, FILL_GRADATION);
        EXPECT_EQ(Rec(i).fillFace.nGradePattern, 4);
    }
    Refill();
    Choose(O, "内面種別", "テクスチャ");
    // The fixture keeps the request as it was before the answer was filled in, so this shows what
    // the face row asks for.
    EXPECT_EQ(m_textureAsked.nTarget, 1);
    EXPECT_EQ(m_textureAsked.nEdge, -1);
    EXPECT_FALSE(m_textureAsked.bShowCheck);
    // The texture's code itself becomes the fill kind, and the gradation pattern from the step
    // before is reset to -1.
    EXPECT_EQ(Rec(0).fillFace.nFillKind, 222);
    EXPECT_EQ(Rec(0).fillFace.nGradePattern, -1);
    EXPECT_EQ(Rec(1).fillFace.nFillKind, 222);
    Refill();
    // A random colour has nothing to ask, so the choice is stored at once, replacing the texture.
    Choose(O, "内面種別", "明るいランダム色");
    EXPECT_EQ(Rec(0).fillFace.nFillKind, FILL_LIGHT_RANDOM);
    EXPECT_EQ(Rec(1).fillFace.nFillKind, FILL_LIGHT_RANDOM);
}

TEST_F(NodeRowsTest, AnArrowKeyOnTheActiveHandleShowsTheNewParameterInThePane)
{
    SelectPair(SHAPE_RECT);
    // Starting from 30 leaves room in both directions, so the key press cannot be swallowed by a
    // limit of the range.
    Rec(0).anParam[PARAM_CORNER_RATE] = 30;
    Refill();
    theApp.m_docHeader.nActiveHandle = 0; // the corner roundness
    m_view->setFocus();
    QTest::keyClick(m_view.get(), Qt::Key_Right);
    // There is no Refill after the key on purpose: the view itself has to bring the new value into
    // the pane.
    QCoreApplication::processEvents();
    // If the key did nothing, the pane and the record would still agree on 30 and the last check
    // would pass without proving anything. The size of the step is left open.
    ASSERT_NE(Rec(0).anParam[PARAM_CORNER_RATE], 30);
    EXPECT_EQ(Row(O, "丸みヘコミ率")->GetValue().toInt(), Rec(0).anParam[PARAM_CORNER_RATE]);
}

} // namespace
