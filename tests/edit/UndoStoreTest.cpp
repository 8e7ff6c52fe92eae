// Undo and redo by snapshot files, without a window: the lists, the files in the work
// folder, and the document after each step.
#include "../app/DocTestUtil.h"
#include "DocumentTest.h"

#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "edit/UndoStore.h"
#include "platform/FileCause.h"
#include "platform/PictureBudget.h"
#include "platform/WorkFiles.h"
#include "shapes/ArcSub.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <utility>

namespace {

// Offsets in the document data of the object records and of a record's picture slot.
constexpr int RECORDS_AT = 10 + static_cast<int>(sizeof(DocHeader)) + 4;
constexpr int PICTURE_SLOT_AT = static_cast<int>(offsetof(ObjectRecord, pPicture));

// While alive, files of this process cannot grow beyond a few hundred bytes: every
// snapshot fails to be written (even for root, who may write into any folder).
class SmallFileLimit {
public:
    SmallFileLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        small.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

class UndoStoreTest : public DocumentTest {
protected:
    // A document with what a snapshot must carry: a node with an arc hung on it, an image
    // node, plus objects, and a zoom, canvas and background of its own.
    void BuildDocument()
    {
        m_node = AddBlankNode(SHAPE_RECT, 300, 200, 100, 50);
        m_arc = AddFreeArc(ARC_STRAIGHT, {0, 0}, {600, 300});
        Rec(m_arc).anEndObjectId[0] = Rec(m_node).nId;
        Rec(m_arc).anEndPoint[0] = AUTO_END_POINT;
        m_image = AddBlankNode(SHAPE_IMAGE, 700, 300, 40, 30);
        QImage picture(8, 6, QImage::Format_RGB32);
        picture.fill(qRgb(200, 40, 10));
        Rec(m_image).pPicture = theApp.m_pictures.Add(Picture::FromImage(picture));
        for (int p = 0; p < 3; ++p) {
            std::snprintf(Plus(p).szName, sizeof Plus(p).szName, "plus %d", p);
            Plus(p).nPoints = 3;
            Plus(p).ptPoints[1] = {p, 10 * p};
        }
        theApp.m_docHeader.nPlusObjectCount = 3;
        theApp.m_docHeader.fZoom = 1.5f;
        theApp.m_docHeader.nCanvasWidth = 1200;
        theApp.m_docHeader.nCanvasHeight = 700;
        theApp.m_docHeader.crBk = RGB(10, 20, 30);
        theApp.m_docHeader.nMainSel = -1;
        theApp.m_arcSub.RecalcAllArcs();
    }

    // The document data as the document writer gives it. A picture slot holds a handle
    // into this run's picture table, which a read gives out afresh: it is compared as
    // "has a picture" only.
    static QByteArray DataBytes()
    {
        QByteArray bytes = doctest::WriteToBytes();
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
            const int at = RECORDS_AT + i * static_cast<int>(sizeof(ObjectRecord)) + PICTURE_SLOT_AT;
            if (bytes.mid(at, 4) != QByteArray(4, '\0'))
                bytes.replace(at, 4, QByteArray("\1\0\0\0", 4));
        }
        return bytes;
    }

    static QStringList SnapshotFiles()
    {
        return QDir(GetWorkFolder(QString())).entryList({"TQZ*"}, QDir::Files);
    }

    // Every entry in use names a file that is there, no other entry names anything, and
    // the work folder holds no snapshot besides.
    void ExpectListsOwnTheirFiles() const
    {
        EXPECT_LE(m_lists.m_nUndoCount + m_lists.m_nRedoCount, UndoLists::MAX_STEPS);
        const auto check = [](const auto& astr, int nCount) {
            for (int i = 0; i < static_cast<int>(astr.size()); ++i) {
                if (i < nCount)
                    EXPECT_TRUE(QFile::exists(astr[static_cast<size_t>(i)])) << i;
                else
                    EXPECT_TRUE(astr[static_cast<size_t>(i)].isEmpty()) << i;
            }
        };
        check(m_lists.m_astrUndo, m_lists.m_nUndoCount);
        check(m_lists.m_astrRedo, m_lists.m_nRedoCount);
        EXPECT_EQ(SnapshotFiles().size(), m_lists.m_nUndoCount + m_lists.m_nRedoCount);
    }

    BOOL Push() { return PushSnapshot(m_lists, theApp); }
    UndoStep Undo() { return RestoreSnapshot(m_lists, theApp, TRUE); }
    UndoStep Redo() { return RestoreSnapshot(m_lists, theApp, FALSE); }

