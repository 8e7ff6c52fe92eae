// Small toolkit for drawing seamless 40 x 40 texture tiles: colours and ramps, periodic
// noise (every lattice wraps at the tile edge, so a tile repeats without a seam),
// periodic cellular noise, height-field shading and shape painting with wrap-around.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tk {

constexpr int N = 40; // tile size
constexpr float PI = 3.14159265358979f;

struct RGB {
    float r = 0, g = 0, b = 0;
};

inline RGB Hex(uint32_t v)
{
    return {((v >> 16) & 0xFF) / 255.f, ((v >> 8) & 0xFF) / 255.f, (v & 0xFF) / 255.f};
}
inline RGB Mix(RGB a, RGB b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline RGB Scale(RGB a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline RGB Add(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline RGB Add(RGB a, float k) { return {a.r + k, a.g + k, a.b + k}; }
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Smooth(float e0, float e1, float x)
{
    const float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Frac(float v) { return v - std::floor(v); }
inline int Wrap(int v, int p) { return ((v % p) + p) % p; }
inline float WrapF(float v, float p) { return v - std::floor(v / p) * p; }
// Signed shortest difference on the torus of size p.
inline float WrapDiff(float d, float p = N)
{
    d = WrapF(d + p / 2, p) - p / 2;
    return d;
}

// A colour ramp: stops at positions 0..1.
class Ramp {
public:
    Ramp(std::initializer_list<std::pair<float, uint32_t>> stops)
    {
        for (auto& s : stops)
            m_stops.push_back({s.first, Hex(s.second)});
    }
    Ramp(std::initializer_list<uint32_t> evenly)
    {
        const int n = static_cast<int>(evenly.size());
        int i = 0;
        for (uint32_t c : evenly)
            m_stops.push_back({n == 1 ? 0.f : float(i++) / float(n - 1), Hex(c)});
    }
    RGB At(float t) const
    {
        t = Clamp01(t);
        if (t <= m_stops.front().first)
            return m_stops.front().second;
        for (size_t i = 1; i < m_stops.size(); ++i) {
            if (t <= m_stops[i].first) {
                const float span = m_stops[i].first - m_stops[i - 1].first;
                const float u = span <= 0 ? 0 : (t - m_stops[i - 1].first) / span;
                return Mix(m_stops[i - 1].second, m_stops[i].second, u);
            }
        }
        return m_stops.back().second;
    }

private:
    std::vector<std::pair<float, RGB>> m_stops;
};

inline uint32_t Hash(uint32_t a, uint32_t b, uint32_t c)
{
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
inline float Hash01(uint32_t a, uint32_t b, uint32_t c) { return float(Hash(a, b, c) >> 8) / 16777216.f; }

// A deterministic generator for placing things (std distributions differ between
// library versions; this does not).
class Rng {
public:
    explicit Rng(uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    uint32_t Next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    float Uniform() { return float(Next() >> 8) / 16777216.f; }
    float Range(float a, float b) { return a + (b - a) * Uniform(); }
    int Int(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

private:
    uint32_t m_state;
};

// Periodic gradient noise over the tile: px x py lattice cells across the tile.
// Result roughly -0.7 .. 0.7.
inline float Perlin(float x, float y, int px, int py, uint32_t seed)
{
    const float fx = x * px / N, fy = y * py / N;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const float tx = fx - x0, ty = fy - y0;
    auto grad = [&](int ix, int iy, float dx, float dy) {
        const float a = Hash01(Wrap(ix, px), Wrap(iy, py), seed) * 2 * PI;
        return std::cos(a) * dx + std::sin(a) * dy;
    };
    auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    const float n00 = grad(x0, y0, tx, ty), n10 = grad(x0 + 1, y0, tx - 1, ty);
    const float n01 = grad(x0, y0 + 1, tx, ty - 1), n11 = grad(x0 + 1, y0 + 1, tx - 1, ty - 1);
    const float u = fade(tx), v = fade(ty);
    return (n00 + (n10 - n00) * u) + ((n01 + (n11 - n01) * u) - (n00 + (n10 - n00) * u)) * v;
}

// Fractal sum of periodic noise, mapped to about 0..1.
inline float Fbm(float x, float y, int px, int py, int octaves, uint32_t seed, float gain = 0.5f)
{
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // each octave sampled at its own offset, so lattice lines do not line up
        const float ox = Hash01(o, seed, 1) * N, oy = Hash01(o, seed, 2) * N;
        sum += amp * Perlin(WrapF(x + ox, N), WrapF(y + oy, N), px, py, seed + 1013u * o);
        norm += amp;
        amp *= gain;
        px *= 2;
        py *= 2;
    }
    return Clamp01(0.5f + 0.75f * sum / norm);
}
inline float Fbm(float x, float y, int p, int octaves, uint32_t seed, float gain = 0.5f)
{
    return Fbm(x, y, p, p, octaves, seed, gain);
}
// Ridged turbulence: sum of |noise|, about 0..1.
inline float Turb(float x, float y, int p, int octaves, uint32_t seed)
{
    float sum = 0, amp = 1, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        const float ox = Hash01(o, seed, 3) * N, oy = Hash01(o, seed, 4) * N;
        sum += amp * std::fabs(Perlin(WrapF(x + ox, N), WrapF(y + oy, N), p, p, seed + 7919u * o));
        norm += amp;
        amp *= 0.5f;
        p *= 2;
    }
    return Clamp01(1.6f * sum / norm);
}

// Periodic cellular noise: one jittered feature point per cell of an n x n grid.
struct Cell {
    float f1 = 1e9f, f2 = 1e9f; // distances in pixels to the nearest and second nearest
    uint32_t id = 0;            // id of the nearest cell
    float dx = 0, dy = 0;       // offset from the nearest feature point to the pixel
};
inline Cell Worley(float x, float y, int n, uint32_t seed, float jitter = 0.9f)
{
    const float cs = float(N) / n;
    const int cx = int(std::floor(x / cs)), cy = int(std::floor(y / cs));
    Cell c;
    for (int j = -2; j <= 2; ++j) {
        for (int i = -2; i <= 2; ++i) {
            const int gx = cx + i, gy = cy + j;
            const int wx = Wrap(gx, n), wy = Wrap(gy, n);
            const float px = (gx + 0.5f + (Hash01(wx, wy, seed) - 0.5f) * jitter) * cs;
            const float py = (gy + 0.5f + (Hash01(wx, wy, seed + 77) - 0.5f) * jitter) * cs;
            const float dx = x - px, dy = y - py;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < c.f1) {
                c.f2 = c.f1;
                c.f1 = d;
                c.id = uint32_t(wy * n + wx);
                c.dx = dx;
                c.dy = dy;
            } else if (d < c.f2) {
                c.f2 = d;
            }
        }
    }
    return c;
}

// A tile of float colours.
struct Tile {
    std::array<RGB, N * N> px{};
    RGB& At(int x, int y) { return px[Wrap(y, N) * N + Wrap(x, N)]; }
    const RGB& At(int x, int y) const { return px[Wrap(y, N) * N + Wrap(x, N)]; }
};

using PixelFn = std::function<RGB(float x, float y)>;

// Evaluates f at ss x ss points inside every pixel and averages.
inline Tile Render(const PixelFn& f, int ss = 1)
{
    Tile t;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            RGB acc;
            for (int j = 0; j < ss; ++j)
                for (int i = 0; i < ss; ++i)
                    acc = Add(acc, f(x + (i + 0.5f) / ss, y + (j + 0.5f) / ss));
            t.At(x, y) = Scale(acc, 1.f / (ss * ss));
        }
    }
    return t;
}

// A periodic height field shaded by a light from the upper left.
using HeightFn = std::function<float(float x, float y)>;
inline float Shade(const HeightFn& h, float x, float y, float strength)
{
    const float e = 0.5f;
    const float gx = (h(WrapF(x + e, N), y) - h(WrapF(x - e, N), y)) / (2 * e);
    const float gy = (h(x, WrapF(y + e, N)) - h(x, WrapF(y - e, N))) / (2 * e);
    float nx = -gx * strength, ny = -gy * strength, nz = 1;
    const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
    nx /= len;
    ny /= len;
    nz /= len;
    const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
    const float ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    return (nx * lx + ny * ly + nz * lz) / ll; // 1 facing the light, about 0.6 flat
}

inline QImage ToImage(const Tile& t)
{
    QImage img(N, N, QImage::Format_RGB32);
    for (int y = 0; y < N; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < N; ++x) {
            const RGB& c = t.At(x, y);
            line[x] = qRgb(int(Clamp01(c.r) * 255 + 0.5f), int(Clamp01(c.g) * 255 + 0.5f),
                           int(Clamp01(c.b) * 255 + 0.5f));
        }
    }
    return img;
}
inline Tile FromImage(const QImage& src)
{
    const QImage img = src.convertToFormat(QImage::Format_RGB32);
    Tile t;
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const QRgb p = img.pixel(x, y);
            t.At(x, y) = {qRed(p) / 255.f, qGreen(p) / 255.f, qBlue(p) / 255.f};
        }
    return t;
}

