// Every way a picture comes into the running editor asks the document's picture budget
// (made small here, as the hostile-document tests make it): each route is walked until
// the budget refuses, the refusal changes nothing (not even the undo list), and what the
// editor took it saves, and the saved document opens again under the same budget. A
// picture that cannot be decoded is told when the document opens, and saving writes it
// back unchanged.
#include "FrameTestSupport.h"
#include "HookSlots.h"
#include "PaneDriver.h"
#include "../graphics/PictureFixtures.h"
#include "../view/LocalHttpServer.h"

#include "app/CommandIds.h"
#include "app/RibbonBar.h"
#include "app/RibbonGallery.h"
#include "decotext/3DText.h"
#include "document/DocumentPictures.h"
#include "document/InsertTools.h"
#include "imaging/GazouDlg.h"
#include "platform/DecodingProcess.h"
#include "platform/DecodingProtocol.h"
#include "platform/FileCause.h"
#include "platform/PictureBudget.h"
#include "platform/Sjis.h"
#include "platform/WorkFiles.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "view/CorvinView.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kBudget = 600 * 1024;

// Pixels of noise, different for each seed, that no encoder makes much smaller: a picture
// of 96 x 96 takes about 60 KB of the budget, its image and its stream.
QImage Noise(int seed, int side = 96)
{
    QImage image(side, side, QImage::Format_RGB32);
    quint32 v = 2654435761u * static_cast<quint32>(seed + 1);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            v = v * 1664525u + 1013904223u;
            image.setPixel(x, y, 0xFF000000u | (v >> 8));
        }
    }
    return image;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Where the i-th new picture lands, in the part of the canvas the window shows: apart
// from the others, so that no drop falls on an image node (which would replace its
// picture).
QPoint Spot(int i)
{
    return QPoint(55 + 90 * (i % 4), 55 + 90 * (i / 4));
}

