"""Shape primitives for drawing plus objects.

A plus object is a list of closed cubic Bezier blocks on a 0..999 grid (y grows
downwards). Each block here is a Shape: a start point and a list of segments
(c1, c2, end); the last end point returns to the start. Shapes can be moved,
scaled, turned and mirrored before they are written out.
"""

import math

KAPPA = 0.5522847498


class Shape:
    def __init__(self, start, segments):
        self.start = (float(start[0]), float(start[1]))
        self.segments = [tuple((float(p[0]), float(p[1])) for p in seg) for seg in segments]

    # -- transforms (each returns a new shape) --
    def map(self, fn):
        return Shape(fn(self.start), [tuple(fn(p) for p in seg) for seg in self.segments])

    def move(self, dx, dy):
        return self.map(lambda p: (p[0] + dx, p[1] + dy))

    def scale(self, sx, sy=None, about=(0, 0)):
        sy = sx if sy is None else sy
        ax, ay = about
        return self.map(lambda p: (ax + (p[0] - ax) * sx, ay + (p[1] - ay) * sy))

    def turn(self, degrees, about):
        a = math.radians(degrees)
        c, s = math.cos(a), math.sin(a)
        ax, ay = about

        def fn(p):
            x, y = p[0] - ax, p[1] - ay
            return (ax + x * c - y * s, ay + x * s + y * c)
        return self.map(fn)

    def mirror_x(self, axis=500):
        # Mirroring reverses the direction of travel; keep it by reversing the path.
        m = self.map(lambda p: (2 * axis - p[0], p[1]))
        return m.reversed()

    def mirror_y(self, axis=500):
        m = self.map(lambda p: (p[0], 2 * axis - p[1]))
        return m.reversed()

    def reversed(self):
        pts = [self.start]
        for seg in self.segments:
            pts.extend(seg)
        # pts: P0 c1 c2 P1 c1 c2 P2 ...; reverse the whole list
        pts = pts[::-1]
        segs = [tuple(pts[i:i + 3]) for i in range(1, len(pts), 3)]
        return Shape(pts[0], segs)

    def points(self):
        out = [self.start]
        for seg in self.segments:
            out.extend(seg)
        return out


def _lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def poly(pts):
    """Closed polygon with straight edges."""
    pts = [tuple(p) for p in pts]
    segs = []
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        segs.append((_lerp(a, b, 1 / 3), _lerp(a, b, 2 / 3), b))
    return Shape(pts[0], segs)


def rect(x0, y0, x1, y1):
    return poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def spline(pts, tension=1.0):
    """Closed curve through the points. A point given as (x, y, 'c') is a corner:
    the curve leaves and enters it straight towards its neighbours."""
    n = len(pts)
    P = [(float(p[0]), float(p[1])) for p in pts]
    corner = [len(p) > 2 and p[2] == 'c' for p in pts]

    def tangent(i):
        a, b = P[(i - 1) % n], P[(i + 1) % n]
        return ((b[0] - a[0]) * tension / 6.0, (b[1] - a[1]) * tension / 6.0)

    segs = []
    for i in range(n):
        a, b = P[i], P[(i + 1) % n]
        if corner[i]:
            c1 = _lerp(a, b, 1 / 3)
        else:
            t = tangent(i)
            c1 = (a[0] + t[0], a[1] + t[1])
        j = (i + 1) % n
        if corner[j]:
            c2 = _lerp(b, a, 1 / 3)
        else:
            t = tangent(j)
            c2 = (b[0] - t[0], b[1] - t[1])
        segs.append((c1, c2, b))
    return Shape(P[0], segs)


def open_spline_pts(pts, tension=1.0):
    """Bezier segments of an open curve through points (for strokes)."""
    n = len(pts)
    P = [(float(p[0]), float(p[1])) for p in pts]

    def tangent(i):
        a = P[max(i - 1, 0)]
        b = P[min(i + 1, n - 1)]
        k = tension / 6.0 if 0 < i < n - 1 else tension / 3.0
        return ((b[0] - a[0]) * k, (b[1] - a[1]) * k)
    segs = []
    for i in range(n - 1):
        t0, t1 = tangent(i), tangent(i + 1)
        segs.append(((P[i][0] + t0[0], P[i][1] + t0[1]), (P[i + 1][0] - t1[0], P[i + 1][1] - t1[1]), P[i + 1]))
    return segs


