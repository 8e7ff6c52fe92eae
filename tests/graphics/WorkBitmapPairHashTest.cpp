// The exact result of turning a work bitmap, held as hashes of every byte of the turned
// picture with its size, offset and corners. The values were taken from the per-pixel
// turn as it stood before its fast form was written, so a faster form that moves a single
// pixel by one, or changes the size or the corners, fails here.
#include "ImageHash.h"

#include "graphics/WorkBitmapPair.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cstdio>

namespace {

const double kPi = 3.14159265358979323846;
constexpr COLORREF kBack = 0xFFF7FF;

// The angles each row is turned by, in degrees: the quarter turns, the diagonals, small
// and odd angles whose rounding lands on pixel edges, and one given as a whole radian.
constexpr std::array<double, 10> kDegrees = {0, 90, 180, 270, 45, 30, 330, 0.05, 225, 57.29577951308232};

struct Case {
    QImage::Format format; // of the device the turned bitmap is made for
    int width, height;     // of the source bitmap
    int claimW, claimH;    // the picture size the caller gives (corners at claim - 1)
    std::array<uint64_t, kDegrees.size()> hashes;
};

// Every pixel its own seeded colour, so a pixel taken from a neighbour shows.
void PaintSeeded(QImage& image)
{
    uint32_t state = 2026u + static_cast<uint32_t>(image.width() * 131 + image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (state >> 8));
        }
}

uint64_t Mix(uint64_t h, int64_t v)
{
    for (int k = 0; k < 8; ++k) {
        h ^= (static_cast<uint64_t>(v) >> (8 * k)) & 0xFF;
        h *= 1099511628211ull;
    }
    return h;
}

// The hash of the turn of a seeded picture by the angle: the turned bitmap, its size,
// offset and the turned corners.
uint64_t TurnedHash(const Case& c, double degrees)
{
    QImage screen(1, 1, c.format);
    QPainter dc(&screen);
    WorkBitmapPair pair;
    if (!pair.Create(&dc, c.width, c.height))
        return 0;
    PaintSeeded(*pair.Bitmap());
    POINT corners[4] = {{0, 0}, {c.claimW - 1, 0}, {c.claimW - 1, c.claimH - 1}, {0, c.claimH - 1}};
    POINT offset{};
    int w = 0, h = 0;
    if (!pair.Rotate(&dc, c.claimW, c.claimH, w, h, corners, offset, kBack, degrees * kPi / 180.0))
        return 0;
    uint64_t hash = ImageHash(*pair.Bitmap());
    for (const int64_t v : {int64_t{w}, int64_t{h}, int64_t{offset.x}, int64_t{offset.y}})
        hash = Mix(hash, v);
    for (const POINT& p : corners)
        hash = Mix(Mix(hash, p.x), p.y);
    return hash;
}

