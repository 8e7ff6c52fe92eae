// The rotation circles of a selected decorated text: circle 0 turns the whole object,
// circle 1 its letters and circle 2 the letters' symmetry. Each ring is dragged round to
// turn, and its radius handle (right of the centre) sets the radius.
#include "decotext/3DText.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/RingDots.h"
#include "graphics/Zoom.h"
#include "platform/FloatToInt.h"
#include "platform/Profile.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr double kPi = 3.14159265358979323846;
// These three slots are the ones ReadStyleParams reads as nLetterAngle, nSymAngle and nBend, so
// the numbers must change in both places together. It clamps the two angles to 0..359, the range
// WrapDegrees keeps.
constexpr int kLetterAngleSlot = 23;
constexpr int kSymAngleSlot = 24;
constexpr int kBendSlot = 26;

bool IsSelectedText(int i)
{
    return Doc().m_pObjects[i].nKind == OBJ_TEXT && Doc().m_pObjectWork[i].bSelected;
}

// The angle swept from a to b about c, in -pi..pi.
double Swept(POINT c, POINT a, POINT b)
{
    // Each atan2 lies in -pi..pi, so their difference can pass half a turn when the pointer
    // crosses the left side of the centre. From 170 to -170 degrees gives -340, which the
    // correction below turns into the real step of 20.
    double d = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
    if (d > kPi)
        d -= 2 * kPi;
    else if (d < -kPi)
        d += 2 * kPi;
    return d;
}

// Whole degrees brought into 0..359.
int WrapDegrees(double deg)
{
    const int64_t d = static_cast<int64_t>(std::llround(std::fmod(deg, 360.0)));
    // The second modulo is needed for both ends: -30 becomes 330, while 359.6 is rounded to 360
    // and must come out as 0.
    return static_cast<int>(((d % 360) + 360) % 360);
}

double WrapRadians(double a)
{
    a = std::fmod(a, 2 * kPi);
    if (a < 0)
        a += 2 * kPi;
    // Adding a full turn to a tiny negative angle can round to exactly 2 pi, which is outside the
    // range and is returned as 0.
    return a >= 2 * kPi ? 0.0 : a;
}

// The angle slot circle k turns (circles 1 and 2).
int& AngleSlot(ObjectRecord& o, int k)
{
    // Every k other than 1 gives the symmetry slot, so callers must deal with circle 0 first; its
    // angle is dAngle, not a slot.
    return o.anParam[k == 1 ? kLetterAngleSlot : kSymAngleSlot];
}

} // namespace

BOOL C3DText::ShowsCircle(int n, int k) const
{
    // The range test comes first because IsSelectedText indexes the tables unchecked.
    if (n < 0 || n >= Doc().ObjectCount() || !IsSelectedText(n))
        return FALSE;
    // Circles 1 and 2 sit on the letter handles, which are placed only once the text
    // handles are drawn; until then they are neither shown nor hit.
    if (k == 0)
        return TRUE;
    if (!m_bTextHandlesPlaced)
        return FALSE;
    // Circle 2 needs a bent text. Make3DText clears the bend of a one-letter text, so such a text
    // has no circle 2 once it is built.
    return k == 1 || Doc().m_pObjects[n].anParam[kBendSlot] != 0;
}

// Circle 0 is worked out from the record and the zoom, the others come straight from the placed
// handles. The index is not checked here, so callers go through ShowsCircle or HasMain first.
POINT C3DText::CircleCentre(int n, int k) const
{
    const ObjectRecord& o = Doc().m_pObjects[n];
    const ObjectWork& w = Doc().m_pObjectWork[n];
    switch (k) {
    case 0: {
        const float z = Doc().m_docHeader.fZoom;
        return {ZoomedValue(o.xCenter, z), ZoomedValue(o.yCenter, z)};
    }
    case 1:
        return w.ptDecoHandle[9];
    default:
        return w.ptDecoHandle[7];
    }
}

