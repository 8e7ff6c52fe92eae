// The node property dialog as the user reaches it: shown without a modal loop over a view
// and worked with QTest, the message recorder answering its questions. Its two forms,
// the size, position and angle boxes, the picture buttons with their one-step undo, the
// preview and the trimming box, and command 402 of the node and image popups.
#include "ViewFixture.h"

#include "edit/NodeProperties.h"
#include "platform/BuddySpinBox.h"
#include "platform/DocumentBase.h"
#include "platform/FloatToInt.h"
#include "platform/Profile.h"
#include "platform/WorkFiles.h"
#include "platform/ColorPickButton.h"
#include "view/NodeDlg.h"
#include "view/ViewCommandIds.h"
#include "view/ViewMenuTables.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <set>

namespace {

// Drives the node property dialog through shared application state. ImageNode or PlainNode appends
// a record and makes it the sole selection, Open builds a dialog on that index, and Click, Spin
// and DragBox work its controls by their numbers. Results are read back from the record, from the
// picture its handle leads to, and from the dialog's own fields. The node has to exist before
// Open, and Open has to run before any helper that looks up a control. The last two tests install
// a runner instead and go in through the view's command and its menu.
constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);
constexpr COLORREF KEY = RGB(255, 0, 255);
// KEY again in QRgb order, where red is the high colour byte and alpha is opaque, so that it can
// be written to and compared with QImage pixels.
constexpr QRgb KEY_RGB = 0xFFFF00FF;
constexpr QRgb BLUE = 0xFF1478DC;

// w x h: the left `keyed` columns in the key colour, the rest blue.
QImage HalfKeyed(int w, int h, int keyed)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(BLUE);
    // With keyed at 0 the loop writes nothing and the picture stays wholly blue, which is how the
    // tests without a key use it.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < keyed; ++x)
            image.setPixel(x, y, KEY_RGB);
    return image;
}

// More than 256 colours, with a key-coloured square at the top left.
QImage ManyColours(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // Within 256 x 256 each pixel has its own colour, so 120 x 80 already gives 9600. Red 255
    // always comes with green 253 (3 x 255 = 765, less 512), so the gradient never produces the
    // key colour by itself.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, (x * 3) % 256, y % 256));
    // Drawn after the gradient so that it stays on top; the picture must be at least 10 x 10.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixel(x, y, KEY_RGB);
    return image;
}

