// Rows 0..8: wood, marble, stone, paper, cloth, leather, metal, water, sky and nature.
#include "TextureKit.h"
#include "TextureRows.h"

using namespace tk;

namespace rows {

namespace {

// ---- Wood ----------------------------------------------------------------------------

struct WoodSpec {
    // Wood() fills these specs by position, so moving or inserting a field changes the meaning of
    // the values in its initialisers. A new field belongs at the end with a default, as vertical
    // has.
    uint32_t light, dark;
    // A whole number, because the ring phase is y / N * rings: the top and bottom edges then
    // differ by complete rings and the pattern meets itself when the tile repeats.
    int rings;        // growth rings across the tile height
    float turb;       // how much the rings wander
    float contrast;   // ring and grain strength
    // The height should divide the 40-pixel tile evenly, or the last plank is cut short at the
    // edge. 10 gives four planks and 20 gives two.
    int plank;        // plank height (0: one piece)
    uint32_t seed;
    bool vertical = false;
};

// Builds wood per pixel from three layers: dark ring lines that wander with low-frequency noise,
// fine grain along x, and small flecks. Together they choose a point between the light and dark
// colours. Plank seams are mixed in last, so they cut across the finished grain.
QImage MakeWood(const WoodSpec& s)
{
    const RGB light = Hex(s.light), dark = Hex(s.dark);
    return ToImage(Render([&](float x, float y) {
        // Everything below draws the grain along x. Exchanging the coordinates first turns the
        // whole picture, planks and joints included, without a second version of the formulas.
        if (s.vertical)
            std::swap(x, y);
        uint32_t seed = s.seed;
        float xo = x;
        float seam = 0;
        if (s.plank > 0) {
            // Each plank gets its own seed and a sideways shift, so neighbours don't continue each
            // other's grain. With 10-pixel planks, y = 25 gives k = 2, a seed 62 higher, a shift
            // of 34 and a position 5 pixels into the plank.
            const int k = int(y / s.plank);
            seed += 31u * k;
            xo = WrapF(x + 17.f * k, N);
            const float inPlank = y - k * s.plank;
            if (inPlank < 1.f)
                seam = 0.75f;
            // staggered butt joints, one per plank
            const float joint = WrapF(float((k * 23) % N), N);
            // The joint position is k * 23 modulo the tile width, so four planks have joints at 0,
            // 23, 6 and 29. The wrapped difference lets the joint at 0 also darken the pixels at
            // the far right edge. Where a joint meets a plank's top line, the joint's 0.65
            // replaces 0.75.
            if (std::fabs(WrapDiff(x - joint)) < 0.5f)
                seam = 0.65f;
        }
        const float wander = (Fbm(xo, y, 1, 2, 3, seed) - 0.5f) * s.turb;
        const float v = y / N * s.rings + wander;
        const float ring = Frac(v);
        // The ring darkens slowly from 0.45 to 0.9 of its height and fades out again in the last
        // tenth, which gives one soft and one sharp side. Reaching 0 at both ends hides the jump
        // where Frac starts the next ring.
        const float band = Smooth(0.45f, 0.9f, ring) * (1 - Smooth(0.9f, 1.0f, ring));
        const float grain = Fbm(xo, y, 1, 40, 2, seed + 5);
        const float fleck = Perlin(xo, y, 10, 40, seed + 9) * 0.5f + 0.5f;
        // The three weights add up to 1, so contrast sets the darkest value. Zebrawood passes 1.2,
        // which can go beyond 1, and the Clamp01 on the next line is there for that.
        float t = s.contrast * (0.55f * band + 0.3f * grain + 0.15f * fleck);
        RGB c = Mix(light, dark, Clamp01(t));
        c = Mix(c, Scale(dark, 0.45f), seam);
        return c;
    }, 2));
}

// Draws slanted blocks in four columns of 10 pixels, tilting alternately. A block's number and
// column choose its tint and its grain seed, while thin dark lines mark the joints.
QImage Herringbone(uint32_t light, uint32_t dark, uint32_t seed)
{
    // Blocks of 20 x 5 set at right angles in a herringbone; each block its own grain.
    const RGB l = Hex(light), d = Hex(dark);
    return ToImage(Render([&](float x, float y) {
        // Zig-zag column of width 10: blocks tilt right in even columns, left in odd ones.
        const int col = int(x / 10);
        const float lx = x - col * 10;
        // The slant is added to y so that the two directions agree at every column border: at x =
        // 10 both formulas give y + 10, and at x = 20 both give y. The joints therefore meet in a
        // zig-zag without steps.
        const float shifted = (col % 2 == 0) ? y + lx : y + (10 - lx);
        const int blk = int(std::floor(shifted / 10));
        const float along = WrapF(shifted, 10);
        // Four blocks of 10 fill the tile height, so block 4 is block 0 of the next tile and must
        // look the same. At x = 8, y = 35 the shifted position is 43, block 4, which wraps to 0.
        uint32_t sd = seed + 13u * Wrap(blk, 4) + 101u * col;
        const float g = Fbm(lx, along * 4, 4, 2, 2, sd);
        RGB c = Mix(l, d, 0.25f + 0.5f * g + 0.15f * Hash01(Wrap(blk, 4), col, seed));
        if (along < 0.8f || lx < 0.6f)
            c = Scale(c, 0.6f);
        return c;
    }, 3));
}

// Four stalks of 10 pixels stand side by side. The colour ramp, dark at both ends and light in the
// middle, makes each look round, and the darkened outer 6 percent on either side separates it from
// its neighbours.
QImage Bamboo(uint32_t seed)
{
    const Ramp stalk({{0, 0xB9A35A}, {0.5f, 0xE3D38E}, {1, 0xA48E46}});
    return ToImage(Render([&](float x, float y) {
        const int col = int(x / 10);
        const float u = (x - col * 10) / 10;
        // Each stalk has one node per tile, moved by 13 pixels from stalk to stalk: the dark line
        // starts at y = 0, 27, 14 and 1 in the four columns. The first pixel row of a node is
        // strongest and the second half as strong.
        const float node = WrapF(y + col * 13, N);
        RGB c = stalk.At(u);
        c = Mix(c, Hex(0x8C7A3A), 0.3f * Fbm(x, y, 10, 4, 2, seed));
        if (node < 2.f)
            c = Mix(c, Hex(0x6F5F2A), node < 1 ? 0.7f : 0.35f);
        if (u < 0.06f || u > 0.94f)
            c = Scale(c, 0.55f);
        return c;
    }, 2));
}

// ---- Marble and polished stone -------------------------------------------------------

struct MarbleSpec {
    Ramp base;
    uint32_t vein;
    // Both must be whole. One tile to the right adds 2 * PI * kx to the vein phase, so the veins
    // meet at the edge only when kx, and likewise ky, counts complete waves.
    int kx, ky;       // vein direction (whole waves across the tile)
    float turb;
    float veinWidth;  // 0.02 thin .. 0.2 wide
    uint32_t seed;
    // The share of pixels that take speckColor; 0 skips the test. Lapis passes 0.02, which is
    // about 32 of the tile's 1600 pixels.
    float speck = 0;  // speckle amount
    uint32_t speckColor = 0;
};

// Lays two vein systems over a cloudy base colour. Each is a straight wave bent by turbulence, and
// a vein appears where the wave passes through zero. Specks come last, so they also show on top of
// veins.
QImage MakeMarble(const MarbleSpec& s)
{
    const RGB vein = Hex(s.vein);
    return ToImage(Render([&](float x, float y) {
        const float cloud = Fbm(x, y, 2, 4, s.seed);
        RGB c = s.base.At(cloud);
        const float t = Turb(x, y, 2, 3, s.seed + 3);
        const float ph = 2 * PI * (s.kx * x + s.ky * y) / N + s.turb * 5 * t;
        // Halving the phase and dropping the sign gives one zero, and so one vein, per whole wave.
        // It also keeps odd wave counts seamless: a shift of one tile can turn the sine's sign,
        // but not its absolute value.
        const float v = std::fabs(std::sin(ph * 0.5f));
        // The vein is full at the zero and gone at 1.6 times veinWidth, so a width of 0.08 ends at
        // 0.128. Squaring the amount on the next line thins the soft edges further while the
        // centre keeps its strength.
        const float veinAmt = 1 - Smooth(0, s.veinWidth * 1.6f, v);
        c = Mix(c, vein, veinAmt * veinAmt * 0.85f);
        // a second, fainter vein system
        const float t2 = Turb(x, y, 2, 2, s.seed + 11);
        // Using (ky, -kx) sets this system at right angles to the first, and because these are the
        // same whole numbers it wraps just as well. Its strength of 0.3 against 0.85 keeps it in
        // the background.
        const float v2 = std::fabs(std::sin(PI * (s.ky * x - s.kx * y) / N + s.turb * 4 * t2));
        c = Mix(c, vein, (1 - Smooth(0, s.veinWidth, v2)) * 0.3f);
        if (s.speck > 0) {
            const float sp = Hash01(int(x), int(y), s.seed + 99);
            if (sp < s.speck)
                c = Mix(c, Hex(s.speckColor), 0.8f);
        }
        return c;
    }, 2));
}

// Gives each Worley cell one chip colour picked by hashing its id, then pulls it towards the base
// colour by a noisy amount. The list of chips must not be empty, since its size is the divisor of
// the pick.
QImage Granite(uint32_t seed, std::initializer_list<uint32_t> chips, uint32_t base)
{
    std::vector<RGB> cols;
    for (auto c : chips)
        cols.push_back(Hex(c));
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        const Cell cell = Worley(x, y, 13, seed);
        RGB c = cols[Hash(cell.id, 5, seed) % cols.size()];
        const float f = Fbm(x, y, 8, 2, seed + 4);
        c = Mix(c, b, 0.25f + 0.3f * f);
        // int() makes the hash the same across a whole pixel, so a glint covers a full pixel
        // however often that pixel is sampled. About one pixel in twenty is lightened.
        if (Hash01(int(x), int(y), seed + 1) < 0.05f)
            c = Mix(c, Hex(0xFFFFFF), 0.5f);
        return c;
    }, 2));
}

// Runs a sine along the direction (kx, ky), bends it with low-frequency noise and looks the result
// up in the ramp. Since the sine goes up and back, the ramp's ends need not match.
QImage Banded(const Ramp& r, int kx, int ky, float turb, int bands, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 3, seed) - 0.5f;
        const float v = (kx * x + ky * y) / N + turb * w;
        // Dividing by |kx| + |ky| shares the bands between the two directions, and each share must
        // be whole for a seamless tile. Malachite has (1, 2) with 9 bands: 3 across and 6 down.
        // The max avoids a division by zero when both are 0.
        const float t = 0.5f + 0.5f * std::sin(2 * PI * v * bands / std::max(1, std::abs(kx) + std::abs(ky)));
        return r.At(t);
    }, 2));
}

