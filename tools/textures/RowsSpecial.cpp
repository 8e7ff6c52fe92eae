// Rows 16..19: shiny surfaces and gems, camouflage and abstract art, everyday
// materials, and technical surfaces.
#include "TextureKit.h"
#include "TextureRows.h"

using namespace tk;

namespace rows {

namespace {

// Toroidal stand-ins for the radius and angle around the tile centre: smooth and
// periodic across the edges.
float TorusRadius(float x, float y)
{
    // Each half sine is zero on both opposite edges of the tile, and squaring drops its sign, so
    // the radius agrees across a seam even for coordinates outside 0..N.
    const float a = std::sin(PI * x / N), b = std::sin(PI * y / N);
    return std::sqrt(a * a + b * b); // 0 at the corners, about 1.41 at the centre
}
// The direction turns a full circle around each point where both sines vanish: the corners, the
// middles of the edges and the tile centre. A pattern built on it therefore swirls around several
// points. The result jumps by 2 * PI at the atan2 cut, so callers must scale it to make that jump
// a whole number of periods.
float TorusAngle(float x, float y)
{
    return std::atan2(std::sin(2 * PI * y / N), std::sin(2 * PI * x / N));
}

// ---- Shiny ---------------------------------------------------------------------------

QImage Glitter(const Ramp& base, uint32_t seed, float density)
{
    QImage img = ToImage(Render([&](float x, float y) {
        // Truncating the coordinates makes the hash constant over a whole pixel, so every grain is
        // exactly one pixel in size.
        const float h = Hash01(int(x), int(y), seed);
        // With noise and hash both in 0..1 this sum stays at or below 0.8. The top of the ramp is
        // left to the flakes that pass the density test and jump to 1.
        float v = 0.35f * Fbm(x, y, 4, 2, seed + 1) + 0.45f * h;
        if (Hash01(int(x), int(y), seed + 2) < density)
            v = 1.0f;
        return base.At(v);
    }));
    // The second argument of Range picks a separate random draw for item i: here 0 and 1 place the
    // star and 2 sizes it. The last constructor argument, 3, matches the number of draws used, so
    // raise it when adding another.
    const Scatter sc(seed + 3, 4, 3);
    return PaintItems(img, 4, [&](QPainter& p, int i) {
        p.translate(sc.Range(i, 0, 0, N), sc.Range(i, 1, 0, N));
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xFFFFFF, 230));
        p.drawPath(StarPath(4, sc.Range(i, 2, 2.0f, 3.5f), 0.4f, 0));
    });
}

// Draws discs of radius 4.6 in rows 4 pixels apart, with every other row shifted by half a step.
// For each sample it tests the discs of nearby rows and columns, and the last one that contains
// the sample sets the colour.
QImage Sequins(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float step = 8, rad = 4.6f;
        RGB out = r.At(0.05f);
        // later rows lie over earlier ones
        const int row0 = int(std::floor(y / (step / 2)));
        // The loop must run upwards, because a later hit overwrites out and so decides which disc
        // lies on top.
        for (int row = row0 - 2; row <= row0 + 1; ++row) {
            const float cy = row * step / 2;
            const float off = Wrap(row, 2) ? step / 2 : 0.f;
            // Centre of the disc whose 8-pixel column holds x, after the row's shift. For x = 10
            // in a shifted row, off is 4, floor(6 / 8) is 0 and the centre is 0 + 4 + 4 = 8. The m
            // loop then also tries 0 and 16.
            const float cx0 = std::floor((x - off) / step) * step + off + step / 2;
            for (int m = -1; m <= 1; ++m) {
                const float cx = cx0 + m * step;
                const float dx = x - cx, dy = y - cy;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < rad) {
                    // Column and row are wrapped before hashing, so a disc cut by the tile edge
                    // gets the same tone on both sides. There are 2 * N / step rows in a tile, and
                    // that count has to be whole and even for the stagger to carry on across the
                    // edge.
                    const uint32_t id = Hash(Wrap(int(std::floor(cx)), N), Wrap(row, int(2 * N / step)), seed);
                    const float tone = float(id % 1000) / 1000.f;
                    RGB c = r.At(0.3f + 0.6f * tone);
                    // The highlight sits 1.5 pixels up and left of the centre and fades out over
                    // 2.2 pixels. It goes on before the hole and rim are darkened, so both still
                    // show through it.
                    const float highlight = Clamp01(1 - std::hypot(dx + 1.5f, dy + 1.5f) / 2.2f);
                    c = Mix(c, Hex(0xFFFFFF), highlight * 0.8f);
                    if (d < 0.8f)
                        c = Scale(c, 0.4f);
                    if (d > rad - 0.6f)
                        c = Scale(c, 0.7f);
                    out = c;
                }
            }
        }
        return out;
    }, 3));
}

// Runs the ramp along a slanted wave bent by noise. kx and ky are whole numbers, so crossing the
// tile shifts the phase by whole turns, which Frac removes. Frac also jumps from 1 back to 0
// inside the tile, so the ramp should start and end on the same colour, as the ones passed below
// do.
QImage Sheen(const Ramp& r, int kx, int ky, float wobble, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float v = Frac((kx * x + ky * y) / N + wobble * (Fbm(x, y, 2, 3, seed) - 0.5f));
        return r.At(v);
    }, 2));
}

QImage MetalBand(const Ramp& r, int bands, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        // The absolute sine gives one hump per band and a whole number of humps per tile. It
        // passes quickly through 0 and lingers near 1, so the first ramp colour shows as a thin
        // line between bands and the last one as the broad middle.
        const float v = std::fabs(std::sin(PI * bands * y / N));
        RGB c = r.At(v);
        return Add(c, (Fbm(x, y, 1, 40, 1, seed) - 0.5f) * 0.06f);
    }, 2));
}

// Gives each Worley cell one flat tone plus a slight gradient, so that it reads as a cut face,
// then whitens the borders. Star glints are painted over the finished image only when asked for.
QImage Facets(const Ramp& r, int cells, uint32_t seed, bool glints)
{
    QImage img = ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, cells, seed);
        const float tone = Hash01(c.id, 1, seed);
        // The cell's tone doubles as the direction of its gradient, with 6.28 as a full turn.
        // Dividing by the cell size N / cells keeps the gradient equally strong whatever the cell
        // count. At the cell's own point grad is 0.5, so a tone of 0.5 reads the ramp at 0.15 +
        // 0.3 + 0.125 = 0.575.
        const float grad = 0.5f + 0.5f * (c.dx * std::cos(tone * 6.28f) + c.dy * std::sin(tone * 6.28f)) / (N / float(cells));
        RGB col = r.At(Clamp01(0.15f + 0.6f * tone + 0.25f * grad));
        // The two nearest points are almost equally far away only near a border, so a small gap
        // between f2 and f1 marks the edge between two facets.
        if (c.f2 - c.f1 < 0.7f)
            col = Mix(col, Hex(0xFFFFFF), 0.35f);
        return col;
    }, 3));
    if (!glints)
        return img;
    const Scatter sc(seed + 9, 3, 3);
    return PaintItems(img, 3, [&](QPainter& p, int i) {
        p.translate(sc.Range(i, 0, 0, N), sc.Range(i, 1, 0, N));
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xFFFFFF, 235));
        p.drawPath(StarPath(4, sc.Range(i, 2, 3, 5), 0.5f, 0));
    });
}

