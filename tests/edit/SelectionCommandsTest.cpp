// The editing functions work on any document tables, with no view and no application.
#include "document/DocTables.h"
#include "edit/Selection.h"
#include "edit/TextCommands.h"

#include <gtest/gtest.h>
#include <cstring>

namespace {

// Runs the selection helpers and the separate-text and fix toggles on a bare CDocTables. SetUp
// allocates the tables and fills three nodes with the same text; a test then selects objects or
// sets the main selection before it calls the function under test. The line count of 5 serves as a
// marker, so a text that a command has reached can be told from one it left alone.
class EditTablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_doc.AllocDocumentArrays());
        m_doc.m_docHeader.nObjectCount = 3;
        m_doc.m_docHeader.nMainSel = -1;
        for (int i = 0; i < 3; ++i) {
            ObjectRecord& o = m_doc.m_pObjects[i];
            o.nKind = OBJ_NODE;
            o.xCenter = 100 * (i + 1);
            o.yCenter = 50;
            o.nHalfWidth = 20;
            o.nHalfHeight = 10;
            o.rcText = RECT{1, 2, 3, 4};
            std::strcpy(o.szText, "abc");
            m_doc.m_pObjectWork[i].nTextLines = 5;
        }
    }
    void Select(int i) { m_doc.m_pObjectWork[i].bSelected = TRUE; }
    CDocTables m_doc;
};

TEST_F(EditTablesTest, MainSelectionOutsideTheObjectsInUseCountsAsNone)
{
    struct Case { int nMainSel; int nCount; bool expected; };
    // The index must be at least 0 and below the count: with 3 objects 2 is accepted and 3 is not,
    // and with a count of 0 even index 1 is refused.
    const Case cases[] = {{-1, 3, false}, {0, 3, true}, {2, 3, true}, {3, 3, false}, {1, 0, false}, {1, 5000, true}};
    for (const Case& c : cases) {
        m_doc.m_docHeader.nMainSel = c.nMainSel;
        m_doc.m_docHeader.nObjectCount = c.nCount;
        EXPECT_EQ(HasMainSelection(m_doc), c.expected) << c.nMainSel << " of " << c.nCount;
    }
}

TEST_F(EditTablesTest, SelectedFlagsBeyondTheCountAreNotCounted)
{
    Select(0);
    Select(2);
    m_doc.m_pObjectWork[5].bSelected = TRUE; // a leftover beyond the objects in use
    EXPECT_EQ(CountSelected(m_doc), 2);
    EXPECT_FALSE(IsSelected(m_doc, 5));
    EXPECT_FALSE(IsSelected(m_doc, -1));
}

TEST_F(EditTablesTest, TextSeparateTogglesOnlySelectedObjectsWithText)
{
    Select(0);
    Select(1);
    m_doc.m_pObjects[1].szText[0] = '\0';
    EXPECT_TRUE(ToggleTextSeparate(m_doc));
    EXPECT_TRUE(m_doc.m_pObjects[0].bTextSeparate);
    // The toggle sets the line count to 0 along with the flag; object 1 is selected but has no
    // text, so it keeps its 5.
    EXPECT_EQ(m_doc.m_pObjectWork[0].nTextLines, 0);
    EXPECT_FALSE(m_doc.m_pObjects[1].bTextSeparate);   // no text
    EXPECT_EQ(m_doc.m_pObjectWork[1].nTextLines, 5);
    EXPECT_FALSE(m_doc.m_pObjects[2].bTextSeparate);   // not selected

    // Joining back puts a node's text rectangle on its box.
    EXPECT_FALSE(ToggleTextSeparate(m_doc));
    EXPECT_FALSE(m_doc.m_pObjects[0].bTextSeparate);
    const RECT rc = m_doc.m_pObjects[0].rcText;
    // Centre (100, 50) with half sizes 20 and 10 gives 100 - 20 = 80, 50 - 10 = 40, 100 + 20 = 120
    // and 50 + 10 = 60.
    EXPECT_EQ(rc.left, 80);
    EXPECT_EQ(rc.top, 40);
    EXPECT_EQ(rc.right, 120);
    EXPECT_EQ(rc.bottom, 60);
}

TEST_F(EditTablesTest, FixTogglesTheMainSelectionOnly)
{
    ToggleFixed(m_doc); // no main selection: nothing changes
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(m_doc.m_pObjects[i].bFixed);
    m_doc.m_docHeader.nMainSel = 1;
    ToggleFixed(m_doc);
    EXPECT_TRUE(m_doc.m_pObjects[1].bFixed);
    ToggleFixed(m_doc);
    EXPECT_FALSE(m_doc.m_pObjects[1].bFixed);
}

} // namespace