// ---- Stone and earth -----------------------------------------------------------------

QImage Noisy(const Ramp& r, int period, int octaves, uint32_t seed, float grit = 0)
{
    // Smooth noise picks the ramp colour, and grit adds an offset that changes from pixel to
    // pixel. Taking 0.5 off the hash centres the offset, so grit roughens the surface without
    // brightening it: 0.6 moves the value by at most 0.3 either way.
    return ToImage(Render([&](float x, float y) {
        float v = Fbm(x, y, period, octaves, seed);
        if (grit > 0)
            v += grit * (Hash01(int(x), int(y), seed + 3) - 0.5f);
        return r.At(v);
    }));
}

// Draws rounded stones separated by mortar. The gap between the distances to the nearest and
// second nearest cell points is zero on a border and grows inwards, so it serves both as the
// height of the stone and as the mask for the mortar.
QImage Cobbles(int n, const Ramp& stone, uint32_t mortar, uint32_t seed, float bulge = 1)
{
    const RGB m = Hex(mortar);
    auto height = [&](float x, float y) {
        // These Worley arguments must stay the same as in the colour pass below. With a different
        // seed, count or last value the shading would follow other outlines than the mortar.
        const Cell c = Worley(x, y, n, seed, 0.7f);
        const float edge = c.f2 - c.f1;
        // The stone rises from its border to a plateau of height 2. At bulge 1 the plateau starts
        // at a gap of 2.5, at 0.6 already at 1.5 for flat slabs, and at 2.5 only at 6.25, which
        // rounds the stone all over.
        return Smooth(0, 2.5f * bulge, edge) * 2;
    };
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, n, seed, 0.7f);
        const float edge = c.f2 - c.f1;
        // Adding the cell id to the seed gives every stone its own noise, so markings don't run on
        // from one stone into the next.
        RGB col = stone.At(0.3f * Hash01(c.id, 1, seed) + 0.7f * Fbm(x, y, 8, 2, seed + c.id));
        const float sh = Shade(height, x, y, 1.2f);
        col = Scale(col, 0.55f + 0.6f * sh);
        // Mortar goes on after the shading and keeps its plain colour. Up to a gap of 0.4 it is
        // pure mortar, and from there it blends until the stone shows alone at 1.2.
        if (edge < 1.2f)
            col = Mix(m, col, Smooth(0.4f, 1.2f, edge));
        return col;
    }, 2));
}

// Uses the same cell borders as Cobbles but leaves the ground flat and draws the borders in the
// crack colour. That colour may be lighter than the ground, as the lava and ice calls do.
QImage Cracked(const Ramp& ground, uint32_t crack, int n, uint32_t seed, float width)
{
    const RGB cr = Hex(crack);
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, n, seed);
        RGB col = ground.At(0.5f * Fbm(x, y, 4, 3, seed) + 0.5f * Hash01(c.id, 3, seed));
        const float edge = c.f2 - c.f1;
        // Noise varies the crack along its length between 0.6 and 1.4 times the given width; for
        // 1.4 that is about 0.84 to 1.96. The crack colour is solid up to half of that and fades
        // out over the other half.
        const float w = width * (0.6f + 0.8f * Fbm(x, y, 4, 2, seed + 9));
        col = Mix(cr, col, Smooth(w * 0.5f, w, edge));
        return col;
    }, 2));
}

QImage Dunes(const Ramp& sand, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 2, seed) - 0.5f;
        // Three waves fit the tile height and one sideways sway its width. Both are whole counts,
        // so the crests join at the edges.
        const float v = Frac(3 * y / N + 0.8f * w + 0.15f * std::sin(2 * PI * x / N));
        // steep lit face, long shaded face
        const float t = v < 0.3f ? v / 0.3f : 1 - (v - 0.3f) / 0.7f;
        const float grain = Hash01(int(x), int(y), seed) * 0.08f;
        return sand.At(Clamp01(t * 0.9f + grain));
    }, 2));
}

// ---- Paper ---------------------------------------------------------------------------

QImage PaperBase(uint32_t base, float mottle, uint32_t seed, float fibres, uint32_t fibreColor,
                 uint32_t flecks = 0, float fleckAmount = 0)
{
    // Both colours are converted once, outside the pixel callback; the fibre colour f is used only
    // in the painting stage.
    const RGB b = Hex(base), f = Hex(fibreColor);
    Tile t = Render([&](float x, float y) {
        const float m = Fbm(x, y, 4, 4, seed) - 0.5f;
        RGB c = Add(b, m * mottle);
        c = Add(c, (Hash01(int(x), int(y), seed + 1) - 0.5f) * 0.025f);
        if (fleckAmount > 0 && Hash01(int(x), int(y), seed + 7) < fleckAmount)
            c = Mix(c, Hex(flecks), 0.6f);
        return c;
    });
    QImage img = ToImage(t);
    if (fibres > 0) {
        const int n = int(fibres);
        // Four values are kept per fibre: x, y, direction and length. They are looked up by fibre
        // number, so the paint callback needs no running generator and its result depends only on
        // i.
        const Scatter sc(seed + 5, n, 4);
        img = PaintItems(img, n, [&](QPainter& p, int i) {
            const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N);
            const float a = sc.Range(i, 2, 0, 2 * PI), len = sc.Range(i, 3, 4, 12);
            QPainterPath path;
            path.moveTo(x, y);
            // The control point lies halfway along the fibre but turned 0.6 radians aside, which
            // gives each fibre a slight bend instead of a straight stroke.
            path.quadTo(x + len * 0.5f * std::cos(a + 0.6f), y + len * 0.5f * std::sin(a + 0.6f),
                        x + len * std::cos(a), y + len * std::sin(a));
            p.setPen(QPen(QColor::fromRgbF(f.r, f.g, f.b, 0.45f), 0.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        });
    }
    return img;
}

// Draws ruled lines, or single-pixel dots, over fibre-free paper. The step must divide 40, and so
// should step * majorEvery, or the rhythm breaks at the edge: 5 with 2 puts strong lines at 0, 10,
// 20 and 30, and 4 with 5 at 0 and 20.
QImage GridPaper(uint32_t paper, uint32_t line, int step, int majorEvery, bool dots, uint32_t seed)
{
    QImage base = PaperBase(paper, 0.03f, seed, 0, 0);
    return Paint(base, [&](QPainter& p) {
        // Without antialiasing a line stays one crisp pixel wide. The 0.5 added to the line
        // positions below puts them on pixel centres.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int k = 0; k < N; k += step) {
            const bool major = majorEvery > 0 && (k / step) % majorEvery == 0;
            QColor c = Q(line, major ? 230 : 120);
            if (dots) {
                p.setPen(Qt::NoPen);
                p.setBrush(Q(line, 200));
                for (int j = 0; j < N; j += step)
                    p.drawRect(k, j, 1, 1);
            } else {
                p.setPen(QPen(c, 1));
                p.drawLine(QPointF(k + 0.5, 0), QPointF(k + 0.5, N));
                p.drawLine(QPointF(0, k + 0.5), QPointF(N, k + 0.5));
            }
        }
    });
}

QImage LinedPaper(uint32_t seed)
{
    QImage base = PaperBase(0xFBFAF3, 0.03f, seed, 0, 0);
    return Paint(base, [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Q(0x8FB5E0), 1));
        // The lines fall at 9, 19, 29 and 39. The next tile's first line is 10 pixels after the
        // last one here, so the spacing carries on across the edge.
        for (int y = 9; y < N; y += 10)
            p.drawLine(0, y, N, y);
    });
}

QImage Corrugated(uint32_t seed)
{
    const Ramp card({{0, 0x9C7240}, {0.5f, 0xD2A56A}, {1, 0xB3864F}});
    return ToImage(Render([&](float x, float y) {
        // Eight complete waves over 40 pixels make ribs 5 pixels wide. Another count must be whole
        // as well to wrap.
        const float rib = 0.5f + 0.5f * std::sin(2 * PI * x * 8 / N);
        RGB c = card.At(0.7f * rib + 0.3f * Fbm(x, y, 4, 3, seed));
        c = Add(c, (Hash01(int(x), int(y), seed) - 0.5f) * 0.05f);
        return c;
    }, 2));
}

QImage Crumpled(uint32_t base, uint32_t seed)
{
    // The creases come only from lighting this turbulence as a height field; the paper colour
    // itself is constant.
    auto h = [&](float x, float y) { return Turb(x, y, 3, 3, seed) * 2.5f; };
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        return Scale(b, 0.55f + 0.55f * Shade(h, x, y, 2.2f));
    }, 2));
}

// ---- Cloth ---------------------------------------------------------------------------

// Plain weave: warp and weft threads of width `cell` alternately over and under.
QImage Weave(uint32_t warp, uint32_t weft, int cell, float irregular, uint32_t seed, float gap = 0.15f)
{
    const RGB a = Hex(warp), b = Hex(weft);
    return ToImage(Render([&](float x, float y) {
        // A thread crossing is one cell, and the parity of column plus row decides which thread
        // lies on top. The tile must hold an even number of cells, or two equal crossings meet at
        // the edge: widths 2 and 4 give 20 and 10.
        const int cx = int(x / cell), cy = int(y / cell);
        const float u = (x - cx * cell) / cell, v = (y - cy * cell) / cell;
        const bool warpOver = (cx + cy) % 2 == 0;
        // The tint depends on the column alone for warp and on the row alone for weft, so a thread
        // keeps its shade each time it comes back to the top.
        const float jitter = (Hash01(cx, 0, seed) - 0.5f) * irregular;
        const float jitter2 = (Hash01(0, cy, seed + 1) - 0.5f) * irregular;
        RGB c;
        float shade;
        if (warpOver) {
            c = Add(a, jitter);
            shade = std::sin(PI * u); // round across the thread
            // The first sine rounds the thread across its width; this factor lowers it towards the
            // ends of the cell, where it dips under the crossing thread. The later scale runs from
            // 0.62 at the thread's side to 1.07 at its middle.
            shade *= 0.6f + 0.4f * std::sin(PI * v);
        } else {
            c = Add(b, jitter2);
            shade = std::sin(PI * v);
            shade *= 0.6f + 0.4f * std::sin(PI * u);
        }
        c = Scale(c, 0.62f + 0.45f * shade);
        const float edge = std::min({u, 1 - u, v, 1 - v});
        // gap is a fraction of the cell, not pixels: 0.25 with 4-pixel threads darkens one pixel
        // on each side.
        if (edge < gap)
            c = Scale(c, 0.75f);
        c = Add(c, (Fbm(x, y, 8, 2, seed + 3) - 0.5f) * irregular * 0.6f);
        return c;
    }, 3));
}

