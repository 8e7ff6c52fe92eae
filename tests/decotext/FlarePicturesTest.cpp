// The flares of the gallery: 27 pictures of 113 x 113 pixels, 24-bit, light on black,
// and the key on white that an inserted flare holds.
#include "decotext/FlarePictures.h"

#include <gtest/gtest.h>

namespace {

TEST(FlarePicturesTest, TwentySevenLightsOnBlackWithoutPureWhite)
{
    for (int n = 0; n < FLARE_COUNT; ++n) {
        const QImage flare = FlarePicture(n);
        ASSERT_EQ(flare.size(), QSize(FLARE_SIDE, FLARE_SIDE)) << n;
        EXPECT_EQ(flare.depth(), 24) << n;
        EXPECT_EQ(flare.pixel(0, 0) & 0xFFFFFFu, 0u) << n;
        EXPECT_EQ(flare.pixel(FLARE_SIDE - 1, FLARE_SIDE - 1) & 0xFFFFFFu, 0u) << n;
        // The centre must be bright, yet the scan below allows no pixel of 0xFFFFFF: KeyOnWhite
        // makes exactly that colour see-through, so a pure white pixel in a flare would become a
        // hole in its brightest part.
        EXPECT_GT(qGray(flare.pixel(FLARE_SIDE / 2, FLARE_SIDE / 2)), 200) << n;
        int nWhite = 0;
        for (int y = 0; y < FLARE_SIDE; ++y)
            for (int x = 0; x < FLARE_SIDE; ++x)
                nWhite += (flare.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        EXPECT_EQ(nWhite, 0) << n;
        // The remainder pairs the last flare with the first. Only neighbours are compared, so two
        // equal flares further apart would pass.
        EXPECT_NE(FlarePicture(n), FlarePicture((n + 1) % FLARE_COUNT)) << n;
    }
    EXPECT_TRUE(FlarePicture(-1).isNull());
    EXPECT_TRUE(FlarePicture(FLARE_COUNT).isNull());
}

TEST(FlarePicturesTest, PureWhiteBecomesSeeThroughAndNothingElse)
{
    QImage picture(3, 1, QImage::Format_RGB888);
    picture.setPixel(0, 0, qRgb(255, 255, 255));
    // One step below white in blue alone: the key has to match exactly, without a tolerance, and
    // leave this pixel opaque with its colour unchanged.
    picture.setPixel(1, 0, qRgb(255, 255, 254));
    picture.setPixel(2, 0, qRgb(0, 0, 0));
    const QImage keyed = KeyOnWhite(picture);
    ASSERT_EQ(keyed.size(), picture.size());
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(keyed.pixel(1, 0), qRgba(255, 255, 254, 255));
    EXPECT_EQ(keyed.pixel(2, 0), qRgba(0, 0, 0, 255));
    EXPECT_TRUE(KeyOnWhite(QImage()).isNull());
}

} // namespace
