/*
 * Follows an insert tool from a ribbon button to the canvas in stages: its number in the MIME
 * data, the distance that starts a drag, the choice of tool by active category, the mouse events,
 * and the drop. Press, Move and Release send events straight to a widget, and DragRecordingRibbon
 * replaces the blocking drag loop with a record of what was carried. Its drags end as ignored, so
 * the last test calls FinishInsertDrag itself to cover the drop. theApp.m_nInsertTool tells a
 * click, which sets it, from a drag, which leaves it alone.
 */
#include "RibbonTestSupport.h"

#include "app/RibbonButton.h"
#include "app/RibbonCategory.h"
#include "app/RibbonGallery.h"
#include "app/RibbonGalleryPalette.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

namespace {

// A ribbon whose drag loop ends at once and records what would have been dragged.
class DragRecordingRibbon : public CMyRibbonBar {
public:
    // Both vectors grow by one entry per drag, so equal indices belong to the same drag.
    std::vector<int> draggedTools;
    std::vector<QStringList> draggedFormats;

protected:
    Qt::DropAction ExecDrag(QDrag* pDrag) override
    {
        // The values are copied out here because the MIME data belongs to the QDrag and goes with
        // it. A drag without a tool would be recorded as -1.
        draggedTools.push_back(ReadInsertToolMimeData(pDrag->mimeData()));
        draggedFormats.push_back(pDrag->mimeData()->formats());
        return Qt::IgnoreAction;
    }
};

void Press(QWidget* w, QPoint pt)
{
    QMouseEvent e(QEvent::MouseButtonPress, pt, w->mapToGlobal(pt), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Move(QWidget* w, QPoint pt)
{
    // During a move no button changes, so the button is NoButton while the held buttons still
    // include the left one; a drag needs that held state.
    QMouseEvent e(QEvent::MouseMove, pt, w->mapToGlobal(pt), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Release(QWidget* w, QPoint pt)
{
    QMouseEvent e(QEvent::MouseButtonRelease, pt, w->mapToGlobal(pt), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

using RibbonDragTest = RibbonTest;

TEST_F(RibbonDragTest, MimeDataCarriesTheToolNumber)
{
    for (int tool : {1, 31, 71, 101, 140, 3000, 3021}) {
        // The caller owns the returned data; nothing else frees it here.
        std::unique_ptr<QMimeData> data(CMyRibbonBar::MakeInsertToolMimeData(tool));
        EXPECT_EQ(data->formats(), QStringList{QString::fromLatin1(CMyRibbonBar::INSERT_TOOL_MIME)});
        EXPECT_EQ(CMyRibbonBar::ReadInsertToolMimeData(data.get()), tool);
    }
    // Other data carries no tool.
    QMimeData text;
    // The text would parse as tool 31, so it is the format, not the content, that has to rule it
    // out.
    text.setText(QStringLiteral("31"));
    EXPECT_EQ(CMyRibbonBar::ReadInsertToolMimeData(&text), -1);
    EXPECT_EQ(CMyRibbonBar::ReadInsertToolMimeData(nullptr), -1);
    QMimeData bad;
    // The right format with a payload that is not a number also reads as -1.
    bad.setData(QString::fromLatin1(CMyRibbonBar::INSERT_TOOL_MIME), QByteArray("x1"));
    EXPECT_EQ(CMyRibbonBar::ReadInsertToolMimeData(&bad), -1);
}

TEST_F(RibbonDragTest, DragStartsOnlyPastThePlatformDistance)
{
    const int d = QApplication::startDragDistance();
    const QPoint press(10, 10);
    EXPECT_FALSE(CMyRibbonBar::IsPastDragDistance(press, press));
    EXPECT_FALSE(CMyRibbonBar::IsPastDragDistance(press, press + QPoint(d - 1, 0)));
    EXPECT_TRUE(CMyRibbonBar::IsPastDragDistance(press, press + QPoint(d, 0)));
    EXPECT_TRUE(CMyRibbonBar::IsPastDragDistance(press, press + QPoint(0, -d)));
    // The two axes add up: with a distance of 10 each part is 6, too short alone, but together 12
    // is past it.
    EXPECT_TRUE(CMyRibbonBar::IsPastDragDistance(press, press + QPoint(-(d / 2 + 1), d / 2 + 1)));
}

TEST_F(RibbonDragTest, ToolOfADragFollowsTheActiveCategory)
{
    struct Case {
        const char* category;
        int id;
        // Set for gallery items. The frames share the id 32802, so only the tooltip tells which
        // one is meant.
        bool item;
        const char* tip;
        int tool;
    };
    // Expected tools are the id less 1610 in 基本 (1641 gives 31), the id less 1600 for the arrows
    // in その他 (1701 gives 101), and 2999 plus the tooltip's number in 装飾枠 (22 gives 3021).
    // Elsewhere, or with a number outside 1 to 22, the result is -1, meaning no drag.
    const Case cases[] = {
        {"基本", 1641, false, "", 31},
        {"基本", 1611, false, "", 1},
        {"基本", 1681, false, "", 71},
        {"基本", 1610, false, "", -1},   // edit mode inserts nothing
        {"基本", 1616, false, "", -1},   // no button
        {"基本", 1701, false, "", -1},   // an arrow outside its category
        {"その他", 1701, false, "", 101},
        {"その他", 1740, false, "", 140},
        {"その他", 1713, false, "", -1},
        {"その他", 1610, false, "", -1},
        {"その他", 512, false, "", -1},
        {"装飾枠", 32802, true, "装飾枠1", 3000},
        {"装飾枠", 32802, true, "装飾枠22", 3021},
        {"装飾枠", 32802, true, "装飾枠23", -1},
        {"装飾枠", 32802, true, "装飾枠0", -1},
        {"装飾枠", 32802, true, "フレア3", -1},
        {"装飾枠", 1610, false, "", -1},
        {"ホーム  WClick", 963, true, "装飾文字3", -1},
        {"ホーム  WClick", 1641, false, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMyRibbonBar::DragToolFor(QString::fromUtf8(c.category), c.id, c.item, QString::fromUtf8(c.tip)),
                  c.tool)
            << c.category << " " << c.id << " " << c.tip;
}

TEST_F(RibbonDragTest, DraggingAnInsertButtonCarriesItsToolAndAClickStaysAClick)
{
    DragRecordingRibbon ribbon;
    ASSERT_TRUE(ribbon.FindElements());
    // This bar is not the fixture's, so the test connects it to the commands itself.
    m_cmds->SetRibbon(&ribbon);
    ribbon.resize(1400, ribbon.sizeHint().height());
    ribbon.show();
    ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(2))); // 基本
    CRibbonButton* rect = ribbon.FindButton(1641);
    const QPoint start = rect->rect().center();
    const int d = QApplication::startDragDistance();

    // A press and a move short of the drag distance, then a release: a plain click.
    Press(rect, start);
    Move(rect, start + QPoint(d - 1, 0));
    Release(rect, start + QPoint(d - 1, 0));
    EXPECT_TRUE(ribbon.draggedTools.empty());
    EXPECT_EQ(theApp.m_nInsertTool, 31);

    // Past the distance the press becomes a drag with the tool number, and no click.
    m_cmds->SetInsertTool(0);
    Press(rect, start);
    Move(rect, start + QPoint(d, 0));
    Release(rect, start + QPoint(d, 0));
    ASSERT_EQ(ribbon.draggedTools, std::vector<int>{31});
    EXPECT_EQ(ribbon.draggedFormats[0], QStringList{QString::fromLatin1(CMyRibbonBar::INSERT_TOOL_MIME)});
    EXPECT_EQ(theApp.m_nInsertTool, 0);

    // An arrow in its own category.
    ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(3)));
    CRibbonButton* arrow = ribbon.FindButton(1701);
    Press(arrow, arrow->rect().center());
    Move(arrow, arrow->rect().center() + QPoint(0, d + 3));
    // The drag is recorded during the move itself, so no release is needed before this check.
    EXPECT_EQ(ribbon.draggedTools.back(), 101);

    // The edit-mode button does not drag.
    CRibbonButton* edit = ribbon.FindButtons(1610).back();
    Press(edit, edit->rect().center());
    Move(edit, edit->rect().center() + QPoint(d + 5, 0));
    Release(edit, edit->rect().center() + QPoint(d + 5, 0));
    // Still the two earlier drags, the rectangle and the arrow.
    EXPECT_EQ(ribbon.draggedTools.size(), 2u);

    // A decoration-frame item drags as frame n - 1 of its tooltip's number.
    ASSERT_TRUE(ribbon.SetActiveCategory(ribbon.GetCategory(1)));
    CRibbonGalleryPalette* palette = ribbon.m_pGalleryDecoFrame->GetPalette();
    CRibbonButton* item = palette->GetItems()[21];
    Press(item, QPoint(5, 5));
    Move(item, QPoint(5, 5 + d));
    EXPECT_EQ(ribbon.draggedTools.back(), 3021);
    ribbon.hide();
    // The ribbon is a local, so the commands must let go of it before it is destroyed.
    m_cmds->SetRibbon(nullptr);
}

TEST_F(RibbonDragTest, ADropOnTheCanvasInsertsWithTheToolForThatInsertionOnly)
{
    CMyRibbonBar& ribbon = Ribbon();
    ribbon.SetActiveCategory(ribbon.GetCategory(2));
    CRibbonButton* rect = ribbon.FindButton(1641);
    theApp.m_nInsertTool = 0;

    m_cmds->dropOnView = true;
    // The insertion takes its place from this point, not from the 500, 500 passed to
    // FinishInsertDrag.
    m_cmds->dropPoint = POINT{300, 200};
    ribbon.FinishInsertDrag(rect, 31, QPoint(500, 500));
    ASSERT_EQ(m_cmds->inserts.size(), 1u);
    EXPECT_EQ(m_cmds->inserts[0], (std::vector<int>{31, 300, 200, -1, -1}));
    EXPECT_EQ(theApp.m_nInsertTool, 0);

    // Dropped elsewhere (not over the button): nothing is inserted or selected.
    m_cmds->dropOnView = false;
    // The point is far outside the button, so the release cannot pass for one over the button
    // itself.
    ribbon.FinishInsertDrag(rect, 31, QPoint(-5000, -5000));
    EXPECT_EQ(m_cmds->inserts.size(), 1u);
    EXPECT_EQ(theApp.m_nInsertTool, 0);
}
