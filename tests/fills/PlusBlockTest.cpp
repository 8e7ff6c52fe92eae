// Plus objects drawn block by block, as ornaments and as node shapes.
#include "FillsTestSupport.h"

#include "graphics/Colors.h"
#include "graphics/DropShadow.h"
#include "graphics/PlusBlockPainter.h"
#include "platform/CrtRandom.h"

#include <vector>

namespace {

// A square block as a closed Bezier of four straight segments (12 points; the painter
// closes it with the first point).
void AddSquare(std::vector<POINT>& list, int x0, int y0, int x1, int y1)
{
    const POINT c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // Points 0, 3, 6 and 9 are the corners. The two points after each corner are that corner again
    // and the next one, so both control points lie on the ends of the segment and the curve is
    // straight. The last segment still lacks its end point, which makes 1 + 4 x 3 = 13 points once
    // the block is closed.
    for (int k = 0; k < 4; ++k) {
        list.push_back(c[k]);
        list.push_back(c[k]);
        list.push_back(c[(k + 1) % 4]);
    }
}

// The separator of a mapped list: its first point plus (0, 0), (1, 1), (2, 2).
void AddSeparator(std::vector<POINT>& list)
{
    // The first point of the whole list counts here, not that of the block just added: the second
    // separator also starts at (10, 10), not at (70, 10). The list must therefore hold a square
    // before the first call. The point is copied because push_back may move the storage.
    const POINT f = list.front();
    list.push_back(f);
    list.push_back({f.x + 1, f.y + 1});
    list.push_back({f.x + 2, f.y + 2});
}

// Four squares in a row, each 50 wide with gaps of 10. A test reads x = 35, 95, 155 or 215 for the
// inside of blocks 0 to 3, and x = 10, 70 or 130 for the left edges of the first three, where a
// frame or outline would lie.
class PlusBlockTest : public FillsTest {
protected:
    void SetUp() override
    {
        FillsTest::SetUp();
        theApp.m_docHeader.nPlusObjectCount = 1;
        PlusObject& plus = theApp.m_pPlusObjects[0];
        // Palette numbers count from 1, so number 2 means crPalette[1] and number 5 means
        // crPalette[4]; 0 means no fill. The fourth block has a real colour too, so when it stays
        // unpainted the palette is not the reason.
        plus.anBlockPalette[0] = 2;
        plus.anBlockPalette[1] = 0;
        plus.anBlockPalette[2] = 5;
        plus.anBlockPalette[3] = 1;
        for (int k = 0; k < 7; ++k)
            plus.crPalette[k] = RGB(0, 30 * k, 60);
        // These two must follow the loop, which would overwrite them.
        plus.crPalette[1] = RGB(192, 0, 0);
        plus.crPalette[4] = RGB(0, 0, 192);
        // Three blocks with separators, then a fourth that no separator ends.
        AddSquare(m_list, 10, 10, 60, 60);
        AddSeparator(m_list);
        AddSquare(m_list, 70, 10, 120, 60);
        AddSeparator(m_list);
        AddSquare(m_list, 130, 10, 180, 60);
        AddSeparator(m_list);
        AddSquare(m_list, 190, 10, 240, 60);
        m_owner = AddNode(SHAPE_RECT, 0, 0, 300, 100);
    }
    std::vector<POINT> m_list;
    // Index of the node whose record the tests change and pass to the painter.
    int m_owner = 0;
};

} // namespace

TEST_F(PlusBlockTest, SeparatorsAndPaletteIndices)
{
    EXPECT_FALSE(PlusBlockPainter::IsBlockSeparator(m_list.data(), 0));
    // With 12 points in a block and 3 in a separator, separators start at 12, 27 and 42. Index 13
    // fails because it is the middle of one, and index 0 because the square's second point repeats
    // its first.
    EXPECT_TRUE(PlusBlockPainter::IsBlockSeparator(m_list.data(), 12));
    EXPECT_TRUE(PlusBlockPainter::IsBlockSeparator(m_list.data(), 27));
    EXPECT_FALSE(PlusBlockPainter::IsBlockSeparator(m_list.data(), 13));

    std::vector<int> seen;
    PlusBlockPainter::ForEachBlock(m_list.data(), static_cast<int>(m_list.size()), [&](int b, const POINT* p, int n) {
        seen.push_back(b);
        EXPECT_EQ(n, 13);
        // For block 1 the list holds (10, 10) at this place, so the closing (70, 10) has to be put
        // in by the painter.
        EXPECT_EQ(p[12], p[0]) << "each block is closed by its own first point";
        return TRUE;
    });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2})) << "the block no separator ends is left out";

    // Only 30 blocks have a palette entry; an entry outside 0..7 means no fill.
    PlusObject& plus = theApp.m_pPlusObjects[0];
    plus.anBlockPalette[29] = 3;
    plus.anBlockPalette[4] = 9;
    EXPECT_EQ(PlusBlockPainter::BlockPalette(plus, 29), 3);
    EXPECT_EQ(PlusBlockPainter::BlockPalette(plus, 30), 0);
    EXPECT_EQ(PlusBlockPainter::BlockPalette(plus, 4), 0);
    EXPECT_EQ(PlusBlockPainter::BlockPalette(plus, -1), 0);
}

