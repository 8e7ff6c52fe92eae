// The transparent colour a PNG file declares: its background colour (bKGD) for images
// with an alpha channel, or the first not fully opaque palette entry (tRNS) of a
// palette image. Made where it is needed and deleted right after.
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QString>

class CPNGSub {
public:
    // Reads the file and sets crKey (-1 when the file declares none). FALSE when the file
    // cannot be read or is no PNG; with bShowErrors message 30014 says why.
    BOOL GetTransparentColor(const QString& path, COLORREF& crKey, BOOL bShowErrors);

    // Key of a grey image with alpha: the bKGD grey (low byte of its sample) as a grey
    // colour, white without a usable bKGD chunk.
    COLORREF GetGreyAlphaBackground(const QByteArray* pBkgd) const;
    // Key of a colour image with alpha: the bKGD red, green and blue (low bytes of the
    // samples), white without a usable bKGD chunk.
    COLORREF GetRgbaBackground(const QByteArray* pBkgd) const;
};
