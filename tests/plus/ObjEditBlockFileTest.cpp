// The editor's block menu: preset blocks, block files saved and loaded.
#include "PlusFileHooks.h"
#include "PlusTestSupport.h"

#include "plus/ObjEditFigure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// A figure that counts the refreshes the dialog would make.
class CountingFigure : public CObjEditFigure {
public:
    // The three counters only go up, so a test can check that a command asked for a refresh
    // without any window being there.
    void UpdatePointCount() override { ++pointCounts; }
    void UpdateSelectionInfo() override { ++selectionInfos; }
    void RedrawCanvas() override { ++redraws; }
    int pointCounts = 0;
    int selectionInfos = 0;
    int redraws = 0;
};

// The five ids run without a gap, and OtherCommandsAreNotTheBlockMenus probes 723 and 729, the
// neighbours on either side. A new id at either end has to move those probes.
constexpr int CMD_SAVE = 724;
constexpr int CMD_FROM_FILE = 725;
constexpr int CMD_MINIMAL = 726;
constexpr int CMD_SQUARE = 727;
constexpr int CMD_ELLIPSE = 728;

// Fills the figure with n points: blocks of nBlockSize points (a multiple of 3, at
// least 6) and, for a remainder, loose points after them.
void FillPoints(CObjEditFigure& f, int n, int nBlockSize = 6)
{
    // Only the count is reset: selection, main point and undo steps stay as they were, which the
    // tests that fill a figure twice rely on.
    f.m_nPoints = 0;
    // With n = 226 and nBlockSize = 225 this runs once and leaves one loose point.
    while (f.m_nPoints + nBlockSize <= n) {
        // The start shifts with the index, so neighbouring blocks differ; the modulo keeps x + 5
        // at 904 at most, inside the three-digit grid.
        const POINT start{f.m_nPoints % 900, 10};
        f.m_ptPoints[f.m_nPoints++] = start;
        // Four of the points are copies of the start, so nBlockSize - 4 remain for the inside: 2
        // for a block of 6. Their y of 20 never equals the start's 10, so the block cannot close
        // early.
        for (int i = 0; i < nBlockSize - 4; ++i)
            f.m_ptPoints[f.m_nPoints++] = {start.x + 1 + i % 5, 20};
        // A block ends with three copies of its start: the end of the last segment and two more
        // that mark the closing.
        for (int i = 0; i < 3; ++i)
            f.m_ptPoints[f.m_nPoints++] = start;
    }
    while (f.m_nPoints < n)
        f.m_ptPoints[f.m_nPoints++] = {1, 2};
}

// The figure starts empty for each test. m_files stands for the file dialog: it hands out the
// queued answers one by one, records each request in asked, and counts as cancelled when no answer
// is left.
class BlockFileTest : public PlusLibraryTest {
protected:
    // Loads a block file through command 725.
    void LoadThroughMenu(const QByteArray& bytes)
    {
        // The answer has to be queued before the command runs. The TRUE expected below only means
        // that the id was handled; a refused file gives it too, so callers must check the figure
        // and the messages.
        m_files.answers.push_back({WriteFile("in.block", bytes)});
        EXPECT_TRUE(m_fig.RunBlockFileCommand(CMD_FROM_FILE));
    }
    CountingFigure m_fig;
    PlusFileAnswers m_files;
};

TEST_F(BlockFileTest, TheSquareMakesTheRoundTripIn93Bytes)
{
    // 15 points are the start, four segments of three points and the two closing copies: 1 + 12 +
    // 2.
    ASSERT_TRUE(m_fig.RunBlockFileCommand(CMD_SQUARE));
    ASSERT_EQ(m_fig.m_nPoints, 15);
    const std::vector<POINT> square(m_fig.m_ptPoints, m_fig.m_ptPoints + 15);
    // Saving works on m_nSelBlock, so the block is named here by hand.
    m_fig.m_nSelBlock = 0;

    const QString path = TempPath("square.block");
    m_files.answers.push_back({path});
    ASSERT_TRUE(m_fig.RunBlockFileCommand(CMD_SAVE));
    const QByteArray bytes = ReadFile(path);
    // Three digits for the count and three for each coordinate: 3 + 15 * 2 * 3 = 93, with no
    // separators.
    EXPECT_EQ(bytes.size(), 93);
    // Read in threes: 015 points, then (100,100), (110,100), (190,100) and (200,100).
    EXPECT_TRUE(bytes.startsWith("015100100110100190100200100"));
    EXPECT_TRUE(m_messages.Has(30069));
    ASSERT_EQ(m_files.asked.size(), 1u);
    EXPECT_TRUE(m_files.asked[0].bSave);
    EXPECT_EQ(m_files.asked[0].strInitialName, QStringLiteral("無題"));
    EXPECT_EQ(m_files.asked[0].strTitle, QStringLiteral("保存するファイルを指定"));
    EXPECT_EQ(m_files.asked[0].strDefaultExt, QStringLiteral("block"));

    // A second, empty figure makes the loaded points start at index 0, so they can be compared
    // with the saved ones directly.
    CountingFigure empty;
    m_files.answers.push_back({path});
    // LoadBlockFile returns the number of points it added, and 0 when it added none.
    EXPECT_EQ(empty.LoadBlockFile(), 15);
    EXPECT_EQ(std::vector<POINT>(empty.m_ptPoints, empty.m_ptPoints + empty.m_nPoints), square);
}

