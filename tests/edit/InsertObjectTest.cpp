// Objects made by the insert tools and by the common creator, over the document tables
// with fresh settings: geometry per tool, the defaults of empty and of filled settings,
// ids, the object limit and pictures.
#include "DocumentTest.h"

#include "document/InsertTools.h"
#include "edit/InsertObject.h"
#include "graphics/PictureLoad.h"
#include "platform/Profile.h"
#include "platform/Sjis.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>

#include <climits>
#include <cstring>
#include <functional>

namespace {

// Makes single objects through InsertToolObject and AddObject, then compares the resulting records
// field by field. Geometry and settings are driven by tables: one row holds a tool with its
// expected object, or a settings key with the value it gives when stored and when absent. The same
// settings tables serve to write the profile, to check the records and to damage the stored
// numbers, so a new row takes part in all of these tests. Since settings are read while an object
// is being made, a test must write them before its insert. The remaining tests cover ids, the full
// table, pictures, long strings and ClearSelection.
class InsertObjectTest : public DocumentTest {
protected:
    // What the insert tool makes at the rectangle (or at a point with x2 = y2 = -1).
    int Insert(int nTool, int x1, int y1, int x2 = -1, int y2 = -1)
    {
        return InsertToolObject(theApp, m_edit, nTool, x1, y1, x2, y2);
    }
    static QString Text(int i) { return Sjis::ToUnicode(Rec(i).szText); }
    static void Fill(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            AddBlankNode(SHAPE_RECT, 10, 10, 5, 5);
    }
    CanvasEditState m_edit;
};

// ---- The tools' objects --------------------------------------------------------------

struct ToolCase {
    const char* name;
    int nTool, x1, y1, x2, y2;
    // For an arc, nShape holds the arc kind. The test compares this one value with both nShape and
    // nArcKind of the record, for nodes and arcs alike.
    int nKind, nShape;
    POINT center;
    int nHalfWidth, nHalfHeight;
    // For a node these are the raw input points, so a click leaves (-1, -1) in end1. The plus
    // object ignores its second point and has (0, 0) in both.
    POINT end0, end1;
    const char* text; // UTF-8
    RECT rcText;
    BOOL bTextSeparate;
    int nFillKind;
    COLORREF crLine;
};

const QString NEW_TEXT = QStringLiteral("新しい\r\nテキスト");

TEST_F(InsertObjectTest, EachToolMakesItsObjectAtAPointOrARectangle)
{
    constexpr COLORREF NONE = CLR_NONE_VALUE;
    // A click gives a 100 x 80 box unless the tool has its own size, and a drag without height
    // takes it from the width in the same ratio: 200 * 80 / 100 = 160. The curve dragged from
    // (-30, -20) has its ends moved by 30 and 20 to start at (0, 0), while its expected centre
    // (70, 30) is still the middle of the drag as made.
    const ToolCase cases[] = {
        {"rectangle at a point", TOOL_RECT, 300, 200, -1, -1, OBJ_NODE, SHAPE_RECT, {300, 200}, 50, 40,
         {300, 200}, {-1, -1}, "", {250, 160, 350, 240}, 0, FILL_LIGHT_RANDOM, 0},
        {"scale at a point: 100 x 10, text above", TOOL_SCALE, 300, 200, -1, -1, OBJ_NODE, SHAPE_SCALE,
         {300, 200}, 50, 5, {300, 200}, {-1, -1}, "100Km", {275, 135, 375, 215}, 1, FILL_LIGHT_RANDOM, 0},
        {"compass at a point: 50 x 80, no fill", TOOL_COMPASS, 300, 200, -1, -1, OBJ_NODE, SHAPE_CROSS,
         {300, 200}, 25, 40, {300, 200}, {-1, -1}, "N", {275, 130, 325, 170}, 1, FILL_NONE, 0},
        {"annotation: the point is the lower-right corner", TOOL_ANNOTATION, 300, 200, -1, -1, OBJ_NODE,
         SHAPE_RECT, {250, 160}, 50, 40, {300, 200}, {-1, -1}, "新しい\r\nテキスト", {350, 160, 450, 240}, 1,
         FILL_NONE, RGB(255, 0, 0)},
        {"text box: its text rectangle is its box", TOOL_TEXT, 100, 100, 300, 200, OBJ_NODE, SHAPE_RECT,
         {200, 150}, 100, 50, {100, 100}, {300, 200}, "新しい\r\nテキスト", {100, 100, 300, 200}, 0, FILL_NONE,
         NONE},
        {"straight line at a point", TOOL_LINE, 300, 200, -1, -1, OBJ_ARC, ARC_STRAIGHT, {300, 200}, 50, 40,
         {250, 160}, {350, 240}, "", {250, 160, 350, 240}, 0, FILL_LIGHT_RANDOM, 0},
        {"a 200 x 0 drag gives 200 x 160", TOOL_RECT, 100, 100, 300, 100, OBJ_NODE, SHAPE_RECT, {200, 100}, 100,
         80, {100, 100}, {300, 100}, "", {150, 60, 250, 140}, 0, FILL_LIGHT_RANDOM, 0},
        {"an arc dragged past the left and top edges is shifted back", TOOL_CURVE, -30, -20, 170, 80, OBJ_ARC,
         ARC_CURVE2, {70, 30}, 100, 50, {0, 0}, {200, 100}, "", {20, -10, 120, 70}, 0, FILL_LIGHT_RANDOM, 0},
        {"plus object: centred on the first point, 200 x 160", TOOL_PLUS_BASE + 2, 400, 250, 999, 999, OBJ_NODE,
         SHAPE_PLUS_BASE + 2, {400, 250}, 100, 80, {0, 0}, {0, 0}, "", {350, 210, 450, 290}, 0,
         FILL_LIGHT_RANDOM, 0},
    };
    for (const ToolCase& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDocument();
        const int n = Insert(c.nTool, c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(n, 0);
        const ObjectRecord& o = Rec(n);
        EXPECT_EQ(o.nKind, c.nKind);
        EXPECT_EQ(o.nShape, c.nShape);
        EXPECT_EQ(o.nArcKind, c.nShape);
        EXPECT_EQ((POINT{o.xCenter, o.yCenter}), c.center);
        EXPECT_EQ(o.nHalfWidth, c.nHalfWidth);
        EXPECT_EQ(o.nHalfHeight, c.nHalfHeight);
        EXPECT_EQ(o.aptEnd[0], c.end0);
        EXPECT_EQ(o.aptEnd[1], c.end1);
        // The record keeps its text in Shift-JIS and the table holds UTF-8, so both sides are
        // turned into QString before they are compared.
        EXPECT_EQ(Text(n), QString::fromUtf8(c.text));
        EXPECT_EQ(o.rcText, c.rcText);
        EXPECT_EQ(o.bTextSeparate, c.bTextSeparate);
        EXPECT_EQ(o.fillFace.nFillKind, c.nFillKind);
        EXPECT_EQ(o.crLine, c.crLine);
        // A fresh document numbers its objects from 1, so the object at index 0 has id 1.
        EXPECT_EQ(o.nId, 1);
        EXPECT_TRUE(Work(n).bSelected);
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 1);
    }
}

TEST_F(InsertObjectTest, AnnotationIsARedDoubleFrameWithALinkedLightBlueText)
{
    const int n = Insert(TOOL_ANNOTATION, 300, 200);
    const ObjectRecord& o = Rec(n);
    EXPECT_EQ(o.nLineStyle, LINE_DOUBLE);
    EXPECT_EQ(o.bTextLink, TRUE);
    EXPECT_EQ(o.crTextRectFill, RGB(0xD7, 0xE7, 0xF8));
    EXPECT_EQ(o.crTextRectLine, CLR_NONE_VALUE);
}

TEST_F(InsertObjectTest, PresetCountsOfThePolygonAndStarTools)
{
    // The point count tells the presets apart, since tools share a shape: 24 is a star with 12
    // points and 10 one with 5, while the triangle's 3 is simply its corners.
    struct Case { int nTool; int nShape; int nPointCount; };
    // A polygon keeps as many connection points as corners, a star twice its points.
    const Case cases[] = {{TOOL_TRIANGLE, SHAPE_POLYGON, 3}, {TOOL_PENTAGON, SHAPE_POLYGON, 5},
                          {TOOL_BARRIER, SHAPE_STAR, 24}, {TOOL_STAR, SHAPE_STAR, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nTool);
        FreshDocument();
        const int n = Insert(c.nTool, 100, 100, 200, 200);
        EXPECT_EQ(Rec(n).nShape, c.nShape);
        EXPECT_EQ(Rec(n).nPointCount, c.nPointCount);
    }
}

TEST_F(InsertObjectTest, ToolsThatMakeNothingHereChangeNothing)
{
    // Some of these tools do make objects, but through other calls: TOOL_BRACE_H belongs to
    // InsertBracket and TOOL_FAMILY_1 to InsertRelationLines. Here they must return -1. The
    // document is not renewed between passes, so an object made by any of them would also fail the
    // count in the passes after it.
    for (int nTool : {TOOL_EDIT, TOOL_IMAGE, TOOL_COMMENT, TOOL_DECO_TEXT, TOOL_BRACE_H, TOOL_FAMILY_1, 99,
                      TOOL_DECO_FRAME_BASE}) {
        EXPECT_EQ(Insert(nTool, 100, 100), -1) << nTool;
        EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    }
}

TEST_F(InsertObjectTest, ToolLinesIgnoreTheStoredEndKindsAndOnlyTheArrowLineHasAnArrow)
{
    // Both stored kinds differ from what either tool should give, so a tool that read them by
    // mistake would show ARCEND_RECT instead of no end or an arrow.
    Profile::WriteInt("ARC", "EndStyle1", ARCEND_RECT);
    Profile::WriteInt("ARC", "EndStyle2", ARCEND_RECT);
    const int line = Insert(TOOL_LINE, 100, 100, 200, 200);
    const int arrow = Insert(TOOL_ARROW_LINE, 100, 100, 200, 200);
    EXPECT_EQ(Rec(line).aArcEnd[0].nKind, ARCEND_NONE);
    EXPECT_EQ(Rec(line).aArcEnd[1].nKind, ARCEND_NONE);
    EXPECT_EQ(Rec(arrow).aArcEnd[0].nKind, ARCEND_NONE);
    EXPECT_EQ(Rec(arrow).aArcEnd[1].nKind, ARCEND_ARROW);

    // An arc made by a command (edit mode) takes the stored kinds.
    NewObject obj;
    obj.nKind = OBJ_ARC;
    obj.nShape = ARC_STRAIGHT;
    obj.pt2 = {50, 50};
    // The last argument decides the source of the end kinds: with TOOL_EDIT the same straight arc
    // takes them from the settings written above.
    const int n = AddObject(theApp, m_edit, obj, TOOL_EDIT);
    EXPECT_EQ(Rec(n).aArcEnd[0].nKind, ARCEND_RECT);
    EXPECT_EQ(Rec(n).aArcEnd[1].nKind, ARCEND_RECT);
}

// ---- Ids and the object limit -------------------------------------------------------------

TEST_F(InsertObjectTest, IdsGrowAndOnlyTheLargestComesBack)
{
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 1);
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 2);
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 3);
    // Lowering the count drops the last record, leaving ids 1 and 2. The next id is the largest in
    // use plus one, so 3 is given out again.
    theApp.m_docHeader.nObjectCount = 2; // the object with the largest id is deleted
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 3);
    // Record 0 is overwritten with the object of id 3, leaving ids 3 and 2. The next id is 3 + 1 =
    // 4; the gap at 1 is not filled as long as there is a larger number to give.
    Rec(0) = Rec(2); // the first object (id 1) is deleted
    theApp.m_docHeader.nObjectCount = 2;
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 4);
}