// Holds one dialog at a time over the fixture's view; opening another replaces it.
class NodeDlgViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // The view needs a document for the tests to see whether an edit marked it as modified.
        m_view->SetDocument(&m_doc);
    }
    void TearDown() override
    {
        // The runners capture locals of the test body by reference, so none may stay installed
        // once the body has returned.
        SetNodeDlgRunner(nullptr);
        // The dialog was built on a raw pointer to the view and therefore goes before the fixture
        // is torn down.
        m_dlg.reset();
        ViewFixture::TearDown();
    }

    // The main (and only) selection: a node of nodeW x nodeH showing the picture.
    static int ImageNode(const QImage& image, int nodeW, int nodeH, COLORREF key = NO_COLOR)
    {
        // Records hold a centre and half sizes, so an odd nodeW or nodeH would lose a pixel here.
        const int n = AddNode(SHAPE_IMAGE, 400, 250, nodeW / 2, nodeH / 2);
        Rec(n).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        Rec(n).crTransparent = key;
        Rec(n).crLine = NO_COLOR;
        Select(n);
        return n;
    }
    static int PlainNode(int nodeW, int nodeH)
    {
        const int n = NewNode(300, 200);
        Rec(n).nHalfWidth = nodeW / 2;
        Rec(n).nHalfHeight = nodeH / 2;
        Select(n);
        return n;
    }
    static void Select(int n)
    {
        // Clears the flag on the other objects too, so that a second node made in the same test
        // does not leave the first one selected.
        for (int i = 0; i < theApp.ObjectCount(); ++i)
            Work(i).bSelected = i == n;
        theApp.m_docHeader.nMainSel = n;
    }
    // Looks the picture up through the record each time, because the picture buttons put a new
    // handle there and a pointer taken earlier would not follow it.
    static const Picture* PictureOf(int n) { return theApp.GetPicture(Rec(n).pPicture); }

    // The dialog on node n, shown and painted (the preview placed).
    CNodeDlg& Open(int n)
    {
        m_dlg = std::make_unique<CNodeDlg>(m_view.get());
        // The index must be set before OnInitDialog, which fills the boxes and picks the form from
        // the node.
        m_dlg->m_nIndex = n;
        m_dlg->OnInitDialog();
        m_dlg->show();
        QCoreApplication::processEvents();
        // repaint paints at once instead of queueing. Painting sets m_rcPicture and m_fScaleX,
        // which InPicture and the scale checks read straight afterwards.
        m_dlg->repaint();
        return *m_dlg;
    }
    // The cast gives null for a control that is not a label, so nID must name a label; Spin has
    // the same rule for its boxes.
    QString Text(int nID) const { return qobject_cast<QLabel*>(m_dlg->GetDlgItem(nID))->text(); }
    bool Enabled(int nID) const { return m_dlg->GetDlgItem(nID)->isEnabled(); }
    void Click(int nID) { QTest::mouseClick(m_dlg->GetDlgItem(nID), Qt::LeftButton); }
    BuddySpinBox* Spin(int nID) const { return qobject_cast<BuddySpinBox*>(m_dlg->GetDlgItem(nID)); }
    // A point of the preview at (dx, dy) from the picture's top-left corner.
    QPoint InPicture(int dx, int dy) const { return m_dlg->m_rcPicture.topLeft() + QPoint(dx, dy); }
    // The events go to the dialog itself, not to the preview control, and both points are in the
    // dialog's coordinates, as m_rcPicture is.
    void DragBox(QPoint from, QPoint to)
    {
        QTest::mousePress(m_dlg.get(), Qt::LeftButton, Qt::NoModifier, from);
        SendMouseMove(m_dlg.get(), to);
        QTest::mouseRelease(m_dlg.get(), Qt::LeftButton, Qt::NoModifier, to);
    }

    CDocumentBase m_doc;
    std::unique_ptr<CNodeDlg> m_dlg;
};

// ---- The two forms ----------------------------------------------------------------------

TEST_F(NodeDlgViewTest, NodeWithoutPictureGetsTheUpperPartOnlyAndCannotBeResized)
{
    CNodeDlg& dlg = Open(PlainNode(100, 80));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("ノードのプロパティ"));
    // The window ends where control 487 begins, which cuts off the picture part below it.
    EXPECT_EQ(dlg.height(), dlg.GetDlgItem(487)->y());
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    for (int nID : {1006, 1003, 1040, 1016, 1023, 1013})
        EXPECT_FALSE(dlg.GetDlgItem(nID)->isVisible()) << nID;
    for (int nID : {1000, 1001, 1002, 1019, 1020, 1021, 1022, 2})
        EXPECT_TRUE(dlg.GetDlgItem(nID)->isVisible()) << nID;
    EXPECT_EQ(Spin(1000)->text(), QStringLiteral("100"));
    EXPECT_EQ(Text(1025), QString::fromUtf8("(10～1000px)"));
    EXPECT_EQ(Text(403), QString::fromUtf8("(10～500px)"));
}

TEST_F(NodeDlgViewTest, ImageNodeGetsThePictureFormWithItsOpeningSizeAsMinimum)
{
    CNodeDlg& dlg = Open(ImageNode(HalfKeyed(120, 80, 0), 200, 200));
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("イメージのプロパティ"));
    EXPECT_EQ(dlg.minimumSize(), QSize(dlg.m_nMinTrackWidth, dlg.m_nMinTrackHeight));
    EXPECT_NE(dlg.minimumSize(), dlg.maximumSize());
    EXPECT_TRUE(dlg.m_radioWidthBase->isChecked());
    // The picture's own size, not the 200 x 200 of the node.
    EXPECT_EQ(Text(404), QString::fromUtf8("120 × 80"));
    EXPECT_TRUE(Text(405).endsWith(QStringLiteral("byte")));
    EXPECT_EQ(Text(332), QString::fromUtf8("設定なし"));

    // The preview follows the window, 2 pixels short of its right and bottom edges.
    dlg.resize(dlg.width() + 120, dlg.height() + 60);
    QCoreApplication::processEvents();
    const QRect frame = dlg.GetDlgItem(1008)->geometry();
    // left() + width() is used because QRect::right() is one less than the true edge.
    EXPECT_EQ(frame.left() + frame.width(), dlg.width() - 2);
    EXPECT_EQ(frame.top() + frame.height(), dlg.height() - 2);
}

