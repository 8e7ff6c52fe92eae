// What a paste makes of the clipboard: which kind of content it takes, where pasted
// objects land, and the text objects a pasted text becomes. The view reads the
// clipboard, takes the undo snapshot and redraws; these change the document tables.
#pragma once

#include "document/CanvasEditState.h"
#include "document/DocTables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QMimeData;

// The clipboard text that says the object file holds the last copy.
inline constexpr const char* CLIPBOARD_OBJECT_MARK = "[OBJ]";

// TRUE when the clipboard holds another running editor's copy of objects: the object
// file is its copy, which an editor that closes leaves for that copy's paste.
bool ClipboardHoldsAnotherEditorsCopy();

// What a paste takes from the clipboard.
enum ClipboardKind : int {
    CLIP_NONE = -1,
    CLIP_OBJECTS = 1, // the text "[OBJ]": the object file
    CLIP_TEXT = 2,    // any other text with something in it
    CLIP_BITMAP = 3,  // an image (HasMimeImage) and no usable text
};
// The kind of the clipboard's content; a text that is only a line break counts as none.
int GetClipboardKind(const QMimeData* pData);
// The clipboard's text; empty without one.
QString GetClipboardText(const QMimeData* pData);

// Objects k0 .. k0 + n - 1 just appended by the object file, placed as pasted objects:
// new ids above every id in use, moved by (dx, dy) document pixels or, when that is
// (0, 0), so that the first lands on ptPaste (its centre, an arc its start) and the
// others keep their places around it; kept on the canvas, arcs freed from their ends,
// all of them selected and the last the main selection.
void PlacePastedObjects(CDocTables& doc, CanvasEditState& edit, int k0, int n, int dx, int dy, POINT ptPaste);

// The lines of a pasted text: line breaks of any platform ("\r\n", "\n") taken as one,
// a final one dropped. At least one line.
QStringList PastedTextLines(const QString& text);
// A pasted line as an object's text: each tab a line break of its own (the cells of a
// tab-separated row go on separate lines), in Shift-JIS.
QByteArray PastedObjectText(const QString& line);

// One text object per entry of texts (an empty entry makes none but keeps its place),
// entry i centred on pt + (15 i, 15 i), each made as the text tool makes it (no fill,
// no frame line, a 200 x 160 box), each in turn the only selected object. The index of
// the last one made (-1 none) and whether the table refused one, which ends the paste.
struct TextPasteResult {
    int nLast = -1;
    bool bRefused = false;
};
TextPasteResult PasteTextObjects(CDocTables& doc, CanvasEditState& edit, const QStringList& texts, POINT pt);
