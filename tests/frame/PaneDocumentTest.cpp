// The property pane in the running editor across documents: a new or opened document
// shows its own page, never the page of the document shown before.
#include "FrameTestSupport.h"

#include "edit/CanvasSettings.h"
#include "platform/GridProperty.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"
#include "view/CorvinView.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <vector>

namespace {

// The widths a widget has at each of its paints while it is recorded.
class PaintWidths : public QObject {
public:
    explicit PaintWidths(QWidget* pWidget) : m_pWidget(pWidget) { pWidget->installEventFilter(this); }
    ~PaintWidths() override { m_pWidget->removeEventFilter(this); }
    std::vector<int> m_widths;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_widths.push_back(m_pWidget->width());
        return false;
    }

private:
    QWidget* m_pWidget;
};

class PaneDocumentTest : public FrameTest {
protected:
    void StartEditor()
    {
        ASSERT_TRUE(Start());
        m_frame = theApp.m_pMainWnd;
        m_frame->show();
        m_pane = m_frame->GetPropertiesPane();
        ASSERT_NE(m_pane, nullptr);
    }
    // A click on the canvas at a document point.
    void ClickCanvas(int x, int y)
    {
        CCorvinView* view = theApp.m_pView;
        const float z = theApp.m_docHeader.fZoom;
        const POINT c = view->CanvasToClient(POINT{static_cast<int>(x * z), static_cast<int>(y * z)});
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(c.x, c.y));
    }
    QString Caption() const { return m_pane->windowTitle(); }
    static QString CaptionOf(int nPage) { return QString::fromUtf8(g_strPropertyCaptions[nPage]); }
    QString Shown(const char* group, const char* row) const
    {
        CMyGridCtrl* grid = m_pane->Grid();
        for (int g = 0; g < grid->GetPropertyCount(); ++g) {
            const CGridProperty* pGroup = grid->GetProperty(g);
            if (pGroup->GetName() != QString::fromUtf8(group))
                continue;
            for (int i = 0; i < pGroup->GetSubItemsCount(); ++i)
                if (pGroup->GetSubItem(i)->GetName() == QString::fromUtf8(row))
                    return pGroup->GetSubItem(i)->FormatValue();
        }
        return QStringLiteral("(no row)");
    }

    CMainFrame* m_frame = nullptr;
    CPropertiesWnd* m_pane = nullptr;
};

TEST_F(PaneDocumentTest, ANewOrOpenedDocumentShowsItsOwnPage)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    // Document B on disk: no objects, a gradation background.
    theApp.m_docHeader.nBkKind = BK_GRADATION;
    theApp.m_docHeader.nBkGradePattern = 3;
    const QString pathB = TempPath("b.tqz");
    ASSERT_TRUE(Template()->DoSave(pathB));

    struct Case {
        const char* name;
        std::function<bool()> fnSwitch;
        const char* background;
    };
    const Case cases[] = {
        {"new", [] { return theApp.OpenDocumentFile(QString()) != FALSE; }, "単色"},
        {"opened", [&] { return theApp.OpenDocumentFile(pathB) != FALSE; }, "グラデーション"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Document A with a node selected: the node page.
        ASSERT_TRUE(theApp.OpenDocumentFile(QString()));
        PutPlainNodes(1);
        // Clear of the zoom console at the top left.
        theApp.m_pObjects[0].xCenter = 400;
        theApp.m_pObjects[0].yCenter = 300;
        theApp.m_pView->RenderBackBuffer();
        ClickCanvas(400, 300);
        ASSERT_EQ(theApp.m_docHeader.nMainSel, 0);
        ASSERT_EQ(Caption(), CaptionOf(PAGE_NODE));

        m_messages.answer = IDNO;
        ASSERT_TRUE(c.fnSwitch());
        EXPECT_EQ(Caption(), CaptionOf(PAGE_VIEW));
        EXPECT_EQ(Shown("ビュー", "背景種別"), QString::fromUtf8(c.background));
        EXPECT_EQ(Shown("ビュー", "幅"), QString::number(theApp.m_docHeader.nCanvasWidth));
    }
}

TEST_F(PaneDocumentTest, TheBackgroundOfTheOpenedDocumentReplacesTheShownOne)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    theApp.m_docHeader.nBkKind = BK_GRADATION;
    theApp.m_docHeader.nBkGradePattern = 3;
    const QString pathB = TempPath("b.tqz");
    ASSERT_TRUE(Template()->DoSave(pathB));
    ASSERT_TRUE(theApp.OpenDocumentFile(QString()));
    // The view page of the solid new document, as the view fills it with nothing selected.
    theApp.m_pView->UpdatePropertyPane(TRUE);
    ASSERT_EQ(Caption(), CaptionOf(PAGE_VIEW));
    ASSERT_EQ(Shown("ビュー", "背景種別"), QStringLiteral("単色"));

    ASSERT_TRUE(theApp.OpenDocumentFile(pathB));
    EXPECT_EQ(Shown("ビュー", "背景種別"), QStringLiteral("グラデーション"));
}

// A click that brings a page with more rows than the pane shows: the canvas is repainted at
// once, and with it the pane; its tree is laid out, given its scroll bar and its columns'
// widths before that paint, and painted once, not first at the width the scroll bar then
// narrows and then again. The scroll bar that comes with the page is painted with it, once.
TEST_F(PaneDocumentTest, APageIsPaintedOnlyAtTheWidthItsScrollBarLeaves)
{
    ASSERT_NO_FATAL_FAILURE(StartEditor());
    PutPlainNodes(1);
    theApp.m_pObjects[0].xCenter = 400;
    theApp.m_pObjects[0].yCenter = 300;
    theApp.m_pView->RenderBackBuffer();
    QTreeWidget* tree = m_pane->Grid()->Tree();
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    };
    struct Step {
        const char* name;
        int x;
        int y;
        int nPage;
    };
    const Step steps[] = {
        {"the node", 400, 300, PAGE_NODE},
        {"empty canvas", 250, 420, PAGE_NONE},
        {"the node again", 400, 300, PAGE_NODE},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        settle();
        const bool barBefore = tree->verticalScrollBar()->isVisible();
        std::vector<int> widths;
        std::vector<int> barPaints;
        {
            PaintWidths recorder(tree->viewport());
            PaintWidths bar(tree->verticalScrollBar());
            ClickCanvas(step.x, step.y);
            settle();
            widths = recorder.m_widths;
            barPaints = bar.m_widths;
        }
        ASSERT_EQ(Caption(), CaptionOf(step.nPage));
        ASSERT_NE(tree->verticalScrollBar()->isVisible(), barBefore) << "the scroll bar stays as it was";
        ASSERT_FALSE(widths.empty());
        for (const int width : widths)
            EXPECT_EQ(width, tree->viewport()->width());
        // Nor is it painted again when the view takes in its columns' new widths.
        EXPECT_EQ(widths.size(), 1u);
        if (tree->verticalScrollBar()->isVisible()) {
            EXPECT_EQ(barPaints.size(), 1u);
        }
    }
}

} // namespace
