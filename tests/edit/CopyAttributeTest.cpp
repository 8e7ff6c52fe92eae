// An edit of the main selection carried to the rest of the selection: which field each
// attribute code copies, to which targets, and what the targets get after it.
#include "DocumentTest.h"

#include "edit/CopyAttribute.h"
#include "shapes/ConnectionPoint.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

namespace {

// A 4-byte field of a record, read and written as an int.
using Field = void* (*)(ObjectRecord&);

// Copies the bytes out, so a colour and an int can be compared alike without reading one type
// through a pointer to another. The field must be four bytes wide, or its neighbour is read as
// well.
int Get(ObjectRecord& o, Field f)
{
    int v;
    std::memcpy(&v, f(o), sizeof v);
    return v;
}

// Writes four bytes at the field; on a narrower field this would spill into the next one.
void Set(ObjectRecord& o, Field f, int v)
{
    std::memcpy(f(o), &v, sizeof v);
}

// Builds a small document with Add, names the main selection with MakeMain and runs one attribute
// code with Copy. Add marks each object as selected, the main one included, so a test that needs
// an unselected object has to clear its mark.
class CopyAttributeTest : public DocumentTest {
protected:
    // Object i of the kind, selected; for an arc of the kind nArcKind.
    int Add(int nKind, int nArcKind = ARC_STRAIGHT)
    {
        // Nodes are set 150 apart with a half width of 40, so they do not overlap: centres 100,
        // 250, 400 for the first three.
        const int i = (nKind == OBJ_ARC) ? AddFreeArc(nArcKind, {10, 10}, {200, 60})
                                         : AddBlankNode(SHAPE_RECT, 100 + 150 * Count(), 200, 40, 30);
        // Written after the object is made, so a decorated text here is a blank node whose kind
        // was changed.
        Rec(i).nKind = nKind;
        Work(i).bSelected = TRUE;
        // A marker: a copy that calls for a new text layout sets it to 0, any other leaves the 3.
        Work(i).nTextLines = 3;
        return i;
    }
    static int Count() { return theApp.m_docHeader.nObjectCount; }
    static void MakeMain(int i) { theApp.m_docHeader.nMainSel = i; }

    void Copy(int nCode, int nSelEdge = -1)
    {
        // The callback stands in for the rendering and just notes the index, so a test can check
        // which objects were passed on and in which order. The list is not cleared between copies.
        CopyAttributeToSelection(nCode, nSelEdge, [this](int i) { m_rendered.push_back(i); });
    }

