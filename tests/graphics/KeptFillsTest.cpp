// Fills kept as rows of pixels against the painter's own fills: the faces and wide-line
// outlines the figures draw, inside the image and cut by each of its sides, the painter
// moved by whole pixels; and the painters and colours for which nothing is kept.
#include "graphics/KeptFills.h"
#include "graphics/PaintWindow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

constexpr QRgb kPaper = 0xFFFAF0E6u;

struct Fill {
    const char* name;
    QPainterPath path;
    QRect bound;
};

QPainterPath Star(QPointF c, double r)
{
    QPainterPath path;
    path.moveTo(c + QPointF(0, -r));
    path.lineTo(c + QPointF(r * 0.59, r * 0.81));
    path.lineTo(c + QPointF(-r * 0.95, -r * 0.31));
    path.lineTo(c + QPointF(r * 0.95, -r * 0.31));
    path.lineTo(c + QPointF(-r * 0.59, r * 0.81));
    path.closeSubpath();
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

QPainterPath Blob(QPointF c, double r)
{
    QPainterPath path;
    path.moveTo(c + QPointF(-r, 0));
    path.cubicTo(c + QPointF(-r, -r * 1.3), c + QPointF(r * 0.7, -r), c + QPointF(r, 0));
    path.cubicTo(c + QPointF(r * 1.2, r * 1.1), c + QPointF(-r * 0.4, r * 0.9), c + QPointF(-r, 0));
    return path;
}

QPainterPath Outline(const QPainterPath& figure, double width, Qt::PenJoinStyle join, Qt::PenCapStyle cap)
{
    QPen pen(Qt::black, width);
    pen.setJoinStyle(join);
    pen.setCapStyle(cap);
    return QPainterPathStroker(pen).createStroke(figure);
}

// Faces and outlines of several kinds, each at the middle of a 120 x 90 image and cut by
// each of its sides.
std::vector<Fill> Fills()
{
    std::vector<Fill> fills;
    const QPointF places[] = {{60, 45}, {-8, 40}, {125, 50}, {70, -6}, {50, 93}};
    for (const QPointF c : places) {
        const QRect around = QRectF(c - QPointF(40, 40), c + QPointF(40, 40)).toAlignedRect();
        fills.push_back({"star", Star(c, 30), around});
        fills.push_back({"curved face", Blob(c, 25), around});
        fills.push_back({"mitred outline", Outline(Star(c, 28), 6, Qt::MiterJoin, Qt::FlatCap), around});
        fills.push_back({"round outline", Outline(Blob(c, 22), 5, Qt::RoundJoin, Qt::RoundCap), around});
        QPainterPath line;
        line.moveTo(c + QPointF(-30.5, -20));
        line.lineTo(c + QPointF(31, 17.25));
        fills.push_back({"square-capped line", Outline(line, 7, Qt::MiterJoin, Qt::SquareCap), around});
    }
    return fills;
}

// How many pixels of the two images differ.
int Differ(const QImage& a, const QImage& b)
{
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return differ;
}

// The image after the fill, drawn through DrawKeptFill or straight by the painter, with
// the painter moved by `move`; `draws` counts the painter's own fills.
QImage Draw(const Fill& fill, QPoint move, QRgb colour, bool bKept, int& draws,
            const std::function<void(QPainter&)>& fnSet = {})
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    p.translate(move);
    if (fnSet)
        fnSet(p);
    const auto fnDraw = [&](QPainter* painter) {
        ++draws;
        painter->fillPath(fill.path, QBrush(QColor::fromRgba(colour)));
    };
    if (bKept)
        DrawKeptFill(&p, QByteArray(fill.name) + QByteArray::number(fill.bound.x()), fill.bound, colour, fnDraw);
    else
        fnDraw(&p);
    p.end();
    return image;
}

