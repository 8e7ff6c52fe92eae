// Window blurs: SmoothBlur, BoxBlur and GradedSmoothBlur replace a pixel by the mean of
// the n x n window around it (cells outside the image skipped).
//
// 24/32 bits: the truncated mean of each byte. 16 bits: the components are handled
// "stored" (index + 1) and a window gives v = mean + 1, 1 when below 3, capped at the
// top; so every 16-bit pass brightens a flat area by one step, which the decorated-text
// styles were tuned with.
#include "graphics/Filter.h"

#include "graphics/FilterSupport.h"
#include "graphics/WindowQuotient.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

using namespace filter_support;

namespace {

// Summed-area table of the three channels of an image, so a window sum costs four
// look-ups whatever its size. The sums wrap around modulo 2^32; a window sum is far
// below that, so the differences come out exact. Only the table rows the windows of the
// current image row can reach are kept, in a ring; rows are visited top to bottom.
class ChannelSums {
public:
    explicit ChannelSums(const DibBuffer& image)
        : m_image(image), m_geometry(image), m_stride((static_cast<size_t>(image.Width()) + 1) * 3),
          m_rows(m_stride * kRing, 0u)
    {
    }

    // Adds the table rows that windows of up to 21 rows around image row y reach.
    void ReachRow(int y)
    {
        const int last = std::min(y + 11, m_geometry.height);
        while (m_built < last)
            AddRow();
    }

    // Table row r: the sums of the image above row r and left of each column, three
    // lanes per column.
    const uint32_t* Row(int r) const { return &m_rows[(static_cast<size_t>(r) % kRing) * m_stride]; }

private:
    // More rows than a window spans from its top row to the row below its bottom (22),
    // with room for the rows added ahead of the current one.
    static constexpr size_t kRing = 32;

    // Table row m_built + 1: the one above plus the running sums of image row m_built.
    void AddRow()
    {
        const Geometry& g = m_geometry;
        const uint32_t* above = Row(m_built);
        uint32_t* here = &m_rows[(static_cast<size_t>(m_built + 1) % kRing) * m_stride];
        const uint8_t* row = m_image.ScanLine(m_built);
        uint32_t rowSum[3] = {0, 0, 0};
        for (int x = 0; x < g.width; ++x) {
            int c[3];
            ReadChannels(row + static_cast<size_t>(x) * g.bytesPerPixel, g.bitsPerPixel, c);
            for (int k = 0; k < 3; ++k) {
                rowSum[k] += static_cast<uint32_t>(c[k]);
                here[(x + 1) * 3 + k] = above[(x + 1) * 3 + k] + rowSum[k];
            }
        }
        ++m_built;
    }

    const DibBuffer& m_image;
    Geometry m_geometry;
    size_t m_stride;
    std::vector<uint32_t> m_rows;
    int m_built = 0;
};

// The multipliers of every window's cell count.
constexpr auto kMultipliers = [] {
    std::array<uint32_t, kMaxWindowCells + 1> m{};
    for (int c = 1; c <= kMaxWindowCells; ++c)
        m[static_cast<size_t>(c)] = WindowMultiplier(c);
    return m;
}();

// sum / count for any window (see WindowQuotient for the range it is exact in).
inline uint32_t DivideWindowSum(uint32_t sum, int count)
{
    return WindowQuotient(sum, kMultipliers[static_cast<size_t>(count)]);
}

// Window sums of a fixed size, row by row: the column sums of the rows in the window
// are kept up to date as the window moves down, and a row's window sums slide along
// them. Only sums, so the results are those of adding the cells one by one. Specialised
// on the pixel size: at 24 and 32 bits a column sum is kept per byte (the fourth byte's
// is summed but never used), so moving the window down is one flat loop over the rows'
// bytes that the compiler can vectorise. A column sum of at most 21 bytes stays below
// 2^16 and is kept in 16 bits, twice as many to a vector.
template <int BytesPerPixel>
class SlidingWindow {
public:
    static constexpr int kLanes = BytesPerPixel == 2 ? 3 : BytesPerPixel;