    std::vector<int> m_rendered;
};

// ---- Which field a code copies and to whom ----------------------------------------------

struct FieldCase {
    // One row: an attribute code, the kinds on both sides, the field to watch and whether it
    // should arrive. nTargetArcKind matters for arc targets alone, and the main object, if an arc,
    // is a straight one.
    int nCode;
    int nMainKind;
    int nTargetKind;
    int nTargetArcKind;
    Field field;
    bool bCopies;
};

// A macro because a member path such as anMargin[2] or fillFace.crFill cannot be passed as a
// function argument. The lambda captures nothing, which is what lets it turn into the plain
// function pointer Field.
#define F(expr) [](ObjectRecord& o) -> void* { return &o.expr; }

const FieldCase kFieldCases[] = {
    {21, OBJ_NODE, OBJ_NODE, 0, F(crLine), true},
    {22, OBJ_NODE, OBJ_ARC, ARC_STRAIGHT, F(nLineWidth), true},
    {14, OBJ_NODE, OBJ_NODE, 0, F(fillFace.crFill), true},
    {16, OBJ_ARC, OBJ_NODE, 0, F(crShadow), true},
    {38, OBJ_NODE, OBJ_NODE, 0, F(anMargin[2]), true},
    {63, OBJ_NODE, OBJ_NODE, 0, F(nTextRectLineWidth), true},
    {133, OBJ_NODE, OBJ_NODE, 0, F(nCutOutMarginH), true},
    {163, OBJ_NODE, OBJ_NODE, 0, F(crShade), true},
    {233, OBJ_ARC, OBJ_ARC, ARC_CURVE1, F(nLineJoin), true},
    {256, OBJ_NODE, OBJ_TEXT, 0, F(nTranslucency), true},
    {2764, OBJ_NODE, OBJ_NODE, 0, F(nPatternInner), true},
    {2772, OBJ_NODE, OBJ_NODE, 0, F(fillPattern.crFill), true},
    // Shape parameters, each code to its slot, only between objects of one kind
    {15, OBJ_NODE, OBJ_NODE, 0, F(anParam[0]), true},
    {15, OBJ_NODE, OBJ_ARC, ARC_STRAIGHT, F(anParam[0]), false},
    {20, OBJ_NODE, OBJ_NODE, 0, F(anParam[27]), true},
    {20, OBJ_TEXT, OBJ_NODE, 0, F(anParam[27]), false},
    {26, OBJ_ARC, OBJ_ARC, ARC_STRAIGHT, F(anParam[10]), true},
    {154, OBJ_NODE, OBJ_NODE, 0, F(anParam[4]), true},
    {159, OBJ_NODE, OBJ_NODE, 0, F(anParam[9]), true},
    {162, OBJ_NODE, OBJ_TEXT, 0, F(anParam[12]), false},
    {267, OBJ_ARC, OBJ_ARC, ARC_WAVE, F(anParam[13]), true},
    {2003, OBJ_NODE, OBJ_NODE, 0, F(anParam[2]), true},
    {2015, OBJ_NODE, OBJ_NODE, 0, F(anParam[14]), true},
    {2685, OBJ_ARC, OBJ_NODE, 0, F(anParam[15]), false},   // an arc's start angle, a node's column count
    {2685, OBJ_NODE, OBJ_NODE, 0, F(anParam[15]), true},
    {2700, OBJ_NODE, OBJ_NODE, 0, F(anParam[16]), true},
    {2708, OBJ_NODE, OBJ_NODE, 0, F(anParam[21]), true},
    {2705, OBJ_NODE, OBJ_NODE, 0, F(anParam[22]), true},
    {27865, OBJ_NODE, OBJ_NODE, 0, F(anParam[25]), true},
    {2709, OBJ_NODE, OBJ_NODE, 0, F(anParam[26]), true},
    // Wave and jagged arcs
    {27, OBJ_ARC, OBJ_ARC, ARC_MOUNTAIN, F(anParam[10]), true},
    {28, OBJ_ARC, OBJ_ARC, ARC_JAGGED_WAVE, F(anParam[11]), true},
    {28, OBJ_ARC, OBJ_ARC, ARC_TRAIN, F(anParam[11]), false},
    {29, OBJ_ARC, OBJ_ARC, ARC_JAGGED_MOUNTAIN, F(anParam[12]), true},
    {29, OBJ_ARC, OBJ_ARC, ARC_WAVE, F(anParam[12]), false},
    // Decorated-text parameters go to decorated texts alone
    {452, OBJ_TEXT, OBJ_TEXT, 0, F(anParam[2]), true},
    {452, OBJ_TEXT, OBJ_NODE, 0, F(anParam[2]), false},
    {463, OBJ_TEXT, OBJ_TEXT, 0, F(anParam[13]), true},
    {467, OBJ_TEXT, OBJ_TEXT, 0, F(anParam[17]), true},
    {477, OBJ_TEXT, OBJ_TEXT, 0, F(anParam[27]), true},
    // Codes in no row
    {30, OBJ_NODE, OBJ_NODE, 0, F(anParam[0]), false},
    {454, OBJ_TEXT, OBJ_TEXT, 0, F(anParam[4]), false},
};

TEST_F(CopyAttributeTest, EachCodeCopiesItsFieldToTheTargetsItNames)
{
    for (const FieldCase& c : kFieldCases) {
        // Each row starts from an empty document; objects of earlier rows would still be selected
        // and would shift the indices.
        FreshDocument();
        const int main = Add(c.nMainKind);
        const int target = Add(c.nTargetKind, c.nTargetArcKind);
        const int other = Add(c.nTargetKind, c.nTargetArcKind);
        // Same kind as the target and differing in the mark alone, so it shows that the mark
        // decides.
        Work(other).bSelected = FALSE;
        MakeMain(main);
        Set(Rec(main), c.field, 4321);
        // The main value 4321 and the target value 7 differ, so a copy and a refusal are both
        // visible.
        Set(Rec(target), c.field, 7);
        Set(Rec(other), c.field, 7);
        Copy(c.nCode);
        EXPECT_EQ(Get(Rec(target), c.field), c.bCopies ? 4321 : 7) << "code " << c.nCode;
        EXPECT_EQ(Get(Rec(other), c.field), 7) << "code " << c.nCode << ": not selected";
        EXPECT_EQ(Get(Rec(main), c.field), 4321) << "code " << c.nCode;
    }
}

#undef F

TEST_F(CopyAttributeTest, ShapeParameterCodesLeaveTargetsOfAnotherKindWhole)
{
    const int codes[] = {15, 20, 26, 27, 28, 29, 115, 116, 117, 152, 156, 157, 158, 159, 160, 161, 162,
                         265, 268, 2001, 2015, 2685, 2686, 2700, 2704, 2709, 27865};
    for (int code : codes) {
        FreshDocument();
        // This arc kind takes codes 27, 28 and 29 as well, so one pair of arcs serves the whole
        // list of codes.
        const int main = Add(OBJ_ARC, ARC_JAGGED_WAVE);
        const int node = Add(OBJ_NODE);
        const int arc = Add(OBJ_ARC, ARC_JAGGED_WAVE);
        MakeMain(main);
        for (int& p : Rec(main).anParam)
            p = 55;
        const ObjectRecord before = Rec(node);
        Copy(code);
        // Compares the whole record and not the parameters alone, so a code that changed some
        // other field of the node would show too.
        EXPECT_EQ(std::memcmp(&Rec(node), &before, sizeof before), 0) << "code " << code;
        EXPECT_NE(std::memcmp(Rec(arc).anParam, before.anParam, sizeof before.anParam), 0) << "code " << code;
    }
}

TEST_F(CopyAttributeTest, ThreeRectanglesTakeTheMainLineColour)
{
    const int a = Add(OBJ_NODE);
    const int b = Add(OBJ_NODE);
    const int c = Add(OBJ_NODE);
    // The main selection lies between the two targets, so the copy has to reach objects on both
    // sides of it in the table.
    MakeMain(b);
    Rec(b).crLine = RGB(1, 2, 3);
    Copy(21);
    for (int i : {a, b, c})
        EXPECT_EQ(Rec(i).crLine, RGB(1, 2, 3));
}

TEST_F(CopyAttributeTest, NothingIsCopiedWithoutAMainSelection)
{
    const int a = Add(OBJ_NODE);
    const int b = Add(OBJ_NODE);
    Rec(a).crLine = 5;
    Rec(b).crLine = 6;
    // The main index is checked before use: -1 and an index past the two objects in use both leave
    // the colours alone.
    MakeMain(-1);
    Copy(21);
    theApp.m_docHeader.nMainSel = 7; // past the objects in use
    Copy(21);
    EXPECT_EQ(Rec(b).crLine, 6u);
}

// The layout is dropped by setting the line count to 0, on the targets only. The main object keeps
// its count, since its text did not change here.
TEST_F(CopyAttributeTest, TextCodesLayTheTargetsTextOutAgain)
{
    struct Case { int nCode; bool bLayout; };
    const Case cases[] = {{24, true}, {36, true}, {39, true}, {41, true}, {42, true}, {22, false}, {33, false}};
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Add(OBJ_NODE);
        const int target = Add(OBJ_NODE);
        MakeMain(main);
        Copy(c.nCode);
        EXPECT_EQ(Work(target).nTextLines, c.bLayout ? 0 : 3) << "code " << c.nCode;
        EXPECT_EQ(Work(main).nTextLines, 3) << "code " << c.nCode;
    }
}

