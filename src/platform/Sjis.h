// Shift-JIS (code page 932) text. Records keep the bytes as the document format has
// them; conversion to Unicode happens only at the user-interface edge. Lengths and
// limits count bytes, and a double-byte character is never split.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string>

namespace Sjis {

// Lead bytes of a double-byte character: 0x81..0x9F and 0xE0..0xFC (0xFD..0xFE are
// treated the same, as the record layout documents them).
bool IsLeadByte(unsigned char c);

// CP932 bytes to Unicode. Invalid sequences become U+FFFD rather than failing.
QString ToUnicode(const char* bytes, int length = -1);
QString ToUnicode(const QByteArray& bytes);

// Unicode to CP932. A character without a CP932 form becomes one "?": a character as
// UnkeptCharacters names it, an emoji with its modifiers or a letter with a combining
// accent included.
QByteArray FromUnicode(const QString& text);

// The characters of the text that CP932 cannot hold (FromUnicode makes them "?"), each
// once, in the order they first appear. A character is what the user sees as one: an
// emoji with its modifiers is one entry.
QStringList UnkeptCharacters(const QString& text);

// Byte length of the character that starts at bytes[pos] (1 or 2; 1 at a lone lead byte
// before the end of the text).
int CharLength(const char* bytes, int length, int pos);

// Number of whole characters in the text.
int CharCount(const char* bytes, int length);

// The longest prefix of at most maxBytes bytes that does not end inside a double-byte
// character.
int CutLength(const char* bytes, int length, int maxBytes);
QByteArray Cut(const QByteArray& bytes, int maxBytes);

// Copies text into a fixed char field of fieldSize bytes (terminating NUL included),
// cutting on a character boundary; the rest of the field is zero-filled.
void CopyToField(char* field, int fieldSize, const QByteArray& text);

} // namespace Sjis
