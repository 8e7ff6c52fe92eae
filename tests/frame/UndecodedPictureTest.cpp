// An image node whose picture the editor cannot decode, in the running editor: a document
// holding one is opened as the user opens it, and the node is then worked with through the
// canvas, the popup's commands, the ribbon and the node dialog. The node can be seen,
// selected, moved and deleted; its stream can be saved as it is under its own type; every
// command that needs its pixels says that the picture cannot be shown and changes nothing.
#include "FrameTestSupport.h"
#include "../graphics/PictureFixtures.h"

#include "imaging/ExportFilters.h"
#include "view/CorvinView.h"
#include "view/NodeDlg.h"
#include "view/ViewCommandIds.h"

#include <QAbstractButton>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <cstring>
#include <functional>

namespace {

// The ribbon's 画像 処理 (the frame's command numbers clash with the view's, so only this
// one is named here).
constexpr int ID_GAZOU_BTN = 993;

// A 24-bit BMP of 20000 x 1, wider than the editor decodes.
QByteArray WideBmp()
{
    constexpr uint32_t width = 20000;
    constexpr uint32_t row = width * 3;
    QByteArray b = "BM";
    const auto le = [&b](uint32_t v, int bytes) {
        for (int k = 0; k < bytes; ++k)
            b.append(static_cast<char>((v >> (8 * k)) & 0xFF));
    };
    le(54 + row, 4);
    le(0, 4);
    le(54, 4);
    le(40, 4);
    le(width, 4);
    le(1, 4);
    le(1, 2);
    le(24, 2);
    le(0, 4); // BI_RGB
    le(row, 4);
    for (int k = 0; k < 4; ++k)
        le(0, 4); // resolutions and colour counts
    b.append(QByteArray(row, '\x7F'));
    return b;
}

class UndecodedPictureTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        m_frame = theApp.m_pMainWnd;
        m_view = theApp.m_pView;
        CFileIO::s_fnAskQuality = [this](QWidget*) {
            ++m_nQualityAsked;
            return 80;
        };
        m_messages.answerFor[30069] = IDNO;
    }
    void TearDown() override
    {
        CFileIO::s_fnAskQuality = nullptr;
        SetNodeDlgRunner(nullptr);
        FrameTest::TearDown();
    }

    // A document with one image node of 96 x 96 whose stream is `stream`, saved and opened
    // as the user opens it; the node selected by a click on it.
    void OpenNodeWithStream(const QByteArray& stream)
    {
        const QString picture = TempPath("picture.png");
        QImage image(96, 96, QImage::Format_RGB32);
        image.fill(qRgb(20, 120, 220));
        ASSERT_TRUE(image.save(picture, "PNG"));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(picture)});
        const QPoint at(150, 150);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &drop);
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
        theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::Undecoded(stream));
        const QString path = TempPath("undecoded.tqz");
        ASSERT_TRUE(Template()->DoSave(path));
        ASSERT_TRUE(theApp.OpenDocumentFile(path));
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
        ASSERT_TRUE(Picture0()->Image().isNull());
        ASSERT_EQ(Picture0()->Stream(), stream);
        m_messages.messages.clear();
        Click(Centre());
        ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
    }
    static const Picture* Picture0() { return theApp.GetPicture(theApp.m_pObjects[0].pPicture); }
    QPoint Client(POINT canvas) const
    {
        const POINT c = m_view->CanvasToClient(canvas);
        return QPoint(c.x, c.y);
    }
    QPoint Centre() const { return Client(POINT{theApp.m_pObjects[0].xCenter, theApp.m_pObjects[0].yCenter}); }
    void Click(QPoint client) { QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, client); }
    // What the canvas shows around the node, 12 pixels beyond its box each way.
    QImage AroundTheNode()
    {
        m_view->RenderBackBuffer();
        const ObjectRecord& o = theApp.m_pObjects[0];
        const QPoint topLeft = Client(POINT{o.xCenter - o.nHalfWidth - 12, o.yCenter - o.nHalfHeight - 12});
        return m_view->BackBuffer().copy(QRect(topLeft, QSize(2 * o.nHalfWidth + 25, 2 * o.nHalfHeight + 25)));
    }
    // The answer of the file dialog of the export: the path and the type chosen.
    void ChooseFile(const QString& path, int nFilter)
    {
        CFileIO::s_fnAskFile = [this, path, nFilter](QWidget*, const SaveImageRequest& request, SaveImageChoice& choice) {
            ++m_nExportDialogs;
            m_nOfferedFilter = request.nFilter;
            choice.strPath = path;
            choice.nFilter = nFilter;
            return true;
        };
    }

    CMainFrame* m_frame = nullptr;
    CCorvinView* m_view = nullptr;
    int m_nQualityAsked = 0;
    int m_nOfferedFilter = 0;
};