// ---- Shape type and arc kind ------------------------------------------------------------

TEST_F(CopyAttributeTest, ShapeTypeGoesToNodesOtherThanImagesWithFreshParameters)
{
    const int image = Add(OBJ_NODE);
    Rec(image).nShape = SHAPE_IMAGE;
    const int rect = Add(OBJ_NODE);
    // An old parameter that must not survive: after the copy the whole array has to equal that of
    // the main object.
    Rec(rect).anParam[0] = 42;
    const int main = Add(OBJ_NODE);
    Rec(main).nShape = SHAPE_ELLIPSE;
    // Gives the ellipse its parameters first, as the checks below compare the target's array and
    // point count with them.
    theApp.m_nodeSub.SetDefaultShapeParams(0, main, 0, FALSE);
    MakeMain(main);
    Copy(10);
    EXPECT_EQ(Rec(image).nShape, SHAPE_IMAGE);
    EXPECT_EQ(Rec(rect).nShape, SHAPE_ELLIPSE);
    EXPECT_EQ(std::memcmp(Rec(rect).anParam, Rec(main).anParam, sizeof Rec(main).anParam), 0);
    EXPECT_EQ(Rec(rect).nPointCount, Rec(main).nPointCount);
    // Its outline is made at once (the blank work record had none).
    EXPECT_FALSE(Work(rect).ptOutline[1].x == 0 && Work(rect).ptOutline[1].y == 0);
}

// An image is left out on both sides: it takes no shape type, as above, and passes none on, so the
// rectangle stays a rectangle.
TEST_F(CopyAttributeTest, AnImageMainSelectionHandsOnNoShapeType)
{
    const int rect = Add(OBJ_NODE);
    const int main = Add(OBJ_NODE);
    Rec(main).nShape = SHAPE_IMAGE;
    MakeMain(main);
    Copy(101);
    EXPECT_EQ(Rec(rect).nShape, SHAPE_RECT);
}

