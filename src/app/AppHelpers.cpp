/*
 * Small helpers shared by the application: message boxes, big-endian lengths and picture data in
 * files, colour arithmetic, the object limit, and number and point tests. ToBigEndian4 and
 * CanAddObjects tell the user about a failure through ShowMessage before returning FALSE, so
 * WritePictureBlob can also raise a box.
 */
#include "app/AppHelpers.h"

#include "app/CorvinApp.h"
#include "app/StringTable.h"
#include "platform/CrtRandom.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <algorithm>

// Returns 0 without showing a box when the id has no text. The detail goes in front of the text.
int ShowMessage(int nID, QWidget* pOwner, const QString& strDetail, unsigned nType)
{
    const char* text = LoadAppString(nID);
    if (!text)
        return 0;
    return PlatformMessageBox(pOwner, strDetail + QString::fromUtf8(text),
                              QString::fromUtf8(APP_NAME), nType, nID, strDetail);
}

BOOL ToBigEndian4(BYTE abOut[4], unsigned long long nValue)
{
    if (nValue > 4294967295ull) {
        ShowMessage(30013, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    // Peels off one base-256 digit at a time: 70000 gives 0, 1, 17, 112.
    abOut[0] = static_cast<BYTE>(nValue / (256ull * 256 * 256));
    nValue %= 256ull * 256 * 256;
    abOut[1] = static_cast<BYTE>(nValue / (256ull * 256));
    nValue %= 256ull * 256;
    abOut[2] = static_cast<BYTE>(nValue / 256);
    abOut[3] = static_cast<BYTE>(nValue % 256);
    return TRUE;
}

uint32_t FromBigEndian4(const BYTE ab[4])
{
    // Widened before shifting, since a first byte of 128 or more would overflow a signed int.
    return (static_cast<uint32_t>(ab[0]) << 24) | (static_cast<uint32_t>(ab[1]) << 16)
        | (static_cast<uint32_t>(ab[2]) << 8) | static_cast<uint32_t>(ab[3]);
}

BOOL WritePictureBlob(FILE* fp, BOOL bWithLength, const Picture* pPicture)
{
    if (!fp || !pPicture)
        return FALSE;
    const QByteArray& stream = pPicture->Stream();
    if (stream.isEmpty())
        return FALSE;
    // The length is written first, so a later failure leaves a partial blob in the file.
    if (bWithLength) {
        BYTE len[4];
        if (!ToBigEndian4(len, static_cast<unsigned long long>(stream.size())))
            return FALSE;
        if (fwrite(len, 1, 4, fp) != 4)
            return FALSE;
    }
    const size_t n = static_cast<size_t>(stream.size());
    return fwrite(stream.constData(), 1, n, fp) == n ? TRUE : FALSE;
}

// Channels are multiples of 8 from 192 to 248; one picked at random is then replaced by byFixed.
COLORREF GetRandomColor(BYTE byFixed)
{
    int channel[3];
    for (int& c : channel)
        c = 8 * (31 - CrtRand() % 8);
    channel[CrtRand() % 3] = byFixed;
    return RGB(channel[0], channel[1], channel[2]);
}

COLORREF ShiftColor(COLORREF cr, int nDelta)
{
    // A positive delta darkens. Black cannot get darker nor white lighter, so both turn mid-grey
    // instead.
    if ((nDelta > 0 && cr == 0) || (nDelta < 0 && cr == 0xFFFFFF))
        return 0x808080;
    const auto shift = [nDelta](int v) { return std::clamp(v - nDelta, 0, 255); };
    return RGB(shift(GetRValue(cr)), shift(GetGValue(cr)), shift(GetBValue(cr)));
}

BOOL CanAddObjects(int n)
{
    // Tests the index of the last new object, so filling the array exactly is allowed.
    if (theApp.m_docHeader.nObjectCount + n - 1 < MAX_OBJECTS)
        return TRUE;
    ShowMessage(30163, nullptr, QString(), MB_ICONERROR);
    return FALSE;
}

QString FormatThousands(const QString& strDigits)
{
    QString s = strDigits;
    const auto len = s.size();
    if (len >= 4 && len <= 6) {
        s.insert(len - 3, ',');
    } else if (len >= 7 && len <= 9) {
        // Inserting from the right keeps the second position valid: 1234567, 1234,567, 1,234,567.
        // Other lengths stay unchanged.
        s.insert(len - 3, ',');
        s.insert(len - 6, ',');
    }
    return s;
}

// Reads three points from nIndex on, which the caller must have.
BOOL IsTriplePoint(int nIndex, const POINT* apt, int x, int y)
{
    for (int i = 0; i < 3; ++i)
        if (apt[nIndex + i].x != x || apt[nIndex + i].y != y)
            return FALSE;
    return TRUE;
}

int BinaryTextToInt(const char* sz)
{
    int v = 0;
    // Stops after eight characters or at the end: "101" gives 5.
    for (int i = 0; i < 8 && sz[i]; ++i)
        v = v * 2 + (sz[i] == '1' ? 1 : 0);
    return v;
}

// Keeps the low eight bits only: 5 gives "00000101", 256 all zeros.
void IntToBinaryText(int n, char sz[9])
{
    for (int i = 0; i < 8; ++i)
        sz[i] = ((n >> (7 - i)) & 1) ? '1' : '0';
    sz[8] = '\0';
}
