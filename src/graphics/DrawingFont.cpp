#include "graphics/DrawingFont.h"

#include "platform/FontNames.h"

#include <QPaintDevice>
#include <algorithm>

namespace {

// Most Japanese faces have no bold member, and Qt makes their bold by thickening the
// regular outlines, but only below 64 pixels unless told otherwise. An object text of 16
// points is 64 pixels from zoom 3 on, and every printout draws at 3.125: bold would turn
// regular there. The setting is read whenever a font is first drawn at a size, so it is
// made before the first font of an object text exists.
void KeepSyntheticBoldAtEverySize()
{
    static const bool bSet = [] {
        if (!qEnvironmentVariableIsSet("QT_NO_SYNTHESIZED_BOLD_LIMIT"))
            qputenv("QT_NO_SYNTHESIZED_BOLD_LIMIT", "1");
        return true;
    }();
    (void)bSet;
}

} // namespace

QFont SelectNewFont(const QPaintDevice* pDC, const QString& strFace, int nPoints, BOOL bBold,
                    BOOL bItalic, BOOL bStrikeOut, BOOL bUnderline)
{
    KeepSyntheticBoldAtEverySize();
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