TEST_F(PlusBlockTest, OrnamentInPlusObjectColoursWithDerivedFrames)
{
    FillPainter fills(m_context);
    PlusBlockPainter blocks(fills, nullptr);
    m_dc.setPen(Qt::NoPen); // the unfilled block is stroked with the painter's own pen
    COLORREF stops[17] = {};
    ASSERT_TRUE(blocks.DrawPlusObjectBlocks(&m_dc, 0, m_owner, FILL_PLUS_COLOURS, 1, 0, stops, 0x00FFFF,
                                            static_cast<int>(m_list.size()), m_list.data()));
    EXPECT_EQ(Pixel(35, 35), RGB(192, 0, 0)) << "block 0 in palette colour 2";
    EXPECT_EQ(Pixel(95, 35), kKey) << "block 1 has no palette colour";
    EXPECT_EQ(Pixel(155, 35), RGB(0, 0, 192)) << "block 2 in palette colour 5";
    EXPECT_EQ(Pixel(215, 35), kKey) << "the last block has no separator";
    // Frames: 64 less in each channel of the last palette colour used.
    EXPECT_EQ(Pixel(10, 35), RGB(128, 0, 0));
    // A channel stops at 0 instead of wrapping: 192 - 64 gives 128, while the zeros stay 0.
    EXPECT_EQ(Pixel(70, 35), RGB(128, 0, 0)) << "block 1's frame derives from palette colour 2";
    EXPECT_EQ(Pixel(130, 35), RGB(0, 0, 128));

    // Without a frame width, solid fill: every block in the fill colour, no frame.
    ClearCanvas();
    ASSERT_TRUE(blocks.DrawPlusObjectBlocks(&m_dc, 0, m_owner, FILL_SOLID, 0, 0, stops, 0x00FFFF,
                                            static_cast<int>(m_list.size()), m_list.data()));
    EXPECT_EQ(Pixel(10, 35), 0x00FFFFu);
    EXPECT_EQ(Pixel(95, 35), 0x00FFFFu);
    // The right edge is exclusive: a fill from 10 to 60 covers x = 10 .. 59.
    EXPECT_EQ(Pixel(60, 35), kKey);
}

TEST_F(PlusBlockTest, OrnamentTexturesAndGradations)
{
    ASSERT_TRUE(m_textures.Load());
    FillPainter fills(m_context);
    PlusBlockPainter blocks(fills, nullptr);
    COLORREF stops[17] = {};
    stops[2] = 0xFFFFFF;
    ASSERT_TRUE(blocks.DrawPlusObjectBlocks(&m_dc, 0, m_owner, 501 + 33, 0, 0, stops, 0,
                                            static_cast<int>(m_list.size()), m_list.data()));
    const QImage* turned = m_textures.Slot(2 * 33 + 1);
    EXPECT_EQ(Pixel(35, 35), ToColorRef(turned->pixel(35, 35))) << "the turned tile of texture kind - 501";
    // The tile repeats every 40 pixels from the canvas origin, not from the block's corner: (155,
    // 47) reads tile pixel (35, 7).
    EXPECT_EQ(Pixel(155, 47), ToColorRef(turned->pixel(155 % 40, 47 % 40)));

    // A gradation spans each block's own box (pattern -1 counts as 0).
    ClearCanvas();
    ASSERT_TRUE(blocks.DrawPlusObjectBlocks(&m_dc, 0, m_owner, FILL_GRADATION, 0, -1, stops, 0,
                                            static_cast<int>(m_list.size()), m_list.data()));
    EXPECT_EQ(Pixel(10, 30), 0x000000u);
    // Black again at the left edge of block 1; one ramp across the whole ornament would already be
    // lighter here.
    EXPECT_EQ(Pixel(70, 30), 0x000000u);
    EXPECT_GT(GetRValue(Pixel(115, 30)), 200);
}

TEST_F(PlusBlockTest, LibraryPreviewUsesPaletteAndBlackOutlines)
{
    FillPainter fills(m_context);
    PlusBlockPainter blocks(fills, nullptr);
    ObjectRecord& rec = theApp.m_pObjects[m_owner];
    // The green colour and width 9 here, like the red triple line passed below, must not show:
    // with owner -1 the outline is black and thin.
    rec.crLine = 0x00FF00;
    rec.nLineWidth = 9;
    ASSERT_TRUE(blocks.DrawPointBlocks(0, -1, &m_dc, TRUE, 0x0000FF, CLR_NONE_VALUE, LINE_TRIPLE, 9,
                                       static_cast<int>(m_list.size()), m_list.data()));
    EXPECT_EQ(Pixel(35, 35), RGB(192, 0, 0));
    EXPECT_EQ(Pixel(10, 35), 0x000000u);
    EXPECT_EQ(Pixel(11, 35), RGB(192, 0, 0)) << "the outline is one pixel wide";
    EXPECT_EQ(Pixel(95, 35), kKey);
    // A block without a fill still gets its outline.
    EXPECT_EQ(Pixel(70, 35), 0x000000u);
}

