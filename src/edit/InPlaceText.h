// Typing an object's text on the canvas, as rules over the document tables: where the
// editor opens, how a drag of one of its eight handles resizes it, how the editor's text
// is shown and stored back (300 bytes of Shift-JIS at most, never half a double-byte
// character), and the byte counter shown while typing. The view's editor widget and its
// mouse handling call these; tests call them without a window.
//
// Rectangles are view points (zoomed canvas pixels) unless a comment says otherwise.
#pragma once

#include "document/DocTables.h"

#include <QByteArray>
#include <QString>

// The editor's rectangle over object n of Doc() at its zoom: a separated text's
// rectangle, else a node's unturned box, else (an arc, a decorated text) a rectangle the
// size of the text rectangle, at least 100 x 100, centred on the object's anchor. Its
// bottom then reaches 5 pixels further, for the caret of a last empty line.
RECT InPlaceEditRect(int n);

// The editor's rectangle rc with handle k (0..3 the corners top-left, top-right,
// bottom-right, bottom-left; 4..7 the top, right, bottom and left sides) dragged to P,
// kept on the zoomed canvas (0, 0) - (nMaxRight, nMaxBottom) and at least 10 x 10.
RECT DragEditRect(const RECT& rc, int k, POINT P, int nMaxRight, int nMaxBottom);

// The editor's rectangle (zoomed) back in canvas pixels: left and top divided by the
// zoom, width and height divided and added.
RECT UnzoomedEditRect(const RECT& rc, float fZoom);

// A stored text (Shift-JIS, lines ended by CR LF) as the editor shows it: one line break
// for each CR LF, lone LF or lone CR.
QString EditorTextOf(const ObjectRecord& o);
QString EditorTextOf(const QByteArray& stored);
// The object's text field up to its terminating zero.
QByteArray FieldText(const ObjectRecord& o);
// The editor's text as the document stores it: Shift-JIS, lines joined by CR LF, not cut.
QByteArray StoredTextOf(const QString& editorText);

// What closing the editor over object n does to it, the editor having shown rcEdit
// with the text (StoredTextOf) at the document's zoom: a changed text is stored, cut to
// 300 bytes; an arc that had no text gets a separated text; an emptied text is no longer
// separate; a separated text's rectangle becomes the editor's, changed text or not; the
// text is laid out again. Returns whether the text changed; the caller takes the undo
// snapshot beforehand when InPlaceTextDiffers says so.
bool InPlaceTextDiffers(const ObjectRecord& o, const QByteArray& text);
bool StoreInPlaceText(CDocTables& doc, int n, const QByteArray& text, const RECT& rcEdit);

// The status bar's information text while typing: "入力文字数 : n / 300", marked when
// over the limit. nBytes: the stored length of the editor's text.
QString InputCountText(int nBytes);
// The text dialog's counter: "(n / 300)", marked the same way when over the limit.
QString DialogCountText(int nBytes);

// The editor's background for object n: the separated text rectangle's fill, else the
// face's fill colour (none when the face is not filled), else the canvas background;
// CLR_NONE_VALUE when even that is none (the editor is then see-through).
COLORREF InPlaceEditBackground(const CDocTables& doc, int n);

// The editor's font height in pixels for a text of nFontSize points at fZoom on a screen
// of nDpiY dots per inch: the zoomed size (truncated) times the resolution over 72,
// rounded half away from zero.
int InPlaceEditFontPixels(int nFontSize, float fZoom, int nDpiY);
