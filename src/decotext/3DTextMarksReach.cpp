// How far the marks of a selected decorated text reach, told from its record before the
// paint that places them: the selection frame, the box, side and margin handles, the
// letter rectangle with its baseline (bent or not) and the slant, spacing and bend
// handles with their value labels, and the three rotation circles with their values.
#include "decotext/3DText.h"

#include "document/DisplaySwitches.h"
#include "document/DocTables.h"
#include "document/RotationRing.h"
#include "graphics/PictureLoad.h"
#include "platform/FloatToInt.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kSlantSlot = 25;
constexpr int kBendSlot = 26;
// A slant or bend value as the handles read it: 0 outside -200..200.
int HandleValue(int v)
{
    return v >= -200 && v <= 200 ? v : 0;
}

// Pixels the drawn box and the points placed on it may lie off the ones worked out here:
// the drawing's box is a pixel short on two sides, its turn rounds each corner, and each
// point on it is truncated again.
constexpr int kPlacing = 4;
// A handle dot's radius with its pen (the bend handle's is the largest).
constexpr int kDot = 8;
// The value label above a letter handle: its box runs from 100 pixels left of the handle to
// 99 right of it and from 65 above it to 6 above it (its text is clipped to the box).
constexpr int kLabelSide = 100;
constexpr int kLabelAbove = 65;
// A rotation circle's dots reach 3 pixels past its radius; its value's box, centred on the
// radius handle right of the centre, 20 past it and 24 above and 16 below the centre.
constexpr int kRingDots = 4;
constexpr int kRingValueRight = 21;
// Margins of a damaged record can put the letter rectangle anywhere; nothing that far out
// is ever in view.
constexpr double kFarOut = 1 << 24;

double Placed(double v)
{
    return std::clamp(v, -kFarOut, kFarOut);
}

// The bound of the box-relative rectangle [u0, u1] x [v0, v1] (pixels along the box's
// width and height from its centre) turned by `angle` about the centre c.
QRect TurnedBound(QPointF c, double u0, double u1, double v0, double v1, double angle)
{
    const double cs = std::abs(std::cos(angle));
    const double sn = std::abs(std::sin(angle));
    const double across = std::max(std::abs(u0), std::abs(u1));
    const double down = std::max(std::abs(v0), std::abs(v1));
    // Unturned, each side on its own; turned, the farthest a point can lie each way.
    if (sn == 0.0)
        return QRectF(QPointF(c.x() + u0, c.y() + v0), QPointF(c.x() + u1, c.y() + v1)).toAlignedRect();
    const double x = across * cs + down * sn;
    const double y = across * sn + down * cs;
    return QRectF(QPointF(c.x() - x, c.y() - y), QPointF(c.x() + x, c.y() + y)).toAlignedRect();
}

} // namespace

QRect C3DText::SelectionMarksReach(int nObject) const
{
    const ObjectRecord& o = Doc().m_pObjects[nObject];
    const double zoom = Doc().m_docHeader.fZoom;
    // As the drawing zooms the box; a box it does not draw has no marks.
    const int64_t left = TruncToInt(static_cast<double>(int64_t{o.xCenter} - o.nHalfWidth) * zoom);
    const int64_t top = TruncToInt(static_cast<double>(int64_t{o.yCenter} - o.nHalfHeight) * zoom);
    const int W = TruncToInt(2.0 * o.nHalfWidth * zoom);
    const int H = TruncToInt(2.0 * o.nHalfHeight * zoom);
    if (W < 2 || H < 2 || W > MAX_DECO_SIDE || H > MAX_DECO_SIDE || std::abs(left) > MAX_DECO_SIDE * 64
        || std::abs(top) > MAX_DECO_SIDE * 64)
        return QRect();
    const QPointF c(static_cast<double>((left + left + W) / 2), static_cast<double>((top + top + H) / 2));
    const double halfW = W / 2.0 + kPlacing;
    const double halfH = H / 2.0 + kPlacing;
    // The selection frame's pen (3 canvas pixels) and the box and margin handles.
    const int frame = std::max(kDot, TruncToInt(std::ceil(3 * std::max(1.0, zoom))) + 2);
    QRect reach = TurnedBound(c, -halfW, halfW, -halfH, halfH, o.dAngle).adjusted(-frame, -frame, frame, frame);

    // The letter rectangle: the margins are picture pixels stretched over the box.
    int pw = 0, ph = 0;
    GetPictureSizePixels(Doc().GetPicture(o.pPicture), pw, ph);
    if (pw <= 0 || ph <= 0)
        return reach;
    const double sx = static_cast<double>(W) / pw;
    const double sy = static_cast<double>(H) / ph;
    const double u0 = Placed(-W / 2.0 + o.anMargin[0] * sx);
    const double u1 = Placed(W / 2.0 - o.anMargin[2] * sx);
    const double v0 = Placed(-H / 2.0 + o.anMargin[1] * sy);
    const double v1 = Placed(H / 2.0 - o.anMargin[3] * sy);
    // The baseline's ends run past the rectangle's sides by up to half the slant (in pixels
    // of the letters' length), and a bend takes the curve, its handles and its middle off
    // the baseline by up to half the bend: the curve's inner points lie halfway to the point
    // the bend sets off.
    const double length = std::abs(o.nTextDirection != 0 ? v1 - v0 : u1 - u0);
    const int bent = std::abs(HandleValue(o.anParam[kSlantSlot])) + std::abs(HandleValue(o.anParam[kBendSlot]));
    const double off = bent / 200.0 * length + kPlacing;
    const QRect letters = TurnedBound(c, std::min(u0, u1) - off, std::max(u0, u1) + off, std::min(v0, v1) - off,
                                      std::max(v0, v1) + off, o.dAngle);
    reach |= letters.adjusted(-kDot, -kDot, kDot, kDot);
    // The labels above the slant, spacing and bend handles.
    reach |= letters.adjusted(-kLabelSide, -kLabelAbove, kLabelSide, 0);
    if (DisplaySwitches().m_bDspRound) {
        // Circle 0 about the centre, 1 about the bend handle, 2 about the slant handle.
        const auto ring = [](const QRect& centres, int r) {
            return centres.adjusted(-r - kRingDots, -r - kRingDots, r + kRingValueRight, r + kRingDots);
        };
        const QPoint centre = c.toPoint();
        reach |= ring(QRect(centre, centre).adjusted(-kPlacing, -kPlacing, kPlacing, kPlacing),
                      UsableRingRadius(o.nRoundRadius));
        reach |= ring(letters, std::max(UsableRingRadius(m_nRoundR1), UsableRingRadius(m_nRoundR2)));
    }
    return reach;
}
