// A property edit made on the main selection, carried over to the rest of the selection:
// the property grid writes the edited field into the main selection and names it by an
// attribute code; the same field is then copied from the main selection into every other
// selected object that can take it, and what depends on the field is brought up to date.
// Over the document tables (Doc()) and the shape code (Shapes()).
#pragma once

#include "platform/WinTypes.h"

#include <functional>

// What a target needs after a copy has written into it.
enum AttributeFollowUp : unsigned {
    FOLLOW_OUTLINE = 1,   // outline rebuilt, the ends attached to it moved (nodes)
    FOLLOW_LAYOUT = 2,    // its text laid out again
    FOLLOW_RENDER = 4,    // a decorated text rendered again
    FOLLOW_OPPOSITE = 8,  // the selected side carried to its linked opposite side
    // Not a follow-up: the code names a shape parameter (anParam), whose meaning depends
    // on the object kind, so it goes only to targets of the main selection's kind.
    SAME_KIND_ONLY = 16,
};

// How a row copies: one field (or one of a run of fields, by the code), or a row with a
// rule of its own.
enum class CopyHow : unsigned char {
    Field,       // nSize bytes at nOffset of the record, nOffset + (code - nFirst) * nSize
    ShapeType,   // the node's shape type; a change resets its shape parameters
    ArcKind,     // the arc's kind; a change resets its shape parameters
    Font,        // the font name as a string and the font size
    TextColour,  // the text colour, and a plain decorated text's gradation with it
    ArcEndField, // a field of the arc ends chosen by the selected part of the main arc
    Fill,        // a fill's kind with its gradation (FillSpec at nOffset)
    SideField,   // a field of the selected side (nOffset within EdgeRecord)
    SideFill,    // the selected side's fill kind with its gradation
};

// Which targets a row writes into.
enum class CopyTarget : unsigned char {
    Any,
    NodeNotImage,  // a node that is not an image
    Arc,
    WaveArc,       // an arc of the mountain and wave kinds (16..19)
    JaggedArc,     // an arc of the jagged kinds (18, 19)
    DecoText,
    BoxSide,       // a side is selected and the target is a four-sided node
};

struct AttributeCopyRow {
    int nFirst;      // the codes nFirst .. nLast
    int nLast;
    CopyHow how;
    CopyTarget target;
    int nOffset;     // byte offset of the field of code nFirst (see CopyHow)
    int nSize;       // its size in bytes
    unsigned after;  // AttributeFollowUp flags
};

// The row that names the code; null for a code in no row (it copies nothing).
const AttributeCopyRow* FindAttributeCopyRow(int nCode);

// A decorated text's picture made again from its record.
using DecoTextRenderer = std::function<void(int nIndex)>;

// Copies the attribute of code nCode from the main selection into every other selected
// object in table order, under the code's row, and brings each target up to date: its
// outline and the attached arc ends, its text layout, the opposite side of side nSelEdge
// (0..3, -1 none), a new picture through fnRender for a decorated text the copy changed,
// and the arc ends that hung on points the target no longer has. The arc-end rows copy
// the end chosen by DocHeader::nSubSel (0 start, 9 end, otherwise both). Nothing happens
// without a main selection or for a code in no row. The caller takes the undo snapshot
// and redraws.
void CopyAttributeToSelection(int nCode, int nSelEdge, const DecoTextRenderer& fnRender);

// Side nEdge of node nObject carried to its opposite side when the side is linked to it:
// drawn flag, dent (negated for a reversed link), every pattern field and the whole fill.
// The opposite side's own link stays.
void CopyEdgeToOpposite(int nObject, int nEdge);

// After the connection-point count of object nObject fell from nOldCount to its
// nPointCount: every arc end attached at a point that is gone moves to the last point
// left (the object's centre when none is left), its stored coordinates with it.
void ReattachArcEnds(int nObject, int nOldCount);
