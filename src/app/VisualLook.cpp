/*
 * Turns a look's command number into a filled VisualLook: Qt style name, six colours, and the
 * docking and Windows 7 flags. VisualLookFor picks the values and Make assembles them, asking
 * VisualLookLabel whether the number has a menu text. The four Office 2007 looks also record their
 * colours in g_office2007, which persists between calls, so the look returned for a number without
 * its own case depends on the calls made before. VisualLookGradient is independent of that state
 * and writes two colours as a style sheet gradient.
 */
#include "app/VisualLook.h"

#include "app/Resource.h"

namespace {

// Colours as text, so the tables can be constexpr; Make turns them into QColor. The tables are
// filled by position, so a changed field order would mix up the colours without a compile error.
struct LookColours {
    const char* top;
    const char* bottom;
    const char* border;
    const char* text;
    const char* accent;
    const char* workspace;
};

constexpr LookColours OFFICE_2007_BLUE = {"#e3efff", "#bfdbff", "#8db2e3", "#15428b", "#ffd35c", "#8fa9cc"};
constexpr LookColours OFFICE_2007_BLACK = {"#5c5c5c", "#353535", "#1e1e1e", "#ffffff", "#ffc64c", "#5f5f5f"};
constexpr LookColours OFFICE_2007_SILVER = {"#f2f4f7", "#d0d4dd", "#a5acb5", "#4c535c", "#ffd35c", "#a9afb8"};
constexpr LookColours OFFICE_2007_AQUA = {"#e6f0f7", "#c4d8e8", "#8faecb", "#1b3b5e", "#ffd35c", "#93adc4"};

// The Office 2007 colours in force; commands 211..214 reuse them.
const LookColours* g_office2007 = &OFFICE_2007_BLUE;

VisualLook Make(int nID, const char* style, const LookColours& c, bool smart, bool win7)
{
    VisualLook look;
    look.nID = nID;
    look.styleName = QString::fromLatin1(style);
    look.chromeTop = QColor(c.top);
    look.chromeBottom = QColor(c.bottom);
    look.chromeBorder = QColor(c.border);
    look.chromeText = QColor(c.text);
    look.accent = QColor(c.accent);
    look.workspace = QColor(c.workspace);
    look.bSmartDocking = smart;
    look.bWindows7Look = win7;
    // A number with no label, such as 211, still gets a full look, but with bMenuEntry false.
    look.bMenuEntry = !VisualLookLabel(nID).isEmpty();
    return look;
}

} // namespace

QString VisualLookLabel(int nID)
{
    // The & marks the shortcut key: "Visual Studio 200&5" answers to 5. A new look needs a case
    // both here and in VisualLookFor, or it ends up without a menu text or with the Office 2007
    // colours.
    switch (nID) {
    case ID_VIEW_APPLOOK_WIN_2000: return QStringLiteral("Windows 2000(&2)");
    case ID_VIEW_APPLOOK_OFF_XP: return QStringLiteral("Office XP(&X)");
    case ID_VIEW_APPLOOK_WIN_XP: return QStringLiteral("Windows XP(&W)");
    case ID_VIEW_APPLOOK_OFF_2003: return QStringLiteral("Office 2003(&3)");
    case ID_VIEW_APPLOOK_VS_2005: return QStringLiteral("Visual Studio 200&5");
    case ID_VIEW_APPLOOK_VS_2008: return QStringLiteral("Visual Studio 200&8");
    case ID_VIEW_APPLOOK_OFF_2007_BLUE: return QStringLiteral("Office 2007 (ブルー スタイル)(&B)");
    case ID_VIEW_APPLOOK_OFF_2007_BLACK: return QStringLiteral("Office 2007 (ブラック スタイル)(&L)");
    case ID_VIEW_APPLOOK_OFF_2007_SILVER: return QStringLiteral("Office 2007 (シルバー スタイル)(&S)");
    case ID_VIEW_APPLOOK_OFF_2007_AQUA: return QStringLiteral("Office 2007 (アクア スタイル)(&A)");
    case ID_VIEW_APPLOOK_WINDOWS_7: return QStringLiteral("Windows 7(&D)");
    default: return {};
    }
}

VisualLook VisualLookFor(int nID)
{
    switch (nID) {
    case ID_VIEW_APPLOOK_WIN_2000:
        // Top and bottom are the same colour, so a gradient between them comes out flat.
        return Make(nID, "Windows", {"#d4d0c8", "#d4d0c8", "#808080", "#000000", "#0a246a", "#808080"}, false, false);
    case ID_VIEW_APPLOOK_OFF_XP:
        return Make(nID, "Fusion", {"#f7f6f3", "#e3e1da", "#b5b2a8", "#000000", "#b6bdd2", "#aeaca4"}, false, false);
    case ID_VIEW_APPLOOK_WIN_XP:
        return Make(nID, "Fusion", {"#f5f4ea", "#ddd9c4", "#aca899", "#000000", "#316ac5", "#8a97ad"}, false, false);
    case ID_VIEW_APPLOOK_OFF_2003:
        return Make(nID, "Fusion", {"#e3efff", "#9ebef5", "#6f9ddf", "#000000", "#ffd28e", "#8ea9d6"}, true, false);
    case ID_VIEW_APPLOOK_VS_2005:
        return Make(nID, "Fusion", {"#f7f6f1", "#e0ddcf", "#aca899", "#000000", "#c1d2ee", "#a5a294"}, true, false);
    case ID_VIEW_APPLOOK_VS_2008:
        return Make(nID, "Fusion", {"#eef1f8", "#ccd5e8", "#8e9bbc", "#000000", "#3399ff", "#9aa5bd"}, true, false);
    case ID_VIEW_APPLOOK_OFF_2007_BLUE:
        g_office2007 = &OFFICE_2007_BLUE;
        return Make(nID, "Fusion", *g_office2007, true, false);
    case ID_VIEW_APPLOOK_OFF_2007_SILVER:
        // The choice outlasts this call: after silver, a switch to Windows 7 and then to 211 gives
        // silver again.
        g_office2007 = &OFFICE_2007_SILVER;
        return Make(nID, "Fusion", *g_office2007, true, false);
    case ID_VIEW_APPLOOK_OFF_2007_AQUA:
        g_office2007 = &OFFICE_2007_AQUA;
        return Make(nID, "Fusion", *g_office2007, true, false);
    case ID_VIEW_APPLOOK_WINDOWS_7:
        return Make(nID, "Fusion", {"#fbfcfd", "#dfe9f5", "#a0afc3", "#1e395b", "#3399ff", "#abbacf"}, true, true);
    case ID_VIEW_APPLOOK_OFF_2007_BLACK:
        g_office2007 = &OFFICE_2007_BLACK;
        return Make(nID, "Fusion", *g_office2007, true, false);
    default:
        // 211..214 and any other stored number: Office 2007 in the colours last chosen.
        return Make(nID, "Fusion", *g_office2007, true, false);
    }
}

void ResetOffice2007Style()
{
    // Looks already returned keep their colours, since Make copied them; only later calls that
    // fall to the default case turn blue.
    g_office2007 = &OFFICE_2007_BLUE;
}

QString VisualLookGradient(const QColor& top, const QColor& bottom)
{
    // The gradient runs from y 0 to y 1, so stop 0 is the upper edge. name() gives "#rrggbb" and
    // drops any alpha: a top of "#e3efff" yields "stop:0 #e3efff".
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)")
        .arg(top.name(), bottom.name());
}