    SlidingWindow(const DibBuffer& image, int n)
        : m_image(image), m_width(image.Width()), m_height(image.Height()), m_n(n),
          m_h((n - 1) / 2), m_columns(static_cast<size_t>(image.Width()) * kLanes, 0u)
    {
    }

    // Moves the window to row y; rows are visited top to bottom.
    void MoveToRow(int y)
    {
        const int y0 = std::max(y - m_h, 0);
        const int y1 = std::min(y - m_h + m_n, m_height);
        while (m_y1 < y1 && m_y0 < y0)
            Exchange(m_y1++, m_y0++);
        for (; m_y1 < y1; ++m_y1)
            Exchange(m_y1, -1);
        for (; m_y0 < y0; ++m_y0)
            Exchange(-1, m_y0);
    }

    // Rows of the image in the window of the current row.
    int Rows() const { return m_y1 - m_y0; }

    // Slides the window along the current row. Pixels whose window the left or right edge
    // cuts go to border(x, sums of blue, green, red, cell count) one by one; the sums of
    // the pixels in between, whose windows all hold n x Rows() cells, are stored to
    // inside (kLanes per pixel, from x * kLanes on). Returns that run of pixels.
    template <typename Border>
    std::pair<int, int> SlideRow(uint32_t* inside, Border&& border) const
    {
        const int rows = Rows();
        const uint16_t* columns = m_columns.data();
        uint32_t running[kLanes] = {};
        auto add = [&](int column) {
            for (int k = 0; k < kLanes; ++k)
                running[k] += columns[column * kLanes + k];
        };
        auto remove = [&](int column) {
            for (int k = 0; k < kLanes; ++k)
                running[k] -= columns[column * kLanes + k];
        };
        // The window of x covers columns max(x - h, 0) .. min(x - h + n, width) - 1.
        const int firstTo = std::min(m_n - m_h, m_width);
        for (int c = 0; c < firstTo; ++c)
            add(c);
        auto cells = [&](int x) {
            return (std::min(x - m_h + m_n, m_width) - std::max(x - m_h, 0)) * rows;
        };
        int x = 0;
        // Left border: the window grows to the right, nothing leaves on the left.
        for (; x < m_width && x - m_h < 0; ++x) {
            border(x, static_cast<const uint32_t*>(running), cells(x));
            if (x + 1 - m_h + m_n - 1 < m_width)
                add(x + 1 - m_h + m_n - 1);
        }
        // Inside: one column enters and one leaves per step.
        const int from = x;
        const int to = std::max(m_width - m_n + m_h, from);
        if (to > from)
            SlideInside(columns + static_cast<size_t>(from - m_h + m_n) * kLanes,
                        columns + static_cast<size_t>(from - m_h) * kLanes,
                        inside + static_cast<size_t>(from) * kLanes, to - from, running);
        x = to;
        // Right border: columns only leave.
        for (; x < m_width; ++x) {
            border(x, static_cast<const uint32_t*>(running), cells(x));
            if (x - m_h >= 0)
                remove(x - m_h);
        }
        return {from, to};
    }

    // The window sums of one pixel of the current row; returns the cell count.
    int SumAt(int x, uint32_t sum[3]) const
    {
        const int from = std::max(x - m_h, 0), to = std::min(x - m_h + m_n, m_width);
        sum[0] = sum[1] = sum[2] = 0;
        for (int c = from; c < to; ++c)
            for (int k = 0; k < 3; ++k)
                sum[k] += m_columns[static_cast<size_t>(c) * kLanes + k];
        return (to - from) * (m_y1 - m_y0);
    }

private:
    // Stores the running sums of `count` pixels in turn, each step adding the entering
    // column and taking away the leaving one. The steps are worked out first in one flat
    // loop, then added up in place lane by lane on sums kept in locals, so that the
    // compiler moves a pixel's lanes together.
    static void SlideInside(const uint16_t* entering, const uint16_t* leaving, uint32_t* here, int count,
                            uint32_t running[kLanes])
    {
        const int lanes = count * kLanes;
        for (int i = 0; i < lanes; ++i)
            here[i] = static_cast<uint32_t>(entering[i]) - leaving[i];
        uint32_t sums[kLanes];
        std::copy(running, running + kLanes, sums);
        for (int i = 0; i < count; ++i) {
            uint32_t* at = here + static_cast<size_t>(i) * kLanes;
            uint32_t step[kLanes];
            for (int k = 0; k < kLanes; ++k)
                step[k] = at[k];
            for (int k = 0; k < kLanes; ++k)
                at[k] = sums[k];
            for (int k = 0; k < kLanes; ++k)
                sums[k] += step[k];
        }
        std::copy(sums, sums + kLanes, running);
    }

