// The handles of a selected decorated text: the inner (letter) rectangle with the
// baseline and the slant, spacing and bend handles on it, the box's corner and side
// handles and the four margin handles; where they lie, how they are drawn and which one
// the pointer is over. Their drags are 3DTextHandleDrags.cpp.
#include "decotext/3DText.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/CanvasClamps.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/MathSub.h"
#include "graphics/PictureLoad.h"
#include "graphics/StyledLine.h"
#include "platform/FloatToInt.h"
#include "platform/Sjis.h"

#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSpacingSlot = 5;
constexpr int kSlantSlot = 25;
constexpr int kBendSlot = 26;

// The point at (u, w) of the turned box c: along the top and the bottom side to u, then
// between those two points to w.
POINT BoxPointAt(const POINT c[4], double u, double w)
{
    const double tx = c[0].x + (c[1].x - c[0].x) * u;
    const double ty = c[0].y + (c[1].y - c[0].y) * u;
    const double bx = c[3].x + (c[2].x - c[3].x) * u;
    const double by = c[3].y + (c[2].y - c[3].y) * u;
    return {TruncToInt(tx + (bx - tx) * w), TruncToInt(ty + (by - ty) * w)};
}

// A slant or bend value as the handles read it: 0 outside -200..200.
int HandleValue(int v)
{
    return v >= -200 && v <= 200 ? v : 0;
}

COLORREF HandlePen(int nObject)
{
    return Doc().m_docHeader.nMainSel == nObject ? 0x7B0000 : 0x0000FF;
}

void DashedFigure(QPainter* pDC, POINT* apt, int nFigure, COLORREF cr)
{
    DrawFigurePass(1, pDC, apt, nFigure, CLR_NONE_VALUE, cr, DASH_DASH, LINECAP_ROUND, LINEJOIN_ROUND, RECT{});
}

// A circle of radius r about (x, y) in the pen and brush colours (GDI's ellipse: the
// right and bottom edges of its square left out).
void DrawDisc(QPainter* pDC, COLORREF crPen, COLORREF crBrush, int x, int y, int r)
{
    pDC->setPen(QPen(ToQColor(crPen), 1));
    pDC->setBrush(ToQColor(crBrush));
    pDC->drawEllipse(QRect(x - r, y - r, 2 * r - 1, 2 * r - 1));
}

// The point of B + (A - B) x f, each product truncated.
POINT TowardsA(POINT a, POINT b, double f)
{
    return {b.x + TruncToInt((a.x - b.x) * f), b.y + TruncToInt((a.y - b.y) * f)};
}

// The baseline ends A, B and the slant's reference point for slant s (sPx pixels).
struct Baseline {
    POINT a;
    POINT ref;
    POINT b;
    POINT m; // the midpoint the bend turns about
};

Baseline PlaceBaseline(const POINT I[4], bool vertical, int s, int sPx, int bend, int innerW, int innerH)
{
    // The unslanted middle line: between the left and right sides, or, for vertical text,
    // the top and bottom ones.
    const POINT midA = vertical ? CMathSub::GetCenterPoint(I[0], I[1]) : CMathSub::GetCenterPoint(I[0], I[3]);
    const POINT midB = vertical ? CMathSub::GetCenterPoint(I[3], I[2]) : CMathSub::GetCenterPoint(I[1], I[2]);
    Baseline l{midA, midB, midB, CMathSub::GetCenterPoint(midA, midB)};
    if (s == 0) {
        if (bend > 0) {
            l.a = vertical ? I[0] : I[3];
            l.b = vertical ? I[3] : I[2];
        } else if (bend < 0) {
            l.a = vertical ? I[1] : I[0];
            l.b = vertical ? I[2] : I[1];
        }
        l.ref = l.b;
        l.m = CMathSub::GetCenterPoint(l.a, l.b);
        return l;
    }
    const int t = ((vertical ? innerW : innerH) - std::abs(sPx)) / 2;
    const auto at = [t](POINT p, POINT q) { return CMathSub::GetPointAtLength(t, p, q); };
    if (!vertical && s > 0) {
        l.a = at(I[0], I[3]);
        l.b = at(I[2], I[1]);
        l.ref = at(I[1], I[2]);
    } else if (!vertical) {
        l.a = at(I[3], I[0]);
        l.b = at(I[1], I[2]);
        l.ref = at(I[2], I[1]);
    } else if (s > 0) {
        l.a = at(I[0], I[1]);
        l.b = at(I[2], I[3]);
        l.ref = at(I[3], I[2]);
    } else {
        l.a = at(I[1], I[0]);
        l.b = at(I[3], I[2]);
        l.ref = at(I[2], I[3]);
    }
    return l;
}

} // namespace

BOOL C3DText::IsSingleCharacter(const ObjectRecord& o)
{
    const size_t n = strnlen(o.szText, sizeof o.szText);
    if (n == 1)
        return TRUE;
    return n == 2 && Sjis::IsLeadByte(static_cast<unsigned char>(o.szText[0]));
}

