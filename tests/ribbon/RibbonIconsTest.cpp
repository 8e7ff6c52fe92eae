#include "RibbonTestSupport.h"

#include "app/RibbonButton.h"
#include "app/RibbonIcons.h"
#include "decotext/FlarePictures.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <map>
#include <set>

namespace {

QByteArray ImageDigest(const QPixmap& pixmap)
{
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    return QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()),
        QCryptographicHash::Sha1);
}

int OpaquePixels(const QPixmap& pixmap)
{
    const QImage img = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 128 ? 1 : 0;
    return n;
}

} // namespace

using RibbonIconsTest = RibbonTest;

TEST_F(RibbonIconsTest, EveryButtonHasItsOwnPicture)
{
    CMyRibbonBar& ribbon = Ribbon();
    // One picture per command, whichever buttons show it; distinct commands look different
    // at both the small and the large size.
    std::set<int> commands;
    for (int id = 0; id < 70000; ++id)
        if (!ribbon.FindButtons(id).empty())
            commands.insert(id);
    ASSERT_GT(commands.size(), 90u);
    for (int size : {16, 32}) {
        std::map<QByteArray, int> seen;
        for (int id : commands) {
            const QPixmap pixmap = RibbonIconPixmap(id, size);
            ASSERT_FALSE(pixmap.isNull()) << id;
            EXPECT_EQ(pixmap.size(), QSize(size, size));
            // Something visible, and not a filled square.
            const int opaque = OpaquePixels(pixmap);
            EXPECT_GT(opaque, size * size / 12) << id;
            const auto [it, fresh] = seen.emplace(ImageDigest(pixmap), id);
            EXPECT_TRUE(fresh) << id << " looks like " << it->second << " at " << size;
        }
    }
    for (int id : commands)
        for (CRibbonButton* button : ribbon.FindButtons(id))
            EXPECT_FALSE(button->icon().isNull()) << id;
}

TEST_F(RibbonIconsTest, ShapesKeepTheirOwnOutline)
{
    // The rectangle fills its box's middle; the triangle leaves the top corners empty;
    // the arrow points right (its tip column is filled at the middle only).
    const QImage rect = RibbonIconPixmap(1641, 32).toImage();
    const QImage tri = RibbonIconPixmap(1643, 32).toImage();
    const QImage arrow = RibbonIconPixmap(1701, 32).toImage();
    EXPECT_GT(qAlpha(rect.pixel(16, 16)), 200);
    EXPECT_GT(qAlpha(rect.pixel(5, 9)), 200);
    EXPECT_GT(qAlpha(tri.pixel(16, 20)), 200);
    EXPECT_EQ(qAlpha(tri.pixel(4, 5)), 0);
    EXPECT_EQ(qAlpha(tri.pixel(28, 5)), 0);
    EXPECT_GT(qAlpha(arrow.pixel(27, 16)), 200);
    EXPECT_EQ(qAlpha(arrow.pixel(27, 6)), 0);
    EXPECT_EQ(qAlpha(arrow.pixel(27, 26)), 0);
}

TEST_F(RibbonIconsTest, FlareItemsAreTheFlaresScaledDown)
{
    for (const int n : {0, 13, 26}) {
        const QImage item = GalleryItemPixmap(ID_FLARE_BTN, n, {48, 48}).toImage();
        const QImage scaled =
            FlarePicture(n).scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(item.format());
        for (const QPoint pt : {QPoint(0, 0), QPoint(24, 24), QPoint(10, 24), QPoint(24, 40)})
            EXPECT_EQ(item.pixel(pt), scaled.pixel(pt)) << n << " at " << pt.x() << "," << pt.y();
    }
}

