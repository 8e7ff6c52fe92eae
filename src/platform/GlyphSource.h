// Glyph outlines of the installed fonts as the decorated texts and the plus-object
// editor's character import read them: the contours of one character in the native
// record form (plus/GlyphSegments.h), at a size in points on a 96-dpi device, unhinted,
// turned by an angle. Fonts are found through fontconfig from the face names documents
// store (FontNames) and read with FreeType; a missing bold or italic face is made from
// the regular one. A face name beginning with "@" is the vertical face: its double-byte
// characters stand upright in their vertical forms while the turn of the angle applies
// to the single-byte ones alone.
#pragma once

#include <QByteArray>
#include <QString>

namespace GlyphSource {

struct GlyphFont {
    QString strFace;       // as stored; "@" first for the vertical face
    int nPoints = 100;     // size in points
    bool bBold = false;
    bool bItalic = false;
    double dAngle = 0.0;   // degrees, counterclockwise on the screen
};

// The records of character `code` (a byte, or lead x 256 + trail of a double-byte
// Shift-JIS character); empty when the font has no outline for it (a blank, a character
// the font lacks) or no font can be opened.
QByteArray NativeOutline(const GlyphFont& font, int code);

// The advance of character `code` in whole pixels, unturned: across for a row, down for
// a column (bColumn). 0 when the font lacks the character.
int Advance(const GlyphFont& font, int code, bool bColumn);

// The font file and face index a stored name resolves to (empty when none).
QString ResolvedFontFile(const QString& strFace, bool bBold, bool bItalic, int* pnIndex = nullptr);

} // namespace GlyphSource
