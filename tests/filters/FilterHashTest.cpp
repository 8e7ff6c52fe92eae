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
    const char* name;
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
        std::string line = std::string("    {\"") + c.name + "\", ";
        for (int d = 0; d < 3; ++d) {
            const Inputs in(depths[d]);
            DibBuffer out;
            ASSERT_TRUE(c.run(in, out)) << c.name << " at " << depths[d];
            const uint64_t h = HashOf(out);
            char text[32];
            std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(h));
            line += std::string(d ? ", " : "{") + text;
            if (!print) {
                EXPECT_STREQ(kExpected[k].name, c.name) << "case " << k;
                EXPECT_EQ(h, kExpected[k].hash[d]) << c.name << " (case " << k << ") at " << depths[d]
                                                   << " bits now gives " << text;
            }
        }
        if (print)
            std::printf("%s}},\n", line.c_str());
    }
}

} // namespace
