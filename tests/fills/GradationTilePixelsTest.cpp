// The pixels of gradation fills held as they are today: every pattern, turned and not,
// boxes across the device's edge, far larger than the device or wholly off it, scrolled,
// moved, clipped and scaled painters. Each case fills its figure and, in a second
// picture, the whole device with the same brush, so the tile's repeat beyond the box is
// held too. The hashes were taken from the editor's own painting; a change of the way a
// tile is made must leave every one of them as it is.
#include "FillsTestSupport.h"

#include <QTransform>
#include <cstdint>

namespace {

enum class Turn { None, Plain, Gradation }; // not turned, turned, turned with its gradation
enum class View { Plain, Scrolled, Moved, Clipped, Scaled };

struct Box {
    int left, top, width, height;
};

// Spans x -150 to 180 and y -90 to 170, so it crosses the left and top edges of the 400 by 400
// canvas.
constexpr Box kAcrossCorner{-150, -90, 330, 260};
// Spans x -500 to 750 and y -450 to 650, past the canvas on all four sides.
constexpr Box kHuge{-500, -450, 1250, 1100};
// Lies wholly on the canvas in every view. At 45 by 33 it is far smaller than the device, so the
// whole-device picture shows the tile repeating many times.
constexpr Box kSmall{70, 50, 45, 33};
// Starts at x 1000 and y 1200, beyond the canvas in each view it is paired with below, so the
// figure picture stays empty and only the brush picture shows the tile.
constexpr Box kOffDevice{1000, 1200, 300, 200};

// The table fills this by position, so the order of the members matters. figureHash belongs to the
// FillNodePath picture, deviceHash to the CreateFillBrush one.
struct Case {
    int pattern;
    Turn turn;
    Box box;
    View view;
    uint64_t figureHash, deviceHash;
};

// Needs a 32-bit image format, since each row is read as width * 4 bytes. All four bytes of a
// pixel count, and any padding after the row is left out.
uint64_t HashOf(const QImage& image)
{
    uint64_t h = 1469598103934665603ULL; // FNV-1a
    for (int y = 0; y < image.height(); ++y) {
        // constScanLine does not detach the image, so the canvas can be read while m_dc is still
        // open on it.
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < image.width() * 4; ++x)
            h = (h ^ line[x]) * 1099511628211ULL;
    }
    return h;
}

const char* TurnName(Turn t)
{
    return t == Turn::None ? "Turn::None" : t == Turn::Plain ? "Turn::Plain" : "Turn::Gradation";
}

const char* ViewName(View v)
{
    // Indexed by the enumerator's value, so the names must keep the order of View.
    static const char* const names[] = {"View::Plain", "View::Scrolled", "View::Moved", "View::Clipped",
                                        "View::Scaled"};
    return names[static_cast<int>(v)];
}

} // namespace

// One canvas and one open painter serve all cases. Each picture therefore clears the canvas first
// and restores the painter afterwards; otherwise the transforms and clips of earlier cases would
// add up.
class GradationTilePixelsTest : public FillsTest {
protected:
    // The painter and fill context of a view setup; the painter is saved first.
    FillContext Prepare(View view)
    {
        // A copy, so a scroll position set for one view does not reach the next through m_context.
        FillContext context = m_context;
        // The caller must match this with one m_dc.restore() once its picture is painted.
        m_dc.save();
        switch (view) {
        case View::Plain:
            break;
        case View::Scrolled:
            context.ptScroll = {35, 17};
            m_dc.translate(-35, -17);
            break;
        // Only the painter moves here; ptScroll stays as SetUp left it. In the other shifted views
        // the translation is the negated ptScroll.
        case View::Moved:
            m_dc.translate(50, -30);
            break;
        case View::Clipped:
            context.ptScroll = {-20, 40};
            m_dc.translate(20, -40);
            // Set after the translation, so the rectangle is in logical coordinates: on the device
            // it covers x 80 to 280 and y 0 to 150.
            m_dc.setClipRect(QRect(60, 40, 200, 150));
            break;
        case View::Scaled:
            context.ptScroll = {12, 9};
            // Scaling comes before the translation, so the shift counts in logical units: a point
            // p lands at 2.5 * (p - (12, 9)), and the canvas shows the 160 by 160 units from (12,
            // 9).
            m_dc.scale(2.5, 2.5);
            m_dc.translate(-12, -9);
            break;
        }
        return context;
    }

