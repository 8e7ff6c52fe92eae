// Every filter's exact output, held as a hash of all its bytes on fixed seeded images in
// the three depths. The values were taken from the filters as they stood before their
// fast forms were written, so a faster form that changes a single byte fails here.
#include "FilterTestSupport.h"

#include "graphics/FilterSupport.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Smooth squares with noise on top, so colour tests, edges and ranks all have work;
// 37 x 29 leaves row padding at 16 and 24 bits and no two rows alike.
DibBuffer Scene(int bitsPerPixel)
{
    uint32_t state = 2026;
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) {
        state = state * 1664525u + 1013904223u;
        const uint32_t base = ((x / 8 + y / 8) % 2) ? 0x70A050u : 0x203010u;
        return base + ((state >> 8) & 0x1F1F1Fu) + ((state >> 3) & 0xFF000000u);
    });
}

// The same seeded pixels in a second picture, for the two-image filters.
DibBuffer SecondScene(int bitsPerPixel)
{
    return Noise(37, 29, bitsPerPixel, 99);
}

// Pure red on a diagonal band and some scattered pixels: selected and unselected both.
DibBuffer Selection(int bitsPerPixel)
{
    const uint32_t red = bitsPerPixel == 16 ? 0xF800u : 0xFF0000u;
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) {
        return (std::abs(x - y) < 9 || (x * 7 + y * 3) % 11 == 0) ? red : 0x000000u;
    });
}

// Every band key in stripes, with some pixels of no band.
DibBuffer Bands(int bitsPerPixel)
{
    return Painted(37, 29, bitsPerPixel, [&](int x, int y) -> uint32_t {
        const int band = (x / 4 + y / 3) % 11;
        if (band == 10)
            return 0x123456u;
        const COLORREF key = filter_support::kBandKeys[band];
        const int r = GetRValue(key), g = GetGValue(key), b = GetBValue(key);
        if (bitsPerPixel != 16)
            return Rgb24(r, g, b);
        int ri = r, gi = g, bi = b;
        CFilter::ToIndices565(ri, gi, bi);
        return Word565(ri, gi, bi);
    });
}

// Every colour word once at 16 bits; at 24 and 32 bits every red and green level, with
// seeded blue (and fourth) bytes, so colour conversions meet the whole range.
DibBuffer Palette(int bitsPerPixel)
{
    uint32_t state = 77;
    return Painted(256, 256, bitsPerPixel, [&](int x, int y) {
        state = state * 1664525u + 1013904223u;
        if (bitsPerPixel == 16)
            return static_cast<uint32_t>(y * 256 + x);
        return (state & 0xFF0000FFu) | Rgb24(x, y, 0);
    });
}

// The top-left width x height pixels of an image.
DibBuffer Corner(const DibBuffer& image, int width, int height)
{
    return Painted(width, height, image.BitsPerPixel(), [&](int x, int y) { return image.Pixel(x, y); });
}

uint64_t HashOf(const DibBuffer& image)
{
    uint64_t h = 1469598103934665603ull; // FNV-1a
    const uint8_t* bits = image.Bits();
    for (size_t i = 0; i < image.ByteCount(); ++i) {
        h ^= bits[i];
        h *= 1099511628211ull;
    }
    return h ^ (static_cast<uint64_t>(image.Width()) << 48) ^
           (static_cast<uint64_t>(image.Height()) << 32);
}

struct Inputs {
    DibBuffer scene, second, selection, bands;
    explicit Inputs(int bpp)
        : scene(Scene(bpp)), second(SecondScene(bpp)), selection(Selection(bpp)), bands(Bands(bpp))
    {
    }
};

using Run = std::function<BOOL(const Inputs&, DibBuffer&)>;

struct Case {
    std::string name;
    Run run;
};

struct Expected {
    const char* name;
    uint64_t hash[3]; // 16, 24, 32 bits
};

const POINT kRippleCentres[2] = {{18, 14}, {3, 25}};
// Centres outside the picture, one of them so far off that its squared distance leaves
// the exact range of a double.
const POINT kRippleOutsideCentres[3] = {{18, 14}, {-5, 40}, {60, -3}};
const POINT kRippleFarCentres[2] = {{1 << 30, 5}, {10, -(1 << 29)}};

