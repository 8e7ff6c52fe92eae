// Characters imported into the plus-object figure: from hand-written records for the
// limits, and from the installed Japanese fonts for real outlines.
#include "plus/ObjEditFigure.h"

#include "GlyphRecords.h"
#include "TestSupport.h"

#include <algorithm>

namespace {

class Figure : public CObjEditFigure {
public:
    int redraws = 0;
    void RedrawCanvas() override { ++redraws; }
};

// Makes the figure n points: one closed block of the largest multiple of 3 (at least 6),
// then the one or two points left over, which belong to no block. No point repeats.
void FillBlock(Figure& f, int n)
{
    const int block = n - n % 3;
    const POINT s{0, 0};
    for (int i = 1; i < n; ++i)
        f.m_ptPoints[i] = {i, 500};
    for (int i : {0, block - 3, block - 2, block - 1})
        f.m_ptPoints[i] = s;
    f.m_nPoints = n;
}

// Appends closed 6-point blocks until the figure has nBlocks blocks.
void FillBlocks(Figure& f, int nBlocks)
{
    for (int k = 0; k < nBlocks; ++k) {
        const POINT s{k, 500};
        const POINT pts[6] = {s, {k, 600}, {k, 700}, s, s, s};
        std::copy(pts, pts + 6, f.m_ptPoints + f.m_nPoints);
        f.m_nPoints += 6;
    }
}

// One closed contour of k line points: 1 + 3k points, 3k + 3 with the two copies.
QByteArray SquareishContour(int k)
{
    Records r;
    r.Contour(Fx(0, 0));
    std::vector<FixedPoint> pts;
    for (int i = 1; i < k; ++i)
        pts.push_back(Fx(i * 10, (i % 2) * 40));
    pts.push_back(Fx(0, 0));
    r.Curve(GLYPH_PRIM_LINE, pts);
    return ToByteArray(r);
}

class ObjEditGlyph : public IsolatedTest {};

TEST_F(ObjEditGlyph, PointLimitCountsTheFigureAndTheGlyph)
{
    // A glyph of 39 points (12 line points) after 200 or 201 points of the figure: the
    // first fits (239 < 240), the second is refused with the counts.
    struct Case {
        int figure;
        int expected;
    } cases[] = {{200, 239}, {201, 0}};
    for (const Case& c : cases) {
        Figure f;
        FillBlock(f, c.figure);
        ASSERT_TRUE(f.ConvertGlyphOutline(SquareishContour(12)));
        ASSERT_EQ(f.m_nGlyphCount, 39);
        EXPECT_EQ(f.PlaceGlyphPoints(), c.expected) << c.figure;
    }
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30070);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("(現在点数 201 + 文字の点数39) >= 240(max)\n"));
}

TEST_F(ObjEditGlyph, ThirtyBlocksHoldForCharacters)
{
    Figure f;
    FillBlocks(f, 29);
    Records r;
    for (int c = 0; c < 2; ++c) { // two contours would make 31 blocks
        r.Contour(Fx(c * 50, 0));
        r.Curve(GLYPH_PRIM_LINE, {Fx(c * 50 + 10, 5), Fx(c * 50, 0)});
    }
    ASSERT_TRUE(f.ConvertGlyphOutline(ToByteArray(r)));
    EXPECT_EQ(f.PlaceGlyphPoints(), 0);
    EXPECT_TRUE(m_messages.Has(30326));
}

TEST_F(ObjEditGlyph, FlatGlyphMapsTheZeroAxisToZero)
{
    Records r;
    r.Contour(Fx(0, 7));
    r.Curve(GLYPH_PRIM_LINE, {Fx(30, 7), Fx(0, 7)});
    Figure f;
    ASSERT_TRUE(f.ConvertGlyphOutline(ToByteArray(r)));
    const int n = f.PlaceGlyphPoints();
    ASSERT_EQ(n, 9);
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(f.m_ptPoints[i].y, 0);
    EXPECT_EQ(f.m_ptPoints[1].x, 249);
}

