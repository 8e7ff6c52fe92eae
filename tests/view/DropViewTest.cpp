// Drops on the canvas as the window system delivers them: files from the file manager,
// bitmaps, text, the ribbon's insert marker and links to web images served by a local
// HTTP server; replacing an image node's picture by a drop and by command 540.
#include "LocalHttpServer.h"
#include "ViewFixture.h"
#include "HookSlots.h"
#include "../graphics/PictureFixtures.h"

#include "document/InsertTools.h"
#include "graphics/PictureLoad.h"
#include "platform/UrlDownload.h"
#include "platform/WorkFiles.h"

#include <QBuffer>
#include <QCursor>
#include <QDir>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace {

class DropViewTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        m_view->SetDocument(&m_document);
    }

    QString SavePicture(const QString& name, int w, int h, Qt::GlobalColor color = Qt::blue)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        const QString path = TempPath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    QString WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(TempPath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    static std::unique_ptr<QMimeData> Files(const QStringList& paths)
    {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls << QUrl::fromLocalFile(path);
        data->setUrls(urls);
        return data;
    }
    static std::unique_ptr<QMimeData> Link(const QByteArray& link)
    {
        auto data = std::make_unique<QMimeData>();
        const QString text = QString::fromLatin1(link) + QStringLiteral("\nA picture");
        data->setData("text/x-moz-url", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        return data;
    }
    // The drag entering the canvas, moved to the client point and dropped there: the
    // action the source is told (none when the canvas refused the drag).
    Qt::DropAction Drop(const QMimeData& data, QPoint client)
    {
        if (DragOver(data, client) == Qt::IgnoreAction)
            return Qt::IgnoreAction;
        QDropEvent event(QPointF(client), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    }
    // The action the pointer shows when the data is dragged onto the canvas and over it
    // (the toolkit sends the moves and the drop only to a widget that took the entry).
    Qt::DropAction DragOver(const QMimeData& data, QPoint client = QPoint(300, 200))
    {
        QDragEnterEvent enter(client, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        if (!enter.isAccepted())
            return Qt::IgnoreAction;
        QDragMoveEvent move(client, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        QCoreApplication::sendEvent(m_view->viewport(), &move);
        EXPECT_EQ(move.dropAction(), enter.dropAction());
        return move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    }
    static POINT Centre(int i) { return POINT{Rec(i).xCenter, Rec(i).yCenter}; }
    static QSize PictureSize(int i)
    {
        int w = 0, h = 0;
        GetPictureSizePixels(theApp.GetPicture(Rec(i).pPicture), w, h);
        return QSize(w, h);
    }
    // An image node of a 40 x 30 picture centred on the document point, made by a drop.
    void DropImageNode(int x, int y)
    {
        Drop(*Files({SavePicture("first.png", 40, 30, Qt::red)}), ClientOf(x, y));
        ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
        ASSERT_EQ(PictureSize(0), QSize(40, 30));
        // Painted, as the window is before the next drop: its box is known.
        Back();
    }
    int Undos() const { return m_view->m_nUndoCount; }

    CDocumentBase m_document;
};

TEST_F(DropViewTest, ThreeImageFilesLandOneAtTheDropPointTheOthersInTheMiddle)
{
    m_view->SetZoom(2.0f);
    theApp.m_nInsertTool = TOOL_RECT;
    const int before = Undos();
    Drop(*Files({SavePicture("a.PNG", 40, 30), SavePicture("b.png", 20, 20), SavePicture("c.jpg", 10, 10)}),
         ClientOf(150, 100));

    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 3);
    EXPECT_EQ(Centre(0), (POINT{150, 100}));
    POINT middle{};
    m_view->GetViewCenter(middle);
    EXPECT_EQ(Centre(1), middle);
    EXPECT_EQ(Centre(2), middle);
    EXPECT_EQ(Rec(0).nHalfWidth, 20);
    EXPECT_EQ(Rec(0).nShape, SHAPE_IMAGE);
    EXPECT_EQ(Undos(), before + 3);
    EXPECT_EQ(theApp.m_nInsertTool, TOOL_EDIT);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 2);
    EXPECT_EQ(m_view->m_ptInsert, (POINT{0, 0}));
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DropViewTest, FoldersAndFilesThatAreNoImagesAreLeftOut)
{
    QDir(m_dir.path()).mkdir("pictures.png");
    Drop(*Files({TempPath("pictures.png"), SavePicture("one.png", 8, 8)}), QPoint(300, 200));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);

    const int before = Undos();
    Drop(*Files({WriteFile("notes.txt", "hello")}), QPoint(300, 200));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Undos(), before);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(DropViewTest, AFileOnAnImageNodeReplacesItsPictureAfterTheQuestion)
{
    DropImageNode(300, 200);
    const uint32_t old = Rec(0).pPicture;
    const int before = Undos();
    m_messages.answerFor[30012] = IDNO;
    Drop(*Files({SavePicture("small.png", 10, 12)}), ClientOf(310, 205));
    EXPECT_TRUE(m_messages.Has(30012));
    EXPECT_EQ(Rec(0).pPicture, old);
    EXPECT_EQ(Undos(), before);

    m_messages.answerFor[30012] = IDYES;
    Drop(*Files({SavePicture("small.png", 10, 12), SavePicture("other.png", 16, 16)}), ClientOf(310, 205));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(PictureSize(0), QSize(10, 12));
    EXPECT_EQ(Rec(0).nHalfWidth, 20);
    EXPECT_EQ(Rec(0).nHalfHeight, 15);
    EXPECT_EQ(Centre(0), (POINT{300, 200}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 0);
    EXPECT_EQ(Undos(), before + 1);

    m_view->UndoRedo(TRUE);
    EXPECT_EQ(PictureSize(0), QSize(40, 30));
}

TEST_F(DropViewTest, AnUnreadableReplacementLeavesTheNodeItsPicture)
{
    DropImageNode(300, 200);
    m_messages.answerFor[30012] = IDYES;
    const int before = Undos();
    Drop(*Files({WriteFile("broken.png", "not a picture")}), ClientOf(300, 200));
    EXPECT_TRUE(m_messages.Has(30012));
    EXPECT_TRUE(m_messages.Has(30029));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(PictureSize(0), QSize(40, 30));
    // A refused drop takes no undo step.
    EXPECT_EQ(Undos(), before);
}

TEST_F(DropViewTest, ABitmapWithRowsOfOddLengthIsInsertedUndistorted)
{
    // 101 pixels of 3 bytes: rows of 303 bytes, padded to 304 in the bitmap file.
    QImage source(101, 60, QImage::Format_RGB888);
    source.fill(Qt::red);
    for (int y = 0; y < 60; ++y)
        for (int x = 50; x < 101; ++x)
            source.setPixelColor(x, y, Qt::blue);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "BMP"));
    QMimeData data;
    data.setImageData(QImage::fromData(bmp, "BMP"));

    EXPECT_EQ(DragOver(data), Qt::CopyAction);
    Drop(data, ClientOf(400, 300));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Centre(0), (POINT{400, 300}));
    ASSERT_EQ(PictureSize(0), QSize(101, 60));
    const QImage& image = theApp.GetPicture(Rec(0).pPicture)->Image();
    for (const QPoint& p : {QPoint(2, 2), QPoint(44, 57), QPoint(44, 2)})
        EXPECT_GT(qRed(image.pixel(p)), 200) << p.x() << "," << p.y();
    for (const QPoint& p : {QPoint(56, 57), QPoint(98, 2), QPoint(56, 2)})
        EXPECT_GT(qBlue(image.pixel(p)), 200) << p.x() << "," << p.y();
    // The file the bitmap went through is gone once it is inserted.
    EXPECT_FALSE(QFile::exists(GetWorkFolder(QString()) + "/tmp.jpeg"));

    // Where the dropped picture was transparent, it is white, not the black its colour
    // bytes hold.
    QImage clear(40, 30, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QMimeData surround;
    surround.setImageData(clear);
    Drop(surround, ClientOf(200, 200));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 2);
    const QImage& white = theApp.GetPicture(Rec(1).pPicture)->Image();
    EXPECT_GT(qGray(white.pixel(20, 15)), 245);

    // A bitmap wider than the editor holds is left alone.
    QMimeData wide;
    wide.setImageData(QImage(MAX_PICTURE_SIDE + 1, 1, QImage::Format_Mono));
    Drop(wide, ClientOf(400, 300));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
}