TEST_F(NodeDlgViewTest, EnterLeavesTheDialogOpenAndBackClosesIt)
{
    CNodeDlg& dlg = Open(ImageNode(HalfKeyed(120, 80, 0), 200, 200));
    // Enter is tried both inside a box and on the dialog itself, since the key reaches them by
    // different ways.
    QTest::keyClick(Spin(1000), Qt::Key_Return);
    QTest::keyClick(&dlg, Qt::Key_Enter);
    EXPECT_TRUE(dlg.isVisible());
    Click(2);
    EXPECT_FALSE(dlg.isVisible());
}

// ---- Size, position and angle -------------------------------------------------------------

TEST_F(NodeDlgViewTest, NodeAtThePicturesSizeHasNoSizeButtons)
{
    Open(ImageNode(HalfKeyed(120, 80, 0), 120, 80));
    for (int nID : {1006, 1003, 1040})
        EXPECT_FALSE(Enabled(nID)) << nID;
}

TEST_F(NodeDlgViewTest, WidthBoxStepsTheNodesWidth)
{
    const int n = PlainNode(100, 80);
    Open(n);
    QTest::keyClick(Spin(1000), Qt::Key_Up);
    EXPECT_EQ(Spin(1000)->value(), 101);
    // The box goes to 101, but 101 / 2 is still 50, so the node does not change until the second
    // step: 102 / 2 = 51. Likewise one step down from 80 gives 79 / 2 = 39.
    EXPECT_EQ(Rec(n).nHalfWidth, 50);
    QTest::keyClick(Spin(1000), Qt::Key_Up);
    EXPECT_EQ(Rec(n).nHalfWidth, 51);
    QTest::keyClick(Spin(1001), Qt::Key_Down);
    EXPECT_EQ(Rec(n).nHalfHeight, 39);
    EXPECT_TRUE(m_doc.IsModified());

    // A width typed in is taken when the box is left, kept on the canvas.
    Spin(1000)->selectAll();
    QTest::keyClicks(Spin(1000), QStringLiteral("5000"));
    QTest::keyClick(Spin(1000), Qt::Key_Return);
    EXPECT_EQ(Rec(n).nHalfWidth, 500);
    EXPECT_EQ(Spin(1000)->TypedValue(), 1000);
}

TEST_F(NodeDlgViewTest, AngleBoxTurnsTheSelectionAndWrapsRound)
{
    const double deg = 4.0 * std::atan(1.0) / 180.0;
    const int n = PlainNode(100, 80);
    Rec(n).dAngle = 1.5 * deg;
    Open(n);
    // The box counts the opposite way to the record: 1.5 degrees appears as 359.
    ASSERT_EQ(Spin(1002)->value(), 359);
    const int nUndo = m_view->m_nUndoCount;

    // 359 up: 360 - 359 - 1 = 0 degrees, the box shows 0.
    QTest::keyClick(Spin(1002), Qt::Key_Up);
    EXPECT_EQ(Spin(1002)->value(), 0);
    // The new angle comes from the box's whole number, so the half degree is lost at the first
    // step: the result is 0, not 0.5.
    EXPECT_NEAR(Rec(n).dAngle, 0.0, 1e-9);
    // 0 down: 361 degrees, 1 once brought into one turn; the box shows 359.
    QTest::keyClick(Spin(1002), Qt::Key_Down);
    EXPECT_EQ(Spin(1002)->value(), 359);
    EXPECT_NEAR(Rec(n).dAngle, 1.0 * deg, 1e-6);
    // 359 down: 2 degrees.
    QTest::keyClick(Spin(1002), Qt::Key_Down);
    EXPECT_NEAR(Rec(n).dAngle, 2.0 * deg, 1e-6);
    // Each turn is an undo step of its own.
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 3);
}