    // Adds row `in` to the column sums and takes row `out` away (-1: none).
    void Exchange(int in, int out)
    {
        uint16_t* columns = m_columns.data();
        if constexpr (BytesPerPixel == 2) {
            for (int x = 0; x < m_width; ++x) {
                for (int row : {in, out}) {
                    if (row < 0)
                        continue;
                    const uint8_t* p = m_image.ScanLine(row) + x * 2;
                    const int w = p[0] | (p[1] << 8);
                    const int c[3] = {w & 31, (w >> 5) & 63, w >> 11};
                    for (int k = 0; k < 3; ++k)
                        columns[x * 3 + k] = static_cast<uint16_t>(columns[x * 3 + k] + (row == in ? c[k] : -c[k]));
                }
            }
        } else {
            const int count = m_width * BytesPerPixel;
            if (in >= 0 && out >= 0) {
                const uint8_t* a = m_image.ScanLine(in);
                const uint8_t* b = m_image.ScanLine(out);
                for (int i = 0; i < count; ++i)
                    columns[i] = static_cast<uint16_t>(columns[i] + a[i] - b[i]);
            } else if (in >= 0) {
                const uint8_t* a = m_image.ScanLine(in);
                for (int i = 0; i < count; ++i)
                    columns[i] = static_cast<uint16_t>(columns[i] + a[i]);
            } else {
                const uint8_t* b = m_image.ScanLine(out);
                for (int i = 0; i < count; ++i)
                    columns[i] = static_cast<uint16_t>(columns[i] - b[i]);
            }
        }
    }

