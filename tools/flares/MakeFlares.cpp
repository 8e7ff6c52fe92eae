// Draws the flare atlas: 27 light effects of 113 x 113 pixels, 24-bit, on black, in three
// rows of nine. Flare n sits at ((n mod 9) * 113, (n div 9) * 113). No pixel is pure
// white: a flare is keyed on white when it is inserted, and a white pixel would become a
// hole in the middle of the light.
//
// An inserted flare is blended with what lies under it by its darkness: black lets all of
// it through, and any pixel a little above black already covers about a third of it.
// The light therefore ends where it is still faint, inside the picture, and its last
// levels above black are spread as a pattern of dots, so that on a light or coloured
// ground the glow fades out instead of ending at a rim; the fainter parts are lifted, so
// that what a flare covers there is mostly its own light colour, not a dull grey.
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

// Light below this is none: on black it would barely show, on a light ground it would
// only grey it.
constexpr double FAINTEST = 24.0 / 255.0;
// The last levels above black, given as dots of this level whose share follows the light.
constexpr double DOT_LEVEL = 6.0 / 255.0;
// Under 1, the fainter light is lifted towards its colour.
constexpr double LIFT = 0.6;

// The 4 x 4 ordered pattern the dots follow, as thresholds in sixteenths.
constexpr int PATTERN[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double Shaped(double v)
{
    if (v >= 1.0)
        return v;
    return std::pow(std::max(0.0, v - FAINTEST) / (1.0 - FAINTEST), LIFT);
}

int Channel(double v)
{
    // 254 at most: pure white would be keyed away when the flare is inserted.
    return std::clamp(static_cast<int>(std::lround(v * 255.0)), 0, 254);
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
            const double v = Shaped(Light(family, nRays, dx, dy));
            // The core bleaches towards white, the outskirts keep the tint.
            const double white = std::min(1.0, v * v * 0.8);
            double r = v * (tint.r + (1.0 - tint.r) * white);
            double g = v * (tint.g + (1.0 - tint.g) * white);
            double b = v * (tint.b + (1.0 - tint.b) * white);
            const double top = std::max({r, g, b});
            if (top > 0.0 && top < DOT_LEVEL) {
                const double threshold = (PATTERN[y % 4][x % 4] + 0.5) / 16.0;
                const double scale = top / DOT_LEVEL > threshold ? DOT_LEVEL / top : 0.0;
                r *= scale;
                g *= scale;
                b *= scale;
            }
            atlas.setPixel(x0 + x, y0 + y, qRgb(Channel(r), Channel(g), Channel(b)));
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
