// Rows 9..15: bricks and tiles, checks and plaids, stripes, dots, geometric patterns,
// traditional Japanese patterns and small motifs.
#include "TextureKit.h"
#include "TextureRows.h"

using namespace tk;

namespace rows {

namespace {

// Position inside a cell of a staggered lattice of cells w x h (odd rows shifted by
// shift): local u, v from the cell's top-left and the cell's row and column.
struct Brick {
    float u, v;
    // col comes back wrapped to the tile but row does not, so a caller that keys anything on the
    // row must wrap it first, as Bricks does before hashing.
    int row, col;
};
// Expects w to divide the tile width N, since N / w is the number of columns used for wrapping.
// Floor rather than a plain cast keeps the cell choice right for negative coordinates too.
Brick BrickAt(float x, float y, float w, float h, float shift)
{
    const int row = int(std::floor(y / h));
    // Odd rows are shifted by moving the sample point, not the cells. With w = 20 and shift = 10,
    // x = 35 becomes 45, which lies in column 2 at u = 5.
    const float xs = x + ((row % 2) ? shift : 0.f);
    const int col = int(std::floor(xs / w));
    // u and v are taken from the unwrapped column, and only the returned column is wrapped. In the
    // shifted row above, x = 35 gives column 2, wrapped to 0, and x = 5 gives column 0 at u = 15.
    // The brick cut by the tile's edge thus has one identity and one colour on both sides.
    return {xs - col * w, y - row * h, row, Wrap(col, int(N / w))};
}

// Nearest point of a hexagonal lattice (points every w across, every h down, odd rows
// shifted by w / 2): offset from that point, its id and the gap to the second nearest.
struct HexHit {
    // edge is a difference of two distances, not a distance to the border. It is 0 on the border
    // between two cells and, near the middle of a side, grows by 2 for each pixel moved away from
    // it.
    float dx, dy, edge;
    int id;
};
// Searches the lattice points around (x, y) and keeps the nearest and second nearest distances.
// Rows alternate their shift, so N / h must be even and N / w whole for the cells to meet across
// the tile's edges.
HexHit HexAt(float x, float y, float w, float h)
{
    HexHit best{0, 0, 0, 0};
    // Both start far above any distance in the tile, so the first candidates replace them without
    // a special case.
    float d1 = 1e9f, d2 = 1e9f;
    const int r0 = int(std::floor(y / h));
    // Rows and columns outside the tile are visited on purpose: their points are the true
    // neighbours of pixels near the edge. Only the id is wrapped, so such a point still counts as
    // the cell on the opposite side.
    for (int r = r0 - 1; r <= r0 + 2; ++r) {
        const float off = (Wrap(r, 2) == 1) ? w / 2 : 0.f;
        const int c0 = int(std::floor((x - off) / w));
        for (int c = c0 - 1; c <= c0 + 2; ++c) {
            const float cx = c * w + off, cy = r * h;
            const float dx = x - cx, dy = y - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            // The old nearest must move down to d2 before d1 is overwritten. For a tie the test
            // fails and the else branch sets d2 equal to d1, which makes edge 0, so the point lies
            // on the border line.
            if (d < d1) {
                d2 = d1;
                d1 = d;
                best.dx = dx;
                best.dy = dy;
                // Row times 100 plus column is unique as long as there are no more than 100
                // columns. Callers use it only as a hash key.
                best.id = Wrap(r, int(N / h)) * 100 + Wrap(c, int(N / w));
            } else if (d < d2) {
                d2 = d;
            }
        }
    }
    best.edge = d2 - d1;
    return best;
}

// ---- Bricks and tiles ----------------------------------------------------------------

QImage Bricks(float w, float h, float mortarW, const Ramp& brick, uint32_t mortar, uint32_t seed,
              float bevel = 1.2f, bool stagger = true, float gloss = 0)
{
    const RGB m = Hex(mortar);
    return ToImage(Render([&](float x, float y) {
        const Brick b = BrickAt(x, y, w, h, stagger ? w / 2 : 0.f);
        // Distance to the nearest of the four sides. Each brick gives up half the joint, so
        // mortarW = 1.6 takes 0.8 from both neighbours and the visible joint is 1.6 wide.
        const float edge = std::min({b.u, w - b.u, b.v, h - b.v});
        if (edge < mortarW / 2)
            return Add(m, (Fbm(x, y, 10, 2, seed) - 0.5f) * 0.12f);
        // The hash depends on the brick and not on the pixel, so a brick keeps one base tone,
        // while the noise added below it varies across its face. Both weights sum to 1, which
        // keeps the ramp position within its range.
        const float tone = Hash01(Wrap(b.row, int(N / h)), b.col, seed);
        RGB c = brick.At(0.6f * tone + 0.4f * Fbm(x, y, 5, 3, seed + 1));
        c = Add(c, (Hash01(int(x), int(y), seed + 2) - 0.5f) * 0.06f);
        // From here on, distances count from the edge of the brick's face. With a joint of 1.6 and
        // a bevel of 1.2, the bevel covers 0.8 to 2.0 pixels from the cell's side.
        const float e = edge - mortarW / 2;
        if (e < bevel) {
            // light on the upper and left faces, shadow on the lower and right ones
            const bool lit = (b.v - mortarW / 2 < bevel) || (b.u - mortarW / 2 < bevel);
            c = Scale(c, lit ? 1.12f : 0.8f);
        }
        if (gloss > 0) {
            // The streak follows the line where u / w + v / h is 0.6, so it runs diagonally across
            // the brick from lower left to upper right, whatever the proportions of the cell.
            const float g = 1 - Smooth(0, 0.5f, std::fabs(b.u / w + b.v / h - 0.6f));
            c = Mix(c, Hex(0xFFFFFF), g * gloss);
        }
        return c;
    }, 3));
}

// Turns HexAt's gap into grout and its id into a tone per tile. The gap closes at twice the
// walking speed, so groutW is about the full width of the joint: 0.45 pixels from the border of a
// 10 wide cell the distances are 4.55 and 5.45, a gap of 0.9.
QImage HexTiles(float w, float h, const Ramp& r, uint32_t grout, float groutW, uint32_t seed)
{
    const RGB g = Hex(grout);
    return ToImage(Render([&](float x, float y) {
        const HexHit hh = HexAt(x, y, w, h);
        if (hh.edge < groutW)
            return g;
        RGB c = r.At(Hash01(hh.id, 1, seed) * 0.7f + 0.3f * Fbm(x, y, 5, 2, seed));
        // A gentle tilt in brightness across each tile, lighter at the upper left. At dx = dy = -5
        // with w = 10 the factor is 1.08, and at the tile's centre it is exactly 1.
        return Scale(c, 1.0f + 0.08f * (-hh.dx - hh.dy) / w);
    }, 3));
}

// cell should divide the tile size, or the last column and row are cut short. The list needs at
// least one colour, because the hash is reduced modulo its size.
QImage Mosaic(int cell, std::initializer_list<uint32_t> colours, uint32_t grout, uint32_t seed)
{
    std::vector<RGB> cols;
    for (auto c : colours)
        cols.push_back(Hex(c));
    const RGB g = Hex(grout);
    return ToImage(Render([&](float x, float y) {
        const int cx = int(x / cell), cy = int(y / cell);
        const float u = x - cx * cell, v = y - cy * cell;
        // Grout is drawn only on the left and top of a cell. The next cell supplies the other two
        // sides, so joints are 0.7 wide and not doubled.
        if (u < 0.7f || v < 0.7f)
            return g;
        RGB c = cols[Hash(cx, cy, seed) % cols.size()];
        return Add(c, (Hash01(cx, cy, seed + 1) - 0.5f) * 0.12f);
    }, 3));
}

QImage Basketweave(const Ramp& brick, uint32_t mortar, uint32_t seed)
{
    // 20 x 20 squares of two bricks, turned a quarter turn in every other square.
    const RGB m = Hex(mortar);
    return ToImage(Render([&](float x, float y) {
        const int sx = int(x / 20), sy = int(y / 20);
        float u = x - sx * 20, v = y - sy * 20;
        // Swapping u and v turns the square by mirroring it on its diagonal. The code below can
        // then treat both kinds of square as two bricks lying one above the other.
        if ((sx + sy) % 2)
            std::swap(u, v);
        const int half = v < 10 ? 0 : 1;
        // vv restarts at each brick of the pair, so the mortar and highlight tests apply to both
        // halves alike.
        const float vv = v - half * 10;
        if (u < 0.8f || vv < 0.8f)
            return m;
        // sx * 2 + half numbers the bricks along a row of squares: square 0 has 0 and 1, square 1
        // has 2 and 3. The two bricks of a square therefore draw separate tones.
        RGB c = brick.At(0.6f * Hash01(sx * 2 + half, sy, seed) + 0.4f * Fbm(x, y, 5, 2, seed));
        // The mirror swaps the top and left sides with each other, so the highlight stays on the
        // upper and left sides in turned squares as well.
        if (vv < 2 || u < 2)
            c = Scale(c, 1.1f);
        return c;
    }, 3));
}

QImage GlassBlocks(uint32_t tint)
{
    const RGB t = Hex(tint);
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, 20) - 10, v = WrapF(y, 20) - 10;
        // The larger of the two offsets makes square rings around the block's centre. Beyond 9.2
        // lies the joint, 0.8 from each block and so 1.6 in all, and 7.5 to 9.2 is the bevelled
        // rim.
        const float e = std::max(std::fabs(u), std::fabs(v));
        if (e > 9.2f)
            return Hex(0xC8CCD0);
        const float ripple = 0.5f + 0.5f * std::sin(std::sqrt(u * u + v * v) * 1.4f);
        RGB c = Mix(t, Hex(0xFFFFFF), 0.3f + 0.4f * ripple);
        // u + v is negative in the half towards the upper left, so the rim is brightened there and
        // darkened in the other half, split along a diagonal.
        if (e > 7.5f)
            c = Scale(c, (u + v) < 0 ? 1.15f : 0.8f);
        return c;
    }, 3));
}

