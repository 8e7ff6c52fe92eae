/*
 * Runs an undo and redo history of images kept as files in a folder, checking its counts and the
 * files on disk. A test pushes small images, then calls Undo and Redo with a work buffer: a step
 * that succeeds overwrites the buffer with a stored image and keeps what it held for the opposite
 * direction. Plain images carry their step number in the red channel, so a restored buffer tells
 * which push it came from. A key colour selects PNG, whose exact pixels these comparisons need.
 */
#include "GazouTestSupport.h"
#include "TestSupport.h"

#include "imaging/GazouSnapshots.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace {

class GazouSnapshotsTest : public IsolatedTest {
protected:
    QString Folder(const QString& name)
    {
        QDir().mkpath(TempPath(name));
        return TempPath(name);
    }
    static QStringList Files(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files, QDir::Name);
    }
    // A plain image whose colour tells the step: red = step.
    static DibBuffer Step(int n) { return PlainDib(20, 10, RGB(n * 20, 0, 0)); }
    // Red sits in bits 16 to 23 of a buffer pixel: step 7 is stored as 140, and 140 / 20 gives 7
    // again. Steps up to 12 fit the byte (240); 13 would need 260.
    static int StepOf(const DibBuffer& dib) { return static_cast<int>((dib.Pixel(0, 0) >> 16) & 0xFF) / 20; }
    static constexpr COLORREF KEY = RGB(0, 255, 0); // PNG snapshots: exact
};

TEST_F(GazouSnapshotsTest, TenPushesLeaveNineStepsAndDeleteTheOldest)
{
    GazouSnapshots snapshots(Folder("a"));
    // Steps 0 to 9 go in, one more than the nine that are kept, so step 0 goes.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(snapshots.Push(Step(i), KEY));
    EXPECT_EQ(snapshots.UndoCount(), 9);
    EXPECT_EQ(Files(TempPath("a")).size(), 9);
    DibBuffer work = Step(10);
    // The nine undos bring back 9 down to 1, each leaving a redo entry, so the tenth finds nothing
    // and nine can be redone.
    for (int expected = 9; expected >= 1; --expected) {
        ASSERT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Done);
        EXPECT_EQ(StepOf(work), expected);
    }
    EXPECT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Nothing);
    EXPECT_EQ(snapshots.RedoCount(), 9);
}

TEST_F(GazouSnapshotsTest, EveryLiveEntryKeepsAFileOfItsOwn)
{
    GazouSnapshots snapshots(Folder("b"));
    DibBuffer work = Step(0);
    // Fill the list, then mix undo, redo and pushes so that numbers come round again.
    for (int i = 1; i <= 11; ++i) {
        ASSERT_TRUE(snapshots.Push(work, KEY));
        work = Step(i % 12);
    }
    // From nine undo entries, a round goes to 7 undo and 2 redo, then 8 and 1, and the push ends
    // at 9 and 0.
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Done);
        ASSERT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Done);
        ASSERT_EQ(snapshots.Redo(work, KEY), GazouSnapshots::Step::Done);
        ASSERT_TRUE(snapshots.Push(work, KEY));
        QStringList live = snapshots.UndoPaths() + snapshots.RedoPaths();
        // The set drops duplicates, so equal sizes mean that no two entries share a path.
        EXPECT_EQ(std::set<QString>(live.begin(), live.end()).size(), static_cast<size_t>(live.size()));
        for (const QString& path : live)
            EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        EXPECT_EQ(Files(TempPath("b")).size(), live.size());
    }
    // Every entry still reads back.
    int steps = 0;
    // The loop would stop at a load failure too, so the count also proves that the files decode.
    while (snapshots.Undo(work, KEY) == GazouSnapshots::Step::Done)
        ++steps;
    EXPECT_EQ(steps, GazouSnapshots::MAX_ENTRIES);
}

TEST_F(GazouSnapshotsTest, APushAfterUndoDeletesTheRedoFiles)
{
    GazouSnapshots snapshots(Folder("c"));
    DibBuffer work = Step(1);
    ASSERT_TRUE(snapshots.Push(Step(0), KEY));
    ASSERT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Done);
    ASSERT_EQ(snapshots.RedoCount(), 1);
    const QString redo = snapshots.RedoPaths().front();
    EXPECT_TRUE(QFileInfo(redo).fileName().startsWith(QStringLiteral("REDO")));
    ASSERT_TRUE(snapshots.Push(work, KEY));
    EXPECT_EQ(snapshots.RedoCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(redo));
}

