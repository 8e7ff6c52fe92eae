// The names of the property pane's groups and rows. A row carries no value of its own:
// the grid's dispatch knows a row only by the name of the group that holds it and its
// own name, so the group builders and the dispatch both take the names from here.
#pragma once

#include <QString>
#include <QStringList>

enum class PaneGroup {
    View,          // "ビュー"
    Object,        // "オブジェクト"
    Edge,          // "辺"
    EdgePattern,   // "辺模様"
    CornerPattern, // "角模様"
    ArcPattern,    // "アーク模様"
    TextLayout,    // "テキストと配置"
    Font,          // "文字"
    TextRect,      // "テキスト矩形"
    ArcEnd,        // "アーク終端"
    DecoText,      // "装飾文字"
    DecoFrame,     // "装飾文字の外枠"
    Count,
};

// The group's display name; FindGroup gives PaneGroup::Count for a name of no group.
QString GroupName(PaneGroup group);
// Every row name the dispatch knows.
QStringList KnownRowNames();
PaneGroup FindGroup(const QString& strName);

// The rows the dispatch tells apart. Several spellings may name one row ("線の太さ" of
// an arc and "枠線太さ" of a node reach the same field).
enum class PaneRow {
    Unknown,
    ViewWidth,       // "幅" of "ビュー"
    ViewHeight,      // "高さ" of "ビュー"
    Width,           // "幅" of "オブジェクト"
    Height,          // "高さ" of "オブジェクト"
    NodeKind,        // "ノード種別"
    ArcKind,         // "アーク種別"
    LineColor,       // "線の色" / "枠線色"
    LineWidth,       // "線の太さ" / "枠線太さ"
    LineType,        // "線の種類" / "枠線種類"
    LineCap,         // "線の終端形状"
    LineJoin,        // "線の接合方法"
    FaceFillKind,    // "内面種別"
    FaceColor,       // "内面色"
    MultiDraw,       // the rows whose name begins with "多重描画" (eight Shift-JIS bytes)
    ArcWidthStart,   // "発側軸幅"
    ArcWidth,        // "アークの幅"
    ArcWidthEnd,     // "着側軸幅"
    ArcDensity,      // "描画密度"
    ArcDirection,    // "描画方向"
    ArcMidWidth1,    // "途中幅1"
    ArcMidWidth2,    // "途中幅2"
    ArcMidWidth3,    // "途中幅3"
    ArcAngleStart,   // "発側角度"
    ArcAngleEnd,     // "着側角度"
    ArcWaveLength,   // "波長"
    ArcAmplitude,    // "振幅"
    ArcFlatLength,   // "フラット長"
    TextRectLineType, // "線の種類" of "テキスト矩形"
    TextRectLight,   // "光源の方向"
    ArcEndKind,      // "終端種別"
    ArcEndLineType,  // "枠線種別"
    DecoFrameLineType, // "枠線の種類" of "装飾文字" and "装飾文字の外枠"
    // "アーク終端"
    ArcEndLength,    // "長さ・縦サイズ"
    ArcEndWidth,     // "幅・横サイズ"
    ArcEndFillColor, // "内面色" of "アーク終端"
    ArcEndLineColor, // "枠線色" of "アーク終端"
    ArcEndLineWidth, // "枠線太さ" of "アーク終端"
    // "テキストと配置"
    TextAlignH,      // "水平配置"
    TextAlignV,      // "垂直配置"
    TextLineSpacing, // "行間"
    TextMarginLeft,  // "左余白"
    TextMarginTop,   // "上余白"
    TextMarginRight, // "右余白"
    TextMarginBottom, // "下余白"
    TextWordWrap,    // "ワードラップ"
    TextDirection,   // "文字方向"
    // "テキスト矩形"
    TextRectFill,    // "内面色"
    TextRectLine,    // "枠線色"
    TextRectLineWidth, // "線の太さ"
    TextRectRound,   // "丸み率"
    TextRectShadow,  // "影の色"
    TextRectShadowDx, // "影の水平方向のズレ"
    TextRectShadowDy, // "影の垂直方向のズレ"
    // "ビュー" and "オブジェクト"
    ViewBkKind,      // "背景種別"
    ViewBkColor,     // "背景色"
    ViewFrameColor,  // "枠線色" of "ビュー"
    Text,            // "テキスト"
    TextSeparate,    // "テキスト分離"
    TextRotate,      // "テキストも回転"
    TextLink,        // "結線表示"
    Fixed,           // "固定"
    Translucency,    // "半透明の強さ"
    BlackTransparent, // "黒色透過"
    // "角模様", "アーク模様", "辺" and "辺模様": rows of one name write one field; the
    // corner rows that share a field with another name keep their own clamps.
    PatternOn,          // "模様付加"
    PatternApply,       // "適用部位"
    PatternKind,        // "種別"
    PatternRound,       // "丸み率" (hook)
    PatternOuterWidth,  // "外幅" (hook)
    PatternInnerWidth,  // "内幅" (hook)
    PatternStartOuter,  // "始点外幅" (hook)
    PatternStartInner,  // "始点内幅" (hook)
    PatternStartDistance, // "始点距離" (hook)
    PatternWidth,       // "幅"
    PatternHeight,      // "高さ"
    PatternPosition,    // "位置" (plus object)
    PatternBaseLine,    // "描画基準線" (plus object)
    PatternDirection,   // "描画方向" (plus object)
    PatternLineWidth,   // "枠線太さ"
    PatternFillKind,    // "内面種別"
    PatternFillColor,   // "内面色"
    ArcPatternDistanceH, // "水平距離"
    ArcPatternDistanceV, // "垂直距離"
    ArcPatternUp,       // "上の方向"
    EdgeDraw,           // "描画"
    EdgeDent,           // "ヘコミ率"
    EdgeLink,           // "対辺連動"
    EdgePatternMirror,  // "左右対称"
    EdgePatternOverlap, // "重なり度"
    EdgePatternFlipH,   // "左右逆転"
    EdgePatternFlipV,   // "上下逆転"
    EdgePatternPosH,    // "水平位置"
    EdgePatternPosV,    // "垂直位置"
    // The node rows of "オブジェクト" (NodeRows*.cpp). Shape parameter rows that write
    // the same element under the same code share one row, whatever their names.
    NodePlusObject,     // "プラスオブジェクト"
    NodeVertexCount,    // "頂点数"
    NodeStarRatio,      // "比率"
    NodeStarShape,      // "形状"
    NodeCutOut,         // "くり抜き描画"
    NodeCutOutOutline,  // "くり抜き外周線描画"
    NodeCutOutMarginH,  // "くり抜き水平余白"
    NodeCutOutMarginV,  // "くり抜き垂直余白"
    NodeRate,           // "丸み率", "めくれ率", "ズレ率", "くびれ率"
    NodeRoundDent,      // "丸みヘコミ率"
    NodeParam2,         // "軸の太さ", "立方体の高さ", ... (element 2)
    NodeParam3,         // "矢の長さ", "矢1の長さ", "角の水平位置1", "支線の長さ"
    NodeParam4,         // "矢尻の幅", "矢1の幅", "立方体の幅", ... (element 4)
    NodeParam5,         // "ターン位置", "ターン位置1", "陰影の面積", ... (element 5)
    NodeParam6,         // "矢2の長さ", "角の水平位置2"
    NodeParam7,         // "矢2の幅", "垂直方向の幅"
    NodeParam8,         // "矢3の長さ", "角の垂直位置1"
    NodeParam9,         // "矢3の幅"
    NodeParam10,        // "隙間率", "水平隆起率"
    NodeParam11,        // "垂直隆起率"
    NodeParam12,        // "ターン位置2", "俯瞰角度", "下辺の曲率", "垂直中心位置"
    NodeTailBend,       // "支線の曲率" (element 12, no outline rebuild)
    NodeParam13,        // "矢4の長さ", "角の垂直位置2" (no outline rebuild)
    NodeParam14,        // "矢4の幅" (no outline rebuild)
    NodeMultiAcross,    // "水平個数"
    NodeMultiDown,      // "垂直個数"
    NodeOverlapAcross,  // "水平重なり度"
    NodeOverlapDown,    // "垂直重なり度"
    NodeStaggerColumns, // "水平互い違い"
    NodeStaggerRows,    // "垂直互い違い"
    NodePlacement,      // "配置"
    NodePerspective,    // "遠近度合い"
    NodeVanishingPoint, // "消失点方向"
    NodeBlank,          // "空白度合い"
    NodeColourRange,    // "色の範囲"
    NodeShading,        // "陰影付加"
    NodeShadeColor,     // "陰影の色"
    NodeShadowColor,    // "影の色" of "オブジェクト"
    NodeShadowDx,       // "影の水平方向のズレ" of "オブジェクト"
    NodeShadowDy,       // "影の垂直方向のズレ" of "オブジェクト"
    NodeShadowSize,     // "影の大きさ"
    NodeShadowBlur,     // "影のぼかし範囲"
    // "文字"
    FontFace,           // "フォント"
    FontBold,           // "太字"
    FontItalic,         // "イタリック"
    FontStrikeOut,      // "字消し線"
    FontUnderline,      // "下線"
    FontDirection,      // "文字方向" of "文字"
    FontReverse,        // "文字逆方向"
    FontFromLast,       // "末尾から描画"
    FontFillKind,       // "文字内面種別"
    FontColor,          // "文字色"
    FontShadeColor,     // "文字陰影色"
    FontBackColor,      // "文字背景色"
    // "装飾文字" (the letters' outline colour and width share their names with
    // "装飾文字の外枠"; the group tells the fields apart)
    DecoStyle,          // "タイプ"
    DecoEmphasisBase,   // "強調基準"
    DecoEmphasisRange,  // "強調範囲"
    DecoBlur,           // "ぼかし範囲" / "縁の幅"
    DecoStrength,       // "処理強さ"
    DecoDirection,      // "処理方向"
    DecoReverse,        // "方向反転"
    DecoBlendMode,      // "合成モード"
    DecoGradePoint1,    // "階調変化点1"
    DecoGradePoint2,    // "階調変化点2"
    DecoShakeWidth,     // "ぶれ幅"
    DecoShakeDirection, // "ぶれ方向"
    DecoShiftH,         // "水平方向のずれ"
    DecoShiftV,         // "垂直方向のずれ"
    DecoRangeSize,      // "範囲の大きさ"
    DecoLineColor,      // "枠線色" of "装飾文字" and "装飾文字の外枠"
    DecoLineWidth,      // "枠線の太さ" of "装飾文字" and "装飾文字の外枠"
    DecoShadowColor,    // "影の色" of "装飾文字"
    DecoShadowDx,       // "影の水平方向のズレ" of "装飾文字"
    DecoShadowDy,       // "影の垂直方向のズレ" of "装飾文字"
    DecoShadowSize,     // "影の大きさ" of "装飾文字"
    DecoShadowBlur,     // "影のぼかし範囲" of "装飾文字"
    DecoRimColor,       // "縁の色"
    DecoSpacing,        // "字間"
    DecoLetterAngle,    // "文字角度"
    DecoSymmetryAngle,  // "文字対称角度"
    DecoSlant,          // "傾斜率"
    DecoBend,           // "わん曲率" followed by a TAB
    // "装飾文字の外枠"
    DecoFrameFillKind,  // "外枠塗りつぶし種別"
    DecoFrameColor,     // "外枠の色"
    DecoMarginLeft,     // "左余白" of "装飾文字の外枠"
    DecoMarginTop,      // "上余白" of "装飾文字の外枠"
    DecoMarginRight,    // "右余白" of "装飾文字の外枠"
    DecoMarginBottom,   // "下余白" of "装飾文字の外枠"
};

// The row of a group named strName; PaneRow::Unknown when the group has no such row.
PaneRow FindRow(PaneGroup group, const QString& strName);
// The first spelling of a row in a group (empty when the group has none).
QString RowName(PaneGroup group, PaneRow row);

// The fill-kind list rows' entries.
inline const char* const FILL_NAME_GRADATION = "グラデーション";
inline const char* const FILL_NAME_GRADATION_CHANGE = "グラデーション変更";
inline const char* const FILL_NAME_TEXTURE = "テクスチャ";
inline const char* const FILL_NAME_TEXTURE_CHANGE = "テクスチャ変更";
// The fill kind a list entry stands for (the change entries give their kind); texture
// and any unknown text give FILL_TEXTURE.
int FillKindOfName(const QString& strName);
