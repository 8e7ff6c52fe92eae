// The insert tools: the number in theApp.m_nInsertTool that tells the canvas what the next
// dragged rectangle (or a drop from the ribbon) creates. The ribbon's object buttons set
// 1..71 and its arrow buttons 101..140; the plus-object library and the decoration-frame
// gallery set the two open ranges around one insertion. After an insertion, on Esc and in
// edit mode the number is TOOL_EDIT.
#pragma once

// Edit mode: nothing is created.
constexpr int TOOL_EDIT = 0;

// Objects of the ribbon category "基本" (1..71)
constexpr int TOOL_IMAGE = 1;       // a picture chosen in a file dialog
constexpr int TOOL_TEXT = 2;        // a text box: a rectangle without fill and frame line
constexpr int TOOL_COMMENT = 3;     // a framed text with a leader line
constexpr int TOOL_ANNOTATION = 4;
constexpr int TOOL_DECO_TEXT = 5;   // no button; decorated texts come from their gallery
constexpr int TOOL_LINE = 11;
constexpr int TOOL_ARROW_LINE = 12; // a straight line with an arrow at its end
constexpr int TOOL_ELBOW_LINE = 13;
constexpr int TOOL_CURVE = 14;
constexpr int TOOL_BRACE_H = 15;    // curly brace, horizontal
constexpr int TOOL_BRACE_V = 16;
constexpr int TOOL_BRACKET_H = 17;  // square bracket, horizontal
constexpr int TOOL_BRACKET_V = 18;
constexpr int TOOL_WIDE_CURVE = 19; // a curve with a width
constexpr int TOOL_FAMILY_1 = 20;   // family-tree lines: two parents and one child
constexpr int TOOL_FAMILY_2 = 21;
constexpr int TOOL_FAMILY_3 = 22;
constexpr int TOOL_FAMILY_SIDE_2 = 23; // two parents, the children to one side
constexpr int TOOL_FAMILY_SIDE_3 = 24;
constexpr int TOOL_FAMILY_SIDE_4 = 25;
constexpr int TOOL_RECT = 31;
constexpr int TOOL_ELLIPSE = 32;
constexpr int TOOL_TRIANGLE = 33;
constexpr int TOOL_PENTAGON = 34;
constexpr int TOOL_BARRIER = 35;    // an irregular twelve-pointed star
constexpr int TOOL_STAR = 36;
constexpr int TOOL_MEMO = 37;
constexpr int TOOL_PROCESS = 38;
constexpr int TOOL_LOOP = 39;
constexpr int TOOL_TRAPEZOID = 40;  // a loop without sides
constexpr int TOOL_HOME_BASE = 41;  // a loop without a bottom
constexpr int TOOL_PARALLELOGRAM = 42;
constexpr int TOOL_PAPER = 43;
constexpr int TOOL_CRANK = 44;
constexpr int TOOL_CONVEX = 45;
constexpr int TOOL_CONCAVE = 46;
constexpr int TOOL_BUTTON = 51;
constexpr int TOOL_CUBE = 52;
constexpr int TOOL_DATABASE = 53;
constexpr int TOOL_UPPER_HEMISPHERE = 54;
constexpr int TOOL_LOWER_HEMISPHERE = 55;
constexpr int TOOL_BALLOON = 61;
constexpr int TOOL_CLOUD_BALLOON = 62;
constexpr int TOOL_FACE_BALLOON = 63;
constexpr int TOOL_CLOVER = 66;     // an ellipse flattened into four points
constexpr int TOOL_DIAMOND = 67;    // an ellipse flattened into a diamond
constexpr int TOOL_BRIDGE = 68;
constexpr int TOOL_SCALE = 69;
constexpr int TOOL_CROSS = 70;
constexpr int TOOL_COMPASS = 71;    // a narrower cross marked "N"

// Arrows of the ribbon category "その他" (101..140)
constexpr int TOOL_ARROW = 101;
constexpr int TOOL_THIN_TAIL_ARROW = 102; // the tail narrows to a point
constexpr int TOOL_DASHED_ARROW = 103;
constexpr int TOOL_E_ARROW = 104;
constexpr int TOOL_F_ARROW = 105;
constexpr int TOOL_H_ARROW = 106;
constexpr int TOOL_L_ARROW = 107;
constexpr int TOOL_T_ARROW = 108;
constexpr int TOOL_U_ARROW = 109;
constexpr int TOOL_X_ARROW = 110;
constexpr int TOOL_Z_ARROW = 111;
constexpr int TOOL_CURVED_ARROW = 112;
constexpr int TOOL_DOUBLE_ARROW = 120; // the first of the arrows with more than one head
constexpr int TOOL_L_ARROW_2 = 121;    // two heads
constexpr int TOOL_U_ARROW_2 = 122;
constexpr int TOOL_Z_ARROW_2 = 123;
constexpr int TOOL_CURVED_ARROW_2 = 124;
constexpr int TOOL_E_ARROW_3 = 130;    // three heads
constexpr int TOOL_F_ARROW_3 = 131;
constexpr int TOOL_H_ARROW_3 = 132;
constexpr int TOOL_T_ARROW_3 = 133;
constexpr int TOOL_X_ARROW_4 = 140;    // four heads
constexpr int TOOL_ARROW_FIRST = TOOL_ARROW;

// TOOL_PLUS_BASE + n inserts plus object n of the library, TOOL_DECO_FRAME_BASE + n
// decoration frame n.
constexpr int TOOL_PLUS_BASE = 1000;
constexpr int TOOL_DECO_FRAME_BASE = 3000;

// What a tool creates through the common object creator: the object kind and its shape
// type (a node) or arc kind (an arc). Kind 0 for edit mode, for the tools that make their
// objects with inserts of their own (comments, brackets, relation lines, decoration
// frames), for the decorated-text tool and for numbers that are no tool.
struct ToolObject {
    int nKind = 0;
    int nShape = 0;
};
ToolObject ToolShape(int nTool);
