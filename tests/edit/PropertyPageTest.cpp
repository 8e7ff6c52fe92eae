#include "DocumentTest.h"

#include "edit/PropertyPage.h"

namespace {

using PropertyPageTest = DocumentTest;

// The pages made ahead for a first selection: one object of each page comes first, the
// page of the kind and shape most objects have leading, even where a page of few objects
// would otherwise come after every other shape of a kind with many; then the other kinds
// and shapes, those of more objects first. Objects without a page are left out.
TEST_F(PropertyPageTest, OneObjectOfEachPageComesFirstThenTheOtherShapesByHowManyShowThem)
{
    const auto node = [](int nShape) { return AddBlankNode(nShape, 100, 100, 20, 10); };
    const int rectangle = node(2);
    node(2);
    node(2);
    const int ellipse = node(3);
    node(3);
    const int arc = AddFreeArc(1, POINT{10, 10}, POINT{90, 90});
    const int diamond = node(4);
    node(4);
    const int text = AppendObject();
    Rec(text).nKind = OBJ_TEXT;
    const int none = AppendObject();
    Rec(none).nKind = 99;

    size_t nEachPage = 0;
    const std::vector<int> objects = ObjectsOfEachPage(theApp, nEachPage);
    EXPECT_EQ(objects, (std::vector<int>{rectangle, arc, text, ellipse, diamond}));
    EXPECT_EQ(nEachPage, 3u);

    theApp.m_docHeader.nObjectCount = 0;
    EXPECT_TRUE(ObjectsOfEachPage(theApp, nEachPage).empty());
    EXPECT_EQ(nEachPage, 0u);
}

} // namespace