// Twill: diagonal ribs (denim, khaki, chambray).
QImage Twill(uint32_t warp, uint32_t weft, int step, uint32_t seed, float fade = 0)
{
    const RGB a = Hex(warp), b = Hex(weft);
    return ToImage(Render([&](float x, float y) {
        // x + y is constant along a diagonal, which makes the ribs slant. The step must divide 40
        // so that the diagonals meet at both edges; the calls use 2, 4 and 5.
        const float d = WrapF(x + y, float(step));
        const float rib = std::sin(PI * d / step);
        RGB c = Mix(b, a, Smooth(0.25f, 0.6f, rib));
        c = Scale(c, 0.8f + 0.25f * rib);
        const float streak = Fbm(x, y, 2, 20, 2, seed);
        // Worn, whitish streaks appear where the stretched noise is high. With the default fade of
        // 0 the mix leaves the cloth colour alone.
        c = Mix(c, Hex(0xFFFFFF), fade * Smooth(0.55f, 0.8f, streak));
        c = Add(c, (Hash01(int(x), int(y), seed) - 0.5f) * 0.06f);
        return c;
    }, 3));
}

QImage Felt(uint32_t base, uint32_t seed)
{
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        const float n = Fbm(x, y, 10, 2, seed) - 0.5f;
        const float fuzz = Hash01(int(x), int(y), seed + 2) - 0.5f;
        // Multiplying the base colour keeps its hue. The broad noise changes the brightness by up
        // to 12.5 percent and the pixel fuzz by up to 9 percent either way.
        return Scale(b, 1 + 0.25f * n + 0.18f * fuzz);
    }));
}

QImage Sheen(uint32_t base, uint32_t hi, uint32_t seed, int freq)
{
    const RGB b = Hex(base), h = Hex(hi);
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 1, 3, seed) - 0.5f;
        // freq waves across and one down must be whole to wrap. The cube on the next line narrows
        // the highlights: a half-way value of 0.5 becomes 0.125 while the peak stays at 1.
        const float s = 0.5f + 0.5f * std::sin(2 * PI * ((freq * x + y) / N + 1.2f * w));
        RGB c = Mix(b, h, std::pow(s, 3.f));
        c = Add(c, (Hash01(int(x), int(y), seed) - 0.5f) * 0.02f);
        return c;
    }, 2));
}

QImage Corduroy(uint32_t base, uint32_t seed)
{
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        // Ribs 5 pixels wide fit the tile eight times. Brightness goes from 0.45 in the groove to
        // 1.15 on the crest.
        const float u = WrapF(x, 5) / 5;
        const float rib = std::sin(PI * u);
        RGB c = Scale(b, 0.45f + 0.7f * rib);
        c = Add(c, (Fbm(x, y, 5, 20, 2, seed) - 0.5f) * 0.12f);
        return c;
    }, 3));
}

QImage Knit(uint32_t base, uint32_t seed)
{
    // Rows of V stitches: each stitch two slanted loops.
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        const float sx = WrapF(x, 8), sy = WrapF(y, 8);
        const float half = sx < 4 ? sx : 8 - sx;          // 0 at stitch edge, 4 at middle
        // half grows to the stitch's middle and falls again, so the offset rises to 3.6 pixels and
        // comes back. This mirrored slant makes the two loops form a V; sy wraps at 8, which gives
        // five rows of stitches per tile.
        const float loopY = WrapF(sy - half * 0.9f, 8);    // slanted loop coordinate
        // Each half of the stitch gets its own sine from 0 to 1 and back, so it looks like a
        // separate round strand. The narrow line at sx = 4 is then darkened to part them.
        const float across = std::sin(PI * (sx < 4 ? sx : sx - 4) / 4);
        const float along = std::sin(PI * loopY / 8);
        float l = 0.45f + 0.5f * across * (0.5f + 0.5f * along);
        if (std::fabs(sx - 4) < 0.5f)
            l *= 0.6f;
        RGB c = Scale(b, l + 0.1f);
        c = Add(c, (Fbm(x, y, 10, 2, seed) - 0.5f) * 0.08f);
        return c;
    }, 3));
}

QImage HerringboneCloth(uint32_t a, uint32_t b, uint32_t seed)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const int col = int(x / 8);
        // The ribs change direction from one 8-pixel column to the next. They still meet at the
        // borders because 8 is a multiple of the 4-pixel rib: at x = 8 both formulas reduce to y.
        const float d = (col % 2 == 0) ? WrapF(x + y, 4) : WrapF(y - x, 4);
        const float rib = std::sin(PI * d / 4);
        RGB c = Mix(cb, ca, Smooth(0.3f, 0.7f, rib));
        if (WrapF(x, 8) < 0.6f)
            c = Scale(c, 0.8f);
        c = Add(c, (Hash01(int(x), int(y), seed) - 0.5f) * 0.08f);
        return c;
    }, 3));
}

QImage Terry(uint32_t base, uint32_t seed)
{
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, 16, seed, 0.5f);
        // The distance to the nearest cell point is used directly: a loop is brightest within 0.2
        // of its point and has faded completely at 1.6, leaving darker gaps between loops.
        const float loop = 1 - Smooth(0.2f, 1.6f, c.f1);
        return Scale(b, 0.7f + 0.35f * loop + 0.05f * (Hash01(c.id, 0, seed) - 0.5f));
    }, 2));
}

QImage Mesh(uint32_t bg, uint32_t thread, int step)
{
    QImage img = Paint(bg, [&](QPainter& p) {
        p.setPen(QPen(Q(thread), 1.4));
        // Every line moves N sideways over N down, so it leaves the bottom at the same place in
        // the neighbouring tile as it entered at the top. The step must divide the tile; the
        // caller passes 5.
        for (int k = 0; k < N; k += step) {
            p.drawLine(QPointF(k, 0), QPointF(k + N, N));
            p.drawLine(QPointF(k, 0), QPointF(k - N, N));
        }
    });
    return img;
}

QImage Quilted(uint32_t base, uint32_t stitch, uint32_t seed)
{
    // Pillowed diamonds with stitched seams.
    const RGB b = Hex(base), s = Hex(stitch);
    auto h = [&](float x, float y) {
        // u and v run along the two diagonals with a period of 20. The product of their sines is
        // zero on every seam and highest in the middle of a diamond, which gives the padded shape.
        const float u = WrapF(x + y, 20) / 20, v = WrapF(x - y, 20) / 20;
        return std::sin(PI * u) * std::sin(PI * v) * 4;
    };
    return ToImage(Render([&](float x, float y) {
        RGB c = Scale(b, 0.6f + 0.5f * Shade(h, x, y, 1.2f));
        const float u = WrapF(x + y, 20), v = WrapF(x - y, 20);
        // The seams follow the zero lines of the height above, so stitches sit in the grooves.
        // Testing x modulo 3 breaks the line into dashes, and setting the colour after shading
        // keeps the thread evenly bright.
        const bool seam = (u < 0.9f || v < 0.9f);
        if (seam && WrapF(x, 3) < 1.8f)
            c = s;
        c = Add(c, (Fbm(x, y, 10, 2, seed) - 0.5f) * 0.05f);
        return c;
    }, 3));
}

// ---- Leather and animal skins --------------------------------------------------------

QImage Leather(uint32_t base, float depth, uint32_t seed, int cells = 14)
{
    const RGB b = Hex(base);
    auto h = [&](float x, float y) {
        const Cell c = Worley(x, y, cells, seed);
        return Smooth(0, 1.5f, c.f2 - c.f1) + 0.3f * Fbm(x, y, 4, 2, seed + 1);
    };
    return ToImage(Render([&](float x, float y) {
        RGB c = Mix(b, Scale(b, 0.7f), Fbm(x, y, 3, 3, seed + 2));
        // depth scales the shading around 0.3, so a shade of 0.3 gives a brightness of 0.6 at any
        // depth. Greater values spread light and dark further apart from there.
        return Scale(c, 0.6f + depth * (Shade(h, x, y, 1.6f) - 0.3f));
    }, 2));
}

QImage Scales(const Ramp& r, uint32_t edge, int n, uint32_t seed, float roundness)
{
    const RGB e = Hex(edge);
    auto h = [&](float x, float y) {
        const Cell c = Worley(x, y, n, seed, 0.35f);
        // roundness is the gap at which a scale reaches its full height: 2.5 makes it curve far
        // inwards, and 0.9 leaves a flat top with a narrow rim. The colour pass repeats the same
        // Worley call so that its edge colour follows these outlines.
        return Smooth(0, roundness, c.f2 - c.f1) * 3;
    };
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, n, seed, 0.35f);
        RGB col = r.At(0.6f * Hash01(c.id, 0, seed) + 0.4f * Fbm(x, y, 2, 2, seed));
        col = Scale(col, 0.5f + 0.6f * Shade(h, x, y, 1.3f));
        col = Mix(e, col, Smooth(0.2f, 0.9f, c.f2 - c.f1));
        return col;
    }, 2));
}

// Places one spot around each cell point. Noise shakes the distance for a ragged outline, and a
// hash of the cell id varies the size between 0.7 and 1.3 times the given one: 2.66 to 4.94 for
// leopard's 3.8.
QImage Spots(uint32_t base, uint32_t spot, uint32_t ring, int n, float size, bool rosette, uint32_t seed)
{
    const RGB b = Hex(base), s = Hex(spot), rg = Hex(ring);
    return ToImage(Render([&](float x, float y) {
        RGB c = Mix(b, Scale(b, 0.85f), Fbm(x, y, 4, 2, seed + 3));
        const Cell cell = Worley(x, y, n, seed, 0.8f);
        const float wob = (Fbm(x, y, 8, 2, seed + 5) - 0.5f) * size * 0.8f;
        const float d = cell.f1 + wob;
        const float sz = size * (0.7f + 0.6f * Hash01(cell.id, 9, seed));
        // A rosette has a tinted centre up to 55 percent of its size and a ring outside that, so
        // the smaller radius is tested first. Without rosette the spot is solid and the ring
        // colour plays no part.
        if (rosette) {
            if (d < sz * 0.55f)
                c = Mix(c, s, 0.6f);
            else if (d < sz)
                c = rg;
        } else if (d < sz) {
            c = s;
        }
        return c;
    }, 2));
}

