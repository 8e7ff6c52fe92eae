/*
 * Checks what the view shows and holds once a document has been made or opened: the painted canvas
 * and console, the reset selection and zoom, the scroll position and the view centre. Painting is
 * read as pixels from an image of the client, the rest from the view and from the document header
 * in the global theApp. The reset, open and scroll tests prepare the document first and then call
 * OnInitialUpdate, which brings the view in line with it, so that order matters.
 */
#include "ViewFixture.h"

#include "app/MainFrame.h"
#include "app/SingleDocTemplate.h"
#include "plus/PlusTemplates.h"

#include <QLabel>

namespace {

// The digit strip's cell of digit d matches the composite at (x, 40) wherever the strip
// is not its transparent colour.
bool DigitShownAt(const QImage& composite, const QImage& strip, int d, int x)
{
    int compared = 0;
    for (int y = 0; y < 50; ++y) {
        for (int k = 0; k < 32; ++k) {
            // Alpha is forced to opaque on both sides so that only the colours are compared. Cells
            // are 32 pixels wide, so digit 1 starts at x 32 of the strip.
            const QRgb s = strip.pixel(32 * d + k, y) | 0xFF000000;
            if (s == 0xFF008080)
                continue;
            if ((composite.pixel(x + k, 40 + y) | 0xFF000000) != s)
                return false;
            ++compared;
        }
    }
    // A cell that is wholly transparent would match anything, so more than 50 of its 1600 pixels
    // must really have been compared.
    return compared > 50;
}

} // namespace

TEST_F(ViewFixture, NewDocumentShowsAWhiteCanvasWithItsFrameAndTheConsoleAt100)
{
    const QImage client = Client();
    // The canvas: white inside, the frame colour 0x7B5A48 on its outermost pixels.
    EXPECT_EQ(PixelAt(client, 500, 250), 0xFFFFFFu);
    // The canvas is 1000 by 500 pixels, which makes 999 and 499 its last column and row. White at
    // x 1 shows that the frame is one pixel thick.
    EXPECT_EQ(PixelAt(client, 0, 300), 0x7B5A48u);
    EXPECT_EQ(PixelAt(client, 999, 300), 0x7B5A48u);
    EXPECT_EQ(PixelAt(client, 500, 0), 0x7B5A48u);
    EXPECT_EQ(PixelAt(client, 500, 499), 0x7B5A48u);
    EXPECT_EQ(PixelAt(client, 1, 300), 0xFFFFFFu);
    // White beyond the canvas.
    EXPECT_EQ(PixelAt(client, 1000, 300), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(client, 1150, 750), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(client, 500, 500), 0xFFFFFFu);

    // The console, centred on (79, 79): its face covers the centre, its corners are
    // see-through.
    EXPECT_NE(PixelAt(client, 79, 79), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(client, 16, 16), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(client, 0, 79), 0x7B5A48u); // the frame shows beside the face
    const QImage& composite = m_view->ConsoleComposite();
    // The digits 1, 0 and 0 stand 34 pixels apart, two more than a cell is wide, and read as 100
    // percent.
    EXPECT_TRUE(DigitShownAt(composite, m_view->DigitStrip(), 1, 15));
    EXPECT_TRUE(DigitShownAt(composite, m_view->DigitStrip(), 0, 49));
    EXPECT_TRUE(DigitShownAt(composite, m_view->DigitStrip(), 0, 83));

    const DocHeader& h = theApp.m_docHeader;
    EXPECT_EQ(h.fZoom, 1.0f);
    EXPECT_EQ(h.nGrid, -1);
    // The scrollable area is the canvas plus 50 pixels in each direction.
    EXPECT_EQ(m_view->GetTotalSize(), QSize(1050, 550));
    EXPECT_TRUE(m_view->m_bConsoleShown);
}

