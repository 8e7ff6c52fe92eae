// The selections of the image-processing dialog: up to 100 rectangles in work-image
// pixels, each with the shape it stands for (rectangle, inscribed ellipse, regular
// polygon or star), the mapping between the displayed image and the work image, the
// outlines of polygons and stars, and the masks that limit the trimming and blur jobs.
// A mask is a 32-bit image of the work image's size in which pure red marks where a
// job acts; a graded mask holds ten code colours, weakest blur first.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

#include <QRect>
#include <QString>
#include <array>
#include <vector>

class QPainter;

constexpr int MAX_SELECTIONS = 100;
constexpr int SEL_RECTANGLE = 0;
constexpr int SEL_ELLIPSE = 1;
constexpr int SEL_POLYGON_BASE = 200;
constexpr int SEL_STAR_BASE = 300;
constexpr int MIN_VERTICES = 3;
constexpr int MAX_VERTICES = 80;

// The code of a new selection: the shape (0 rectangle, 1 ellipse, 2 polygon, 3 star)
// alone for 0 and 1, else shape x 100 + the vertex count.
int SelectionCode(int nSelShape, int nTopCnt);
// The vertex count of a polygon or star code; 0 for a code that is neither (or out of
// range), which is drawn and masked as nothing.
bool IsDrawableCode(int nCode);

struct SelectionList {
    std::array<RECT, MAX_SELECTIONS> rects{};
    std::array<int, MAX_SELECTIONS> codes{};
    int nCount = 0;

    bool IsFull() const { return nCount >= MAX_SELECTIONS; }
    // Appends one; FALSE when the list is full.
    bool Add(const RECT& rc, int nCode);
    // Selection 0 becomes the rectangle, the count 1.
    void SelectAll(int width, int height, int nCode);
    void RemoveLast();
    void Clear() { nCount = 0; }
    // "(%d/%d)".
    QString CountText() const;
    // The centre of the first selection, or of the image without any.
    POINT Centre(int width, int height) const;
};

// n + 1 points (the last repeats the first) of a regular n-gon in the box, a vertex
// straight up; radius half the box's smaller side.
std::vector<POINT> MakePolygonPoints(int n, int left, int top, int right, int bottom);
// 2n + 1 points of an n-pointed star: outer radius half, inner radius a quarter of the
// box's smaller side.
std::vector<POINT> MakeStarPoints(int n, int left, int top, int right, int bottom);

// The displayed image: where the work image of width x height is drawn, fitted into a
// box (at its own size, centred, when smaller in both directions; else scaled to the
// box keeping its proportions). Never smaller than 1 x 1.
QRect FitImageRect(int width, int height, const QRect& box);

// Converts a rectangle given by its centre (relative to the displayed image's top left)
// and size between display and work-image pixels with the factors sx = image width /
// displayed width and sy likewise; the four corners go to apt.
void MapSelectionRect(POINT apt[4], int w, int h, bool bToDisplay, int cx, int cy, float sx, float sy);

// A selection from a drag over the displayed image rectDisplay of an image of
// width x height: both points clamped into the displayed image, the box converted to
// work-image pixels. The dialog adds it when the drag was at least 4 pixels long.
RECT SelectionFromDrag(QPoint start, QPoint end, const QRect& rectDisplay, int width, int height);
// A selection's rectangle on the display (moved by the displayed image's top left).
RECT SelectionToDisplay(const RECT& rc, const QRect& rectDisplay, int width, int height);

// Draws one shape (code) in the box with DrawStyledLine: fill (-1 none), line colour,
// line style. Codes outside the known ranges draw nothing.
void DrawSelectionShape(QPainter* pDC, int nCode, const RECT& rc, COLORREF crFill, COLORREF crLine, int nLineStyle);

// The trimming mask: black, every selection red.
DibBuffer MakeSelectionMask(const SelectionList& list, int width, int height);
// The plain blur mask: inside, every selection red on black; outside, black on red.
// bFirstOnly uses the first selection alone (the radial blur).
DibBuffer MakeBlurMask(const SelectionList& list, int width, int height, bool bInside, bool bFirstOnly);
// The graded mask. Without selections it writes its one rectangle into entry 0 of the
// list, leaving the count as it is.
DibBuffer MakeGradedMask(SelectionList& list, int width, int height, bool bInside);

// The ten code colours of a graded mask, weakest blur first.
extern const COLORREF GRADED_MASK_COLORS[10];
