// The text commands of the selection on bare document tables: which objects each one
// touches (selected, with a text), what it writes, and whether it reports a change.
#include "document/DocTables.h"
#include "edit/TextCommands.h"
#include "platform/Sjis.h"

#include <gtest/gtest.h>
#include <array>
#include <cstring>

namespace {

// Runs the text commands on three nodes in a bare CDocTables, so no window or drawing is needed.
// SetUp gives the nodes the same text, look and text rectangle; the tests then select some of
// them, call a command and check the records, the line counts and the reported change. A test with
// a table of cases calls SetUp again for each row, because the row before has changed the records.
// Objects left unselected or without a text serve as the controls.
class TextCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_doc.AllocDocumentArrays());
        m_doc.m_docHeader.nObjectCount = 3;
        m_doc.m_docHeader.nMainSel = 0;
        m_doc.m_docHeader.fZoom = 1.0f;
        for (int i = 0; i < 3; ++i) {
            ObjectRecord& o = m_doc.m_pObjects[i];
            o.nKind = OBJ_NODE;
            o.xCenter = 100 * (i + 1);
            o.yCenter = 50;
            o.nHalfWidth = 20;
            o.nHalfHeight = 10;
            o.nAlignH = 1;
            o.nAlignV = 2;
            o.fillFace.nFillKind = FILL_SOLID;
            o.crLine = 0x123456;
            o.crTextRectFill = 0x00ff00;
            o.crTextRectLine = 0x0000ff;
            o.rcText = RECT{10, 20, 50, 40};
            std::strcpy(o.szText, "abc");
            m_doc.m_pObjectWork[i].nTextLines = 5;
        }
    }
    ObjectRecord& Obj(int i) { return m_doc.m_pObjects[i]; }
    ObjectWork& Work(int i) { return m_doc.m_pObjectWork[i]; }
    // Only sets flags and clears none, so the objects of repeated calls add up.
    void Select(std::initializer_list<int> objects)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
    }
    CDocTables m_doc;
};

TEST_F(TextCommandsTest, LeftTopTouchesOnlySelectedObjectsWithAText)
{
    Select({0, 1});
    Obj(1).szText[0] = '\0';
    EXPECT_TRUE(AlignTextLeftTop(m_doc));
    EXPECT_EQ(Obj(0).nAlignH, 0);
    EXPECT_EQ(Obj(0).nAlignV, 0);
    EXPECT_EQ(Obj(1).nAlignH, 1); // no text
    EXPECT_EQ(Obj(2).nAlignV, 2); // not selected
    // Already at the top left: nothing to report.
    EXPECT_FALSE(AlignTextLeftTop(m_doc));
}

// Which look is cleared depends on bTextSeparate: a joined text loses the fill and line of its
// object, a separated one those of its text rectangle. The second call finds nothing left to clear
// and returns false.
TEST_F(TextCommandsTest, TextOnlyClearsTheTextRectangleOrTheObjectsLook)
{
    Select({0, 1});
    Obj(1).bTextSeparate = TRUE;
    EXPECT_TRUE(SetTextOnly(m_doc));
    EXPECT_EQ(Obj(0).fillFace.nFillKind, FILL_NONE);
    EXPECT_EQ(Obj(0).crLine, CLR_NONE_VALUE);
    EXPECT_EQ(Obj(0).crTextRectFill, 0x00ff00u); // its text is not separate
    EXPECT_EQ(Obj(1).crTextRectFill, CLR_NONE_VALUE);
    EXPECT_EQ(Obj(1).crTextRectLine, CLR_NONE_VALUE);
    EXPECT_EQ(Obj(1).fillFace.nFillKind, FILL_SOLID); // the separated text keeps its object's look
    EXPECT_FALSE(SetTextOnly(m_doc));
}

