#include "graphics/DrawingFont.h"

#include "platform/FontNames.h"

#include <QPaintDevice>
#include <algorithm>

QFont SelectNewFont(const QPaintDevice* pDC, const QString& strFace, int nPoints, BOOL bBold,
                    BOOL bItalic, BOOL bStrikeOut, BOOL bUnderline)
{
    QFont font; // the system font, for every field not set here
    // The stored face name stands for an installed Japanese face.
    font.setFamily(FontNames::ResolveFamily(strFace.isEmpty() ? QStringLiteral("Meiryo UI") : strFace));
    const int points = std::max(nPoints, 2);
    const int dpi = pDC && pDC->logicalDpiY() > 0 ? pDC->logicalDpiY() : 96;
    // Points to pixels, rounded half away from zero.
    const int pixels = static_cast<int>((static_cast<long long>(points) * dpi + 36) / 72);
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(bBold ? QFont::Bold : QFont::Normal);
    font.setItalic(bItalic != FALSE);
    font.setStrikeOut(bStrikeOut != FALSE);
    font.setUnderline(bUnderline != FALSE);
    return font;
}