TEST_F(NodeDlgViewTest, MoveButtonsMoveByOnePixel)
{
    const int n = PlainNode(100, 80);
    Open(n);
    struct Case {
        int nID, dx, dy;
    };
    // The position is read again before each click, so each button is measured from where the
    // previous one left the node.
    for (const Case& c : {Case{1019, -1, 0}, Case{1020, 0, -1}, Case{1021, 0, 1}, Case{1022, 1, 0}}) {
        const int x = Rec(n).xCenter;
        const int y = Rec(n).yCenter;
        Click(c.nID);
        EXPECT_EQ(Rec(n).xCenter, x + c.dx) << c.nID;
        EXPECT_EQ(Rec(n).yCenter, y + c.dy) << c.nID;
    }
    EXPECT_TRUE(m_doc.IsModified());
}

// ---- Picture sizes ------------------------------------------------------------------------

TEST_F(NodeDlgViewTest, ProportionsAndSameAspectByWidthOrHeight)
{
    const int byWidth = ImageNode(HalfKeyed(400, 100, 0), 200, 200);
    Open(byWidth);
    // Width 200 of 400 is 50 %, height 200 of 100 is 200 %. The two differ, so the same-aspect
    // button is enabled.
    EXPECT_EQ(Text(330), QStringLiteral("50 %"));
    EXPECT_EQ(Text(1009), QStringLiteral("200 %"));
    EXPECT_TRUE(Enabled(1003));
    Click(1003);
    // The width of 200 is kept and the height becomes 200 x 100 / 400 = 50, half of which is 25.
    // The proportions then agree and the button goes grey.
    EXPECT_EQ(Rec(byWidth).nHalfWidth, 100);
    EXPECT_EQ(Rec(byWidth).nHalfHeight, 25);
    EXPECT_EQ(Spin(1001)->value(), 50);
    EXPECT_FALSE(Enabled(1003));

    const int byHeight = ImageNode(HalfKeyed(400, 100, 0), 200, 200);
    Open(byHeight);
    // Switches the base to the height: 200 is kept and the width becomes 200 x 400 / 100 = 800.
    Click(1005);
    Click(1003);
    EXPECT_EQ(Rec(byHeight).nHalfWidth, 400);
    EXPECT_EQ(Rec(byHeight).nHalfHeight, 100);
    EXPECT_EQ(Spin(1000)->text(), QStringLiteral("800"));
}

TEST_F(NodeDlgViewTest, ActualSizeIsKeptOnTheCanvas)
{
    theApp.m_docHeader.nCanvasWidth = 300;
    const int n = ImageNode(HalfKeyed(400, 100, 0), 200, 200);
    Open(n);
    Click(1006);
    // The width of 400 is cut to the canvas's 300 while the height stays 100, so the limit is put
    // on each side separately and the proportions are not kept.
    EXPECT_EQ(Rec(n).nHalfWidth, 150);
    EXPECT_EQ(Rec(n).nHalfHeight, 50);
    EXPECT_EQ(Spin(1000)->value(), 300);
    EXPECT_EQ(Spin(1001)->value(), 100);
    // Moved back inside the canvas from x 400.
    EXPECT_LE(Rec(n).xCenter + Rec(n).nHalfWidth, 300);
}