    int SetUpNode(const Case& c)
    {
        const int i = AddNode(SHAPE_POLYGON, c.box.left, c.box.top, c.box.left + c.box.width, c.box.top + c.box.height);
        ObjectRecord& rec = theApp.m_pObjects[i];
        rec.fillFace.nFillKind = FILL_GRADATION;
        rec.fillFace.nGradePattern = c.pattern;
        for (int k = 0; k < 17; ++k)
            rec.fillFace.crGrade[k] = RGB(15 * k, 255 - 13 * k, (37 * k + 90) % 256);
        // Both turned variants get the same angle; bGradeRotate alone tells them apart.
        rec.dAngle = c.turn == Turn::None ? 0.0 : 0.5;
        rec.fillFace.bGradeRotate = c.turn == Turn::Gradation;
        return i;
    }

    // The hashes of the filled figure and of the whole device filled with its brush.
    std::pair<uint64_t, uint64_t> Paint(const Case& c)
    {
        const int i = SetUpNode(c);
        Quad apt;
        // The quad stays axis-aligned in the turned cases too, as the angle is only in the node's
        // record. The figure's offsets use integer division: a 45 by 33 box gives 11, 11 and 16.
        apt = BoxQuad(c.box.width, c.box.height, c.box.left, c.box.top);
        // A figure that does not fill its box: the tile must be right where it shows.
        const POINT figure[5] = {apt[0],
                                 {apt[1].x, apt[1].y + c.box.height / 3},
                                 apt[2],
                                 {apt[3].x + c.box.width / 4, apt[3].y},
                                 {apt[0].x, apt[0].y + c.box.height / 2}};

        ClearCanvas();
        {
            // Prepare runs while the painter object is being built, so m_dc already has the view's
            // transform and clip when the fill starts.
            FillPainter fills(Prepare(c.view));
            EXPECT_TRUE(fills.FillNodePath(&m_dc, i, figure, 5, FALSE, FALSE));
            m_dc.restore();
        }
        // Taken now because the second picture reuses the same canvas.
        const uint64_t figureHash = HashOf(m_canvas);

        ClearCanvas();
        {
            FillPainter fills(Prepare(c.view));
            QBrush brush;
            EXPECT_TRUE(fills.CreateFillBrush(&m_dc, i, apt.data(), brush, TRUE));
            // The device's rectangle taken back to logical coordinates: (35, 17, 400, 400) when
            // scrolled, (12, 9, 160, 160) when scaled.
            const QRectF everything = m_dc.combinedTransform().inverted().mapRect(QRectF(0, 0, 400, 400));
            // The margin of 2 units keeps rounding from leaving edge pixels unfilled. In the
            // clipped view the clip still limits what is painted.
            m_dc.fillRect(everything.adjusted(-2, -2, 2, 2), brush);
            m_dc.restore();
        }
        return {figureHash, HashOf(m_canvas)};
    }
};