def ellipse(cx, cy, rx, ry, angle=0.0):
    k = KAPPA
    s = Shape((cx, cy - ry), [
        ((cx + k * rx, cy - ry), (cx + rx, cy - k * ry), (cx + rx, cy)),
        ((cx + rx, cy + k * ry), (cx + k * rx, cy + ry), (cx, cy + ry)),
        ((cx - k * rx, cy + ry), (cx - rx, cy + k * ry), (cx - rx, cy)),
        ((cx - rx, cy - k * ry), (cx - k * rx, cy - ry), (cx, cy - ry)),
    ])
    return s.turn(angle, (cx, cy)) if angle else s


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def ring(cx, cy, r_out, r_in, ry_out=None, ry_in=None, angle=0.0):
    """Ring as one block: the outer ellipse clockwise, a seam to the inner ellipse,
    the inner one anticlockwise (a hole under either fill rule), and back."""
    ry_out = r_out if ry_out is None else ry_out
    ry_in = r_in if ry_in is None else ry_in
    outer = ellipse(cx, cy, r_out, ry_out)
    inner = ellipse(cx, cy, r_in, ry_in).reversed()
    a, b = outer.start, inner.start
    segs = list(outer.segments)
    segs.append((_lerp(a, b, 1 / 3), _lerp(a, b, 2 / 3), b))
    segs.extend(inner.segments)
    segs.append((_lerp(b, a, 1 / 3), _lerp(b, a, 2 / 3), a))
    s = Shape(a, segs)
    return s.turn(angle, (cx, cy)) if angle else s


def with_hole(outer, inner):
    """One block of an outer outline with an inner outline cut out of it; the inner
    one is travelled the other way, joined by a seam at their start points."""
    inner = inner.reversed()
    a, b = outer.start, inner.start
    segs = list(outer.segments)
    segs.append((_lerp(a, b, 1 / 3), _lerp(a, b, 2 / 3), b))
    segs.extend(inner.segments)
    segs.append((_lerp(b, a, 1 / 3), _lerp(b, a, 2 / 3), a))
    return Shape(a, segs)


def rrect(x0, y0, x1, y1, r):
    k = KAPPA * r
    return Shape((x0 + r, y0), [
        (_lerp((x0 + r, y0), (x1 - r, y0), 1 / 3), _lerp((x0 + r, y0), (x1 - r, y0), 2 / 3), (x1 - r, y0)),
        ((x1 - r + k, y0), (x1, y0 + r - k), (x1, y0 + r)),
        (_lerp((x1, y0 + r), (x1, y1 - r), 1 / 3), _lerp((x1, y0 + r), (x1, y1 - r), 2 / 3), (x1, y1 - r)),
        ((x1, y1 - r + k), (x1 - r + k, y1), (x1 - r, y1)),
        (_lerp((x1 - r, y1), (x0 + r, y1), 1 / 3), _lerp((x1 - r, y1), (x0 + r, y1), 2 / 3), (x0 + r, y1)),
        ((x0 + r - k, y1), (x0, y1 - r + k), (x0, y1 - r)),
        (_lerp((x0, y1 - r), (x0, y0 + r), 1 / 3), _lerp((x0, y1 - r), (x0, y0 + r), 2 / 3), (x0, y0 + r)),
        ((x0, y0 + r - k), (x0 + r - k, y0), (x0 + r, y0)),
    ])


def star(cx, cy, r_out, r_in, n, rot=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def petals(cx, cy, r_out, r_in, n, rot=-90.0, tension=1.0, round_tips=True):
    """Flower outline: rounded tips at r_out, sharp valleys at r_in."""
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180.0 / n)
        if i % 2 == 0:
            pts.append((cx + r_out * math.cos(a), cy + r_out * math.sin(a)) + (() if round_tips else ('c',)))
        else:
            pts.append((cx + r_in * math.cos(a), cy + r_in * math.sin(a), 'c'))
    return spline(pts, tension)


def lobes(cx, cy, r, n, depth, rot=-90.0):
    """Scalloped circle: n round bumps."""
    segs = []
    step = 2 * math.pi / n
    start = None
    for i in range(n):
        a0 = math.radians(rot) + i * step
        a1 = a0 + step
        p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
        p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
        am = (a0 + a1) / 2
        bulge = r + depth
        c1 = (cx + bulge * math.cos(a0 + step * 0.15) * 1.0, cy + bulge * math.sin(a0 + step * 0.15))
        c2 = (cx + bulge * math.cos(a1 - step * 0.15), cy + bulge * math.sin(a1 - step * 0.15))
        if start is None:
            start = p0
        segs.append((c1, c2, p1))
    return Shape(start, segs)


HEART = [(499, 998), (422, 865), (133, 684), (49, 455), (0, 315), (9, 149), (146, 79), (274, 0),
         (461, 79), (504, 149), (548, 79), (726, 0), (859, 79), (987, 149), (999, 315), (950, 457),
         (871, 684), (578, 865), (499, 998)]


