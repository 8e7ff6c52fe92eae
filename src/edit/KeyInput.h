// The rules of the keyboard and the mouse wheel on the canvas, without a window: the
// steps a key or a wheel notch gives, where Tab goes next, the object whose text box
// lies under a point, and the font-size step of the selected texts. The view reads the
// event and applies them (view/CorvinViewKeys.cpp).
#pragma once

#include "document/DocTables.h"

// Key state of a wheel message, compared as a whole: the buttons and keys held.
constexpr unsigned MK_WHEEL_LBUTTON = 0x0001;
constexpr unsigned MK_WHEEL_RBUTTON = 0x0002;
constexpr unsigned MK_WHEEL_SHIFT = 0x0004;
constexpr unsigned MK_WHEEL_CONTROL = 0x0008;
constexpr unsigned MK_WHEEL_MBUTTON = 0x0010;

// A wheel notch turns a rotation circle by 10 degrees, 1 with Ctrl: the single-precision
// values of pi / 18 and pi / 180, as earlier versions stored them.
constexpr double WHEEL_ROTATION_STEP = 0.1745329238474369;
constexpr double WHEEL_ROTATION_FINE_STEP = 0.01745329238474369;
// Zoom (hundredths) and scroll (pixels) per notch.
constexpr int WHEEL_STEP = 10;
constexpr int WHEEL_FINE_STEP = 1;
// An arrow key moves by 10 screen pixels, 1 with Ctrl.
constexpr int KEY_NUDGE_STEP = 10;
constexpr int KEY_NUDGE_FINE_STEP = 1;

// The step of a wheel notch by the key state alone: exactly Ctrl gives nFine, exactly
// Ctrl+Shift -nFine, exactly the right button -nStep, anything else nStep.
double WheelKeyStep(double nStep, double nFine, unsigned nKeyState);

// The signed value of a notch of the key step: kept when the wheel turned towards the
// user, negated when it turned away (rotation, the console ring's zoom and the scroll
// alike; Ctrl+wheel zooms by its own rule, the other way round).
double WheelSignedStep(double step, bool bTowardsUser);

// A scroll by the wheel goes across with exactly Shift, exactly Ctrl+Shift or exactly
// the right button held, else down.
bool WheelScrollsAcross(unsigned nKeyState);

// Tab from object nMain among nCount objects: the next (or, bBack, the previous) one,
// wrapping at both ends; -1 when there is nothing to walk to (no main selection, fewer
// than two objects).
int NextTabObject(int nMain, int nCount, bool bBack);

// The side after nEdge (0..3) in Tab order, or before it with bBack, wrapping.
int NextSelEdge(int nEdge, bool bBack);

// The point Tab scrolls to for object n, in canvas pixels: a node's or decorated
// text's centre, the integer midpoint of an arc's two ends.
POINT TabAnchor(const CDocTables& doc, int n);

// The topmost object whose text box (ObjectWork::ptTextBox corners 0..3) holds the
// zoomed canvas point (x, y), within 5 pixels; -1 none.
int FindTextBoxAt(const CDocTables& doc, int x, int y);

// Adds nDelta to the font size of every selected object with a text, never below 1, and
// marks its text layout for laying out again. Returns whether a size changed. Nothing
// without a main selection.
bool StepSelectedFontSizes(CDocTables& doc, int nDelta);