TEST_F(InsertObjectTest, AfterTheLargestPossibleIdTheSmallestFreeIdIsTaken)
{
    Fill(3);
    Rec(0).nId = 1;
    // One more than INT_MAX does not fit an int, so the search turns to the lowest unused id. With
    // 1, 3 and INT_MAX taken that is 2, and after it 4.
    Rec(1).nId = INT_MAX;
    Rec(2).nId = 3;
    const int n = Insert(TOOL_RECT, 100, 100);
    EXPECT_EQ(Rec(n).nId, 2);
    EXPECT_EQ(Rec(Insert(TOOL_RECT, 100, 100)).nId, 4);
}

TEST_F(InsertObjectTest, TheThousandthObjectIsMadeAndTheNextRefused)
{
    Fill(MAX_OBJECTS - 1);
    EXPECT_EQ(Insert(TOOL_RECT, 100, 100), MAX_OBJECTS - 1);
    EXPECT_FALSE(m_messages.Has(30163));
    // Copies the record just past the last usable index, so the table needs a slot there. The
    // refused insert must leave it equal byte for byte, which also catches a record that was
    // partly written before the limit was checked.
    const ObjectRecord before = Rec(MAX_OBJECTS);
    EXPECT_EQ(Insert(TOOL_RECT, 100, 100), -1);
    EXPECT_TRUE(m_messages.Has(30163));
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, MAX_OBJECTS);
    EXPECT_EQ(std::memcmp(&before, &Rec(MAX_OBJECTS), sizeof before), 0);
}

