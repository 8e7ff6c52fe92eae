// The one document fixture: on top of IsolatedTest's settings folder, message recorder
// and application state, a fresh document per test. The tables are allocated and
// zero-filled, the picture table is empty and the header is a new document's (zoom 1, a
// 1000 x 500 canvas, nothing selected, no objects). After the test the tables and every
// picture are freed and the header and application state put back.
#pragma once

#include "PixelProbes.h"
#include "PointSupport.h"
#include "TestSupport.h"

#include "app/CorvinApp.h"
#include "document/RecordBuilders.h"
#include "document/Records.h"

#include <vector>

// Fresh zero-filled tables, an empty picture table and a new document's header: what each
// test starts from, and a new document in the middle of a test.
void FreshDocument();

class DocumentTest : public IsolatedTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static ObjectRecord& Rec(int i) { return theApp.m_pObjects[i]; }
    static ObjectWork& Work(int i) { return theApp.m_pObjectWork[i]; }
    static PlusObject& Plus(int n) { return theApp.m_pPlusObjects[n]; }

    // The indexes of the selected objects, in table order.
    static std::vector<int> SelectedObjects();
    // The slot after the objects in use, counted in: its index.
    static int AppendObject() { return theApp.m_docHeader.nObjectCount++; }
    // Appends a blank node (MakeBlankNode), its id one past its index.
    static int AddBlankNode(int nShape, int x, int y, int halfW, int halfH);
    // Appends a blank free arc (MakeFreeArc) without its kind's parameters.
    static int AddFreeArc(int nKind, POINT s, POINT e);
    // Centres node i on the box with its half sizes and writes the box into its work record.
    static void PlaceOnBox(int i, const Quad& box);
};
