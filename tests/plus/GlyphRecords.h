// Glyph records written by hand, as the glyph source writes them, for the tests of the
// record walk and of the character import.
#pragma once

#include "plus/GlyphSegments.h"

#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

// Turns whole units into 16.16 fixed point, so Fx(10, 0) has x = 655360. Arguments must stay
// within -32768..32767 or the int product overflows.
inline FixedPoint Fx(int x, int y)
{
    return {x * 65536, y * 65536};
}

// Records as the glyph source writes them.
class Records {
public:
    std::vector<uint8_t> bytes;
    void Contour(FixedPoint start)
    {
        // Curve() needs this offset to find the size field again, so a contour has to be opened
        // before its curves are added.
        m_start = bytes.size();
        Put32(0);
        Put32(GLYPH_POLYGON_TYPE);
        Put32(static_cast<uint32_t>(start.x));
        Put32(static_cast<uint32_t>(start.y));
    }
    void Curve(uint16_t type, std::initializer_list<FixedPoint> pts) { Curve(type, std::vector<FixedPoint>(pts)); }
    void Curve(uint16_t type, const std::vector<FixedPoint>& pts)
    {
        Put16(type);
        Put16(static_cast<uint16_t>(pts.size()));
        for (const FixedPoint& p : pts) {
            Put32(static_cast<uint32_t>(p.x));
            Put32(static_cast<uint32_t>(p.y));
        }
        // The size counts the header and every curve so far, and is rewritten after each curve. A
        // 16-byte header plus one line record with two points (4 + 16 bytes) gives 36, stored low
        // byte first as 36, 0, 0, 0.
        const uint32_t size = static_cast<uint32_t>(bytes.size() - m_start);
        for (int k = 0; k < 4; ++k)
            bytes[m_start + k] = static_cast<uint8_t>(size >> (8 * k));
    }

private:
    void Put16(uint16_t v) { bytes.insert(bytes.end(), {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}); }
    void Put32(uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }
    size_t m_start = 0;
};

inline QByteArray ToByteArray(const Records& records)
{
    return QByteArray(reinterpret_cast<const char*>(records.bytes.data()), qsizetype(records.bytes.size()));
}
