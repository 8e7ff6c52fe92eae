// Selection by a rubber band over objects placed by hand: which objects, which part and
// which main selection a band gives.
#include "HitTestFixture.h"

#include "edit/BandSelection.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// Places three objects in a fixed order, node A, an arc and node B, and runs a band over them for
// whole objects or for separate text rectangles. The order fixes their indices as 0, 1 and 2,
// which the tables below use directly. Each case clears the selection marks, sets the main
// selection and the text flag to a value the call should change or leave, and then checks the
// marks, the main selection and the flag together. The document in theApp and the edit state
// m_state carry over between cases, so the reset comes before each call.
class BandSelection : public HitTestFixture {
protected:
    void SetUp() override
    {
        HitTestFixture::SetUp();
        // Node A (100, 100)-(200, 160) with a text rectangle (100, 300)-(160, 330); an arc
        // from (220, 120) to (300, 150); node B (320, 100)-(400, 160) with a text
        // rectangle (320, 300)-(380, 330).
        m_a = Node(2, 100, 100, 200, 160);
        m_arc = AddFreeArc(0, POINT{220, 120}, POINT{300, 150});
        // The arc is tested by these path points, so they are given by hand; the ends match the
        // ones passed above.
        SetOutline(m_arc, {{220, 120}, {260, 135}, {300, 150}});
        m_b = Node(2, 320, 100, 400, 160);
        TextBox(m_a, 100, 300, 160, 330);
        TextBox(m_b, 320, 300, 380, 330);
    }

    // Gives object i a text rectangle of its own. The corners run from the top left round to the
    // bottom left, and the flag is needed as well: with it off, the same corners are passed over
    // by the band.
    static void TextBox(int i, int left, int top, int right, int bottom)
    {
        Rec(i).bTextSeparate = TRUE;
        const POINT corners[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        std::copy(std::begin(corners), std::end(corners), Work(i).ptTextBox);
    }

    int m_a = -1;
    int m_arc = -1;
    int m_b = -1;
};

// A point on the left or top edge of the band counts as inside, one on the right or bottom edge as
// outside. Node A reaches to (200, 160), so a band ending at (201, 161) takes it and one ending at
// x = 200 does not. Among the objects taken, a later node replaces the main selection, while an
// arc gets it just when no node came before it.
TEST_F(BandSelection, ObjectsWhollyInsideTheBand)
{
    struct Case {
        const char* name;
        RECT band;
        BOOL bResult;
        std::vector<int> selected;
        int nMain;
    };
    const Case cases[] = {
        {"node A alone", {90, 90, 210, 170}, TRUE, {0}, 0},
        {"arc alone is the main selection", {215, 110, 305, 155}, TRUE, {1}, 1},
        {"node before the arc stays main", {90, 90, 305, 170}, TRUE, {0, 1}, 0},
        {"last node wins", {90, 90, 410, 170}, TRUE, {0, 1, 2}, 2},
        {"corner on the left and top edges is inside", {100, 100, 201, 161}, TRUE, {0}, 0},
        {"corner on the right edge is outside", {90, 90, 200, 170}, FALSE, {}, -1},
        {"corner on the bottom edge is outside", {90, 90, 210, 160}, FALSE, {}, -1},
        {"arc end outside", {215, 110, 300, 155}, FALSE, {}, -1},
        {"nothing", {500, 500, 600, 600}, FALSE, {}, -1},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            Work(i).bSelected = FALSE;
        // Starts at 0 and not at -1, so the cases that expect -1 prove that a band which takes
        // nothing clears the main selection itself.
        theApp.m_docHeader.nMainSel = 0;
        // Set beforehand so that a band which selects objects has to switch it off; for bands that
        // take nothing the flag is not checked.
        m_state.m_bTextRectSelected = TRUE;
        EXPECT_EQ(SelectObjectsInBand(theApp, m_state, c.band), c.bResult) << c.name;
        EXPECT_EQ(SelectedObjects(), c.selected) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMain) << c.name;
        if (c.bResult) {
            EXPECT_FALSE(m_state.m_bTextRectSelected) << c.name;
        }
    }
}

TEST_F(BandSelection, RecordOfNoKnownKindIsNeverSelected)
{
    // The band is the one that takes node A in the table above, so the kind alone makes the
    // difference here.
    Rec(m_a).nKind = 7;
    EXPECT_FALSE(SelectObjectsInBand(theApp, m_state, RECT{90, 90, 210, 170}));
    EXPECT_FALSE(Work(m_a).bSelected);
}

TEST_F(BandSelection, ArcWithoutPathPointsIsNeverInside)
{
    // With no points there is no point outside the band either, so an empty path has to be refused
    // explicitly and not pass as wholly inside.
    SetOutline(m_arc, {});
    EXPECT_FALSE(SelectObjectsInBand(theApp, m_state, RECT{215, 110, 305, 155}));
    EXPECT_FALSE(Work(m_arc).bSelected);
}

TEST_F(BandSelection, TextRectanglesInsideTheBand)
{
    struct Case {
        const char* name;
        RECT band;
        BOOL bASeparate;
        BOOL bResult;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"both text rectangles, last is main", {90, 290, 390, 340}, TRUE, TRUE, {0, 2}},
        {"text rectangle of A", {90, 290, 170, 340}, TRUE, TRUE, {0}},
        {"right edge on the corner", {90, 290, 160, 340}, TRUE, FALSE, {}},
        {"text of A not separate", {90, 290, 170, 340}, FALSE, FALSE, {}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            Work(i).bSelected = FALSE;
        // Written for each case because the last one turns it off. Node B keeps the flag from
        // SetUp.
        Rec(m_a).bTextSeparate = c.bASeparate;
        theApp.m_docHeader.nMainSel = -1;
        m_state.m_bTextRectSelected = FALSE;
        EXPECT_EQ(SelectTextRectsInBand(theApp, m_state, c.band), c.bResult) << c.name;
        EXPECT_EQ(SelectedObjects(), c.selected) << c.name;
        // Both candidates are nodes, so the last index in the list is the main selection; with an
        // empty list it stays at -1.
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.selected.empty() ? -1 : c.selected.back()) << c.name;
        EXPECT_EQ(m_state.m_bTextRectSelected, c.bResult) << c.name;
    }
}

} // namespace
