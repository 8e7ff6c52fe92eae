// The faces of figures and the outlines of their wide lines are filled on every paint, from
// the same points while a figure stays where it is. A fill seen again is kept as the rows
// of pixels the paint engine covered, and a later paint that moves it by whole pixels
// writes those rows instead of rasterising the path once more: the same pixels, at a
// fraction of the cost.
#pragma once

#include "platform/WinTypes.h"

#include <QByteArray>
#include <QRect>
#include <QRgb>

#include <functional>

class QBrush;
class QPainter;

// Draws what fnDraw draws on pDC: one fill, not antialiased, in the opaque colour, of a
// path that lies within `bound` (the painter's own coordinates) and is told apart from
// every other by `key`. From the second time the same key is drawn on a painter that
// draws straight onto its image (see PlainImageOf), the rows of pixels fnDraw covers are
// kept (as many as the paint may take, see StartKeptFillsPaint) and written instead.
void DrawKeptFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                  const std::function<void(QPainter*)>& fnDraw);

// The face of a figure of n points filled with the brush, which fnFill draws on the painter
// it is given: kept (see DrawKeptFill) when the brush is one opaque colour, the face lying
// within the points' bound. `tag` tells the kinds of figure apart.
void DrawKeptFace(QPainter* pDC, char tag, const POINT* apt, int n, const QBrush& brush,
                  const std::function<void(QPainter*)>& fnFill);

// A key for DrawKeptFill: the tag, the settings a path is made with (`head`) and its points.
QByteArray KeptFillKey(char tag, const void* head, size_t headSize, const POINT* apt, int n);

// The bound of n points (n at least 1) widened by `margin` pixels (0 .. 10000); empty for
// points far beyond any canvas.
QRect PointsBound(const POINT* apt, int n, int margin);

// Tells that a paint starts: it may take the rows of a few hundred fills (see
// DrawKeptFill); the rest are taken by the paints after it.
void StartKeptFillsPaint();

// TRUE when the paint begun last took as many fills as a paint may: fills it drew may be
// left untaken, for a paint after it to take.
bool KeptFillsMayBeLeft();

// Forgets every kept fill and lets go of the image the rows are taken on (tests compare
// a first paint with a later one).
void ForgetKeptFills();