inline QColor Q(uint32_t v) { return QColor::fromRgb((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF); }
inline QColor Q(uint32_t v, int alpha)
{
    QColor c = Q(v);
    c.setAlpha(alpha);
    return c;
}

// Paints with antialiasing over a background; everything drawn also appears shifted by
// one tile in every direction, so shapes that cross an edge continue on the other side.
inline QImage Paint(const QImage& background, const std::function<void(QPainter&)>& draw)
{
    QImage img = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int dy = -N; dy <= N; dy += N) {
        for (int dx = -N; dx <= N; dx += N) {
            p.save();
            p.translate(dx, dy);
            draw(p);
            p.restore();
        }
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}
inline QImage Paint(uint32_t background, const std::function<void(QPainter&)>& draw)
{
    QImage bg(N, N, QImage::Format_RGB32);
    bg.fill(Q(background));
    return Paint(bg, draw);
}

// Paints n items, each with all nine of its copies before the next item, so that items
// overlap in the same order on both sides of a tile edge. Random placement must be
// decided before (item i always gets the same parameters).
inline QImage PaintItems(const QImage& background, int n,
                         const std::function<void(QPainter&, int)>& item)
{
    QImage img = background.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 0; i < n; ++i) {
        for (int dy = -N; dy <= N; dy += N) {
            for (int dx = -N; dx <= N; dx += N) {
                p.save();
                p.translate(dx, dy);
                item(p, i);
                p.restore();
            }
        }
    }
    p.end();
    return img.convertToFormat(QImage::Format_RGB32);
}
inline QImage PaintItems(uint32_t background, int n, const std::function<void(QPainter&, int)>& item)
{
    QImage bg(N, N, QImage::Format_RGB32);
    bg.fill(Q(background));
    return PaintItems(bg, n, item);
}

