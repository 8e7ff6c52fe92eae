// Resizing a box by a handle (see ResizeBox.h).
#include "edit/ResizeBox.h"

#include "document/DocTables.h"
#include "graphics/PictureLoad.h"
#include "platform/FloatToInt.h"

#include <algorithm>
#include <cmath>

namespace {

struct Vec {
    double x = 0;
    double y = 0;
};

Vec V(POINT p)
{
    return Vec{static_cast<double>(p.x), static_cast<double>(p.y)};
}
Vec operator-(Vec a, Vec b)
{
    return Vec{a.x - b.x, a.y - b.y};
}
Vec operator+(Vec a, Vec b)
{
    return Vec{a.x + b.x, a.y + b.y};
}
Vec operator*(Vec a, double s)
{
    return Vec{a.x * s, a.y * s};
}
double Dot(Vec a, Vec b)
{
    return a.x * b.x + a.y * b.y;
}
double Len(Vec a)
{
    return std::hypot(a.x, a.y);
}
// Rounds to the nearest point, halves away from zero, where the record fields in ComputeResize are
// truncated.
POINT Pt(Vec a)
{
    return POINT{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y))};
}

// Side handles 4..7: the two corners of the moving side and their neighbours on the
// fixed side, in the same order.
struct Side {
    int moving[2];
    int fixed[2];
};
// The order within each pair matters: moving[i] and fixed[i] must be the ends of one side of the
// box, since ResizeOutline moves each corner along the line from its fixed partner.
constexpr Side kSides[4] = {
    {{0, 1}, {3, 2}}, // top
    {{1, 2}, {0, 3}}, // right
    {{3, 2}, {0, 1}}, // bottom
    {{0, 3}, {1, 2}}, // left
};

// The corner that shares the top or bottom side with corner j.
int HorizontalNeighbour(int j)
{
    constexpr int kNeighbour[4] = {1, 0, 3, 2};
    return kNeighbour[j];
}

Vec Mid(Vec a, Vec b)
{
    return (a + b) * 0.5;
}

// Unit vector along a to b; FALSE for a degenerate side.
bool Unit(Vec a, Vec b, Vec& u)
{
    // A zero length is refused before the division, and u is then left as it was.
    const double l = Len(b - a);
    if (l <= 0)
        return false;
    u = (b - a) * (1.0 / l);
    return true;
}

} // namespace

bool ResizeOutline(const POINT* box, int k, POINT P, std::array<POINT, 4>& out)
{
    // Starting from the present corners lets the side handles write just the two moving ones.
    for (int i = 0; i < 4; ++i)
        out[i] = box[i];
    if (k >= 0 && k < 4) {
        const int j = (k + 2) % 4;
        const Vec F = V(box[j]);
        Vec ex;
        Vec ey;
        if (!Unit(V(box[0]), V(box[1]), ex) || !Unit(V(box[0]), V(box[3]), ey))
            return false;
        // The diagonal from the fixed corner is split along the box's own top and left directions,
        // which works for a turned box because the two are perpendicular. For a box 100 x 50 at
        // the origin, k = 2 and P = (120, 80): F is corner 0, corner 1 goes to (120, 0) and corner
        // 3 to (0, 80).
        const Vec d = V(P) - F;
        out[j] = box[j];
        out[k] = P;
        out[HorizontalNeighbour(j)] = Pt(F + ex * Dot(d, ex));
        out[HorizontalNeighbour(k)] = Pt(F + ey * Dot(d, ey));
        return true;
    }
    if (k < 4 || k > 7)
        return false;
    const Side& s = kSides[k - 4];
    const Vec M = Mid(V(box[s.fixed[0]]), V(box[s.fixed[1]]));
    const Vec H = Mid(V(box[s.moving[0]]), V(box[s.moving[1]]));
    const double hm = Len(H - M);
    if (hm <= 0)
        return false;
    // A ratio of distances, so it is never negative and the moving side does not cross the fixed
    // one. For a 100 x 50 box at the origin, k = 5 and P = (150, 25): M = (0, 25), hm = 100, r =
    // 1.5, and corners 1 and 2 move to x = 150.
    const double r = Len(V(P) - M) / hm;
    for (int i = 0; i < 2; ++i) {
        const Vec f = V(box[s.fixed[i]]);
        out[s.moving[i]] = Pt(f + (V(box[s.moving[i]]) - f) * r);
    }
    return true;
}

