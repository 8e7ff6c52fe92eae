// Copy, cut and paste on the real view: the keys and popups send the commands, the
// clipboard holds "[OBJ]" beside a bitmap, and a paste takes objects, a text or a bitmap.
#include "ViewFixture.h"

#include "../graphics/PictureFixtures.h"
#include "edit/ClipboardPaste.h"
#include "platform/DocumentBase.h"
#include "platform/UnkeptText.h"
#include "platform/WaitCursor.h"
#include "platform/WorkFiles.h"
#include "view/ViewCommandIds.h"
#include "view/ViewMenuTables.h"
#include "UnkeptCharacterCases.h"

#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

#include <cstdlib>

namespace {

// Fixture that ties a document object to the view and starts each test with an empty clipboard.
// Tests place objects with ImageNode or the inherited node helpers, mark them with Select, send
// Ctrl shortcuts through Key, then read the result from the clipboard or from the records of the
// current document.
class ClipboardView : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_doc);
        // The clipboard belongs to the whole application, so what one test leaves there would
        // otherwise be pasted by the next.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // A right click in a test can leave its popup open. It is closed and deleted here, and
        // pending events are run, while the view still exists; the base TearDown comes last.
        if (m_view && m_view->m_pContextMenu) {
            m_view->m_pContextMenu->close();
            delete m_view->m_pContextMenu.data();
        }
        QCoreApplication::processEvents();
        ViewFixture::TearDown();
    }
    // An image node showing a w x h picture: left half red, right half blue.
    static int ImageNode(int x, int y, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px)
                image.setPixel(px, py, px < w / 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        // A node keeps half sizes, so a 40 x 20 picture gets 20 and 10 and is shown pixel for
        // pixel at zoom 1. An odd size would lose a pixel to the integer division.
        const int i = AddBlankNode(SHAPE_IMAGE, x, y, w / 2, h / 2);
        Rec(i).pPicture = theApp.m_pictures.Add(Picture::FromImage(image));
        return i;
    }
    // Marks the objects as selected and makes the last one in the list the main selection. It adds
    // to what is already selected and needs at least one index, because it reads the element
    // before the end.
    static void Select(std::initializer_list<int> objects)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = *std::prev(objects.end());
    }
    // Control is the default modifier, so Key(Qt::Key_C) is Ctrl+C.
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::ControlModifier)
    {
        Client(); // the hit tests and bounds read what was painted
        QTest::keyClick(m_view.get(), key, keys);
    }
    // The clipboard owns the returned object, so it is fetched anew for each check and not kept
    // across a change of the contents.
    static const QMimeData* Data() { return QGuiApplication::clipboard()->mimeData(); }
    static QImage ClipboardImage() { return QGuiApplication::clipboard()->image(); }
    static void SetClipboardText(const QString& text) { QGuiApplication::clipboard()->setText(text); }
    CDocumentBase m_doc;
};