TEST_F(DropViewTest, FilesThatComeWithTheirPictureAreInsertedOnce)
{
    auto data = Files({SavePicture("both.png", 30, 20)});
    data->setImageData(QImage(30, 20, QImage::Format_RGB32));
    Drop(*data, ClientOf(300, 200));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);

    // Files of a drop that carried a link other than an image's are the link's.
    data->setData("text/x-moz-url", Link("http://a/page.html")->data("text/x-moz-url"));
    Drop(*data, ClientOf(300, 200));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(DropViewTest, TextAndTheRibbonMarkerShowTheirCursorsButInsertNothing)
{
    QMimeData text;
    text.setText("a few words");
    QMimeData marker;
    marker.setData("application/x-tessaline-insert-tool", "3");
    QMimeData other;
    other.setData("application/x-unknown", "1");
    EXPECT_EQ(DragOver(text), Qt::MoveAction);
    EXPECT_EQ(DragOver(marker), Qt::CopyAction);
    EXPECT_EQ(DragOver(other), Qt::IgnoreAction);
    EXPECT_EQ(DragOver(*Files({TempPath("x.png")})), Qt::CopyAction);
    EXPECT_EQ(DragOver(*Link("http://a/b.png")), Qt::MoveAction);

    const int before = Undos();
    // The source is never told that the data moved, so it keeps it.
    EXPECT_NE(Drop(text, QPoint(300, 200)), Qt::MoveAction);
    EXPECT_NE(Drop(marker, QPoint(300, 200)), Qt::MoveAction);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(Undos(), before);
    EXPECT_EQ(m_view->m_ptInsert, (POINT{0, 0}));
}

