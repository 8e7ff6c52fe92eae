// Face fills of nodes: solid, gradation tiles, random colours, textures and shading.
#include "FillsTestSupport.h"

#include "graphics/Colors.h"
#include "graphics/Gradation.h"
#include "platform/CrtRandom.h"

using FillPainterTest = FillsTest;

namespace {

// Gives a fill a known ramp. With pattern 0 the red value at pixel x of a box w wide is (0xFF00 *
// x / w) >> 8, which several tests compute for themselves. Tests that need other colours call this
// for the kind and pattern and then overwrite the stops.
void SetBlackToWhite(FillSpec& fill, int pattern)
{
    fill.nFillKind = FILL_GRADATION;
    fill.nGradePattern = pattern;
    for (COLORREF& c : fill.crGrade)
        c = 0x000000;
    fill.crGrade[2] = 0xFFFFFF; // pattern 0 runs from stop 0 on the left to stop 2 on the right
}

} // namespace

TEST_F(FillPainterTest, SolidFillAndNoFill)
{
    const int i = AddNode(SHAPE_POLYGON, 50, 50, 150, 120, 0x336699);
    Quad apt;
    apt = BoxQuad(100, 70, 50, 50);
    FillPainter fills(m_context);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(Pixel(50, 50), 0x336699u);
    EXPECT_EQ(Pixel(149, 119), 0x336699u);
    EXPECT_EQ(Pixel(150, 100), kKey);
    // The right and bottom edges are not painted, so a box from 50 to 150 covers columns 50 to 149
    // and the count is exactly width times height.
    EXPECT_EQ(CountPixels(0x336699, QRect(0, 0, 400, 400)), 100 * 70);

    ClearCanvas();
    theApp.m_pObjects[i].fillFace.nFillKind = FILL_NONE;
    // FALSE reports that nothing was filled, and the canvas must be left untouched.
    EXPECT_FALSE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
}

TEST_F(FillPainterTest, UnchosenGradationPatternIsDrawnAsPatternZeroAndLeftAsStored)
{
    const int i = AddNode(SHAPE_POLYGON, 0, 0, 100, 50);
    SetBlackToWhite(theApp.m_pObjects[i].fillFace, -1);
    Quad apt;
    apt = BoxQuad(100, 50, 0, 0);
    FillPainter fills(m_context);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(theApp.m_pObjects[i].fillFace.nGradePattern, -1); // painting only reads the record
    EXPECT_EQ(Pixel(0, 10), 0x000000u);
    // Halfway along the 100-pixel box: 0xFF00 * 50 / 100 is 32640, and shifted down by 8 bits that
    // is 127.
    EXPECT_EQ(GetRValue(Pixel(50, 10)), (0xFF00 * 50 / 100) >> 8);
    EXPECT_EQ(Pixel(50, 10), Pixel(50, 40)) << "pattern 0 changes from left to right only";
}

TEST_F(FillPainterTest, GradationTileFollowsItsBoxWhenMovedByOnePixel)
{
    // A box at left 0, top 120 and 60 high is laid out directly; moved by one pixel it goes
    // through the tiling scratch and must show the same picture one pixel further.
    const int i = AddNode(SHAPE_POLYGON, 0, 120, 100, 180);
    SetBlackToWhite(theApp.m_pObjects[i].fillFace, 13);
    // Red and blue rise while green falls, at different rates, so a tile that is shifted or
    // wrapped wrongly changes the picture instead of hiding in a uniform ramp.
    for (int k = 0; k < 17; ++k)
        theApp.m_pObjects[i].fillFace.crGrade[k] = RGB(15 * k, 255 - 15 * k, 7 * k);
    FillPainter fills(m_context);
    Quad apt;
    apt = BoxQuad(100, 60, 0, 120);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    const QImage first = m_canvas.copy(0, 120, 100, 60);

    // One step along each axis alone, then both at once by distances that are not round. Only the
    // outline moves; the node's record keeps its old box, so the tile has to follow the points
    // passed in.
    for (POINT shift : {POINT{1, 0}, POINT{0, 1}, POINT{37, 23}}) {
        ClearCanvas();
        apt = BoxQuad(100, 60, shift.x, 120 + shift.y);
        ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
        EXPECT_EQ(m_canvas.copy(shift.x, 120 + shift.y, 100, 60), first) << shift.x << "," << shift.y;
    }
}