TEST_F(ClipboardView, CopyOfOneImageNodeGivesItsPictureAsShown)
{
    const int i = ImageNode(300, 200, 40, 20);
    Rec(i).bFlipH = TRUE;
    Select({i});
    // The copied bitmap follows the zoom: the 40 x 20 picture comes out as 80 x 40 pixels.
    theApp.m_docHeader.fZoom = 2.0F;
    Key(Qt::Key_C);
    EXPECT_EQ(Data()->text(), QStringLiteral("[OBJ]"));
    const QImage image = ClipboardImage();
    ASSERT_EQ(image.size(), QSize(80, 40));
    // Mirrored: the blue half on the left.
    EXPECT_EQ(QColor(image.pixel(5, 20)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(image.pixel(75, 20)), QColor(255, 0, 0));
    // The objects themselves travel in a work file, and the text on the clipboard is just a
    // marker; this path is empty when there is no such file.
    EXPECT_FALSE(GetCopyTempPath(TRUE).isEmpty());
    // Copying changes nothing in the document, so it adds no undo step and does not mark it as
    // modified.
    EXPECT_EQ(m_view->m_nUndoCount, 0);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(ClipboardView, ATurnedImageIsCopiedTurnedWithItsCornersInTheKey)
{
    const int i = ImageNode(300, 200, 40, 40);
    // An eighth of a full turn, 45 degrees in radians. The 40 pixel square then spans its
    // diagonal, about 56 pixels, hence the bound of 50 below.
    Rec(i).dAngle = 0.785398;
    Select({i});
    Key(Qt::Key_C);
    const QImage image = ClipboardImage();
    EXPECT_GT(image.width(), 50);
    // Pixel (1, 1) lies outside the turned square, in a corner of the bounding box, and must hold
    // the key colour.
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(255, 247, 255));
}

TEST_F(ClipboardView, DamagedSizesGiveABitmapOfTheirMagnitudeAtLeastOnePixel)
{
    struct Case {
        int nHalfWidth, nHalfHeight;
        QSize size;
    };
    // The sign is dropped and the half size doubled: -20 gives 40 and -15 gives 30. A half width
    // of 0 would give an empty bitmap, so it is raised to one pixel.
    for (const Case c : {Case{-20, 10, QSize(40, 20)}, Case{0, -15, QSize(1, 30)}}) {
        FreshDocument();
        const int i = ImageNode(300, 200, 40, 20);
        Rec(i).nHalfWidth = c.nHalfWidth;
        Rec(i).nHalfHeight = c.nHalfHeight;
        Select({i});
        // The command is sent directly, without the repaint that Key does first.
        m_view->OnCommand(ID_VIEW_COPY_OBJECTS);
        EXPECT_EQ(ClipboardImage().size(), c.size);
    }
}

TEST_F(ClipboardView, ASelectionOffTheCanvasPutsTheObjectsButNoBitmap)
{
    const int a = NewNode(1400, 200);
    Select({a});
    Key(Qt::Key_C);
    // Having no bitmap to offer is not an error: the objects are still copied and no message
    // appears.
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(Data()->text(), QStringLiteral("[OBJ]"));
    EXPECT_FALSE(Data()->hasImage());
}

TEST_F(ClipboardView, OneImageAmongOtherObjectsGivesThatImageAlone)
{
    const int i = ImageNode(300, 200, 40, 20);
    const int n = NewNode(600, 300);
    Select({n, i});
    Key(Qt::Key_C);
    // The picture's own size shows that the bitmap is not a capture of the area, which would reach
    // from one object at x 300 to the other at x 600.
    EXPECT_EQ(ClipboardImage().size(), QSize(40, 20));
    // The file holds both.
    QFile file(GetCopyTempPath(TRUE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file starts with the number of objects as four bytes, highest first, so the node without
    // a picture was written too.
    EXPECT_EQ(file.read(4), QByteArray("\0\0\0\2", 4));
}

TEST_F(ClipboardView, TwoImagesGiveTheCanvasAreaAroundThem)
{
    const int a = ImageNode(300, 200, 40, 20);
    const int b = ImageNode(500, 200, 40, 20);
    Select({a, b});
    Key(Qt::Key_C);
    const QImage image = ClipboardImage();
    // Both pictures and the canvas between them, at zoom 1.
    EXPECT_GT(image.width(), 240);
    EXPECT_LT(image.width(), 500);
    // Counts pure red pixels along the middle row, which crosses both pictures because they share
    // the same y.
    int nRed = 0;
    for (int x = 0; x < image.width(); ++x)
        nRed += QColor(image.pixel(x, image.height() / 2)) == QColor(255, 0, 0);
    // Two red halves of 20 pixels (the picture may leave its box's last column).
    EXPECT_GE(nRed, 38);
    EXPECT_LE(nRed, 40);
}

TEST_F(ClipboardView, CtrlVTwiceLandsTwiceTenPixelsFurther)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 300);
    Select({a, b});
    Key(Qt::Key_C);
    Key(Qt::Key_V);
    Key(Qt::Key_V);
    // Two originals and two pastes of two: indices 2 and 3 come from the first paste, 4 and 5 from
    // the second.
    ASSERT_EQ(theApp.ObjectCount(), 6);
    // Both pastes are placed relative to the copied positions, not to the paste before, so 200
    // becomes 210 both times and the second pair lies exactly on the first.
    for (int k : {2, 4}) {
        EXPECT_EQ(Rec(k).xCenter, 210);
        EXPECT_EQ(Rec(k).yCenter, 210);
        EXPECT_EQ(Rec(k + 1).xCenter, 410);
        EXPECT_EQ(Rec(k + 1).yCenter, 310);
    }
    // Ids run on from one paste to the next, so pasted objects do not share an id with each other.
    EXPECT_EQ(Rec(4).nId, Rec(3).nId + 1);
    EXPECT_EQ(Rec(5).nId, Rec(4).nId + 1);
    EXPECT_EQ(SelectedObjects(), (std::vector<int>{4, 5}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 5);
    EXPECT_EQ(m_view->m_nUndoCount, 2);
    EXPECT_TRUE(m_doc.IsModified());
    // One undo takes back a whole paste, both objects at once, leaving the originals and the first
    // pair.
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(theApp.ObjectCount(), 4);
}

TEST_F(ClipboardView, PasteHereCentresTheFirstObjectOnTheClickedPoint)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(260, 240);
    Select({a, b});
    Key(Qt::Key_C);
    Client();
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, ClientOf(700, 300));
    ASSERT_TRUE(m_view->m_pContextMenu);
    QAction* paste = nullptr;
    // Each menu action carries its command id as data, so the entry is found without relying on
    // its label or position.
    for (QAction* action : m_view->m_pContextMenu->actions())
        if (action->data().toInt() == ID_VIEW_PASTE_HERE)
            paste = action;
    ASSERT_NE(paste, nullptr);
    ASSERT_TRUE(paste->isEnabled());
    paste->trigger();
    ASSERT_EQ(theApp.ObjectCount(), 4);
    // The first object's centre lands on the click and the second keeps its distance of 60 and 40
    // from it: 700 + 60 = 760 and 300 + 40 = 340.
    EXPECT_EQ(Rec(2).xCenter, 700);
    EXPECT_EQ(Rec(2).yCenter, 300);
    EXPECT_EQ(Rec(3).xCenter, 760);
    EXPECT_EQ(Rec(3).yCenter, 340);
}

