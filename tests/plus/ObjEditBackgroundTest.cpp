/*
 * Tests the figure editor's background picture: loading it from a prompt or a drop, changing its
 * brightness, trimming it, picking colours and painting it. Most commands go in by number through
 * RunBackgroundCommand, and the results are read from the figure's members, the profile and the
 * recorded messages. The file prompt is reached through a static function pointer, which the
 * fixture replaces with a function returning g_askAnswer, so a test sets that string before it
 * runs the open command.
 */
#include "plus/ObjEditFigure.h"

#include "TestSupport.h"
#include "platform/Profile.h"

#include <QImage>
#include <QPainter>

namespace {

// Counts the redraws a command asks for.
class Figure : public CObjEditFigure {
public:
    int redraws = 0;
    // -1 stands for no button updated yet, as 0 is a valid palette index.
    int paletteButton = -1;
    void RedrawCanvas() override { ++redraws; }
    void UpdatePaletteButton(int nIndex) override { paletteButton = nIndex; }
};

// The limits leave room for colours that shift slightly when a picture is scaled or stored with
// loss.
bool IsRed(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

// A plain function pointer carries no state, so the answer has to live outside the fixture.
QString g_askAnswer;
QString AskAnswer(QWidget*)
{
    return g_askAnswer;
}

class ObjEditBackground : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        // The pointer is shared by all figures, so the old one is kept and put back for the tests
        // that follow.
        m_oldAsk = CObjEditFigure::s_pfnAskBkImageFile;
        CObjEditFigure::s_pfnAskBkImageFile = &AskAnswer;
        g_askAnswer.clear();
        // The canvas starts away from (0, 0), so mixing up mouse and canvas coordinates makes a
        // test fail.
        fig.m_rcCanvas = QRect(10, 20, 555, 354);
    }
    void TearDown() override
    {
        CObjEditFigure::s_pfnAskBkImageFile = m_oldAsk;
        IsolatedTest::TearDown();
    }
    // A 400 x 300 picture: left half red, right half blue.
    QString WriteHalves(const QString& name)
    {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(QColor(0, 0, 255));
        // The temporary painter is destroyed at the end of this statement, so it has let go of the
        // image before the save.
        QPainter(&image).fillRect(0, 0, 200, 300, QColor(255, 0, 0));
        const QString path = TempPath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    Figure fig;

private:
    QString (*m_oldAsk)(QWidget*) = nullptr;
};

TEST_F(ObjEditBackground, ChosenFileBecomesTheBackgroundAndIsRemembered)
{
    g_askAnswer = WriteHalves("halves.png");
    EXPECT_TRUE(fig.RunBackgroundCommand(574));
    ASSERT_FALSE(fig.m_bkImage.isNull());
    EXPECT_EQ(fig.m_nBkWidth, 400);
    EXPECT_EQ(fig.m_nBkHeight, 300);
    EXPECT_EQ(Profile::GetString("Last", "BkImagePath"), g_askAnswer);
    EXPECT_EQ(Profile::GetString("Last", "BkImageExt"), "png");

    // A second figure starts without a picture and can get one here only through the stored path.
    Figure other;
    EXPECT_TRUE(other.OnSetLastBkImage());
    EXPECT_EQ(other.m_nBkWidth, 400);
}

TEST_F(ObjEditBackground, FilesThatAreNoImagesChangeNothing)
{
    const QString text = TempPath("notes.txt");
    // The temporary QFile creates an empty file and closes it again at once.
    QFile(text).open(QIODevice::WriteOnly);
    g_askAnswer = text;
    fig.RunBackgroundCommand(574);                 // no image type: nothing, no setting
    fig.OnDropFiles({m_dir.path()});               // a folder: nothing
    fig.OnSetLastBkImage();                        // nothing stored: nothing
    EXPECT_TRUE(fig.m_bkImage.isNull());
    EXPECT_FALSE(Profile::Contains("Last", "BkImagePath"));
    EXPECT_EQ(m_messages.Count(), 0);

    // A damaged picture says so and keeps the background there was.
    const QString broken = TempPath("broken.png");
    QFile file(broken);
    file.open(QIODevice::WriteOnly);
    file.write("\x89PNG not really");
    // Closing writes the buffered bytes out, so the loader finds them on disk.
    file.close();
    fig.OnDropFiles({WriteHalves("good.png"), broken});
    ASSERT_EQ(fig.m_nBkWidth, 400); // the first of several dropped files
    fig.OnDropFiles({broken});
    EXPECT_TRUE(m_messages.Has(30029));
    EXPECT_EQ(fig.m_nBkWidth, 400);
}

TEST_F(ObjEditBackground, BrightenAndDarkenStopAtTheEnds)
{
    ASSERT_TRUE(fig.CreateBkBitmap(2, 1));
    fig.m_bkImage.setPixel(0, 0, qRgb(250, 10, 100));
    fig.m_bkImage.setPixel(1, 0, qRgb(10, 20, 255));
    fig.RunBackgroundCommand(577);
    // Each channel rises by 16 and stops at 255: 250 becomes 255, 10 becomes 26 and 100 becomes
    // 116.
    EXPECT_EQ(fig.m_bkImage.pixel(0, 0), qRgb(255, 26, 116));
    // Brightening has changed this pixel too, so it is set again to give the darkening known
    // values: 10 stops at 0, 20 becomes 4 and 255 becomes 239.
    fig.m_bkImage.setPixel(1, 0, qRgb(10, 20, 255));
    fig.RunBackgroundCommand(578);
    EXPECT_EQ(fig.m_bkImage.pixel(1, 0), qRgb(0, 4, 239));
    EXPECT_EQ(fig.redraws, 2);

    Figure bare; // without a background both do nothing
    bare.OnBrighten();
    bare.OnDarken();
    EXPECT_EQ(bare.redraws, 0);
}

TEST_F(ObjEditBackground, TrimKeepsThePartUnderTheBand)
{
    fig.OnDropFiles({WriteHalves("halves.png")});
    const QRect& c = fig.m_rcCanvas;
    // Half of the 555 canvas pixels is 277, which is 199.6 pixels of the 400 wide picture, hence
    // the tolerance of 1 below.
    fig.TrimBkImage(QRect(c.left(), c.top(), c.width() / 2, c.height()));
    EXPECT_NEAR(fig.m_nBkWidth, 200, 1);
    EXPECT_EQ(fig.m_nBkHeight, 300);
    // The picture loader may keep a picture lossily: colours come near, not exact.
    EXPECT_TRUE(IsRed(fig.m_bkImage.pixel(5, 5)));
    // Near the new right edge the picture must still be red; a few pixels' distance avoids the
    // blend where the halves meet.
    EXPECT_TRUE(IsRed(fig.m_bkImage.pixel(fig.m_nBkWidth - 3, 297)));
}

TEST_F(ObjEditBackground, TrimBandOffTheCanvasIsClippedOrIgnored)
{
    fig.OnDropFiles({WriteHalves("halves.png")});
    const QRect& c = fig.m_rcCanvas;
    // Wholly outside: nothing.
    fig.TrimBkImage(QRect(c.right() + 5, c.top(), 40, 40));
    EXPECT_EQ(fig.m_nBkWidth, 400);
    // Hanging over the right and bottom edges: only the canvas part counts.
    fig.TrimBkImage(QRect(c.left() + c.width() / 2, c.top() + c.height() / 2, 2000, 2000));
    // The band keeps 278 of 555 columns and 177 of 354 rows of the canvas, about 200 x 150 picture
    // pixels, all from the blue half.
    EXPECT_NEAR(fig.m_nBkWidth, 200, 1);
    EXPECT_NEAR(fig.m_nBkHeight, 150, 1);
    EXPECT_FALSE(IsRed(fig.m_bkImage.pixel(5, 5)));
    EXPECT_GT(qBlue(fig.m_bkImage.pixel(5, 5)), 200);
}

TEST_F(ObjEditBackground, PaletteColourPickedFromWhatTheCanvasShows)
{
    fig.m_bufImage = QImage(555, 354, QImage::Format_RGB32);
    fig.m_bufImage.fill(Qt::white);
    fig.m_bufImage.setPixel(30, 40, qRgb(12, 34, 56));
    // The click is in the coordinates of m_rcCanvas, whose corner must be subtracted to reach the
    // buffer: (40, 60) reads buffer pixel (30, 40).
    fig.m_ptRButton = fig.m_rcCanvas.topLeft() + QPoint(30, 40);
    EXPECT_TRUE(fig.RunBackgroundCommand(625));
    // Command 625 fills entry 2, while the profile key counts from one. The colour is stored as
    // the decimal text of its RGB value, here 3678732.
    EXPECT_EQ(fig.m_crPalette[2], RGB(12, 34, 56));
    EXPECT_EQ(fig.paletteButton, 2);
    EXPECT_EQ(Profile::GetString("ObjEdit", "refMen3"), QString::number(RGB(12, 34, 56)));

    fig.m_ptRButton = QPoint(0, 0); // off the canvas: nothing
    fig.RunBackgroundCommand(623);
    EXPECT_EQ(fig.m_crPalette[0], 0u);
}

TEST_F(ObjEditBackground, CanvasShowsTheBackgroundAsItIsNow)
{
    // The scaled picture is kept between paints; a change of the picture or of the canvas
    // size must still show at once.
    ASSERT_TRUE(fig.CreateBkBitmap(40, 30));
    // A tiny closed block in the far corner keeps the figure's own outline away from the probed
    // pixel.
    fig.m_ptPoints[0] = fig.m_ptPoints[3] = fig.m_ptPoints[4] = fig.m_ptPoints[5] = {990, 990};
    fig.m_ptPoints[1] = {995, 990};
    fig.m_ptPoints[2] = {995, 995};
    fig.m_nPoints = 6;
    const QPoint probe(20, 20);
    ASSERT_TRUE(fig.PaintCanvas());
    EXPECT_EQ(fig.m_bufImage.pixel(probe), qRgb(255, 255, 255));
    fig.OnDarken();
    fig.PaintCanvas();
    // The new picture is white, so one darkening step gives 255 - 16 = 239, and inverting that
    // below gives 255 - 239 = 16.
    EXPECT_EQ(fig.m_bufImage.pixel(probe), qRgb(239, 239, 239));
    fig.RunBackgroundCommand(579); // inverted
    fig.PaintCanvas();
    EXPECT_EQ(fig.m_bufImage.pixel(probe), qRgb(16, 16, 16));
    fig.m_rcCanvas = QRect(10, 20, 300, 200);
    fig.PaintCanvas();
    // The paint buffer has to follow the canvas size, and the picture must be scaled anew with its
    // darkening and inversion kept.
    EXPECT_EQ(fig.m_bufImage.size(), QSize(300, 200));
    EXPECT_EQ(fig.m_bufImage.pixel(probe), qRgb(16, 16, 16));
}

TEST_F(ObjEditBackground, SwitchesToggle)
{
    const struct {
        int nID;
        BOOL CObjEditFigure::*flag;
        int redraws;
    } cases[] = {
        {579, &CObjEditFigure::m_bBkInvert, 1},
        {705, &CObjEditFigure::m_bGridFront, 1},
        {619, &CObjEditFigure::m_bGridSnap, 0},
        {575, &CObjEditFigure::m_bTrimMode, 0},
    };
    for (const auto& c : cases) {
        // A fresh figure for each case starts its redraw count at 0 and keeps one switch from
        // affecting the next.
        Figure f;
        // Comparing with the value before the command keeps the test independent of each switch's
        // default.
        const BOOL before = f.*c.flag;
        EXPECT_TRUE(f.RunBackgroundCommand(c.nID));
        EXPECT_NE(f.*c.flag, before) << c.nID;
        EXPECT_EQ(f.redraws, c.redraws) << c.nID;
    }
    // A command number that is not a background command must be reported as not handled.
    EXPECT_FALSE(fig.RunBackgroundCommand(1019));
}

} // namespace