// ---- Pictures -------------------------------------------------------------------------

TEST_F(InsertObjectTest, PicturesReachingTheCanvasEdgeAreShownSmaller)
{
    struct Case { int w, h; int shownW, shownH; };
    // The canvas is 1000 x 500.
    const Case cases[] = {
        {2400, 1600, 250, 166}, // 250 wide
        {10, 3000, 1, 250},     // 250 wide would be 75000 high: 250 high instead
        {999, 499, 999, 499},   // inside the canvas: as it is
        {1000, 100, 250, 25},
        {300, 500, 250, 416},   // as high as the canvas: 250 wide, still within its height
    };
    for (const Case& c : cases) {
        // The sizes are passed in and changed in place, so the test works on copies and keeps the
        // case's own numbers for the messages.
        int w = c.w, h = c.h;
        EXPECT_TRUE(PictureDisplaySize(theApp.m_docHeader, w, h));
        EXPECT_EQ(w, c.shownW) << c.w << " x " << c.h;
        EXPECT_EQ(h, c.shownH) << c.w << " x " << c.h;
    }
    // With a zero or negative side the function returns false and must leave both values as they
    // came in.
    for (const auto& [w0, h0] : {std::pair{0, 100}, std::pair{100, 0}, std::pair{-5, 10}}) {
        int w = w0, h = h0;
        EXPECT_FALSE(PictureDisplaySize(theApp.m_docHeader, w, h));
        EXPECT_EQ(w, w0);
        EXPECT_EQ(h, h0);
    }
}