TEST_F(BlockFileTest, TheEllipseAndTheMinimalBlockAreTheTablesPoints)
{
    m_fig.RunBlockFileCommand(CMD_MINIMAL);
    m_fig.RunBlockFileCommand(CMD_ELLIPSE);
    // The minimal block takes indices 0 to 5 and the ellipse 6 to 20, so 6 and 20 are the
    // ellipse's start and its last closing copy.
    ASSERT_EQ(m_fig.m_nPoints, 21);
    EXPECT_EQ(m_fig.m_ptPoints[1], (POINT{300, 200}));
    EXPECT_EQ(m_fig.m_ptPoints[6], (POINT{100, 200}));
    EXPECT_EQ(m_fig.m_ptPoints[10], (POINT{250, 50}));
    EXPECT_EQ(m_fig.m_ptPoints[20], (POINT{100, 200}));
    EXPECT_EQ(m_fig.CountBlocks(), 2);
}

TEST_F(BlockFileTest, ASquareFitsIn225PointsButNotIn226)
{
    // One single block of 225 points keeps the block count far from 30, so that only the point
    // limit can decide: 225 + 15 = 240 still fits.
    FillPoints(m_fig, 225, 225);
    m_fig.RunBlockFileCommand(CMD_SQUARE);
    EXPECT_EQ(m_fig.m_nPoints, 240);
    EXPECT_EQ(m_messages.Count(), 0);

    FillPoints(m_fig, 226, 225);
    // The square added above has already left its undo step, so the refused one is compared with
    // this count and not with 0.
    const int undoSteps = m_fig.m_nUndoSteps;
    m_fig.m_abSelected[3] = TRUE;
    m_fig.m_nMainPoint = 3;
    m_fig.RunBlockFileCommand(CMD_SQUARE);
    EXPECT_EQ(m_fig.m_nPoints, 226);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30073);
    // 226 + 15 = 241. The detail gives the total the figure would have reached, not its present
    // count.
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("241 >= 240(max)\n"));
    // A refused block leaves the selection and the undo stack alone.
    EXPECT_EQ(m_fig.m_nMainPoint, 3);
    EXPECT_EQ(m_fig.m_nUndoSteps, undoSteps);
}

TEST_F(BlockFileTest, AfterTheMinimalBlockOnTwelvePointsPoint13IsTheMainPoint)
{
    FillPoints(m_fig, 12);
    m_fig.m_abSelected[0] = TRUE;
    m_fig.m_nMainPoint = 0;
    m_fig.RunBlockFileCommand(CMD_MINIMAL);
    EXPECT_EQ(m_fig.m_nPoints, 18);
    // The new block starts at index 12, yet the main point is the one after its start: old count +
    // 1.
    EXPECT_EQ(m_fig.m_nMainPoint, 13);
    EXPECT_TRUE(m_fig.m_abSelected[13]);
    EXPECT_FALSE(m_fig.m_abSelected[0]);
    EXPECT_EQ(m_fig.m_nUndoSteps, 1);
    // At least one refresh is required; how many a command makes is left open.
    EXPECT_GE(m_fig.pointCounts, 1);
    EXPECT_GE(m_fig.redraws, 1);
}

TEST_F(BlockFileTest, ABlockFromAFileIsSelectedAsAPresetIs)
{
    FillPoints(m_fig, 12);
    LoadThroughMenu("006500500600600400600500500500500500500");
    EXPECT_EQ(m_fig.m_nPoints, 18);
    EXPECT_EQ(m_fig.m_nMainPoint, 13);
    // The file holds the start (500,500) first, so index 13 is its second point, as with a preset.
    EXPECT_EQ(m_fig.m_ptPoints[13], (POINT{600, 600}));
    ASSERT_EQ(m_files.asked.size(), 1u);
    EXPECT_EQ(m_files.asked[0].strTitle, QStringLiteral("ファイルを指定"));
    EXPECT_FALSE(m_files.asked[0].bSave);
}