    UndoLists m_lists;
    int m_node = -1;
    int m_arc = -1;
    int m_image = -1;
};

TEST_F(UndoStoreTest, TenChangesKeepNineStepsAndDeleteTheFirstSnapshot)
{
    BuildDocument();
    QString first;
    for (int k = 0; k < 10; ++k) {
        ASSERT_TRUE(Push());
        if (k == 0)
            first = m_lists.m_astrUndo[0];
        Rec(m_node).xCenter = 1000 + k;
    }
    EXPECT_EQ(m_lists.m_nUndoCount, 9);
    EXPECT_EQ(m_lists.m_nRedoCount, 0);
    EXPECT_FALSE(QFile::exists(first));
    ExpectListsOwnTheirFiles();

    // Nine steps back reach the state after the first change, and no further.
    for (int k = 0; k < 9; ++k)
        ASSERT_EQ(Undo(), UndoStep::Restored) << k;
    EXPECT_EQ(Rec(m_node).xCenter, 1000);
    EXPECT_EQ(Undo(), UndoStep::None);
    EXPECT_EQ(Rec(m_node).xCenter, 1000);
    EXPECT_EQ(m_lists.m_nRedoCount, 9);
    ExpectListsOwnTheirFiles();
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(UndoStoreTest, UndoThenRedoGivesBackTheSameDocumentData)
{
    BuildDocument();
    const QByteArray before = DataBytes();
    ASSERT_TRUE(Push());

    // A change of everything a snapshot holds: objects (the picture's among them), the
    // plus-object library, zoom, canvas and background.
    Rec(m_node).xCenter = 420;
    Rec(m_node).fillFace.crFill = RGB(1, 2, 3);
    theApp.ReleasePictures();
    theApp.m_docHeader.nObjectCount = 2;
    theApp.m_docHeader.nPlusObjectCount = 1;
    Plus(0).crPalette[2] = RGB(9, 9, 9);
    theApp.m_docHeader.fZoom = 0.5f;
    theApp.m_docHeader.nCanvasWidth = 800;
    theApp.m_docHeader.crBk = RGB(90, 90, 90);
    theApp.m_arcSub.RecalcAllArcs();
    const QByteArray changed = DataBytes();
    ASSERT_NE(changed, before);

    ASSERT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(DataBytes(), before);
    const Picture* picture = theApp.GetPicture(Rec(m_image).pPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Image().pixel(3, 3), qRgb(200, 40, 10));
    EXPECT_EQ(m_lists.m_nUndoCount, 0);
    EXPECT_EQ(m_lists.m_nRedoCount, 1);

    ASSERT_EQ(Redo(), UndoStep::Restored);
    EXPECT_EQ(DataBytes(), changed);
    EXPECT_EQ(m_lists.m_nUndoCount, 1);
    EXPECT_EQ(m_lists.m_nRedoCount, 0);

    ASSERT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(DataBytes(), before);
    ExpectListsOwnTheirFiles();
    EXPECT_EQ(m_messages.Count(), 0);
}

// A snapshot holds the pictures it was written with: a step back to it finds them
// decoded, even when the document has let them go, and they go with its entry.
TEST_F(UndoStoreTest, AStepBringsBackTheVeryPicturesOfItsSnapshot)
{
    BuildDocument();
    const std::weak_ptr<Picture> original = theApp.m_pictures.Shared(Rec(m_image).pPicture);
    ASSERT_TRUE(Push());
    theApp.ReleasePictures();
    theApp.m_docHeader.nObjectCount = 2; // the image node goes
    ASSERT_FALSE(original.expired());

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Undo(), UndoStep::Restored);
        const std::shared_ptr<Picture> back = theApp.m_pictures.Shared(Rec(m_image).pPicture);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back, original.lock()) << round;
        EXPECT_EQ(back->Image().pixel(3, 3), qRgb(200, 40, 10));
        ASSERT_EQ(Redo(), UndoStep::Restored);
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 2);
    }
    ExpectListsOwnTheirFiles();
    theApp.ReleasePictures();
    ClearUndoLists(m_lists);
    EXPECT_TRUE(original.expired());
}

