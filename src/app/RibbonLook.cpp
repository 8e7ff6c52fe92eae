/*
 * Derives the ribbon's palette from the bar colours and accent of a visual style, then writes a
 * palette into a Qt style sheet. The two steps meet only in RibbonColours, so a palette with its
 * default values can be turned into a sheet without any visual style. The sheet is a fixed
 * template whose placeholders are replaced by colour text. Nothing is kept between calls, and
 * applying the finished sheet is left to the caller.
 */
#include "app/RibbonLook.h"

#include "app/VisualLook.h"

#include <utility>

namespace {

// Each name between @ signs is filled in by RibbonStyleSheet. The selectors go by object name, so
// a widget gets its look only if its objectName matches, as CRibbonPanel's does. Idle buttons
// carry a transparent border so that a coloured one on hover doesn't shift their contents. Where
// rules weigh the same the later one wins: pressed stands after checked, and checked after hover.
// popupMode 1 is MenuButtonPopup, whose 14px right padding leaves room for the 13px arrow part.
const char* const RIBBON_STYLE = R"(
CMyRibbonBar { background: @page@; }
QWidget#RibbonTabRow { background: @tabRow@; }
QToolButton#RibbonAppButton { background: @appButton@; color: #FFFFFF; border: none; padding: 4px 18px; }
QToolButton#RibbonAppButton:hover, QToolButton#RibbonAppButton:pressed { background: @appButtonHover@; }
QToolButton#RibbonAppButton::menu-indicator { image: none; width: 0px; }
QToolButton#RibbonTab, QToolButton#RibbonContextTab {
    color: @tabText@; background: transparent; border: none; border-top: 3px solid transparent;
    padding: 4px 14px; margin-top: 3px; }
QToolButton#RibbonTab:hover { background: @tabHover@; }
QToolButton#RibbonTab:checked { background: @page@; color: @checkedTabText@; }
QToolButton#RibbonContextTab { color: @contextTabText@; border-top: 3px solid #F2B134; }
QToolButton#RibbonContextTab:hover { background: @tabHover@; }
QToolButton#RibbonContextTab:checked { background: #FFF4D6; color: #9C5B00; }
QToolButton#RibbonTabRowButton { color: @tabText@; background: transparent; border: none; padding: 3px 8px; }
QToolButton#RibbonTabRowButton:hover { background: @tabHover@; }
QToolButton#RibbonTabRowButton::menu-indicator { image: none; width: 0px; }
QStackedWidget#RibbonPages { background: @page@; border-bottom: 1px solid #C8C8C8; }
QFrame#RibbonPopup { background: @page@; border: 1px solid #A0A0A0; }
QFrame#RibbonPanel { border: none; border-right: 1px solid @panelLine@; }
QLabel#RibbonPanelTitle { color: @panelTitle@; padding-top: 1px; }
QToolButton#RibbonLargeButton, QToolButton#RibbonSmallButton, QToolButton#RibbonGalleryItem {
    border: 1px solid transparent; border-radius: 2px; background: transparent; color: #262626;
    padding: 1px 2px; }
QToolButton#RibbonLargeButton { padding: 2px 3px; }
QToolButton#RibbonLargeButton:hover, QToolButton#RibbonSmallButton:hover,
QToolButton#RibbonGalleryItem:hover { background: @buttonHover@; border-color: @buttonHoverBorder@; }
QToolButton#RibbonLargeButton:checked, QToolButton#RibbonSmallButton:checked {
    background: @buttonChecked@; border-color: @buttonCheckedBorder@; }
QToolButton#RibbonLargeButton:pressed, QToolButton#RibbonSmallButton:pressed,
QToolButton#RibbonGalleryItem:pressed { background: @buttonPressed@; border-color: @buttonCheckedBorder@; }
QToolButton#RibbonLargeButton:disabled, QToolButton#RibbonSmallButton:disabled { color: #A6A6A6; }
QToolButton#RibbonLargeButton::menu-indicator, QToolButton#RibbonSmallButton::menu-indicator {
    image: none; width: 0px; }
QToolButton#RibbonLargeButton[popupMode="1"] { padding-right: 14px; }
QToolButton#RibbonLargeButton::menu-button { border: none; width: 13px; }
QToolButton#RibbonLargeButton::menu-button:hover { background: @buttonChecked@; }
QWidget#RibbonGalleryStrip { background: #FFFFFF; border: 1px solid #C8C8C8; }
QToolButton#RibbonGalleryUp, QToolButton#RibbonGalleryDown, QToolButton#RibbonGalleryMore {
    border: 1px solid #C8C8C8; background: #FAFAFA; color: #404040; }
