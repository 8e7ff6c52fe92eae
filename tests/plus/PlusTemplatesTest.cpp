// The built-in templates: the tables themselves (codes, names, order, limits), the load
// into a new document, the look-up by code, the two import operations and the menu.

#include "PlusTestSupport.h"
#include "app/CorvinDoc.h"
#include "platform/Sjis.h"
#include "plus/PlusTemplates.h"
#include "plus/PlusText.h"

#include <QStringList>
#include <cstring>

namespace {

// Compares the built-in template tables with expected letters, counts and names, then follows the
// templates through loading, look-up, import and the menu. The arrays here are parallel: the same
// series number selects the letter, count, first library index and name list. Small helpers split
// a table entry into its parts, build the expected code and find the blocks of a point list. The
// tests start from an empty library and set the plus-object count directly when they need a nearly
// full one.
const char kLetters[PLUS_SERIES_COUNT] = {'P', 'C', 'A', 'F', 'X', 'S'};
const int kCounts[PLUS_SERIES_COUNT] = {28, 9, 14, 22, 4, 4};
// Running sums of the counts, for a load into an empty library: 0 + 28 = 28, 28 + 9 = 37, and so
// on to 77 + 4 = 81 templates in all. A changed count shifts the later entries.
const int kFirstIndex[PLUS_SERIES_COUNT] = {0, 28, 37, 51, 73, 77};

const QStringList kNames[PLUS_SERIES_COUNT] = {
    {"青色のリボン", "ピンクのリボン", "フィルム", "ギフトシール", "太陽", "高い山", "低い山",
     "ステンドグラス乱", "ステンドグラス角", "チェーン", "コイルリボン", "青色リボンの帯", "りんご",
     "危険縞模様", "立ち入り禁止", "札束", "虫眼鏡", "音符", "メロディー", "風船", "シャボン玉", "自動車",
     "自転車", "トランペット", "バイオリン", "太鼓", "赤ちょうちん", "金魚ねぶた"},
    {"赤色の炎", "バトル", "ハート1個", "ハート5個", "ハートリボン", "失恋ハート", "片思いハート", "友達",
     "握手"},
    {"緑色の蝶", "赤とんぼ", "カタツムリ", "ネコ", "ウマ", "ふくろう", "ツル", "青い鳥", "白鳥", "ヘビ",
     "カラス", "柴犬", "紅雀", "雁"},
    {"赤色のバラ", "赤色チューリップ", "赤色のダリア", "赤紫色の朝顔二つ", "紫色の朝顔", "桜枝付き",
     "桜の花びら", "ひまわり", "蔦紅葉", "緑色のツタ", "三つ葉クローバー", "四つ葉クローバー", "枯れ木",
     "広葉樹", "針葉樹", "松の木", "大きな木", "モミジ", "月桂樹", "すいか", "ぶどう", "枯れ葦"},
    {"HeavyInfantry", "LightInfantry", "BowInfantry", "Cavalry"},
    {"辺模様(十字架)", "辺模様(リボン)", "辺模様(ハート)", "辺模様(王冠)"},
};

struct Record {
    QString code;
    QString name;
    QByteArray digits;
};

// Cuts an entry such as "C03ハート1個,021..." into the code C03, the name up to the first comma and
// the digits after it. Positions are counted in UTF-8 bytes; this works because the code is three
// ASCII characters and a comma byte cannot occur inside a multi-byte character.
Record Split(const char* entry)
{
    const QByteArray text(entry);
    const qsizetype comma = text.indexOf(',');
    return {QString::fromUtf8(text.left(3)), QString::fromUtf8(text.mid(3, comma - 3)), text.mid(comma + 1)};
}

// Entries count from 0 but codes from 1, padded to two digits: series 1, entry 2 gives C03.
QString Code(int series, int k)
{
    return QString("%1%2").arg(kLetters[series]).arg(k + 1, 2, 10, QChar('0'));
}

// Block starts of a point list, found the way the drawing code finds block ends.
std::vector<int> BlockStarts(const PlusObject& plus, bool* complete)
{
    // A start is stored only once its block is closed, so an unclosed last block is missing from
    // the result. The complete flag needs both of its conditions: one or two stray points after
    // the last block are never visited by the loop and leave inBlock at 0, but then start differs
    // from nPoints.
    std::vector<int> starts;
    int start = 0, inBlock = 0;
    const POINT* p = plus.ptPoints;
    for (int i = 0; i < plus.nPoints - 2;) {
        // A block closes with three points equal to its first, on a triple boundary. The heart has
        // 21 points: the triple at 18 to 20 repeats point 0, so start and i both become 21.
        // Requiring three earlier points keeps a block's opening triple from closing it.
        if (i % 3 == 0 && inBlock >= 3 && p[i] == p[start] && p[i + 1] == p[start] && p[i + 2] == p[start]) {
            starts.push_back(start);
            start = i + 3;
            inBlock = 0;
            i += 3;
            continue;
        }
        ++inBlock;
        ++i;
    }
    *complete = inBlock == 0 && start == plus.nPoints;
    return starts;
}

} // namespace