TEST_F(PlusBlockTest, NodeBlocksWithColourRangeRepeatAfterSeeding)
{
    FillPainter fills(m_context);
    PlusBlockPainter blocks(fills, nullptr);
    ObjectRecord& rec = theApp.m_pObjects[m_owner];
    rec.fillFace.nFillKind = FILL_PLUS_COLOURS;
    rec.anParam[26] = 10;
    const int n = static_cast<int>(m_list.size());
    CrtSrand(static_cast<uint32_t>(rec.nId));
    ASSERT_TRUE(blocks.DrawPointBlocks(0, m_owner, &m_dc, FALSE, CLR_NONE_VALUE, CLR_NONE_VALUE, 0, 1, n,
                                       m_list.data()));
    const COLORREF first = Pixel(35, 35), third = Pixel(155, 35);
    // The shades follow the rule: t = rand mod range, negated when even.
    CrtSrand(static_cast<uint32_t>(rec.nId));
    // The first number after seeding belongs to block 0. For example, 7 stays 7 and 4 becomes -4,
    // so a range of 10 gives shifts from -8 to 9.
    int t = CrtRand() % 10;
    if (t % 2 == 0)
        t = -t;
    EXPECT_EQ(first, ShiftColor(RGB(192, 0, 0), t));
    EXPECT_EQ(Pixel(95, 35), kKey) << "block 1 has no palette colour";

    ClearCanvas();
    // Seeding again restarts the sequence; otherwise the second drawing would go on with later
    // numbers and could get other shades.
    CrtSrand(static_cast<uint32_t>(rec.nId));
    ASSERT_TRUE(blocks.DrawPointBlocks(0, m_owner, &m_dc, FALSE, CLR_NONE_VALUE, CLR_NONE_VALUE, 0, 1, n,
                                       m_list.data()));
    EXPECT_EQ(Pixel(35, 35), first);
    EXPECT_EQ(Pixel(155, 35), third);

    // A styled outline goes round every block in the line colour.
    ClearCanvas();
    // No seeding is needed here, since no shaded pixel is checked.
    ASSERT_TRUE(blocks.DrawPointBlocks(0, m_owner, &m_dc, TRUE, 0xFF0000, CLR_NONE_VALUE, LINE_SOLID, 1, n,
                                       m_list.data()));
    EXPECT_EQ(Pixel(10, 35), 0xFF0000u);
    EXPECT_EQ(Pixel(70, 35), 0xFF0000u);
    EXPECT_EQ(Pixel(95, 35), kKey);
}

TEST_F(PlusBlockTest, NodeBlockGradationPatternIsLeftAsStoredAndShadowsAreDrawnFirst)
{
    FillPainter fills(m_context);
    WorkBitmapPair s1, s2, s4;
    DropShadow shadow(s1, s2, s4);
    PlusBlockPainter blocks(fills, &shadow);
    ObjectRecord& rec = theApp.m_pObjects[m_owner];
    rec.fillFace.nFillKind = FILL_GRADATION;
    rec.fillFace.nGradePattern = -1;
    rec.crShadow = 0x303030;
    rec.nShadowDx = 4;
    rec.nShadowDy = 4;
    ASSERT_TRUE(blocks.DrawPointBlocks(0, m_owner, &m_dc, FALSE, CLR_NONE_VALUE, rec.crShadow, 0, 1,
                                       static_cast<int>(m_list.size()), m_list.data()));
    EXPECT_EQ(rec.fillFace.nGradePattern, -1); // painting only reads the record
    // Block 0 ends at 59 and its shadow, moved by 4, at 63. Pixel 62 is thus outside the block but
    // inside its shadow, and the shadow of block 1 starts only at 74.
    EXPECT_EQ(Pixel(62, 62), 0x303030u) << "the shadow of block 0 shows beside it";
    EXPECT_EQ(Pixel(122, 62), 0x303030u) << "every block casts a shadow";

    // Drawn as pattern 0.
    m_dc.end();
    // A deep copy, taken after the painter has ended, so clearing and redrawing the canvas leaves
    // it alone.
    const QImage unchosen = m_canvas.copy();
    ClearCanvas();
    m_dc.begin(&m_canvas);
    rec.fillFace.nGradePattern = 0;
    ASSERT_TRUE(blocks.DrawPointBlocks(0, m_owner, &m_dc, FALSE, CLR_NONE_VALUE, rec.crShadow, 0, 1,
                                       static_cast<int>(m_list.size()), m_list.data()));
    m_dc.end();
    EXPECT_EQ(m_canvas, unchosen);
    // Leaves the painter active, as the test found it.
    m_dc.begin(&m_canvas);
}