QImage Zebra(uint32_t light, uint32_t dark, uint32_t seed, float freq)
{
    const RGB l = Hex(light), d = Hex(dark);
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 3, seed) - 0.5f;
        // freq is a float but needs a whole value for the stripes to meet at the edge. The narrow
        // range around zero in the mix below turns the smooth sine into stripes with nearly hard
        // borders.
        const float v = std::sin(2 * PI * (freq * x / N + 1.3f * w + 0.2f * std::sin(2 * PI * y / N)));
        return Mix(l, d, Smooth(-0.15f, 0.15f, v));
    }, 3));
}

QImage Giraffe(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, 4, seed, 0.8f);
        // Up to 1.5 of noise is added to or taken from the border distance, which makes the patch
        // outlines uneven. The light net shows below 1.6 and the patch alone from 2.4.
        const float edge = c.f2 - c.f1 + (Fbm(x, y, 8, 2, seed) - 0.5f) * 3;
        RGB patch = Mix(Hex(0xA0521D), Hex(0x7A3B12), Hash01(c.id, 2, seed));
        return Mix(Hex(0xF2DDB0), patch, Smooth(1.6f, 2.4f, edge));
    }, 2));
}

QImage Cow(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float v = Fbm(x, y, 2, 4, seed);
        // The noise is cut within a narrow range, 0.52 to 0.56, so it becomes separate patches
        // instead of a grey blend. Lowering both numbers enlarges the dark patches.
        return Mix(Hex(0xF7F5EF), Hex(0x1E1A18), Smooth(0.52f, 0.56f, v));
    }, 3));
}

QImage Fur(uint32_t base, uint32_t tip, uint32_t seed)
{
    const RGB b = Hex(base), t = Hex(tip);
    return ToImage(Render([&](float x, float y) {
        const float flow = Fbm(x, y, 2, 2, seed) * 2;
        // Sideways sampling shifts by up to 3 pixels with a slow noise, which bends the hairs into
        // locks. The next noise is fine across and coarse down, so its streaks run downwards.
        const float xs = x + 3 * std::sin(flow * PI);
        const float streak = Fbm(xs, y, 20, 3, 1, seed + 1);
        return Mix(Scale(b, 0.75f), t, Smooth(0.3f, 0.8f, streak));
    }, 2));
}

QImage Feathers(uint32_t seed)
{
    // Peacock-like eyes on layered feather barbs.
    return ToImage(Render([&](float x, float y) {
        const float row = y / 20;
        // Two rows of 20 fill the tile, the second moved by half an eye. The even number of rows
        // keeps this alternation going when the tile repeats.
        const int r = int(std::floor(row));
        const float ox = (r % 2) ? 10.f : 0.f;
        const float cx = WrapF(x + ox, 20) - 10, cy = (row - r) * 20 - 8;
        const float d = std::sqrt(cx * cx * 1.4f + cy * cy);
        // 18 whole waves around the eye let the barbs close where atan2 jumps from PI to -PI.
        const float barbs = 0.5f + 0.5f * std::sin(std::atan2(cy, cx) * 18);
        RGB c = Mix(Hex(0x1E6B3A), Hex(0x4FA85A), barbs * 0.6f);
        c = Mix(c, Hex(0x8AA832), Fbm(x, y, 4, 2, seed) * 0.3f);
        // The rings are painted from the largest radius to the smallest and each test overwrites
        // the one before, so the order matters. At d = 3 the first three tests hold and the third
        // colour remains.
        if (d < 7.5f)
            c = Hex(0xC9A227);
        if (d < 5.5f)
            c = Hex(0x2C8F7E);
        if (d < 3.8f)
            c = Hex(0x1B3F8C);
        if (d < 2.2f)
            c = Hex(0x0D1530);
        return c;
    }, 3));
}

// Overlapping round scales in offset rows, each lit from above.
QImage FishScales(const Ramp& r, uint32_t edge, int size, uint32_t seed)
{
    const RGB e = Hex(edge);
    // Centres in a row are one size apart, so a radius of half the size would only touch. Three
    // quarters makes neighbours overlap: 7.5 pixels for a size of 10.
    const float rad = size * 0.75f;
    return ToImage(Render([&](float x, float y) {
        // The scale that covers a point is the lowest row whose circle holds it.
        const float half = size / 2.f;
        for (int k = 3; k >= -1; --k) {
            const float rowY = (std::floor(y / half) + k) * half;
            const int row = int(std::floor(rowY / half));
            // Rows are half a scale apart and odd ones are moved sideways by half a scale, so each
            // scale sits over the gap between two others.
            const float off = (Wrap(row, 2) == 1) ? half : 0.f;
            const float cx = std::floor((x - off) / size) * size + off + half;
            for (int m = 0; m <= 1; ++m) {
                const float ccx = cx + m * size - (x - cx > 0 ? 0 : size) * 0;
                const float dx = x - ccx, dy = y - rowY;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < rad && dy < 0.f) {
                    const float t = 1 - d / rad;
                    // Wrapping the centre and row gives a scale cut by the tile's edge the same
                    // tint on both sides. At size 10 the rows are 5 pixels apart, so 2 * N / size
                    // = 8 rows fill the tile.
                    RGB c = r.At(0.25f + 0.75f * Clamp01((-dy) / rad) * 0.6f + 0.3f * Hash01(Wrap(int(ccx), N), Wrap(row, 2 * N / size), seed));
                    c = Scale(c, 0.75f + 0.45f * (1 - t));
                    if (d > rad - 0.9f)
                        c = e;
                    // Returning at the first hit is what makes scales overlap: rows are tried from
                    // the lowest upwards, and anything behind the scale found is hidden.
                    return c;
                }
            }
        }
        return r.At(0.2f);
    }, 3));
}

QImage OilSlick(uint32_t seed)
{
    // The first and last colours are equal, so the jump of Frac from 1 back to 0 doesn't show as a
    // line.
    const Ramp film({0x1A1420, 0x3A2A7A, 0x1E8A9A, 0x9ACB3A, 0xE8A02A, 0xB0306A, 0x1A1420});
    return ToImage(Render([&](float x, float y) {
        const float v = Fbm(x, y, 2, 4, seed);
        RGB c = film.At(Frac(v * 2.5f));
        return Mix(Hex(0x121216), c, Smooth(0.35f, 0.55f, v) * 0.9f);
    }, 2));
}

// ---- Metal ---------------------------------------------------------------------------

QImage Brushed(const Ramp& r, uint32_t seed, bool vertical = false)
{
    return ToImage(Render([&](float x, float y) {
        if (vertical)
            std::swap(x, y);
        const float streak = Fbm(x, y, 1, 40, 2, seed);
        const float broad = Fbm(x, y, 2, 3, 2, seed + 1);
        // The noise is coarse along x and fine along y, which draws it out into brush marks. The
        // broader second noise adds larger light and dark areas, and the weights add up to 1.
        return r.At(0.55f * streak + 0.45f * broad);
    }, 2));
}

QImage Chrome(const Ramp& r, uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 2, seed) - 0.5f;
        // Reflections are two waves down and one across, bent by noise. The ramp shapes them: the
        // obsidian call keeps its lightest colours above 0.7, so only the crests shine.
        const float v = 0.5f + 0.5f * std::sin(2 * PI * (2 * y + x) / N + 2.5f * w);
        return r.At(v);
    }, 2));
}

QImage Hammered(uint32_t base, uint32_t seed, int n)
{
    const RGB b = Hex(base);
    auto h = [&](float x, float y) {
        const Cell c = Worley(x, y, n, seed, 0.8f);
        // The height is 0 at the cell point and falls with the square of the distance, so
        // neighbouring cells meet in sharp creases. Squaring the shade below deepens the dark
        // sides.
        return -c.f1 * c.f1 * 0.05f;
    };
    return ToImage(Render([&](float x, float y) {
        const float s = Shade(h, x, y, 2.0f);
        return Scale(b, 0.35f + 0.85f * s * s);
    }, 2));
}

QImage DiamondPlate(uint32_t seed)
{
    const Ramp metal({{0, 0x7D8288}, {0.5f, 0xB7BCC2}, {1, 0x8C9197}});
    auto h = [&](float x, float y) {
        // Raised lozenges at two angles on a 20-pixel grid.
        float best = 0;
        for (int k = 0; k < 2; ++k) {
            // The two lozenges repeat every 20 pixels, centred at (5, 5) and (15, 15), and are
            // turned by 45 degrees in opposite directions.
            const float ox = k * 10.f, oy = k * 10.f;
            const float lx = WrapDiff(x - ox - 5, 20) , ly = WrapDiff(y - oy - 5, 20);
            const float a = k == 0 ? 0.785f : -0.785f;
            const float u = lx * std::cos(a) + ly * std::sin(a);
            const float v = -lx * std::sin(a) + ly * std::cos(a);
            // This is an ellipse equation with half-axes of 6 along u and about 1.5 along v. The
            // top is flat up to 0.6 and slopes to the plate at 1; max joins the two lozenges
            // without adding their heights.
            const float d = (u * u) / 36 + (v * v) / 2.2f;
            best = std::max(best, 1 - Smooth(0.6f, 1.0f, d));
        }
        return best * 2;
    };
    return ToImage(Render([&](float x, float y) {
        RGB c = metal.At(Fbm(x, y, 1, 40, 2, seed));
        return Scale(c, 0.55f + 0.6f * Shade(h, x, y, 1.5f));
    }, 3));
}

QImage Perforated(uint32_t metal, uint32_t hole, int step, float radius)
{
    const RGB m = Hex(metal), hcol = Hex(hole);
    return ToImage(Render([&](float x, float y) {
        const float cx = WrapF(x, float(step)) - step / 2.f, cy = WrapF(y, float(step)) - step / 2.f;
        const float d = std::sqrt(cx * cx + cy * cy);
        RGB c = Scale(m, 0.9f + 0.1f * std::sin(2 * PI * (x - y) / N));
        // The ring just outside the hole is light on the lower right and dark on the upper left,
        // which makes the hole look sunk into the metal.
        if (d < radius + 0.8f && d >= radius) // rim highlight on the lower right
            c = Scale(c, (cx + cy) > 0 ? 1.25f : 0.7f);
        if (d < radius)
            c = hcol;
        return c;
    }, 3));
}