TEST_F(InsertObjectTest, AnImageNodeTakesItsShownSizeAndStaysOnTheCanvas)
{
    QImage image(2400, 1600, QImage::Format_RGB32);
    image.fill(Qt::red);
    NewObject obj;
    obj.nShape = SHAPE_IMAGE;
    obj.pPicture = BitmapToPicture(image);
    obj.crKey = RGB(1, 2, 3);
    // For a picture these fields carry its full pixel size on the way in. It is first reduced to
    // 250 x 166, then halved for the record, which gives 125 and 83.
    obj.nHalfWidth = 2400;
    obj.nHalfHeight = 1600;
    // So near the top right corner the picture would reach x = 990 + 125 = 1115 and y = 10 - 83 =
    // -73. The checks at the end require it to be moved inside, without fixing the exact centre.
    obj.ptCenter = {990, 10};
    const int n = AddObject(theApp, m_edit, obj, TOOL_IMAGE);
    ASSERT_EQ(n, 0);
    const ObjectRecord& o = Rec(n);
    EXPECT_EQ(o.nHalfWidth, 125);
    EXPECT_EQ(o.nHalfHeight, 83);
    EXPECT_EQ(o.crTransparent, RGB(1, 2, 3));
    EXPECT_EQ(o.crLine, CLR_NONE_VALUE);
    EXPECT_NE(theApp.GetPicture(o.pPicture), nullptr);
    EXPECT_LE(o.xCenter + o.nHalfWidth, 1000);
    EXPECT_GE(o.yCenter - o.nHalfHeight, 0);
}

TEST_F(InsertObjectTest, APictureWithoutPixelsIsNotMade)
{
    NewObject obj;
    obj.nShape = SHAPE_IMAGE;
    obj.pPicture = BitmapToPicture(QImage(4, 4, QImage::Format_RGB32));
    // The bitmap itself is a valid 4 x 4 image, so it is the zero width that causes the refusal.
    // The picture must not be left in the picture table either, hence the count of 0 at the end.
    obj.nHalfWidth = 0;
    obj.nHalfHeight = 40;
    EXPECT_EQ(AddObject(theApp, m_edit, obj, TOOL_IMAGE), -1);
    EXPECT_EQ(theApp.m_docHeader.nObjectCount, 0);
    EXPECT_EQ(theApp.m_pictures.Count(), 0u);
}

// ---- Defaults -----------------------------------------------------------------------------

