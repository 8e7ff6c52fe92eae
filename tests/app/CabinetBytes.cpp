/*
 * Builds a cabinet in memory, from the members' data to the finished bytes. The data is first
 * gathered by folder, noting where each member starts; then the member table is written, and last
 * the folder table and data blocks, whose positions depend on the length of the member table.
 * Names, sizes and folder numbers go in as given, without a check, so that broken tables can be
 * made.
 */
#include "CabinetBytes.h"

#include <QtEndian>
#include <zlib.h>

#include <algorithm>

namespace {

// The type of the value decides how many bytes are written, so the casts at the calls set the
// width of each field.
template <typename T>
void Put(QByteArray& out, T v)
{
    char b[sizeof v];
    qToLittleEndian(v, b);
    out.append(b, sizeof v);
}

// The format's checksum: the words of the data XORed, its last bytes as one word.
uint32_t Checksum(const QByteArray& data, uint32_t seed)
{
    uint32_t sum = seed;
    const qsizetype whole = data.size() / 4 * 4;
    for (qsizetype i = 0; i < whole; i += 4)
        sum ^= qFromLittleEndian<uint32_t>(data.constData() + i);
    // The left-over bytes are joined with the first one highest, unlike the little-endian words
    // above: 1, 2, 3 give 0x010203.
    uint32_t tail = 0;
    for (qsizetype i = whole; i < data.size(); ++i)
        tail = tail << 8 | static_cast<uint8_t>(data[i]);
    return sum ^ tail;
}

QByteArray Deflated(const QByteArray& raw)
{
    z_stream z{};
    // Negative window bits give a bare deflate stream without zlib's header and trailer, as an
    // MSZIP block holds after its "CK".
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case, so that one call with Z_FINISH completes the stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(raw.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.constData()));
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return out;
}

// The data blocks of one folder's bytes; each MSZIP block compressed on its own.
QByteArray Blocks(const QByteArray& bytes, bool mszip, uint16_t& count)
{
    constexpr qsizetype kBlock = 32768;
    QByteArray out;
    count = 0;
    // 100000 bytes make four blocks, the last of 1696; an empty folder makes none and leaves the
    // count 0.
    for (qsizetype at = 0; at < bytes.size(); at += kBlock, ++count) {
        const QByteArray raw = bytes.mid(at, kBlock);
        const QByteArray body = mszip ? QByteArray("CK") + Deflated(raw) : raw;
        QByteArray sizes;
        Put(sizes, static_cast<uint16_t>(body.size()));
        Put(sizes, static_cast<uint16_t>(raw.size()));
        // The checksum runs over the body first and its result seeds the one over the two sizes,
        // although the sizes stand before the body in the file.
        Put(out, Checksum(sizes, Checksum(body, 0)));
        out.append(sizes).append(body);
    }
    return out;
}

} // namespace

QByteArray LaidOutCabinet(const std::vector<CabinetMember>& members, int folders, bool mszip)
{
    std::vector<QByteArray> contents(static_cast<size_t>(folders));
    std::vector<uint32_t> offsets;
    for (const CabinetMember& m : members) {
        // A folder number past the end is clamped only to have an offset to note; the data of such
        // a member is left out below. Members need at least one folder.
        QByteArray& folder = contents[std::min<size_t>(m.folder, contents.size() - 1)];
        offsets.push_back(static_cast<uint32_t>(folder.size()));
        if (m.folder < contents.size())
            folder.append(m.data);
    }
    QByteArray table;
    for (size_t i = 0; i < members.size(); ++i) {
        const CabinetMember& m = members[i];
        // A declared size changes this field alone, not the data stored.
        Put(table, static_cast<uint32_t>(m.declared >= 0 ? m.declared : m.data.size()));
        Put(table, offsets[i]);
        Put(table, m.folder);
        Put(table, uint16_t{0x5A21});
        Put(table, uint16_t{0x6000});
        Put(table, uint16_t{0x20});
        table.append(m.name).append('\0');
    }
    // 36 bytes of header and 8 for each folder come first, so with two folders the member table
    // starts at 52.
    const uint32_t filesAt = 36 + 8 * static_cast<uint32_t>(folders);
    uint32_t dataAt = filesAt + static_cast<uint32_t>(table.size());
    QByteArray folderTable;
    QByteArray data;
    for (const QByteArray& bytes : contents) {
        uint16_t count = 0;
        const QByteArray blocks = Blocks(bytes, mszip, count);
        // Taken before this folder's blocks are appended, so it is the position of its first
        // block.
        Put(folderTable, dataAt + static_cast<uint32_t>(data.size()));
        Put(folderTable, count);
        Put(folderTable, static_cast<uint16_t>(mszip ? 1 : 0));
        data.append(blocks);
    }
    QByteArray out("MSCF", 4);
    Put(out, uint32_t{0});
    Put(out, dataAt + static_cast<uint32_t>(data.size()));
    Put(out, uint32_t{0});
    Put(out, filesAt);
    Put(out, uint32_t{0});
    out.append(char{3}).append(char{1});
    Put(out, static_cast<uint16_t>(folders));
    Put(out, static_cast<uint16_t>(members.size()));
    Put(out, uint16_t{0});
    Put(out, uint16_t{0x1234});
    Put(out, uint16_t{0});
    return out + folderTable + table + data;
}
