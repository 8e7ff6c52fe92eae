// The ribbon's colours: its own blue until the frame hands it the visual style the user
// picked, so that tab row, pages, panels and buttons share the style's palette with the
// status bar and pane captions.
#pragma once

#include <QColor>
#include <QString>

struct VisualLook;

struct RibbonColours {
    QColor tabRowTop{0x2B, 0x57, 0x9A};
    QColor tabRowBottom{0x2B, 0x57, 0x9A};
    QColor tabText{0xFF, 0xFF, 0xFF};
    QColor tabHover{0x3C, 0x6E, 0xB4};
    QColor page{0xF3, 0xF3, 0xF3};       // the pages, and the tab of the page shown
    QColor checkedTabText{0x2B, 0x57, 0x9A};
    QColor contextTabText{0xFF, 0xE7, 0xA8};
    QColor appButton{0x1D, 0x4A, 0x85};
    QColor appButtonHover{0x3C, 0x6E, 0xB4};
    QColor panelLine{0xD6, 0xD6, 0xD6};
    QColor panelTitle{0x66, 0x66, 0x66};
    QColor buttonHover{0xDD, 0xEB, 0xF7};
    QColor buttonHoverBorder{0xA9, 0xC8, 0xEB};
    QColor buttonChecked{0xC3, 0xDB, 0xF3};
    QColor buttonCheckedBorder{0x5B, 0x9B, 0xD5};
    QColor buttonPressed{0xA9, 0xC8, 0xEB};
};

// The ribbon's colours in a visual style, taken from its bar colours and accent.
RibbonColours RibbonColoursFor(const VisualLook& look);

// The ribbon's style sheet in those colours.
QString RibbonStyleSheet(const RibbonColours& colours);
