// Blank records: what a new object holds before its shape's or kind's own defaults are
// applied. Every optional colour is "none", so a blank object paints nothing that its
// maker did not ask for.
#pragma once

#include "document/Records.h"

// `o` as a blank object of the kind: zero throughout except every optional colour "none"
// (face fill, shade, shadow, key colour, text background and the text frame's fill, line
// and shadow), no gradation pattern, and the sizes a new object starts from: a 1-pixel
// line, a shadow of 100 %, a round radius of 50, a text frame light of 8 and a line
// spacing of 5.
void MakeBlankRecord(ObjectRecord& o, int nKind, int nId);

// `o` as blank node `nId` of the shape with the given centre and half sizes: no fill and
// no line. The shape's own parameters are left to the caller (CNodeSub::SetDefaultShapeParams).
void MakeBlankNode(ObjectRecord& o, int nId, int nShape, int x, int y, int halfW, int halfH);

// `o` as blank arc `nId` of the kind from s to e with both ends free: a solid black line
// 1 pixel wide, flat caps, mitred joins, no face fill and no end decorations. The kind's
// own parameters are left to the caller (CArcSub::SetDefaultShapeParams).
void MakeFreeArc(ObjectRecord& o, int nId, int nKind, POINT s, POINT e);
