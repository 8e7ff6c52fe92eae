// The group "装飾文字" of the decorated-text page: the rows each style shows, what the
// rows show of the record, and the edits through the real grid with what they store,
// copy to the other selected decorated texts and render.
#include "DecoPaneFixture.h"

#include "edit/UndoStore.h"

#include <QComboBox>

#include <cstring>
#include <string>

namespace {

// As a COLORREF this is 0xFFFFFFFF, which no red, green and blue triple gives, so it can stand for
// "no colour" in the shadow and outline fields.
constexpr COLORREF AUTOMATIC = static_cast<COLORREF>(-1);
constexpr const char* GROUP = "装飾文字";

class DecoTextGroupTest : public DecoPaneFixture {
protected:
    // The page of decorated text n built again with style nStyle stored.
    void ShowStyle(int n, int nStyle)
    {
        // The style is kept in anParam[0]. Writing it directly skips what an edit through the row
        // does, so the other parameters keep the values a test planted.
        Rec(n).anParam[0] = nStyle;
        ShowPage(PAGE_TEXT, n);
    }
    // The entries the row's editor offers.
    QStringList Offered(const char* row)
    {
        QWidget* editor = OpenEditor(Row(GROUP, row));
        auto* combo = qobject_cast<QComboBox*>(editor);
        // The editor may be the combo box itself or a widget that holds one. If there is no editor
        // or no combo box, the pointer stays null, the loop does not run and the list comes back
        // empty.
        combo = combo || !editor ? combo : editor->findChild<QComboBox*>();
        QStringList entries;
        for (int i = 0; combo && i < combo->count(); ++i)
            entries << combo->itemText(i);
        return entries;
    }
};

// The page is expected as these two rows, then the style's own parameters, the outline and shadow,
// the rim colour if there is one, and the layout rows. Comparing whole lists checks the order as
// well as the presence.
const QStringList HEAD{"タイプ", "テキスト"};
const QStringList OUTLINE_AND_SHADOW{"枠線色",           "枠線の太さ",     "枠線の種類",
                                     "影の色",           "影の水平方向のズレ", "影の垂直方向のズレ",
                                     "影の大きさ",       "影のぼかし範囲"};
// The tab at the end of the last name belongs to the row's name, so a lookup without it finds
// nothing.
const QStringList LAYOUT{"字間", "文字角度", "文字対称角度", "傾斜率", "わん曲率\t"};

// For each style the visible rows are compared by name and order, then all rows by number, to tell
// a hidden row from one that was not created.
TEST_F(DecoTextGroupTest, EachStyleShowsTheParametersItUses)
{
    const QStringList base{"強調基準", "強調範囲", "ぼかし範囲"};
    const QStringList process{"処理強さ", "処理方向", "方向反転"};
    const QStringList grade{"階調変化点1", "階調変化点2"};
    const QStringList shake{"ぶれ幅", "ぶれ方向"};
    const QStringList shift{"水平方向のずれ", "垂直方向のずれ"};
    const QStringList plastic = base + process + grade;
    const QStringList metal = base + grade;
    const struct {
        int style;
        QStringList shown;
    } cases[] = {
        {0, {}},
        {1, base},
        {2, base + process},
        {3, QStringList{"ぼかし範囲"} + process + grade},
        {4, process + grade + shake},
        {5, metal},
        {6, grade + shake},
        {7, QStringList{"ぼかし範囲"} + grade + shift},
        {8, plastic},
        {9, process + grade},
        {10, plastic},
        {11, shake},
        {12, QStringList{"強調範囲", "ぼかし範囲"} + shift},
        {13, QStringList{"ぼかし範囲", "処理強さ"} + grade + QStringList{"範囲の大きさ"}},
        {14, {"縁の幅"}},
        {15, metal},
        // A style of no name hides nothing, the blend mode included.
        {99, base + process + QStringList{"合成モード"} + grade + shake + shift + QStringList{"範囲の大きさ"}},
    };
    const int n = ShowDecoText(0);
    for (const auto& c : cases) {
        ShowStyle(n, c.style);
        // Unlike the parameter rows, the rim colour row is created only for the edged style, so it
        // enters both the visible list and the total.
        const QStringList rim = c.style == TEXTSTYLE_EDGED ? QStringList{"縁の色"} : QStringList{};
        EXPECT_EQ(VisibleRowNames(GROUP), HEAD + c.shown + OUTLINE_AND_SHADOW + rim + LAYOUT) << c.style;
        // Hidden, not left out: every style parameter has its row and its handle.
        EXPECT_EQ(RowNames(GROUP).size(), HEAD.size() + 14 + OUTLINE_AND_SHADOW.size() + rim.size() + LAYOUT.size())
            << c.style;
    }
}

// Style 99 is outside the 16 names, so the row falls back to the first one; only the display does,
// as the record is not written.
TEST_F(DecoTextGroupTest, TheStyleRowShowsTheFirstNameForAStyleOfNoName)
{
    const int n = ShowDecoText(0);
    ShowStyle(n, 99);
    EXPECT_EQ(Row(GROUP, "タイプ")->GetValue().toString(), QStringLiteral("普通の文字"));
    EXPECT_EQ(Row(GROUP, "タイプ")->GetOptionCount(), 16);
    ShowStyle(n, TEXTSTYLE_EDGED);
    EXPECT_EQ(Row(GROUP, "タイプ")->GetValue().toString(), QStringLiteral("縁のある文字"));
}

TEST_F(DecoTextGroupTest, TheHandlesReachTheStyleParameterRowsAndTheLetterOutline)
{
    const int n = ShowDecoText(0);
    // A style without a name leaves the parameter rows under their general names. With the edged
    // style the row for DecoEdgeWidth would be called 縁の幅 and the lookup by ぼかし範囲 would fail.
    ShowStyle(n, 99);
    const struct {
        PaneHandle handle;
        const char* row;
    } cases[] = {
        {PaneHandle::DecoEmphasisBase, "強調基準"}, {PaneHandle::DecoEmphasisRange, "強調範囲"},
        {PaneHandle::DecoEdgeWidth, "ぼかし範囲"},   {PaneHandle::DecoStrength, "処理強さ"},
        {PaneHandle::DecoDirection, "処理方向"},     {PaneHandle::DecoReverse, "方向反転"},
        {PaneHandle::DecoBlendMode, "合成モード"},   {PaneHandle::DecoGradePoint1, "階調変化点1"},
        {PaneHandle::DecoGradePoint2, "階調変化点2"}, {PaneHandle::DecoShakeWidth, "ぶれ幅"},
        {PaneHandle::DecoShakeDirection, "ぶれ方向"}, {PaneHandle::DecoShiftH, "水平方向のずれ"},
        {PaneHandle::DecoShiftV, "垂直方向のずれ"},  {PaneHandle::DecoRangeSize, "範囲の大きさ"},
        {PaneHandle::DecoLineType, "枠線の種類"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Row(GROUP, c.row), nullptr) << c.row;
        EXPECT_EQ(m_pane->Handle(c.handle), Row(GROUP, c.row)) << c.row;
    }
}

// The angular style leaves out 四方 and 縦横, the first two of the ten directions. Stored values 0 and
// 1 therefore show its first entry, 上, and so does 12, which is beyond the table. Other styles
// offer all ten and fall back to 四方.
TEST_F(DecoTextGroupTest, TheAngularStyleOffersEightShakeDirections)
{
    const int n = ShowDecoText(0);
    const struct {
        int style;
        int stored;
        const char* shown;
        int offered;
    } cases[] = {
        {TEXTSTYLE_ANGULAR, 0, "上", 8}, {TEXTSTYLE_ANGULAR, 1, "上", 8}, {TEXTSTYLE_ANGULAR, 12, "上", 8},
        {TEXTSTYLE_ANGULAR, 5, "右", 8}, {TEXTSTYLE_ICE, 0, "四方", 10},   {TEXTSTYLE_ICE, 1, "縦横", 10},
        {TEXTSTYLE_ICE, 12, "四方", 10}, {TEXTSTYLE_ICE, -1, "四方", 10},
    };
    for (const auto& c : cases) {
        // The stored direction is set before ShowStyle, which builds the page and fills the row
        // from it.
        Rec(n).anParam[13] = c.stored;
        ShowStyle(n, c.style);
        EXPECT_EQ(Row(GROUP, "ぶれ方向")->GetValue().toString(), QString::fromUtf8(c.shown)) << c.style << " " << c.stored;
        const QStringList offered = Offered("ぶれ方向");
        EXPECT_EQ(offered.size(), c.offered) << c.style;
        EXPECT_EQ(offered.value(0), QString::fromUtf8(c.offered == 8 ? "上" : "四方")) << c.style;
    }
    // The chosen name's place in the whole table is stored.
    Rec(n).anParam[13] = 0;
    ShowStyle(n, TEXTSTYLE_ANGULAR);
    // 右 is the fourth entry of the eight, but what is stored is 5, its place among all ten.
    // Otherwise the direction would change its meaning when the style changes.
    Choose(GROUP, "ぶれ方向", "右");
    EXPECT_EQ(Rec(n).anParam[13], 5);
}

// A stored 2 reads as off, since only 1 means on. Choosing する then replaces it with 1, and しない
// stores 0.
TEST_F(DecoTextGroupTest, TheReverseSwitchIsOnOnlyForOne)
{
    const int n = ShowDecoText(0);
    Rec(n).anParam[8] = 2;
    ShowStyle(n, TEXTSTYLE_FLAT_TOP);
    EXPECT_FALSE(Row(GROUP, "方向反転")->GetValue().toBool());
    Choose(GROUP, "方向反転", "する");
    EXPECT_EQ(Rec(n).anParam[8], 1);
    // The page is built again so that the switch is read from the record and not left over from
    // the choice.
    ShowPage(PAGE_TEXT, n);
    EXPECT_TRUE(Row(GROUP, "方向反転")->GetValue().toBool());
    Choose(GROUP, "方向反転", "しない");
    EXPECT_EQ(Rec(n).anParam[8], 0);
}

// The stored number is the zero-based place of the name in its list, as with 最大値, the third entry,
// stored as 2.
TEST_F(DecoTextGroupTest, ListRowsStoreThePlaceOfTheChosenName)
{
    const int n = ShowDecoText(0);
    const struct {
        const char* row;
        const char* entry;
        int param;
        int stored;
    } cases[] = {
        {"強調基準", "最大値", 1, 2}, {"強調基準", "平均値", 1, 1}, {"強調基準", "最小値", 1, 0},
        {"処理方向", "縦", 7, 2},     {"処理方向", "横", 7, 1},     {"処理方向", "斜め", 7, 0},
        {"合成モード", "加算", 9, 3}, {"合成モード", "明色適用", 9, 14},
    };
    for (const auto& c : cases) {
        // While 20 is stored the row displays its first entry, and picking that same entry must
        // still write. Choosing 最小値 turns 20 into 0, so the choice is weighed against the record
        // and not against the text shown.
        Rec(n).anParam[c.param] = 20; // out of every list: shows the first entry
        ShowStyle(n, 99);
        EXPECT_EQ(Row(GROUP, c.row)->GetValue().toString(), Row(GROUP, c.row)->GetOption(0)) << c.row;
        Choose(GROUP, c.row, c.entry);
        EXPECT_EQ(Rec(n).anParam[c.param], c.stored) << c.row << " " << c.entry;
    }
}

// Parameters are brought into range for display, so 300 shows as 255 and 0 as 1, and a shadow size
// of 20 shows as 50. The shadow offset is the exception: 300 appears as it is, beyond its limit of
// 200.
TEST_F(DecoTextGroupTest, NumberRowsShowTheirRangeAndTheStoredValueBroughtIntoIt)
{
    const int n = ShowDecoText(0);
    Rec(n).anParam[10] = 300;
    Rec(n).anParam[2] = 0;
    Rec(n).nShadowDx = 300; // shown as stored
    Rec(n).nShadowSize = 20;
    // The edged style is used because 縁の幅 is the name that anParam[3] has only there.
    ShowStyle(n, TEXTSTYLE_EDGED);
    ExpectNumberRows(GROUP, {
        {"階調変化点1", 255, 0, 255, "階調変化点1を指定します。\n(0～255)"},
        {"強調範囲", 1, 1, 10, "強調する範囲を指定します。\n(1～10)"},
        {"縁の幅", Rec(n).anParam[3], 0, 10, "縁の幅を指定します。\n(0～10)"},
        {"影の水平方向のズレ", 300, -200, 200, "文字の影の水平方向のズレを指定します。\n(-200～200ピクセル)"},
        {"影の大きさ", 50, 50, 150, "影の大きさを指定します。\n(50～150%)"},
        {"枠線の太さ", Rec(n).nTextRectLineWidth, 1, 20, "文字の枠線の太さを指定します。\n(1～20ピクセル)"},
        {"文字角度", 0, 0, 359, "文字の角度を指定します。\n(0～359度)"},
        {"文字対称角度", 0, 0, 359,
         "文字の対称角度を指定します。\n(0～359度)\n※ "
         "【わん曲率0以外のとき】文字列中心を基準に左右対称となるように角度をセットします。"},
        {"傾斜率", 0, -200, 200,
         "傾斜率を指定します。\n(-200～200)\n※ "
         "「傾斜率」とは、文字列本体の長さを100としたときの先頭文字と最終文字の水平(垂直)方向のズレの比率"},
        {"わん曲率\t", 0, -200, 200,
         "わん曲率\tを指定します。\n(-200～200)\n※ "
         "「わん曲率\t」とは、文字列本体の長さを100としたときの文字列中心点の垂直方向へのズレの比率"},
    });
}

TEST_F(DecoTextGroupTest, TheTextRowShowsTheLinesWithoutCarriageReturns)
{
    // The text is added without its page, since the page must be built after the two-line text is
    // in the record.
    const int n = AddDecoText(0);
    Sjis::CopyToField(Rec(n).szText, sizeof Rec(n).szText, QByteArray("A\r\nB"));
    Work(n).bSelected = TRUE;
    theApp.m_docHeader.nMainSel = n;
    ShowPage(PAGE_TEXT, n);
    EXPECT_EQ(Row(GROUP, "テキスト")->GetValue().toString(), QStringLiteral("A\nB"));
    EXPECT_FALSE(Row(GROUP, "テキスト")->IsAllowEdit());
}

// Each typed number: the field it reaches in both selected texts, clamped, and whether
// the main text is rendered again.
using FieldOf = int (*)(const ObjectRecord&);

struct NumberCase {
    const char* row;
    const char* typed;
    FieldOf field;
    int stored;
    bool bRendered;
};

// Lambdas without captures convert to plain function pointers, so each row can name its field
// directly. Some typed values lie outside the range to show the clamp, such as 60 stored as 50 and
// 400 as 359; others, such as 45, must pass unchanged. The four shadow rows are the ones that do
// not render.
const NumberCase NUMBER_CASES[] = {
    {"強調範囲", "0", [](const ObjectRecord& o) { return o.anParam[2]; }, 1, true},
    {"ぼかし範囲", "4", [](const ObjectRecord& o) { return o.anParam[3]; }, 4, true},
    {"処理強さ", "60", [](const ObjectRecord& o) { return o.anParam[6]; }, 50, true},
    {"階調変化点1", "300", [](const ObjectRecord& o) { return o.anParam[10]; }, 255, true},
    {"階調変化点2", "-4", [](const ObjectRecord& o) { return o.anParam[11]; }, 0, true},
    {"字間", "10", [](const ObjectRecord& o) { return o.anParam[5]; }, 10, true},
    {"文字角度", "400", [](const ObjectRecord& o) { return o.anParam[23]; }, 359, true},
    {"文字対称角度", "45", [](const ObjectRecord& o) { return o.anParam[24]; }, 45, true},
    {"傾斜率", "-300", [](const ObjectRecord& o) { return o.anParam[25]; }, -200, true},
    {"わん曲率\t", "150", [](const ObjectRecord& o) { return o.anParam[26]; }, 150, true},
    {"枠線の太さ", "0", [](const ObjectRecord& o) { return o.nTextRectLineWidth; }, 1, true},
    {"影の水平方向のズレ", "250", [](const ObjectRecord& o) { return o.nShadowDx; }, 200, false},
    {"影の垂直方向のズレ", "-7", [](const ObjectRecord& o) { return o.nShadowDy; }, -7, false},
    {"影の大きさ", "120", [](const ObjectRecord& o) { return o.nShadowSize; }, 120, false},
    {"影のぼかし範囲", "11", [](const ObjectRecord& o) { return o.anParam[27]; }, 10, false},
};

TEST_F(DecoTextGroupTest, TypedNumbersAreClampedCopiedAndRenderedExceptTheShadows)
{
    for (const NumberCase& c : NUMBER_CASES) {
        FreshDocument();
        ClearUndoLists(*m_view); // the lists are bounded: each case counts from none
        const auto [a, b] = SelectTwoTexts(10); // the plastic style shows most rows
        // Both outline widths start at 5 so that 0, clamped to 1, changes them in either text.
        Rec(a).nTextRectLineWidth = Rec(b).nTextRectLineWidth = 5;
        ShowPage(PAGE_TEXT, a);
        // Pointer, undo count and modified flag are taken after the setup, so that only the typed
        // number can account for a difference.
        const auto pictureA = Rec(a).pPicture;
        const int nUndo = m_view->m_nUndoCount;
        m_document.SetModifiedFlag(false);
        Type(GROUP, c.row, c.typed);
        EXPECT_EQ(c.field(Rec(a)), c.stored) << c.row;
        EXPECT_EQ(c.field(Rec(b)), c.stored) << c.row;
        EXPECT_EQ(Rec(a).pPicture != pictureA, c.bRendered) << c.row;
        // One step covers the edit in both selected texts.
        EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1) << c.row;
        EXPECT_TRUE(m_document.IsModified()) << c.row;
    }
}