TEST_F(CopyAttributeTest, ArcKindGoesToArcsWithTheKindsParameters)
{
    const int main = Add(OBJ_ARC, ARC_CURVE2);
    const int arc = Add(OBJ_ARC, ARC_STRAIGHT);
    const int node = Add(OBJ_NODE);
    // The main arc must have the point count of its kind before the copy, because the target's
    // count is compared with it.
    theApp.m_arcSub.SetDefaultShapeParams(main);
    MakeMain(main);
    Copy(11);
    EXPECT_EQ(Rec(arc).nArcKind, ARC_CURVE2);
    EXPECT_EQ(Rec(arc).nPointCount, Rec(main).nPointCount);
    EXPECT_EQ(Rec(node).nArcKind, 0);
}

// ---- Arc ends ---------------------------------------------------------------------------

TEST_F(CopyAttributeTest, ArcEndFieldsGoToTheEndTheMainArcHasSelected)
{
    struct Case { int nSubSel; bool bStart; bool bEnd; };
    // Sub-selection 0 means the start and 9 the end. Any other value tried here, -1 for nothing
    // and 4 for a point in between, sends both ends.
    const Case cases[] = {{0, true, false}, {9, false, true}, {-1, true, true}, {4, true, true}};
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Add(OBJ_ARC);
        const int a = Add(OBJ_ARC);
        const int b = Add(OBJ_ARC);
        MakeMain(main);
        theApp.m_docHeader.nSubSel = c.nSubSel;
        // Start and end get different numbers, so a value that landed on the wrong end would show:
        // 13 is the start's fill colour and 23 the end's.
        Rec(main).aArcEnd[0] = ArcEnd{ARCEND_ARROW, 11, 12, 13, 14, 15, 16};
        Rec(main).aArcEnd[1] = ArcEnd{ARCEND_CIRCLE, 21, 22, 23, 24, 25, 26};
        // Taken by value before the copy. Arcs a and b are made alike, so these serve as the old
        // values of both.
        const ArcEnd start = Rec(a).aArcEnd[0];
        const ArcEnd end = Rec(a).aArcEnd[1];
        Copy(71); // the kind
        Copy(74); // the fill colour
        for (int t : {a, b}) {
            EXPECT_EQ(Rec(t).aArcEnd[0].nKind, c.bStart ? ARCEND_ARROW : start.nKind) << c.nSubSel;
            EXPECT_EQ(Rec(t).aArcEnd[0].crFill, c.bStart ? 13u : start.crFill) << c.nSubSel;
            EXPECT_EQ(Rec(t).aArcEnd[1].nKind, c.bEnd ? ARCEND_CIRCLE : end.nKind) << c.nSubSel;
            EXPECT_EQ(Rec(t).aArcEnd[1].crFill, c.bEnd ? 23u : end.crFill) << c.nSubSel;
            // Codes 71 and 74 carry one field each, so the length of the end stays as it was.
            EXPECT_EQ(Rec(t).aArcEnd[1].nLength, end.nLength) << c.nSubSel;
        }
    }
}

// ---- Fills and their gradation ----------------------------------------------------------

void MakeGradation(FillSpec& f, int nKind)
{
    f.nFillKind = nKind;
    f.nGradePattern = 7;
    f.bGradeRotate = TRUE;
    // Fills all 17 stops with colours that differ, so a shifted or cut copy shows: stop 5 is (50,
    // 250, 5) and stop 16 is (160, 239, 16).
    for (int k = 0; k < 17; ++k)
        f.crGrade[k] = RGB(k * 10, 255 - k, k);
}

TEST_F(CopyAttributeTest, FillKindBringsTheGradationWithIt)
{
    // How much comes along depends on the copied kind: a gradation brings stops, pattern and
    // rotation, kinds 150 and 650 bring the rotation alone, and a solid fill brings none of them.
    struct Case { int nCode; int nKind; bool bStops; bool bRotate; };
    const Case cases[] = {{135, FILL_GRADATION, true, true}, {135, 150, false, true}, {135, 650, false, true},
                          {135, FILL_SOLID, false, false}, {2771, FILL_GRADATION, true, true}};
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Add(OBJ_NODE);
        const int target = Add(OBJ_NODE);
        MakeMain(main);
        FillSpec& source = (c.nCode == 135) ? Rec(main).fillFace : Rec(main).fillPattern;
        // A reference into the live record, so after Copy it reads the new values; before is a
        // copy by value and keeps the old ones.
        const FillSpec& copied = (c.nCode == 135) ? Rec(target).fillFace : Rec(target).fillPattern;
        MakeGradation(source, c.nKind);
        const FillSpec before = copied;
        Copy(c.nCode);
        EXPECT_EQ(copied.nFillKind, c.nKind) << c.nCode << " kind " << c.nKind;
        EXPECT_EQ(copied.bGradeRotate, c.bRotate ? TRUE : before.bGradeRotate) << c.nKind;
        EXPECT_EQ(copied.nGradePattern, c.bStops ? 7 : before.nGradePattern) << c.nKind;
        // Checks the last stop here and the first below, so an array copied short is noticed.
        EXPECT_EQ(copied.crGrade[16], c.bStops ? RGB(160, 239, 16) : before.crGrade[16]) << c.nKind;
        EXPECT_EQ(copied.crGrade[0], c.bStops ? RGB(0, 255, 0) : before.crGrade[0]) << c.nKind;
    }
}

