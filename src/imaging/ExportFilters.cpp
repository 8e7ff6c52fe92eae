/*
 * Keeps the table of export types and answers from it: the type of an index, the dialog's texts,
 * the depth of a BMP type, the format name of an extension. A type's index is its place in the
 * table counted from 1, so the table, the list of BMP depths and the FILTER_ constants have to
 * keep one order. For a picture stream the lookup runs the other way, from the bytes to an index:
 * by the detected format, and for a BMP by reading its header and searching the BMP types for a
 * match.
 */
#include "imaging/ExportFilters.h"

#include "imaging/BmpEncode.h"
#include "platform/Picture.h"

#include <QFileInfo>
#include <array>
#include <cstdint>

namespace {

// Entry k has filter index k + 1: JPEG stands ninth and is FILTER_JPEG, 9. The save dialog turns
// the chosen text back into an index by searching these texts, so no two may be equal.
const std::array<ExportFilter, EXPORT_FILTER_COUNT> FILTERS = {{
    {"モノクロ BITMAPファイル(*.bmp)", "bmp"},
    {"16色 BITMAPファイル(*.bmp)", "bmp"},
    {"16色(圧縮) BITMAPファイル(*.bmp)", "bmp"},
    {"256色 BITMAPファイル(*.bmp)", "bmp"},
    {"256色(圧縮) BITMAPファイル(*.bmp)", "bmp"},
    {"16ビット色 BITMAPファイル(*.bmp)", "bmp"},
    {"24ビット色 BITMAPファイル(*.bmp)", "bmp"},
    {"32ビット色 BITMAPファイル(*.bmp)", "bmp"},
    {"JPEGファイル(*.jpeg)", "jpeg"},
    {"GIFファイル(*.gif)", "gif"},
    {"PNGファイル(*.png)", "png"},
    {"TIFFファイル(*.tiff)", "tiff"},
    {"透過BITMAPファイル(*.bmp)", "bmp"},
    {"透過GIFファイル(*.gif)", "gif"},
    {"透過PNGファイル(*.png)", "png"},
    {"透過TIFFファイル(*.tiff)", "tiff"},
}};

// Each type adds "text|*.ext|"; the last bar added on return makes the double bar that ends the
// list, as in "...|*.tiff||".
QString BuildFilterString()
{
    QString filter;
    for (const ExportFilter& f : FILTERS)
        filter += QString::fromUtf8(f.text) + QStringLiteral("|*.") + QLatin1String(f.extension) + QLatin1Char('|');
    return filter + QLatin1Char('|');
}

} // namespace

const QString g_strImageSaveFilter = BuildFilterString();

const ExportFilter* FindExportFilter(int nFilter)
{
    if (nFilter < 1 || nFilter > EXPORT_FILTER_COUNT)
        return nullptr;
    return &FILTERS[static_cast<size_t>(nFilter - 1)];
}

QStringList ExportFilterTexts()
{
    QStringList texts;
    for (const ExportFilter& f : FILTERS)
        texts << QString::fromUtf8(f.text);
    return texts;
}

// The two outputs are set only when the result is true; otherwise they keep the caller's values.
bool BmpFilterFormat(int nFilter, int& nBitCount, int& nCompression)
{
    struct Format {
        int bitCount;
        int compression;
    };
    static constexpr std::array<Format, 8> FORMATS = {{{1, BMP_RGB},
                                                       {4, BMP_RGB},
                                                       {4, BMP_RLE4},
                                                       {8, BMP_RGB},
                                                       {8, BMP_RLE8},
                                                       {16, BMP_BITFIELDS},
                                                       {24, BMP_RGB},
                                                       {32, BMP_BITFIELDS}}};
    if (nFilter < 1 || nFilter > 8)
        return false;
    nBitCount = FORMATS[static_cast<size_t>(nFilter - 1)].bitCount;
    nCompression = FORMATS[static_cast<size_t>(nFilter - 1)].compression;
    return true;
}

QString ExportFormatOfExtension(const QString& strExtension)
{
    const QString ext = strExtension.toLower();
    if (ext == QLatin1String("jpg"))
        return QStringLiteral("jpeg");
    if (ext == QLatin1String("tif"))
        return QStringLiteral("tiff");
    for (const char* known : {"bmp", "jpeg", "gif", "png", "tiff"})
        if (ext == QLatin1String(known))
            return ext;
    return {};
}

// Whatever follows the last dot counts as an extension: with the JPEG type "photo" becomes
// "photo.jpeg", while "photo.v2" is returned as it is.
QString WithFilterExtension(const QString& strPath, int nFilter)
{
    const ExportFilter* filter = FindExportFilter(nFilter);
    if (!filter || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    return strPath + QLatin1Char('.') + QLatin1String(filter->extension);
}

namespace {

bool IsRunLength(uint32_t nCompression)
{
    return nCompression == BMP_RLE8 || nCompression == BMP_RLE4;
}

// The BMP filter of the stream's header: its bit count (the 12-byte header of old files
// has it at 24, the others at 28) and whether its pixels are run-length encoded.
int BmpStreamFilter(const QByteArray& b)
{
    // Reads a little-endian number from its highest byte down: the bytes 18 00 (hex) at offset 28
    // give 24. It checks no bounds, so the size tests below must come before each read.
    const auto at = [&b](int offset, int bytes) {
        uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(b.at(offset + k));
        return v;
    };
    // 26 bytes reach the end of the 12-byte header's bit count (24 and 25); the longer headers
    // need 34, the end of the compression field at 30 to 33.
    if (b.size() < 26)
        return 0;
    const bool core = at(14, 4) == 12;
    if (!core && b.size() < 34)
        return 0;
    const int bitCount = static_cast<int>(at(core ? 24 : 28, 2));
    const bool runLength = !core && IsRunLength(at(30, 4));
    // Compression is compared just as run-length or not, so a 16-bit stream matches filter 6 with
    // or without masks. An 8-bit stream gives 4 when plain and 5 when run-length encoded; a depth
    // missing from the list, such as 2, gives 0.
    for (int f = 1; f < FILTER_JPEG; ++f) {
        int filterBits = 0;
        int filterCompression = 0;
        if (BmpFilterFormat(f, filterBits, filterCompression) && filterBits == bitCount
            && IsRunLength(static_cast<uint32_t>(filterCompression)) == runLength)
            return f;
    }
    return 0;
}

} // namespace

int StreamExportFilter(const QByteArray& stream)
{
    switch (Picture::DetectFormat(stream)) {
    case Picture::Format::Jpeg: return FILTER_JPEG;
    case Picture::Format::Gif: return FILTER_GIF;
    case Picture::Format::Png: return FILTER_PNG;
    case Picture::Format::Tiff: return FILTER_TIFF;
    case Picture::Format::Bmp: return BmpStreamFilter(stream);
    default: return 0;
    }
}
