// The selection rules of a click on an object, without a window.
#include "DocumentTest.h"
#include "edit/ClickSelection.h"
#include "edit/HitTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Runs the click rules on three nodes, indices 0 to 2, and a free arc after them. A click is given
// as an object index and a key state; the result is read from the selection marks, the main
// selection in the document header and the side and text flag in m_edit. SetUp leaves no main
// selection, so each test states the selection it starts from.
class ClickSelection : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        for (int i = 0; i < 3; ++i)
            AddBlankNode(2, 100 + 100 * i, 100, 30, 20);
        m_arc = AddFreeArc(1, POINT{10, 300}, POINT{200, 300});
        theApp.m_docHeader.nMainSel = -1;
    }

    // Adds marks and does not clear old ones, so it suits a test that starts with nothing
    // selected.
    static void Select(std::initializer_list<int> objects, int nMain)
    {
        for (int i : objects)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = nMain;
    }

    CanvasEditState m_edit;
    int m_arc = -1;
};

// The button bit is ignored. Ctrl and Shift held together cancel out to a plain click.
TEST_F(ClickSelection, OnlyExactlyCtrlOrExactlyShiftCount)
{
    EXPECT_EQ(ClickKeysFromFlags(MK_LBUTTON), ClickKeys::Plain);
    EXPECT_EQ(ClickKeysFromFlags(MK_LBUTTON | MK_CONTROL), ClickKeys::Ctrl);
    EXPECT_EQ(ClickKeysFromFlags(MK_LBUTTON | MK_SHIFT), ClickKeys::Shift);
    EXPECT_EQ(ClickKeysFromFlags(MK_LBUTTON | MK_SHIFT | MK_CONTROL), ClickKeys::Plain);
}

TEST_F(ClickSelection, TableOfClicks)
{
    struct Case {
        const char* name;
        std::vector<int> selected;
        int nMainBefore;
        int nClicked;
        ClickKeys keys;
        std::vector<int> selectedAfter;
        int nMainAfter;
        bool bDrag;
    };
    // Shift takes a selected object out and hands the main selection to one that is left, or sets
    // -1 when none is. On an unselected object it acts as a plain click. Ctrl adds an unselected
    // object, and plain or Ctrl on a selected one keeps the group and moves the main selection.
    // Adding and removing start no drag; the other clicks do.
    const Case cases[] = {
        {"first click", {}, -1, 1, ClickKeys::Plain, {1}, 1, true},
        {"first click with Shift still selects", {}, -1, 1, ClickKeys::Shift, {1}, 1, true},
        {"plain click on another replaces", {0, 2}, 0, 1, ClickKeys::Plain, {1}, 1, true},
        {"Ctrl on unselected adds", {0}, 0, 1, ClickKeys::Ctrl, {0, 1}, 1, false},
        {"Ctrl on selected makes main", {0, 1}, 0, 1, ClickKeys::Ctrl, {0, 1}, 1, true},
        {"plain on selected makes main", {0, 1}, 0, 1, ClickKeys::Plain, {0, 1}, 1, true},
        {"click on the main keeps it", {0, 1}, 1, 1, ClickKeys::Plain, {0, 1}, 1, true},
        {"Shift on a selected one", {0, 1}, 0, 1, ClickKeys::Shift, {0}, 0, false},
        {"Shift on the main passes it on", {0, 2}, 2, 2, ClickKeys::Shift, {0}, 0, false},
        {"Shift on the last selected leaves none", {1}, 1, 1, ClickKeys::Shift, {}, -1, false},
        {"Shift on unselected is a plain click", {0}, 0, 1, ClickKeys::Shift, {1}, 1, true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
            Work(i).bSelected = FALSE;
        // A side or text flag left by the case before would otherwise take part in the next click.
        m_edit = CanvasEditState{};
        for (int i : c.selected)
            Work(i).bSelected = TRUE;
        theApp.m_docHeader.nMainSel = c.nMainBefore;
        const ClickSelectResult r = SelectByClick(theApp, m_edit, c.nClicked, c.keys, FALSE);
        EXPECT_EQ(SelectedObjects(), c.selectedAfter) << c.name;
        EXPECT_EQ(theApp.m_docHeader.nMainSel, c.nMainAfter) << c.name;
        EXPECT_EQ(r.bDrag, c.bDrag) << c.name;
    }
}

// bChanged covers the side and the clicked part too, not just the marks: here the selection stays
// {1}, yet the first click reports a change because side 2 is dropped and the text rectangle is
// taken.
TEST_F(ClickSelection, ClickOnTheMainClearsItsSideAndTakesTheClickedPart)
{
    Select({1}, 1);
    m_edit.m_nSelEdge = 2;
    EXPECT_TRUE(SelectByClick(theApp, m_edit, 1, ClickKeys::Plain, TRUE).bChanged);
    EXPECT_EQ(m_edit.m_nSelEdge, -1);
    EXPECT_TRUE(m_edit.m_bTextRectSelected);
    // The same part again changes nothing.
    EXPECT_FALSE(SelectByClick(theApp, m_edit, 1, ClickKeys::Plain, TRUE).bChanged);
}

TEST_F(ClickSelection, SideOfAnotherObjectSelectsItAloneWithTheSide)
{
    Select({0, 2}, 0);
    SelectSideByClick(theApp, m_edit, 1, 3);
    EXPECT_EQ(SelectedObjects(), std::vector<int>{1});
    EXPECT_EQ(theApp.m_docHeader.nMainSel, 1);
    EXPECT_EQ(m_edit.m_nSelEdge, 3);
    // A side of the main selection keeps the others.
    Work(0).bSelected = TRUE;
    // Object 1 is already the main selection, so object 0 keeps its mark and just the side moves
    // from 3 to 0.
    SelectSideByClick(theApp, m_edit, 1, 0);
    EXPECT_EQ(SelectedObjects(), (std::vector<int>{0, 1}));
    EXPECT_EQ(m_edit.m_nSelEdge, 0);
}

TEST_F(ClickSelection, DragByWhatWasGrabbed)
{
    // The drag for an arc depends on the part held in nSubSel, which the caller must have set
    // first; the same arc gives ArcMove for its body and ArcEndMove for an end.
    theApp.m_docHeader.nSubSel = ARC_PART_BODY;
    EXPECT_EQ(ObjectDragFor(theApp, 0, FALSE), ObjectDrag::NodeMove);
    EXPECT_EQ(ObjectDragFor(theApp, 0, TRUE), ObjectDrag::TextRectMove);
    EXPECT_EQ(ObjectDragFor(theApp, m_arc, FALSE), ObjectDrag::ArcMove);
    theApp.m_docHeader.nSubSel = ARC_PART_END;
    EXPECT_EQ(ObjectDragFor(theApp, m_arc, FALSE), ObjectDrag::ArcEndMove);
    // A fixed node or arc gives no drag at all, even though an arc end is still the selected part.
    Rec(0).bFixed = TRUE;
    Rec(m_arc).bFixed = TRUE;
    EXPECT_EQ(ObjectDragFor(theApp, 0, FALSE), ObjectDrag::None);
    EXPECT_EQ(ObjectDragFor(theApp, m_arc, FALSE), ObjectDrag::None);
    // A decorated text moves even when fixed.
    Rec(0).nKind = OBJ_TEXT;
    EXPECT_EQ(ObjectDragFor(theApp, 0, FALSE), ObjectDrag::DecoTextMove);
}

} // namespace
