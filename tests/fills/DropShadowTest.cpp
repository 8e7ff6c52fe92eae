// Hard and soft drop shadows and the text shadow.
#include "FillsTestSupport.h"

#include "graphics/DropShadow.h"
#include "graphics/ObjectBounds.h"

namespace {

constexpr COLORREF kShadow = 0x404040;

class DropShadowTest : public FillsTest {
protected:
    // A filled node from (100, 100) to (200, 180) with a shadow; its outline as a polygon.
    int AddShadowedNode()
    {
        const int i = AddNode(SHAPE_POLYGON, 100, 100, 200, 180);
        ObjectRecord& rec = theApp.m_pObjects[i];
        rec.crShadow = kShadow;
        rec.nShadowDx = 5;
        rec.nShadowDy = 5;
        rec.nShadowSize = 100;
        m_outline = BoxQuad(100, 80, 100, 100);
        return i;
    }
    BOOL Draw(int i)
    {
        const RECT box = GetObjectBoundRect(i);
        DropShadow shadow(m_shadow1, m_shadow2, m_shadow4);
        return shadow.DrawShadow(&m_dc, m_outline.data(), i, box.left, box.top, box.right - box.left, box.bottom - box.top,
                                 4, 4);
    }
    Quad m_outline;
    WorkBitmapPair m_shadow1, m_shadow2, m_shadow4;
};

} // namespace

TEST_F(DropShadowTest, HardShadowIsTheOutlineMovedByTheOffset)
{
    const int i = AddShadowedNode();
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(Pixel(150, 140), kShadow);
    EXPECT_EQ(Pixel(203, 183), kShadow) << "moved 5 right and down";
    EXPECT_EQ(Pixel(106, 106), kShadow);
    EXPECT_EQ(Pixel(103, 103), kKey) << "the original corner is not in the shadow";
    EXPECT_EQ(Pixel(207, 150), kKey);
    EXPECT_EQ(Pixel(150, 187), kKey);

    // At zoom 2 the offset is 10 drawing pixels.
    ClearCanvas();
    theApp.m_docHeader.fZoom = 2.0f;
    theApp.m_pObjects[i].xCenter = 75;
    theApp.m_pObjects[i].yCenter = 70;
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(Pixel(208, 188), kShadow);
    EXPECT_EQ(Pixel(108, 108), kKey);
    EXPECT_EQ(Pixel(111, 111), kShadow);
}

TEST_F(DropShadowTest, ShadowSizeScalesAboutTheCentre)
{
    const int i = AddShadowedNode();
    ObjectRecord& rec = theApp.m_pObjects[i];
    rec.nShadowDx = rec.nShadowDy = 0;
    rec.nShadowSize = 50; // the outline halves about (150, 140): 125..175 by 120..160
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(Pixel(127, 122), kShadow);
    EXPECT_EQ(Pixel(173, 158), kShadow);
    EXPECT_EQ(Pixel(122, 140), kKey);
    EXPECT_EQ(Pixel(150, 163), kKey);
}

TEST_F(DropShadowTest, UnfilledNodeCastsItsLineOnly)
{
    const int i = AddShadowedNode();
    ObjectRecord& rec = theApp.m_pObjects[i];
    rec.fillFace.nFillKind = FILL_NONE;
    rec.crLine = 0x0000FF;
    rec.nLineWidth = 3;
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(Pixel(150, 140), kKey) << "no fill, no filled shadow";
    EXPECT_EQ(Pixel(150, 105), kShadow) << "the top line moved down by 5";
    EXPECT_EQ(Pixel(205, 140), kShadow);
}

TEST_F(DropShadowTest, BackdropColour)
{
    struct Case {
        COLORREF shadow, backdrop;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x000000}, {0xF0A191, 0x000000}, {0xF116BF, 0x000000}, {0xF0A190, 0xFFFFFF},
        {0xF116C0, 0xFFFFFF}, {0x000000, 0xFFFFFF}, {0x404040, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DropShadow::BackdropColour(c.shadow), c.backdrop) << std::hex << c.shadow;
}