TEST_F(TextCommandsTest, CentringMovesSeparatedTextsOntoTheObjectCentreAlongTheAxesAsked)
{
    // rcText {10, 20, 50, 40}: centre (30, 30); node 0's centre is (100, 50). An arc's
    // centre is the integer midpoint of its ends.
    struct Case { bool bH; bool bV; int nKind; RECT expected; };
    // Centring moves the rectangle and keeps its size of 40 by 20. For the node the shift is (100
    // - 30, 50 - 30) = (70, 20), so left goes from 10 to 80 and top from 20 to 40. For the arc it
    // is (15 - 30, 11 - 30) = (-15, -19), which gives {-5, 1, 35, 21}.
    const Case cases[] = {
        {true, true, OBJ_NODE, RECT{80, 40, 120, 60}},
        {true, false, OBJ_NODE, RECT{80, 20, 120, 40}},
        {false, true, OBJ_NODE, RECT{10, 40, 50, 60}},
        {true, true, OBJ_ARC, RECT{-5, 1, 35, 21}},
    };
    for (const Case& c : cases) {
        SetUp();
        Select({0});
        Obj(0).nKind = c.nKind;
        Obj(0).aptEnd[0] = POINT{0, 0};
        Obj(0).aptEnd[1] = POINT{31, 23}; // midpoint (15, 11)
        Obj(0).bTextSeparate = TRUE;
        EXPECT_TRUE(HasSeparatedTextSelected(m_doc));
        EXPECT_TRUE(CenterTextRectOnObject(m_doc, c.bH, c.bV));
        const RECT& r = Obj(0).rcText;
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{c.expected.left, c.expected.top, c.expected.right, c.expected.bottom}))
            << c.bH << c.bV << " kind " << c.nKind;
    }
}

// Each object fails one condition: object 0 has a text that is joined to it, and object 1 is
// separated but has no text.
TEST_F(TextCommandsTest, CentringLeavesJoinedAndEmptyTextsAlone)
{
    Select({0, 1});
    Obj(1).bTextSeparate = TRUE;
    Obj(1).szText[0] = '\0';
    EXPECT_FALSE(HasSeparatedTextSelected(m_doc));
    EXPECT_FALSE(CenterTextRectOnObject(m_doc, true, true));
    EXPECT_EQ(Obj(0).rcText.left, 10);
    EXPECT_EQ(Obj(1).rcText.left, 10);
}

// All selected objects get one value, the opposite of the main selection's, instead of each
// flipping its own. With the main one bold and the other not, both end up not bold. The main
// selection is object 1 here, so taking the first selected object instead would fail.
TEST_F(TextCommandsTest, BoldFollowsTheOppositeOfTheMainSelection)
{
    struct Case { BOOL bMain; BOOL bOther; BOOL expected; };
    const Case cases[] = {{TRUE, FALSE, FALSE}, {TRUE, TRUE, FALSE}, {FALSE, FALSE, TRUE}, {FALSE, TRUE, TRUE}};
    for (const Case& c : cases) {
        SetUp();
        Select({0, 1});
        m_doc.m_docHeader.nMainSel = 1;
        Obj(1).bBold = c.bMain;
        Obj(0).bBold = c.bOther;
        ToggleBold(m_doc);
        EXPECT_EQ(Obj(0).bBold, c.expected) << c.bMain << c.bOther;
        EXPECT_EQ(Obj(1).bBold, c.expected) << c.bMain << c.bOther;
        EXPECT_EQ(Obj(2).bBold, FALSE);
        // A changed font weight resets the line count to 0; object 2 is not selected and keeps its
        // 5.
        EXPECT_EQ(Work(0).nTextLines, 0);
        EXPECT_EQ(Work(2).nTextLines, 5);
    }
    // Objects 0 and 1 are still selected, but without a main selection there is no value to take
    // the opposite of.
    m_doc.m_docHeader.nMainSel = -1;
    EXPECT_FALSE(ToggleBold(m_doc));
}