// Circle 0 has a radius in each object's record, while circles 1 and 2 share one radius across all
// texts. The zoom is not applied, so a ring keeps its size on screen as the canvas is zoomed.
int C3DText::CircleRadius(int n, int k) const
{
    // Radii from records and settings can be anything; the ring loops over its
    // circumference, so only a bounded radius is drawn and hit.
    switch (k) {
    case 0:
        return UsableRingRadius(Doc().m_pObjects[n].nRoundRadius);
    case 1:
        return UsableRingRadius(m_nRoundR1);
    default:
        return UsableRingRadius(m_nRoundR2);
    }
}

void C3DText::DrawRotationCircle(QPainter* pDC, int nObject, int nCircle)
{
    if (!ShowsCircle(nObject, nCircle))
        return;
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    const POINT c = CircleCentre(nObject, nCircle);
    const int r = CircleRadius(nObject, nCircle);
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    PaintRingDotsWith(pDC, c, r, [nCircle](int d) { return RingDotColour(nCircle, d); });
    int value = 0;
    if (nCircle == 0) {
        // An unturned text reads 0, not 360.
        const int d = TruncToInt(o.dAngle * 180.0 / kPi);
        // dAngle falls as the sweep grows, so the complement is shown: 1.0 radian truncates to 57
        // degrees and reads 303.
        value = d == 0 ? 0 : 360 - d;
    } else {
        value = o.anParam[nCircle == 1 ? kLetterAngleSlot : kSymAngleSlot];
    }
    pDC->setFont(SelectNewFont(pDC->device(), QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE));
    pDC->setPen(ToQColor(0x8C4067));
    // The 40 by 40 box is centred on the radius handle, 4 units above the centre's height.
    pDC->drawText(QRect(c.x + r - 20, c.y - 4 - 20, 40, 40), Qt::AlignCenter | Qt::TextSingleLine,
                  QString::number(value));
    pDC->restore();
}

int C3DText::HitTestRotationRing(int nCircle, int x, int y)
{
    // The upper object wins: walk from the last one down.
    for (int i = Doc().ObjectCount() - 1; i >= 0; --i) {
        if (!ShowsCircle(i, nCircle))
            continue;
        const POINT c = CircleCentre(i, nCircle);
        const double d = std::hypot(static_cast<double>(x) - c.x, static_cast<double>(y) - c.y);
        // The ring is hit within 5 units either side of its line: a radius of 100 takes distances
        // from 95 to 105.
        if (std::fabs(d - CircleRadius(i, nCircle)) <= 5.0) {
            // RotateByDrag sweeps about this point, so a hit here also prepares the turn. A miss
            // leaves the former centre in place.
            Host().EditState().m_ptRotateCenter = c;
            return i;
        }
    }
    return -1;
}

void C3DText::BeginRingDrag()
{
    // The turn is taken from the press each time, so that per-move rounding never loses
    // a degree over a long drag.
    m_ringBases.clear();
    m_dRingTurn = 0.0;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!IsSelectedText(i))
            continue;
        const ObjectRecord& o = Doc().m_pObjects[i];
        m_ringBases.push_back({i, o.dAngle, o.anParam[kLetterAngleSlot], o.anParam[kSymAngleSlot]});
    }
    m_bRingDrag = TRUE;
}

// Each call measures the step from the last pointer position, so m_ptDrag must hold the press
// point before the first one. With BeginRingDrag called, the steps are summed and applied to the
// saved angles; without it, RotateSelected applies each step directly.
void C3DText::RotateByDrag(BOOL bFull, int x, int y)
{
    CanvasEditState& edit = Host().EditState();
    const POINT P{x, y};
    const double delta = Swept(edit.m_ptRotateCenter, edit.m_ptDrag, P);
    edit.m_ptDrag = P;
    if (!m_bRingDrag) {
        RotateSelected(bFull, delta);
        return;
    }
    // Summing short steps lets the total pass half a turn, which one sweep from press to pointer
    // could not tell. Ten steps of 0.4 degrees take a letter angle of 100 to 96, where rounding
    // each step alone would leave it at 100.
    m_dRingTurn += delta;
    const int k = edit.m_nDecoRingDrag;
    if (HasMain()) {
        for (const RingBase& b : m_ringBases) {
            if (b.n >= Doc().ObjectCount())
                continue;
            ObjectRecord& o = Doc().m_pObjects[b.n];
            if (k == 0)
                o.dAngle = WrapRadians(b.dAngle - m_dRingTurn);
            else
                AngleSlot(o, k) = WrapDegrees((k == 1 ? b.nLetter : b.nSym) - m_dRingTurn * 180.0 / kPi);
        }
        // A text the turn makes too large for the document goes back to where it was.
        RebuildTurned(bFull, [this](int n) { TurnBack(m_ringBases, n); });
    }
    // The bases are dropped only after the rebuild, because a refused text is turned back from
    // them.
    if (bFull) {
        m_bRingDrag = FALSE;
        m_ringBases.clear();
    }
}

