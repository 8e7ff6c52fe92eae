// The texts of nodes and arcs: laid out into lines once per zoom and font (the layout is
// kept in the object's ObjectWork and ObjectWork::nTextLines 0 marks it out of date) and
// drawn on every paint into a text rectangle that may be turned, framed, filled and
// shadowed. Texts run horizontally or in vertical columns (right to left or left to
// right). Records hold Shift-JIS bytes; lines are cut at whole characters. A separated
// text rectangle may be joined to its object by a link line and cast its own shadow.
#pragma once

#include "graphics/DropShadow.h"
#include "platform/WinTypes.h"

#include <QByteArray>
#include <QFont>

class QPainter;

// Lays out the text of object i on the painter's device at the current zoom (a printer
// keeps the stored font size). FALSE only when no font can be had for it.
BOOL MeasureObjectText(QPainter* pDC, int i);

// Marks every text layout out of date; the next paint lays the texts out again.
void InvalidateTextLayouts();

// Draws the text rectangle and the text of node or arc i. The object whose text is
// edited in place (nEditIndex; -1 none, as in an export, a printout or the clipboard
// bitmap) draws nothing and gives FALSE: the view shows its editor there.
BOOL DrawTextRects(QPainter* pDC, int i, int nEditIndex = -1);

// Lays the text out when it has no layout yet and draws its text rectangles cast as the
// shadow: what the drop shadow draws for an object whose shadow is its text (nothing for
// the text edited in place, nEditIndex).
void DrawObjectTextForShadow(QPainter* pDC, int i, int nEditIndex, const TextCast& cast);

// The line from object i to its separated text rectangle.
void DrawTextLink(QPainter* pDC, int i);

// dst[k] = src[k] moved by object n's text-rectangle shadow offset, away from its light
// (with the light overhead, away from the rectangle's centre).
void GetTextRectShadowPoints(int n, int nCount, const POINT* src, POINT* dst);

// The laid-out lines of object i into the quad (top-left, top-right, bottom-right,
// bottom-left after turning), with the painter's font and pen.
void DrawTextLinesHorizontal(int nLineExtent, const POINT aptQuad[4], QPainter* pDC, int i, int nStackExtent);
void DrawTextLinesVertical(int nLineExtent, int i, QPainter* pDC, int nStackExtent, const POINT aptQuad[4]);

// TRUE when object i has a text drawn turned (an angle, or vertical columns): the engine
// places turned letters by where the image's edge cuts them.
bool TextDrawnTurned(int i);

// TRUE when the turned lines of a text whose lines are nLineHeight pixels high are drawn,
// where an image's edge cuts them, as they are drawn wholly within it (DrawTextPiece), so
// that their pixels moved by whole pixels are those a paint at the new place gives.
bool TurnedLettersDrawnUncut(int nLineHeight);

// One piece of text with its top-left corner at (x, y), turned by the object's text
// angle (vertical texts as columns); opaque on ObjectRecord::crTextBack unless that is -1.
void DrawTextPiece(const QByteArray& text, int x, int y, int i, QPainter* pDC);

// A node's or decorated text's centre, an arc's midpoint between its two ends; in
// document pixels with bDocument, else zoomed.
POINT GetObjectAnchor(int i, BOOL bDocument);

// The drawing font of object i for the painter's device: the stored face (resolved to an
// installed Japanese face), the size in points times the zoom (a printer keeps the
// stored size), the record's styles.
QFont ObjectTextFont(QPainter* pDC, int i);

// The text with every tab replaced by four blanks.
QByteArray ExpandTabs(const QByteArray& text);
