// The slots of ObjectRecord::anParam. What a slot holds depends on the object kind and,
// for nodes, on the shape type: a slot keeps one name where it keeps one meaning, and has a
// name per shape type or arc kind where the code reads it by itself. The arrows' slots,
// which their builders read from the whole list, and most of an arc's slots 0..9 (its bends
// and control points, read by each arc kind in its own way) have no names.
#pragma once

constexpr int PARAM_COUNT = 28;

// Every kind: the blur range of the drop shadow, 0 (hard edge) .. 10. A node keeps it when
// its shape type changes.
constexpr int PARAM_SHADOW_BLUR = 27;

// ---- Nodes of every shape type -------------------------------------------------------

constexpr int PARAM_MULTI_ACROSS = 15; // cells across; with both counts 1 the node is drawn once
constexpr int PARAM_MULTI_DOWN = 16;   // cells down
constexpr int PARAM_SHADING = 25;      // above 0: the shaded faces are filled with crShade

// ---- Plus-object nodes (shape type SHAPE_PLUS_BASE + n) -------------------------------

// Slots 0..14 name up to 15 further plus objects drawn in the cells (-1 = none).
constexpr int PARAM_FURTHER_PLUS = 0;
constexpr int PARAM_FURTHER_PLUS_COUNT = 15;
constexpr int PARAM_OVERLAP_ACROSS = 17;    // overlap of neighbouring cells across
constexpr int PARAM_OVERLAP_DOWN = 18;      // and down
constexpr int PARAM_STAGGER_COLUMNS = 19;   // 1: every other column shifted by half a cell
constexpr int PARAM_STAGGER_ROWS = 20;      // 1: every other row shifted by half a cell
constexpr int PARAM_BLANK = 21;             // percent chance that a cell stays empty
constexpr int PARAM_PERSPECTIVE = 22;       // perspective degree; 0 = flat grid
constexpr int PARAM_VANISHING_POINT = 23;   // -50 (left) .. 0 .. 50 (right)
constexpr int PARAM_RANDOM_PLACEMENT = 24;  // 0: objects in column order; m: m draws per cell
constexpr int PARAM_COLOUR_RANGE = 26;      // range of the random inner colours

// ---- Nodes, by shape type -------------------------------------------------------------

// Rectangle, crank, convex and concave: the corner rate, -99..99 (negative: dented corners).
constexpr int PARAM_CORNER_RATE = 0;
// Crank, convex and concave: the positions of the inner corners, in percent of the width
// (X) or the height (Y).
constexpr int PARAM_CORNER_X1 = 3;
constexpr int PARAM_CORNER_X2 = 6;
constexpr int PARAM_CORNER_Y1 = 8;
constexpr int PARAM_CORNER_Y2 = 13;
constexpr int PARAM_ELLIPSE_FLATTENING = 0; // 7 ellipse, 20 diamond, 46 clover
constexpr int PARAM_VERTEX_COUNT = 7;       // polygon vertices, star points
constexpr int PARAM_STAR_VALLEY = 8;        // inner radius in percent of the outer
constexpr int PARAM_STAR_IRREGULARITY = 9;  // 0: regular; m: m random draws per point
constexpr int PARAM_MEMO_CURL = 0;
constexpr int PARAM_PARALLELOGRAM_SLANT = 0;
constexpr int PARAM_BEVEL_ACROSS = 10;      // button
constexpr int PARAM_BEVEL_DOWN = 11;
// Cube, loop and database: the width rate of the front face, the bottom or the ellipse, and
// the height rate of the front face, the sides or the body.
constexpr int PARAM_WIDTH_RATE = 4;
constexpr int PARAM_HEIGHT_RATE = 2;
constexpr int PARAM_PROCESS_INSET = 4;      // of the two inner lines from the sides
constexpr int PARAM_LID_DEPTH = 2;          // lower hemisphere
constexpr int PARAM_BRIDGE_GAP = 4;         // between the two bands at the middle
constexpr int PARAM_BRIDGE_BAND = 2;        // thickness of each band
constexpr int PARAM_BRIDGE_BEND = 5;        // distance of the bends from the sides
constexpr int PARAM_DOME_BASE = 12;         // upper hemisphere: where the dome meets the sides
constexpr int PARAM_DOME_SHADE_BOW = 5;     // upper hemisphere: bow of the shading boundary
constexpr int PARAM_PAPER_WAVE = 12;        // height of the bottom wave
constexpr int PARAM_SCALE_TICK = 3;         // tick length
constexpr int PARAM_CROSS_WIDTH = 4;        // width of the vertical arm
constexpr int PARAM_CROSS_CENTER_X = 5;
constexpr int PARAM_CROSS_THICKNESS = 7;    // thickness of the horizontal arm
constexpr int PARAM_CROSS_CENTER_Y = 12;
// Balloons of all three kinds: the tail.
constexpr int PARAM_TAIL_WIDTH = 4;         // width at the base
constexpr int PARAM_TAIL_ANCHOR = 5;        // along the bottom edge, percent of the width
constexpr int PARAM_TAIL_BEND = 12;
constexpr int PARAM_TAIL_TIP_ALONG = 13;    // tip offset along the bottom edge, canvas pixels
constexpr int PARAM_TAIL_TIP_OUT = 14;      // tip distance out from the bottom edge, canvas pixels

// ---- Arcs, by kind --------------------------------------------------------------------

// Mountain and wave kinds (ARC_MOUNTAIN .. ARC_JAGGED_WAVE).
constexpr int PARAM_WAVELENGTH = 10;
constexpr int PARAM_AMPLITUDE = 11;
constexpr int PARAM_FLAT_LENGTH = 12;       // the flat runs of the jagged kinds
// Train, JR line and beads.
constexpr int PARAM_FIGURE_SIZE = 10;       // size of a tie, band or bead
constexpr int PARAM_FIGURE_DENSITY = 11;    // figures per curve segment
constexpr int PARAM_FIGURE_SIDE = 12;       // 0 both sides, 1 left, 2 right, 3 alternating
// Curve with a width.
constexpr int PARAM_START_WIDTH = 10;
constexpr int PARAM_END_WIDTH = 11;
constexpr int PARAM_CONTROL_RATE = 12;      // 12..14: of the three curve segments, in percent
constexpr int PARAM_START_ANGLE = 15;       // degrees, 0..359
constexpr int PARAM_END_ANGLE = 16;
// Straddle: the hump's radius and the parity that chooses its side.
constexpr int PARAM_HUMP_RADIUS = 1;
constexpr int PARAM_HUMP_SIDE = 2;

// ---- Decorated texts --------------------------------------------------------------------

constexpr int PARAM_TEXT_BRIGHTNESS = 4;    // -127..127
constexpr int PARAM_TEXT_RED = 20;          // colour corrections, -127..127
constexpr int PARAM_TEXT_GREEN = 21;
constexpr int PARAM_TEXT_BLUE = 22;