class PictureRoutesTest : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        PictureBudget::s_nLimit = kBudget;
    }
    void TearDown() override
    {
        PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
        FrameTest::TearDown();
    }
    void StartEditor()
    {
        ASSERT_TRUE(Start());
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        m_frame = theApp.m_pMainWnd;
        m_view = theApp.m_pView;
        ASSERT_NE(m_view, nullptr);
    }

    static int Objects() { return theApp.m_docHeader.nObjectCount; }
    int Undos() const { return m_view->m_nUndoCount; }
    int Refusals() const
    {
        return static_cast<int>(std::count_if(m_messages.messages.begin(), m_messages.messages.end(),
                                              [](const RecordedMessage& m) { return m.id == 30013; }));
    }
    QString NoiseFile(int seed, int side = 96)
    {
        const QString path = TempPath(QString("noise%1.png").arg(seed));
        EXPECT_TRUE(Noise(seed, side).save(path, "PNG"));
        return path;
    }
    // A key of the canvas (copy, paste, select all, delete).
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(m_view, key, modifiers);
    }
    // Ctrl and a key of the window (undo, redo).
    void FrameKey(Qt::Key key) { QTest::keyClick(m_frame, key, Qt::ControlModifier); }
    // The drag entering the canvas, moved to the client point and dropped there.
    void Drop(const QMimeData& data, QPoint client)
    {
        QDragEnterEvent enter(client, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &enter);
        QDragMoveEvent move(client, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &move);
        QDropEvent drop(QPointF(client), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->viewport(), &drop);
    }
    void DropFile(const QString& path, QPoint client)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        Drop(data, client);
    }

    // Repeats the route's addition (its i-th) until the budget refuses one. Each taken
    // one adds an image node; the refused one changes nothing, not even the undo list,
    // and came within about a picture of the budget's edge.
    void WalkToTheEdge(const std::function<void(int)>& add)
    {
        qint64 largest = 0;
        for (int i = 0; i < 40 && Refusals() == 0; ++i) {
            const int before = Objects();
            const int undos = Undos();
            const qint64 used = DocumentPictureBytes(theApp);
            add(i);
            if (Refusals() == 0) {
                ASSERT_EQ(Objects(), before + 1) << i;
                largest = std::max(largest, DocumentPictureBytes(theApp) - used);
                continue;
            }
            EXPECT_EQ(Objects(), before);
            EXPECT_EQ(Undos(), undos);
            EXPECT_EQ(DocumentPictureBytes(theApp), used);
            EXPECT_LT(PictureBudget::s_nLimit - used, 2 * largest);
        }
        ASSERT_EQ(Refusals(), 1);
        EXPECT_GE(Objects(), 3);
        EXPECT_LE(DocumentPictureBytes(theApp), PictureBudget::s_nLimit);
    }

    // The streams of the document's objects, in order (empty for an object without one).
    static std::vector<QByteArray> Streams()
    {
        std::vector<QByteArray> streams;
        for (int i = 0; i < Objects(); ++i) {
            const Picture* picture = theApp.GetPicture(theApp.m_pObjects[i].pPicture);
            streams.push_back(picture ? picture->Stream() : QByteArray());
        }
        return streams;
    }

    // Saves the document, starts the editor again and opens it as the user does.
    void SaveAndOpenAgain(const QString& name)
    {
        const QString path = TempPath(name);
        ASSERT_TRUE(Template()->DoSave(path));
        theApp.ExitInstance();
        m_messages.messages.clear();
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_TRUE(theApp.OpenDocumentFile(path));
    }

    // What the editor took opens again, picture for picture, without a word.
    void ExpectSavedWorkOpensAgain()
    {
        const std::vector<QByteArray> streams = Streams();
        ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain("walk.tqz"));
        EXPECT_EQ(m_messages.Count(), 0);
        EXPECT_EQ(Streams(), streams);
    }

    // The gallery's item chosen and its command run, as a click on the item does.
    void InsertFromGallery(CRibbonGallery* gallery, int nItem, int nCommand)
    {
        gallery->SelectItem(nItem);
        m_frame->OnCommand(nCommand);
        QCoreApplication::processEvents();
    }
    void InsertDecoText(int nPreset)
    {
        InsertFromGallery(m_frame->GetRibbon()->m_pGallery3DText, nPreset, ID_3D_TEXT_BTN);
    }
    // The refusal's detail: what it names, the cause and what to make smaller.
    QString RefusalDetail() const
    {
        for (const RecordedMessage& m : m_messages.messages)
            if (m.id == 30013)
                return m.detail;
        return QString();
    }
    CPropertyGrid* Grid() const { return m_frame->GetPropertiesPane()->Grid(); }

    CMainFrame* m_frame = nullptr;
    CCorvinView* m_view = nullptr;
};

