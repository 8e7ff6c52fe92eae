// Every filter's exact output, held as a hash of all its bytes on fixed seeded images in
// the three depths. The values were taken from the filters as they stood before their
// fast forms were written, so a faster form that changes a single byte fails here.
#include "FilterTestSupport.h"

#include "graphics/FilterSupport.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

// Smooth squares with noise on top, so colour tests, edges and ranks all have work;
// 37 x 29 leaves row padding at 16 and 24 bits and no two rows alike.
DibBuffer Scene(int bitsPerPixel)
{
    // The generator state lives outside the lambda and moves on with each call, so a pixel's noise
    // depends on how many pixels were painted before it. If Painted visited the pixels in another
    // order, the scene would change and with it the expected hashes of the cases built on it.
    uint32_t state = 2026;
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) {
        // A linear congruential step that relies on unsigned 32-bit wrap-around. The arithmetic is
        // fully defined in C++, so the sequence is the same on each platform and the hashes can be
        // kept as constants, which a library generator with an unspecified sequence would not
        // allow.
        state = state * 1664525u + 1013904223u;
        // The squares are 8 pixels wide and high and alternate like a chessboard: pixel (9, 0)
        // gives 1 + 0 = 1 and takes the brighter colour, pixel (9, 8) gives 1 + 1 = 2 and takes
        // the darker one. The picture is not a multiple of 8 in either direction, so the last
        // squares are cut off at the right and bottom edges.
        const uint32_t base = ((x / 8 + y / 8) % 2) ? 0x70A050u : 0x203010u;
        // The noise adds at most 0x1F to each channel, and the largest base channel, 0xA0, then
        // reaches 0xBF. No sum carries into the next channel, so plain addition of the packed
        // values is enough. The fourth byte comes from other bits of the same state; after the
        // shift by 3 it can be at most 0x1F, yet it varies from pixel to pixel, so a filter that
        // drops or mixes it changes the 32-bit hash.
        return base + ((state >> 8) & 0x1F1F1Fu) + ((state >> 3) & 0xFF000000u);
    });
}

// The same seeded pixels in a second picture, for the two-image filters.
DibBuffer SecondScene(int bitsPerPixel)
{
    // The seed differs from the others used here, so this picture has no relation to the scene. It
    // covers the full range of values, while the scene keeps to two narrow groups of levels. That
    // is why some cases below use it as their main source and not just as the partner of a blend.
    return Noise(37, 29, bitsPerPixel, 99);
}

// Pure red on a diagonal band and some scattered pixels: selected and unselected both.
DibBuffer Selection(int bitsPerPixel)
{
    // Selection is by pure red, and at 16 bits that is the word with the five red bits set and the
    // rest clear. The 24-bit number would not be a valid key in a 16-bit mask.
    const uint32_t red = bitsPerPixel == 16 ? 0xF800u : 0xFF0000u;
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) {
        // The first test gives a band 17 pixels wide around the diagonal, the second adds single
        // pixels away from it. Pixel (11, 0) is outside the band but selected, since 77 is a
        // multiple of 11; pixel (20, 0) is not, since 140 leaves 8. A masked filter therefore
        // meets both long runs and lone selected pixels. In a corner of at most 9 x 9 pixels the
        // band covers everything, because x and y can differ by 8 at most.
        return (std::abs(x - y) < 9 || (x * 7 + y * 3) % 11 == 0) ? red : 0x000000u;
    });
}

// Every band key in stripes, with some pixels of no band.
DibBuffer Bands(int bitsPerPixel)
{
    // The return type is written out because the three return statements need not yield the same
    // type, and a lambda with a deduced type requires that they do.
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) -> uint32_t {
        // The stripes are 4 pixels wide and 3 rows high and step diagonally. The remainder runs
        // from 0 to 10: 0 to 9 index the key table and 10 stands for a pixel of no band. Pixel
        // (36, 3) gives 9 + 1 = 10 and belongs to none. The value 10 must be handled before the
        // table is indexed, as it is not meant to be an index.
        const int band = (x / 4 + y / 3) % 11;
        if (band == 10)
            return 0x123456u;
        // The keys come from the table in the filter support code and not from a copy, so a change
        // to a key moves this mask along with it. The mask then still selects, but the expected
        // hashes of the graded filters would change wherever the mask pixels themselves matter.
        const COLORREF key = filter_support::kBandKeys[band];
        const int r = GetRValue(key), g = GetGValue(key), b = GetBValue(key);
        // A COLORREF holds red in its lowest byte, while a 24-bit pixel number holds blue there.
        // The key is therefore taken apart and put together again; using it directly would swap
        // red and blue.
        if (bitsPerPixel != 16)
            return Rgb24(r, g, b);
        // ToIndices565 writes its results over its arguments, hence the second set of variables
        // beside the constant ones. The same conversion that the filters offer is used here in
        // place of a plain shift, because the two do not agree for all levels: level 7 gives green
        // index 1 in both, but level 2 gives index 1 here and 0 by shifting.
        int ri = r, gi = g, bi = b;
        CFilter::ToIndices565(ri, gi, bi);
        return Word565(ri, gi, bi);
    });
}

// Black, white, two chosen colours, levels next to black and next to white, and noise,
// so every branch of the colour-keyed filters has pixels. The chosen colours are laid
// down as their 5-6-5 indices at 16 bits, as the filters compare them.
constexpr COLORREF kChosenA = RGB(0x40, 0x80, 0xC0);
// A neutral grey beside a colour with three different channels. As a pair of key and shape colour
// they have a span in each channel: 0x40 to 0x60, 0x80 to 0x60 and 0xC0 to 0x60, the first rising
// and the other two falling, so interpolation is tried in both directions within one pixel.
constexpr COLORREF kChosenB = RGB(0x60, 0x60, 0x60);

// The picture is a fixed pattern of ten kinds of pixel with noise inside some of them. Depth
// changes how white, the low bits and the chosen colours are written, but not which kind a
// position holds.
DibBuffer Mixed(int bitsPerPixel)
{
    const bool word = bitsPerPixel == 16;
    const uint32_t white = word ? 0xFFFFu : 0xFFFFFFu;
    // In the 5-6-5 word the channels start at bits 11, 5 and 0, so the value 3 in each is 0x1800 +
    // 0x0060 + 0x0003 = 0x1863. It serves below as a mask over the noise and gives each channel a
    // distance of 0 to 3 from black or from white.
    const uint32_t low = word ? 0x1863u : 0x030303u; // the two lowest bits of each channel
    // At 16 bits the colour goes through ColourWord, which belongs to the filters' own support
    // code. An exact match with the key then depends on both sides using one conversion; a
    // hand-made word could differ by one index, and the branch for equal colours would get no
    // pixels.
    const auto chosen = [&](COLORREF c) {
        return word ? static_cast<uint32_t>(filter_support::ColourWord(c))
                    : Rgb24(GetRValue(c), GetGValue(c), GetBValue(c));
    };
    // A generator of its own, with its own seed, keeps this picture independent of the order in
    // which the members of Inputs are built.
    uint32_t state = 77;
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) {
        state = state * 1664525u + 1013904223u;
        // The lowest bits of a generator of this kind repeat after short periods, so the shift
        // drops the five lowest. What remains is 27 bits wide.
        const uint32_t noise = state >> 5;
        // Only bits 24 to 26 can be set here, so the fourth byte lies between 0 and 7. It is added
        // to the exact colours too, so at 32 bits a pixel equals a key in its three colour bytes
        // but often not as a whole number. A filter that compared all four bytes would give
        // another hash.
        const uint32_t fourth = noise & 0xFF000000u;
        // Stepping by 3 in x reaches all ten remainders within any ten neighbouring pixels of a
        // row, since 3 and 10 have no common factor. Each colour branch is thus met many times in
        // each row, and next to varying neighbours. Remainders 6 to 9 fall to the default and make
        // four pixels in ten noise.
        switch ((x * 3 + y * 5) % 10) {
        case 0: return fourth;
        case 1: return fourth | white;
        case 2: return fourth | chosen(kChosenA);
        case 3: return fourth | chosen(kChosenB);
        case 4: return fourth | (noise & low);
        // Levels 0 to 3 in each channel, chosen by the noise. They lie so near to black that a
        // tolerance or a distance decides, not equality.
        case 5: return fourth | (white & ~(noise & low));
        // The mirror case near white: clearing up to two low bits leaves 252 to 255 at 24 bits,
        // and 28 to 31 or 60 to 63 as indices at 16 bits.
        default: return noise;
        }
    });
}

// Every colour word once at 16 bits; at 24 and 32 bits every red and green level, with
// seeded blue (and fourth) bytes, so colour conversions meet the whole range.
DibBuffer Palette(int bitsPerPixel)
{
    // The state is stepped at each depth, but its value is used at 24 and 32 bits alone, because
    // the 16-bit picture is complete without noise.
    uint32_t state = 77;
    return Painted(256, 256, bitsPerPixel, [&](int x, int y) {
        state = state * 1664525u + 1013904223u;
        // Rows of 256 words count from 0 at the top left to 65535 at the bottom right, so 256 x
        // 256 pixels hold each word exactly once. A table-driven 16-bit filter is therefore
        // checked for its whole input range in one call.
        if (bitsPerPixel == 16)
            return static_cast<uint32_t>(y * 256 + x);
        // The column gives red and the row gives green, which covers each pair of the two. Rgb24
        // is called with blue 0, so the masked noise can be joined with an OR without touching the
        // other channels.
        return (state & 0xFF0000FFu) | Rgb24(x, y, 0);
    });
}

// The order of the bytes matters to this hash, so two images with the same pixels in other places
// give different values. It works on what is in memory and knows nothing of pixels.
uint64_t HashOf(const DibBuffer& image)
{
    // The start value and the multiplier are built into each number in the tables below. Changing
    // either one, or the way the size is mixed in, would invalidate the whole of both tables at
    // once.
    uint64_t h = 1469598103934665603ull; // FNV-1a
    const uint8_t* bits = image.Bits();
    // The loop runs over ByteCount and not over the pixels, so row padding and fourth bytes count
    // as well. At 24 bits a row of 37 pixels has 111 bytes of colour and one of padding, and a
    // filter that left another value in that one byte would fail here although the picture looks
    // the same.
    for (size_t i = 0; i < image.ByteCount(); ++i) {
        h ^= bits[i];
        h *= 1099511628211ull;
    }
    // The size is mixed in because the bytes alone do not tell the shape: at 32 bits a 1 x 9 and a
    // 9 x 1 picture both have 36 bytes. Width goes to bits 48 and up, height to bits 32 and up, so
    // for the sizes used here the two cannot overlap or cancel each other.
    return h ^ (static_cast<uint64_t>(image.Width()) << 48) ^
           (static_cast<uint64_t>(image.Height()) << 32);
}

// One set of source pictures for one depth. The filters get it by constant reference and write to
// a separate buffer, so a case takes what it needs from here and leaves the rest alone.
struct Inputs {
    // These five pictures share one size and one depth, so that any of them can serve as the mask
    // or partner of another; filters refuse pairs that differ in either.
    DibBuffer scene, second, selection, bands, mixed;
    // Built by the depth alone, with no other input, so two sets for the same depth are identical.
    // The constructor is explicit to keep a plain number from turning into five pictures by
    // accident.
    explicit Inputs(int bpp)
        : scene(Scene(bpp)), second(SecondScene(bpp)), selection(Selection(bpp)), bands(Bands(bpp)),
          mixed(Mixed(bpp))
    {
    }
};

using Run = std::function<BOOL(const Inputs&, DibBuffer&)>;

// A case is found by its place in the list and not by its name: many cases share a name, such as
// the long run called Emboss. The name is there to catch a list and a table that have moved
// against each other.
struct Case {
    // It is also the text printed in a table row between quotes, without escaping, so it must hold
    // no quote or backslash.
    std::string name;
    // The closure is stored and called much later, after the function that made it has returned.
    // What it captures has to be a copy or have static storage.
    Run run;
};

// One row of the table, matched with the case at the same index. It has to remain a plain
// aggregate so that the printed rows can be pasted in as initialisers.
struct Expected {
    const char* name;
    // The order is that of the depths array in the test; the column index is used for both.
    uint64_t hash[3]; // 16, 24, 32 bits
};

const POINT kRippleCentres[2] = {{18, 14}, {3, 25}};
// Centres outside the picture, one of them so far off that its squared distance leaves
// the exact range of a double.
const POINT kRippleOutsideCentres[3] = {{18, 14}, {-5, 40}, {60, -3}};
// The squared distances are near 2^60 and 2^58, and a double holds whole numbers exactly only up
// to 2^53. The expected hashes of the case that uses these centres equal those of the untouched
// scene, so the filter has to let such pixels through unchanged and must not end up with a bad
// source address.
const POINT kRippleFarCentres[2] = {{1 << 30, 5}, {10, -(1 << 29)}};

// The top left corner of an image as a picture of its own, smaller than the largest
// windows.
DibBuffer Corner(const DibBuffer& image, int width, int height)
{
    // The copy has the depth of its source, so a corner of the scene and a corner of a mask taken
    // at the same size still fit together. The requested size must not exceed the source, as there
    // is no check here; the largest corners below are 23 wide and 17 high, within 37 x 29.
    DibBuffer corner(width, height, image.BitsPerPixel());
    // Pixels are copied through Pixel and SetPixel, which carries the fourth byte at 32 bits and
    // leaves row padding to the new buffer. A block copy would not work, because the two pictures
    // have different strides.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            corner.SetPixel(x, y, image.Pixel(x, y));
    return corner;
}

// Rank windows of every mode and size, also wider than the picture; emboss at depths
// whose step is 1, 2 and 0 pixels, negative, and past the picture, in every direction
// and sign.
void AddNeighbourhoodCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // Windows of 3, 4, 7 and 21 cover a small odd one, an even one that has no middle pixel, a
    // middling one and the largest. The order of the loops fixes the order of the rows in the
    // expected table: window outside, mode inside. A new value belongs at a place where its rows
    // can be inserted to match.
    for (int n : {3, 4, 7, 21})
        for (int mode = 0; mode <= 2; ++mode)
            cases.push_back({"RankFilter", [mode, n](I i, O o) { return CFilter::RankFilter(i.scene, o, mode, n); }});
    // A window of 9 reaches 4 pixels to each side, so on a 6 x 4 picture it is cut at the border
    // for each pixel, and no full window exists. An algorithm that slides a histogram or handles
    // the inside separately has to cope with an inside that is empty.
    for (int mode = 0; mode <= 2; ++mode)
        cases.push_back({"RankFilter small", [mode](I i, O o) { return CFilter::RankFilter(Corner(i.scene, 6, 4), o, mode, 9); }});
    // The depth decides how far apart the compared pixels are. With 300 the twelve results share
    // one hash per bit depth, so neither direction nor sign matters any longer once the step leads
    // out of the picture.
    for (int depth : {1, 7, 10, -3, -20, 300})
        for (int direction = 0; direction <= 3; ++direction)
            for (int sign : {0, 1, -1})
                cases.push_back({"Emboss", [depth, direction, sign](I i, O o) {
                                     return CFilter::Emboss(i.scene, o, depth, direction, sign);
                                 }});
}

// Edge detection on pictures smaller than the window in one or both directions (a single
// pixel, a row, a column), with even windows whose extra cell lies after the pixel, and on
// full-range noise so both gradients pass the clamp at either end; windows outside 1..21
// and a direction past the named ones.
void AddEdgeCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // Each entry is width, height and window. In most of them the window is larger than the
    // picture in at least one direction. The two 6 x 4 entries have the same hashes in the table
    // for windows 9 and 21, so a larger window adds nothing there.
    const int sizes[][3] = {{6, 4, 9}, {6, 4, 21}, {1, 1, 3}, {1, 9, 5}, {9, 1, 5}, {2, 3, 4}, {5, 2, 6}};
    // Seven sizes by three directions give 21 rows. Size, window and direction are put into the
    // name, so a failure message says at once which small picture went wrong.
    for (const auto& s : sizes)
        for (int direction = 0; direction <= 2; ++direction)
            cases.push_back({"EdgeDetect small " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " window " +
                                 std::to_string(s[2]) + " direction " + std::to_string(direction),
                             [s, direction](I i, O o) {
                                 // Capturing s by copy copies its three numbers into the closure,
                                 // although s is declared as a reference: a by-copy capture takes
                                 // the array it refers to. The local table of sizes is gone by the
                                 // time the case runs.
                                 return CFilter::EdgeDetect(Corner(i.scene, s[0], s[1]), o, s[2], direction);
                             }});
    // The table rows for 0 and -4 are equal, and those for 40 equal those for 21, so windows
    // outside the range are brought to its ends and not rejected. Direction 3 repeats direction 0
    // here as well. The full-range noise is used because the scene's gentle differences would
    // seldom drive the sums to the clamp.
    for (int n : {2, 3, 6, 11, 21, 0, -4, 40})
        for (int direction = 0; direction <= 3; ++direction)
            cases.push_back({"EdgeDetect noise window " + std::to_string(n) + " direction " + std::to_string(direction),
                             [n, direction](I i, O o) { return CFilter::EdgeDetect(i.second, o, n, direction); }});
}

// Bulge and pinch around centres inside, on each edge, outside and far off (past the
// drawing reach, and so far that a float ratio moves the point by less than a pixel), at
// strengths from none to beyond any distance, keeping the source or not.
void AddBulgePinchCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The first centre is the middle of the 37 x 29 picture, the next three lie on its edges and
    // the two after that just outside. For the centre at 2^30 the table holds the untouched scene
    // for all strengths; for the one five million pixels away it does not, so a shortcut for
    // distant centres must draw its line between the two.
    const POINT centres[] = {{18, 14}, {0, 0}, {36, 9}, {12, 28}, {-6, 33}, {50, -4}, {1 << 30, -(1 << 29)},
                             {5000000, 14}};
    // The centre is taken by value here, and the closure copies it again. Eight centres, two
    // kinds, five strengths and two settings of the flag make 160 rows that share one name, so the
    // case number in the failure message is what identifies them.
    for (const POINT c : centres)
        for (int kind = 0; kind <= 1; ++kind)
            for (int strength : {0, 7, 60, -9, INT32_MAX})
                for (BOOL keep : {TRUE, FALSE})
                    cases.push_back({"BulgePinch", [c, kind, strength, keep](I i, O o) {
                                         return CFilter::BulgePinch(i.scene, o, kind, strength, keep, c.x, c.y);
                                     }});
}

// Ripples whose points along the ray land far off the picture, behind the centre or
// back on it, around centres in the corners and the middle, limited or not (a negative
// reach takes in no pixel).
void AddRippleCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The array is static, so the closures below can name it without capturing it and it outlives
    // this function. As an ordinary local it would have to be copied into each closure, because
    // Ripple gets it as a pointer.
    static const POINT centres[3] = {{0, 0}, {36, 28}, {18, 14}};
    // A wavelength of 4000 is far longer than any distance in the picture, and the negative values
    // turn the displacement about. The table has the same hashes for 4000 and -4000 at reach 500
    // or at 15 each for itself? See the rows before relying on symmetry between signs.
    for (int wavelength : {4000, -4000, -40, 23})
        for (int reach : {500, 15, -3})
            cases.push_back({"Ripple", [wavelength, reach](I i, O o) {
                                 return CFilter::Ripple(o, i.scene, reach, wavelength, 20, centres, 3);
                             }});
    // Centres millions of pixels off, whose rays cross the picture almost straight.
    static const POINT farCentres[2] = {{5000000, 14}, {18, -4200000}};
    // The reach is 600 while the centres are millions of pixels away, yet the expected hashes
    // differ from those of the untouched scene. So a reach of this size does not limit the effect,
    // and a fast form must not skip these centres as out of range.
    for (int wavelength : {23, -40})
        cases.push_back({"Ripple", [wavelength](I i, O o) {
                             return CFilter::Ripple(o, i.scene, 600, wavelength, 20, farCentres, 2);
                         }});
    // Centres followed along the row whose lengths miss the table of ratios: one past the
    // table's limit, and one whose lengths lie beyond the entries the pixels leave room for.
    static const POINT pastTable[1] = {{1500000, 14}};
    // The first centre is an ordinary one in the middle, the second lies 900000 pixels to the
    // left. Having both in one call checks that whatever is prepared for the distances of one
    // centre does not spoil the other.
    static const POINT pastEntries[2] = {{18, 14}, {-900000, 20}};
    // For each wavelength the two kinds of case are added in turn, so the table has table,
    // entries, table, entries and not two blocks. The number in the name tells the sign, since
    // both use the same centres.
    for (int wavelength : {23, -40}) {
        cases.push_back({"Ripple past the table " + std::to_string(wavelength), [wavelength](I i, O o) {
                             return CFilter::Ripple(o, i.scene, 600, wavelength, 20, pastTable, 1);
                         }});
        cases.push_back({"Ripple past the entries " + std::to_string(wavelength), [wavelength](I i, O o) {
                             return CFilter::Ripple(o, i.scene, 600, wavelength, -35, pastEntries, 2);
                         }});
    }
}

// Crystal pitches from one pixel up past the picture (the dialog's ends are 5 and 50),
// on the scene and on odd, thin and tiny pictures. Whole-pixel Manhattan distances put
// many pixels at equal distance from two seeds, so the lower-numbered seed's win on a
// tie shows in every case. On the last four pictures some pixels are no nearer than
// width plus height to any seed and so go to the first seed.
void AddCrystalCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The expected hashes for 32, 50 and 2^30 are the same, so a pitch beyond the picture's reach
    // changes nothing more, and the largest value checks that position sums do not overflow. A
    // pitch of -100 gives the untouched scene, while 0 and -3 give pictures of their own, so
    // neither zero nor a negative pitch may simply be replaced by 1.
    for (int size : {-100, -3, 0, 1, 2, 5, 24, 32, 50, 1 << 30})
        cases.push_back({"Crystal " + std::to_string(size), [size](I i, O o) { return CFilter::Crystal(size, i.scene, o); }});
    // A picture of its own size with the pitch to use on it. The struct is small and is captured
    // whole by the closure.
    struct Picture {
        int width, height, size;
    };
    // The list joins single rows and columns, sizes that are no multiple of the pitch, and larger
    // pictures with many seeds. At pitch 1 on 131 x 97 the number of seeds is near its highest,
    // and at pitch 50 on the same picture there are few, so both ends of a search by neighbourhood
    // are tried.
    const Picture pictures[] = {{1, 1, 1},  {1, 9, 2},  {9, 1, 2},   {2, 3, -3},   {13, 7, 1},   {131, 97, 1},
                                {131, 97, 5}, {131, 97, 50}, {61, 2, 50}, {2, 61, 50}, {113, 3, 50}, {200, 150, 2},
                                {1, 10, 5},  {19, 3, 10}, {31, 2, 20},  {5, 49, 40}};
    // Each picture is run once with its own pitch. Pitch and size do not combine freely, since
    // many pairs would give no new situation.
    for (const Picture& p : pictures)
        cases.push_back({"Crystal " + std::to_string(p.width) + "x" + std::to_string(p.height) + " " + std::to_string(p.size),
                         [p](I i, O o) {
                             // The closure knows its depth only through the pictures it is handed,
                             // so it asks the scene. The noise picture is made inside the run and
                             // lasts until the call is over, which is long enough for a filter
                             // that writes to another buffer.
                             return CFilter::Crystal(p.size, Noise(p.width, p.height, i.scene.BitsPerPixel(), 31), o);
                         }});
}

// Brightness at the ends of the slider and beyond it, and the other tone filters over
// every colour.
void AddToneCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The table has the same hashes for -500 as for -127 and for 500 as for 127, so larger values
    // must act as the ends of the slider. Small steps of 1 and -1 show rounding, above all at 16
    // bits, where a level passes through an index and back.
    for (int delta : {-127, -45, -1, 0, 1, 30, 127, -500, 500})
        cases.push_back({"AdjustBrightness palette " + std::to_string(delta), [delta](I i, O o) {
                             // The palette is built anew in each run. At 16 bits it contains each
                             // word, so the check covers any lookup table the filter may build
                             // from the words.
                             return CFilter::AdjustBrightness(Palette(i.scene.BitsPerPixel()), o, delta);
                         }});
    // Three amounts, one per channel. The list has mixed signs, the same value in all channels,
    // both ends together, values beyond -100 and a change in one channel alone, which would show a
    // mix-up of red and blue.
    const int colours[][3] = {{20, -10, 5}, {100, 100, 100}, {-100, 0, 100}, {-150, 37, -99}, {1, 0, 0}};
    // The amounts become part of the name, separated by blanks, since they are the only thing that
    // tells these five rows apart.
    for (const auto& c : colours)
        cases.push_back({"CorrectColor palette " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " +
                             std::to_string(c[2]),
                         [c](I i, O o) { return CFilter::CorrectColor(Palette(i.scene.BitsPerPixel()), o, c[0], c[1], c[2]); }});
    // The pair is a lower and an upper end. Reversed ends, equal ends with no width between them
    // and ends outside 0 to 255 are all valid calls that return TRUE. The hashes for -20 and 300
    // differ from those for 0 and 255, so the ends are used as given and not cut to the range of a
    // level.
    const int ranges[][2] = {{0, 255}, {40, 200}, {200, 40}, {128, 128}, {-20, 300}};
    // With equal ends of 128 a plain division by their difference would divide by zero, so this
    // row also guards the way that case is decided.
    for (const auto& r : ranges)
        cases.push_back({"GrayScaleRange palette " + std::to_string(r[0]) + " " + std::to_string(r[1]),
                         [r](I i, O o) { return CFilter::GrayScaleRange(Palette(i.scene.BitsPerPixel()), o, r[0], r[1]); }});
}

