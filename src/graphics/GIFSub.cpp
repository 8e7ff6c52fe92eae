/*
 * Converts a picture to GIF by a round trip through a work file, and patches a transparent colour
 * into a GIF on disk. Both jobs choose their colour through NearestIndex, one among the colours
 * counted in the reloaded picture, the other among the entries of the file's colour table. For the
 * patch, ParseGif walks the bytes and yields only offsets, and two single bytes are then
 * overwritten in place, so the file keeps its length. The class itself holds no state between
 * calls.
 */
#include "graphics/GIFSub.h"

#include "platform/WorkFiles.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"

#include <QFile>

#include <cstdlib>
#include <vector>

namespace {

// The channel values are widened to int before subtracting, so differences may be negative until
// abs; the result lies in 0..765.
int Distance(COLORREF a, COLORREF b)
{
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b))
        + std::abs(GetBValue(a) - GetBValue(b));
}

// Returns -1 when nCount is zero or less. For RGB(250, 0, 0) against black and RGB(255, 0, 0) the
// distances are 250 and 5, so index 1 wins.
int NearestIndex(COLORREF cr, const COLORREF* pColors, int nCount)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < nCount; ++i) {
        const int d = Distance(cr, pColors[i]);
        if (d == 0)
            return i;
        // The strict comparison keeps the earlier entry on a tie.
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// A run of three-byte RGB entries starting at offset; an offset of -1 means there is no such
// table.
struct ColourTable {
    qint64 offset = -1;
    int entries = 0;
};

// Where the parts of a GIF file lie that the transparent colour depends on, found by
// walking its blocks rather than trusting fixed offsets.
struct GifLayout {
    ColourTable global;
    ColourTable local;         // of the first image
    qint64 controlBlock = -1;  // the graphic control extension before the first image
};

int Byte(const QByteArray& b, qint64 at)
{
    return static_cast<unsigned char>(b.at(static_cast<qsizetype>(at)));
}

bool ParseGif(const QByteArray& b, GifLayout& layout)
{
    const qint64 size = b.size();
    // Signature (6 bytes) and logical screen descriptor (7 bytes) make up the 13 bytes that the
    // reads below rely on.
    if (size < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a")))
        return false;
    qint64 pos = 13;
    const int screenFlags = Byte(b, 10);
    if (screenFlags & 0x80) {
        // The low three flag bits hold the size exponent less one: 7 gives 1 << 8 = 256 entries,
        // thus 768 bytes to step over.
        layout.global = {13, 1 << ((screenFlags & 7) + 1)};
        pos += 3LL * layout.global.entries;
        if (pos > size)
            return false;
    }
    while (pos < size) {
        const int introducer = Byte(b, pos);
        if (introducer == 0x21) {
            // A file that breaks off from here on still counts as parsed, with whatever was found
            // so far.
            if (pos + 2 > size)
                return true;
            // A graphic control extension is 21 F9 04, four data bytes and a 0 ending.
            if (Byte(b, pos + 1) == 0xF9 && pos + 8 <= size && Byte(b, pos + 2) == 4
                && Byte(b, pos + 7) == 0)
                layout.controlBlock = pos;
            // Sub-blocks are a length byte and that many data bytes, ended by a zero length. For a
            // control extension q goes from pos + 2 over 1 + 4 bytes to the zero at pos + 7,
            // leaving pos + 8 as the next block.
            qint64 q = pos + 2;
            for (;;) {
                if (q >= size)
                    return true;
                const int length = Byte(b, q);
                q += 1 + length;
                if (length == 0)
                    break;
            }
            pos = q;
        } else if (introducer == 0x2C) {
            if (pos + 10 > size)
                return true;
            const int imageFlags = Byte(b, pos + 9);
            if (imageFlags & 0x80) {
                const ColourTable local{pos + 10, 1 << ((imageFlags & 7) + 1)};
                // A local table cut off by the end of the file is not recorded, so its entries can
                // be read without further checks.
                if (local.offset + 3LL * local.entries <= size)
                    layout.local = local;
            }
            return true;
        } else {
            return true;
        }
    }
    return true;
}

} // namespace

BOOL CGIFSub::MakeTransparentGif(std::shared_ptr<Picture>& picture, COLORREF& crKey)
{
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty() || !picture)
        return FALSE;
    // A fresh bitmap starts black; a picture with transparent parts shows that there.
    const QImage bitmap = RenderPicture(picture.get(), RGB(0, 0, 0));
    if (bitmap.isNull())
        return FALSE;
    const QString path = folder + "/temp.gif";
    if (!SaveBitmapAsImage(path, bitmap, bitmap.width(), bitmap.height(), "gif", 100, FALSE))
        return FALSE;

    std::shared_ptr<Picture> gif = LoadPictureFile(path);
    // The old picture is given up only for a new one: an unreadable file loses nothing.
    if (!gif)
        return FALSE;
    // From here on the call succeeds, whatever becomes of the key.
    picture = gif;

    if (crKey != CLR_NONE_VALUE) {
        COLORREF colours[256];
        int count = 0;
        BOOL overflow = FALSE;
        SIZE size{};
        CountPictureColors(picture.get(), colours, count, overflow, size);
        crKey = FindNearestColor(crKey, colours, count);
    }
    return TRUE;
}

void CGIFSub::SetTransparentIndex(const QString& path, COLORREF crKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    const QByteArray bytes = file.readAll();
    GifLayout layout;
    if (!ParseGif(bytes, layout) || layout.controlBlock < 0)
        return;
    // The local table serves only when the file has no global one.
    const ColourTable& table = layout.global.offset >= 0 ? layout.global : layout.local;
    if (table.offset < 0 || table.entries <= 0)
        return;

    std::vector<COLORREF> colours;
    colours.reserve(static_cast<size_t>(table.entries));
    for (int i = 0; i < table.entries; ++i) {
        const qint64 at = table.offset + 3LL * i;
        colours.push_back(RGB(Byte(bytes, at), Byte(bytes, at + 1), Byte(bytes, at + 2)));
    }
    // A table has at most 256 entries, so the index fits the single byte written below.
    const int index = NearestIndex(crKey, colours.data(), table.entries);
    if (index < 0)
        return;

    // Within the extension the flags are at byte 3, the delay at 4 and 5, and the transparent
    // index at 6. Setting bit 0 turns transparency on and keeps the other flags, such as the
    // disposal method.
    const char flags = static_cast<char>(Byte(bytes, layout.controlBlock + 3) | 0x01);
    const char transparent = static_cast<char>(index);
    if (!file.seek(layout.controlBlock + 3) || file.write(&flags, 1) != 1)
        return;
    if (!file.seek(layout.controlBlock + 6))
        return;
    file.write(&transparent, 1);
}

COLORREF CGIFSub::FindNearestColor(COLORREF cr, const COLORREF* pColors, int nCount) const
{
    const int index = pColors ? NearestIndex(cr, pColors, nCount) : -1;
    return index < 0 ? CLR_NONE_VALUE : pColors[index];
}