// The node's frame stands where its picture would be, so that it can be seen; selected,
// it shows its box and handles; it moves with a drag and goes with Delete.
TEST_F(UndecodedPictureTest, TheNodeIsSeenSelectedMovedAndDeleted)
{
    ASSERT_NO_FATAL_FAILURE(OpenNodeWithStream(fixtures::LargeGreyJpeg()));
    const QImage selected = AroundTheNode();
    Click(Centre() + QPoint(300, 200));
    ASSERT_EQ(theApp.m_docHeader.nMainSel, -1);
    const QImage unselected = AroundTheNode();

    const ObjectRecord& o = theApp.m_pObjects[0];
    const QPoint topMiddle = Client(POINT{o.xCenter, o.yCenter - o.nHalfHeight}) - Client(POINT{
        o.xCenter - o.nHalfWidth - 12, o.yCenter - o.nHalfHeight - 12});
    EXPECT_EQ(unselected.pixel(topMiddle) & 0xFFFFFF, 0x808080u);
    EXPECT_NE(unselected.pixel(topMiddle), unselected.pixel(topMiddle - QPoint(0, 4)));
    // The handle at the top-left corner (the rotation circle passes through the sides'
    // middles, selected or not).
    const QRect handle(QPoint(12 - 4, 12 - 4), QSize(9, 9));
    EXPECT_NE(selected.copy(handle), unselected.copy(handle));

    const int x = o.xCenter;
    const int y = o.yCenter;
    const QPoint from = Centre();
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    SendMouseMove(m_view->viewport(), from + QPoint(20, 10));
    SendMouseMove(m_view->viewport(), from + QPoint(40, 30));
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, from + QPoint(40, 30));
    EXPECT_EQ(o.xCenter, x + 40);
    EXPECT_EQ(o.yCenter, y + 30);

    ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
    m_messages.answerFor[30022] = IDYES;
    QTest::keyClick(m_view, Qt::Key_Delete);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30022);
}

