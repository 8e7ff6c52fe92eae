// Building the property pane's node page, as every click on a node does:
//   0: a plus-object node in a library of 100 plus objects (the plus-object list and the
//      fifteen overlay lists, 16 lists of about 100 entries each)
//   1: a four-way arrow (shape type 17), the node with the most shape rows
#include "BenchCanvas.h"

#include "properties/PropertiesWnd.h"
#include "tables/OptionNames.h"

#include "scenes/SampleRecords.h"

#include <cstdio>

namespace {

void MakeNodeDocument(bool bPlus)
{
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    theApp.m_docHeader.nPlusObjectCount = 100;
    for (int n = 0; n < 100; ++n) {
        PlusObject& p = theApp.m_pPlusObjects[n];
        p = PlusObject{};
        std::snprintf(p.szName, sizeof p.szName, "Plus object %d", n + 1);
    }
    sample::MakeNode(0, bPlus ? SHAPE_PLUS_BASE + 7 : SHAPE_X_ARROW, 300, 200, 80, 60, RGB(200, 220, 240));
    theApp.m_nodeSub.SetDefaultShapeParams(0, 0, bPlus ? 0 : 140, FALSE);
    theApp.m_pObjectWork[0].bSelected = TRUE;
    theApp.m_docHeader.nObjectCount = 1;
    theApp.m_docHeader.nMainSel = 0;
}

void BM_ShowNodePage(benchmark::State& state)
{
    theApp.AllocDocumentArrays();
    MakeNodeDocument(state.range(0) == 0);
    CPropertiesWnd pane;
    if (pane.OnCreate() != 0) {
        state.SkipWithError("the pane could not be made");
        return;
    }
    pane.resize(300, 700);
    pane.show();
    pane.m_nShownObject = 0;
    for (auto _ : state) {
        pane.ShowProperties(PAGE_NODE);
        QCoreApplication::processEvents();
    }
    theApp.m_docHeader.nObjectCount = 0;
    theApp.m_docHeader.nPlusObjectCount = 0;
}
BENCHMARK(BM_ShowNodePage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
