// Display names of the enumerated properties and the captions of the property pane. In
// every table the position of a name is the value the records store: the name of value
// v is entry v (for node kinds, entry nShape - 1). The pane builds its list rows from
// these tables and turns a chosen name back into its value with them.
//
// The tables are constant and complete before anything runs. The first three end in an
// empty entry that is never offered, shown or matched; the counts below leave it out.
#pragma once

#include <QString>

constexpr int TEXT_STYLE_NAME_COUNT = 16;
constexpr int BLEND_MODE_NAME_COUNT = 15;
constexpr int BLUR_DIRECTION_NAME_COUNT = 10;
constexpr int NODE_KIND_NAME_COUNT = 36;
constexpr int ARC_KIND_NAME_COUNT = 24;
constexpr int PROPERTY_CAPTION_COUNT = 7;
constexpr int LINE_STYLE_NAME_COUNT = 40;
constexpr int LINE_CAP_NAME_COUNT = 3;
constexpr int LINE_JOIN_NAME_COUNT = 3;
constexpr int ARC_END_KIND_NAME_COUNT = 4;
constexpr int LIGHT_DIRECTION_NAME_COUNT = 9;

// Page types of the property pane, the positions of their captions.
constexpr int PAGE_NONE = 0;
constexpr int PAGE_VIEW = 1;
constexpr int PAGE_NODE = 2;
constexpr int PAGE_EDGE = 3;
constexpr int PAGE_ARC = 4;
constexpr int PAGE_ARC_END = 5;
constexpr int PAGE_TEXT = 6;

// UTF-8 texts (each has a Shift-JIS form).
extern const char* const g_strTextStyleNames[TEXT_STYLE_NAME_COUNT + 1];
extern const char* const g_strBlendModeNames[BLEND_MODE_NAME_COUNT + 1];
extern const char* const g_strBlurDirectionNames[BLUR_DIRECTION_NAME_COUNT + 1];
extern const char* const g_strNodeKindNames[NODE_KIND_NAME_COUNT];
extern const char* const g_strArcKindNames[ARC_KIND_NAME_COUNT];
extern const char* const g_strPropertyCaptions[PROPERTY_CAPTION_COUNT];
extern const char* const g_strLineStyleNames[LINE_STYLE_NAME_COUNT];
extern const char* const g_strLineCapNames[LINE_CAP_NAME_COUNT];
extern const char* const g_strLineJoinNames[LINE_JOIN_NAME_COUNT];
extern const char* const g_strArcEndKindNames[ARC_END_KIND_NAME_COUNT];
extern const char* const g_strLightDirectionNames[LIGHT_DIRECTION_NAME_COUNT];

// A table with the number of entries that count.
struct OptionTable {
    const char* const* names;
    int count;
};

constexpr OptionTable TextStyleNames{g_strTextStyleNames, TEXT_STYLE_NAME_COUNT};
constexpr OptionTable BlendModeNames{g_strBlendModeNames, BLEND_MODE_NAME_COUNT};
constexpr OptionTable BlurDirectionNames{g_strBlurDirectionNames, BLUR_DIRECTION_NAME_COUNT};
constexpr OptionTable NodeKindNames{g_strNodeKindNames, NODE_KIND_NAME_COUNT};
constexpr OptionTable ArcKindNames{g_strArcKindNames, ARC_KIND_NAME_COUNT};
constexpr OptionTable PropertyCaptions{g_strPropertyCaptions, PROPERTY_CAPTION_COUNT};
constexpr OptionTable LineStyleNames{g_strLineStyleNames, LINE_STYLE_NAME_COUNT};
constexpr OptionTable LineCapNames{g_strLineCapNames, LINE_CAP_NAME_COUNT};
constexpr OptionTable LineJoinNames{g_strLineJoinNames, LINE_JOIN_NAME_COUNT};
constexpr OptionTable ArcEndKindNames{g_strArcEndKindNames, ARC_END_KIND_NAME_COUNT};
constexpr OptionTable LightDirectionNames{g_strLightDirectionNames, LIGHT_DIRECTION_NAME_COUNT};

// Entry v; an empty text for a value outside the counted entries (readers bring stored
// values into range first, so this never shows).
QString OptionName(const OptionTable& table, int value);

// Position of the first counted entry equal to the text; -1 when there is none.
int FindOption(const OptionTable& table, const QString& text);

// The value of a chosen text as the property dispatch takes it: its position, or 0 for
// a text in no entry. (For captions, use FindOption: an unknown caption applies nothing.)
int OptionValue(const OptionTable& table, const QString& text);