TEST_F(DropShadowTest, SoftShadowBlursOnlyAlongTheOutline)
{
    const int i = AddShadowedNode();
    theApp.m_pObjects[i].anParam[27] = 3;
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(Pixel(155, 145), kShadow) << "the inside keeps the shadow colour";
    EXPECT_EQ(Pixel(60, 60), kKey) << "far outside stays as it was";
    EXPECT_EQ(Pixel(250, 240), kKey);
    // On the edge the shadow fades into what lay beneath.
    const COLORREF edge = Pixel(205, 145);
    EXPECT_NE(edge, kShadow);
    EXPECT_NE(edge, kKey);
    EXPECT_GT(GetGValue(edge), GetRValue(edge)) << "mixed with the green beneath";

    // A range above 10 behaves as 10.
    const QImage ten = [&] {
        ClearCanvas();
        theApp.m_pObjects[i].anParam[27] = 10;
        EXPECT_TRUE(Draw(i));
        return m_canvas.copy();
    }();
    ClearCanvas();
    theApp.m_pObjects[i].anParam[27] = 20;
    ASSERT_TRUE(Draw(i));
    EXPECT_EQ(m_canvas, ten);
}

TEST_F(DropShadowTest, SoftShadowIsWorkedOutOnlyWhereItCanShow)
{
    // A shadow a thousand times the size of its node, as a damaged file can ask: the work
    // bitmaps cover the 400 x 400 canvas and the blur's margin, not the 100000-pixel
    // shadow, and the canvas under the shadow is covered.
    const int i = AddShadowedNode();
    theApp.m_pObjects[i].anParam[27] = 3;
    theApp.m_pObjects[i].nShadowSize = 100000;
    ASSERT_TRUE(Draw(i));
    for (const WorkBitmapPair* work : {&m_shadow1, &m_shadow2, &m_shadow4}) {
        ASSERT_NE(work->Bitmap(), nullptr);
        EXPECT_LE(work->Bitmap()->width(), 400 + 64);
        EXPECT_LE(work->Bitmap()->height(), 400 + 64);
    }
    EXPECT_EQ(Pixel(200, 200), kShadow);
}

TEST_F(DropShadowTest, PartOfASoftShadowIsPaintedAsTheWholeOfIt)
{
    const int i = AddShadowedNode();
    theApp.m_pObjects[i].anParam[27] = 4;
    ASSERT_TRUE(Draw(i));

    // The same shadow on a 70 x 90 device that shows canvas pixels (163, 121) onwards:
    // the corner, the edges and the inside alike.
    QImage part(70, 90, QImage::Format_RGB32);
    part.fill(QColor(GetRValue(kKey), GetGValue(kKey), GetBValue(kKey)));
    {
        QPainter dc(&part);
        dc.translate(-163, -121);
        const RECT box = GetObjectBoundRect(i);
        DropShadow shadow(m_shadow1, m_shadow2, m_shadow4);
        ASSERT_TRUE(shadow.DrawShadow(&dc, m_outline.data(), i, box.left, box.top, box.right - box.left,
                                      box.bottom - box.top, 4, 4));
    }
    EXPECT_EQ(part, m_canvas.copy(163, 121, 70, 90));
}

TEST_F(DropShadowTest, TextShadowMovesTheTextAndLeavesTheRecord)
{
    const int i = AddShadowedNode();
    ObjectRecord& rec = theApp.m_pObjects[i];
    rec.fillFace.nFillKind = FILL_NONE;
    rec.crLine = CLR_NONE_VALUE;
    rec.crText = 0x112233;
    rec.nShadowDx = 7;
    rec.nShadowDy = -3;
    int calls = 0;
    DropShadow shadow(m_shadow1, m_shadow2, m_shadow4, [&](QPainter* pDC, int nIndex, const TextCast& cast) {
        ++calls;
        EXPECT_EQ(pDC, &m_dc);
        EXPECT_EQ(nIndex, i);
        // The text is drawn in the shadow colour about the centre (157, 137).
        EXPECT_EQ(cast.crText, kShadow);
        EXPECT_EQ(theApp.m_pObjects[nIndex].xCenter + cast.dx, 157);
        EXPECT_EQ(theApp.m_pObjects[nIndex].yCenter + cast.dy, 137);
        // The record itself is only read.
        EXPECT_EQ(theApp.m_pObjects[nIndex].crText, 0x112233u);
        EXPECT_EQ(theApp.m_pObjects[nIndex].xCenter, 150);
    });
    EXPECT_FALSE(shadow.DrawShadow(&m_dc, m_outline.data(), i, 0, 0, 100, 100, 4, 4));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rec.crText, 0x112233u);
    EXPECT_EQ(rec.xCenter, 150);
    EXPECT_EQ(rec.yCenter, 140);
    EXPECT_EQ(CountPixels(kKey, QRect(0, 0, 400, 400)), 400 * 400);
}
