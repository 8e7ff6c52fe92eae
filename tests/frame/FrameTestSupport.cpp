/*
 * Fills the first n object records directly in memory, wiping each beforehand so that it keeps
 * nothing of an earlier object.
 */
#include "FrameTestSupport.h"

#include <cstring>

void PutPlainNodes(int n)
{
    for (int i = 0; i < n; ++i) {
        ObjectRecord& rec = theApp.m_pObjects[i];
        std::memset(&rec, 0, sizeof rec);
        rec.nKind = OBJ_NODE;
        rec.nId = i + 1;
        rec.xCenter = 100 + 10 * i;
        rec.yCenter = 80;
        rec.nHalfWidth = 20;
        rec.nHalfHeight = 10;
    }
    theApp.m_docHeader.nObjectCount = n;
    theApp.m_docHeader.nMainSel = -1;
}
