// The clipboard object file: what a copy stores, what a paste appends and where it
// lands, and damaged or truncated files that paste nothing.
#include "DocumentTest.h"
#include "document/CanvasEditState.h"
#include "document/DocumentPictures.h"
#include "document/RecordBounds.h"
#include "edit/ClipboardPaste.h"
#include "edit/ObjectFile.h"
#include "platform/FileCause.h"
#include "platform/PictureBudget.h"
#include "platform/WorkFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <climits>
#include <utility>
#include <gtest/gtest.h>

namespace {

class ObjectFile : public DocumentTest {
protected:
    static std::shared_ptr<Picture> Checker(int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, (x + y) % 2 ? qRgb(200, 0, 0) : qRgb(0, 0, 200));
        return Picture::FromImage(image);
    }
    static int ImageNode(int x, int y, int w, int h)
    {
        const int i = AddBlankNode(SHAPE_IMAGE, x, y, w / 2, h / 2);
        Rec(i).pPicture = theApp.m_pictures.Add(Checker(w, h));
        return i;
    }
    static void Select(std::initializer_list<int> objects)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = *std::prev(objects.end());
    }
    static QByteArray FileBytes()
    {
        QFile file(GetCopyTempPath(TRUE));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void WriteFileBytes(const QByteArray& bytes)
    {
        QFile file(GetCopyTempPath(FALSE));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // Copy of the selection, then a paste by (dx, dy) or onto pt: what PasteObjects does
    // after its snapshot.
    int Paste(int dx, int dy, POINT pt = {0, 0})
    {
        const int k0 = theApp.ObjectCount();
        const int n = ReadObjectFile(theApp);
        if (n > 0)
            PlacePastedObjects(theApp, m_edit, k0, n, dx, dy, pt);
        return n;
    }
    CanvasEditState m_edit;
};

TEST_F(ObjectFile, HoldsTheSelectedRecordsInTableOrderAndTheirPictureStreams)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    AddBlankNode(SHAPE_RECT, 200, 100, 20, 20);
    const int c = ImageNode(300, 200, 8, 6);
    Select({c, a});
    ASSERT_TRUE(WriteObjectFile(theApp, 2));
    const QByteArray bytes = FileBytes();
    const Picture* pic = theApp.GetPicture(Rec(c).pPicture);
    ASSERT_EQ(bytes.size(), 4 + 2 * 1568 + 4 + pic->Stream().size());
    EXPECT_EQ(bytes.left(4), QByteArray("\0\0\0\2", 4));
    ObjectRecord first{};
    std::memcpy(&first, bytes.constData() + 4, sizeof first);
    EXPECT_EQ(first.nId, Rec(a).nId);
    EXPECT_EQ(first.pPicture, 0u);
    EXPECT_EQ(bytes.mid(4 + 2 * 1568, 4), QByteArray("\0\0\0", 3) + char(pic->Stream().size()));
    EXPECT_EQ(bytes.mid(4 + 2 * 1568 + 4), pic->Stream());
    // A count that is not the selection's writes nothing.
    EXPECT_FALSE(WriteObjectFile(theApp, 3));
}

TEST_F(ObjectFile, PasteAppendsNewObjectsWithNewIdsAndTheirOwnPictures)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    const int c = ImageNode(300, 200, 8, 6);
    Select({a, c});
    ASSERT_TRUE(WriteObjectFile(theApp, 2));
    Work(a).bSelected = Work(c).bSelected = FALSE;
    Work(2).bSelected = TRUE; // a stale flag in the slot the paste fills
    ASSERT_EQ(Paste(10, 10), 2);
    ASSERT_EQ(theApp.ObjectCount(), 4);
    EXPECT_EQ(Rec(2).nId, 3);
    EXPECT_EQ(Rec(3).nId, 4);
    EXPECT_EQ(Rec(2).xCenter, 110);
    EXPECT_EQ(Rec(3).yCenter, 210);
    EXPECT_NE(Rec(3).pPicture, 0u);
    EXPECT_NE(Rec(3).pPicture, Rec(c).pPicture);
    EXPECT_EQ(theApp.GetPicture(Rec(3).pPicture)->Width(), 8);
    EXPECT_EQ(SelectedObjects(), (std::vector<int>{2, 3}));
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 3);
    // The second paste of the same copy lands on the same place, with ids above all.
    Work(2).bSelected = Work(3).bSelected = FALSE;
    ASSERT_EQ(Paste(10, 10), 2);
    EXPECT_EQ(Rec(4).xCenter, 110);
    EXPECT_EQ(Rec(4).nId, 5);
    EXPECT_EQ(Rec(5).nId, 6);
}