TEST_F(PictureRoutesTest, TheImageToolDroppedOnTheCanvas)
{
    CCorvinView::InsertLink link = m_view->GetInsertLink();
    QString chosen;
    StandIn(link.fnAskImageFile, [&chosen] { return chosen; }, "fnAskImageFile");
    m_view->SetInsertLink(std::move(link));
    WalkToTheEdge([&](int i) {
        chosen = NoiseFile(i);
        m_frame->GetRibbon()->FinishInsertDrag(nullptr, TOOL_IMAGE, m_view->viewport()->mapToGlobal(Spot(i)));
    });
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, AFileDroppedFromTheFileManager)
{
    WalkToTheEdge([&](int i) { DropFile(NoiseFile(i), Spot(i)); });
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, ABitmapDropped)
{
    WalkToTheEdge([&](int i) {
        QMimeData data;
        data.setImageData(Noise(i));
        Drop(data, Spot(i));
    });
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, AWebImageLinkDropped)
{
    LocalHttpServer server;
    WalkToTheEdge([&](int i) {
        const QByteArray file = "/pics/p" + QByteArray::number(i) + ".png";
        server.Serve(file, LocalHttpServer::Ok("image/png", Encoded(Noise(i), "PNG")));
        const QString text = QString::fromLatin1(server.Base() + file) + QStringLiteral("\nA picture");
        QMimeData data;
        data.setData("text/x-moz-url", QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        QCursor::setPos(m_view->viewport()->mapToGlobal(Spot(i)));
        Drop(data, Spot(i));
    });
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, CopiedObjectsPasted)
{
    DropFile(NoiseFile(0), Spot(0));
    ASSERT_EQ(Objects(), 1);
    Key(Qt::Key_C);
    WalkToTheEdge([&](int) { Key(Qt::Key_V); });
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, ABitmapPastedFromTheClipboard)
{
    WalkToTheEdge([&](int i) {
        QGuiApplication::clipboard()->setImage(Noise(i));
        Key(Qt::Key_V);
    });
    ExpectSavedWorkOpensAgain();
}

// A file dropped on an image node replaces its picture after the question: ever larger
// pictures in place of the one before, until the budget refuses one; the node keeps the
// last picture taken, and the refused drop takes no undo step.
TEST_F(PictureRoutesTest, AFileDroppedOnAnImageNodeReplacesItsPictureUpToTheEdge)
{
    DropFile(NoiseFile(0), Spot(0));
    ASSERT_EQ(Objects(), 1);
    m_messages.answerFor[30012] = IDYES;
    PictureBudget::s_nLimit = 400 * 1024;
    int side = 96;
    for (int i = 1; i < 40 && Refusals() == 0; ++i) {
        const QByteArray stream = Streams()[0];
        const int undos = Undos();
        side += 32;
        DropFile(NoiseFile(i, side), Spot(0));
        ASSERT_EQ(Objects(), 1);
        if (Refusals() == 0) {
            EXPECT_NE(Streams()[0], stream);
            EXPECT_EQ(Undos(), undos + 1);
        } else {
            EXPECT_EQ(Streams()[0], stream);
            EXPECT_EQ(Undos(), undos);
        }
    }
    ASSERT_EQ(Refusals(), 1);
    EXPECT_GT(side, 200);
    ExpectSavedWorkOpensAgain();
}

// The image-processing dialog's "保存して終了" replaces the picture with its result: the
// result is taken exactly when the document with it stays within the budget, and a
// refused one leaves the picture, the undo list and the dialog as they were.
TEST_F(PictureRoutesTest, TheImageProcessingResultIsTakenUpToTheBudgetsEdge)
{
    DropFile(NoiseFile(0), Spot(0));
    ASSERT_EQ(Objects(), 1);
    m_messages.answerFor[30329] = IDYES;
    const auto store = [&] {
        CGazouDlg dlg(m_frame);
        dlg.m_nObject = 0;
        dlg.m_crKey = CLR_NONE_VALUE;
        EXPECT_TRUE(dlg.OnInitDialog());
        dlg.OnOK();
        return dlg.result() == QDialog::Accepted;
    };
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    const QByteArray original = Streams()[0];
    ASSERT_TRUE(store());
    const QByteArray result = Streams()[0];
    ASSERT_NE(result, original);
    const qint64 needed = DocumentPictureBytes(theApp);
    FrameKey(Qt::Key_Z);
    ASSERT_EQ(Streams()[0], original);

    PictureBudget::s_nLimit = needed - 1;
    const int undos = Undos();
    EXPECT_FALSE(store());
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(Streams()[0], original);
    EXPECT_EQ(Undos(), undos);

    PictureBudget::s_nLimit = needed;
    m_messages.messages.clear();
    EXPECT_TRUE(store());
    EXPECT_EQ(Refusals(), 0);
    EXPECT_EQ(Streams()[0], result);
    EXPECT_EQ(Undos(), undos + 1);
    ExpectSavedWorkOpensAgain();
}

// Undo and redo count a step's pictures as every other route does, stream and all: a
// step back to pictures that fill the budget exactly is taken, one byte less refuses it.
TEST_F(PictureRoutesTest, UndoAndRedoCountThePicturesAsTheOtherRoutesDo)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    DropFile(NoiseFile(0), Spot(0));
    DropFile(NoiseFile(1), Spot(1));
    ASSERT_EQ(Objects(), 2);
    const qint64 used = DocumentPictureBytes(theApp);
    Key(Qt::Key_A);
    Key(Qt::Key_Delete, Qt::NoModifier);
    ASSERT_EQ(Objects(), 0);

    PictureBudget::s_nLimit = used;
    FrameKey(Qt::Key_Z);
    EXPECT_EQ(Objects(), 2);
    EXPECT_EQ(Refusals(), 0);
    FrameKey(Qt::Key_Y);
    ASSERT_EQ(Objects(), 0);

    PictureBudget::s_nLimit = used - 1;
    FrameKey(Qt::Key_Z);
    EXPECT_EQ(Objects(), 0);
    EXPECT_EQ(Refusals(), 1);
}