// Lights each sample by its distance to the nearest grid line, horizontal or vertical. step has to
// divide N, or the grid spacing breaks at the tile edge.
QImage NeonGrid(uint32_t bg, uint32_t glow, int step)
{
    const RGB b = Hex(bg), g = Hex(glow);
    return ToImage(Render([&](float x, float y) {
        const float d = std::min(std::fabs(WrapDiff(x, float(step))), std::fabs(WrapDiff(y, float(step))));
        // The core is solid up to 0.3 pixels from the line and gone at 0.8, while the halo decays
        // slowly: 0.6 on the line and about 0.15 at 2 pixels. Their sum passes 1 on the line
        // itself, hence the clamp before mixing.
        const float core = 1 - Smooth(0.3f, 0.8f, d);
        const float halo = std::exp(-d * 0.7f) * 0.6f;
        RGB c = Mix(b, g, Clamp01(halo + core));
        return Mix(c, Hex(0xFFFFFF), core * 0.5f);
    }, 3));
}

QImage Glossy(uint32_t base, uint32_t seed)
{
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        // s runs from 0 to 1 across a diagonal stripe that is 20 pixels wide along either axis, so
        // N must be a multiple of 20 for the stripes to join up.
        const float s = Frac((x + y) / 20);
        RGB c = Scale(b, 0.75f + 0.35f * std::sin(PI * s));
        // The reflection sits off-centre at s = 0.3. In pixels along x it is full within 0.4 of
        // that line and gone at 1.6.
        const float hi = 1 - Smooth(0.02f, 0.08f, std::fabs(s - 0.3f));
        c = Mix(c, Hex(0xFFFFFF), hi * 0.85f);
        return Add(c, (Fbm(x, y, 4, 2, seed) - 0.5f) * 0.04f);
    }, 3));
}

// ---- Camouflage and abstract ---------------------------------------------------------

QImage Camo(std::initializer_list<uint32_t> colours, int period, uint32_t seed, int pixel = 0)
{
    // The list must hold at least one colour, since cols[0] is read for every sample as the
    // ground.
    std::vector<RGB> cols;
    for (auto c : colours)
        cols.push_back(Hex(c));
    return ToImage(Render([&](float x, float y) {
        if (pixel > 0) {
            // Snapping to the block's centre before any noise is read gives the whole block one
            // colour. With pixel = 2, x = 5.3 becomes 2 * 2 + 1 = 5. The block size should divide
            // N so that no block is cut at the edge.
            x = std::floor(x / pixel) * pixel + pixel / 2.f;
            y = std::floor(y / pixel) * pixel + pixel / 2.f;
        }
        // each colour after the first is a blob layer over the ones before it
        RGB c = cols[0];
        for (size_t k = 1; k < cols.size(); ++k) {
            // Each layer takes its noise from its own seed, so the blobs of different colours are
            // unrelated. Later colours win where they overlap, which makes the order of the list
            // part of the design.
            const float v = Fbm(x, y, period, 3, seed + 31 * uint32_t(k));
            if (v > 0.55f)
                c = cols[k];
        }
        return c;
    }, pixel > 0 ? 1 : 3));
}

QImage Plasma(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        // Each wave makes a whole number of turns across the tile in both x and y, so the sum
        // repeats at the edges. Keep the factors whole when changing them.
        const float a = std::sin(2 * PI * x / N) + std::sin(2 * PI * (x + 2 * y) / N) +
                        std::sin(2 * PI * (3 * y - x) / N + 2 * Fbm(x, y, 2, 2, seed));
        // The sum lies in -3..3, so the value before Frac spans -0.5..1.5 and runs through the
        // ramp up to twice. A sum of 2.4 gives 1.3 and reads the ramp at 0.3.
        return r.At(Frac(a / 3 + 0.5f));
    }, 2));
}

QImage TieDye(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float rad = TorusRadius(x, y), ang = TorusAngle(x, y);
        // The angle is scaled to two ramp passes per turn. Its 2 * PI jump thus becomes a step of
        // exactly 2, which Frac removes, and no cut shows in the spiral. Any other factor here
        // must also be whole.
        const float v = Frac(rad * 2.2f + ang / (2 * PI) * 2 + 0.4f * Fbm(x, y, 4, 3, seed));
        return r.At(v);
    }, 2));
}

QImage Splatter(uint32_t bg, std::initializer_list<uint32_t> colours, uint32_t seed)
{
    std::vector<uint32_t> cols(colours);
    const int n = 9;
    // The 12 draws per item are shared out as 0 to 3 for position, size and colour, 4 to 7 for
    // droplet angles and 8 to 11 for droplet distances. More than four droplets would need a new
    // layout.
    const Scatter sc(seed, n, 12);
    return PaintItems(bg, n, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), rr = sc.Range(i, 2, 2.5f, 5.5f);
        p.setPen(Qt::NoPen);
        // Turns a draw into a colour index: 0.8 with four colours gives 3. The modulo keeps the
        // index in range should the draw be exactly 1, and the list must not be empty.
        p.setBrush(Q(cols[int(sc(i, 3) * cols.size()) % cols.size()]));
        QPainterPath blob;
        for (int k = 0; k <= 16; ++k) {
            const float a = k / 16.f * 2 * PI;
            // The radius varies between 0.75 and 1.25 of rr. Step 16 repeats the hash of step 0
            // through k % 16, so the outline closes where it began without a notch.
            const float wob = rr * (0.75f + 0.5f * Hash01(i, k % 16, seed));
            const QPointF pt(x + wob * std::cos(a), y + wob * std::sin(a));
            if (k == 0)
                blob.moveTo(pt);
            else
                blob.lineTo(pt);
        }
        p.drawPath(blob);
        for (int k = 0; k < 4; ++k) {
            // Droplet centres start at 1.5 * rr, beyond the 1.25 * rr that the blob can reach, and
            // lie up to 4 pixels further out.
            const float a = sc(i, 4 + k) * 2 * PI, d = rr * 1.5f + sc(i, 8 + k % 4) * 4;
            p.drawEllipse(QPointF(x + d * std::cos(a), y + d * std::sin(a)), 0.7, 0.7);
        }
    });
}

QImage Watercolour(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float v = Fbm(x, y, 2, 4, seed);
        // The same noise value sets both wash edges and colour, at 3 and 1.5 cycles, so edges
        // follow the colour contours. For v = 0.3 the band is 0.9, already in the darkened rim,
        // and the ramp is read at 0.45.
        const float band = Frac(v * 3);
        RGB c = r.At(Frac(v * 1.5f));
        // pigment gathers at the edges of each wash
        const float edge = Smooth(0.85f, 1.0f, band);
        c = Scale(c, 1 - 0.18f * edge);
        // Thinning with white comes last, so it lightens the dark rims along with the washes and
        // lets paper show through unevenly.
        c = Mix(Hex(0xFFFFFF), c, 0.55f + 0.3f * Fbm(x, y, 8, 2, seed + 1));
        return c;
    }, 2));
}

