// How far the figure of a node, an arc or a decorated text can reach in zoomed canvas
// pixels, so that a redraw can tell where a change shows and a paint can leave out the
// figures that miss its buffer. Every figure has a reach, but one whose record holds
// sizes beyond any sane reach; only figures whose drawing is known through and through
// are left out (FigureLeftOutAlike), any other is drawn in every paint.
#pragma once

#include <QRect>
#include <functional>
#include <optional>
#include <vector>

// A rectangle that holds every pixel the figure of object i can touch (line, shadow, end
// decorations, ornaments included), or nothing when that is not known. The outlines and
// arc paths of the paint must have been computed. The texts of the object are not part of
// it.
std::optional<QRect> FigureReach(int i);
// TRUE when the figure of object i may be left out of a paint it cannot touch: its
// drawing is known through and through, and SkipFigureDraws leaves the random sequence
// and its work record as drawing it would. Any other figure is drawn in every paint.
bool FigureLeftOutAlike(int i);

// The reach of the figure of object i for a redraw of the part of the canvas where it
// changed: FigureReach, and for a wave (drawn every time, as it places its first handle
// as it is drawn) its path widened by its amplitude.
std::optional<QRect> ChangedFigureReach(int i);
// TRUE when ChangedFigureReach of object i is wider than its FigureReach (a wave).
bool ChangedReachIsWider(int i);

// FALSE when no pixel the figure of object i draws can lie in `part` (zoomed canvas
// pixels), told from the pieces it is drawn as rather than from the bound of them all: a
// long slanted or curved connector passes by most of its bound. TRUE when one can, or
// when that is not known (the figure's reach, see FigureReach, is then all there is).
// The work record must hold the arc paths the figure is drawn from; the texts and the
// selection marks are not part of it.
bool FigureMayMeet(int i, const QRect& part);
// A piece the figure of an object is drawn as on its own: rectangles (zoomed canvas
// pixels) that together hold every pixel its stroke draws, and their bound. `cutAlike`:
// the pixels it draws on an image are the same wherever the image's edge cuts it (a
// solid curve wider than a pixel, filled as its outline; a line the edge cuts drawn
// whole on an image of its own, as one of a size that fits one is; the engine places
// those of any other line by where the edge cuts it). `ofLine`: a piece of an arc's own
// line, not of an end decoration.
struct FigurePiece {
    QRect reach;
    std::vector<QRect> cover;
    bool cutAlike = false;
    bool ofLine = false;
};
// The pieces the figure of object i is drawn as: an arc's pieces of line, each stroked on
// its own (a line of one pass covered closely along its course), and its end decorations, as
// FigureMayMeet tells them. Nothing when they are not known (any object but an arc
// FigureMayMeet knows). `wanted`, when given, is told each piece (its reach and whether
// an edge may cut it) and answers whether its cover is wanted: when not, it is left empty.
std::optional<std::vector<FigurePiece>> FigurePieces(int i, const std::function<bool(const FigurePiece&)>& wanted = {});

// TRUE when arc i strokes each piece of its line on its own, a dash pattern starting
// afresh in each: the kinds of straight pieces and the waves (a curve is one stroke).
bool StrokesPiecesApart(int i);

// Leaves the random sequence as drawing the figure of object i would leave it; for an
// object left out alike (FigureLeftOutAlike) whose figure is not drawn.
void SkipFigureDraws(int i);

// TRUE when object i, its texts included, draws the same pixels at the same canvas place
// wherever the paint's image lies: a node (a picture among them) or arc with a reach, or
// a wave, with no ornament, no gradation or texture (laid out from the window's corner),
// solid lines only (a dash pattern starts afresh where the image cuts the line, a white
// line of several passes reads the pixel under it), no shadow (blurred within the image),
// nothing from the random sequence; a decorated text with a reach, not selected, with no
// frame and at most a shadow of its letters.
bool DrawsAlikeAnywhere(int i);
// TRUE when object i draws as above with its lines dashed as well: the same pixels at the
// same canvas place wherever the image lies as long as the image's edge cuts none of it.
bool DrawsAlikeWhereUncut(int i);