TEST_F(DropViewTest, FilesWithNoImageAmongThemAreRefusedAtTheCursor)
{
    QDir(m_dir.path()).mkdir("pictures.png");
    const QString document = WriteFile("logo.tqz", "TQZ");
    const QString text = WriteFile("notes.txt", "hello");
    const QString picture = SavePicture("one.png", 8, 8);
    struct Case {
        QStringList files;
        Qt::DropAction action;
    };
    const Case cases[] = {
        {{document}, Qt::IgnoreAction},
        {{text}, Qt::IgnoreAction},
        {{TempPath("pictures.png")}, Qt::IgnoreAction},
        {{document, text, TempPath("pictures.png")}, Qt::IgnoreAction},
        {{document, picture}, Qt::CopyAction},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        auto data = Files(c.files);
        EXPECT_EQ(DragOver(*data), c.action);
        // A file manager adds the paths as text as well: still refused.
        data->setText(c.files.join('\n'));
        EXPECT_EQ(DragOver(*data), c.action);
    }
}

TEST_F(DropViewTest, ChangeImageTakesASnapshotAndKeepsTheBoxOrNothingWhenCancelled)
{
    DropImageNode(300, 200);
    QString chosen;
    CCorvinView::DropLink link = m_view->GetDropLink();
    StandIn(link.fnAskChangeImageFile, [&chosen] { return chosen; }, "fnAskChangeImageFile");
    m_view->SetDropLink(link);

    int before = Undos();
    EXPECT_TRUE(m_view->OnCommand(540));
    EXPECT_EQ(Undos(), before);
    EXPECT_EQ(PictureSize(0), QSize(40, 30));

    chosen = WriteFile("bad.png", "garbage");
    EXPECT_TRUE(m_view->OnCommand(540));
    EXPECT_TRUE(m_messages.Has(30029));
    EXPECT_EQ(PictureSize(0), QSize(40, 30));

    chosen = SavePicture("new.PNG", 7, 9);
    before = Undos();
    EXPECT_TRUE(m_view->OnCommand(540));
    EXPECT_EQ(Undos(), before + 1);
    EXPECT_EQ(PictureSize(0), QSize(7, 9));
    EXPECT_EQ(Rec(0).nHalfWidth, 20);
    m_view->UndoRedo(TRUE);
    EXPECT_EQ(PictureSize(0), QSize(40, 30));
}

