/*
 * Turns the digit text of a plus object into a library record and back again. ImportPlusFile takes
 * the mark and the count off a file's text and passes the rest to AddPlusObjectFromText, which
 * fills a local record and stores it only after the last point where it can be refused.
 * PlusObjectToText writes the fields in the order the parser expects, and WritePlusObject puts the
 * mark in front. Fields stand at fixed offsets, so a malformed one does not shift those after it.
 */
#include "plus/PlusText.h"

#include "plus/PlusBlocks.h"
#include "plus/PlusFiles.h"

#include "graphics/Colors.h"
#include "document/DocTables.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"

#include <algorithm>

// In "012-05", offset 0 and length 3 give 12, and offset 3 gives -5. The value is built in an int
// without an overflow test, so length must stay small; the calls in this code use at most 3.
int ReadPlusNumber(const QByteArray& text, qsizetype offset, qsizetype length)
{
    if (offset < 0 || offset >= text.size())
        return 0;
    // A field cut off by the end of the text is read from the digits that are left.
    const qsizetype end = std::min(text.size(), offset + length);
    qsizetype i = offset;
    const auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    };
    while (i < end && blank(text[i]))
        ++i;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int value = 0;
    while (i < end && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    return negative ? -value : value;
}

namespace {

int ClampGrid(int v)
{
    return std::clamp(v, 0, 999);
}

void RandomLightColours(PlusObject& plus)
{
    for (COLORREF& c : plus.crPalette)
        c = GetRandomColor(255);
}

// Closes the last, unfinished block of a point list cut to whole triples: three copies of
// that block's start point are appended; that block starts after the last complete one.
void CloseLastBlock(PlusObject& plus)
{
    // If the last complete block starts at 0 and has 6 points, the open block starts at point 6;
    // with no complete block it starts at 0.
    const std::vector<PlusBlockSpan> spans = ListPlusBlocks(plus.ptPoints, plus.nPoints);
    const int start = spans.empty() ? 0 : spans.back().nStart + spans.back().nCount;
    const POINT s = plus.ptPoints[start];
    // There is room for three more: the caller has just cut at least one point off a list of at
    // most 240, which leaves 237 or fewer.
    for (int k = 0; k < 3; ++k)
        plus.ptPoints[plus.nPoints + k] = s;
    plus.nPoints += 3;
}

} // namespace