QImage Terrazzo(uint32_t bg, std::initializer_list<uint32_t> chips, uint32_t seed)
{
    std::vector<RGB> cols;
    for (auto c : chips)
        cols.push_back(Hex(c));
    const RGB b = Hex(bg);
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, 8, seed, 0.9f);
        RGB col = Add(b, (Hash01(int(x), int(y), seed) - 0.5f) * 0.05f);
        // About 55 percent of the cells hold a chip. The chip begins only where the border gap
        // exceeds its own threshold of 1.0 to 2.2, so chips differ in size and stay apart. The
        // numbers 3, 4 and 5 keep presence, colour and size independent of each other.
        if (Hash01(c.id, 3, seed) < 0.55f && c.f2 - c.f1 > 1.0f + 1.2f * Hash01(c.id, 5, seed))
            col = cols[Hash(c.id, 4, seed) % cols.size()];
        return col;
    }, 3));
}

QImage Cells(const Ramp& r, uint32_t lead, int n, float width, uint32_t seed, bool shade)
{
    const RGB l = Hex(lead);
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, n, seed);
        // On the line joining two points the gap f2 - f1 grows by 2 for each pixel moved away from
        // the border. A limit of 1.2 thus gives a line about 1.2 pixels wide there, and a wider
        // one elsewhere.
        if (c.f2 - c.f1 < width)
            return l;
        RGB col = r.At(Hash01(c.id, 2, seed));
        if (shade)
            col = Scale(col, 0.8f + 0.4f * Fbm(x, y, 4, 2, seed + 1));
        return col;
    }, 3));
}

QImage Suminagashi(uint32_t paper, uint32_t ink, uint32_t seed)
{
    const RGB p = Hex(paper), k = Hex(ink);
    return ToImage(Render([&](float x, float y) {
        const float rad = TorusRadius(x, y);
        // The radius reaches about 1.41 at the centre, so there are between five and six ring
        // cycles before the noise bends them.
        const float v = Frac(rad * 4 + 0.6f * Fbm(x, y, 2, 3, seed));
        // Ink is laid around the middle of each cycle, at v = 0.5. The jump of Frac from 1 to 0
        // falls half a cycle away, where there is only paper, so it leaves no mark.
        const float line = 1 - Smooth(0.08f, 0.2f, std::fabs(v - 0.5f));
        return Mix(p, k, line * 0.85f);
    }, 3));
}

QImage Strokes(uint32_t bg, std::initializer_list<uint32_t> colours, uint32_t seed, int n, float width)
{
    std::vector<uint32_t> cols(colours);
    const Scatter sc(seed, n, 6);
    return PaintItems(bg, n, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N);
        const float a = sc.Range(i, 2, -0.6f, 0.6f), len = sc.Range(i, 3, 8, 16);
        QPen pen(Q(cols[int(sc(i, 4) * cols.size()) % cols.size()], 220), width * sc.Range(i, 5, 0.7f, 1.2f),
                 Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        QPainterPath s;
        s.moveTo(x, y);
        // The control point is raised by 2 pixels, which lifts the middle of the stroke 1 pixel
        // above its straight chord and gives it a slight arch.
        s.quadTo(x + len * 0.5f * std::cos(a) , y + len * 0.5f * std::sin(a) - 2, x + len * std::cos(a), y + len * std::sin(a));
        p.drawPath(s);
    });
}

QImage Spray(uint32_t wall, std::initializer_list<uint32_t> colours, uint32_t seed)
{
    std::vector<uint32_t> cols(colours);
    QImage base = ToImage(Render([&](float x, float y) {
        return Add(Hex(wall), (Fbm(x, y, 8, 2, seed) - 0.5f) * 0.15f);
    }));
    const int n = 6;
    // The wall noise uses seed itself, so the spots take seed + 1 to draw from a different
    // sequence.
    const Scatter sc(seed + 1, n, 4);
    return PaintItems(base, n, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), rr = sc.Range(i, 2, 4, 8);
        const QColor c = Q(cols[int(sc(i, 3) * cols.size()) % cols.size()]);
        QRadialGradient g(QPointF(x, y), rr);
        QColor c0 = c, c1 = c;
        // Both stops share one colour and differ only in alpha. The spot stays nearly opaque out
        // to 55 percent of its radius and then fades to nothing, so no hard rim appears.
        c0.setAlpha(230);
        c1.setAlpha(0);
        g.setColorAt(0, c0);
        g.setColorAt(0.55, c0);
        g.setColorAt(1, c1);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), rr, rr);
    });
}

QImage Kaleidoscope(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        // fold into one eighth of a 20 x 20 cell
        float u = std::fabs(WrapDiff(x, 20)), v = std::fabs(WrapDiff(y, 20));
        if (v > u)
            std::swap(u, v);
        // The hash has constant arguments, so it is one phase for the whole picture: the seed
        // alters only the circular wave, not the other two.
        const float a = std::sin(u * 0.6f) + std::sin(v * 0.9f + u * 0.3f) + std::sin(std::hypot(u, v) * 0.8f + Hash01(1, 2, seed) * 6);
        return r.At(Frac(a / 3 + 0.5f));
    }, 3));
}

QImage Glitch(uint32_t seed)
{
    const Ramp r({0x101018, 0x2AE8E8, 0xE82AB8, 0xF2F2F2, 0x2A2AE8, 0x101018});
    return ToImage(Render([&](float fx, float fy) {
        const int y = int(fy);
        const int band = y / 2;
        // About three in ten of the two-row bands slide sideways by 0 to 9 whole pixels. The
        // others stay put.
        const float shift = (Hash01(band, 0, seed) < 0.3f) ? std::floor(Hash01(band, 1, seed) * 10) : 0.f;
        const float x = WrapF(fx + shift, N);
        const int block = int(x / 5);
        // Blocks are 5 pixels wide and, through band / 2, four rows high. Each block spans two
        // bands that shift separately, so its halves can be torn apart. Rows 4 to 7, for example,
        // are bands 2 and 3 but share block row 1.
        const float v = Hash01(block, band / 2, seed + 2);
        // Just over half of the blocks fall back to the dark start of the ramp, which leaves the
        // coloured ones as scattered fragments.
        RGB c = r.At(v < 0.55f ? 0 : v);
        if (y % 2 == 1)
            c = Scale(c, 0.8f);
        return c;
    }));
}

// ---- Materials -----------------------------------------------------------------------

QImage Cork(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, 14, seed, 1.0f);
        RGB col = Mix(Hex(0xC8935A), Hex(0xA8703A), Hash01(c.id, 1, seed));
        // Pits are small discs around the cell's point, present in about a third of the cells. The
        // per-pixel grain is added afterwards, so it roughens the pits as well.
        if (c.f1 < 0.9f && Hash01(c.id, 2, seed) < 0.35f)
            col = Hex(0x5A3418);
        col = Add(col, (Hash01(int(x), int(y), seed + 3) - 0.5f) * 0.1f);
        return col;
    }, 2));
}