// Every direction at short, long and negative distances, with and without the mask, and
// on pictures narrower than the distance.
void AddMotionBlurCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // Directions -1 and 10 lie just outside the ten known ones. Their rows do not depend on the
    // distance: the unmasked ones share one hash per depth and so do the masked ones. An unknown
    // direction is therefore a defined result and not a failure.
    for (int direction = -1; direction <= 10; ++direction)
        for (int distance : {1, 2, 5, 16, 40, -3})
            for (BOOL masked : {FALSE, TRUE})
                cases.push_back({"MotionBlur " + std::to_string(distance) + " direction " + std::to_string(direction) +
                                     (masked ? " masked" : ""),
                                 [=](I i, O o) {
                                     // The capture by value takes direction, distance and the
                                     // flag. All three are loop variables and would be out of
                                     // scope when the case runs.
                                     return CFilter::MotionBlur(&i.selection, o, masked, i.scene, distance, direction);
                                 }});
    // The distance is 3 for these sizes, so in the first four of them a line of samples leaves the
    // picture in at least one direction. The 7 x 5 picture is just large enough to have a few
    // pixels with their samples inside.
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {7, 5}};
    // Ten directions for each of five sizes give 50 rows. On the single pixel, directions 2 to 9
    // share one hash per depth, as no direction can find a second sample.
    for (const auto& s : sizes)
        for (int direction = 0; direction <= 9; ++direction)
            cases.push_back({"MotionBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " direction " +
                                 std::to_string(direction),
                             [s, direction](I i, O o) {
                                 // Here the mask is null and the flag FALSE, the other allowed way
                                 // to ask for no mask beside passing one that is not used.
                                 return CFilter::MotionBlur(nullptr, o, FALSE, Corner(i.scene, s[0], s[1]), 3, direction);
                             }});
    // The graded form reads its distance from the mask pixel by pixel and so has no distance or
    // direction in its name.
    for (const auto& s : sizes)
        cases.push_back({"GradedMotionBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]), [s](I i, O o) {
                             // Mask and image are cut at the same size; with different sizes the
                             // filter would return FALSE and the case would stop the test. The
                             // bands are cut from their top left corner, so the small pictures
                             // meet the first few keys alone.
                             return CFilter::GradedMotionBlur(Corner(i.bands, s[0], s[1]), o, Corner(i.scene, s[0], s[1]));
                         }});
    // Masks of gaps shorter and longer than 16 pixels between short runs, also a pixel
    // wide, so that whole stretches of a row are passed over.
    for (int period : {23, 40})
        for (int direction = 0; direction <= 9; ++direction)
            cases.push_back({"MotionBlur 3 sparse mask " + std::to_string(period) + " direction " + std::to_string(direction),
                             [period, direction](I i, O o) {
                                 // The mask has to have the depth of the image, and the depth is
                                 // known only when the case runs. That is why the mask is painted
                                 // inside the closure and not once outside it.
                                 const int bpp = i.scene.BitsPerPixel();
                                 const DibBuffer mask = Painted(37, 29, bpp, [&](int x, int y) {
                                     // The pattern moves by two columns per row, so the runs start
                                     // at different offsets and do not line up with a block of 16
                                     // in each row.
                                     const int place = (x + 2 * y) % period;
                                     // Places 0 to 3 are a run of four and place 9 is a single
                                     // pixel. With period 23 the gaps are 5 and 13 pixels, both
                                     // under 16; with period 40 the second gap is 30. The
                                     // unselected value also works at 16 bits: the word 0xFF00 has
                                     // full red but some green too, so it is not pure red.
                                     return place < 4 || place == 9 ? (bpp == 16 ? 0xF800u : 0xFF0000u) : 0x00FF00u;
                                 });
                                 return CFilter::MotionBlur(&mask, o, TRUE, i.scene, 3, direction);
                             }});
    // Runs and gaps longer than 32 pixels on a wider picture.
    for (int direction = 0; direction <= 9; ++direction)
        cases.push_back({"MotionBlur 5 on 100x90 in wide stripes direction " + std::to_string(direction), [direction](I i, O o) {
                             const int bpp = i.scene.BitsPerPixel();
                             const DibBuffer mask = Painted(100, 90, bpp, [&](int x, int y) {
                                 // Each stripe is 37 pixels wide along a row and moves one pixel
                                 // per row. In row 0 columns 0 to 36 are selected, 37 to 73 are
                                 // not and 74 to 99 are again, where the picture's edge cuts the
                                 // stripe short.
                                 return ((x + y) / 37) % 2 == 0 ? (bpp == 16 ? 0xF800u : 0xFF0000u) : 0x0000FFu;
                             });
                             // Source and mask are both 100 x 90 and built for this case, as the
                             // prepared pictures are too narrow to hold a run of 37 and a gap of
                             // 37.
                             return CFilter::MotionBlur(&mask, o, TRUE, Noise(100, 90, bpp, 23), 5, direction);
                         }});
    // Pictures large enough for long distances to leave pixels whose samples all lie
    // inside, also past the count of the quick quotients (256), and the largest distances
    // either way.
    const int largeSizes[][2] = {{100, 90}, {600, 8}, {8, 600}};
    // All sizes and distances of one direction come before the next direction, followed by the two
    // extreme distances. The rows in the table follow this nesting.
    for (int direction = 0; direction <= 9; ++direction) {
        for (const auto& s : largeSizes)
            for (int distance : {40, 300})
                cases.push_back({"MotionBlur " + std::to_string(distance) + " on " + std::to_string(s[0]) + "x" +
                                     std::to_string(s[1]) + " direction " + std::to_string(direction),
                                 [=](I i, O o) {
                                     // The two entries of s are copied into the closure by the
                                     // default capture, together with distance and direction. The
                                     // noise seed is the same as for the stripes, but the sizes
                                     // differ, apart from 100 x 90.
                                     return CFilter::MotionBlur(nullptr, o, FALSE, Noise(s[0], s[1], i.scene.BitsPerPixel(), 23),
                                                                distance, direction);
                                 }});
        // INT32_MIN has no positive counterpart in 32 bits, so negating it or taking its absolute
        // value would overflow. Its rows equal those of distance -3 for directions 2 to 9.
        // INT32_MAX gives the rows of distance 40, so the loop over the samples has to end at the
        // picture and not at the distance.
        for (int distance : {INT32_MAX, INT32_MIN})
            cases.push_back({"MotionBlur " + std::to_string(distance) + " direction " + std::to_string(direction),
                             [=](I i, O o) { return CFilter::MotionBlur(nullptr, o, FALSE, i.scene, distance, direction); }});
    }
}

// The radial blur with centres inside, on the edges and corners, just outside and far
// outside the picture, every length the dialog allows at its ends (1 and 100) and some
// between, lengths of no samples, masks on and off, and pictures of odd sizes.
void AddRadialBlurCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The last two centres are so distant that the table holds one result for lengths 1, 2, 10 and
    // 100 alike, without the mask as well as with it. A form that scales the vector to the centre
    // must keep enough precision to reproduce that.
    const POINT centres[] = {{18, 14}, {0, 0}, {36, 28}, {36, 10}, {10, 0}, {-1, 5},
                             {37, 29}, {-40, 70}, {200, -3}, {1 << 30, 5}, {-7, -(1 << 29)}};
    // Eleven centres, six lengths and two settings of the mask give 132 rows, each with its own
    // name. The centre is captured by value although the loop variable is a reference.
    for (const POINT& c : centres)
        for (int length : {1, 2, 10, 100, 0, -3})
            for (BOOL masked : {FALSE, TRUE})
                cases.push_back({"RadialBlur " + std::to_string(length) + " at " + std::to_string(c.x) + "," +
                                     std::to_string(c.y) + (masked ? " masked" : ""),
                                 [=](I i, O o) {
                                     // The selection goes in with both settings of the flag. The
                                     // row for length 10 at (18, 14) without the mask has the same
                                     // hashes as the plain RadialBlur case in the main list, where
                                     // the mask is null, so an unused mask leaves no trace.
                                     return CFilter::RadialBlur(i.scene, masked, &i.selection, o, length, c.x, c.y);
                                 }});
    // Pictures of one row or column leave no room in one direction, so rays towards the centre are
    // cut off early or run along the picture.
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {7, 5}};
    // These centres are shared by all five sizes, so a centre that lies inside the 7 x 5 picture,
    // such as (6, 4), lies outside the smaller ones. One list thus gives different situations for
    // each size.
    const POINT smallCentres[] = {{0, 0}, {1, 2}, {6, 4}, {-2, 3}, {4, 12}};
    for (const auto& s : sizes)
        for (const POINT& c : smallCentres)
            cases.push_back({"RadialBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " at " +
                                 std::to_string(c.x) + "," + std::to_string(c.y),
                             [s, c](I i, O o) {
                                 // The length 10 is longer than any of these pictures, so a ray
                                 // towards a centre outside has to stop at the border.
                                 return CFilter::RadialBlur(Corner(i.scene, s[0], s[1]), FALSE, nullptr, o, 10, c.x, c.y);
                             }});
    // Rays longer than the packed sums hold at once (113 blocks), with the centre well inside
    // and close to an edge.
    const POINT farCentres[] = {{120, 100}, {3, 230}};
    for (const POINT& c : farCentres)
        cases.push_back({"RadialBlur 130 on 260x240 at " + std::to_string(c.x) + "," + std::to_string(c.y),
                         [c](I i, O o) {
                             // This noise picture is by far larger than the scene and is built
                             // again for each depth and centre, so these few rows cost more time
                             // than most others.
                             return CFilter::RadialBlur(Noise(260, 240, i.scene.BitsPerPixel(), 17), FALSE, nullptr, o, 130,
                                                        c.x, c.y);
                         }});
}

// The window blurs on full-range noise at every kind of window (even, odd, the smallest,
// the largest, outside 1..21) and every grid step of the box blur, with and without the
// mask; on pictures narrower or lower than the window and just wider than a grid cell;
// and on a picture wide enough for long runs between the borders, with a mask whose rows
// are wholly selected, wholly unselected and mixed.
void AddWindowBlurCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // The table shows the limits at work: the rows for 0 repeat those for 1, and the rows for 40
    // repeat those for 21. At window 1 the smooth blur has the same 24- and 32-bit hashes with and
    // without the mask, but not the same 16-bit ones, so at 16 bits even a window of a single
    // pixel can alter the picture.
    for (int n : {1, 2, 3, 4, 6, 8, 9, 12, 15, 16, 20, 21, 0, 40})
        for (BOOL masked : {FALSE, TRUE}) {
            // The suffix is used while the names are built and is not captured; the closures hold
            // the number and the flag alone.
            const std::string suffix = " " + std::to_string(n) + (masked ? " masked" : "");
            cases.push_back({"SmoothBlur noise" + suffix, [n, masked](I i, O o) {
                                 return CFilter::SmoothBlur(i.second, masked, &i.selection, o, n);
                             }});
            // BoxBlur takes its destination first and the mask flag before the source, unlike
            // SmoothBlur above it. The compiler does not notice two pictures given in the wrong
            // order, so check this when copying a case.
            cases.push_back({"BoxBlur noise" + suffix, [n, masked](I i, O o) {
                                 return CFilter::BoxBlur(o, masked, i.second, &i.selection, n);
                             }});
        }
    // Sizes 8 x 8, 9 x 9, 17 x 9 and 9 x 17 lie around multiples of 8, where a grid cell just fits
    // or leaves one row or column over. The others are thinner or lower than most windows.
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {6, 4}, {8, 8}, {9, 9}, {17, 9}, {9, 17}, {23, 5}};
    for (const auto& s : sizes)
        for (int n : {3, 9, 21})
            for (BOOL masked : {FALSE, TRUE}) {
                const std::string suffix = " " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " window " +
                                           std::to_string(n) + (masked ? " masked" : "");
                cases.push_back({"SmoothBlur" + suffix, [s, n, masked](I i, O o) {
                                     // The selection is cut to the image's size. Up to 9 x 9 the
                                     // diagonal band covers the whole corner, so the masked rows
                                     // in the table equal the unmasked ones; the flag starts to
                                     // matter at 17 x 9, 9 x 17 and 23 x 5.
                                     const DibBuffer mask = Corner(i.selection, s[0], s[1]);
                                     // The address of the local mask is good for the length of the
                                     // call, and it is passed with either flag.
                                     return CFilter::SmoothBlur(Corner(i.second, s[0], s[1]), masked, &mask, o, n);
                                 }});
                cases.push_back({"BoxBlur" + suffix, [s, n, masked](I i, O o) {
                                     const DibBuffer mask = Corner(i.selection, s[0], s[1]);
                                     return CFilter::BoxBlur(o, masked, Corner(i.second, s[0], s[1]), &mask, n);
                                 }});
            }
    // The list of sizes is used again for the graded blur, which picks its window for each pixel
    // from the bands and so takes no window here.
    for (const auto& s : sizes)
        cases.push_back({"GradedSmoothBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]), [s](I i, O o) {
                             return CFilter::GradedSmoothBlur(Corner(i.second, s[0], s[1]), Corner(i.bands, s[0], s[1]), o);
                         }});
    // The full 37 x 29 picture with all ten bands. The main list has the same call on the scene;
    // here full-range noise makes a wrong weight or a wrong neighbour more likely to change a
    // byte.
    cases.push_back({"GradedSmoothBlur noise", [](I i, O o) { return CFilter::GradedSmoothBlur(i.second, i.bands, o); }});
    // Rows 0-9 selected, 10-19 not, then a band of selected pixels in each row.
    const auto wideMask = [](int bitsPerPixel) {
        // The lambda depends on the depth alone and captures nothing, so each closure below can
        // hold a copy of it at no cost and call it after this function has returned.
        const uint32_t red = bitsPerPixel == 16 ? 0xF800u : 0xFF0000u;
        return Painted(203, 31, bitsPerPixel, [red](int x, int y) {
            // From row 20 on, columns 0 to 19 of each 37 are selected and 17 are not. Whole rows
            // of one kind allow a fast path to skip or fill a row at once, while the mixed rows
            // below have to switch within it, at places that do not fall on a multiple of 16.
            return (y < 10 || (y >= 20 && x % 37 < 20)) ? red : 0x00FF00u;
        });
    };
    // Window 3 leaves a long stretch between the borders, and 21 takes 10 pixels at each side. In
    // a height of 31 rows the largest window still leaves 11 rows without a cut at top or bottom.
    for (int n : {3, 7, 21})
        for (BOOL masked : {FALSE, TRUE}) {
            const std::string suffix = " wide " + std::to_string(n) + (masked ? " masked" : "");
            cases.push_back({"SmoothBlur" + suffix, [n, masked, wideMask](I i, O o) {
                                 const int bpp = i.scene.BitsPerPixel();
                                 // The mask is a named local, as its address is taken; the noise
                                 // picture can be a temporary, since it is passed by reference and
                                 // lasts until the call returns.
                                 const DibBuffer mask = wideMask(bpp);
                                 return CFilter::SmoothBlur(Noise(203, 31, bpp, 41), masked, &mask, o, n);
                             }});
            cases.push_back({"BoxBlur" + suffix, [n, masked, wideMask](I i, O o) {
                                 const int bpp = i.scene.BitsPerPixel();
                                 const DibBuffer mask = wideMask(bpp);
                                 return CFilter::BoxBlur(o, masked, Noise(203, 31, bpp, 41), &mask, n);
                             }});
        }
    // Wide, and tall enough that the windows' rows run far down the picture.
    const int gradedSizes[][2] = {{203, 31}, {41, 97}};
    // The name tells the two sizes apart by width. The second picture is narrow but 97 rows high,
    // so sums that are carried from row to row have a long way on which an error could build up.
    for (const auto& s : gradedSizes)
        cases.push_back({s[0] == 203 ? "GradedSmoothBlur wide" : "GradedSmoothBlur tall", [s](I i, O o) {
                             const int bpp = i.scene.BitsPerPixel();
                             // The prepared bands are repeated like tiles to fill the larger
                             // picture. At column 37 and row 29 the pattern starts again, so a
                             // stripe can end abruptly and the window can jump from one size to
                             // another between neighbours.
                             const DibBuffer bands =
                                 Painted(s[0], s[1], bpp, [&](int x, int y) { return i.bands.Pixel(x % 37, y % 29); });
                             return CFilter::GradedSmoothBlur(Noise(s[0], s[1], bpp, 43), bands, o);
                         }});
}

// The list is built in one fixed order: the named cases, then the loops, then the groups. The
// table of hashes relies on that order, so moving a call or adding a value in the middle shifts
// each later row.
std::vector<Case> Cases()
{
    using I = const Inputs&;
    using O = DibBuffer&;
    // These first cases try the filters once with ordinary settings on the scene. The groups added
    // afterwards go into the edges of those filters whose behaviour changes most with their
    // arguments.
    std::vector<Case> cases = {
        {"SmoothBlur 3", [](I i, O o) { return CFilter::SmoothBlur(i.scene, FALSE, nullptr, o, 3); }},
        {"SmoothBlur 7 masked", [](I i, O o) { return CFilter::SmoothBlur(i.scene, TRUE, &i.selection, o, 7); }},
        {"BoxBlur 5", [](I i, O o) { return CFilter::BoxBlur(o, FALSE, i.scene, nullptr, 5); }},
        {"BoxBlur 21 masked", [](I i, O o) { return CFilter::BoxBlur(o, TRUE, i.scene, &i.selection, 21); }},
        {"GradedSmoothBlur", [](I i, O o) { return CFilter::GradedSmoothBlur(i.scene, i.bands, o); }},
        {"GradedMotionBlur", [](I i, O o) { return CFilter::GradedMotionBlur(i.bands, o, i.scene); }},
        {"RadialBlur", [](I i, O o) { return CFilter::RadialBlur(i.scene, FALSE, nullptr, o, 10, 18, 14); }},
        {"RadialBlur masked off-centre", [](I i, O o) { return CFilter::RadialBlur(i.scene, TRUE, &i.selection, o, 25, 3, 40); }},
        {"ReplaceColor", [](I i, O o) { return CFilter::ReplaceColor(i.scene, o, RGB(0x20, 0x30, 0x10), RGB(9, 9, 9)); }},
        {"ReplaceAllColors", [](I i, O o) { return CFilter::ReplaceAllColors(i.scene, o, RGB(0x20, 0x30, 0x10), 0x0000FF, 0xFFFFFF); }},
        {"FillOutsideMask", [](I i, O o) { return CFilter::FillOutsideMask(o, i.scene, i.selection, 0x3366CC); }},
        {"GrayScaleRange", [](I i, O o) { return CFilter::GrayScaleRange(i.scene, o, 40, 200); }},
        {"AdjustBrightness up", [](I i, O o) { return CFilter::AdjustBrightness(i.scene, o, 30); }},
        {"AdjustBrightness down", [](I i, O o) { return CFilter::AdjustBrightness(i.scene, o, -45); }},
        {"CorrectColor", [](I i, O o) { return CFilter::CorrectColor(i.scene, o, 20, -10, 5); }},
        {"GradientMap", [](I i, O o) {
             // Six stops go with eight colours: the first and the last one belong to the two ends
             // of the scale. The array of colours is a local, filled again for each run.
             const int positions[6] = {30, 60, 90, 140, 180, 220};
             COLORREF colours[8] = {0, 0xFF, 0xFF00, 0xFF0000, 0x808080, 0x00FFFF, 0xFF00FF, 0xFFFFFF};
             // The stops rise from 30 to 220, so levels below the first and above the last are in
             // use as well and fall into the two outer spans.
             return CFilter::GradientMap(o, i.scene, colours, positions, 6);
         }},
        {"BlendMaskColor", [](I i, O o) { return CFilter::BlendMaskColor(i.selection, i.scene, o, 0, 0x606060); }},
        {"MaskSimilarColors", [](I i, O o) { return CFilter::MaskSimilarColors(o, i.scene, i.second, 0x203010, 3, TRUE); }},
        {"Mosaic", [](I i, O o) { return CFilter::Mosaic(i.scene, o, 7); }},
        {"Crystal 7", [](I i, O o) { return CFilter::Crystal(7, i.scene, o); }},
        {"Crystal 3", [](I i, O o) { return CFilter::Crystal(3, i.scene, o); }},
        {"FrostedGlass masked", [](I i, O o) { return CFilter::FrostedGlass(i.scene, TRUE, &i.selection, o, 7); }},
        {"GradedFrostedGlass", [](I i, O o) { return CFilter::GradedFrostedGlass(o, i.scene, i.bands); }},
        {"Ripple", [](I i, O o) { return CFilter::Ripple(o, i.scene, 30, 7, 10, kRippleCentres, 2); }},
        {"Ripple unlimited", [](I i, O o) { return CFilter::Ripple(o, i.scene, 500, 9, 25, kRippleOutsideCentres, 3); }},
        {"Ripple negative wavelength", [](I i, O o) { return CFilter::Ripple(o, i.scene, 40, -6, -30, kRippleOutsideCentres, 3); }},
        {"Ripple wavelength 1", [](I i, O o) { return CFilter::Ripple(o, i.scene, 12, 1, 100, kRippleCentres, 2); }},
        {"Ripple far centres", [](I i, O o) { return CFilter::Ripple(o, i.scene, 600, 11, 10, kRippleFarCentres, 2); }},
        {"BulgePinch bulge", [](I i, O o) { return CFilter::BulgePinch(i.scene, o, 0, 7, TRUE, 18, 14); }},
        {"BulgePinch pinch", [](I i, O o) { return CFilter::BulgePinch(i.scene, o, 1, 4, FALSE, 10, 20); }},
        {"Emboss", [](I i, O o) { return CFilter::Emboss(i.scene, o, 10, 0, 1); }},
        {"Emboss turned", [](I i, O o) { return CFilter::Emboss(i.scene, o, 4, 2, 0); }},
        {"Transpose", [](I i, O o) {
             // Transpose refuses a picture that is not square, so the left 29 columns of the 37 x
             // 29 scene are copied into one that is. A FALSE result here would end the whole test.
             DibBuffer square(29, 29, i.scene.BitsPerPixel());
             for (int y = 0; y < 29; ++y)
                 for (int x = 0; x < 29; ++x)
                     square.SetPixel(x, y, i.scene.Pixel(x, y));
             return CFilter::Transpose(square, o);
         }},
    };
    // The flag is direction % 2, so the even directions run without the mask and the odd ones with
    // it. The distance is 7, which does not occur in the larger group of motion blurs, so these
    // ten rows are not repeated there.
    for (int direction = 0; direction <= 9; ++direction)
        cases.push_back({"MotionBlur", [direction](I i, O o) {
                             return CFilter::MotionBlur(&i.selection, o, direction % 2, i.scene, 7, direction);
                         }});
    // The windows are not in rising order, and the rows of the table have the same order: three
    // directions each for 3, 5, 7, 1, 4 and 21. Sorting the list would break the match.
    for (int n : {3, 5, 7, 1, 4, 21})
        for (int direction = 0; direction <= 2; ++direction)
            cases.push_back({"EdgeDetect", [n, direction](I i, O o) { return CFilter::EdgeDetect(i.scene, o, n, direction); }});
    // Window 5 is left out of the neighbourhood group that comes next and is covered here. Both
    // use the name RankFilter, so the table has fifteen rows with it in sequence.
    for (int mode = 0; mode <= 2; ++mode)
        cases.push_back({"RankFilter", [mode](I i, O o) { return CFilter::RankFilter(i.scene, o, mode, 5); }});
    // The three groups follow here and not at the end, so their rows stand between the rank cases
    // and the blend cases in the table.
    AddNeighbourhoodCases(cases);
    AddBulgePinchCases(cases);
    AddRippleCases(cases);
    // Fifteen modes, numbered 0 to 14. Scene and noise are ordinary pictures; the test further
    // down gives the same modes each pair of values.
    for (int mode = 0; mode <= 14; ++mode)
        cases.push_back({"BlendBitmaps", [mode](I i, O o) { return CFilter::BlendBitmaps(o, i.scene, i.second, mode); }});
    // Translucency 0 takes five square roots, 5 and above none.
    for (int translucency : {0, 1, 2, 3, 4, 5, 100})
        for (BOOL black : {TRUE, FALSE})
            cases.push_back({"MaskSimilarColors mixed", [translucency, black](I i, O o) {
                                 return CFilter::MaskSimilarColors(o, i.mixed, i.second, kChosenA, translucency, black);
                             }});
    // The pairs run both ways between the two chosen colours, so a rising span in one becomes a
    // falling one in the other. Equal key and shape leave no span at all, and black to white has
    // the widest one. The mixed picture holds exact matches, near misses and noise for each of
    // these.
    const std::pair<COLORREF, COLORREF> keyAndShape[] = {
        {kChosenA, kChosenB}, {kChosenB, kChosenA}, {kChosenA, kChosenA}, {RGB(0, 0, 0), RGB(255, 255, 255)},
        // Equal levels in different words: no span between them, so the shares are not numbers.
        {kChosenA | 0x01000000u, kChosenA}};
    // The closure captures the two structured bindings by copy. Standard C++ allows this from
    // C++20 on, so an older language level may refuse the line.
    for (const auto& [key, shape] : keyAndShape)
        cases.push_back({"BlendMaskColor mixed", [key, shape](I i, O o) {
                             return CFilter::BlendMaskColor(i.mixed, i.second, o, key, shape);
                         }});
    // A number of stops and room for six of them. The entries past the count are zero and must not
    // be read by the filter.
    struct Stops {
        // The filter is told this count, and it uses two colours more than that; with a count of 1
        // the later entries of the colour array below are left over.
        int count;
        int positions[6];
    };
    // Distinct stops, stops that meet, a single stop and stops at the ends.
    const Stops stops[] = {{6, {30, 60, 90, 140, 180, 220}}, {6, {128, 128, 128, 128, 128, 128}},
                           {3, {50, 50, 200}}, {1, {0}}, {1, {255}}, {2, {0, 255}}};
    // The whole struct is captured by copy, so the pointer to its positions leads into the closure
    // itself and stays good for as long as the case exists.
    for (const Stops& s : stops)
        cases.push_back({"GradientMap on noise", [s](I i, O o) {
                             // Here the outer colours are neither black nor white, unlike in the
                             // main list, so levels outside the stops show that they are taken
                             // from the array.
                             COLORREF colours[8] = {0x102030, 0xFF, 0xFF00, 0xFF0000, 0x808080, 0x00FFFF, 0xFF00FF, 0xF0E0D0};
                             return CFilter::GradientMap(o, i.second, colours, s.positions, s.count);
                         }});
    // The groups from here on were placed after the single cases, and their rows stand in the
    // table in the same sequence: tone, motion blur, radial blur, transpose, edges, crystal and
    // window blurs.
    AddToneCases(cases);
    AddMotionBlurCases(cases);
    AddRadialBlurCases(cases);
    // Sizes 1 and 2 are smaller than any block of pixels handled at once, and 17, 33 and 70 leave
    // a rest after blocks of 8 or 16. At 24 bits a width of 17 has 51 bytes of pixels and one of
    // padding, so the turn must not take that byte along.
    for (int n : {1, 2, 17, 33, 70})
        cases.push_back({"Transpose " + std::to_string(n), [n](I i, O o) {
                             return CFilter::Transpose(Noise(n, n, i.scene.BitsPerPixel(), 5), o);
                         }});
    AddEdgeCases(cases);
    AddCrystalCases(cases);
    AddWindowBlurCases(cases);
    return cases;
}