bool ComputeResizedBox(const POINT* box, int k, POINT P, ResizedBox& out)
{
    if (k >= 0 && k < 4) {
        const Vec F = V(box[(k + 2) % 4]);
        Vec ex;
        Vec ey;
        if (!Unit(V(box[0]), V(box[1]), ex) || !Unit(V(box[0]), V(box[3]), ey))
            return false;
        const Vec d = V(P) - F;
        // The centre lies halfway between pointer and fixed corner, also when a side below is
        // raised to 10. The absolute values keep the sizes positive when P has passed the fixed
        // corner.
        const Vec c = Mid(V(P), F);
        out = ResizedBox{c.x, c.y, std::max(10.0, std::abs(Dot(d, ex))), std::max(10.0, std::abs(Dot(d, ey)))};
        return true;
    }
    if (k < 4 || k > 7)
        return false;
    const Side& s = kSides[k - 4];
    const Vec M = Mid(V(box[s.fixed[0]]), V(box[s.fixed[1]]));
    const Vec H = Mid(V(box[s.moving[0]]), V(box[s.moving[1]]));
    const Vec A = V(box[s.moving[0]]);
    const Vec along = V(box[s.moving[1]]) - A;
    const Vec toP = V(P) - M;
    // The crossing X of the moving side's line with the line through M and P.
    const double den = toP.x * along.y - toP.y * along.x;
    // The cross product is zero when the pointer's line is parallel to the moving side and also
    // when P lies on M, so the division below has a nonzero divisor.
    if (den == 0 || Len(H - M) <= 0)
        return false;
    // X = M + t * toP. For a 100 x 50 box at the origin, k = 5 and P = (150, 25): den = 7500, t =
    // 5000 / 7500, xm = 100 and r = 1.5, giving centre (75, 25), width 150 and height 50.
    const double t = ((A.x - M.x) * along.y - (A.y - M.y) * along.x) / den;
    const double xm = std::abs(t) * Len(toP);
    if (xm <= 0)
        return false;
    const double r = Len(toP) / xm;
    // The new side's midpoint is taken on the old axis, not at P, so a sideways pointer does not
    // shift the box along the moving side.
    const Vec newMid = M + (H - M) * r;
    const Vec c = Mid(M, newMid);
    const double w = Len(V(box[1]) - V(box[0]));
    const double h = Len(V(box[3]) - V(box[0]));
    // Top and bottom handles change the height, left and right ones the width; the other size is
    // the present side length, with no minimum applied.
    const bool vertical = (k == 4 || k == 6);
    out = ResizedBox{c.x, c.y, vertical ? w : std::max(10.0, w * r), vertical ? std::max(10.0, h * r) : h};
    return true;
}

// Both sizes are zeroed before the test, so a caller reads 0 rather than an old value when the
// box, handle or object does not qualify.
bool KeepsPictureAspect(int n, bool bObjectBox, int k, bool bCtrl, int* pw, int* ph)
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    *pw = 0;
    *ph = 0;
    if (!bObjectBox || bCtrl || k < 0 || k > 3 || o.nKind != OBJ_NODE || o.pPicture == 0)
        return false;
    GetPictureSizePixels(Doc().m_pictures.Get(o.pPicture), *pw, *ph);
    // A picture kept without an image (it could not be decoded) has no shape to keep.
    return *pw > 0 && *ph > 0;
}

double PictureFitScale(double w, double h, int pw, int ph)
{
    // A 300 x 200 box takes a 100 x 100 picture at min(3, 2) = 2.
    return std::min(w / pw, h / ph);
}

