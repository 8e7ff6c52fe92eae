// Pictures as they reach the editor: a picture stream of a document, an image file of
// each type the image tool opens, and the GIF transparent-index patch.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "graphics/GIFSub.h"
#include "graphics/PictureLoad.h"
#include "platform/Picture.h"

#include <QByteArray>
#include <QFile>
#include <QMimeData>
#include <cstdio>
#include <cstdlib>
#include <iterator>

TESSALINE_FUZZ_TARGET(PictureStream)
{
    FuzzSetUp();
    const auto picture = Picture::FromStream(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    int width = 0, height = 0;
    GetPictureSizePixels(picture.get(), width, height);
    FILE* fp = size ? fmemopen(const_cast<uint8_t*>(data), size, "rb") : nullptr;
    if (fp) {
        const auto loaded = LoadPictureFromFile(fp, static_cast<long long>(size));
        GetPictureSizePixels(loaded.get(), width, height);
        std::fclose(fp);
    }
}

// The first byte chooses the file's extension; the rest is the file.
TESSALINE_FUZZ_TARGET(ImageFile)
{
    FuzzSetUp();
    if (size == 0)
        return;
    static const char* const extensions[] = {"png", "bmp", "gif", "jpg", "tif"};
    const QString path = FuzzWriteFile(QString("image.") + extensions[data[0] % 5], data + 1, size - 1);
    int width = 0, height = 0;
    COLORREF crKey = static_cast<COLORREF>(-1);
    LoadImageFile(path, GetImageFormat(path), width, height, crKey);
    ReadBmpKeyColor(path, crKey);
}

// The first three bytes are the key colour; the rest is the GIF file patched in place.
TESSALINE_FUZZ_TARGET(GifTransparentIndex)
{
    FuzzSetUp();
    FuzzBytes in(data, size);
    const COLORREF crKey = RGB(in.Byte(), in.Byte(), in.Byte());
    const QString path = FuzzWriteFile("patched.gif", in.Rest(), in.Left());
    CGIFSub().SetTransparentIndex(path, crKey);
}

// A picture pasted from another program: the first byte chooses the type the clipboard
// names it by, the rest is what it holds. Its decoding runs in the decoding process,
// where a decoder that runs away must come back as a refusal and nothing else.
TESSALINE_FUZZ_TARGET(ClipboardImage)
{
    FuzzSetUp();
    if (size == 0)
        return;
    static const char* const types[] = {"image/png", "image/jpeg", "image/gif", "image/bmp", "image/tiff",
                                        "image/icns", "image/ico", "image/tga", "image/webp", "image/wbmp",
                                        "image/xpm", "image/ppm"};
    QMimeData mime;
    mime.setData(QString::fromLatin1(types[data[0] % std::size(types)]),
                 QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    const QImage image = DecodeMimeImage(mime);
    if (!image.isNull() && (image.width() > MAX_PICTURE_SIDE || image.height() > MAX_PICTURE_SIDE))
        std::abort();
}