TEST_F(TextCommandsTest, FitBoxAddsTheMarginsAndTwoPixelsToTheDrawnText)
{
    // Drawn text 61 x 33 zoomed pixels at (41, 21).
    struct Case { float fZoom; BOOL bSeparate; RECT rcText; int nHalfW; int nHalfH; };
    // A joined text changes the half sizes of its object and leaves rcText alone; a separated one
    // does the reverse. The halves are cut to integers: 75 / 2 = 37 and 47 / 2 = 23. At zoom 2 the
    // drawn position and size are cut too, 41 / 2 = 20 and 61 / 2 = 30, before 2 * (5 + 2) = 14 is
    // added to the size.
    const Case cases[] = {
        // Margins 5 each side: 61 + 14 = 75 wide, 33 + 14 = 47 high.
        {1.0f, FALSE, RECT{10, 20, 50, 40}, 37, 23},
        {1.0f, TRUE, RECT{41 - 7, 21 - 7, 41 - 7 + 75, 21 - 7 + 47}, 20, 10},
        // At zoom 2: left 20, top 10, 30 x 16 in canvas pixels.
        {2.0f, TRUE, RECT{20 - 7, 10 - 7, 20 - 7 + 44, 10 - 7 + 30}, 20, 10},
    };
    for (const Case& c : cases) {
        SetUp();
        Select({0});
        m_doc.m_docHeader.fZoom = c.fZoom;
        Obj(0).bTextSeparate = c.bSeparate;
        for (int& m : Obj(0).anMargin)
            m = 5;
        Work(0).rcTextDrawn = RECT{41, 21, 102, 54};
        EXPECT_TRUE(FitBoxToText(m_doc));
        const RECT& r = Obj(0).rcText;
        EXPECT_EQ((std::array{r.left, r.top, r.right, r.bottom}),
                  (std::array{c.rcText.left, c.rcText.top, c.rcText.right, c.rcText.bottom}))
            << "zoom " << c.fZoom << " separate " << c.bSeparate;
        EXPECT_EQ(Obj(0).nHalfWidth, c.nHalfW);
        EXPECT_EQ(Obj(0).nHalfHeight, c.nHalfH);
        // The box grows or shrinks around its centre, which stays in place.
        EXPECT_EQ(Obj(0).xCenter, 100);
    }
}

TEST_F(TextCommandsTest, FitBoxSkipsAnUndrawnText)
{
    Select({0});
    // Left equals right, so the width is 0; that alone is enough to skip the text, although the
    // height is 40.
    Work(0).rcTextDrawn = RECT{40, 20, 40, 60};
    EXPECT_FALSE(FitBoxToText(m_doc));
    EXPECT_EQ(Obj(0).nHalfWidth, 20);
}

TEST_F(TextCommandsTest, StoredTextIsCutAtTheLimitAndADecoratedTextIsNeverEmptied)
{
    Obj(2).nKind = OBJ_TEXT;
    // An OBJ_TEXT object refuses an empty text and keeps both its old text and its line count,
    // while the node below accepts one and has its line count reset.
    EXPECT_EQ(StoreObjectText(m_doc, 2, QByteArray()), TextStore::DecoTextEmptied);
    EXPECT_STREQ(Obj(2).szText, "abc");
    EXPECT_EQ(Work(2).nTextLines, 5);

    EXPECT_EQ(StoreObjectText(m_doc, 0, QByteArray()), TextStore::Stored);
    EXPECT_STREQ(Obj(0).szText, "");
    EXPECT_EQ(Work(0).nTextLines, 0);

    // 151 double-byte characters: cut to 150, never half of one.
    const QByteArray long_ = Sjis::FromUnicode(QString(151, QChar(0x3042)));
    // Confirms two bytes for each character, so the input really exceeds the 300 bytes that are
    // kept.
    ASSERT_EQ(long_.size(), 302);
    StoreObjectText(m_doc, 1, long_);
    EXPECT_EQ(std::strlen(Obj(1).szText), 300u);
}

} // namespace