QImage CheckerMarble(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        const bool dark = ((int(x / 20) + int(y / 20)) % 2) == 1;
        const float t = Turb(x, y, 2, 3, seed);
        // Veins lie where the sine crosses zero. A step of one tile in x or y adds PI to the
        // phase, which only flips the sine's sign, and fabs removes that flip, so this term meets
        // itself at the edges.
        const float vein = 1 - Smooth(0, 0.1f, std::fabs(std::sin(PI * (x + y) / N + 4 * t)));
        RGB c = dark ? Hex(0x1E1E22) : Hex(0xF2F0EC);
        c = Mix(c, dark ? Hex(0x6A6A70) : Hex(0xA8A8B0), vein * 0.6f);
        // The joint is applied last so that it covers the veins, which otherwise run on across
        // light and dark slabs without a break.
        if (WrapF(x, 20) < 0.6f || WrapF(y, 20) < 0.6f)
            c = Hex(0x8A8A8A);
        return c;
    }, 3));
}

QImage Fence(uint32_t seed)
{
    return ToImage(Render([&](float x, float y) {
        // Boards are 8 wide, with the dark gap taking the first 1.2 pixels of each, so a single
        // gap separates two boards.
        const int col = int(x / 8);
        const float u = x - col * 8;
        if (u < 1.2f)
            return Hex(0x2A1E12);
        // u + col * 8 is just x again. The seed changes with the board, so the grain does not
        // carry on from one board to the next.
        const float grain = Fbm(u + col * 8, y, 1, 20, 2, seed + col);
        RGB c = Mix(Hex(0xB08654), Hex(0x7A5630), 0.3f + 0.5f * grain + 0.2f * Hash01(col, 0, seed));
        // One square nail head per board, 2.4 pixels on a side, centred at u = 4 and at y = 10 in
        // each 40-pixel height.
        if (std::fabs(WrapF(y, 40) - 10) < 1.2f && std::fabs(u - 4) < 1.2f)
            c = Hex(0x3A3A3A); // nails
        return c;
    }, 2));
}

// ---- Checks and plaids ---------------------------------------------------------------

QImage Checker(int size, uint32_t a, uint32_t b, float texture = 0.03f, uint32_t seed = 1)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const bool odd = ((int(x / size) + int(y / size)) % 2) == 1;
        RGB c = odd ? cb : ca;
        return Add(c, (Fbm(x, y, 8, 2, seed) - 0.5f) * texture);
    }, 2));
}

QImage DiagonalChecker(int size, uint32_t a, uint32_t b)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        // i and j count diagonal bands in the two directions. Adding N keeps j from going negative
        // and, at size 10, raises it by 4, which leaves the parity alone. One tile in x adds N /
        // size to both, so their sum changes by an even number and the pattern repeats.
        const int i = int(std::floor((x + y) / size)), j = int(std::floor((x - y + N) / size));
        return ((i + j) % 2) ? cb : ca;
    }, 4));
}

// Threads of a sett (widths and colours, summing to a divisor of 40) crossing in a
// 2/2 twill: every pixel shows the warp or the weft thread.
struct Sett {
    std::vector<std::pair<int, uint32_t>> bands;
    int Total() const
    {
        int t = 0;
        for (auto& b : bands)
            t += b.first;
        return t;
    }
    // Walks along the bands, taking off each width that has been passed. For widths 8, 2, 4 and p
    // = 9, the first band leaves 1, which is below 2, so the second colour is chosen.
    RGB At(int p) const
    {
        p = Wrap(p, Total());
        for (auto& b : bands) {
            if (p < b.first)
                return Hex(b.second);
            p -= b.first;
        }
        return Hex(bands.back().second);
    }
};

// Looks up a thread colour for the column and one for the row, then lets the twill decide which of
// the two lies on top. With mirror set, the sett is read forwards and then backwards, so twice its
// total must divide the tile size.
QImage Tartan(const Sett& sett, uint32_t seed, bool mirror = false)
{
    return ToImage(Render([&](float fx, float fy) {
        // Whole pixels are used so that a thread is exactly one pixel wide and does not change
        // colour part of the way across.
        const int x = int(fx), y = int(fy);
        auto thread = [&](int p) {
            if (mirror) {
                const int t = sett.Total();
                const int q = Wrap(p, 2 * t);
                // With t = 20, thread 20 maps to 19 and thread 39 to 0. Both end threads are
                // therefore shown twice, side by side, and a sett of 20 gives a repeat of 40.
                return sett.At(q < t ? q : 2 * t - 1 - q);
            }
            return sett.At(p);
        };
        // Two warp threads, then two weft threads, moving by one pixel on each row, which produces
        // the diagonal ribs. The period of 4 divides the 40-pixel tile, so the ribs join at the
        // edges.
        const bool warp = Wrap(x + y, 4) < 2;
        RGB c = warp ? thread(x) : thread(y);
        // The weft is slightly darker, so the weave stays visible even where both threads have the
        // same colour.
        c = Scale(c, warp ? 1.0f : 0.9f);
        return Add(c, (Hash01(x, y, seed) - 0.5f) * 0.04f);
    }));
}

// As in a checkerboard, size must go into the tile an even number of times, otherwise two equal
// bands meet at the edge.
QImage Gingham(int size, uint32_t colour, uint32_t seed)
{
    const RGB c = Hex(colour), w = Hex(0xFFFFFF);
    return ToImage(Render([&](float fx, float fy) {
        const int x = int(fx), y = int(fy);
        const bool a = (x / size) % 2 == 0, b = (y / size) % 2 == 0;
        // Full colour where a coloured column crosses a coloured row, half colour where just one
        // of them is coloured, and white where neither is.
        RGB col = a && b ? c : (a || b ? Mix(w, c, 0.5f) : w);
        // Darkening alternate pixels in a chessboard order suggests a plain weave without needing
        // separate threads.
        if (Wrap(x + y, 2) == 0)
            col = Scale(col, 0.96f);
        return Add(col, (Hash01(x, y, seed) - 0.5f) * 0.03f);
    }));
}

QImage Argyle(uint32_t a, uint32_t b, uint32_t line)
{
    const RGB ca = Hex(a), cb = Hex(b), cl = Hex(line);
    return ToImage(Render([&](float x, float y) {
        // diamonds 20 wide, 40 high
        const float u = WrapF(x, 20) - 10, v = WrapF(y, 40) - 20;
        // The two scaled offsets sum to 1 on the diamond's sides: a corner at u = 10, v = 0 gives
        // 1, and so does one at u = 0, v = 20.
        const bool inside = std::fabs(u) / 10 + std::fabs(v) / 20 < 1;
        const int col = int(x / 20);
        RGB c = inside ? ((col % 2) ? ca : cb) : ((col % 2) ? cb : ca);
        // thin diagonal over-check lines through the diamond corners
        const float d1 = WrapF(2 * x - y, 40), d2 = WrapF(2 * x + y, 40);
        // Taking the smaller of d and 40 - d measures from the line on both sides of it. The lines
        // run parallel to the diamond's sides and cross at its centre, for example at (10, 20),
        // where 2x - y = 0 and 2x + y = 40. The limit of 0.6 is in units of 2x - y, which is about
        // 0.27 pixels measured square to the line.
        if (std::min(d1, 40 - d1) < 0.6f || std::min(d2, 40 - d2) < 0.6f)
            c = cl;
        return c;
    }, 4));
}

// Each cell draws its line along the top and left only, so width is the whole line width. step
// should divide the tile size.
QImage Windowpane(uint32_t bg, uint32_t line, int step, float width)
{
    const RGB b = Hex(bg), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, float(step)), v = WrapF(y, float(step));
        return (u < width || v < width) ? l : b;
    }, 3));
}

// ---- Stripes -------------------------------------------------------------------------

// Bands along a direction: kx, ky whole repeats across the tile.
QImage Stripes(const std::vector<std::pair<float, uint32_t>>& bands, int kx, int ky, float texture = 0.02f,
               uint32_t seed = 1)
{
    float total = 0;
    for (auto& b : bands)
        total += b.first;
    return ToImage(Render([&](float x, float y) {
        float p = Frac((kx * x + ky * y) / N) * total;
        // The last colour is the starting value, so a position that rounding leaves at the very
        // end of the total still gets a colour.
        RGB c = Hex(bands.back().second);
        for (auto& b : bands) {
            if (p < b.first) {
                c = Hex(b.second);
                break;
            }
            p -= b.first;
        }
        return Add(c, (Fbm(x, y, 8, 2, seed) - 0.5f) * texture);
    }, 4));
}

// Shifts each column up or down by a wave and then cuts the height into eight bands of 5 pixels.
// The number of colours must divide 8 and period must divide the tile width, or the colours jump
// at the edges.
QImage Zigzag(const std::vector<uint32_t>& colours, int period, float amp, bool smooth)
{
    return ToImage(Render([&](float x, float y) {
        const float ph = WrapF(x, float(period)) / period;
        // The straight version is a triangle wave: it is +amp at ph = 0, -amp at ph = 0.5 and +amp
        // again at ph = 1, so it meets the next period without a step.
        const float off = smooth ? std::sin(2 * PI * ph) * amp : (std::fabs(ph * 2 - 1) * 2 - 1) * amp;
        // y + off can fall below zero. With y = 1 and off = -4 the band is -1, and Wrap turns that
        // into the last colour, the one expected above the tile's top edge.
        const int band = Wrap(int(std::floor((y + off) / (N / 8.f))), int(colours.size()));
        return Hex(colours[band]);
    }, 4));
}

// ---- Dots ----------------------------------------------------------------------------

QImage Polka(int step, float radius, uint32_t bg, uint32_t dot, bool staggered, float ring = 0)
{
    const RGB b = Hex(bg), d = Hex(dot);
    return ToImage(Render([&](float x, float y) {
        // Distance to the dot centre of the cell holding the point, for a lattice moved by (ox,
        // oy). Without an offset the centres sit in the middle of the cells, and an offset of half
        // a step puts them on the cell corners.
        auto dist = [&](float ox, float oy) {
            const float u = WrapF(x - ox, float(step)) - step / 2.f, v = WrapF(y - oy, float(step)) - step / 2.f;
            return std::sqrt(u * u + v * v);
        };
        if (ring > 0) {
            // The ring lies inside the radius: radius 9.5 and ring 1.3 colour the distances
            // between 8.2 and 9.5.
            auto onRing = [&](float dd) { return dd < radius && dd > radius - ring; };
            // The two lattices are tested one by one instead of through the smaller distance. With
            // step 20 and radius 9.5 the centres are about 14.1 apart, so the rings overlap, and
            // the nearer centre alone would hide the other ring where they cross.
            const bool on = onRing(dist(0, 0)) || (staggered && onRing(dist(step / 2.f, step / 2.f)));
            return on ? d : b;
        }
        float dd = dist(0, 0);
        if (staggered)
            dd = std::min(dd, dist(step / 2.f, step / 2.f));
        return dd < radius ? d : b;
    }, 4));
}

