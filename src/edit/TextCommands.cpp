#include "edit/TextCommands.h"

#include "edit/Selection.h"

bool ToggleTextSeparate(CDocTables& doc)
{
    bool bSeparated = false;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& obj = doc.m_pObjects[i];
        if (obj.szText[0] == '\0')
            return;
        obj.bTextSeparate = obj.bTextSeparate ? FALSE : TRUE;
        if (obj.bTextSeparate) {
            bSeparated = true;
        } else if (obj.nKind == OBJ_NODE) {
            obj.rcText = RECT{obj.xCenter - obj.nHalfWidth, obj.yCenter - obj.nHalfHeight,
                              obj.xCenter + obj.nHalfWidth, obj.yCenter + obj.nHalfHeight};
        }
        doc.m_pObjectWork[i].nTextLines = 0;
    });
    return bSeparated;
}

void ToggleFixed(CDocTables& doc)
{
    if (!HasMainSelection(doc))
        return;
    ObjectRecord& obj = doc.m_pObjects[doc.m_docHeader.nMainSel];
    obj.bFixed = obj.bFixed ? FALSE : TRUE;
}