// The typed 900 is clamped to 255 before it is compared with the stored value. As they are equal,
// the edit ends there: no write, no render and no modified mark.
TEST_F(DecoTextGroupTest, AnUnchangedNumberWritesNothing)
{
    const int n = ShowDecoText(10);
    Rec(n).anParam[10] = 255;
    ShowPage(PAGE_TEXT, n);
    const auto picture = Rec(n).pPicture;
    m_document.SetModifiedFlag(false);
    Type(GROUP, "階調変化点1", "900");
    EXPECT_EQ(Rec(n).anParam[10], 255);
    EXPECT_EQ(Rec(n).pPicture, picture);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(DecoTextGroupTest, AStyleBringsItsDefaultsButTheRowsStayUntilThePageIsBuiltAgain)
{
    const int n = ShowDecoText(0); // gradation letters, plain style
    ASSERT_EQ(Rec(n).fillPattern.nFillKind, FILL_GRADATION);
    // The rows are noted before the style changes, to be compared with those left on the page
    // afterwards.
    const QStringList shown = VisibleRowNames(GROUP);
    const auto picture = Rec(n).pPicture;
    const int nUndo = m_view->m_nUndoCount;
    m_document.SetModifiedFlag(false);

    Choose(GROUP, "タイプ", "縁のある文字");
    EXPECT_EQ(Rec(n).anParam[0], TEXTSTYLE_EDGED);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, FILL_SOLID);
    // A COLORREF holds blue in its high byte, so 0x800000 is a dark blue. The style brings these
    // colours, the solid fill and a rim width of 3 along with its number.
    EXPECT_EQ(Rec(n).crText, 0x800000u);
    EXPECT_EQ(Rec(n).crTextRectLine, 0x800000u);
    EXPECT_EQ(Rec(n).crShade, 0xFFFFFFu);
    EXPECT_EQ(Rec(n).anParam[3], 3);
    EXPECT_NE(Rec(n).pPicture, picture);
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1);
    EXPECT_TRUE(m_document.IsModified());
    // The page is not built again, and the style row is not marked as edited.
    EXPECT_EQ(VisibleRowNames(GROUP), shown);
    // Row gives null for a name the page does not have. The record is already edged, but these
    // rows appear only once ShowPage has built the page again.
    EXPECT_EQ(Row(GROUP, "縁の幅"), nullptr);
    EXPECT_EQ(Row(GROUP, "縁の色"), nullptr);
    EXPECT_FALSE(Row(GROUP, "タイプ")->IsModified());

    ShowPage(PAGE_TEXT, n);
    EXPECT_NE(Row(GROUP, "縁の幅"), nullptr);
    EXPECT_NE(Row(GROUP, "縁の色"), nullptr);
}

