// The record side of the node property dialog without the dialog: the angle box's
// number, the size buttons, the picture's proportions kept on the canvas, where the
// preview shows a picture and which picture pixels a box over it cuts, and the
// one-step undo file.
#include "DocumentTest.h"
#include "edit/NodeProperties.h"
#include "platform/WorkFiles.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class NodeProperties : public DocumentTest {
protected:
    static int ImageNode(int pw, int ph, int nodeW, int nodeH)
    {
        QImage image(pw, ph, QImage::Format_RGB32);
        image.fill(qRgb(20, 120, 220));
        const int i = AddBlankNode(SHAPE_IMAGE, 300, 200, nodeW / 2, nodeH / 2);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        Rec(i).crTransparent = static_cast<COLORREF>(-1);
        return i;
    }
};

TEST_F(NodeProperties, AngleBoxCountsDownFrom360)
{
    const double deg = 4.0 * std::atan(1.0) / 180.0;
    struct Case {
        double dAngle;
        int nPosition;
    };
    for (const Case& c : {Case{0.0, 0}, Case{1.5 * deg, 359}, Case{90.5 * deg, 270}, Case{359.5 * deg, 1},
                          // One turn too many is taken off once.
                          Case{6.283185307 + 10.5 * deg, 350},
                          // A damaged angle still gives a number the box holds.
                          Case{-20.5 * deg, 20}, Case{std::nan(""), 0}})
        EXPECT_EQ(AngleSpinPosition(c.dAngle), c.nPosition) << c.dAngle;
    for (double huge : {1e300, -1e300}) {
        EXPECT_GE(AngleSpinPosition(huge), 0);
        EXPECT_LE(AngleSpinPosition(huge), 359);
    }
}

TEST_F(NodeProperties, SizeButtonsFollowTheNodeAgainstThePicture)
{
    struct Case {
        int nodeW, nodeH;
        bool bActual, bAspect, bFit;
    };
    // Picture 400 x 100.
    for (const Case& c : {Case{400, 100, false, false, false}, Case{200, 200, true, true, true},
                          Case{200, 50, true, false, true},
                          // An empty node has no proportions to compare.
                          Case{0, 0, true, false, true}}) {
        ObjectRecord o{};
        o.nHalfWidth = c.nodeW / 2;
        o.nHalfHeight = c.nodeH / 2;
        const PictureSizeButtons b = GetPictureSizeButtons(o, 400, 100);
        EXPECT_EQ(b.bActualSize, c.bActual) << c.nodeW << "x" << c.nodeH;
        EXPECT_EQ(b.bSameAspect, c.bAspect) << c.nodeW << "x" << c.nodeH;
        EXPECT_EQ(b.bFitToNode, c.bFit) << c.nodeW << "x" << c.nodeH;
    }
    EXPECT_EQ(SizePercent(200, 400), 50);
    EXPECT_EQ(SizePercent(200, 0), 0);
}

TEST_F(NodeProperties, AspectSizeStaysWithinTheCanvas)
{
    theApp.m_docHeader.nCanvasWidth = 2000;
    theApp.m_docHeader.nCanvasHeight = 500;
    // A picture 1 pixel wide and 2000 high on a node 2000 wide would be 4 000 000 high.
    const int thin = ImageNode(1, 2000, 2000, 100);
    int W = 0, H = 0;
    ASSERT_TRUE(CalcAspectSize(theApp, Rec(thin), 1, 2000, TRUE, W, H));
    EXPECT_EQ(W, 2000);
    EXPECT_EQ(H, 500);
    // Kept at 10 at least the other way.
    ASSERT_TRUE(CalcAspectSize(theApp, Rec(thin), 1, 2000, FALSE, W, H));
    EXPECT_EQ(W, 10);
    EXPECT_EQ(H, 100);
    // Matching proportions, an empty picture and an empty node give nothing to do.
    const int same = ImageNode(400, 100, 200, 50);
    EXPECT_FALSE(CalcAspectSize(theApp, Rec(same), 400, 100, TRUE, W, H));
    EXPECT_FALSE(CalcAspectSize(theApp, Rec(same), 0, 100, TRUE, W, H));
    Rec(same).nHalfWidth = 0;
    EXPECT_FALSE(CalcAspectSize(theApp, Rec(same), 400, 100, TRUE, W, H));
}

