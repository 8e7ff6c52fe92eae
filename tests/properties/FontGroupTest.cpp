// The group "文字" of the node, arc and decorated-text pages: the rows each kind shows,
// the font row's text read back as face and size, and the edits through the real grid
// (the font typed, switches, the direction list, the letter fill's dialogs, the colour
// buttons) with what they store, copy and render.
#include "DecoPaneFixture.h"

#include "decotext/3DText.h"
#include "graphics/MathSub.h"
#include "platform/Sjis.h"
#include "properties/PaneEdit.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>

#include <cstring>
#include <string>

namespace {

// The automatic button of a colour row.
constexpr COLORREF AUTOMATIC = static_cast<COLORREF>(-1);

class FontGroupTest : public DecoPaneFixture {
protected:
    // Types the text into the font row and confirms it with Enter.
    void TypeFont(const char* typed)
    {
        QWidget* editor = OpenEditor(Row("文字", "フォント"));
        ASSERT_NE(editor, nullptr);
        auto* line = editor->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->setText(QString::fromUtf8(typed));
        QTest::keyClick(line, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
};

TEST(FontTextTest, TheFaceAndSizeAreReadFromTheText)
{
    const std::string face40(40, 'F');
    const std::string digits25(25, '9');
    struct Case {
        std::string text;
        bool parsed;
        QByteArray face;
        int nSize;
    } cases[] = {
        {"Meiryo UI(200)", true, "Meiryo UI", 200},
        {"X(3)", true, "X", 8},
        {"X(900)", true, "X", 500},
        {"X()", true, "X", 8},
        {"X(12pt)", true, "X", 12},
        {"X", false, {}, 0},
        {"X(12", false, {}, 0},
        {"A(B)(12)", true, "A(B)", 12},
        {"ＭＳ ゴシック(20)", true, Sjis::FromUnicode(QStringLiteral("ＭＳ ゴシック")), 20},
        {face40 + "(10)", true, QByteArray(31, 'F'), 10},
        {"X(" + digits25 + ")", true, "X", 500},
    };
    for (const Case& c : cases) {
        const std::optional<FontText> font = ParseFontText(QString::fromStdString(c.text));
        ASSERT_EQ(font.has_value(), c.parsed) << c.text;
        if (!font)
            continue;
        EXPECT_EQ(font->face, c.face) << c.text;
        EXPECT_EQ(font->nSize, c.nSize) << c.text;
    }
}

TEST(FontTextTest, ALongDoubleByteFaceIsCutOnACharacterBoundary)
{
    // 20 double-byte characters are 40 bytes: 15 of them fit in 31 bytes.
    const QString face = QString(20, QChar(0x3042));
    const std::optional<FontText> font = ParseFontText(face + QStringLiteral("(20)"));
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->face.size(), 30);
    EXPECT_EQ(Sjis::ToUnicode(font->face), QString(15, QChar(0x3042)));
}

TEST_F(FontGroupTest, ANodeShowsSevenRowsAndTypedFontReachesTheWholeSelection)
{
    SelectNodes(2);
    ShowPage(PAGE_NODE, 0);
    EXPECT_EQ(RowNames("文字"), (QStringList{"フォント", "太字", "イタリック", "字消し線", "下線", "文字色", "文字背景色"}));
    EXPECT_EQ(Row("文字", "フォント")->FormatValue(), QStringLiteral("Meiryo UI(12)"));
    Work(0).nTextLines = Work(1).nTextLines = 3;
    TypeFont("Noto Sans(200)");
    for (int n : {0, 1}) {
        EXPECT_STREQ(Rec(n).szFontName, "Noto Sans") << n;
        EXPECT_EQ(Rec(n).nFontSize, 200) << n;
        // Laid out again in the new font, the other selected node too.
        EXPECT_EQ(Work(n).nTextLines, 0) << n;
    }
}

TEST_F(FontGroupTest, AFontTextWithoutParenthesesChangesNothing)
{
    SelectNodes(1);
    ShowPage(PAGE_NODE, 0);
    TypeFont("Noto Sans");
    EXPECT_STREQ(Rec(0).szFontName, "Meiryo UI");
    EXPECT_EQ(Rec(0).nFontSize, 12);
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(FontGroupTest, SwitchRowsStoreMinusOneOnNodesAndLayTheTextsOutAgain)
{
    SelectNodes(2);
    ShowPage(PAGE_NODE, 0);
    const struct {
        const char* row;
        BOOL ObjectRecord::*field;
    } rows[] = {{"太字", &ObjectRecord::bBold},
                {"イタリック", &ObjectRecord::bItalic},
                {"字消し線", &ObjectRecord::bStrikeOut},
                {"下線", &ObjectRecord::bUnderline}};
    // A bold or slanted face takes other widths: the lines of both selected nodes are
    // broken again.
    for (const auto& r : rows) {
        for (const char* value : {"する", "しない"}) {
            ShowPage(PAGE_NODE, 0);
            Work(0).nTextLines = Work(1).nTextLines = 3;
            Choose("文字", r.row, value);
            for (int n : {0, 1}) {
                EXPECT_EQ(Rec(n).*r.field, std::strcmp(value, "する") == 0 ? -1 : 0) << r.row << n;
                EXPECT_EQ(Work(n).nTextLines, 0) << r.row << " " << value << " " << n;
            }
        }
    }
}

TEST_F(FontGroupTest, TheBackgroundButtonIsLabelledByKindAndStoresMinusOne)
{
    SelectNodes(1);
    Rec(0).crTextBack = RGB(1, 2, 3);
    ShowPage(PAGE_NODE, 0);
    Press("文字", "文字背景色", "背景色なし");
    EXPECT_EQ(Rec(0).crTextBack, AUTOMATIC);

    const int n = ShowDecoText(0);
    Rec(n).crTextBack = RGB(1, 2, 3);
    ShowPage(PAGE_TEXT, n);
    Press("文字", "文字背景色", "自動");
    EXPECT_EQ(Rec(n).crTextBack, AUTOMATIC);
}

TEST_F(FontGroupTest, DecoratedTextRowsFollowTheStyleTheyWereBuiltWith)
{
    const int n = ShowDecoText(0);
    ASSERT_EQ(Rec(n).anParam[0], TEXTSTYLE_PLAIN);
    const QStringList head{"フォント", "太字", "イタリック", "文字方向", "文字逆方向", "末尾から描画"};
    EXPECT_EQ(RowNames("文字"), (head + QStringList{"文字内面種別", "文字色", "文字背景色"}));
    EXPECT_EQ(Row("文字", "文字背景色")->NoneText(), QStringLiteral("自動"));

    Rec(n).anParam[0] = TEXTSTYLE_ANGULAR;
    ShowPage(PAGE_TEXT, n);
    EXPECT_EQ(RowNames("文字"), (head + QStringList{"文字色", "文字陰影色", "文字背景色"}));
    EXPECT_EQ(Row("文字", "文字陰影色")->NoneText(), QStringLiteral("自動"));
}

TEST_F(FontGroupTest, ANodeWithElevenInItsFirstParameterHasNoShadeRow)
{
    SelectNodes(1);
    Rec(0).anParam[0] = TEXTSTYLE_ANGULAR;
    ShowPage(PAGE_NODE, 0);
    EXPECT_EQ(Row("文字", "文字陰影色"), nullptr);
}

TEST_F(FontGroupTest, ANewSizeRendersTheDecoratedTextAgain)
{
    const int n = ShowDecoText(0);
    const auto before = Rec(n).pPicture;
    const int nHalfWidth = Rec(n).nHalfWidth;
    ASSERT_GT(nHalfWidth, 0);
    TypeFont("Meiryo UI(200)");
    EXPECT_EQ(Rec(n).nFontSize, 200);
    EXPECT_NE(Rec(n).pPicture, before);
    EXPECT_GT(Rec(n).nHalfWidth, nHalfWidth);
}

TEST_F(FontGroupTest, AFailedRenderKeepsTheOldWidth)
{
    const int n = ShowDecoText(0);
    const int nHalfWidth = Rec(n).nHalfWidth;
    Rec(n).szText[0] = '\0'; // no letters: no new picture can be made
    TypeFont("Meiryo UI(90)");
    EXPECT_EQ(Rec(n).nFontSize, 90);
    EXPECT_EQ(Rec(n).nHalfWidth, nHalfWidth);
}

TEST_F(FontGroupTest, TheDirectionRowShowsVerticalForBothVerticalValues)
{
    const int n = ShowDecoText(0);
    Rec(n).nTextDirection = 2;
    ShowPage(PAGE_TEXT, n);
    EXPECT_EQ(Row("文字", "文字方向")->GetValue().toString(), QStringLiteral("縦書き"));
    Choose("文字", "文字方向", "縦書き");
    EXPECT_EQ(Rec(n).nTextDirection, 2);
    ShowPage(PAGE_TEXT, n);
    Choose("文字", "文字方向", "横書き");
    EXPECT_EQ(Rec(n).nTextDirection, 0);
    ShowPage(PAGE_TEXT, n);
    Choose("文字", "文字方向", "縦書き");
    EXPECT_EQ(Rec(n).nTextDirection, 1);
}

TEST_F(FontGroupTest, ReverseAndFromLastStoreOne)
{
    const int n = ShowDecoText(0);
    Choose("文字", "文字逆方向", "する");
    Choose("文字", "末尾から描画", "する");
    EXPECT_EQ(Rec(n).anParam[18], 1);
    EXPECT_EQ(Rec(n).anParam[19], 1);
}

TEST_F(FontGroupTest, ACancelledTextureDialogLeavesTheLetterFillAsItWas)
{
    const int n = ShowDecoText(0);
    Rec(n).fillPattern.nFillKind = FILL_GRADATION;
    Rec(n).fillPattern.nGradePattern = 5;
    ShowPage(PAGE_TEXT, n);
    AnswerDialogs(false);
    Choose("文字", "文字内面種別", "テクスチャ");
    EXPECT_EQ(m_nTextureAsked, 1);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, FILL_GRADATION);
    EXPECT_EQ(Rec(n).fillPattern.nGradePattern, 5);
    EXPECT_EQ(Row("文字", "文字内面種別")->GetValue().toString(), QStringLiteral("グラデーション"));
}

TEST_F(FontGroupTest, TheTextureDialogPreviewsTheLettersWithItsTurnBox)
{
    const int n = ShowDecoText(0);
    Rec(n).fillPattern.bGradeRotate = TRUE;
    ShowPage(PAGE_TEXT, n);
    AnswerDialogs(true, 3, 150);
    Choose("文字", "文字内面種別", "テクスチャ");
    EXPECT_EQ(m_textureAsked.nTarget, 5);
    EXPECT_TRUE(m_textureAsked.bShowCheck);
    EXPECT_EQ(m_textureAsked.bCheck, TRUE);
    EXPECT_EQ(Rec(n).fillPattern.nFillKind, 150);
    EXPECT_EQ(Rec(n).fillPattern.nGradePattern, -1);
}

} // namespace

namespace {

// The font dialog of the font row: it opens on the face the row names (or, for a face
// the machine lacks, on the face the editor draws it with) at the row's size, in the
// regular style; OK on what it opened with changes nothing; a face and size chosen are
// stored as the row then shows them.
TEST_F(FontGroupTest, TheFontDialogOpensOnTheRowsFaceAndSize)
{
    struct Case {
        const char* face;
        int nSize;
    };
    const QString installed = QFontDatabase::families().value(QFontDatabase::families().size() / 2);
    ASSERT_FALSE(installed.isEmpty());
    const QByteArray installedFace = Sjis::FromUnicode(installed);
    const Case cases[] = {{installedFace.constData(), 20}, {"Meiryo UI", 12}, {"NoSuchFaceAnywhere", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        FreshDocument();
        SelectNodes(1);
        std::strcpy(Rec(0).szFontName, c.face);
        Rec(0).nFontSize = c.nSize;
        ShowPage(PAGE_NODE, 0);
        QFont given;
        // The editor's own choosers, with only the font dialog answered in place of the window.
        DialogChooser chooser = GetDialogChooser();
        chooser.fnFont = [&given](QWidget*, QFont& font) {
            given = font;
            return true; // OK without a look
        };
        SetDialogChooser(chooser);
        const int nUndo = m_view->m_nUndoCount;
        QWidget* editor = OpenEditor(Row("文字", "フォント"));
        ASSERT_NE(editor, nullptr);
        auto* button = editor->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        button->click();
        QCoreApplication::processEvents();

        const QString face = QString::fromUtf8(c.face);
        QFont asked(face);
        const QString expected = QFontDatabase::families().contains(face) ? face : QFontInfo(asked).family();
        EXPECT_EQ(given.family(), expected);
        EXPECT_TRUE(QFontDatabase::families().contains(given.family()));
        EXPECT_EQ(given.pointSize(), c.nSize);
        EXPECT_FALSE(given.bold());
        EXPECT_FALSE(given.italic());
        EXPECT_STREQ(Rec(0).szFontName, c.face) << "OK without a look keeps the face";
        EXPECT_EQ(Rec(0).nFontSize, c.nSize);
        EXPECT_EQ(m_view->m_nUndoCount, nUndo) << "no edit, no undo step";
    }
}

TEST_F(FontGroupTest, TheChosenFaceAndSizeAreStoredAsTheRowShowsThem)
{
    SelectNodes(1);
    std::strcpy(Rec(0).szFontName, "Meiryo UI");
    Rec(0).nFontSize = 12;
    ShowPage(PAGE_NODE, 0);
    const QString installed = QFontDatabase::families().value(0);
    DialogChooser chooser = GetDialogChooser();
    chooser.fnFont = [&installed](QWidget*, QFont& font) {
        font = QFont(installed, 26);
        font.setBold(true);
        font.setItalic(true);
        return true;
    };
    SetDialogChooser(chooser);
    QWidget* editor = OpenEditor(Row("文字", "フォント"));
    ASSERT_NE(editor, nullptr);
    editor->findChild<QPushButton*>()->click();
    QCoreApplication::processEvents();
    const QString shown = Row("文字", "フォント")->FormatValue();
    EXPECT_EQ(shown, QStringLiteral("%1(26)").arg(installed));
    EXPECT_EQ(Sjis::ToUnicode(QByteArray(Rec(0).szFontName)), installed);
    EXPECT_EQ(Rec(0).nFontSize, 26);
    // The letter look has rows of its own: the dialog's style is not the row's.
    EXPECT_FALSE(Rec(0).bBold);
    EXPECT_FALSE(Rec(0).bItalic);
}

} // namespace