TEST_F(ClipboardView, TheTabbedTwoLineTextWithNoMakesTwoTextObjects)
{
    // The tab turns into a line break inside an object, while the line end separates objects. The
    // line end after the last line adds no third object.
    SetClipboardText(QStringLiteral("左\t右\r\n下\r\n"));
    // No means one object for each line; Yes keeps the lines together in one object, and Cancel
    // pastes nothing.
    m_messages.answer = IDNO;
    Key(Qt::Key_V);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30009);
    EXPECT_EQ(m_messages.messages[0].flags, static_cast<unsigned>(MB_YESNOCANCEL | MB_ICONQUESTION));
    ASSERT_EQ(theApp.ObjectCount(), 2);
    EXPECT_EQ(Sjis::ToUnicode(Rec(0).szText), QStringLiteral("左\r\n右"));
    EXPECT_EQ(Sjis::ToUnicode(Rec(1).szText), QStringLiteral("下"));
    // Each further line's object is set 15 pixels right of and below the one before, so they do
    // not cover each other.
    EXPECT_EQ(Rec(1).xCenter - Rec(0).xCenter, 15);
    EXPECT_EQ(Rec(1).yCenter - Rec(0).yCenter, 15);
    EXPECT_EQ(m_view->m_nUndoCount, 1);
    EXPECT_TRUE(m_doc.IsModified());
}

TEST_F(ClipboardView, AnswersToTheLineQuestion)
{
    struct Case {
        int nAnswer;
        int nObjects;
    };
    for (const Case c : {Case{IDYES, 1}, Case{IDCANCEL, 0}}) {
        FreshDocument();
        m_view->ResetDocument();
        // A bare line feed counts as a line end too, and is stored as carriage return and line
        // feed.
        SetClipboardText(QStringLiteral("上\n下"));
        m_messages.answer = c.nAnswer;
        Key(Qt::Key_V);
        ASSERT_EQ(theApp.ObjectCount(), c.nObjects);
        if (c.nObjects == 1) {
            EXPECT_EQ(Sjis::ToUnicode(Rec(0).szText), QStringLiteral("上\r\n下"));
        }
    }
}

TEST_F(ClipboardView, OneLineMakesOne200By160TextInTheMiddleWithoutAsking)
{
    SetClipboardText(QStringLiteral("ロゴ"));
    Key(Qt::Key_V);
    EXPECT_EQ(m_messages.Count(), 0);
    ASSERT_EQ(theApp.ObjectCount(), 1);
    // Half sizes again: 100 and 80 make the 200 by 160 box.
    EXPECT_EQ(Rec(0).nHalfWidth, 100);
    EXPECT_EQ(Rec(0).nHalfHeight, 80);
    POINT c{};
    m_view->GetViewCenter(c);
    EXPECT_EQ(Rec(0).xCenter, c.x);
    EXPECT_EQ(Rec(0).yCenter, c.y);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
}