// One field of a new object, read as a number.
struct DefaultCase {
    const char* section;
    // The prefix "ref" marks a colour. The test with damaged numbers relies on it to leave colours
    // alone, so a new colour row needs a key that starts this way.
    const char* key;
    const char* stored;  // written for the filled settings
    long long expectedStored;
    long long expectedEmpty;
    // Reads the one field the row is about. Several rows may share a key, as "refMen" does for the
    // face, its gradient and the pattern, each with its own empty default.
    std::function<long long(const ObjectRecord&)> field;
};

// Widening to long long lets signed numbers and unsigned colours share one column. A field of -1
// and a colour of 0xFFFFFFFF still differ at this stage; the mask in CheckDefaults makes them
// equal.
#define FIELD(expr) [](const ObjectRecord& o) { return static_cast<long long>(o.expr); }

// A rectangle's fields; colours are compared as the 32-bit values stored.
const DefaultCase NODE_DEFAULTS[] = {
    {"NODE", "refMen", "255", 255, 15780518, FIELD(fillFace.crFill)},
    {"NODE", "refMen", "255", 255, 16773100, FIELD(fillFace.crGrade[0])},
    {"NODE", "refMen", "255", 255, 16773100, FIELD(fillFace.crGrade[16])},
    {"NODE", "refMen", "255", 255, 16773100, FIELD(fillPattern.crFill)},
    {"NODE", "refMen", "255", 255, 16773100, FIELD(fillPattern.crGrade[7])},
    {"NODE", "MenType", "1", 1, 3, FIELD(fillFace.nFillKind)},
    {"NODE", "refKage", "8421504", 8421504, 0xFFFFFFFF, FIELD(crShadow)},
    {"NODE", "KageX", "7", 7, 5, FIELD(nShadowDx)},
    {"NODE", "KageY", "8", 8, 5, FIELD(nShadowDy)},
    {"NODE", "KageZoom", "90", 90, 100, FIELD(nShadowSize)},
    {"NODE", "RoundR", "12", 12, 50, FIELD(nRoundRadius)},
    {"NODE", "refLine", "-1", 0xFFFFFFFF, 0, FIELD(crLine)},
    {"NODE", "Futosa", "3", 3, 1, FIELD(nLineWidth)},
    {"NODE", "LineStyle", "2", 2, 0, FIELD(nLineStyle)},
    {"TEXT", "Margin0", "1", 1, 5, FIELD(anMargin[0])},
    {"TEXT", "Margin3", "4", 4, 5, FIELD(anMargin[3])},
    {"TEXT", "AlignH", "0", 0, 1, FIELD(nAlignH)},
    {"TEXT", "AlignV", "2", 2, 1, FIELD(nAlignV)},
    {"TEXT", "LineMa", "9", 9, 5, FIELD(nLineSpacing)},
    {"TEXT", "WordWrap", "0", 0, 1, FIELD(bWordWrap)},
    {"TEXT", "Tate", "1", 1, 0, FIELD(nTextDirection)},
    {"TEXT", "refText", "65280", 65280, 0, FIELD(crText)},
    {"TEXT", "refTextBk", "123", 123, 0xFFFFFFFF, FIELD(crTextBack)},
    {"TEXT", "FontSize", "20", 20, 12, FIELD(nFontSize)},
    {"TEXT", "FontBold", "1", 1, 0, FIELD(bBold)},
    {"TEXT", "FontItalic", "1", 1, 0, FIELD(bItalic)},
    {"TEXT", "FontDel", "1", 1, 0, FIELD(bStrikeOut)},
    {"TEXT", "FontUnder", "1", 1, 0, FIELD(bUnderline)},
    {"TEXT", "refTextMen", "5", 5, 16777215, FIELD(crTextRectFill)},
    {"TEXT", "refTextLine", "6", 6, 8421504, FIELD(crTextRectLine)},
    {"TEXT", "TLFutosa", "2", 2, 1, FIELD(nTextRectLineWidth)},
    {"TEXT", "TLStyle", "3", 3, 0, FIELD(nTextRectLineStyle)},
    {"TEXT", "TextMarumi", "4", 4, 0, FIELD(nTextRectRound)},
    {"TEXT", "refTextKage", "7", 7, 0xFFFFFFFF, FIELD(crTextRectShadow)},
    {"TEXT", "TextKageX", "1", 1, 5, FIELD(nTextRectShadowDx)},
    {"TEXT", "TextKageY", "2", 2, 5, FIELD(nTextRectShadowDy)},
    {"TEXT", "TextLight", "3", 3, 0, FIELD(nTextRectLight)},
};

