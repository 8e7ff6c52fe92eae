// The text form of a plus object: what a ".plus" file holds after its "PLUS" mark and
// what every built-in template holds after its code, name and comma. All digits: a
// 3-digit point count n, n points of "%03d%03d", 30 palette digits and 7 colours of
// "%03d%03d%03d" (blue, green, red), 96 + 6n bytes in all.
#pragma once

#include "document/Records.h"

#include <QByteArray>
#include <QString>
#include <cstdio>

class QWidget;

// The mark at the head of a ".plus" file.
constexpr const char* PLUS_FILE_MARK = "PLUS";

// A ".plus" file is read up to this size; the fields of the text form end long before it.
constexpr qint64 MAX_PLUS_FILE_BYTES = 64 * 1024;

// Appends one plus object, parsed from its text, to the document's library
// (Doc().m_pPlusObjects, Doc().m_docHeader.nPlusObjectCount). nCount is the point count
// already read from the three count digits, strData the text after them. Short or
// malformed digits never fail: missing coordinates read 0, a missing palette 0, missing
// colours are drawn light at random. A point list that does not end with a complete block
// asks message 30041; No returns FALSE and appends nothing. A count above 240, below 0,
// or of 1 or 2 (nothing left of it once cut to whole blocks) is refused with message
// 30071 (detail: the name and a line end). With 100 plus objects held it refuses with
// message 30104: the library never holds more than a document can store.
BOOL AddPlusObjectFromText(QWidget* pOwner, const QString& strName, int nCount,
                           const QByteArray& strData);

// Reads one ".plus" file and appends it under the name strTitle. FALSE with message 30026
// (cannot open), 30045 (cannot read) or 30071 (no "PLUS" mark), or what
// AddPlusObjectFromText refuses; a failed file leaves the library unchanged.
BOOL ImportPlusFile(QWidget* pOwner, const QString& strPath, const QString& strTitle);

// The text form of a plus object (without the mark). Coordinates are clamped to 0..999
// and palette entries outside 0..7 are written as 0.
QByteArray PlusObjectToText(const PlusObject& plus);

// Writes "PLUS" and the text form to an open file. FALSE when a write fails.
BOOL WritePlusObject(FILE* fp, const PlusObject& plus);

// The C library's decimal reading of text[offset, offset + length): leading blanks
// skipped, an optional sign, digits up to the first other character; an empty or
// non-numeric substring reads 0, and so does one that starts beyond the end.
int ReadPlusNumber(const QByteArray& text, qsizetype offset, qsizetype length);

// TRUE when points nIndex .. nIndex + 2 all equal (x, y): the end mark of a plus-object block.
BOOL IsTriplePoint(int nIndex, const POINT* apt, int x, int y);