TEST_F(CopyAttributeTest, TextColourBringsThePlainDecoratedTextsGradation)
{
    const int main = Add(OBJ_TEXT);
    const int plain = Add(OBJ_TEXT);
    const int metal = Add(OBJ_TEXT);
    const int node = Add(OBJ_NODE);
    // For a decorated text the first parameter holds the style. This one gets the text colour but
    // not the gradation, which goes to plain ones.
    Rec(metal).anParam[0] = TEXTSTYLE_METAL;
    MakeMain(main);
    Rec(main).crText = RGB(9, 8, 7);
    MakeGradation(Rec(main).fillFace, FILL_GRADATION);
    const int nKindBefore = Rec(plain).fillFace.nFillKind;
    Copy(57);
    for (int t : {plain, metal, node})
        EXPECT_EQ(Rec(t).crText, RGB(9, 8, 7));
    EXPECT_EQ(Rec(plain).fillFace.crGrade[5], RGB(50, 250, 5));
    EXPECT_EQ(Rec(plain).fillFace.nGradePattern, 7);
    EXPECT_EQ(Rec(plain).fillFace.nFillKind, nKindBefore); // the kind is not the colour's
    EXPECT_EQ(Rec(metal).fillFace.crGrade[5], 0u);
    EXPECT_EQ(Rec(node).fillFace.crGrade[5], 0u);
}

TEST_F(CopyAttributeTest, FontNameIsCopiedAsAStringWithItsSize)
{
    const int main = Add(OBJ_NODE);
    const int target = Add(OBJ_NODE);
    MakeMain(main);
    // Leaves no zero byte in the target, so the name reads correctly afterwards only if the copy
    // writes its own end.
    std::memset(Rec(target).szFontName, 'x', sizeof Rec(target).szFontName);
    std::strcpy(Rec(main).szFontName, "Meiryo UI");
    Rec(main).nFontSize = 14;
    Copy(51);
    EXPECT_STREQ(Rec(target).szFontName, "Meiryo UI");
    EXPECT_EQ(Rec(target).szFontName[31], '\0');
    EXPECT_EQ(Rec(target).nFontSize, 14);

    // A name that fills the field without an end (a damaged document) stays inside it.
    std::memset(Rec(main).szFontName, 'A', sizeof Rec(main).szFontName);
    Copy(51);
    // The field holds 32 bytes: 31 characters and the closing zero, which has to be written even
    // when the source has none.
    EXPECT_EQ(std::strlen(Rec(target).szFontName), 31u);
}

// ---- Sides ------------------------------------------------------------------------------

TEST_F(CopyAttributeTest, SideFieldsGoToTheSameSideOfFourSidedNodesAndItsLinkedOpposite)
{
    struct Case { int nLink; int nOppositeDent; };
    // The target's own link decides what happens to the opposite side, here side 1 to side 3: none
    // leaves its dent at 0, the same link gives 6, the reversed one -6.
    const Case cases[] = {{EDGELINK_NONE, 0}, {EDGELINK_SAME, 6}, {EDGELINK_REVERSE, -6}};
    for (const Case& c : cases) {
        FreshDocument();
        const int main = Add(OBJ_NODE);
        const int rect = Add(OBJ_NODE);
        const int ellipse = Add(OBJ_NODE);
        // An ellipse has no four sides, so it must come through the copy with its dent at 0 even
        // though it is selected.
        Rec(ellipse).nShape = SHAPE_ELLIPSE;
        MakeMain(main);
        Rec(main).aEdge[1].nDent = 6;
        Rec(rect).aEdge[1].nLink = c.nLink;
        Rec(rect).aEdge[3].nLink = 9;
        Copy(2788, 1);
        EXPECT_EQ(Rec(rect).aEdge[1].nDent, 6) << c.nLink;
        EXPECT_EQ(Rec(rect).aEdge[3].nDent, c.nOppositeDent) << c.nLink;
        EXPECT_EQ(Rec(rect).aEdge[3].nLink, 9) << "the opposite side keeps its own link";
        EXPECT_EQ(Rec(rect).aEdge[0].nDent, 0);
        EXPECT_EQ(Rec(rect).aEdge[2].nDent, 0);
        EXPECT_EQ(Rec(ellipse).aEdge[1].nDent, 0);
    }
}