// A straight line's fields from "ARC".
const DefaultCase ARC_DEFAULTS[] = {
    {"ARC", "RoundR", "30", 30, 50, FIELD(nRoundRadius)},
    {"ARC", "refLine", "255", 255, 0, FIELD(crLine)},
    {"ARC", "Futosa", "4", 4, 1, FIELD(nLineWidth)},
    {"ARC", "LineStyle", "1", 1, 0, FIELD(nLineStyle)},
    {"ARC", "EndLen1", "5", 5, 3, FIELD(aArcEnd[0].nLength)},
    {"ARC", "EndLen2", "6", 6, 3, FIELD(aArcEnd[1].nLength)},
    {"ARC", "EndSize1", "4", 4, 2, FIELD(aArcEnd[0].nWidth)},
    {"ARC", "EndSize2", "5", 5, 2, FIELD(aArcEnd[1].nWidth)},
    {"ARC", "refEnd1", "1", 1, 15780518, FIELD(aArcEnd[0].crFill)},
    {"ARC", "refEnd2", "2", 2, 15780518, FIELD(aArcEnd[1].crFill)},
    {"ARC", "refEndLine1", "3", 3, 8388608, FIELD(aArcEnd[0].crLine)},
    {"ARC", "refEndLine2", "4", 4, 8388608, FIELD(aArcEnd[1].crLine)},
    {"ARC", "EndFutosa1", "2", 2, 1, FIELD(aArcEnd[0].nLineWidth)},
    {"ARC", "EndFutosa2", "3", 3, 1, FIELD(aArcEnd[1].nLineWidth)},
    {"ARC", "EndLineStyle1", "1", 1, 0, FIELD(aArcEnd[0].nLineStyle)},
    {"ARC", "EndLineStyle2", "2", 2, 0, FIELD(aArcEnd[1].nLineStyle)},
};

#undef FIELD

void CheckDefaults(const ObjectRecord& o, const DefaultCase* cases, size_t count, bool bStored)
{
    for (size_t k = 0; k < count; ++k) {
        const DefaultCase& c = cases[k];
        // The row number is part of the trace because section and key alone do not identify a row
        // when a key is listed more than once.
        SCOPED_TRACE(QStringLiteral("%1 %2 (row %3)").arg(c.section, c.key).arg(k).toStdString());
        // Only the low 32 bits count. The stored "-1" of "refLine" comes back as 0xFFFFFFFF
        // whether the field is signed or not.
        const long long value = c.field(o) & 0xFFFFFFFFLL;
        EXPECT_EQ(value, (bStored ? c.expectedStored : c.expectedEmpty) & 0xFFFFFFFFLL);
    }
}

void StoreDefaults(const DefaultCase* cases, size_t count)
{
    // Rows with the same section and key write the same entry again and the last one wins, so they
    // must all carry the same stored text.
    for (size_t k = 0; k < count; ++k)
        Profile::WriteString(cases[k].section, cases[k].key, cases[k].stored);
}

TEST_F(InsertObjectTest, DefaultsOfEmptySettings)
{
    const ObjectRecord& node = Rec(Insert(TOOL_RECT, 100, 100, 300, 200));
    CheckDefaults(node, NODE_DEFAULTS, std::size(NODE_DEFAULTS), false);
    EXPECT_STREQ(node.szFontName, "Meiryo UI");
    const ObjectRecord& arc = Rec(Insert(TOOL_LINE, 100, 100, 300, 200));
    // The arc table has no rows for the kinds of the ends, because a line made by a tool does not
    // take them from the settings.
    CheckDefaults(arc, ARC_DEFAULTS, std::size(ARC_DEFAULTS), false);
}