QImage Confetti(uint32_t bg, std::initializer_list<uint32_t> colours, int count, float rMin, float rMax,
                uint32_t seed, bool squares = false)
{
    std::vector<uint32_t> cols(colours);
    // Five random values per item are used below, in a fixed order: x, y, size, colour and, for
    // rectangles, the angle. The count given here has to match the one given to PaintItems.
    const Scatter sc(seed, count, 5);
    return PaintItems(bg, count, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), r = sc.Range(i, 2, rMin, rMax);
        p.setPen(Qt::NoPen);
        // The last modulo keeps the index inside the list if the product reaches the list's size.
        // The list needs at least one colour.
        p.setBrush(Q(cols[int(sc(i, 3) * cols.size()) % cols.size()]));
        if (squares) {
            p.translate(x, y);
            p.rotate(sc(i, 4) * 90);
            // The pieces are twice as long as they are high and are centred on the origin, so they
            // turn about their own middle.
            p.drawRect(QRectF(-r, -r * 0.5, 2 * r, r));
        } else {
            p.drawEllipse(QPointF(x, y), r, r);
        }
    });
}

QImage Halftone(uint32_t bg, uint32_t dot, int step)
{
    const RGB b = Hex(bg), d = Hex(dot);
    return ToImage(Render([&](float x, float y) {
        // dot size swells and shrinks in a diagonal wave
        const float cx = std::floor(x / step) * step + step / 2.f, cy = std::floor(y / step) * step + step / 2.f;
        // The radius runs from 0.15 to 0.5 of a step. At step 5 that is 0.75 to 2.5 pixels, and
        // the largest dots just reach the sides of their cell without being cut.
        const float r = (0.15f + 0.35f * (0.5f + 0.5f * std::sin(2 * PI * (cx + cy) / N))) * step;
        const float dx = x - cx, dy = y - cy;
        return (dx * dx + dy * dy < r * r) ? d : b;
    }, 4));
}

QImage Target(uint32_t a, uint32_t b, int step, float ringW)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, float(step)) - step / 2.f, v = WrapF(y, float(step)) - step / 2.f;
        const float d = std::sqrt(u * u + v * v);
        // Counts whole ring widths from the centre, and the parity picks the colour. With ringW =
        // 2.5 the disc in the middle is 5 pixels across. Rings too large for the cell are cut off
        // at its sides.
        return (int(d / ringW) % 2) ? cb : ca;
    }, 4));
}

QImage ShinyBalls(uint32_t bg, uint32_t ball, int step, float radius, bool staggered)
{
    const RGB b = Hex(bg), c = Hex(ball);
    return ToImage(Render([&](float x, float y) {
        // Shades the ball under the point and returns true, or returns false and leaves out as it
        // was. The return value decides whether the second lattice is tried at all.
        auto shade = [&](float ox, float oy, RGB& out) {
            const float u = WrapF(x - ox, float(step)) - step / 2.f, v = WrapF(y - oy, float(step)) - step / 2.f;
            const float d2 = u * u + v * v;
            if (d2 >= radius * radius)
                return false;
            // z is the height of the sphere above the plane, 1 at the centre and 0 at the rim. The
            // test above guarantees that the root is taken of a positive number.
            const float z = std::sqrt(radius * radius - d2) / radius;
            // Light comes from the upper left and the front. The centre gets 0.6 from z alone,
            // while the offset term raises the upper left and lowers the lower right before the
            // clamp.
            const float lit = Clamp01((-u * 0.5f - v * 0.6f) / radius * 0.8f + z * 0.6f);
            out = Mix(Scale(c, 0.45f), c, lit);
            // A white spot centred 0.35 of the radius up and to the left, fading out over 0.45 of
            // the radius. Squaring it concentrates the brightness in the middle.
            const float highlight = std::pow(Clamp01(1 - std::hypot(u + radius * 0.35f, v + radius * 0.35f) / (radius * 0.45f)), 2.f);
            out = Mix(out, Hex(0xFFFFFF), highlight);
            return true;
        };
        RGB out = b;
        // The first lattice wins where balls overlap. At step 10 and radius 4.6 the centres are
        // about 7.1 apart, less than the 9.2 needed to stay clear, so the unshifted balls lie in
        // front of the staggered ones.
        if (shade(0, 0, out))
            return out;
        if (staggered && shade(step / 2.f, step / 2.f, out))
            return out;
        return b;
    }, 3));
}

QImage Bokeh(uint32_t bg1, uint32_t bg2, std::initializer_list<uint32_t> colours, uint32_t seed)
{
    std::vector<uint32_t> cols(colours);
    // The background is rendered first as a soft mix of both colours, and the discs are then
    // painted over it with partial opacity, so it shows through them.
    QImage base = ToImage(Render([&](float x, float y) { return Mix(Hex(bg1), Hex(bg2), Fbm(x, y, 2, 2, seed)); }));
    const Scatter sc(seed, 14, 4);
    return PaintItems(base, 14, [&](QPainter& p, int i) {
        const float x = sc.Range(i, 0, 0, N), y = sc.Range(i, 1, 0, N), r = sc.Range(i, 2, 2, 7);
        QColor c = Q(cols[int(sc(i, 3) * cols.size()) % cols.size()], 90);
        // Reads the same random value as the fill, so a disc and its outline share a colour. The
        // outline is more opaque, which gives a brighter rim.
        p.setPen(QPen(Q(cols[int(sc(i, 3) * cols.size()) % cols.size()], 150), 0.6));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), r, r);
    });
}

// ---- Geometric -----------------------------------------------------------------------

QImage HexOutline(float w, float h, uint32_t bg, uint32_t line, float width, bool fill3 = false)
{
    const RGB b = Hex(bg), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        const HexHit hh = HexAt(x, y, w, h);
        // The outline is tested before the faces, so it also covers the borders of shaded blocks.
        // As in HexTiles, width is about the full line width between two cells.
        if (hh.edge < width)
            return l;
        if (fill3) {
            // tumbling blocks: three faces split from the centre
            const float a = std::atan2(hh.dy, hh.dx); // -pi..pi
            // Image y points down, so negative angles lie above the centre. The top face spans
            // -150 to -30 degrees, the right one -30 to 90, and the left one takes the remaining
            // 120 degrees on both sides of the jump at 180.
            if (a < -PI / 6 && a > -5 * PI / 6)
                return Mix(b, Hex(0xFFFFFF), 0.55f);            // top face
            if (a >= -PI / 6 && a < PI / 2)
                return Scale(b, 0.55f);                         // right face
            return b;                                           // left face
        }
        return b;
    }, 4));
}

QImage Triangles(std::initializer_list<uint32_t> colours, uint32_t seed, float line = 0)
{
    std::vector<RGB> cols;
    for (auto c : colours)
        cols.push_back(Hex(c));
    return ToImage(Render([&](float x, float y) {
        // Three families of lines, y = 10i, 2x - y = 20j and 2x + y = 20k, cut the plane
        // into triangles 10 wide and 10 high; (i, j, k) names the triangle.
        const int i = int(std::floor(y / 10));
        const int j = int(std::floor((2 * x - y) / 20));
        const int k = int(std::floor((2 * x + y) / 20));
        // the same triangle one tile further down has i + 4, j - 2, k + 2
        const int wi = Wrap(i, 4), q = (i - wi) / 4;
        const uint32_t key = uint32_t(wi * 16 + Wrap(j + 2 * q, 4) * 4 + Wrap(k - 2 * q, 4));
        // two colours alternate like a chessboard, more are scattered
        RGB c = cols.size() == 2 ? cols[Wrap(i + j + k, 2)] : cols[Hash(key, 7, seed) % cols.size()];
        if (line > 0) {
            const float dh = std::fabs(WrapDiff(y, 10));
            // 2.236 is the square root of 5, the length of the vector (2, -1). Dividing by it
            // turns the value of 2x - y into a distance in pixels, so sloping lines come out as
            // thick as level ones.
            const float d1 = std::fabs(WrapDiff(2 * x - y, 20)) / 2.236f;
            const float d2 = std::fabs(WrapDiff(2 * x + y, 20)) / 2.236f;
            if (std::min({dh, d1, d2}) < line)
                c = Hex(0xFFFFFF);
        }
        return c;
    }, 4));
}

QImage Diamonds(uint32_t a, uint32_t b, int w, int h, bool outline)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const float u = WrapF(x, float(w)) - w / 2.f, v = WrapF(y, float(h)) - h / 2.f;
        // d is 0 at the centre, 1 on the sides of the full diamond and 2 in the corners of the
        // cell. The parts with d above 1 join up across cells into diamonds of the same size in
        // the other colour.
        const float d = std::fabs(u) / (w / 2.f) + std::fabs(v) / (h / 2.f);
        if (outline)
            return (std::fabs(d - 1) < 0.12f || std::fabs(d - 0.5f) < 0.1f) ? cb : ca;
        return d < 1 ? ca : cb;
    }, 4));
}

