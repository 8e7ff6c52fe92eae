/*
 * Stores the selected shapes, converts their rectangles between display and work image, and paints
 * them into colour-coded masks. A drag is clamped and scaled into a work-image RECT, which
 * SelectionList keeps beside a shape code. The way back to the display uses the same
 * MapSelectionRect, dividing by the factors instead of multiplying. The shape code picks the
 * outline in DrawSelectionShape, which the mask makers reach through PaintMaskShape for everything
 * but plain rectangles.
 */
#include "imaging/GazouSelections.h"

#include "graphics/MathSub.h"
#include "graphics/StyledLine.h"
#include "platform/FloatToInt.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Black is not among them, because MakeGradedMask paints black where no grade applies.
const COLORREF GRADED_MASK_COLORS[10] = {
    RGB(255, 255, 255), RGB(255, 0, 0),   RGB(0, 0, 255),   RGB(0, 255, 0), RGB(255, 255, 0),
    RGB(255, 0, 255),   RGB(0, 255, 255), RGB(0, 128, 0),   RGB(128, 0, 0), RGB(0, 0, 128),
};

namespace {

constexpr COLORREF MASK_RED = RGB(255, 0, 0);
constexpr COLORREF MASK_BLACK = RGB(0, 0, 0);
constexpr double PI = 3.14159265358979323846;

QColor ToQColor(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Splits a code into its hundreds and the rest: 205 gives base 200 and 5 vertices. A count out of
// range, as in 202, gives 0, which callers take as not drawable.
int VertexCount(int nCode)
{
    const int n = nCode % 100;
    const int base = nCode - n;
    if ((base == SEL_POLYGON_BASE || base == SEL_STAR_BASE) && n >= MIN_VERTICES && n <= MAX_VERTICES)
        return n;
    return 0;
}

// A blank mask image to paint shapes on, without antialiasing (a key colour depends on
// every pixel).
QImage BlankMask(int width, int height, COLORREF colour)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32);
    image.fill(ToQColor(colour));
    return image;
}

DibBuffer ToMask(const QImage& image)
{
    return DibBuffer::FromImage(image, 32);
}

// A mask shape: a rectangle filled exactly, other shapes filled and outlined in the colour.
void PaintMaskShape(QPainter& painter, int nCode, const RECT& rc, COLORREF colour)
{
    if (nCode == SEL_RECTANGLE) {
        // right and bottom are exclusive; an empty or inverted rectangle paints nothing.
        if (rc.right > rc.left && rc.bottom > rc.top)
            painter.fillRect(QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top), ToQColor(colour));
        return;
    }
    DrawSelectionShape(&painter, nCode, rc, colour, colour, 0);
}

RECT Inflated(const RECT& rc, int dx, int dy)
{
    return RECT{rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy};
}

} // namespace

int SelectionCode(int nSelShape, int nTopCnt)
{
    if (nSelShape == 0 || nSelShape == 1)
        return nSelShape;
    return nSelShape * 100 + nTopCnt;
}

bool IsDrawableCode(int nCode)
{
    return nCode == SEL_RECTANGLE || nCode == SEL_ELLIPSE || VertexCount(nCode) != 0;
}

bool SelectionList::Add(const RECT& rc, int nCode)
{
    if (IsFull())
        return false;
    rects[static_cast<size_t>(nCount)] = rc;
    codes[static_cast<size_t>(nCount)] = nCode;
    ++nCount;
    return true;
}

void SelectionList::SelectAll(int width, int height, int nCode)
{
    rects[0] = RECT{0, 0, width, height};
    codes[0] = nCode;
    nCount = 1;
}

void SelectionList::RemoveLast()
{
    if (nCount > 0)
        --nCount;
}

QString SelectionList::CountText() const
{
    return QStringLiteral("(%1/%2)").arg(nCount).arg(MAX_SELECTIONS);
}