    const DibBuffer& m_image;
    int m_width;
    int m_height;
    int m_n;
    int m_h;
    int m_y0 = 0;
    int m_y1 = 0;
    std::vector<uint16_t> m_columns;
};

// Calls body(std::integral_constant<int, bytes per pixel>) for the image's depth.
template <typename Body>
void WithPixelSize(int bytesPerPixel, Body&& body)
{
    switch (bytesPerPixel) {
    case 2: body(std::integral_constant<int, 2>{}); break;
    case 3: body(std::integral_constant<int, 3>{}); break;
    default: body(std::integral_constant<int, 4>{}); break;
    }
}

// The 16-bit window rule on stored components (index + 1), from the truncated mean of
// the stored values: mean + 1, 1 when below 3, capped at the top.
int StoredFromMean(int storedMean, int storedTop)
{
    int v = storedMean + 1;
    if (v < 3)
        v = 1;
    return std::min(v, storedTop);
}

int StoredRule(int storedSum, int count, int storedTop)
{
    return StoredFromMean(storedSum / count, storedTop);
}

// The rule on indices: the stored values are one more per cell, so their mean is one
// more than the quotient of the index sum.
int IndexRule(uint32_t indexQuotient, int storedTop)
{
    return StoredFromMean(static_cast<int>(indexQuotient) + 1, storedTop) - 1;
}

constexpr int kStoredTops[3] = {32, 64, 32};

// The window rule of the depth from a window's sums, written into the output pixel.
inline void WriteWindowMean(const uint32_t sum[3], int count, int bitsPerPixel, uint8_t* pixel)
{
    if (bitsPerPixel == 16) {
        int c[3];
        for (int k = 0; k < 3; ++k)
            c[k] = IndexRule(DivideWindowSum(sum[k], count), kStoredTops[k]);
        WriteChannels(pixel, 16, c);
    } else {
        // Means of bytes lie within 0..255.
        pixel[0] = static_cast<uint8_t>(DivideWindowSum(sum[0], count));
        pixel[1] = static_cast<uint8_t>(DivideWindowSum(sum[1], count));
        pixel[2] = static_cast<uint8_t>(DivideWindowSum(sum[2], count));
    }
}

// The graded smoothing, row by row: the window of a pixel of band b is 3 + 2b wide. The
// table rows of each band's window are looked up once a row; a pixel then only clips its
// columns.
void GradedRows(const DibBuffer& source, const DibBuffer& gradedMask, uint8_t* out)
{
    const Geometry g(source);
    ChannelSums sums(source);
    const BandFinder bands(g.bitsPerPixel);
    struct BandRows {
        const uint32_t* top;
        const uint32_t* bottom;
        int rows;
    };
    std::array<BandRows, 10> windows{};
    for (int y = 0; y < g.height; ++y) {
        sums.ReachRow(y);
        for (int band = 0; band < 10; ++band) {
            const int y0 = std::max(y - 1 - band, 0), y1 = std::min(y + 2 + band, g.height);
            windows[static_cast<size_t>(band)] = {sums.Row(y0), sums.Row(y1), y1 - y0};
        }
        const uint8_t* maskRow = gradedMask.ScanLine(y);
        uint8_t* row = out + static_cast<size_t>(y) * g.stride;
        for (int x = 0; x < g.width; ++x) {
            const int band = bands.Find(maskRow + static_cast<size_t>(x) * g.bytesPerPixel);
            if (band < 0)
                continue;
            const int x0 = std::max(x - 1 - band, 0), x1 = std::min(x + 2 + band, g.width);
            const BandRows& w = windows[static_cast<size_t>(band)];
            uint32_t sum[3];
            for (int k = 0; k < 3; ++k)
                sum[k] = w.bottom[x1 * 3 + k] - w.bottom[x0 * 3 + k] - w.top[x1 * 3 + k] + w.top[x0 * 3 + k];
            WriteWindowMean(sum, (x1 - x0) * w.rows, g.bitsPerPixel, row + static_cast<size_t>(x) * g.bytesPerPixel);
        }
    }
}

// A 32-bit pixel as LoadWord reads it: the colour bytes of `colour` with the fourth byte
// of `kept`.
constexpr uint32_t KeepFourthByte(uint32_t colour, uint32_t kept)
{
    return (colour & 0x00FFFFFFu) | (kept & 0xFF000000u);
}

// The means of the pixels from..to - 1 of a row, whose window sums (laid out as the
// sliding window stores them) all come from one cell count, written over the output row.
// At 24 and 32 bits a flat loop over the bytes; at 32 bits it takes the fourth lane's
// sums too, and the fourth bytes are then put back from the source row in whole words.
template <int BytesPerPixel>
void WriteInsideMeans(const uint32_t* sums, int from, int to, int count, const uint8_t* original,
                      uint8_t* row)
{
    const float reciprocal = WindowReciprocal(count);
    if constexpr (BytesPerPixel == 2) {
        for (int x = from; x < to; ++x) {
            int c[3];
            for (int k = 0; k < 3; ++k)
                c[k] = IndexRule(WindowQuotient(sums[x * 3 + k], reciprocal), kStoredTops[k]);
            WriteChannels(row + x * 2, 16, c);
        }
    } else {
        for (int i = from * BytesPerPixel; i < to * BytesPerPixel; ++i)
            row[i] = static_cast<uint8_t>(WindowQuotient(sums[i], reciprocal));
        if constexpr (BytesPerPixel == 4) {
            for (int x = from; x < to; ++x) {
                StoreWord<uint32_t>(row + x * 4, KeepFourthByte(LoadWord<uint32_t>(row + x * 4),
                                                                LoadWord<uint32_t>(original + x * 4)));
            }
        }
    }
}

// IsSelectedIgnoringGreen for every pixel from..to - 1 of a mask row, as one pass the
// compiler can vectorise; at 32 bits on whole words.
template <int BytesPerPixel>
bool AllSelected(const uint8_t* maskRow, int from, int to)
{
    uint32_t missing = 0;
    if constexpr (BytesPerPixel == 4) {
        // The first and third bytes of a pixel, and the selecting red in the third.
        for (int x = from; x < to; ++x)
            missing |= (LoadWord<uint32_t>(maskRow + x * 4) & 0x00FF00FFu) ^ 0x00FF0000u;
    } else {
        for (int x = from; x < to; ++x) {
            const uint8_t* m = maskRow + x * BytesPerPixel;
            if constexpr (BytesPerPixel == 2)
                missing |= m[0] | (m[1] ^ 0xF8u);
            else
                missing |= m[0] | (m[2] ^ 0xFFu);
        }
    }
    return missing == 0;
}

// The smoothing, row by row: border pixels one by one, the pixels between them written
// all at once; on a row the mask selects only in part, the unselected ones are then put
// back from the source.
template <int BytesPerPixel>
void SmoothRows(const DibBuffer& source, const DibBuffer* mask, int n, uint8_t* out)
{
    const Geometry g(source);
    SlidingWindow<BytesPerPixel> window(source, n);
    std::vector<uint32_t> inside(static_cast<size_t>(g.width) * SlidingWindow<BytesPerPixel>::kLanes);
    for (int y = 0; y < g.height; ++y) {
        window.MoveToRow(y);
        uint8_t* row = out + static_cast<size_t>(y) * g.stride;
        const uint8_t* maskRow = mask ? mask->ScanLine(y) : nullptr;
        auto selected = [&](int x) {
            return !maskRow || IsSelectedIgnoringGreen(maskRow + x * BytesPerPixel, g.bitsPerPixel);
        };
        const auto [from, to] = window.SlideRow(inside.data(), [&](int x, const uint32_t* sum, int count) {
            if (selected(x))
                WriteWindowMean(sum, count, BytesPerPixel * 8, row + x * BytesPerPixel);
        });
        const uint8_t* original = source.ScanLine(y);
        WriteInsideMeans<BytesPerPixel>(inside.data(), from, to, n * window.Rows(), original, row);
        if (maskRow && !AllSelected<BytesPerPixel>(maskRow, from, to)) {
            for (int x = from; x < to; ++x)
                if (!selected(x))
                    CopyColour(row + x * BytesPerPixel, original + x * BytesPerPixel, g.bitsPerPixel);
        }
    }
}

// The halving of a run from its two end values, for steps 2, 4 and 8: each new value is
// mean(its two nearest known neighbours).
template <int Step, typename Value, typename Mean>
void HalveSteps(Value* v, Mean mean)
{
    if constexpr (Step == 2) {
        v[1] = mean(v[0], v[2]);
    } else if constexpr (Step == 4) {
        v[2] = mean(v[0], v[4]);
        v[1] = mean(v[0], v[2]);
        v[3] = mean(v[2], v[4]);
    } else {
        v[4] = mean(v[0], v[8]);
        v[2] = mean(v[0], v[4]);
        v[6] = mean(v[4], v[8]);
        v[1] = mean(v[0], v[2]);
        v[3] = mean(v[2], v[4]);
        v[5] = mean(v[4], v[6]);
        v[7] = mean(v[6], v[8]);
    }
}

// The truncated mean of two positive values.
inline int HalfSum(int a, int b) { return (a + b) / 2; }

// The truncated mean of each of the four bytes of two words at once: a + b is
// 2 (a & b) + (a ^ b) byte by byte, and the mask keeps each byte's halved difference
// from taking the lowest bit of the byte above.
inline uint32_t ByteMeans(uint32_t a, uint32_t b)
{
    return (a & b) + (((a ^ b) >> 1) & 0x7F7F7F7Fu);
}

// The output bytes as the box blur interpolates them (blue, green, red of each pixel).
// At 32 bits a pixel is halved as one word, its fourth byte kept.
template <int BytesPerPixel>
class BytePlane {
public:
    BytePlane(uint8_t* out, int stride) : m_out(out), m_stride(stride) {}
    template <int Step>
    void FillRun(int x, int y, int dx, int dy)
    {
        uint8_t* first = m_out + static_cast<size_t>(y) * m_stride + static_cast<size_t>(x) * BytesPerPixel;
        HalveRun<Step>(first, static_cast<ptrdiff_t>(dy) * m_stride + dx * BytesPerPixel);
    }
    // The row runs of `cells` cells side by side from the left edge of row y, in one
    // loop the compiler can vectorise.
    template <int Step>
    void FillRowRuns(int y, int cells)
    {
        uint8_t* row = m_out + static_cast<size_t>(y) * m_stride;
        for (int j = 0; j < cells; ++j)
            HalveRun<Step>(row + static_cast<size_t>(j) * Step * BytesPerPixel, BytesPerPixel);
    }

private:
    // The run from the pixel at first to the one Step pixels on, `step` bytes from pixel to pixel.
    template <int Step>
    static void HalveRun(uint8_t* first, ptrdiff_t step)
    {
        if constexpr (BytesPerPixel == 4) {
            uint32_t v[Step + 1];
            v[0] = LoadWord<uint32_t>(first);
            v[Step] = LoadWord<uint32_t>(first + Step * step);
            HalveSteps<Step>(v, ByteMeans);
            for (int i = 1; i < Step; ++i)
                StoreWord<uint32_t>(first + i * step, KeepFourthByte(v[i], LoadWord<uint32_t>(first + i * step)));
        } else {
            for (int k = 0; k < 3; ++k) {
                int v[Step + 1];
                v[0] = first[k];
                v[Step] = first[Step * step + k];
                HalveSteps<Step>(v, HalfSum);
                for (int i = 1; i < Step; ++i)
                    first[i * step + k] = static_cast<uint8_t>(v[i]);
            }
        }
    }