TEST(KeptFillsTest, KeptRowsAreThePaintersOwnPixels)
{
    ForgetKeptFills();
    const QPoint moves[] = {{0, 0}, {-13, 7}, {21, -30}};
    for (const Fill& fill : Fills()) {
        for (const QPoint move : moves) {
            SCOPED_TRACE(::testing::Message() << fill.name << " at " << fill.bound.x() << ", moved " << move.x()
                                              << ", " << move.y());
            ForgetKeptFills();
            int painted = 0;
            const QImage expected = Draw(fill, move, 0xFF2050A0u, false, painted);
            // The first fill is the painter's; the second takes the rows on an image of its
            // own and writes them; the third writes them without the painter.
            int draws = 0;
            EXPECT_EQ(Differ(Draw(fill, move, 0xFF2050A0u, true, draws), expected), 0);
            EXPECT_EQ(draws, 1);
            EXPECT_EQ(Differ(Draw(fill, move, 0xFF2050A0u, true, draws), expected), 0);
            EXPECT_EQ(draws, 2);
            EXPECT_EQ(Differ(Draw(fill, move, 0xFF2050A0u, true, draws), expected), 0);
            EXPECT_EQ(draws, 2) << "the kept rows were not used";
            // Kept rows take any colour they are asked for.
            EXPECT_EQ(Differ(Draw(fill, move, 0xFFC01010u, true, draws), Draw(fill, move, 0xFFC01010u, false, painted)),
                      0);
        }
    }
}

// 300 small stars over a 120 x 90 image, and the image the painter's own fills give.
struct ManyFills {
    std::vector<Fill> fills;
    QImage expected;
};

ManyFills MakeManyFills()
{
    ManyFills many;
    for (int k = 0; k < 300; ++k) {
        const QPointF c(10 + k % 100, 10 + k / 100 * 30);
        many.fills.push_back({"many", Star(c, 8 + k % 5), QRectF(c - QPointF(14, 14), c + QPointF(14, 14)).toAlignedRect()});
    }
    many.expected = QImage(120, 90, QImage::Format_RGB32);
    many.expected.fill(kPaper);
    QPainter p(&many.expected);
    for (const Fill& fill : many.fills)
        p.fillPath(fill.path, QBrush(QColor(0x20, 0x50, 0xA0)));
    return many;
}

// One paint of the stars through DrawKeptFill, held against the painter's own; the number
// of the painter's own fills in it.
int PaintMany(const ManyFills& many)
{
    StartKeptFillsPaint();
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter p(&image);
    int drawn = 0;
    for (size_t k = 0; k < many.fills.size(); ++k) {
        DrawKeptFill(&p, "many" + QByteArray::number(static_cast<int>(k)), many.fills[k].bound, 0xFF2050A0u,
                     [&](QPainter* painter) {
                         ++drawn;
                         painter->fillPath(many.fills[k].path, QBrush(QColor(0x20, 0x50, 0xA0)));
                     });
    }
    p.end();
    EXPECT_EQ(Differ(image, many.expected), 0);
    return drawn;
}

// Under a window of many small parts (the cells of a redraw along slanted connectors) a
// kept fill writes its rows in the parts and nowhere else, whether it lies within the
// image or is cut by its edge.
TEST(KeptFillsTest, UnderAWindowOfManyPartsOnlyThePartsAreWritten)
{
    QRegion cells;
    for (int k = 0; k < 40; ++k)
        cells += QRect(3 * k, 2 * k + (k % 3) * 7, 6, 6);
    cells += QRect(0, 80, 120, 3);
    for (const Fill& fill : Fills()) {
        SCOPED_TRACE(::testing::Message() << fill.name << " at " << fill.bound.x());
        ForgetKeptFills();
        int draws = 0;
        const QImage whole = Draw(fill, QPoint(3, -2), 0xFF2050A0u, false, draws);
        for (int paint = 0; paint < 3; ++paint) {
            QImage image(120, 90, QImage::Format_RGB32);
            image.fill(kPaper);
            {
                const PaintWindowScope window(&image, cells);
                QPainter p(&image);
                p.translate(3, -2);
                DrawKeptFill(&p, QByteArray(fill.name) + QByteArray::number(fill.bound.x()), fill.bound, 0xFF2050A0u,
                             [&](QPainter* painter) { painter->fillPath(fill.path, QBrush(QColor(0x20, 0x50, 0xA0))); });
            }
            if (paint < 2)
                continue; // the first draws, the second takes the rows: the third writes them
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ASSERT_EQ(image.pixel(x, y), cells.contains(QPoint(x, y)) ? whole.pixel(x, y) : kPaper)
                        << "at " << x << ", " << y;
        }
    }
}