BOOL C3DText::GetInnerRect(int nObject, int* pnWidth, int* pnHeight, POINT apt[5])
{
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    const POINT* c = Doc().m_pObjectWork[nObject].ptBox;
    const int l01 = CMathSub::GetLength(c[0], c[1]);
    const int l03 = CMathSub::GetLength(c[0], c[3]);
    int pw = 0, ph = 0;
    GetPictureSizePixels(Doc().GetPicture(o.pPicture), pw, ph);
    // A box or picture without size has no inner rectangle to place handles on.
    if (l01 <= 0 || l03 <= 0 || pw <= 0 || ph <= 0)
        return FALSE;
    // The margins are picture pixels; the picture is stretched over the box, so each is
    // scaled once by the picture-to-box ratio (which already holds the zoom).
    const double sx = static_cast<double>(l01) / pw;
    const double sy = static_cast<double>(l03) / ph;
    const int m0 = TruncToInt(o.anMargin[0] * sx);
    const int m1 = TruncToInt(o.anMargin[1] * sy);
    const int m2 = TruncToInt(o.anMargin[2] * sx);
    const int m3 = TruncToInt(o.anMargin[3] * sy);
    const double u0 = static_cast<double>(m0) / l01;
    const double u1 = 1.0 - static_cast<double>(m2) / l01;
    const double w0 = static_cast<double>(m1) / l03;
    const double w1 = 1.0 - static_cast<double>(m3) / l03;
    apt[0] = BoxPointAt(c, u0, w0);
    apt[1] = BoxPointAt(c, u1, w0);
    apt[2] = BoxPointAt(c, u1, w1);
    apt[3] = BoxPointAt(c, u0, w1);
    apt[4] = apt[0];
    if (pnWidth)
        *pnWidth = SaturateToInt(int64_t{l01} - m0 - m2);
    if (pnHeight)
        *pnHeight = SaturateToInt(int64_t{l03} - m1 - m3);
    return TRUE;
}

void C3DText::DrawTextHandles(QPainter* pDC, int nObject)
{
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    ObjectWork& w = Doc().m_pObjectWork[nObject];
    const COLORREF pen = HandlePen(nObject);
    POINT I[5];
    int innerW = 0, innerH = 0;
    if (!GetInnerRect(nObject, &innerW, &innerH, I))
        return;
    for (int k = 0; k < 4; ++k)
        w.ptDecoHandle[10 + k] = I[k];
    DashedFigure(pDC, I, 4, pen);

    const bool vertical = o.nTextDirection != 0;
    const int s = HandleValue(o.anParam[kSlantSlot]);
    const int b = HandleValue(o.anParam[kBendSlot]);
    const int length = vertical ? innerH : innerW;
    const int sPx = TruncToInt(s / 100.0 * length);
    const int bPx = TruncToInt(b / 100.0 * length);
    const Baseline line = PlaceBaseline(I, vertical, s, sPx, b, innerW, innerH);
    w.ptDecoHandle[4] = line.a;
    w.ptDecoHandle[5] = line.ref;
    w.ptDecoHandle[6] = line.b;

    POINT slant{}, spacing{};
    if (b == 0) {
        POINT seg[2] = {line.a, line.b};
        DashedFigure(pDC, seg, FIGURE_SEGMENT, pen);
        w.ptDecoHandle[9] = line.m;
        slant = TowardsA(line.a, line.b, 0.08);
        spacing = TowardsA(line.a, line.b, 0.16);
    } else {
        // M moved by bPx at right angles to the baseline.
        const POINT q = CMathSub::GetVerticalPoint(bPx, FALSE, line.a, line.m);
        POINT curve[4] = {line.a, CMathSub::GetCenterPoint(line.a, q), CMathSub::GetCenterPoint(line.b, q), line.b};
        DashedFigure(pDC, curve, -4, pen);
        w.ptDecoHandle[9] = CMathSub::GetBezierPoint(50.0f, curve);
        slant = CMathSub::GetBezierPoint(8.0f, curve[3], curve[2], curve[1], curve[0]);
        spacing = CMathSub::GetBezierPoint(16.0f, curve[3], curve[2], curve[1], curve[0]);
    }
    m_bTextHandlesPlaced = TRUE;
    if (IsSingleCharacter(o))
        return;
    w.ptDecoHandle[7] = slant;
    w.ptDecoHandle[8] = spacing;
    DrawHandleDot(pDC, pen, 0, slant.x, slant.y);
    DrawValueLabel(pDC, FALSE, QString::number(s), slant.x, slant.y);
    DrawHandleDot(pDC, pen, 1, spacing.x, spacing.y);
    DrawValueLabel(pDC, FALSE, QString::number(o.anParam[kSpacingSlot]), spacing.x, spacing.y);
    const POINT bend = w.ptDecoHandle[9];
    DrawHandleDot(pDC, pen, 2, bend.x, bend.y);
    DrawValueLabel(pDC, FALSE, QString::number(b), bend.x, bend.y);
}

