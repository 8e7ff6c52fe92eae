/*
 * Applies the image commands directly to the object records and the document header. Most commands
 * walk the selection, change the records that pass a test and return how many did;
 * ForSelectedNodes holds that loop for the node-only ones. SetMaskInFront instead adds an object
 * and hands the main selection to it.
 */
#include "edit/ImageCommands.h"

#include "edit/InsertObject.h"
#include "edit/Selection.h"
#include "graphics/PictureLoad.h"

#include <algorithm>

int ImageActualSize(CDocTables& doc, const std::function<bool()>& fnAskGrow)
{
    // A reference, so growth for one picture counts for the next. On an 800 x 600 canvas a 3000 x
    // 500 picture grows it to 2000 x 600; a second such picture is still wider and asks again.
    DocHeader& h = doc.m_docHeader;
    int nChanged = 0;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        const Picture* pic = o.nKind != OBJ_ARC && o.pPicture ? doc.GetPicture(o.pPicture) : nullptr;
        if (!pic || pic->Image().isNull())
            return;
        int w = 0, hgt = 0;
        GetPictureSizePixels(pic, w, hgt);
        if (w > h.nCanvasWidth || hgt > h.nCanvasHeight) {
            if (!fnAskGrow())
                return;
            // A picture larger than the canvas can be is still shown at its size; the
            // canvas grows only as far as a canvas may.
            h.nCanvasWidth = std::max(h.nCanvasWidth, std::min(w, ACTUAL_SIZE_CANVAS_LIMIT));
            h.nCanvasHeight = std::max(h.nCanvasHeight, std::min(hgt, ACTUAL_SIZE_CANVAS_LIMIT));
        }
        // Integer halves: a width of 301 gives 150, so the object spans 300.
        o.nHalfWidth = w / 2;
        o.nHalfHeight = hgt / 2;
        // Uses the new half size: a centre at 100 with half width 150 moves to 150, putting the
        // left edge at 0. The right and bottom edges are not corrected.
        if (o.xCenter - o.nHalfWidth < 0)
            o.xCenter = o.nHalfWidth;
        if (o.yCenter - o.nHalfHeight < 0)
            o.yCenter = o.nHalfHeight;
        ++nChanged;
    });
    return nChanged;
}

namespace {

// fn(o) for every selected node passing the test; the number of them.
template <typename Test, typename Fn>
int ForSelectedNodes(CDocTables& doc, Test&& test, Fn&& fn)
{
    // Counts the nodes that pass the test, including those whose values fn leaves the same.
    int n = 0;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind == OBJ_NODE && test(o)) {
            fn(o);
            ++n;
        }
    });
    return n;
}

} // namespace

int ClearTransparentColors(CDocTables& doc)
{
    return ForSelectedNodes(doc, [](const ObjectRecord&) { return true; },
                            [](ObjectRecord& o) { o.crTransparent = CLR_NONE_VALUE; });
}

int SetMaskInFront(CDocTables& doc, CanvasEditState& edit, int nTool)
{
    if (!HasMainSelection(doc))
        return -1;
    const int m = doc.m_docHeader.nMainSel;
    // A copy, so what is read from it after AddObject does not depend on what that call does to
    // the table.
    const ObjectRecord image = doc.m_pObjects[m];
    NewObject obj;
    obj.nShape = SHAPE_ELLIPSE;
    obj.crKey = 0xFFFFFF;
    obj.nHalfWidth = image.nHalfWidth;
    obj.nHalfHeight = image.nHalfHeight;
    obj.pt1 = obj.pt2 = obj.ptCenter = {image.xCenter, image.yCenter};
    const int n = AddObject(doc, edit, obj, nTool);
    if (n < 0)
        return -1;
    ObjectRecord& mask = doc.m_pObjects[n];
    mask.dAngle = image.dAngle;
    mask.bCutOut = 1;
    mask.bCutOutOutline = 0;
    mask.nCutOutMarginH = 0;
    mask.nCutOutMarginV = 0;
    // The plate is the canvas's colour whatever fill new objects get by default.
    mask.fillFace.nFillKind = FILL_SOLID;
    mask.fillFace.crFill = doc.m_docHeader.crBk;
    mask.crLine = CLR_NONE_VALUE;
    // The selection is handed over only once the ellipse exists; m was saved at the start because
    // nMainSel is overwritten here.
    doc.m_docHeader.nMainSel = n;
    doc.m_pObjectWork[m].bSelected = FALSE;
    return n;
}

int ToggleTranslucency(CDocTables& doc)
{
    // Each node flips by itself, so a mixed selection swaps its states. Any value other than 0
    // goes back to 0, not just 3.
    return ForSelectedNodes(doc, [](const ObjectRecord& o) { return o.pPicture != 0; },
                            [](ObjectRecord& o) { o.nTranslucency = o.nTranslucency == 0 ? 3 : 0; });
}

int MakeRectangular(CDocTables& doc)
{
    // The shape is compared only after ForSelectedNodes has found the record to be a node.
    return ForSelectedNodes(doc, [](const ObjectRecord& o) { return o.nShape == SHAPE_RECT; },
                            [](ObjectRecord& o) {
                                o.anParam[0] = 0;
                                for (EdgeRecord& e : o.aEdge)
                                    e.nDent = 0;
                            });
}
