// The arc ends find their objects by id: while an index of the ids lives (as while the
// paths of a paint are computed), every id is found where the table finds it, the first
// object of an id that several objects hold among them; an id none holds is not found.
#include "ShapeBoxFixture.h"

#include "shapes/ArcSub.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace {

class ObjectIndexTest : public ShapeNodeTest {};

TEST_F(ObjectIndexTest, TheIndexFindsEveryIdWhereTheTableFindsIt)
{
    // Ids out of order, one held by three objects, one by two, a negative one and zero.
    const int ids[] = {7, 3, 12, 3, -4, 0, 12, 3, 99, 1};
    const int count = static_cast<int>(std::size(ids));
    theApp.m_docHeader.nObjectCount = count;
    for (int i = 0; i < count; ++i) {
        MakeNode(i, SHAPE_RECT, BoxQuad(100, 100));
        Rec(i).nId = ids[i];
    }
    const int asked[] = {7, 3, 12, -4, 0, 99, 1, 2, 5, -1, 100, 13};
    std::vector<int> found;
    for (const int id : asked)
        found.push_back(CArcSub::FindObjectIndex(id));
    EXPECT_EQ(found, (std::vector<int>{0, 1, 2, 4, 5, 8, 9, -1, -1, -1, -1, -1}));
    {
        const CArcSub::IndexScope index;
        for (size_t k = 0; k < std::size(asked); ++k)
            EXPECT_EQ(CArcSub::FindObjectIndex(asked[k]), found[k]) << "id " << asked[k];
        {
            // A scope within a scope, over the same table.
            const CArcSub::IndexScope inner;
            EXPECT_EQ(CArcSub::FindObjectIndex(12), 2);
        }
        EXPECT_EQ(CArcSub::FindObjectIndex(3), 1);
    }
    // Gone with its scope: the table as it stands now is gone through again.
    Rec(1).nId = 50;
    EXPECT_EQ(CArcSub::FindObjectIndex(3), 3);
    EXPECT_EQ(CArcSub::FindObjectIndex(50), 1);
}

TEST_F(ObjectIndexTest, AnEmptyTableFindsNothing)
{
    theApp.m_docHeader.nObjectCount = 0;
    const CArcSub::IndexScope index;
    EXPECT_EQ(CArcSub::FindObjectIndex(1), -1);
    EXPECT_EQ(CArcSub::FindObjectIndex(0), -1);
}

} // namespace
