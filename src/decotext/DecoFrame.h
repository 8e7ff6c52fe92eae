// Decoration frames: 22 ready-made looks of a node (a shape, a face fill, a styled
// outline, dented sides, and plus objects of the built-in template series along its sides
// or on its corners). The ribbon's frame gallery makes 3000 + n the insert tool; the next
// insertion on the canvas makes a node and gives it the look of row n. Once made, the
// frame is an ordinary node: nothing remembers which row it came from.
#pragma once

#include "document/Records.h"

#include <QString>

constexpr int DECO_FRAME_COUNT = 22;
// A click without a drag makes a frame of this half size centred on the click.
constexpr int DECO_FRAME_HALF_WIDTH = 50;
constexpr int DECO_FRAME_HALF_HEIGHT = 40;

// The two switches of the ribbon's frame panel that shape an insertion: cut-out drawing
// ("OutMode") and the outer outline of a cut-out ("OutDraw").
struct DecoFrameSwitches {
    BOOL bOutMode = FALSE;
    BOOL bOutDraw = FALSE;
};

class CDecoFrame {
public:
    // The node shape of row n (0..21): a convex shape, a star, an ellipse or a rectangle.
    static int FrameShape(int n);
    // The plus-object index of a built-in template code ("P09" is 8, "S01" 77); -1 for a
    // code of no series. A side pattern stores the index, a corner pattern the index + 1.
    static int FindPlusCode(const QString& strCode);
    // Gives node o (fresh from the common creator) the look of row n (0..21): face fill,
    // shape parameters, outline, sides, side and corner patterns. Fields a row does not
    // name keep what the creator gave them. FALSE for a row outside 0..21.
    static BOOL ApplyPreset(ObjectRecord& o, int n);
    // Cut-out drawing of a new frame: the node is drawn as a hole in the canvas, with
    // margins of half its half size, and loses its text. With the outline switch on and no
    // line of its own the frame takes crRefLine, or black when that is "none" too.
    static void ApplyCutOut(ObjectRecord& o, const DecoFrameSwitches& sw, COLORREF crRefLine);
};
