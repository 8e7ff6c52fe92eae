/*
 * Checks the tables that turn option values into Japanese display texts and back. One list of the
 * tables, each with a label and an expected count, drives the loops over sizes, uniqueness,
 * Shift-JIS round trips and misses; the remaining tests pin single entries by hand. OptionName
 * goes from index to text, while FindOption and OptionValue go from text to index and differ in
 * what a miss returns. The tests only read the tables, so they can run in any order.
 */
#include "document/Records.h"
#include "platform/Sjis.h"
#include "tables/OptionNames.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// The count is written out by hand beside the table, so that a table's own count is compared with
// an independent number.
struct NamedTable {
    const char* name;
    OptionTable table;
    int count;
};

// A table left out of this list escapes the size, uniqueness and miss checks below.
const NamedTable kTables[] = {
    {"text styles", TextStyleNames, 16},   {"blend modes", BlendModeNames, 15},
    {"blur directions", BlurDirectionNames, 10}, {"node kinds", NodeKindNames, 36},
    {"arc kinds", ArcKindNames, 24},       {"captions", PropertyCaptions, 7},
    {"line styles", LineStyleNames, 40},   {"line caps", LineCapNames, 3},
    {"line joins", LineJoinNames, 3},      {"arc ends", ArcEndKindNames, 4},
    {"light directions", LightDirectionNames, 9},
};