    uint8_t* m_out;
    int m_stride;
};

// The stored 16-bit components as the box blur reads and interpolates them in place.
class StoredPlane {
public:
    StoredPlane(const DibBuffer& source) : m_width(source.Width())
    {
        const Geometry g(source);
        m_values.resize(static_cast<size_t>(g.width) * g.height * 3);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x) {
                int c[3];
                ReadChannels(source.Bits() + g.Offset(x, y), 16, c);
                int* st = At(x, y);
                for (int k = 0; k < 3; ++k)
                    st[k] = c[k] + 1;
            }
    }
    int* At(int x, int y) { return &m_values[(static_cast<size_t>(y) * m_width + x) * 3]; }
    const int* Cell(int index) const { return &m_values[static_cast<size_t>(index) * 3]; }
    template <int Step>
    void FillRun(int x, int y, int dx, int dy)
    {
        for (int k = 0; k < 3; ++k) {
            int v[Step + 1];
            v[0] = At(x, y)[k];
            v[Step] = At(x + Step * dx, y + Step * dy)[k];
            HalveSteps<Step>(v, HalfSum);
            for (int i = 1; i < Step; ++i)
                At(x + i * dx, y + i * dy)[k] = v[i];
        }
    }

private:
    int m_width;
    std::vector<int> m_values;
};