TEST_F(GradationTilePixelsTest, EveryPatternTurnedAndNotShowsTodaysPixels)
{
    // The kHuge rows have two equal hashes because that figure covers the whole canvas, so both
    // pictures show the same pixels. The kOffDevice rows share one figure hash, that of a canvas
    // left at its background colour.
    const Case cases[] = {
        {0, Turn::None, kAcrossCorner, View::Plain, 0xc1e52ded8cffd0bfULL, 0x478b6d22ef9aa103ULL},
        {0, Turn::Gradation, kAcrossCorner, View::Scrolled, 0x1749c1b014dbd431ULL, 0x1575454c49a564f8ULL},
        {1, Turn::None, kAcrossCorner, View::Scrolled, 0x4e5a52de47299349ULL, 0xfc7b5fafdc141663ULL},
        {1, Turn::Plain, kAcrossCorner, View::Moved, 0x27b94aabee7bd4abULL, 0x11efe46e27b591a3ULL},
        {2, Turn::None, kHuge, View::Moved, 0x654a21ec56501fc3ULL, 0x654a21ec56501fc3ULL},
        {2, Turn::Gradation, kSmall, View::Plain, 0x39e8529ce5bcd837ULL, 0x44e2b9f4623780a7ULL},
        {3, Turn::None, kSmall, View::Clipped, 0x50471300c0756397ULL, 0x047aa668d58a8ef3ULL},
        {3, Turn::Plain, kHuge, View::Scrolled, 0x1f06fdcffc2ab983ULL, 0x1f06fdcffc2ab983ULL},
        {4, Turn::None, kOffDevice, View::Scrolled, 0xd318ca077c1ccb83ULL, 0xff525ed851bc0d43ULL},
        {4, Turn::Gradation, kAcrossCorner, View::Clipped, 0x85e08ffe990b8a09ULL, 0x24398cf0a4eb6957ULL},
        {5, Turn::None, kAcrossCorner, View::Scaled, 0x28c233ce4ab3bc03ULL, 0x28c233ce4ab3bc03ULL},
        {5, Turn::Plain, kSmall, View::Scrolled, 0x57d9d8b4fcaa405bULL, 0x5918436ce57a5143ULL},
        {6, Turn::None, kSmall, View::Moved, 0xba6ee232f198fc62ULL, 0x4c6e4ba8092db503ULL},
        {6, Turn::Gradation, kOffDevice, View::Plain, 0xd318ca077c1ccb83ULL, 0x77322196c29263ecULL},
        {10, Turn::None, kHuge, View::Plain, 0x0c9ce059bf7a678cULL, 0x0c9ce059bf7a678cULL},
        {10, Turn::Plain, kAcrossCorner, View::Clipped, 0x515ca4ceea5d311eULL, 0x3b0052417b7cf757ULL},
        {11, Turn::None, kAcrossCorner, View::Moved, 0xa3073e9e04f45e21ULL, 0x0b6eaaad78d37a6cULL},
        {11, Turn::Gradation, kHuge, View::Moved, 0x2b8d9c4dcc12a8a8ULL, 0x2b8d9c4dcc12a8a8ULL},
        {12, Turn::None, kSmall, View::Scaled, 0xe600f65b4b1cf739ULL, 0xa5c4e3a8cfa9a7daULL},
        {12, Turn::Plain, kOffDevice, View::Moved, 0xd318ca077c1ccb83ULL, 0xa0de24cb363b6bcfULL},
        {13, Turn::None, kHuge, View::Clipped, 0xf565f6f3da087f85ULL, 0xf565f6f3da087f85ULL},
        {13, Turn::Gradation, kAcrossCorner, View::Scaled, 0xc9660d7c3079f99dULL, 0xc9660d7c3079f99dULL},
        {14, Turn::None, kOffDevice, View::Clipped, 0xd318ca077c1ccb83ULL, 0x059041c51ad0b66cULL},
        {14, Turn::Plain, kHuge, View::Plain, 0x2d3a73cbf5008eedULL, 0x2d3a73cbf5008eedULL},
        {15, Turn::None, kAcrossCorner, View::Scrolled, 0x69827487792b8d85ULL, 0xef0eaa66c9d4995aULL},
        {15, Turn::Gradation, kSmall, View::Scaled, 0xad10ea5c2865b624ULL, 0x77274b81b502388aULL},
        {16, Turn::None, kHuge, View::Scaled, 0x8ea91f9aad78a87fULL, 0x8ea91f9aad78a87fULL},
        {16, Turn::Plain, kAcrossCorner, View::Plain, 0x1bf6c976048449dcULL, 0x09c80990e2b06048ULL},
        {16, Turn::Gradation, kHuge, View::Clipped, 0x6df15db4f8f039e6ULL, 0x6df15db4f8f039e6ULL},
        {13, Turn::Plain, kHuge, View::Scaled, 0x1f07cdedb376b968ULL, 0x1f07cdedb376b968ULL},
        {0, Turn::None, kHuge, View::Scrolled, 0xef4b756c080071c3ULL, 0xef4b756c080071c3ULL},
    };
    for (const Case& c : cases) {
        const auto [figure, device] = Paint(c);
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << " " << TurnName(c.turn) << " " << ViewName(c.view)
                                        << " box " << c.box.left << "," << c.box.top);
        // EXPECT lets the remaining cases run after a mismatch, so one run reports every row that
        // changed.
        EXPECT_EQ(figure, c.figureHash);
        EXPECT_EQ(device, c.deviceHash);
    }
}
