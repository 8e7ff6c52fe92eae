// What a drag brings onto the canvas: mime data made of the input, read as a drop reads
// it, and the link taken apart as the drop does (its image type, an image address inside
// it, its percent-decoding); the same link texts also go through each step directly.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "edit/DropData.h"
#include "edit/UrlImage.h"

#include <QImage>
#include <QMimeData>
#include <cstdlib>

namespace {

// The input cut at each 0xFF byte into the payloads of these formats, in order.
const char* const kFormats[] = {"text/x-moz-url", "text/uri-list", "text/plain",
                                "application/x-tessaline-insert-tool", "image/png"};

void CheckLink(QByteArray link)
{
    const QString type = GetUrlImageType(link);
    if (!type.isEmpty() && link.contains('%'))
        DecodePercentText(link);
}

} // namespace

TESSALINE_FUZZ_TARGET(DropData)
{
    FuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = bytes.split('\xFF');
    QMimeData mime;
    for (qsizetype k = 0; k < parts.size() && k < qsizetype(std::size(kFormats)); ++k)
        mime.setData(QString::fromLatin1(kFormats[k]), parts[k]);
    const DropContent content = ReadDropContent(&mime);
    DropActionFor(content);
    ImageFilesOfDrop(content.files, false);
    ImageFilesOfDrop(content.files, true);
    if (content.bImage) {
        const QImage image = qvariant_cast<QImage>(mime.imageData());
        (void)image;
    }
    CheckLink(content.link);
    // Each part as a link of its own, as any of them can become one.
    for (const QByteArray& part : parts) {
        CheckLink(part);
        const QByteArray decoded = DecodePercentText(part);
        // No escape decodes to a zero byte.
        if (!part.contains('\0') && decoded.contains('\0'))
            std::abort();
        for (const char* ext : {"jpg", "jpeg", "png", "gif", "bmp", "tif", "tiff"})
            FindEmbeddedImageUrl(part, QString::fromLatin1(ext));
    }
}