TEST_F(FillPainterTest, GradationTileAlignsWithAScrolledViewAndLeftOfTheOrigin)
{
    const int i = AddNode(SHAPE_POLYGON, 10, 10, 90, 70);
    SetBlackToWhite(theApp.m_pObjects[i].fillFace, 12);
    for (int k = 0; k < 17; ++k)
        theApp.m_pObjects[i].fillFace.crGrade[k] = RGB(12 * k, 3 * k, 255 - 9 * k);
    Quad apt;
    apt = BoxQuad(80, 60, 10, 10);
    FillPainter plain(m_context);
    ASSERT_TRUE(plain.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    const QImage expected = m_canvas.copy(10, 10, 80, 60);

    // The same box seen through a view scrolled by (35, 17): the painter is moved back by
    // the scroll position, and the picture must not change.
    FillContext scrolled = m_context;
    // The scroll position and the painter's translation must agree: the box at (45, 27) less (35,
    // 17) lands on device pixel (10, 10), where the unscrolled picture was taken.
    scrolled.ptScroll = {35, 17};
    FillPainter fills(scrolled);
    ClearCanvas();
    m_dc.save();
    m_dc.translate(-35, -17);
    apt = BoxQuad(80, 60, 45, 27);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    m_dc.restore();
    EXPECT_EQ(m_canvas.copy(10, 10, 80, 60), expected);

    // A box partly left of and above the brush origin is laid out exactly as well.
    ClearCanvas();
    m_dc.save();
    m_dc.translate(50, 50);
    // The translation by 50 brings the box at -40 back to device pixel 10, so the same crop can be
    // compared although its logical coordinates start below zero.
    apt = BoxQuad(80, 60, -40, -40);
    ASSERT_TRUE(plain.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    m_dc.restore();
    EXPECT_EQ(m_canvas.copy(10, 10, 80, 60), expected);
}

TEST_F(FillPainterTest, TurnedGradationTurnsWithTheObject)
{
    const int i = AddNode(SHAPE_POLYGON, 100, 100, 300, 300);
    ObjectRecord& rec = theApp.m_pObjects[i];
    SetBlackToWhite(rec.fillFace, 0);
    rec.fillFace.bGradeRotate = TRUE;
    // A quarter turn in radians. It stays set for the second half of the test, where only
    // bGradeRotate changes.
    rec.dAngle = 1.5707963267948966;
    Quad apt;
    apt = BoxQuad(200, 200, 100, 100);
    FillPainter fills(m_context);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    // A quarter turn makes the left-to-right ramp run vertically.
    const int top = GetRValue(Pixel(200, 150)), bottom = GetRValue(Pixel(200, 250));
    // The two pixels lie 50 above and below the centre of a 200-pixel box, half a ramp apart, or
    // about 127 levels. The absolute difference leaves the direction of the turn open.
    EXPECT_GT(std::abs(top - bottom), 60);
    EXPECT_NEAR(GetRValue(Pixel(150, 200)), GetRValue(Pixel(250, 200)), 3);
    EXPECT_NEAR(GetRValue(Pixel(200, 200)), 128, 12) << "the ramp's middle at the object's centre";

    // Without turning the gradation, the ramp stays horizontal.
    ClearCanvas();
    rec.fillFace.bGradeRotate = FALSE;
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_NEAR(GetRValue(Pixel(200, 150)), GetRValue(Pixel(200, 250)), 3);
    EXPECT_GT(GetRValue(Pixel(250, 200)) - GetRValue(Pixel(150, 200)), 60);
}

// A box far larger than the device (each of these was refused as a whole tile of over a
// gibibyte) is filled where it shows, from a tile no larger than what shows.
TEST_F(FillPainterTest, AGradationFarLargerThanTheDeviceIsMadeOnlyWhereItShows)
{
    const int left = -100000, top = -1000, width = 200000, height = 3000;
    const int i = AddNode(SHAPE_POLYGON, left, top, left + width, top + height);
    ObjectRecord& rec = theApp.m_pObjects[i];
    SetBlackToWhite(rec.fillFace, 0);
    Quad apt;
    apt = BoxQuad(width, height, left, top);
    FillPainter fills(m_context);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    // The product needs 64 bits: 0xFF00 * 100000 is over six thousand million. Over the whole
    // device the ramp moves by just one level, from 127 at x = 0 to 128 at x = 399, so a tile
    // started at the wrong place in the box shows up here.
    for (int x : {0, 1, 217, 399}) // the ramp's value at the pixel's place in the box
        EXPECT_EQ(GetRValue(Pixel(x, 200)), (0xFF00 * int64_t{x - left} / width) >> 8) << x;
    const QSize within(400 + 4, 400 + 4); // two pixels more each way for a scaled brush
    EXPECT_LE(m_work1.Bitmap()->width(), within.width());
    EXPECT_LE(m_work1.Bitmap()->height(), within.height());

    // Turned, with and without its gradation: a 30000-pixel square about the centre.
    theApp.m_pObjects[i].dAngle = 0.5;
    for (BOOL bTurnGradation : {FALSE, TRUE}) {
        // Without clearing, the fill of the round before would hide pixels that this round fails
        // to cover.
        ClearCanvas();
        theApp.m_pObjects[i].fillFace.bGradeRotate = bTurnGradation;
        apt = BoxQuad(20000, 20000, -10000, -10000);
        ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE)) << bTurnGradation;
        EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 0) << bTurnGradation;
        EXPECT_LE(m_work1.Bitmap()->width(), within.width());
        EXPECT_LE(m_work1.Bitmap()->height(), within.height());
    }
}

