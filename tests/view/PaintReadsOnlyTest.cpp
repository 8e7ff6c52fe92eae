// A paint only reads the document: the header, the object records and the plus objects
// come out of every kind of paint byte for byte as they went in.
#include "ViewFixture.h"

#include "shapes/DocumentRenderer.h"
#include "shapes/ObjectText.h"

#include <QByteArray>

namespace {

// The document's records as bytes: header, every object slot, every plus-object slot.
QByteArray Tables()
{
    QByteArray bytes(reinterpret_cast<const char*>(&theApp.m_docHeader), sizeof(DocHeader));
    bytes.append(reinterpret_cast<const char*>(theApp.m_pObjects), sizeof(ObjectRecord) * OBJECT_SLOTS);
    bytes.append(reinterpret_cast<const char*>(theApp.m_pPlusObjects), sizeof(PlusObject) * PLUS_OBJECT_SLOTS);
    return bytes;
}

class PaintReadsOnlyTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        // A new document: the built-in plus objects to draw plus-object nodes with.
        CCorvinDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        m_view->OnInitialUpdate();
        ASSERT_GT(theApp.m_docHeader.nPlusObjectCount, 0);
    }

    // A node filled with a gradation whose pattern is not chosen yet.
    int GradationNode(int nShape, int x, int y)
    {
        const int i = AddNode(nShape, x, y, 60, 40);
        AsInserted(i);
        ObjectRecord& o = Rec(i);
        o.fillFace.nFillKind = FILL_GRADATION;
        o.fillFace.nGradePattern = -1;
        for (COLORREF& c : o.fillFace.crGrade)
            c = 0x3366CC;
        o.crLine = 0;
        return i;
    }
};

} // namespace

TEST_F(PaintReadsOnlyTest, EveryPaintLeavesTheTablesByteIdentical)
{
    DocHeader& h = theApp.m_docHeader;
    h.nGrid = 2;
    const int rect = GradationNode(SHAPE_RECT, 150, 100);
    const int plus = GradationNode(SHAPE_PLUS_BASE, 350, 100);
    // A text without face or line: its shadow is the shadow of its letters.
    const int shadowed = AddNode(SHAPE_RECT, 550, 100, 60, 40);
    SetText(shadowed, QStringLiteral("影付き"));
    Rec(shadowed).crShadow = 0x808080;
    Rec(shadowed).nShadowDx = 4;
    Rec(shadowed).nShadowDy = 4;
    // A separated, linked, shadowed text rectangle.
    const int separate = AddNode(SHAPE_ELLIPSE, 150, 300, 50, 40);
    AsInserted(separate);
    SetText(separate, QStringLiteral("別枠"));
    Rec(separate).bTextSeparate = TRUE;
    Rec(separate).bTextLink = TRUE;
    Rec(separate).rcText = {250, 320, 380, 360};
    Rec(separate).crTextRectFill = 0xE0FFFF;
    Rec(separate).crTextRectShadow = 0x404040;
    Rec(separate).nTextRectShadowDx = 3;
    Rec(separate).nTextRectShadowDy = 3;
    // Arcs hung on the nodes, one of them with a text.
    const int arc = AddArc(ARC_CURVE1, {0, 0}, {0, 0});
    Attach(arc, 0, rect, AUTO_END_POINT);
    Attach(arc, 1, plus, AUTO_END_POINT);
    Rec(arc).crLine = 0xFF0000;
    SetText(arc, QStringLiteral("ラベル"));
    const int straight = AddArc(ARC_STRAIGHT, {0, 0}, {800, 400});
    Attach(straight, 0, separate, AUTO_END_POINT);
    Rec(straight).crLine = 0x00FF00;
    // Everything selected, the console stored far outside the window.
    for (int i = 0; i < h.nObjectCount; ++i)
        Work(i).bSelected = TRUE;
    h.nMainSel = arc;
    h.nSubSel = 1;
    h.xZoomConsole = 5000;
    h.yZoomConsole = -300;
    m_view->m_bConsoleShown = TRUE;

    const QByteArray before = Tables();
    struct Case {
        const char* what;
        int nMainSel;
        BOOL bTextRectSelected;
        float fZoom;
    };
    const Case cases[] = {
        {"an arc as main selection", arc, FALSE, 1.0f},
        {"a node as main selection", rect, FALSE, 1.0f},
        {"the separated text selected", separate, TRUE, 1.0f},
        {"zoomed", plus, FALSE, 2.0f},
    };
    for (const Case& c : cases) {
        h.nMainSel = c.nMainSel;
        h.fZoom = c.fZoom;
        m_view->m_bTextRectSelected = c.bTextRectSelected;
        InvalidateTextLayouts();
        const QByteArray expected = Tables();
        Back();
        Client();
        EXPECT_EQ(Tables(), expected) << c.what << ": the screen";

        QImage exported(1000, 500, QImage::Format_RGB32);
        QPainter p(&exported);
        RenderDocument(&p, RenderOptions{}, CanvasTextures());
        p.end();
        EXPECT_EQ(Tables(), expected) << c.what << ": an export";
    }
    m_view->m_bTextRectSelected = FALSE;
    h.nMainSel = arc;
    h.fZoom = 1.0f;
    EXPECT_EQ(Tables(), before);
}
