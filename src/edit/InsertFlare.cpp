/*
 * Wraps a keyed flare image as a PNG picture and inserts it as an image node, made with TOOL_EDIT
 * like an object from a command.
 */
#include "edit/InsertFlare.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "platform/Picture.h"

namespace {
constexpr int FLARE_TRANSLUCENCY = 3; // of 5
}

QString FlareName(int nFlare)
{
    return QString::fromUtf8("フレア%1").arg(nFlare + 1);
}

std::shared_ptr<Picture> FlareNodePicture(const QImage& keyed)
{
    // A null image gives a null picture, which InsertFlare turns away with -1, so the result can
    // be passed on unchecked.
    return keyed.isNull() ? nullptr : Picture::FromImage(keyed, Picture::Format::Png);
}

int InsertFlare(CDocTables& doc, CanvasEditState& edit, const std::shared_ptr<Picture>& picture, int x, int y, int x2,
                int y2)
{
    if (!picture || picture->Image().isNull())
        return -1;
    NewObject obj;
    obj.nKind = OBJ_NODE;
    obj.nShape = SHAPE_IMAGE;
    obj.pPicture = picture;
    obj.crKey = CLR_NONE_VALUE;
    obj.nHalfWidth = picture->Width();
    obj.nHalfHeight = picture->Height();
    obj.pt1 = {x, y};
    obj.pt2 = {x2, y2};
    obj.ptCenter = {x, y};
    const int n = AddObject(doc, edit, obj, TOOL_EDIT);
    if (n < 0)
        return -1;
    // Set after AddObject, because the defaults for a new record put translucency at 0.
    doc.m_pObjects[n].nTranslucency = FLARE_TRANSLUCENCY;
    return n;
}
