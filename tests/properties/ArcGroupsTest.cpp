// The arc's rows of "オブジェクト" and the group "アーク終端", driven through the pane as
// the user drives it: the page built by the view for the selection, numbers typed and
// confirmed with Enter, entries chosen, colour buttons clicked.
#include "PaneFixture.h"

#include "properties/ComboBoxExProp.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// The pane with the arc rows at the head of "オブジェクト" (the rest of that group is not
// needed here).
class ArcPane : public CPropertiesWnd {
protected:
    // Takes over the Object group when the shown object is an arc and leaves the rest to the base
    // class. The index is checked at both ends before m_pObjects[n] is read, so a page without a
    // shown object, n below 0, goes to the base class too.
    bool AddGroup(PaneGroup group) override
    {
        const int n = m_nShownObject;
        if (group != PaneGroup::Object || n < 0 || n >= Doc().ObjectCount() || Doc().m_pObjects[n].nKind != OBJ_ARC)
            return CPropertiesWnd::AddGroup(group);
        auto rows = CGridProperty::MakeGroup(GroupName(PaneGroup::Object));
        if (!AddArcProperties(n, *rows))
            return false;
        AddExpandedGroup(std::move(rows));
        return true;
    }
};

// The tests write arc records through Rec() and Work(), call Refill() to have the page built from
// them, find a row by name with Row(), edit it with Enter(), Type(), Choose() or PickColour(), and
// then read the records again.
class ArcGroupsTest : public PaneFixture {
protected:
    // The base SetUp comes first because the pane is connected to m_view, which this class does
    // not make itself. The pane must be created before it is connected, and connected before
    // Refill() has the view fill it.
    void SetUp() override
    {
        PaneFixture::SetUp();
        m_pane = std::make_unique<ArcPane>();
        ASSERT_EQ(m_pane->OnCreate(), 0);
        ConnectPropertyPane(m_view.get(), m_pane.get());
        m_pane->resize(320, 700);
        m_pane->show();
    }

    // Arcs of kind nKind, all selected, the first the main selection; the pane shows the
    // page the view chooses for part nSubSel of the first.
    void SelectArcs(int nCount, int nKind, int nSubSel = -1)
    {
        for (int i = 0; i < nCount; ++i) {
            const int n = AddArc(nKind, POINT{100, 100 + 60 * i}, POINT{300, 140 + 60 * i});
            Work(n).bSelected = TRUE;
        }
        // Index 0 is the first of these arcs only if the document was empty before, which is why
        // tests that loop over cases call FreshDocument() first.
        theApp.m_docHeader.nMainSel = 0;
        Refill(nSubSel);
    }
    // Makes nSubSel the selected part of the main object and has the view fill the page. Call it
    // after writing straight into a record, so that the rows show the new values. In these tests 0
    // selects the start end, 9 the other end, and -1 no single end.
    void Refill(int nSubSel)
    {
        theApp.m_docHeader.nSubSel = nSubSel;
        m_view->UpdatePropertyPane(TRUE);
        QCoreApplication::processEvents();
    }

