/*
 * Edits the text, its style and its rectangle on the selected objects. Most commands pass a small
 * function to ForEachSelectedText, which skips objects without a text and gathers whether anything
 * changed; Change supplies that answer field by field. ToggleFixed and the choice in ToggleBold go
 * by the main selection instead. Commands that alter the text or what its layout depends on also
 * set nTextLines in the work record to 0.
 */
#include "edit/TextCommands.h"

#include "edit/Selection.h"
#include "platform/Sjis.h"

#include <cstring>

bool ToggleTextSeparate(CDocTables& doc)
{
    // Each object flips its own state, so a mixed selection stays mixed; the result is true when
    // at least one text became separated.
    bool bSeparated = false;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& obj = doc.m_pObjects[i];
        if (obj.szText[0] == '\0')
            return;
        obj.bTextSeparate = obj.bTextSeparate ? FALSE : TRUE;
        if (obj.bTextSeparate) {
            bSeparated = true;
        } else if (obj.nKind == OBJ_NODE) {
            // A node's text rectangle returns to the node's box when the text is joined again;
            // other kinds keep the rectangle they had.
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

namespace {

bool HasText(const ObjectRecord& o)
{
    return o.szText[0] != '\0';
}

bool HasSeparatedText(const ObjectRecord& o)
{
    return o.bTextSeparate && HasText(o);
}

// Runs fn on every selected object with a text; true when fn reported a change for one.
template <typename Fn>
bool ForEachSelectedText(CDocTables& doc, Fn&& fn)
{
    bool bChanged = false;
    ForEachSelected(doc, [&](int i) {
        // HasText comes first, so fn may rely on a non-empty text. The flag is set but never
        // reset, so a later unchanged object cannot hide an earlier change.
        if (HasText(doc.m_pObjects[i]) && fn(i, doc.m_pObjects[i]))
            bChanged = true;
    });
    return bChanged;
}

// Sets a field and reports whether it was different.
template <typename T>
bool Change(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// The point a separated text is centred on: a node's or decorated text's centre, the
// integer midpoint of an arc's end points.
POINT ObjectCentre(const ObjectRecord& o)
{
    // Integer division drops the half: ends at 10 and 15 give 12.
    if (o.nKind == OBJ_ARC)
        return POINT{(o.aptEnd[0].x + o.aptEnd[1].x) / 2, (o.aptEnd[0].y + o.aptEnd[1].y) / 2};
    return POINT{o.xCenter, o.yCenter};
}

} // namespace

bool AlignTextLeftTop(CDocTables& doc)
{
    return ForEachSelectedText(doc, [](int, ObjectRecord& o) {
        // Both changes are made before the results are joined; writing the calls straight into the
        // || would skip the vertical one once the horizontal one had changed.
        const bool bH = Change(o.nAlignH, 0);
        const bool bV = Change(o.nAlignV, 0);
        return bH || bV;
    });
}

bool SetTextOnly(CDocTables& doc)
{
    return ForEachSelectedText(doc, [](int, ObjectRecord& o) {
        // A separated text loses its own rectangle's fill and line, and the object around it keeps
        // its look; otherwise the object's fill and line go.
        if (o.bTextSeparate) {
            const bool bFill = Change(o.crTextRectFill, CLR_NONE_VALUE);
            const bool bLine = Change(o.crTextRectLine, CLR_NONE_VALUE);
            return bFill || bLine;
        }
        const bool bFill = Change(o.fillFace.nFillKind, FILL_NONE);
        const bool bLine = Change(o.crLine, CLR_NONE_VALUE);
        return bFill || bLine;
    });
}

bool HasSeparatedTextSelected(const CDocTables& doc)
{
    bool bFound = false;
    ForEachSelected(doc, [&](int i) { bFound = bFound || HasSeparatedText(doc.m_pObjects[i]); });
    return bFound;
}

bool CenterTextRectOnObject(CDocTables& doc, bool bHorizontal, bool bVertical)
{
    bool bChanged = false;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord& o = doc.m_pObjects[i];
        if (!HasSeparatedText(o))
            return;
        const POINT c = ObjectCentre(o);
        RECT& r = o.rcText;
        // The rectangle is shifted, never resized: 10..30 about a centre of 50 has midpoint 20, so
        // dx = 30 gives 40..60, and a second call finds dx = 0 and reports no change.
        const int dx = bHorizontal ? c.x - (r.left + r.right) / 2 : 0;
        const int dy = bVertical ? c.y - (r.top + r.bottom) / 2 : 0;
        r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
        bChanged = bChanged || dx != 0 || dy != 0;
    });
    return bChanged;
}

bool ToggleBold(CDocTables& doc)
{
    if (!HasMainSelection(doc))
        return false;
    // Decided once from the main object, before the loop can alter it, so a mixed selection ends
    // up all bold or all plain instead of each text flipping.
    const BOOL bBold = doc.m_pObjects[doc.m_docHeader.nMainSel].bBold ? FALSE : TRUE;
    return ForEachSelectedText(doc, [&](int i, ObjectRecord& o) {
        doc.m_pObjectWork[i].nTextLines = 0;
        return Change(o.bBold, bBold);
    });
}

bool FitBoxToText(CDocTables& doc)
{
    const float z = doc.m_docHeader.fZoom;
    // Written as a negation so that a NaN zoom is refused too, before the divisions below.
    if (!(z > 0.0f))
        return false;
    return ForEachSelectedText(doc, [&](int i, ObjectRecord& o) {
        // An empty drawn rectangle gives nothing to measure, so the object is passed over.
        const RECT& d = doc.m_pObjectWork[i].rcTextDrawn;
        if (d.right <= d.left || d.bottom <= d.top)
            return false;
        // Drawn points are divided by the zoom, then the margin and 2 units are added on each
        // side, hence 4 in the sizes. At zoom 2 with margins of 5, a text drawn from 100 to 180
        // gives left 50 - 5 - 2 = 43 and width 40 + 10 + 4 = 54.
        const int left = static_cast<int>(static_cast<float>(d.left) / z) - o.anMargin[0] - 2;
        const int top = static_cast<int>(static_cast<float>(d.top) / z) - o.anMargin[1] - 2;
        const int width = static_cast<int>(static_cast<float>(d.right - d.left) / z) + o.anMargin[0] + o.anMargin[2] + 4;
        const int height = static_cast<int>(static_cast<float>(d.bottom - d.top) / z) + o.anMargin[1] + o.anMargin[3] + 4;
        doc.m_pObjectWork[i].nTextLines = 0;
        if (o.bTextSeparate) {
            const RECT r{left, top, left + width, top + height};
            const bool bSame = std::memcmp(&r, &o.rcText, sizeof r) == 0;
            o.rcText = r;
            return !bSame;
        }
        // A joined text changes just the half sizes, so the object stays on its centre; an odd
        // width of 55 gives a half of 27.
        const bool bW = Change(o.nHalfWidth, width / 2);
        const bool bH = Change(o.nHalfHeight, height / 2);
        return bW || bH;
    });
}

TextStore StoreObjectText(CDocTables& doc, int n, const QByteArray& text)
{
    // n is not checked here; the caller must pass the index of an object in use.
    ObjectRecord& o = doc.m_pObjects[n];
    // Returns before anything is written, so the decorated text still holds its old string and the
    // caller decides what follows. Other kinds may be emptied.
    if (o.nKind == OBJ_TEXT && text.isEmpty())
        return TextStore::DecoTextEmptied;
    // The text is cut to MAX_TEXT_BYTES before the copy, and a shortened text is still reported as
    // Stored.
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::Cut(text, MAX_TEXT_BYTES));
    doc.m_pObjectWork[n].nTextLines = 0;
    return TextStore::Stored;
}