// A paint takes the rows of a few hundred fills at most; the paints after it take the
// rest, and the pixels are the painter's all along. A paint that could not take every
// fill seen again says so.
TEST(KeptFillsTest, TheRowsOfManyFillsAreTakenOverSeveralPaints)
{
    ForgetKeptFills();
    const ManyFills many = MakeManyFills();
    // The painter's own fills in each of four paints, and whether fills were left.
    std::vector<int> draws;
    std::vector<bool> left;
    for (int paint = 0; paint < 4; ++paint) {
        SCOPED_TRACE(paint);
        draws.push_back(PaintMany(many));
        left.push_back(KeptFillsLeftToTake());
    }
    // First every fill, then 256 taken (each drawn once to take it) and 44 drawn, then
    // the other 44 taken, then none drawn.
    EXPECT_EQ(draws, (std::vector<int>{300, 300, 44, 0}));
    EXPECT_EQ(left, (std::vector<bool>{false, true, false, false}));
}

// A paint allowed more takes them all at once; the paints after the allowance is taken
// back take a few hundred again.
TEST(KeptFillsTest, APaintAllowedMoreTakesThemAll)
{
    ForgetKeptFills();
    const ManyFills many = MakeManyFills();
    EXPECT_EQ(PaintMany(many), 300);
    SetKeptFillsTakenPerPaint(400);
    EXPECT_EQ(PaintMany(many), 300);
    EXPECT_FALSE(KeptFillsLeftToTake());
    EXPECT_EQ(PaintMany(many), 0);
    SetKeptFillsTakenPerPaint(0);
    ForgetKeptFills();
    EXPECT_EQ(PaintMany(many), 300);
    EXPECT_EQ(PaintMany(many), 300);
    EXPECT_TRUE(KeptFillsLeftToTake());
    EXPECT_EQ(PaintMany(many), 44);
}

// Whatever the rows cannot give exactly is left to the painter, every time.
TEST(KeptFillsTest, ElseThePainterFillsEveryTime)
{
    const Fill star = Fills().front();
    struct Case {
        const char* name;
        QRgb colour;
        std::function<void(QPainter&)> fnSet;
        QRect bound;
    };
    const Case cases[] = {
        {"antialiased", 0xFF2050A0u, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, star.bound},
        {"clipped", 0xFF2050A0u, [](QPainter& p) { p.setClipRect(10, 10, 60, 50); }, star.bound},
        {"scaled", 0xFF2050A0u, [](QPainter& p) { p.scale(1.5, 1.5); }, star.bound},
        {"half a pixel over", 0xFF2050A0u, [](QPainter& p) { p.translate(0.5, 0); }, star.bound},
        {"see-through colour", 0x802050A0u, {}, star.bound},
        {"bound too small", 0xFF2050A0u, {}, star.bound.adjusted(20, 20, -20, -20)},
        {"no bound", 0xFF2050A0u, {}, QRect()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetKeptFills();
        Fill fill = star;
        fill.bound = c.bound;
        int painted = 0;
        const QImage expected = Draw(fill, QPoint(), c.colour, false, painted, c.fnSet);
        int draws = 0;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Differ(Draw(fill, QPoint(), c.colour, true, draws, c.fnSet), expected), 0);
        EXPECT_GE(draws, 3);
    }
}

// Taking the rows of the first fill (the scratch image not made yet), of a larger one
// (the scratch grown) and forgetting them all says nothing on the toolkit's log: the
// editor's start-up used to log "QPainter::end: Painter not active" here.
QStringList g_painterMessages;

TEST(KeptFillsTest, TakingRowsLogsNothing)
{
    ForgetKeptFills();
    g_painterMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { g_painterMessages << text; });
    const Fill small{"small", Star(QPointF(30, 30), 10), QRect(18, 18, 25, 25)};
    const Fill large{"large", Star(QPointF(60, 45), 40), QRect(15, 0, 90, 90)};
    for (const Fill& fill : {small, large}) {
        int draws = 0;
        for (int k = 0; k < 3; ++k)
            Draw(fill, QPoint(), 0xFF2050A0u, true, draws);
        EXPECT_EQ(draws, 2) << fill.name << ": the rows were not taken";
    }
    ForgetKeptFills();
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_painterMessages.isEmpty()) << g_painterMessages.join('\n').toStdString();
}

} // namespace