// Preset 16 already has the edged style, and its letter colour is altered first. If choosing the
// same style applied the defaults again, that colour would be lost.
TEST_F(DecoTextGroupTest, TheStyleAlreadySetWritesNothingAndTakesNoUndoStep)
{
    const int n = ShowDecoText(16); // "縁のある文字"
    Rec(n).crText = RGB(1, 2, 3);   // not the style's letter colour
    ShowPage(PAGE_TEXT, n);
    ObjectRecord before;
    // The record is copied and compared as raw bytes, so a change in a field this test does not
    // name is caught too.
    std::memcpy(&before, &Rec(n), sizeof before);
    const int nUndo = m_view->m_nUndoCount;
    m_document.SetModifiedFlag(false);
    Choose(GROUP, "タイプ", "縁のある文字");
    EXPECT_EQ(std::memcmp(&before, &Rec(n), sizeof before), 0);
    EXPECT_EQ(m_view->m_nUndoCount, nUndo);
    EXPECT_FALSE(m_document.IsModified());
}

// The shown text takes the style with its defaults, here red letters (0x0000FF). The other one
// takes the number in anParam[0] and keeps its own letter colour.
TEST_F(DecoTextGroupTest, TheOtherSelectedTextGetsTheStyleValueOnly)
{
    const auto [a, b] = SelectTwoTexts(0);
    Rec(b).crText = RGB(1, 2, 3);
    Choose(GROUP, "タイプ", "角ばった文字");
    EXPECT_EQ(Rec(a).anParam[0], TEXTSTYLE_ANGULAR);
    EXPECT_EQ(Rec(a).crText, 0x0000FFu);
    EXPECT_EQ(Rec(b).anParam[0], TEXTSTYLE_ANGULAR);
    EXPECT_EQ(Rec(b).crText, RGB(1, 2, 3));
    // Undo takes the whole edit back.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(Rec(a).anParam[0], TEXTSTYLE_PLAIN);
    EXPECT_EQ(Rec(b).anParam[0], TEXTSTYLE_PLAIN);
}