// Brightness at the ends of the slider and beyond it, and the other tone filters over
// every colour.
void AddToneCases(std::vector<Case>& cases)
{
    using I = const Inputs&;
    using O = DibBuffer&;
    for (int delta : {-127, -45, -1, 0, 1, 30, 127, -500, 500})
        cases.push_back({"AdjustBrightness palette " + std::to_string(delta), [delta](I i, O o) {
                             return CFilter::AdjustBrightness(Palette(i.scene.BitsPerPixel()), o, delta);
                         }});
    const int colours[][3] = {{20, -10, 5}, {100, 100, 100}, {-100, 0, 100}, {-150, 37, -99}, {1, 0, 0}};
    for (const auto& c : colours)
        cases.push_back({"CorrectColor palette " + std::to_string(c[0]) + " " + std::to_string(c[1]) + " " +
                             std::to_string(c[2]),
                         [c](I i, O o) { return CFilter::CorrectColor(Palette(i.scene.BitsPerPixel()), o, c[0], c[1], c[2]); }});
    const int ranges[][2] = {{0, 255}, {40, 200}, {200, 40}, {128, 128}, {-20, 300}};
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
    for (int direction = -1; direction <= 10; ++direction)
        for (int distance : {1, 2, 5, 16, 40, -3})
            for (BOOL masked : {FALSE, TRUE})
                cases.push_back({"MotionBlur " + std::to_string(distance) + " direction " + std::to_string(direction) +
                                     (masked ? " masked" : ""),
                                 [=](I i, O o) {
                                     return CFilter::MotionBlur(&i.selection, o, masked, i.scene, distance, direction);
                                 }});
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {2, 3}, {7, 5}};
    for (const auto& s : sizes)
        for (int direction = 0; direction <= 9; ++direction)
            cases.push_back({"MotionBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]) + " direction " +
                                 std::to_string(direction),
                             [s, direction](I i, O o) {
                                 return CFilter::MotionBlur(nullptr, o, FALSE, Corner(i.scene, s[0], s[1]), 3, direction);
                             }});
    for (const auto& s : sizes)
        cases.push_back({"GradedMotionBlur " + std::to_string(s[0]) + "x" + std::to_string(s[1]), [s](I i, O o) {
                             return CFilter::GradedMotionBlur(Corner(i.bands, s[0], s[1]), o, Corner(i.scene, s[0], s[1]));
                         }});
}

std::vector<Case> Cases()
{
    using I = const Inputs&;
    using O = DibBuffer&;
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
             const int positions[6] = {30, 60, 90, 140, 180, 220};
             COLORREF colours[8] = {0, 0xFF, 0xFF00, 0xFF0000, 0x808080, 0x00FFFF, 0xFF00FF, 0xFFFFFF};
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
             DibBuffer square(29, 29, i.scene.BitsPerPixel());
             for (int y = 0; y < 29; ++y)
                 for (int x = 0; x < 29; ++x)
                     square.SetPixel(x, y, i.scene.Pixel(x, y));
             return CFilter::Transpose(square, o);
         }},
    };
    for (int direction = 0; direction <= 9; ++direction)
        cases.push_back({"MotionBlur", [direction](I i, O o) {
                             return CFilter::MotionBlur(&i.selection, o, direction % 2, i.scene, 7, direction);
                         }});
    for (int n : {3, 5, 7, 1, 4, 21})
        for (int direction = 0; direction <= 2; ++direction)
            cases.push_back({"EdgeDetect", [n, direction](I i, O o) { return CFilter::EdgeDetect(i.scene, o, n, direction); }});
    for (int mode = 0; mode <= 2; ++mode)
        cases.push_back({"RankFilter", [mode](I i, O o) { return CFilter::RankFilter(i.scene, o, mode, 5); }});
    for (int mode = 0; mode <= 14; ++mode)
        cases.push_back({"BlendBitmaps", [mode](I i, O o) { return CFilter::BlendBitmaps(o, i.scene, i.second, mode); }});
    AddToneCases(cases);
    AddMotionBlurCases(cases);
    for (int n : {1, 2, 17, 33, 70})
        cases.push_back({"Transpose " + std::to_string(n), [n](I i, O o) {
                             return CFilter::Transpose(Noise(n, n, i.scene.BitsPerPixel(), 5), o);
                         }});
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
    {"Transpose 1", {0x9b182101c5ddbc71ull, 0xf1548c4fc8e085ccull, 0xf1548b4fc8e08419ull}},
    {"Transpose 2", {0xde6e5b0664360fc6ull, 0x8dd01ca5f5052774ull, 0xf737b2982db614c6ull}},
    {"Transpose 17", {0x794fe8b8deefe4d2ull, 0x8348d394c8ec2690ull, 0x3ee7c864e6c2f587ull}},
    {"Transpose 33", {0x9830c1dccf0f1779ull, 0x5aa2553acdbc6e18ull, 0x4e959f6773f1bd01ull}},
    {"Transpose 70", {0xb6b70711ad1a0e4aull, 0x866f595e2d8cf9daull, 0x904be932bc177b20ull}},
};

TEST(FilterHashTest, EveryFilterKeepsItsExactOutput)
{
    const bool print = std::getenv("TESSALINE_PRINT_FILTER_HASHES") != nullptr;
    const std::vector<Case> cases = Cases();
    if (!print) {
        ASSERT_EQ(kExpected.size(), cases.size());
    }
    const int depths[3] = {16, 24, 32};
    for (size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        std::string line = "    {\"" + c.name + "\", ";
        for (int d = 0; d < 3; ++d) {
            const Inputs in(depths[d]);
            DibBuffer out;
            ASSERT_TRUE(c.run(in, out)) << c.name << " at " << depths[d];
            const uint64_t h = HashOf(out);
            char text[32];
            std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(h));
            line += std::string(d ? ", " : "{") + text;
            if (!print) {
                EXPECT_EQ(kExpected[k].name, c.name) << "case " << k;
                EXPECT_EQ(h, kExpected[k].hash[d]) << c.name << " (case " << k << ") at " << depths[d]
                                                   << " bits now gives " << text;
            }
        }
        if (print)
            std::printf("%s}},\n", line.c_str());
    }
}

} // namespace