QImage GreekKey(uint32_t bg, uint32_t line)
{
    return Paint(bg, [&](QPainter& p) {
        QPen pen(Q(line), 2.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (int band = 0; band < 2; ++band) {
            const float oy = band * 20.f;
            for (int u = 0; u < 2; ++u) {
                const float ox = u * 20.f;
                QPainterPath path;
                // The line starts on the baseline, climbs at x = 17 and winds inwards to end at
                // (8, 10). Flat caps and mitred joins keep its ends and corners square.
                path.moveTo(ox + 0, oy + 17);
                path.lineTo(ox + 17, oy + 17);
                path.lineTo(ox + 17, oy + 3);
                path.lineTo(ox + 3, oy + 3);
                path.lineTo(ox + 3, oy + 13);
                path.lineTo(ox + 13, oy + 13);
                path.lineTo(ox + 13, oy + 7);
                path.lineTo(ox + 8, oy + 7);
                path.lineTo(ox + 8, oy + 10);
                p.drawPath(path);
                // The path leaves the baseline at 17, so this short piece bridges the gap to 20,
                // where the next unit begins.
                p.drawLine(QPointF(ox + 17, oy + 17), QPointF(ox + 20, oy + 17));
            }
        }
    });
}

QImage Crosses(uint32_t bg, uint32_t fg, int step, float arm, float thick, bool diagonal)
{
    const RGB b = Hex(bg), f = Hex(fg);
    return ToImage(Render([&](float x, float y) {
        float u = WrapF(x, float(step)) - step / 2.f, v = WrapF(y, float(step)) - step / 2.f;
        if (diagonal) {
            // Turns the coordinates by 45 degrees, so the upright cross tested below appears as an
            // x. Both values must be computed before u is overwritten.
            const float a = (u + v) * 0.7071f, c = (u - v) * 0.7071f;
            u = a;
            v = c;
        }
        // arm and thick are half measures: 3.2 and 1.1 give bars 6.4 long and 2.2 thick.
        const bool on = (std::fabs(u) < thick && std::fabs(v) < arm) || (std::fabs(v) < thick && std::fabs(u) < arm);
        return on ? f : b;
    }, 4));
}

// Calls motif once for each cell number, row by row, with the origin moved to the middle of the
// cell. Motifs can then be drawn around (0, 0) and use i to vary colour or angle.
QImage MotifGrid(uint32_t bg, int step, bool stagger, const std::function<void(QPainter&, int)>& motif)
{
    const int per = N / step;
    const int n = per * per;
    return PaintItems(bg, n, [&](QPainter& p, int i) {
        const int cx = i % per, cy = i / per;
        const float off = (stagger && cy % 2) ? step / 2.f : 0.f;
        // This is a full position and not a step from the previous cell. It relies on every item
        // starting from an unmoved painter, since many motifs leave it rotated or shifted.
        p.translate(cx * step + step / 2.f + off, cy * step + step / 2.f);
        motif(p, i);
    });
}

QImage Maze(uint32_t bg, uint32_t wall, uint32_t seed)
{
    // A 10 x 10 grid of 4-pixel cells; each cell draws one diagonal-free wall: a simple
    // "10 PRINT" style maze with right angles.
    return ToImage(Render([&](float x, float y) {
        const int cx = int(x / 4), cy = int(y / 4);
        const float u = x - cx * 4, v = y - cy * 4;
        const bool horiz = Hash01(cx, cy, seed) < 0.5f;
        // A wall lies along the top or the left side of its cell and is 1.2 of the 4 pixels thick.
        // The lower and right sides depend on the neighbouring cells.
        const bool on = horiz ? (v < 1.2f) : (u < 1.2f);
        return on ? Hex(wall) : Hex(bg);
    }, 3));
}

QImage Scallops(uint32_t a, uint32_t b, uint32_t line, float size)
{
    const RGB ca = Hex(a), cb = Hex(b), cl = Hex(line);
    return ToImage(Render([&](float x, float y) {
        const float half = size / 2;
        // Goes from the lower rows to the upper ones and returns at the first hit, so an arch
        // belonging to a lower row covers one behind it.
        for (int k = 2; k >= -1; --k) {
            const int row = int(std::floor(y / half)) + k;
            const float cy = row * half;
            const float off = Wrap(row, 2) ? half : 0.f;
            const float cx = std::floor((x - off) / size) * size + off + half;
            for (int m = -1; m <= 1; ++m) {
                const float dx = x - (cx + m * size), dy = y - cy;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The limit on dy keeps just the upper half of each disc, which makes an arch,
                // plus half a pixel below its base. The factor 1.02 lets neighbouring arches
                // overlap slightly where they would otherwise touch in a single point.
                if (d < half * 1.02f && dy <= 0.5f) {
                    if (d > half * 1.02f - 0.8f)
                        return cl;
                    return Mix(cb, ca, d / half);
                }
            }
        }
        // Points in the gaps between the tops of neighbouring arches fall through to here and take
        // the first colour.
        return ca;
    }, 3));
}

// ---- Japanese patterns ---------------------------------------------------------------

// Seigaiha: overlapping fans of concentric rings in offset rows; lower rows lie on top.
QImage Seigaiha(uint32_t a, uint32_t b, float radius, int rings)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const float w = 2 * radius, dy = radius / 2;
        const int r0 = int(std::floor(y / dy));
        // Row r0 + 3 would have its centre more than radius below the point, so starting at r0 + 2
        // misses no fan. For radius 10 the rows are 5 apart and that next centre is over 10 away.
        for (int r = r0 + 2; r >= r0 - 1; --r) {
            const float off = Wrap(r, 2) ? radius : 0.f;
            const float cy = r * dy;
            // Adding 0.5 before floor rounds to the nearest centre in the row. No other centre
            // needs testing, because centres are 2 * radius apart and the fans of one row do not
            // overlap.
            const float cx = std::floor((x - off) / w + 0.5f) * w + off;
            const float d = std::hypot(x - cx, y - cy);
            if (d < radius) {
                const float band = d / radius * rings;
                const float f = Frac(band);
                // With radius 10 and four rings, each ring is 2.5 wide, and the last 0.28 of it,
                // 0.7 pixels, is the line. The extra test draws the rim of the fan 0.6 wide even
                // for other ring counts.
                return (f > 0.72f || d > radius - 0.6f) ? cb : ca;
            }
        }
        return ca;
    }, 4));
}

QImage Asanoha(uint32_t bg, uint32_t line, float width)
{
    // Triangles 20 wide and 20 high; each with spokes from its centre to its corners.
    return Paint(bg, [&](QPainter& p) {
        p.setPen(QPen(Q(line), width));
        for (int r = 0; r < 2; ++r) {
            const float y0 = r * 20.f, y1 = y0 + 20;
            for (int c = -1; c < 3; ++c) {
                // The shift by 10 puts the corners of row 1 on the lower tips of row 0. The tips
                // of row 1 end up at multiples of 20 again, so the net also joins from the bottom
                // of the tile to the top. Starting at c = -1 covers the left edge.
                const float off = (r % 2) ? 10.f : 0.f;
                const QPointF a(c * 20 + off, y0), b(c * 20 + 20 + off, y0), t(c * 20 + 10 + off, y1);
                const QPointF d(c * 20 + 10 + off, y0), e(c * 20 + 30 + off, y1);
                // down-pointing triangle a-b-t and up-pointing b-e-t... as two triangles
                for (auto tri : {std::array<QPointF, 3>{a, b, t}, std::array<QPointF, 3>{b, t, e}}) {
                    // The mean of the three corners is the point where the spokes meet. It works
                    // for both orientations, so the two triangles share the same drawing code.
                    const QPointF cen((tri[0].x() + tri[1].x() + tri[2].x()) / 3, (tri[0].y() + tri[1].y() + tri[2].y()) / 3);
                    for (auto& v : tri)
                        p.drawLine(cen, v);
                    p.drawLine(tri[0], tri[1]);
                    p.drawLine(tri[1], tri[2]);
                    p.drawLine(tri[2], tri[0]);
                }
                (void)d;
            }
        }
    });
}

QImage Shippo(uint32_t bg, uint32_t petal, uint32_t line)
{
    const RGB b = Hex(bg), pc = Hex(petal), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        // circles of radius 10 centred on a square grid of 10: the overlaps form petals
        int count = 0;
        float edge = 9;
        // Centres run from -10 to 50, one step beyond the 40-pixel tile on each side. The circle
        // at -10 just reaches x = 0, and without it half of the line there would be lost.
        for (int j = -1; j <= 5; ++j)
            for (int i = -1; i <= 5; ++i) {
                const float d = std::hypot(x - i * 10.f, y - j * 10.f);
                if (d < 10)
                    ++count;
                // Keeps the distance to the closest circle line of all, inside or outside that
                // circle, so the lines are 1.2 wide and are drawn over the petals.
                edge = std::min(edge, std::fabs(d - 10));
            }
        if (edge < 0.6f)
            return l;
        return count >= 2 ? pc : b;
    }, 4));
}

QImage Yagasuri(uint32_t a, uint32_t b, uint32_t line)
{
    const RGB ca = Hex(a), cb = Hex(b), cl = Hex(line);
    return ToImage(Render([&](float x, float y) {
        const int col = int(x / 10);
        const float u = x - col * 10;
        // Half of the 20-pixel period, so colours are exchanged between neighbouring columns.
        const float yy = y + ((col % 2) ? 10.f : 0.f);
        // Subtracting the distance from the middle bends the bands into chevrons that point up.
        // The edge of a band lies 6 pixels lower at the column's side, where 5 * 1.2 = 6, than at
        // its middle.
        const float v = WrapF(yy - std::fabs(u - 5) * 1.2f, 20);
        if (u < 0.6f || std::fabs(u - 5) < 0.4f)
            return cl;
        return v < 10 ? ca : cb;
    }, 4));
}

QImage Uroko(uint32_t a, uint32_t b)
{
    const RGB ca = Hex(a), cb = Hex(b);
    return ToImage(Render([&](float x, float y) {
        const int row = int(y / 10);
        const float v = y - row * 10;
        const float xs = x + ((row % 2) ? 5.f : 0.f);
        const float u = WrapF(xs, 10) - 5;
        // The width grows with the depth in the row: nothing at the top and 5 to either side at
        // the bottom. The triangles thus touch at their bases, and odd rows are moved by half a
        // base.
        return (std::fabs(u) < v / 2) ? cb : ca;
    }, 4));
}

QImage Kanoko(uint32_t bg, uint32_t spot, uint32_t centre)
{
    const RGB b = Hex(bg), s = Hex(spot), c = Hex(centre);
    return ToImage(Render([&](float x, float y) {
        auto test = [&](float ox, float oy, RGB& out) {
            const float u = WrapF(x - ox, 10) - 5, v = WrapF(y - oy, 10) - 5;
            // The sum of the offsets gives diamond-shaped spots. Centres of the two lattices are
            // 10 apart in this measure and a spot reaches 3.6, so they stay separate and the order
            // of the two tests does not matter.
            const float d = std::fabs(u) + std::fabs(v);
            if (d < 1.2f) {
                out = c;
                return true;
            }
            if (d < 3.6f) {
                out = s;
                return true;
            }
            return false;
        };
        RGB out = b;
        if (test(0, 0, out) || test(5, 5, out))
            return out;
        return b;
    }, 4));
}

QImage Tatewaku(uint32_t bg, uint32_t line)
{
    const RGB b = Hex(bg), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        const float s = std::sin(2 * PI * y / 20) * 3.2f;
        const float u = WrapF(x, 10);
        // The two lines mirror each other: they lie at 4.1 and 5.9 when s is 3.2, and at 0.9 and
        // 9.1 when s is -3.2. With a reach of 0.9 a line can touch the side of its cell but not
        // cross it, so no wrapped distance is needed.
        const float d = std::min(std::fabs(u - (2.5f + s * 0.5f)), std::fabs(u - (7.5f - s * 0.5f)));
        return d < 0.9f ? l : b;
    }, 4));
}

