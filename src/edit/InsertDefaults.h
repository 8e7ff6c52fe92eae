// The look a new object starts with: what the object creator writes into a fresh record
// before the shape helpers set their own parameters. Most of it comes from the settings
// sections "NODE", "ARC" and "TEXT" (stored by the "store as default" commands), the
// rest is fixed. nTool is the insert tool the object is made by (TOOL_EDIT for objects
// made by commands); a few tools get a look of their own.
#pragma once

#include "document/DocTables.h"

#include <QByteArray>

// Face fill and shadow ("NODE", whatever the kind); a node with a text gets no fill.
void InitFillAndShadow(ObjectRecord& o, bool bNodeWithText);

// The corner and arc pattern of a new object: none, with its sizes and fill ready.
void InitPatternDefaults(ObjectRecord& o);

// The four side records of object n: drawn, straight, linked alike, no pattern.
void InitEdgeRecords(CDocTables& doc, int n);

// Both arc ends from "ARC" (EndStyle1, EndStyle2...). An object made by a tool has no
// start decoration and an arrow at its end only for the arrow line.
void InitArcEnds(ObjectRecord& o, int nTool);

// The text rectangle of a new object with its half sizes stored, about (cx, cy): a
// tool's own place for its separated text, else the object's box for the text tool and a
// 100 x 80 rectangle about the centre for every other object.
RECT DefaultTextRect(const ObjectRecord& o, int cx, int cy, int nTool);

// The line, angle, flags, text and text-rectangle defaults of object n ("NODE" for a
// node, "ARC" for any other kind, and "TEXT"). text is Shift-JIS and cut to the record's
// 300 bytes on a character boundary; (xCenter, yCenter) places the text rectangle, with
// the object's half sizes already stored.
void InitLineAndTextDefaults(CDocTables& doc, int n, int nKind, const QByteArray& text, int xCenter,
                             int yCenter, int nTool);