TEST_F(RibbonIconsTest, GalleryItemsFillTheirSizes)
{
    struct Gallery {
        int id;
        int count;
        QSize size;
    };
    for (const Gallery& g : {Gallery{ID_3D_TEXT_BTN, 18, {252, 48}}, Gallery{ID_FLARE_BTN, 27, {48, 48}},
                             Gallery{ID_DECO_FRAME_BTN, 22, {86, 48}}}) {
        std::set<QByteArray> seen;
        for (int i = 0; i < g.count; ++i) {
            const QPixmap pixmap = GalleryItemPixmap(g.id, i, g.size);
            EXPECT_EQ(pixmap.size(), g.size);
            EXPECT_TRUE(seen.insert(ImageDigest(pixmap)).second) << g.id << " item " << i;
        }
        // Outside the gallery: an empty, transparent picture.
        EXPECT_EQ(OpaquePixels(GalleryItemPixmap(g.id, g.count, g.size)), 0);
    }
    EXPECT_TRUE(RibbonIconPixmap(1616, 16).isNull());
    EXPECT_TRUE(RibbonIcon(1616).isNull());
}

// Decorated texts are drawn keyed on white: an item shows the letters over the gallery's
// own background, except where the preset fills the frame about them (2: a texture, 17:
// solid black), which covers the picture's whole box.
TEST_F(RibbonIconsTest, DecoTextItemsShowTheLettersOnlyUnlessTheFrameIsFilled)
{
    constexpr int W = 252, H = 48;
    for (int n = 0; n < 18; ++n) {
        const QPixmap item = GalleryItemPixmap(ID_3D_TEXT_BTN, n, {W, H});
        const QImage image = item.toImage().convertToFormat(QImage::Format_ARGB32);
        const int opaque = OpaquePixels(item);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << n;
        EXPECT_EQ(qAlpha(image.pixel(W - 1, H - 1)), 0) << n;
        if (n == 2 || n == 17)
            EXPECT_GT(opaque, W * H / 3) << n;
        else
            EXPECT_TRUE(opaque > W * H / 20 && opaque < W * H / 3) << n << ": " << opaque;
    }
    // The black frame of the thermography preset.
    const QImage thermo = GalleryItemPixmap(ID_3D_TEXT_BTN, 17, {W, H}).toImage();
    EXPECT_LT(qGray(thermo.pixel(W / 2, 6)), 40);
    // Items of another size are the same pictures scaled.
    EXPECT_GT(OpaquePixels(GalleryItemPixmap(ID_3D_TEXT_BTN, 17, {W / 2, H / 2})), W * H / 8);
}

// The frames with the dark green line 0x008000 of their presets (6, 17, 18, 19) show it;
// a frame without it does not.
TEST_F(RibbonIconsTest, DecoFrameItemsShowTheirPresetsLines)
{
    const auto greenPixels = [](int n) {
        const QImage image = GalleryItemPixmap(ID_DECO_FRAME_BTN, n, {86, 48}).toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                count += qAlpha(c) == 255 && qGreen(c) > 90 && qRed(c) < 60 && qBlue(c) < 60;
            }
        return count;
    };
    for (const int n : {6, 17, 18, 19})
        EXPECT_GT(greenPixels(n), 40) << n;
    for (const int n : {3, 9, 14})
        EXPECT_EQ(greenPixels(n), 0) << n;
}

// Which commands carry a picture is decided without painting; every command id must get an
// icon exactly when it has a picture to paint, for all ids the ribbon can hold.
TEST_F(RibbonIconsTest, IconsExactlyForTheCommandsWithAPicture)
{
    QCryptographicHash ids(QCryptographicHash::Sha1);
    int count = 0;
    QPixmap pixmap(16, 16);
    QPainter painter(&pixmap);
    for (int nID = 0; nID <= 0xFFFF; ++nID) {
        const bool painted = PaintRibbonIcon(painter, nID, QRectF(0, 0, 16, 16));
        EXPECT_EQ(!RibbonIcon(nID).isNull(), painted) << nID;
        if (painted) {
            ++count;
            ids.addData(QByteArray::number(nID) + ',');
        }
    }
    EXPECT_EQ(count, 146);
    EXPECT_EQ(ids.result().toHex().toStdString(), "76298964fdde84ed2a9dfe501cb94adccf72c082");
}
