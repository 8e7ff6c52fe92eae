// The sixteen file types of the image export, in the order of their filter indices
// (1..16), and the rules that turn a chosen type and file name into what is written.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ExportFilter {
    const char* text;      // the display text, "(*.ext)" included
    const char* extension; // the format name written for it ("bmp", "jpeg", ...)
};

constexpr int EXPORT_FILTER_COUNT = 16;
constexpr int FILTER_JPEG = 9;
constexpr int FILTER_GIF = 10;
constexpr int FILTER_PNG = 11;
constexpr int FILTER_TIFF = 12;
constexpr int FILTER_ALPHA_BMP = 13;
constexpr int FILTER_ALPHA_GIF = 14;
constexpr int FILTER_ALPHA_PNG = 15;

// The type of filter index 1..16; null outside.
const ExportFilter* FindExportFilter(int nFilter);

// The filters as "text|pattern|...||", the file dialog's list of the export.
extern const QString g_strImageSaveFilter;
// The display texts in filter order, as the file dialog shows them.
QStringList ExportFilterTexts();

// Filters 1..8 go to the BMP writer; their bit count and compression.
bool BmpFilterFormat(int nFilter, int& nBitCount, int& nCompression);

// Filters 13..16 make white pixels transparent.
inline bool IsTransparentFilter(int nFilter)
{
    return nFilter > 12;
}

// The format name for a file name's extension: lower-cased, "jpg" and "tif" taken as
// "jpeg" and "tiff"; empty when the export has no writer under that name.
QString ExportFormatOfExtension(const QString& strExtension);

// A bare name (no extension) gets the chosen filter's extension.
QString WithFilterExtension(const QString& strPath, int nFilter);

// The filter whose type a picture stream already is, so that the stream can be written
// as it stands: a JPEG, GIF, PNG or TIFF stream by its format, a BMP stream by its bit
// count and whether it is run-length encoded; 0 for a stream of no type the export
// writes.
int StreamExportFilter(const QByteArray& stream);
