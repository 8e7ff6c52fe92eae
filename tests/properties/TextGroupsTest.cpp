// The groups "テキストと配置" and "テキスト矩形" as the pane builds them for a node and an
// arc: their rows with names, shown values, ranges and descriptions, and every row's edit
// through the grid (typed numbers, chosen entries, colour buttons) with its clamp, the
// copy to a second selected object, the text laid out again where the breaks can move,
// and what the canvas shows afterwards.
#include "PaneFixture.h"

#include "properties/ComboBoxExProp.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// Builds the selected pair, asks for a page through the view's signal and drives rows the way a
// user does: Row finds a row, OpenEditor opens it, and Type, Choose or Press works the editor that
// appears. The records are then read back directly. Row pointers belong to the page shown, so the
// tests look them up after ShowPage.
class TextGroupsTest : public PaneFixture {
protected:
    // A node (the main selection) and an arc, both selected, both with a text.
    void SelectNodeAndArc()
    {
        m_node = AddNode(2, 200, 200, 60, 30);
        m_arc = AddArc(0, POINT{400, 150}, POINT{600, 250});
        for (int i : {m_node, m_arc}) {
            SetText(i, QStringLiteral("ABC"));
            Work(i).bSelected = TRUE;
        }
        theApp.m_docHeader.nMainSel = m_node;
    }
    // Goes through the view's signal and not through ShowProperties, so the pane also records
    // object n as the one shown.
    void ShowPage(int nPage, int n) { emit m_view->propertyPageRequested(nPage, n); }