TEST_F(CopyAttributeTest, SideRowsNeedASelectedSide)
{
    const int main = Add(OBJ_NODE);
    const int rect = Add(OBJ_NODE);
    MakeMain(main);
    // All four sides carry the value, so a bad side index that was wrapped or clamped to a real
    // side would still be seen.
    for (EdgeRecord& e : Rec(main).aEdge)
        e.nPatternMirror = 3;
    // Valid sides are 0 to 3; -1 for no side and 4 just past the end must both copy nothing.
    Copy(27905, -1);
    Copy(27905, 4);
    for (const EdgeRecord& e : Rec(rect).aEdge)
        EXPECT_EQ(e.nPatternMirror, 0);
    Copy(27905, 2);
    EXPECT_EQ(Rec(rect).aEdge[2].nPatternMirror, 3);
}

TEST_F(CopyAttributeTest, ACopiedLinkCarriesTheSideOverAtOnce)
{
    const int main = Add(OBJ_NODE);
    const int rect = Add(OBJ_NODE);
    MakeMain(main);
    Rec(main).aEdge[0].nLink = EDGELINK_REVERSE;
    Rec(main).aEdge[0].nDent = 4;
    // Differs from the main object's dent of 4 on purpose. The opposite side gets -5, which shows
    // that the target's own side is carried over once the link arrives, and not the values of the
    // main object.
    Rec(rect).aEdge[0].nDent = 5;
    Rec(rect).aEdge[0].bPatternFlipV = TRUE;
    Copy(2789, 0);
    EXPECT_EQ(Rec(rect).aEdge[0].nLink, EDGELINK_REVERSE);
    EXPECT_EQ(Rec(rect).aEdge[2].nDent, -5);
    EXPECT_EQ(Rec(rect).aEdge[2].bPatternFlipV, TRUE);
}

TEST_F(CopyAttributeTest, SideFillBringsItsGradationToTheSideAndItsOpposite)
{
    const int main = Add(OBJ_NODE);
    const int rect = Add(OBJ_NODE);
    MakeMain(main);
    MakeGradation(Rec(main).aEdge[2].fill, FILL_GRADATION);
    Rec(rect).aEdge[2].nLink = EDGELINK_SAME;
    Copy(27965, 2);
    // Side 2 was copied and side 0 lies opposite it, reached through the target's link.
    for (int side : {2, 0}) {
        EXPECT_EQ(Rec(rect).aEdge[side].fill.nFillKind, FILL_GRADATION) << side;
        EXPECT_EQ(Rec(rect).aEdge[side].fill.crGrade[3], RGB(30, 252, 3)) << side;
    }
    Rec(main).aEdge[2].fill.crFill = RGB(4, 5, 6);
    // The link set earlier still holds, so a later copy of the colour alone reaches the opposite
    // side as well.
    Copy(2797, 2);
    EXPECT_EQ(Rec(rect).aEdge[0].fill.crFill, RGB(4, 5, 6));
}

TEST_F(CopyAttributeTest, OppositeSideTakesEveryFieldButItsLink)
{
    const int n = Add(OBJ_NODE);
    // A reference to the record itself: later changes to side are what CopyEdgeToOpposite reads.
    EdgeRecord& side = Rec(n).aEdge[3];
    side = EdgeRecord{TRUE, 8, EDGELINK_SAME, TRUE, 2, TRUE, TRUE, 5, 30, 40, 10, 20, 3, {}};
    MakeGradation(side.fill, FILL_GRADATION);
    side.fill.crFill = RGB(7, 7, 7);
    Rec(n).aEdge[1].nLink = EDGELINK_NONE;
    CopyEdgeToOpposite(n, 3);
    // The expected result is the whole side with one difference, the link, which the opposite side
    // keeps as its own.
    EdgeRecord expected = side;
    expected.nLink = EDGELINK_NONE;
    EXPECT_EQ(std::memcmp(&Rec(n).aEdge[1], &expected, sizeof expected), 0);

    // Reversed, the dent turns over; the most negative dent stays a number.
    side.nLink = EDGELINK_REVERSE;
    // Negating INT_MIN does not fit in an int, so the result has to stop at INT_MAX.
    side.nDent = INT_MIN;
    CopyEdgeToOpposite(n, 3);
    EXPECT_EQ(Rec(n).aEdge[1].nDent, INT_MAX);

    // Unlinked, or a side or object out of range: nothing.
    side.nLink = EDGELINK_NONE;
    // A new value, so that a copy made by mistake would replace the INT_MAX left by the step
    // before. The last call names object 5 in a document that holds one.
    side.nDent = 1;
    CopyEdgeToOpposite(n, 3);
    CopyEdgeToOpposite(n, 7);
    CopyEdgeToOpposite(5, 3);
    EXPECT_EQ(Rec(n).aEdge[1].nDent, INT_MAX);
}

// ---- Decorated texts rendered again -----------------------------------------------------