// ---- Web images ---------------------------------------------------------------------

QByteArray PictureBytes(const char* format, int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class WebDropTest : public DropViewTest {
protected:
    void SetUp() override
    {
        DropViewTest::SetUp();
        m_view->m_downloadLimits.nTimeoutMs = 1500;
        const QByteArray png = PictureBytes("PNG", 40, 30);
        m_server.Serve("/pics/LOGO.PNG", LocalHttpServer::Ok("image/png", png));
        m_server.Serve("/pics/a.jpg", LocalHttpServer::Ok("image/jpeg", PictureBytes("JPEG", 24, 16)));
        m_server.Serve("/hop.png", LocalHttpServer::Redirect("/pics/LOGO.PNG"));
    }
    // The drop of the link at the document point, the pointer standing there.
    void DropLinkAt(const QByteArray& link, int x, int y)
    {
        const QPoint client = ClientOf(x, y);
        QCursor::setPos(m_view->viewport()->mapToGlobal(client));
        Drop(*Link(link), client);
    }
    // The file chosen in the image tool's dialog, inserted with a click.
    BOOL InsertWithImageTool(const QString& file)
    {
        CCorvinView::InsertLink insert = m_view->GetInsertLink();
        StandIn(insert.fnAskImageFile, [file] { return file; }, "fnAskImageFile");
        m_view->SetInsertLink(std::move(insert));
        theApp.m_nInsertTool = TOOL_IMAGE;
        const BOOL inserted = m_view->InsertByMode(300, 200, -1, -1);
        theApp.m_nInsertTool = TOOL_EDIT;
        return inserted;
    }
    // The images left in the work folder: downloads go once inserted or refused.
    static QStringList Downloads()
    {
        return QDir(GetWorkFolder(QString())).entryList({"*.png", "*.jpeg", "*.gif", "*.bmp", "*.tiff"}, QDir::Files);
    }

    LocalHttpServer m_server;
};

TEST_F(WebDropTest, AnUpperCasePngLinkIsDownloadedAsTmpPngAndInsertedAtThePointer)
{
    DropLinkAt(m_server.Base() + "/pics/LOGO.PNG", 300, 200);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(Centre(0), (POINT{300, 200}));
    EXPECT_EQ(PictureSize(0), QSize(40, 30));
    EXPECT_EQ(Downloads(), QStringList());
    EXPECT_EQ(m_messages.Count(), 0);

    // A redirect to another web address is followed.
    DropLinkAt(m_server.Base() + "/hop.png", 600, 300);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
}

TEST_F(WebDropTest, AnImageAddressCarriedInsideALinkIsTheOneDownloaded)
{
    const QByteArray inner = QUrl::toPercentEncoding(QString::fromLatin1(m_server.Base() + "/pics/a.jpg"));
    DropLinkAt(m_server.Base() + "/view?u=" + inner + "&w=1", 300, 200);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(PictureSize(0), QSize(24, 16));
    EXPECT_EQ(Downloads(), QStringList());
}

TEST_F(WebDropTest, TheContentNotTheAddressNamesTheDownloadedType)
{
    m_server.Serve("/pics/photo.png", LocalHttpServer::Ok("image/png", PictureBytes("JPEG", 24, 16)));
    DropLinkAt(m_server.Base() + "/pics/photo.png", 300, 200);
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(PictureSize(0), QSize(24, 16));
    EXPECT_EQ(Downloads(), QStringList());
}

TEST_F(WebDropTest, ALinkDroppedOnAnImageNodeReplacesItsPictureOnYes)
{
    DropImageNode(300, 200);
    m_messages.answerFor[30012] = IDYES;
    DropLinkAt(m_server.Base() + "/pics/a.jpg", 305, 205);
    EXPECT_TRUE(m_messages.Has(30012));
    ASSERT_EQ(theApp.m_docHeader.nObjectCount, 1);
    EXPECT_EQ(PictureSize(0), QSize(24, 16));
    EXPECT_EQ(Rec(0).nHalfWidth, 20);
    EXPECT_EQ(Downloads(), QStringList());

    // Refused: the download goes all the same.
    m_messages.answerFor[30012] = IDNO;
    DropLinkAt(m_server.Base() + "/pics/LOGO.PNG", 305, 205);
    EXPECT_EQ(PictureSize(0), QSize(24, 16));
    EXPECT_EQ(Downloads(), QStringList());
}

// A PNG whose header claims the size; its one row of data is no matter, nothing is decoded.
QByteArray PngClaiming(int width, int height)
{
    QByteArray ihdr;
    fixtures::PutBe32(ihdr, static_cast<uint32_t>(width));
    fixtures::PutBe32(ihdr, static_cast<uint32_t>(height));
    ihdr += fixtures::Bytes({8, 2, 0, 0, 0});
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + fixtures::PngChunk("IHDR", ihdr)
        + fixtures::PngChunk("IDAT", qCompress(QByteArray(4, '\0')).mid(4)) + fixtures::PngChunk("IEND", {});
}

// A GIF of one 1 x 1 image on a logical screen of the given size.
QByteArray GifOnScreen(int width, int height)
{
    QByteArray gif = "GIF89a" + fixtures::Bytes({width & 0xFF, width >> 8, height & 0xFF, height >> 8, 0x80, 0, 0});
    return gif + fixtures::Bytes({0, 0, 0, 255, 255, 255, ',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, ';'});
}

struct RefusedPicture {
    const char* name;
    QByteArray bytes;
    int nMessage;
    QString cause;
};

// Pictures the editor does not take, each told by its size or by what is damaged in it,
// on every route a picture file comes by: a web link, a dropped file and the image tool.
class RefusedPictureTest : public WebDropTest, public ::testing::WithParamInterface<RefusedPicture> {
protected:
    // The message shown, with nothing inserted and no download left.
    void ExpectTold(const QString& shown)
    {
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, GetParam().nMessage);
        EXPECT_EQ(m_messages.messages[0].detail, shown + "\n" + GetParam().cause + "\n");
        EXPECT_EQ(Downloads(), QStringList());
        m_messages.messages.clear();
    }
};

TEST_P(RefusedPictureTest, IsToldWithTheLinkOrFileAndItsCause)
{
    const bool gif = GetParam().bytes.startsWith("GIF");
    const QByteArray name = QByteArray("/pics/refused.") + (gif ? "gif" : "png");
    m_server.Serve(name, LocalHttpServer::Ok(gif ? "image/gif" : "image/png", GetParam().bytes));
    const QByteArray link = m_server.Base() + name;
    DropLinkAt(link, 300, 200);
    ASSERT_NO_FATAL_FAILURE(ExpectTold(QString::fromLatin1(link)));

    const QString file = WriteFile(QString::fromLatin1(name.mid(6)), GetParam().bytes);
    Drop(*Files({file}), ClientOf(300, 200));
    ASSERT_NO_FATAL_FAILURE(ExpectTold(file));

    EXPECT_FALSE(InsertWithImageTool(file));
    ExpectTold(file);
}

const RefusedPicture REFUSED_PICTURES[] = {
    // 9000 x 4000 pixels of RGB: within the side limit, but 138 MB decoded.
    {"OverTheDecodersBytes", PngClaiming(9000, 4000), 30013,
     QString::fromUtf8("画像が 9000 x 4000 ピクセルあり、展開すると 138 MB になり、1 つの画像の上限 128 MB を超えます")},
    {"WiderThanTheDecoder", PngClaiming(MAX_PICTURE_SIDE + 1, 1), 30013,
     QString::fromUtf8("画像が 16385 x 1 ピクセルあり、1 辺の上限 16384 ピクセルを超えます")},
    // Over the document's picture budget as well: the size is the cause told.
    {"LargerThanTheDecoderAndTheBudget", PngClaiming(20000, 20000), 30013,
     QString::fromUtf8("画像が 20000 x 20000 ピクセルあり、1 辺の上限 16384 ピクセルを超えます")},
    {"AGifScreenWiderThanTheDecoder", GifOnScreen(17000, 1), 30013,
     QString::fromUtf8("画像が 17000 x 1 ピクセルあり、1 辺の上限 16384 ピクセルを超えます")},
    {"AGifFrameItsDataCannotFill", ReadFixture("gif/frame-claims-10760x2299.gif"), 30029,
     QString::fromUtf8("GIF が壊れています: 10760 x 2299 ピクセルの画像に画像データが 32 バイトしかありません")},
};

INSTANTIATE_TEST_SUITE_P(Table, RefusedPictureTest, ::testing::ValuesIn(REFUSED_PICTURES),
                         [](const auto& info) { return std::string(info.param.name); });

// Six bytes in place of a GIF's signature before the header of an 8000 x 8000 screen
// (256 MB decoded, over the reader's allocation limit) and one image of one pixel, in a
// file named .gif: the reader given such a file chooses the GIF decoder by its suffix,
// and that decoder reads no signature. Every route refuses it with its own message before
// a decoder sets aside the screen, which the reader would refuse with a warning.
struct NoGifSignature {
    const char* name;
    QByteArray signature;
    QString cause; // told for a dropped file and the image tool; none: the reader's words
};

class NoGifSignatureTest : public WebDropTest, public ::testing::WithParamInterface<NoGifSignature> {
protected:
    void SetUp() override
    {
        WebDropTest::SetUp();
        s_warnings.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { s_warnings << text; });
    }
    void TearDown() override
    {
        qInstallMessageHandler(m_previous);
        WebDropTest::TearDown();
    }
    void ExpectTold(int nMessage, const QString& shown)
    {
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, nMessage);
        if (nMessage == 30029 && !GetParam().cause.isEmpty()) {
            EXPECT_EQ(m_messages.messages[0].detail, shown + "\n" + GetParam().cause + "\n");
        }
        EXPECT_EQ(Downloads(), QStringList());
        EXPECT_EQ(s_warnings.join('\n'), QString()) << "a decoder was reached";
        m_messages.messages.clear();
    }
    static inline QStringList s_warnings;
    QtMessageHandler m_previous = nullptr;
};

