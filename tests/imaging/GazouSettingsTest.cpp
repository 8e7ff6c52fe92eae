/*
 * Checks how GazouSettings travels to and from the profile section GazouDlg, and what the gradient
 * presets do to it. Read supplies defaults for missing keys and brings stored numbers into range;
 * Write stores some fields in a shifted form that Read undoes.
 */
#include "TestSupport.h"

#include "imaging/GazouSettings.h"
#include "platform/Profile.h"

#include <gtest/gtest.h>

namespace {

class GazouSettingsTest : public IsolatedTest {};

TEST_F(GazouSettingsTest, MissingKeysGiveTheDefaults)
{
    GazouSettings s;
    s.Read();
    EXPECT_EQ(s.nTopCnt, 3);
    EXPECT_EQ(s.nJob, 0);
    EXPECT_EQ(s.nBokashiPow, 2);
    EXPECT_EQ(s.nBokashiLen, 2);
    EXPECT_EQ(s.nChangePos, 2);
    EXPECT_EQ(s.nTwistOrg, 1);
    EXPECT_EQ(s.nColChange, 1);
    EXPECT_EQ(s.nGrayMax, 255);
    EXPECT_EQ(s.nBright, 0);
    EXPECT_EQ(s.nPixelateSize, 7);
    EXPECT_EQ(s.nTwistRange, 100);
    EXPECT_EQ(s.anGradePos[5], 128);
    EXPECT_EQ(s.acrGrade[0], 0u);
    // A COLORREF keeps red in its lowest byte, so 255 is pure red.
    EXPECT_EQ(s.acrGrade[1], 255u);
    EXPECT_EQ(s.acrGrade[7], 0xFFFFFFu);
    EXPECT_EQ(s.crMae, 0xFFFFFFu);
}

TEST_F(GazouSettingsTest, StoredValuesAreBroughtIntoTheirControlsRanges)
{
    const std::pair<const char*, int> stored[] = {{"TopCnt", 500}, {"Job", 12},      {"BokashiPow", 0},
                                                  {"BokashiLen", 1000}, {"ChangePos", 9}, {"BokashiHani", 5},
                                                  {"Bright", 900},  {"Edge", 7},       {"TwistRange", 1},
                                                  {"SelShape", -3}};
    // Writes to the profile directly, because the values have to reach Read out of range. Most end
    // at the nearest limit, such as 500 at 80 or 1 at 10, but job 12 falls back to 0.
    for (const auto& [key, value] : stored)
        Profile::WriteInt(QStringLiteral("GazouDlg"), QString::fromLatin1(key), value);
    GazouSettings s;
    s.Read();
    EXPECT_EQ(s.nTopCnt, 80);
    EXPECT_EQ(s.nJob, 0); // as the radio button of job 0 shows
    EXPECT_EQ(s.nBokashiPow, 1);
    EXPECT_EQ(s.nBokashiLen, 100);
    EXPECT_EQ(s.nChangePos, 6);
    EXPECT_EQ(s.nBokashiHani, 1);
    EXPECT_EQ(s.nBright, 127);
    EXPECT_EQ(s.nEdge, 2);
    EXPECT_EQ(s.nTwistRange, 10);
    EXPECT_EQ(s.nSelShape, 0);
}

TEST_F(GazouSettingsTest, BrightnessAndColoursAreStoredWith127Added)
{
    GazouSettings s;
    s.nBright = -127;
    s.nColorR = 5;
    s.acrGrade[2] = RGB(1, 2, 3);
    s.crEtc = CLR_NONE_VALUE;
    s.Write();
    // The stored value is -127 + 127 = 0. The fallback of -1 keeps a missing key from passing as
    // that 0.
    EXPECT_EQ(Profile::GetInt(QStringLiteral("GazouDlg"), QStringLiteral("Bright"), -1), 0);
    EXPECT_EQ(Profile::GetInt(QStringLiteral("GazouDlg"), QStringLiteral("ColorR"), -1), 132);
    // Palette colours are stored unshifted as decimal text under one-based keys, so index 2 is
    // Grade3: 1 + 2 * 256 + 3 * 65536 = 197121.
    EXPECT_EQ(Profile::GetString(QStringLiteral("GazouDlg"), QStringLiteral("Grade3")), QStringLiteral("197121"));
    EXPECT_EQ(Profile::GetString(QStringLiteral("GazouDlg"), QStringLiteral("EtcCol")), QStringLiteral("-1"));
    GazouSettings back;
    back.Read();
    EXPECT_EQ(back.nBright, -127);
    EXPECT_EQ(back.nColorR, 5);
    EXPECT_EQ(back.acrGrade[2], RGB(1, 2, 3));
}

TEST(GazouPresets, EachItemSetsWhatItsNameSays)
{
    // The presets run one after another on the same settings, so their order matters. Item 2
    // inverts each channel, 255 - 1 = 254, and item 3 then reverses the palette: the inverted
    // first colour moves to index 7, and the inverted last one, 255 - 250 = 5, to index 0.
    GazouSettings s;
    s.acrGrade = {RGB(1, 2, 3), 2, 3, 4, 5, 6, 7, RGB(250, 251, 252)};
    ApplyGradePreset(s, 0); // the blank item
    EXPECT_EQ(s.acrGrade[0], RGB(1, 2, 3));
    ApplyGradePreset(s, 1);
    // Six evenly spaced positions, multiples of 36.
    EXPECT_EQ(s.anGradePos, (std::array<int, 6>{36, 72, 108, 144, 180, 216}));
    ApplyGradePreset(s, 2);
    EXPECT_EQ(s.acrGrade[0], RGB(254, 253, 252));
    ApplyGradePreset(s, 3);
    EXPECT_EQ(s.acrGrade[7], RGB(254, 253, 252));
    EXPECT_EQ(s.acrGrade[0], RGB(5, 4, 3));
    ApplyGradePreset(s, 4);
    EXPECT_EQ(s.acrGrade[2], RGB(255, 0, 255)); // magenta third
    EXPECT_EQ(s.acrGrade[6], RGB(128, 0, 255)); // violet seventh
    ApplyGradePreset(s, 5);
    EXPECT_EQ(s.acrGrade[7], RGB(255, 231, 255));
}

} // namespace