TEST_F(ObjectFile, ArcsPasteFreeAndTheGroupLandsWithItsFirstObjectOnThePoint)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    const int b = AddBlankNode(SHAPE_RECT, 300, 100, 20, 20);
    const int arc = AddFreeArc(ARC_CURVE1, {120, 100}, {280, 100});
    Rec(arc).anEndObjectId[0] = Rec(a).nId;
    Rec(arc).anEndObjectId[1] = Rec(b).nId;
    Rec(arc).anEndPoint[0] = Rec(arc).anEndPoint[1] = 1;
    Rec(arc).anParam[0] = 150;
    Rec(arc).anParam[1] = 90;
    Select({arc, a});
    ASSERT_TRUE(WriteObjectFile(theApp, 2));
    ASSERT_EQ(Paste(0, 0, {400, 300}), 2);
    // The node (first in table order) is centred on the point; the arc keeps its place
    // beside it, its control points with it, and hangs on nothing.
    EXPECT_EQ(Rec(3).xCenter, 400);
    EXPECT_EQ(Rec(3).yCenter, 300);
    EXPECT_EQ(Rec(4).aptEnd[0].x, 420);
    EXPECT_EQ(Rec(4).aptEnd[1].y, 300);
    EXPECT_EQ(Rec(4).anParam[0], 450);
    EXPECT_EQ(Rec(4).anParam[1], 290);
    EXPECT_EQ(Rec(4).anEndObjectId[0], -1);
    EXPECT_EQ(Rec(4).anEndObjectId[1], -1);
    EXPECT_EQ(Rec(4).anEndPoint[0], -2);
    EXPECT_EQ(Rec(4).anEndPoint[1], -2);
}

TEST_F(ObjectFile, PlusObjectShapesKeepTheirNumberWhateverTheLibraryHolds)
{
    const int a = AddBlankNode(1003, 100, 100, 20, 20);
    Select({a});
    ASSERT_TRUE(WriteObjectFile(theApp, 1));
    theApp.m_docHeader.nPlusObjectCount = 2;
    ASSERT_EQ(Paste(10, 10), 1);
    EXPECT_EQ(Rec(1).nShape, 1003);
}

TEST_F(ObjectFile, TextsAreEndedInsideTheirFields)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    Select({a});
    ASSERT_TRUE(WriteObjectFile(theApp, 1));
    QByteArray bytes = FileBytes();
    // A record whose text and font name fill their fields to the last byte.
    std::memset(bytes.data() + 4 + offsetof(ObjectRecord, szText), 'A', sizeof(ObjectRecord::szText));
    std::memset(bytes.data() + 4 + offsetof(ObjectRecord, szFontName), 'B', sizeof(ObjectRecord::szFontName));
    WriteFileBytes(bytes);
    ASSERT_EQ(Paste(10, 10), 1);
    EXPECT_EQ(std::strlen(Rec(1).szText), sizeof(ObjectRecord::szText) - 1);
    EXPECT_EQ(std::strlen(Rec(1).szFontName), sizeof(ObjectRecord::szFontName) - 1);
}

// A separated text whose rectangle reaches the int limits: the paste keeps it on the
// canvas without overflowing, its numbers first brought within what the editor can make.
TEST_F(ObjectFile, ATextRectangleAtTheIntLimitsPastesWithinReach)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    Rec(a).bTextSeparate = 1;
    std::strcpy(Rec(a).szText, "text");
    Select({a});
    ASSERT_TRUE(WriteObjectFile(theApp, 1));
    QByteArray bytes = FileBytes();
    const RECT far{INT_MIN + 1, INT_MIN + 2, INT_MAX - 2, INT_MAX - 1};
    std::memcpy(bytes.data() + 4 + offsetof(ObjectRecord, rcText), &far, sizeof far);
    const int32_t wide = INT_MAX;
    std::memcpy(bytes.data() + 4 + offsetof(ObjectRecord, nTextRectLineWidth), &wide, sizeof wide);
    WriteFileBytes(bytes);
    theApp.m_docHeader.fZoom = 4.0f;
    ASSERT_EQ(Paste(10, 10), 1);
    const RECT& rc = Rec(1).rcText;
    // Moved as a whole towards the canvas: its size is what the bounds left of it.
    EXPECT_EQ(rc.right - rc.left, 2 * kRecordCoordLimit);
    EXPECT_EQ(rc.bottom - rc.top, 2 * kRecordCoordLimit);
    EXPECT_LE(Rec(1).nTextRectLineWidth, kRecordLineWidthLimit);
}