TEST_F(ClipboardView, APastedTextWithCharactersShiftJisCannotHoldAsksFirst)
{
    for (const UnkeptCharacterCase& c : UnkeptCharacterCases()) {
        SCOPED_TRACE(c.text.toStdString());
        FreshDocument();
        m_messages.messages.clear();
        SetClipboardText(c.text);
        // This answer applies to message 30331 alone and declines the first attempt.
        m_messages.answerFor[30331] = IDNO;
        Key(Qt::Key_V);
        if (!c.unkept.isEmpty()) {
            ASSERT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(m_messages.messages[0].id, 30331);
            EXPECT_EQ(m_messages.messages[0].flags, MB_YESNO | MB_ICONWARNING);
            EXPECT_EQ(m_messages.messages[0].detail, UnkeptCharactersDetail(c.unkept));
            EXPECT_EQ(theApp.ObjectCount(), 0) << "declined: nothing pasted";
            // The clipboard still holds the text, so a second Ctrl+V asks again, which brings the
            // count to 2, and this time the text goes in.
            m_messages.answerFor[30331] = IDYES;
            Key(Qt::Key_V);
            EXPECT_EQ(m_messages.Count(), 2);
        } else {
            EXPECT_EQ(m_messages.Count(), 0);
        }
        ASSERT_EQ(theApp.ObjectCount(), 1);
        // Holds for both branches: the record has the Shift-JIS bytes of the expected stored form,
        // whether or not the question was asked.
        EXPECT_EQ(QByteArray(Rec(0).szText), Sjis::FromUnicode(c.stored));
    }
}

TEST_F(ClipboardView, ABitmapBecomesAnImageNodeAtTheRightClickedPoint)
{
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(qRgb(0, 160, 0));
    QGuiApplication::clipboard()->setImage(image);
    Client();
    QTest::mouseClick(m_view->viewport(), Qt::RightButton, Qt::NoModifier, ClientOf(300, 250));
    // Closing the popup without choosing keeps the clicked point, and the Ctrl+V that follows
    // pastes there.
    m_view->m_pContextMenu->close();
    Key(Qt::Key_V);
    ASSERT_EQ(theApp.ObjectCount(), 1);
    EXPECT_EQ(Rec(0).nShape, SHAPE_IMAGE);
    EXPECT_EQ(Rec(0).xCenter, 300);
    EXPECT_EQ(Rec(0).yCenter, 250);
    EXPECT_EQ(Rec(0).nHalfWidth, 30);
    const Picture* pic = theApp.GetPicture(Rec(0).pPicture);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->Width(), 60);
    // The paste uses the remembered point up, so a later paste does not land on the old click.
    EXPECT_EQ(m_view->m_ptInsert.x, 0);
}

TEST_F(ClipboardView, APngFromAnotherProgramPastesOverWhiteWhereItWasTransparent)
{
    // As another program offers it: PNG bytes under image/png, no image of this process.
    // Left half clear (its colour bytes black), right half red above and half-clear black
    // below; the halves are whole JPEG blocks, so that only their own colours meet there.
    QImage png(64, 32, QImage::Format_ARGB32);
    png.fill(qRgba(0, 0, 0, 0));
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x)
            png.setPixel(x, y, y < 16 ? qRgba(255, 0, 0, 255) : qRgba(0, 0, 0, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(png.save(&buffer, "PNG"));
    // The clipboard takes ownership of the data object, so the test must not delete it.
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), bytes);
    QGuiApplication::clipboard()->setMimeData(data);

    Key(Qt::Key_V);
    ASSERT_EQ(theApp.ObjectCount(), 1);
    EXPECT_EQ(Rec(0).nShape, SHAPE_IMAGE);
    const Picture* pic = theApp.GetPicture(Rec(0).pPicture);
    ASSERT_NE(pic, nullptr);
    const QImage kept = pic->Image();
    ASSERT_EQ(kept.size(), QSize(64, 32));
    // Compares each colour channel with a tolerance of 6, since lossy storage may shift the values
    // slightly.
    const auto near = [&](QPoint p, QColor want) {
        const QColor got(kept.pixel(p));
        return std::abs(got.red() - want.red()) <= 6 && std::abs(got.green() - want.green()) <= 6
               && std::abs(got.blue() - want.blue()) <= 6;
    };
    // These points lie in the clear half. Dropping the alpha without blending would show its black
    // colour bytes here instead of white.
    for (QPoint p : {QPoint(0, 0), QPoint(8, 16), QPoint(24, 31)})
        EXPECT_TRUE(near(p, Qt::white)) << p.x() << "," << p.y() << " " << QColor(kept.pixel(p)).name().toStdString();
    EXPECT_TRUE(near(QPoint(48, 8), QColor(255, 0, 0))) << QColor(kept.pixel(48, 8)).name().toStdString();
    // Black at alpha 128 over white leaves 255 - 128 = 127 in each channel.
    EXPECT_TRUE(near(QPoint(48, 24), QColor(127, 127, 127))) << QColor(kept.pixel(48, 24)).name().toStdString();
}

