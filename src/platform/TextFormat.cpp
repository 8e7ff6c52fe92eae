/*
 * Groups digits by text length alone, and converts integers to and from binary text.
 */
#include "platform/TextFormat.h"

QString FormatThousands(const QString& strDigits)
{
    QString s = strDigits;
    const auto len = s.size();
    if (len >= 4 && len <= 6) {
        s.insert(len - 3, ',');
    } else if (len >= 7 && len <= 9) {
        // The right comma goes in first, which leaves position len - 6 unshifted.
        s.insert(len - 3, ',');
        s.insert(len - 6, ',');
    }
    return s;
}

int BinaryTextToInt(const char* sz)
{
    int v = 0;
    // A shorter text ends at its NUL without padding: "101" gives 5.
    for (int i = 0; i < 8 && sz[i]; ++i)
        v = v * 2 + (sz[i] == '1' ? 1 : 0);
    return v;
}

void IntToBinaryText(int n, char sz[9])
{
    for (int i = 0; i < 8; ++i)
        sz[i] = ((n >> (7 - i)) & 1) ? '1' : '0';
    sz[8] = '\0';
}