// A document with a picture the editor cannot decode opens with a message naming it;
// the picture's stream stays with its object, and saving writes it back unchanged.
TEST_F(PictureRoutesTest, APictureThatCannotBeDecodedIsToldAndSavedBackUnchanged)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    DropFile(NoiseFile(0), Spot(0));
    DropFile(NoiseFile(1), Spot(1));
    ASSERT_EQ(Objects(), 2);
    const QByteArray grey = fixtures::LargeGreyJpeg();
    theApp.m_pObjects[0].pPicture = theApp.m_pictures.Add(Picture::Undecoded(grey));
    const std::vector<QByteArray> streams = Streams();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain("grey.tqz"));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30332);
    EXPECT_EQ(m_messages.messages[0].detail,
              TempPath("grey.tqz") + QString::fromUtf8("\n画像 1（JPEG、6000 × 6000）: 画像を展開できません\n"));
    EXPECT_EQ(Streams(), streams);
    m_view->RedrawNow();

    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain("grey-again.tqz"));
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(Streams(), streams);
}

// A decoding process that runs out of its memory or time, dies or answers garbage costs
// the pictures it was given and nothing else: a document opens with them told (the
// message names the document and why each picture is not shown, in the process's own
// cause) and kept as streams, saved back unchanged; objects pasted from the clipboard's
// object file come with their pictures kept and told the same way, the message naming
// the pasted objects; a picture pasted from the clipboard is refused with the
// clipboard's message and the cause, and the document shown stays as it was.
TEST_F(PictureRoutesTest, AFailingDecoderCostsItsPicturesAndNothingElse)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    DropFile(NoiseFile(0), Spot(0));
    DropFile(NoiseFile(1), Spot(1));
    ASSERT_EQ(Objects(), 2);
    // What a picture of 96 x 96 may take to decode: twice its image, and the margin.
    const QString memory =
        SizeWithin(2 * ClaimedDecodedBytes(Encoded(Noise(0), "JPEG")) + DecodingLimits::MARGIN);
    const struct {
        const char* fault;
        QString cause;
    } cases[] = {
        {"garbage", QString::fromUtf8("画像を展開する処理から正しくない結果が返りました")},
        {"memory", QString::fromUtf8("画像の展開が使えるメモリ %1 を超えたため、打ち切りました").arg(memory)},
        {"time", QString::fromUtf8("画像の展開が 1 秒を超えたため、打ち切りました")},
        {"crash", QString::fromUtf8("画像を展開する処理が異常終了しました")},
    };
    // For each case pictures this process never decoded, which no read can find shared: a
    // document's, and other ones, copied, for the paste of objects.
    struct Pictures {
        QString path;
        std::vector<QByteArray> streams;
        QByteArray copy;
        std::vector<QByteArray> copied;
    };
    std::vector<Pictures> made;
    const auto undecodedNoise = [](int seed) {
        for (int k = 0; k < 2; ++k)
            theApp.m_pObjects[k].pPicture = theApp.m_pictures.Add(Picture::Undecoded(Encoded(Noise(seed + k), "JPEG")));
    };
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        Pictures p;
        undecodedNoise(20 + 4 * k);
        p.streams = Streams();
        p.path = TempPath(QString("two-%1.tqz").arg(k));
        ASSERT_TRUE(Template()->DoSave(p.path));
        undecodedNoise(22 + 4 * k);
        p.copied = Streams();
        Key(Qt::Key_A);
        Key(Qt::Key_C);
        QFile copyFile(GetCopyTempPath(FALSE));
        ASSERT_TRUE(copyFile.open(QIODevice::ReadOnly));
        p.copy = copyFile.readAll();
        made.push_back(std::move(p));
    }

    struct FaultGuard {
        int seconds = DecodingLimits::s_nCpuSeconds;
        ~FaultGuard()
        {
            qunsetenv(decoding::FAULT_VARIABLE);
            EndDecodingProcesses();
            DecodingLimits::s_nCpuSeconds = seconds;
        }
    } guard;
    DecodingLimits::s_nCpuSeconds = 1;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        const Pictures& p = made[k];
        SCOPED_TRACE(c.fault);
        const QString told = QString::fromUtf8("\n画像 1（JPEG、96 × 96）: %1\n画像 2（JPEG、96 × 96）: %1\n").arg(c.cause);
        qputenv(decoding::FAULT_VARIABLE, c.fault);
        EndDecodingProcesses();
        theApp.ExitInstance();
        m_messages.messages.clear();
        ASSERT_NO_FATAL_FAILURE(StartEditor());
        ASSERT_TRUE(theApp.OpenDocumentFile(p.path));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30332);
        EXPECT_EQ(m_messages.messages[0].detail, p.path + told) << m_messages.messages[0].detail.toStdString();
        EXPECT_EQ(Streams(), p.streams);

        m_messages.messages.clear();
        const int undos = Undos();
        auto* pasted = new QMimeData;
        pasted->setData(QStringLiteral("image/png"), Encoded(Noise(5), "PNG"));
        QGuiApplication::clipboard()->setMimeData(pasted);
        Key(Qt::Key_V);
        EXPECT_EQ(Objects(), 2);
        EXPECT_EQ(Undos(), undos);
        EXPECT_EQ(Streams(), p.streams);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30027);
        EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("クリップボードからの取得エラー\n") + c.cause + "\n");

        m_messages.messages.clear();
        QFile objects(GetCopyTempPath(FALSE));
        ASSERT_TRUE(objects.open(QIODevice::WriteOnly) && objects.write(p.copy) == p.copy.size());
        objects.close();
        QGuiApplication::clipboard()->setText(QStringLiteral("[OBJ]"));
        Key(Qt::Key_V);
        ASSERT_EQ(Objects(), 4);
        EXPECT_EQ(Undos(), undos + 1);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30332);
        EXPECT_EQ(m_messages.messages[0].detail, QString::fromUtf8("クリップボードのオブジェクト") + told)
            << m_messages.messages[0].detail.toStdString();
        std::vector<QByteArray> both = p.streams;
        both.insert(both.end(), p.copied.begin(), p.copied.end());
        EXPECT_EQ(Streams(), both);
    }
    // Saved, the pictures' streams go back unchanged.
    const std::vector<QByteArray> shown = Streams();
    ASSERT_NO_FATAL_FAILURE(SaveAndOpenAgain("four-again.tqz"));
    EXPECT_EQ(Streams(), shown);
}

