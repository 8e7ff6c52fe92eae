// GIF helpers for transparent images: a picture brought into a 256-colour GIF palette
// with its key colour moved onto a palette colour, and a written GIF file marked so that
// the palette entry nearest to the key colour is its transparent colour. Made where it
// is needed and deleted right after.
#pragma once

#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QString>
#include <memory>

class CGIFSub {
public:
    // Replaces the picture by a GIF picture of it (work file "temp.gif") and, when crKey
    // is not -1, moves the key to the nearest colour of the new picture. FALSE with the
    // picture and key unchanged when the GIF cannot be written or read back.
    BOOL MakeTransparentGif(std::shared_ptr<Picture>& picture, COLORREF& crKey);

    // Marks the colour-table entry nearest to crKey as the transparent colour of the
    // GIF file at path, in the graphic control extension of its first image. Files that
    // are no GIF, have no colour table or no such extension are left as they are.
    void SetTransparentIndex(const QString& path, COLORREF crKey);

    // The entry of the list nearest to cr (sum of absolute red, green and blue
    // differences, the first on ties); -1 for an empty list.
    COLORREF FindNearestColor(COLORREF cr, const COLORREF* pColors, int nCount) const;
};