TEST_F(NodeDlgViewTest, FitToNodeWithAKeyAsksHowToKeepIt)
{
    struct Case {
        int answer;
        Picture::Format format; // Unknown: nothing changes
    };
    // Cancel leaves the node alone, No stores a JPEG and Yes a BMP. A BMP holds its pixels
    // exactly, so a key colour survives in it unchanged.
    for (const Case& c : {Case{IDCANCEL, Picture::Format::Unknown}, Case{IDNO, Picture::Format::Jpeg},
                          Case{IDYES, Picture::Format::Bmp}}) {
        const int n = ImageNode(HalfKeyed(400, 100, 100), 200, 200, KEY);
        const uint32_t before = Rec(n).pPicture;
        // Kept so that the undo can be compared byte for byte; a picture encoded again could look
        // the same and still differ.
        const QByteArray bytes = PictureOf(n)->Stream();
        Open(n);
        // Emptied so that messages[0] below is the question of this pass and not one from an
        // earlier answer.
        m_messages.messages.clear();
        m_messages.answerFor[30058] = c.answer;
        Click(1040);
        ASSERT_TRUE(m_messages.Has(30058));
        EXPECT_EQ(m_messages.messages[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (c.format == Picture::Format::Unknown) {
            EXPECT_EQ(Rec(n).pPicture, before);
            EXPECT_EQ(Rec(n).nHalfHeight, 100);
            continue;
        }
        ASSERT_EQ(PictureOf(n)->StreamFormat(), c.format) << c.answer;
        // The picture takes the node's width: 400 x 100 becomes 200 x 50, and the node's height
        // follows it, giving a half height of 25.
        EXPECT_EQ(PictureOf(n)->Width(), 200);
        EXPECT_EQ(PictureOf(n)->Height(), 50);
        EXPECT_EQ(Rec(n).nHalfHeight, 25);
        EXPECT_EQ(Text(404), QString::fromUtf8("200 × 50"));
        for (int nID : {1006, 1003, 1040})
            EXPECT_FALSE(Enabled(nID)) << nID;
        // Undo gives the very bytes back, once.
        ASSERT_TRUE(Enabled(1018));
        Click(1018);
        EXPECT_EQ(PictureOf(n)->Stream(), bytes);
        EXPECT_EQ(Rec(n).crTransparent, KEY);
        EXPECT_FALSE(Enabled(1018));
        const uint32_t restored = Rec(n).pPicture;
        // Called directly because a disabled button would not pass a click on. The unchanged
        // handle shows that the second undo did nothing.
        m_dlg->OnUndoFitToNode();
        EXPECT_EQ(Rec(n).pPicture, restored);
    }
}

TEST_F(NodeDlgViewTest, ReducingColoursKeysOnAColourOfTheGif)
{
    // The key is close to the square's (255, 0, 255) but is the colour of no pixel, so it has to
    // be moved to a colour that the reduced picture really contains.
    const int n = ImageNode(ManyColours(300, 200), 300, 200, RGB(250, 5, 250));
    Open(n);
    ASSERT_TRUE(Enabled(1016));
    Click(1016);
    ASSERT_EQ(PictureOf(n)->StreamFormat(), Picture::Format::Gif);
    const QImage image = PictureOf(n)->Image().convertToFormat(QImage::Format_RGB32);
    std::set<QRgb> colours;
    // Gathers the colours in use, with alpha forced to opaque so that they compare equal to the
    // value qRgb makes from the key.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000);
    const COLORREF key = Rec(n).crTransparent;
    EXPECT_TRUE(colours.count(qRgb(GetRValue(key), GetGValue(key), GetBValue(key))));
    EXPECT_TRUE(m_messages.Has(30065));
    EXPECT_EQ(Text(332), QStringLiteral("RGB(%1, %2, %3)").arg(GetRValue(key)).arg(GetGValue(key)).arg(GetBValue(key)));
    // The one undo step belongs to the last change, so the colour button's undo is enabled and the
    // fit button's is not.
    EXPECT_TRUE(Enabled(1017));
    EXPECT_FALSE(Enabled(1018));
}

// ---- Undo file ----------------------------------------------------------------------------

TEST_F(NodeDlgViewTest, UndoThatCannotBeWrittenIsForgotten)
{
    const int n = ImageNode(ManyColours(120, 80), 200, 200);
    Open(n);
    Click(1016);
    ASSERT_TRUE(Enabled(1017));
    // The undo file's place is taken by a folder: the next change has no undo, and the
    // earlier one is gone too.
    const QString path = GetWorkFolder(QString()) + QStringLiteral("/temp.tmp");
    // remove succeeding also proves that the first change did write its undo file at this path.
    ASSERT_TRUE(QFile::remove(path));
    // A folder cannot be opened for writing as a file, which makes saving the next undo fail.
    ASSERT_TRUE(QDir().mkpath(path));
    m_messages.answerFor[30058] = IDNO;
    Click(1040);
    for (int nID : {1018, 1017, 1024})
        EXPECT_FALSE(Enabled(nID)) << nID;
    EXPECT_TRUE(m_dlg->m_strUndoPath.isEmpty());
}

TEST_F(NodeDlgViewTest, UnreadableUndoFileKeepsThePicture)
{
    const int n = ImageNode(ManyColours(120, 80), 200, 200);
    Open(n);
    Click(1016);
    const uint32_t reduced = Rec(n).pPicture;
    QFile file(m_dlg->m_strUndoPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("damaged");
    // Closed before the click so that the buffered bytes are on disk when the dialog reads the
    // file.
    file.close();
    Click(1017);
    EXPECT_EQ(Rec(n).pPicture, reduced);
    EXPECT_NE(PictureOf(n), nullptr);
    // The undo step is used up even though it failed, so the damaged file is not offered again.
    EXPECT_FALSE(Enabled(1017));
}

// ---- Preview and trimming -----------------------------------------------------------------

TEST_F(NodeDlgViewTest, PreviewReducesAWidePictureAndShowsTheBackgroundThroughTheKey)
{
    const int n = ImageNode(HalfKeyed(400, 100, 200), 200, 200, KEY);
    CNodeDlg& dlg = Open(n);
    dlg.OnBackColor(RGB(0, 200, 0));
    const QRect frame(dlg.GetDlgItem(1008)->x(), dlg.GetDlgItem(1008)->y(), 300, 300);
    // Sets the frame to a fixed 300 x 300 so that the expected numbers do not depend on the
    // dialog's layout or fonts.
    dlg.GetDlgItem(1008)->setGeometry(frame);
    // grab paints the dialog again, which places the picture in the new frame; m_rcPicture may be
    // checked only after it.
    const QImage shot = dlg.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // 300 / 400 gives a scale of 0.75, so the picture is shown 300 x 75, and (300 - 75) / 2 = 112
    // after truncation puts it in the middle.
    EXPECT_EQ(dlg.m_rcPicture, QRect(frame.left(), frame.top() + 112, 300, 75));
    EXPECT_FLOAT_EQ(dlg.m_fScaleX, 0.75f);
    const QRgb back = qRgb(0, 200, 0);
    // 40 / 0.75 is picture column 53, inside the 200 keyed columns, while 260 / 0.75 is column
    // 346, in the blue.
    EXPECT_EQ(shot.pixel(frame.left() + 40, frame.top() + 150), back);  // key
    EXPECT_EQ(shot.pixel(frame.left() + 260, frame.top() + 150), BLUE); // picture
    EXPECT_EQ(shot.pixel(frame.left() + 150, frame.top() + 50), back);  // above it
    // The colour is kept for the next time.
    EXPECT_EQ(Profile::GetString(QStringLiteral("NodeDlg"), QStringLiteral("refBk")), QStringLiteral("51200"));
}

TEST_F(NodeDlgViewTest, BackgroundColourNoneIsKeptAsMinusOne)
{
    CNodeDlg& dlg = Open(ImageNode(HalfKeyed(120, 80, 0), 200, 200));
    dlg.m_btnBackColor->ChooseAutomatic();
    EXPECT_EQ(dlg.m_crBack, NO_COLOR);
    // NO_COLOR has all bits set and is written to the profile as the signed number -1.
    EXPECT_EQ(Profile::GetString(QStringLiteral("NodeDlg"), QStringLiteral("refBk")), QStringLiteral("-1"));
    // Open destroys the previous dialog, so the reference dlg must not be used from here on.
    CNodeDlg& again = Open(ImageNode(HalfKeyed(120, 80, 0), 200, 200));
    EXPECT_EQ(again.m_crBack, NO_COLOR);
}

TEST_F(NodeDlgViewTest, TrimAtActualSizeCutsTheBox)
{
    const int n = ImageNode(ManyColours(120, 80), 120, 80);
    CNodeDlg& dlg = Open(n);
    // At scale 1 a distance dragged in the preview equals the same number of picture pixels, which
    // the sizes below rely on.
    ASSERT_FLOAT_EQ(dlg.m_fScaleX, 1.0f);
    EXPECT_FALSE(Enabled(1023));
    DragBox(InPicture(10, 10), InPicture(60, 40));
    ASSERT_TRUE(Enabled(1023));
    Click(1023);
    // 60 - 10 = 50 and 40 - 10 = 30: the pixel under the release point is not part of the box.
    EXPECT_EQ(PictureOf(n)->Width(), 50);
    EXPECT_EQ(PictureOf(n)->Height(), 30);
    EXPECT_EQ(PictureOf(n)->StreamFormat(), Picture::Format::Jpeg);
    EXPECT_FALSE(Enabled(1023));
    EXPECT_EQ(Text(404), QString::fromUtf8("50 × 30"));

    // Undo gives the whole picture back; a second undo does nothing.
    ASSERT_TRUE(Enabled(1024));
    Click(1024);
    EXPECT_EQ(PictureOf(n)->Width(), 120);
    dlg.OnUndoTrim();
    EXPECT_EQ(PictureOf(n)->Width(), 120);
}

TEST_F(NodeDlgViewTest, ShortDragsAndStrayReleasesSelectNothing)
{
    const int n = ImageNode(ManyColours(120, 80), 120, 80);
    CNodeDlg& dlg = Open(n);
    // Two pixels each way count as a click that slipped, not as a box; the 5-pixel drag at the end
    // of this test does count.
    DragBox(InPicture(10, 10), InPicture(12, 12));
    EXPECT_FALSE(Enabled(1023));
    // (-1, -1) marks that no drag is under way.
    EXPECT_EQ(dlg.m_ptDragStart, QPoint(-1, -1));
    // A release with no press in the preview.
    QTest::mouseRelease(&dlg, Qt::LeftButton, Qt::NoModifier, InPicture(50, 50));
    EXPECT_FALSE(Enabled(1023));
    // A press outside the preview starts no box.
    DragBox(QPoint(5, 5), InPicture(50, 50));
    EXPECT_FALSE(Enabled(1023));
    // 5 pixels: selected, though too small to be drawn.
    DragBox(InPicture(10, 10), InPicture(15, 10));
    EXPECT_TRUE(Enabled(1023));
    EXPECT_EQ(dlg.m_rcSelection.width(), 5);
}

TEST_F(NodeDlgViewTest, ResizingGivesUpTheBox)
{
    CNodeDlg& dlg = Open(ImageNode(ManyColours(120, 80), 120, 80));
    DragBox(InPicture(10, 10), InPicture(60, 40));
    ASSERT_TRUE(Enabled(1023));
    // The picture moves with the preview's middle: the box would cut another part.
    dlg.resize(dlg.width() + 80, dlg.height() + 40);
    EXPECT_FALSE(Enabled(1023));
    EXPECT_EQ(dlg.m_ptDragStart, QPoint(-1, -1));
}

TEST_F(NodeDlgViewTest, KeyedTrimKeepsThePicturesPixelsAndKey)
{
    const int n = ImageNode(HalfKeyed(800, 400, 400), 200, 200, KEY);
    CNodeDlg& dlg = Open(n);
    const float s = dlg.m_fScaleX;
    // The preview has to be much smaller than the picture, or the size checks could not tell
    // picture pixels from preview pixels.
    ASSERT_LT(s, 0.5f);
    // Across the edge between the key and the blue half.
    const int edge = TruncToInt(400 * s);
    DragBox(InPicture(edge - 40, 20), InPicture(edge + 40, 80));
    Click(1023);
    const QImage image = PictureOf(n)->Image().convertToFormat(QImage::Format_RGB32);
    // At the picture's own pixels, not the preview's.
    EXPECT_EQ(image.width(), TruncToInt(80 / s));
    EXPECT_EQ(image.height(), TruncToInt(60 / s));
    const COLORREF key = Rec(n).crTransparent;
    ASSERT_NE(key, NO_COLOR);
    const QRgb keyRgb = qRgb(GetRValue(key), GetGValue(key), GetBValue(key));
    EXPECT_EQ(image.pixel(0, 0) | 0xFF000000, keyRgb);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1) | 0xFF000000, BLUE);
    // Nothing blends the key with the blue.
    for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, image.height() / 2) | 0xFF000000;
        EXPECT_TRUE(p == keyRgb || p == BLUE) << x;
    }
}

