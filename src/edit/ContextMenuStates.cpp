// Greyed and ticked items of the view's context menus (see ContextMenuStates.h).
#include "edit/ContextMenuStates.h"

#include "edit/Selection.h"
#include "shapes/ArcSub.h"

namespace {

// Number 5 has no constant because neither function has a rule for it: the defaults leave its
// items enabled and unticked.
constexpr int P_VIEW = 0, P_NODE = 1, P_IMAGE = 2, P_ARC = 3, P_TEXT = 4, P_ZOOM = 6, P_DECO = 7;

bool AnyOfKind(const CDocTables& doc, int nKind)
{
    for (int i = 0, count = doc.ObjectCount(); i < count; ++i)
        if (doc.m_pObjects[i].nKind == nKind)
            return true;
    return false;
}

// The main selection's text is there and kept apart from its object.
bool HasSeparateText(const CDocTables& doc)
{
    // Has to come first, since without a main selection nMainSel is no valid index into the table.
    if (!HasMainSelection(doc))
        return false;
    const ObjectRecord& o = doc.m_pObjects[doc.m_docHeader.nMainSel];
    return o.szText[0] != '\0' && o.bTextSeparate;
}

const ObjectRecord* MainRecord(const CDocTables& doc)
{
    // Null without a main selection, so the rules below test the pointer before reading a field.
    // It points into the object table and is meant for immediate use.
    return HasMainSelection(doc) ? &doc.m_pObjects[doc.m_docHeader.nMainSel] : nullptr;
}

} // namespace

int CountSelectedObjects(const CDocTables& doc, int nKind)
{
    int n = 0;
    ForEachSelected(doc, [&](int i) {
        // Kind 0 skips the comparison, so nodes, arcs and decorated texts count alike.
        if (nKind == 0 || doc.m_pObjects[i].nKind == nKind)
            ++n;
    });
    return n;
}

bool IsMenuItemEnabled(const CDocTables& doc, const MenuStateInputs& in, int nPopup, int nID)
{
    // Counts objects of every kind, so a node and an arc together enable item 559, while one
    // object or three grey it.
    const bool bTwoSelected = CountSelectedObjects(doc, 0) == 2;
    const ObjectRecord* main = MainRecord(doc);
    switch (nPopup) {
    case P_VIEW:
        switch (nID) {
        case 434: return in.bClipboardHasData;
        case 347: return doc.ObjectCount() > 0;
        case 32840: return AnyOfKind(doc, OBJ_NODE);
        case 346: return AnyOfKind(doc, OBJ_ARC);
        default: return true;
        }
    case P_NODE:
    case P_IMAGE:
        switch (nID) {
        case 464: case 462: case 463: case 465: case 630:
            // Two popups share this switch, and a test on nPopup limits a rule to one of them. In
            // the node popup these items need two selected nodes, so a node and an arc are not
            // enough; in the image popup they stay enabled.
            return nPopup != P_NODE || CountSelectedObjects(doc, OBJ_NODE) >= 2;
        case 559: return bTwoSelected;
        case 556: return HasSeparateText(doc);
        case 536: return nPopup != P_NODE || (main && main->nShape == 2);
        // The colour is unsigned, so -1 is cast to compare as all bits set; an image with that
        // value has the item greyed.
        case 481: return nPopup != P_IMAGE || (main && main->crTransparent != static_cast<COLORREF>(-1));
        default: return true;
        }
    case P_ARC:
        switch (nID) {
        case 661: return in.bArcPatternCopied;
        case 351: return in.bArcEndCopied;
        case 559: return bTwoSelected;
        // Judged by the main selection alone, whatever other arcs are selected. Without one, the
        // null test stops the expression before the arc kind is read.
        case 517: return main && (main->nArcKind == 13 || CArcSub::IsFreeShapeType(main->nArcKind));
        case 556: return HasSeparateText(doc);
        default: return true;
        }
    case P_DECO:
        // Item 559 is the only one with a rule here; the others stay enabled.
        return nID != 559 || bTwoSelected;
    default:
        return true;
    }
}

bool IsMenuItemChecked(const CDocTables& doc, const MenuStateInputs& in, int nPopup, int nID)
{
    switch (nPopup) {
    case P_NODE:
    case P_IMAGE:
    case P_TEXT:
        if (nID == 620)
            return in.bDspRound;
        // Only the main selection's translucency counts; other selected images do not affect the
        // tick.
        if (nPopup == P_IMAGE && nID == 981) {
            const ObjectRecord* main = MainRecord(doc);
            return main && main->nTranslucency > 0;
        }
        return false;
    case P_ZOOM: return nID == 419 && doc.m_docHeader.bZoomConsoleAlways;
    // Item 904 is ticked only at exactly 1, so any other value of the setting leaves it unticked.
    case P_DECO: return (nID == 904 && in.nWakuRendo == 1) || (nID == 620 && in.bDspRound);
    default: return false;
    }
}