TEST_P(NoGifSignatureTest, IsRefusedOnEveryRouteBeforeAnyDecoder)
{
    QByteArray bytes = GifOnScreen(8000, 8000);
    bytes.replace(0, 6, GetParam().signature);
    m_server.Serve("/pics/hostile.gif", LocalHttpServer::Ok("image/gif", bytes));
    // No content the web route takes: it tells the download failed; what the editor
    // reads as a GIF it takes, and tells by its cause.
    const QByteArray link = m_server.Base() + "/pics/hostile.gif";
    DropLinkAt(link, 300, 200);
    if (GetParam().cause.isEmpty())
        ASSERT_NO_FATAL_FAILURE(ExpectTold(30076, QString()));
    else
        ASSERT_NO_FATAL_FAILURE(ExpectTold(30029, QString::fromLatin1(link)));

    const QString file = WriteFile("hostile.gif", bytes);
    Drop(*Files({file}), ClientOf(300, 200));
    ASSERT_NO_FATAL_FAILURE(ExpectTold(30029, file));

    EXPECT_FALSE(InsertWithImageTool(file));
    ExpectTold(30029, file);
}

const NoGifSignature NO_GIF_SIGNATURES[] = {
    {"GifWithoutGif8", "GIFxyz", QString()},
    {"NoSignatureAtAll", QByteArray(6, '\0'), QString()},
    // What the editor itself reads as a GIF is told by the cause its data shows.
    {"Gif8OfNoKnownVersion", "GIF8xy",
     QString::fromUtf8("GIF が壊れています: 8000 x 8000 ピクセルの画面に画像データが 2 バイトしかありません")},
};