    CGridProperty* Group(const char* group) const
    {
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
            if (Grid()->GetProperty(g)->GetName() == QString::fromUtf8(group))
                return Grid()->GetProperty(g);
        return nullptr;
    }
    // A missing group makes the loop condition false at once, so a missing group and a missing row
    // both give nullptr.
    CGridProperty* Row(const char* group, const char* name) const
    {
        const CGridProperty* pGroup = Group(group);
        for (int i = 0; pGroup && i < pGroup->GetSubItemsCount(); ++i)
            if (pGroup->GetSubItem(i)->GetName() == QString::fromUtf8(name))
                return pGroup->GetSubItem(i);
        return nullptr;
    }
    // EditItem has to come first: it makes the row current and puts the editor into the tree, and
    // the editor is then fetched as the widget at the current index. A null row or a row that
    // refuses editing gives nullptr.
    QWidget* OpenEditor(CGridProperty* row)
    {
        if (!row || !Grid()->EditItem(row))
            return nullptr;
        return Grid()->Tree()->indexWidget(Grid()->Tree()->currentIndex());
    }
    // Types the text into a number row and confirms it with Enter.
    void Type(CGridProperty* row, const char* text)
    {
        // qobject_cast passes null on, so the check below catches a missing row, an editor that
        // did not open and an editor of another type alike. A failed ASSERT leaves just this
        // helper; the calling test goes on.
        auto* spin = qobject_cast<QSpinBox*>(OpenEditor(row));
        ASSERT_NE(spin, nullptr) << text;
        // The old value is selected so that typing replaces it. Otherwise the digits would join
        // the ones already there, and 17 typed into a margin of 5 would not read as 17.
        spin->selectAll();
        QTest::keyClicks(spin, QString::fromUtf8(text));
        QTest::keyClick(spin, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // Chooses an entry of a list or switch row as the user does.
    void Choose(CGridProperty* row, const char* entry)
    {
        auto* combo = qobject_cast<QComboBox*>(OpenEditor(row));
        ASSERT_NE(combo, nullptr) << entry;
        const int i = combo->findText(QString::fromUtf8(entry));
        ASSERT_GE(i, 0) << entry;
        // setCurrentIndex does not emit activated, which Qt sends for a choice made by the user,
        // so the signal is emitted by hand. It also goes out when the entry was current already,
        // which the test of choices that write nothing needs.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
        QCoreApplication::processEvents();
    }
    // Clicks a button of a colour row's editor ("その他..." or the row's none button).
    void Press(CGridProperty* row, const QString& button)
    {
        QWidget* box = OpenEditor(row);
        ASSERT_NE(box, nullptr);
        for (auto* push : box->findChildren<QPushButton*>())
            if (push->text() == button) {
                QTest::mouseClick(push, Qt::LeftButton);
                QCoreApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no button " << button.toStdString();
    }
    // The "その他..." dialog answers with this colour.
    static void AnswerColour(COLORREF cr)
    {
        DialogChooser chooser;
        // The colour is captured by value because the chooser is called after this function has
        // returned. Returning true stands for a dialog closed with OK.
        chooser.fnColor = [cr](QWidget*, COLORREF& chosen) {
            chosen = cr;
            return true;
        };
        SetDialogChooser(chooser);
    }

    int m_node = -1;
    int m_arc = -1;
};

TEST_F(TextGroupsTest, TheNodeAndArcPagesHaveBothGroupsWithEveryRowInOrder)
{
    SelectNodeAndArc();
    // Both pages have to give the same 18 rows, nine in each group. The names are joined into one
    // string, so a failure shows the full order at once.
    for (int nPage : {PAGE_NODE, PAGE_ARC}) {
        ShowPage(nPage, nPage == PAGE_NODE ? m_node : m_arc);
        const CGridProperty* layout = Group("テキストと配置");
        const CGridProperty* rect = Group("テキスト矩形");
        ASSERT_NE(layout, nullptr) << nPage;
        ASSERT_NE(rect, nullptr) << nPage;
        QStringList names;
        for (const CGridProperty* g : {layout, rect})
            for (int i = 0; i < g->GetSubItemsCount(); ++i)
                names << g->GetSubItem(i)->GetName();
        EXPECT_EQ(names.join(QLatin1Char(',')),
                  QStringLiteral("水平配置,垂直配置,行間,左余白,上余白,右余白,下余白,ワードラップ,文字方向,"
                                 "内面色,枠線色,線の太さ,線の種類,丸み率,影の色,影の水平方向のズレ,影の垂直方向のズレ,"
                                 "光源の方向"))
            << nPage;
        EXPECT_TRUE(layout->Item()->isExpanded());
        EXPECT_TRUE(rect->Item()->isExpanded());
    }
    // Neither group is on the arc-end page.
    ShowPage(PAGE_ARC_END, m_arc);
    EXPECT_EQ(Group("テキストと配置"), nullptr);
    EXPECT_EQ(Group("テキスト矩形"), nullptr);
}

TEST_F(TextGroupsTest, NumberRowsHaveTheirSpinRangeAndRangeText)
{
    SelectNodeAndArc();
    ShowPage(PAGE_NODE, m_node);
    struct Case {
        const char* group;
        const char* row;
        int nMin;
        int nMax;
        const char* description;
    };
    const Case cases[] = {
        {"テキストと配置", "行間", -20, 20, "行間を指定します。\n(-20～20ピクセル)"},
        {"テキストと配置", "左余白", 0, 200, "左側の余白を指定します。\n(0～200ピクセル)"},
        {"テキストと配置", "上余白", 0, 200, "上側の余白を指定します。\n(0～200ピクセル)"},
        {"テキストと配置", "右余白", 0, 200, "右側の余白を指定します。\n(0～200ピクセル)"},
        {"テキストと配置", "下余白", 0, 200, "下側の余白を指定します。\n(0～200ピクセル)"},
        {"テキスト矩形", "線の太さ", 1, 20, "テキスト矩形の枠線の太さを指定します。\n(1～20ピクセル)"},
        {"テキスト矩形", "丸み率", 0, 99, "テキスト矩形の線の丸み率を指定します。\n(0[丸みなし]～99[丸み極大])"},
        {"テキスト矩形", "影の水平方向のズレ", -200, 200,
         "テキスト矩形の影の水平方向のズレを指定します。\n(-200～200ピクセル)"},
        {"テキスト矩形", "影の垂直方向のズレ", -200, 200,
         "テキスト矩形の影の垂直方向のズレを指定します。\n(-200～200ピクセル)"},
    };
    for (const Case& c : cases) {
        const CGridProperty* row = Row(c.group, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->GetKind(), CGridProperty::NUMBER) << c.row;
        EXPECT_TRUE(row->HasSpin()) << c.row;
        EXPECT_EQ(row->SpinMin(), c.nMin) << c.row;
        EXPECT_EQ(row->SpinMax(), c.nMax) << c.row;
        EXPECT_EQ(row->GetDescription(), QString::fromUtf8(c.description)) << c.row;
    }
}

TEST_F(TextGroupsTest, ListRowsShowAnEntryEvenForStoredValuesOutOfRange)
{
    struct Case {
        const char* group;
        const char* row;
        int ObjectRecord::*field;
        int nStored;
        const char* shown;
    };
    // The rows recover from bad values in different ways. Alignments fall back to centre from
    // either side (-4 and 7), the text direction falls back to horizontal, and the light and the
    // line type are held to the nearest end, so a light of 12 shows the last direction and -3 the
    // first.
    const Case cases[] = {
        {"テキストと配置", "水平配置", &ObjectRecord::nAlignH, 0, "左"},
        {"テキストと配置", "水平配置", &ObjectRecord::nAlignH, 2, "右"},
        {"テキストと配置", "水平配置", &ObjectRecord::nAlignH, -4, "中央"},
        {"テキストと配置", "垂直配置", &ObjectRecord::nAlignV, 7, "中央"},
        {"テキストと配置", "垂直配置", &ObjectRecord::nAlignV, 2, "下"},
        {"テキストと配置", "文字方向", &ObjectRecord::nTextDirection, 2, "左縦書き"},
        {"テキストと配置", "文字方向", &ObjectRecord::nTextDirection, 3, "横書き"},
        {"テキストと配置", "文字方向", &ObjectRecord::nTextDirection, -1, "横書き"},
        {"テキスト矩形", "光源の方向", &ObjectRecord::nTextRectLight, 12, "右下"},
        {"テキスト矩形", "光源の方向", &ObjectRecord::nTextRectLight, -3, "左上"},
        {"テキスト矩形", "線の種類", &ObjectRecord::nTextRectLineStyle, 40, nullptr},
        {"テキスト矩形", "線の種類", &ObjectRecord::nTextRectLineStyle, -9, nullptr},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectNodeAndArc();
        // The value goes straight into the record, past the clamp of an edit, and before ShowPage,
        // because the rows take their shown value when the page is built.
        Rec(m_node).*c.field = c.nStored;
        ShowPage(PAGE_NODE, m_node);
        const CGridProperty* row = Row(c.group, c.row);
        ASSERT_NE(row, nullptr) << c.row;
        // A null shown stands for the line types, whose names come from the shared table: -9
        // expects entry 0, and 40 expects entry LINE_STYLE_NAME_COUNT - 1.
        const QString expected = c.shown ? QString::fromUtf8(c.shown)
                                         : OptionName(LineStyleNames, c.nStored < 0 ? 0 : LINE_STYLE_NAME_COUNT - 1);
        EXPECT_EQ(row->GetValue().toString(), expected) << c.row << " " << c.nStored;
        EXPECT_FALSE(row->IsAllowEdit()) << c.row;
    }
}

// Each edit: the row, what is typed or chosen, the field and what it holds afterwards in
// both selected objects, and whether the text of both is laid out anew.
using FieldOf = int (*)(const ObjectRecord&);

struct EditCase {
    const char* group;
    const char* row;
    bool bTyped;
    const char* input; // null: entry nStored of the line types
    // A function and not a pointer to member, because a member pointer cannot name a single
    // element of an array such as anMargin[2].
    FieldOf field;
    // The value after clamping: -25 typed for the line spacing is expected as -20. Where input is
    // null it is also the index of the line type to choose, 7 in the table.
    int nStored;
    bool bLayout;
    const char* shownAfter; // the row's text after a chosen entry (null: the input)
};

// The layout flag is set for the margins, word wrap and text direction. Alignment, line spacing
// and the rectangle's look move or paint lines without changing where they break. For the line
// thickness a typed 0 is stored as 0, although the row's spin range starts at 1, while 30 becomes
// 20.
const EditCase EDIT_CASES[] = {
    {"テキストと配置", "水平配置", false, "右", [](const ObjectRecord& o) { return o.nAlignH; }, 2, false, nullptr},
    {"テキストと配置", "水平配置", false, "左", [](const ObjectRecord& o) { return o.nAlignH; }, 0, false, nullptr},
    {"テキストと配置", "垂直配置", false, "下", [](const ObjectRecord& o) { return o.nAlignV; }, 2, false, nullptr},
    {"テキストと配置", "垂直配置", false, "上", [](const ObjectRecord& o) { return o.nAlignV; }, 0, false, nullptr},
    {"テキストと配置", "行間", true, "-25", [](const ObjectRecord& o) { return o.nLineSpacing; }, -20, false, "-25"},
    {"テキストと配置", "行間", true, "6", [](const ObjectRecord& o) { return o.nLineSpacing; }, 6, false, nullptr},
    {"テキストと配置", "左余白", true, "250", [](const ObjectRecord& o) { return o.anMargin[0]; }, 200, true, "250"},
    {"テキストと配置", "上余白", true, "-3", [](const ObjectRecord& o) { return o.anMargin[1]; }, 0, true, "-3"},
    {"テキストと配置", "右余白", true, "17", [](const ObjectRecord& o) { return o.anMargin[2]; }, 17, true, nullptr},
    {"テキストと配置", "下余白", true, "9", [](const ObjectRecord& o) { return o.anMargin[3]; }, 9, true, nullptr},
    {"テキストと配置", "ワードラップ", false, "しない", [](const ObjectRecord& o) { return o.bWordWrap; }, 0, true,
     nullptr},
    {"テキストと配置", "文字方向", false, "縦書き", [](const ObjectRecord& o) { return o.nTextDirection; },
     TEXTDIR_VERTICAL, true, nullptr},
    {"テキストと配置", "文字方向", false, "左縦書き", [](const ObjectRecord& o) { return o.nTextDirection; },
     TEXTDIR_VERTICAL_LEFT, true, nullptr},
    {"テキスト矩形", "線の太さ", true, "0", [](const ObjectRecord& o) { return o.nTextRectLineWidth; }, 0, false,
     nullptr},
    {"テキスト矩形", "線の太さ", true, "30", [](const ObjectRecord& o) { return o.nTextRectLineWidth; }, 20, false,
     "30"},
    {"テキスト矩形", "線の種類", false, nullptr, [](const ObjectRecord& o) { return o.nTextRectLineStyle; }, 7, false,
     nullptr},
    {"テキスト矩形", "丸み率", true, "120", [](const ObjectRecord& o) { return o.nTextRectRound; }, 99, false, "120"},
    {"テキスト矩形", "丸み率", true, "-5", [](const ObjectRecord& o) { return o.nTextRectRound; }, 0, false, "-5"},
    {"テキスト矩形", "影の水平方向のズレ", true, "-300", [](const ObjectRecord& o) { return o.nTextRectShadowDx; },
     -200, false, "-300"},
    {"テキスト矩形", "影の垂直方向のズレ", true, "45", [](const ObjectRecord& o) { return o.nTextRectShadowDy; }, 45,
     false, nullptr},
    {"テキスト矩形", "光源の方向", false, "真上", [](const ObjectRecord& o) { return o.nTextRectLight; }, 4, false,
     nullptr},
};

TEST_F(TextGroupsTest, EachRowStoresItsClampedValueInBothSelectedObjectsAsOneUndoStep)
{
    for (const EditCase& c : EDIT_CASES) {
        FreshDocument();
        SelectNodeAndArc();
        for (int i : {m_node, m_arc}) {
            // The start values differ from the results expected in the table, so an edit that
            // wrote nothing would be noticed, and so would an undo that restored nothing. A
            // margin, for instance, starts at 5 and ends at 200, 0, 17 or 9.
            ObjectRecord& o = Rec(i);
            o.nAlignH = o.nAlignV = 1;
            o.nLineSpacing = 0;
            std::fill(std::begin(o.anMargin), std::end(o.anMargin), 5);
            o.bWordWrap = 1; // as documents of earlier versions hold it
            o.nTextDirection = TEXTDIR_HORIZONTAL;
            o.nTextRectLineWidth = 3;
            o.nTextRectLineStyle = 0;
            o.nTextRectRound = 10;
            o.nTextRectShadowDx = o.nTextRectShadowDy = 4;
            o.nTextRectLight = 8;
        }
        ShowPage(PAGE_NODE, m_node);
        const int nBefore = c.field(Rec(m_arc));
        const QString input = c.input ? QString::fromUtf8(c.input) : OptionName(LineStyleNames, c.nStored);
        const std::string what = (QString::fromUtf8(c.row) + QLatin1Char(' ') + input).toStdString();
        // No drawing in between: the marks for a new layout stay to be seen.
        m_view->hide();
        // 3 is a marker: an edit that needs a new layout sets the count to 0, any other leaves the
        // 3 standing.
        for (int i : {m_node, m_arc})
            Work(i).nTextLines = 3;
        const int nUndo = m_view->m_nUndoCount;
        CGridProperty* row = Row(c.group, c.row);
        ASSERT_NE(row, nullptr) << what;
        if (c.bTyped)
            Type(row, c.input);
        else
            Choose(row, input.toUtf8().constData());

        EXPECT_EQ(c.field(Rec(m_node)), c.nStored) << what;
        EXPECT_EQ(c.field(Rec(m_arc)), c.nStored) << what;
        for (int i : {m_node, m_arc})
            EXPECT_EQ(Work(i).nTextLines, c.bLayout ? 0 : 3) << what << " object " << i;
        // A typed number shows what was stored, clamped.
        const QString shown = c.bTyped ? QString::number(c.nStored) : c.shownAfter ? QString::fromUtf8(c.shownAfter) : input;
        EXPECT_EQ(row->FormatValue(), shown) << what;
        EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1) << what;
        EXPECT_TRUE(m_document.IsModified()) << what;
        // One step back has to restore both objects, which shows that the copy to the arc belongs
        // to the same step as the change to the node.
        m_view->UndoRedo(TRUE);
        EXPECT_EQ(c.field(Rec(m_node)), nBefore) << what;
        EXPECT_EQ(c.field(Rec(m_arc)), nBefore) << what;
        m_view->show();
    }
}

TEST_F(TextGroupsTest, ColourRowsTakeTheDialogsColourOrTheirNoneButton)
{
    struct Case {
        const char* row;
        const char* button; // "その他..." or the row's none button
        COLORREF ObjectRecord::*field;
        COLORREF stored;
    };
    const Case cases[] = {
        {"内面色", "その他...", &ObjectRecord::crTextRectFill, RGB(10, 200, 30)},
        {"内面色", "内面色なし", &ObjectRecord::crTextRectFill, CLR_NONE_VALUE},
        {"枠線色", "その他...", &ObjectRecord::crTextRectLine, RGB(250, 0, 0)},
        {"枠線色", "枠線色なし", &ObjectRecord::crTextRectLine, CLR_NONE_VALUE},
        {"影の色", "その他...", &ObjectRecord::crTextRectShadow, RGB(1, 2, 3)},
        {"影の色", "影を付けない", &ObjectRecord::crTextRectShadow, CLR_NONE_VALUE},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectNodeAndArc();
        // This grey is none of the expected colours, so a button that stored nothing would show
        // up.
        for (int i : {m_node, m_arc})
            Rec(i).*c.field = RGB(90, 90, 90);
        AnswerColour(c.stored);
        ShowPage(PAGE_NODE, m_node);
        CGridProperty* row = Row("テキスト矩形", c.row);
        ASSERT_NE(row, nullptr) << c.row;
        EXPECT_EQ(row->NoneText().isEmpty(), false) << c.row;
        Press(row, QString::fromUtf8(c.button));
        EXPECT_EQ(Rec(m_node).*c.field, c.stored) << c.row << " " << c.button;
        EXPECT_EQ(Rec(m_arc).*c.field, c.stored) << c.row << " " << c.button;
        EXPECT_TRUE(m_document.IsModified()) << c.row;
    }
}

TEST_F(TextGroupsTest, AChoiceThatMeansTheStoredValueWritesNothing)
{
    struct Case {
        const char* group;
        const char* row;
        const char* entry;
    };
    // Word wrap stored as 1 is on already; an alignment of 7 is shown and taken as centre.
    const Case cases[] = {
        {"テキストと配置", "ワードラップ", "する"},
        {"テキストと配置", "垂直配置", "中央"},
        {"テキスト矩形", "光源の方向", "右下"},
    };
    for (const Case& c : cases) {
        FreshDocument();
        SelectNodeAndArc();
        Rec(m_node).bWordWrap = 1;
        Rec(m_node).nAlignV = 1;
        Rec(m_node).nTextRectLight = 8;
        ShowPage(PAGE_NODE, m_node);
        // Cleared after the page is shown, so that nothing but the choice below could set the flag
        // again.
        m_document.SetModifiedFlag(false);
        Choose(Row(c.group, c.row), c.entry);
        EXPECT_FALSE(m_document.IsModified()) << c.row;
        // The stored 1 has to stay as it is; writing another on-value would change the document
        // without changing its meaning.
        EXPECT_EQ(Rec(m_node).bWordWrap, 1) << c.row;
    }
}

TEST_F(TextGroupsTest, OnTheArcPageTheRectanglesLineTypeLeavesTheArcEndsAlone)
{
    SelectNodeAndArc();
    // With the arc as the main selection its page edits the arc, and the node becomes the object
    // that receives the copy.
    theApp.m_docHeader.nMainSel = m_arc;
    // 2 differs from the rectangle's old type 0 and its new type 11, so a write that reached the
    // arc ends by mistake would be seen.
    for (ArcEnd& end : Rec(m_arc).aArcEnd)
        end.nLineStyle = 2;
    Rec(m_arc).nTextRectLineStyle = 0;
    ShowPage(PAGE_ARC, m_arc);
    Choose(Row("テキスト矩形", "線の種類"), OptionName(LineStyleNames, 11).toUtf8().constData());
    EXPECT_EQ(Rec(m_arc).nTextRectLineStyle, 11);
    EXPECT_EQ(Rec(m_node).nTextRectLineStyle, 11);
    for (const ArcEnd& end : Rec(m_arc).aArcEnd)
        EXPECT_EQ(end.nLineStyle, 2);
}

// A separated text's rectangle framed in red: a wider frame reaches pixels that were
// background before, on the canvas as the view paints it.
TEST_F(TextGroupsTest, AWiderFrameOfTheTextRectangleIsDrawnAtOnce)
{
    SelectNodeAndArc();
    ObjectRecord& o = Rec(m_node);
    o.bTextSeparate = TRUE;
    // The left side lies at x = 300 and the probe crosses it at y = 330, halfway between top and
    // bottom and away from the corners. Fill and shadow are off, so red inside the probe comes
    // from the frame.
    o.rcText = {300, 300, 420, 360};
    o.crTextRectFill = CLR_NONE_VALUE;
    o.crTextRectLine = RGB(255, 0, 0);
    o.nTextRectLineWidth = 1;
    o.nTextRectLineStyle = LINE_SOLID;
    o.nTextRectRound = 0;
    o.crTextRectShadow = CLR_NONE_VALUE;
    ShowPage(PAGE_NODE, m_node);
    // The pixels of the given colour across the left side, 10 pixels either way.
    const auto across = [this](QRgb colour) {
        const QImage image = Client();
        int n = 0;
        for (int dx = -10; dx <= 10; ++dx)
            n += image.pixel(ClientOf(300, 330) + QPoint(dx, 0)) == colour;
        return n;
    };
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_LE(across(red), 2); // the 1-pixel frame

    Type(Row("テキスト矩形", "線の太さ"), "12");
    // A 12-pixel line centred on x = 300 covers about 294 to 306, inside the 21 pixels looked at.
    // Asking for 11 leaves one pixel for rounding.
    EXPECT_GE(across(red), 11);

    // Its colour follows the frame colour row.
    AnswerColour(RGB(0, 0, 255));
    Press(Row("テキスト矩形", "枠線色"), QStringLiteral("その他..."));
    EXPECT_EQ(across(red), 0);
    EXPECT_GE(across(qRgb(0, 0, 255)), 11);
}

} // namespace
