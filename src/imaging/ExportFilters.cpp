#include "imaging/ExportFilters.h"

#include "imaging/BmpEncode.h"

#include <QFileInfo>
#include <array>

namespace {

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

QString WithFilterExtension(const QString& strPath, int nFilter)
{
    const ExportFilter* filter = FindExportFilter(nFilter);
    if (!filter || !QFileInfo(strPath).suffix().isEmpty())
        return strPath;
    return strPath + QLatin1Char('.') + QLatin1String(filter->extension);
}