INSTANTIATE_TEST_SUITE_P(Table, NoGifSignatureTest, ::testing::ValuesIn(NO_GIF_SIGNATURES),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailingLink {
    const char* name;
    QByteArray path;
    LocalHttpServer::Answer answer;
};

class WebDropFailureTest : public WebDropTest, public ::testing::WithParamInterface<FailingLink> {};

TEST_P(WebDropFailureTest, ShowsTheDownloadMessageAndLeavesNoFile)
{
    m_server.Serve(GetParam().path, GetParam().answer);
    const int before = Undos();
    DropLinkAt(m_server.Base() + GetParam().path, 300, 200);
    EXPECT_TRUE(m_messages.Has(30076));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(Undos(), before);
    EXPECT_EQ(Downloads(), QStringList());
}

constexpr qint64 MIB = 1024 * 1024;

const FailingLink FAILING_LINKS[] = {
    {"AWebPage", "/page.png", LocalHttpServer::Ok("text/html", "<html><body>no picture</body></html>")},
    {"NoPictureAtAll", "/text.png", LocalHttpServer::Ok("image/png", "just some bytes")},
    {"NotFound", "/missing.png", {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", {}}},
    {"SixtyMebibytesDeclared", "/declared.png",
     {"HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(60 * MIB) + "\r\nConnection: close\r\n\r\n", {},
      60 * MIB}},
    {"SixtyMebibytesUndeclared", "/streamed.png", {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", {}, 60 * MIB}},
    {"AStalledServer", "/stall.png", {{}, {}, 0, true}},
    {"RedirectToAFile", "/to-file.png", LocalHttpServer::Redirect("file:///etc/hosts")},
    {"RedirectToFtp", "/to-ftp.png", LocalHttpServer::Redirect("ftp://127.0.0.1/x.png")},
    {"EndlessRedirects", "/loop.png", LocalHttpServer::Redirect("/loop.png")},
};

INSTANTIATE_TEST_SUITE_P(Table, WebDropFailureTest, ::testing::ValuesIn(FAILING_LINKS),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A stream with no length and no end: refused at the limit, nothing kept. The network
// layer may hold only a small buffer ahead of the limit check, so the server is never
// let to send much beyond it.
TEST_F(WebDropTest, AnEndlessDownloadStopsAtItsLimit)
{
    LocalHttpServer::Answer endless{"HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nConnection: close\r\n\r\n", {}};
    endless.nStreamBytes = 64LL << 20;
    m_server.Serve("/endless.png", endless);
    DownloadLimits limits;
    limits.nMaxBytes = 2 << 20;
    limits.nTimeoutMs = 20000;
    const QString path = GetWorkFolder(QString()) + "/endless.png";
    EXPECT_FALSE(DownloadUrlToFile(QUrl(QString::fromLatin1(m_server.Base() + "/endless.png")), path, limits));
    EXPECT_FALSE(QFile::exists(path));
}
