// The flares of the ribbon's flare gallery: 27 light effects of 113 x 113 pixels on black,
// kept in one atlas among the editor's resources (drawn by tools/flares).
#pragma once

#include <QImage>

constexpr int FLARE_COUNT = 27;
constexpr int FLARE_SIDE = 113;

// Flare n (0..26) as a 24-bit picture; a null image for another index or when the atlas
// cannot be read.
QImage FlarePicture(int n);

// The picture as an inserted flare holds it: pure white see-through, everything else
// opaque. A picture without pixels gives a null image.
QImage KeyOnWhite(const QImage& picture);