// Undo and redo, and a document read again, take the pictures the editor holds as they
// are: not one of their streams is asked what it claims (a claim may read a whole
// picture's tables), let alone decoded, after the document was read once.
TEST_F(UndoStoreTest, StepsAndReadsAgainAskNoStreamOfAPictureHeld)
{
    BuildDocument();
    const int second = AddBlankNode(SHAPE_IMAGE, 100, 100, 20, 20);
    QImage blue(5, 5, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 250));
    Rec(second).pPicture = theApp.m_pictures.Add(Picture::FromImage(blue, Picture::Format::Jpeg));
    // As the document opens: its pictures from their streams.
    const QByteArray file = doctest::WriteToBytes();
    theApp.ReleasePictures();
    ASSERT_TRUE(doctest::ReadFromBytes(file));
    const Picture* read = theApp.GetPicture(Rec(m_image).pPicture);
    ASSERT_NE(read, nullptr);
    ASSERT_FALSE(read->Image().isNull());

    const quint64 claims = PictureClaimsMade();
    ASSERT_TRUE(Push());
    Rec(m_node).xCenter = 420;
    ASSERT_TRUE(Push());
    theApp.m_pictures.Release(std::exchange(Rec(second).pPicture, 0));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Undo(), UndoStep::Restored);
        ASSERT_EQ(Undo(), UndoStep::Restored);
        ASSERT_EQ(Redo(), UndoStep::Restored);
        ASSERT_EQ(Redo(), UndoStep::Restored);
    }
    EXPECT_EQ(PictureClaimsMade(), claims) << "a step asked a picture's stream";
    ASSERT_EQ(Undo(), UndoStep::Restored);
    // The same document read again while its pictures are held (by the document shown and
    // its undo steps) finds them.
    const std::shared_ptr<Picture> held = theApp.m_pictures.Shared(Rec(m_image).pPicture);
    ASSERT_TRUE(doctest::ReadFromBytes(file));
    EXPECT_EQ(theApp.m_pictures.Shared(Rec(m_image).pPicture), held);
    EXPECT_EQ(PictureClaimsMade(), claims) << "a read asked the stream of a picture held";
    EXPECT_EQ(m_messages.Count(), 0);
}

// What each record's picture is: its stream, or empty for a record without one.
std::vector<QByteArray> PictureStreams()
{
    std::vector<QByteArray> streams;
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i) {
        const Picture* picture = theApp.GetPicture(theApp.m_pObjects[i].pPicture);
        streams.push_back(picture ? picture->Stream() : QByteArray());
    }
    return streams;
}

// Pictures held by several snapshots at once, and by a record of two: every step back
// past the edit that deleted one, and forward again, gives back the very document data
// and the pictures of each record.
TEST_F(UndoStoreTest, PicturesSharedBySeveralSnapshotsComeBackOnEveryStepPastTheirDeletion)
{
    BuildDocument();
    QImage blue(5, 7, QImage::Format_RGB32);
    blue.fill(qRgb(10, 40, 220));
    const int second = AddBlankNode(SHAPE_IMAGE, 200, 500, 30, 30);
    Rec(second).pPicture = theApp.m_pictures.Add(Picture::FromImage(blue));
    // A third record showing the first picture through a handle of its own.
    const int shared = AddBlankNode(SHAPE_IMAGE, 900, 100, 20, 20);
    Rec(shared).pPicture = theApp.m_pictures.Add(theApp.m_pictures.Shared(Rec(m_image).pPicture));

    const auto dropPicture = [](int i) {
        theApp.m_pictures.Release(Rec(i).pPicture);
        Rec(i).pPicture = 0;
        Rec(i).nShape = SHAPE_RECT;
    };
    // Each state before the next edit: moved, the blue picture deleted, moved, the first
    // picture deleted from both its records, moved.
    const std::vector<std::function<void()>> edits = {
        [&] { Rec(m_node).xCenter += 40; },
        [&] { dropPicture(second); },
        [&] { Rec(m_image).yCenter += 15; },
        [&] { dropPicture(m_image); dropPicture(shared); },
        [&] { Rec(m_node).yCenter -= 25; },
    };
    std::vector<QByteArray> data;
    std::vector<std::vector<QByteArray>> pictures;
    for (const auto& edit : edits) {
        data.push_back(DataBytes());
        pictures.push_back(PictureStreams());
        ASSERT_TRUE(Push());
        edit();
        theApp.m_arcSub.RecalcAllArcs();
    }
    data.push_back(DataBytes());
    pictures.push_back(PictureStreams());
    ASSERT_FALSE(pictures.front()[static_cast<size_t>(second)].isEmpty());
    ASSERT_EQ(pictures.front()[static_cast<size_t>(shared)], pictures.front()[static_cast<size_t>(m_image)]);

    for (int round = 0; round < 2; ++round) {
        for (int k = static_cast<int>(edits.size()) - 1; k >= 0; --k) {
            ASSERT_EQ(Undo(), UndoStep::Restored) << round << " " << k;
            EXPECT_EQ(DataBytes(), data[static_cast<size_t>(k)]) << round << " " << k;
            EXPECT_EQ(PictureStreams(), pictures[static_cast<size_t>(k)]) << round << " " << k;
        }
        const Picture* first = theApp.GetPicture(Rec(m_image).pPicture);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Image().pixel(7, 5), qRgb(200, 40, 10));
        EXPECT_EQ(theApp.m_pictures.Shared(Rec(shared).pPicture), theApp.m_pictures.Shared(Rec(m_image).pPicture));
        const Picture* other = theApp.GetPicture(Rec(second).pPicture);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->Image().pixel(4, 6), qRgb(10, 40, 220));
        for (size_t k = 1; k <= edits.size(); ++k) {
            ASSERT_EQ(Redo(), UndoStep::Restored) << round << " " << k;
            EXPECT_EQ(DataBytes(), data[k]) << round << " " << k;
            EXPECT_EQ(PictureStreams(), pictures[k]) << round << " " << k;
        }
    }
    ExpectListsOwnTheirFiles();
    EXPECT_EQ(m_messages.Count(), 0);
}