TEST_F(BlockFileTest, ACountOf000AppendsNothingButClearsTheSelectionAndRecordsAStep)
{
    FillPoints(m_fig, 6);
    m_fig.m_abSelected[2] = TRUE;
    m_fig.m_nMainPoint = 2;
    // A count of 000 is no error: it goes through the same steps as a real block, only with no
    // points to append.
    LoadThroughMenu("000");
    EXPECT_EQ(m_fig.m_nPoints, 6);
    EXPECT_EQ(m_fig.m_nMainPoint, -1);
    EXPECT_FALSE(m_fig.m_abSelected[2]);
    EXPECT_FALSE(m_fig.m_abSelected[1]);
    EXPECT_EQ(m_fig.m_nUndoSteps, 1);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(BlockFileTest, BadBlockFilesAreRefusedAndChangeNothing)
{
    // The ids tell the stages apart: 30080 for a count that cannot be a block's, 30073 for too
    // many points, 30079 for points that do not form one closed block after another. "243" has no
    // points at all and still gives 30073, so the count is judged first.
    const struct {
        const char* what;
        QByteArray bytes;
        int message;
    } cases[] = {
        {"negative count", "-06500500600600400600500500500500500500", 30080},
        {"count of 3", "003500500500500500500", 30080},
        {"count of 5", "005500500600600400600500500500500", 30080},
        {"count no multiple of 3", "007500500600600400600500500500500500500500500", 30080},
        {"last three points differ", "006500500600600400600500500500500400400", 30079},
        {"no closing at the start point", "006500500600600400600400600400600400600", 30079},
        {"a block and loose points", "009500500600600400600500500500500500500001001002002003003", 30079},
        {"count past 240", "243", 30073},
        {"text cut off inside the points", "006500500600", 30079},
    };
    // Filled once for all cases, so points added by one refused file would also show in the cases
    // after it.
    FillPoints(m_fig, 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.messages.clear();
        // Set again for each case, so that a refusal which cleared the selection would be noticed.
        m_fig.m_abSelected[1] = TRUE;
        m_fig.m_nMainPoint = 1;
        LoadThroughMenu(c.bytes);
        EXPECT_EQ(m_fig.m_nPoints, 6);
        EXPECT_EQ(m_fig.m_nMainPoint, 1);
        EXPECT_EQ(m_fig.m_nUndoSteps, 0);
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, c.message);
    }
}

TEST_F(BlockFileTest, LoadedPointsAreTakenIntoTheGrid)
{
    // "-05" reads minus five: the point stays on the grid.
    LoadThroughMenu("006-05500600600400600-05500-05500-05500");
    ASSERT_EQ(m_fig.m_nPoints, 6);
    // All four copies of the start are limited from -5 to 0 alike, so the block is still closed
    // and counts as one.
    EXPECT_EQ(m_fig.m_ptPoints[0], (POINT{0, 500}));
    EXPECT_EQ(m_fig.CountBlocks(), 1);
}

