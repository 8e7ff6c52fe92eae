// Object texts as a damaged document hands them over: the text rectangle, the margins,
// the line spacing and the shadow at the ends of the int range. The text is laid out and
// drawn, cast as a shadow and linked to its object without overflowing, and its box stays
// near the drawing reach.
#include "DocumentTest.h"

#include "graphics/DropShadow.h"
#include "graphics/Zoom.h"
#include "shapes/ObjectText.h"

#include <QImage>
#include <QPainter>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

// A box starts within the drawing reach and may end beyond it by its own size.
bool NearReach(const POINT& p)
{
    return std::llabs(p.x) <= 2LL * kDrawingReach && std::llabs(p.y) <= 2LL * kDrawingReach;
}

class ObjectTextDamagedTest : public DocumentTest {};

struct DamageCase {
    const char* what;
    std::function<void(ObjectRecord&)> damage;
};

void Separate(ObjectRecord& o, RECT rc)
{
    o.bTextSeparate = TRUE;
    o.rcText = rc;
    o.crTextRectFill = 0xFFFFFF;
    o.crTextRectLine = 0x000000;
    o.crTextRectShadow = 0x808080;
}

} // namespace

TEST_F(ObjectTextDamagedTest, LaysOutDrawsCastsAndLinks)
{
    const DamageCase cases[] = {
        {"rectangle wider than the int range", [](ObjectRecord& o) { Separate(o, {INT_MIN, 0, INT_MAX, 100}); }},
        {"rectangle turned inside out", [](ObjectRecord& o) { Separate(o, {INT_MAX, INT_MAX, INT_MIN, INT_MIN}); }},
        {"overhead light on a far rectangle", [](ObjectRecord& o) {
             Separate(o, {INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX});
             o.nTextRectLight = 4;
         }},
        {"margins", [](ObjectRecord& o) { o.anMargin[0] = o.anMargin[1] = o.anMargin[2] = o.anMargin[3] = INT_MIN; }},
        {"line spacing far below", [](ObjectRecord& o) { o.nLineSpacing = INT_MIN; }},
        {"line spacing far above", [](ObjectRecord& o) { o.nLineSpacing = INT_MAX; }},
        {"spread lines centred", [](ObjectRecord& o) {
             o.nLineSpacing = -INT_MAX;
             o.nAlignV = 1;
             o.anMargin[1] = o.anMargin[3] = INT_MIN;
         }},
        {"vertical columns from the left", [](ObjectRecord& o) {
             o.nTextDirection = TEXTDIR_VERTICAL_LEFT;
             o.nLineSpacing = -INT_MAX;
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.what);
        FreshDocument();
        const int i = AddBlankNode(SHAPE_RECT, 200, 150, 100, 50);
        std::strcpy(Rec(i).szText, "one\r\ntwo\r\nthree");
        Rec(i).anMargin[0] = Rec(i).anMargin[1] = Rec(i).anMargin[2] = Rec(i).anMargin[3] = 5;
        Rec(i).nLineSpacing = 5;
        c.damage(Rec(i));

        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        ASSERT_TRUE(MeasureObjectText(&painter, i));
        EXPECT_TRUE(DrawTextRects(&painter, i));
        DrawObjectTextForShadow(&painter, i, -1, TextCast{0x808080, INT_MAX, INT_MIN});
        DrawTextLink(&painter, i);
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(NearReach(Work(i).ptTextBox[k])) << k;
        POINT moved[4];
        GetTextRectShadowPoints(i, 4, Work(i).ptTextBox, moved);
    }
}