// A decorated text's picture is the editor's own, and counts all the same: texts from
// the ribbon's gallery are taken until the next would pass the budget; that one is
// refused naming the text and what to make smaller, and the work saved opens again.
TEST_F(PictureRoutesTest, DecoratedTextsFromTheRibbonUpToTheEdge)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    InsertDecoText(0);
    ASSERT_EQ(Objects(), 1);
    PictureBudget::s_nLimit = DocumentPictureBytes(theApp) * 7 / 2;
    WalkToTheEdge([&](int) { InsertDecoText(0); });
    const QString detail = RefusalDetail();
    EXPECT_TRUE(detail.startsWith(QString::fromUtf8("装飾文字「グラデーション文字」\n画像を展開すると "))) << detail.toStdString();
    EXPECT_TRUE(detail.endsWith(QString::fromUtf8("\n文字の大きさ、文字数、傾斜率を小さくするか、文書の画像を減らしてください\n")));
    ExpectSavedWorkOpensAgain();
}

TEST_F(PictureRoutesTest, FlaresFromTheRibbonUpToTheEdge)
{
    WalkToTheEdge([&](int i) { InsertFromGallery(m_frame->GetRibbon()->m_pGalleryFlare, i % 27, ID_FLARE_BTN); });
    EXPECT_TRUE(RefusalDetail().startsWith(QString::fromUtf8("フレア"))) << RefusalDetail().toStdString();
    EXPECT_TRUE(RefusalDetail().endsWith(QString::fromUtf8("\n文書の画像を減らしてください\n")));
    ExpectSavedWorkOpensAgain();
}

