/*
 * Checks that a job run from a GazouSettings gives, pixel for pixel, what a direct CFilter call
 * gives. A table pairs settings with the matching call, and one parameterised test runs its rows
 * through RunGazouJob without selections. The tests after it take jobs that have nothing to
 * compute, trimming, blurs limited by a mask, centres taken from selections, and the colour
 * reduction that leaves a file behind. Where the expected image comes from a filter, the
 * comparison tests how settings become arguments, not the filter's own output.
 */
#include "GazouTestSupport.h"
#include "TestSupport.h"

#include "graphics/Filter.h"
#include "imaging/GazouJobs.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Expected = std::function<BOOL(const DibBuffer& work, const DibBuffer* mask, DibBuffer& out)>;

// The numbers in set and in expected are written out separately and nothing ties them together, so
// a row has to be edited on both sides.
struct JobCase {
    // Also becomes part of the test's name, so it must stay unique once spaces are underscores and
    // hold no other punctuation.
    const char* name;
    std::function<void(GazouSettings&)> set;
    // The table test passes nullptr as the mask, and the rows leave that parameter unnamed.
    Expected expected;
};

// Built on the first call and then shared by the tests as a const reference. Its 64 x 48 size is
// what puts the image centre at 32, 24 in the table's distortion and radial blur rows; another
// size would need new centres there.
const DibBuffer& Work()
{
    static const DibBuffer work = GradedDib(64, 48);
    return work;
}

// Every job computes what its filter gives when called with the arguments the job's
// settings name.
class GazouJobTable : public IsolatedTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(GazouJobTable, ResultIsTheFilterWithTheSettingsArguments)
{
    const JobCase& c = GetParam();
    GazouSettings s;
    c.set(s);
    SelectionList selections;
    DibBuffer result;
    ASSERT_TRUE(RunGazouJob(Work(), s, selections, CLR_NONE_VALUE, TempPath(QString()), result)) << c.name;
    DibBuffer expected;
    ASSERT_TRUE(c.expected(Work(), nullptr, expected));
    EXPECT_TRUE(SamePixels(result, expected)) << c.name;
    // Guards the comparison above: if the job and the filter both returned the input untouched,
    // they would still match each other.
    EXPECT_FALSE(SamePixels(result, Work())) << c.name << " changed nothing";
}

// Some settings reach the filter converted. The strengths of the edge, smooth blur and motion blur
// rows become odd sizes, 2 * n + 1: an nEdgePow of 3 is passed as 7, an nBokashiPow of 2 as 5 and
// of 3 as 7. Others, such as the mosaic size 6 or the radial length 20, go through unchanged. With
// no selection, the centre is the middle of the image.
const JobCase JOB_CASES[] = {
    {"greyscale", [](GazouSettings& s) { s.nJob = JOB_REDUCE; s.nDelCol = 1; s.nGrayMin = 30; s.nGrayMax = 200; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::GrayScaleRange(w, o, 30, 200); }},
    {"brightness", [](GazouSettings& s) { s.nJob = JOB_BRIGHTNESS; s.nBright = -40; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::AdjustBrightness(w, o, -40); }},
    {"colour", [](GazouSettings& s) { s.nJob = JOB_COLOR; s.nColorR = 20; s.nColorG = -10; s.nColorB = 5; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::CorrectColor(w, o, 20, -10, 5); }},
    {"gradient", [](GazouSettings& s) { s.nJob = JOB_GRADIENT; s.nChangePos = 3; s.anGradePos = {40, 90, 200, 0, 0, 0}; s.acrGrade = {0, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), 0xFFFFFF, 0, 0, 0}; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) {
         // Must repeat the colours and positions set in the row's settings; the 3 passed last is
         // nChangePos.
         COLORREF colours[8] = {0, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), 0xFFFFFF, 0, 0, 0};
         const int positions[6] = {40, 90, 200, 0, 0, 0};
         return CFilter::GradientMap(o, w, colours, positions, 3);
     }},
    {"edge", [](GazouSettings& s) { s.nJob = JOB_EDGE; s.nEdge = 1; s.nEdgePow = 3; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::EdgeDetect(w, o, 7, 1); }},
    {"mosaic", [](GazouSettings& s) { s.nJob = JOB_PIXELATE; s.nPixelate = 0; s.nPixelateSize = 6; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::Mosaic(w, o, 6); }},
    {"bulge", [](GazouSettings& s) { s.nJob = JOB_DISTORT; s.nTwist = 0; s.nTwistPow = 40; s.nTwistOrg = 1; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::BulgePinch(w, o, 0, 40, 1, 32, 24); }},
    {"pinch", [](GazouSettings& s) { s.nJob = JOB_DISTORT; s.nTwist = 1; s.nTwistPow = 30; s.nTwistOrg = 0; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::BulgePinch(w, o, 1, 30, 0, 32, 24); }},
    {"ripple", [](GazouSettings& s) { s.nJob = JOB_DISTORT; s.nTwist = 2; s.nTwistPow = 9; s.nTwistAmp = 6; s.nTwistRange = 500; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { const POINT c{32, 24}; return CFilter::Ripple(o, w, 500, 9, 6, &c, 1); }},
    {"replace", [](GazouSettings& s) { s.nJob = JOB_REPLACE; s.nColChange = 0; s.crMae = RGB(0, 0, 0); s.crAto = RGB(9, 9, 9); },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::ReplaceColor(w, o, RGB(0, 0, 0), RGB(9, 9, 9)); }},
    {"replace all", [](GazouSettings& s) { s.nJob = JOB_REPLACE; s.nColChange = 1; s.crMae = RGB(0, 0, 200); s.crAto = RGB(9, 9, 9); s.crEtc = RGB(1, 2, 3); },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::ReplaceAllColors(w, o, RGB(0, 0, 200), RGB(9, 9, 9), RGB(1, 2, 3)); }},
    {"smooth blur", [](GazouSettings& s) { s.nJob = JOB_BLUR; s.nBokashiFil = 0; s.nBokashiPow = 2; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::SmoothBlur(w, FALSE, nullptr, o, 5); }},
    {"motion blur", [](GazouSettings& s) { s.nJob = JOB_BLUR; s.nBokashiFil = 2; s.nBokashiPow = 3; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::MotionBlur(nullptr, o, FALSE, w, 7, 0); }},
    {"radial blur", [](GazouSettings& s) { s.nJob = JOB_BLUR; s.nBokashiFil = 3; s.nBokashiLen = 20; },
     [](const DibBuffer& w, const DibBuffer*, DibBuffer& o) { return CFilter::RadialBlur(w, FALSE, nullptr, o, 20, 32, 24); }},
};

