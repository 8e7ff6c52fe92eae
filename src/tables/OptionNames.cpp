/*
 * Keeps the Japanese display texts of the enumerated properties and converts between a text and
 * its position. Both directions read the same arrays through an OptionTable, so they agree with
 * each other, but inserting or reordering entries changes what already stored values mean. The
 * lookups keep no state.
 */
#include "tables/OptionNames.h"

const char* const g_strTextStyleNames[TEXT_STYLE_NAME_COUNT + 1] = {
    "普通の文字", "上面の白い文字", "上面が平らな文字", "刺繍のような文字",
    "氷のような文字", "金属のような文字", "水晶のような文字", "輝きのある文字",
    "プラスチック文字", "くぼんだ文字", "上面の濃い文字", "角ばった文字",
    "ボリュームのある文字", "焼き付けたような文字", "縁のある文字", "サーモグラフィー文字",
    "",
};

const char* const g_strBlendModeNames[BLEND_MODE_NAME_COUNT + 1] = {
    "オーバーレイ", "ハードライト", "ソフトライト", "加算", "減算", "乗算", "除算", "スクリーン",
    "覆い焼き", "焼き込み", "微粒取り出し", "微粒結合", "差の絶対値", "暗色適用", "明色適用",
    "",
};

const char* const g_strBlurDirectionNames[BLUR_DIRECTION_NAME_COUNT + 1] = {
    "四方", "縦横", "上", "下", "左", "右", "左上", "右上", "右下", "左下",
    "",
};

// Entry 0 belongs to nShape 1, so a position found here needs 1 added to become a shape again.
const char* const g_strNodeKindNames[NODE_KIND_NAME_COUNT] = {
    "イメージ", "四角形", "(楕)円", "多角形", "星形", "メモ用紙",
    "矢印", "両方向矢印", "破線矢印", "カーブ矢印", "E字型矢印", "F字型矢印",
    "H字型矢印", "L字型矢印", "T字型矢印", "U字型矢印", "X字型矢印", "Z字型矢印",
    "ボタン", "立方体", "処理", "ループ", "データベース", "平行四辺形",
    "上半球", "下半球", "橋", "吹き出し", "雲型吹き出し", "顔型吹き出し",
    "用紙", "目盛", "クロス", "クランク", "凸型", "凹型",
};

const char* const g_strArcKindNames[ARC_KIND_NAME_COUNT] = {
    "自動作成", "単純直線", "垂直並列関係線", "垂直1点関係線", "垂直2点関係線", "垂直3点関係線",
    "水平並列関係線", "水平1点関係線", "水平2点関係線", "水平3点関係線", "イナズマ線", "中略線",
    "マタギ線", "1点曲線", "2点曲線", "3点曲線", "山線", "波線",
    "ギザ山線", "ギザ波線", "電車線", "JR線", "数珠線", "幅のある曲線",
};

const char* const g_strPropertyCaptions[PROPERTY_CAPTION_COUNT] = {
    "プロパティ", "プロパティ[ビュー]", "プロパティ[ノード]", "プロパティ[辺]",
    "プロパティ[アーク]", "プロパティ[アーク終端]", "プロパティ[装飾文字]",
};

const char* const g_strLineStyleNames[LINE_STYLE_NAME_COUNT] = {
    "実線", "破線", "点線", "1点破線", "2点破線",
    "2重線", "2重破線", "2重点線", "2重1点破線", "2重2点破線",
    "2重内破線", "2重内点線", "2重内1点破線", "2重内2点破線",
    "3重線", "4重線", "5重線", "6重線", "7重線",
    "外薄線", "外濃線", "虹色線", "薄虹色線",
    "11911線", "12721線", "13531線", "14341線", "15151線",
    "21712線", "22522線", "23332線", "24142線",
    "31513線", "32323線", "33133線",
    "41314線", "42124線",
    "51115線",
    "暗乱色線", "明乱色線",
};

const char* const g_strLineCapNames[LINE_CAP_NAME_COUNT] = {"丸", "四角", "平坦"};

const char* const g_strLineJoinNames[LINE_JOIN_NAME_COUNT] = {"斜め", "丸", "直角"};

const char* const g_strArcEndKindNames[ARC_END_KIND_NAME_COUNT] = {"なし", "矢印", "円形", "四角形"};

// A 3 by 3 grid read row by row: row 2, column 2 gives 2 * 3 + 2 = 8, "右下"; the centre, 4, is the
// light overhead.
const char* const g_strLightDirectionNames[LIGHT_DIRECTION_NAME_COUNT] = {
    "左上", "上", "右上",
    "左", "真上", "右",
    "左下", "下", "右下",
};

QString OptionName(const OptionTable& table, int value)
{
    // Must come before the indexing: tables without the closing empty entry end exactly at count.
    if (value < 0 || value >= table.count)
        return {};
    return QString::fromUtf8(table.names[value]);
}

int FindOption(const OptionTable& table, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // Stopping at count keeps an empty text from matching the closing entry; it gives -1.
    for (int i = 0; i < table.count; ++i) {
        // Compares the bytes, not the pointers, so case, width and blanks must match exactly.
        if (utf8 == table.names[i])
            return i;
    }
    return -1;
}

int OptionValue(const OptionTable& table, const QString& text)
{
    const int found = FindOption(table, text);
    // A result of 0 is ambiguous: with LineStyleNames, both "実線" and an unknown text give it,
    // while "破線" gives 1.
    return found < 0 ? 0 : found;
}