QImage Kagome(uint32_t bg, uint32_t line)
{
    const RGB b = Hex(bg), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        // For a line with this slope, 0.894 (2 divided by the square root of 5) turns a horizontal
        // offset into a distance square to the line, so all three families look equally thick.
        const float d1 = std::fabs(WrapDiff(x - y / 2, 20)) * 0.894f;
        const float d2 = std::fabs(WrapDiff(x + y / 2, 20)) * 0.894f;
        // The sloping lines cross each other at y = 0 and y = 20. Placing the level lines halfway
        // between, at y = 10, keeps three lines from meeting in one point and leaves hexagons with
        // small triangles between them.
        const float d3 = std::fabs(WrapDiff(y - 10, 20));
        const float d = std::min({d1, d2, d3});
        return d < 1.0f ? l : b;
    }, 4));
}

QImage Igeta(uint32_t bg, uint32_t fg)
{
    const RGB b = Hex(bg), f = Hex(fg);
    return ToImage(Render([&](float x, float y) {
        auto on = [&](float ox, float oy) {
            const float u = WrapF(x - ox, 20) - 10, v = WrapF(y - oy, 20) - 10;
            // The inner fabs folds both bars of a pair, at -2.5 and +2.5, into one test. The bars
            // reach 6 from the centre and those of the other lattice begin at 6.6, so the signs do
            // not touch.
            const bool bars = (std::fabs(std::fabs(u) - 2.5f) < 0.9f && std::fabs(v) < 6) ||
                              (std::fabs(std::fabs(v) - 2.5f) < 0.9f && std::fabs(u) < 6);
            return bars;
        };
        return (on(0, 0) || on(10, 10)) ? f : b;
    }, 4));
}

QImage SameKomon(uint32_t bg, uint32_t dot)
{
    const RGB b = Hex(bg), d = Hex(dot);
    return ToImage(Render([&](float x, float y) {
        // tiny dots on a 2-pixel grid, kept where they fall on fan-shaped rings
        const float gx = std::floor(x / 2) * 2 + 1, gy = std::floor(y / 2) * 2 + 1;
        // The dot's outline is decided by the pixel, but everything below uses the dot's centre. A
        // dot is therefore kept or dropped as a whole and is not cut by a ring's edge.
        if (std::hypot(x - gx, y - gy) > 0.75f)
            return b;
        const float radius = 10, w = 20, dy = 5;
        const int r0 = int(std::floor(gy / dy));
        // The same search as in Seigaiha with radius 10, lower rows first. Rings are 2.5 apart,
        // and dots whose centres lie in the inner half of a ring are kept.
        for (int r = r0 + 2; r >= r0 - 1; --r) {
            const float off = Wrap(r, 2) ? radius : 0.f;
            const float cx = std::floor((gx - off) / w + 0.5f) * w + off;
            const float dd = std::hypot(gx - cx, gy - r * dy);
            if (dd < radius)
                return Frac(dd / 2.5f) < 0.5f ? d : b;
        }
        return b;
    }, 4));
}

QImage Nami(uint32_t bg, uint32_t line)
{
    const RGB b = Hex(bg), l = Hex(line);
    return ToImage(Render([&](float x, float y) {
        float best = 9;
        for (int k = 0; k < 5; ++k) {
            const float base = k * 8.f + 4;
            // Each of the five lines is moved on by a quarter wave from the one above. The wave is
            // 20 long, so x advances two whole periods per tile and a line meets itself at the
            // edge.
            const float yy = base + 2.5f * std::sin(2 * PI * (x / 20 + k * 0.25f));
            best = std::min(best, std::fabs(WrapDiff(y - yy)));
        }
        return best < 0.8f ? l : b;
    }, 4));
}

QImage Karakusa(uint32_t bg, uint32_t vine)
{
    return Paint(bg, [&](QPainter& p) {
        QPen pen(Q(vine), 1.6, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 2; ++k) {
            const float ox = k * 20.f, oy = k * 20.f;
            // a spiral tendril
            QPainterPath path;
            for (int i = 0; i <= 40; ++i) {
                const float t = i / 40.f * 3.2f * PI;
                // The radius falls from 8.5 to about 0.94, because t stops at 3.2 PI while the
                // divisor is 3.6 PI. The spiral makes 1.6 turns and stays open in the middle.
                const float r = 8.5f * (1 - t / (3.6f * PI));
                const QPointF pt(ox + 10 + r * std::cos(t), oy + 10 + r * std::sin(t));
                if (i == 0)
                    path.moveTo(pt);
                else
                    path.lineTo(pt);
            }
            p.drawPath(path);
            // the stem that joins the spirals
            p.drawLine(QPointF(ox + 18.5, oy + 10), QPointF(ox + 30, oy + 20));
            p.setBrush(Q(vine));
            p.drawEllipse(QPointF(ox + 24, oy + 13), 1.6, 0.9);
            // The brush must be cleared again, or the next spiral's path would be filled instead
            // of only outlined.
            p.setBrush(Qt::NoBrush);
        }
    });
}

} // namespace

// Shares its name with the painter in the unnamed namespace, and the argument list tells the two
// apart. The order of the push_back calls is the order of the textures in the row.
Row Bricks()
{
    Row r;
    r.push_back(Bricks(20, 10, 1.6f, Ramp({0x8E3A22, 0xB04E30, 0x9C4428}), 0xC8C0B0, 1));               // red brick
    r.push_back(Bricks(20, 10, 1.6f, Ramp({0x5E3A26, 0x7E5034, 0x6A4230}), 0x9A9288, 2));               // brown brick
    r.push_back(Bricks(20, 10, 1.4f, Ramp({0xECEAE4, 0xF8F6F2}), 0xC8C6C0, 3));                         // white brick
    r.push_back(Bricks(20, 8, 1.4f, Ramp({0xD8B060, 0xE8C478, 0xC89E50}), 0xA09A8A, 4));                // yellow brick
    r.push_back(Bricks(20, 20, 1.8f, Ramp({0x8A8680, 0xA8A49C, 0x76726C}), 0x55524C, 5, 2.0f));         // stone blocks
    r.push_back(Bricks(10, 10, 1.0f, Ramp({0xF6F6F4, 0xFFFFFF}), 0xB8B8B4, 6, 0.8f, false, 0.35f));     // white tiles
    r.push_back(Bricks(10, 10, 1.0f, Ramp({0x2E6EB4, 0x3A80C8}), 0xE8E8E8, 7, 0.8f, false, 0.3f));      // blue tiles
    r.push_back(Bricks(20, 20, 1.4f, Ramp({0xB8603A, 0xCC7248, 0xA85432}), 0xD8CCB8, 8, 1.0f, false));  // terracotta
    r.push_back(HexTiles(10, 10, Ramp({0xE8E4DC, 0xF4F2EE}), 0x6A6A6A, 0.9f, 9));                       // hexagon tiles
    r.push_back(Mosaic(5, {0x2E86C8, 0x48A8E0, 0x1E5E9E, 0xE8F4FA, 0x38B0B0}, 0xE8E8E8, 10));           // pool mosaic
    r.push_back(Bricks(20, 10, 0.9f, Ramp({0xF2F4F4, 0xFFFFFF}), 0x9A9A9A, 11, 0.8f, true, 0.4f));      // subway tiles
    r.push_back(Scallops(0xB4502E, 0x7A2E18, 0x5A1E0E, 10));                                            // roof tiles
    r.push_back(Bricks(10, 20, 1.2f, Ramp({0x3A4048, 0x4A525C, 0x30363E}), 0x1E2226, 12, 0.8f));        // slate roof
    r.push_back(Basketweave(Ramp({0x9E4A2C, 0xB45A36}), 0xCCC4B4, 13));                                 // basketweave
    r.push_back(GlassBlocks(0xA8D4E8));                                                                 // glass blocks
    r.push_back(CheckerMarble(14));                                                                     // marble floor
    r.push_back(Bricks(20, 20, 1.6f, Ramp({0xC4BCAE, 0xD8D0C2, 0xB0A898}), 0x807868, 15, 1.2f, true)); // paving
    r.push_back(Fence(16));                                                                             // fence
    r.push_back(HexTiles(20, 20, Ramp({0xB4582E, 0xC86A3A, 0xA04E28}), 0xE0D4C0, 1.2f, 17));            // hex terracotta
    r.push_back(Mosaic(4, {0xC8A040, 0xE8C860, 0x8A6A28, 0xF4E0A0, 0x3A2A1A}, 0x2A2018, 18));           // gold mosaic
    return r;
}

Row Checks()
{
    Row r;
    r.push_back(Checker(10, 0x111111, 0xF4F4F4, 0));                                                 // checkerboard
    r.push_back(Checker(20, 0xC01E2E, 0x1A1A1A));                                                    // red and black
    r.push_back(Checker(5, 0x1E4E9A, 0xFFFFFF, 0.02f));                                              // blue and white
    r.push_back(Checker(4, 0xB8B8B8, 0xE0E0E0, 0));                                                  // small grey
    r.push_back(Gingham(4, 0xD22A36, 1));                                                            // red gingham
    r.push_back(Gingham(5, 0x2A5EB4, 2));                                                            // blue gingham
    r.push_back(Gingham(4, 0x2E8A4A, 3));                                                            // green gingham
    r.push_back(Gingham(2, 0xE87AA0, 4));                                                            // pink gingham
    // The widths add up to 20, and mirroring doubles that to the full 40-pixel tile. Changing one
    // width means adjusting another to keep the sum.
    r.push_back(Tartan({{{8, 0xB01E24}, {2, 0x1A1A3A}, {4, 0xB01E24}, {1, 0xF0E0A0}, {3, 0x1E4A2A}, {2, 0xB01E24}}}, 5, true)); // red tartan
    r.push_back(Tartan({{{6, 0x1E3A24}, {3, 0x10162A}, {5, 0x1E3A24}, {2, 0x10162A}, {4, 0x1A2A4A}}}, 6, true));   // black watch
    r.push_back(Tartan({{{6, 0x2A4E9A}, {2, 0xF0F0F0}, {4, 0x2A4E9A}, {3, 0x12204A}, {5, 0x4A7EC8}}}, 7, true));   // blue tartan
    r.push_back(Tartan({{{7, 0xE8C030}, {1, 0x1A1A1A}, {4, 0xE8C030}, {3, 0x8A2A1A}, {5, 0xD8A828}}}, 8, true));   // yellow tartan
    r.push_back(Tartan({{{10, 0xB81E1E}, {10, 0x141414}}}, 9));                                      // buffalo check
    // Bands of four threads meet a twill that also repeats every four, so the diagonal breaks up
    // the edges of the checks in the same way in each one.
    r.push_back(Tartan({{{4, 0x141414}, {4, 0xF2F0EA}}}, 10));                                       // houndstooth
    r.push_back(Tartan({{{4, 0x5A3A1E}, {4, 0xD8C8A8}}}, 11));                                       // brown houndstooth
    r.push_back(Argyle(0x2A4A7A, 0x6A9AD0, 0xF0E0A0));                                               // argyle
    r.push_back(Windowpane(0xE8E2D4, 0x8A2A2A, 20, 1.0f));                                           // windowpane
    r.push_back(Tartan({{{2, 0x3A3A3A}, {2, 0xDADAD6}, {1, 0x3A3A3A}, {1, 0xDADAD6}, {2, 0x3A3A3A}, {2, 0xDADAD6}}}, 12)); // glen check
    r.push_back(Tartan({{{4, 0xE8A020}, {2, 0xD8305A}, {3, 0x2AA0A0}, {1, 0xF8F0D0}, {5, 0x7A3AA0}, {5, 0xE86A2A}}}, 13)); // madras
    r.push_back(DiagonalChecker(10, 0xF2D8E0, 0x8A3A5A));                                            // diamond check
    return r;
}

