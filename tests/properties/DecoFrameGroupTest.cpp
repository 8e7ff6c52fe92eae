// The group "装飾文字の外枠" of the decorated-text page: its place on the page, its rows,
// and the edits through the real grid: the frame fill with its dialogs, the frame colour,
// the frame's outline and the four margins, linked or not.
#include "DecoPaneFixture.h"

#include "platform/Profile.h"

#include <algorithm>

namespace {

// All 32 bits are set, a value RGB() cannot produce since it fills only the low 24 bits. The
// colour rows store it when their "no colour" entry is pressed.
constexpr COLORREF AUTOMATIC = static_cast<COLORREF>(-1);
constexpr const char* GROUP = "装飾文字の外枠";

class DecoFrameGroupTest : public DecoPaneFixture {
protected:
    // Whether the margins are linked is read from the profile and not from the text's record, so a
    // test sets it here before it types a margin.
    static void LinkMargins(bool bLinked)
    {
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("WakuRendo"), bLinked ? 1 : 0);
    }
};

TEST_F(DecoFrameGroupTest, ThePageShowsTheTextTheFrameAndTheFontInThisOrder)
{
    ShowDecoText(3);
    QStringList groups;
    for (int g = 0; g < Grid()->GetPropertyCount(); ++g)
        groups << Grid()->GetProperty(g)->GetName();
    EXPECT_EQ(groups, (QStringList{"装飾文字", "装飾文字の外枠", "文字"}));
    EXPECT_EQ(RowNames(GROUP), (QStringList{"外枠塗りつぶし種別", "外枠の色", "枠線色", "枠線の太さ", "枠線の種類",
                                            "左余白", "上余白", "右余白", "下余白"}));
    EXPECT_EQ(m_pane->Handle(PaneHandle::DecoFrameLineType), Row(GROUP, "枠線の種類"));
}

// The margins are brought into 0 to 200 for display: 250 shows as 200, -5 as 0, and 7 stays. The
// line width is not, so 30 appears although the spin range ends at 20. The negative line style
// falls back to the first name.
TEST_F(DecoFrameGroupTest, RowsShowTheFrameWithTheirRanges)
{
    const int n = ShowDecoText(3);
    Rec(n).anMargin[0] = 250;
    Rec(n).anMargin[1] = -5;
    Rec(n).anMargin[2] = 7;
    Rec(n).nLineWidth = 30; // shown as stored
    Rec(n).nLineStyle = -3;
    // The records were written directly, behind the page's back, so the page is built again to
    // pick the values up.
    ShowPage(PAGE_TEXT, n);
    ExpectNumberRows(GROUP, {
        {"左余白", 200, 0, 200, "左側の余白を指定します。\n(0～200ピクセル)"},
        {"上余白", 0, 0, 200, "上側の余白を指定します。\n(0～200ピクセル)"},
        {"右余白", 7, 0, 200, "右側の余白を指定します。\n(0～200ピクセル)"},
        {"下余白", Rec(n).anMargin[3], 0, 200, "下側の余白を指定します。\n(0～200ピクセル)"},
        {"枠線の太さ", 30, 1, 20, "外枠の線の太さを指定します。\n(1～20ピクセル)"},
    });
    EXPECT_EQ(Row(GROUP, "枠線の種類")->GetValue().toString(), OptionName(LineStyleNames, 0));
    EXPECT_EQ(Row(GROUP, "枠線色")->NoneText(), QStringLiteral("枠線色なし"));
    EXPECT_TRUE(Row(GROUP, "外枠の色")->NoneText().isEmpty());
}

// The entry for the kind already in use gets 変更 added, while the row's value keeps the plain name.
// With a gradation, the row reads グラデーション but the list offers グラデーション変更. Kind 149 counts as a
// texture.
TEST_F(DecoFrameGroupTest, TheFillKindOffersTheChangeEntryOfTheKindItHas)
{
    const int n = ShowDecoText(3);
    const struct {
        int kind;
        const char* shown;
        const char* gradation;
        const char* texture;
    } cases[] = {
        {FILL_NONE, "塗りつぶさない", "グラデーション", "テクスチャ"},
        {FILL_GRADATION, "グラデーション", "グラデーション変更", "テクスチャ"},
        {149, "テクスチャ", "グラデーション", "テクスチャ変更"},
    };
    for (const auto& c : cases) {
        Rec(n).fillFace.nFillKind = c.kind;
        ShowPage(PAGE_TEXT, n);
        const CGridProperty* row = Row(GROUP, "外枠塗りつぶし種別");
        EXPECT_EQ(row->GetValue().toString(), QString::fromUtf8(c.shown)) << c.kind;
        EXPECT_EQ(row->Options(), (QStringList{"塗りつぶさない", "単色", QString::fromUtf8(c.gradation),
                                               "明るいランダム色", "暗いランダム色", QString::fromUtf8(c.texture)}))
            << c.kind;
    }
}