TEST_F(CopyAttributeTest, DecoratedTextsChangedByACopyAreRenderedAgain)
{
    const int main = Add(OBJ_TEXT);
    const int changed = Add(OBJ_TEXT);
    const int same = Add(OBJ_TEXT);
    const int node = Add(OBJ_NODE);
    MakeMain(main);
    Rec(main).crLine = 77;
    // Already has the colour to be copied, so it is not changed and must not be rendered again.
    // The node does change, but it is no decorated text and is left out of the list too.
    Rec(same).crLine = 77;
    Copy(21);
    EXPECT_EQ(m_rendered, std::vector<int>{changed});
    EXPECT_EQ(Rec(node).crLine, 77u);

    // The fill rows render every decorated text they reach.
    m_rendered.clear();
    Copy(135);
    EXPECT_EQ(m_rendered, (std::vector<int>{changed, same}));
}

TEST_F(CopyAttributeTest, ASizeCopyRebuildsTheOutlineAndMovesTheEndsOnIt)
{
    const int main = Add(OBJ_NODE);
    const int target = Add(OBJ_NODE);
    theApp.m_nodeSub.SetDefaultShapeParams(0, target, 0, FALSE);
    MakeMain(main);
    Rec(main).nHalfWidth = 90;
    const int arc = AddFreeArc(ARC_STRAIGHT, {0, 0}, {5, 5});
    // The arc refers to its node by id and not by index, and to a point of it by number; both are
    // needed for the end to follow the node.
    Rec(arc).anEndObjectId[1] = Rec(target).nId;
    Rec(arc).anEndPoint[1] = 0;
    // The outline must exist before the point is read, or there would be no true old position to
    // compare with at the end.
    theApp.m_nodeSub.MakeNodePoints(target);
    POINT before;
    GetConnectionPoint(target, 0, before, TRUE);
    Copy(12);
    EXPECT_EQ(Rec(target).nHalfWidth, 90);
    POINT pt;
    GetConnectionPoint(target, 0, pt, TRUE);
    // The arc itself was never touched by the test after it was hung on, so its stored end can
    // match the new point only because the copy moved it.
    EXPECT_EQ(Rec(arc).aptEnd[1].x, pt.x);
    EXPECT_EQ(Rec(arc).aptEnd[1].y, pt.y);
    EXPECT_FALSE(pt.x == before.x && pt.y == before.y) << "the point moved with the wider outline";
}

// ---- Arc ends on points that are gone ---------------------------------------------------

class ReattachTest : public CopyAttributeTest {
protected:
    // An arc whose start hangs on point p of object n.
    int HangArc(int n, int p)
    {
        // Sets the id and the point number but leaves the start at (0, 0), so a correct position
        // afterwards proves that the code under test moved it.
        const int a = AddFreeArc(ARC_STRAIGHT, {0, 0}, {5, 5});
        Rec(a).anEndObjectId[0] = Rec(n).nId;
        Rec(a).anEndPoint[0] = p;
        return a;
    }
};

TEST_F(ReattachTest, AShapeChangeMovesEveryEndOnAVanishedPointToTheLastPoint)
{
    const int star = Add(OBJ_NODE);
    Rec(star).nShape = SHAPE_STAR;
    // Five tips and the five corners between them give the ten points checked next.
    theApp.m_nodeSub.SetDefaultShapeParams(5, star, 0, FALSE);
    ASSERT_EQ(Rec(star).nPointCount, 10);
    const int main = Add(OBJ_NODE);
    Rec(main).nShape = SHAPE_POLYGON;
    Rec(main).anParam[7] = 3;
    MakeMain(main);

    std::vector<std::pair<int, int>> arcs; // arc, point it hung on
    // The point number repeats from 0 to 9, which puts 15 arcs on each of the ten points.
    for (int k = 0; k < 150; ++k) // more ends on the star than any short list would hold
        arcs.emplace_back(HangArc(star, k % 10), k % 10);
    Copy(10);

    ASSERT_EQ(Rec(star).nShape, SHAPE_POLYGON);
    // The new count is read from the record and just has to be lower than ten; the loop then
    // separates points that remain from points that went.
    const int count = Rec(star).nPointCount;
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 10);
    POINT last;
    GetConnectionPoint(star, count - 1, last, TRUE);
    for (const auto& [a, p] : arcs) {
        // Point numbers below the new count are still valid, so those ends keep them; the rest
        // move to the last point, count - 1.
        if (p < count) {
            EXPECT_EQ(Rec(a).anEndPoint[0], p) << "a point the polygon still has";
            continue;
        }
        EXPECT_EQ(Rec(a).anEndPoint[0], count - 1) << p;
        EXPECT_EQ(Rec(a).aptEnd[0].x, last.x) << p;
        EXPECT_EQ(Rec(a).aptEnd[0].y, last.y) << p;
    }
}