// The dialog answered by the test.
QString g_text;
BOOL AnswerCharacter(QWidget*, QString& text, QString& font, BOOL& bold, BOOL& italic)
{
    text = g_text;
    font = QStringLiteral("IPAGothic");
    bold = FALSE;
    italic = FALSE;
    return TRUE;
}

TEST_F(ObjEditGlyph, SetCharacterAppendsAndSelectsItsFirstPoint)
{
    const auto old = CObjEditFigure::s_pfnAskCharacter;
    CObjEditFigure::s_pfnAskCharacter = &AnswerCharacter;
    Figure f;
    FillBlocks(f, 1);
    g_text = QStringLiteral("O and more");
    EXPECT_TRUE(f.RunGlyphCommand(1023));
    EXPECT_EQ(f.CountBlocks(), 3);
    EXPECT_EQ(f.m_nMainPoint, 6);
    EXPECT_TRUE(f.m_abSelected[6]);
    EXPECT_EQ(f.m_nUndoSteps, 0);
    EXPECT_EQ(f.redraws, 1);

    g_text = QStringLiteral(" "); // a blank has no outline: nothing, no message
    const int before = f.m_nPoints;
    EXPECT_FALSE(f.OnSetCharacter());
    EXPECT_EQ(f.m_nPoints, before);
    g_text = QString::fromUtf8("😀"); // not a character of the documents' code page
    EXPECT_FALSE(f.OnSetCharacter());
    EXPECT_EQ(m_messages.Count(), 0);
    CObjEditFigure::s_pfnAskCharacter = old;
}

// The blocks a character gives and the box they span.
struct Imported {
    int blocks = 0;
    QRect box;
    std::vector<POINT> points;
};

Imported Import(const QString& face, const QString& text, BOOL bBold = FALSE, BOOL bItalic = FALSE)
{
    Figure f;
    f.m_strCharFont = face;
    f.m_bCharBold = bBold;
    f.m_bCharItalic = bItalic;
    Imported result;
    const int n = f.AddGlyphBlocks(text);
    if (n == 0)
        return result;
    f.m_nPoints = n;
    result.blocks = f.CountBlocks();
    result.points.assign(f.m_ptPoints, f.m_ptPoints + n);
    int x0 = 999, y0 = 999, x1 = 0, y1 = 0;
    for (const POINT& p : result.points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    result.box = QRect(QPoint(x0, y0), QPoint(x1, y1));
    return result;
}

TEST_F(ObjEditGlyph, CharactersOfBothFontKindsGiveTheirContours)
{
    // IPA fonts hold quadratic outlines, Noto Sans CJK cubic ones.
    for (const QString& face : {QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")}) {
        const struct {
            const char* text;
            int blocks;
        } cases[] = {{"O", 2}, {"A", 2}, {"8", 3}, {"口", 2}};
        for (const auto& c : cases) {
            const Imported got = Import(face, QString::fromUtf8(c.text));
            EXPECT_EQ(got.blocks, c.blocks) << face.toStdString() << " " << c.text;
            EXPECT_EQ(got.box, QRect(QPoint(0, 0), QPoint(249, 249))) << face.toStdString() << " " << c.text;
        }
    }
}

TEST_F(ObjEditGlyph, BoldAndItalicChangeTheOutline)
{
    const Imported plain = Import(QStringLiteral("IPAGothic"), QStringLiteral("A"));
    const Imported bold = Import(QStringLiteral("IPAGothic"), QStringLiteral("A"), TRUE);
    const Imported italic = Import(QStringLiteral("IPAGothic"), QStringLiteral("A"), FALSE, TRUE);
    ASSERT_EQ(plain.blocks, 2);
    const auto same = [](const Imported& a, const Imported& b) {
        return a.points.size() == b.points.size()
            && std::equal(a.points.begin(), a.points.end(), b.points.begin());
    };
    EXPECT_FALSE(same(plain, bold));
    EXPECT_FALSE(same(plain, italic));
}

} // namespace