QImage Corrugate(uint32_t base, uint32_t seed)
{
    const RGB b = Hex(base);
    return ToImage(Render([&](float x, float y) {
        // Five whole ribs of 8 pixels; the brightness runs from 0.45 to 1.15 of the base colour.
        const float rib = std::sin(2 * PI * x * 5 / N);
        RGB c = Scale(b, 0.8f + 0.35f * rib);
        c = Add(c, (Fbm(x, y, 2, 20, 2, seed) - 0.5f) * 0.1f);
        return c;
    }, 2));
}

QImage Galvanised(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const Cell c = Worley(x, y, 5, seed, 0.9f);
        // The second argument separates the uses of one cell id: 4 gives the tone and 5 the sheen
        // direction, so the two vary independently from crystal to crystal.
        const float tone = Hash01(c.id, 4, seed);
        // each spangle crystal shows a directional sheen
        const float a = Hash01(c.id, 5, seed) * PI;
        const float sheen = 0.5f + 0.5f * std::sin((c.dx * std::cos(a) + c.dy * std::sin(a)) * 0.9f);
        return Mix(Hex(0x8E969E), Hex(0xD6DCE2), 0.5f * tone + 0.3f * sheen + 0.2f * Fbm(x, y, 8, 1, seed));
    }, 2));
}

QImage Riveted(uint32_t seed)
{
    const Ramp plate({{0, 0x6E747A}, {0.5f, 0x9BA1A7}, {1, 0x7A8086}});
    auto h = [&](float x, float y) {
        const float cx = WrapDiff(x - 5, 20), cy = WrapDiff(y - 5, 20);
        const float d = std::sqrt(cx * cx + cy * cy);
        // A half sphere of radius 2.6, flat outside it; the test also keeps the square root's
        // argument from going negative. With a period of 20 there are four rivets, at 5 and 25 in
        // each direction.
        return d < 2.6f ? std::sqrt(2.6f * 2.6f - d * d) : 0.f;
    };
    return ToImage(Render([&](float x, float y) {
        RGB c = plate.At(Fbm(x, y, 2, 3, seed));
        c = Scale(c, 0.55f + 0.6f * Shade(h, x, y, 1.0f));
        // Only the top and left edges are darkened. The neighbouring tile supplies the other two,
        // so a joint is one pixel wide, not two.
        if (y < 1.f || x < 1.f)
            c = Scale(c, 0.55f);
        return c;
    }, 3));
}

QImage Anodised(uint32_t seed)
{
    const Ramp r({0x3B2A8C, 0x1E7FC9, 0x2BC48E, 0xE0C23A, 0xC94C2B, 0x8A2C8C, 0x3B2A8C});
    return ToImage(Render([&](float x, float y) {
        // The colours pass once per tile in both directions. As in OilSlick, equal end colours
        // hide the restart of Frac.
        const float v = Frac((x + y) / N + 0.5f * Fbm(x, y, 2, 3, seed));
        RGB c = r.At(v);
        c = Scale(c, 0.85f + 0.2f * Fbm(x, y, 1, 40, 2, seed + 1));
        return c;
    }, 2));
}

QImage Damascus(uint32_t seed)
{
    const Ramp r({{0, 0x3A3D42}, {0.45f, 0x6B7077}, {0.5f, 0xC9CED4}, {0.55f, 0x6B7077}, {1, 0x3A3D42}});
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 3, seed) - 0.5f;
        // Four bands run down the tile and sway twice across it. The ramp has its light colour
        // only around 0.5, which leaves thin bright lines, and its equal dark ends hide the
        // restart.
        const float v = Frac(4 * y / N + 1.4f * w + 0.4f * std::sin(4 * PI * x / N));
        return r.At(v);
    }, 3));
}

QImage WireMesh(uint32_t bg, uint32_t wire)
{
    return Paint(bg, [&](QPainter& p) {
        for (int k = 0; k < N; k += 8) {
            QPainterPath a, b;
            a.moveTo(k, 0);
            for (int y = 0; y <= N; y += 4)
                a.lineTo(k + ((y / 4) % 2 ? 1.2 : -1.2), y);
            b.moveTo(0, k + 4);
            for (int x = 0; x <= N; x += 4)
                b.lineTo(x, k + 4 + ((x / 4) % 2 ? -1.2 : 1.2));
            p.setPen(QPen(Q(wire), 1.6));
            p.drawPath(a);
            p.drawPath(b);
            p.setPen(QPen(Q(0xFFFFFF, 90), 0.6));
            p.drawPath(a);
        }
    });
}

// ---- Water and ice -------------------------------------------------------------------

QImage Ripples(const Ramp& r, uint32_t seed, int waves)
{
    return ToImage(Render([&](float x, float y) {
        float s = 0;
        // The generator is created anew with the same seed for every sample, so each one adds up
        // the same waves. One generator shared between samples would give every pixel different
        // waves.
        Rng rng(seed);
        for (int i = 0; i < waves; ++i) {
            // Subtracting 2 lets waves lean either way, and ky is at least 1 so that none of them
            // runs purely sideways. Whole numbers keep them seamless, and the sum is divided by
            // waves, which must not be 0.
            const int kx = rng.Int(5) - 2, ky = 1 + rng.Int(3);
            const float ph = rng.Range(0, 2 * PI);
            s += std::sin(2 * PI * (kx * x + ky * y) / N + ph + 1.5f * Fbm(x, y, 2, 2, seed + i));
        }
        return r.At(0.5f + 0.5f * s / waves);
    }, 2));
}

QImage Caustics(const Ramp& r, uint32_t light, uint32_t seed)
{
    const RGB l = Hex(light);
    return ToImage(Render([&](float x, float y) {
        const float wx = x + 3 * (Fbm(x, y, 2, 2, seed) - 0.5f);
        const float wy = y + 3 * (Fbm(x, y, 2, 2, seed + 1) - 0.5f);
        // The position is moved by up to 1.5 pixels so that the light lines curve, then wrapped
        // back into the tile before the cell lookup.
        const Cell c = Worley(WrapF(wx, N), WrapF(wy, N), 5, seed + 2);
        const float line = 1 - Smooth(0, 1.4f, c.f2 - c.f1);
        RGB col = r.At(Fbm(x, y, 2, 3, seed + 3));
        return Mix(col, l, line * 0.8f);
    }, 2));
}

QImage Bubbles(uint32_t water, uint32_t seed, int count = 9, float rMin = 1.5f, float rMax = 5.5f,
               int rim = 190, int fill = 35)
{
    QImage base = ToImage(Render([&](float x, float y) {
        return Mix(Hex(water), Scale(Hex(water), 0.75f), Fbm(x, y, 2, 3, seed));
    }));
    const Scatter sc(seed, count, 3);
    // Each bubble is a see-through disc with a rim, followed by a small bright glint towards the
    // upper left. Foam uses the same drawing with 40 smaller bubbles and a denser fill.
    return PaintItems(base, count, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), r = sc.Range(i, 2, rMin, rMax);
        p.setPen(QPen(Q(0xFFFFFF, rim), 0.8));
        p.setBrush(Q(0xFFFFFF, fill));
        p.drawEllipse(QPointF(x, y), r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xFFFFFF, 220));
        p.drawEllipse(QPointF(x - r * 0.4f, y - r * 0.4f), r * 0.25f, r * 0.25f);
    });
}

QImage Frost(uint32_t seed)
{
    QImage base = ToImage(Render([&](float x, float y) {
        return Mix(Hex(0xA9C8DC), Hex(0xE4F0F7), Fbm(x, y, 2, 4, seed));
    }));
    // Frost needles: random walks with short side branches, worked out first.
    std::vector<QLineF> lines;
    Rng rng(seed + 1);
    // Ten walks of five steps give 100 lines, since each step adds a piece of the needle and a
    // 2-pixel branch about 57 degrees to one side. The paint callback uses no random numbers, so a
    // line looks the same whenever it is drawn.
    for (int i = 0; i < 10; ++i) {
        float x = rng.Range(0, N), y = rng.Range(0, N), a = rng.Range(0, 2 * PI);
        for (int seg = 0; seg < 5; ++seg) {
            const float len = rng.Range(2, 5);
            const float nx = x + len * std::cos(a), ny = y + len * std::sin(a);
            lines.emplace_back(x, y, nx, ny);
            const float b = a + (rng.Uniform() < 0.5f ? 1.f : -1.f);
            lines.emplace_back(nx, ny, nx + 2 * std::cos(b), ny + 2 * std::sin(b));
            x = nx;
            y = ny;
            a += rng.Range(-0.5f, 0.5f);
        }
    }
    return PaintItems(base, int(lines.size()), [&](QPainter& p, int i) {
        p.setPen(QPen(Q(0xFFFFFF, 170), 0.7));
        p.drawLine(lines[i]);
    });
}

QImage RainGlass(uint32_t seed)
{
    QImage base = ToImage(Render([&](float x, float y) {
        return Mix(Hex(0x5E7C93), Hex(0x9DB5C6), Fbm(x, y, 1, 3, seed));
    }));
    const Scatter sc(seed, 14, 3);
    return PaintItems(base, 14, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), r = sc.Range(i, 2, 0.8f, 2.6f);
        // The gradient's centre lies up and left of the drop's, which leaves light there and a
        // dark rim on the opposite side. The drop is drawn 15 percent taller than wide.
        QRadialGradient g(QPointF(x - r * 0.3, y - r * 0.3), r * 1.2);
        g.setColorAt(0, Q(0xFFFFFF, 200));
        g.setColorAt(0.6, Q(0xB8CCDA, 160));
        g.setColorAt(1, Q(0x2E4353, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), r, r * 1.15);
    });
}

// ---- Sky and nature ------------------------------------------------------------------

QImage Clouds(uint32_t sky, uint32_t cloud, float cover, uint32_t seed, uint32_t shadow = 0xB0B8C4)
{
    const RGB s = Hex(sky), c = Hex(cloud), sh = Hex(shadow);
    return ToImage(Render([&](float x, float y) {
        const float v = Fbm(x, y, 2, 5, seed, 0.6f);
        // cover moves the threshold: 0.45 lets clouds start at a noise value of 0.45 and close at
        // 0.85, while 0.8 does so from 0.1 to 0.5, which nearly fills the sky.
        const float amount = Smooth(1 - cover - 0.1f, 1 - cover + 0.3f, v);
        // This is the same noise, with the same seed and settings, read 1.5 pixels further right
        // and down. More cloud there than here means shadow, so the two calls must be changed
        // together.
        const float under = Fbm(WrapF(x + 1.5f, N), WrapF(y + 1.5f, N), 2, 5, seed, 0.6f);
        RGB cl = Mix(c, sh, Clamp01((under - v) * 4 + 0.2f));
        return Mix(s, cl, amount);
    }, 2));
}