// Both texts start from a random colour fill with gradation number 4. Choosing the plain colour
// has to store the new kind in both and reset the shown text's number to -1.
TEST_F(DecoFrameGroupTest, ANewFillKindReachesBothTextsAndForgetsTheGradationNumber)
{
    const auto [a, b] = SelectTwoTexts(3);
    for (int i : {a, b}) {
        Rec(i).fillFace.nFillKind = FILL_LIGHT_RANDOM;
        Rec(i).fillFace.nGradePattern = 4;
    }
    ShowPage(PAGE_TEXT, a);
    // A render replaces the picture, so a pointer that differs afterwards shows that the text was
    // rendered again.
    const auto picture = Rec(a).pPicture;
    Choose(GROUP, "外枠塗りつぶし種別", "単色");
    for (int i : {a, b})
        EXPECT_EQ(Rec(i).fillFace.nFillKind, FILL_SOLID) << i;
    EXPECT_EQ(Rec(a).fillFace.nGradePattern, -1);
    EXPECT_NE(Rec(a).pPicture, picture);
}

TEST_F(DecoFrameGroupTest, TheFrameTextureDialogPreviewsOnTheFrameWithItsTurnBox)
{
    const int n = ShowDecoText(3);
    Rec(n).fillFace.nFillKind = FILL_SOLID;
    Rec(n).fillFace.bGradeRotate = TRUE;
    Rec(n).fillFace.nGradePattern = 5;
    ShowPage(PAGE_TEXT, n);
    // The answers must be set before the choice, because the dialog runs inside Choose. The 150 is
    // the texture answer and ends up as the fill kind; the 3 is the gradation answer and must not
    // reach the record, whose number becomes -1.
    AnswerDialogs(true, 3, 150);
    Choose(GROUP, "外枠塗りつぶし種別", "テクスチャ");
    EXPECT_EQ(m_textureAsked.nTarget, 4);
    EXPECT_TRUE(m_textureAsked.bShowCheck);
    // The check box starts from the frame's stored bGradeRotate, set to TRUE above.
    EXPECT_EQ(m_textureAsked.bCheck, TRUE);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, 150);
    EXPECT_EQ(Rec(n).fillFace.nGradePattern, -1);
    // The letters' fill is another fill.
    EXPECT_NE(Rec(n).fillPattern.nFillKind, 150);
}

// The entry was already picked in the list when the dialog was cancelled, so the row's text has to
// return to the old kind along with the record staying as it was.
TEST_F(DecoFrameGroupTest, ACancelledTextureDialogLeavesTheFrameFillAsItWas)
{
    const int n = ShowDecoText(3);
    Rec(n).fillFace.nFillKind = FILL_GRADATION;
    Rec(n).fillFace.nGradePattern = 5;
    ShowPage(PAGE_TEXT, n);
    AnswerDialogs(false);
    Choose(GROUP, "外枠塗りつぶし種別", "テクスチャ");
    EXPECT_EQ(m_nTextureAsked, 1);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(n).fillFace.nGradePattern, 5);
    EXPECT_EQ(Row(GROUP, "外枠塗りつぶし種別")->GetValue().toString(), QStringLiteral("グラデーション"));
}

TEST_F(DecoFrameGroupTest, AGradationIsChosenInItsDialog)
{
    const int n = ShowDecoText(3);
    // The 12 answers the gradation dialog and is stored as the pattern number beside the kind.
    AnswerDialogs(true, 12);
    Choose(GROUP, "外枠塗りつぶし種別", "グラデーション");
    EXPECT_EQ(m_nGradationAsked, 1);
    EXPECT_EQ(Rec(n).fillFace.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(n).fillFace.nGradePattern, 12);
}

// A colour on a frame with no fill would not be seen, so the shown text also turns solid. The
// other selected text takes the colour but keeps FILL_NONE.
TEST_F(DecoFrameGroupTest, TheFrameColourMakesTheShownFrameSolidAndGivesTheOthersTheColourOnly)
{
    const auto [a, b] = SelectTwoTexts(3);
    ASSERT_EQ(Rec(a).fillFace.nFillKind, FILL_NONE);
    AnswerColor(RGB(200, 10, 20));
    Press(GROUP, "外枠の色", "その他...");
    EXPECT_EQ(Rec(a).fillFace.crFill, RGB(200, 10, 20));
    EXPECT_EQ(Rec(a).fillFace.nFillKind, FILL_SOLID);
    EXPECT_EQ(Rec(b).fillFace.crFill, RGB(200, 10, 20));
    EXPECT_EQ(Rec(b).fillFace.nFillKind, FILL_NONE);
}