    // Looks one level below the groups of the given name and returns the first row that fits, or
    // null. Hidden rows are found too, which the test of a kind change relies on; ShownRows()
    // leaves them out.
    CGridProperty* Row(const char* group, const char* name) const
    {
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            CGridProperty* p = Grid()->GetProperty(g);
            if (p->GetName() != QString::fromUtf8(group))
                continue;
            for (int i = 0; i < p->GetSubItemsCount(); ++i)
                if (p->GetSubItem(i)->GetName() == QString::fromUtf8(name))
                    return p->GetSubItem(i);
        }
        return nullptr;
    }
    // The names of the shown rows of a group, in order.
    QStringList ShownRows(const char* group) const
    {
        QStringList names;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            CGridProperty* p = Grid()->GetProperty(g);
            if (p->GetName() == QString::fromUtf8(group))
                for (int i = 0; i < p->GetSubItemsCount(); ++i)
                    if (!p->GetSubItem(i)->Item()->isHidden())
                        names << p->GetSubItem(i)->GetName();
        }
        return names;
    }

    // Fetches the editor that EditItem has put at the tree's current index. Null comes back for a
    // missing row or one that refuses editing; the callers' qobject_cast passes the null on, so
    // their ASSERT reports it.
    QWidget* OpenEditor(CGridProperty* row)
    {
        if (!row || !Grid()->EditItem(row))
            return nullptr;
        return Grid()->Tree()->indexWidget(Grid()->Tree()->currentIndex());
    }
    // Selecting all first makes the typed text replace the old number, and Enter confirms it. A
    // failed ASSERT leaves only this helper, so the calling test goes on.
    void Type(CGridProperty* row, const QString& text)
    {
        auto* spin = qobject_cast<QSpinBox*>(OpenEditor(row));
        ASSERT_NE(spin, nullptr);
        spin->selectAll();
        QTest::keyClicks(spin, text);
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Qt does not emit activated() for an index set by code, so the signal of a user's choice is
    // sent by hand. It also goes out when the entry was already current, which the test of an
    // unchanged kind needs.
    void Choose(CGridProperty* row, const QString& entry)
    {
        auto* combo = qobject_cast<QComboBox*>(OpenEditor(row));
        ASSERT_NE(combo, nullptr);
        const int i = combo->findText(entry);
        ASSERT_GE(i, 0) << entry.toStdString();
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        QCoreApplication::processEvents();
    }
    // A colour picked with "その他..." (the colour dialog answers cr), or the none button.
    void PickColour(CGridProperty* row, const QString& button, COLORREF cr)
    {
        DialogChooser chooser;
        // cr is captured by value, so the answer does not refer to this call's parameter once the
        // call has returned.
        chooser.fnColor = [cr](QWidget*, COLORREF& chosen) {
            chosen = cr;
            return true;
        };
        SetDialogChooser(chooser);
        QWidget* box = OpenEditor(row);
        ASSERT_NE(box, nullptr);
        for (QPushButton* push : box->findChildren<QPushButton*>())
            if (push->text() == button) {
                QTest::mouseClick(push, Qt::LeftButton);
                QCoreApplication::processEvents();
                // Leaves the loop right after the click, which may change the editor that holds
                // these buttons. FAIL is reached when no caption fits.
                return;
            }
        FAIL() << "no button " << button.toStdString();
    }
    // A row edited as its kind is edited: typed for a number, chosen for a list.
    void Enter(CGridProperty* row, const QString& value)
    {
        // Checked before GetKind() is called on the row. The kind decides the helper, since Type()
        // needs a spin box and Choose() a combo box.
        ASSERT_NE(row, nullptr);
        if (row->GetKind() == CGridProperty::NUMBER)
            Type(row, value);
        else
            Choose(row, value);
    }
};

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