TEST_F(DecoTextGroupTest, ColourRowsWriteTheLettersOutlineTheShadowAndTheRim)
{
    const int n = ShowDecoText(16);
    // The frame's outline colour is kept because the group's 枠線色 row must change the letters'
    // outline and leave crLine alone.
    const COLORREF crLine = Rec(n).crLine;
    const auto picture = Rec(n).pPicture;
    Press(GROUP, "影の色", "影を付けない");
    EXPECT_EQ(Rec(n).crShadow, AUTOMATIC);
    EXPECT_EQ(Rec(n).pPicture, picture); // the shadow is drawn, not rendered

    Press(GROUP, "枠線色", "枠線色なし");
    EXPECT_EQ(Rec(n).crTextRectLine, AUTOMATIC);
    EXPECT_EQ(Rec(n).crLine, crLine);
    EXPECT_NE(Rec(n).pPicture, picture);

    // The colour answer is set first because その他... asks for it during Press. The rim colour goes
    // to crShade, and its row has no "no colour" entry.
    AnswerColor(RGB(10, 20, 30));
    Press(GROUP, "縁の色", "その他...");
    EXPECT_EQ(Rec(n).crShade, RGB(10, 20, 30));
    EXPECT_TRUE(Row(GROUP, "縁の色")->NoneText().isEmpty());
}

// A stored style of 70 is past the end of the list and shows as the last name. Choosing entry 7
// writes the letters' style, while the frame's nLineStyle must keep its 2.
TEST_F(DecoTextGroupTest, TheOutlineTypeIsTheEntryChosenInTheDropDown)
{
    const int n = ShowDecoText(0);
    Rec(n).nTextRectLineStyle = 70; // shown as the last entry
    Rec(n).nLineStyle = 2;
    ShowPage(PAGE_TEXT, n);
    EXPECT_EQ(Row(GROUP, "枠線の種類")->GetValue().toString(), OptionName(LineStyleNames, LINE_STYLE_NAME_COUNT - 1));
    Choose(GROUP, "枠線の種類", OptionName(LineStyleNames, 7).toUtf8().constData());
    EXPECT_EQ(Rec(n).nTextRectLineStyle, 7);
    EXPECT_EQ(Rec(n).nLineStyle, 2);
}

} // namespace
