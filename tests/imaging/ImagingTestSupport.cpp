/*
 * Finds the transparent colour straight from a GIF's bytes, and answers the export's dialogs
 * through static hooks that work on the ExportDialogs object alive at the time.
 */
#include "ImagingTestSupport.h"

std::optional<unsigned> GifTransparentColor(const QByteArray& gif)
{
    if (gif.size() < 13 || !gif.startsWith("GIF"))
        return std::nullopt;
    const auto byte = [&gif](qsizetype i) { return static_cast<unsigned>(static_cast<uint8_t>(gif[i])); };
    const unsigned flags = byte(10);
    if ((flags & 0x80) == 0)
        return std::nullopt;
    // Three bytes a colour and 2 to the power n + 1 colours: n = 7 gives 3 << 8 = 768 bytes.
    const qsizetype tableSize = qsizetype(3) << ((flags & 7) + 1);
    const qsizetype ext = 13 + tableSize;
    if (gif.size() < ext + 8 || byte(ext) != 0x21 || byte(ext + 1) != 0xF9)
        return std::nullopt;
    if ((byte(ext + 3) & 1) == 0)
        return std::nullopt;
    const qsizetype entry = 13 + 3 * static_cast<qsizetype>(byte(ext + 6));
    return (byte(entry) << 16) | (byte(entry + 1) << 8) | byte(entry + 2);
}

ExportDialogs::ExportDialogs()
{
    CFileIO::s_fnAskFile = [this](QWidget*, const SaveImageRequest& request, SaveImageChoice& choice) {
        ++fileAsks;
        asked = request;
        if (cancelFile)
            return false;
        choice.strPath = path;
        choice.nFilter = filter;
        return true;
    };
    CFileIO::s_fnAskQuality = [this](QWidget*) {
        ++qualityAsks;
        return quality;
    };
}

ExportDialogs::~ExportDialogs()
{
    // The hooks hold this object's address, so they must go before it does.
    CFileIO::s_fnAskFile = nullptr;
    CFileIO::s_fnAskQuality = nullptr;
}