QImage Holes(uint32_t base, uint32_t hole, int n, float size, uint32_t seed, float shading)
{
    const RGB b = Hex(base), h = Hex(hole);
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, n, seed, 0.9f);
        // Hole radii spread from half to one and a half times size, so size = 1.6 gives 0.8 to 2.4
        // pixels.
        const float sz = size * (0.5f + Hash01(c.id, 1, seed));
        RGB col = Scale(b, 0.92f + 0.16f * Fbm(x, y, 4, 2, seed + 1));
        if (c.f1 < sz) {
            // the hole's far wall is lit, its near wall in shadow
            const float wall = (c.dx + c.dy) / sz;
            col = Mix(h, Scale(b, 1.0f + 0.2f * wall), Clamp01(0.5f + shading * wall));
        }
        return col;
    }, 3));
}

QImage Tatami(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        // rush stalks run across; the weave's warp threads make faint vertical lines
        const float stalk = 0.5f + 0.5f * std::sin(2 * PI * y * 10 / N);
        RGB c = Mix(Hex(0xA8B060), Hex(0xC8C47A), stalk);
        c = Mix(c, Hex(0x8A9450), Fbm(x, y, 2, 40, 2, seed) * 0.5f);
        if (WrapF(x, 8) < 0.7f)
            c = Scale(c, 0.82f);
        return c;
    }, 3));
}

// Scatters round-capped straight strokes of 8 to 18 pixels over a plain ground. maxAngle is in
// radians: 0.25 keeps the stalks almost parallel, while 3.2, just over half a turn either way,
// lets them point in all directions.
QImage StrawStrokes(const Ramp& r, uint32_t bg, uint32_t seed, int n, float maxAngle)
{
    const Scatter sc(seed, n, 5);
    return PaintItems(bg, n, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N);
        const float a = sc.Range(i, 2, -maxAngle, maxAngle), len = sc.Range(i, 3, 8, 18);
        const RGB c = r.At(sc(i, 4));
        p.setPen(QPen(QColor::fromRgbF(c.r, c.g, c.b), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + len * std::cos(a), y + len * std::sin(a)));
    });
}

QImage Beans(uint32_t seed)
{
    const int n = 14;
    const Scatter sc(seed, n, 3);
    return PaintItems(0x3A2214, n, [&](QPainter& p, int i) {
        // Moving before rotating turns each bean about its own centre. The other way round, the
        // rotation would swing its position about the origin. All shapes below are in the bean's
        // own coordinates, so the highlight turns with it.
        p.translate(sc.Range(i, 0, 0, N), sc.Range(i, 1, 0, N));
        p.rotate(sc(i, 2) * 180);
        QRadialGradient g(QPointF(-1.2, -1.2), 5);
        g.setColorAt(0, Q(0x9A5A2E));
        g.setColorAt(1, Q(0x4A2612));
        p.setPen(QPen(Q(0x24140A), 0.5));
        p.setBrush(g);
        p.drawEllipse(QPointF(0, 0), 4.2, 3);
        p.setPen(QPen(Q(0x24140A), 0.8));
        QPainterPath crease;
        crease.moveTo(-3.6, 0.2);
        crease.cubicTo(-1, -1, 1, 1, 3.6, -0.2);
        p.drawPath(crease);
    });
}

QImage Pyramids(uint32_t base, int step)
{
    const RGB b = Hex(base);
    // Height falls with the larger of the two distances, which gives square contours and four flat
    // faces per cell, so each face gets one even tone from Shade. With step = 10 the tip is 5 *
    // 1.2 = 6 high, and at distances 3 and 1 the height is 2.4.
    auto h = [&](float x, float y) {
        const float u = std::fabs(WrapDiff(x, float(step))), v = std::fabs(WrapDiff(y, float(step)));
        return (step / 2.f - std::max(u, v)) * 1.2f;
    };
    return ToImage(Render([&](float x, float y) { return Scale(b, 0.4f + 0.9f * Shade(h, x, y, 1.0f)); }, 3));
}

QImage Bumpy(uint32_t base, int period, float strength, uint32_t seed)
{
    const RGB b = Hex(base);
    // The noise is stretched by 6 to give Shade a usable slope. period sets how fine the bumps are
    // and strength how hard they are lit, so the carpet, sandpaper and stucco differ only in these
    // and in colour.
    auto h = [&](float x, float y) { return Fbm(x, y, period, 3, seed) * 6; };
    return ToImage(Render([&](float x, float y) { return Scale(b, 0.5f + 0.6f * Shade(h, x, y, strength)); }, 2));
}

QImage Sudare(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(y, 4) / 4;
        RGB c = Mix(Hex(0xB89A5A), Hex(0xE0C88A), std::sin(PI * u));
        c = Mix(c, Hex(0x8A6A34), Fbm(x, y, 1, 10, 2, seed) * 0.35f);
        // The dark gap takes the first 0.12 of each 4-pixel slat, about half a pixel. The threads
        // are tested after it so that they run unbroken over slats and gaps.
        if (u < 0.12f)
            c = Scale(c, 0.5f);
        if (std::fabs(WrapDiff(x - 10, 20)) < 0.7f)
            c = Hex(0x5A3A1E); // binding thread
        return c;
    }, 3));
}

QImage RattanCane()
{
    return Paint(0x3A2614, [](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        // Within one pass the diagonals cover the straight strands, but the next pass lays its
        // straight strands over these diagonals. This mix of over and under suggests weaving, and
        // splitting the loop in two would lose it.
        for (int k = -1; k < 5; ++k) {
            const float o = k * 10.f;
            QPen pen(Q(0xE8CE94), 2.2, Qt::SolidLine, Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(o + 2.5, 0), QPointF(o + 2.5, N));
            p.drawLine(QPointF(0, o + 2.5), QPointF(N, o + 2.5));
            pen.setColor(Q(0xD8B878));
            p.setPen(pen);
            p.drawLine(QPointF(o, 0), QPointF(o + N, N));
            p.drawLine(QPointF(o + N, 0), QPointF(o, N));
        }
    });
}

// ---- Technical -----------------------------------------------------------------------