TEST_F(ViewFixture, NewDocumentThroughTheDocumentResetsTheView)
{
    // Zoom and console are first set to values a new document does not have, so the checks below
    // can only pass through the reset.
    m_view->SetZoom(3.0f);
    m_view->m_bConsoleShown = FALSE;
    // This document is never handed to the view. What the two share is the header in theApp.
    CCorvinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    m_view->OnInitialUpdate();

    const DocHeader& h = theApp.m_docHeader;
    EXPECT_EQ(h.fZoom, 1.0f);
    EXPECT_EQ(h.nObjectCount, 0);
    EXPECT_EQ(h.nPlusObjectCount, 81);
    EXPECT_EQ(h.nMainSel, -1);
    EXPECT_EQ(h.nSubSel, 99); // the view's reset after the document's
    EXPECT_EQ(h.xZoomConsole, 79);
    EXPECT_TRUE(h.bZoomConsoleAlways);
    EXPECT_TRUE(m_view->m_bConsoleShown);
    EXPECT_EQ(m_view->GetTotalSize(), QSize(1050, 550));
    // The first plus object is the first template of series P.
    const QByteArray first = QByteArray(g_strPlusTemplatesP[0]);
    // The name starts at index 3 of the template text and ends before the first comma: with a
    // comma at index 8 it would be 5 bytes long.
    const QByteArray name = first.mid(3, first.indexOf(',') - 3);
    // The template text is UTF-8 while szName holds Shift-JIS bytes, so the name is converted
    // before comparing.
    EXPECT_EQ(QByteArray(theApp.m_pPlusObjects[0].szName), Sjis::FromUnicode(QString::fromUtf8(name)));
}

TEST_F(ViewFixture, OpenedDocumentStartsWithNothingSelectedAndTheStoredConsoleSetting)
{
    const int i = AddNode(SHAPE_RECT, 100, 100, 20, 20);
    // Leftovers of an earlier session: the selection and the line count must be gone after the
    // update, while the console setting must be kept.
    Work(i).bSelected = TRUE;
    Work(i).nTextLines = 7;
    theApp.m_docHeader.nMainSel = i;
    theApp.m_docHeader.bZoomConsoleAlways = FALSE;
    theApp.m_pDocTemplate = std::make_unique<CSingleDocTemplate>();
    theApp.GetDocument()->SetPathName(TempPath(QStringLiteral("logo.tqz")));
    m_view->SetDocument(theApp.GetDocument());

    m_view->OnInitialUpdate();
    EXPECT_FALSE(m_view->m_bConsoleShown);
    EXPECT_FALSE(Work(i).bSelected);
    EXPECT_EQ(Work(i).nTextLines, 0);
    EXPECT_EQ(theApp.m_docHeader.nMainSel, -1);
    EXPECT_EQ(theApp.m_docHeader.nSubSel, 99);
    // The view lets go of the document before the template it was obtained through is destroyed.
    m_view->SetDocument(nullptr);
    theApp.m_pDocTemplate.reset();
}

TEST_F(ViewFixture, ScrollPositionIsStoredBeforeASaveAndRestoredPerDocument)
{
    // The canvas is made larger than the client in both directions, otherwise there would be no
    // room to scroll to (300, 200).
    theApp.m_docHeader.nCanvasWidth = 2000;
    theApp.m_docHeader.nCanvasHeight = 1500;
    theApp.m_docHeader.xScroll = 300;
    theApp.m_docHeader.yScroll = 200;
    m_view->OnInitialUpdate();
    EXPECT_EQ(m_view->GetScrollPosition(), (POINT{300, 200}));

    // Zeroed so that the 300 and 200 read back can only come from the view.
    theApp.m_docHeader.xScroll = 0;
    theApp.m_docHeader.yScroll = 0;
    // The hook is checked first, because calling an unset one would end the whole test run instead
    // of failing this test.
    ASSERT_TRUE(CCorvinDoc::s_fnStoreScrollPosition);
    CCorvinDoc::s_fnStoreScrollPosition();
    EXPECT_EQ(theApp.m_docHeader.xScroll, 300);
    EXPECT_EQ(theApp.m_docHeader.yScroll, 200);

    // Canvas point (300, 200) shows at the client's top-left corner.
    EXPECT_EQ(m_view->CanvasToClient({300, 200}), (POINT{0, 0}));
    const RECT rc = m_view->ClientToCanvas({0, 0, 10, 10});
    EXPECT_EQ(rc, (RECT{300, 200, 310, 210}));
}

TEST_F(ViewFixture, ViewCentreIsKeptOnTheCanvas)
{
    POINT centre{};
    m_view->GetViewCenter(centre);
    // The client is 1200 by 800, and its middle lies within the 1000 by 500 canvas, so nothing is
    // limited yet.
    EXPECT_EQ(centre, (POINT{600, 400}));
    m_view->SetZoom(0.5f);
    m_view->GetViewCenter(centre);
    EXPECT_EQ(centre, (POINT{1000, 500})); // (1200, 800) lies beyond the canvas
}
