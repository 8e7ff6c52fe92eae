// Width of a Shift-JIS text in the current font, as the text helpers of CMathSub need
// it. The drawing code measures through a font (FontTextExtent); the geometry does not
// care where the widths come from, so tests can measure with fixed widths and no fonts.
#pragma once

#include <QByteArray>

class TextExtent {
public:
    virtual ~TextExtent() = default;
    // Horizontal extent, in device pixels, of the whole text (Shift-JIS bytes).
    virtual int Width(const QByteArray& sjisText) const = 0;
};