TEST_F(ArcGroupsTest, EachArcKindShowsTheRowsOfItsOwnShape)
{
    struct Case {
        int nKind;
        std::vector<const char*> rows;
    };
    // The last case, 40, lies beyond the 23 listed kinds. Its rows must be those of
    // ARC_WIDE_CURVE, and its name, by the clamp below, that of kind 23.
    const Case cases[] = {
        {ARC_AUTO, {"アーク種別"}},
        {ARC_STRAIGHT, {"アーク種別"}},
        {ARC_MOUNTAIN, {"アーク種別", "波長", "振幅"}},
        {ARC_WAVE, {"アーク種別", "波長", "振幅"}},
        {ARC_JAGGED_MOUNTAIN, {"アーク種別", "波長", "振幅", "フラット長"}},
        {ARC_TRAIN, {"アーク種別", "アークの幅", "描画密度", "描画方向"}},
        {ARC_JR_LINE, {"アーク種別", "アークの幅", "描画密度", "内面色"}},
        {ARC_BEADS, {"アーク種別", "アークの幅", "描画密度", "描画方向", "内面色"}},
        {ARC_WIDE_CURVE,
         {"アーク種別", "発側軸幅", "着側軸幅", "途中幅1", "途中幅2", "途中幅3", "発側角度", "着側角度"}},
        {40, {"アーク種別", "発側軸幅", "着側軸幅", "途中幅1", "途中幅2", "途中幅3", "発側角度", "着側角度"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKind);
        FreshDocument();
        SelectArcs(1, ARC_STRAIGHT);
        Rec(0).nArcKind = c.nKind;
        Refill(-1);
        QStringList expected;
        for (const char* name : c.rows)
            expected << U(name);
        EXPECT_EQ(ShownRows("オブジェクト"), expected);
        const int nShownKind = std::clamp(c.nKind, 1, 23);
        EXPECT_EQ(Row("オブジェクト", "アーク種別")->GetValue().toString(), OptionName(ArcKindNames, nShownKind));
    }
}

TEST_F(ArcGroupsTest, TheArcKindListOffersKindsOneToTwentyThreeEachWithItsPicture)
{
    SelectArcs(1, ARC_BEADS);
    auto* combo = qobject_cast<QComboBox*>(OpenEditor(Row("オブジェクト", "アーク種別")));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 23);
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(combo->itemText(i), OptionName(ArcKindNames, i + 1)) << i;
        EXPECT_FALSE(combo->itemIcon(i).isNull()) << i;
    }
    // Kinds count from 1 and entries from 0, so kind k stands at entry k - 1.
    EXPECT_EQ(combo->currentIndex(), ARC_BEADS - 1);
}