TEST_F(NodeDlgViewTest, BoxWithoutHeightCutsNothing)
{
    const int n = ImageNode(ManyColours(120, 80), 120, 80);
    Open(n);
    const uint32_t before = Rec(n).pPicture;
    // 10 pixels along, none down: long enough to be a box, but it holds no pixel.
    DragBox(InPicture(10, 10), InPicture(20, 10));
    // Length along one side is enough to enable the button, so the trim itself has to refuse a box
    // without area.
    ASSERT_TRUE(Enabled(1023));
    Click(1023);
    EXPECT_EQ(Rec(n).pPicture, before);
    EXPECT_EQ(PictureOf(n)->Width(), 120);
}

// ---- Command 402 --------------------------------------------------------------------------

TEST_F(NodeDlgViewTest, PropertiesOfTheNodeAndImagePopupsOpenTheDialog)
{
    // Both popups are checked because which one appears depends on whether the node shows a
    // picture.
    for (int nPopup : {POPUP_NODE, POPUP_IMAGE}) {
        bool bFound = false;
        for (const MenuRow& row : ViewPopupRows(nPopup))
            bFound = bFound || (row.kind == MENU_ITEM && row.nID == ID_VIEW_NODE_PROPERTIES);
        EXPECT_TRUE(bFound) << nPopup;
    }
    const int n = ImageNode(HalfKeyed(120, 80, 0), 200, 200);
    int nRuns = 0;
    QString title;
    int nIndex = -1;
    // Stands in for running the dialog. What is needed is copied out, since dlg is reached only
    // during the call.
    SetNodeDlgRunner([&](CNodeDlg& dlg) {
        ++nRuns;
        title = dlg.windowTitle();
        nIndex = dlg.m_nIndex;
        return 0;
    });
    const int nUndo = m_view->m_nUndoCount;
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_NODE_PROPERTIES));
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(nIndex, n);
    EXPECT_EQ(title, QString::fromUtf8("イメージのプロパティ"));
    // The snapshot is taken by the command itself: there is one more undo step although the runner
    // changed nothing.
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1);

    // Nothing selected: no dialog, no snapshot.
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_TRUE(m_view->OnCommand(ID_VIEW_NODE_PROPERTIES));
    EXPECT_EQ(nRuns, 1);
    EXPECT_EQ(m_view->m_nUndoCount, nUndo + 1);
}

TEST_F(NodeDlgViewTest, PopupCommandReachesTheDialogThroughTheMenu)
{
    const int n = PlainNode(100, 80);
    QString title;
    SetNodeDlgRunner([&](CNodeDlg& dlg) {
        title = dlg.windowTitle();
        return 0;
    });
    std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_NODE);
    QAction* properties = nullptr;
    // The action is found by the command number in its data, so the check does not depend on the
    // wording or order of the menu.
    for (QAction* action : menu->actions())
        if (action->data().toInt() == ID_VIEW_NODE_PROPERTIES)
            properties = action;
    ASSERT_NE(properties, nullptr);
    EXPECT_TRUE(properties->isEnabled());
    // Triggered directly, as showing the menu would wait for the user. The menu owns its actions
    // and must live until this call is over.
    properties->trigger();
    EXPECT_EQ(title, QString::fromUtf8("ノードのプロパティ"));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, n);
}

} // namespace
