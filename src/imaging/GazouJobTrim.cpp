/*
 * Holds the trimming job and the dispatcher that sends nJob to the trimming, blur, shape or colour
 * function. Job numbers without a case go to RunColorJob, which returns FALSE for those it does
 * not know.
 */
#include "imaging/GazouJobs.h"

#include "graphics/Filter.h"

COLORREF TrimFillColor(COLORREF crKey)
{
    return crKey == CLR_NONE_VALUE ? RGB(255, 255, 255) : crKey;
}

BOOL RunTrimJob(const DibBuffer& work, const SelectionList& selections, COLORREF crKey, DibBuffer& result)
{
    // With no selection every pixel would count as outside, so an empty list stops the job before
    // the fill.
    if (selections.nCount == 0 || work.IsNull())
        return FALSE;
    const DibBuffer mask = MakeSelectionMask(selections, work.Width(), work.Height());
    if (mask.IsNull())
        return FALSE;
    return CFilter::FillOutsideMask(result, work, mask, TrimFillColor(crKey));
}

BOOL RunGazouJob(const DibBuffer& work, const GazouSettings& s, SelectionList& selections, COLORREF crKey,
                 const QString& folder, DibBuffer& result)
{
    switch (s.nJob) {
    case JOB_TRIM:
        return RunTrimJob(work, selections, crKey, result);
    case JOB_BLUR:
        return RunBlurJob(work, s, selections, result);
    case JOB_EDGE:
    case JOB_PIXELATE:
    case JOB_DISTORT:
        return RunShapeJob(s.nJob, work, s, selections, result);
    default:
        return RunColorJob(s.nJob, work, s, crKey, folder, result);
    }
}
