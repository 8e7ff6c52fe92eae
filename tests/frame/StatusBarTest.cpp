/*
 * Checks the texts UpdateStatusBar puts in the panes for the main selection. PutArc and PutNode
 * write records straight into the application's arrays, the test sets the object count and the
 * selection in the document header, and Panes collects the resulting texts. Start has to come
 * first, since it provides the panes that are read.
 */
#include "FrameTestSupport.h"

#include "app/WindowHelpers.h"

#include <QLabel>
#include <cstring>

namespace {

void PutArc(int index, int id, POINT from, POINT to, int pointCount = 2)
{
    ObjectRecord& rec = theApp.m_pObjects[index];
    std::memset(&rec, 0, sizeof rec);
    rec.nKind = OBJ_ARC;
    rec.nId = id;
    rec.nPointCount = pointCount;
    ObjectWork& work = theApp.m_pObjectWork[index];
    work.ptOutline[0] = from;
    // The index is held to the last slot, so a count of 100000 still writes inside the array, and
    // a count of 0 writes no end point, as its index would be -1.
    if (pointCount >= 1)
        work.ptOutline[std::min(pointCount - 1, MAX_OUTLINE_POINTS - 1)] = to;
}

// A node is given by its centre and half sizes but shown by its corner and full size: centre 150,
// 90 with halves 40 and 25 reads "110, 65" and "80×50".
void PutNode(int index, int kind, int id, int x, int y, int halfW, int halfH)
{
    ObjectRecord& rec = theApp.m_pObjects[index];
    std::memset(&rec, 0, sizeof rec);
    rec.nKind = kind;
    rec.nId = id;
    rec.xCenter = x;
    rec.yCenter = y;
    rec.nHalfWidth = halfW;
    rec.nHalfHeight = halfH;
}

struct Texts {
    QString object, pos, size, count;
};

Texts Panes()
{
    return {theApp.m_pPaneObject->text(), theApp.m_pPanePos->text(), theApp.m_pPaneSize->text(),
            theApp.m_pPaneCount->text()};
}

} // namespace

TEST_F(FrameTest, StatusBarShowsTheMainSelection)
{
    ASSERT_TRUE(Start());
    PutArc(0, 12, {300, 200}, {100, 50});
    PutNode(1, OBJ_NODE, 7, 150, 90, 40, 25);
    PutNode(2, OBJ_TEXT, 8, 10, 10, 5, 5);
    PutArc(3, 13, {0, 0}, {0, 0}, 0);
    // The records were placed by hand, so the count is too. It makes 0..3 the valid selections,
    // and 4 is the first one beyond them.
    theApp.m_docHeader.nObjectCount = 4;

    struct Case { int sel; BOOL hide; Texts expected; };
    const Case cases[] = {
        {0, FALSE, {"Arc 12", "100, 50", "200×150", "4"}},
        {1, FALSE, {"Node 7", "110, 65", "80×50", "4"}},
        {2, FALSE, {"Node 8", "5, 5", "10×10", "4"}},   // a decorated text shows as a node
        {3, FALSE, {"Arc 13", "0, 0", "0×0", "4"}},     // an arc without points
        {1, TRUE, {"", "", "", "4"}},                   // the view's button-down blanks the selection
        {-1, FALSE, {"", "", "", "4"}},
        {4, FALSE, {"", "", "", "4"}},                  // beyond the objects in use: none
        {-7, FALSE, {"", "", "", "4"}},
    };
    for (const Case& c : cases) {
        UpdateStatusBar(FALSE); // fill the panes first, so that blanking shows
        theApp.m_docHeader.nMainSel = c.sel;
        UpdateStatusBar(c.hide);
        const Texts t = Panes();
        EXPECT_EQ(t.object, c.expected.object) << c.sel;
        EXPECT_EQ(t.pos, c.expected.pos) << c.sel;
        EXPECT_EQ(t.size, c.expected.size) << c.sel;
        EXPECT_EQ(t.count, c.expected.count) << c.sel;
    }
}

TEST_F(FrameTest, StatusBarStaysInsideThePathOfADamagedArc)
{
    ASSERT_TRUE(Start());
    PutArc(0, 1, {40, 30}, {10, 20}, 100000); // the count says more points than a path holds
    theApp.m_docHeader.nObjectCount = 1;
    theApp.m_docHeader.nMainSel = 0;
    // The end point lies in the last slot of the outline, so the size is 40 - 10 = 30 by 30 - 20 =
    // 10.
    UpdateStatusBar(FALSE);
    EXPECT_EQ(theApp.m_pPanePos->text(), QStringLiteral("10, 20"));
    EXPECT_EQ(theApp.m_pPaneSize->text(), QStringLiteral("30×10"));
}

TEST_F(FrameTest, StatusBarUpdateWithoutAStatusBarDoesNothing)
{
    ASSERT_TRUE(Start());
    theApp.m_pMainWnd->close();
    // Confirms that closing cleared the pane pointer, without which the call below would not test
    // the missing bar.
    ASSERT_EQ(theApp.m_pPaneObject, nullptr);
    UpdateStatusBar(FALSE); // must not touch the panes of a closed frame
}
