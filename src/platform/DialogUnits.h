// Dialog units: the editor's dialogs are laid out in the units of their font, a quarter
// of its average letter width each way, so that a larger font grows the whole dialog.
#pragma once

#include <QFont>
#include <QRect>

// Pixels per dialog unit for the font, kept within sensible bounds for odd fonts.
double DialogUnitFactor(const QFont& font);

// The rectangle of (x, y, w, h) dialog units in pixels, edges rounded.
QRect DialogUnitRect(double f, int x, int y, int w, int h);