// イメージをファイルに保存 writes the stream as it is when the type chosen is its own, the
// one the dialog offers; another type is refused, naming its own; a stream of no type the
// editor writes is refused before any file is asked for.
TEST_F(UndecodedPictureTest, SavingThePictureWritesItsStreamUnderItsOwnTypeOnly)
{
    struct Case {
        const char* name;
        QByteArray stream;
        int chosen;       // the filter chosen in the dialog (0: no dialog)
        int offered;      // the filter the dialog opens with
        const char* file; // the name chosen
        int message;      // 0: written
        const char* detail;
    };
    const QByteArray jpeg = fixtures::LargeGreyJpeg();
    const Case cases[] = {
        {"jpeg as jpeg", jpeg, FILTER_JPEG, FILTER_JPEG, "out/a.jpg", 0, ""},
        {"jpeg as png", jpeg, FILTER_PNG, FILTER_JPEG, "out/b.png", 30334, "JPEGファイル(*.jpeg)\n"},
        {"jpeg named png", jpeg, FILTER_JPEG, FILTER_JPEG, "out/c.png", 30334, "JPEGファイル(*.jpeg)\n"},
        {"bmp as its bits", WideBmp(), 7, 7, "out/d.bmp", 0, ""},
        {"bmp as 256 colours", WideBmp(), 4, 7, "out/e.bmp", 30334, "24ビット色 BITMAPファイル(*.bmp)\n"},
        {"unknown", QByteArray("XM picture 1"), 0, 0, "out/f.jpeg", 30333, ""},
    };
    ASSERT_TRUE(QDir().mkpath(TempPath("out")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenNodeWithStream(c.stream));
        const QString path = TempPath(c.file);
        ChooseFile(path, c.chosen);
        m_nExportDialogs = 0;
        m_nOfferedFilter = 0;
        m_view->OnCommand(ID_VIEW_SAVE_IMAGE);

        EXPECT_EQ(m_nExportDialogs, c.chosen ? 1 : 0);
        EXPECT_EQ(m_nOfferedFilter, c.offered);
        EXPECT_EQ(m_nQualityAsked, 0);
        ASSERT_EQ(m_messages.Count(), 1);
        if (c.message == 0) {
            EXPECT_EQ(m_messages.messages[0].id, 30069);
            QFile written(path);
            ASSERT_TRUE(written.open(QIODevice::ReadOnly));
            EXPECT_TRUE(written.readAll() == c.stream);
        } else {
            EXPECT_EQ(m_messages.messages[0].id, c.message);
            EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8(c.detail));
            EXPECT_FALSE(QFileInfo::exists(path));
        }
    }
}

// Every other command that needs the picture's pixels says the picture cannot be shown,
// and leaves the node, its picture and the undo list as they were.
TEST_F(UndecodedPictureTest, CommandsThatNeedThePixelsSayThePictureCannotBeShown)
{
    struct Case {
        const char* name;
        std::function<void()> run;
        int undoSteps; // the node dialog takes one as it opens
    };
    // The node dialog opened from the popup, one of its picture buttons pressed.
    const auto inNodeDialog = [this](int nButton) {
        return [this, nButton] {
            SetNodeDlgRunner([nButton](CNodeDlg& dlg) {
                QTest::mouseClick(dlg.GetDlgItem(nButton), Qt::LeftButton);
                return int(QDialog::Rejected);
            });
            m_view->OnCommand(ID_VIEW_NODE_PROPERTIES);
        };
    };
    const Case cases[] = {
        {"画像処理 of the popup", [this] { m_view->OnCommand(ID_VIEW_IMAGE_PROCESSING); }, 0},
        {"画像 処理 of the ribbon", [this] { m_frame->OnCommand(ID_GAZOU_BTN); }, 0},
        {"actual size of the popup", [this] { m_view->OnCommand(ID_VIEW_IMAGE_ACTUAL_SIZE); }, 0},
        {"ノードの大きさにする", inNodeDialog(1040), 1},
        {"実寸にする", inNodeDialog(1006), 1},
        // Last: the picking stays on.
        {"transparent colour picked",
         [this] {
             m_view->OnCommand(ID_VIEW_PICK_TRANSPARENT);
             Click(Centre());
         },
         0},
    };
    const QByteArray jpeg = fixtures::LargeGreyJpeg();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OpenNodeWithStream(jpeg));
        const ObjectRecord before = theApp.m_pObjects[0];
        const int undos = m_view->m_nUndoCount;
        c.run();

        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30333);
        EXPECT_EQ(m_messages.messages[0].detail, QString());
        EXPECT_EQ(std::memcmp(&before, &theApp.m_pObjects[0], sizeof(ObjectRecord)), 0);
        EXPECT_EQ(Picture0()->Stream(), jpeg);
        EXPECT_EQ(m_view->m_nUndoCount, undos + c.undoSteps);
    }
}

} // namespace