Row Stripes()
{
    Row r;
    r.push_back(Stripes({{1, 0xD2202E}, {1, 0xFFFFFF}}, 5, 0));                                       // red and white
    r.push_back(Stripes({{1, 0x1A2E5A}, {1, 0xFFFFFF}}, 0, 4));                                       // marine
    r.push_back(Stripes({{1, 0xF2C418}, {1, 0x141414}}, 2, 2, 0.0f));                                 // hazard
    r.push_back(Stripes({{9, 0x1E2A48}, {1, 0xC8CCD8}}, 4, 0));                                       // pinstripe
    r.push_back(Stripes({{2, 0xF2A0BC}, {1, 0xFFFFFF}, {1, 0xE8608A}, {1, 0xFFFFFF}}, 4, 0));         // candy
    // Eight bands of 5 pixels each. The first and last are the same red, so repeated tiles show
    // one red band of 10 pixels at the seam.
    r.push_back(Stripes({{1, 0xE8302E}, {1, 0xF28A1E}, {1, 0xF6D82A}, {1, 0x4AB84A}, {1, 0x2E8AD8}, {1, 0x7A4AB8}, {1, 0xD84AA0}, {1, 0xE8302E}}, 0, 1)); // rainbow
    r.push_back(Stripes({{1, 0x2E8A4A}, {1, 0xF6F2E6}}, 4, 0, 0.04f));                                // awning
    r.push_back(Stripes({{3, 0x7A1E2A}, {1, 0xE8C04A}, {1, 0x1A2A5A}, {1, 0xE8C04A}}, 1, 1));         // regimental
    r.push_back(Stripes({{1, 0xF8D4DA}, {1, 0xD4EAF8}, {1, 0xE0F4D8}, {1, 0xFAF2C8}}, 0, 2));         // pastel
    r.push_back(Zigzag({0x2E3A5A, 0xF2F2F2, 0xE8A02A, 0xF2F2F2}, 20, 4, false));                      // chevron
    r.push_back(Zigzag({0xD84A2A, 0xF6E8C8}, 10, 2.5f, false));                                       // zigzag
    r.push_back(Zigzag({0x2A7AB8, 0xE8F4FA}, 20, 2.5f, true));                                        // wavy
    r.push_back(Stripes({{4, 0x2A2A2A}, {1, 0xF2F2F2}, {1, 0x2A2A2A}, {2, 0xF2F2F2}}, 5, 0));         // thick and thin
    r.push_back(Stripes({{3, 0xF4F0E6}, {1, 0x1E2E6A}}, 0, 8, 0.03f));                                // breton
    r.push_back(Stripes({{1, 0x111111}, {2, 0xFFFFFF}, {2, 0x111111}, {1, 0xFFFFFF}, {1, 0x111111}, {3, 0xFFFFFF}, {3, 0x111111}, {1, 0xFFFFFF}, {1, 0x111111}, {2, 0xFFFFFF}, {1, 0x111111}, {2, 0xFFFFFF}}, 2, 0, 0)); // barcode
    r.push_back(Stripes({{1, 0x3A2A6A}, {1, 0x5A3A8A}, {1, 0x8A5AAA}, {1, 0xB88ACA}, {1, 0x8A5AAA}, {1, 0x5A3A8A}}, 0, 2)); // purple bands
    r.push_back(Stripes({{5, 0xE6E6E6}, {1, 0x9A9A9A}}, 5, 5, 0));                                    // fine diagonal
    r.push_back(Stripes({{5, 0x2A6A4A}, {1, 0xF2E6C8}, {1, 0x2A6A4A}, {1, 0xF2E6C8}}, 5, 0));         // double stripes
    r.push_back(Windowpane(0xF4F0E8, 0xA05A3A, 4, 0.7f));                                            // cross-hatch
    r.push_back(Stripes({{1, 0xF2B8C8}, {1, 0xFFF4F6}}, 1, 3));                                       // slanted pink
    return r;
}

Row Dots()
{
    Row r;
    r.push_back(Polka(10, 2.6f, 0xD0202E, 0xFFFFFF, true));                                          // white on red
    r.push_back(Polka(10, 2.6f, 0xFFFFFF, 0x141414, true));                                          // black on white
    r.push_back(Polka(5, 1.0f, 0x1A2A5A, 0xF2F2F2, false));                                          // navy pin dots
    r.push_back(Polka(20, 6.0f, 0xFDF2D8, 0xF4A8B8, true));                                          // big pastel
    r.push_back(Confetti(0xFFFFFF, {0xE8302E, 0xF6C21E, 0x2E9AE8, 0x4AC04A, 0xD84AC0}, 30, 0.8f, 1.6f, 1)); // confetti
    r.push_back(Halftone(0xFFFFFF, 0x1E1E1E, 5));                                                    // halftone
    r.push_back(Polka(10, 3.5f, 0xF2EAD8, 0x3A7A6A, true, 1.2f));                                    // rings
    r.push_back(Target(0x1A3A8A, 0xF2F2F2, 20, 2.5f));                                               // targets
    r.push_back(Bokeh(0x0E2030, 0x1E4A5A, {0x8AE8F8, 0xF8F8B8, 0xA8F8C8}, 2));                       // bubbles
    r.push_back(Polka(8, 1.6f, 0xF8E08A, 0xC0601E, true));                                           // mustard dots
    r.push_back(ShinyBalls(0x2A1A0E, 0xD8A830, 10, 4.2f, false));                                    // gold coins
    r.push_back(ShinyBalls(0xE8E0D8, 0xF4EEE8, 10, 4.6f, true));                                     // pearls
    r.push_back(Confetti(0xF2E8D0, {0x3A2A1E, 0x6A4A2E}, 26, 0.6f, 2.0f, 3));                        // speckles
    r.push_back(Polka(4, 0.8f, 0xE6E6E6, 0x7A7A7A, false));                                          // dot grid
    r.push_back(Bokeh(0x2A0E2A, 0x5A1E4A, {0xF8A8D8, 0xF8D8A8, 0xD8A8F8}, 4));                       // bokeh
    r.push_back(Polka(10, 2.0f, 0x1E6A4A, 0xF2D84A, true));                                          // yellow on green
    r.push_back(Polka(10, 4.0f, 0xFFFFFF, 0x2A8AD8, false, 1.0f));                                   // circles
    r.push_back(Confetti(0x1A1A2A, {0xF8F8F8, 0xF8D84A}, 24, 0.5f, 1.2f, 5));                        // snow dots
    r.push_back(ShinyBalls(0xF2F2F2, 0xD8202E, 20, 6.5f, true));                                     // red balls
    r.push_back(Confetti(0xFFFFFF, {0xE8302E, 0xF6C21E, 0x2E9AE8, 0x4AC04A, 0xD84AC0}, 26, 1.2f, 2.4f, 6, true)); // paper confetti
    return r;
}

Row Geometric()
{
    Row r;
    r.push_back(HexOutline(10, 10, 0xF2ECDC, 0x8A6A3A, 0.7f));                                      // hexagon grid
    r.push_back(Triangles({0xE8604A, 0xF2A03A, 0x3A8AB8, 0x2A4A6A, 0xF2E6C8}, 1));                   // triangles
    r.push_back(Diamonds(0x2A4A8A, 0xF2F2F2, 10, 20, false));                                       // diamonds
    r.push_back(HexOutline(20, 20, 0x7A8AA8, 0x2A2A3A, 0.6f, true));                                // tumbling blocks
    r.push_back(GreekKey(0xF2EAD6, 0x2A4A7A));                                                      // meander
    r.push_back(Crosses(0xD8202E, 0xFFFFFF, 10, 3.2f, 1.1f, false));                                // swiss crosses
    r.push_back(Crosses(0xF2F2F2, 0x3A9A8A, 10, 2.6f, 0.6f, true));                                 // small x's
    r.push_back(MotifGrid(0x1A2A5A, 10, true, [](QPainter& p, int) {                                 // stars
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF2D24A));
        p.drawPath(StarPath(5, 3.6f, 1.5f));
    }));
    r.push_back(Maze(0xF2F2F2, 0x3A3A3A, 2));                                                       // maze
    r.push_back(Diamonds(0xF2E8D0, 0xA0603A, 20, 20, true));                                        // nested diamonds
    r.push_back(Windowpane(0x3A2A1E, 0xD8B878, 10, 2.2f));                                          // lattice
    r.push_back(Shippo(0xF2F2F2, 0xB8D8F2, 0x3A6A9A));                                              // quatrefoil
    r.push_back(Scallops(0x3A8A7A, 0x1E5A4E, 0xE8F2EE, 10));                                        // scales
    r.push_back(Triangles({0x1E1E1E, 0xF2F2F2}, 2));                                                // harlequin
    r.push_back(MotifGrid(0xF6F0E0, 20, false, [](QPainter& p, int) {                               // pinwheels
        p.setPen(Qt::NoPen);
        const uint32_t c[] = {0xE8483A, 0x3A88C8, 0xF2C02A, 0x4AA84A};
        for (int k = 0; k < 4; ++k) {
            p.setBrush(Q(c[k]));
            QPainterPath tri;
            tri.moveTo(0, 0);
            tri.lineTo(0, -9);
            tri.lineTo(9, -9);
            tri.closeSubpath();
            p.drawPath(tri);
            // Four quarter turns bring the painter back to its starting angle. Each triangle fills
            // half of its quadrant, so the background shows in the other half.
            p.rotate(90);
        }
    }));
    r.push_back(ToImage(Render([](float x, float y) {                                                 // octagons and squares
        const float u = WrapF(x, 20) - 10, v = WrapF(y, 20) - 10;
        // The largest of these three values is the same all along an octagon. The factor 0.7071
        // scales the diagonal sides to the same distance from the centre as the straight ones.
        const float oct = std::max({std::fabs(u), std::fabs(v), (std::fabs(u) + std::fabs(v)) * 0.7071f});
        if (oct < 8.3f)
            return Hex(0xE8DCC4);
        if (oct < 9.3f)
            return Hex(0x5A4A3A);
        // Takes in the squares at the corners and also the narrow strip, 0.7 from each cell,
        // between the borders of neighbouring octagons.
        return Hex(0x2A6A8A);
    }, 4)));
    r.push_back(Triangles({0x6A2A8A, 0x8A4AAA, 0xB07AC8, 0x4A1A6A, 0xD0A8E0}, 3, 0.5f));            // outlined triangles
    r.push_back(Polka(20, 9.5f, 0xF2E8D8, 0xC8503A, true, 1.3f));                                   // interlocking rings
    r.push_back(MotifGrid(0xEAF2F8, 10, true, [](QPainter& p, int) {                                // arrows
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x2A6AA8));
        QPainterPath a;
        a.moveTo(0, -4);
        a.lineTo(3.5, 0);
        a.lineTo(1.3, 0);
        a.lineTo(1.3, 4);
        a.lineTo(-1.3, 4);
        a.lineTo(-1.3, 0);
        a.lineTo(-3.5, 0);
        a.closeSubpath();
        p.drawPath(a);
    }));
    r.push_back(Diamonds(0x1E1E1E, 0xE8C040, 8, 8, true));                                          // small lozenges
    return r;
}