void C3DText::RotateSelected(BOOL bFull, double dDelta)
{
    if (!HasMain())
        return;
    const int k = Host().EditState().m_nDecoRingDrag;
    std::vector<RingBase> before;
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!IsSelectedText(i))
            continue;
        ObjectRecord& o = Doc().m_pObjects[i];
        // The angles are saved before they change, so that a refused text can return to them.
        before.push_back({i, o.dAngle, o.anParam[kLetterAngleSlot], o.anParam[kSymAngleSlot]});
        if (k == 0)
            o.dAngle = WrapRadians(o.dAngle - dDelta);
        else if (k == 1 || k == 2)
            AngleSlot(o, k) = WrapDegrees(AngleSlot(o, k) - dDelta * 180.0 / kPi);
    }
    // Capturing the local list by reference works because RebuildTurned calls the function only
    // before it returns.
    RebuildTurned(bFull, [&before](int n) { TurnBack(before, n); });
}

// This restores the record's angles only; the caller must build the picture again. An object that
// has no entry in the list is left as it is.
void C3DText::TurnBack(const std::vector<RingBase>& bases, int n)
{
    for (const RingBase& b : bases) {
        if (b.n != n)
            continue;
        ObjectRecord& o = Doc().m_pObjects[n];
        o.dAngle = b.dAngle;
        o.anParam[kLetterAngleSlot] = b.nLetter;
        o.anParam[kSymAngleSlot] = b.nSym;
    }
}

void C3DText::RebuildTurned(BOOL bFull, const std::function<void(int)>& fnTurnBack)
{
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!IsSelectedText(i))
            continue;
        if (!bFull) {
            // A preview refused for its size keeps its new angle and old picture, since the drag
            // may still come back to a size that fits. The full build decides.
            MakePreview(i);
        } else if (!Make3DText(i) && LastBuildRefused()) {
            // Only a refused picture undoes the turn. A build that fails otherwise, as for a text
            // with no characters, keeps the new angle.
            fnTurnBack(i);
            Make3DText(i);
        }
    }
    RedrawChanged(!bFull);
}

void C3DText::RedrawChanged(bool bWithoutShadow)
{
    CCanvasHost& host = Host();
    if (bWithoutShadow && HasMain()) {
        // The shadow is left out while the pointer moves, so each step draws quickly.
        ObjectRecord& main = Doc().m_pObjects[Doc().m_docHeader.nMainSel];
        const COLORREF shadow = main.crShadow;
        // Only the main selection loses its shadow for this redraw; the colour is put back
        // straight after, so the record ends unchanged.
        main.crShadow = CLR_NONE_VALUE;
        host.RedrawNow();
        main.crShadow = shadow;
    } else {
        host.RedrawNow();
    }
    host.SetModifiedFlag();
    host.RefreshStatusBar();
}

// The quick build borrows the record's frame line for a grey dotted one and restores it whether or
// not the build succeeds. Under m_bPreview a gradation or texture frame fill stays white and a
// refusal shows no message. The result replaces the object's stored picture, so a full build has
// to follow.
BOOL C3DText::MakePreview(int nObject)
{
    ObjectRecord& o = Doc().m_pObjects[nObject];
    const COLORREF line = o.crTextRectLine;
    const int width = o.nTextRectLineWidth;
    const int style = o.nTextRectLineStyle;
    o.crTextRectLine = 0x808080;
    o.nTextRectLineWidth = 2;
    o.nTextRectLineStyle = LINE_DOT;
    m_bPreview = TRUE;
    const BOOL made = Make3DText(nObject);
    m_bPreview = FALSE;
    o.crTextRectLine = line;
    o.nTextRectLineWidth = width;
    o.nTextRectLineStyle = style;
    return made;
}