TEST_F(NodeProperties, PreviewShowsSmallPicturesAtTheirSizeAndReducesLargeOnes)
{
    struct Case {
        int pw, ph;
        QRect frame;
        QRect shown;
        float fScale;
    };
    for (const Case& c : {Case{100, 50, QRect(10, 20, 300, 300), QRect(110, 145, 100, 50), 1.0f},
                          Case{400, 100, QRect(0, 0, 300, 300), QRect(0, 112, 300, 75), 0.75f},
                          Case{100, 400, QRect(0, 0, 300, 200), QRect(125, 0, 50, 200), 0.5f},
                          // As wide as the frame: reduced by a ratio of 1.
                          Case{300, 100, QRect(0, 0, 300, 300), QRect(0, 100, 300, 100), 1.0f}}) {
        const PreviewPlacement place = PlacePreview(c.pw, c.ph, c.frame);
        EXPECT_EQ(place.rcPicture, c.shown) << c.pw << "x" << c.ph;
        EXPECT_FLOAT_EQ(place.fScale, c.fScale) << c.pw << "x" << c.ph;
    }
    EXPECT_TRUE(PlacePreview(0, 100, QRect(0, 0, 300, 300)).rcPicture.isEmpty());
}

TEST_F(NodeProperties, BoxOverThePreviewCutsPicturePixels)
{
    PreviewPlacement half;
    half.rcPicture = QRect(50, 60, 200, 100);
    half.fScale = 0.5f;
    struct Case {
        QRect box;
        QRect source;
    };
    for (const Case& c : {Case{QRect(60, 70, 50, 30), QRect(20, 20, 100, 60)},
                          // Kept inside the 400 x 200 picture.
                          Case{QRect(200, 100, 50, 60), QRect(300, 80, 100, 120)}})
        EXPECT_EQ(TrimSourceRect(c.box, half, 400, 200), c.source) << c.box.x();

    // Less than one picture pixel: nothing to cut.
    PreviewPlacement tiny;
    tiny.rcPicture = QRect(0, 0, 300, 30);
    tiny.fScale = 4.0f;
    EXPECT_TRUE(TrimSourceRect(QRect(10, 10, 3, 20), tiny, 75, 8).isEmpty());
    EXPECT_EQ(TrimSourceRect(QRect(10, 10, 4, 20), tiny, 75, 8), QRect(2, 2, 1, 5));
}

TEST_F(NodeProperties, UndoFileGivesBackTheStreamAndNothingFromAnythingElse)
{
    const int n = ImageNode(40, 30, 40, 30);
    const Picture* pPicture = theApp.GetPicture(Rec(n).pPicture);
    const QString path = GetWorkFolder(QString()) + QStringLiteral("/temp.tmp");
    ASSERT_TRUE(SavePictureUndoFile(path, pPicture));
    const std::shared_ptr<Picture> back = LoadPictureUndoFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Stream(), pPicture->Stream());

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("not a picture");
    file.close();
    EXPECT_FALSE(LoadPictureUndoFile(path));
    EXPECT_FALSE(LoadPictureUndoFile(path + QStringLiteral(".missing")));
    EXPECT_FALSE(LoadPictureUndoFile(QString()));
    // No folder to write into.
    EXPECT_FALSE(SavePictureUndoFile(path + QStringLiteral("/inside"), pPicture));
}

TEST_F(NodeProperties, FailedTrimKeepsPictureAndKey)
{
    const int n = ImageNode(40, 30, 40, 30);
    Rec(n).crTransparent = RGB(255, 0, 0);
    const uint32_t before = Rec(n).pPicture;
    const QImage bitmap = theApp.GetPicture(before)->Image();
    // A part outside the bitmap, or none.
    EXPECT_FALSE(TrimNodePicture(theApp, n, bitmap, QRect(30, 20, 20, 20)));
    EXPECT_FALSE(TrimNodePicture(theApp, n, bitmap, QRect()));
    // The work file cannot be written: a folder stands in its place.
    ASSERT_TRUE(QDir().mkpath(GetWorkFolder(QString()) + QStringLiteral("/tmp.png")));
    EXPECT_FALSE(TrimNodePicture(theApp, n, bitmap, QRect(0, 0, 10, 10)));
    EXPECT_EQ(Rec(n).pPicture, before);
    EXPECT_EQ(Rec(n).crTransparent, RGB(255, 0, 0));
}

} // namespace
