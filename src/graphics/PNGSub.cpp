#include "graphics/PNGSub.h"

#include "graphics/FileBytes.h"
#include "platform/MessageBox.h"

#include <cstring>
#include <optional>

namespace {

constexpr unsigned char kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kNone = CLR_NONE_VALUE;

struct Chunks {
    std::optional<QByteArray> ihdr, bkgd, trns, plte;
};

uint32_t ReadBe32(const unsigned char* p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16)
        | (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

// Walks the chunks from the first one on, by their lengths, and keeps the data of the
// first IHDR, bKGD, tRNS and PLTE. A chunk whose data would run past the end of the
// file ends the walk: what follows cannot be trusted.
Chunks FindChunks(const QByteArray& file)
{
    Chunks found;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
    const qint64 size = file.size();
    qint64 pos = 8;
    while (pos + 8 <= size) {
        const qint64 length = ReadBe32(bytes + pos);
        const char* type = file.constData() + pos + 4;
        const qint64 data = pos + 8;
        if (length > size - data)
            break;
        const auto take = [&](std::optional<QByteArray>& slot, const char* name) {
            if (!slot && std::memcmp(type, name, 4) == 0)
                slot = file.mid(data, length);
        };
        take(found.ihdr, "IHDR");
        take(found.bkgd, "bKGD");
        take(found.trns, "tRNS");
        take(found.plte, "PLTE");
        if (std::memcmp(type, "IEND", 4) == 0)
            break;
        pos = data + length + 4; // data and CRC
    }
    return found;
}

int ByteAt(const QByteArray& b, int i)
{
    return static_cast<unsigned char>(b.at(i));
}

} // namespace

BOOL CPNGSub::GetTransparentColor(const QString& path, COLORREF& crKey, BOOL bShowErrors)
{
    crKey = kNone;
    const auto fail = [&](const QString& detail) {
        if (bShowErrors)
            ShowMessage(30014, nullptr, detail, MB_ICONERROR);
        return FALSE;
    };

    QByteArray file;
    const FileReadResult read = ReadFileBytes(path, file);
    if (read != FileReadResult::Ok)
        return fail(FileReadErrorText(read));
    if (file.size() < 8 || std::memcmp(file.constData(), kSignature, 8) != 0)
        return fail(QString::fromUtf8("PNGファイル識別エラー\n"));

    const Chunks chunks = FindChunks(file);
    if (!chunks.ihdr || chunks.ihdr->size() < 13)
        return fail(QString::fromUtf8("カラータイプ識別エラー\n"));
    const int colourType = ByteAt(*chunks.ihdr, 9);

    const QByteArray* bkgd = chunks.bkgd ? &*chunks.bkgd : nullptr;
    if (colourType == 4) {
        crKey = GetGreyAlphaBackground(bkgd);
        return TRUE;
    }
    if (colourType == 6) {
        crKey = GetRgbaBackground(bkgd);
        return TRUE;
    }
    if (colourType == 3 && chunks.trns && chunks.plte) {
        // Every tRNS entry counts (a palette has up to 256, more than the low byte of the
        // chunk length can tell); only entries the palette really holds can give a key.
        const QByteArray& alpha = *chunks.trns;
        const QByteArray& palette = *chunks.plte;
        for (int j = 0; j < alpha.size() && j < 256; ++j) {
            if (ByteAt(alpha, j) == 255)
                continue;
            if (3 * j + 2 < palette.size())
                crKey = RGB(ByteAt(palette, 3 * j), ByteAt(palette, 3 * j + 1), ByteAt(palette, 3 * j + 2));
            break;
        }
    }
    return TRUE;
}

COLORREF CPNGSub::GetGreyAlphaBackground(const QByteArray* pBkgd) const
{
    if (!pBkgd || pBkgd->size() < 2)
        return kWhite;
    const int grey = ByteAt(*pBkgd, 1);
    return RGB(grey, grey, grey);
}

COLORREF CPNGSub::GetRgbaBackground(const QByteArray* pBkgd) const
{
    if (!pBkgd || pBkgd->size() < 6)
        return kWhite;
    return RGB(ByteAt(*pBkgd, 1), ByteAt(*pBkgd, 3), ByteAt(*pBkgd, 5));
}
