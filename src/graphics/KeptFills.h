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
// Within a paint window (PaintWindow.h) a fill whose bound meets none of its parts, or
// that the caller found to miss them (bMissesWindow), is neither drawn nor written; it is
// counted and taken as when drawn, and fnLeftOut does in its place what fnDraw keeps
// besides the pixels (a cache it fills).
void DrawKeptFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                  const std::function<void(QPainter*)>& fnDraw, const std::function<void()>& fnLeftOut = {},
                  bool bMissesWindow = false);

// TRUE when DrawWholeFill can draw a fill within `bound`: it is not too large.
bool WholeFillFits(const QRect& bound);

// Draws what fnDraw draws on pDC as DrawKeptFill does, the rows taken at once on an image
// the fill lies within: where the image's edge cuts it, the pixels are still those of the
// whole fill, the same wherever the image lies (the engine starts a line, and its
// dashes, where the edge cuts it). FALSE, having drawn nothing, where it cannot (not a
// plain image, a bound WholeFillFits refuses, a fill found to reach past its bound): the
// caller draws it. The caller leaves out a fill that misses a paint window.
bool DrawWholeFill(QPainter* pDC, const QByteArray& key, const QRect& bound, QRgb colour,
                   const std::function<void(QPainter*)>& fnDraw);

// The face of a figure of n points filled with the brush, which fnFill draws on the painter
// it is given: kept (see DrawKeptFill) when the brush is one opaque colour, the face lying
// within the points' bound. `tag` tells the kinds of figure apart. A face whose bound
// meets no part of a paint window is not drawn, nor counted as a fill drawn.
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

// While one lives, a fill is kept from the first time it is drawn, up to nMost of them: a
// paint out of sight, made ahead of the user's own, takes the rows the user's paint would
// otherwise wait for, a bounded number at a time.
class KeptFillsTakenAtOnce {
public:
    explicit KeptFillsTakenAtOnce(int nMost);
    ~KeptFillsTakenAtOnce();
    KeptFillsTakenAtOnce(const KeptFillsTakenAtOnce&) = delete;
    KeptFillsTakenAtOnce& operator=(const KeptFillsTakenAtOnce&) = delete;

    // TRUE when a fill drawn meanwhile was left untaken: the most were taken.
    bool LeftSome() const;

private:
    bool m_bBefore;
    int m_nTakesBefore;
    bool m_bLeftBefore;
};

// The paints begun from now on may take the rows of n fills each (0: the few hundred of
// an ordinary paint); a paint out of sight that prepares the first redraws takes more.
void SetKeptFillsTakenPerPaint(int n);

// TRUE when the last paint begun left fills seen again untaken, as it could take no more:
// a paint after it takes them.
bool KeptFillsLeftToTake();

// How many fills are kept as rows of pixels (what paints out of sight made ready).
int KeptFillsMade();
// How many fills were drawn, kept or not: a paint that draws only fills drawn before
// leaves it as it was.
int KeptFillsSeen();

// Forgets every kept fill and lets go of the image the rows are taken on (tests compare
// a first paint with a later one).
void ForgetKeptFills();
