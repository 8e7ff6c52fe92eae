/*
 * Runs edge detection, pixelation and distortion by turning the settings into CFilter calls. The
 * selections do not mask the result here; only distortion reads them, to place its centres. It
 * passes one common centre when nTwist is 0 or 1, and the list from RippleCentres for other
 * values.
 */
#include "imaging/GazouJobs.h"

#include "graphics/Filter.h"

#include <algorithm>
#include <vector>

namespace {

// The ripple's centres: every selection's centre in list order, or the image centre.
std::vector<POINT> RippleCentres(const SelectionList& selections, int width, int height)
{
    std::vector<POINT> centres;
    for (int i = 0; i < selections.nCount; ++i) {
        const RECT& rc = selections.rects[static_cast<size_t>(i)];
        // Integer division drops the half: edges 10 and 21 give 15.
        centres.push_back(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    }
    // This keeps the list from being empty, so the ripple has at least one centre.
    if (centres.empty())
        centres.push_back(POINT{width / 2, height / 2});
    return centres;
}

} // namespace

BOOL RunShapeJob(int nJob, const DibBuffer& work, const GazouSettings& s, const SelectionList& selections,
                 DibBuffer& result)
{
    if (work.IsNull())
        return FALSE;
    switch (nJob) {
    case JOB_EDGE:
        // The strength is held to 1..10 and gives an odd size from 3 to 21, so 5 gives 11.
        return CFilter::EdgeDetect(work, result, 2 * std::clamp(s.nEdgePow, 1, 10) + 1, s.nEdge);
    case JOB_PIXELATE:
        if (s.nPixelate == 0)
            return CFilter::Mosaic(work, result, s.nPixelateSize);
        return CFilter::Crystal(s.nPixelateSize, work, result);
    case JOB_DISTORT: {
        if (s.nTwist == 0 || s.nTwist == 1) {
            const POINT c = selections.Centre(work.Width(), work.Height());
            return CFilter::BulgePinch(work, result, s.nTwist, s.nTwistPow, s.nTwistOrg, c.x, c.y);
        }
        const std::vector<POINT> centres = RippleCentres(selections, work.Width(), work.Height());
        return CFilter::Ripple(result, work, s.nTwistRange, s.nTwistPow, s.nTwistAmp, centres.data(),
                               static_cast<int>(centres.size()));
    }
    default:
        return FALSE;
    }
}
