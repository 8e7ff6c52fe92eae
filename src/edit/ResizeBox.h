// Resizing a node's box or a separated text rectangle by one of its eight handles, in
// view points (zoomed canvas pixels). The box may be turned and mirrored: everything is
// worked out from its corners. box: ObjectWork::ptBox or ptTextBox, corners 0..3
// (top-left, top-right, bottom-right, bottom-left as drawn), then the midpoints of the
// top, right, bottom and left sides.
#pragma once

#include "platform/WinTypes.h"

#include <array>

// The outline a drag of handle k (0..3 corners, 4..7 sides) to P shows: a corner handle
// takes its corner to P and keeps the opposite one, the sides keeping their directions;
// a side handle scales the box along its axis by the distance ratio of P and the handle
// from the opposite side's midpoint. FALSE when the box has no extent along that axis.
bool ResizeOutline(const POINT* box, int k, POINT P, std::array<POINT, 4>& out);

// The box a release of handle k at P gives: its centre and its width and height along
// its own sides, each at least 10. FALSE (nothing to change) when the box has no extent
// along the dragged axis or the pointer's line runs parallel to the moving side.
struct ResizedBox {
    double cx = 0;
    double cy = 0;
    double w = 0;
    double h = 0;
};
bool ComputeResizedBox(const POINT* box, int k, POINT P, ResizedBox& out);

// Whether a resize of object n's box by handle k keeps its picture's aspect: a node with
// a picture dragged by a corner while Ctrl is up. *pw, *ph receive the picture's size.
bool KeepsPictureAspect(int n, bool bObjectBox, int k, bool bCtrl, int* pw, int* ph);

// The scale a w x h box takes so that a pw x ph picture fills it without stretching:
// the smaller of w / pw and h / ph.
double PictureFitScale(double w, double h, int pw, int ph);

// Object n resized by its handle k to P (bObjectBox: its box, else its text rectangle);
// *sx, *sy receive the scale the other selected objects follow. A picture node dragged
// by a corner without Ctrl keeps its picture's aspect. FALSE when nothing changed.
bool ComputeResize(float* sx, float* sy, int n, bool bObjectBox, int k, POINT P, bool bCtrl);

// Another selected object t following a resize by (sx, sy): its box halves (at least 5)
// or its text rectangle about its centre.
void ScaleByResize(int t, bool bObjectBox, float sx, float sy);

// Another selected object t following a corner resize that kept the main picture's
// aspect: when t is a picture node it is shown at that same scale (its half sizes its
// picture's halves times fScale, canvas pixels per picture pixel), its own aspect kept.
// Other objects, and pictures without pixels, are left as they are.
void ShowPictureAtScale(int t, double fScale);