QImage Circuit(uint32_t board, uint32_t trace, uint32_t pad, uint32_t seed)
{
    QImage base = ToImage(Render([&](float x, float y) {
        return Add(Hex(board), (Fbm(x, y, 4, 2, seed) - 0.5f) * 0.05f);
    }));
    // traces on a 5-pixel grid: a straight run with one 45-degree bend, a pad at each end
    const int n = 9;
    const Scatter sc(seed + 1, n, 5);
    return PaintItems(base, n, [&](QPainter& p, int i) {
        // Start points fall on cell centres: a draw of 0.6 gives floor(4.8) * 5 + 2.5 = 22.5. Runs
        // of 5 to 15 and bends of 5 or 10 are multiples of 5 too, so corners and pads stay on the
        // same grid and traces can line up.
        const float x = std::floor(sc(i, 0) * 8) * 5 + 2.5f, y = std::floor(sc(i, 1) * 8) * 5 + 2.5f;
        const float run = (1 + std::floor(sc(i, 2) * 3)) * 5, bend = (1 + std::floor(sc(i, 3) * 2)) * 5;
        const bool vertical = sc(i, 4) < 0.5f;
        QPainterPath path;
        path.moveTo(x, y);
        QPointF a = vertical ? QPointF(x, y + run) : QPointF(x + run, y);
        // Equal steps in x and y make the bend exactly 45 degrees, and it leads down and to the
        // right whichever way the run went.
        QPointF b = a + QPointF(bend, bend);
        path.lineTo(a);
        path.lineTo(b);
        p.setPen(QPen(Q(trace), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(pad));
        p.drawEllipse(QPointF(x, y), 1.6, 1.6);
        p.drawEllipse(b, 1.6, 1.6);
        // The far pad gets a dot in the board colour, which looks like a drilled hole. It must
        // follow the pad, as the pads must follow the trace, or it would be covered.
        p.setBrush(Q(board));
        p.drawEllipse(b, 0.6, 0.6);
    });
}

QImage CarbonWeave(uint32_t dark, uint32_t light)
{
    const RGB d = Hex(dark), l = Hex(light);
    return ToImage(Render([&](float x, float y) {
        // 2/2 twill of 4-pixel tows: each tow shaded across its width
        const int cx = int(x / 4), cy = int(y / 4);
        // Two cells in four along a row show the warp, and the pair moves over by one cell with
        // each row, which draws the twill's diagonal.
        const bool warp = Wrap(cx + cy, 4) < 2;
        const float u = WrapF(x, 4) / 4, v = WrapF(y, 4) / 4;
        const float across = warp ? u : v;
        const float sheen = std::sin(PI * across);
        // Warp tows reach twice the brightness of weft tows, 0.9 against 0.45, as if light struck
        // them from one side. Without this difference the diagonal would hardly show.
        return Mix(d, l, warp ? sheen * 0.9f : sheen * 0.45f);
    }, 3));
}

QImage Led(uint32_t seed, uint32_t on, uint32_t off)
{
    const RGB cOn = Hex(on), cOff = Hex(off);
    return ToImage(Render([&](float x, float y) {
        const int cx = int(x / 4), cy = int(y / 4);
        const float u = WrapF(x, 4) - 2, v = WrapF(y, 4) - 2;
        const float d = std::sqrt(u * u + v * v);
        // lit pixels spell a wavy band
        const bool lit = std::fabs(cy - (4.5f + 3 * std::sin(2 * PI * cx / 10))) < 1.5f || Hash01(cx, cy, seed) < 0.08f;
        const RGB c = lit ? cOn : cOff;
        // Outside the round dot the cell keeps a dim version of its own colour, so lit cells seem
        // to glow into their surroundings.
        return d < 1.4f ? c : Scale(c, lit ? 0.25f : 0.3f) ;
    }, 3));
}

QImage Scanlines(uint32_t seed)
{
    const Ramp r({0x1A3A6A, 0x3A8AB8, 0xE87A3A, 0xF2D24A});
    return ToImage(Render([&](float fx, float fy) {
        RGB c = r.At(Fbm(fx, fy, 2, 3, seed));
        const int y = int(fy);
        if (y % 2 == 1)
            c = Scale(c, 0.45f);
        // the phosphor stripes of each pixel
        const int x = int(fx) % 3;
        // Each column raises one channel by a tenth and cuts the other two by a fifth. Three
        // columns together show all channels at an average gain of 0.9.
        c = {c.r * (x == 0 ? 1.1f : 0.8f), c.g * (x == 1 ? 1.1f : 0.8f), c.b * (x == 2 ? 1.1f : 0.8f)};
        return c;
    }));
}

QImage Invaders()
{
    static const char* sprite[8] = {
        "..X..X..",
        "...XX...",
        "..XXXX..",
        ".XX..XX.",
        "XXXXXXXX",
        "X.XXXX.X",
        "X.X..X.X",
        "...XX...",
    };
    return ToImage(Render([&](float fx, float fy) {
        const int x = int(fx), y = int(fy);
        // Subtracting 1 leaves a one-pixel margin around the 8 x 8 sprite in its 10 x 10 cell, so
        // cx and cy run from -1 to 8. The range checks below must come before the sprite lookup,
        // which would otherwise read outside the array.
        const int cx = Wrap(x, 10) - 1, cy = Wrap(y, 10) - 1;
        const int row = y / 10, col = x / 10;
        const uint32_t cols[] = {0x4AE84A, 0xE84AE8, 0x4AE8E8, 0xE8E84A};
        // At pixel (13, 11) cx is 2 and cy is 0, an X in the top line of the sprite. Row and col
        // are both 1, so colour 2 is used, and neighbouring sprites differ in colour.
        if (cx >= 0 && cx < 8 && cy >= 0 && cy < 8 && sprite[cy][cx] == 'X')
            return Hex(cols[(row + col) % 4]);
        return Hex(0x0A0A14);
    }));
}

QImage SolarPanel()
{
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, 10), v = WrapF(y, 10);
        if (u < 0.8f || v < 0.8f)
            return Hex(0xC8CCD4);
        RGB c = Mix(Hex(0x102A5A), Hex(0x1E4A8A), (u + v) / 20);
        if (std::fabs(u - 5) < 0.25f)
            c = Hex(0x8A9AB8); // bus bar
        // The thin contact lines are blended at half strength after the bus bar, so where they
        // cross it the two colours mix.
        if (std::fabs(v - 3.3f) < 0.2f || std::fabs(v - 6.6f) < 0.2f)
            c = Mix(c, Hex(0x6A7A98), 0.5f);
        return c;
    }, 3));
}

QImage Tread()
{
    auto h = [](float x, float y) {
        const float u = WrapDiff(x, 20);
        // Shifting y by the distance from the nearest multiple of 20 bends level grooves into a
        // zigzag. Both sides of that line use the same distance, so the arms meet there and again
        // 10 pixels away. Each 10-pixel period has 4 pixels of groove and 6 of block.
        const float chevron = WrapF(y + std::fabs(u) * 0.8f, 10);
        return chevron < 4 ? 0.f : 2.f;
    };
    return ToImage(Render([&](float x, float y) {
        const float s = Shade(h, x, y, 0.8f);
        // Height has only two levels, so Shade sees a slope only at the edges and gives flat floor
        // and flat block the same tone. The extra 0.55 factor is what makes the grooves look deep.
        return Scale(Hex(0x3A3A3C), 0.55f + 0.7f * s * (h(x, y) > 0 ? 1.0f : 0.55f));
    }, 3));
}

QImage Grating()
{
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, 5), v = WrapF(y, 20);
        // This test comes first so that cross bars run unbroken over the bearing bars where they
        // meet.
        if (v < 1.5f)
            return Hex(0x8A9098);         // cross bar
        if (u < 1.6f)
            return Scale(Hex(0xA8AEB6), 0.9f + 0.2f * (u / 1.6f)); // bearing bar
        return Hex(0x141618);
    }, 3));
}

