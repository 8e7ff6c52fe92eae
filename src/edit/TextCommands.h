// Commands on the texts of the selected objects, as record changes: the caller takes the
// undo snapshot before and redraws after.
#pragma once

#include "document/DocTables.h"

#include <QByteArray>

// Separates the text rectangle of every selected object with a text from its object, or
// joins it back (a node's text rectangle then becomes its box again). TRUE when at least
// one text rectangle was separated (the view then selects text rectangles).
bool ToggleTextSeparate(CDocTables& doc);

// Fixes the main selection in place or frees it again; nothing without a main selection.
void ToggleFixed(CDocTables& doc);

// The text commands of the selection. Each returns whether a record changed; "a text" is a
// non-empty one, and a changed object's text is laid out again where its look changed.

// Every selected object with a text aligned to the top left of its box.
bool AlignTextLeftTop(CDocTables& doc);
// Only the text shows: a separated text loses its rectangle's fill and line, any other
// text its object's face fill and line.
bool SetTextOnly(CDocTables& doc);
// Whether a selected object has a separated, non-empty text (what the centring moves).
bool HasSeparatedTextSelected(const CDocTables& doc);
// The separated text rectangles of the selection moved so that their centre lies on
// their object's centre (a node's or decorated text's centre, an arc's end-point
// midpoint), along x (bHorizontal), y (bVertical) or both.
bool CenterTextRectOnObject(CDocTables& doc, bool bHorizontal, bool bVertical);
// Every selected text bold, unless the main selection is bold: then every one regular.
bool ToggleBold(CDocTables& doc);
// The box around the drawn text (ObjectWork::rcTextDrawn, zoomed pixels): the text
// extent in canvas pixels, widened by the object's margins and 2 more pixels each side,
// becomes the separated text rectangle, or the node's box about its unchanged centre.
bool FitBoxToText(CDocTables& doc);

// Stores a text typed in the text dialog (Shift-JIS, CR LF lines) into object n, cut to
// the text limit, and lays it out again. A decorated text cannot be emptied: it keeps its
// text and the answer is TextStore::DecoTextEmptied.
enum class TextStore { Stored, DecoTextEmptied };
TextStore StoreObjectText(CDocTables& doc, int n, const QByteArray& text);
