/*
 * Copies a group of attributes from the main selection's record into the other selected nodes.
 * ApplyToSelectedNodes takes the source record by value, walks the selection and lets ApplyTo
 * write the fields of the chosen mode straight into each target in the table. A snapshot of the
 * target from before the write then tells whether anything really changed. Modes that touch the
 * text setup also zero nTextLines in the work record.
 */
#include "edit/ApplyToNodes.h"

#include "document/DocTables.h"
#include "edit/Selection.h"
#include "shapes/NodeSub.h"
#include "shapes/ShapeObjects.h"

#include <cstring>

namespace {

void ResetShapeParams(int i)
{
    Shapes().m_nodeSub.SetDefaultShapeParams(0, i, 0, FALSE);
}

// The whole record of the main selection, but the target keeps what makes it itself.
void ApplyAllButText(const ObjectRecord& from, int i)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    // Saved before the assignment below, because o refers into the table and the kept fields would
    // otherwise be overwritten.
    const ObjectRecord own = o;
    o = from;
    o.nId = own.nId;
    o.xCenter = own.xCenter;
    o.yCenter = own.yCenter;
    o.rcText = own.rcText;
    std::memcpy(o.szText, own.szText, sizeof o.szText);
    // A picture handle belongs to one record: sharing it would lose the target's picture
    // and free the other's with either of them.
    o.pPicture = own.pPicture;
    if (from.nKind != OBJ_NODE)
        ResetShapeParams(i);
    // Zeroed here even if the copy changes nothing; text mode does it in ApplyToSelectedNodes,
    // only after a difference is found.
    Doc().m_pObjectWork[i].nTextLines = 0;
}

void ApplyText(const ObjectRecord& from, ObjectRecord& o)
{
    o.nTextDirection = from.nTextDirection;
    o.crText = from.crText;
    o.crTextBack = from.crTextBack;
    // Equal names are left alone, since bytes after the terminator may differ and would count as a
    // change in the caller's memcmp.
    if (std::strncmp(o.szFontName, from.szFontName, sizeof o.szFontName) != 0)
        std::memcpy(o.szFontName, from.szFontName, sizeof o.szFontName);
    o.nFontSize = from.nFontSize;
    o.bBold = from.bBold;
    o.bItalic = from.bItalic;
    o.bStrikeOut = from.bStrikeOut;
    o.bUnderline = from.bUnderline;
}

void ApplyTo(int nMode, const ObjectRecord& from, int i)
{
    ObjectRecord& o = Doc().m_pObjects[i];
    switch (nMode) {
    case APPLY_ALL_BUT_TEXT:
        ApplyAllButText(from, i);
        break;
    case APPLY_SHAPE:
        // A node that already has this shape keeps its own parameters.
        if (o.nShape != from.nShape) {
            o.nShape = from.nShape;
            ResetShapeParams(i);
        }
        break;
    case APPLY_FACE:
        o.fillFace.nFillKind = from.fillFace.nFillKind;
        o.fillFace.crFill = from.fillFace.crFill;
        break;
    case APPLY_LINE:
        o.crLine = from.crLine;
        o.nLineWidth = from.nLineWidth;
        o.nLineStyle = from.nLineStyle;
        break;
    case APPLY_TEXT:
        ApplyText(from, o);
        break;
    default:
        break;
    }
}

} // namespace

bool ApplyToSelectedNodes(int nMode)
{
    CDocTables& doc = Doc();
    if (!HasMainSelection(doc))
        return false;
    const int nMain = doc.m_docHeader.nMainSel;
    const ObjectRecord from = doc.m_pObjects[nMain];
    bool bChanged = false;
    ForEachSelected(doc, [&](int i) {
        if (i == nMain || doc.m_pObjects[i].nKind != OBJ_NODE)
            return;
        const ObjectRecord before = doc.m_pObjects[i];
        ApplyTo(nMode, from, i);
        if (std::memcmp(&before, &doc.m_pObjects[i], sizeof before) == 0)
            return;
        bChanged = true;
        if (nMode == APPLY_TEXT)
            doc.m_pObjectWork[i].nTextLines = 0;
    });
    return bChanged;
}