QImage Craters(uint32_t seed)
{
    const int n = 7;
    const Scatter sc(seed, n, 3);
    auto h = [&](float x, float y) {
        float z = Fbm(x, y, 4, 3, seed) * 2;
        for (int i = 0; i < n; ++i) {
            const float cx = sc.Range(i, 0, 0, N), cy = sc.Range(i, 1, 0, N), r = sc.Range(i, 2, 2, 7);
            // WrapDiff measures the distance around the tile, so a crater near one edge carries on
            // at the opposite one. Dividing by r puts the rim at d = 1 for every size.
            const float d = std::hypot(WrapDiff(x - cx), WrapDiff(y - cy)) / r;
            if (d < 1)
                z -= (1 - d * d) * r * 0.5f;
            else if (d < 1.4f)
                z += (1.4f - d) * r * 0.4f;
        }
        return z;
    };
    return ToImage(Render([&](float x, float y) {
        return Scale(Hex(0xA8A6A2), 0.35f + 0.8f * Shade(h, x, y, 1.0f));
    }, 2));
}

QImage GasGiant(uint32_t seed)
{
    const Ramp r({0xE8D2B0, 0xC89A6A, 0xF2E6D2, 0xB87A4A, 0xE0C49A, 0x9A6A48, 0xE8D2B0});
    return ToImage(Render([&](float x, float y) {
        // The ramp passes exactly three times down the tile, and the sine makes two whole waves
        // across it, so both directions tile. The noise sits inside the sine, so it distorts the
        // waves but can never move a band by more than 0.12 of a cycle.
        const float v = Frac(3 * y / N + 0.12f * std::sin(2 * PI * (x / N * 2 + Fbm(x, y, 2, 3, seed) * 2)));
        return r.At(v);
    }, 2));
}

QImage CodeRain(uint32_t seed)
{
    return ToImage(Render([&](float fx, float fy) {
        const int x = int(fx), y = int(fy);
        const int col = x / 4;
        const int gx = x % 4, gy = y % 5;
        // glyph cells of 4 x 5 pixels with 3 x 4 random strokes
        const bool glyph = gx < 3 && gy < 4 && Hash01(x, y / 5 * 7 + gy, seed) < 0.55f;
        // Brightness grows down the column and drops to 0 where Frac wraps, which forms a bright
        // head with its tail above. The column hash moves that point so the streams are out of
        // step, and a full tile height adds exactly 1, so they also tile.
        const float head = Frac(Hash01(col, 0, seed) + y / float(N));
        // Cubing shortens the tail: halfway along it the brightness is only 0.125, and at 0.9 it
        // is about 0.73.
        const float bright = std::pow(head, 3.f);
        if (!glyph)
            return Hex(0x020A04);
        return Mix(Hex(0x0A3A14), Hex(0x9AF8A8), bright);
    }));
}

QImage HeatSink()
{
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, 5) / 5;
        // An exponent below 1 widens the highlight, lifting a sine of 0.5 to about 0.66, so a fin
        // looks flat-topped rather than round. The last 15 percent of each period is then
        // overwritten as the gap.
        RGB c = Mix(Hex(0x4A5058), Hex(0xD8DEE4), std::pow(std::sin(PI * u), 0.6f));
        if (u > 0.85f)
            c = Hex(0x22262A);
        return Add(c, 0.03f * std::sin(2 * PI * y / N * 6));
    }, 3));
}

QImage Wireframe(uint32_t seed)
{
    auto h = [&](float x, float y) { return Fbm(x, y, 2, 2, seed) * 8 - 4; };
    return ToImage(Render([&](float x, float y) {
        // grid lines displaced by the height field, as seen from above at a slant
        const float yy = WrapF(y + h(x, y), N);
        const float d = std::min(std::fabs(WrapDiff(x, 5)), std::fabs(WrapDiff(yy, 5)));
        const RGB bg = Mix(Hex(0x12061E), Hex(0x2A0A3A), y / N);
        return Mix(bg, Hex(0xE85AF2), 1 - Smooth(0.2f, 0.8f, d));
    }, 3));
}

QImage DataBlocks(uint32_t seed)
{
    return ToImage(Render([&](float fx, float fy) {
        const int x = int(fx), y = int(fy);
        const int mx = x / 4, my = y / 4;
        // a finder square in one corner of every 20 x 20 block
        const int bx = Wrap(x, 20), by = Wrap(y, 20);
        if (bx < 7 && by < 7) {
            // The larger of the two offsets numbers square rings around the centre of the 7 x 7
            // mark. Ring 3 is the dark frame, ring 2 the light gap, and rings 0 and 1 the dark 3 x
            // 3 core.
            const int ring = std::max(std::abs(bx - 3), std::abs(by - 3));
            return (ring == 3 || ring <= 1) ? Hex(0x111111) : Hex(0xF8F8F8);
        }
        // Outside the marks, dark or light is chosen once for each 4 x 4 pixel module, with even
        // odds.
        return Hash01(mx, my, seed) < 0.5f ? Hex(0x111111) : Hex(0xF8F8F8);
    }));
}

} // namespace

// Returns twenty tiles whose place in the row is simply the order of the calls, so inserting one
// moves all those after it. The other three row functions work the same way.
Row Shiny()
{
    Row r;
    r.push_back(Glitter(Ramp({0x5A3A0A, 0xA87A1E, 0xE8C04A, 0xFFF4C0}), 1, 0.05f));                  // gold glitter
    r.push_back(Glitter(Ramp({0x4A4E54, 0x9AA0A8, 0xD8DEE4, 0xFFFFFF}), 2, 0.05f));                  // silver glitter
    r.push_back(Glitter(Ramp({0x6A1A3A, 0xC84A7A, 0xF29AC0, 0xFFF0F8}), 3, 0.05f));                  // pink glitter
    r.push_back(Sequins(Ramp({0x1A0A2A, 0x6A2A9A, 0xB06AE8, 0xE8C8F8}), 4));                         // sequins
    r.push_back(Sheen(Ramp({0xF2A8C8, 0xF2E8A8, 0xA8F2C8, 0xA8D8F2, 0xD0A8F2, 0xF2A8C8}), 1, 1, 0.8f, 5)); // holographic
    r.push_back(Sheen(Ramp({0xF0F4F8, 0xB8E8F0, 0xF8D8E8, 0xE0F8D0, 0xF0F4F8}), 0, 1, 2.5f, 6));     // opal
    r.push_back(Sheen(Ramp({0xF8F4F0, 0xF2E6E8, 0xE8EEF6, 0xF8F4F0}), 1, 0, 1.2f, 7));               // pearl
    r.push_back(NeonGrid(0x0A0414, 0xF03AC8, 10));                                                   // neon grid
    r.push_back(MetalBand(Ramp({0xF8E8A0, 0xE0B040, 0x8A5A10}), 2, 8));                              // gold bars
    r.push_back(MetalBand(Ramp({0xFFFFFF, 0xB8BEC6, 0x5A6068}), 2, 9));                              // silver bars
    r.push_back(MetalBand(Ramp({0xFBE0D8, 0xE0A090, 0x9A5A4A}), 1, 10));                             // rose gold
    r.push_back(Glossy(0xD8202E, 11));                                                               // candy
    r.push_back(Sheen(Ramp({0xBCDDEA, 0xE8F6FA, 0xA8CCDC, 0xFFFFFF, 0xBCDDEA}), 1, 1, 0.2f, 12));    // glass
    r.push_back(Facets(Ramp({0x6A8AA8, 0xC8DCEC, 0xF4FAFF}), 4, 13, false));                         // crystal
    r.push_back(Facets(Ramp({0x3A0210, 0xA0102A, 0xF04A6A}), 4, 14, true));                          // ruby
    r.push_back(Facets(Ramp({0x06124A, 0x1A3AA8, 0x5A8AF0}), 4, 15, true));                          // sapphire
    r.push_back(Facets(Ramp({0x02301A, 0x0E8A4A, 0x5AE09A}), 4, 16, true));                          // emerald
    r.push_back(Facets(Ramp({0x2A0A3A, 0x7A2AA8, 0xC88AF0}), 4, 17, true));                          // amethyst
    r.push_back(Facets(Ramp({0xA8B8C8, 0xE8F0F8, 0xFFFFFF}), 6, 18, true));                          // diamond
    r.push_back(Sheen(Ramp({0x1A5A6A, 0x3AA89A, 0x8A6AC8, 0xE8A8C8, 0x3AA89A, 0x1A5A6A}), 2, 1, 3.0f, 19)); // abalone
    return r;
}