class PlusTemplatesTest : public PlusLibraryTest {};

TEST_F(PlusTemplatesTest, TablesHoldTheSeriesInOrderWithTheirCodesAndNames)
{
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        ASSERT_EQ(PlusTemplateCount(s), kCounts[s]) << kLetters[s];
        const char* const* table = PlusTemplateTable(s);
        // The tables end with an empty string, which is not part of the count.
        EXPECT_STREQ(table[kCounts[s]], "") << "end entry of " << kLetters[s];
        for (int k = 0; k < kCounts[s]; ++k) {
            const Record r = Split(table[k]);
            EXPECT_EQ(r.code, Code(s, k));
            EXPECT_EQ(r.name, kNames[s][k]) << r.code.toStdString();
            const QByteArray sjis = Sjis::FromUnicode(r.name);
            EXPECT_LE(sjis.size(), 16) << r.code.toStdString();
            // The second byte of a Shift-JIS character is 0x40 or higher, so a '?' (0x3F) found
            // here is a real question mark and not half of a character.
            EXPECT_FALSE(sjis.contains('?')) << r.code.toStdString();
        }
    }
    EXPECT_EQ(PlusTemplateTable(-1), nullptr);
    EXPECT_EQ(PlusTemplateTable(6), nullptr);
}

TEST_F(PlusTemplatesTest, HeartRecordIsTheShippedOne)
{
    EXPECT_EQ(QByteArray(g_strPlusTemplatesC[2]), "C03ハート1個," + QByteArray(kHeartDigits));
}

TEST_F(PlusTemplatesTest, EveryTemplateIsCompleteAndWithinTheLimits)
{
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        for (int k = 0; k < kCounts[s]; ++k) {
            const Record r = Split(PlusTemplateTable(s)[k]);
            const std::string code = r.code.toStdString();
            const int n = r.digits.left(3).toInt();
            // The record is three count digits, six digits per point and 93 more for palette and
            // colours. The heart, with 21 points, has 96 + 126 = 222.
            EXPECT_EQ(r.digits.size(), 96 + 6 * n) << code; // palette and colours present
            for (char c : r.digits)
                ASSERT_TRUE(c >= '0' && c <= '9') << code;
            EXPECT_EQ(n % 3, 0) << code;
            EXPECT_LE(n, MAX_PLUS_POINTS) << code;

            // Resetting the count makes each template land in slot 0, so the library limit is not
            // reached over the 81 rounds.
            theApp.m_docHeader.nPlusObjectCount = 0;
            ASSERT_TRUE(AddPlusObjectFromText(nullptr, r.name, n, r.digits.mid(3))) << code;
            EXPECT_TRUE(m_messages.messages.empty()) << code; // never the repair question
            const PlusObject& plus = Plus(0);

            bool complete = false;
            const std::vector<int> blocks = BlockStarts(plus, &complete);
            EXPECT_TRUE(complete) << code << ": the last block ends with a closing triple";
            EXPECT_GE(blocks.size(), 1u) << code;
            EXPECT_LE(blocks.size(), size_t(MAX_PLUS_BLOCKS)) << code;
            // Palette value 0 counts as not filled; a template needs at least one block with
            // another value.
            int filled = 0;
            for (size_t b = 0; b < blocks.size(); ++b) {
                EXPECT_GE(plus.anBlockPalette[b], 0) << code;
                EXPECT_LE(plus.anBlockPalette[b], 7) << code;
                filled += plus.anBlockPalette[b] != 0;
            }
            EXPECT_GE(filled, 1) << code;
            // Written back, the record gives its own digits again.
            EXPECT_EQ(PlusObjectToText(plus), r.digits) << code;
        }
    }
}

