/*
 * Converts unsigned numbers to four big-endian bytes and back, and writes picture streams with the
 * same conversion for their length, so that a stream too long for it is refused before a byte is
 * written.
 */
#include "document/ByteOrder.h"

#include "platform/MessageBox.h"
#include "platform/Picture.h"

#include <QString>

BOOL ToBigEndian4(BYTE abOut[4], unsigned long long nValue)
{
    if (nValue > 4294967295ull) {
        ShowMessage(30013, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    // Each division takes the top byte and the remainder carries on: 66051 gives 0, 1, 2, 3.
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
    // The casts come first because a byte of 128 or more shifted by 24 would not fit a signed int.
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
