// The one gate every object record passes when it comes from outside the running editor:
// a document being opened, an undo snapshot being restored, an object file being pasted,
// new objects made from the stored settings. Each drawing field is brought into a range
// that holds every value the editor's own controls, tools and drags can produce, with room
// to spare, and small enough that the drawing code's sums and products of a few fields
// stay inside the int range. A record the editor made passes unchanged, so a document it
// wrote is written back byte for byte; a damaged number is replaced by the nearest number
// of its range and written back so.
//
// A field found to overflow further on is bounded here, in BoundRecordFields, rather than
// at the place that overflows.
#pragma once

#include "document/Records.h"

// Positions, half sizes, offsets, margins and every shape parameter: a thousand canvases
// of the largest size either way, still far from the int range after the largest zoom.
constexpr int32_t kRecordCoordLimit = 1 << 20;
// Line widths of every kind: the controls give 1..20.
constexpr int32_t kRecordLineWidthLimit = 100;
// Percentages of a size (the drop shadow's size; the controls give 50..150).
constexpr int32_t kRecordPercentLimit = 1000;
// The font size in points (the font row gives 8..500).
constexpr int32_t kRecordFontSizeLimit = 1000;

// Ends the record's texts inside their fields and brings every drawing field into its
// range (see above). Angles become finite and at most one turn either way.
void BoundRecordFields(ObjectRecord& r);