// GoogleTest accepts only letters, digits and underscores in a parameterised test's name, so
// "smooth blur" is registered as smooth_blur.
INSTANTIATE_TEST_SUITE_P(Jobs, GazouJobTable, ::testing::ValuesIn(JOB_CASES),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(GazouJobs, FrostedGlassAmountDoublesAboveSeven)
{
    // Each entry starts from 2 * strength + 1. Strengths 1 to 3 give 3, 5 and 7 as they are;
    // strength 4 gives 9, which is above seven and so doubles to 18, and strength 10 gives 21,
    // doubled to 42. The seven in the test's name is thus the amount before doubling, not the
    // strength.
    const int expected[10] = {3, 5, 7, 18, 22, 26, 30, 34, 38, 42};
    for (int strength = 1; strength <= 10; ++strength)
        EXPECT_EQ(FrostedGlassAmount(strength), expected[strength - 1]) << strength;
}

TEST(GazouJobs, NothingToComputeGivesNoResult)
{
    GazouSettings s;
    SelectionList none;
    // One buffer goes through all three refused jobs, so the IsNull check at the end shows that
    // none of them left an image in it.
    DibBuffer result;
    s.nJob = JOB_COLOR; // all three deltas 0
    EXPECT_FALSE(RunGazouJob(Work(), s, none, CLR_NONE_VALUE, QString(), result));
    s.nJob = JOB_TRIM; // no selection to keep
    EXPECT_FALSE(RunGazouJob(Work(), s, none, CLR_NONE_VALUE, QString(), result));
    s.nJob = JOB_BLUR;
    s.nBokashiFil = 7; // a stored kind outside 0..3
    EXPECT_FALSE(RunGazouJob(Work(), s, none, CLR_NONE_VALUE, QString(), result));
    EXPECT_TRUE(result.IsNull());
}

TEST(GazouJobs, TrimmingFillsOutsideTheSelectionsWithTheKeyOrWhite)
{
    SelectionList list;
    // Right and bottom are exclusive: 10 columns by 20 rows make the 200 pixels that keep their
    // colour, and the other 2872 are filled.
    list.Add(RECT{10, 10, 20, 30}, SEL_RECTANGLE);
    const DibBuffer work = PlainDib(64, 48, RGB(10, 20, 30));
    DibBuffer result;
    ASSERT_TRUE(RunTrimJob(work, list, CLR_NONE_VALUE, result));
    EXPECT_EQ(CountPixels(result, RGB(10, 20, 30)), 200);
    EXPECT_EQ(CountPixels(result, RGB(255, 255, 255)), 64 * 48 - 200);
    // The same buffer is passed again while it still holds the white-filled image, so the count
    // also shows that the earlier result is replaced.
    ASSERT_TRUE(RunTrimJob(work, list, RGB(0, 255, 0), result));
    EXPECT_EQ(CountPixels(result, RGB(0, 255, 0)), 64 * 48 - 200);
}

TEST(GazouJobs, BlurWithSelectionsChangesOnlyInside)
{
    SelectionList list;
    list.Add(RECT{8, 8, 24, 24}, SEL_RECTANGLE);
    GazouSettings s;
    s.nJob = JOB_BLUR;
    s.nBokashiPow = 2;
    DibBuffer result;
    ASSERT_TRUE(RunBlurJob(Work(), s, list, result));
    // The flags ask for a mask that selects the inside and uses the whole list, not just its first
    // entry.
    const DibBuffer mask = MakeBlurMask(list, 64, 48, true, false);
    DibBuffer expected;
    ASSERT_TRUE(CFilter::SmoothBlur(Work(), TRUE, &mask, expected, 5));
    EXPECT_TRUE(SamePixels(result, expected));
    // The point 40, 40 lies outside the 8 to 24 square. Checking it against the source directly
    // does not depend on MakeBlurMask, which the expected image shares with the test.
    EXPECT_EQ(result.Pixel(40, 40), Work().Pixel(40, 40));
}

TEST(GazouJobs, GradedBlurUsesTheGradedMask)
{
    GazouSettings s;
    s.nJob = JOB_BLUR;
    s.nBokashiGrade = 1;
    s.nBokashiFil = 0;
    SelectionList list;
    DibBuffer result;
    ASSERT_TRUE(RunBlurJob(Work(), s, list, result));
    // MakeGradedMask writes into entry 0 of the list it is given when nothing is selected, so the
    // expected mask starts from a fresh list and not from the one the job has already used.
    SelectionList again;
    const DibBuffer mask = MakeGradedMask(again, 64, 48, true);
    DibBuffer expected;
    ASSERT_TRUE(CFilter::GradedSmoothBlur(Work(), mask, expected));
    EXPECT_TRUE(SamePixels(result, expected));
}

TEST(GazouJobs, RippleCentresAreEverySelectionsCentreAndBulgeTheFirst)
{
    SelectionList list;
    list.Add(RECT{0, 0, 10, 10}, SEL_RECTANGLE);
    list.Add(RECT{30, 20, 50, 40}, SEL_RECTANGLE);
    list.Add(RECT{50, 0, 60, 8}, SEL_RECTANGLE);
    GazouSettings s;
    s.nJob = JOB_DISTORT;
    s.nTwist = 2;
    DibBuffer result, expected;
    ASSERT_TRUE(RunShapeJob(JOB_DISTORT, Work(), s, list, result));
    // Midpoints of the three rectangles: 30 to 50 and 20 to 40 give 40, 30, and 50 to 60 with 0 to
    // 8 give 55, 4. The order is that of the list.
    const POINT centres[3] = {{5, 5}, {40, 30}, {55, 4}};
    ASSERT_TRUE(CFilter::Ripple(expected, Work(), s.nTwistRange, s.nTwistPow, s.nTwistAmp, centres, 3));
    EXPECT_TRUE(SamePixels(result, expected));
    s.nTwist = 0;
    ASSERT_TRUE(RunShapeJob(JOB_DISTORT, Work(), s, list, result));
    // The list still holds three selections, yet only the first one's centre, 5, 5, is passed on.
    ASSERT_TRUE(CFilter::BulgePinch(Work(), expected, 0, s.nTwistPow, s.nTwistOrg, 5, 5));
    EXPECT_TRUE(SamePixels(result, expected));
}

class GazouJobFiles : public IsolatedTest {};

TEST_F(GazouJobFiles, ReductionTo256ColoursKeepsKeyPixelsExact)
{
    DibBuffer work = GradedDib(64, 48);
    const COLORREF key = RGB(12, 200, 77);
    // Fills one whole row with the key, 64 pixels. Finding exactly 64 afterwards means that no key
    // pixel was moved to a nearby palette colour and that no other pixel became the key.
    for (int x = 0; x < 64; ++x)
        work.SetPixel(x, 20, PixelOf(key));
    DibBuffer result;
    ASSERT_TRUE(ReduceTo256Colors(work, key, TempPath(QString()), result));
    EXPECT_EQ(CountPixels(result, key), 64);
    EXPECT_TRUE(QFileInfo::exists(TempPath(QStringLiteral("temp.gif"))));
    EXPECT_FALSE(ReduceTo256Colors(work, key, QString(), result)); // no folder
}

} // namespace