POINT SelectionList::Centre(int width, int height) const
{
    if (nCount == 0)
        return POINT{width / 2, height / 2};
    const RECT& rc = rects[0];
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

std::vector<POINT> MakePolygonPoints(int n, int left, int top, int right, int bottom)
{
    std::vector<POINT> points;
    if (n < 1)
        return points;
    const POINT centre{(left + right) / 2, (top + bottom) / 2};
    const int radius = std::min(right - left, bottom - top) / 2;
    const POINT up{centre.x, centre.y - radius};
    // PI makes the whole angle a double, so i * 2 / n is not cut to an integer. In a 100 x 60 box
    // the radius is 30 and the first vertex (50, 0).
    for (int i = 0; i < n; ++i)
        points.push_back(CMathSub::RotatePoint(FALSE, centre, up, i * 2 * PI / n));
    points.push_back(points.front());
    return points;
}

std::vector<POINT> MakeStarPoints(int n, int left, int top, int right, int bottom)
{
    std::vector<POINT> points;
    if (n < 1)
        return points;
    const POINT centre{(left + right) / 2, (top + bottom) / 2};
    const int d = std::min(right - left, bottom - top);
    const POINT outer{centre.x, centre.y - d / 2};
    const POINT inner{centre.x, centre.y - d / 4};
    // Outer and inner points alternate, the inner ones turned half a step (PI / n) further. With n
    // = 5 the loop gives 10 points and the closing one makes 11.
    for (int i = 0; i < n; ++i) {
        points.push_back(CMathSub::RotatePoint(FALSE, centre, outer, i * 2 * PI / n));
        points.push_back(CMathSub::RotatePoint(FALSE, centre, inner, i * 2 * PI / n + PI / n));
    }
    points.push_back(points.front());
    return points;
}

QRect FitImageRect(int width, int height, const QRect& box)
{
    const int W = std::max(box.width(), 1);
    const int H = std::max(box.height(), 1);
    const int w = std::max(width, 1);
    const int h = std::max(height, 1);
    // Both sides must be strictly smaller. An image that exactly fills one side goes on to the
    // scaling, where the smaller ratio is 1 and the size stays.
    if (w < W && h < H)
        return QRect(box.left() + (W - w) / 2, box.top() + (H - h) / 2, w, h);
    const float ratioW = static_cast<float>(W) / static_cast<float>(w);
    const float ratioH = static_cast<float>(H) / static_cast<float>(h);
    // The smaller ratio decides, so the other side still fits: 200 x 100 in a 100 x 100 box
    // becomes 100 x 50, with 25 pixels above it.
    if (ratioH > ratioW) {
        const int scaled = std::max(TruncToInt(static_cast<float>(h) * ratioW), 1);
        return QRect(box.left(), box.top() + (H - scaled) / 2, W, scaled);
    }
    const int scaled = std::max(TruncToInt(static_cast<float>(w) * ratioH), 1);
    return QRect(box.left() + (W - scaled) / 2, box.top(), scaled, H);
}

void MapSelectionRect(POINT apt[4], int w, int h, bool bToDisplay, int cx, int cy, float sx, float sy)
{
    int x, y, sw, sh;
    if (bToDisplay) {
        x = TruncToInt(static_cast<float>(cx) / sx);
        y = TruncToInt(static_cast<float>(cy) / sy);
        sw = TruncToInt(static_cast<float>(w) / sx);
        sh = TruncToInt(static_cast<float>(h) / sy);
    } else {
        x = TruncToInt(static_cast<float>(cx) * sx);
        y = TruncToInt(static_cast<float>(cy) * sy);
        sw = TruncToInt(static_cast<float>(w) * sx);
        sh = TruncToInt(static_cast<float>(h) * sy);
    }
    // Half the size goes to each side of the centre in whole pixels, so the result always spans an
    // even size: 81 comes out as 80.
    const int l = x - sw / 2, t = y - sh / 2, r = x + sw / 2, b = y + sh / 2;
    apt[0] = POINT{l, t};
    apt[1] = POINT{r, t};
    apt[2] = POINT{r, b};
    apt[3] = POINT{l, b};
}

namespace {

struct Scale {
    float sx;
    float sy;
};

Scale ScaleOf(const QRect& rectDisplay, int width, int height)
{
    return Scale{static_cast<float>(width) / static_cast<float>(std::max(rectDisplay.width(), 1)),
                 static_cast<float>(height) / static_cast<float>(std::max(rectDisplay.height(), 1))};
}

RECT BoundOf(const POINT apt[4])
{
    RECT rc;
    CMathSub::GetBoundRect(rc, apt, 4);
    return rc;
}

} // namespace

RECT SelectionFromDrag(QPoint start, QPoint end, const QRect& rectDisplay, int width, int height)
{
    const int left = rectDisplay.left(), top = rectDisplay.top();
    // left + width() is one past QRect::right(), so a drag to the far edge reaches the full image
    // width. std::clamp needs left <= right, hence no negative display size.
    const int right = left + rectDisplay.width(), bottom = top + rectDisplay.height();
    auto clampX = [&](int x) { return std::clamp(x, left, right); };
    auto clampY = [&](int y) { return std::clamp(y, top, bottom); };
    const int x1 = clampX(start.x()), x2 = clampX(end.x());
    const int y1 = clampY(start.y()), y2 = clampY(end.y());
    const RECT box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    const Scale s = ScaleOf(rectDisplay, width, height);
    POINT apt[4];
    // The centre must be relative to the displayed image, hence the subtraction. With the display
    // at left 100 and 400 wide for an 800-wide image, a drag from x 110 to 150 has centre 30 and
    // width 40; these become 60 and 80, so the selection runs from 20 to 100.
    MapSelectionRect(apt, box.right - box.left, box.bottom - box.top, false, (box.left + box.right) / 2 - left,
                     (box.top + box.bottom) / 2 - top, s.sx, s.sy);
    return BoundOf(apt);
}

RECT SelectionToDisplay(const RECT& rc, const QRect& rectDisplay, int width, int height)
{
    const Scale s = ScaleOf(rectDisplay, width, height);
    POINT apt[4];
    MapSelectionRect(apt, rc.right - rc.left, rc.bottom - rc.top, true, (rc.left + rc.right) / 2,
                     (rc.top + rc.bottom) / 2, s.sx, s.sy);
    RECT out = BoundOf(apt);
    out.left += rectDisplay.left();
    out.right += rectDisplay.left();
    out.top += rectDisplay.top();
    out.bottom += rectDisplay.top();
    return out;
}

void DrawSelectionShape(QPainter* pDC, int nCode, const RECT& rc, COLORREF crFill, COLORREF crLine, int nLineStyle)
{
    if (!IsDrawableCode(nCode))
        return;
    std::vector<POINT> points;
    int nFigure = 0;
    if (nCode == SEL_RECTANGLE) {
        points = {{rc.left, rc.top}, {rc.right, rc.top}, {rc.right, rc.bottom}, {rc.left, rc.bottom}};
        nFigure = 4;
    } else if (nCode == SEL_ELLIPSE) {
        points = {{rc.left, rc.top}, {rc.right, rc.bottom}};
        nFigure = FIGURE_ELLIPSE;
    } else {
        // The check at the top lets only valid vertex counts get here. 305 has n = 5 and base 300,
        // so it is a star.
        const int n = VertexCount(nCode);
        points = nCode - n == SEL_POLYGON_BASE ? MakePolygonPoints(n, rc.left, rc.top, rc.right, rc.bottom)
                                               : MakeStarPoints(n, rc.left, rc.top, rc.right, rc.bottom);
        nFigure = static_cast<int>(points.size());
    }
    DrawStyledLine(pDC, nFigure, points.data(), crFill, crLine, nLineStyle, 0, 0, 1, 0, FALSE);
}

DibBuffer MakeSelectionMask(const SelectionList& list, int width, int height)
{
    return MakeBlurMask(list, width, height, true, false);
}

DibBuffer MakeBlurMask(const SelectionList& list, int width, int height, bool bInside, bool bFirstOnly)
{
    // Without selections only this ground remains: all black for inside, all red for outside.
    QImage image = BlankMask(width, height, bInside ? MASK_BLACK : MASK_RED);
    {
        // The block ends the painter before the image is converted.
        QPainter painter(&image);
        const int n = bFirstOnly ? std::min(list.nCount, 1) : list.nCount;
        for (int i = 0; i < n; ++i)
            PaintMaskShape(painter, list.codes[static_cast<size_t>(i)], list.rects[static_cast<size_t>(i)],
                           bInside ? MASK_RED : MASK_BLACK);
    }
    return ToMask(image);
}

// Paints ten nested rounds, each over the one before, so their order decides which colour
// survives. A round covers all shapes before the next begins; where shapes overlap, the stronger
// grade wins inside and the weaker one outside.
DibBuffer MakeGradedMask(SelectionList& list, int width, int height, bool bInside)
{
    const int n = list.nCount;
    std::vector<int> codes;
    if (n == 0) {
        // An empty list means the whole image inside, or a 10 x 10 square at the centre outside.
        // Its code goes only into the local copy, not into list.codes.
        list.rects[0] = bInside ? RECT{0, 0, width, height}
                                : RECT{width / 2 - 5, height / 2 - 5, width / 2 + 5, height / 2 + 5};
        codes.push_back(SEL_RECTANGLE);
    } else {
        codes.assign(list.codes.begin(), list.codes.begin() + n);
    }
    const int shapes = static_cast<int>(codes.size());
    QImage image = BlankMask(width, height, bInside ? MASK_BLACK : GRADED_MASK_COLORS[9]);
    QPainter painter(&image);
    auto round = [&](int k, COLORREF colour) {
        for (int i = 0; i < shapes; ++i) {
            const RECT& rc = list.rects[static_cast<size_t>(i)];
            const int steps = bInside ? 20 : 10;
            // Dividing first keeps steps whole: inside, a width of 200 gives 10 per round, and
            // round 9 leaves a core of 20. A side shorter than the step count does not change
            // between rounds.
            const int dx = (rc.right - rc.left) / steps * k, dy = (rc.bottom - rc.top) / steps * k;
            PaintMaskShape(painter, codes[static_cast<size_t>(i)], Inflated(rc, bInside ? -dx : dx, bInside ? -dy : dy),
                           colour);
        }
    };
    if (bInside) {
        for (int k = 0; k <= 9; ++k)
            round(k, GRADED_MASK_COLORS[k]);
    } else {
        // The widest round must come first, or it would cover the narrower ones. Round 9 takes
        // colour 8, round 1 colour 0, and what no round reaches keeps the ground colour 9. Black
        // goes last to clear the shapes themselves.
        for (int k = 9; k >= 1; --k)
            round(k, GRADED_MASK_COLORS[k - 1]);
        round(0, MASK_BLACK);
    }
    painter.end();
    return ToMask(image);
}