// Answering with the colour already stored counts as no edit, so even the switch from no fill to
// solid does not happen.
TEST_F(DecoFrameGroupTest, TheSameFrameColourChangesNothing)
{
    const int n = ShowDecoText(3);
    AnswerColor(Rec(n).fillFace.crFill);
    m_document.SetModifiedFlag(false);
    Press(GROUP, "外枠の色", "その他...");
    EXPECT_EQ(Rec(n).fillFace.nFillKind, FILL_NONE);
    EXPECT_FALSE(m_document.IsModified());
}

// Typing 30 for the top margin gives 30, 30, 30, 30 on the shown text when linked and 20, 30, 20,
// 20 when not. The other selected text gets the top margin alone in both runs, so its left stays
// at 20.
TEST_F(DecoFrameGroupTest, LinkedMarginsMoveTogetherOnTheShownTextOnly)
{
    for (bool bLinked : {true, false}) {
        FreshDocument();
        LinkMargins(bLinked);
        const auto [a, b] = SelectTwoTexts(3);
        // A count other than zero is planted so that the reset to 0, which makes both texts be
        // laid out anew, can be seen.
        Work(a).nTextLines = Work(b).nTextLines = 3;
        m_view->hide(); // no drawing lays the texts out again in between
        Type(GROUP, "上余白", "30");
        const int side = bLinked ? 30 : 20;
        EXPECT_EQ(Rec(a).anMargin[0], side) << bLinked;
        EXPECT_EQ(Rec(a).anMargin[1], 30) << bLinked;
        EXPECT_EQ(Rec(a).anMargin[2], side) << bLinked;
        EXPECT_EQ(Rec(a).anMargin[3], side) << bLinked;
        EXPECT_EQ(Rec(b).anMargin[0], 20) << bLinked;
        EXPECT_EQ(Rec(b).anMargin[1], 30) << bLinked;
        EXPECT_EQ(Work(a).nTextLines, 0) << bLinked;
        EXPECT_EQ(Work(b).nTextLines, 0) << bLinked;
        // The view was hidden for this round only; the next one builds its selection with the view
        // showing.
        m_view->show();
    }
}

TEST_F(DecoFrameGroupTest, TypedNumbersAreClamped)
{
    const int n = ShowDecoText(3);
    // The width starts at 5 so that the 0 typed below, clamped to 1, is a real change.
    Rec(n).nLineWidth = 5;
    ShowPage(PAGE_TEXT, n);
    const auto picture = Rec(n).pPicture;
    Type(GROUP, "右余白", "250");
    EXPECT_EQ(Rec(n).anMargin[2], 200);
    EXPECT_NE(Rec(n).pPicture, picture);
    Type(GROUP, "枠線の太さ", "0");
    EXPECT_EQ(Rec(n).nLineWidth, 1);
    Type(GROUP, "左余白", "-8");
    EXPECT_EQ(Rec(n).anMargin[0], 0);
}

// Both groups have rows named 枠線色 and 枠線の種類, so the group name decides which is meant. The frame's
// rows write crLine and nLineStyle, those of the letters crTextRectLine and nTextRectLineStyle;
// different starting colours make a mix-up visible.
TEST_F(DecoFrameGroupTest, TheOutlineRowsOfTheTwoGroupsWriteTheirOwnFields)
{
    const auto [a, b] = SelectTwoTexts(3);
    for (int i : {a, b}) {
        Rec(i).crLine = RGB(1, 1, 1);
        Rec(i).crTextRectLine = RGB(2, 2, 2);
        Rec(i).nLineStyle = Rec(i).nTextRectLineStyle = 0;
    }
    ShowPage(PAGE_TEXT, a);
    Press(GROUP, "枠線色", "枠線色なし");
    for (int i : {a, b}) {
        EXPECT_EQ(Rec(i).crLine, AUTOMATIC) << i;
        EXPECT_EQ(Rec(i).crTextRectLine, RGB(2, 2, 2)) << i;
    }
    Press("装飾文字", "枠線色", "枠線色なし");
    for (int i : {a, b})
        EXPECT_EQ(Rec(i).crTextRectLine, AUTOMATIC) << i;

    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the call.
    Choose(GROUP, "枠線の種類", OptionName(LineStyleNames, 9).toUtf8().constData());
    for (int i : {a, b}) {
        EXPECT_EQ(Rec(i).nLineStyle, 9) << i;
        EXPECT_EQ(Rec(i).nTextRectLineStyle, 0) << i;
    }
}

} // namespace