// Pasted pictures join the document's: a paste that would pass the document's picture
// budget (made small here) pastes nothing and names the file and the cause.
TEST_F(ObjectFile, APastePastThePictureBudgetIsRefusedWithItsCause)
{
    struct LimitGuard {
        ~LimitGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    const int c = ImageNode(300, 200, 512, 512); // 1 MiB decoded, and its stream
    const qint64 picture = PictureBytes(theApp.GetPicture(Rec(c).pPicture));
    ASSERT_GT(picture, 1024 * 1024);
    Select({c});
    ASSERT_TRUE(WriteObjectFile(theApp, 1));
    PictureBudget::s_nLimit = 2 * picture - 1;
    const size_t nPictures = theApp.m_pictures.Count();
    EXPECT_EQ(Paste(10, 10), 0);
    EXPECT_EQ(theApp.ObjectCount(), 1);
    EXPECT_EQ(theApp.m_pictures.Count(), nPictures);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30013);
    EXPECT_EQ(m_messages.messages[0].detail,
              QString::fromUtf8("クリップボードのオブジェクト\n画像を展開すると %1 になり、1 つの文書の上限 %2 を超えます\n")
                                          .arg(SizeAbove(2 * picture))
                                          .arg(SizeWithin(2 * picture - 1)));
    PictureBudget::s_nLimit = 2 * picture;
    EXPECT_EQ(Paste(10, 10), 1);
}

// A pasted picture held already, by the document or by an undo step only, is taken as it
// is: not one of its streams is claimed, let alone decoded, and the pasted object's
// picture holds the very image and stream. It counts in the budget as a pasted picture
// always has, so that the document saved opens again.
TEST_F(ObjectFile, APastedPictureHeldAlreadyIsNeitherClaimedNorDecoded)
{
    const int c = ImageNode(300, 200, 512, 512);
    const std::shared_ptr<Picture> shown = theApp.m_pictures.Shared(Rec(c).pPicture);
    Select({c});
    ASSERT_TRUE(WriteObjectFile(theApp, 1));
    const qint64 used = DocumentPictureBytes(theApp);
    const quint64 claims = PictureClaimsMade();
    const auto sharesTheHeldPicture = [&](int i) {
        const Picture* pasted = theApp.GetPicture(Rec(i).pPicture);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->Image().constBits(), shown->Image().constBits()) << "the image was decoded again";
        EXPECT_EQ(pasted->Stream().constData(), shown->Stream().constData());
    };
    Work(c).bSelected = FALSE;
    ASSERT_EQ(Paste(10, 10), 1);
    sharesTheHeldPicture(1);
    EXPECT_EQ(DocumentPictureBytes(theApp), 2 * used);

    // Deleted from the document, the picture is still held (as an undo step holds it).
    for (int i : {0, 1})
        theApp.m_pictures.Release(std::exchange(Rec(i).pPicture, 0));
    Work(1).bSelected = FALSE;
    ASSERT_EQ(Paste(10, 10), 1);
    sharesTheHeldPicture(2);
    EXPECT_EQ(DocumentPictureBytes(theApp), used);
    EXPECT_EQ(PictureClaimsMade(), claims) << "a paste asked the stream of a picture held";
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(ObjectFile, DamagedFilesPasteNothingAndSaySo)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    const int c = ImageNode(300, 200, 8, 6);
    Select({a, c});
    ASSERT_TRUE(WriteObjectFile(theApp, 2));
    const QByteArray whole = FileBytes();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* cause; // the detail's second line; none: no message
    };
    QByteArray hugeLength = whole;
    hugeLength.replace(4 + 2 * 1568, 4, QByteArray("\x7f\xff\xff\xff", 4));
    const char* const cut = "ファイルが途中で終わっています";
    const Case cases[] = {
        {"cut inside the records", whole.left(4 + 1568 + 100), cut},
        {"cut before a picture's length", whole.left(4 + 2 * 1568 + 2), cut},
        {"cut inside a picture", whole.left(whole.size() - 1), cut},
        {"a picture longer than the file", hugeLength, cut},
        {"a count far beyond the table", QByteArray("\xff\xff\xff\xff", 4) + whole.mid(4),
         "オブジェクトの数 4294967295 が上限 1000 を超えています"},
        {"a count of no objects", QByteArray(4, '\0') + whole.mid(4), nullptr},
        {"shorter than a count", whole.left(3), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFileBytes(c.bytes);
        m_messages.messages.clear();
        const size_t nPictures = theApp.m_pictures.Count();
        EXPECT_EQ(Paste(10, 10), 0);
        EXPECT_EQ(theApp.ObjectCount(), 2);
        EXPECT_EQ(theApp.m_pictures.Count(), nPictures);
        if (c.cause) {
            // The message names what was pasted and what is wrong with it.
            ASSERT_EQ(m_messages.Count(), 1);
            EXPECT_EQ(m_messages.messages[0].id, 30045);
            EXPECT_EQ(m_messages.messages[0].detail,
                      QString::fromUtf8("クリップボードのオブジェクト\n") + QString::fromUtf8(c.cause) + "\n");
        } else {
            EXPECT_EQ(m_messages.Count(), 0);
        }
    }
}