TEST_F(FillPainterTest, RandomFillIsKeptPerObjectId)
{
    const int a = AddNode(SHAPE_POLYGON, 0, 0, 40, 40);
    const int b = AddNode(SHAPE_POLYGON, 50, 0, 90, 40);
    const int c = AddNode(SHAPE_POLYGON, 100, 0, 140, 40);
    for (int i : {a, b, c})
        theApp.m_pObjects[i].fillFace.nFillKind = FILL_LIGHT_RANDOM;
    // Two different nodes now share an id, which separates a colour tied to the id from one tied
    // to the node's index.
    theApp.m_pObjects[c].nId = theApp.m_pObjects[a].nId;
    FillPainter fills(m_context);
    Quad apt;
    apt = BoxQuad(40, 40, 0, 0);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, a, apt.data(), 4, FALSE, FALSE));
    const COLORREF first = Pixel(20, 20);
    CrtSrand(999); // whatever the generator did in between
    CrtRand();
    ASSERT_TRUE(fills.FillNodePath(&m_dc, a, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(Pixel(20, 20), first);

    // The expected colour is the first one drawn after seeding with the id, so nothing may use the
    // generator between these two lines.
    CrtSrand(static_cast<uint32_t>(theApp.m_pObjects[a].nId));
    EXPECT_EQ(first, GetRandomColor(255));

    apt = BoxQuad(40, 40, 50, 0);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, b, apt.data(), 4, FALSE, FALSE));
    EXPECT_NE(Pixel(70, 20), first) << "another id, another colour";
    apt = BoxQuad(40, 40, 100, 0);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, c, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(Pixel(120, 20), first) << "the same id, the same colour";

    theApp.m_pObjects[a].fillFace.nFillKind = FILL_DARK_RANDOM;
    apt = BoxQuad(40, 40, 0, 0);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, a, apt.data(), 4, FALSE, FALSE));
    const COLORREF dark = Pixel(20, 20);
    // A dark random colour has at least one channel at zero; which one depends on the id.
    EXPECT_TRUE(GetRValue(dark) == 0 || GetGValue(dark) == 0 || GetBValue(dark) == 0);
}

TEST_F(FillPainterTest, ShadingColour)
{
    struct Case {
        int kind;
        COLORREF fill, shade, expected;
    };
    // Without a shade colour the fill is darkened by 64 per channel and stops at zero: (128, 64,
    // 32) gives (64, 0, 0). Black, which cannot get darker, and a missing fill colour both give
    // mid grey. A gradation shades from crFill, not from its stops, and a shade colour set in the
    // record wins over all of this.
    const Case cases[] = {
        {FILL_SOLID, 0x000000, CLR_NONE_VALUE, 0x808080},
        {FILL_SOLID, RGB(128, 64, 32), CLR_NONE_VALUE, RGB(64, 0, 0)},
        {FILL_GRADATION, RGB(200, 100, 90), CLR_NONE_VALUE, RGB(136, 36, 26)},
        {FILL_GRADATION, CLR_NONE_VALUE, CLR_NONE_VALUE, 0x808080},
        {FILL_SOLID, RGB(200, 100, 90), 0x123456, 0x123456},
    };
    const int i = AddNode(SHAPE_POLYGON, 0, 0, 40, 40);
    Quad apt;
    apt = BoxQuad(40, 40, 0, 0);
    FillPainter fills(m_context);
    for (const Case& c : cases) {
        ObjectRecord& rec = theApp.m_pObjects[i];
        rec.fillFace.nFillKind = c.kind;
        rec.fillFace.crFill = c.fill;
        rec.crShade = c.shade;
        ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, TRUE));
        EXPECT_EQ(Pixel(10, 10), c.expected) << std::hex << c.fill;
    }

    // Random kinds shade from their random colour.
    ObjectRecord& rec = theApp.m_pObjects[i];
    rec.fillFace.nFillKind = FILL_LIGHT_RANDOM;
    rec.crShade = CLR_NONE_VALUE;
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, TRUE));
    // The random colour takes the place of crFill and is shifted by the same 64.
    EXPECT_EQ(Pixel(10, 10), ShiftColor(FillPainter::RandomFillColour(rec.nId, FILL_LIGHT_RANDOM), 64));
}

