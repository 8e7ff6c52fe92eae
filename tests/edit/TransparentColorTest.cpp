// Picking an image object's transparent colour: the question for large many-coloured
// pictures and what each answer stores.
#include "DocumentTest.h"
#include "edit/TransparentColor.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

namespace {

// Drives PickTransparentColor with the question box and the busy signal replaced by counting
// lambdas, then reads the answer's effect from the node's record. Pick adds to the counters and
// does not reset them, so a test that calls it in a loop zeroes what it checks.
class TransparentColor : public DocumentTest {
protected:
    // An image node showing a w x h picture: a red square on a field of more than 256
    // greys and blues.
    static int ImageNode(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(x % 256, x % 256, y % 256));
        // The square is what a pick of RGB(250, 4, 3) must find: its squared distance to (255, 0,
        // 0) is 25 + 16 + 9 = 50, far nearer than any grey or blue of the field.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        const int i = AddBlankNode(1, 100, 100, w / 2, h / 2);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        // All bits set means no colour is chosen yet; RGB() leaves the top byte zero, so it cannot
        // produce this value.
        Rec(i).crTransparent = static_cast<COLORREF>(-1);
        return i;
    }

    int m_nAsked = 0;
    int m_nBusy = 0;
    BOOL Pick(int n, COLORREF c, int answer)
    {
        // The busy lambda ignores its flag, so m_nBusy shows how often it was called, not whether
        // on came before off.
        return PickTransparentColor(
            theApp, n, c, [this, answer] { ++m_nAsked; return answer; }, [this](bool) { ++m_nBusy; });
    }
};

TEST_F(TransparentColor, SmallOrFewColouredPicturesTakeTheNearestColourUnasked)
{
    // 390 pixels is not larger than the limit.
    for (const auto& [w, h] : {std::pair{40, 40}, std::pair{390, 400}, std::pair{400, 390}}) {
        const int n = ImageNode(w, h);
        m_nAsked = 0;
        // IDCANCEL would make the pick fail if the question were asked, so TRUE also shows that it
        // was not. Even the 40 x 40 picture has over 1500 colours: size alone spares it.
        EXPECT_TRUE(Pick(n, RGB(250, 4, 3), IDCANCEL));
        EXPECT_EQ(m_nAsked, 0) << w << "x" << h;
        EXPECT_EQ(Rec(n).crTransparent, RGB(255, 0, 0)) << w << "x" << h;
    }
}

TEST_F(TransparentColor, LargeManyColouredPictureAsksFirst)
{
    struct Case {
        int answer;
        BOOL bStored;
        bool bReduced;
    };
    // Cancel stores nothing, Yes stores the nearest colour and keeps the picture, and No replaces
    // the picture by a reduced one before storing.
    for (const Case& c : {Case{IDCANCEL, FALSE, false}, Case{IDYES, TRUE, false}, Case{IDNO, TRUE, true}}) {
        const int n = ImageNode(400, 400);
        const uint32_t before = Rec(n).pPicture;
        m_nAsked = 0;
        m_nBusy = 0;
        EXPECT_EQ(Pick(n, RGB(250, 4, 3), c.answer), c.bStored) << c.answer;
        EXPECT_EQ(m_nAsked, 1);
        EXPECT_EQ(m_nBusy, c.bReduced ? 2 : 0) << c.answer;
        EXPECT_EQ(Rec(n).pPicture != before, c.bReduced) << c.answer;
        if (c.bReduced) {
            EXPECT_EQ(theApp.GetPicture(Rec(n).pPicture)->StreamFormat(), Picture::Format::Gif);
            // Reduction to a GIF palette may shift the red, so only the presence of a colour is
            // checked.
            EXPECT_NE(Rec(n).crTransparent, static_cast<COLORREF>(-1));
        } else {
            EXPECT_EQ(Rec(n).crTransparent, c.bStored ? RGB(255, 0, 0) : static_cast<COLORREF>(-1)) << c.answer;
        }
    }
}

TEST_F(TransparentColor, AnImageWithATransparentColourIsNotAskedAgain)
{
    // The same size is asked about while no colour is set; here the old colour is simply replaced.
    const int n = ImageNode(400, 400);
    Rec(n).crTransparent = RGB(1, 2, 3);
    EXPECT_TRUE(Pick(n, RGB(250, 4, 3), IDCANCEL));
    EXPECT_EQ(m_nAsked, 0);
    EXPECT_EQ(Rec(n).crTransparent, RGB(255, 0, 0));
}

TEST_F(TransparentColor, OnlyImageNodes)
{
    const int n = AddBlankNode(2, 100, 100, 20, 20);
    EXPECT_FALSE(Pick(n, RGB(1, 2, 3), IDYES));
    EXPECT_FALSE(Pick(-1, RGB(1, 2, 3), IDYES));
    // The object count is one past the last valid index.
    EXPECT_FALSE(Pick(theApp.m_docHeader.nObjectCount, RGB(1, 2, 3), IDYES));
}

} // namespace