// The box blur's grid: step s by window size, and the last full grid column and row;
// beyond them every pixel is exact.
struct BoxGrid {
    int step;
    int lastX;
    int lastY;
    BoxGrid(const Geometry& g, int n)
    {
        step = n < 9 ? 2 : (n <= 15 ? 4 : 8);
        lastX = g.width % step != 0 ? g.width - g.width % step : g.width - step;
        lastY = g.height % step != 0 ? g.height - g.height % step : g.height - step;
    }
    // The step is a power of two, so a mask stands for the remainder.
    bool OnGrid(int x, int y) const { return ((x | y) & (step - 1)) == 0; }
    bool Exact(int x, int y) const { return OnGrid(x, y) || x > lastX || y > lastY; }
    // A grid point that closes a cell above and to the left of it.
    bool ClosesCell(int x, int y) const
    {
        return OnGrid(x, y) && !(x == 0 && y == 0) && x <= lastX && y <= lastY;
    }
};

// Fills the grid cell whose bottom-right corner is (x, y): the column run above it, the
// row run left of it, then the rows between from their two end values.
template <int Step, typename Plane>
void FillCell(Plane& plane, int x, int y)
{
    if (y > 0)
        plane.template FillRun<Step>(x, y - Step, 0, 1);
    if (x > 0)
        plane.template FillRun<Step>(x - Step, y, 1, 0);
    if (x > 0 && y > 0)
        for (int r = y - Step + 1; r < y; ++r)
            plane.template FillRun<Step>(x - Step, r, 1, 0);
}