// Loads the texture atlas before each test, so a failed load stops the test in SetUp instead of
// showing up as wrong pixels. TilePixel gives the colour expected at a canvas point when 40 x 40
// tiles repeat from the canvas origin; it needs coordinates of zero or more and a fill kind that
// has a tile.
class TextureFillTest : public FillsTest {
protected:
    void SetUp() override
    {
        FillsTest::SetUp();
        ASSERT_TRUE(m_textures.Load());
    }
    COLORREF TilePixel(int fillKind, int x, int y) const
    {
        return ToColorRef(m_textures.TileForFill(fillKind)->pixel(x % 40, y % 40));
    }
};

TEST_F(TextureFillTest, TextureTileStaysAlignedAfterAOnePixelMove)
{
    const int i = AddNode(SHAPE_POLYGON, 10, 10, 130, 90);
    theApp.m_pObjects[i].fillFace.nFillKind = 101 + 57;
    FillPainter fills(m_context);
    Quad apt;
    apt = BoxQuad(120, 80, 10, 10);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    // The points fall in different repeats of the tile: (47, 33) reads tile pixel (7, 33) and
    // (129, 89) reads (9, 9).
    for (POINT p : {POINT{10, 10}, POINT{47, 33}, POINT{129, 89}})
        EXPECT_EQ(Pixel(p.x, p.y), TilePixel(158, p.x, p.y)) << p.x << "," << p.y;
    // This crop lies inside the box both before and after the move, so it can be compared without
    // the edges getting in the way.
    const QImage before = m_canvas.copy(20, 20, 100, 60);

    ClearCanvas();
    apt = BoxQuad(120, 80, 11, 10);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(m_canvas.copy(20, 20, 100, 60), before) << "the texture stays on the canvas, not on the object";
    EXPECT_EQ(Pixel(10, 50), kKey);
    EXPECT_EQ(Pixel(130, 50), TilePixel(158, 130, 50));
}

TEST_F(TextureFillTest, TurnedTexturesAndMissingTiles)
{
    const int i = AddNode(SHAPE_POLYGON, 0, 0, 80, 80);
    theApp.m_pObjects[i].fillFace.nFillKind = 501 + 200;
    FillPainter fills(m_context);
    Quad apt;
    apt = BoxQuad(80, 80, 0, 0);
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    // The turned tile is the plain one a quarter turn clockwise.
    const QImage* plain = m_textures.TileForFill(101 + 200);
    // A clockwise quarter turn brings the plain tile's pixel (y, 39 - x) to (x, y): the top left
    // corner comes from the bottom left one, (0, 39).
    for (POINT p : {POINT{0, 0}, POINT{5, 31}, POINT{39, 2}})
        EXPECT_EQ(Pixel(p.x, p.y), ToColorRef(plain->pixel(p.y, 39 - p.x))) << p.x << "," << p.y;
    // The face of a solid's shaded side keeps its texture.
    ClearCanvas();
    ASSERT_TRUE(fills.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, TRUE));
    EXPECT_EQ(Pixel(5, 31), ToColorRef(plain->pixel(31, 34)));

    // With no tile to be had, a texture fill still reports success and paints plain white. The
    // context is copied so that the fixture's own one keeps its textures.
    TextureCache empty;
    FillContext noTextures = m_context;
    noTextures.pTextures = &empty;
    FillPainter white(noTextures);
    ClearCanvas();
    ASSERT_TRUE(white.FillNodePath(&m_dc, i, apt.data(), 4, FALSE, FALSE));
    EXPECT_EQ(CountPixels(0xFFFFFF, QRect(0, 0, 80, 80)), 80 * 80);
}