TEST_F(PlusTemplatesTest, NewDocumentHoldsAllTemplatesAtTheirIndices)
{
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    EXPECT_EQ(LoadBuiltInPlusObjects(), 81);
    ASSERT_EQ(PlusCount(), 81);
    EXPECT_TRUE(m_messages.messages.empty());
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        for (int k = 0; k < kCounts[s]; ++k) {
            const int index = kFirstIndex[s] + k;
            EXPECT_EQ(QByteArray(Plus(index).szName), Sjis::FromUnicode(kNames[s][k])) << index;
            EXPECT_EQ(FindPlusCode(Code(s, k)), index);
        }
    }
    // C03 is entry 2 of the series that starts at 28, so its index is 30.
    EXPECT_EQ(Plus(30).nPoints, 21); // C03, the heart
    EXPECT_EQ(Plus(30).anBlockPalette[0], 2);
}

TEST_F(PlusTemplatesTest, FindPlusCodeKnowsOnlyTheShippedCodes)
{
    const std::pair<const char*, int> cases[] = {
        {"P01", 0}, {"P28", 27}, {"C01", 28}, {"A01", 37}, {"F01", 51}, {"X01", 73}, {"S01", 77}, {"S04", 80},
        {"P29", -1}, {"C10", -1}, {"p01", -1}, {"Z01", -1}, {"", -1}, {"P0", -1},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(FindPlusCode(code), index) << code;
}

TEST_F(PlusTemplatesTest, LoadingStopsAtTheLibraryLimit)
{
    // From 90 there is room for ten, up to the limit of 100. The first ten templates, P01 to P10,
    // take slots 90 to 99, and the stop is reported once, not per template left out.
    theApp.m_docHeader.nPlusObjectCount = 90;
    EXPECT_EQ(LoadBuiltInPlusObjects(), 10);
    EXPECT_EQ(PlusCount(), MAX_PLUS_OBJECTS);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30104);
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONERROR);
    EXPECT_EQ(QByteArray(Plus(99).szName), Sjis::FromUnicode("チェーン")); // P10, the last that fitted
}

TEST_F(PlusTemplatesTest, ImportingOneTemplate)
{
    ASSERT_TRUE(ImportBuiltIn(nullptr, 1, 2));
    ASSERT_EQ(PlusCount(), 1);
    EXPECT_EQ(QByteArray(Plus(0).szName), Sjis::FromUnicode("ハート1個"));
    EXPECT_EQ(Plus(0).nPoints, 21);
    EXPECT_EQ(Plus(0).anBlockPalette[0], 2);

    // Entries past a series' last template, and series that do not exist, add nothing.
    EXPECT_FALSE(ImportBuiltIn(nullptr, 4, 4));
    // Series 4 has entries 0 to 3. Entry 29 is still refused here, although the menu's command
    // numbers can express it.
    EXPECT_FALSE(ImportBuiltIn(nullptr, 4, 29));
    EXPECT_FALSE(ImportBuiltIn(nullptr, 4, 30));
    EXPECT_FALSE(ImportBuiltIn(nullptr, 6, 0));
    EXPECT_FALSE(ImportBuiltIn(nullptr, -1, 0));
    EXPECT_EQ(PlusCount(), 1);
    EXPECT_TRUE(m_messages.messages.empty());

    theApp.m_docHeader.nPlusObjectCount = MAX_PLUS_OBJECTS;
    EXPECT_FALSE(ImportBuiltIn(nullptr, 0, 0));
    EXPECT_EQ(PlusCount(), MAX_PLUS_OBJECTS);
    ASSERT_EQ(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30104);
    // A refused single import reports the same message id as a load that runs full, but with the
    // information icon instead of the error icon.
    EXPECT_EQ(m_messages.messages[0].flags, MB_ICONINFORMATION);
}