TEST_F(ArcGroupsTest, RowNamesAndDescriptionsFollowTheKindTheyWereBuiltFor)
{
    struct Case {
        int nKind;
        const char* widthRow;
        const char* widthText;
        const char* densityRow;
        const char* densityText;
    };
    const Case cases[] = {
        {ARC_TRAIN, "アークの幅", "左右のでっぱり部分の幅を指定します。\n(0～99ピクセル)", "描画密度",
         "1曲線当たりの左右のでっぱり部分の描画個数を指定します。\n(1～100個)"},
        {ARC_JR_LINE, "アークの幅", "四角形の幅を指定します。\n(0～99ピクセル)", "描画密度",
         "1曲線当たりの四角形の描画個数を指定します。\n(1～100個)"},
        {ARC_BEADS, "アークの幅", "数珠玉の大きさを指定します。\n(0～99ピクセル)", "描画密度",
         "1曲線当たりの数珠玉の描画個数を指定します。\n(1～100個)"},
        {ARC_WIDE_CURVE, "発側軸幅", "発側の軸幅を指定します。\n(0～99ピクセル)", "着側軸幅",
         "着側の軸幅を指定します。\n(1～100個)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nKind);
        FreshDocument();
        SelectArcs(1, c.nKind);
        const CGridProperty* width = Row("オブジェクト", c.widthRow);
        const CGridProperty* density = Row("オブジェクト", c.densityRow);
        ASSERT_NE(width, nullptr);
        ASSERT_NE(density, nullptr);
        EXPECT_EQ(width->GetDescription(), U(c.widthText));
        EXPECT_EQ(density->GetDescription(), U(c.densityText));
        EXPECT_EQ(density->SpinMax(), 99);
    }
    // The loop's last case leaves an ARC_WIDE_CURVE arc on the page, so these rows are read
    // without a new selection.
    EXPECT_EQ(Row("オブジェクト", "発側角度")->GetDescription(), U("発側の幅を表す直線の角度を指定します。\n(0～359度)"));
    EXPECT_EQ(Row("オブジェクト", "途中幅2")->GetDescription(), U("曲線2の幅を指定します。\n(0～99)"));
    // This row is not shown for a wide curve; Row() finds it because it is built all the same and
    // hidden.
    EXPECT_EQ(Row("オブジェクト", "内面色")->GetDescription(), U("数珠玉の内部の色を指定します。"));
}

// Each row: what is typed or chosen, what the arc stores, and whether the second arc of
// the selection (of the kind given) follows.
TEST_F(ArcGroupsTest, ArcRowEditsStoreTheClampedValueAndReachTheSecondArcOfItsKind)
{
    // nOtherKind is the kind of the second selected arc, and nSlot the index in anParam that the
    // row writes. With bOtherFollows false the second arc must keep the value it had.
    struct Case {
        int nKind;
        int nOtherKind;
        const char* row;
        const char* entered;
        int nSlot;
        int nStored;
        bool bOtherFollows;
    };
    // Angles outside 0..359 go to the opposite end and are not reduced by whole turns: -5 gives
    // 359 and 400 gives 0, not 355 and 40. Other numbers stop at the nearer limit: width 150 gives
    // 99, wavelength 2 gives 5, amplitude 500 gives 100, flat length 30 gives 20. A wavelength
    // passes from a mountain to a wave but not to beads, while an angle reaches even a straight
    // arc.
    const Case cases[] = {
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "発側角度", "-5", PARAM_START_ANGLE, 359, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "発側角度", "400", PARAM_START_ANGLE, 0, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "着側角度", "120", PARAM_END_ANGLE, 120, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "発側軸幅", "150", PARAM_START_WIDTH, 99, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "着側軸幅", "7", PARAM_END_WIDTH, 7, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "途中幅1", "-3", PARAM_CONTROL_RATE, 0, true},
        {ARC_WIDE_CURVE, ARC_WIDE_CURVE, "途中幅3", "42", PARAM_CONTROL_RATE + 2, 42, true},
        {ARC_WIDE_CURVE, ARC_STRAIGHT, "着側角度", "33", PARAM_END_ANGLE, 33, true},
        {ARC_BEADS, ARC_BEADS, "アークの幅", "12", PARAM_FIGURE_SIZE, 12, true},
        {ARC_BEADS, ARC_BEADS, "描画密度", "4", PARAM_FIGURE_DENSITY, 4, true},
        {ARC_BEADS, ARC_BEADS, "描画方向", "左右交互", PARAM_FIGURE_SIDE, 3, true},
        {ARC_TRAIN, ARC_TRAIN, "描画方向", "右", PARAM_FIGURE_SIDE, 2, true},
        {ARC_MOUNTAIN, ARC_WAVE, "波長", "2", PARAM_WAVELENGTH, 5, true},
        {ARC_MOUNTAIN, ARC_BEADS, "波長", "60", PARAM_WAVELENGTH, 60, false},
        {ARC_WAVE, ARC_WAVE, "振幅", "500", PARAM_AMPLITUDE, 100, true},
        {ARC_JAGGED_WAVE, ARC_JAGGED_MOUNTAIN, "フラット長", "30", PARAM_FLAT_LENGTH, 20, true},
        {ARC_JAGGED_WAVE, ARC_WAVE, "フラット長", "9", PARAM_FLAT_LENGTH, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + c.entered);
        FreshDocument();
        AddArc(c.nKind, POINT{100, 100}, POINT{300, 140});
        AddArc(c.nOtherKind, POINT{100, 200}, POINT{300, 240});
        Work(0).bSelected = TRUE;
        Work(1).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = 0;
        // Read before the edit, as the value the second arc must still hold when it does not
        // follow.
        const int nOtherBefore = Rec(1).anParam[c.nSlot];
        Refill(-1);
        CGridProperty* row = Row("オブジェクト", c.row);
        ASSERT_NE(row, nullptr);
        Enter(row, U(c.entered));
        EXPECT_EQ(Rec(0).anParam[c.nSlot], c.nStored);
        EXPECT_EQ(Rec(1).anParam[c.nSlot], c.bOtherFollows ? c.nStored : nOtherBefore);
        // A typed number shows what was stored.
        if (row->GetKind() == CGridProperty::NUMBER) {
            EXPECT_EQ(row->GetValue().toInt(), c.nStored);
        }
    }
}