// Records showing one picture count it once against the picture budget when their
// snapshot is read back, as when a document is opened.
TEST_F(UndoStoreTest, ASnapshotCountsAPictureOfSeveralRecordsOnceAgainstTheBudget)
{
    struct BudgetGuard {
        ~BudgetGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } budgetGuard;
    BuildDocument();
    for (int k = 0; k < 3; ++k) {
        const int copy = AddBlankNode(SHAPE_IMAGE, 100 + 50 * k, 600, 20, 20);
        Rec(copy).pPicture = theApp.m_pictures.Add(theApp.m_pictures.Shared(Rec(m_image).pPicture));
    }
    const QByteArray before = DataBytes();
    const qint64 one = StoredPictureBytes(theApp.m_pictures.Shared(Rec(m_image).pPicture));
    ASSERT_TRUE(Push());
    theApp.ReleasePictures();
    theApp.m_docHeader.nObjectCount = 2;
    // Room for the one picture of 8 x 6 pixels with its stream, not for two.
    PictureBudget::s_nLimit = one + 10;
    ASSERT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(DataBytes(), before);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(UndoStoreTest, AfterAStepNothingIsSelectedAndOutlinesAreComputedAgain)
{
    BuildDocument();
    theApp.m_docHeader.nMainSel = m_node;
    Work(m_node).bSelected = TRUE;
    Work(m_arc).bSelected = TRUE;
    ASSERT_TRUE(Push());
    // Work records of the state shown now, and one slot beyond the objects in use.
    Rec(m_node).xCenter = 500;
    Work(m_node).nTextLines = 3;
    Rec(5).nKind = OBJ_NODE;

    ASSERT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
        EXPECT_FALSE(Work(i).bSelected) << i;
    EXPECT_EQ(Work(m_node).nTextLines, 0);
    EXPECT_EQ(Rec(5).nKind, 0);
    // The restored node's box at the restored zoom 1.5.
    EXPECT_EQ(Work(m_node).ptBox[0].x, 300);
    EXPECT_EQ(Work(m_node).ptBox[0].y, 225);
}

TEST_F(UndoStoreTest, AChangeAfterUndoDeletesEveryRedoFile)
{
    BuildDocument();
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Push());
        Rec(m_node).yCenter = 10 * k;
    }
    ASSERT_EQ(Undo(), UndoStep::Restored);
    ASSERT_EQ(Undo(), UndoStep::Restored);
    const QString redo0 = m_lists.m_astrRedo[0];
    const QString redo1 = m_lists.m_astrRedo[1];
    ASSERT_TRUE(QFile::exists(redo0));
    ASSERT_TRUE(QFile::exists(redo1));

    ASSERT_TRUE(Push());
    EXPECT_EQ(m_lists.m_nRedoCount, 0);
    EXPECT_EQ(m_lists.m_nUndoCount, 2);
    EXPECT_FALSE(QFile::exists(redo0));
    EXPECT_FALSE(QFile::exists(redo1));
    EXPECT_EQ(Redo(), UndoStep::None);
    ExpectListsOwnTheirFiles();
}

