// The characters a PDF reader gives for the manuals' text (search, copy, pdftotext). The
// manuals' font draws each Kangxi radical (U+2F00-U+2FDF) and many CJK radicals
// (U+2E80-U+2EFF) with the glyph of the unified ideograph they look like: 文 and ⽂ are one
// glyph. The PDF writer maps a glyph back to the lowest character the font gives it, the
// radical, so that a search for 文字 found nothing. Taken on its own, a radical never stands
// in the manuals' text.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>

// Replaces, in every uncompressed ToUnicode map of the PDF, each radical by the unified
// ideograph (U+3400-U+9FFF) that shares its glyph in the font; a radical that shares its
// glyph with no ideograph stays. The bytes keep their length, so that the PDF's offsets
// hold. Returns an empty string, or what kept a map from being rewritten.
QString MapRadicalsToIdeographs(QByteArray& pdf, const QFont& font);
