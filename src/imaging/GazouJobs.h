// The ten jobs of the image-processing dialog as functions over images: each reads the
// work image and writes the result image through the editor's pixel filters with the
// arguments the job's settings give, and returns FALSE when nothing was computed (a
// filter or mask that failed, or a job with nothing to do). The work image is never
// changed here; the dialog applies a result by copying it.
#pragma once

#include "graphics/DibBuffer.h"
#include "imaging/GazouSelections.h"
#include "imaging/GazouSettings.h"

#include <QString>

// Job numbers as the radio buttons 10501.. order them.
enum GazouJob : int {
    JOB_TRIM = 0,
    JOB_BLUR = 1,
    JOB_REDUCE = 2,
    JOB_BRIGHTNESS = 3,
    JOB_COLOR = 4,
    JOB_GRADIENT = 5,
    JOB_EDGE = 6,
    JOB_PIXELATE = 7,
    JOB_DISTORT = 8,
    JOB_REPLACE = 9,
};

// The fill of the trimming: the key colour, or white without one.
COLORREF TrimFillColor(COLORREF crKey);

// Job 0: every pixel outside the union of the selections becomes the fill colour.
// FALSE without selections.
BOOL RunTrimJob(const DibBuffer& work, const SelectionList& selections, COLORREF crKey, DibBuffer& result);

// Job 1: the blur of the settings' kind, limited by the selections (graded, plain or
// none). The graded mask may write entry 0 of the list (see MakeGradedMask).
BOOL RunBlurJob(const DibBuffer& work, const GazouSettings& s, SelectionList& selections, DibBuffer& result);
// The window, amount and length of the blur strength 1..10: 2 x strength + 1, and the
// frosted glass's amount (doubled above 7).
int BlurWindow(int nStrength);
int FrostedGlassAmount(int nStrength);

// Jobs 2, 3, 4, 5 and 9: colour reduction, brightness, colour correction, gradient map
// and colour replacement. The 256-colour reduction goes through a GIF file in folder
// and keeps pixels of the key colour exact.
BOOL RunColorJob(int nJob, const DibBuffer& work, const GazouSettings& s, COLORREF crKey, const QString& folder,
                 DibBuffer& result);
BOOL ReduceTo256Colors(const DibBuffer& work, COLORREF crKey, const QString& folder, DibBuffer& result);

// Jobs 6, 7 and 8: edge, pixelation and distortion.
BOOL RunShapeJob(int nJob, const DibBuffer& work, const GazouSettings& s, const SelectionList& selections,
                 DibBuffer& result);

// Any job (the dialog's one entry).
BOOL RunGazouJob(const DibBuffer& work, const GazouSettings& s, SelectionList& selections, COLORREF crKey,
                 const QString& folder, DibBuffer& result);