QImage Stars(const Ramp& sky, uint32_t seed, int count, bool nebula)
{
    QImage base = ToImage(Render([&](float x, float y) {
        float v = Fbm(x, y, 2, 4, seed);
        // Without a nebula the value is held down to the first part of the ramp, so the sky stays
        // dark and even.
        if (!nebula)
            v *= 0.4f;
        return sky.At(v);
    }));
    const Scatter sc(seed + 2, count, 5);
    return PaintItems(base, count, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N);
        // About 15 percent of the stars get twice the radius. Colour and opacity come from
        // separate values, so a large star may also be faint.
        const float r = sc(i, 2) < 0.85f ? 0.45f : 0.9f;
        p.setPen(Qt::NoPen);
        p.setBrush(Q(sc(i, 3) < 0.8f ? 0xFFFFFF : 0xFFE9A8, int(sc.Range(i, 4, 140, 255))));
        p.drawEllipse(QPointF(x, y), r, r);
    });
}

QImage Aurora(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const float w = Fbm(x, y, 2, 3, seed) - 0.5f;
        const float curtain = 0.5f + 0.5f * std::sin(2 * PI * (2 * x / N + 1.5f * w));
        const float rays = Fbm(x, y, 10, 1, 2, seed + 1);
        RGB c = Mix(Hex(0x06101F), Hex(0x0E2A3A), Fbm(x, y, 2, 2, seed + 3));
        // The cube narrows the curtains, and the rays then both vary their brightness and choose
        // between green and violet. At the curtain's zero the night sky is unchanged.
        c = Mix(c, Mix(Hex(0x2BE39B), Hex(0x9B5BE0), Smooth(0.6f, 1.f, rays)), std::pow(curtain, 3.f) * (0.5f + 0.5f * rays));
        return c;
    }, 2));
}

// The ground uses only the dark lower 0.3 of the ramp, while blades take 0.3 to 1, so they stand
// out from it. Each blade is a closed shape 1.6 pixels wide at the root, narrowing to a tip 5 to
// 11 pixels above.
QImage Grass(const Ramp& r, uint32_t seed, int blades)
{
    QImage base = ToImage(Render([&](float x, float y) { return r.At(0.3f * Fbm(x, y, 4, 2, seed)); }));
    const Scatter sc(seed, blades, 5);
    return PaintItems(base, blades, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), h = sc.Range(i, 2, 5, 11);
        const float lean = sc.Range(i, 3, -3, 3);
        QPainterPath blade;
        blade.moveTo(x - 0.8, y);
        blade.quadTo(x + lean * 0.4, y - h * 0.6, x + lean, y - h);
        blade.quadTo(x + lean * 0.4 + 0.5, y - h * 0.6, x + 0.8, y);
        blade.closeSubpath();
        const RGB c = r.At(sc.Range(i, 4, 0.3f, 1.0f));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgbF(c.r, c.g, c.b));
        p.drawPath(blade);
    });
}

QImage Leaves(const Ramp& r, uint32_t bg, uint32_t seed, int count, float size)
{
    const Scatter sc(seed, count, 5);
    return PaintItems(bg, count, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), a = sc.Range(i, 2, 0, 360);
        const float s = size * sc.Range(i, 3, 0.7f, 1.2f);
        QPainterPath leaf;
        // The leaf is drawn around the origin, so it can be placed by moving the painter. The
        // curve reaches only half way to its control points: with s = 6 the leaf is 12 long and
        // about 4.2 wide.
        leaf.moveTo(0, -s);
        leaf.quadTo(s * 0.7, 0, 0, s);
        leaf.quadTo(-s * 0.7, 0, 0, -s);
        // Moving before rotating turns the leaf about its own centre. In the other order it would
        // swing around the tile's corner and land elsewhere.
        p.translate(x, y);
        p.rotate(a);
        const RGB c = r.At(sc(i, 4));
        p.setPen(QPen(QColor::fromRgbF(c.r * 0.6, c.g * 0.6, c.b * 0.6), 0.5));
        p.setBrush(QColor::fromRgbF(c.r, c.g, c.b));
        p.drawPath(leaf);
        p.drawLine(QPointF(0, -s), QPointF(0, s));
    });
}

QImage Meadow(uint32_t seed)
{
    QImage base = Grass(Ramp({0x2F6B1E, 0x5C9E32, 0x8CC24A}), seed, 60);
    const Scatter sc(seed + 1, 10, 4);
    const uint32_t cols[] = {0xFFFFFF, 0xF2D43A, 0xE8547A, 0xB08BE8};
    return PaintItems(base, 10, [&](QPainter& p, int i) {
        p.translate(sc.Range(i, 0, 0, N), sc.Range(i, 1, 0, N));
        p.setPen(Qt::NoPen);
        // The remainder keeps the index inside the four colours even if the scattered value times
        // 4 comes out as 4.
        p.setBrush(Q(cols[int(sc(i, 2) * 4) % 4]));
        p.drawPath(PetalFlower(5, 2.4f, 0.9f, sc.Range(i, 3, 0, 72)));
        p.setBrush(Q(0xF5B82E));
        p.drawEllipse(QPointF(0, 0), 0.7, 0.7);
    });
}

QImage Bark(uint32_t seed, uint32_t light, uint32_t dark)
{
    const RGB l = Hex(light), d = Hex(dark);
    auto h = [&](float x, float y) {
        const float w = Fbm(x, y, 2, 4, 2, seed) - 0.5f;
        // The absolute sine gives five ridges, one every 8 pixels, with sharp grooves at its
        // zeros. Taking the absolute value also lets the odd count wrap.
        const float ridge = std::fabs(std::sin(PI * (5 * x / N + 1.2f * w)));
        return ridge * 3 + Fbm(x, y, 4, 8, 2, seed + 1);
    };
    return ToImage(Render([&](float x, float y) {
        const float s = Shade(h, x, y, 1.5f);
        return Mix(d, l, Clamp01(s * s * 1.1f));
    }, 2));
}

} // namespace

// The position in the row is part of the texture's number: entry c of row r becomes texture 20 * r
// + c and fill code 101 more. Bamboo, at 14 in row 0, has code 115, so replace entries in place
// and never reorder them.
Row Wood()
{
    Row r;
    r.push_back(MakeWood({0xC89F6A, 0x8A5A2E, 5, 1.4f, 0.9f, 0, 1}));          // oak
    r.push_back(MakeWood({0xEDCF9F, 0xB8864E, 4, 1.8f, 0.85f, 0, 2}));         // pine
    r.push_back(MakeWood({0x7A5134, 0x3E2615, 6, 1.6f, 1.0f, 0, 3}));          // walnut
    r.push_back(MakeWood({0xB5673E, 0x7A3A1C, 5, 1.0f, 0.8f, 0, 4}));          // cherry
    r.push_back(MakeWood({0x8E3B22, 0x4E1A0E, 7, 0.8f, 0.9f, 0, 5}));          // mahogany
    r.push_back(MakeWood({0x3A2E28, 0x141010, 8, 1.5f, 0.9f, 0, 6}));          // ebony
    r.push_back(MakeWood({0xF1DDB5, 0xD2B080, 6, 0.8f, 0.6f, 0, 7}));          // maple
    r.push_back(MakeWood({0xB07A45, 0x6E4524, 5, 2.0f, 0.9f, 0, 8}));          // teak
    r.push_back(MakeWood({0xF3E6CC, 0xCDB58E, 3, 0.6f, 0.5f, 0, 9}));          // birch
    r.push_back(MakeWood({0xA8A39A, 0x67625B, 6, 1.6f, 1.0f, 0, 10}));         // weathered grey
    r.push_back(MakeWood({0x6B2A1E, 0x2C0E0A, 9, 2.2f, 1.0f, 0, 11}));         // rosewood
    r.push_back(MakeWood({0xE6C98F, 0x4A331C, 7, 0.5f, 1.2f, 0, 12, true}));   // zebrawood
    r.push_back(MakeWood({0xD2B988, 0x6B5030, 4, 3.5f, 1.0f, 0, 13}));         // olive
    r.push_back(MakeWood({0xC26B45, 0x8A3F22, 6, 1.3f, 0.8f, 0, 14}));         // red cedar
    r.push_back(Bamboo(15));                                                   // bamboo
    r.push_back(MakeWood({0xC89F6A, 0x8A5A2E, 8, 1.0f, 0.9f, 10, 16}));        // oak planks
    r.push_back(MakeWood({0xEDCF9F, 0xB8864E, 6, 1.2f, 0.8f, 20, 17}));        // pine boards
    r.push_back(MakeWood({0x5A3A24, 0x2A170B, 8, 1.2f, 0.9f, 10, 18}));        // dark floor
    r.push_back(Herringbone(0xC99A62, 0x8E5F33, 19));                         // parquet
    r.push_back(MakeWood({0xF2EEE6, 0xC9C0B0, 6, 1.2f, 0.8f, 10, 20}));        // whitewashed
    return r;
}