// The literals here are UTF-8 bytes, whereas the look-ups work on QString, so texts are converted
// before they are compared.
QString U(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST(OptionNames, CountsMatchTheEnumerations)
{
    for (const auto& t : kTables)
        EXPECT_EQ(t.table.count, t.count) << t.name;
    EXPECT_EQ(TEXT_STYLE_NAME_COUNT, TEXTSTYLE_THERMOGRAPHY + 1);
    // Node names start at shape value 1: shape s sits at index s - 1, so the count equals the last
    // shape value itself, without the + 1 of the enumerations that start at 0.
    EXPECT_EQ(NODE_KIND_NAME_COUNT, SHAPE_CONCAVE);
    EXPECT_EQ(LINE_STYLE_NAME_COUNT, LINE_STYLE_COUNT);
    EXPECT_EQ(LINE_CAP_NAME_COUNT, LINECAP_FLAT + 1);
    EXPECT_EQ(LINE_JOIN_NAME_COUNT, LINEJOIN_MITER + 1);
    EXPECT_EQ(ARC_END_KIND_NAME_COUNT, ARCEND_RECT + 1);
    // The first three tables end in an empty entry just past their count.
    EXPECT_STREQ(g_strTextStyleNames[TEXT_STYLE_NAME_COUNT], "");
    EXPECT_STREQ(g_strBlendModeNames[BLEND_MODE_NAME_COUNT], "");
    EXPECT_STREQ(g_strBlurDirectionNames[BLUR_DIRECTION_NAME_COUNT], "");
}

TEST(OptionNames, EveryCountedEntryIsNonEmptyUniqueAndShiftJis)
{
    for (const auto& t : kTables) {
        // A fresh set for each table: a text may recur in another table, as 丸 does for caps and
        // joins, but not within one.
        QSet<QString> seen;
        for (int i = 0; i < t.table.count; ++i) {
            const QString name = OptionName(t.table, i);
            EXPECT_FALSE(name.isEmpty()) << t.name << " " << i;
            EXPECT_FALSE(seen.contains(name)) << t.name << " " << i;
            seen.insert(name);
            // Every text has a Shift-JIS form and comes back unchanged.
            EXPECT_EQ(Sjis::ToUnicode(Sjis::FromUnicode(name)), name) << t.name << " " << i;
            // Index to text to index must return to the start; a duplicate text would make one of
            // its two indexes unreachable.
            EXPECT_EQ(FindOption(t.table, name), i) << t.name << " " << i;
        }
    }
}

TEST(OptionNames, EntriesInValueOrder)
{
    struct Case {
        OptionTable table;
        int value;
        const char* text;
    } const cases[] = {
        {TextStyleNames, TEXTSTYLE_PLAIN, "普通の文字"},
        {TextStyleNames, TEXTSTYLE_ANGULAR, "角ばった文字"},
        {TextStyleNames, TEXTSTYLE_EDGED, "縁のある文字"},
        {TextStyleNames, TEXTSTYLE_THERMOGRAPHY, "サーモグラフィー文字"},
        {BlendModeNames, 0, "オーバーレイ"},
        {BlendModeNames, 7, "スクリーン"},
        {BlendModeNames, 14, "明色適用"},
        {BlurDirectionNames, 0, "四方"},
        {BlurDirectionNames, 2, "上"},
        {BlurDirectionNames, 9, "左下"},
        {NodeKindNames, SHAPE_IMAGE - 1, "イメージ"},
        {NodeKindNames, SHAPE_ELLIPSE - 1, "(楕)円"},
        {NodeKindNames, SHAPE_E_ARROW - 1, "E字型矢印"},
        {NodeKindNames, SHAPE_BUTTON - 1, "ボタン"},
        {NodeKindNames, SHAPE_FACE_BALLOON - 1, "顔型吹き出し"},
        {NodeKindNames, SHAPE_CONCAVE - 1, "凹型"},
        {ArcKindNames, 0, "自動作成"},
        {ArcKindNames, 10, "イナズマ線"},
        {ArcKindNames, 21, "JR線"},
        {ArcKindNames, 23, "幅のある曲線"},
        {PropertyCaptions, PAGE_NONE, "プロパティ"},
        {PropertyCaptions, PAGE_EDGE, "プロパティ[辺]"},
        {PropertyCaptions, PAGE_ARC_END, "プロパティ[アーク終端]"},
        {PropertyCaptions, PAGE_TEXT, "プロパティ[装飾文字]"},
        {LineStyleNames, LINE_SOLID, "実線"},
        {LineStyleNames, LINE_DASHDOTDOT, "2点破線"},
        {LineStyleNames, LINE_DOUBLE, "2重線"},
        {LineStyleNames, LINE_DOUBLE_INNER_DASHDOTDOT, "2重内2点破線"},
        {LineStyleNames, LINE_TRIPLE, "3重線"},
        {LineStyleNames, LINE_7FOLD, "7重線"},
        {LineStyleNames, LINE_FADE_OUT, "外薄線"},
        {LineStyleNames, LINE_PALE_RAINBOW, "薄虹色線"},
        {LineStyleNames, LINE_BAND_14341, "14341線"},
        {LineStyleNames, LINE_BAND_51115, "51115線"},
        {LineStyleNames, LINE_LIGHT_RANDOM, "明乱色線"},
        {LineCapNames, LINECAP_ROUND, "丸"},
        {LineCapNames, LINECAP_FLAT, "平坦"},
        {LineJoinNames, LINEJOIN_BEVEL, "斜め"},
        {LineJoinNames, LINEJOIN_MITER, "直角"},
        {ArcEndKindNames, ARCEND_NONE, "なし"},
        {ArcEndKindNames, ARCEND_RECT, "四角形"},
        {LightDirectionNames, 0, "左上"},
        {LightDirectionNames, 4, "真上"}, // the centre cell, between left and right
        {LightDirectionNames, 8, "右下"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OptionName(c.table, c.value), U(c.text)) << c.text;
}

TEST(OptionNames, BandStyleNamesArePalindromesOfThirteenRows)
{
    // Stepping by one relies on the band styles having consecutive values.
    for (int s = LINE_BAND_11911; s <= LINE_BAND_51115; ++s) {
        const QString name = OptionName(LineStyleNames, s);
        // Five digits and 線 make six characters. The assertion stops the test here, before the
        // digits are indexed in a name that may be too short.
        ASSERT_EQ(name.size(), 6) << s;
        int sum = 0;
        for (int i = 0; i < 5; ++i) {
            sum += name[i].digitValue();
            EXPECT_EQ(name[i], name[4 - i]) << s;
        }
        // For example, 14341線 gives 1 + 4 + 3 + 4 + 1 = 13, and 51115線 gives 5 + 1 + 1 + 1 + 5 =
        // 13.
        EXPECT_EQ(sum, 13) << s;
        // The first band style is skipped because the style before it is not a band. Names of
        // equal length sort as text just as their numbers do.
        if (s > LINE_BAND_11911) {
            EXPECT_LT(OptionName(LineStyleNames, s - 1), name); // in ascending order
        }
    }
}

TEST(OptionNames, LookUpsSearchTheirOwnTableOnly)
{
    // Each pair below looks up one text in two tables; 左上, for instance, is 6 among the blur
    // directions but 0 among the light directions.
    EXPECT_EQ(OptionValue(LineCapNames, U("丸")), LINECAP_ROUND);
    EXPECT_EQ(OptionValue(LineJoinNames, U("丸")), LINEJOIN_ROUND);
    EXPECT_EQ(OptionValue(NodeKindNames, U("矢印")), SHAPE_ARROW - 1);
    EXPECT_EQ(OptionValue(ArcEndKindNames, U("矢印")), ARCEND_ARROW);
    EXPECT_EQ(OptionValue(NodeKindNames, U("四角形")), SHAPE_RECT - 1);
    EXPECT_EQ(OptionValue(ArcEndKindNames, U("四角形")), ARCEND_RECT);
    EXPECT_EQ(OptionValue(BlurDirectionNames, U("左上")), 6);
    EXPECT_EQ(OptionValue(LightDirectionNames, U("左上")), 0);
}

TEST(OptionNames, MissesGiveZeroAndNeverMatchTheEndEntry)
{
    for (const auto& t : kTables) {
        // A miss in OptionValue looks the same as a hit on entry 0; only FindOption, with -1,
        // tells them apart. The empty text must miss even in tables that end in an empty entry, so
        // the search has to stop at the count.
        EXPECT_EQ(OptionValue(t.table, QString()), 0) << t.name;
        EXPECT_EQ(FindOption(t.table, QString()), -1) << t.name;
        EXPECT_EQ(OptionValue(t.table, U("ありえない")), 0) << t.name;
    }
    EXPECT_EQ(OptionValue(BlendModeNames, U("オーバーレイ ")), 0); // compared exactly
    EXPECT_EQ(FindOption(PropertyCaptions, U("プロパティ[その他]")), -1);
    EXPECT_EQ(FindOption(PropertyCaptions, U("プロパティ[ノード]")), PAGE_NODE);

    EXPECT_EQ(OptionName(TextStyleNames, TEXT_STYLE_NAME_COUNT), QString()); // the end entry
    EXPECT_EQ(OptionName(LineStyleNames, -1), QString());
    // The 40 line styles have indexes 0 to 39, so 40 is the first one past the end.
    EXPECT_EQ(OptionName(LineStyleNames, 40), QString());
}

} // namespace
