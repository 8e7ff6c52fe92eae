// Reading the first bytes of a member straight from the cabinet: the library unpacks only
// whole members to files, and a member's data is to be judged before any of it is written.
// The layout is the cabinet format's own (header, folders, files, data blocks); MSZIP
// blocks are deflate streams, each using the output of the block before as its dictionary.
#include "platform/Cabinet.h"

#include <zlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Cabinet {

namespace {

constexpr uint16_t FLAG_PREVIOUS = 0x0001;
constexpr uint16_t FLAG_NEXT = 0x0002;
constexpr uint16_t FLAG_RESERVE = 0x0004;
constexpr uint16_t COMPRESS_NONE = 0;
constexpr uint16_t COMPRESS_MSZIP = 1;
constexpr size_t BLOCK_BYTES = 32768;

class File {
public:
    explicit File(const std::string& path) : m_fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~File()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Read(uint64_t offset, void* data, size_t n) const
    {
        auto* p = static_cast<unsigned char*>(data);
        while (n > 0) {
            const ssize_t got = pread(m_fd, p, n, static_cast<off_t>(offset));
            if (got <= 0)
                return false;
            p += got;
            n -= static_cast<size_t>(got);
            offset += static_cast<uint64_t>(got);
        }
        return true;
    }
    bool U16(uint64_t offset, uint16_t& v) const
    {
        unsigned char b[2];
        if (!Read(offset, b, 2))
            return false;
        v = static_cast<uint16_t>(b[0] | b[1] << 8);
        return true;
    }
    bool U32(uint64_t offset, uint32_t& v) const
    {
        unsigned char b[4];
        if (!Read(offset, b, 4))
            return false;
        v = b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
        return true;
    }
    // A zero-ended name of at most MAX_NAME_BYTES bytes at offset; the offset after it.
    bool Name(uint64_t& offset, std::string& name) const
    {
        char c[MAX_NAME_BYTES + 1];
        const ssize_t got = pread(m_fd, c, sizeof c, static_cast<off_t>(offset));
        const char* end = got > 0 ? static_cast<const char*>(std::memchr(c, 0, static_cast<size_t>(got))) : nullptr;
        if (!end)
            return false;
        name.assign(c, static_cast<size_t>(end - c));
        offset += name.size() + 1;
        return true;
    }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

struct Folder {
    uint32_t firstBlock = 0;
    uint16_t blocks = 0;
    uint16_t compression = 0;
};

struct Layout {
    std::vector<Folder> folders;
    uint32_t filesAt = 0;
    uint16_t files = 0;
    uint8_t blockReserve = 0;
};

// The header and the folders; Unreadable for no cabinet, BadHead for one continued in
// another or cut short in its folders.
UnpackStatus ReadLayout(const File& file, Layout& layout)
{
    char signature[4];
    uint16_t folders = 0;
    uint16_t flags = 0;
    if (!file.Read(0, signature, 4) || std::memcmp(signature, "MSCF", 4) != 0 || !file.U32(16, layout.filesAt)
        || !file.U16(26, folders) || !file.U16(28, layout.files) || !file.U16(30, flags))
        return UnpackStatus::Unreadable;
    if (flags & (FLAG_PREVIOUS | FLAG_NEXT))
        return UnpackStatus::BadHead;
    uint64_t at = 36;
    uint8_t folderReserve = 0;
    if (flags & FLAG_RESERVE) {
        uint16_t headerReserve = 0;
        unsigned char sizes[2];
        if (!file.U16(36, headerReserve) || !file.Read(38, sizes, 2))
            return UnpackStatus::BadHead;
        folderReserve = sizes[0];
        layout.blockReserve = sizes[1];
        at = 40 + uint64_t{headerReserve};
    }
    for (uint16_t i = 0; i < folders; ++i, at += 8 + folderReserve) {
        Folder f;
        if (!file.U32(at, f.firstBlock) || !file.U16(at + 4, f.blocks) || !file.U16(at + 6, f.compression))
            return UnpackStatus::BadHead;
        f.compression &= 0x000F;
        layout.folders.push_back(f);
    }
    return UnpackStatus::Ok;
}

// The folder and the offset in it of the one member of that name and size. Every entry of
// the table is read, so that no entry the library reads (a name too long for this reader,
// an entry in no folder) can be passed over; and the name and size must tell one entry, so
// that the member whose head is judged is the one the library unpacks.
UnpackStatus FindMember(const File& file, const Layout& layout, const std::string& name, uint32_t size,
                        uint16_t& folder, uint32_t& offset)
{
    int found = 0;
    uint64_t at = layout.filesAt;
    for (uint16_t i = 0; i < layout.files; ++i) {
        uint32_t bytes = 0;
        uint32_t start = 0;
        uint16_t index = 0;
        std::string stored;
        uint64_t nameAt = at + 16;
        if (!file.U32(at, bytes) || !file.U32(at + 4, start) || !file.U16(at + 8, index) || !file.Name(nameAt, stored)
            || index >= layout.folders.size())
            return UnpackStatus::BadTable;
        at = nameAt;
        if (stored == name && bytes == size) {
            folder = index;
            offset = start;
            ++found;
        }
    }
    return found == 0 ? UnpackStatus::NoMember : found == 1 ? UnpackStatus::Ok : UnpackStatus::BadTable;
}

// Unpacks the folder's blocks in turn, giving each block's bytes to take until it says
// it has enough.
template <typename Take>
bool UnpackBlocks(const File& file, const Layout& layout, const Folder& folder, Take take)
{
    z_stream z{};
    if (folder.compression == COMPRESS_MSZIP && inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    struct End {
        z_stream& z;
        bool used;
        ~End()
        {
            if (used)
                inflateEnd(&z);
        }
    } end{z, folder.compression == COMPRESS_MSZIP};
    std::vector<unsigned char> in;
    std::vector<unsigned char> out;
    uint64_t at = folder.firstBlock;
    for (uint16_t b = 0; b < folder.blocks; ++b) {
        uint16_t packed = 0;
        uint16_t unpacked = 0;
        if (!file.U16(at + 4, packed) || !file.U16(at + 6, unpacked) || unpacked > BLOCK_BYTES)
            return false;
        at += 8 + layout.blockReserve;
        in.resize(packed);
        if (!file.Read(at, in.data(), packed))
            return false;
        at += packed;
        if (folder.compression == COMPRESS_NONE) {
            if (packed != unpacked)
                return false;
            out = in;
        } else {
            if (packed < 2 || in[0] != 'C' || in[1] != 'K' || inflateReset(&z) != Z_OK)
                return false;
            if (!out.empty() && inflateSetDictionary(&z, out.data(), static_cast<uInt>(out.size())) != Z_OK)
                return false;
            std::vector<unsigned char> next(unpacked);
            z.next_in = in.data() + 2;
            z.avail_in = packed - 2u;
            z.next_out = next.data();
            z.avail_out = unpacked;
            const int result = inflate(&z, Z_FINISH);
            if (result != Z_STREAM_END || z.avail_out != 0)
                return false;
            out = std::move(next);
        }
        if (take(out))
            return true;
    }
    return false;
}

} // namespace

UnpackStatus ReadMemberHead(const std::string& cabinetPath, const std::string& name, uint32_t size,
                            size_t headBytes, std::string& head)
{
    head.clear();
    const File file(cabinetPath);
    Layout layout;
    if (!file.IsOpen())
        return UnpackStatus::Unreadable;
    if (const UnpackStatus read = ReadLayout(file, layout); read != UnpackStatus::Ok)
        return read;
    uint16_t folder = 0;
    uint32_t offset = 0;
    const UnpackStatus found = FindMember(file, layout, name, size, folder, offset);
    if (found != UnpackStatus::Ok)
        return found;
    const Folder& f = layout.folders[folder];
    if (f.compression != COMPRESS_NONE && f.compression != COMPRESS_MSZIP)
        return UnpackStatus::BadHead;
    const size_t wanted = std::min<size_t>(headBytes, size);
    if (wanted == 0)
        return UnpackStatus::Ok;
    uint64_t position = 0; // of the block's first byte in the folder
    const bool read = UnpackBlocks(file, layout, f, [&](const std::vector<unsigned char>& block) {
        const uint64_t from = std::max<uint64_t>(position, offset + head.size());
        const uint64_t to = std::min<uint64_t>(position + block.size(), uint64_t{offset} + wanted);
        if (from < to)
            head.append(reinterpret_cast<const char*>(block.data()) + (from - position), to - from);
        position += block.size();
        return head.size() == wanted;
    });
    return read ? UnpackStatus::Ok : UnpackStatus::BadHead;
}

} // namespace Cabinet