BOOL C3DText::HitTestRadiusHandle(int nCircle, BOOL bSelect, int x, int y)
{
    for (int i = 0, count = Doc().ObjectCount(); i < count; ++i) {
        if (!ShowsCircle(i, nCircle))
            continue;
        const POINT c = CircleCentre(i, nCircle);
        // The handle is a square reaching 5 units each way: centre 200 and radius 80 take x from
        // 275 to 285. The sum is made in 64 bits so that it cannot overflow.
        const int64_t hx = int64_t{c.x} + CircleRadius(i, nCircle);
        if (std::llabs(x - hx) > 5 || std::llabs(int64_t{y} - c.y) > 5)
            continue;
        if (bSelect) {
            CanvasEditState& edit = Host().EditState();
            edit.m_ptRotateCenter = c;
            edit.m_nRadiusTarget = 1;
            if (Doc().m_docHeader.nMainSel != i) {
                // RadiusAt and DrawRadiusFeedback measure from the main selection, so the text
                // whose handle was grabbed has to become it.
                Doc().m_docHeader.nMainSel = i;
                Host().RedrawNow();
            }
        }
        return TRUE;
    }
    return FALSE;
}

int C3DText::RadiusAt(int nCircle, int x) const
{
    const POINT c = CircleCentre(Doc().m_docHeader.nMainSel, nCircle);
    // Only the horizontal distance counts, and a pointer left of the centre gives the smallest
    // radius. The main selection must be valid, which both callers check with HasMain.
    return static_cast<int>(std::clamp<int64_t>(int64_t{x} - c.x, kRingRadiusMin, kRingRadiusMax));
}

void C3DText::DrawRadiusFeedback(int x, int y)
{
    (void)y;
    const int k = Host().EditState().m_nDecoRadiusDrag;
    if (!HasMain() || k < 0 || k > 2)
        return;
    const int r = RadiusAt(k, x);
    const POINT scroll = Host().GetScrollPosition();
    const POINT c0 = CircleCentre(Doc().m_docHeader.nMainSel, k);
    // The centre is in canvas coordinates and the overlay in view coordinates, so the scroll is
    // taken off after the radius has been measured.
    const POINT c{c0.x - scroll.x, c0.y - scroll.y};
    Host().SetOverlay(
        [c, r](QPainter* pDC) {
            PaintRingDotsWith(pDC, c, r, [](int d) {
                // The grey starts at 90 and rises by 2 with each d, staying at 255 from d = 83 on.
                const int g = std::min(90 + 2 * d, 255);
                return QColor(g, g, g);
            });
        },
        RECT{c.x - r - 10, c.y - r - 10, c.x + r + 10, c.y + r + 10});
}

void C3DText::SetRotationCircleRadius(int nCircle, int x, int y)
{
    (void)y;
    if (!HasMain() || nCircle < 0 || nCircle > 2)
        return;
    const int r = RadiusAt(nCircle, x);
    // The shared radii are saved to the profile only when they change; an equal value falls
    // through to the redraw.
    if (nCircle == 1 && r != m_nRoundR1) {
        m_nRoundR1 = r;
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("RoundR1"), r);
    } else if (nCircle == 2 && r != m_nRoundR2) {
        m_nRoundR2 = r;
        Profile::WriteInt(QStringLiteral("Last"), QStringLiteral("RoundR2"), r);
    } else if (nCircle == 0) {
        // The radius of circle 0 belongs to the record, so each selected object receives it.
        for (int i = 0, count = Doc().ObjectCount(); i < count; ++i)
            if (Doc().m_pObjectWork[i].bSelected)
                Doc().m_pObjects[i].nRoundRadius = r;
    }
    RedrawChanged(false);
}

// This checks the index range only; it does not tell whether the object is a text or is selected.
BOOL C3DText::HasMain() const
{
    const int n = Doc().m_docHeader.nMainSel;
    return n >= 0 && n < Doc().ObjectCount();
}