// A change in the pane that would make a decorated text's picture pass the budget is
// refused there: the text keeps its slant and its picture, and the refusal is no undo
// step, so that Ctrl+Z takes back the change before it and Ctrl+Y brings it again.
TEST_F(PictureRoutesTest, APaneEditThatWouldPassTheBudgetLeavesTheTextAsItWas)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    InsertDecoText(0);
    ASSERT_EQ(Objects(), 1);
    CGridProperty* slant = FindPaneRow(Grid(), QString::fromUtf8("装飾文字"), QString::fromUtf8("傾斜率"));
    ASSERT_NE(slant, nullptr);
    ASSERT_TRUE(TypeIntoRow(Grid(), slant, QStringLiteral("10")));
    ASSERT_EQ(theApp.m_pObjects[0].anParam[25], 10);
    const ObjectRecord before = theApp.m_pObjects[0];
    const QByteArray stream = Streams()[0];
    const int undos = Undos();
    // Room for the picture as it is and a little more, not for one slanted four times as far.
    PictureBudget::s_nLimit = DocumentPictureBytes(theApp) + 1024;
    slant = FindPaneRow(Grid(), QString::fromUtf8("装飾文字"), QString::fromUtf8("傾斜率"));
    ASSERT_TRUE(TypeIntoRow(Grid(), slant, QStringLiteral("40")));
    EXPECT_EQ(Refusals(), 1);
    EXPECT_TRUE(RefusalDetail().startsWith(QString::fromUtf8("装飾文字「グラデーション文字」\n")));
    EXPECT_EQ(std::memcmp(&theApp.m_pObjects[0], &before, sizeof before), 0);
    EXPECT_EQ(Streams()[0], stream);
    EXPECT_EQ(Undos(), undos);
    EXPECT_EQ(FindPaneRow(Grid(), QString::fromUtf8("装飾文字"), QString::fromUtf8("傾斜率"))->GetValue().toInt(), 10);

    FrameKey(Qt::Key_Z);
    EXPECT_EQ(theApp.m_pObjects[0].anParam[25], 0);
    FrameKey(Qt::Key_Y);
    EXPECT_EQ(theApp.m_pObjects[0].anParam[25], 10);
    EXPECT_EQ(Streams()[0], stream);
    EXPECT_EQ(Refusals(), 1);
}