// The file is held to what the editor writes for its records before more than the records
// is read: their picture streams within the picture budget, each no longer than any the
// editor writes. A file past that pastes nothing and names itself and the cause; a file of
// gigabytes (here with a hole) is refused by its size without being read.
TEST_F(ObjectFile, AFileIsHeldToItsRecordsAndThePictureBudget)
{
    struct LimitGuard {
        ~LimitGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } guard;
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    const int c = ImageNode(300, 200, 8, 6);
    const int d = ImageNode(400, 200, 6, 4);
    Select({a, c, d});
    ASSERT_TRUE(WriteObjectFile(theApp, 3));
    const QByteArray whole = FileBytes();
    const qint64 records = 4 + 3 * qint64{sizeof(ObjectRecord)};
    const qint64 streamAt = records + 4;
    struct Case {
        const char* what;
        qint64 budget;
        qint64 size;         // the file's, a hole after what is written
        uint32_t length;     // the stream's length, 0: as written
        int pasted;
        const char* cause;   // the detail's second line; none: no message
    };
    const qint64 kMiB = 1024 * 1024;
    const Case cases[] = {
        {"at the bound", 1 * kMiB, records + 8 + 1 * kMiB, 0, 3, nullptr},
        {"one byte past the bound", 1 * kMiB, records + 8 + 1 * kMiB + 1, 0, 0,
         "データが 2 MB あり、貼り付けられるデータの上限 1 MB を超えます"},
        {"gigabytes", DOCUMENT_PICTURE_BUDGET, qint64{3} << 30, 0, 0,
         "データが 3072 MB あり、貼り付けられるデータの上限 272 MB を超えます"},
        {"a stream longer than any picture", DOCUMENT_PICTURE_BUDGET, streamAt + LARGEST_PICTURE_STREAM + 1,
         static_cast<uint32_t>(LARGEST_PICTURE_STREAM + 1), 0,
         "画像のデータが 137 MB あり、1 つの画像の上限 136 MB を超えます"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        QByteArray bytes = whole;
        if (k.length)
            qToBigEndian(k.length, bytes.data() + records);
        WriteFileBytes(bytes);
        ASSERT_TRUE(QFile::resize(GetCopyTempPath(TRUE), k.size));
        PictureBudget::s_nLimit = k.budget;
        m_messages.messages.clear();
        const int before = theApp.ObjectCount();
        EXPECT_EQ(Paste(10, 10), k.pasted);
        EXPECT_EQ(theApp.ObjectCount(), before + k.pasted);
        if (!k.cause) {
            EXPECT_EQ(m_messages.Count(), 0);
            continue;
        }
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30013);
        EXPECT_EQ(m_messages.messages[0].detail,
                  QString::fromUtf8("クリップボードのオブジェクト\n") + QString::fromUtf8(k.cause) + "\n");
    }
}

TEST_F(ObjectFile, APasteBeyondTheTableIsRefusedWhole)
{
    const int a = AddBlankNode(SHAPE_RECT, 100, 100, 20, 20);
    const int b = AddBlankNode(SHAPE_RECT, 200, 100, 20, 20);
    Select({a, b});
    ASSERT_TRUE(WriteObjectFile(theApp, 2));
    theApp.m_docHeader.nObjectCount = MAX_OBJECTS - 1;
    EXPECT_EQ(Paste(10, 10), 0);
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(theApp.ObjectCount(), MAX_OBJECTS - 1);
}

TEST_F(ObjectFile, NoFileNoPaste)
{
    EXPECT_EQ(ReadObjectFile(theApp), 0);
    EXPECT_EQ(m_messages.Count(), 0);
}

} // namespace

namespace {

// A clipboard file that is there but cannot be read (here a folder in its place) pastes
// nothing and says what was pasted and why.
TEST_F(ObjectFile, AnUnreadableFileNamesThePasteAndTheCause)
{
    const QString path = GetCopyTempPath(FALSE);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(ReadObjectFile(theApp), 0);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30045);
    const QStringList lines = m_messages.messages[0].detail.split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QString::fromUtf8("クリップボードのオブジェクト"));
    EXPECT_FALSE(lines[1].isEmpty());
    EXPECT_EQ(theApp.ObjectCount(), 0);
    QDir(path).removeRecursively();
}

} // namespace