TEST_F(GazouSnapshotsTest, FormatFollowsTheKeyColour)
{
    GazouSnapshots snapshots(Folder("d"));
    DibBuffer work = GradedDib(30, 20);
    ASSERT_TRUE(snapshots.Push(work, CLR_NONE_VALUE));
    ASSERT_TRUE(snapshots.Push(work, KEY));
    EXPECT_TRUE(snapshots.UndoPaths()[0].endsWith(QStringLiteral(".jpeg")));
    EXPECT_TRUE(snapshots.UndoPaths()[1].endsWith(QStringLiteral(".png")));
    DibBuffer restored = Step(3);
    // Undo takes the newest entry, the PNG; the lossy JPEG below it could not be compared exactly.
    ASSERT_EQ(snapshots.Undo(restored, KEY), GazouSnapshots::Step::Done);
    EXPECT_TRUE(SamePixels(restored, work)); // PNG: exact
}

TEST_F(GazouSnapshotsTest, TheKeyColouredPixelsComeBackAsTheKeyAndTheRestAsTheyWere)
{
    // A picture with a key colour other than white, some of its pixels of that colour
    // (those the canvas leaves transparent), one of them white.
    GazouSnapshots snapshots(Folder("k"));
    DibBuffer work = GradedDib(30, 20);
    // x from 4 to 11 makes eight key pixels. The gradient adds none: its green reaches 242 at
    // most, in row 19.
    for (int x = 4; x < 12; ++x)
        work.SetPixel(x, 5, PixelOf(KEY));
    work.SetPixel(20, 15, PixelOf(RGB(255, 255, 255)));
    ASSERT_TRUE(snapshots.Push(work, KEY));
    DibBuffer restored = Step(3);
    ASSERT_EQ(snapshots.Undo(restored, KEY), GazouSnapshots::Step::Done);
    EXPECT_TRUE(SamePixels(restored, work));
    EXPECT_EQ(CountPixels(restored, KEY), 8);
    // Through a redo and an undo again, as exact.
    ASSERT_EQ(snapshots.Redo(restored, KEY), GazouSnapshots::Step::Done);
    EXPECT_EQ(StepOf(restored), 3);
    ASSERT_EQ(snapshots.Undo(restored, KEY), GazouSnapshots::Step::Done);
    EXPECT_TRUE(SamePixels(restored, work));
}

TEST_F(GazouSnapshotsTest, ADamagedSnapshotIsDroppedAndTheImageKept)
{
    GazouSnapshots snapshots(Folder("e"));
    ASSERT_TRUE(snapshots.Push(Step(1), KEY));
    ASSERT_TRUE(snapshots.Push(Step(2), KEY));
    QFile damaged(snapshots.UndoPaths().last());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not an image");
    damaged.close();
    DibBuffer work = Step(5);
    // Undo tries the damaged newest entry, drops it and leaves no redo entry, so the next call
    // reaches step 1.
    EXPECT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::LoadFailed);
    EXPECT_EQ(StepOf(work), 5);
    EXPECT_EQ(snapshots.UndoCount(), 1);
    EXPECT_EQ(snapshots.RedoCount(), 0);
    ASSERT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::Done);
    EXPECT_EQ(StepOf(work), 1);
}

TEST_F(GazouSnapshotsTest, NoStepWhenTheCurrentImageCannotBeSaved)
{
    GazouSnapshots snapshots(Folder("f"));
    ASSERT_TRUE(snapshots.Push(Step(1), KEY));
    snapshots.SetFolder(TempPath("missing/folder"));
    DibBuffer work = Step(4);
    // Undo must save the current image for a redo; when that fails, the buffer and the entry stay
    // as they were.
    EXPECT_EQ(snapshots.Undo(work, KEY), GazouSnapshots::Step::SaveFailed);
    EXPECT_EQ(StepOf(work), 4);
    EXPECT_EQ(snapshots.UndoCount(), 1);
    EXPECT_FALSE(snapshots.Push(work, KEY));
}

TEST_F(GazouSnapshotsTest, TwoDialogsAtOnceKeepTheirOwnFiles)
{
    GazouSnapshots first(Folder("one")), second(Folder("two"));
    ASSERT_TRUE(first.Push(Step(1), KEY));
    ASSERT_TRUE(second.Push(Step(7), KEY));
    second.DeleteAll();
    DibBuffer work = Step(2);
    ASSERT_EQ(first.Undo(work, KEY), GazouSnapshots::Step::Done);
    EXPECT_EQ(StepOf(work), 1);
    // After the undo the folder holds a redo file, so DeleteAll must clear redo entries too.
    first.DeleteAll();
    EXPECT_TRUE(Files(TempPath("one")).isEmpty());
}

} // namespace