TEST_F(InsertObjectTest, DefaultsOfFilledSettings)
{
    // Both tables are stored before the first insert. Keys found in both sections have different
    // values, such as "Futosa" with 3 for nodes and 4 for arcs, so a line that read the "NODE"
    // section would be noticed.
    StoreDefaults(NODE_DEFAULTS, std::size(NODE_DEFAULTS));
    StoreDefaults(ARC_DEFAULTS, std::size(ARC_DEFAULTS));
    Profile::WriteString("TEXT", "FontName", QStringLiteral("ＭＳ ゴシック"));
    const ObjectRecord& node = Rec(Insert(TOOL_RECT, 100, 100, 300, 200));
    CheckDefaults(node, NODE_DEFAULTS, std::size(NODE_DEFAULTS), true);
    EXPECT_EQ(Sjis::ToUnicode(node.szFontName), QStringLiteral("ＭＳ ゴシック"));
    const ObjectRecord& arc = Rec(Insert(TOOL_LINE, 100, 100, 300, 200));
    CheckDefaults(arc, ARC_DEFAULTS, std::size(ARC_DEFAULTS), true);
}

// A damaged or hand-edited settings file: numbers outside what the editor's controls can
// store give the defaults of empty settings (colours are any 32 bits and stay as stored).
TEST_F(InsertObjectTest, NumbersOutOfTheirRangesGiveTheDefaults)
{
    // Writes one bad value over every number in the table and passes over the colours, for which
    // any 32 bits are valid.
    const auto damage = [](const DefaultCase* cases, size_t count, const char* value) {
        for (size_t k = 0; k < count; ++k)
            if (!QByteArray(cases[k].key).startsWith("ref"))
                Profile::WriteString(cases[k].section, cases[k].key, value);
    };
    // Expects the value of empty settings although something is stored: a bad number is replaced
    // by the default, not moved to the nearest limit.
    const auto check = [](const ObjectRecord& o, const DefaultCase* cases, size_t count) {
        for (size_t k = 0; k < count; ++k) {
            const DefaultCase& c = cases[k];
            if (QByteArray(c.key).startsWith("ref"))
                continue;
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.section, c.key).toStdString());
            EXPECT_EQ(c.field(o) & 0xFFFFFFFFLL, c.expectedEmpty & 0xFFFFFFFFLL);
        }
    };
    // 4294967297 is 2^32 + 1 and would turn into a plausible 1 if it were cut to 32 bits. 1001 and
    // -201 are small, but must lie outside the range of every number in both tables; a new row
    // with a wider range would fail here.
    for (const char* value : {"2071317689", "-2147483648", "4294967297", "1001", "-201"}) {
        SCOPED_TRACE(value);
        damage(NODE_DEFAULTS, std::size(NODE_DEFAULTS), value);
        damage(ARC_DEFAULTS, std::size(ARC_DEFAULTS), value);
        check(Rec(Insert(TOOL_RECT, 100, 100, 300, 200)), NODE_DEFAULTS, std::size(NODE_DEFAULTS));
        check(Rec(Insert(TOOL_LINE, 100, 100, 300, 200)), ARC_DEFAULTS, std::size(ARC_DEFAULTS));
    }
}

// The annotation tool draws its double frame with the stored width: a width of two
// billion once made the frame's passes overflow.
TEST_F(InsertObjectTest, AnAnnotationWithADamagedStoredWidthDrawsWithTheDefault)
{
    Profile::WriteString("NODE", "Futosa", "2071317689");
    // The click is the lower right corner of the 100 x 80 box, so the frame covers x from 0 to 100
    // and y from 20 to 100, well within the image painted below.
    const int i = Insert(TOOL_ANNOTATION, 100, 100, -1, -1);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Rec(i).nLineWidth, 1);
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    // The pixels are not compared. The drawing only has to run to its end with the width that was
    // put back to 1.
    RenderDocument(&painter, RenderOptions{}, CanvasTextures());
}