Row Abstract()
{
    Row r;
    r.push_back(Camo({0x6B7A3A, 0x3E4A24, 0x7A5A34, 0x1E1E14}, 2, 1));                                // woodland
    r.push_back(Camo({0xD8C090, 0xB89A68, 0x8A6E48, 0xE8D8B0}, 2, 2));                                // desert
    r.push_back(Camo({0x8A8E92, 0x5A5E62, 0xC8CACC, 0x2A2C2E}, 2, 3));                                // urban
    r.push_back(Camo({0xF2F4F6, 0xC8CCD2, 0x8A9098, 0xE0E4E8}, 2, 4));                                // snow
    r.push_back(Camo({0x7A8A5A, 0x4A5A34, 0x9A8A6A, 0x2A3220}, 4, 5, 2));                             // digital
    r.push_back(Camo({0x2A4A7A, 0x1A2A4A, 0x4A6A9A, 0x0E1628}, 2, 6));                                // navy
    r.push_back(Plasma(Ramp({0x1A0A4A, 0xE82A8A, 0xF2C02A, 0x2AC8E8, 0x1A0A4A}), 7));                // plasma
    r.push_back(TieDye(Ramp({0xE83A8A, 0xF2A02A, 0xF2E82A, 0x3AC85A, 0x2A8AE8, 0x8A3AE8, 0xE83A8A}), 8)); // tie-dye
    r.push_back(Splatter(0xFFFFFF, {0xE8302E, 0x2A6AE8, 0xF2C02A, 0x1E1E1E}, 9));                      // splatter
    r.push_back(Watercolour(Ramp({0x8AB8E8, 0xE89AB8, 0xF2D88A, 0x9AD8B8, 0x8AB8E8}), 10));            // watercolour
    r.push_back(Terrazzo(0xF0EAE0, {0xE8703A, 0x2A6A8A, 0x3A3A3A, 0xE8C04A, 0x9AB8A8}, 11));           // terrazzo
    r.push_back(Cells(Ramp({0x9AC4B0, 0xA8D0BC}), 0x4A6A5A, 4, 0.5f, 12, true));                       // crackle glaze
    r.push_back(Cells(Ramp({0xD81E2E, 0x1E5AC8, 0xF2C01E, 0x1E9A4A, 0x8A2AC8, 0xE86A1E}), 0x141414, 3, 1.2f, 13, true)); // stained glass
    r.push_back(Plasma(Ramp({0x1E3A6A, 0xF2E6C8, 0xB82A2A, 0xF2E6C8, 0x1E3A6A}), 14));               // marbled paper
    r.push_back(Suminagashi(0xF4EEE0, 0x1A1E2A, 15));                                                 // suminagashi
    r.push_back(Strokes(0xF6F0E4, {0x2A5AA8, 0xE8A02A, 0xD8302E, 0x3A9A5A}, 16, 12, 3.2f));          // brush strokes
    r.push_back(Spray(0x4A4A4E, {0xF23A8A, 0x3AE8E8, 0xF2E83A, 0x8AF23A}, 17));                       // spray paint
    r.push_back(Kaleidoscope(Ramp({0x2A0A5A, 0x1AC8C8, 0xF2F2F2, 0xE8402A, 0xF2C02A, 0x2A0A5A}), 18)); // kaleidoscope
    r.push_back(Glitch(19));                                                                          // glitch
    r.push_back(Plasma(Ramp({0xF8D8E8, 0xD8E8F8, 0xE8F8D8, 0xF8F0D0, 0xF8D8E8}), 20));               // pastel haze
    return r;
}