// Another program's picture the editor does not take, each told with what it is and why,
// before anything is decoded: one larger than the editor decodes by its size and the
// limit, as an inserted file is told; an icon offered as a PNG (its PNG inside reaching
// no decoder) as one the clipboard gives no picture of, in a format the editor does not
// know. Nothing is pasted.
TEST_F(ClipboardView, AForeignPictureTheEditorDoesNotTakeIsToldWithItsCause)
{
    // Builds a PNG whose header claims the given size but whose data holds just four bytes, so the
    // refusal has to come from the header. qCompress puts a four byte length before the zlib
    // stream, and mid(4) removes it, as PNG expects the bare stream.
    const auto claiming = [](int width, int height) {
        return fixtures::PngHead(width, height, 2) + fixtures::PngChunk("IDAT", qCompress(QByteArray(4, '\0')).mid(4))
            + fixtures::PngChunk("IEND", {});
    };
    QByteArray icns("icns");
    const QByteArray png = fixtures::MakePng(1, 1, 2, {QByteArray(3, '\0')});
    // Icon container layout: an 8 byte file header, then an entry with its own 8 byte header, then
    // the PNG. The file length is therefore the PNG's size plus 16 and the entry length its size
    // plus 8, both big-endian.
    fixtures::PutBe32(icns, static_cast<uint32_t>(16 + png.size()));
    icns += "ic07";
    fixtures::PutBe32(icns, static_cast<uint32_t>(8 + png.size()));
    icns += png;
    struct Case {
        const char* name;
        QByteArray png;
        int nMessage;
        QString detail;
    };
    // The first picture breaks the side limit, 17000 against 16384. The second has sides within
    // it, but 8000 x 8000 pixels at 4 bytes each are 256,000,000 bytes, a little over 244 MB and
    // told as 245, which is above the 128 MB limit.
    const Case cases[] = {
        {"wider than the editor decodes", claiming(17000, 100), 30013,
         QString::fromUtf8("クリップボードの画像\n画像が 17000 x 100 ピクセルあり、1 辺の上限 16384 ピクセルを超えます\n")},
        {"more pixels than the editor decodes", claiming(8000, 8000), 30013,
         QString::fromUtf8("クリップボードの画像\n画像が 8000 x 8000 ピクセルあり、展開すると 245 MB になり、"
                           "1 つの画像の上限 128 MB を超えます\n")},
        {"an icon as a PNG", icns, 30027, QString::fromUtf8("クリップボードからの取得エラー\n画像の形式が分かりません\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), c.png);
        QGuiApplication::clipboard()->setMimeData(data);
        m_messages.messages.clear();
        Key(Qt::Key_V);
        EXPECT_EQ(theApp.ObjectCount(), 0);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.nMessage);
        EXPECT_EQ(m_messages.messages[0].detail, c.detail);
        EXPECT_EQ(m_view->m_nUndoCount, 0);
    }
}

TEST_F(ClipboardView, CutDeletesAfterTheCopyButNotWhileATextIsEdited)
{
    const int a = NewNode(200, 200);
    Select({a});
    // Marks the node as the one whose text is being edited; -1 below means that none is. Meanwhile
    // the cut must neither delete the object nor write the copy file.
    m_view->m_nEditObject = a;
    m_view->OnCommand(ID_VIEW_CUT_OBJECTS);
    EXPECT_EQ(theApp.ObjectCount(), 1);
    EXPECT_TRUE(GetCopyTempPath(TRUE).isEmpty());
    m_view->m_nEditObject = -1;
    Key(Qt::Key_X);
    EXPECT_EQ(theApp.ObjectCount(), 0);
    EXPECT_EQ(Data()->text(), QStringLiteral("[OBJ]"));
    // The cut object comes back from the copy file, with the usual offset of 10 from where it
    // stood, although the original is gone.
    Key(Qt::Key_V);
    EXPECT_EQ(theApp.ObjectCount(), 1);
    EXPECT_EQ(Rec(0).xCenter, 210);
}

// Paint events of a widget counted while the wait cursor of a pause shows.
class PaintsDuringPause : public QObject {
public:
    // Qt drops an event filter when the filter object is destroyed, so one of these may go out of
    // scope before the widget does.
    explicit PaintsDuringPause(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint && WaitCursorPauseActive())
            ++count;
        // The event is passed on, so the widget still paints itself.
        return false;
    }
};