TEST_F(UndoStoreTest, CountsNeverExceedNineAndEveryFileBelongsToAnEntry)
{
    BuildDocument();
    // Changes (P), undos (U) and redos (R) in runs that hit both limits and both ends.
    const std::string steps = "PPPPPPPPPPPPUUURRRRPPUUUUUUUUUUUUURRRRRRRRRRRRPUUPPPPPPPPPPPPRUUUUUUUUUUURRPP";
    int value = 0;
    for (char c : steps) {
        if (c == 'P') {
            ASSERT_TRUE(Push());
            Rec(m_node).nHalfWidth = 10 + ++value;
        } else {
            const UndoStep step = c == 'U' ? Undo() : Redo();
            EXPECT_NE(step, UndoStep::Refused);
            EXPECT_NE(step, UndoStep::Dropped);
        }
        ASSERT_NO_FATAL_FAILURE(ExpectListsOwnTheirFiles()) << c;
    }
    EXPECT_EQ(m_messages.Count(), 0);

    ClearUndoLists(m_lists);
    EXPECT_EQ(m_lists.m_nUndoCount, 0);
    EXPECT_EQ(m_lists.m_nRedoCount, 0);
    EXPECT_TRUE(SnapshotFiles().isEmpty());
}

// The detail of a refused snapshot: the edit that could not be undone or redone, and the
// cause; never the work file.
QString RefusalDetail(const char* step, const QString& cause)
{
    return QString::fromUtf8(step) + "\n" + cause + "\n";
}

TEST_F(UndoStoreTest, AnUnusableSnapshotKeepsTheDocumentAndDropsItsEntry)
{
    struct Case {
        const char* name;
        std::function<void(const QString& path)> damage;
        int nMessage;
        QString cause;
    };
    const auto overwrite = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const auto cutAfter = [](const QString& path, qint64 size) { ASSERT_TRUE(QFile::resize(path, size)); };
    const QString cannotOpen = QString::fromUtf8("編集の記録を開けません: ");
    const QString damaged = QString::fromUtf8("編集の記録が壊れています");
    const QString cut = damaged + QString::fromUtf8("（途中で終わっています）");
    // The budget of the test below the snapshot's one picture of 8 x 6 pixels.
    struct BudgetGuard {
        ~BudgetGuard() { PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET; }
    } budgetGuard;
    const Case cases[] = {
        {"missing", [](const QString& path) { QFile::remove(path); }, 30045,
         cannotOpen + SystemCause(ENOENT)},
        {"a folder in its place", [](const QString& path) { QFile::remove(path); QDir().mkdir(path); }, 30045,
         cannotOpen + SystemCause(EISDIR)},
        {"not document data", [&](const QString& path) { overwrite(path, "PK\3\4 not a snapshot"); }, 30045, damaged},
        {"cut inside the records", [&](const QString& path) { cutAfter(path, RECORDS_AT + 100); }, 30045, cut},
        {"cut just after the records", [&](const QString& path) { cutAfter(path, RECORDS_AT + 3 * static_cast<qint64>(sizeof(ObjectRecord)) + 2); },
         30045, cut},
        {"cut inside the plus objects", [&](const QString& path) { cutAfter(path, QFileInfo(path).size() - 400); },
         30045, cut},
        {"a picture over the budget", [](const QString&) { PictureBudget::s_nLimit = 100; }, 30013,
         QString::fromUtf8("画像を展開すると 390 バイト になり、1 つの文書の上限 100 バイト を超えます")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(FreshDocument());
        BuildDocument();
        m_messages.messages.clear();
        ASSERT_TRUE(Push());
        Rec(m_node).xCenter = 77;
        theApp.m_docHeader.nMainSel = m_node;
        Work(m_node).bSelected = TRUE;
        const QByteArray shown = DataBytes();
        const QString path = m_lists.m_astrUndo[0];
        c.damage(path);

        EXPECT_EQ(Undo(), UndoStep::Dropped);
        PictureBudget::s_nLimit = DOCUMENT_PICTURE_BUDGET;
        QDir().rmdir(path);
        EXPECT_EQ(DataBytes(), shown);
        EXPECT_EQ(theApp.m_docHeader.nMainSel, m_node);
        EXPECT_TRUE(Work(m_node).bSelected);
        const Picture* picture = theApp.GetPicture(Rec(m_image).pPicture);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Image().pixel(0, 0), qRgb(200, 40, 10));
        EXPECT_EQ(m_lists.m_nUndoCount, 0);
        EXPECT_EQ(m_lists.m_nRedoCount, 0);
        ExpectListsOwnTheirFiles();
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.nMessage);
        EXPECT_EQ(m_messages.messages[0].detail, RefusalDetail("直前の編集をアンドゥできませんでした", c.cause))
            << m_messages.messages[0].detail.toStdString();
    }
}

