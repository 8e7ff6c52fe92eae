// Turning the selection and the circles' radius (see RotateObjects.h).
#include "edit/RotateObjects.h"

#include "document/DocTables.h"
#include "edit/Selection.h"
#include "shapes/ArcSub.h"
#include "shapes/AttachedEndIndex.h"
#include "shapes/ShapeObjects.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307;

// Corrects by one turn at most, so the sum passed in must be less than a turn outside the range.
double IntoOneTurn(double a)
{
    if (a < 0)
        return a + kTwoPi;
    if (a > kTwoPi)
        return a - kTwoPi;
    return a;
}

} // namespace

double SweptAngle(POINT c, POINT a, POINT b)
{
    // Each atan2 is within -pi..pi, so one correction is enough: from 170 to -170 degrees the
    // difference is -340, which becomes 20.
    double d = std::atan2(b.y - c.y, b.x - c.x) - std::atan2(a.y - c.y, a.x - c.x);
    if (d > M_PI)
        d -= 2 * M_PI;
    else if (d < -M_PI)
        d += 2 * M_PI;
    return d;
}

void RotateSelectedBy(double a, bool bTextRect)
{
    // Built once ahead of the loop and shared by the updates of all turned objects.
    const AttachedEndIndex ends;
    ForEachSelected(Doc(), [&](int i) {
        ObjectRecord& o = Doc().m_pObjects[i];
        double& angle = bTextRect ? o.dTextAngle : o.dAngle;
        if (o.nKind == OBJ_ARC) {
            angle = IntoOneTurn(o.nArcKind == ARC_LIGHTNING ? angle + a : angle - a);
            return;
        }
        double step = a;
        // Two mirrors cancel out; a text rectangle's angle ignores them.
        if (!bTextRect) {
            if (o.bFlipH)
                step = -step;
            if (o.bFlipV)
                step = -step;
        }
        double turned = IntoOneTurn(angle - step);
        if (turned > 6.28 || turned < 0.01)
            turned = 0;
        angle = turned;
        if (!bTextRect)
            Shapes().m_arcSub.UpdateAttachedArcEnds(i, ends);
    });
}

int RadiusFromPointer(int x, POINT c)
{
    // A pointer left of the centre gives a negative distance and so 40.
    return std::clamp(x - c.x, 40, 140);
}