TEST_F(ReattachTest, AFewerVerticesCopyLowersThePointCountAndMovesTheEnds)
{
    const int main = Add(OBJ_NODE);
    const int target = Add(OBJ_NODE);
    for (int n : {main, target}) {
        Rec(n).nShape = SHAPE_POLYGON;
        theApp.m_nodeSub.SetDefaultShapeParams(6, n, 0, FALSE);
    }
    // The main polygon asks for 4 vertices and the target starts with 6. The end on point 5 has
    // lost its point and goes to point 4 - 1 = 3.
    Rec(main).anParam[7] = 4;
    MakeMain(main);
    const int arc = HangArc(target, 5);
    Copy(115);
    EXPECT_EQ(Rec(target).nPointCount, 4);
    EXPECT_EQ(Rec(arc).anEndPoint[0], 3);
    EXPECT_EQ(Rec(arc).aptEnd[0].x, Work(target).ptOutline[3].x);
    EXPECT_EQ(Rec(arc).aptEnd[0].y, Work(target).ptOutline[3].y);
}

TEST_F(ReattachTest, WithNoPointLeftTheEndsGoToTheCentre)
{
    const int n = Add(OBJ_NODE);
    Rec(n).xCenter = 321;
    Rec(n).yCenter = 123;
    // Set to 0 by hand so that no last point exists; the ends then get point number -1 and the
    // centre of the object.
    Rec(n).nPointCount = 0;
    const int arc = HangArc(n, 2);
    const int before = HangArc(n, 9); // beyond the old count: not one of the points that went
    // The second argument is the count before the change: points 0 to 3 have gone, which covers
    // the end on point 2 but not the one on point 9.
    ReattachArcEnds(n, 4);
    EXPECT_EQ(Rec(arc).anEndPoint[0], -1);
    EXPECT_EQ(Rec(arc).aptEnd[0].x, 321);
    EXPECT_EQ(Rec(arc).aptEnd[0].y, 123);
    EXPECT_EQ(Rec(before).anEndPoint[0], 9);

    // A damaged old count reaches no further than an outline can.
    ReattachArcEnds(n, INT_MAX);
    EXPECT_EQ(Rec(before).anEndPoint[0], -1);
}

// Arcs can carry other arcs. With two points left of five, an end on point 3 goes to point 1,
// which is the far end of the target at (300, 90).
TEST_F(ReattachTest, AnArcOfTwoPointsHandsItsEndPoint)
{
    const int target = AddFreeArc(ARC_LIGHTNING, {40, 50}, {300, 90});
    Rec(target).nPointCount = 2;
    const int arc = HangArc(target, 3);
    ReattachArcEnds(target, 5);
    EXPECT_EQ(Rec(arc).anEndPoint[0], 1);
    EXPECT_EQ(Rec(arc).aptEnd[0].x, 300);
    EXPECT_EQ(Rec(arc).aptEnd[0].y, 90);
}

// ---- The table itself -------------------------------------------------------------------

TEST_F(CopyAttributeTest, EveryCodeOfThePropertyGridHasARow)
{
    const int codes[] = {10, 101, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                         33, 34, 35, 36, 37, 38, 39, 41, 42, 51, 53, 54, 55, 56, 57, 58, 61, 62, 63, 64, 65,
                         66, 67, 68, 69, 71, 72, 73, 74, 75, 76, 77, 115, 116, 117, 157, 158, 159, 131, 132,
                         133, 134, 135, 152, 153, 154, 155, 156, 160, 161, 162, 163, 232, 233, 245, 255, 256,
                         257, 265, 266, 267, 268, 450, 453, 455, 463, 465, 469, 473, 477, 2001, 2015, 2685,
                         2686, 2700, 2701, 2702, 2703, 2704, 2705, 2706, 2707, 2708, 2709, 27865, 2761, 2762,
                         2763, 2764, 2765, 2766, 2767, 2768, 2769, 2770, 2771, 2772, 2787, 2788, 2789, 2790,
                         27905, 27906, 27907, 2791, 2792, 2793, 2794, 2795, 2796, 27965, 2797};
    // Checks that a row exists for the code, not what it copies; the field table above covers that
    // for a part of the codes.
    for (int code : codes)
        EXPECT_NE(FindAttributeCopyRow(code), nullptr) << code;
    // Codes in the gaps, several right beside real ones, such as 2000 and 2016 around 2001 to
    // 2015. The lookup must return null for them and not the nearest row.
    for (int code : {0, 30, 40, 52, 59, 70, 78, 454, 464, 470, 478, 2000, 2016, 2687, 2710, 2798})
        EXPECT_EQ(FindAttributeCopyRow(code), nullptr) << code;
}

} // namespace
