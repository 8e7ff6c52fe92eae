// The image-processing dialog's settings, kept in the profile section "GazouDlg": the
// selection shape, the current job and every job's options and values. Reading brings
// each value into the range its control can show, so what the dialog shows is what the
// jobs use.
#pragma once

#include "platform/WinTypes.h"

#include <array>

struct GazouSettings {
    int nSelShape = 0;   // 0 rectangle, 1 ellipse, 2 polygon, 3 star
    int nTopCnt = 3;     // 3..80
    int nJob = 0;        // 0..9
    int nDelCol = 0;     // 0 256 colours, 1 greyscale
    int nBokashiFil = 0; // 0 smooth, 1 frosted glass, 2 motion, 3 radial
    int nBokashiHani = 0; // 0 inside, 1 outside
    int nBokashiPow = 2;  // 1..10
    int nBokashiLen = 2;  // 1..100
    int nBokashiGrade = 0;
    int nChangePos = 2;   // 2..6
    int nEdge = 0;        // 0 outline, 1 horizontal, 2 vertical
    int nPixelate = 0;    // 0 mosaic, 1 crystal
    int nTwist = 0;       // 0 bulge, 1 pinch, 2 ripple
    int nTwistOrg = 1;
    int nColChange = 1;   // 0 single, 1 all
    int nGrayMin = 0;
    int nGrayMax = 255;
    int nBright = 0;      // -127..127
    int nColorR = 0;
    int nColorG = 0;
    int nColorB = 0;
    int nEdgePow = 1;     // 1..10
    int nPixelateSize = 7; // 2..50 (crystal 5..50)
    int nTwistPow = 7;    // 1..100
    int nTwistAmp = 10;   // 1..100
    int nTwistRange = 100; // 10..500
    std::array<int, 6> anGradePos{128, 128, 128, 128, 128, 128};
    std::array<COLORREF, 8> acrGrade{0, 255, 255, 255, 255, 255, 255, 0xFFFFFF};
    COLORREF crMae = 0xFFFFFF;
    COLORREF crAto = 0xFFFFFF;
    COLORREF crEtc = 0xFFFFFF;

    // Reads "GazouDlg" (missing keys give the defaults above).
    void Read();
    // Writes every value but the window placement.
    void Write() const;
};

// The window placement of the dialog: "LastPX", "LastPY", "LastSX", "LastSY".
struct GazouPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    void Read();
    void Write() const;
};

// The list item of the gradient presets (1 .. 5) applied to the settings: even
// positions, inverted colours, reversed colours, rainbow, thermography.
void ApplyGradePreset(GazouSettings& s, int nItem);

// The job radio button numbers 10501..10510.
constexpr int JOB_RADIO_FIRST = 10501;
constexpr int JOB_COUNT = 10;