QToolButton#RibbonGalleryUp:hover, QToolButton#RibbonGalleryDown:hover,
QToolButton#RibbonGalleryMore:hover { background: @buttonHover@; }
QToolButton#RibbonSliderZoom { border: 1px solid transparent; color: #404040; }
QToolButton#RibbonSliderZoom:hover { background: @buttonHover@; border-color: @buttonHoverBorder@; }
)";

// The colour a part of the way from one colour to another.
QColor Mix(const QColor& from, const QColor& to, double part)
{
    // Adding 0.5 before the cut to int rounds to nearest: from 43 to 255 at 0.2 gives 85.4, stored
    // as 85. A part between 0 and 1 keeps the channel within 0 to 255. Alpha isn't mixed, so the
    // result is opaque.
    const auto channel = [part](int a, int b) { return static_cast<int>(a + (b - a) * part + 0.5); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

RibbonColours RibbonColoursFor(const VisualLook& look)
{
    const QColor white(Qt::white);
    // On dark bars the pages stay light, so that the buttons' dark labels can be read.
    const bool dark = look.chromeBottom.lightness() < 128;
    // Every default is overwritten below; a field added to RibbonColours but not set here would
    // keep its default in all styles.
    RibbonColours colours;
    colours.tabRowTop = look.chromeTop;
    colours.tabRowBottom = look.chromeBottom;
    colours.tabText = look.chromeText;
    colours.tabHover = Mix(look.chromeTop, look.accent, 0.35);
    // A dark bar needs the larger step to become a light page: a channel of 43 rises to 213 at
    // 0.8, but only to 149 at 0.5.
    colours.page = Mix(look.chromeTop, white, dark ? 0.8 : 0.5);
    // The checked tab has the page's light background, so on dark bars its text takes the bar
    // colour, which the test above has found to be dark.
    colours.checkedTabText = dark ? look.chromeBottom : look.chromeText;
    colours.contextTabText = dark ? QColor(0xFF, 0xE7, 0xA8) : QColor(0x9C, 0x5B, 0x00);
    // The template gives this button a fixed white label, so on light bars it takes the bar's text
    // colour as its background instead of a bar colour.
    colours.appButton = dark ? look.chromeBorder : look.chromeText;
    colours.appButtonHover = Mix(colours.appButton, white, 0.2);
    colours.panelLine = look.chromeBorder;
    colours.panelTitle = dark ? look.chromeBottom : look.chromeText;
    // A dark accent is lifted further, for the buttons' dark labels on it.
    const double lift = look.accent.lightness() < 128 ? 0.3 : 0.0;
    // The shares of white fall from hover through checked to pressed, so each state shows more of
    // the accent: 0.6, 0.4 and 0.25 for a light accent, 0.9, 0.7 and 0.55 for a dark one. Lift
    // must stay below 0.4, or the hover share would pass 1 and Mix would leave the channel range.
    colours.buttonHover = Mix(look.accent, white, 0.6 + lift);
    colours.buttonHoverBorder = look.accent;
    colours.buttonChecked = Mix(look.accent, white, 0.4 + lift);
    colours.buttonCheckedBorder = look.accent.darker(120);
    colours.buttonPressed = Mix(look.accent, white, 0.25 + lift);
    return colours;
}

QString RibbonStyleSheet(const RibbonColours& colours)
{
    // Must list each placeholder of the template, since one left out would stay in the sheet as
    // invalid text. The tab row gets a gradient, which fits only where the sheet accepts a brush,
    // such as a background; the others are plain #RRGGBB names.
    const std::pair<const char*, QString> names[] = {
        {"@tabRow@", VisualLookGradient(colours.tabRowTop, colours.tabRowBottom)},
        {"@tabText@", colours.tabText.name()},
        {"@tabHover@", colours.tabHover.name()},
        {"@page@", colours.page.name()},
        {"@checkedTabText@", colours.checkedTabText.name()},
        {"@contextTabText@", colours.contextTabText.name()},
        {"@appButton@", colours.appButton.name()},
        {"@appButtonHover@", colours.appButtonHover.name()},
        {"@panelLine@", colours.panelLine.name()},
        {"@panelTitle@", colours.panelTitle.name()},
        {"@buttonHover@", colours.buttonHover.name()},
        {"@buttonHoverBorder@", colours.buttonHoverBorder.name()},
        {"@buttonChecked@", colours.buttonChecked.name()},
        {"@buttonCheckedBorder@", colours.buttonCheckedBorder.name()},
        {"@buttonPressed@", colours.buttonPressed.name()},
    };
    QString sheet = QString::fromUtf8(RIBBON_STYLE);
    // The closing @ is part of the name, so @appButton@ can't match inside @appButtonHover@ and
    // the order of the list doesn't matter.
    for (const auto& [name, colour] : names)
        sheet.replace(QLatin1String(name), colour);
    return sheet;
}