Row Materials()
{
    Row r;
    r.push_back(Cork(1));                                                                             // cork
    r.push_back(Holes(0xF2D04A, 0x8A6A10, 6, 1.6f, 2, 0.6f));                                        // sponge
    r.push_back(ToImage(Render([](float x, float y) {                                                 // wicker
        const int cx = int(x / 5), cy = int(y / 5);
        const bool over = (cx + cy) % 2 == 0;
        const float u = WrapF(x, 5) / 5, v = WrapF(y, 5) / 5;
        // A strand that runs across is rounded over its height, an upright one over its width. The
        // two alternate like a chessboard, and the upright ones are dimmed below so that they seem
        // to pass underneath.
        const float round = std::sin(PI * (over ? v : u));
        RGB c = Mix(Hex(0x8A5E2A), Hex(0xE0B878), round);
        return Scale(c, over ? 1.0f : 0.8f);
    }, 3)));
    r.push_back(RattanCane());                                                                        // rattan cane
    r.push_back(Tatami(5));                                                                           // tatami
    r.push_back(StrawStrokes(Ramp({0xC8A040, 0xE8D080, 0xA88028}), 0xB89030, 6, 40, 0.25f));          // straw
    r.push_back(StrawStrokes(Ramp({0xA8A048, 0xD8C878, 0x8A7A30, 0xC8B060}), 0x7A6A28, 7, 55, 3.2f)); // hay
    r.push_back(ToImage(Render([](float x, float y) {                                                 // honeycomb
        const float w = 10, h = 10;
        // offset rows of hexagonal cells with wax walls
        const int row = int(std::floor(y / h + 0.5f));
        (void)row;
        float best = 1e9f, second = 1e9f;
        // The indices start at -1 so that samples near the top and left edges also see the cell
        // centres just outside the tile. Without these, the walls there would be drawn in the
        // wrong place.
        for (int r = -1; r <= 5; ++r)
            for (int c = -1; c <= 5; ++c) {
                // Wrap is needed rather than r % 2, which is -1 for r = -1 in C++ and would leave
                // that row without its half-cell shift.
                const float cx = c * w + ((Wrap(r, 2) == 1) ? w / 2 : 0), cy = r * h;
                const float d = std::hypot(x - cx, y - cy);
                if (d < best) {
                    // The old best must be handed down before it is overwritten, because the wall
                    // test needs the two smallest distances. Their difference is zero exactly on
                    // the border between two cells.
                    second = best;
                    best = d;
                } else if (d < second) {
                    second = d;
                }
            }
        const float edge = second - best;
        if (edge < 1.0f)
            return Hex(0xC8820A);
        return Mix(Hex(0xF8C03A), Hex(0xE8900A), Clamp01(best / 6));
    }, 3)));
    r.push_back(Holes(0xE8706A, 0x8A2A2A, 7, 1.4f, 9, 0.5f));                                        // coral
    r.push_back(Beans(10));                                                                           // coffee beans
    r.push_back(ToImage(Render([](float x, float y) {                                                 // chocolate
        const float u = WrapF(x, 10), v = WrapF(y, 10);
        const float e = std::min({u, 10 - u, v, 10 - v});
        RGB c = Hex(0x5A3220);
        if (e < 1.5f)
            c = (u < 1.5f || v < 1.5f) ? Hex(0x7A4A30) : Hex(0x3A1E12);
        if (e < 0.4f)
            c = Hex(0x2A140A);
        return c;
    }, 3)));
    r.push_back(Holes(0xF2C84A, 0xC8901E, 3, 3.2f, 12, 0.8f));                                       // cheese
    r.push_back(Bumpy(0x8A2A3A, 10, 0.6f, 13));                                                       // carpet
    r.push_back(ToImage(Render([](float x, float y) {                                                 // rubber mat
        const float u = WrapDiff(x, 10), v = WrapDiff(y, 10);
        const float d = std::hypot(u, v);
        RGB c = Hex(0x2A2A2C);
        if (d < 3)
            c = Scale(Hex(0x3A3A3E), 1.0f + 0.25f * (-u - v) / 3);
        else if (d < 3.6f)
            c = Scale(Hex(0x2A2A2C), 0.7f);
        return c;
    }, 3)));
    r.push_back(Bumpy(0xA89A7A, 20, 2.0f, 14));                                                       // sandpaper
    r.push_back(Pyramids(0x4A4E56, 10));                                                              // acoustic foam
    r.push_back(ToImage(Render([](float x, float y) {                                                 // jute
        const int cx = int(x / 3), cy = int(y / 3);
        const bool over = (cx + cy) % 2 == 0;
        const float u = WrapF(x, 3) / 3, v = WrapF(y, 3) / 3;
        RGB c = Mix(Hex(0x7A5A30), Hex(0xC8A468), std::sin(PI * (over ? u : v)));
        return Add(c, (Fbm(x, y, 8, 2, 15) - 0.5f) * 0.15f);
    }, 3)));
    r.push_back(StrawStrokes(Ramp({0x5A3A1E, 0x8A5A2E, 0x3A2414}), 0x4A2E18, 16, 70, 3.2f));          // coir
    r.push_back(Sudare(17));                                                                          // bamboo blind
    r.push_back(Bumpy(0xF0EBE0, 4, 1.6f, 18));                                                        // stucco
    return r;
}

Row Tech()
{
    Row r;
    r.push_back(Circuit(0x0E4A2A, 0x3AB86A, 0xE8C04A, 1));                                           // green circuit
    r.push_back(Circuit(0x0E2A5A, 0x4A9AE8, 0xD8DEE4, 2));                                           // blue circuit
    r.push_back(CarbonWeave(0x0E0E10, 0x5A5E66));                                                    // carbon fibre
    r.push_back(CarbonWeave(0x8A6A0A, 0xF2D24A));                                                    // aramid
    r.push_back(NeonGrid(0x020A1A, 0x2AD8F8, 8));                                                    // tron grid
    r.push_back(ToImage(Render([](float x, float y) {                                                // hex mesh
        const float w = 8, h = 8;
        float best = 1e9f, second = 1e9f, bdx = 0, bdy = 0;
        for (int r2 = -1; r2 <= 6; ++r2)
            for (int c = -1; c <= 6; ++c) {
                const float cx = c * w + ((Wrap(r2, 2) == 1) ? w / 2 : 0), cy = r2 * h;
                const float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
                if (d < best) {
                    second = best;
                    best = d;
                    // Same search as for the honeycomb, but it also remembers the offset from the
                    // nearest centre, which the wire shading below uses to light one side of each
                    // opening.
                    bdx = dx;
                    bdy = dy;
                } else if (d < second) {
                    second = d;
                }
            }
        const float edge = second - best;
        // A wide gap between the two distances means the sample is well inside an opening. What
        // remains near the borders is the wire.
        if (edge > 1.4f)
            return Scale(Hex(0x0A0C10), 1.0f);
        return Scale(Hex(0xB8C0C8), 0.8f + 0.1f * (-bdx - bdy) / 4);
    }, 3)));
    r.push_back(Led(7, 0xFF3A2A, 0x3A0A08));                                                         // LED matrix
    r.push_back(ToImage(Render([](float x, float y) {                                                // speaker grille
        const float u = WrapDiff(x, 4), v = WrapDiff(y, 4);
        // A second lattice, moved by half the pitch both ways, puts a hole in the middle of every
        // four. Taking the smaller distance merges the two sets.
        const float u2 = WrapDiff(x - 2, 4), v2 = WrapDiff(y - 2, 4);
        const float d = std::min(std::hypot(u, v), std::hypot(u2, v2));
        return d < 1.1f ? Hex(0x050505) : Hex(0x3A3C40);
    }, 4)));
    r.push_back(Scanlines(9));                                                                       // scanlines
    r.push_back(Invaders());                                                                         // pixel sprites
    r.push_back(SolarPanel());                                                                       // solar panel
    r.push_back(Tread());                                                                            // tyre tread
    r.push_back(Grating());                                                                          // floor grating
    r.push_back(Craters(10));                                                                        // moon surface
    r.push_back(GasGiant(11));                                                                       // gas giant
    r.push_back(CodeRain(12));                                                                       // code rain
    r.push_back(ToImage(Render([](float x, float y) {                                                // dot matrix
        // Dots are centred at 2.5 in each 5-pixel cell, and the lit state is hashed from the same
        // cells, so a dot never changes colour halfway across.
        const float d = std::hypot(WrapDiff(x - 2.5f, 5), WrapDiff(y - 2.5f, 5));
        const bool lit = Hash01(int(x / 5), int(y / 5), 20) < 0.6f;
        const RGB c = lit ? Hex(0xF29A1E) : Hex(0x4A2A08);
        return d < 1.6f ? c : Hex(0x1A0E04);
    }, 4)));
    r.push_back(HeatSink());                                                                         // heat sink
    r.push_back(Wireframe(13));                                                                      // wireframe
    r.push_back(DataBlocks(14));                                                                     // data blocks
    return r;
}

} // namespace rows
