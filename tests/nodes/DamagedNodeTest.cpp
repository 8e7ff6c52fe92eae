// Nodes as a damaged document hands them over: every shape type with a position, size,
// line, shadow, pattern or shape parameter at the int limits is outlined and painted
// without undefined behaviour, and painting leaves the record as it was.
#include "NodeFixture.h"

#include "document/ParamSlots.h"

#include <climits>
#include <cstring>
#include <functional>

namespace {

class DamagedNodeTest : public NodeFixture {
protected:
    void SetUp() override
    {
        NodeFixture::SetUp();
        AddSquarePlusObject(); // plus object 0: the plus-object shape and the edge pattern
    }

    // A filled and stroked node with a soft shadow, corner hooks and an edge pattern of
    // plus object 0, so that every step of the drawing is reached.
    int AddDecoratedNode(int nShape)
    {
        theApp.m_docHeader.nObjectCount = 0;
        const int i = AddNode(nShape, 120, 90, 50, 40, 5);
        Paint(i, RGB(0, 0, 255), RGB(0, 0, 0), 2);
        ObjectRecord& o = Rec(i);
        o.crShadow = RGB(64, 64, 64);
        o.nShadowDx = 5;
        o.nShadowDy = 5;
        o.nShadowSize = 100;
        o.anParam[PARAM_SHADOW_BLUR] = 3;
        HookPattern(i);
        o.aEdge[0].bPattern = TRUE;
        o.aEdge[0].nPatternKind = 0;
        o.aEdge[0].nPatternWidth = 50;
        o.aEdge[0].nPatternHeight = 20;
        return i;
    }
};

using Field = std::function<int32_t&(ObjectRecord&)>;

// The fields a node's drawing starts from, each with the name a failure reports.
std::vector<std::pair<std::string, Field>> DrawingFields()
{
    std::vector<std::pair<std::string, Field>> fields = {
        {"xCenter", [](ObjectRecord& o) -> int32_t& { return o.xCenter; }},
        {"yCenter", [](ObjectRecord& o) -> int32_t& { return o.yCenter; }},
        {"nHalfWidth", [](ObjectRecord& o) -> int32_t& { return o.nHalfWidth; }},
        {"nHalfHeight", [](ObjectRecord& o) -> int32_t& { return o.nHalfHeight; }},
        {"nLineWidth", [](ObjectRecord& o) -> int32_t& { return o.nLineWidth; }},
        {"nShadowDx", [](ObjectRecord& o) -> int32_t& { return o.nShadowDx; }},
        {"nShadowDy", [](ObjectRecord& o) -> int32_t& { return o.nShadowDy; }},
        {"nShadowSize", [](ObjectRecord& o) -> int32_t& { return o.nShadowSize; }},
        {"nPatternWidth", [](ObjectRecord& o) -> int32_t& { return o.nPatternWidth; }},
        {"nPatternInner", [](ObjectRecord& o) -> int32_t& { return o.nPatternInner; }},
        {"nPatternRound", [](ObjectRecord& o) -> int32_t& { return o.nPatternRound; }},
        {"nPatternStartOuter", [](ObjectRecord& o) -> int32_t& { return o.nPatternStartOuter; }},
        {"nPatternHeight", [](ObjectRecord& o) -> int32_t& { return o.nPatternHeight; }},
        {"nPatternDistance", [](ObjectRecord& o) -> int32_t& { return o.nPatternDistance; }},
        {"nPatternLineWidth", [](ObjectRecord& o) -> int32_t& { return o.nPatternLineWidth; }},
        {"edge nDent", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nDent; }},
        {"edge nPatternWidth", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nPatternWidth; }},
        {"edge nPatternHeight", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nPatternHeight; }},
        {"edge nPatternPosH", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nPatternPosH; }},
        {"edge nPatternPosV", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nPatternPosV; }},
        {"edge nPatternMirror", [](ObjectRecord& o) -> int32_t& { return o.aEdge[0].nPatternMirror; }},
    };
    for (int k = 0; k < PARAM_COUNT; ++k)
        fields.push_back({"anParam " + std::to_string(k), [k](ObjectRecord& o) -> int32_t& { return o.anParam[k]; }});
    return fields;
}

TEST_F(DamagedNodeTest, EveryShapePaintsValuesAtTheIntLimits)
{
    std::vector<int> shapes;
    for (int s = 0; s <= SHAPE_CONCAVE; ++s)
        shapes.push_back(s);
    shapes.push_back(SHAPE_PLUS_BASE);
    const auto fields = DrawingFields();
    for (const int shape : shapes) {
        for (const auto& [name, field] : fields) {
            for (const int32_t value : {INT_MAX, INT_MIN}) {
                SCOPED_TRACE("shape " + std::to_string(shape) + ", " + name + " = " + std::to_string(value));
                const int i = AddDecoratedNode(shape);
                field(Rec(i)) = value;
                ObjectRecord stored;
                std::memcpy(&stored, &Rec(i), sizeof stored);
                QImage canvas(256, 192, QImage::Format_RGB32);
                canvas.fill(Qt::white);
                QPainter p(&canvas);
                RenderDocument(&p, RenderOptions{}, TextureCache::Shared());
                EXPECT_EQ(std::memcmp(&stored, &Rec(i), sizeof stored), 0) << "painting changed the record";
            }
        }
    }
}

} // namespace
