// What the canvas shows after an edit in the pattern groups: the side dented through
// "辺" leaves the old line, and the hook appears at the corners once "模様付加" is on.
// The selection's marks are left out of the pictures looked at.
#include "GroupFixture.h"

namespace {

class PatternPixelsTest : public GroupFixture {
protected:
    void SetUp() override
    {
        GroupFixture::SetUp();
        Resize(600, 400);
        // A 200 x 100 rectangle centred on (250, 200) with a red outline and no fill.
        m_n = AddNode(2, 250, 200, 100, 50);
        AsInserted(m_n);
        Rec(m_n).crLine = RGB(255, 0, 0);
        Rec(m_n).nLineWidth = 1;
        Work(m_n).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = m_n;
    }
    // Pixels of the colour in the document box [x0, x1] x [y0, y1], drawn without the
    // selection's marks.
    int Count(QRgb colour, int x0, int y0, int x1, int y1)
    {
        const int nSide = m_view->m_nSelEdge;
        Work(m_n).bSelected = FALSE;
        m_view->m_nSelEdge = -1;
        const QImage& image = Back();
        Work(m_n).bSelected = TRUE;
        m_view->m_nSelEdge = nSide;
        const QPoint a = ClientOf(x0, y0);
        const QPoint b = ClientOf(x1, y1);
        int n = 0;
        for (int y = a.y(); y <= b.y(); ++y)
            for (int x = a.x(); x <= b.x(); ++x)
                n += image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }
    int m_n = -1;
};

TEST_F(PatternPixelsTest, ADentedTopSideLeavesTheMiddleOfTheOldTopEdge)
{
    const QRgb red = qRgb(255, 0, 0);
    ASSERT_GT(Count(red, 245, 148, 255, 152), 0);
    m_view->m_nSelEdge = 0;
    m_view->UpdatePropertyPane(TRUE);
    Type("辺", "ヘコミ率", "50");
    ASSERT_EQ(Rec(m_n).aEdge[0].nDent, 50);
    EXPECT_EQ(Count(red, 245, 146, 255, 154), 0);
    // The other sides stay where they were.
    EXPECT_GT(Count(red, 245, 248, 255, 252), 0);
}

TEST_F(PatternPixelsTest, TheHookAppearsAtTheCornersOnceThePatternIsOn)
{
    ObjectRecord& o = Rec(m_n);
    o.bPattern = 0;
    o.nPatternKind = 0;
    o.nPatternWidth = 50;
    o.nPatternInner = 50;
    o.nPatternStartOuter = 50;
    o.nPatternHeight = 50;
    o.nPatternDistance = 20;
    o.fillPattern.nFillKind = FILL_SOLID;
    o.fillPattern.crFill = RGB(0, 0, 255);
    const QRgb blue = qRgb(0, 0, 255);
    // The top left corner at (150, 150) and the bottom right one at (350, 250).
    ASSERT_EQ(Count(blue, 120, 120, 190, 190), 0);
    m_view->UpdatePropertyPane(TRUE);
    Choose("角模様", "模様付加", "する");
    ASSERT_EQ(Rec(m_n).bPattern, 1);
    EXPECT_GT(Count(blue, 120, 120, 190, 190), 20);
    EXPECT_GT(Count(blue, 310, 210, 380, 280), 20);
    // The middle of the node stays clear.
    EXPECT_EQ(Count(blue, 230, 190, 270, 210), 0);
}

} // namespace
