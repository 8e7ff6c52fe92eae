/*
 * Runs the blur job by choosing a CFilter blur from nBokashiFil and limiting it with a mask.
 * RunBlurJob hands graded blurs to RunGradedBlur, which asks for a mask even when the selection
 * list is empty. Other blurs build a mask only when there are selections. A mask that cannot be
 * made ends the job with FALSE.
 */
#include "imaging/GazouJobs.h"

#include "graphics/Filter.h"

#include <algorithm>

int BlurWindow(int nStrength)
{
    // The window is odd and runs from 3 to 21: strength 4 gives 9, and 0 is raised to 1 and gives
    // 3.
    return 2 * std::clamp(nStrength, 1, 10) + 1;
}

int FrostedGlassAmount(int nStrength)
{
    const int k = BlurWindow(nStrength);
    // Strength 3 gives 7 and stays 7, while strength 4 gives 9 and becomes 18.
    return k > 7 ? 2 * k : k;
}

namespace {

constexpr int KIND_SMOOTH = 0;
constexpr int KIND_FROSTED = 1;
constexpr int KIND_MOTION = 2;
constexpr int KIND_RADIAL = 3;

BOOL RunGradedBlur(const DibBuffer& work, const GazouSettings& s, SelectionList& selections, DibBuffer& result)
{
    const DibBuffer mask = MakeGradedMask(selections, work.Width(), work.Height(), s.nBokashiHani == 0);
    if (mask.IsNull())
        return FALSE;
    switch (s.nBokashiFil) {
    case KIND_SMOOTH: return CFilter::GradedSmoothBlur(work, mask, result);
    case KIND_FROSTED: return CFilter::GradedFrostedGlass(result, work, mask);
    case KIND_MOTION: return CFilter::GradedMotionBlur(mask, result, work);
    default: return FALSE;
    }
}

} // namespace

BOOL RunBlurJob(const DibBuffer& work, const GazouSettings& s, SelectionList& selections, DibBuffer& result)
{
    if (work.IsNull())
        return FALSE;
    const bool radial = s.nBokashiFil == KIND_RADIAL;
    // Radial blur ignores the grading setting, because RunGradedBlur has no case for it and would
    // return FALSE.
    if (s.nBokashiGrade && !radial)
        return RunGradedBlur(work, s, selections, result);

    DibBuffer mask;
    const BOOL useMask = selections.nCount > 0 ? TRUE : FALSE;
    if (useMask) {
        mask = MakeBlurMask(selections, work.Width(), work.Height(), s.nBokashiHani == 0, radial);
        if (mask.IsNull())
            return FALSE;
    }
    const DibBuffer* pMask = useMask ? &mask : nullptr;
    const int k = BlurWindow(s.nBokashiPow);
    switch (s.nBokashiFil) {
    case KIND_SMOOTH:
        return CFilter::SmoothBlur(work, useMask, pMask, result, k);
    case KIND_FROSTED:
        return CFilter::FrostedGlass(work, useMask, pMask, result, FrostedGlassAmount(s.nBokashiPow));
    case KIND_MOTION:
        return CFilter::MotionBlur(pMask, result, useMask, work, k, 0);
    case KIND_RADIAL: {
        // The radial blur takes its length from nBokashiLen, so nBokashiPow has no effect on it.
        const POINT c = selections.Centre(work.Width(), work.Height());
        return CFilter::RadialBlur(work, useMask, pMask, result, s.nBokashiLen, c.x, c.y);
    }
    default:
        return FALSE;
    }
}