BOOL AddPlusObjectFromText(QWidget* pOwner, const QString& strName, int nCount,
                           const QByteArray& strData)
{
    DocHeader& header = Doc().m_docHeader;
    if (!Doc().m_pPlusObjects || header.nPlusObjectCount < 0)
        return FALSE;
    if (header.nPlusObjectCount >= MAX_PLUS_OBJECTS) {
        ShowMessage(30104, pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    // The record holds 240 points; a count that cannot be stored, or that leaves no
    // point once cut to whole blocks, names no plus object.
    if (nCount < 0 || nCount > MAX_PLUS_POINTS || nCount == 1 || nCount == 2) {
        ShowMessage(30071, pOwner, strName + "\n", MB_ICONERROR);
        return FALSE;
    }

    // Zeroed at the start, so whatever the text does not supply stays 0, and a return before the
    // final copy leaves the library unchanged.
    PlusObject plus{};
    Sjis::CopyToField(plus.szName, sizeof(plus.szName), Sjis::FromUnicode(strName));

    plus.nPoints = nCount;
    for (int i = 0; i < nCount; ++i) {
        // Point 2 has its x at offset 12 and its y at 15. A negative number such as "-05" becomes
        // 0.
        plus.ptPoints[i].x = ClampGrid(ReadPlusNumber(strData, 6 * qsizetype(i), 3));
        plus.ptPoints[i].y = ClampGrid(ReadPlusNumber(strData, 6 * qsizetype(i) + 3, 3));
    }

    if (plus.nPoints % 3 != 0) {
        plus.nPoints -= plus.nPoints % 3;
        // A count of 11 is cut to 9, and points 6 to 8 are tested for the end mark. The index
        // cannot be negative, since counts of 1 and 2 were refused above.
        const int last = plus.nPoints - 3;
        const POINT p = plus.ptPoints[last];
        if (!IsTriplePoint(last, plus.ptPoints, p.x, p.y)) {
            if (ShowMessage(30041, pOwner, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
                return FALSE;
            CloseLastBlock(plus);
        }
    }

    // Uses nCount rather than plus.nPoints, which may have been cut or extended: the text still
    // holds all the original points, so 11 of them put the palette at offset 66.
    const QByteArray rest = strData.mid(6 * qsizetype(nCount));
    // With fewer than 30 characters left, none of the palette digits is used and every entry stays
    // 0.
    if (rest.size() < MAX_PLUS_BLOCKS) {
        RandomLightColours(plus);
    } else {
        for (int k = 0; k < MAX_PLUS_BLOCKS; ++k) {
            const int digit = ReadPlusNumber(rest, k, 1);
            // Digits 8 and 9 name no colour of the seven.
            plus.anBlockPalette[k] = digit <= 7 ? digit : 0;
        }
        const QByteArray colours = rest.mid(MAX_PLUS_BLOCKS);
        // Seven colours of nine digits make 63; a shorter list is dropped whole instead of being
        // filled in part.
        if (colours.size() < 63) {
            RandomLightColours(plus);
        } else {
            for (int j = 0; j < 7; ++j) {
                // Only the low byte counts, so 300 becomes 44. Blue comes first and goes into the
                // high byte of the COLORREF: "255128000" gives 0xFF8000.
                const int first = ReadPlusNumber(colours, 9 * j, 3) & 0xFF;
                const int second = ReadPlusNumber(colours, 9 * j + 3, 3) & 0xFF;
                const int third = ReadPlusNumber(colours, 9 * j + 6, 3) & 0xFF;
                plus.crPalette[j] = static_cast<COLORREF>((first << 16) | (second << 8) | third);
            }
        }
    }

    Doc().m_pPlusObjects[header.nPlusObjectCount] = plus;
    ++header.nPlusObjectCount;
    return TRUE;
}

BOOL ImportPlusFile(QWidget* pOwner, const QString& strPath, const QString& strTitle)
{
    QByteArray bytes;
    if (!ReadPlusFileText(pOwner, strPath, MAX_PLUS_FILE_BYTES, bytes))
        return FALSE;
    if (!bytes.startsWith(PLUS_FILE_MARK)) {
        ShowMessage(30071, pOwner, strTitle + "\n", MB_ICONERROR);
        return FALSE;
    }
    // The mark takes bytes 0 to 3 and the count 4 to 6, so the points start at 7. A file that ends
    // after the mark reads as count 0.
    const int count = ReadPlusNumber(bytes, 4, 3);
    return AddPlusObjectFromText(pOwner, strTitle, count, bytes.mid(7));
}

QByteArray PlusObjectToText(const PlusObject& plus)
{
    // The clamp keeps a bad nPoints from reading outside ptPoints, and the count written matches
    // the points that follow.
    const int count = std::clamp(plus.nPoints, 0, MAX_PLUS_POINTS);
    QByteArray text;
    // 96 is 3 count digits, 30 palette digits and 63 colour digits.
    text.reserve(96 + 6 * count);
    text += QByteArray::number(count).rightJustified(3, '0');
    const auto three = [&text](int v) {
        text += QByteArray::number(ClampGrid(v)).rightJustified(3, '0');
    };
    for (int i = 0; i < count; ++i) {
        three(plus.ptPoints[i].x);
        three(plus.ptPoints[i].y);
    }
    for (int k = 0; k < MAX_PLUS_BLOCKS; ++k) {
        const int entry = plus.anBlockPalette[k];
        text += static_cast<char>('0' + (entry >= 0 && entry <= 7 ? entry : 0));
    }
    for (COLORREF c : plus.crPalette) {
        three(GetBValue(c));
        three(GetGValue(c));
        three(GetRValue(c));
    }
    return text;
}

BOOL WritePlusObject(FILE* fp, const PlusObject& plus)
{
    const QByteArray bytes = QByteArray(PLUS_FILE_MARK) + PlusObjectToText(plus);
    const size_t n = static_cast<size_t>(bytes.size());
    // A null fp gives FALSE. The stream is buffered, so a disk error may appear only when the
    // caller flushes or closes it.
    return fp && std::fwrite(bytes.constData(), 1, n, fp) == n ? TRUE : FALSE;
}

// The caller must make sure that nIndex + 2 is still inside the array, as no length is passed.
BOOL IsTriplePoint(int nIndex, const POINT* apt, int x, int y)
{
    for (int i = 0; i < 3; ++i)
        if (apt[nIndex + i].x != x || apt[nIndex + i].y != y)
            return FALSE;
    return TRUE;
}