Row Japanese()
{
    Row r;
    r.push_back(Seigaiha(0x1E3A6A, 0xF2F2F2, 10, 4));                                                // seigaiha indigo
    r.push_back(Seigaiha(0xC8303A, 0xF2D88A, 10, 3));                                                // seigaiha red and gold
    r.push_back(Asanoha(0xF4C8D4, 0xFFFFFF, 0.9f));                                                  // asanoha pink
    r.push_back(Asanoha(0x1E2E5A, 0xC8D8F2, 0.8f));                                                  // asanoha indigo
    r.push_back(Checker(10, 0x2E6A4A, 0x141414, 0.03f, 4));                                          // ichimatsu
    r.push_back(HexOutline(20, 20, 0x3A5A3A, 0xE8D8A0, 1.2f));                                       // kikko
    r.push_back(Shippo(0xE8DCC0, 0xC8A050, 0x7A4A1E));                                               // shippo
    r.push_back(Yagasuri(0x6A2A7A, 0xF2E8F2, 0x3A1A4A));                                             // yagasuri
    r.push_back(Uroko(0xF2E8D0, 0xB82A2A));                                                          // uroko
    r.push_back(Kanoko(0xC81E3A, 0xF8E8EC, 0xC81E3A));                                               // kanoko
    r.push_back(Tatewaku(0xE8E0F0, 0x6A4A9A));                                                       // tatewaku
    r.push_back(Kagome(0x2A4A6A, 0xE8E2D0));                                                         // kagome
    r.push_back(Diamonds(0xA0303A, 0xF2D8D8, 10, 10, true));                                         // hishi
    r.push_back(Windowpane(0xF6F0E0, 0x6A4A2A, 10, 1.2f));                                           // koshi lattice
    r.push_back(SameKomon(0x2E3A4A, 0xC8D0D8));                                                      // same-komon
    r.push_back(Igeta(0x1E3A5A, 0xF2F2F2));                                                          // igeta
    // Holds position 16 until the blossoms are painted below, so that the pieces after it keep
    // their places.
    r.push_back(Confetti(0xFFFFFF, {0xFFFFFF}, 1, 0, 0, 1));                                         // sakura (below)
    r.push_back(Confetti(0xFFFFFF, {0xFFFFFF}, 1, 0, 0, 1));                                         // ume (below)
    r.push_back(Nami(0x1E4A7A, 0xE8F2FA));                                                           // nami
    r.push_back(Karakusa(0x2E6A4A, 0xE8E0C0));                                                       // karakusa
    // sakura: five notched petals scattered over pale pink
    const Scatter sc(17, 7, 4);
    // The index is the position counted from zero, so adding or removing an entry above means
    // changing this number and the 17 below.
    r[16] = PaintItems(0xFBE4EA, 7, [&](QPainter& p, int i) {
        p.translate(sc.Range(i, 0, 0, N), sc.Range(i, 1, 0, N));
        // A flower with five equal petals looks the same after 72 degrees, so random angles up to
        // 72 already cover all the orientations.
        p.rotate(sc(i, 2) * 72);
        const float s = sc.Range(i, 3, 3.0f, 4.5f);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF08AA8));
        for (int k = 0; k < 5; ++k) {
            QPainterPath petal;
            petal.moveTo(0, 0);
            petal.cubicTo(-s * 0.6, -s * 0.4, -s * 0.5, -s * 1.0, -s * 0.15, -s * 1.05);
            // Dips from 1.05 to 0.85 of the size at the middle of the outer edge and back again,
            // which cuts the notch into the petal.
            petal.lineTo(0, -s * 0.85);
            petal.lineTo(s * 0.15, -s * 1.05);
            petal.cubicTo(s * 0.5, -s * 1.0, s * 0.6, -s * 0.4, 0, 0);
            p.drawPath(petal);
            p.rotate(72);
        }
        p.setBrush(Q(0xC83A6A));
        p.drawEllipse(QPointF(0, 0), s * 0.2, s * 0.2);
    });
    // ume: round five-petalled plum blossoms on deep red
    r[17] = MotifGrid(0x8A1E2A, 20, true, [](QPainter& p, int i) {
        p.rotate(i * 17);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF8F0E8));
        for (int k = 0; k < 5; ++k) {
            // Petal centres 3.4 from the middle are about 4 apart, less than the diameter of 5.2,
            // so the five circles merge into one blossom. The yellow centre has to be painted
            // after them.
            p.drawEllipse(QPointF(0, -3.4), 2.6, 2.6);
            p.rotate(72);
        }
        p.setBrush(Q(0xE8B830));
        p.drawEllipse(QPointF(0, 0), 1.4, 1.4);
    });
    return r;
}