// A redo step is told as such, and the undo steps before it stay.
TEST_F(UndoStoreTest, AnUnusableRedoSnapshotIsToldAsARedoStep)
{
    BuildDocument();
    ASSERT_TRUE(Push());
    Rec(m_node).xCenter = 1;
    ASSERT_TRUE(Push());
    Rec(m_node).xCenter = 2;
    ASSERT_EQ(Undo(), UndoStep::Restored);
    const QString redo = m_lists.m_astrRedo[0];
    ASSERT_TRUE(QFile::resize(redo, 5));

    EXPECT_EQ(Redo(), UndoStep::Dropped);
    EXPECT_EQ(Rec(m_node).xCenter, 1);
    EXPECT_EQ(m_lists.m_nUndoCount, 1);
    EXPECT_EQ(m_lists.m_nRedoCount, 0);
    ExpectListsOwnTheirFiles();
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30045);
    EXPECT_EQ(m_messages.messages[0].detail,
              RefusalDetail("アンドゥした編集をリドゥできませんでした", QString::fromUtf8("編集の記録が壊れています（途中で終わっています）")));
    EXPECT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(Rec(m_node).xCenter, 300);
}

TEST_F(UndoStoreTest, AStepWhoseCurrentStateCannotBeWrittenIsNotMade)
{
    BuildDocument();
    ASSERT_TRUE(Push());
    Rec(m_node).xCenter = 55;
    const QByteArray shown = DataBytes();
    const QString snapshot = m_lists.m_astrUndo[0];
    {
        SmallFileLimit limit;
        EXPECT_EQ(Undo(), UndoStep::Refused);
    }
    EXPECT_EQ(DataBytes(), shown);
    EXPECT_EQ(m_lists.m_nUndoCount, 1);
    EXPECT_EQ(m_lists.m_astrUndo[0], snapshot);
    EXPECT_EQ(m_lists.m_nRedoCount, 0);
    ExpectListsOwnTheirFiles();
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30018);
    EXPECT_TRUE(m_messages.messages[0].detail.startsWith(GetWorkFolder(QString()) + "/TQZ"));

    // Once files can be written again the step is made.
    EXPECT_EQ(Undo(), UndoStep::Restored);
    EXPECT_EQ(Rec(m_node).xCenter, 300);
}

TEST_F(UndoStoreTest, AFailedSnapshotLeavesNoFileAndIsReportedOnceUntilOneSucceeds)
{
    BuildDocument();
    ASSERT_TRUE(Push());
    ASSERT_EQ(Undo(), UndoStep::Restored);
    ASSERT_EQ(m_lists.m_nRedoCount, 1);
    const QString redo = m_lists.m_astrRedo[0];
    {
        SmallFileLimit limit;
        EXPECT_FALSE(Push());
        EXPECT_FALSE(Push());
    }
    // The lists are as they were (the redo step stays), and no empty file is left.
    EXPECT_EQ(m_lists.m_nUndoCount, 0);
    EXPECT_EQ(m_lists.m_nRedoCount, 1);
    ExpectListsOwnTheirFiles();
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30018);

    ASSERT_TRUE(Push());
    {
        SmallFileLimit limit;
        EXPECT_FALSE(Push());
    }
    EXPECT_EQ(m_messages.Count(), 2);
    EXPECT_EQ(m_lists.m_nUndoCount, 1);
    ExpectListsOwnTheirFiles();
    EXPECT_FALSE(QFile::exists(redo));
}

// The document data without its picture streams, which stay in memory with the file.
TEST_F(UndoStoreTest, SnapshotFileHoldsExactlyTheDocumentDataLessItsPictures)
{
    BuildDocument();
    const QString path = TakeSnapshot(theApp);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith("TQZ"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const uint32_t picture = std::exchange(Rec(m_image).pPicture, 0);
    EXPECT_EQ(f.readAll(), doctest::WriteToBytes());
    Rec(m_image).pPicture = picture;

    // Writing again discards what the file held.
    theApp.m_docHeader.nObjectCount = 1;
    theApp.m_docHeader.nPlusObjectCount = 0;
    ASSERT_TRUE(WriteSnapshotFile(theApp, path));
    EXPECT_EQ(QFileInfo(path).size(), doctest::WriteToBytes().size());
}

} // namespace
