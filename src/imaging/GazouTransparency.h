// The transparency files of the image-processing dialog: the work image written with an
// alpha channel from each pixel's distance from black (black transparency) or from white
// (white transparency), and the view of it blended over a checkerboard.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QString>
#include <QStringList>

constexpr int TRANSPARENT_WHITE = 0;
constexpr int TRANSPARENT_BLACK = 1;

// The save dialog's filters in their order; the PNG one is chosen at first.
QStringList TransparencyFileFilters();
// The format of the path's extension, in lower case.
QString TransparencyFormat(const QString& path);
// Writes the file (message 30001 and FALSE on failure, also for a format without encoder).
BOOL WriteTransparencyFile(const QString& path, const DibBuffer& work, int nMode);

// The 40 x 40 checkerboard of 5 x 5 squares, light grey (192) at the top left, grey (128).
QImage Checkerboard();
// The work image stretched to size and blended over the checkerboard (whose pattern
// starts at origin, in the same coordinates as the image's top left at topLeft) with the
// transparency mode; null when an image cannot be had.
QImage TransparencyView(const DibBuffer& work, QSize size, QPoint topLeft, int nMode);