// A document whose pictures came to pass the budget (a smaller one in force than when
// they were made) is not saved: the message names the text with the largest picture, and
// no file is written. Within the budget the same document saves and opens again.
TEST_F(PictureRoutesTest, ASaveTheReaderWouldRefuseNamesTheObjectAndWritesNothing)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    DropFile(NoiseFile(0), Spot(0));
    InsertDecoText(0);
    ASSERT_EQ(Objects(), 2);
    const qint64 used = DocumentPictureBytes(theApp);
    const QString path = TempPath("over.tqz");
    PictureBudget::s_nLimit = used - 1;
    EXPECT_FALSE(Template()->DoSave(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30018);
    EXPECT_TRUE(m_messages.messages[0].detail.startsWith(path + QString::fromUtf8("\n装飾文字「グラデーション文字」\n")))
        << m_messages.messages[0].detail.toStdString();

    PictureBudget::s_nLimit = used;
    m_messages.messages.clear();
    ExpectSavedWorkOpensAgain();
}

// A pasted bitmap is kept as the JPEG the paste makes of it, and counted so: a paste
// that fills the budget to the byte is taken, one byte less refuses it.
TEST_F(PictureRoutesTest, APastedBitmapCountsAsTheJpegItIsKeptAs)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    QGuiApplication::clipboard()->setImage(Noise(0, 320));
    Key(Qt::Key_V);
    ASSERT_EQ(Objects(), 1);
    const qint64 kept = DocumentPictureBytes(theApp);
    FrameKey(Qt::Key_Z);
    ASSERT_EQ(Objects(), 0);

    PictureBudget::s_nLimit = kept - 1;
    Key(Qt::Key_V);
    EXPECT_EQ(Objects(), 0);
    EXPECT_EQ(Refusals(), 1);
    PictureBudget::s_nLimit = kept;
    Key(Qt::Key_V);
    EXPECT_EQ(Objects(), 1);
    EXPECT_EQ(Refusals(), 1);
}

// The longest stream one picture may have bounds a decorated text as it bounds a picture
// given, whatever room the budget has: fifteen letters at font size 500 slanted in the
// pane up to the last slant whose picture's stream is within it; one more is refused
// naming the text and what to make smaller, and the text keeps the slant it had. The
// text at the edge saves and opens again.
TEST_F(PictureRoutesTest, TheLargestDecoratedTextStopsAtTheLongestStream)
{
    PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
    InsertDecoText(0);
    ASSERT_EQ(Objects(), 1);
    ObjectRecord& o = theApp.m_pObjects[0];
    const QString text = QString::fromUtf8("あいうえおかきくけこさしすせそ");
    Sjis::CopyToField(o.szText, sizeof o.szText, Sjis::FromUnicode(text));
    o.nFontSize = 500;
    ASSERT_TRUE(DecoText().Make3DText(0));
    const auto slant = [&](int value) {
        CGridProperty* row = FindPaneRow(Grid(), QString::fromUtf8("装飾文字"), QString::fromUtf8("傾斜率"));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(TypeIntoRow(Grid(), row, QString::number(value)));
    };
    ASSERT_NO_FATAL_FAILURE(slant(144));
    EXPECT_EQ(Refusals(), 0);
    ASSERT_EQ(o.anParam[25], 144);
    const QByteArray edge = Streams()[0];
    EXPECT_LE(edge.size(), LARGEST_PICTURE_STREAM);
    // One step of slant adds some 40 rows of 5716 pixels.
    EXPECT_GT(edge.size(), LARGEST_PICTURE_STREAM - 1024 * 1024);
    const int undos = Undos();

    ASSERT_NO_FATAL_FAILURE(slant(145));
    EXPECT_EQ(Refusals(), 1);
    EXPECT_EQ(RefusalDetail(),
              QString::fromUtf8("装飾文字「%1」\n画像のデータが 137 MB あり、1 つの画像の上限 136 MB を超えます\n"
                                "文字の大きさ、文字数、傾斜率を小さくしてください\n")
                  .arg(text));
    EXPECT_EQ(o.anParam[25], 144);
    EXPECT_EQ(Streams()[0], edge);
    EXPECT_EQ(Undos(), undos);
    ExpectSavedWorkOpensAgain();
}

} // namespace