bool ComputeResize(float* sx, float* sy, int n, bool bObjectBox, int k, POINT P, bool bCtrl)
{
    ObjectRecord& o = Doc().m_pObjects[n];
    const ObjectWork& w = Doc().m_pObjectWork[n];
    const float z = Doc().m_docHeader.fZoom;
    // Taken before the record is changed, because the returned scales compare the new size with
    // this old one. The zoom brings canvas sizes to the view points that r is in.
    const double w0 = bObjectBox ? 2.0 * o.nHalfWidth * z : (o.rcText.right - o.rcText.left) * z;
    const double h0 = bObjectBox ? 2.0 * o.nHalfHeight * z : (o.rcText.bottom - o.rcText.top) * z;
    // A box of no size (a tiny node far zoomed out) has no scale to follow.
    if (w0 <= 0 || h0 <= 0)
        return false;
    ResizedBox r;
    // The failing exits all come before the first write to the record, so FALSE leaves the object
    // untouched.
    if (!ComputeResizedBox(bObjectBox ? w.ptBox : w.ptTextBox, k, P, r))
        return false;
    int pw = 0;
    int ph = 0;
    const bool aspect = KeepsPictureAspect(n, bObjectBox, k, bCtrl, &pw, &ph);
    // A picture without pixels has no aspect to keep and no scale to give.
    if (aspect && (pw <= 0 || ph <= 0))
        return false;
    if (bObjectBox) {
        o.xCenter = static_cast<int>(r.cx / z);
        o.yCenter = static_cast<int>(r.cy / z);
        // Working copies: the aspect step may shrink one of them, while r keeps the dragged size
        // for the scales at the end.
        double width = r.w / z;
        double height = r.h / z;
        // The smaller scale wins, so the box never exceeds the dragged one. A 200 x 100 picture in
        // 300 x 200 has rx = 1.5 and ry = 2, so the height becomes 150.
        if (aspect) {
            const double rx = width / pw;
            const double ry = height / ph;
            if (ry < rx)
                width = pw * ry;
            else
                height = ph * rx;
        }
        o.nHalfWidth = static_cast<int>(width) / 2;
        o.nHalfHeight = static_cast<int>(height) / 2;
    } else {
        // Right and bottom are built from the truncated left and top plus a truncated size, so the
        // size does not depend on where the rectangle lies.
        const int left = static_cast<int>((r.cx - r.w / 2) / z);
        const int top = static_cast<int>((r.cy - r.h / 2) / z);
        o.rcText = RECT{left, top, left + static_cast<int>(r.w / z), top + static_cast<int>(r.h / z)};
    }
    // A kept picture gives the scale it is now shown at, whatever the zoom.
    *sx = static_cast<float>(r.w / (aspect ? pw * static_cast<double>(z) : w0));
    *sy = static_cast<float>(r.h / (aspect ? ph * static_cast<double>(z) : h0));
    return true;
}

void ScaleByResize(int t, bool bObjectBox, float sx, float sy)
{
    ObjectRecord& o = Doc().m_pObjects[t];
    if (bObjectBox) {
        // A half of 5 matches the least full size of 10 in ComputeResizedBox.
        o.nHalfWidth = std::max(5, static_cast<int>(o.nHalfWidth * sx));
        o.nHalfHeight = std::max(5, static_cast<int>(o.nHalfHeight * sy));
        return;
    }
    RECT& rc = o.rcText;
    // Doubles keep a half-unit centre: 0..101 scaled by 2 is -50.5..151.5, stored as -50..151.
    const double cx = (rc.left + rc.right) / 2.0;
    const double cy = (rc.top + rc.bottom) / 2.0;
    const double hw = (rc.right - rc.left) * sx / 2.0;
    const double hh = (rc.bottom - rc.top) * sy / 2.0;
    rc = RECT{static_cast<int>(cx - hw), static_cast<int>(cy - hh), static_cast<int>(cx + hw), static_cast<int>(cy + hh)};
}

void ShowPictureAtScale(int t, double fScale)
{
    ObjectRecord& o = Doc().m_pObjects[t];
    if (o.nKind != OBJ_NODE || o.pPicture == 0)
        return;
    int pw = 0;
    int ph = 0;
    GetPictureSizePixels(Doc().m_pictures.Get(o.pPicture), pw, ph);
    if (pw <= 0 || ph <= 0)
        return;
    // The halving is an integer division done before scaling: 101 pixels at 1.5 give 50 * 1.5 =
    // 75.
    o.nHalfWidth = TruncToInt(pw / 2 * fScale);
    o.nHalfHeight = TruncToInt(ph / 2 * fScale);
}