Row Motifs()
{
    Row r;
    r.push_back(MotifGrid(0x8AC8E8, 20, true, [](QPainter& p, int) {                                 // daisies
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xFFFFFF));
        p.drawPath(PetalFlower(8, 7, 1.6f));
        p.setBrush(Q(0xF2C21E));
        p.drawEllipse(QPointF(0, 0), 2, 2);
    }));
    r.push_back(MotifGrid(0xF2E8DC, 20, true, [](QPainter& p, int) {                                 // roses
        p.setPen(QPen(Q(0x8A1E2A), 0.8));
        p.setBrush(Q(0xD8303E));
        p.drawEllipse(QPointF(0, 0), 5, 5);
        p.setBrush(Qt::NoBrush);
        QPainterPath sp;
        for (int i = 0; i <= 30; ++i) {
            // Angle and radius both grow evenly with i, giving two turns that end at 4.4, inside
            // the disc of radius 5.
            const float t = i / 30.f * 4 * PI, rr = 4.4f * i / 30.f;
            const QPointF pt(rr * std::cos(t), rr * std::sin(t));
            if (i == 0)
                sp.moveTo(pt);
            else
                sp.lineTo(pt);
        }
        p.drawPath(sp);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x3A8A3A));
        p.drawEllipse(QPointF(5.5, 4), 2.6, 1.3);
    }));
    r.push_back(MotifGrid(0xF8E0E6, 10, true, [](QPainter& p, int) {                                 // hearts
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xD8203A));
        p.translate(0, 1);
        p.drawPath(HeartPath(4));
    }));
    r.push_back(MotifGrid(0xFFFFFF, 8, true, [](QPainter& p, int) {                                  // small hearts
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF07AA0));
        p.translate(0, 0.8);
        p.drawPath(HeartPath(2.6f));
    }));
    r.push_back(MotifGrid(0x10204A, 20, true, [](QPainter& p, int i) {                               // gold stars
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF2C23A));
        p.rotate(i * 23);
        p.drawPath(StarPath(5, 6.5f, 2.7f));
    }));
    r.push_back(MotifGrid(0x2A5A9A, 20, true, [](QPainter& p, int) {                                 // snowflakes
        p.setPen(QPen(Q(0xFFFFFF), 1.0, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 6; ++k) {
            p.drawLine(QPointF(0, 0), QPointF(0, -7));
            p.drawLine(QPointF(0, -4), QPointF(2, -6));
            p.drawLine(QPointF(0, -4), QPointF(-2, -6));
            p.rotate(60);
        }
    }));
    r.push_back(MotifGrid(0xF2F6E8, 20, true, [](QPainter& p, int) {                                 // clovers
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x2E8A3A));
        for (int k = 0; k < 4; ++k) {
            p.drawPath(HeartPath(4).translated(0, -3.5));
            // After four quarter turns the painter is upright again, so the stem below is drawn in
            // the original direction.
            p.rotate(90);
        }
        p.setPen(QPen(Q(0x2E8A3A), 1.0));
        p.drawLine(QPointF(0, 0), QPointF(3, 7));
    }));
    r.push_back(MotifGrid(0xFFFFFF, 10, false, [](QPainter& p, int i) {                              // card suits
        // There are four cells in a row, so i % 4 alone would repeat one suit down each column.
        // Adding the row number i / 4 moves the order on by one: row 0 gives 0, 1, 2, 3 and row 1
        // gives 1, 2, 3, 0.
        const int kind = (i + i / 4) % 4;
        p.setPen(Qt::NoPen);
        p.setBrush(Q(kind % 2 ? 0xD8203A : 0x1A1A1A));
        if (kind == 1) {
            p.translate(0, 0.8);
            p.drawPath(HeartPath(3.2f));
        } else if (kind == 3) {
            QPainterPath d;
            d.moveTo(0, -3.6);
            d.lineTo(2.6, 0);
            d.lineTo(0, 3.6);
            d.lineTo(-2.6, 0);
            d.closeSubpath();
            p.drawPath(d);
        } else if (kind == 0) {
            // The heart is turned over, and from here on negative y points down on screen. The
            // rectangle from -3.6 to -1.2 is therefore the stem below it.
            p.rotate(180);
            p.translate(0, -0.4);
            p.drawPath(HeartPath(3.2f));
            p.drawRect(QRectF(-0.5, -3.6, 1, 2.4));
        } else {
            p.drawEllipse(QPointF(0, -1.6), 1.5, 1.5);
            p.drawEllipse(QPointF(-1.6, 0.6), 1.5, 1.5);
            p.drawEllipse(QPointF(1.6, 0.6), 1.5, 1.5);
            p.drawRect(QRectF(-0.5, 0, 1, 3.2));
        }
    }));
    r.push_back(MotifGrid(0x141E3A, 20, true, [](QPainter& p, int) {                                 // moons and stars
        p.setPen(Qt::NoPen);
        QPainterPath moon, cut;
        moon.addEllipse(QPointF(-2, 0), 5.5, 5.5);
        cut.addEllipse(QPointF(0.5, -1.5), 5, 5);
        p.setBrush(Q(0xF8E8A0));
        // The second disc, moved up and to the right, is taken out of the first, which leaves the
        // crescent. Subtracting the shapes lets the background show, so it needs no matching cover
        // colour.
        p.drawPath(moon.subtracted(cut));
        p.drawPath(StarPath(4, 2.2f, 0.7f).translated(4.5, 4.5));
    }));
    r.push_back(MotifGrid(0x8AD0F0, 20, true, [](QPainter& p, int) {                                 // suns
        p.setPen(QPen(Q(0xF2A01E), 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int k = 0; k < 8; ++k) {
            p.drawLine(QPointF(0, -5.5), QPointF(0, -8));
            p.rotate(45);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xF8D030));
        p.drawEllipse(QPointF(0, 0), 4.5, 4.5);
    }));
    r.push_back(MotifGrid(0xF2E6D2, 20, true, [](QPainter& p, int i) {                               // paw prints
        // There are two cells in a row, so the tilt alternates from column to column.
        p.rotate(i % 2 ? 20 : -20);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x6A4A32));
        p.drawEllipse(QPointF(0, 2), 3.2, 2.6);
        p.drawEllipse(QPointF(-3.6, -1.8), 1.3, 1.6);
        p.drawEllipse(QPointF(-1.3, -3.8), 1.3, 1.6);
        p.drawEllipse(QPointF(1.3, -3.8), 1.3, 1.6);
        p.drawEllipse(QPointF(3.6, -1.8), 1.3, 1.6);
    }));
    r.push_back(MotifGrid(0xF6F2FA, 20, true, [](QPainter& p, int i) {                               // butterflies
        const uint32_t c[] = {0x7A4AC8, 0xE8703A, 0x2A9AC8, 0xD8408A};
        p.setPen(Qt::NoPen);
        // A step of 20 gives four cells in the tile, so each colour is used once.
        p.setBrush(Q(c[i % 4]));
        p.drawEllipse(QPointF(-3, -2.5), 3, 3.3);
        p.drawEllipse(QPointF(3, -2.5), 3, 3.3);
        p.drawEllipse(QPointF(-2.2, 2.5), 2, 2.3);
        p.drawEllipse(QPointF(2.2, 2.5), 2, 2.3);
        p.setBrush(Q(0x2A2A2A));
        p.drawRoundedRect(QRectF(-0.6, -4, 1.2, 8.5), 0.6, 0.6);
    }));
    r.push_back(MotifGrid(0xE8F2FA, 10, true, [](QPainter& p, int) {                                 // raindrops
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x3A8AD8));
        QPainterPath d;
        d.moveTo(0, -4);
        d.cubicTo(1, -2, 2.6, 0, 2.6, 1.4);
        d.cubicTo(2.6, 3.2, -2.6, 3.2, -2.6, 1.4);
        d.cubicTo(-2.6, 0, -1, -2, 0, -4);
        p.drawPath(d);
    }));
    r.push_back(MotifGrid(0x3A1E5A, 10, true, [](QPainter& p, int i) {                               // sparkles
        p.setPen(Qt::NoPen);
        p.setBrush(Q(i % 3 ? 0xF8F0C0 : 0xC8E8F8));
        p.drawPath(StarPath(4, i % 2 ? 4.0f : 2.6f, 0.8f, 0));
    }));
    r.push_back(MotifGrid(0xF2F2EA, 20, true, [](QPainter& p, int) {                                 // anchors
        QPen pen(Q(0x1E3A6A), 1.4, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, -6), 1.3, 1.3);
        p.drawLine(QPointF(0, -4.7), QPointF(0, 6));
        p.drawLine(QPointF(-3, -2.5), QPointF(3, -2.5));
        // Qt takes arc angles in sixteenths of a degree, counted anticlockwise from three o'clock.
        // The arc goes from 200 to 340 degrees, through 270 at the bottom.
        p.drawArc(QRectF(-5.5, -1, 11, 7), 200 * 16, 140 * 16);
    }));
    r.push_back(MotifGrid(0xFAF6EC, 20, true, [](QPainter& p, int i) {                               // music notes
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x1A1A1A));
        // The tilt is meant for the note head alone, so it is undone before the upright stem is
        // drawn. Turning about the cell's centre also moves the head, from (-2.5, 4) to about (-1,
        // 4.6), at the foot of the stem.
        p.save();
        p.rotate(-20);
        p.drawEllipse(QPointF(-2.5, 4), 2.4, 1.7);
        p.restore();
        p.drawRect(QRectF(-0.6, -6, 1.1, 10));
        if (i % 2) {
            p.drawEllipse(QPointF(5.5, 2.6), 2.4, 1.7);
            p.drawRect(QRectF(7.2, -7, 1.1, 10));
            // The beam runs from -0.6 to 8.3, the outer sides of the two stems, since 7.2 + 1.1 =
            // 8.3.
            p.drawRect(QRectF(-0.6, -6.5, 8.9, 1.8));
        } else {
            QPainterPath flag;
            flag.moveTo(0.5, -6);
            flag.cubicTo(3.5, -4, 4, -2, 2.5, 0);
            flag.cubicTo(3, -2.5, 1.5, -3.5, 0.5, -4);
            p.drawPath(flag);
        }
    }));
    r.push_back(MotifGrid(0xFFF4E8, 20, true, [](QPainter& p, int) {                                 // cherries
        p.setPen(QPen(Q(0x3A6A1E), 0.9));
        p.setBrush(Qt::NoBrush);
        QPainterPath s;
        s.moveTo(-3, 3);
        s.quadTo(-1, -3, 1.5, -6);
        // A second moveTo starts another stalk in the same path. Both end at (1.5, -6), where the
        // leaf is drawn over the join.
        s.moveTo(3, 3.5);
        s.quadTo(2, -2, 1.5, -6);
        p.drawPath(s);
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xD0182A));
        p.drawEllipse(QPointF(-3, 4.5), 2.8, 2.8);
        p.drawEllipse(QPointF(3, 5), 2.8, 2.8);
        p.setBrush(Q(0xFFFFFF, 170));
        p.drawEllipse(QPointF(-4, 3.6), 0.8, 0.8);
        p.drawEllipse(QPointF(2, 4.1), 0.8, 0.8);
        p.setBrush(Q(0x4A8A2A));
        p.drawEllipse(QPointF(3.5, -5.5), 2.2, 1);
    }));
    r.push_back(MotifGrid(0xEAF6E8, 20, true, [](QPainter& p, int i) {                               // tulips
        const uint32_t c[] = {0xE8303A, 0xF2B81E, 0xD84AA0};
        p.setPen(QPen(Q(0x2E7A2E), 1.1));
        p.drawLine(QPointF(0, 0), QPointF(0, 8));
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0x3A8A3A));
        p.drawEllipse(QPointF(2.2, 5), 2.2, 0.9);
        // With three colours over four cells, the last cell repeats the colour of the first.
        p.setBrush(Q(c[i % 3]));
        QPainterPath t;
        t.moveTo(-3.5, -5);
        t.lineTo(-1.7, -2.6);
        t.lineTo(0, -5.5);
        t.lineTo(1.7, -2.6);
        t.lineTo(3.5, -5);
        t.cubicTo(4, 0, 2, 1, 0, 1);
        t.cubicTo(-2, 1, -4, 0, -3.5, -5);
        p.drawPath(t);
    }));
    r.push_back(MotifGrid(0xF8F0F4, 20, true, [](QPainter& p, int) {                                 // bows
        p.setPen(Qt::NoPen);
        p.setBrush(Q(0xE0407A));
        QPainterPath b;
        b.moveTo(0, 0);
        b.cubicTo(-3, -5, -8, -4, -7, 0);
        b.cubicTo(-8, 4, -3, 5, 0, 0);
        b.cubicTo(3, -5, 8, -4, 7, 0);
        b.cubicTo(8, 4, 3, 5, 0, 0);
        p.drawPath(b);
        QPainterPath tails;
        tails.moveTo(-0.8, 0.5);
        tails.lineTo(-3.5, 6.5);
        tails.lineTo(-1.5, 6);
        tails.lineTo(0, 1);
        tails.lineTo(1.5, 6);
        tails.lineTo(3.5, 6.5);
        tails.lineTo(0.8, 0.5);
        p.drawPath(tails);
        // The knot goes on last and in a darker tone, covering the point where the loops and tails
        // come together.
        p.setBrush(Q(0xB02A5A));
        p.drawEllipse(QPointF(0, 0), 1.4, 1.4);
    }));
    r.push_back(MotifGrid(0x1E6A9A, 20, true, [](QPainter& p, int i) {                               // fish
        p.setPen(Qt::NoPen);
        p.setBrush(Q(i % 2 ? 0xF2A03A : 0xF8E04A));
        QPainterPath f;
        f.moveTo(6, 0);
        f.cubicTo(3, -4.5, -3, -4, -4, 0);
        f.cubicTo(-3, 4, 3, 4.5, 6, 0);
        f.closeSubpath();
        f.moveTo(-3.5, 0);
        f.lineTo(-7.5, -3.5);
        f.lineTo(-7.5, 3.5);
        f.closeSubpath();
        p.drawPath(f);
        p.setBrush(Q(0x1A1A1A));
        p.drawEllipse(QPointF(3.3, -0.8), 0.8, 0.8);
    }));
    return r;
}

} // namespace rows