TEST_F(PlusTemplatesTest, ImportingASeries)
{
    EXPECT_EQ(ImportBuiltInAll(nullptr, 4), 4);
    ASSERT_EQ(PlusCount(), 4);
    EXPECT_EQ(QByteArray(Plus(3).szName), "Cavalry");
    EXPECT_TRUE(m_messages.messages.empty());

    theApp.m_docHeader.nPlusObjectCount = 80;
    // Only 20 of the 28 templates fit after index 79, and those already added stay in the library.
    EXPECT_EQ(ImportBuiltInAll(nullptr, 0), 20);
    EXPECT_EQ(PlusCount(), MAX_PLUS_OBJECTS);
    EXPECT_EQ(QByteArray(Plus(99).szName), Sjis::FromUnicode("風船")); // P20
    EXPECT_EQ(m_messages.Count(), 1);
    EXPECT_TRUE(m_messages.Has(30104));
}

TEST_F(PlusTemplatesTest, ImportMenuOffersEachSeriesByName)
{
    const std::vector<PlusImportSeries> menu = BuildPlusImportMenu();
    ASSERT_EQ(menu.size(), 6u);
    const char* titles[6] = {"既定のオブジェクト(一般)(&C)", "既定のオブジェクト(関係)(&R)", "既定のオブジェクト(動物)(&A)",
                             "既定のオブジェクト(植物)(&P)", "既定のオブジェクト(特殊)(&X)",
                             "既定のオブジェクト(辺模様用)(&S)"};
    const int bulk[6] = {568, 722, 723, 570, 32832, 569};
    // The command blocks do not follow the series order, so a series cannot be worked out from the
    // size of a command number alone.
    const int first[6] = {1201, 1501, 1801, 1401, 1101, 1301};
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(menu[s].strTitle, QString::fromUtf8(titles[s]));
        EXPECT_EQ(menu[s].nBulkCommand, bulk[s]);
        EXPECT_EQ(menu[s].strBulkText, "一括インポート(&0)");
        ASSERT_EQ(int(menu[s].items.size()), kCounts[s]);
        for (int k = 0; k < kCounts[s]; ++k)
            EXPECT_EQ(menu[s].items[k].nCommand, first[s] + k);
        EXPECT_EQ(PlusSeriesOfBulkCommand(bulk[s]), s);
    }
    EXPECT_EQ(menu[0].items[0].strText, "青色のリボン(&1)");
    EXPECT_EQ(menu[0].items[9].strText, "チェーン(&A)");
    // Mnemonics run 1 to 9, then letters from A. Entry 13 has E and entry 14 skips to G, because F
    // belongs to the import from a file; this brings entry 27 to T.
    EXPECT_EQ(menu[0].items[14].strText, "立ち入り禁止(&G)"); // F is not a mnemonic
    EXPECT_EQ(menu[0].items[27].strText, "金魚ねぶた(&T)");
    EXPECT_EQ(menu[4].items[3].strText, "Cavalry(&4)");
    EXPECT_EQ(PlusImportFileText(), "ファイルからインポート(&F)");
    EXPECT_EQ(PLUS_IMPORT_FILE_COMMAND, 567);

    int series = -1, entry = -1;
    EXPECT_TRUE(PlusTemplateCommand(1503, &series, &entry));
    EXPECT_EQ(series, 1);
    EXPECT_EQ(entry, 2);
    EXPECT_TRUE(PlusTemplateCommand(1430, &series, &entry));
    EXPECT_EQ(series, 3);
    // A series owns 30 command numbers whatever its count: 1430 - 1401 = 29 decodes although this
    // series has 22 templates, so the import itself must check the entry. 1531 is 30 past 1501 and
    // is refused.
    EXPECT_EQ(entry, 29);
    EXPECT_FALSE(PlusTemplateCommand(1531, &series, &entry));
    EXPECT_FALSE(PlusTemplateCommand(1200, &series, &entry));
    EXPECT_EQ(PlusSeriesOfBulkCommand(567), -1);
}
