// Small images for the filter tests: raw pixel values as DibBuffer::Pixel reads them
// (5-6-5 words, 0xRRGGBB, 0xXXRRGGBB).
#pragma once

#include "graphics/DibBuffer.h"
#include "graphics/Filter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

inline uint32_t Rgb24(int r, int g, int b)
{
    return static_cast<uint32_t>((r << 16) | (g << 8) | b);
}
inline uint32_t Grey24(int v) { return Rgb24(v, v, v); }
inline uint32_t Word565(int r, int g, int b)
{
    return static_cast<uint32_t>((r << 11) | (g << 5) | b);
}
inline int RedOf(uint32_t pixel) { return static_cast<int>((pixel >> 16) & 0xFF); }
inline int GreenOf(uint32_t pixel) { return static_cast<int>((pixel >> 8) & 0xFF); }
inline int BlueOf(uint32_t pixel) { return static_cast<int>(pixel & 0xFF); }
inline int Red565(uint32_t word) { return static_cast<int>((word >> 11) & 31); }
inline int Green565(uint32_t word) { return static_cast<int>((word >> 5) & 63); }
inline int Blue565(uint32_t word) { return static_cast<int>(word & 31); }

inline DibBuffer Filled(int width, int height, int bitsPerPixel, uint32_t value)
{
    DibBuffer image(width, height, bitsPerPixel);
    image.Fill(value);
    return image;
}

// An image whose pixels come from a function of their position.
inline DibBuffer Painted(int width, int height, int bitsPerPixel,
                         const std::function<uint32_t(int, int)>& pixel)
{
    DibBuffer image(width, height, bitsPerPixel);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, pixel(x, y));
    return image;
}

// A different, reproducible value in every colour byte (the fourth byte included).
inline DibBuffer Noise(int width, int height, int bitsPerPixel, uint32_t seed)
{
    uint32_t state = seed;
    return Painted(width, height, bitsPerPixel, [&](int, int) {
        state = state * 1664525u + 1013904223u;
        return state >> 3;
    });
}

// Every pixel; a failure names the first pixel that differs.
inline ::testing::AssertionResult AllPixels(const DibBuffer& image,
                                            const std::function<uint32_t(int, int)>& expected,
                                            uint32_t compareMask = 0xFFFFFFFFu)
{
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const uint32_t want = expected(x, y) & compareMask;
            const uint32_t got = image.Pixel(x, y) & compareMask;
            if (want != got)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is 0x" << std::hex << got
                       << ", expected 0x" << want;
        }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult SameImage(const DibBuffer& a, const DibBuffer& b)
{
    if (!a.SameShape(b))
        return ::testing::AssertionFailure() << "shapes differ";
    return AllPixels(a, [&](int x, int y) { return b.Pixel(x, y); });
}

// A selection mask of the image's shape: red where selected(x, y), black elsewhere.
inline DibBuffer SelectionMask(int width, int height, int bitsPerPixel,
                               const std::function<bool(int, int)>& selected)
{
    const uint32_t red = bitsPerPixel == 16 ? 0xF800u : 0xFF0000u;
    return Painted(width, height, bitsPerPixel,
                   [&](int x, int y) { return selected(x, y) ? red : 0u; });
}
