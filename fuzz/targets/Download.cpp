// A downloaded file, as the drop of a web image checks it: a web page in place of an
// image, the image type its content reads as, and the picture then loaded by that type.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "edit/UrlImage.h"
#include "graphics/PictureLoad.h"

#include <cstdlib>

// The first byte chooses the type the link named; the rest is what came.
TESSALINE_FUZZ_TARGET(Download)
{
    FuzzSetUp();
    FuzzBytes in(data, size);
    static const char* const types[] = {"jpeg", "gif", "bmp", "png", "tiff"};
    const QString named = QString::fromLatin1(types[in.Byte() % 5]);
    const QString path = FuzzWriteFile("tmp." + named, in.Rest(), in.Left());
    if (IsHtmlFile(path))
        return;
    const QString content = ImageTypeOfContent(path);
    if (content.isEmpty())
        return;
    // The file is renamed after what it holds before it is loaded.
    const QString loaded = content == named ? path : FuzzWriteFile("tmp." + content, in.Rest(), in.Left());
    int width = 0, height = 0;
    COLORREF crKey = CLR_NONE_VALUE;
    const PicturePtr picture = LoadImageFile(loaded, content, width, height, crKey);
    if (picture && (width <= 0 || height <= 0 || width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE))
        std::abort();
}