void C3DText::DrawBoxHandles(QPainter* pDC, int nObject)
{
    ObjectWork& w = Doc().m_pObjectWork[nObject];
    POINT* box = w.ptBox;
    for (int k = 0; k < 4; ++k)
        box[4 + k] = CMathSub::GetCenterPoint(box[k], box[(k + 1) % 4]);
    // Each margin handle halfway between a corner and the side's middle.
    w.ptDecoHandle[0] = CMathSub::GetCenterPoint(box[3], box[7]);
    w.ptDecoHandle[1] = CMathSub::GetCenterPoint(box[0], box[4]);
    w.ptDecoHandle[2] = CMathSub::GetCenterPoint(box[1], box[5]);
    w.ptDecoHandle[3] = CMathSub::GetCenterPoint(box[2], box[6]);
    const COLORREF pen = HandlePen(nObject);
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    for (int k = 0; k < 8; ++k)
        DrawDisc(pDC, pen, 0xFFFFFF, box[k].x, box[k].y, k < 4 ? 5 : 3);
    for (int k = 0; k < 4; ++k)
        DrawDisc(pDC, pen, 0x7DF0D3, w.ptDecoHandle[k].x, w.ptDecoHandle[k].y, 4);
    pDC->restore();
}

void C3DText::DrawHandleDot(QPainter* pDC, COLORREF crPen, int nKind, int x, int y)
{
    static constexpr COLORREF kBrush[3] = {0xFF0000, 0x00F2FF, 0x0000FF};
    static constexpr int kRadius[3] = {5, 5, 7};
    if (nKind < 0 || nKind > 2)
        return;
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    DrawDisc(pDC, crPen, kBrush[nKind], x, y, kRadius[nKind]);
    pDC->restore();
}

void C3DText::DrawValueLabel(QPainter* pDC, BOOL bCanvas, const QString& strText, int x, int y)
{
    if (bCanvas) {
        const POINT scroll = Host().GetScrollPosition();
        x -= scroll.x;
        y -= scroll.y;
    }
    pDC->save();
    pDC->setFont(SelectNewFont(pDC->device(), QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE));
    pDC->setPen(ToQColor(0x448E4B));
    pDC->drawText(QRect(QPoint(x - 100, y - 65), QPoint(x + 99, y - 6)),
                  Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine, strText);
    pDC->restore();
}

int C3DText::HitTestHandles(int x, int y, int* pnPart)
{
    // Direction codes (multiples of 45 degrees) of the box points 0..7 and the margin
    // sides 0..3; the letter handles have 8 (a full turn).
    static constexpr int kBoxCode[8] = {7, 1, 3, 5, 8, 2, 4, 6};
    static constexpr int kMarginCode[4] = {6, 8, 2, 4};
    CanvasEditState& edit = Host().EditState();
    const auto near = [x, y](POINT p, int d) {
        return std::llabs(int64_t{x} - p.x) <= d && std::llabs(int64_t{y} - p.y) <= d;
    };
    if (pnPart)
        *pnPart = -1;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        const ObjectRecord& o = Doc().m_pObjects[i];
        const ObjectWork& w = Doc().m_pObjectWork[i];
        if (o.nKind != OBJ_TEXT || !w.bSelected)
            continue;
        int part = -1;
        int code = 8;
        if (!IsSingleCharacter(o)) {
            if (near(w.ptDecoHandle[7], 5))
                part = 2;
            else if (near(w.ptDecoHandle[8], 5))
                part = 3;
            else if (near(w.ptDecoHandle[9], 7))
                part = 4;
        }
        if (part < 0) {
            edit.m_nResizeHandle = -1;
            for (int k = 0; k < 8 && part < 0; ++k) {
                if (near(w.ptBox[k], 5)) {
                    part = 0;
                    edit.m_nResizeHandle = k;
                    code = kBoxCode[k];
                }
            }
        }
        if (part < 0) {
            m_nMarginSide = -1;
            for (int k = 0; k < 4 && part < 0; ++k) {
                if (near(w.ptDecoHandle[k], 5)) {
                    part = 1;
                    m_nMarginSide = k;
                    code = kMarginCode[k];
                }
            }
        }
        if (part < 0)
            continue;
        // The cursor turns with the object as the screen shows it.
        int d = code * 45 - GetScreenAngleDegrees(i);
        if (d < 0)
            d += 360;
        edit.m_nHandleCursor = AngleToCursorKind(d);
        if (pnPart)
            *pnPart = part;
        return i;
    }
    return -1;
}

BOOL C3DText::BeginHandleDrag(int x, int y)
{
    const POINT scroll = Host().GetScrollPosition();
    const POINT P{x + scroll.x, y + scroll.y};
    int part = -1;
    const int n = HitTestHandles(P.x, P.y, &part);
    if (n < 0)
        return FALSE;
    Doc().m_docHeader.nMainSel = n;
    CanvasEditState& edit = Host().EditState();
    edit.m_ptDrag = P;
    edit.m_ptResizeLast = POINT{-1, -1};
    m_nDragSlant = m_nDragSpacing = m_nDragBend = INT_MAX;
    // A margin drag released where it began leaves the margin as it is.
    if (part == 1 && m_nMarginSide >= 0)
        m_nDragMargin = Doc().m_pObjects[n].anMargin[m_nMarginSide];
    m_bDragUndoTaken = FALSE;
    m_nDragPart = part;
    return TRUE;
}