TEST(TextureCache, SlotsHoldPlainAndTurnedTiles)
{
    TextureCache cache;
    EXPECT_EQ(cache.Slot(0), nullptr);
    ASSERT_TRUE(cache.Load());
    QImage atlas(QStringLiteral(":/textures.png"));
    ASSERT_EQ(atlas.size(), QSize(800, 800));
    // QImage compares images of different formats as unequal, so the atlas is brought to the
    // format of the tiles first.
    atlas = atlas.convertToFormat(QImage::Format_RGB32);
    // The first and last tile of the top row, the first of the second row and the last of all:
    // tile 20 is cut at (0, 40) and tile 399 at (760, 760). Even slots hold the plain tiles and
    // the odd slot after each holds its turned copy.
    for (int t : {0, 19, 20, 399}) {
        const QImage* tile = cache.Slot(2 * t);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->size(), QSize(40, 40));
        EXPECT_EQ(*tile, atlas.copy((t % 20) * 40, (t / 20) * 40, 40, 40)) << t;
        EXPECT_EQ(cache.TileForFill(101 + t), tile);
        EXPECT_EQ(cache.TileForFill(501 + t), cache.Slot(2 * t + 1));
        EXPECT_EQ(cache.Slot(2 * t + 1)->pixel(39, 0), tile->pixel(0, 0)) << "turned clockwise";
    }
    EXPECT_EQ(cache.Slot(800), nullptr);
    EXPECT_EQ(cache.Slot(-1), nullptr);
    // Plain textures take kinds 101 to 500 and turned ones 501 to 900, so 100 and 901 are the
    // nearest kinds outside.
    EXPECT_EQ(cache.TileForFill(100), nullptr);
    EXPECT_EQ(cache.TileForFill(901), nullptr);
    EXPECT_EQ(cache.TileForFill(FILL_SOLID), nullptr);
}

// The view cuts its tiles when a paint first asks for one: whichever slot is asked first
// (one out of range too), every slot then holds what an eager load cuts, and a load of
// another atlas afterwards is not undone by the pending cut.
TEST(TextureCache, TilesCutOnFirstUseEqualThoseOfAnEagerLoad)
{
    TextureCache eager;
    ASSERT_TRUE(eager.Load());
    // The first and last valid slots and the nearest invalid index on either side.
    for (int first : {-1, 0, 799, 800}) {
        SCOPED_TRACE(first);
        TextureCache lazy;
        lazy.LoadOnFirstUse();
        (void)lazy.Slot(first);
        for (int slot = 0; slot < TextureCache::SLOT_COUNT; ++slot) {
            ASSERT_NE(lazy.Slot(slot), nullptr) << slot;
            ASSERT_EQ(*lazy.Slot(slot), *eager.Slot(slot)) << slot;
        }
    }
    QImage red(800, 800, QImage::Format_RGB32);
    red.fill(Qt::red);
    TextureCache reloaded;
    reloaded.LoadOnFirstUse();
    // An explicit load has to cancel the pending one; otherwise the first TileForFill would cut
    // the built-in atlas over the red tiles.
    ASSERT_TRUE(reloaded.Load(red));
    ASSERT_NE(reloaded.TileForFill(101), nullptr);
    EXPECT_EQ(reloaded.TileForFill(101)->pixel(0, 0), QColor(Qt::red).rgb());
}

TEST(TextureCache, AtlasTexturesAreDistinct)
{
    TextureCache cache;
    ASSERT_TRUE(cache.Load());
    // Comparing each tile with the later ones covers every pair once. Only the even slots are
    // read, as the odd ones are turned copies.
    for (int t = 0; t < TextureCache::TEXTURE_COUNT; ++t) {
        const QImage* tile = cache.Slot(2 * t);
        ASSERT_NE(tile, nullptr);
        // no two textures alike
        for (int u = t + 1; u < TextureCache::TEXTURE_COUNT; ++u)
            ASSERT_NE(*tile, *cache.Slot(2 * u)) << t << " and " << u;
    }
}

TEST(TextureCache, ASmallAtlasLeavesTheMissingSlotsEmpty)
{
    // Half the atlas height gives 10 rows of 20, so textures 0 to 199 exist and 200 is the first
    // one missing.
    QImage small(800, 400, QImage::Format_RGB32);
    small.fill(Qt::red);
    TextureCache cache;
    EXPECT_FALSE(cache.Load(small));
    EXPECT_NE(cache.Slot(2 * 199), nullptr);
    EXPECT_EQ(cache.Slot(2 * 200), nullptr);
    // The failed load of a null image also drops the tiles left by the load before it, while the
    // small atlas above kept the ones it could cut.
    EXPECT_FALSE(cache.Load(QImage()));
    EXPECT_EQ(cache.Slot(0), nullptr);
}
