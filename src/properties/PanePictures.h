// The strips the pane's picture lists are cut from: one picture per option, in option
// order, on white (the transparent colour), drawn by the editor itself.
#pragma once

#include "properties/PropertiesWnd.h"

#include <QImage>
#include <QSize>

struct PictureStrip {
    QSize size;   // of one picture
    int nCount;   // pictures in the strip
};

PictureStrip StripOf(PanePictures which);
// The strip of a list; a null image when it cannot be made.
QImage MakePictureStrip(PanePictures which);
