#include "edit/ClipboardPaste.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "edit/MoveObjects.h"
#include "graphics/CanvasClamps.h"
#include "platform/ClipboardText.h"
#include "platform/Picture.h"
#include "platform/Sjis.h"

#include <QMimeData>

namespace {

// The arc kinds whose five control points (anParam[0..9], x and y pairs) travel with
// their ends.
bool HasControlPoints(int nArcKind)
{
    switch (nArcKind) {
    case ARC_CURVE1: case ARC_CURVE2: case ARC_CURVE3: case ARC_TRAIN:
    case ARC_JR_LINE: case ARC_BEADS: case ARC_WIDE_CURVE: return true;
    default: return false;
    }
}

void OffsetRect(RECT& rc, int dx, int dy)
{
    rc.left += dx;
    rc.right += dx;
    rc.top += dy;
    rc.bottom += dy;
}

void MovePastedArc(ObjectRecord& o, int dx, int dy)
{
    for (POINT& pt : o.aptEnd) {
        pt.x += dx;
        pt.y += dy;
    }
    OffsetRect(o.rcText, dx, dy);
    if (HasControlPoints(o.nArcKind)) {
        for (int k = 0; k < 10; k += 2) {
            o.anParam[k] += dx;
            o.anParam[k + 1] += dy;
        }
    }
}

} // namespace

bool ClipboardHoldsAnotherEditorsCopy()
{
    return ClipboardTextOfAnother(QString::fromLatin1(CLIPBOARD_OBJECT_MARK));
}

int GetClipboardKind(const QMimeData* pData)
{
    if (!pData)
        return CLIP_NONE;
    const QString text = GetClipboardText(pData);
    if (text == QLatin1String(CLIPBOARD_OBJECT_MARK))
        return CLIP_OBJECTS;
    if (!text.isEmpty() && text != QLatin1String("\r\n") && text != QLatin1String("\n"))
        return CLIP_TEXT;
    return HasMimeImage(*pData) ? CLIP_BITMAP : CLIP_NONE;
}

QString GetClipboardText(const QMimeData* pData)
{
    return pData && pData->hasText() ? pData->text() : QString();
}

void PlacePastedObjects(CDocTables& doc, CanvasEditState& edit, int k0, int n, int dx, int dy, POINT ptPaste)
{
    // The stored ids count for nothing: each pasted object gets the next one above the
    // ids in use, those given to the objects before it included.
    for (int k = k0; k < k0 + n; ++k)
        doc.m_pObjects[k].nId = 0;
    // The first object's offset to the paste point serves the whole group.
    bool bToPoint = dx == 0 && dy == 0;
    for (int k = k0; k < k0 + n; ++k) {
        ObjectRecord& o = doc.m_pObjects[k];
        o.nId = NewObjectId(doc);
        if (bToPoint) {
            const POINT ref = o.nKind == OBJ_ARC ? o.aptEnd[0] : POINT{o.xCenter, o.yCenter};
            dx = ptPaste.x - ref.x;
            dy = ptPaste.y - ref.y;
            bToPoint = false;
        }
        if (o.nKind == OBJ_ARC) {
            MovePastedArc(o, dx, dy);
            ClampArcToCanvas(k, TRUE, TRUE);
            // Pasted arcs are free, even when their end objects came with them.
            o.anEndObjectId[0] = o.anEndObjectId[1] = -1;
            o.anEndPoint[0] = o.anEndPoint[1] = -2;
        } else {
            o.xCenter += dx;
            o.yCenter += dy;
            OffsetRect(o.rcText, dx, dy);
            ClampObjectToCanvas(k, FALSE, TRUE);
        }
        ClampTextRectToCanvas(k);
        doc.m_docHeader.nMainSel = k;
        doc.m_pObjectWork[k].bSelected = TRUE;
        edit.m_bTextRectSelected = FALSE;
    }
}

QStringList PastedTextLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    return t.split(QLatin1Char('\n'));
}

QByteArray PastedObjectText(const QString& line)
{
    QString t = line;
    t.replace(QLatin1Char('\t'), QLatin1String("\r\n"));
    return Sjis::FromUnicode(t);
}

TextPasteResult PasteTextObjects(CDocTables& doc, CanvasEditState& edit, const QStringList& texts, POINT pt)
{
    TextPasteResult result;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isEmpty())
            continue;
        ClearSelection(doc, edit);
        NewObject obj;
        obj.nShape = SHAPE_RECT;
        obj.text = PastedObjectText(texts[i]);
        obj.ptCenter = {pt.x + 15 * i, pt.y + 15 * i};
        // The text tool's defaults: no fill, no frame line, the text rectangle the box.
        const int n = AddObject(doc, edit, obj, TOOL_TEXT);
        if (n < 0) {
            result.bRefused = true;
            break;
        }
        doc.m_docHeader.nMainSel = n;
        result.nLast = n;
    }
    return result;
}
