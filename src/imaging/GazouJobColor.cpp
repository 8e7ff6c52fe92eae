/*
 * Runs the jobs that change colours. RunColorJob picks the job, usually as a single CFilter call.
 * ReduceTo256Colors instead saves the work image as a GIF and loads it back, so that the format's
 * palette limits the colours. KeepKeyPixels then compares the reduced image with the work image to
 * repair the key colour.
 */
#include "imaging/GazouJobs.h"

#include "graphics/Filter.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "imaging/GazouImages.h"

namespace {

// COLORREF holds red in its low byte, while a pixel holds blue there. RGB(0x10, 0x20, 0x30)
// becomes 0x102030, which can be compared with a pixel whose top byte is masked off.
uint32_t PixelOf(COLORREF c)
{
    return static_cast<uint32_t>(GetRValue(c)) << 16 | static_cast<uint32_t>(GetGValue(c)) << 8 |
           static_cast<uint32_t>(GetBValue(c));
}

// Pixels of the key colour in the work image keep it exactly; other pixels that the
// palette moved onto the key are moved off it, so that they do not turn transparent.
void KeepKeyPixels(const DibBuffer& work, DibBuffer& result, COLORREF crKey)
{
    if (crKey == CLR_NONE_VALUE || !work.SameShape(result))
        return;
    const uint32_t key = PixelOf(crKey);
    // Flipping one bit of green moves the colour by exactly 8 and stays within a byte: 0 becomes 8
    // and 255 becomes 247.
    const uint32_t moved = PixelOf(RGB(GetRValue(crKey), GetGValue(crKey) ^ 8, GetBValue(crKey)));
    for (int y = 0; y < work.Height(); ++y)
        for (int x = 0; x < work.Width(); ++x) {
            const bool wasKey = (work.Pixel(x, y) & 0xFFFFFF) == key;
            const bool isKey = (result.Pixel(x, y) & 0xFFFFFF) == key;
            const uint32_t top = result.Pixel(x, y) & 0xFF000000u;
            if (wasKey)
                result.SetPixel(x, y, top | key);
            else if (isKey)
                result.SetPixel(x, y, top | moved);
        }
}

} // namespace

BOOL ReduceTo256Colors(const DibBuffer& work, COLORREF crKey, const QString& folder, DibBuffer& result)
{
    if (folder.isEmpty() || work.IsNull())
        return FALSE;
    // Saving and loading share this fixed name, so two reductions in the same folder must not
    // overlap.
    const QString path = folder + QStringLiteral("/temp.gif");
    const QImage image = DibToImage(work);
    if (!SaveBitmapAsImage(path, image, image.width(), image.height(), QStringLiteral("gif"), 100, FALSE))
        return FALSE;
    int width = 0, height = 0;
    const PicturePtr picture = LoadJpegFile(path, width, height);
    // The sizes must match, because KeepKeyPixels compares the two images at the same coordinates.
    if (!picture || width != work.Width() || height != work.Height())
        return FALSE;
    // No key is passed here, since KeepKeyPixels restores it from the work image.
    DibBuffer reduced = RenderWorkImage(picture.get(), CLR_NONE_VALUE);
    if (reduced.IsNull())
        return FALSE;
    KeepKeyPixels(work, reduced, crKey);
    // The result is assigned only after every step has worked, so a failed reduction leaves it as
    // it was.
    result = std::move(reduced);
    return TRUE;
}

BOOL RunColorJob(int nJob, const DibBuffer& work, const GazouSettings& s, COLORREF crKey, const QString& folder,
                 DibBuffer& result)
{
    if (work.IsNull())
        return FALSE;
    switch (nJob) {
    case JOB_REDUCE:
        if (s.nDelCol == 0)
            return ReduceTo256Colors(work, crKey, folder, result);
        return CFilter::GrayScaleRange(work, result, s.nGrayMin, s.nGrayMax);
    case JOB_BRIGHTNESS:
        return CFilter::AdjustBrightness(work, result, s.nBright);
    case JOB_COLOR:
        // Three zero corrections would change nothing, so the job reports that nothing was
        // computed.
        if (s.nColorR == 0 && s.nColorG == 0 && s.nColorB == 0)
            return FALSE;
        return CFilter::CorrectColor(work, result, s.nColorR, s.nColorG, s.nColorB);
    case JOB_GRADIENT: {
        if (s.nChangePos < 2)
            return FALSE;
        // The settings are const, so the filter gets a writable pointer to a local copy of the
        // colours.
        auto colours = s.acrGrade;
        return CFilter::GradientMap(result, work, colours.data(), s.anGradePos.data(), s.nChangePos);
    }
    case JOB_REPLACE:
        if (s.nColChange == 0)
            return CFilter::ReplaceColor(work, result, s.crMae, s.crAto);
        return CFilter::ReplaceAllColors(work, result, s.crMae, s.crAto, s.crEtc);
    default:
        return FALSE;
    }
}
