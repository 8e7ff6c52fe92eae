// Draws the flare atlas: 27 light effects of 113 x 113 pixels, 24-bit, on black, in three
// rows of nine. Flare n sits at ((n mod 9) * 113, (n div 9) * 113). No pixel is pure
// white: a flare is keyed on white when it is inserted, and a white pixel would become a
// hole in the middle of the light.
//
// An inserted flare is blended with what lies under it by its darkness: black lets all of
// it through, and any pixel a little above black already covers about a third of it. So
// the light keeps one faint level at its outskirts, and below it the share of pixels
// that have that level follows the light, spread as evenly scattered dots: on white or a
// colour the glow thins out to nothing over many pixels instead of ending at a rim, and
// on black those pixels are too faint to see. Above that level the light is lifted, with
// no step, so that what a flare covers is mostly its own light colour, not a dull grey.
//
//   make_flares OUT.png
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SIDE = 113;
constexpr int COLUMNS = 9;
constexpr int COUNT = 27;
constexpr double PI = 3.14159265358979323846;

struct Rgb {
    double r, g, b;
};

// Nine tints, one per column: warm white, gold, orange, red, magenta, violet, blue, cyan,
// green.
constexpr Rgb TINTS[COLUMNS] = {
    {1.00, 0.95, 0.85}, {1.00, 0.80, 0.30}, {1.00, 0.55, 0.15}, {1.00, 0.30, 0.25}, {1.00, 0.35, 0.85},
    {0.70, 0.40, 1.00}, {0.35, 0.55, 1.00}, {0.30, 0.95, 1.00}, {0.45, 1.00, 0.45},
};

// A weight that falls from 1 at the centre to 0 at radius edge (in half sides) with no
// step: light stops inside the picture, not at its border.
double Window(double r, double edge)
{
    if (r >= edge)
        return 0.0;
    const double q = 1.0 - (r / edge) * (r / edge);
    return q * q;
}

// The light at (dx, dy) from the centre, 0 up to about 1.5, for the three families: a
// glow with star rays, a glow inside a halo ring, a sparkle cross with ghost circles.
double Light(int family, int nRays, double dx, double dy)
{
    const double r = std::hypot(dx, dy) / (SIDE / 2.0);
    const double a = std::atan2(dy, dx);
    const double core = std::exp(-r * r * 18.0);
    const double glow = std::exp(-r * r * 12.0) * 0.55;
    // Rays and cross arms taper to nothing before the border.
    const double taper = Window(r, 0.97) * Window(r, 0.97);
    switch (family) {
    case 0: {
        const double rays = std::pow(std::abs(std::cos(a * nRays / 2.0)), 60.0) * taper * 0.9;
        return core + glow + rays;
    }
    case 1: {
        const double ringR = 0.5 + 0.03 * nRays;
        const double ring = std::exp(-std::pow((r - ringR) / 0.06, 2.0)) * 0.6;
        return core + glow * 0.8 + ring;
    }
    default: {
        const double cross = (std::exp(-std::abs(dy) / 1.2) + std::exp(-std::abs(dx) / 1.2)) * taper * 0.8;
        const double diag = std::pow(std::abs(std::sin(2.0 * a)), 60.0) * taper * 0.5;
        double ghosts = 0.0;
        for (int k = 1; k <= 3; ++k) {
            const double gx = dx / (SIDE / 2.0) - 0.18 * k, gy = dy / (SIDE / 2.0) - 0.18 * k;
            ghosts += std::exp(-std::pow(std::hypot(gx, gy) / (0.05 + 0.02 * (nRays % 3)), 2.0)) * 0.25;
        }
        return core + glow * 0.6 + cross + diag + ghosts;
    }
    }
}

// The faint level of the outskirts: light below it is given as pixels of this level, as
// many as the light asks for. The least level whose pixels, in every tint, cover a part
// of the ground and so can stand for the light's share of it.
constexpr double OUTSKIRTS = 8.0 / 255.0;
// The slope of the lift where it begins at the outskirts' level (1: no lift).
constexpr double LIFT = 1.6;

// The light lifted above the outskirts' level, continuous with it and with no step in
// its slope's sign; 1 and over stays.
double Lifted(double v)
{
    if (v >= 1.0)
        return v;
    const double x = (v - OUTSKIRTS) / (1.0 - OUTSKIRTS);
    return OUTSKIRTS + (1.0 - OUTSKIRTS) * (1.0 - std::pow(1.0 - x, LIFT));
}

int Channel(double v)
{
    // 254 at most: pure white would be keyed away when the flare is inserted.
    return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 254);
}

QRgb Tinted(const Rgb& tint, double v)
{
    // The core bleaches towards white, the outskirts keep the tint.
    const double white = std::min(1.0, v * v * 0.8);
    return qRgb(Channel(v * (tint.r + (1.0 - tint.r) * white)), Channel(v * (tint.g + (1.0 - tint.g) * white)),
                Channel(v * (tint.b + (1.0 - tint.b) * white)));
}

// A threshold in 0..1 for the outskirts' dots at (x, y) that scatters them evenly, with
// no rows or pattern the eye would follow (interleaved gradient noise).
double Scatter(int x, int y)
{
    const double f = 0.06711056 * x + 0.00583715 * y;
    const double g = 52.9829189 * (f - std::floor(f));
    // Never quite 0, so that the vanishing light far out gives no stray dot.
    return (g - std::floor(g)) * (1.0 - 1.0 / 64.0) + 1.0 / 64.0;
}

void DrawFlare(QImage& atlas, int n)
{
    const int family = n / COLUMNS;
    const Rgb tint = TINTS[n % COLUMNS];
    const int nRays = 4 + 2 * (n % 4);
    const int x0 = (n % COLUMNS) * SIDE, y0 = family * SIDE;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const double dx = x - SIDE / 2, dy = y - SIDE / 2;
            const double light = Light(family, nRays, dx, dy);
            QRgb pixel = qRgb(0, 0, 0);
            if (light >= OUTSKIRTS)
                pixel = Tinted(tint, Lifted(light));
            else if (light / OUTSKIRTS > Scatter(x, y))
                pixel = Tinted(tint, OUTSKIRTS);
            atlas.setPixel(x0 + x, y0 + y, pixel);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_flares OUT.png\n");
        return 2;
    }
    QImage atlas(COLUMNS * SIDE, (COUNT / COLUMNS) * SIDE, QImage::Format_RGB888);
    atlas.fill(Qt::black);
    for (int n = 0; n < COUNT; ++n)
        DrawFlare(atlas, n);
    if (!atlas.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "make_flares: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