TEST_F(ArcGroupsTest, DrawingSideBothSidesStoresZero)
{
    SelectArcs(1, ARC_BEADS);
    Rec(0).anParam[PARAM_FIGURE_SIDE] = 2;
    Refill(-1);
    EXPECT_EQ(Row("オブジェクト", "描画方向")->GetValue().toString(), U("右"));
    Choose(Row("オブジェクト", "描画方向"), U("両側"));
    EXPECT_EQ(Rec(0).anParam[PARAM_FIGURE_SIDE], 0);
}

TEST_F(ArcGroupsTest, AnInnerColourMakesTheFaceSolidAndReachesTheOtherArcs)
{
    SelectArcs(2, ARC_BEADS);
    // The face starts without a fill, so the FILL_SOLID found later must come from the colour
    // edit.
    Rec(0).fillFace.nFillKind = FILL_NONE;
    Rec(0).fillFace.crFill = RGB(1, 2, 3);
    Refill(-1);
    PickColour(Row("オブジェクト", "内面色"), U("その他..."), RGB(200, 10, 20));
    EXPECT_EQ(Rec(0).fillFace.crFill, RGB(200, 10, 20));
    EXPECT_EQ(Rec(0).fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(Rec(1).fillFace.crFill, RGB(200, 10, 20));
    // The 0 is what the colour dialog would answer and must not be stored; this button stores
    // 0xFFFFFFFF instead.
    PickColour(Row("オブジェクト", "内面色"), U("内面色なし"), 0);
    EXPECT_EQ(Rec(0).fillFace.crFill, 0xFFFFFFFFu);
}

TEST_F(ArcGroupsTest, AKindChangeResetsTheShapeAndShowsTheNewKindsRowsInPlace)
{
    SelectArcs(2, ARC_WIDE_CURVE);
    Rec(1).nArcKind = ARC_BEADS;
    // The kind was written directly, which leaves the parameters of a wide curve in place; this
    // gives arc 1 the ones for beads.
    theApp.m_arcSub.SetDefaultShapeParams(1);
    Rec(0).anParam[PARAM_START_ANGLE] = 77;
    Refill(-1);
    // The pointer is kept across the change of kind and used again below, which works because the
    // rows are hidden and shown, not built anew.
    CGridProperty* kindRow = Row("オブジェクト", "アーク種別");
    Choose(kindRow, OptionName(ArcKindNames, ARC_WAVE));
    EXPECT_EQ(Rec(0).nArcKind, ARC_WAVE);
    EXPECT_EQ(Rec(1).nArcKind, ARC_WAVE);
    // The defaults of the new kind: the same as a new arc of that kind gets.
    const int n = AddArc(ARC_WAVE, POINT{0, 0}, POINT{10, 10});
    for (int i = 0; i < PARAM_COUNT; ++i)
        EXPECT_EQ(Rec(0).anParam[i], Rec(n).anParam[i]) << i;
    // Rows keep their names; only their visibility changed.
    EXPECT_EQ(ShownRows("オブジェクト"), (QStringList{U("アーク種別"), U("波長"), U("振幅")}));
    EXPECT_NE(Row("オブジェクト", "発側軸幅"), nullptr);
    Choose(kindRow, OptionName(ArcKindNames, ARC_WIDE_CURVE));
    EXPECT_EQ(ShownRows("オブジェクト"), (QStringList{U("アーク種別"), U("発側軸幅"), U("着側軸幅"), U("途中幅1"),
                                                      U("途中幅2"), U("途中幅3"), U("発側角度"), U("着側角度")}));
    EXPECT_TRUE(m_document.IsModified());
    // Each change, copy included, is one undo step.
    m_view->UndoRedo(TRUE);
    // Two choices were made, so one undo takes both arcs from wide curve back to wave. A separate
    // step for the copied kind would leave the arcs different here.
    EXPECT_EQ(Rec(0).nArcKind, ARC_WAVE);
    EXPECT_EQ(Rec(1).nArcKind, ARC_WAVE);
    m_view->UndoRedo(TRUE);
    // The arcs differed before the first choice, so the second undo must restore each one's own
    // kind, along with the 77 set by hand.
    EXPECT_EQ(Rec(0).nArcKind, ARC_WIDE_CURVE);
    EXPECT_EQ(Rec(0).anParam[PARAM_START_ANGLE], 77);
    EXPECT_EQ(Rec(1).nArcKind, ARC_BEADS);
}

TEST_F(ArcGroupsTest, ChoosingTheKindTheArcHasChangesNothing)
{
    SelectArcs(1, ARC_BEADS);
    // 31 would be lost if choosing the same kind reset the shape as a real change does.
    Rec(0).anParam[PARAM_FIGURE_SIZE] = 31;
    Refill(-1);
    m_document.SetModifiedFlag(false);
    Choose(Row("オブジェクト", "アーク種別"), OptionName(ArcKindNames, ARC_BEADS));
    EXPECT_EQ(Rec(0).anParam[PARAM_FIGURE_SIZE], 31);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(ArcGroupsTest, AnEndOnAPointTheNewKindLacksMovesToItsLastPoint)
{
    SelectArcs(1, ARC_V3POINT);
    ASSERT_EQ(Rec(0).nPointCount, 5);
    const int nOther = AddArc(ARC_STRAIGHT, POINT{400, 100}, POINT{500, 300});
    // Hangs end 1 of the other arc on point 3 of object 0. Five points are numbered 0 to 4 and the
    // three of a straight arc 0 to 2, so point 3 must become 2 while the link to the object stays.
    Attach(nOther, 1, 0, 3);
    Refill(-1);
    Choose(Row("オブジェクト", "アーク種別"), OptionName(ArcKindNames, ARC_STRAIGHT));
    EXPECT_EQ(Rec(0).nPointCount, 3);
    EXPECT_EQ(Rec(nOther).anEndObjectId[1], Rec(0).nId);
    EXPECT_EQ(Rec(nOther).anEndPoint[1], 2);
}

TEST_F(ArcGroupsTest, TheSideRowAndTargetRowFollowTheSelectedEnd)
{
    SelectArcs(1, ARC_STRAIGHT);
    const int nNode = AddNode(2, 500, 400, 30, 20);
    // The ids differ from the indexes, so a lookup by index would not find the right object. They
    // are set before Attach() because an end holds its target's id.
    Rec(nNode).nId = 5;
    const int nArc2 = AddArc(ARC_STRAIGHT, POINT{10, 10}, POINT{50, 50});
    Rec(nArc2).nId = 8;
    Attach(0, 1, nNode, 2);
    struct Case {
        int nSubSel;
        int nStartId; // what the start end hangs on: -1 free
        const char* side;
        const char* target; // null: no row
    };
    // With -1 or 4 neither end is singled out, so there is no target row, even when the start end
    // is attached as in the second case. In "Node 5(2)" the 5 is the id and the 2 the point.
    const Case cases[] = {
        {-1, -1, "両端", nullptr},
        {4, 8, "両端", nullptr},
        {0, -1, "発側", "なし"},
        {9, -1, "着側", "Node 5(2)"},
        {0, 8, "発側", "Arc 8(1)"},
        {0, 9999, "発側", "なし"}, // an id no object has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSubSel);
        Rec(0).anEndObjectId[0] = c.nStartId;
        Rec(0).anEndPoint[0] = 1;
        Refill(c.nSubSel);
        const CGridProperty* side = Row("アーク終端", "発側・着側の別");
        ASSERT_NE(side, nullptr);
        EXPECT_EQ(side->GetValue().toString(), U(c.side));
        EXPECT_FALSE(side->IsEditable());
        const CGridProperty* target = Row("アーク終端", "結合先");
        if (!c.target) {
            EXPECT_EQ(target, nullptr);
            continue;
        }
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->GetValue().toString(), U(c.target));
        EXPECT_FALSE(target->IsEditable());
    }
}

TEST_F(ArcGroupsTest, TheArcEndPageShowsTheChosenEndsStoredValuesInRange)
{
    SelectArcs(1, ARC_STRAIGHT);
    // Part 9 is the end at index 1, so the page must show the values written here and not those of
    // index 0.
    ArcEnd& e = Rec(0).aArcEnd[1];
    e.nKind = 7;          // damaged: shown as the last kind
    e.nLength = 250;      // shown as 100
    e.nWidth = 0;         // shown as 1
    e.nLineWidth = 60;    // shown as 20
    e.nLineStyle = -4;    // shown as the first style
    Refill(9);
    EXPECT_EQ(m_pane->windowTitle(), U("プロパティ[アーク終端]"));
    EXPECT_EQ(Row("アーク終端", "終端種別")->GetValue().toString(), OptionName(ArcEndKindNames, ARCEND_RECT));
    EXPECT_EQ(Row("アーク終端", "長さ・縦サイズ")->GetValue().toInt(), 100);
    EXPECT_EQ(Row("アーク終端", "幅・横サイズ")->GetValue().toInt(), 1);
    EXPECT_EQ(Row("アーク終端", "枠線太さ")->GetValue().toInt(), 20);
    // The box lets 0 be entered; the test of the edits below expects it to be stored as 1.
    EXPECT_EQ(Row("アーク終端", "枠線太さ")->SpinMin(), 0);
    EXPECT_EQ(Row("アーク終端", "枠線種別")->GetValue().toString(), OptionName(LineStyleNames, LINE_SOLID));
    EXPECT_EQ(Row("アーク終端", "長さ・縦サイズ")->GetDescription(),
              U("終端の長さまたは縦サイズを指定します。\n(1～100ピクセル)"));
}

// Each row of "アーク終端": the ends selected, what is entered, what each end of the
// shown arc stores, and the same ends of the second selected arc.
TEST_F(ArcGroupsTest, ArcEndEditsWriteTheSelectedEndsAndTheSameEndsOfTheSecondArc)
{
    // field is a pointer to member, so one loop can check any int of either end. A null in entered
    // stands for style7, whose text is looked up at run time.
    struct Case {
        int nSubSel;
        const char* row;
        const char* entered;
        int ArcEnd::*field;
        int nStart; // stored in each end afterwards (the ends start at 3 / ARCEND_NONE / style 0)
        int nEnd;
    };
    const QString style7 = OptionName(LineStyleNames, 7);
    // With one end selected the other keeps its start value: length 0 for part 9 leaves 3 and 1,
    // and 500 for part 0 leaves 100 and 3. Length and width stop at 100, line width at 20.
    const Case cases[] = {
        {-1, "終端種別", "円形", &ArcEnd::nKind, ARCEND_CIRCLE, ARCEND_CIRCLE},
        {0, "終端種別", "矢印", &ArcEnd::nKind, ARCEND_ARROW, ARCEND_NONE},
        {-1, "長さ・縦サイズ", "8", &ArcEnd::nLength, 8, 8},
        {9, "長さ・縦サイズ", "0", &ArcEnd::nLength, 3, 1},
        {0, "長さ・縦サイズ", "500", &ArcEnd::nLength, 100, 3},
        {9, "幅・横サイズ", "150", &ArcEnd::nWidth, 3, 100},
        {-1, "枠線太さ", "0", &ArcEnd::nLineWidth, 1, 1},
        {0, "枠線太さ", "25", &ArcEnd::nLineWidth, 20, 3},
        {9, "枠線種別", nullptr, &ArcEnd::nLineStyle, 0, 7},
        {-1, "枠線種別", nullptr, &ArcEnd::nLineStyle, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " sub " + std::to_string(c.nSubSel));
        FreshDocument();
        SelectArcs(2, ARC_STRAIGHT);
        for (int n = 0; n < 2; ++n)
            for (ArcEnd& e : Rec(n).aArcEnd) {
                e.nKind = ARCEND_NONE;
                e.nLength = e.nWidth = e.nLineWidth = 3;
                e.nLineStyle = 0;
            }
        Refill(c.nSubSel);
        CGridProperty* row = Row("アーク終端", c.row);
        ASSERT_NE(row, nullptr);
        Enter(row, c.entered ? U(c.entered) : style7);
        for (int n = 0; n < 2; ++n) {
            EXPECT_EQ(Rec(n).aArcEnd[0].*c.field, c.nStart) << n;
            EXPECT_EQ(Rec(n).aArcEnd[1].*c.field, c.nEnd) << n;
        }
    }
}

TEST_F(ArcGroupsTest, ArcEndColoursGoToTheSelectedEnds)
{
    SelectArcs(2, ARC_STRAIGHT, 9);
    for (int n = 0; n < 2; ++n)
        for (ArcEnd& e : Rec(n).aArcEnd)
            e.crFill = e.crLine = RGB(0, 0, 0);
    Refill(9);
    PickColour(Row("アーク終端", "内面色"), U("その他..."), RGB(0, 128, 255));
    // The ends start black, which is 0, so storing the 0 passed here in place of 0xFFFFFFFF would
    // be noticed.
    PickColour(Row("アーク終端", "枠線色"), U("枠線色なし"), 0);
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(Rec(n).aArcEnd[1].crFill, RGB(0, 128, 255)) << n;
        EXPECT_EQ(Rec(n).aArcEnd[1].crLine, 0xFFFFFFFFu) << n;
        EXPECT_EQ(Rec(n).aArcEnd[0].crFill, RGB(0, 0, 0)) << n;
        EXPECT_EQ(Rec(n).aArcEnd[0].crLine, RGB(0, 0, 0)) << n;
    }
}