TEST_F(ClipboardView, CopyAndCutKeepTheWaitCursorForTheClipboardPauseAndTheirOwnWhileTheWindowRepaints)
{
    struct Case {
        Qt::Key key;
        int nObjectsAfter;
    };
    for (const Case c : {Case{Qt::Key_C, 1}, Case{Qt::Key_X, 0}}) {
        FreshDocument();
        // Waits until no earlier wait cursor is left, as one would satisfy the cursor check below
        // without the key having set it.
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor() == nullptr, 5000);
        const int a = NewNode(200, 200);
        Select({a});
        Client();
        // Watches the viewport, since that is the widget the view's contents are painted on.
        PaintsDuringPause paints(m_view->viewport());
        QElapsedTimer clock;
        // Started before the key, so the elapsed time covers the whole pause and can be checked
        // against its 400 ms as a lower bound.
        clock.start();
        Key(c.key);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        ASSERT_NE(cursor, nullptr);
        EXPECT_EQ(cursor->shape(), Qt::WaitCursor);
        // The clipboard text's 300 ms, then the copy's own 100 ms: held that long, no
        // shorter and no longer.
        EXPECT_EQ(WaitCursorPauseMs(), 400);
        EXPECT_EQ(Data()->text(), QStringLiteral("[OBJ]"));
        EXPECT_EQ(theApp.ObjectCount(), c.nObjectsAfter);
        // The window is drawn again while the cursor waits (the cut's deletion shows).
        m_view->viewport()->update();
        // The wait runs the event loop, and the filter counts paints during the pause alone, so
        // this fails if the window stays frozen until the cursor is restored.
        QTRY_VERIFY_WITH_TIMEOUT(paints.count > 0, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::overrideCursor() == nullptr, 5000);
        EXPECT_GE(clock.elapsed(), 400);
    }
}

TEST_F(ClipboardView, ACopyThatCannotBeWrittenSaysSoAndACutThenDeletesNothing)
{
    const int a = NewNode(200, 200);
    Select({a});
    // No work folder can be had under a file.
    QFile blocker(TempPath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TMPDIR", blocker.fileName().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", blocker.fileName().toLocal8Bit());
    // A cut copies first and deletes after that has worked, so the failed copy is reported and the
    // object stays.
    m_view->OnCommand(ID_VIEW_CUT_OBJECTS);
    EXPECT_TRUE(m_messages.Has(30003));
    EXPECT_EQ(theApp.ObjectCount(), 1);
}

TEST_F(ClipboardView, ATruncatedObjectFilePastesNothingAndSaysSo)
{
    const int a = NewNode(200, 200);
    const int b = NewNode(400, 200);
    Select({a, b});
    Key(Qt::Key_C);
    {
        QFile file(GetCopyTempPath(TRUE));
        // The count at the front still promises two objects, but the data now ends 10 bytes after
        // the next 1568, too early for both. The inner block closes the file before the paste
        // reads it.
        ASSERT_TRUE(file.resize(4 + 1568 + 10));
    }
    Key(Qt::Key_V);
    EXPECT_TRUE(m_messages.Has(30045));
    // The two originals alone remain: no part of a damaged file is taken over, and no object is
    // left as the main selection.
    EXPECT_EQ(theApp.ObjectCount(), 2);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
}

TEST_F(ClipboardView, NothingToPasteDoesNothing)
{
    // A text of nothing but a line end has no line to paste, so it counts as an empty clipboard:
    // no object, no question and no undo step.
    SetClipboardText(QStringLiteral("\r\n"));
    // The canvas popup's paste is greyed for it.
    const std::unique_ptr<QMenu> menu = m_view->BuildContextMenu(POPUP_VIEW);
    for (QAction* action : menu->actions()) {
        if (action->data().toInt() == ID_VIEW_PASTE_HERE) {
            EXPECT_FALSE(action->isEnabled());
        }
    }
    Key(Qt::Key_V);
    EXPECT_EQ(theApp.ObjectCount(), 0);
    EXPECT_EQ(m_messages.Count(), 0);
    EXPECT_EQ(m_view->m_nUndoCount, 0);
}

} // namespace