// Random values drawn once per item: item i, value k.
class Scatter {
public:
    Scatter(uint32_t seed, int n, int k) : m_k(k), m_v(size_t(n) * k)
    {
        Rng rng(seed);
        for (float& v : m_v)
            v = rng.Uniform();
    }
    float operator()(int i, int k) const { return m_v[size_t(i) * m_k + k]; }
    float Range(int i, int k, float a, float b) const { return a + (b - a) * (*this)(i, k); }

private:
    int m_k;
    std::vector<float> m_v;
};

// Paths for motifs, centred on (0, 0).
inline QPainterPath StarPath(int points, float outer, float inner, float turn = -PI / 2)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const float r = (i % 2) ? inner : outer;
        const float a = turn + i * PI / points;
        const QPointF pt(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}
inline QPainterPath HeartPath(float s)
{
    QPainterPath path;
    path.moveTo(0, s * 0.35);
    path.cubicTo(-s * 1.1, -s * 0.35, -s * 0.45, -s * 1.05, 0, -s * 0.45);
    path.cubicTo(s * 0.45, -s * 1.05, s * 1.1, -s * 0.35, 0, s * 0.35);
    path.closeSubpath();
    return path;
}
inline QPainterPath PetalFlower(int petals, float r, float petalW, float turn = 0)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        QPainterPath petal;
        petal.addEllipse(QPointF(0, -r * 0.55), petalW, r * 0.55);
        QTransform t;
        t.rotate(turn + i * 360.0 / petals);
        path.addPath(t.map(petal));
    }
    return path;
}

} // namespace tk