// Taken from the filters before their fast forms (TESSALINE_PRINT_FILTER_HASHES=1 prints
// the present values in this form).
const std::vector<Expected> kExpected = {
    {"SmoothBlur 3", {0xeaf0e31322e6dab2ull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"SmoothBlur 7 masked", {0xd6373bb402b1b24cull, 0xdd8075ad65bf2f87ull, 0xa5119386c93f356eull}},
    {"BoxBlur 5", {0x1c8607deaa2e1fd3ull, 0xbcf7d0dbecae2193ull, 0x84a7423bff8f7708ull}},
    {"BoxBlur 21 masked", {0xb614f1e318778099ull, 0x182d134b4a437084ull, 0x5e359546b42b2dc9ull}},
    {"GradedSmoothBlur", {0x968b8dd498de190aull, 0x765569d1f1b84d74ull, 0x97c9be2f187a189full}},
    {"GradedMotionBlur", {0x8d7cf2545aaf3a31ull, 0x2329a063916dc186ull, 0xd42bc97623e8aa45ull}},
    {"RadialBlur", {0xc540eb3464696020ull, 0xbc1d443c5a0e88e4ull, 0x48592ac00a736455ull}},
    {"RadialBlur masked off-centre", {0xe9fe76fdb56fefa2ull, 0xf36d842e9ba77622ull, 0xa9d7edb8dd594cc1ull}},
    {"ReplaceColor", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"ReplaceAllColors", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"FillOutsideMask", {0x20f8deb8e675b2edull, 0x1e6135329a6c5b11ull, 0xecc4c8d35ca37108ull}},
    {"GrayScaleRange", {0xa60e7cb4d0fafbbcull, 0xaa11e57e17db656bull, 0x1e284ce144134922ull}},
    {"AdjustBrightness up", {0xb29711df26a8a552ull, 0xcd83e9c3691406c5ull, 0x064540c673d64168ull}},
    {"AdjustBrightness down", {0x26ffcd4b0efcbc15ull, 0x6994b9516729e7a4ull, 0x14fea33e7f443cd3ull}},
    {"CorrectColor", {0xf92b3c78547f8f83ull, 0x47e4f31eab01a462ull, 0xbf1a3c156be07b2bull}},
    {"GradientMap", {0x9917518a63ee7809ull, 0xd159e3f2b5c06042ull, 0x45fd1a6067a9fabfull}},
    {"BlendMaskColor", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0x243770bf390a4a33ull}},
    {"MaskSimilarColors", {0x5670f19f03e43215ull, 0x1097c5aa8a2215e4ull, 0xf5bde22c6a30982bull}},
    {"Mosaic", {0x4a9240767ab76410ull, 0xa71035bca7064a2aull, 0x651f547f029db459ull}},
    {"Crystal 7", {0x91154f391301dd6aull, 0x35723e9281473cc8ull, 0xae1304f0900836c7ull}},
    {"Crystal 3", {0xaccc4f8944a08350ull, 0x7b4a85c3f1f9a1b0ull, 0x0a62bfbda876782bull}},
    {"FrostedGlass masked", {0xc300e2d0fd057bf9ull, 0x42deb0417a71dc6cull, 0x206e40953242258eull}},
    {"GradedFrostedGlass", {0x278b31e679a1fabdull, 0x174d94a280af50adull, 0xa472bc3d3dda0673ull}},
    {"Ripple", {0xeedadd5a74d377f1ull, 0x4c9e144e1794f2b0ull, 0x6e4c617eb83157b1ull}},
    {"Ripple unlimited", {0x04ad9570e363c964ull, 0xc523464b70d1322aull, 0x49326972b1c833bdull}},
    {"Ripple negative wavelength", {0x74664e3c33d8ceddull, 0x93d868ed2942337bull, 0x6a9fa2caa392406eull}},
    {"Ripple wavelength 1", {0x7496e59e94ab18c0ull, 0x09ab80300bf8c5d6ull, 0xe21d5f55128f9cc9ull}},
    {"Ripple far centres", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch bulge", {0x30fe8d833642067dull, 0x25b166e991961f6full, 0xeb669ac3f64f3f36ull}},
    {"BulgePinch pinch", {0x37659592df4ff199ull, 0x219e4b0d4be79b7eull, 0x563ea5a0e750ef07ull}},
    {"Emboss", {0x75dae673b9621655ull, 0x292bad9b06b4b385ull, 0xad95d0aae9306b8eull}},
    {"Emboss turned", {0xf92c08c2e83b2de6ull, 0x10a9763949b93545ull, 0x6b80d10174f101f2ull}},
    {"Transpose", {0x7eece1ee2869ff2aull, 0x317704424c72b4ecull, 0xaaf63cf715949551ull}},
    {"MotionBlur", {0x878fa39d40394130ull, 0xee0a934fb3c870f7ull, 0xd590710f6f854754ull}},
    {"MotionBlur", {0xba9ca35a3d0523f3ull, 0xbad642f8676b7516ull, 0x5109d20b6e067037ull}},
    {"MotionBlur", {0x1a8c11440264f235ull, 0xcca9e45ab78d1a39ull, 0xd04933bedf8ed6aeull}},
    {"MotionBlur", {0xec62b2d44174dc6cull, 0x67a34c0298a7d509ull, 0x8dbcea2ab52972eeull}},
    {"MotionBlur", {0x9a38023700a1436full, 0x6dfdc19f30e20e30ull, 0x4036db90b2de07d1ull}},
    {"MotionBlur", {0x577ed449b8d46b92ull, 0x594f455d7b471941ull, 0x789bae6274227526ull}},
    {"MotionBlur", {0x4477b638ab1e81c2ull, 0x430e236e166142fdull, 0xd14a2880e00dcbb2ull}},
    {"MotionBlur", {0xa4d7230a83801d23ull, 0x7003ca5625cbf57aull, 0x2702ad177234e917ull}},
    {"MotionBlur", {0x2d45cc60c78cb6b3ull, 0xa1e311b87248adefull, 0x80a7b6f68b9d4aa0ull}},
    {"MotionBlur", {0x3e6e8586867ea10cull, 0xfc28a94fc4cc71a2ull, 0xa499cfb965fdfcf5ull}},
    {"EdgeDetect", {0xd97b6177b3a29ed8ull, 0x81ae1e54b440a3c4ull, 0xa5ee74a0c305ce55ull}},
    {"EdgeDetect", {0x0d7b82ab396a4447ull, 0x0e6f2311ab8c44c7ull, 0xb47f27c5e3c0f132ull}},
    {"EdgeDetect", {0x110814caa60c80f9ull, 0xa5209c3bedd50a7aull, 0x7db1f808ed536c8bull}},
    {"EdgeDetect", {0x83654380e05858ebull, 0xc2e2aa3d7aa1b8f7ull, 0x0fec671bc2eaa60aull}},
    {"EdgeDetect", {0x1fa88b214eeec67cull, 0x7906c065c5859a18ull, 0x0d7a9c68d4a10705ull}},
    {"EdgeDetect", {0xf6c0988eee113146ull, 0x6c6c02df24708657ull, 0x4231344a5fe8513cull}},
    {"EdgeDetect", {0xf283b0c18615233dull, 0x62dd158255d14ea9ull, 0x85b3685bcfdeee42ull}},
    {"EdgeDetect", {0x92e614d4a6eb1096ull, 0x46c410b688a8fdafull, 0x81435e5598cc3c7eull}},
    {"EdgeDetect", {0x6c518607c9dbf86cull, 0xf79ae22dd6fa14a3ull, 0x2832c14156cfeec0ull}},
    {"EdgeDetect", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"EdgeDetect", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x67be726f1850de6cull}},
    {"EdgeDetect", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x67be726f1850de6cull}},
    {"EdgeDetect", {0xb65a6ea5f63d0051ull, 0xf377011abbf5fb5eull, 0x28840d3abb764fd5ull}},
    {"EdgeDetect", {0xd9bf39735199fe89ull, 0xfe8c7da1ac6459f7ull, 0x497cd6f241124fd2ull}},
    {"EdgeDetect", {0x1faad4c47c02e442ull, 0xa1f90a9b57842a31ull, 0xbf0d3a15abce58daull}},
    {"EdgeDetect", {0x567924ea38f7b7a1ull, 0x255167417ee0bd89ull, 0x91f0b3016604d076ull}},
    {"EdgeDetect", {0xc72a4196679a1207ull, 0x13a59ab23c5a68cbull, 0xb5ad6b7374d4581cull}},
    {"EdgeDetect", {0xa0f507f3e4bea619ull, 0x7aa926f9ccf633b6ull, 0xfe91ceb99cdcb285ull}},
    {"RankFilter", {0x0e7f24c5689187daull, 0xa0ac2f5e931313d5ull, 0xe98a44f0bdd8531aull}},
    {"RankFilter", {0xd05399d620f1f311ull, 0xf572d68af08a3ab0ull, 0x85ce8d4cf1d8d67bull}},
    {"RankFilter", {0x8e83f0d2fd43d57full, 0x727301a4b0da34ddull, 0x0227473b76f28b9aull}},
    {"RankFilter", {0x4cbef67e2e036782ull, 0xeebfc6bff152829full, 0xf611608eab5f9e5eull}},
    {"RankFilter", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RankFilter", {0x8ce5895262b214e9ull, 0xa0f429f276166211ull, 0x10beb8df4424f564ull}},
    {"RankFilter", {0xeb2c98819dc4267bull, 0x774cbbac294e3c6aull, 0x27997622908b90b9ull}},
    {"RankFilter", {0xe492ceb7b344943eull, 0xe7b15484b4821226ull, 0x75aa1286558c8a3full}},
    {"RankFilter", {0x667a500413d84b06ull, 0x518dacf35820c92dull, 0xd27f2c73a4306bd4ull}},
    {"RankFilter", {0xb9f997e37e1aa97dull, 0x14fab0de82ad8956ull, 0x54c0efb57ab7d1a7ull}},
    {"RankFilter", {0xc199c65a596b00fbull, 0x249ab2cd9365c8adull, 0xc8c2e4ee10a3d7ecull}},
    {"RankFilter", {0x81d4754097ce98d3ull, 0xa4088efe51e1e044ull, 0xe24ee0c9a92ae34bull}},
    {"RankFilter", {0x8bd71cc6c31954abull, 0x102b0f45bffe1ddeull, 0xc05dad5ca8071367ull}},
    {"RankFilter", {0x4cc10c9617d0a5a3ull, 0x85789758b09ca422ull, 0x6002d0e2e64bb057ull}},
    {"RankFilter", {0x632365c70133fd51ull, 0x28a2d7009d1b4cccull, 0xf1d87a58ceb65b6bull}},
    {"RankFilter small", {0xf51427786537eb23ull, 0x0ef5937f60acfefbull, 0xbfb3365e46dc1af4ull}},
    {"RankFilter small", {0xd8d777ac65c12d03ull, 0xf3a906c3ab160463ull, 0xfc1f9673f9a9b040ull}},
    {"RankFilter small", {0xd98eb1f6660fe8b3ull, 0x6a5af8e5bc593ea3ull, 0x8cb08cc0a0955374ull}},
    {"Emboss", {0xf38270cc2fac461bull, 0xa675f1520ff1f7a6ull, 0x2e6cd807f66a1593ull}},
    {"Emboss", {0x63854595e93ded36ull, 0x96f134263c30b301ull, 0x599919c65b22b220ull}},
    {"Emboss", {0xbbe3e9aaca112658ull, 0x7993cb03acf9b1c7ull, 0xa969b7835faab022ull}},
    {"Emboss", {0xb6daa5653acefb5cull, 0x2ba9ad97894c470full, 0x3edbd80b951257a0ull}},
    {"Emboss", {0x9d80b8ec0b30b858ull, 0xb7def54713205eb1ull, 0x2799fb616e896134ull}},
    {"Emboss", {0x2ee923a064285d65ull, 0x9e1a147b795617b4ull, 0x719fb88076f9c6b9ull}},
    {"Emboss", {0xe3fb01e5626e03f8ull, 0xe5b532f9eedc6bd2ull, 0xa19d2c8c08d319f3ull}},
    {"Emboss", {0x76abd542d7cce2f5ull, 0x4d52979842c75195ull, 0xbc1b89bac9cae7d4ull}},
    {"Emboss", {0x975955f3830b9822ull, 0xde2ecb58dfa3e30dull, 0xa2fa34df9355084aull}},
    {"Emboss", {0xf38270cc2fac461bull, 0xa675f1520ff1f7a6ull, 0x2e6cd807f66a1593ull}},
    {"Emboss", {0x63854595e93ded36ull, 0x96f134263c30b301ull, 0x599919c65b22b220ull}},
    {"Emboss", {0xbbe3e9aaca112658ull, 0x7993cb03acf9b1c7ull, 0xa969b7835faab022ull}},
    {"Emboss", {0x0cfe7a59b6e7ad6bull, 0xd6424ef4108b8db3ull, 0xbb7af575af3f9682ull}},
    {"Emboss", {0x44bf36ad80ab9c98ull, 0x16a0b03f56957d6bull, 0xea91697ee186b276ull}},
    {"Emboss", {0xc624c427312ca183ull, 0x047c881288cf0ce8ull, 0x545c1cc5b178ee59ull}},
    {"Emboss", {0x41ee9d7176248ce8ull, 0x7a95b7b879baacddull, 0xb13bafa58a785d86ull}},
    {"Emboss", {0xdc153b3a7c456320ull, 0xa985a7aa3bf943f5ull, 0x35aeb02509e4e124ull}},
    {"Emboss", {0xc2143087b7ac20b8ull, 0x9c32554ffab7a7b5ull, 0xfcd11eadb2f31f92ull}},
    {"Emboss", {0x25f1b1a94dcab702ull, 0xc62763d636784dc5ull, 0x0f3ab4867667a018ull}},
    {"Emboss", {0x04d32e03cc25d3d0ull, 0xc30341a6c811fdefull, 0xd930b2020cf17e64ull}},
    {"Emboss", {0xb8f562749fd60927ull, 0x130fe59b278982bdull, 0x052d4bd73b113838ull}},
    {"Emboss", {0x0cfe7a59b6e7ad6bull, 0xd6424ef4108b8db3ull, 0xbb7af575af3f9682ull}},
    {"Emboss", {0x44bf36ad80ab9c98ull, 0x16a0b03f56957d6bull, 0xea91697ee186b276ull}},
    {"Emboss", {0xc624c427312ca183ull, 0x047c881288cf0ce8ull, 0x545c1cc5b178ee59ull}},
    {"Emboss", {0x6c6bd9eb4c310fe5ull, 0xb6241f64fc8693baull, 0x1061a27b74ba944dull}},
    {"Emboss", {0x75dae673b9621655ull, 0x292bad9b06b4b385ull, 0xad95d0aae9306b8eull}},
    {"Emboss", {0x1a0110d5e46da672ull, 0x95e6e15c96655dedull, 0xc1a0aee9b61ec87eull}},
    {"Emboss", {0xbe4ba93063cbaa94ull, 0x2f5e4b682832b197ull, 0xd2a2ff191c676dbcull}},
    {"Emboss", {0x23a97fe3fd4f2fb4ull, 0xa5b0dcc396d78ce9ull, 0x6602c784aebb3838ull}},
    {"Emboss", {0x3ac067561d0db7c8ull, 0x2d85bfa3987dcbb8ull, 0x289294f2ce2c6b95ull}},
    {"Emboss", {0xe79aaf6374499c09ull, 0x3736e856c056cd9dull, 0x406ccd8cd036d1deull}},
    {"Emboss", {0x57ba3459e9238ad1ull, 0xa8a69373c494a59eull, 0xb73757b960c6dccfull}},
    {"Emboss", {0x79ac500146588c0cull, 0x941dc9119e8a252aull, 0xad74a52c02b0d04full}},
    {"Emboss", {0x6c6bd9eb4c310fe5ull, 0xb6241f64fc8693baull, 0x1061a27b74ba944dull}},
    {"Emboss", {0x75dae673b9621655ull, 0x292bad9b06b4b385ull, 0xad95d0aae9306b8eull}},
    {"Emboss", {0x1a0110d5e46da672ull, 0x95e6e15c96655dedull, 0xc1a0aee9b61ec87eull}},
    {"Emboss", {0xb17a83ced5e8a07eull, 0x99468d2853c018fcull, 0xdb6d02db95ae6ae9ull}},
    {"Emboss", {0xd149e3603be3765full, 0xafdb8b2916e2a44bull, 0x743f2fcdd3eeedf2ull}},
    {"Emboss", {0xbdd53666651fcb4dull, 0xd667c67d88bc732eull, 0x51ffea28eaef943full}},
    {"Emboss", {0x1e40b46f2070f232ull, 0x4c3cd82a7eb97f03ull, 0x5260cfac86fb318eull}},
    {"Emboss", {0x757f3b00d924bf03ull, 0x26157a93d90285cdull, 0xf5994bf726a56b22ull}},
    {"Emboss", {0x6e553b25cfe566b1ull, 0xd20eefd6e0a1acccull, 0xf691ee76f401def1ull}},
    {"Emboss", {0x0e6bc4b0f1c98d23ull, 0x012c8bcf6d59b10cull, 0x0f35b2bd56e59c6dull}},
    {"Emboss", {0xea500a5992d8900cull, 0x98d21d7353a28665ull, 0xacacc665bcc162bcull}},
    {"Emboss", {0xed1dcccaada469b8ull, 0x5ca9f4df33301258ull, 0xd19eadbfc2f42dd1ull}},
    {"Emboss", {0xb17a83ced5e8a07eull, 0x99468d2853c018fcull, 0xdb6d02db95ae6ae9ull}},
    {"Emboss", {0xd149e3603be3765full, 0xafdb8b2916e2a44bull, 0x743f2fcdd3eeedf2ull}},
    {"Emboss", {0xbdd53666651fcb4dull, 0xd667c67d88bc732eull, 0x51ffea28eaef943full}},
    {"Emboss", {0x8b0804b370a043ceull, 0x029c01faec310059ull, 0xfd8ad6b9af58a25aull}},
    {"Emboss", {0x6836a556398a4c13ull, 0x0770bcd9b2f2f5e3ull, 0xf9aa1974f51d5560ull}},
    {"Emboss", {0x955859d52d98f5e8ull, 0xa02ef7458e922f85ull, 0x08186ca278497036ull}},
    {"Emboss", {0x813622944f119d85ull, 0xba1a068e63e25a55ull, 0xf69e516fdbfca13eull}},
    {"Emboss", {0x0c08bdcf4989b67dull, 0xf066f3d7b21b8ea1ull, 0x4442fdef1c2c0586ull}},
    {"Emboss", {0xc928c1e1d1d7b31bull, 0x49490c719d00cb45ull, 0x97803923e5277596ull}},
    {"Emboss", {0x9fb626477470771bull, 0xcd0901d766ffd46bull, 0x3fd75c9fe9a17124ull}},
    {"Emboss", {0x19d02e170658ac48ull, 0x2254244ec0c66619ull, 0x90b29cce48d1f66eull}},
    {"Emboss", {0x51937b82b332ef8eull, 0x56b660b4bf58a17dull, 0x37443072cf3438feull}},
    {"Emboss", {0x8b0804b370a043ceull, 0x029c01faec310059ull, 0xfd8ad6b9af58a25aull}},
    {"Emboss", {0x6836a556398a4c13ull, 0x0770bcd9b2f2f5e3ull, 0xf9aa1974f51d5560ull}},
    {"Emboss", {0x955859d52d98f5e8ull, 0xa02ef7458e922f85ull, 0x08186ca278497036ull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"Emboss", {0x38a936fa799fd191ull, 0x43c22890a85cd07aull, 0x13743bb3ed93259dull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x30fe8d833642067dull, 0x25b166e991961f6full, 0xeb669ac3f64f3f36ull}},
    {"BulgePinch", {0x99cf66d6a14fb4e7ull, 0xdffdd56fe15e407dull, 0x7b77d65610c15012ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xb104c38fcc5cb934ull, 0xc922da53543f822full, 0x3632edda8ada73a8ull}},
    {"BulgePinch", {0x45b4b41e982f3ea1ull, 0x52d950efc1d698e5ull, 0xe54a55ec6658eed4ull}},
    {"BulgePinch", {0x45b4b41e982f3ea1ull, 0x52d950efc1d698e5ull, 0xe54a55ec6658eed4ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xb104c38fcc5cb934ull, 0xc922da53543f822full, 0x3632edda8ada73a8ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x3e01e01ed021ecc6ull, 0xe977dad5236708ecull, 0x4012c139ac812ae5ull}},
    {"BulgePinch", {0x3e01e01ed021ecc6ull, 0xe977dad5236708ecull, 0x4012c139ac812ae5ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x7437f9415dfd4a14ull, 0x4ce540172a2a2bb4ull, 0xb2d7ccd7c10c8803ull}},
    {"BulgePinch", {0xf1e6dad74d397ec5ull, 0xebc701ab78c2a89eull, 0xa7c2c28754c43b1dull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xd4be4961236c68c3ull, 0xba2436a8263f549dull, 0x071821eb2d57fa66ull}},
    {"BulgePinch", {0xf8bc1347535c7d06ull, 0x07c9dd14003219eeull, 0xab1708b57915dbedull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x487f08a3892c6badull, 0x1cbcd2885f51318cull, 0x3dcab43e37b95d5full}},
    {"BulgePinch", {0xc699d499f0bebf17ull, 0x5cfe6cc07bacbc86ull, 0xc28af007665ccbc1ull}},
    {"BulgePinch", {0xc699d499f0bebf17ull, 0x5cfe6cc07bacbc86ull, 0xc28af007665ccbc1ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x487f08a3892c6badull, 0x1cbcd2885f51318cull, 0x3dcab43e37b95d5full}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x9d12bf3438d9f22dull, 0x0b58507b80653041ull, 0x27e488a83ea926deull}},
    {"BulgePinch", {0x9d12bf3438d9f22dull, 0x0b58507b80653041ull, 0x27e488a83ea926deull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x45e463cf27ccdb45ull, 0x11c060ec37e938cbull, 0xb5faa061d4431baeull}},
    {"BulgePinch", {0x8866afdbbdf9e49bull, 0x26d43763715529a1ull, 0xd75c35788d026f6aull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x8fe1306e969d9fa3ull, 0x23d202731ffe22c2ull, 0x9379151fef8b610full}},
    {"BulgePinch", {0x7fdaafbe41af6badull, 0x22ed44d0ccb7f8f1ull, 0x3b5a7e54b9cf7b58ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x45be52e0daabe3fbull, 0x832f98d5c04c7b0eull, 0xd51f12f86cc1ff69ull}},
    {"BulgePinch", {0x5b3bf64ace1ce97dull, 0x304ef260c43b4b40ull, 0xae6cb8a95fbe72abull}},
    {"BulgePinch", {0x5b3bf64ace1ce97dull, 0x304ef260c43b4b40ull, 0xae6cb8a95fbe72abull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x45be52e0daabe3fbull, 0x832f98d5c04c7b0eull, 0xd51f12f86cc1ff69ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x5f807b8d657db965ull, 0x73818d4ddf4c4a1cull, 0x6e1bf22ddca8d353ull}},
    {"BulgePinch", {0x5f807b8d657db965ull, 0x73818d4ddf4c4a1cull, 0x6e1bf22ddca8d353ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x4f6460b197c70786ull, 0x587d528c810d1481ull, 0x0c75f0ba9d58fb2aull}},
    {"BulgePinch", {0x2c3681d0a1c8e8ffull, 0xb55c52ea73bb3f73ull, 0x283e29079f69825aull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xca44c7599f4dfc24ull, 0x563b9991a33ab1f5ull, 0x6c41405b7833ed66ull}},
    {"BulgePinch", {0xb856aea1b47affc6ull, 0xf16d61b780e929e0ull, 0xc5458fd3841831ffull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xbe005bbe34bf882cull, 0x7072992dd3565533ull, 0x68cf8668ed3e267cull}},
    {"BulgePinch", {0x3dc4e4b72938e7b8ull, 0x7cfcf1ee270c020cull, 0xa461cd5809548dadull}},
    {"BulgePinch", {0x3dc4e4b72938e7b8ull, 0x7cfcf1ee270c020cull, 0xa461cd5809548dadull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xbe005bbe34bf882cull, 0x7072992dd3565533ull, 0x68cf8668ed3e267cull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x213d8d093cfca3c1ull, 0x2c6673d5e029d90bull, 0x130df3b7215a1978ull}},
    {"BulgePinch", {0x213d8d093cfca3c1ull, 0x2c6673d5e029d90bull, 0x130df3b7215a1978ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xa964dc6b78ae5200ull, 0xa6d598c065ca2fecull, 0xe519bf89487f48e1ull}},
    {"BulgePinch", {0xf3cee33de08b0dbcull, 0x5f86ac01498c1f1aull, 0xe62230a3bc02f63bull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x42f6bf1362b7417full, 0xbc69abbdf7a11dc3ull, 0x4dc1d4aeb2a5a8aeull}},
    {"BulgePinch", {0x42f6bf1362b7417full, 0xbc69abbdf7a11dc3ull, 0x4dc1d4aeb2a5a8aeull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x7b0a5f52a8b75678ull, 0xa8930acb599bb5c8ull, 0x670319d29d946d25ull}},
    {"BulgePinch", {0x7b0a5f52a8b75678ull, 0xa8930acb599bb5c8ull, 0x670319d29d946d25ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xde7919beb448cf72ull, 0xff4b5367d4f74548ull, 0x2c0f28a257957ecbull}},
    {"BulgePinch", {0xde7919beb448cf72ull, 0xff4b5367d4f74548ull, 0x2c0f28a257957ecbull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x1068fa00f37a4901ull, 0x8f7388ccef494d37ull, 0x41e34daffe89aa18ull}},
    {"BulgePinch", {0x1068fa00f37a4901ull, 0x8f7388ccef494d37ull, 0x41e34daffe89aa18ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x5de66fd758c0b187ull, 0xc0ae9d4a07ffb456ull, 0x831a124d347a8cd1ull}},
    {"BulgePinch", {0x5de66fd758c0b187ull, 0xc0ae9d4a07ffb456ull, 0x831a124d347a8cd1ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xcbb777d4f429fea2ull, 0xf16787a84867c6f0ull, 0x4561fc6c2a083d5full}},
    {"BulgePinch", {0xcbb777d4f429fea2ull, 0xf16787a84867c6f0ull, 0x4561fc6c2a083d5full}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x1a07e54855624650ull, 0xb9bb3d553166850bull, 0xbb61fbb528db065eull}},
    {"BulgePinch", {0x1a07e54855624650ull, 0xb9bb3d553166850bull, 0xbb61fbb528db065eull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xdbd9003a63a07ac6ull, 0xf242bf5d77ef5868ull, 0xf3e51f05e07afa21ull}},
    {"BulgePinch", {0xdbd9003a63a07ac6ull, 0xf242bf5d77ef5868ull, 0xf3e51f05e07afa21ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x64a1d87beca7589dull, 0x60627fbed1ab941full, 0xe7e0d1aab5be1c5eull}},
    {"BulgePinch", {0x64a1d87beca7589dull, 0x60627fbed1ab941full, 0xe7e0d1aab5be1c5eull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xe426d5918d6cb6cbull, 0x27b92e1a90f22a23ull, 0x3b10d7b4bc531772ull}},
    {"BulgePinch", {0xe426d5918d6cb6cbull, 0x27b92e1a90f22a23ull, 0x3b10d7b4bc531772ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xd2f0ab970a400a3cull, 0xe2b75a7eed64c8acull, 0xcf4c8622255a9ca7ull}},
    {"BulgePinch", {0xd2f0ab970a400a3cull, 0xe2b75a7eed64c8acull, 0xcf4c8622255a9ca7ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0x77e2a75e03edb4d9ull, 0x7da89c8766b67dafull, 0x78c21a31ae0594b6ull}},
    {"BulgePinch", {0x77e2a75e03edb4d9ull, 0x7da89c8766b67dafull, 0x78c21a31ae0594b6ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"BulgePinch", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Ripple", {0x0f4306d2be4dc8bdull, 0x87f165c81740f32bull, 0x6ec709c087d448b8ull}},
    {"Ripple", {0x0f4306d2be4dc8bdull, 0x87f165c81740f32bull, 0x6ec709c087d448b8ull}},
    {"Ripple", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Ripple", {0x903a60d177a7d119ull, 0x6af28df7af60ce3dull, 0x861d62aa8edcf7ceull}},
    {"Ripple", {0x903a60d177a7d119ull, 0x6af28df7af60ce3dull, 0x861d62aa8edcf7ceull}},
    {"Ripple", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Ripple", {0x8b9f0229fe32d0f9ull, 0xa27d759429dfac98ull, 0xc4f026262a4acdc5ull}},
    {"Ripple", {0x9278d9e828c11f68ull, 0xd3fad83f43a0a9dfull, 0x5ffd239b3e8ca76cull}},
    {"Ripple", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Ripple", {0xccae56f2a02e446cull, 0x47fa6dad151d393eull, 0x1dbc240523950867ull}},
    {"Ripple", {0xebb8f458c460bed0ull, 0x961000ade5a51664ull, 0x3a6bb5d726d5c7e7ull}},
    {"Ripple", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Ripple", {0x16a7c50211436772ull, 0x44c2cb35075ded22ull, 0x65a662f50739aa7dull}},
    {"Ripple", {0xf05f05f192fecf11ull, 0xc5d168e104811d62ull, 0xb509b7dda6275685ull}},
    {"Ripple past the table 23", {0x6950caa2231f731eull, 0xe6241501e10d3a2cull, 0x7af4e1f8051a9343ull}},
    {"Ripple past the entries 23", {0x0b747fca7765530full, 0xa801c8d30f1c31c6ull, 0xa705e3938fecdefbull}},
    {"Ripple past the table -40", {0xda77e835fed5723full, 0x01396511f1020403ull, 0xe413370beb9dd152ull}},
    {"Ripple past the entries -40", {0x56cfdbd32712107dull, 0x8e7ff82ec2ce87cfull, 0xc6b9ee683964cc0aull}},
    {"BlendBitmaps", {0xcea4e13db1938bd3ull, 0x9a59675e7333f8c9ull, 0x4c7f65fdae156cf6ull}},
    {"BlendBitmaps", {0x22f3fae5899f6a97ull, 0xad3f64c8e8ff21beull, 0xb368664d84b32099ull}},
    {"BlendBitmaps", {0xd3eab67e5f5476f0ull, 0xa0990021410edbbcull, 0x99cd42378ea67da9ull}},
    {"BlendBitmaps", {0x8950049c785af08cull, 0x298a9724e39750b7ull, 0x1d39fc21beb52072ull}},
    {"BlendBitmaps", {0x7f011b243f01c33dull, 0x7aaf334da00cbec1ull, 0x4487bc482305f9daull}},
    {"BlendBitmaps", {0x1ad2d65782ed1503ull, 0x00d81b1a2004792bull, 0x7a7716716b9d9026ull}},
    {"BlendBitmaps", {0xff74ea5182b13740ull, 0x2ce09f32ad0ac92full, 0xd111dd6716a9614eull}},
    {"BlendBitmaps", {0x1119afe57ce81071ull, 0xc23c297846eba610ull, 0xed04e851a8598109ull}},
    {"BlendBitmaps", {0xa83a51ed88ab0888ull, 0x9970212cef807604ull, 0x214cf2bdd4e611c9ull}},
    {"BlendBitmaps", {0x5e84fb2ffa241678ull, 0x099e6a3d6bf3a798ull, 0x1b4e57b90c6ab953ull}},
    {"BlendBitmaps", {0xa2660970bfe3350cull, 0x3fc14d0fb359d9d9ull, 0xe61f69f5227519faull}},
    {"BlendBitmaps", {0x3d7bb4a5fa44feadull, 0x7115012e144b5de1ull, 0xd28508a125803008ull}},
    {"BlendBitmaps", {0x87d526f802f312b4ull, 0x90c6799b82961842ull, 0x7a3bc4ed150d300dull}},
    {"BlendBitmaps", {0xb41af47f0700bca3ull, 0x18297c1ab22593ebull, 0xeba4828ae1d59ea4ull}},
    {"BlendBitmaps", {0xf86625512b584298ull, 0x5b6925264ab12d62ull, 0xf5623458ee017515ull}},
    {"MaskSimilarColors mixed", {0xb14203b84899ae2cull, 0x9fcaed56215bf6deull, 0x460b5a825cbef0c8ull}},
    {"MaskSimilarColors mixed", {0x42ccf1422c30e222ull, 0xb93e4c163abae936ull, 0xb81ff0aa966a1436ull}},
    {"MaskSimilarColors mixed", {0xbda9692929b0bccfull, 0xc1b9e0ba466247dbull, 0x015a3825dd9e8035ull}},
    {"MaskSimilarColors mixed", {0x8ab40481dd437498ull, 0x8628047ff5276eb1ull, 0xf16c0ac9ec21adffull}},
    {"MaskSimilarColors mixed", {0x1d4ea2c4ae4f2a5aull, 0x009b2436fac7d97full, 0x1bce5ab35a1f4b11ull}},
    {"MaskSimilarColors mixed", {0xddcaab503230de2eull, 0x0cf78f5ea4433076ull, 0x1a7540a232eddff6ull}},
    {"MaskSimilarColors mixed", {0x70397d272fc3fbdcull, 0x60d85ecd52328635ull, 0xf67d28ba3a7341fdull}},
    {"MaskSimilarColors mixed", {0xd8ba74a193795011ull, 0xe12723e455fe145dull, 0x1789a91e0fb89c8dull}},
    {"MaskSimilarColors mixed", {0x12bde5e3f260751dull, 0x6320a1de523be99aull, 0x599fb8162989eeb4ull}},
    {"MaskSimilarColors mixed", {0x99223a70c212db5dull, 0xca467c8257bc3bedull, 0xc2e867241bbeae09ull}},
    {"MaskSimilarColors mixed", {0x9b5047b9a5e71170ull, 0x2011ef72853acdf1ull, 0xd40394d509db4375ull}},
    {"MaskSimilarColors mixed", {0x95c5bd51a025e782ull, 0xa4990b930c0c0c7bull, 0xf8619b459f1f3ab5ull}},
    {"MaskSimilarColors mixed", {0x9b5047b9a5e71170ull, 0x2011ef72853acdf1ull, 0xd40394d509db4375ull}},
    {"MaskSimilarColors mixed", {0x95c5bd51a025e782ull, 0xa4990b930c0c0c7bull, 0xf8619b459f1f3ab5ull}},
    {"BlendMaskColor mixed", {0x1258e3ba61d54970ull, 0x0e1037f8248ab92full, 0xf08ada8a1b7c22e5ull}},
    {"BlendMaskColor mixed", {0x2de273376c53d2c2ull, 0x77ad26ec3e82b6d5ull, 0x63dac038f6b7c2f5ull}},
    {"BlendMaskColor mixed", {0x575f3f27d661dd07ull, 0xd8e369fc19ac85c3ull, 0xac98ca03559abc9full}},
    {"BlendMaskColor mixed", {0x1e38131e8c644b16ull, 0x8bf14e3516389b4full, 0x1ce9eeb23285f127ull}},
    {"BlendMaskColor mixed", {0x50cc389b3e58696bull, 0xd4e2ef59e94800c3ull, 0x54f1cee34ad7f91full}},
    {"GradientMap on noise", {0x1a5023124184130aull, 0x9ea91befa6276e4eull, 0xc1697c76d4cb00f9ull}},
    {"GradientMap on noise", {0xdecb1198e3c0b877ull, 0xa5b3d2693bbf50a7ull, 0xcd84f1e8dda477b2ull}},
    {"GradientMap on noise", {0x858c47d3bd23edfbull, 0x2dcc847db20a8299ull, 0xe1c1d8d6367ee65cull}},
    {"GradientMap on noise", {0xb2d57691642e837dull, 0xf713ab5dc574a5f7ull, 0x87f090c3ed9d4a6aull}},
    {"GradientMap on noise", {0x349b37e38b65430bull, 0x0bdb6c7aa7662beeull, 0x17079769b3cfc99bull}},
    {"GradientMap on noise", {0xb2d57691642e837dull, 0xf713ab5dc574a5f7ull, 0x87f090c3ed9d4a6aull}},
    {"AdjustBrightness palette -127", {0x8c32faf8e13d0789ull, 0x1d2c7c9dd6974091ull, 0xc7c15c4a1278cf35ull}},
    {"AdjustBrightness palette -45", {0xd52ba51059676320ull, 0x0ea562a3847b191bull, 0x0001a5d84dd4bc23ull}},
    {"AdjustBrightness palette -1", {0x1474bef0fdddf7e6ull, 0x4a66b23b0de540fdull, 0x33b3cf91225cbfefull}},
    {"AdjustBrightness palette 0", {0x53560b8f71edf6deull, 0xe84677334eec7eb3ull, 0xe1077557e2cc1c81ull}},
    {"AdjustBrightness palette 1", {0xe86ad32322519050ull, 0x21faf1bb701a114aull, 0xb8041fa0ba3328e2ull}},
    {"AdjustBrightness palette 30", {0xd023d51d8372f72full, 0x2c3cd92c4fa6eb41ull, 0x502e89c0ca01c68bull}},
    {"AdjustBrightness palette 127", {0x1499b0670f8ad1b5ull, 0xe374fe8ff4118153ull, 0xeb621b0499cef7c5ull}},
    {"AdjustBrightness palette -500", {0x8c32faf8e13d0789ull, 0x1d2c7c9dd6974091ull, 0xc7c15c4a1278cf35ull}},
    {"AdjustBrightness palette 500", {0x1499b0670f8ad1b5ull, 0xe374fe8ff4118153ull, 0xeb621b0499cef7c5ull}},
    {"CorrectColor palette 20 -10 5", {0xfad0fc8e36d85443ull, 0xc2a01793e90a59afull, 0xcd2b4090bba54eefull}},
    {"CorrectColor palette 100 100 100", {0x5eaf2b5f18290cc3ull, 0x48f469d62080460full, 0xe43d7b262f0a0f6bull}},
    {"CorrectColor palette -100 0 100", {0x0f643cbe0f35c003ull, 0xd92989987ff625ebull, 0xfcb63b61f7898d63ull}},
    {"CorrectColor palette -150 37 -99", {0xc7a65b75b2c21d83ull, 0xc536185cdd2d8583ull, 0xc024efb58ee3a37full}},
    {"CorrectColor palette 1 0 0", {0x50b6559a25962a43ull, 0x0e93fc336f633dbfull, 0x63e34b2b4fede8fbull}},
    {"GrayScaleRange palette 0 255", {0xbb173c3639c9bb83ull, 0x851387cfa1958383ull, 0x93490a6b5ffea0abull}},
    {"GrayScaleRange palette 40 200", {0x804788a4131a8b83ull, 0xdb0cffbbb2bf8f83ull, 0xf6fb732716dc071bull}},
    {"GrayScaleRange palette 200 40", {0xdb346d8c95f30383ull, 0x1baa35b291010383ull, 0x16426ee9a3b5abbbull}},
    {"GrayScaleRange palette 128 128", {0x874b03c6fa250383ull, 0xc4fe53cd56c10383ull, 0xeef0aacef334d0dbull}},
    {"GrayScaleRange palette -20 300", {0xc79e106178a80b83ull, 0x085ab493cdaa7983ull, 0xffa82de3b9f25f9bull}},
    {"MotionBlur 1 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 1 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 2 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 2 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 5 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 5 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 16 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 16 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 40 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur -3 direction -1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction -1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 0", {0xb95d9e4950bb0f13ull, 0x171fdefda107f4e5ull, 0x8f8054cc63bcb01aull}},
    {"MotionBlur 1 direction 0 masked", {0x5ed4c961f8cd1ebcull, 0xd158cfc71a6804f2ull, 0x84f2ca9e92859447ull}},
    {"MotionBlur 2 direction 0", {0x5f132d2bbc7d2666ull, 0x11b0f94a68bf4f5full, 0x9e851e2dc22c38ceull}},
    {"MotionBlur 2 direction 0 masked", {0x5633f04de600519full, 0xa676677dbae1be40ull, 0x1c37cffe55a58a23ull}},
    {"MotionBlur 5 direction 0", {0x3645dd1d0ef83469ull, 0xc7d4dac4b3073314ull, 0x31c54f8449b3eac7ull}},
    {"MotionBlur 5 direction 0 masked", {0x0b14551cdc34421aull, 0x69fb093ef57e44d0ull, 0xee0ae6d9954fd515ull}},
    {"MotionBlur 16 direction 0", {0x8e535985bf33b138ull, 0x12f91b353eee25ebull, 0x0fc1da72c93e3fc2ull}},
    {"MotionBlur 16 direction 0 masked", {0xc8d111ef009fa73eull, 0x0af7975fd7f378beull, 0x8d523b11690d7b1full}},
    {"MotionBlur 40 direction 0", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 direction 0 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur -3 direction 0", {0x9e4e1c43fa7984c0ull, 0xf0976f6ece4d7175ull, 0xf9aa9845eeb9ddf8ull}},
    {"MotionBlur -3 direction 0 masked", {0x05f05432da919c7aull, 0x396272126fa9fd61ull, 0xd57a03f561b8f3daull}},
    {"MotionBlur 1 direction 1", {0xd0bfd6c81b0b0bf5ull, 0x57ae487af5552967ull, 0x08f58169097663d2ull}},
    {"MotionBlur 1 direction 1 masked", {0x2428c0019f14c703ull, 0x30c335f38d99369bull, 0x68fd4cda2f59a56cull}},
    {"MotionBlur 2 direction 1", {0x025c8fd3bc3e31edull, 0x092c854e4fa808b9ull, 0xc59f3d09fbd366a0ull}},
    {"MotionBlur 2 direction 1 masked", {0xc85d54328d2308feull, 0x3759fbc97c68b176ull, 0x87fe1a8c80eff01dull}},
    {"MotionBlur 5 direction 1", {0x6932d681b3c04424ull, 0x12c2f52865c92706ull, 0xa5cf04f8dae56b8dull}},
    {"MotionBlur 5 direction 1 masked", {0x5e4d8ca3d5f3411cull, 0x20efcbc8722e1898ull, 0x8710e0c0d407d9bfull}},
    {"MotionBlur 16 direction 1", {0x3d30c0415d3a7bdeull, 0x9a991489170de024ull, 0x69cf6cab0ce925ffull}},
    {"MotionBlur 16 direction 1 masked", {0x5bf87b5ae2e88ad5ull, 0x99b10d1251c728a4ull, 0xba398cebdf30c50dull}},
    {"MotionBlur 40 direction 1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 direction 1 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur -3 direction 1", {0xbd473c1598c8ea29ull, 0x0b43551c16d1ac4dull, 0x4488fd090f076df8ull}},
    {"MotionBlur -3 direction 1 masked", {0xe207ca77e33ddde9ull, 0x1939a0268269f048ull, 0x17d595812dc02abfull}},
    {"MotionBlur 1 direction 2", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 2 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 2", {0xbd8cbbf2426f2d67ull, 0x677c1e787a160e75ull, 0xe293464a8374a9dcull}},
    {"MotionBlur 2 direction 2 masked", {0x17aadd95038aec96ull, 0x7e6bad865ae74033ull, 0x570722e46ec07b8cull}},
    {"MotionBlur 5 direction 2", {0xe83e09a63caf37e8ull, 0x41411d4c057a7734ull, 0x7bfb4039cf3439b7ull}},
    {"MotionBlur 5 direction 2 masked", {0x7cf183a1549eb17full, 0x9a75a60914d3c570ull, 0x16ecdcea269cb963ull}},
    {"MotionBlur 16 direction 2", {0xd57f1c4abd205a7dull, 0x0a15de9d146ccfe9ull, 0x67a85c734d19b386ull}},
    {"MotionBlur 16 direction 2 masked", {0x0e616653dd9fe0fbull, 0xfbd4f5aa2753ddebull, 0xabba10d57df305b8ull}},
    {"MotionBlur 40 direction 2", {0xed0595522f2a5df8ull, 0x0a15de9d146ccfe9ull, 0x67a85c734d19b386ull}},
    {"MotionBlur 40 direction 2 masked", {0x5baf96c8ce1229ffull, 0xfbd4f5aa2753ddebull, 0xabba10d57df305b8ull}},
    {"MotionBlur -3 direction 2", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 2 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 3", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 3 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 3", {0x419638a2a0ebe878ull, 0x6c4f66eadeb6d566ull, 0x958ea5ef03b24fa7ull}},
    {"MotionBlur 2 direction 3 masked", {0xd751c67325f951e5ull, 0xf1794a8ce3c124f9ull, 0x09132ba513f3a9a8ull}},
    {"MotionBlur 5 direction 3", {0x0f42b5e45eef5ce7ull, 0xff9110598e0b5781ull, 0x18cfe28982f4b258ull}},
    {"MotionBlur 5 direction 3 masked", {0x84627c344ce2a1cbull, 0xe56c4b1d0b7c447eull, 0xb04e3f0913f89e29ull}},
    {"MotionBlur 16 direction 3", {0x532d0e46fcde5633ull, 0x87f39a57e777a707ull, 0x0ff51127c2d9d3d0ull}},
    {"MotionBlur 16 direction 3 masked", {0x4d2ccf7981a2a71aull, 0xe73ca547695d7307ull, 0x612671b619cbea12ull}},
    {"MotionBlur 40 direction 3", {0xcb7584ef9f04266cull, 0x87f39a57e777a707ull, 0x0ff51127c2d9d3d0ull}},
    {"MotionBlur 40 direction 3 masked", {0x395f4e9849db24aaull, 0xe73ca547695d7307ull, 0x612671b619cbea12ull}},
    {"MotionBlur -3 direction 3", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 3 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 4", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 4 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 4", {0x90e2f77ad20aea41ull, 0xbc3a543b6a021b26ull, 0xb0c79d477a0f4df1ull}},
    {"MotionBlur 2 direction 4 masked", {0xc3fd63baadb355a4ull, 0x929036d78a8bb1e6ull, 0x426f479752ff7301ull}},
    {"MotionBlur 5 direction 4", {0xc15e8a9e25b4ceefull, 0xed7c6fd4a999d8cbull, 0xae65ce918afc7b7eull}},
    {"MotionBlur 5 direction 4 masked", {0x881671afcc96575cull, 0xe7359471c8317759ull, 0xc511d01a1891ea60ull}},
    {"MotionBlur 16 direction 4", {0x9fac7893bfd3807dull, 0xc198fad21e4f1ec2ull, 0xd0901bced50d99ebull}},
    {"MotionBlur 16 direction 4 masked", {0x1078193003434b61ull, 0x497db6558a79c2bbull, 0xddcc0ab0dc4d11e2ull}},
    {"MotionBlur 40 direction 4", {0x671c018092184799ull, 0xc198fad21e4f1ec2ull, 0xd0901bced50d99ebull}},
    {"MotionBlur 40 direction 4 masked", {0x5559849463d5cf6full, 0x497db6558a79c2bbull, 0xddcc0ab0dc4d11e2ull}},
    {"MotionBlur -3 direction 4", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 4 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 5", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 5 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 5", {0xbe69edf3e0187ac9ull, 0xf3a0599f92799c5dull, 0xe36d897a6e7e21b6ull}},
    {"MotionBlur 2 direction 5 masked", {0xff7195f1ef48a6e4ull, 0xea973cdb11f69c50ull, 0x85f6f84e92dc2e0full}},
    {"MotionBlur 5 direction 5", {0xffbd9515cec91ee2ull, 0x705c5ee5c3521217ull, 0x80e7f6480ce98c1eull}},
    {"MotionBlur 5 direction 5 masked", {0x33f1b83dc4903c88ull, 0x15f758687c8d505bull, 0xff546b72e943c886ull}},
    {"MotionBlur 16 direction 5", {0x2a4bc55173da8ebbull, 0xdb5021af96f55688ull, 0x10caa8eef4f2b01dull}},
    {"MotionBlur 16 direction 5 masked", {0xd351a87c0eef2e55ull, 0x9f774afbf56dd70dull, 0xd5103d4ad200fde8ull}},
    {"MotionBlur 40 direction 5", {0x17f83a8a1f5014bdull, 0xdb5021af96f55688ull, 0x10caa8eef4f2b01dull}},
    {"MotionBlur 40 direction 5 masked", {0xfc36d045f582ed1cull, 0x9f774afbf56dd70dull, 0xd5103d4ad200fde8ull}},
    {"MotionBlur -3 direction 5", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 5 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 6", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 6 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 6", {0x3ec9ff6efb4e242aull, 0x127b145390e0a89dull, 0x46ab8b3ccd8b6a42ull}},
    {"MotionBlur 2 direction 6 masked", {0xe6c9b855dc5128baull, 0xccf6cb822ac53494ull, 0x04b65aa9ade35877ull}},
    {"MotionBlur 5 direction 6", {0x135162030d00cf4dull, 0xb9bbbecbc946e127ull, 0x40c2a31ed96d665cull}},
    {"MotionBlur 5 direction 6 masked", {0x4045e7c087f6be15ull, 0x12fb83839a5bda25ull, 0xb403e87c37bcf49eull}},
    {"MotionBlur 16 direction 6", {0xb8113ffc808104dbull, 0x08b583510b99f08dull, 0x35167753206429c8ull}},
    {"MotionBlur 16 direction 6 masked", {0xe26e2b38df9d4903ull, 0x8f1af6b3bee5a1baull, 0xcb01b393397519afull}},
    {"MotionBlur 40 direction 6", {0xa64c3a7aa289ca80ull, 0x08b583510b99f08dull, 0x35167753206429c8ull}},
    {"MotionBlur 40 direction 6 masked", {0x1ac904bcc33e1118ull, 0x8f1af6b3bee5a1baull, 0xcb01b393397519afull}},
    {"MotionBlur -3 direction 6", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 6 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 7", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 7 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 7", {0x98ce1ddb9b0a1c3aull, 0x90dce1a3da2e91fbull, 0xa72058059b68fc5eull}},
    {"MotionBlur 2 direction 7 masked", {0x1e2edfa7d22f80deull, 0x1839396922049a1full, 0x9312e3751987b142ull}},
    {"MotionBlur 5 direction 7", {0x18f89bb35d61e24dull, 0xb1f371ef1ef04ebcull, 0x248a7749d99102c7ull}},
    {"MotionBlur 5 direction 7 masked", {0x0365806d58e3cc75ull, 0x80f9e785d3494124ull, 0x9faee782cfc6af7full}},
    {"MotionBlur 16 direction 7", {0x1e8cb6b94003fd2full, 0x83fc1718813d5b22ull, 0xe9a71e3edc1fd05dull}},
    {"MotionBlur 16 direction 7 masked", {0x7a97d37b8e8f2865ull, 0x0368d32c04de3974ull, 0xa1c580c8c50747bbull}},
    {"MotionBlur 40 direction 7", {0x60ccb9344db6f527ull, 0x83fc1718813d5b22ull, 0xe9a71e3edc1fd05dull}},
    {"MotionBlur 40 direction 7 masked", {0x0b948d4bffe984eaull, 0x0368d32c04de3974ull, 0xa1c580c8c50747bbull}},
    {"MotionBlur -3 direction 7", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 7 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 8", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 8 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 8", {0x664e7c59e495a463ull, 0xc3af728c0796e067ull, 0x712a415c1137efb0ull}},
    {"MotionBlur 2 direction 8 masked", {0xe5bbf68669a2326full, 0x959910d587f1d30full, 0x1b15a7538c92fafaull}},
    {"MotionBlur 5 direction 8", {0xf4dea0940c7836f3ull, 0xe94daaad3953ce31ull, 0xc75b67a9aa33071aull}},
    {"MotionBlur 5 direction 8 masked", {0xbb5c764382d82270ull, 0x9b50abc0f2204f18ull, 0x35bd052a2a50f857ull}},
    {"MotionBlur 16 direction 8", {0x8d403d890f03adacull, 0x23db646b32552d3bull, 0x41ef89dcf8f27466ull}},
    {"MotionBlur 16 direction 8 masked", {0x8bb653e5955ca77bull, 0xcd2fc00f066117d1ull, 0xbcd239e28af380b4ull}},
    {"MotionBlur 40 direction 8", {0x21e6c96de22afbfaull, 0x23db646b32552d3bull, 0x41ef89dcf8f27466ull}},
    {"MotionBlur 40 direction 8 masked", {0xb5ac4938b01e358cull, 0xcd2fc00f066117d1ull, 0xbcd239e28af380b4ull}},
    {"MotionBlur -3 direction 8", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 8 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 9", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 1 direction 9 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"MotionBlur 2 direction 9", {0xc9af46b1c77f4171ull, 0xca492b6b38245f74ull, 0x4f51bd993ba81e4dull}},
    {"MotionBlur 2 direction 9 masked", {0x0ed7adf29d293ad2ull, 0x55c87637ec35388eull, 0x4ecbe442de0e53e3ull}},
    {"MotionBlur 5 direction 9", {0x4d2cc2d150ac4313ull, 0x1a31005372d5f628ull, 0x664d506b45d9c501ull}},
    {"MotionBlur 5 direction 9 masked", {0xb1a224cd161cc963ull, 0x4d948637e81571f9ull, 0xedef07669d5e53bcull}},
    {"MotionBlur 16 direction 9", {0x22afaa809c1471e2ull, 0xaf0e91406a6cd7abull, 0xa4b9fd56abeb9ee6ull}},
    {"MotionBlur 16 direction 9 masked", {0xb8e16f2bc4ef48aeull, 0x6f219ae5dd5c7fb8ull, 0x2e53e3018428c507ull}},
    {"MotionBlur 40 direction 9", {0xd1ecfb97151ea765ull, 0xaf0e91406a6cd7abull, 0xa4b9fd56abeb9ee6ull}},
    {"MotionBlur 40 direction 9 masked", {0xe5d0769931bcdaffull, 0x6f219ae5dd5c7fb8ull, 0x2e53e3018428c507ull}},
    {"MotionBlur -3 direction 9", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 9 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 1 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 2 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 2 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 5 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 5 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 16 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 16 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 40 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur -3 direction 10", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -3 direction 10 masked", {0x53455fe1d35ebdb7ull, 0x57d12d1daf1eb4c0ull, 0x29b611683eeb13dbull}},
    {"MotionBlur 1x1 direction 0", {0x9a681301c548b8fbull, 0x315546a186a23133ull, 0x315546a186a23133ull}},
    {"MotionBlur 1x1 direction 1", {0x9a681301c548b8fbull, 0x315546a186a23133ull, 0x315546a186a23133ull}},
    {"MotionBlur 1x1 direction 2", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 3", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 4", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 5", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 6", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 7", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 8", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x1 direction 9", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"MotionBlur 1x9 direction 0", {0xc7309573b6657fbbull, 0x05086552f1098ab3ull, 0x57c3924165cc5a92ull}},
    {"MotionBlur 1x9 direction 1", {0xd08f08fae0b0a6e8ull, 0xa2f3bc650237990bull, 0xf5d2120ac32dbbe6ull}},
    {"MotionBlur 1x9 direction 2", {0x476d760156fd5858ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 3", {0xb2114bee83584ce7ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 4", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 5", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 6", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 7", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 8", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 1x9 direction 9", {0x951a748a08ab01b5ull, 0x98bf6bf42ab26f99ull, 0x11d87728c43cef04ull}},
    {"MotionBlur 9x1 direction 0", {0xc738957bb6657fbbull, 0xf8d2767c19584253ull, 0x70f29ff5434f54a3ull}},
    {"MotionBlur 9x1 direction 1", {0xc9e869b2767e0a23ull, 0x4cf72f2723761f37ull, 0x060a9220cb0026dbull}},
    {"MotionBlur 9x1 direction 2", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 3", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 4", {0x231bf323fdf8d9ffull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 5", {0x3880d1e2661dee5full, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 6", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 7", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 8", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 9x1 direction 9", {0x77c5c38559309d10ull, 0xc4aa9083770f2b3dull, 0xbc6948b921a79e4dull}},
    {"MotionBlur 2x3 direction 0", {0xc325e8bc29be1593ull, 0xc7339579b6657fbbull, 0xfdc35014b12e8de1ull}},
    {"MotionBlur 2x3 direction 1", {0xc325e8bc29be1593ull, 0xc7339579b6657fbbull, 0xfdc35014b12e8de1ull}},
    {"MotionBlur 2x3 direction 2", {0xb3a6c376b0f0f536ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 3", {0x7dd706f20fc8ce15ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 4", {0xbd5cb7f3205e1af8ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 5", {0xe27ce8d96e8db2e4ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 6", {0x3b44c8d97d3190cdull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 7", {0xb7c29e8ba55cfe24ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 8", {0x673233f84fd2f46cull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 2x3 direction 9", {0x48944c2eb1812fb0ull, 0xf5b932e8bc0b2c18ull, 0x5a7b9ce28f1f7ccaull}},
    {"MotionBlur 7x5 direction 0", {0x761fa46c44a5f466ull, 0x8ee46c26fb943c5cull, 0xb60692de32de806eull}},
    {"MotionBlur 7x5 direction 1", {0x2621a7291d594e98ull, 0xa4735a7b0e41c773ull, 0x4f4a2b431af332cbull}},
    {"MotionBlur 7x5 direction 2", {0xfcb0bfa91738eb4aull, 0x56a3c882d7bfd4d5ull, 0x894c05bd10f6921dull}},
    {"MotionBlur 7x5 direction 3", {0xdf312b45aab702a6ull, 0x6b0b9240ef9a43ceull, 0xc04c76de4293db94ull}},
    {"MotionBlur 7x5 direction 4", {0x94d09e604c6e6168ull, 0x7aa1802c16168d01ull, 0x077ff7d5ff3093ebull}},
    {"MotionBlur 7x5 direction 5", {0x7528ef9c459fd779ull, 0xf6968da86cd5f90bull, 0xa0d03808bae44c93ull}},
    {"MotionBlur 7x5 direction 6", {0xc69b087eb8b0a14eull, 0xf600a2285a70677bull, 0x90e9c15503152ae3ull}},
    {"MotionBlur 7x5 direction 7", {0xdd8da814587e13afull, 0x8ee596169f53e7dfull, 0xf2102d647d2e8f11ull}},
    {"MotionBlur 7x5 direction 8", {0x50e81422c2fa4426ull, 0x30a4c68e3a276442ull, 0x17cc8368b7e7b706ull}},
    {"MotionBlur 7x5 direction 9", {0x15766268ff67769cull, 0xccf9df07a3a4029aull, 0xa5a8ef4562ee19c6ull}},
    {"GradedMotionBlur 1x1", {0x9a681301c548b8fbull, 0x315546a186a23133ull, 0x315546a186a23133ull}},
    {"GradedMotionBlur 1x9", {0xc7309573b6657fbbull, 0x05086552f1098ab3ull, 0x57c3924165cc5a92ull}},
    {"GradedMotionBlur 9x1", {0xc738957bb6657fbbull, 0xf8d2767c19584253ull, 0x70f29ff5434f54a3ull}},
    {"GradedMotionBlur 2x3", {0x1262316ecb5b3a49ull, 0xa1d6e98ef4171232ull, 0xd011c3d58007c190ull}},
    {"GradedMotionBlur 7x5", {0xfceefe72dd922da0ull, 0x93c16c611817e137ull, 0x53bd648f69fb5e47ull}},
    {"MotionBlur 3 sparse mask 23 direction 0", {0x244d21194ab32fbaull, 0x7394b99ea522b35cull, 0x48d76dfc42c37599ull}},
    {"MotionBlur 3 sparse mask 23 direction 1", {0xc4b6b01df0f90660ull, 0x9e356fdf31a4cd47ull, 0x4f2c4ca197b1058eull}},
    {"MotionBlur 3 sparse mask 23 direction 2", {0x6b4c106d0e97f2bbull, 0x447ae71022069817ull, 0x664efec6adcff290ull}},
    {"MotionBlur 3 sparse mask 23 direction 3", {0x7675960517de7f7dull, 0x5b4f390eb56ac3b4ull, 0x1c1ab451fbb31953ull}},
    {"MotionBlur 3 sparse mask 23 direction 4", {0x109e355e359e5d71ull, 0x8d3fbe3cdc19f16full, 0x66fb754dcaabef8cull}},
    {"MotionBlur 3 sparse mask 23 direction 5", {0x020b0045171244beull, 0x08935cdefccfb14full, 0x9a063939a6b64a96ull}},
    {"MotionBlur 3 sparse mask 23 direction 6", {0xab25aef36c869ab0ull, 0x180c22622dd6d30dull, 0xeac32ea5aa4ffad2ull}},
    {"MotionBlur 3 sparse mask 23 direction 7", {0xfe67190455664e1bull, 0xb9dd52a5924f106eull, 0xfd5657b94e1ff2adull}},
    {"MotionBlur 3 sparse mask 23 direction 8", {0x4abeb6dea249a5a3ull, 0x4a713480f7a7790bull, 0xe91a1d8e650826e0ull}},
    {"MotionBlur 3 sparse mask 23 direction 9", {0x38f3cfbcd669b5f7ull, 0x9e5ef049ff25dc71ull, 0x7e90bc8dda0dddceull}},
    {"MotionBlur 3 sparse mask 40 direction 0", {0x3aa3b97d67d092adull, 0x9b139eb6e6cfba86ull, 0x54c6079fa663d163ull}},
    {"MotionBlur 3 sparse mask 40 direction 1", {0x8839ef43a1c120e0ull, 0x29a2c9ec2c8df700ull, 0x5f64f207db04a205ull}},
    {"MotionBlur 3 sparse mask 40 direction 2", {0x7415a837bdd5a558ull, 0x4e2235df27d012e8ull, 0x4ed954368a0f1d73ull}},
    {"MotionBlur 3 sparse mask 40 direction 3", {0xf44c1fcf018af77cull, 0xb7e99a6fbd7d7444ull, 0x8e7d1dd29c701c79ull}},
    {"MotionBlur 3 sparse mask 40 direction 4", {0xe8879cf8343392b7ull, 0x5063f768e3f0d604ull, 0xd1f858b420bf24cbull}},
    {"MotionBlur 3 sparse mask 40 direction 5", {0xeb7326325b30d98dull, 0xad76b81b1e09327aull, 0xd52d340516242bd3ull}},
    {"MotionBlur 3 sparse mask 40 direction 6", {0xacc6535e4d8aa330ull, 0x9805f218c1e3c63aull, 0x3836c2e6c65f6db9ull}},
    {"MotionBlur 3 sparse mask 40 direction 7", {0x82f7bcdb1271d403ull, 0x715cb505cde05d48ull, 0x64e42893595adf13ull}},
    {"MotionBlur 3 sparse mask 40 direction 8", {0x60920482b1dfc68eull, 0x1111e169540855abull, 0x79d2588973ecde7cull}},
    {"MotionBlur 3 sparse mask 40 direction 9", {0x70180bb53dd37b54ull, 0xbd318a49ba63d2bbull, 0xf6125c53cb9a4144ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 0", {0xbd93b1ab480baa7eull, 0x16ad653aa72d5a8eull, 0x69e33d45311a2247ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 1", {0x08cb358ace158818ull, 0xf6276d2be407ccceull, 0x6f8c92cf404bed69ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 2", {0x300ed1f87ebe6d04ull, 0xcf026b10769a7427ull, 0xb37344d71182cd3eull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 3", {0x01914226fdb75539ull, 0x6c9b4fca939c2aceull, 0x1a34f55adef4451full}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 4", {0xd4a46eabd3b10bd6ull, 0xf68b8ef210dee181ull, 0x6caad0fe93b75792ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 5", {0x9d72a9f1cceaccdbull, 0x6cd3f4615ff9523bull, 0xcf307d1f9b1c3f40ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 6", {0x9aec248723aa4c33ull, 0x8a610838f8b25d6eull, 0x8138dc9702e48f0dull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 7", {0x67ac88164dc5dbc3ull, 0x9788c2c5fab4803aull, 0x8feb3a87e213fcb5ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 8", {0x2b742d45b0b85dfbull, 0x6a26a4be500fe1deull, 0x13735cf0eaec7c67ull}},
    {"MotionBlur 5 on 100x90 in wide stripes direction 9", {0x63582c3dca7f39c7ull, 0x4088b982db98ff04ull, 0x8d5afe631e3fc087ull}},
    {"MotionBlur 40 on 100x90 direction 0", {0x8b9d94a221572466ull, 0x30c3a3a7e096e436ull, 0x507487c59d3e1c4bull}},
    {"MotionBlur 300 on 100x90 direction 0", {0xe780a018d996f743ull, 0xae9ba3431dbdf323ull, 0xf05e3076dad5f868ull}},
    {"MotionBlur 40 on 600x8 direction 0", {0x0ce91fc0af0a4583ull, 0x0c8e2aed6da16683ull, 0x135c6784f6685ed1ull}},
    {"MotionBlur 300 on 600x8 direction 0", {0x0ce91fc0af0a4583ull, 0x0c8e2aed6da16683ull, 0x135c6784f6685ed1ull}},
    {"MotionBlur 40 on 8x600 direction 0", {0x0eb91d90af0a4583ull, 0x0ede28bd6da16683ull, 0x110c65d4f6685ed1ull}},
    {"MotionBlur 300 on 8x600 direction 0", {0x0eb91d90af0a4583ull, 0x0ede28bd6da16683ull, 0x110c65d4f6685ed1ull}},
    {"MotionBlur 2147483647 direction 0", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -2147483648 direction 0", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 1", {0xcf4cb667c6fe6c06ull, 0xff3231d11c2ec1a3ull, 0x77e63b725ba000d6ull}},
    {"MotionBlur 300 on 100x90 direction 1", {0xe780a018d996f743ull, 0xae9ba3431dbdf323ull, 0xf05e3076dad5f868ull}},
    {"MotionBlur 40 on 600x8 direction 1", {0xda08c83ca8eca5dfull, 0x6280479c8098fea3ull, 0x1714d17ef6a7b0e7ull}},
    {"MotionBlur 300 on 600x8 direction 1", {0xe6f76d22138945b9ull, 0xe132210d34376bdbull, 0x884618258f48ebb1ull}},
    {"MotionBlur 40 on 8x600 direction 1", {0x7dd53c0c266b03bcull, 0xf4b656869edc9d89ull, 0x4a07ff657926fb1bull}},
    {"MotionBlur 300 on 8x600 direction 1", {0x219b63485be21c85ull, 0x8126776689b5ed8bull, 0xa0901799da458759ull}},
    {"MotionBlur 2147483647 direction 1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur -2147483648 direction 1", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 2", {0x9ac13a747de6e457ull, 0xbb38f29798d6d774ull, 0x95f2d7b1f3a22b51ull}},
    {"MotionBlur 300 on 100x90 direction 2", {0x6260b661a6f6b793ull, 0x1f1097d9fb0a5441ull, 0xa50369c6e3439460ull}},
    {"MotionBlur 40 on 600x8 direction 2", {0x660d886fbdf0164cull, 0x45b4ec5844edf28dull, 0x5c14156b73480c6dull}},
    {"MotionBlur 300 on 600x8 direction 2", {0x660d886fbdf0164cull, 0x45b4ec5844edf28dull, 0x5c14156b73480c6dull}},
    {"MotionBlur 40 on 8x600 direction 2", {0xa76567649476f890ull, 0x62bc0c4576a6c416ull, 0x86ae9e73ccd3ab7eull}},
    {"MotionBlur 300 on 8x600 direction 2", {0x33188fe74d52ea5bull, 0x62bc0c4576a6c416ull, 0x86ae9e73ccd3ab7eull}},
    {"MotionBlur 2147483647 direction 2", {0xed0595522f2a5df8ull, 0x0a15de9d146ccfe9ull, 0x67a85c734d19b386ull}},
    {"MotionBlur -2147483648 direction 2", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 3", {0x353a96367e4fc56dull, 0x92d391c96df753b7ull, 0xe000ed1bed5caee4ull}},
    {"MotionBlur 300 on 100x90 direction 3", {0x57f3ade0030f02d1ull, 0xf4246a6a6cc38325ull, 0x6d55a30c70cfb220ull}},
    {"MotionBlur 40 on 600x8 direction 3", {0xbc91aa3ed5510196ull, 0xa3b47fb1050064b0ull, 0x558ebb30d1b9e604ull}},
    {"MotionBlur 300 on 600x8 direction 3", {0xbc91aa3ed5510196ull, 0xa3b47fb1050064b0ull, 0x558ebb30d1b9e604ull}},
    {"MotionBlur 40 on 8x600 direction 3", {0xc04c4a35dfb48352ull, 0xb9346572466818ddull, 0x7bbe140e021d961full}},
    {"MotionBlur 300 on 8x600 direction 3", {0x69c540e317a9dfd7ull, 0xb9346572466818ddull, 0x7bbe140e021d961full}},
    {"MotionBlur 2147483647 direction 3", {0xcb7584ef9f04266cull, 0x87f39a57e777a707ull, 0x0ff51127c2d9d3d0ull}},
    {"MotionBlur -2147483648 direction 3", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 4", {0x89b60ebab825de36ull, 0x4c29d1fd544f9c9cull, 0xd0de4b590705085full}},
    {"MotionBlur 300 on 100x90 direction 4", {0x6e0bc46e220e196eull, 0xd80210963ef681f0ull, 0x56a52ab32046d82dull}},
    {"MotionBlur 40 on 600x8 direction 4", {0x3672e575162bc08eull, 0xf640d6a9c3d6a666ull, 0xf4b3471c5ecf2c2cull}},
    {"MotionBlur 300 on 600x8 direction 4", {0x721dc70a65a91030ull, 0xf640d6a9c3d6a666ull, 0xf4b3471c5ecf2c2cull}},
    {"MotionBlur 40 on 8x600 direction 4", {0xf4db4117538bc2dbull, 0xea03ce354318540bull, 0xc928533679a1a517ull}},
    {"MotionBlur 300 on 8x600 direction 4", {0xf4db4117538bc2dbull, 0xea03ce354318540bull, 0xc928533679a1a517ull}},
    {"MotionBlur 2147483647 direction 4", {0x671c018092184799ull, 0xc198fad21e4f1ec2ull, 0xd0901bced50d99ebull}},
    {"MotionBlur -2147483648 direction 4", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 5", {0x8c1222d4450e62d1ull, 0x599063f9459e7537ull, 0x70b4d5390a2a6afaull}},
    {"MotionBlur 300 on 100x90 direction 5", {0xdea9d2b84b242658ull, 0xc641dc75011357f1ull, 0x6c89aa6fbe19b366ull}},
    {"MotionBlur 40 on 600x8 direction 5", {0xbee07569024624d4ull, 0x33cdb24aba866549ull, 0x727023485d37d0adull}},
    {"MotionBlur 300 on 600x8 direction 5", {0x699a126f0a5e741dull, 0x33cdb24aba866549ull, 0x727023485d37d0adull}},
    {"MotionBlur 40 on 8x600 direction 5", {0xd4c76651e47b6714ull, 0x4dfdb4d282b2c173ull, 0x2d760ab3db7bb8abull}},
    {"MotionBlur 300 on 8x600 direction 5", {0xd4c76651e47b6714ull, 0x4dfdb4d282b2c173ull, 0x2d760ab3db7bb8abull}},
    {"MotionBlur 2147483647 direction 5", {0x17f83a8a1f5014bdull, 0xdb5021af96f55688ull, 0x10caa8eef4f2b01dull}},
    {"MotionBlur -2147483648 direction 5", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 6", {0xc83daec068658397ull, 0x7d0c5d7d90cc1beaull, 0xf98c538f62c0f227ull}},
    {"MotionBlur 300 on 100x90 direction 6", {0xa2d8cfbebd714ba7ull, 0xe038068fabfd2f06ull, 0x3da8d36c2d2bddc3ull}},
    {"MotionBlur 40 on 600x8 direction 6", {0x997c15dce442a7ecull, 0xbfa9d4197a16b224ull, 0xf662a0c6664920a4ull}},
    {"MotionBlur 300 on 600x8 direction 6", {0x997c15dce442a7ecull, 0xbfa9d4197a16b224ull, 0xf662a0c6664920a4ull}},
    {"MotionBlur 40 on 8x600 direction 6", {0xd1dfe3fb0ff97e4eull, 0x0e37614cfa4c06e9ull, 0x09d8c8207a5fa22full}},
    {"MotionBlur 300 on 8x600 direction 6", {0xd1dfe3fb0ff97e4eull, 0x0e37614cfa4c06e9ull, 0x09d8c8207a5fa22full}},
    {"MotionBlur 2147483647 direction 6", {0xa64c3a7aa289ca80ull, 0x08b583510b99f08dull, 0x35167753206429c8ull}},
    {"MotionBlur -2147483648 direction 6", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 7", {0x1d8468a8ca6f0883ull, 0x4b989a29f1577580ull, 0x0a7669f520731469ull}},
    {"MotionBlur 300 on 100x90 direction 7", {0xd359ae84a15b73d9ull, 0x1f558dd69ff11973ull, 0x50cdb355e962621eull}},
    {"MotionBlur 40 on 600x8 direction 7", {0xee265ed0483e6d3bull, 0x8fd7d0eea33adbf8ull, 0xd6234a5e48be00a8ull}},
    {"MotionBlur 300 on 600x8 direction 7", {0xee265ed0483e6d3bull, 0x8fd7d0eea33adbf8ull, 0xd6234a5e48be00a8ull}},
    {"MotionBlur 40 on 8x600 direction 7", {0x18a92e3d8ada016aull, 0x8528d3d66296e010ull, 0x37211f3345097160ull}},
    {"MotionBlur 300 on 8x600 direction 7", {0x18a92e3d8ada016aull, 0x8528d3d66296e010ull, 0x37211f3345097160ull}},
    {"MotionBlur 2147483647 direction 7", {0x60ccb9344db6f527ull, 0x83fc1718813d5b22ull, 0xe9a71e3edc1fd05dull}},
    {"MotionBlur -2147483648 direction 7", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 8", {0x4d65b57650335d00ull, 0x00adfd7fd3a3a5d1ull, 0x29867afcdd568724ull}},
    {"MotionBlur 300 on 100x90 direction 8", {0xe5562d2ba8776169ull, 0x95604c92eeab0b36ull, 0xae3738d5a30dd8cfull}},
    {"MotionBlur 40 on 600x8 direction 8", {0x10519e3715217f12ull, 0xc0b054fc78b5c8b0ull, 0x3bc0590a2dbf9522ull}},
    {"MotionBlur 300 on 600x8 direction 8", {0x10519e3715217f12ull, 0xc0b054fc78b5c8b0ull, 0x3bc0590a2dbf9522ull}},
    {"MotionBlur 40 on 8x600 direction 8", {0xffcc2e2bbeb21bd4ull, 0xa0612faee1da1644ull, 0xba47308fb13f343cull}},
    {"MotionBlur 300 on 8x600 direction 8", {0xffcc2e2bbeb21bd4ull, 0xa0612faee1da1644ull, 0xba47308fb13f343cull}},
    {"MotionBlur 2147483647 direction 8", {0x21e6c96de22afbfaull, 0x23db646b32552d3bull, 0x41ef89dcf8f27466ull}},
    {"MotionBlur -2147483648 direction 8", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"MotionBlur 40 on 100x90 direction 9", {0xc686222563dbd480ull, 0x8a9b58ffef408bfbull, 0xe7f805c39ec30672ull}},
    {"MotionBlur 300 on 100x90 direction 9", {0xa3359f97b2332afaull, 0xca1d15274a58273cull, 0x15fa463aff6adeb1ull}},
    {"MotionBlur 40 on 600x8 direction 9", {0xd8d99ebcf5df9a39ull, 0x723dd524ed18f95full, 0xbb8c0bb020ba56d1ull}},
    {"MotionBlur 300 on 600x8 direction 9", {0xd8d99ebcf5df9a39ull, 0x723dd524ed18f95full, 0xbb8c0bb020ba56d1ull}},
    {"MotionBlur 40 on 8x600 direction 9", {0x8833f9afa4241053ull, 0x9fb742e6e3880e2full, 0x2075b2a852421a7dull}},
    {"MotionBlur 300 on 8x600 direction 9", {0x8833f9afa4241053ull, 0x9fb742e6e3880e2full, 0x2075b2a852421a7dull}},
    {"MotionBlur 2147483647 direction 9", {0xd1ecfb97151ea765ull, 0xaf0e91406a6cd7abull, 0xa4b9fd56abeb9ee6ull}},
    {"MotionBlur -2147483648 direction 9", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0xacba44813a68f0ecull}},
    {"RadialBlur 1 at 18,14", {0xa567ea660e75a6dfull, 0xa1e716d4e6e1999eull, 0x4d268fff5b140aedull}},
    {"RadialBlur 1 at 18,14 masked", {0x3962b6ea90c6f812ull, 0x11e45a2416964a0dull, 0x7d6969d5aea53ac0ull}},
    {"RadialBlur 2 at 18,14", {0xc752bcd651a4273aull, 0xa41c081436dad09bull, 0x6beb75d58b38978eull}},
    {"RadialBlur 2 at 18,14 masked", {0xc175a3ab0aca5219ull, 0x7b5b613a61ecc105ull, 0xd538ec5a690e038eull}},
    {"RadialBlur 10 at 18,14", {0xc540eb3464696020ull, 0xbc1d443c5a0e88e4ull, 0x48592ac00a736455ull}},
    {"RadialBlur 10 at 18,14 masked", {0xa64ecf108db339ffull, 0x2696d1b44a3ba874ull, 0x8826d6e1773565c3ull}},
    {"RadialBlur 100 at 18,14", {0x8ba99e92a66ab676ull, 0xa3f24b0b66e1e7a5ull, 0x081444784411739eull}},
    {"RadialBlur 100 at 18,14 masked", {0xa0ec2913019d9fecull, 0xdcad54d230ac0587ull, 0x401661740663a12cull}},
    {"RadialBlur 0 at 18,14", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 18,14 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 18,14", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 18,14 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 0,0", {0xae52f8297dd9c195ull, 0x3a7e06313f78dd9aull, 0x112c899924b1ae41ull}},
    {"RadialBlur 1 at 0,0 masked", {0xe9812e9082dae288ull, 0xfd6d2aefb0f58a29ull, 0xfdb171c5c7680950ull}},
    {"RadialBlur 2 at 0,0", {0x1251a25be984404cull, 0xe830f296be05a111ull, 0x5c351fe4afccc8f4ull}},
    {"RadialBlur 2 at 0,0 masked", {0x9b259a56a7c3adbdull, 0xe2502fe7ae4af753ull, 0x9229bd2ebf288fb8ull}},
    {"RadialBlur 10 at 0,0", {0xc2c9205f814ed3c7ull, 0x175bc529bb9b6a48ull, 0x66211265015ae14full}},
    {"RadialBlur 10 at 0,0 masked", {0xf9045f9544a0992eull, 0xd47704e5dd469d65ull, 0xe798d6a3b4d6abecull}},
    {"RadialBlur 100 at 0,0", {0x8c233cad6497839bull, 0xe5f88c9a76f58317ull, 0x772ec4b1a06a97e0ull}},
    {"RadialBlur 100 at 0,0 masked", {0x7df8cb6a45782f9cull, 0x3e7dd5b17b170112ull, 0xe4c65fece16dd047ull}},
    {"RadialBlur 0 at 0,0", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 0,0 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 0,0", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 0,0 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 36,28", {0x5ba19ae4eec1ae9aull, 0xaf43f37faa71c5c6ull, 0x1f73b4e7312e4ff9ull}},
    {"RadialBlur 1 at 36,28 masked", {0xd45e295c76571797ull, 0xb2751af9f10f9e39ull, 0x8bb2b5d6808b69d0ull}},
    {"RadialBlur 2 at 36,28", {0xc6b278c1904a995eull, 0x9994dfde04f2ff04ull, 0x543aec69533cfd8dull}},
    {"RadialBlur 2 at 36,28 masked", {0x565a1cb94515ea1dull, 0x5d919d70a1b2454full, 0x12649cbf305b2fe8ull}},
    {"RadialBlur 10 at 36,28", {0xfdd6c6a5065d8c23ull, 0x53172f49ea8f3b74ull, 0x6abbf64d29fb95dfull}},
    {"RadialBlur 10 at 36,28 masked", {0xaba62774ad3b6ca2ull, 0x3b7ac95852065720ull, 0x2c86403c90abe2a7ull}},
    {"RadialBlur 100 at 36,28", {0xf6c32bd82b65347eull, 0x123b3487ec209bdaull, 0xbd094c97e3b05b8bull}},
    {"RadialBlur 100 at 36,28 masked", {0xd8062a26b913c175ull, 0x7be1ecf8128cff7full, 0x94f5ce3e1dd4f78eull}},
    {"RadialBlur 0 at 36,28", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 36,28 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 36,28", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 36,28 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 36,10", {0xb22ee5748782b2a0ull, 0x0f8f90bf7594dd01ull, 0xab4010ef81850922ull}},
    {"RadialBlur 1 at 36,10 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at 36,10", {0x8bf5e2614d1363c4ull, 0x52d0b6f8bc30b847ull, 0x27a93f46bc4cbdc0ull}},
    {"RadialBlur 2 at 36,10 masked", {0x6fd568aef4b09614ull, 0xc3149ef11d3d7b9bull, 0x3b255c63161383d6ull}},
    {"RadialBlur 10 at 36,10", {0x4b8bec4a325b4281ull, 0xac89288de5dabb66ull, 0x2c3d01b19da2441bull}},
    {"RadialBlur 10 at 36,10 masked", {0x7d5f41c365c82bddull, 0x92b68785842e3c81ull, 0x99685ce3a96e865cull}},
    {"RadialBlur 100 at 36,10", {0x6bfc0085b0da9ae8ull, 0x1a692a4542cfa25aull, 0x6f1fef5d26328cd3ull}},
    {"RadialBlur 100 at 36,10 masked", {0xc87380fd4906ca33ull, 0x628a75e1852ee9daull, 0x43e00b72b1e96f93ull}},
    {"RadialBlur 0 at 36,10", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 36,10 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 36,10", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 36,10 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 10,0", {0xfe9332d3c26ed515ull, 0x231e493463dc7bd9ull, 0xfde49e2d9816696aull}},
    {"RadialBlur 1 at 10,0 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at 10,0", {0x312f92e3df10647dull, 0x9ace03f6ed0a0d32ull, 0x95dba4a9ffda0a69ull}},
    {"RadialBlur 2 at 10,0 masked", {0xa0c43bb3a636f39bull, 0x79a7daf8d13e07a4ull, 0x6f1b46c482bd8641ull}},
    {"RadialBlur 10 at 10,0", {0x09881339c51085e4ull, 0xa2f74b98c47097f1ull, 0x3438124ff2146276ull}},
    {"RadialBlur 10 at 10,0 masked", {0x236f54b12c3ad27dull, 0xaafb21155980e441ull, 0xb6da89f4381b83e6ull}},
    {"RadialBlur 100 at 10,0", {0x15a8df20024f2e9full, 0x3df13a59b9be70e0ull, 0x559434524812adf1ull}},
    {"RadialBlur 100 at 10,0 masked", {0xe46946f07aa35913ull, 0xfc4a4f145c8bb35bull, 0x7e77f219df9a28faull}},
    {"RadialBlur 0 at 10,0", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 10,0 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 10,0", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 10,0 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at -1,5", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at -1,5 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at -1,5", {0xa3c3cebefcfa210bull, 0x1b5fa85f49c9de99ull, 0xe5c22bfdae23183eull}},
    {"RadialBlur 2 at -1,5 masked", {0x73a97c3b2dc1cb45ull, 0xb5b929279aa53066ull, 0xca720e56a35085a3ull}},
    {"RadialBlur 10 at -1,5", {0xf11d10e790ac617cull, 0xfecd324310fc6809ull, 0xd54e74737c95cb18ull}},
    {"RadialBlur 10 at -1,5 masked", {0x44714e29f9898145ull, 0x63df81926b03a9dfull, 0xc1da5ae67d5a8306ull}},
    {"RadialBlur 100 at -1,5", {0x828a0a5f33f501c1ull, 0x18c8707d0cb1c408ull, 0x689c33bc4fabf8abull}},
    {"RadialBlur 100 at -1,5 masked", {0xa9afd17ee800ff24ull, 0x556f0cd8df6b8463ull, 0xeff440199aefbfa2ull}},
    {"RadialBlur 0 at -1,5", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at -1,5 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -1,5", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -1,5 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 37,29", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at 37,29 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at 37,29", {0x86093ade0f6bb201ull, 0x0c18a123f0951d5eull, 0x4eb6c3e6ae5f7327ull}},
    {"RadialBlur 2 at 37,29 masked", {0x5d7b97f34511dc47ull, 0xcc53ef8ab65a5209ull, 0xc9ae32614bd1aa30ull}},
    {"RadialBlur 10 at 37,29", {0xe0fec9130a780e81ull, 0xaa97d64970931d9bull, 0x6f6a23751af8682aull}},
    {"RadialBlur 10 at 37,29 masked", {0x828eb1cd2b66a6a0ull, 0xc4cba3f57d8f1126ull, 0x44ee6caa9f23b4b9ull}},
    {"RadialBlur 100 at 37,29", {0x745804f35171b19eull, 0x2d33f816e42ea24full, 0xc2148e48950c92bcull}},
    {"RadialBlur 100 at 37,29 masked", {0xb1cb4f83fcfdb55eull, 0x1163186533e9441full, 0x13accbe99b10ae04ull}},
    {"RadialBlur 0 at 37,29", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 37,29 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 37,29", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 37,29 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at -40,70", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at -40,70 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at -40,70", {0x44e487665bd5d3dfull, 0x7d90b3df2104ab7eull, 0x47246b142d02cc31ull}},
    {"RadialBlur 2 at -40,70 masked", {0x1bd707377518ffa9ull, 0xac706e4d5f652069ull, 0xf2c338b64b8fcfe6ull}},
    {"RadialBlur 10 at -40,70", {0x80b86f750911b934ull, 0x384d48c0d180db62ull, 0x768ab5edf48c0089ull}},
    {"RadialBlur 10 at -40,70 masked", {0x1ba03c869211c4eeull, 0x6937ad8e99fef1b6ull, 0x76a022f1f32c1615ull}},
    {"RadialBlur 100 at -40,70", {0x19e37ffff22827eeull, 0xda860b1d6ebd8fffull, 0x3f8c0aa7d1ed3c88ull}},
    {"RadialBlur 100 at -40,70 masked", {0x1d00c0bf25af34fcull, 0xe159afdabdd6b18aull, 0x4544fafd87ff7e3bull}},
    {"RadialBlur 0 at -40,70", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at -40,70 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -40,70", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -40,70 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 200,-3", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at 200,-3 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at 200,-3", {0x33282177f066dad2ull, 0xca51eeb9cba68f26ull, 0xd8d9b1a328b3b999ull}},
    {"RadialBlur 2 at 200,-3 masked", {0x3cdb495c49f36392ull, 0xeabc4e38b72b467cull, 0xfb8c4630b3f2f991ull}},
    {"RadialBlur 10 at 200,-3", {0x1ff7511867c44f62ull, 0x58a33b80bed57b2cull, 0x7e3d79909a7e1807ull}},
    {"RadialBlur 10 at 200,-3 masked", {0x258a26ac09727430ull, 0xbf2d2e9e0d76c65bull, 0x2a253eb87e496734ull}},
    {"RadialBlur 100 at 200,-3", {0x12f0702f172cbfbaull, 0x7dc292f526892a8bull, 0x0fabf2012cb84fe2ull}},
    {"RadialBlur 100 at 200,-3 masked", {0x0d569ca45b4ac9beull, 0x16b052386ae403a7ull, 0x324e8b40136fb364ull}},
    {"RadialBlur 0 at 200,-3", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 200,-3 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 200,-3", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 200,-3 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at 1073741824,5", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at 1073741824,5 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at 1073741824,5", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 2 at 1073741824,5 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 10 at 1073741824,5", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 10 at 1073741824,5 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 100 at 1073741824,5", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 100 at 1073741824,5 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 0 at 1073741824,5", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at 1073741824,5 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 1073741824,5", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at 1073741824,5 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1 at -7,-536870912", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 1 at -7,-536870912 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 2 at -7,-536870912", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 2 at -7,-536870912 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 10 at -7,-536870912", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 10 at -7,-536870912 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 100 at -7,-536870912", {0x5a1cede4eda7dd2cull, 0xcecde3b703528a35ull, 0xdbe868afc3814836ull}},
    {"RadialBlur 100 at -7,-536870912 masked", {0xd312465c75430915ull, 0xa6101f3dc2debbc6ull, 0x244f2192ff0a3093ull}},
    {"RadialBlur 0 at -7,-536870912", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 0 at -7,-536870912 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -7,-536870912", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur -3 at -7,-536870912 masked", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"RadialBlur 1x1 at 0,0", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"RadialBlur 1x1 at 1,2", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"RadialBlur 1x1 at 6,4", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"RadialBlur 1x1 at -2,3", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"RadialBlur 1x1 at 4,12", {0x9add5f01c5aa77adull, 0x45c3a1bbbf5abcc8ull, 0x45c3a1bbbf5abcc8ull}},
    {"RadialBlur 1x9 at 0,0", {0xa65f4f72f14729edull, 0xc3980dfcb4890a65ull, 0x96943ffedb9824c0ull}},
    {"RadialBlur 1x9 at 1,2", {0xd1e5bda3a4b8c9f8ull, 0x126f289de9708ea7ull, 0x3983b2cc900f7d52ull}},
    {"RadialBlur 1x9 at 6,4", {0xe2cfde83f46b727dull, 0x169c5c7b00c600dfull, 0xcfb6c30f8deb169eull}},
    {"RadialBlur 1x9 at -2,3", {0xcb3693e1a2b9a252ull, 0x160c32d412832989ull, 0xac963e7de68c88c8ull}},
    {"RadialBlur 1x9 at 4,12", {0xd58c4bca22387ff8ull, 0x0685a8424f4f3580ull, 0xaa7b7b4d114ecb6dull}},
    {"RadialBlur 9x1 at 0,0", {0xed98d31c6ecabbb8ull, 0x5da8a8e585807909ull, 0x7d9a58497b6a96fbull}},
    {"RadialBlur 9x1 at 1,2", {0x36477f8d8e7ecea5ull, 0x626a54883744be8eull, 0x88cbb9f088f08cdcull}},
    {"RadialBlur 9x1 at 6,4", {0xa55042bd0acdb187ull, 0xde628dc12f4b42e8ull, 0xcf17aad45ee5e226ull}},
    {"RadialBlur 9x1 at -2,3", {0xa305cae51d35a8ebull, 0x456a06c36e0bb41cull, 0x4fd3fa4f60711446ull}},
    {"RadialBlur 9x1 at 4,12", {0x1b1cb2aad739926eull, 0xb8316fdeae41c262ull, 0xb520a705d1bb1f7eull}},
    {"RadialBlur 2x3 at 0,0", {0x6804d83c97893bceull, 0x579f33767aeab53cull, 0x3aa7cc5c44e27d96ull}},
    {"RadialBlur 2x3 at 1,2", {0x5156c392a5abf18full, 0x37e059037b39e417ull, 0x47f590b36ae1469dull}},
    {"RadialBlur 2x3 at 6,4", {0x0e5560e9e81f0117ull, 0x142ea89fc35f0648ull, 0xa828281df34100dcull}},
    {"RadialBlur 2x3 at -2,3", {0x3b54fef932048793ull, 0xd910a5959da65728ull, 0x8a6b6fdf196dc820ull}},
    {"RadialBlur 2x3 at 4,12", {0xd9773cb052fc2f3full, 0xd8f1c3085fe42ab8ull, 0x71b4b5290ebb728eull}},
    {"RadialBlur 7x5 at 0,0", {0xe620470bfee0b091ull, 0x4c8c5fa92089d573ull, 0xf4d2e8c12d9897a1ull}},
    {"RadialBlur 7x5 at 1,2", {0xf3bfbbccb8adee2aull, 0x98d765e654cf5149ull, 0x8edd84f2f3c2c9cfull}},
    {"RadialBlur 7x5 at 6,4", {0xde86d358e8e561b9ull, 0x9c10ab87c8eaf820ull, 0x9d32911efe38012aull}},
    {"RadialBlur 7x5 at -2,3", {0xc0b22e08391d5c86ull, 0x9e33355e602ac98bull, 0xd247be15a32f9cf7ull}},
    {"RadialBlur 7x5 at 4,12", {0x0fea6da5ebc7d779ull, 0xbffeff26831d3235ull, 0x01a4a5b95a11a367ull}},
    {"RadialBlur 130 on 260x240 at 120,100", {0x1bd68d9f787120d4ull, 0x2bad965499a4f4faull, 0x2c914cab341ee103ull}},
    {"RadialBlur 130 on 260x240 at 3,230", {0x57880a7e02453058ull, 0x6a4aef5b269cb167ull, 0xbfa5489a213bc26cull}},
    {"Transpose 1", {0x9b182101c5ddbc71ull, 0xf1548c4fc8e085ccull, 0xf1548b4fc8e08419ull}},
    {"Transpose 2", {0xde6e5b0664360fc6ull, 0x8dd01ca5f5052774ull, 0xf737b2982db614c6ull}},
    {"Transpose 17", {0x794fe8b8deefe4d2ull, 0x8348d394c8ec2690ull, 0x3ee7c864e6c2f587ull}},
    {"Transpose 33", {0x9830c1dccf0f1779ull, 0x5aa2553acdbc6e18ull, 0x4e959f6773f1bd01ull}},
    {"Transpose 70", {0xb6b70711ad1a0e4aull, 0x866f595e2d8cf9daull, 0x904be932bc177b20ull}},
    {"EdgeDetect small 6x4 window 9 direction 0", {0x4b8f4115510e1593ull, 0xe2254111bbaa3f1bull, 0x72016d4b0612af84ull}},
    {"EdgeDetect small 6x4 window 9 direction 1", {0x41092dac47b1c48bull, 0x26214e7ba08b7633ull, 0x23e4e78994b900a4ull}},
    {"EdgeDetect small 6x4 window 9 direction 2", {0x3358c2ffcb6ea52bull, 0x7adde384dd58ffdfull, 0x2cd93b7661f26d14ull}},
    {"EdgeDetect small 6x4 window 21 direction 0", {0x4b8f4115510e1593ull, 0xe2254111bbaa3f1bull, 0x72016d4b0612af84ull}},
    {"EdgeDetect small 6x4 window 21 direction 1", {0x41092dac47b1c48bull, 0x26214e7ba08b7633ull, 0x23e4e78994b900a4ull}},
    {"EdgeDetect small 6x4 window 21 direction 2", {0x3358c2ffcb6ea52bull, 0x7adde384dd58ffdfull, 0x2cd93b7661f26d14ull}},
    {"EdgeDetect small 1x1 window 3 direction 0", {0x9a681301c548b8fbull, 0x315546a186a23133ull, 0x315546a186a23133ull}},
    {"EdgeDetect small 1x1 window 3 direction 1", {0x9a9ff701c57618d7ull, 0x8709c276de51a9b3ull, 0x8709c276de51a9b3ull}},
    {"EdgeDetect small 1x1 window 3 direction 2", {0x9a9ff701c57618d7ull, 0x8709c276de51a9b3ull, 0x8709c276de51a9b3ull}},
    {"EdgeDetect small 1x9 window 5 direction 0", {0x846904ab14ac94f2ull, 0x0e2c0bd34583bef1ull, 0xd5009848c9f6c5c0ull}},
    {"EdgeDetect small 1x9 window 5 direction 1", {0x99734fc24ace5c17ull, 0x124d0e347a2d3c33ull, 0x27b6f9e0cb07ec12ull}},
    {"EdgeDetect small 1x9 window 5 direction 2", {0x903fe3da7486e6a8ull, 0x172ce15e94d4b91full, 0x993bb8e05eac21e2ull}},
    {"EdgeDetect small 9x1 window 5 direction 0", {0x15a8e284bcfa09b5ull, 0x3c31551bd4282aa7ull, 0x67eccd812354905bull}},
    {"EdgeDetect small 9x1 window 5 direction 1", {0x8c946997f8876bfbull, 0x6ec916b9d334d36full, 0xbecdda0f0d6ab9b5ull}},
    {"EdgeDetect small 9x1 window 5 direction 2", {0x997b4fca4ace5c17ull, 0x204d879b452e1ad3ull, 0x8ccf4e7509219223ull}},
    {"EdgeDetect small 2x3 window 4 direction 0", {0x23fc02bb1136bba3ull, 0x144e8698ac798ee8ull, 0x7874127f9b810e5eull}},
    {"EdgeDetect small 2x3 window 4 direction 1", {0xdbaabafdc7307965ull, 0xce15efa3cee0a94cull, 0x0461e1f292007e6eull}},
    {"EdgeDetect small 2x3 window 4 direction 2", {0x594b375e7aebf221ull, 0x6dc71f8c55250e01ull, 0x5e534f9f69447c69ull}},
    {"EdgeDetect small 5x2 window 6 direction 0", {0xdb44d0873b037e3full, 0xabc49fdc266d396cull, 0xdf1ea5b0e562cc57ull}},
    {"EdgeDetect small 5x2 window 6 direction 1", {0x92e89dce197247c1ull, 0xe5c12f31b2ba5609ull, 0xb216b0bb1c69bb76ull}},
    {"EdgeDetect small 5x2 window 6 direction 2", {0xefa6fe870a647f91ull, 0x535c034adcc4059aull, 0xc73d1848a4a2c80dull}},
    {"EdgeDetect noise window 2 direction 0", {0xe3cd744893ce7f36ull, 0x5d2ff5f042377d31ull, 0x828aee8f0e9596c6ull}},
    {"EdgeDetect noise window 2 direction 1", {0x6b8ef27737e9aa88ull, 0x775bf00dc60ad0cbull, 0xa3526a4c2030ff02ull}},
    {"EdgeDetect noise window 2 direction 2", {0xded109fd68d85ff6ull, 0x0d0447d9c689a8acull, 0xefc5406b69bc4f55ull}},
    {"EdgeDetect noise window 2 direction 3", {0xe3cd744893ce7f36ull, 0x5d2ff5f042377d31ull, 0x828aee8f0e9596c6ull}},
    {"EdgeDetect noise window 3 direction 0", {0xc08120860ba3ae64ull, 0x9a4eaaabe657cd78ull, 0x251b859f9c45fe3dull}},
    {"EdgeDetect noise window 3 direction 1", {0x5aff1f07b4454385ull, 0x1f3dabf02cb7d330ull, 0x059373091b9e870dull}},
    {"EdgeDetect noise window 3 direction 2", {0xaaa3913bc34cbb71ull, 0x2f8ab7200c873c2cull, 0xf934e1edbfeee6b1ull}},
    {"EdgeDetect noise window 3 direction 3", {0xc08120860ba3ae64ull, 0x9a4eaaabe657cd78ull, 0x251b859f9c45fe3dull}},
    {"EdgeDetect noise window 6 direction 0", {0xd0fd88389ae58f26ull, 0x6f43d35979d58715ull, 0x5cf2f5ed3c72b6f2ull}},
    {"EdgeDetect noise window 6 direction 1", {0x0e74d6a5bad15117ull, 0x2a3bbbb0ae28e56cull, 0xc0c544be0783fb81ull}},
    {"EdgeDetect noise window 6 direction 2", {0xbee14c59059627bfull, 0xee19848842ee5e46ull, 0x28db62ff710fe8c3ull}},
    {"EdgeDetect noise window 6 direction 3", {0xd0fd88389ae58f26ull, 0x6f43d35979d58715ull, 0x5cf2f5ed3c72b6f2ull}},
    {"EdgeDetect noise window 11 direction 0", {0x4bf85415bed9e797ull, 0xd5847a4db3196db3ull, 0x8446080fc2080436ull}},
    {"EdgeDetect noise window 11 direction 1", {0x44ace24b565e0d7eull, 0x9e38a803bff83d1dull, 0x44e5098f0ed318a8ull}},
    {"EdgeDetect noise window 11 direction 2", {0xee3b6609e7fd0e4eull, 0x5c866851db691de6ull, 0x7cab173848395007ull}},
    {"EdgeDetect noise window 11 direction 3", {0x4bf85415bed9e797ull, 0xd5847a4db3196db3ull, 0x8446080fc2080436ull}},
    {"EdgeDetect noise window 21 direction 0", {0x38a936fa799fd191ull, 0x8abda97c43feac45ull, 0x58df5e7fcebb7f0cull}},
    {"EdgeDetect noise window 21 direction 1", {0xbe38c7df5664495eull, 0x1cd6601f1d71a2ceull, 0x50e409579d9b60b5ull}},
    {"EdgeDetect noise window 21 direction 2", {0x373c53dbcf1c3c91ull, 0xffe768a39d462e4dull, 0x3201658f1bebe91aull}},
    {"EdgeDetect noise window 21 direction 3", {0x38a936fa799fd191ull, 0x8abda97c43feac45ull, 0x58df5e7fcebb7f0cull}},
    {"EdgeDetect noise window 0 direction 0", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0x3754b2918330cbf2ull}},
    {"EdgeDetect noise window 0 direction 1", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x71b3c77a2e789b72ull}},
    {"EdgeDetect noise window 0 direction 2", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x71b3c77a2e789b72ull}},
    {"EdgeDetect noise window 0 direction 3", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0x3754b2918330cbf2ull}},
    {"EdgeDetect noise window -4 direction 0", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0x3754b2918330cbf2ull}},
    {"EdgeDetect noise window -4 direction 1", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x71b3c77a2e789b72ull}},
    {"EdgeDetect noise window -4 direction 2", {0xb0a5f71e571a6057ull, 0x38eb7d937fb15543ull, 0x71b3c77a2e789b72ull}},
    {"EdgeDetect noise window -4 direction 3", {0x5058cee27394117bull, 0xcd22faf3191da3c3ull, 0x3754b2918330cbf2ull}},
    {"EdgeDetect noise window 40 direction 0", {0x38a936fa799fd191ull, 0x8abda97c43feac45ull, 0x58df5e7fcebb7f0cull}},
    {"EdgeDetect noise window 40 direction 1", {0xbe38c7df5664495eull, 0x1cd6601f1d71a2ceull, 0x50e409579d9b60b5ull}},
    {"EdgeDetect noise window 40 direction 2", {0x373c53dbcf1c3c91ull, 0xffe768a39d462e4dull, 0x3201658f1bebe91aull}},
    {"EdgeDetect noise window 40 direction 3", {0x38a936fa799fd191ull, 0x8abda97c43feac45ull, 0x58df5e7fcebb7f0cull}},
    {"Crystal -100", {0xee0a285b5bc96f35ull, 0xbbe9ceb595f394b4ull, 0x799825ea4f155b13ull}},
    {"Crystal -3", {0xc7b5a7e3b7c1f664ull, 0x414b752c6ee6382cull, 0xa42eca1c11db8aedull}},
    {"Crystal 0", {0x4df36e984f78c536ull, 0x15f9a23613e796c4ull, 0xe6582003e8c6092full}},
    {"Crystal 1", {0x247aaa874f640e11ull, 0xe0a71fa5252dc680ull, 0x49833bed2e1f574full}},
    {"Crystal 2", {0x47c5857efa54a8d6ull, 0x0c761e74937fd152ull, 0x436d72331af9456bull}},
    {"Crystal 5", {0x466a525bd0d3f3a1ull, 0x1cfa2e4077d73c21ull, 0x65d933b72d6d55e4ull}},
    {"Crystal 24", {0x1df2c3348c8589d2ull, 0x94dccd15982a4a54ull, 0xf6869eb1d449389full}},
    {"Crystal 32", {0x93245c69cb885d95ull, 0x2c1ac07ad0011af8ull, 0x217addeb2acbc67bull}},
    {"Crystal 50", {0x93245c69cb885d95ull, 0x2c1ac07ad0011af8ull, 0x217addeb2acbc67bull}},
    {"Crystal 1073741824", {0x93245c69cb885d95ull, 0x2c1ac07ad0011af8ull, 0x217addeb2acbc67bull}},
    {"Crystal 1x1 1", {0x99e93601c4db798aull, 0xd8e87a6416d1a28aull, 0xd8e8756416d19a0bull}},
    {"Crystal 1x9 2", {0xeefbb7391ca2f61bull, 0x5dd6dc37e14d5af7ull, 0xd4f16e97f9a20c14ull}},
    {"Crystal 9x1 2", {0xc21268676c0fdaf1ull, 0x1de93924f146711dull, 0x8edbc9c225176e82ull}},
    {"Crystal 2x3 -3", {0x1afd132ea760b8bbull, 0xb85aa914bb0ca31full, 0xb42a900442eddb99ull}},
    {"Crystal 13x7 1", {0x128b2c55347fdee8ull, 0x4cf3dc504782ad39ull, 0x1098faa80821f3f1ull}},
    {"Crystal 131x97 1", {0x961c11672e90367full, 0xefad941f395b8cd5ull, 0xfa026590bef21785ull}},
    {"Crystal 131x97 5", {0x1e0dd12b9339cf26ull, 0x39899aa79805a050ull, 0x808816f7d29c5236ull}},
    {"Crystal 131x97 50", {0xa2a64a557f406d3dull, 0x402ba1c8020b50a5ull, 0x04fdf5db9a1a413full}},
    {"Crystal 61x2 50", {0x55cbce3add16d07bull, 0xf723e1800045fc53ull, 0xfb2cbfe86e63ce1eull}},
    {"Crystal 2x61 50", {0x55f4ce05dd16d07bull, 0x5f5dffd5027ff123ull, 0xfb13bfd76e63ce1eull}},
    {"Crystal 113x3 50", {0xb809f9f28c60b11dull, 0x1d2acd4e3789fe05ull, 0x81ae8e6dc8632af6ull}},
    {"Crystal 200x150 2", {0xde6338a0c6684f57ull, 0xbbc1dd7fd80cc46eull, 0x195b116455a258efull}},
    {"Crystal 1x10 5", {0xc64196a75f1728bbull, 0x5d1de10946b5f213ull, 0x48a315d378831a25ull}},
    {"Crystal 19x3 10", {0x641396b5ccef538eull, 0xeda07c2d0ee1a86eull, 0x9d36d2e98204f130ull}},
    {"Crystal 31x2 20", {0x039fd0daaf887180ull, 0x160c81cb4d0358c1ull, 0x47dde6621a9cd545ull}},
    {"Crystal 5x49 40", {0xceb007d0e71d75a0ull, 0x5ba09f1abb39ff2full, 0x9803caf178f89ce0ull}},
    {"SmoothBlur noise 1", {0x4f2f74c57ab4fd66ull, 0xdc3704a2711a6989ull, 0x8e281e6dcda1b354ull}},
    {"BoxBlur noise 1", {0x659e890a06711338ull, 0xa0253f749208b5bdull, 0xa6b0769c8751c07cull}},
    {"SmoothBlur noise 1 masked", {0x0254543961744b04ull, 0xdc3704a2711a6989ull, 0x8e281e6dcda1b354ull}},
    {"BoxBlur noise 1 masked", {0x4c99c76afd591b20ull, 0x23ca1a4136cd31d0ull, 0x4a25979eb496b617ull}},
    {"SmoothBlur noise 2", {0x7b0566b4cc511589ull, 0x0d983bd66e90c746ull, 0xc9ee7d7dc0871761ull}},
    {"BoxBlur noise 2", {0xb61ccd8da1e4cd74ull, 0x1f08ce838fcddcf2ull, 0x721eba3fa0b5fd31ull}},
    {"SmoothBlur noise 2 masked", {0xa6fdc5a15133d3d7ull, 0x62605a8091fd48caull, 0x74afc1cb3e3122e5ull}},
    {"BoxBlur noise 2 masked", {0x9961888e1a325b95ull, 0x399728aa09ef4020ull, 0xc63724c1d7d13f69ull}},
    {"SmoothBlur noise 3", {0xff91a77b3a03720full, 0xec0af0177269dbefull, 0xfd98cfa0befc6d42ull}},
    {"BoxBlur noise 3", {0x414fcb364b9993baull, 0x1562e5b1ebf52d66ull, 0xb2df6f4635538481ull}},
    {"SmoothBlur noise 3 masked", {0x5871aeae0013486full, 0x8d6c65a340aba8eaull, 0xdbb0189287602ca7ull}},
    {"BoxBlur noise 3 masked", {0x0a8cb966d4c4c11eull, 0x0110a309f3a21198ull, 0xfaf53bd68f4d9607ull}},
    {"SmoothBlur noise 4", {0x638cec0778f05862ull, 0x62860ac6aa4fd73bull, 0x3b841ce05c797e82ull}},
    {"BoxBlur noise 4", {0x95431225eb217f3dull, 0xa1413409356e73f5ull, 0x8b78dd3060267592ull}},
    {"SmoothBlur noise 4 masked", {0x2580ca503d81d842ull, 0x1664585a05267f0full, 0xd971ab25a0fa4f42ull}},
    {"BoxBlur noise 4 masked", {0xc36516d428f7bd8dull, 0x14ef617401f57fb2ull, 0x88beb9f4fc6f8f4dull}},
    {"SmoothBlur noise 6", {0x1bd435ba0afc1f1bull, 0x26cae68a1c0e1623ull, 0xa2646ce4599cef12ull}},
    {"BoxBlur noise 6", {0x93ecd5f0d9c0afe0ull, 0xa724097d54dbcf6cull, 0xd7e9e339d1540929ull}},
    {"SmoothBlur noise 6 masked", {0x8bc702ef39519c30ull, 0x3cfb7e7f95489839ull, 0xebfe2b15a527b2d6ull}},
    {"BoxBlur noise 6 masked", {0xcf1e4052a45259a0ull, 0x0ae2c538fca3de2eull, 0x408940a8e1866fe5ull}},
    {"SmoothBlur noise 8", {0xf3f6968c6f510bceull, 0x04e052cd1641eb27ull, 0x790f40ddf1c4cef6ull}},
    {"BoxBlur noise 8", {0x79fef1ad13f57d1bull, 0x61066a008f95c077ull, 0x81edcbce61d786ccull}},
    {"SmoothBlur noise 8 masked", {0x6d99482d35370880ull, 0xb28c2369a8355e98ull, 0x1d7e2ae1c321e1b7ull}},
    {"BoxBlur noise 8 masked", {0x725827959cf8cf60ull, 0x69b679f13646cb72ull, 0x0d5e350b358dd329ull}},
    {"SmoothBlur noise 9", {0xc909e40d6210b3a6ull, 0xd66496c9e7783a63ull, 0xa735411982d76a06ull}},
    {"BoxBlur noise 9", {0xd35c3c187abb9425ull, 0xfebcf5ced2714f69ull, 0x610a16d2f37b55aeull}},
    {"SmoothBlur noise 9 masked", {0x6b4e2ec2e7181740ull, 0xb3be359d0587d193ull, 0xb82e982ff07e760cull}},
    {"BoxBlur noise 9 masked", {0x5c39f68c0f4eed0dull, 0xf7b21b2054c88afaull, 0x307b259fc3d64225ull}},
    {"SmoothBlur noise 12", {0xc3cff98b49741db7ull, 0xeef01135e8a36cbeull, 0x358294122a299a9bull}},
    {"BoxBlur noise 12", {0x9e04ab9ad7602de9ull, 0x883516146ec6c1c5ull, 0x883efdc0433339d6ull}},
    {"SmoothBlur noise 12 masked", {0x333203eef3b07db6ull, 0xbd5f2abc978b8b6bull, 0xd6bd616710df5642ull}},
    {"BoxBlur noise 12 masked", {0x4255730d1afb0932ull, 0x24755db6a2d249aaull, 0xd5d8c00b9e73104bull}},
    {"SmoothBlur noise 15", {0x22d7f1ec3be82c77ull, 0xb0e4d1d98d747c1full, 0xac1635c8f8860ec2ull}},
    {"BoxBlur noise 15", {0x469a62268a1704efull, 0x3729f2e39945bf1dull, 0xf7c6ae2937a1d270ull}},
    {"SmoothBlur noise 15 masked", {0xdb5949cb71c4cd1cull, 0x24ce22f540a1f852ull, 0xcf39dab1d8cfc57dull}},
    {"BoxBlur noise 15 masked", {0x9020695625dd08d6ull, 0x706cd157f451dd63ull, 0x44a283d10328efa4ull}},
    {"SmoothBlur noise 16", {0x69aefcf01d118a06ull, 0x09c107423080f691ull, 0xd05a7f38b56cdbf0ull}},
    {"BoxBlur noise 16", {0xbe461319fc1c554full, 0x7c5f3eba2d038f0eull, 0x2507cac2971e449dull}},
    {"SmoothBlur noise 16 masked", {0xc976dc8f8eb72e82ull, 0x038c6184362df074ull, 0x13da8bc9e138cd5bull}},
    {"BoxBlur noise 16 masked", {0x84a5b17e06a9cfb8ull, 0x0ba382bc3038e611ull, 0x1ae40cd1ddabbae8ull}},
    {"SmoothBlur noise 20", {0xd6bd453a148de8feull, 0x9383f134434f862bull, 0xd200140ef4a7b388ull}},
    {"BoxBlur noise 20", {0xdbf07f14863c546aull, 0xb70026a398662bb0ull, 0xe549cd7211610a0bull}},
    {"SmoothBlur noise 20 masked", {0xd33c1af4c77f3f96ull, 0x505fafdbc643030eull, 0xe772c2a67f447077ull}},
    {"BoxBlur noise 20 masked", {0x96e1cddba654cf21ull, 0xe844e8f7a9f63e82ull, 0x10e137704c71ca59ull}},
    {"SmoothBlur noise 21", {0x715106f90b01605cull, 0x538607fc2f6fe5fdull, 0x5b3934c17e3d6ae2ull}},
    {"BoxBlur noise 21", {0xc1c158c0dca4217cull, 0xd5fafbfe1eea2ae5ull, 0xe9b491f7542ce088ull}},
    {"SmoothBlur noise 21 masked", {0xb20af406d663fc3full, 0xf5306cabf64b6311ull, 0xae0fa851a3d0af18ull}},
    {"BoxBlur noise 21 masked", {0x4f20aa6a7877b65cull, 0xfbbf741b6879adbcull, 0xd995b37030a582a5ull}},
    {"SmoothBlur noise 0", {0x4f2f74c57ab4fd66ull, 0xdc3704a2711a6989ull, 0x8e281e6dcda1b354ull}},
    {"BoxBlur noise 0", {0x659e890a06711338ull, 0xa0253f749208b5bdull, 0xa6b0769c8751c07cull}},
    {"SmoothBlur noise 0 masked", {0x0254543961744b04ull, 0xdc3704a2711a6989ull, 0x8e281e6dcda1b354ull}},
    {"BoxBlur noise 0 masked", {0x4c99c76afd591b20ull, 0x23ca1a4136cd31d0ull, 0x4a25979eb496b617ull}},
    {"SmoothBlur noise 40", {0x715106f90b01605cull, 0x538607fc2f6fe5fdull, 0x5b3934c17e3d6ae2ull}},
    {"BoxBlur noise 40", {0xc1c158c0dca4217cull, 0xd5fafbfe1eea2ae5ull, 0xe9b491f7542ce088ull}},
    {"SmoothBlur noise 40 masked", {0xb20af406d663fc3full, 0xf5306cabf64b6311ull, 0xae0fa851a3d0af18ull}},
    {"BoxBlur noise 40 masked", {0x4f20aa6a7877b65cull, 0xfbbf741b6879adbcull, 0xd995b37030a582a5ull}},
    {"SmoothBlur 1x1 window 3", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 3", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x1 window 3 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 3 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x1 window 9", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 9", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x1 window 9 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 9 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x1 window 21", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 21", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x1 window 21 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"BoxBlur 1x1 window 21 masked", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"SmoothBlur 1x9 window 3", {0x90a34683f446ddb1ull, 0x8be29de972be5992ull, 0x78d715dd62d796b5ull}},
    {"BoxBlur 1x9 window 3", {0x6c306d03a0d96bb4ull, 0xeacec22af27ec5e0ull, 0x38082ced21984b2full}},
    {"SmoothBlur 1x9 window 3 masked", {0x90a34683f446ddb1ull, 0x8be29de972be5992ull, 0x78d715dd62d796b5ull}},
    {"BoxBlur 1x9 window 3 masked", {0x6c306d03a0d96bb4ull, 0xeacec22af27ec5e0ull, 0x38082ced21984b2full}},
    {"SmoothBlur 1x9 window 9", {0xf31fabc877723476ull, 0xb262fa4b1f3daf90ull, 0x44c18013c3bcb3cfull}},
    {"BoxBlur 1x9 window 9", {0x6917219cc32e4289ull, 0xa47969c12d72634aull, 0x4c5ae7387f0e2475ull}},
    {"SmoothBlur 1x9 window 9 masked", {0xf31fabc877723476ull, 0xb262fa4b1f3daf90ull, 0x44c18013c3bcb3cfull}},
    {"BoxBlur 1x9 window 9 masked", {0x6917219cc32e4289ull, 0xa47969c12d72634aull, 0x4c5ae7387f0e2475ull}},
    {"SmoothBlur 1x9 window 21", {0x24ac50ac4f0278c2ull, 0xe517e30982a4d30dull, 0x44c474e8318cf61eull}},
    {"BoxBlur 1x9 window 21", {0xdb941ad1d90d86aaull, 0xe517e30982a4d30dull, 0x44c474e8318cf61eull}},
    {"SmoothBlur 1x9 window 21 masked", {0x24ac50ac4f0278c2ull, 0xe517e30982a4d30dull, 0x44c474e8318cf61eull}},
    {"BoxBlur 1x9 window 21 masked", {0xdb941ad1d90d86aaull, 0xe517e30982a4d30dull, 0x44c474e8318cf61eull}},
    {"SmoothBlur 9x1 window 3", {0xae3bc105a6f6346aull, 0x9aa264734e9ea521ull, 0x57903fcdf57710deull}},
    {"BoxBlur 9x1 window 3", {0xb9b6deee6708fa1full, 0x182bb2504820d123ull, 0xe2930ca56ecbf10cull}},
    {"SmoothBlur 9x1 window 3 masked", {0xae3bc105a6f6346aull, 0x9aa264734e9ea521ull, 0x57903fcdf57710deull}},
    {"BoxBlur 9x1 window 3 masked", {0xb9b6deee6708fa1full, 0x182bb2504820d123ull, 0xe2930ca56ecbf10cull}},
    {"SmoothBlur 9x1 window 9", {0xa324fecff4695687ull, 0x310896a77230b2d4ull, 0xe22e69200b2a2913ull}},
    {"BoxBlur 9x1 window 9", {0x6126da8054725e0cull, 0x39ddd8407e2bd483ull, 0xa72df77262cff6a4ull}},
    {"SmoothBlur 9x1 window 9 masked", {0xa324fecff4695687ull, 0x310896a77230b2d4ull, 0xe22e69200b2a2913ull}},
    {"BoxBlur 9x1 window 9 masked", {0x6126da8054725e0cull, 0x39ddd8407e2bd483ull, 0xa72df77262cff6a4ull}},
    {"SmoothBlur 9x1 window 21", {0xbd7086024790b238ull, 0x55b20303709400feull, 0x5bcbe9feb716fd7full}},
    {"BoxBlur 9x1 window 21", {0xbd98600247a50387ull, 0x55b20303709400feull, 0x5bcbe9feb716fd7full}},
    {"SmoothBlur 9x1 window 21 masked", {0xbd7086024790b238ull, 0x55b20303709400feull, 0x5bcbe9feb716fd7full}},
    {"BoxBlur 9x1 window 21 masked", {0xbd98600247a50387ull, 0x55b20303709400feull, 0x5bcbe9feb716fd7full}},
    {"SmoothBlur 2x3 window 3", {0x71eb5ff7855b281full, 0x84285420fedaed89ull, 0x63a3477a9cdaf467ull}},
    {"BoxBlur 2x3 window 3", {0x6bd6a61185f19a36ull, 0xec686791b2dc8203ull, 0x92891b1d77ba0c3dull}},
    {"SmoothBlur 2x3 window 3 masked", {0x71eb5ff7855b281full, 0x84285420fedaed89ull, 0x63a3477a9cdaf467ull}},
    {"BoxBlur 2x3 window 3 masked", {0x6bd6a61185f19a36ull, 0xec686791b2dc8203ull, 0x92891b1d77ba0c3dull}},
    {"SmoothBlur 2x3 window 9", {0x011a6e5450d49567ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"BoxBlur 2x3 window 9", {0xabbec75d22ef7624ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"SmoothBlur 2x3 window 9 masked", {0x011a6e5450d49567ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"BoxBlur 2x3 window 9 masked", {0xabbec75d22ef7624ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"SmoothBlur 2x3 window 21", {0x011a6e5450d49567ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"BoxBlur 2x3 window 21", {0xabbec75d22ef7624ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"SmoothBlur 2x3 window 21 masked", {0x011a6e5450d49567ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"BoxBlur 2x3 window 21 masked", {0xabbec75d22ef7624ull, 0x0a9a7b0f27eed6e3ull, 0xb2dabee99d61dbb7ull}},
    {"SmoothBlur 6x4 window 3", {0x75e8bbbf44420b7bull, 0x4ffc37a5255d2638ull, 0xbea15b98f84b6d30ull}},
    {"BoxBlur 6x4 window 3", {0xca875ef3c6f39c4dull, 0xfb7896c7aec7a9a8ull, 0x2316ca50aa3fa660ull}},
    {"SmoothBlur 6x4 window 3 masked", {0x75e8bbbf44420b7bull, 0x4ffc37a5255d2638ull, 0xbea15b98f84b6d30ull}},
    {"BoxBlur 6x4 window 3 masked", {0xca875ef3c6f39c4dull, 0xfb7896c7aec7a9a8ull, 0x2316ca50aa3fa660ull}},
    {"SmoothBlur 6x4 window 9", {0xe5a4730a29afe1c3ull, 0xdd0320c1184f5e03ull, 0xe5eb35c81a025857ull}},
    {"BoxBlur 6x4 window 9", {0xbf437696a7aa64f7ull, 0x362fab4a699f49c4ull, 0xc2a84b63a938d2fcull}},
    {"SmoothBlur 6x4 window 9 masked", {0xe5a4730a29afe1c3ull, 0xdd0320c1184f5e03ull, 0xe5eb35c81a025857ull}},
    {"BoxBlur 6x4 window 9 masked", {0xbf437696a7aa64f7ull, 0x362fab4a699f49c4ull, 0xc2a84b63a938d2fcull}},
    {"SmoothBlur 6x4 window 21", {0x9cc25f19cf303d03ull, 0x2a4ca342c6e61b03ull, 0x0764bc463b1ee1afull}},
    {"BoxBlur 6x4 window 21", {0xee893f0c89028789ull, 0x2a4ca342c6e61b03ull, 0x0764bc463b1ee1afull}},
    {"SmoothBlur 6x4 window 21 masked", {0x9cc25f19cf303d03ull, 0x2a4ca342c6e61b03ull, 0x0764bc463b1ee1afull}},
    {"BoxBlur 6x4 window 21 masked", {0xee893f0c89028789ull, 0x2a4ca342c6e61b03ull, 0x0764bc463b1ee1afull}},
    {"SmoothBlur 8x8 window 3", {0x782513f9c3a5e964ull, 0x317c30e517ea089bull, 0xec136adf517f2d40ull}},
    {"BoxBlur 8x8 window 3", {0x637bc729dc1a391aull, 0x6642947cef3cbc0eull, 0x81b9085bf24b391full}},
    {"SmoothBlur 8x8 window 3 masked", {0x782513f9c3a5e964ull, 0x317c30e517ea089bull, 0xec136adf517f2d40ull}},
    {"BoxBlur 8x8 window 3 masked", {0x637bc729dc1a391aull, 0x6642947cef3cbc0eull, 0x81b9085bf24b391full}},
    {"SmoothBlur 8x8 window 9", {0xca057bc34e4a7d9aull, 0x786059166f2ae434ull, 0xd272048a81d6d20dull}},
    {"BoxBlur 8x8 window 9", {0x31813a5297d51ccfull, 0xfb95130bce94cc78ull, 0x6889768804e471d5ull}},
    {"SmoothBlur 8x8 window 9 masked", {0xca057bc34e4a7d9aull, 0x786059166f2ae434ull, 0xd272048a81d6d20dull}},
    {"BoxBlur 8x8 window 9 masked", {0x31813a5297d51ccfull, 0xfb95130bce94cc78ull, 0x6889768804e471d5ull}},
    {"SmoothBlur 8x8 window 21", {0x6e71c26dc517a883ull, 0x891c6dd5a2915b83ull, 0xaad7f384e462da1cull}},
    {"BoxBlur 8x8 window 21", {0x0aee2e7b86941d2bull, 0x891c6dd5a2915b83ull, 0xaad7f384e462da1cull}},
    {"SmoothBlur 8x8 window 21 masked", {0x6e71c26dc517a883ull, 0x891c6dd5a2915b83ull, 0xaad7f384e462da1cull}},
    {"BoxBlur 8x8 window 21 masked", {0x0aee2e7b86941d2bull, 0x891c6dd5a2915b83ull, 0xaad7f384e462da1cull}},
    {"SmoothBlur 9x9 window 3", {0x2c627f58f6049ba7ull, 0x965c0c8d262402e6ull, 0xe0718c6debc9cbe1ull}},
    {"BoxBlur 9x9 window 3", {0xd57957aa3ab2dc20ull, 0xfd934fe30ecd869eull, 0x9f46e1e45041ff51ull}},
    {"SmoothBlur 9x9 window 3 masked", {0x2c627f58f6049ba7ull, 0x965c0c8d262402e6ull, 0xe0718c6debc9cbe1ull}},
    {"BoxBlur 9x9 window 3 masked", {0xd57957aa3ab2dc20ull, 0xfd934fe30ecd869eull, 0x9f46e1e45041ff51ull}},
    {"SmoothBlur 9x9 window 9", {0x8291ab359cfda653ull, 0x49a2dbd0d59517c8ull, 0x5b4261e0916ef9bfull}},
    {"BoxBlur 9x9 window 9", {0x7314be6ffc950dfeull, 0x021e6eb134077379ull, 0x7bdb75d78181fb70ull}},
    {"SmoothBlur 9x9 window 9 masked", {0x8291ab359cfda653ull, 0x49a2dbd0d59517c8ull, 0x5b4261e0916ef9bfull}},
    {"BoxBlur 9x9 window 9 masked", {0x7314be6ffc950dfeull, 0x021e6eb134077379ull, 0x7bdb75d78181fb70ull}},
    {"SmoothBlur 9x9 window 21", {0xe1b692cf6ab9c997ull, 0x07abe06a9fb5dea6ull, 0x340e4f82dcfea723ull}},
    {"BoxBlur 9x9 window 21", {0xe1b524cf6ab6d8d6ull, 0x07abe06a9fb5dea6ull, 0x340e4f82dcfea723ull}},
    {"SmoothBlur 9x9 window 21 masked", {0xe1b692cf6ab9c997ull, 0x07abe06a9fb5dea6ull, 0x340e4f82dcfea723ull}},
    {"BoxBlur 9x9 window 21 masked", {0xe1b524cf6ab6d8d6ull, 0x07abe06a9fb5dea6ull, 0x340e4f82dcfea723ull}},
    {"SmoothBlur 17x9 window 3", {0x4009f9c1f135106dull, 0x91e1bd169b27ab0eull, 0x94c89a57dffd97ddull}},
    {"BoxBlur 17x9 window 3", {0x5e04cff079fc4d9bull, 0x77cdb3ba02e2ded7ull, 0xf877e727624aa41eull}},
    {"SmoothBlur 17x9 window 3 masked", {0x2277348813c6f99bull, 0xbd063a371fd9c91eull, 0xfd85d14d8fa4ef95ull}},
    {"BoxBlur 17x9 window 3 masked", {0x8c3a996ffe0dfff0ull, 0x8383e39fc89a1c4eull, 0x3ffaa6b105564461ull}},
    {"SmoothBlur 17x9 window 9", {0x83e315b043406c62ull, 0x27b4f3082684f9d3ull, 0x73d542a0646aa6b8ull}},
    {"BoxBlur 17x9 window 9", {0xa9b87636b97c6065ull, 0x5d4424b921fbce7bull, 0x17780da115aeef9eull}},
    {"SmoothBlur 17x9 window 9 masked", {0xddcea914ba735d16ull, 0x0f8a618fdafd2066ull, 0x33f6706446c4f1cfull}},
    {"BoxBlur 17x9 window 9 masked", {0x5eafb7f85ce6c9cfull, 0xa3f830196ea238f8ull, 0x3ff737204abe796full}},
    {"SmoothBlur 17x9 window 21", {0x5f46ee9f50ed6e26ull, 0x0a4174fdc0000760ull, 0xb262dbd4d8454fbbull}},
    {"BoxBlur 17x9 window 21", {0x6722276fecf48116ull, 0x67d59a72c34aadbaull, 0x9052a5ab9681e8d1ull}},
    {"SmoothBlur 17x9 window 21 masked", {0x988bbebdc9f761c4ull, 0xb7e7ba62cd819f07ull, 0x70d6334b118209e4ull}},
    {"BoxBlur 17x9 window 21 masked", {0x3b2c3b55b9ec6452ull, 0xfb5b5df4e19303b9ull, 0x4aebfaba34267b62ull}},
    {"SmoothBlur 9x17 window 3", {0x9ee35c5206e78dc2ull, 0xa50b9d66fd59f76eull, 0x5cb8bebebdcdf1c1ull}},
    {"BoxBlur 9x17 window 3", {0x948cb5bf7f0d3868ull, 0xc5139665c5b5248eull, 0xf31cf20c6894c677ull}},
    {"SmoothBlur 9x17 window 3 masked", {0xc5203c8cffb398baull, 0x03f476cf2f052893ull, 0x8b13122a7c491442ull}},
    {"BoxBlur 9x17 window 3 masked", {0xc2cd9e32003d4f0full, 0x4480ecdf8ec31b1cull, 0xb9c2f2c983118007ull}},
    {"SmoothBlur 9x17 window 9", {0xb53c82eb3e60f39aull, 0xae56d0f2c0e68e6dull, 0x88ae77cade46c128ull}},
    {"BoxBlur 9x17 window 9", {0x12f5bfac258c54fbull, 0xc07524aee40da075ull, 0x04a09bf57142e80aull}},
    {"SmoothBlur 9x17 window 9 masked", {0x0ec589b8afd94c15ull, 0xc90b75cb6989004cull, 0x472602c41d143517ull}},
    {"BoxBlur 9x17 window 9 masked", {0xfa2517f0ba6a6510ull, 0xd8793aaae65d6d1bull, 0xa402eaa0e23aac24ull}},
    {"SmoothBlur 9x17 window 21", {0x5faf50191f878adeull, 0xa26baf3ff57d7644ull, 0xe4a0bdcefdbb0151ull}},
    {"BoxBlur 9x17 window 21", {0xd269179aec50cc77ull, 0x38d658927175e65bull, 0x2619152851a387feull}},
    {"SmoothBlur 9x17 window 21 masked", {0x08b3c0534be5b76full, 0xd9ee82f6dc997df9ull, 0x9edd69f1563247f2ull}},
    {"BoxBlur 9x17 window 21 masked", {0x29971713745735b5ull, 0x7d989dcd62a48675ull, 0x723c0e5577a912aaull}},
    {"SmoothBlur 23x5 window 3", {0xe206955560d6b02dull, 0x2956a089391bd8c3ull, 0x26df09405930bd86ull}},
    {"BoxBlur 23x5 window 3", {0x0d0705b52c04f857ull, 0x46402385531066b4ull, 0x753c6174ee20e893ull}},
    {"SmoothBlur 23x5 window 3 masked", {0xb3ab0dca2233f72aull, 0x3c83c144256b4a35ull, 0xeeb149dcd9ab8976ull}},
    {"BoxBlur 23x5 window 3 masked", {0x44589075831183ceull, 0xc216ce69dbb44c15ull, 0x2f62d430554e659cull}},
    {"SmoothBlur 23x5 window 9", {0xd37f4fb5cc2aec39ull, 0x1ee7de1d0ac2287bull, 0xc2b6b9f506996002ull}},
    {"BoxBlur 23x5 window 9", {0x4e0a1ba291f0ef43ull, 0x03c48fc5c89cc3e3ull, 0x2d898777ab118f94ull}},
    {"SmoothBlur 23x5 window 9 masked", {0x8e08ee5051f61035ull, 0xe9387842574f0fb3ull, 0x989ea725b16c4b76ull}},
    {"BoxBlur 23x5 window 9 masked", {0x49a92ee602e1a173ull, 0xf386846840ec9a50ull, 0x1034e407c504dccbull}},
    {"SmoothBlur 23x5 window 21", {0x8a67fd6d3cc35fb7ull, 0x859f7905a4788299ull, 0x547e1755c5696346ull}},
    {"BoxBlur 23x5 window 21", {0x8c699f7eed2b51fdull, 0x05048430e5a54974ull, 0xd35047c650d20fc7ull}},
    {"SmoothBlur 23x5 window 21 masked", {0xb3e14dc606bfdf4eull, 0x36beff44278e0751ull, 0x9f1145b0093d224eull}},
    {"BoxBlur 23x5 window 21 masked", {0x67e5c061aac77510ull, 0x65db7c8e4253eb82ull, 0xc559a6af5e73e5b1ull}},
    {"GradedSmoothBlur 1x1", {0x9bd5aa01c67d986dull, 0x29376a18412cb738ull, 0x29376218412ca9a0ull}},
    {"GradedSmoothBlur 1x9", {0x0d6778fdacd0c1b5ull, 0x891b476503269420ull, 0x428087304bd56123ull}},
    {"GradedSmoothBlur 9x1", {0x45cfd293e3aa20f2ull, 0xcd71633f3b7b6153ull, 0xb09a5df6ed07a0f0ull}},
    {"GradedSmoothBlur 2x3", {0x71eb5ff7855b281full, 0x84285420fedaed89ull, 0x63a3477a9cdaf467ull}},
    {"GradedSmoothBlur 6x4", {0xaf8b9fb11cc64102ull, 0x1332d28c04cec955ull, 0xd152cf2d59f31959ull}},
    {"GradedSmoothBlur 8x8", {0xc933e3758c6c965cull, 0x186fe9cab033f5afull, 0x086aead3f6a33dd4ull}},
    {"GradedSmoothBlur 9x9", {0x4e32f13baddf2d64ull, 0xf4e9d5929debcea1ull, 0xe0fb5b47fb17d2fcull}},
    {"GradedSmoothBlur 17x9", {0x24020a778c245fb6ull, 0x02070efbe363fac0ull, 0x1b865f6362a9bd45ull}},
    {"GradedSmoothBlur 9x17", {0xa03764b3abb5f433ull, 0xe200405caa8e3d05ull, 0x344f8526ed44eb8aull}},
    {"GradedSmoothBlur 23x5", {0xcfeff2bc84cf1289ull, 0xd4733c1cbf987de7ull, 0xda2708286071e710ull}},
    {"GradedSmoothBlur noise", {0x698e4dba7129f5d3ull, 0xf5986473c33138a7ull, 0x21547b08f3707942ull}},
    {"SmoothBlur wide 3", {0xe848b61052818940ull, 0x481d4907c320b94bull, 0x18f37b35649a0d31ull}},
    {"BoxBlur wide 3", {0x47e9bf6ec18a1c56ull, 0x393216f84dbe36eeull, 0x5fc9f5b576da81e0ull}},
    {"SmoothBlur wide 3 masked", {0x74afe2261c5c860dull, 0x56c6babffce72848ull, 0x86858d384c3e4326ull}},
    {"BoxBlur wide 3 masked", {0x0b3b831051daf633ull, 0xb5b44fc247f48011ull, 0x189d17e3a3e3bca1ull}},
    {"SmoothBlur wide 7", {0xfbd9de2c088b5825ull, 0x0e81589d6f1ab555ull, 0x808dc688ffc40c93ull}},
    {"BoxBlur wide 7", {0xc054ab13af70a3c1ull, 0x95f8564c0828c01dull, 0x6a06b734e02fdc69ull}},
    {"SmoothBlur wide 7 masked", {0xcc7c2f9ce3f42e08ull, 0x6681132ed566e013ull, 0x65b78e8f5bff322full}},
    {"BoxBlur wide 7 masked", {0x5a84cb7c71402832ull, 0x18e712559e630182ull, 0x9de99a4e8157de96ull}},
    {"SmoothBlur wide 21", {0x3d104ff1b5f699c2ull, 0x67a791917f419b15ull, 0x72a7671b0ad05823ull}},
    {"BoxBlur wide 21", {0x6bbf765c4215c29full, 0xe3b7e7151ca22562ull, 0xfacd172af1702ad6ull}},
    {"SmoothBlur wide 21 masked", {0x93e616515ee493daull, 0xfa7104f67bc93fbbull, 0xf9f8e620cdfeeb2dull}},
    {"BoxBlur wide 21 masked", {0x527f7ec8ebac15f3ull, 0x06fe3f4ec4824518ull, 0x3243bb59c9a9c854ull}},
    {"GradedSmoothBlur wide", {0xf3d2820791235c43ull, 0x5fc0cf42ba5f00b6ull, 0x0e5c944aafdbde43ull}},
    {"GradedSmoothBlur tall", {0x7b367362da76439aull, 0x9cfeac3c627d57e4ull, 0xb06b1b25b368d0c5ull}},
};

// Each case runs at three depths, and its hash is compared with the table row at the same index,
// or printed as a new row. The test guards results and not speed: any way of computing a filter is
// fine as long as the bytes are the same.
TEST(FilterHashTest, EveryFilterKeepsItsExactOutput)
{
    // The mere presence of the variable switches to printing, whatever its value, so 0 prints too.
    // In that mode nothing is compared with the table, and the test can pass with wrong results.
    const bool print = std::getenv("TESSALINE_PRINT_FILTER_HASHES") != nullptr;
    const std::vector<Case> cases = Cases();
    if (!print) {
        // The table is indexed by case number below, so a shorter table would be read past its
        // end. This has to be an assertion that stops the test. When printing it is left out,
        // because a list with new cases is longer than the table until the printed rows are put
        // in.
        ASSERT_EQ(kExpected.size(), cases.size());
    }
    // The position in this array is also the column in a table row, so the order cannot be changed
    // on its own.
    const int depths[3] = {16, 24, 32};
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        // The text is begun in each case, also when nothing is printed, and grows by one hash per
        // depth into a complete initialiser.
        std::string line = "    {\"" + c.name + "\", ";
        for (int d = 0; d < 3; ++d) {
            // The pictures are made anew for each case and depth. This costs time, but no case can
            // then be influenced by what an earlier one did to a source, and a single case gives
            // the same hash wherever it stands in the list.
            const Inputs in(depths[d]);
            // An empty buffer, so the filter has to give it size and depth as well as pixels, and
            // nothing of an earlier result can remain in it.
            DibBuffer out;
            // A refused call ends the test at once, while a wrong hash below lets it go on. So one
            // run can list each changed hash, but a FALSE hides the cases that come after it.
            ASSERT_TRUE(c.run(in, out)) << c.name << " at " << depths[d];
            const uint64_t h = HashOf(out);
            // The text takes 2 + 16 + 3 = 21 characters and the closing zero, so 32 bytes are
            // enough.
            char text[32];
            // The cast is needed because uint64_t is unsigned long on some platforms, and the
            // format expects unsigned long long. The leading zeros keep the columns of the table
            // even.
            std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(h));
            // The first hash opens the inner brace and the later ones are set off by a comma. The
            // braces are closed when the line is printed.
            line += std::string(d ? ", " : "{") + text;
            if (!print) {
                // This compares the text, since one side is a std::string. It finds a row that has
                // slipped by one, unless both neighbours have the same name, as in the long runs
                // of Emboss or BulgePinch.
                EXPECT_EQ(kExpected[k].name, c.name) << "case " << k;
                // The message gives the new hash in the form of the table, so a single intended
                // change can be entered by hand. The case number is needed to find the row where
                // names repeat.
                EXPECT_EQ(h, kExpected[k].hash[d]) << c.name << " (case " << k << ") at " << depths[d]
                                                   << " bits now gives " << text;
            }
        }
        // The two closing braces end the list of hashes and the row, so the output can take the
        // place of the table's rows as it is.
        if (print)
            std::printf("%s}},\n", line.c_str());
    }
}

// One axis of a 256 x 256 image in which every pair of channel values meets: the value
// runs along x (or y) and is the same down the other axis. Channels get the value in
// different orders so that a mix-up of channels shows; at 16 bits every pair of 5- and
// 6-bit indices still meets.
DibBuffer PairAxis(int bitsPerPixel, bool alongX)
{
    // The two parameters are captured by copy, and the return type is written out because the
    // branches build their values in different ways.
    return Painted(256, 256, bitsPerPixel, [=](int x, int y) -> uint32_t {
        // With alongX set, column 200 holds 200 from top to bottom; without it, row 200 does. Laid
        // over each other, the pixel at (200, 30) pairs 200 with 30, and the 65536 pixels give
        // each pair once.
        const uint32_t v = static_cast<uint32_t>(alongX ? x : y);
        // This byte depends on the position and not on the axis, so both pictures have the same
        // one at each pixel. The result is then the same whichever input it is taken from, and
        // writing over the first or the second picture can be compared with one hash.
        const uint32_t fourth = static_cast<uint32_t>((x * 7 + y * 13) & 0xFF) << 24;
        // Red takes the upper five of the eight bits, green the lower six and blue the lower five.
        // Over 256 values red goes once through its 32 indices in steps of 8, while green repeats
        // 4 times and blue 8 times, so the channels of a pixel seldom agree.
        if (bitsPerPixel == 16)
            return Word565(static_cast<int>((v >> 3) & 31), static_cast<int>(v & 63), static_cast<int>(v & 31));
        // Flipping bits, subtracting from 255 and leaving the value alone each map 0 to 255 onto
        // itself without gaps, so each channel still meets all its pairs. Value 0 gives red 0xA5,
        // green 255 and blue 0, and a filter that mixed up two channels would give another hash.
        return fourth | Rgb24(static_cast<int>(v ^ 0xA5), static_cast<int>(255 - v), static_cast<int>(v));
    });
}

// Per mode, 16, 24 and 32 bits; taken from the blend modes before their fast forms.
const uint64_t kBlendPairs[15][3] = {
    {0x233076fc439abba3ull, 0xc5a3b475ff3ab9f9ull, 0x0bfc593cdca7f387ull},
    {0xdba651e68b72f1f3ull, 0x054c2e66e9d4c3a6ull, 0x2c9f70dbc61eb7a4ull},
    {0x4bdf6f72d00ae5c3ull, 0xf6f2353332947964ull, 0x5427f51b55ed385eull},
    {0x04222cf6a4bfd843ull, 0x138caf352f2c2103ull, 0x3d19c1e427faea83ull},
    {0x73ec2f67d624b883ull, 0xe35d29df8e983c03ull, 0xf7d884bf6c1e9583ull},
    {0x8fac785f2c090d03ull, 0xdd818f631e254bbdull, 0xf6bd183d195076b7ull},
    {0xebc96df338716153ull, 0x1d4c21edfba2e59full, 0xc09e60d1cc02fb2full},
    {0xb39c60394fbd8ca3ull, 0x166476e5535fd33dull, 0x726d16c17fceab3full},
    {0x993fcd7571c12c33ull, 0x27da474c3171888full, 0x8b40a7fed7143b7full},
    {0xa17fb8c6cac840f3ull, 0x9b6394d41eac0dc7ull, 0xc3161ab616ef17f7ull},
    {0xf465ccfff18eb7c3ull, 0x204edb185b609783ull, 0x9801c909338ced03ull},
    {0x4fa99cb76d866b43ull, 0xdec0210e2c624a03ull, 0xbcfa0d7121fe5003ull},
    {0x6ca31bd9e4be6ba3ull, 0xc243dc168cb57d83ull, 0xd01e48ab83ab8583ull},
    {0x88d31307f8344683ull, 0x83ba12e442980683ull, 0x7f805666e9d2e183ull},
    {0x657bf750a3815fc3ull, 0xf4889ef71913ad83ull, 0x0ed1bad06fa07083ull},
};

// The modes work on one pixel of each picture at a time, so two pictures that bring together each
// pair of levels cover the whole input of a channel. Modes that look at several channels of a
// pixel at once are checked for the combinations that occur here and not for all of them.
TEST(FilterHashTest, BlendModesKeepTheirExactOutputForEveryPairOfValues)
{
    // The same variable as in the other test, so one run with it set prints both tables one after
    // the other.
    const bool print = std::getenv("TESSALINE_PRINT_FILTER_HASHES") != nullptr;
    const int depths[3] = {16, 24, 32};
    // The results are kept because the loops go by depth first, while a row of the table belongs
    // to one mode. They can be printed only after the last depth is done.
    uint64_t hashes[15][3];
    for (int d = 0; d < 3; ++d) {
        // The value runs across the first picture and down the second. Both are constant and are
        // used by all fifteen modes, so they are built once per depth.
        const DibBuffer first = PairAxis(depths[d], true);
        const DibBuffer second = PairAxis(depths[d], false);
        // The mode is the row index of both tables, and 14 is the last row. A further mode needs a
        // larger array above and a new row.
        for (int mode = 0; mode <= 14; ++mode) {
            DibBuffer out;
            ASSERT_TRUE(CFilter::BlendBitmaps(out, first, second, mode));
            // Stored before the in-place calls below, since those are measured against this value
            // and not against the table. Their check therefore works when printing too.
            hashes[mode][d] = HashOf(out);
            if (!print) {
                EXPECT_EQ(hashes[mode][d], kBlendPairs[mode][d]) << "mode " << mode << " at " << depths[d] << " bits";
            }
            // The 3-D text styles write the result over one of the two inputs.
            DibBuffer overFirst = first, overSecond = second;
            // Destination and first source are one object here. If the filter resized or cleared
            // its destination before reading, or used a pixel again after writing it, the hash
            // would differ from the one with a separate buffer.
            ASSERT_TRUE(CFilter::BlendBitmaps(overFirst, overFirst, second, mode));
            // The same for the second source. Both directions are needed, since a filter might
            // copy the first image into the destination to begin with, which does no harm above
            // but would destroy the second image here.
            ASSERT_TRUE(CFilter::BlendBitmaps(overSecond, first, overSecond, mode));
            // The inputs are copied for each mode, as the calls overwrite them and the next mode
            // needs the original pictures.
            EXPECT_EQ(HashOf(overFirst), hashes[mode][d]) << "mode " << mode << " over the first image";
            EXPECT_EQ(HashOf(overSecond), hashes[mode][d]) << "mode " << mode << " over the second image";
        }
    }
    if (print) {
        // Each row holds the three depths of one mode in the form of an initialiser, ready to
        // stand in the table above.
        for (const auto& h : hashes)
            std::printf("    {0x%016llxull, 0x%016llxull, 0x%016llxull},\n", static_cast<unsigned long long>(h[0]),
                        static_cast<unsigned long long>(h[1]), static_cast<unsigned long long>(h[2]));
    }
}

} // namespace