TEST_F(ArcGroupsTest, BothEndsHoldingTheTypedValueChangeNothing)
{
    SelectArcs(1, ARC_STRAIGHT);
    Rec(0).aArcEnd[0].nLength = Rec(0).aArcEnd[1].nLength = 3;
    Refill(-1);
    m_document.SetModifiedFlag(false);
    Type(Row("アーク終端", "長さ・縦サイズ"), QStringLiteral("3"));
    EXPECT_FALSE(m_document.IsModified());
    // The ends are the ones selected when the edit is made.
    theApp.m_docHeader.nSubSel = 9;
    // No Refill() comes before this, so the page is still the one built for both ends. The edit
    // must look at nSubSel again, which is why end 0 keeps 3 and end 1 alone gets 6.
    Type(Row("アーク終端", "長さ・縦サイズ"), QStringLiteral("6"));
    EXPECT_EQ(Rec(0).aArcEnd[0].nLength, 3);
    EXPECT_EQ(Rec(0).aArcEnd[1].nLength, 6);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(ArcGroupsTest, TheArcPageEndsWithTheArcEndGroupAndANodeGetsNone)
{
    SelectArcs(1, ARC_STRAIGHT);
    const int nLast = Grid()->GetPropertyCount() - 1;
    ASSERT_GE(nLast, 0);
    EXPECT_EQ(Grid()->GetProperty(nLast)->GetName(), U("アーク終端"));
    FreshDocument();
    SelectNodes(1);
    m_view->UpdatePropertyPane(TRUE);
    // Row() gives null when the group itself is not on the page, so this covers an absent group as
    // well as an absent row.
    EXPECT_EQ(Row("アーク終端", "終端種別"), nullptr);
}

} // namespace
