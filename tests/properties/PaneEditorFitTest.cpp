// The editors of the pane's rows at the width the pane starts with: each shows the row's
// whole value and the whole text of its buttons (a colour row's swatch, "影を付けない",
// "その他..."), at scale factor 1 and, in a run of its own, at 2.
#include "DecoPaneFixture.h"
#include "WindowFitCheck.h"

#include <QTreeWidget>

namespace {

class PaneEditorFitTest : public DecoPaneFixture {
protected:
    // Every visible, editable row of the page shown: its editor opened as a click opens
    // it; the rows whose editor cuts a text, with why.
    QStringList CutEditors()
    {
        QStringList cut;
        for (int g = 0; g < Grid()->GetPropertyCount(); ++g) {
            CGridProperty* group = Grid()->GetProperty(g);
            for (int i = 0; i < group->GetSubItemsCount(); ++i) {
                CGridProperty* row = group->GetSubItem(i);
                if (!row->IsVisible() || !row->IsEditable() || !row->Item())
                    continue;
                QWidget* editor = OpenEditor(row);
                if (!editor)
                    continue;
                const ::testing::AssertionResult whole = EveryControlShowsItsWhole(editor);
                if (!whole)
                    cut << group->GetName() + "/" + row->GetName() + ": " + QString::fromStdString(whole.message());
            }
        }
        return cut;
    }
};

TEST_F(PaneEditorFitTest, EveryEditorShowsItsWholeValueAndButtonsAtScale1And2)
{
    m_pane->resize(m_pane->DefaultWidth(), 700);
    QCoreApplication::processEvents();
    // A node with a fill colour, a shadow, a cut-out and a separated text; an arc; a
    // decorated text with a shadow.
    const int node = AddNode(2, 200, 200, 40, 20);
    Rec(node).fillFace.crFill = RGB(30, 120, 200);
    Rec(node).crShadow = RGB(0, 0, 0);
    Rec(node).bCutOut = TRUE;
    Rec(node).bTextSeparate = TRUE;
    Rec(node).crTextRectShadow = RGB(90, 90, 90);
    const int arc = AddArc(1, POINT{100, 400}, POINT{400, 400});
    const int text = AddDecoText(-1, 500, 300);
    Rec(text).crShadow = RGB(0, 0, 0);
    for (const PageCase& c : EveryPage(node, arc, text)) {
        SCOPED_TRACE(testing::Message() << c.name << " at scale " << RunScaleFactor());
        theApp.m_docHeader.nMainSel = c.nObject;
        ShowPage(c.nPage, c.nObject);
        const QStringList cut = CutEditors();
        EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
    }
    if (RunScaleFactor() == 1.0) {
        EXPECT_TRUE(PassesAtScaleFactor2(
            QStringLiteral("PaneEditorFitTest.EveryEditorShowsItsWholeValueAndButtonsAtScale1And2")));
    }
}

} // namespace
