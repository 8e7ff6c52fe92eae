// The document renderer without a view: what an export, a printout or the clipboard
// bitmap draws, and what a paint for the screen asks of the canvas host.
#include "TestSupport.h"

#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"
#include "document/CanvasHost.h"
#include "document/RecordBuilders.h"
#include "graphics/TextureCache.h"
#include "shapes/DocumentRenderer.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Stands in for the view: the marks it is asked for, in order.
struct MarkLog : CCanvasHost, CanvasEditState {
    CanvasEditState& EditState() override { return *this; }
    void DrawObjectMarks(QPainter*, int nIndex, CanvasMarkStage stage) override { asked.emplace_back(nIndex, stage); }
    std::vector<std::pair<int, CanvasMarkStage>> asked;
};

class DocumentRendererTest : public IsolatedTest {
protected:
    void SetUp() override
    {
        IsolatedTest::SetUp();
        m_oldHeader = theApp.m_docHeader;
        ASSERT_TRUE(theApp.AllocDocumentArrays());
        CCorvinDoc::ApplyNewDocumentHeader(theApp.m_docHeader);
    }
    void TearDown() override
    {
        InstallCanvasHost(nullptr);
        theApp.FreeDocumentArrays();
        theApp.m_docHeader = m_oldHeader;
        IsolatedTest::TearDown();
    }

    // A filled rectangle node.
    static int AddNode(int x, int y, int halfW, int halfH, COLORREF crFill)
    {
        const int i = theApp.m_docHeader.nObjectCount++;
        ObjectRecord& o = theApp.m_pObjects[i];
        MakeBlankNode(o, i + 1, SHAPE_RECT, x, y, halfW, halfH);
        o.fillFace.nFillKind = FILL_SOLID;
        o.fillFace.crFill = crFill;
        return i;
    }

    // The whole picture at the canvas size.
    static QImage Render(const RenderOptions& options)
    {
        QImage image(1000, 500, QImage::Format_RGB32);
        image.fill(qRgb(1, 2, 3));
        QPainter p(&image);
        RenderDocument(&p, options, CanvasTextures());
        return image;
    }

    DocHeader m_oldHeader{};
};

} // namespace

TEST_F(DocumentRendererTest, TextureBackgroundRendersWithoutAView)
{
    ASSERT_EQ(&CanvasTextures(), &TextureCache::Shared()); // no view lends its tiles
    const QImage* tile = TextureCache::Shared().Slot(0);
    ASSERT_NE(tile, nullptr);
    theApp.m_docHeader.nBkKind = FILL_TEXTURE; // texture 0
    const QImage image = Render(RenderOptions{});
    for (const QPoint p : {QPoint(5, 5), QPoint(47, 13), QPoint(123, 401), QPoint(998, 498)})
        EXPECT_EQ(image.pixel(p), tile->pixel(p.x() % 40, p.y() % 40)) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixel(0, 200), qRgb(0x48, 0x5A, 0x7B)); // the canvas frame

    // A texture fill of a node comes from the same tiles.
    const int i = AddNode(500, 250, 100, 50, 0);
    theApp.m_pObjects[i].fillFace.nFillKind = FILL_TEXTURE + 1;
    const QImage filled = Render(RenderOptions{});
    const QImage* second = TextureCache::Shared().Slot(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(filled.pixel(500, 250), second->pixel(500 % 40, 250 % 40));
}

TEST_F(DocumentRendererTest, BackgroundGridAndObjectsInTheirOrder)
{
    DocHeader& h = theApp.m_docHeader;
    h.nGrid = 1; // a solid line every 100 pixels
    AddNode(100, 100, 50, 50, RGB(0, 255, 0));
    RenderOptions options;
    EXPECT_EQ(Render(options).pixel(100, 83), qRgb(0, 255, 0)); // the fill covers the grid
    options.bGridForward = TRUE;
    EXPECT_EQ(Render(options).pixel(100, 83), qRgb(0x7F, 0x7F, 0x7F)); // the grid over it
    EXPECT_EQ(Render(options).pixel(505, 455), qRgb(255, 255, 255));     // the canvas colour
}

TEST_F(DocumentRendererTest, ScreenPaintAsksTheHostForMarksOverEachObjectAndAnOutputNever)
{
    MarkLog log;
    InstallCanvasHost(&log);
    const int plain = AddNode(100, 100, 50, 50, RGB(0, 255, 0));
    const int text = AddNode(300, 100, 50, 50, RGB(0, 0, 255));
    std::strcpy(theApp.m_pObjects[text].szText, "A");
    std::strcpy(theApp.m_pObjects[text].szFontName, "Meiryo UI");
    theApp.m_pObjects[text].nFontSize = 12;

    Render(RenderOptions{});
    EXPECT_TRUE(log.asked.empty());

    RenderOptions screen;
    screen.bOutput = FALSE;
    Render(screen);
    using S = CanvasMarkStage;
    const std::vector<std::pair<int, CanvasMarkStage>> expected = {
        {plain, S::AfterFigure}, {plain, S::AfterObject},
        {text, S::AfterFigure},  {text, S::AfterText},   {text, S::AfterObject},
    };
    EXPECT_EQ(log.asked, expected);
}

TEST_F(DocumentRendererTest, OutputDrawsTheTextThatTheScreenLeavesToItsEditor)
{
    const int i = AddNode(300, 200, 150, 60, RGB(255, 255, 255));
    ObjectRecord& o = theApp.m_pObjects[i];
    std::strcpy(o.szText, "WWW");
    std::strcpy(o.szFontName, "Meiryo UI");
    o.nFontSize = 28;
    o.crText = RGB(255, 0, 0);
    o.nAlignH = 1;
    o.nAlignV = 1;
    const auto redPixels = [](const QImage& image) {
        int n = 0;
        for (int y = 140; y < 260; ++y)
            for (int x = 150; x < 450; ++x)
                n += image.pixel(x, y) == qRgb(255, 0, 0);
        return n;
    };
    RenderOptions options;
    options.paint.nEditIndex = i; // as the screen hands it while the text is edited
    EXPECT_GT(redPixels(Render(options)), 50);
    options.bOutput = FALSE;
    EXPECT_EQ(redPixels(Render(options)), 0);
}