def heart(x0, y0, x1, y1, angle=0.0):
    sx = (x1 - x0) / 999.0
    sy = (y1 - y0) / 998.0
    pts = [(x0 + x * sx, y0 + y * sy) for x, y in HEART]
    s = Shape(pts[0], [tuple(pts[i:i + 3]) for i in range(1, len(pts), 3)])
    if angle:
        s = s.turn(angle, ((x0 + x1) / 2, (y0 + y1) / 2))
    return s


def leaf(p0, p1, width, bend=0.0):
    """Pointed leaf (two arcs) from p0 (stem end) to p1 (tip); bend curves its axis."""
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    L = math.hypot(dx, dy)
    nx, ny = -dy / L, dx / L
    w = width * 0.66
    b = bend * L
    c1 = (p0[0] + dx * 0.3 + nx * (w + b), p0[1] + dy * 0.3 + ny * (w + b))
    c2 = (p0[0] + dx * 0.75 + nx * (w + b), p0[1] + dy * 0.75 + ny * (w + b))
    c3 = (p0[0] + dx * 0.75 - nx * (w - b), p0[1] + dy * 0.75 - ny * (w - b))
    c4 = (p0[0] + dx * 0.3 - nx * (w - b), p0[1] + dy * 0.3 - ny * (w - b))
    return Shape(p0, [(c1, c2, p1), (c3, c4, p0)])


def stroke(pts, w0, w1=None, tension=1.0, round_ends=False):
    """A band of width w0..w1 along a smooth open curve through pts (one block)."""
    w1 = w0 if w1 is None else w1
    n = len(pts)
    P = [(float(p[0]), float(p[1])) for p in pts]
    # normals at each point
    left, right = [], []
    for i in range(n):
        a = P[max(i - 1, 0)]
        b = P[min(i + 1, n - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        L = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / L, dx / L
        w = (w0 + (w1 - w0) * i / (n - 1)) / 2.0
        left.append((P[i][0] + nx * w, P[i][1] + ny * w))
        right.append((P[i][0] - nx * w, P[i][1] - ny * w))
    segs = open_spline_pts(left, tension)
    if round_ends:
        e = right[-1]
        dx, dy = P[-1][0] - P[-2][0], P[-1][1] - P[-2][1]
        L = math.hypot(dx, dy) or 1.0
        k = w1 * 0.66
        segs.append(((left[-1][0] + dx / L * k, left[-1][1] + dy / L * k),
                     (e[0] + dx / L * k, e[1] + dy / L * k), e))
    else:
        segs.append((_lerp(left[-1], right[-1], 1 / 3), _lerp(left[-1], right[-1], 2 / 3), right[-1]))
    segs.extend(open_spline_pts(right[::-1], tension))
    if round_ends:
        s = left[0]
        dx, dy = P[0][0] - P[1][0], P[0][1] - P[1][1]
        L = math.hypot(dx, dy) or 1.0
        k = w0 * 0.66
        segs.append(((right[0][0] + dx / L * k, right[0][1] + dy / L * k),
                     (s[0] + dx / L * k, s[1] + dy / L * k), s))
    else:
        segs.append((_lerp(right[0], left[0], 1 / 3), _lerp(right[0], left[0], 2 / 3), left[0]))
    return Shape(left[0], segs)


def line(pts, tension=1.0):
    """A zero-width closed outline along a curve and back: drawn as a line when the
    block has no fill (palette 0)."""
    segs = open_spline_pts(pts, tension)
    back = open_spline_pts(pts[::-1], tension)
    return Shape(pts[0], segs + back)


def path(start):
    return PathBuilder(start)


class PathBuilder:
    """Free outline: straight lines and explicit cubic curves."""

    def __init__(self, start):
        self.start = (float(start[0]), float(start[1]))
        self.cur = self.start
        self.segs = []

    def L(self, *pts):
        for p in pts:
            self.segs.append((_lerp(self.cur, p, 1 / 3), _lerp(self.cur, p, 2 / 3), tuple(p)))
            self.cur = tuple(p)
        return self

    def C(self, c1, c2, p):
        self.segs.append((tuple(c1), tuple(c2), tuple(p)))
        self.cur = tuple(p)
        return self

    def Q(self, c, p):
        # quadratic as cubic
        c1 = _lerp(self.cur, c, 2 / 3)
        c2 = _lerp(p, c, 2 / 3)
        return self.C(c1, c2, p)

    def close(self):
        if math.hypot(self.cur[0] - self.start[0], self.cur[1] - self.start[1]) > 1e-6:
            self.L(self.start)
        else:
            last = self.segs[-1]
            self.segs[-1] = (last[0], last[1], self.start)
        return Shape(self.start, self.segs)