Row Marble()
{
    Row r;
    r.push_back(MakeMarble({Ramp({0xF4F4F2, 0xE4E4E2}), 0x8E9296, 1, 2, 1.3f, 0.08f, 1}));        // carrara
    r.push_back(MakeMarble({Ramp({0xF8F5EE, 0xEDE6D6}), 0xB8913F, 2, 1, 1.2f, 0.07f, 2}));        // calacatta gold
    r.push_back(MakeMarble({Ramp({0x1C1C1E, 0x2E2E30}), 0xE8E8E8, 1, 1, 1.4f, 0.06f, 3}));        // black marquina
    r.push_back(MakeMarble({Ramp({0x1F4D3A, 0x2F6B50}), 0xC9E3D3, 2, 1, 1.5f, 0.08f, 4}));        // verde
    r.push_back(MakeMarble({Ramp({0xE9C3BC, 0xD9A79D}), 0xF6E7E2, 1, 2, 1.3f, 0.1f, 5}));         // rosa
    r.push_back(MakeMarble({Ramp({0x3A5F8A, 0x5C82AE}), 0xDCE8F5, 1, 1, 1.4f, 0.07f, 6}));        // blue
    r.push_back(Banded(Ramp({0xE4D3B4, 0xD2BC95, 0xEADCC2}), 0, 1, 0.3f, 5, 7));                  // travertine
    r.push_back(MakeMarble({Ramp({0x8C2A22, 0xA8453A}), 0xEBD3C8, 2, 1, 1.2f, 0.07f, 8}));        // rosso
    r.push_back(MakeMarble({Ramp({0x8E9095, 0xA9ABB0}), 0x3E4045, 1, 1, 1.5f, 0.07f, 9}));        // grey
    r.push_back(MakeMarble({Ramp({0x6B4A33, 0x8A6647}), 0xD9C2A5, 1, 2, 1.6f, 0.09f, 10}));       // emperador
    r.push_back(Banded(Ramp({0xE8B65A, 0xF6DDA0, 0xC98A2E, 0xF4D58E}), 1, 1, 0.5f, 4, 11));        // onyx
    r.push_back(Banded(Ramp({0x0C4A2E, 0x1E8B55, 0x4CC48A, 0x157045}), 1, 2, 0.7f, 9, 12));        // malachite
    // The last two values are the speck share and colour, which the other marbles leave at their
    // defaults.
    r.push_back(MakeMarble({Ramp({0x1D2F7A, 0x2A48A8}), 0x4E6BD0, 1, 1, 1.0f, 0.15f, 13, 0.02f, 0xE8C25A}));  // lapis
    r.push_back(MakeMarble({Ramp({0x3E8C5F, 0x6DB58A, 0x2F7550}), 0x9FD4B0, 1, 1, 0.8f, 0.2f, 14}));  // jade
    r.push_back(MakeMarble({Ramp({0xF2C9CF, 0xE7AEB7}), 0xFBE9EC, 2, 1, 1.0f, 0.15f, 15}));        // rose quartz
    r.push_back(MakeMarble({Ramp({0x23388A, 0x2F4BA8}), 0xE2E7F2, 1, 1, 1.6f, 0.09f, 16}));        // sodalite
    r.push_back(Chrome(Ramp({{0, 0x050507}, {0.7f, 0x121217}, {0.95f, 0x3C3E48}, {1, 0x5A5D6A}}), 17)); // obsidian
    r.push_back(Granite(18, {0x121212, 0x2A2A2A, 0x4A4A4A, 0x8A8A8A}, 0x202020));                 // black granite
    r.push_back(Granite(19, {0xC98E86, 0xE0B3A8, 0x3A3A3A, 0xF0E6E0, 0x9A6A62}, 0xD6A89E));        // pink granite
    r.push_back(Granite(20, {0x5E5E5E, 0x9A9A9A, 0xCFCFCF, 0x2E2E2E}, 0x8A8A8A));                 // grey granite
    return r;
}

Row Stone()
{
    Row r;
    r.push_back(Noisy(Ramp({0x3C454F, 0x56616C, 0x434C56, 0x6A7580}), 3, 5, 1));                   // slate
    r.push_back(Banded(Ramp({0xD9A86C, 0xC48E52, 0xE6BD86, 0xB57A44}), 0, 1, 0.4f, 6, 2));          // sandstone
    r.push_back(Cobbles(4, Ramp({0x7E7A74, 0xA9A49C}), 0x3C3A36, 3));                               // cobblestone
    r.push_back(Cobbles(9, Ramp({0x8C857A, 0xC4BBAE, 0x6E665C}), 0x4A443C, 4, 0.5f));               // gravel
    r.push_back(Cobbles(6, Ramp({0xB4A08A, 0xD8CFC4, 0x8C7A6A, 0x9BA6A8}), 0x5A5048, 5));           // pebbles
    r.push_back(Noisy(Ramp({0x9A9A96, 0xB4B4B0, 0xA3A39F}), 4, 5, 6, 0.25f));                       // concrete
    r.push_back(Noisy(Ramp({0x2A2A2C, 0x3E3E40, 0x333335}), 8, 3, 7, 0.6f));                        // asphalt
    r.push_back(Noisy(Ramp({0xD9BE8C, 0xE8D3A8, 0xCBAE78}), 8, 3, 8, 0.5f));                        // sand
    r.push_back(Dunes(Ramp({0xB8874E, 0xE9C58A, 0xF6DCA8}), 9));                                     // dunes
    r.push_back(Noisy(Ramp({0x3E2A1A, 0x5C4028, 0x4A3220}), 6, 4, 10, 0.35f));                      // soil
    r.push_back(Cracked(Ramp({0xB07848, 0xC48C5A}), 0x5A3418, 4, 11, 1.4f));                        // dry clay
    r.push_back(Noisy(Ramp({0x4A3B28, 0x6B5538, 0x3A2C1C, 0x5A4A34}), 2, 5, 12));                   // mud
    r.push_back(Cracked(Ramp({0x1A1412, 0x2E2420}), 0xFF6A10, 5, 13, 1.8f));                        // lava
    r.push_back(Cobbles(3, Ramp({0x6E6A66, 0x948E88}), 0x46423E, 14, 2.5f));                        // rock
    r.push_back(Cobbles(4, Ramp({0x6F7A5A, 0x8A8F78, 0x4F6B3A}), 0x33402A, 15, 1.5f));              // mossy stone
    r.push_back(Noisy(Ramp({0xDCD6C8, 0xEDE8DC, 0xCFC7B5}), 3, 5, 16, 0.15f));                      // limestone
    r.push_back(Cobbles(3, Ramp({0xA9927A, 0xC7B49C, 0x8E7A66}), 0x5A4E42, 21, 0.6f));              // flagstone
    // This is the helper with arguments above, not the row function of the same name; the argument
    // list tells the two apart.
    r.push_back(Leather(0xC9C2B4, 0.9f, 18, 16));                                                   // pumice
    r.push_back(Noisy(Ramp({0x8A3A1C, 0xB8562C, 0x6E2C16, 0xC9703E}), 3, 5, 19, 0.2f));             // red rock
    r.push_back(Noisy(Ramp({0xF2F2EE, 0xE2E2DC, 0xFAFAF8}), 4, 4, 20, 0.12f));                      // chalk
    return r;
}

Row Paper()
{
    Row r;
    r.push_back(PaperBase(0xFAFAF7, 0.03f, 1, 6, 0xD8D8D0));                          // white paper
    r.push_back(PaperBase(0xF4EBD4, 0.04f, 2, 6, 0xD8C9A4));                          // cream
    r.push_back(PaperBase(0xB88B58, 0.07f, 3, 12, 0x8A6238));                         // kraft
    r.push_back(PaperBase(0xEBD9AE, 0.18f, 4, 3, 0xB89868));                          // parchment
    r.push_back(PaperBase(0xF6F3EA, 0.04f, 5, 22, 0xCFC6B0));                         // washi white
    r.push_back(PaperBase(0xF5CCD6, 0.04f, 6, 20, 0xFBE7EC));                         // washi pink
    r.push_back(PaperBase(0xBFD8EE, 0.04f, 7, 20, 0xE8F1F9));                         // washi blue
    r.push_back(PaperBase(0xCDE3B9, 0.04f, 8, 20, 0xEEF6E6));                         // washi green
    r.push_back(PaperBase(0xDCD6C8, 0.05f, 9, 8, 0xB0A894, 0x6E665A, 0.025f));        // recycled
    r.push_back(GridPaper(0xFBFBF8, 0x5E9BD6, 5, 2, false, 10));                      // graph paper
    r.push_back(GridPaper(0xEAF3DC, 0x7FB05A, 4, 5, false, 11));                      // engineering
    r.push_back(LinedPaper(12));                                                      // lined
    r.push_back(GridPaper(0xFBFBF8, 0x7C7C7C, 5, 0, true, 13));                       // dot grid
    r.push_back(GridPaper(0x1F4F8C, 0xC8DCF2, 10, 0, false, 14));                     // blueprint
    r.push_back(Corrugated(15));                                                      // corrugated
    r.push_back(Crumpled(0xF2F0EA, 16));                                              // crumpled
    r.push_back(PaperBase(0xE2CC8E, 0.22f, 17, 4, 0xB49A5C, 0x8A6A3A, 0.01f));        // old yellowed
    r.push_back(PaperBase(0xE6DDF2, 0.03f, 18, 10, 0xF6F2FA));                        // tissue
    // No fibres here, but about 8 percent of the pixels are darkened by flecks.
    r.push_back(PaperBase(0xD4D2CC, 0.04f, 19, 0, 0, 0x55534E, 0.08f));               // newsprint
    r.push_back(Crumpled(0xF6F1E4, 20));                                              // watercolour
    return r;
}

Row Cloth()
{
    Row r;
    r.push_back(Weave(0xD9CDB4, 0xCFC2A6, 2, 0.12f, 1));                   // linen
    r.push_back(Twill(0x2E4C7A, 0xB8C4D8, 4, 2, 0.35f));                   // denim
    r.push_back(Weave(0xA98A5A, 0x9A7A4C, 4, 0.15f, 3, 0.25f));            // burlap
    r.push_back(Weave(0xE8E0CC, 0xDDD4BE, 2, 0.06f, 4));                   // canvas
    r.push_back(Weave(0x6B5A48, 0x8A7A5E, 2, 0.35f, 5));                   // tweed
    r.push_back(Felt(0xB3262D, 6));                                        // red felt
    r.push_back(Felt(0x1F7A3C, 7));                                        // billiard felt
    r.push_back(Sheen(0xC9A44A, 0xFFF1C4, 8, 2));                          // gold silk
    r.push_back(Sheen(0xE8A3B8, 0xFFF0F4, 9, 3));                          // pink satin
    r.push_back(Corduroy(0x8A5A32, 10));                                   // corduroy
    r.push_back(Sheen(0x4A1E5C, 0x9A5AB0, 11, 1));                         // velvet
    r.push_back(Knit(0xE9DFC8, 12));                                       // knit
    r.push_back(HerringboneCloth(0x8E8E8E, 0x4A4A4A, 13));                 // herringbone
    r.push_back(Weave(0x2B3552, 0x232C46, 2, 0.1f, 14));                   // navy wool
    r.push_back(Terry(0xF4F2EE, 15));                                      // terry
    r.push_back(Mesh(0xF0F0F0, 0x1C1C1C, 5));                              // black mesh
    r.push_back(Twill(0x7FA3CC, 0xDDE6F0, 2, 16, 0.1f));                   // chambray
    r.push_back(Twill(0xB5A27A, 0xD6C8A4, 5, 17));                         // khaki
    r.push_back(Quilted(0xF0B8C8, 0xFFFFFF, 18));                          // quilted
    r.push_back(Weave(0xC9B07A, 0x7A5E34, 4, 0.1f, 19, 0.1f));             // basket cloth
    return r;
}

