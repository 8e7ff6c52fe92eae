// The editor's own pixel filters. They work on the bits of DibBuffer images in the three
// depths the editor accepts (16 bits in 5-6-5 layout, 24 and 32 bits), optionally
// restricted by a selection mask (an image of the same shape in which pure red marks
// the pixels to process) or steered by a graded mask (ten key colours, one per strength
// step).
//
// Every filter reads its source (and mask or second image), computes a full output
// and then replaces the destination with it; source and destination may be the same
// buffer. The destination takes the source's width, height and depth. The 32-bit
// fourth byte of every result pixel is that of the (first) source. A filter returns
// TRUE when it wrote the destination and FALSE, with the destination untouched, when
// its working memory could not be had or its images cannot be used together (a null
// source, or a mask or second image of another shape). No filter shows a message or
// throws.
//
// The object holds no data: every operation is static. The application keeps one
// instance, as its callers expect one to exist.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

class CFilter {
public:
    CFilter() = default;
    ~CFilter() = default;

    // 5-6-5 level tables: entry i = round(i x 255 / 31) and round(i x 255 / 63).
    static const int Level5Table[32];
    static const int Level6Table[64];

    // Frame and shared conversions.
    static COLORREF ToDisplayColor16(COLORREF colour);
    static void ToIndices565(int& red, int& green, int& blue);
    static BOOL Transpose(const DibBuffer& source, DibBuffer& destination);
    static void GetWindowOffsets(int x, int* offsets, int y, int width, int stride, int height,
                                 int bytesPerPixel, int n);

    // Window blurs. A window size is clamped to 1..21 (21 x 21 = 441 cells at most).
    static BOOL SmoothBlur(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                           DibBuffer& destination, int n);
    static BOOL BoxBlur(DibBuffer& destination, BOOL useMask, const DibBuffer& source,
                        const DibBuffer* mask, int n);
    static BOOL GradedSmoothBlur(const DibBuffer& source, const DibBuffer& gradedMask,
                                 DibBuffer& destination);

    // Directional blurs.
    static BOOL MotionBlur(const DibBuffer* mask, DibBuffer& destination, BOOL useMask,
                           const DibBuffer& source, int distance, int direction);
    static BOOL GradedMotionBlur(const DibBuffer& gradedMask, DibBuffer& destination,
                                 const DibBuffer& source);
    static BOOL RadialBlur(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                           DibBuffer& destination, int length, int centreX, int centreY);

    // Colour replacement and tone.
    static BOOL ReplaceColor(const DibBuffer& source, DibBuffer& destination, COLORREF from,
                             COLORREF to);
    static BOOL ReplaceAllColors(const DibBuffer& source, DibBuffer& destination,
                                 COLORREF from, COLORREF to, COLORREF other);
    static BOOL FillOutsideMask(DibBuffer& destination, const DibBuffer& source,
                                const DibBuffer& mask, COLORREF fill);
    static BOOL GrayScaleRange(const DibBuffer& source, DibBuffer& destination, int lowest,
                               int highest);
    static BOOL AdjustBrightness(const DibBuffer& source, DibBuffer& destination, int delta);
    static BOOL CorrectColor(const DibBuffer& source, DibBuffer& destination, int red,
                             int green, int blue);
    static void RgbToHls(int red, int green, int blue, int& hue, int& lightness,
                         int& saturation);
    static BOOL HlsToRgb(int hue, int lightness, int saturation, int& red, int& green,
                         int& blue);
    static int HueToRgb(int m1, int m2, int hue);

    // Gradient map and two-image compositing. At 16 bits GradientMap replaces the
    // count + 2 colours by their display colours, in the caller's array.
    static BOOL GradientMap(DibBuffer& destination, const DibBuffer& source, COLORREF* colours,
                            const int* positions, int count);
    static BOOL BlendMaskColor(const DibBuffer& stencil, const DibBuffer& image,
                               DibBuffer& destination, COLORREF key, COLORREF shape);
    static BOOL MaskSimilarColors(DibBuffer& destination, const DibBuffer& image,
                                  const DibBuffer& background, COLORREF key,
                                  int translucency, BOOL blackTransparent);

    // Cell and displacement distortions.
    static BOOL Mosaic(const DibBuffer& source, DibBuffer& destination, int blockSize);
    static BOOL Crystal(int size, const DibBuffer& source, DibBuffer& destination);
    static BOOL FrostedGlass(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                             DibBuffer& destination, int range);
    static BOOL GradedFrostedGlass(DibBuffer& destination, const DibBuffer& source,
                                   const DibBuffer& gradedMask);
    static BOOL Ripple(DibBuffer& destination, const DibBuffer& source, int reach,
                       int wavelength, int shading, const POINT* centres, int count);
    static BOOL BulgePinch(const DibBuffer& source, DibBuffer& destination, int kind,
                           int strength, BOOL keepSource, int centreX, int centreY);

    // Edge detection, emboss and rank filter.
    static BOOL EdgeDetect(const DibBuffer& source, DibBuffer& destination, int n,
                           int direction);
    static void MakeEdgeKernel(int n, int* kernel);
    static BOOL Emboss(const DibBuffer& source, DibBuffer& destination, int depth,
                       int direction, int sign);
    static BOOL RankFilter(const DibBuffer& source, DibBuffer& destination, int mode, int n);

    // Blend modes 0..14.
    static BOOL BlendBitmaps(DibBuffer& destination, const DibBuffer& first,
                             const DibBuffer& second, int mode);
};