// FillCell for the grid points of row y (x = 0, Step, ... below gridTo) whose flag in
// closing is set, in an order that gives the same bytes: a cell's runs read only its
// corners and the column runs on its left and right edges, and write only between them,
// so all column runs come first and then the row runs, row by row. Writing whole columns
// before reading them back keeps the reads of a run clear of the writes just before it.
template <int Step, typename Plane>
void FillCells(Plane& plane, const char* closing, int gridTo, int y)
{
    if (y > 0)
        for (int x = 0; x < gridTo; x += Step)
            if (closing[x / Step])
                plane.template FillRun<Step>(x, y - Step, 0, 1);
    // Where every cell of the row closes (the whole row selected), the rows at once.
    const int cells = (gridTo - 1) / Step;
    const bool all = std::all_of(closing + 1, closing + cells + 1, [](char c) { return c != 0; });
    for (int r = y > 0 ? y - Step + 1 : y; r <= y; ++r) {
        if (all) {
            plane.template FillRowRuns<Step>(r, cells);
            continue;
        }
        for (int x = Step; x < gridTo; x += Step)
            if (closing[x / Step])
                plane.template FillRun<Step>(x - Step, r, 1, 0);
    }
}

// Calls body(std::integral_constant<int, step>) for the box blur's grid step.
template <typename Body>
void WithStep(int step, Body&& body)
{
    switch (step) {
    case 2: body(std::integral_constant<int, 2>{}); break;
    case 4: body(std::integral_constant<int, 4>{}); break;
    default: body(std::integral_constant<int, 8>{}); break;
    }
}

// 16 bits work in place on the stored components: windows of later pixels see the exact
// and interpolated values already written above and to the left of them.
template <int Step, typename Selected>
void BoxBlurStored(const DibBuffer& source, int n, const BoxGrid& grid, Selected&& selected,
                   uint8_t* out)
{
    const Geometry g(source);
    StoredPlane plane(source);
    std::vector<int> offsets(static_cast<size_t>(n) * n);
    for (int y = 0; y < g.height; ++y) {
        for (int x = 0; x < g.width; ++x) {
            if (!grid.Exact(x, y) || !selected(x, y))
                continue;
            // Offsets in cells of the stored plane (stride = width, one cell per pixel).
            CFilter::GetWindowOffsets(x, offsets.data(), y, g.width, g.width, g.height, 1, n);
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int cell : offsets) {
                if (cell < 0)
                    continue;
                const int* st = plane.Cell(cell);
                sum[0] += st[0], sum[1] += st[1], sum[2] += st[2];
                ++count;
            }
            int* st = plane.At(x, y);
            for (int k = 0; k < 3; ++k)
                st[k] = StoredRule(sum[k], count, kStoredTops[k]);
            if (grid.ClosesCell(x, y))
                FillCell<Step>(plane, x, y);
        }
    }
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int* st = plane.At(x, y);
            const int c[3] = {st[0] - 1, st[1] - 1, st[2] - 1};
            WriteChannels(out + g.Offset(x, y), 16, c);
        }
}

