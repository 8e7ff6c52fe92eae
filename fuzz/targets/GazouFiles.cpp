// The image dialog's files in its own folder: an undo or redo snapshot read back as the
// work image (a JPEG without a key colour, a PNG with one), and the work image then
// written as a transparency file and shown over the checkerboard, as the dialog does.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "imaging/GazouSnapshots.h"
#include "imaging/GazouTransparency.h"

#include <QImage>

// The first byte chooses the key colour (none, or one of a few) and the transparency
// mode; the rest is the snapshot file.
TESSALINE_FUZZ_TARGET(GazouFiles)
{
    FuzzSetUp();
    FuzzBytes in(data, size);
    const uint8_t mode = in.Byte();
    static const COLORREF keys[] = {CLR_NONE_VALUE, RGB(255, 255, 255), RGB(0, 0, 0), RGB(0, 255, 0)};
    const COLORREF crKey = keys[mode & 3];
    const QString path = FuzzWriteFile(crKey == CLR_NONE_VALUE ? "UNDO00.jpeg" : "UNDO00.png", in.Rest(), in.Left());
    const DibBuffer work = GazouSnapshots::ReadSnapshot(path, crKey);
    if (work.IsNull())
        return;
    const int nMode = (mode & 4) ? TRANSPARENT_BLACK : TRANSPARENT_WHITE;
    WriteTransparencyFile(FuzzWriteFile("transparent.png", nullptr, 0), work, nMode);
    TransparencyView(work, QSize(64, 48), QPoint((mode >> 3) & 7, (mode >> 6) & 3), nMode);
}
