/*
 * Builds the empty document a DocumentTest case starts from and adds blank records to it. SetUp
 * lets the base class go first, and TearDown frees the tables before the base does its part. The
 * helpers work on those tables, so they belong between the two.
 */
#include "DocumentTest.h"

#include "app/CorvinDoc.h"

#include <algorithm>

void FreshDocument()
{
    theApp.m_pictures.Clear();
    ASSERT_TRUE(theApp.AllocDocumentArrays());
    theApp.m_docHeader = DocHeader{};
    CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
}

void DocumentTest::SetUp()
{
    IsolatedTest::SetUp();
    // A fatal ASSERT leaves only the function it is in; this wrapper makes SetUp stop too.
    ASSERT_NO_FATAL_FAILURE(FreshDocument());
    theApp.m_nodeSub.m_viewState = NodeViewState{};
}

void DocumentTest::TearDown()
{
    theApp.FreeDocumentArrays();
    IsolatedTest::TearDown();
}

std::vector<int> DocumentTest::SelectedObjects()
{
    std::vector<int> v;
    for (int i = 0; i < theApp.m_docHeader.nObjectCount; ++i)
        if (Work(i).bSelected)
            v.push_back(i);
    return v;
}

int DocumentTest::AddBlankNode(int nShape, int x, int y, int halfW, int halfH)
{
    const int i = AppendObject();
    MakeBlankNode(Rec(i), i + 1, nShape, x, y, halfW, halfH);
    return i;
}

int DocumentTest::AddFreeArc(int nKind, POINT s, POINT e)
{
    const int i = AppendObject();
    MakeFreeArc(Rec(i), i + 1, nKind, s, e);
    return i;
}

void DocumentTest::PlaceOnBox(int i, const Quad& box)
{
    ObjectRecord& o = Rec(i);
    // Halves truncate: a box from x 0 to 5 gets centre 2 and half width 2, while ptBox keeps the
    // exact corners.
    o.xCenter = (box[0].x + box[1].x) / 2;
    o.yCenter = (box[0].y + box[3].y) / 2;
    o.nHalfWidth = (box[1].x - box[0].x) / 2;
    o.nHalfHeight = (box[3].y - box[0].y) / 2;
    std::copy(box.begin(), box.end(), Work(i).ptBox);
}