TEST_F(BlockFileTest, AFileLongerThanAFullBlockIsReadOnlyAsFarAsOne)
{
    // A valid block, then a megabyte of digits that are never read.
    LoadThroughMenu("006500500600600400600500500500500500500" + QByteArray(1 << 20, '7'));
    // The count of 6 decides how much is used: 3 + 6 * 6 = 39 characters. Even a block of 240
    // points needs only 3 + 240 * 6 = 1443.
    EXPECT_EQ(m_fig.m_nPoints, 6);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(BlockFileTest, MissingAndUnreadableFilesAddNothing)
{
    m_files.answers.push_back({TempPath("missing.block")});
    EXPECT_EQ(m_fig.LoadBlockFile(), 0);
    // A path that does not exist is passed over silently, unlike one that exists but cannot be
    // opened, which gives 30026 below.
    EXPECT_EQ(m_messages.Count(), 0);

    // A folder named like a block file exists but opens as no file.
    const QString path = TempPath("folder.block");
    QDir().mkpath(path);
    m_files.answers.push_back({path});
    EXPECT_EQ(m_fig.LoadBlockFile(), 0);
    EXPECT_TRUE(m_messages.Has(30026));
    EXPECT_EQ(m_fig.m_nPoints, 0);
    // Cancelling the dialog adds nothing either.
    EXPECT_EQ(m_fig.LoadBlockFile(), 0);
}

TEST_F(BlockFileTest, WithThirtyBlocksEveryAddCommandSays30326)
{
    // 180 points leave room for 60 more, so only the limit of thirty blocks can refuse these
    // commands.
    FillPoints(m_fig, 180);
    ASSERT_EQ(m_fig.CountBlocks(), 30);
    for (int id : {CMD_MINIMAL, CMD_SQUARE, CMD_ELLIPSE, CMD_FROM_FILE}) {
        SCOPED_TRACE(id);
        m_messages.messages.clear();
        EXPECT_TRUE(m_fig.RunBlockFileCommand(id));
        ASSERT_EQ(m_messages.Count(), 1);
        EXPECT_EQ(m_messages.messages[0].id, 30326);
    }
    EXPECT_EQ(m_fig.m_nPoints, 180);
    // Loading is refused before the file dialog is opened.
    EXPECT_TRUE(m_files.asked.empty());
    EXPECT_EQ(m_fig.m_nUndoSteps, 0);
}

TEST_F(BlockFileTest, AFileOfTwoBlocksIsRefusedWhenItWouldPassThirtyBlocks)
{
    // 29 blocks still let the dialog open. The file's two blocks would make 31, although 174 + 12
    // = 186 points would fit, so this check needs the file's contents.
    FillPoints(m_fig, 174);
    ASSERT_EQ(m_fig.CountBlocks(), 29);
    LoadThroughMenu("012500500600600400600500500500500500500100100200200150200100100100100100100");
    EXPECT_TRUE(m_messages.Has(30326));
    EXPECT_EQ(m_fig.m_nPoints, 174);
}

TEST_F(BlockFileTest, SavingWithoutASelectedBlockDoesNothing)
{
    m_fig.RunBlockFileCommand(CMD_SQUARE);
    const QString path = WriteFile("keep.block", "precious");
    m_fig.m_nSelBlock = -1;
    // Queued although no dialog is expected: if one were opened, it would get this path and the
    // old contents would be lost.
    m_files.answers.push_back({path});
    EXPECT_TRUE(m_fig.RunBlockFileCommand(CMD_SAVE));
    EXPECT_EQ(ReadFile(path), QByteArray("precious"));
    EXPECT_TRUE(m_files.asked.empty());
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(BlockFileTest, SavedPointsAreWrittenWithinTheGrid)
{
    m_fig.RunBlockFileCommand(CMD_MINIMAL);
    // A turned block can reach past the grid: each field keeps three digits.
    for (int i = 0; i < 6; ++i)
        m_fig.m_ptPoints[i] = i == 1 ? POINT{1200, -30} : POINT{5, 1000};
    m_fig.m_nSelBlock = 0;
    // Each coordinate is limited to 0..999: 1200 and 1000 become 999, -30 becomes 000, and 5 is
    // padded to 005.
    EXPECT_EQ(m_fig.SelectedBlockText(), QByteArray("006005999999000005999005999005999005999"));
}

TEST_F(BlockFileTest, AnExistingFileIsOverwrittenOnlyOnYes)
{
    m_fig.RunBlockFileCommand(CMD_MINIMAL);
    m_fig.m_nSelBlock = 0;
    const QString path = WriteFile("old.block", "old");
    // Message 30056 asks whether to overwrite. On No the file is left alone and the success
    // message 30069 must not appear.
    m_messages.answerFor[30056] = IDNO;
    m_files.answers.push_back({path});
    m_fig.SaveBlockFile();
    EXPECT_EQ(ReadFile(path), QByteArray("old"));
    EXPECT_FALSE(m_messages.Has(30069));

    m_messages.answerFor[30056] = IDYES;
    // Each request uses up one answer, so the path is queued again.
    m_files.answers.push_back({path});
    m_fig.SaveBlockFile();
    EXPECT_EQ(ReadFile(path).size(), 39);
    EXPECT_TRUE(m_messages.Has(30069));
}

TEST_F(BlockFileTest, AnUnwritableFolderGives30303AndNever30069)
{
    m_fig.RunBlockFileCommand(CMD_MINIMAL);
    m_fig.m_nSelBlock = 0;
    // A file stands where the folder would be: no user can write there.
    const QString folder = WriteFile("not-a-folder", "x");
    // The parent of this path is a plain file, so opening it for writing fails whatever rights the
    // user has.
    m_files.answers.push_back({folder + "/a.block"});
    m_fig.SaveBlockFile();
    EXPECT_TRUE(m_messages.Has(30303));
    EXPECT_FALSE(m_messages.Has(30069));
    EXPECT_FALSE(QFileInfo::exists(folder + "/a.block"));
}

TEST_F(BlockFileTest, OtherCommandsAreNotTheBlockMenus)
{
    // FALSE tells the caller that the id belongs to someone else; the figure stays untouched.
    EXPECT_FALSE(m_fig.RunBlockFileCommand(723));
    EXPECT_FALSE(m_fig.RunBlockFileCommand(729));
    EXPECT_EQ(m_fig.m_nPoints, 0);
}

} // namespace