// 24/32 bits: exact values are window means of the source; the halving works on the
// output bytes. Whole rows of window sums are slid only on grid rows and below the last
// one; other rows need them only beyond the last grid column.
template <int BytesPerPixel, int Step, typename Selected>
void BoxBlurBytes(const DibBuffer& source, int n, const BoxGrid& grid, Selected&& selected,
                  uint8_t* out)
{
    const Geometry g(source);
    SlidingWindow<BytesPerPixel> window(source, n);
    BytePlane<BytesPerPixel> plane(out, g.stride);
    constexpr int kLanes = SlidingWindow<BytesPerPixel>::kLanes;
    std::vector<uint32_t> sums(static_cast<size_t>(g.width) * kLanes);
    std::vector<int> counts(static_cast<size_t>(g.width));
    std::vector<char> closing(static_cast<size_t>(g.width / Step + 1));
    for (int y = 0; y < g.height; ++y) {
        window.MoveToRow(y);
        uint8_t* row = out + static_cast<size_t>(y) * g.stride;
        if ((y & (grid.step - 1)) == 0 || y > grid.lastY) {
            // Plain names, not a structured binding: the lambda below captures them, which
            // clang accepts only from version 16 on.
            const std::pair<int, int> span = window.SlideRow(sums.data(), [&](int x, const uint32_t* sum, int count) {
                std::copy(sum, sum + kLanes, sums.data() + static_cast<size_t>(x) * kLanes);
                counts[static_cast<size_t>(x)] = count;
            });
            const int from = span.first;
            const int to = span.second;
            const int inside = n * window.Rows();
            auto exact = [&](int x) {
                const bool chosen = selected(x, y);
                if (chosen) {
                    const int count = x >= from && x < to ? inside : counts[static_cast<size_t>(x)];
                    WriteWindowMean(sums.data() + static_cast<size_t>(x) * kLanes, count, BytesPerPixel * 8,
                                    row + x * BytesPerPixel);
                }
                return chosen;
            };
            // Below the last grid row every pixel is exact; on a grid row the grid columns
            // and every pixel beyond the last one.
            const int gridTo = y > grid.lastY ? 0 : grid.lastX + 1;
            for (int x = 0; x < gridTo; x += Step)
                closing[static_cast<size_t>(x / Step)] = exact(x) && grid.ClosesCell(x, y);
            for (int x = gridTo; x < g.width; ++x)
                exact(x);
            if (gridTo > 0)
                FillCells<Step>(plane, closing.data(), gridTo, y);
        } else {
            for (int x = grid.lastX + 1; x < g.width; ++x) {
                if (!selected(x, y))
                    continue;
                uint32_t sum[3];
                const int count = window.SumAt(x, sum);
                WriteWindowMean(sum, count, BytesPerPixel * 8, row + x * BytesPerPixel);
            }
        }
    }
}

} // namespace

BOOL CFilter::SmoothBlur(const DibBuffer& source, BOOL useMask, const DibBuffer* mask,
                         DibBuffer& destination, int n)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        WithPixelSize(source.BytesPerPixel(), [&](auto size) {
            SmoothRows<decltype(size)::value>(source, useMask ? mask : nullptr, n, out);
        });
    });
}

BOOL CFilter::GradedSmoothBlur(const DibBuffer& source, const DibBuffer& gradedMask,
                               DibBuffer& destination)
{
    if (!Fits(source, gradedMask))
        return FALSE;
    return RunFilter(source, destination, [&](uint8_t* out) {
        GradedRows(source, gradedMask, out);
    });
}

BOOL CFilter::BoxBlur(DibBuffer& destination, BOOL useMask, const DibBuffer& source,
                      const DibBuffer* mask, int n)
{
    if (!MaskUsable(source, useMask, mask))
        return FALSE;
    n = ClampWindow(n);
    return RunFilter(source, destination, [&](uint8_t* out) {
        const Geometry g(source);
        const BoxGrid grid(g, n);
        auto selected = [&](int x, int y) {
            return !useMask || IsSelectedIgnoringGreen(mask->Bits() + g.Offset(x, y), g.bitsPerPixel);
        };
        WithStep(grid.step, [&](auto step) {
            constexpr int kStep = decltype(step)::value;
            if (g.Is16())
                BoxBlurStored<kStep>(source, n, grid, selected, out);
            else
                WithPixelSize(g.bytesPerPixel, [&](auto size) {
                    BoxBlurBytes<decltype(size)::value, kStep>(source, n, grid, selected, out);
                });
        });
    });
}