const Case kCases[] = {
    // clang-format off
    {QImage::Format_RGB32, 1, 1, 1, 1,
     {0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b,
      0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b, 0x37288edd91c0932b}},
    {QImage::Format_RGB32, 2, 3, 2, 3,
     {0x5566e13e16ff8fbd, 0xde36aee4b9ec889c, 0x04feaf6eb39b5902, 0xb10b114abf4de2c2, 0xe30bf7815d9b2713,
      0xdd2cf95fe8014eda, 0x4d3d8bec574435b0, 0x8c0243d972bfe73c, 0xbe04c603d36cea70, 0x46650bcbb08ebc50}},
    {QImage::Format_RGB32, 17, 9, 17, 9,
     {0x2aceb28d2968a56f, 0x824ab6c63969c27b, 0x86a1133a51127d2e, 0x2ebddbdd578cec6c, 0x268587e6cf3108e9,
      0x842449fc43d74af5, 0x0199eb570ac90dda, 0x72caa78acc9879f0, 0x9810c881567cf179, 0xbe614381dc1e4e0b}},
    {QImage::Format_RGB32, 64, 33, 63, 32,
     {0x0b56a0e55d9ebd16, 0xbd2a0194cce21ae0, 0x836e87e3e4d81856, 0xecd7d5e52dba9d22, 0x9017d14602722518,
      0x802d52f191fa05c9, 0x66910356bbac2e03, 0xe7e77bb4e5ac0615, 0x5a58215f1f529096, 0xdf29ad73a4b1fb83}},
    {QImage::Format_RGB32, 301, 77, 300, 76,
     {0x79bd6efa9b545dab, 0x0eeec0c77a0fbb33, 0x331d75284a47bfdc, 0x74e744f0632665f8, 0x569f9bd740e81028,
      0x07734af87257121e, 0x57007cd47a30352d, 0xea4c19b22a520a12, 0xcaa5771e0201d9d4, 0x02a50d679b5fded4}},
    {QImage::Format_RGB32, 40, 40, 40, 40,
     {0x52ff0b02f1707398, 0x749527c8c166796f, 0x14cf099d02bbb53b, 0xe63deecb465d6546, 0x838c9c16577990c7,
      0x14d78e1eef53e3b6, 0xedf11e18788dd748, 0x21d157559212cb99, 0x134a722571f40969, 0x2e07c07e0feb1984}},
    {QImage::Format_RGB32, 20, 10, 30, 15,
     {0xc4fee8e8ebf25b0f, 0xa9935bc4961c42aa, 0x7865cfb1162589d4, 0x142b410d161b0088, 0x1608097ac612c7f8,
      0x1dd85bbb6dcba6af, 0x2228acd0ac90fcd4, 0x1a4dd44f119d338e, 0x0e6dc5c610ca5804, 0x37096adccbd48301}}, // claims more than the bitmap holds
    {QImage::Format_RGB888, 17, 9, 17, 9,
     {0x6df3b9229b166103, 0x8ab02dd5d82df8c7, 0x2e3a3ff40fff8ae6, 0x4a15cff9e9bb348c, 0x00db7178ea6b62a6,
      0x7fef5b7c82ac1202, 0x7920c844d03bcb7b, 0xd52277ef667a819c, 0xfa16b74b94f9999a, 0xdc3665370a8c6612}},
    {QImage::Format_RGB888, 101, 51, 100, 50,
     {0x377add157786367a, 0xd56f6534337ae359, 0x5ebdccaa55f4e718, 0x1a48fbd1b217880a, 0x8b21720d54bc08e5,
      0xb27c0bdd64b9af26, 0xf0dd009355e4b9fa, 0x8917b612d098eefb, 0x11b898dace61be68, 0x1a65cb2528279bba}},
    {QImage::Format_RGB16, 17, 9, 17, 9,
     {0x1bccd3111c9e7c70, 0x3dcf7a73f69b6d9c, 0x8c2a01dbc84ff9b1, 0xbcf530ce411ea963, 0xd56f28ec81eff27f,
      0x59de6f5b73042ee6, 0x385d76d5bf016273, 0xd3d0de13796ea7ef, 0x25b2604b4fe6cee3, 0xf2885f4aa1e68f0e}},
    {QImage::Format_RGB16, 101, 51, 100, 50,
     {0xe48489338013638d, 0x295763b2ed4d71d2, 0xda925a77114143fb, 0xc09f609819f6de75, 0x5d02ef1ec6e5f8ee,
      0x32f227ee79dfc255, 0x26916a577bdf2d5f, 0x6958c98f6450cb0c, 0x19f5e8c6c70b3523, 0x798967a4a8f0eb33}},
    // clang-format on
};

TEST(WorkBitmapPairHash, TurnedPicturesKeepEveryByte)
{
    for (const Case& c : kCases) {
        for (size_t i = 0; i < kDegrees.size(); ++i) {
            const uint64_t got = TurnedHash(c, kDegrees[i]);
            char text[32];
            std::snprintf(text, sizeof text, "0x%016" PRIx64, got);
            EXPECT_EQ(got, c.hashes[i]) << "format " << c.format << ", " << c.width << " x " << c.height
                                        << " as " << c.claimW << " x " << c.claimH << ", " << kDegrees[i]
                                        << " degrees: " << text;
        }
    }
}

} // namespace