TEST_F(InsertObjectTest, FixedDefaultsOfEveryNewObject)
{
    // These fields have no row in NODE_DEFAULTS. A field that becomes adjustable through the
    // settings should get a row there.
    const ObjectRecord& o = Rec(Insert(TOOL_RECT, 100, 100, 300, 200));
    EXPECT_EQ(o.nLineCap, 0);
    EXPECT_EQ(o.nLineJoin, 1);
    EXPECT_EQ(o.crShade, CLR_NONE_VALUE);
    EXPECT_EQ(o.fillFace.nGradePattern, -1);
    EXPECT_EQ(o.fillFace.bGradeRotate, 1);
    // The pattern's fill kind is checked apart from that of the face, which has its own row under
    // "MenType", although both take a colour from "refMen".
    EXPECT_EQ(o.fillPattern.nFillKind, FILL_LIGHT_RANDOM);
    EXPECT_EQ(o.nPatternWidth, 20);
    EXPECT_EQ(o.nPatternHeight, 20);
    EXPECT_EQ(o.nPatternDistance, 20);
    EXPECT_EQ(o.nPatternLineWidth, 1);
    EXPECT_EQ(o.bBlackTransparent, 1);
    EXPECT_EQ(o.nCutOutMarginH, 10);
    EXPECT_EQ(o.nCutOutMarginV, 10);
    EXPECT_EQ(o.crTransparent, CLR_NONE_VALUE);
    EXPECT_EQ(o.anEndObjectId[0], -1);
    EXPECT_EQ(o.anEndPoint[1], -2);
    for (const EdgeRecord& e : o.aEdge) {
        EXPECT_EQ(e.bDraw, 1);
        EXPECT_EQ(e.nLink, EDGELINK_SAME);
        EXPECT_EQ(e.nPatternWidth, 50);
        EXPECT_EQ(e.nPatternHeight, 20);
        EXPECT_EQ(e.nPatternLineWidth, 1);
        EXPECT_EQ(e.fill.nFillKind, FILL_LIGHT_RANDOM);
        // Edges start out white, unlike the face and the pattern, whose colours come from "refMen"
        // or its defaults.
        EXPECT_EQ(e.fill.crFill, RGB(255, 255, 255));
        EXPECT_EQ(e.fill.crGrade[16], RGB(255, 255, 255));
    }
}

TEST_F(InsertObjectTest, ALongFontNameFallsBackAndALongTextIsCutOnACharacter)
{
    // Each character takes two bytes in Shift-JIS, so 16 of them need 32. A name that is too long
    // is not cut but replaced as a whole by the default font.
    Profile::WriteString("TEXT", "FontName", QString(16, QChar(0x3042))); // 32 bytes
    NewObject obj;
    obj.nShape = SHAPE_RECT;
    // 299 single bytes and one character of two bytes make 301. The character has to go as a
    // whole, since keeping its first byte alone would leave broken Shift-JIS; hence the expected
    // length of 299.
    obj.text = QByteArray(299, 'a') + Sjis::FromUnicode(QStringLiteral("あ"));
    const ObjectRecord& o = Rec(AddObject(theApp, m_edit, obj, TOOL_EDIT));
    EXPECT_STREQ(o.szFontName, "Meiryo UI");
    EXPECT_EQ(std::strlen(o.szText), 299u);

    // 15 * 2 + 1 = 31 bytes is the longest name that is kept. The second object picks up the new
    // name because the setting is read again for each object made.
    Profile::WriteString("TEXT", "FontName", QString(15, QChar(0x3042)) + "a"); // 31 bytes
    const ObjectRecord& fits = Rec(AddObject(theApp, m_edit, obj, TOOL_EDIT));
    EXPECT_EQ(std::strlen(fits.szFontName), 31u);
}

TEST_F(InsertObjectTest, ClearingTheSelectionNeedsAMainSelection)
{
    Fill(3);
    Work(0).bSelected = TRUE;
    Work(2).bSelected = TRUE;
    m_edit.m_nSelEdge = 2;
    // Without a main selection the call returns false and touches nothing, even though two objects
    // are flagged as selected and an edge is chosen.
    theApp.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(ClearSelection(theApp, m_edit));
    EXPECT_TRUE(Work(0).bSelected);
    EXPECT_EQ(m_edit.m_nSelEdge, 2);

    // From here the same flags and edge are still set, and the other fields get values different
    // from their cleared state. Each check below can therefore pass only if ClearSelection really
    // reset that field.
    theApp.m_docHeader.nMainSel = 2;
    theApp.m_docHeader.nSubSel = 0;
    theApp.m_docHeader.nActiveHandle = 3;
    m_edit.m_nHitObject = 1;
    m_edit.m_bTextRectSelected = TRUE;
    EXPECT_TRUE(ClearSelection(theApp, m_edit));
    EXPECT_FALSE(Work(0).bSelected);
    EXPECT_FALSE(Work(2).bSelected);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(theApp.m_docHeader.nSubSel, -1);
    EXPECT_EQ(theApp.m_docHeader.nActiveHandle, -1);
    EXPECT_EQ(m_edit.m_nSelEdge, -1);
    EXPECT_EQ(m_edit.m_nHitObject, -1);
    EXPECT_FALSE(m_edit.m_bTextRectSelected);
}

} // namespace
