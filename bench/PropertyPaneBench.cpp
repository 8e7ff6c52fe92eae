// Building the property pane's pages: what every selection costs before the pane shows
// it, and what a pane edit of one row costs.
//   BM_ShowArcPage:        the arc page built on an empty pane, again and again
//   BM_SelectAnotherNode:  the node page of one node, then of the other, as clicks on two
//                          nodes in turn fill it (the page kind stays the same)
//   BM_SelectNodeThenArc:  the node page and the arc page in turn (the kind changes)
//   BM_EditOneRow:         "枠線太さ" of the shown node typed anew, as the grid takes it
#include "BenchCanvas.h"

#include "platform/GridProperty.h"
#include "properties/MyGridCtrl.h"
#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"

#include "scenes/SampleRecords.h"

namespace {

// Two rectangle nodes and an arc, the first node selected.
void MakeDocument()
{
    theApp.AllocDocumentArrays();
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    sample::MakeNode(0, 2, 300, 200, 80, 60, RGB(200, 220, 240));
    sample::MakeNode(1, 2, 600, 200, 60, 40, RGB(240, 220, 200));
    sample::MakeArc(2, 1, 0, 1, RGB(0, 0, 0), 2, true);
    theApp.m_docHeader.nObjectCount = 3;
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_docHeader.nMainSel = 0;
}

// The pane made, sized and shown; null when it cannot be made.
bool ShowPane(CPropertiesWnd& pane, benchmark::State& state)
{
    if (pane.OnCreate() != 0) {
        state.SkipWithError("the pane could not be made");
        return false;
    }
    pane.resize(300, 700);
    pane.show();
    QCoreApplication::processEvents();
    return true;
}

void Show(CPropertiesWnd& pane, int nPage, int nObject)
{
    theApp.m_docHeader.nMainSel = nObject;
    pane.m_nShownObject = nObject;
    pane.ShowProperties(nPage);
    QCoreApplication::processEvents();
}

void BM_ShowArcPage(benchmark::State& state)
{
    CPropertiesWnd pane;
    if (!ShowPane(pane, state))
        return;
    for (auto _ : state) {
        pane.ShowProperties(PAGE_ARC);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShowArcPage)->Unit(benchmark::kMillisecond);

void BM_SelectAnotherNode(benchmark::State& state)
{
    MakeDocument();
    CPropertiesWnd pane;
    if (!ShowPane(pane, state))
        return;
    int n = 0;
    for (auto _ : state) {
        Show(pane, PAGE_NODE, n);
        n = 1 - n;
    }
}
BENCHMARK(BM_SelectAnotherNode)->Unit(benchmark::kMillisecond);

void BM_SelectNodeThenArc(benchmark::State& state)
{
    MakeDocument();
    CPropertiesWnd pane;
    if (!ShowPane(pane, state))
        return;
    bool bNode = true;
    for (auto _ : state) {
        Show(pane, bNode ? PAGE_NODE : PAGE_ARC, bNode ? 0 : 2);
        bNode = !bNode;
    }
}
BENCHMARK(BM_SelectNodeThenArc)->Unit(benchmark::kMillisecond);

CGridProperty* FindRow(CMyGridCtrl& grid, const QString& strName)
{
    for (int g = 0; g < grid.GetPropertyCount(); ++g)
        for (int i = 0; i < grid.GetProperty(g)->GetSubItemsCount(); ++i)
            if (grid.GetProperty(g)->GetSubItem(i)->GetName() == strName)
                return grid.GetProperty(g)->GetSubItem(i);
    return nullptr;
}

void BM_EditOneRow(benchmark::State& state)
{
    MakeDocument();
    CPropertiesWnd pane;
    if (!ShowPane(pane, state))
        return;
    Show(pane, PAGE_NODE, 0);
    CGridProperty* row = FindRow(*pane.Grid(), QStringLiteral("枠線太さ"));
    if (!row) {
        state.SkipWithError("no line width row");
        return;
    }
    int nWidth = 1;
    for (auto _ : state) {
        nWidth = nWidth % 20 + 1;
        row->SetValue(nWidth);
        pane.Grid()->ValueCommitted(row);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_EditOneRow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const int result = RunWidgetBenchmarks(argc, argv);
    return result;
}