Row Leather()
{
    Row r;
    r.push_back(Leather(0x7A4A26, 1.0f, 1));                                                        // brown
    r.push_back(Leather(0x2A2624, 1.2f, 2));                                                        // black
    r.push_back(Leather(0xC08A52, 0.9f, 3));                                                        // tan
    r.push_back(Felt(0x9A6E4A, 4));                                                                 // suede
    r.push_back(Scales(Ramp({0x3E5A2A, 0x5E7A3A, 0x2E4420}), 0x1A2410, 4, 5, 2.5f));                 // crocodile
    r.push_back(Scales(Ramp({0x6A3E1E, 0x8A5A2E, 0x4E2C14}), 0x24140A, 4, 6, 2.5f));                 // croc brown
    r.push_back(Scales(Ramp({0x9A8A5A, 0xC8B880, 0x6A5E3A}), 0x3A3420, 8, 7, 1.2f));                 // snake
    r.push_back(Spots(0xD8C08A, 0x8A6A3A, 0x3A2A14, 3, 7.5f, true, 8));                             // python
    r.push_back(Leather(0x9C6B3E, 1.3f, 9, 6));                                                     // ostrich
    r.push_back(Spots(0xE0A44A, 0x9A5A1E, 0x1E140A, 5, 3.8f, true, 10));                            // leopard
    // Spot and ring are the same colour because rosette is off and only the spot colour is drawn.
    r.push_back(Spots(0xE8B45C, 0x1A1208, 0x1A1208, 9, 1.6f, false, 11));                           // cheetah
    r.push_back(Zebra(0xE88A2A, 0x1A120A, 12, 4));                                                  // tiger
    r.push_back(Zebra(0xF4F2EC, 0x141414, 13, 5));                                                  // zebra
    r.push_back(Giraffe(14));                                                                       // giraffe
    r.push_back(Cow(15));                                                                           // cow
    r.push_back(Spots(0xFAFAF6, 0x1A1A1A, 0x1A1A1A, 6, 1.9f, false, 16));                           // dalmatian
    r.push_back(Fur(0x7E7A76, 0xD8D4CE, 17));                                                       // grey fur
    r.push_back(Feathers(18));                                                                      // peacock
    r.push_back(FishScales(Ramp({0x6A8EA4, 0x9AB8C8, 0xE8F2F8}), 0x3A5464, 10, 19));                 // fish scales
    r.push_back(Scales(Ramp({0x6A8A3A, 0xA8B860, 0x4A6A2A, 0xC8A850}), 0x2A3418, 10, 20, 0.9f));     // lizard
    return r;
}

Row Metal()
{
    Row r;
    r.push_back(Brushed(Ramp({0x8A9098, 0xC4C9CF, 0x9EA4AB}), 1));                                   // steel
    r.push_back(Brushed(Ramp({0xB4B8BC, 0xE2E5E8, 0xC4C8CC}), 2));                                   // aluminium
    r.push_back(Brushed(Ramp({0xB8892A, 0xF2D27A, 0xCFA342}), 3));                                   // gold
    r.push_back(Brushed(Ramp({0xA85A32, 0xE8A27A, 0xC07048}), 4));                                   // copper
    r.push_back(Chrome(Ramp({{0, 0x3A3E44}, {0.3f, 0x9EA6AE}, {0.5f, 0xF4F8FC}, {0.7f, 0x7A8088}, {1, 0x2A2E34}}), 5)); // chrome
    r.push_back(Cracked(Ramp({0xD9AE3A, 0xF2D060}), 0xA87A1E, 3, 6, 0.8f));                          // gold leaf
    r.push_back(Chrome(Ramp({{0, 0x8A8E94}, {0.5f, 0xEEF0F2}, {1, 0xA4A8AE}}), 7));                  // silver
    r.push_back(Noisy(Ramp({0x6E4A22, 0x9A6E38, 0x5A3A1A, 0xB08448}), 2, 4, 8));                     // bronze
    r.push_back(Noisy(Ramp({0x5A2A12, 0x9A4A1E, 0xC06A2E, 0x7A3A18, 0x4A3A32}), 3, 5, 9, 0.3f));     // rust
    r.push_back(Noisy(Ramp({0x3E8A78, 0x6AB8A0, 0x8A6A3A, 0x4EA08A}), 3, 5, 10, 0.2f));              // verdigris
    r.push_back(Hammered(0xC87A4A, 11, 7));                                                          // hammered copper
    r.push_back(DiamondPlate(12));                                                                   // diamond plate
    r.push_back(Perforated(0xA8AEB4, 0x1A1C1E, 5, 1.5f));                                            // perforated
    r.push_back(Corrugate(0x9EA6AC, 13));                                                            // corrugated iron
    r.push_back(Galvanised(14));                                                                     // galvanised
    r.push_back(Riveted(15));                                                                        // riveted plate
    r.push_back(Anodised(16));                                                                       // anodised
    r.push_back(Noisy(Ramp({0x2A2C2E, 0x3C3E40, 0x4A4C4E}), 6, 3, 17, 0.5f));                        // cast iron
    r.push_back(WireMesh(0x2A2E34, 0xB8BEC4));                                                       // wire mesh
    r.push_back(Damascus(18));                                                                       // damascus
    return r;
}

Row Water()
{
    Row r;
    r.push_back(Ripples(Ramp({0x1E5E9A, 0x3A86C4, 0x9ACBEF}), 1, 4));                                 // ripples
    r.push_back(Ripples(Ramp({0x0A2448, 0x12386A, 0x2A5A8E}), 2, 5));                                 // deep ocean
    r.push_back(Ripples(Ramp({0x0E9AA8, 0x36C4C8, 0xA8F0EA}), 3, 3));                                 // tropical
    r.push_back(Caustics(Ramp({0x1C8AC8, 0x2EA6DC}), 0xD8F6FF, 4));                                   // pool
    // The sand dune pattern serves as waves: only the ramp changes, with its lightest colour
    // falling on the crests.
    r.push_back(Dunes(Ramp({0x0E4E7E, 0x2E7EB4, 0xCFE9F8}), 5));                                      // waves
    r.push_back(Ripples(Ramp({0x05101E, 0x0E2038, 0x4A6A94}), 6, 5));                                 // night water
    r.push_back(Ripples(Ramp({0x2E5A3A, 0x4A7E54, 0x8AB894}), 7, 3));                                 // lake
    r.push_back(RainGlass(8));                                                                        // rain on glass
    r.push_back(Bubbles(0x1E7EC0, 9));                                                                // bubbles
    r.push_back(Cracked(Ramp({0xB8DCEE, 0xD8EEF8}), 0xFFFFFF, 3, 10, 0.9f));                          // ice
    r.push_back(Frost(11));                                                                           // frost
    r.push_back(Noisy(Ramp({0xDCE6F0, 0xFFFFFF, 0xEEF4FA}), 4, 4, 12, 0.15f));                        // snow
    r.push_back(Caustics(Ramp({0x7EB6D6, 0xA8D2EA}), 0xF2FAFF, 13));                                  // frozen lake
    r.push_back(Bubbles(0xBFDCEC, 14, 40, 1.0f, 3.5f, 230, 110));                                     // foam
    r.push_back(Ripples(Ramp({0x4A7E9E, 0x7AAEC8, 0xC8E4F0, 0x6A9EBC}), 15, 6));                      // stream
    r.push_back(OilSlick(16));                                                                        // oil slick
    r.push_back(Caustics(Ramp({0x8ECFE6, 0xBCE6F4}), 0xFFFFFF, 17));                                  // glacier
    r.push_back(Ripples(Ramp({0x5A5E62, 0x7A7E84, 0xB4B8BE}), 18, 4));                                // puddle
    r.push_back(Caustics(Ramp({0x2EA89A, 0x4EC8B4}), 0xC8FFF2, 19));                                  // lagoon
    r.push_back(Chrome(Ramp({{0, 0x6ABAD6}, {0.5f, 0xDFF4FA}, {1, 0x4A9EC0}}), 20));                  // aqua glass
    return r;
}

Row Nature()
{
    Row r;
    r.push_back(Clouds(0x4A90D9, 0xFFFFFF, 0.45f, 1));                                                // blue sky
    r.push_back(Clouds(0x8E98A4, 0xD4D8DE, 0.8f, 2, 0x6E7884));                                       // overcast
    r.push_back(Clouds(0xF2A35A, 0xF9D7C4, 0.5f, 3, 0xC8607A));                                       // sunset
    r.push_back(Stars(Ramp({0x05081A, 0x0C1230}), 4, 22, false));                                     // night
    r.push_back(Stars(Ramp({0x0A0620, 0x3A1A6A, 0xA03A8A, 0x1A2A6A}), 5, 16, true));                  // nebula
    r.push_back(Aurora(6));                                                                           // aurora
    r.push_back(Clouds(0x2E3440, 0x5A6270, 0.6f, 7, 0x1A1E26));                                       // storm
    r.push_back(Clouds(0xF4C6D0, 0xFFF6E8, 0.5f, 8, 0xE0A0B8));                                       // dawn
    r.push_back(Grass(Ramp({0x2A5E1A, 0x4E8E2A, 0x7CBE3C}), 9, 90));                                  // grass
    r.push_back(Noisy(Ramp({0x3E7A22, 0x5A9A32, 0x4A8A2A, 0x6AAA3A}), 10, 2, 10, 0.3f));              // lawn
    r.push_back(Leaves(Ramp({0x2E6A22, 0x5A9A32, 0x3E8A2A}), 0x1E3A14, 11, 14, 6));                    // leaves
    r.push_back(Leaves(Ramp({0xC8401A, 0xE8A02A, 0xA0301A, 0xD8701E}), 0x5A3A1E, 12, 14, 6));          // autumn
    r.push_back(Noisy(Ramp({0x2E4A12, 0x5A7A1E, 0x8AA83A, 0x3E5E16}), 8, 3, 13, 0.4f));               // moss
    r.push_back(Cobbles(5, Ramp({0x1E4A1A, 0x3E7A2A, 0x2A5E22, 0x5A8E32}), 0x0E240A, 14, 3.0f));      // canopy
    r.push_back(Meadow(15));                                                                          // meadow
    r.push_back(Grass(Ramp({0xC8A03A, 0xE8C860, 0xB08A2A}), 16, 80));                                 // wheat
    r.push_back(Bark(17, 0x8A7460, 0x2E2218));                                                        // bark
    r.push_back(Leaves(Ramp({0x1E5A2A, 0x2E6E34}), 0x3A2A1A, 18, 40, 3));                             // pine needles
    r.push_back(Leaves(Ramp({0xF8C8D4, 0xF4B0C4, 0xFCE0E8}), 0xFDF4F6, 19, 12, 3.5f));                // petals
    r.push_back(Bark(20, 0xE8E4DC, 0x4A4440));                                                        // birch bark
    return r;
}

} // namespace rows
