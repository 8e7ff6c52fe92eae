// The print dialog on a PDF printer: its controls and settings, the pages it prints (read
// back with poppler), the preview it paints and the margin lines dragged with the mouse.
#include "DocumentTest.h"
#include "ImagingTestSupport.h"

#include "imaging/InsatuDlg.h"
#include "platform/Profile.h"
#include "platform/WindowFit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

// A COLORREF is 0x00BBGGRR, with blue in the high byte. PixelAt's results are compared with these
// directly, so 0xFF0000u in the tests means blue as well.
constexpr COLORREF BLUE = 0xFF0000;
constexpr COLORREF RED = 0x0000FF;
constexpr COLORREF GREEN = 0x00FF00;

const QString INSATU = QStringLiteral("Insatu");

// A click on a radio button or check box where its mark is: its centre may lie beyond
// its text, where a click does nothing.
void ClickMark(QAbstractButton* pButton)
{
    QTest::mouseClick(pButton, Qt::LeftButton, Qt::NoModifier, QPoint(6, pButton->height() / 2));
}

// The PDF keeps the canvas bitmap in a compressed form that may shift a colour by a few
// steps: colours are compared with that much room.
::testing::AssertionResult Near(COLORREF actual, COLORREF expected)
{
    // The channels are compared one by one, as int: an unsigned 0xF8 - 0xFF would wrap to a huge
    // number. A difference of 8 still passes, so 0xF7 is near 0xFF and 0xF6 is not.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((actual >> shift) & 0xFF) - static_cast<int>((expected >> shift) & 0xFF)) > 8)
            return ::testing::AssertionFailure() << std::hex << actual << " is not near " << expected;
    return ::testing::AssertionSuccess();
}

// Gives each test a printer that writes a PDF and a document with known colours. The dialog takes
// its stored settings from the profile when it is built, so a test writes them first. It also
// works on m_setup itself: a click on landscape shows up in m_setup.dmOrientation.
class PrintTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_setup.pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_setup.pPrinter->setOutputFormat(QPrinter::PdfFormat);
        m_setup.pPrinter->setPageSize(QPageSize(QPageSize::A4));
        m_setup.pPrinter->setPageOrientation(QPageLayout::Portrait);
        // The codes repeat what the QPrinter was just given: 9 is A4 and 1 is portrait. The dialog
        // takes the paper's name from the code.
        m_setup.dmPaperSize = 9;
        m_setup.dmOrientation = 1;
        m_setup.bPdfPrinter = true;
        m_pdf = TempPath(QStringLiteral("print.pdf"));
        // The hook reads m_pdf when it is called, so a test may remove or replace the file between
        // two prints.
        CInsatuDlg::s_fnAskPdfFile = [this](QWidget*) { return m_pdf; };
        // The new document's 1000 x 500 canvas in blue with a red block in its middle.
        DocHeader& h = theApp.m_docHeader;
        h.nBkKind = 1;
        h.crBk = BLUE;
        h.crFrame = CLR_NONE_VALUE;
        const int i = AddBlankNode(SHAPE_RECT, 500, 250, 60, 40);
        Rec(i).fillFace.nFillKind = FILL_SOLID;
        Rec(i).fillFace.crFill = RED;
        // Line and fill share one red, so the block has a single colour up to its edge wherever a
        // test samples it.
        Rec(i).crLine = RED;
    }

    void TearDown() override
    {
        // The hooks are static and outlive the fixture, while their lambdas hold its address or
        // that of a test's local variables.
        CInsatuDlg::s_fnAskPdfFile = nullptr;
        CInsatuDlg::s_fnPrintSetup = nullptr;
        DocumentTest::TearDown();
    }

    int PdfPages() const
    {
        // ToolOutput returns nothing when pdfinfo fails, as it does for an absent file. The
        // pattern then finds no match and the result is -1, which no test takes for a page count.
        const QString info = QString::fromUtf8(ToolOutput(QStringLiteral("pdfinfo"), {m_pdf}));
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    // Page n of the PDF at dpi pixels per inch (a crop of it when given).
    QImage PdfPage(int n, int dpi, const QRect& crop = QRect()) const
    {
        const QString prefix = TempPath(QStringLiteral("page"));
        // Equal -f and -l render one page, and -singlefile keeps the page number out of the file
        // name, so the result is always page.png. Smoothing is off for text and vectors: a blended
        // edge pixel would match neither of the colours it lies between.
        QStringList args{QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(n),
                         QStringLiteral("-l"), QString::number(n), QStringLiteral("-aa"), QStringLiteral("no"),
                         QStringLiteral("-aaVector"), QStringLiteral("no"), QStringLiteral("-singlefile"),
                         QStringLiteral("-png")};
        if (!crop.isNull())
            args << QStringLiteral("-x") << QString::number(crop.x()) << QStringLiteral("-y") << QString::number(crop.y())
                 << QStringLiteral("-W") << QString::number(crop.width()) << QStringLiteral("-H")
                 << QString::number(crop.height());
        // If pdftoppm failed, the picture of an earlier call would be loaded as if it were this
        // page. With it removed, the result is a null image.
        QFile::remove(prefix + QStringLiteral(".png"));
        ToolOutput(QStringLiteral("pdftoppm"), args << m_pdf << prefix);
        return QImage(prefix + QStringLiteral(".png"));
    }

    PrinterSetup m_setup;
    QString m_pdf;
};

} // namespace

TEST_F(PrintTest, OpeningShowsPrinterPaperAndPageGrid)
{
    CInsatuDlg dlg(m_setup);
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("印刷"));
    EXPECT_EQ(dlg.m_pPrinterName->text(), QStringLiteral("PDF"));
    EXPECT_EQ(dlg.m_pPaperName->text(), QStringLiteral("A4Sheet, 210x297mm"));
    // At 300 pixels per inch A4 is 2480 x 3508 pixels, or 209.97 x 297.01 mm. The text cuts this
    // to one decimal; rounding would show 210.0.
    EXPECT_EQ(dlg.m_pPaperSize->text(), QStringLiteral("209.9 X 297.0mm"));
    EXPECT_TRUE(dlg.m_pPortrait->isChecked());
    // The canvas is 1000 pixels at 96 per inch, 264.6 mm, over 210 - 25 - 10 = 175 mm of printable
    // width: two pages across. Its 132.3 mm of height fit into 262, so one down.
    EXPECT_EQ(dlg.m_pPageGrid->text(), QString::fromUtf8("(横 2 × 縦 1 ページ)"));
    EXPECT_EQ(dlg.m_pPageTotal->text(), QString::fromUtf8("/ 2 ページ"));
    EXPECT_EQ(dlg.m_pFromPage->text(), QStringLiteral("1"));
    EXPECT_EQ(dlg.m_pToPage->text(), QStringLiteral("2"));
    EXPECT_EQ(dlg.m_pMarginL->value(), 25);
    EXPECT_EQ(dlg.m_pMarginR->value(), 10);
    EXPECT_EQ(dlg.m_pMarginT->value(), 25);
    EXPECT_EQ(dlg.m_pMarginB->value(), 10);
    dlg.m_pMarginL->setValue(50);
    dlg.m_pMarginL->stepBy(1); // the arrows stop at 50
    EXPECT_EQ(dlg.m_pMarginL->value(), 50);
    EXPECT_TRUE(dlg.m_pRangeAll->isChecked());
    EXPECT_FALSE(dlg.m_pAllOne->isEnabled());
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(PrintTest, StoredSettingsOpenTheDialog)
{
    m_setup.dmPaperSize = 8;
    m_setup.pPrinter->setPageSize(QPageSize(QPageSize::A3));
    // Hani 3 is the choice of a page range, the one choice that enables the one-page box. AllOne
    // is stored with it for that reason, and both must be in the profile before the dialog is
    // built.
    Profile::WriteInt(INSATU, QStringLiteral("Hani"), 3);
    Profile::WriteInt(INSATU, QStringLiteral("AllOne"), 1);
    Profile::WriteInt(INSATU, QStringLiteral("DspYohaku"), 1);
    Profile::WriteInt(INSATU, QStringLiteral("MarginLmm"), 70); // brought into its range
    Profile::WriteInt(INSATU, QStringLiteral("PX"), 100000);    // beyond the desktop
    CInsatuDlg dlg(m_setup);
    EXPECT_EQ(dlg.m_pPaperName->text(), QStringLiteral("A3Sheet, 297x420mm"));
    EXPECT_TRUE(dlg.m_pRangePages->isChecked());
    EXPECT_TRUE(dlg.m_pAllOne->isEnabled());
    EXPECT_TRUE(dlg.m_pAllOne->isChecked());
    EXPECT_TRUE(dlg.m_pShowMargins->isChecked());
    EXPECT_EQ(dlg.m_pMarginL->value(), 50);
    EXPECT_EQ(dlg.m_pPageTotal->text(), QString::fromUtf8("/ 1 ページ"));
    // The stored place lies beyond the desktop: the dialog opens on the screen instead,
    // no smaller than it may be made.
    EXPECT_TRUE(AvailableScreenArea(&dlg).contains(QRect(dlg.pos(), dlg.size())));
    EXPECT_GE(dlg.width(), dlg.m_nMinTrackWidth);
    EXPECT_GE(dlg.height(), dlg.m_nMinTrackHeight);
}

TEST_F(PrintTest, PaperNames)
{
    EXPECT_EQ(PaperNameOfCode(1), QStringLiteral("Letter, 81/2x11inch"));
    EXPECT_EQ(PaperNameOfCode(13), QStringLiteral("B5Sheet, 182x257mm"));
    EXPECT_EQ(PaperNameOfCode(41), QStringLiteral("GermanLegalFanfold, 81/2x13inch"));
    // 0 and 42 lie just outside the named codes tried here, 1 and 41, and get the general name.
    EXPECT_EQ(PaperNameOfCode(0), QStringLiteral("etc."));
    EXPECT_EQ(PaperNameOfCode(42), QStringLiteral("etc."));
}

TEST_F(PrintTest, NoPrinterSaysSoAndPrintsNothing)
{
    m_setup.pPrinter.reset();
    CInsatuDlg dlg(m_setup);
    // The message comes while the dialog is being built, before Print is called. The test looks at
    // the first one and leaves room for others after it.
    ASSERT_GE(m_messages.Count(), 1);
    EXPECT_EQ(m_messages.messages[0].id, 30082);
    EXPECT_EQ(m_messages.messages[0].detail, QStringLiteral("CreateDC At SetPaperSize\n"));
    EXPECT_FALSE(dlg.Print());
    EXPECT_FALSE(QFile::exists(m_pdf));
}

TEST_F(PrintTest, RangesPrintTheirPages)
{
    // The order of the cases matters. A click on a range is stored in the profile and the next
    // dialog opens with it, so "all", which clicks nothing, has to come first. The last case
    // leaves range 3 stored, which the check after the loop expects.
    const struct {
        const char* name;
        std::function<void(CInsatuDlg&)> choose;
        int pages;
    } cases[] = {
        {"all", [](CInsatuDlg&) {}, 2},
        {"current", [](CInsatuDlg& d) { d.m_pPage->setValue(2); ClickMark(d.m_pRangeCurrent); }, 1},
        {"range", [](CInsatuDlg& d) { ClickMark(d.m_pRangePages); d.m_pFromPage->setText(QStringLiteral("2")); }, 1},
        {"one page", [](CInsatuDlg& d) { ClickMark(d.m_pRangePages); ClickMark(d.m_pAllOne); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A file left by the case before would bring up the question whether to replace it, and
        // its pages could be counted in place of the new ones.
        QFile::remove(m_pdf);
        CInsatuDlg dlg(m_setup);
        dlg.show();
        c.choose(dlg);
        QTest::mouseClick(dlg.m_pPrint, Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(PdfPages(), c.pages);
    }
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("MarginLmm"), 0), 25);
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("Hani"), 0), 3);
}

TEST_F(PrintTest, TilesShowTheirPartAndWhiteBeyondTheCanvas)
{
    CInsatuDlg dlg(m_setup);
    ASSERT_TRUE(dlg.Print());
    ASSERT_EQ(PdfPages(), 2);
    // At 50 pixels per inch the 25 mm margins are 49 pixels and the canvas 521 wide: the
    // first page shows 344 of them, the second the remaining 177.
    const QImage first = PdfPage(1, 50);
    const QImage second = PdfPage(2, 50);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_TRUE(Near(PixelAt(first, 60, 60), 0xFF0000u));  // canvas blue
    EXPECT_TRUE(Near(PixelAt(first, 300, 60), 0xFF0000u));
    // The canvas is 500 pixels high, 260 at this resolution. It ends near y 49 + 260 = 309, so y
    // 400 is bare paper.
    EXPECT_TRUE(Near(PixelAt(first, 60, 400), 0xFFFFFFu)); // below the canvas
    // The second page starts again at the left margin: its 177 canvas pixels run from x 49 to
    // about 226. So 150 is still canvas and 300 is not.
    EXPECT_TRUE(Near(PixelAt(second, 150, 60), 0xFF0000u));
    EXPECT_TRUE(Near(PixelAt(second, 300, 60), 0xFFFFFFu)); // beyond the canvas
    EXPECT_TRUE(Near(PixelAt(second, 60, 30), 0xFFFFFFu));  // the top margin
    // The red block lies at the canvas's middle: 260 pixels from its left, on page 1.
    EXPECT_TRUE(Near(PixelAt(first, 49 + 260, 49 + 130), RED));
}

TEST_F(PrintTest, OnePageFitsTheCanvasWithTheFrameLine)
{
    Profile::WriteInt(INSATU, QStringLiteral("Hani"), 3);
    Profile::WriteInt(INSATU, QStringLiteral("AllOne"), 1);
    for (const COLORREF frame : {GREEN, CLR_NONE_VALUE}) {
        SCOPED_TRACE(frame);
        theApp.m_docHeader.crFrame = frame;
        QFile::remove(m_pdf);
        CInsatuDlg dlg(m_setup);
        ASSERT_TRUE(dlg.Print());
        ASSERT_EQ(PdfPages(), 1);
        // 300 pixels per inch: printable 2067 x 3095 from (295, 295); the canvas fills the
        // width, 1033 high, centred from y 1326.
        const QImage page = PdfPage(1, 50);
        // Places are worked out at 300 pixels per inch and divided by 6 for the page rendered at
        // 50. This one is the middle of the canvas, where the block is.
        EXPECT_TRUE(Near(PixelAt(page, (295 + 1033) / 6, (1326 + 516) / 6), RED));
        EXPECT_TRUE(Near(PixelAt(page, 400 / 6, 1400 / 6), BLUE));
        // The canvas covers y 1326 to 2359, so 1200 lies above it and, on the next line, 2500
        // below.
        EXPECT_TRUE(Near(PixelAt(page, 400 / 6, 1200 / 6), 0xFFFFFFu));
        EXPECT_TRUE(Near(PixelAt(page, 400 / 6, 2500 / 6), 0xFFFFFFu));
        // The canvas's left edge: its first pixel is the frame line, or the canvas itself.
        const QImage edge = PdfPage(1, 300, QRect(285, 1800, 20, 1));
        ASSERT_EQ(edge.width(), 20);
        // The strip starts at x 285, ten pixels left of the margin at 295, so it opens with white
        // paper. Searching for the first pixel that is not white spares the test from relying on
        // the exact column where the canvas begins.
        int x = 0;
        while (x < edge.width() && PixelAt(edge, x, 0) == 0xFFFFFFu)
            ++x;
        ASSERT_LT(x, edge.width());
        EXPECT_TRUE(Near(PixelAt(edge, x, 0), frame == GREEN ? GREEN : BLUE));
    }
}

TEST_F(PrintTest, RangeButtonsAndOnePageBox)
{
    CInsatuDlg dlg(m_setup);
    dlg.show();
    ClickMark(dlg.m_pRangePages);
    EXPECT_TRUE(dlg.m_pAllOne->isEnabled());
    ClickMark(dlg.m_pAllOne);
    EXPECT_TRUE(dlg.m_bAllOne);
    EXPECT_EQ(dlg.m_pPageTotal->text(), QString::fromUtf8("/ 1 ページ"));
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("AllOne"), 0), 1);
    ClickMark(dlg.m_pRangeCurrent);
    EXPECT_FALSE(dlg.m_pAllOne->isEnabled());
    EXPECT_FALSE(dlg.m_pAllOne->isChecked());
    EXPECT_FALSE(dlg.m_bAllOne);
    // The default of 1 makes an absent key fail the check: the 0 must really have been written.
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("AllOne"), 1), 0);
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("Hani"), 0), 2);
    EXPECT_EQ(dlg.m_pPageTotal->text(), QString::fromUtf8("/ 2 ページ"));
}

TEST_F(PrintTest, TypedNumbersAreKeptInTheirRanges)
{
    CInsatuDlg dlg(m_setup);
    dlg.show();
    dlg.activateWindow();
    // Focus and the Tab key work in an active window. Without the wait the margin box might not
    // lose focus, and it is on leaving the box that the typed value is applied.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // A margin typed above 50 is taken as 50, and applied, when the box is left.
    dlg.m_pMarginL->setFocus();
    dlg.m_pMarginL->selectAll();
    QTest::keyClicks(dlg.m_pMarginL, QStringLiteral("60"));
    QTest::keyClick(dlg.m_pMarginL, Qt::Key_Tab);
    EXPECT_EQ(dlg.m_pMarginL->value(), 50);
    EXPECT_EQ(dlg.m_margins.left, 50);
    // Page range boxes: the first page not above the last, the last not above the total.
    dlg.m_pToPage->setText(QStringLiteral("9"));
    // The total is still 2: a left margin of 50 leaves 150 mm of printable width for 264.6 mm of
    // canvas. The box corrects its text at once, without waiting to be left.
    EXPECT_EQ(dlg.m_pToPage->text(), QStringLiteral("2"));
    dlg.m_pFromPage->setText(QStringLiteral("5"));
    EXPECT_EQ(dlg.m_pFromPage->text(), QStringLiteral("2"));
    dlg.m_pFromPage->setText(QString());
    EXPECT_EQ(dlg.m_pFromPage->text(), QStringLiteral("1"));
    // An emptied last-page box reads 1 and not the total of 2, which is why the check after the
    // page change below can tell that the total was put back.
    dlg.m_pToPage->setText(QStringLiteral("1"));
    dlg.m_pToPage->setText(QString());
    EXPECT_EQ(dlg.m_pToPage->text(), QStringLiteral("1"));
    // Showing another page puts the last page back to the total.
    dlg.m_pPage->setValue(2);
    EXPECT_EQ(dlg.m_nCurrentPage, 2);
    EXPECT_EQ(dlg.m_pToPage->text(), QStringLiteral("2"));
}

TEST_F(PrintTest, OrientationAndPrinterSetup)
{
    CInsatuDlg dlg(m_setup);
    dlg.show();
    ClickMark(dlg.m_pLandscape);
    EXPECT_EQ(m_setup.dmOrientation, 2);
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("Orientation"), 0), 2);
    EXPECT_EQ(dlg.m_pPaperSize->text(), QStringLiteral("297.0 X 209.9mm"));

    // Stands in for the system's setup dialog: it changes the printer as a user would, and true
    // means accepted. The dialog must then take paper and orientation back from the printer, so A3
    // turns up as code 8 and the portrait button is checked again.
    CInsatuDlg::s_fnPrintSetup = [](QWidget*, QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A3));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    QTest::mouseClick(dlg.m_pSetup, Qt::LeftButton);
    EXPECT_EQ(m_setup.dmPaperSize, 8);
    EXPECT_EQ(dlg.m_pPaperName->text(), QStringLiteral("A3Sheet, 297x420mm"));
    EXPECT_TRUE(dlg.m_pPortrait->isChecked());
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("PaperSize"), 0), 8);
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("Orientation"), 0), 2); // not written by the setup
}

TEST_F(PrintTest, PreviewShowsThePaperAndThePageTile)
{
    CInsatuDlg dlg(m_setup);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const QRect paper = dlg.m_geometry.rcPaper;
    const QRect inner = dlg.m_rcInner;
    ASSERT_FALSE(inner.isEmpty());
    QImage shot = dlg.grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    // The places sampled below are widget coordinates used as image pixels. On a screen with a
    // ratio of 2 they would point at other parts of the picture.
    ASSERT_EQ(ratio, 1.0);
    EXPECT_EQ(PixelAt(shot, dlg.m_rcPreviewArea.left() + 3, dlg.m_rcPreviewArea.top() + 3), 0xF7F7F7u);
    EXPECT_EQ(PixelAt(shot, paper.right() + 3, paper.bottom() + 3), 0x808080u); // the shadow
    EXPECT_EQ(PixelAt(shot, paper.left() + 2, paper.top() + 2), 0xFFFFFFu);     // margin paper
    EXPECT_EQ(PixelAt(shot, inner.left() + 3, inner.top() + 3), BLUE);          // the canvas tile
    // Page 2: the rest of the canvas, then paper white.
    dlg.m_pPage->setValue(2);
    shot = dlg.grab().toImage();
    // Page 2 holds the 264.6 - 175 = 89.6 mm of canvas left over, about half of the printable
    // width: blue on the left, paper on the right. The preview is painted without the PDF's
    // compression, so colours are compared exactly.
    EXPECT_EQ(PixelAt(shot, inner.left() + 3, inner.top() + 3), BLUE);
    EXPECT_EQ(PixelAt(shot, inner.right() - 3, inner.top() + 3), 0xFFFFFFu);
    // One page: the whole canvas centred in the printable part.
    ClickMark(dlg.m_pRangePages);
    ClickMark(dlg.m_pAllOne);
    shot = dlg.grab().toImage();
    // The canvas is twice as wide as high and the printable part is higher than wide. Fitted to
    // the width, it leaves white strips above and below, so the top corner is paper while the
    // middle of the left edge is canvas.
    EXPECT_EQ(PixelAt(shot, inner.left() + 3, inner.top() + 3), 0xFFFFFFu);
    EXPECT_EQ(PixelAt(shot, inner.center().x(), inner.center().y()), RED);
    EXPECT_EQ(PixelAt(shot, inner.left() + 3, inner.center().y()), BLUE);
}

TEST_F(PrintTest, DraggingTheLeftMarginLineStopsAtFifty)
{
    Profile::WriteInt(INSATU, QStringLiteral("DspYohaku"), 1);
    CInsatuDlg dlg(m_setup);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    // One pixel inside the left line, within the reach of a hit, which is less than three pixels.
    // Half way down, it is far from the top and bottom lines.
    const QPoint onLine(dlg.m_rcInner.left() + 1, dlg.m_rcInner.center().y());
    SendMouseMove(&dlg, onLine);
    EXPECT_EQ(dlg.cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(&dlg, Qt::LeftButton, Qt::NoModifier, onLine);
    // Lines are numbered from 0: left, top, right, bottom. -1 means that none is being dragged.
    EXPECT_EQ(dlg.m_nDragLine, 0);
    // Near the paper's right edge, far beyond 50 mm, so the value after the release comes from the
    // limit and not from where the mouse was.
    const QPoint far(dlg.m_geometry.rcPaper.right() - 5, onLine.y());
    SendMouseMove(&dlg, far);
    QTest::mouseRelease(&dlg, Qt::LeftButton, Qt::NoModifier, far);
    EXPECT_EQ(dlg.m_nDragLine, -1);
    EXPECT_EQ(dlg.m_pMarginL->value(), 50);
    EXPECT_EQ(dlg.m_margins.left, 50);
    // Off the line the arrow comes back.
    SendMouseMove(&dlg, dlg.m_rcInner.center());
    EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
    // Closing keeps the shown margins.
    dlg.close();
}

TEST_F(PrintTest, HiddenMarginsIgnoreTheMouse)
{
    CInsatuDlg dlg(m_setup);
    dlg.show();
    // The same point as in the dragging test. The one difference is that DspYohaku is not stored,
    // so the lines are not shown and neither the cursor nor the press reacts to them.
    const QPoint onLine(dlg.m_rcInner.left() + 1, dlg.m_rcInner.center().y());
    SendMouseMove(&dlg, onLine);
    EXPECT_EQ(dlg.cursor().shape(), Qt::ArrowCursor);
    QTest::mousePress(&dlg, Qt::LeftButton, Qt::NoModifier, onLine);
    EXPECT_EQ(dlg.m_nDragLine, -1);
    QTest::mouseRelease(&dlg, Qt::LeftButton, Qt::NoModifier, onLine);
    EXPECT_EQ(dlg.m_pMarginL->value(), 25);
}

TEST_F(PrintTest, ClosingStoresTheWindowAndMarginDisplay)
{
    {
        // The dialog is destroyed at the end of this block, so the profile is read after it has
        // stored its settings.
        CInsatuDlg dlg(m_setup);
        dlg.show();
        ClickMark(dlg.m_pShowMargins);
        dlg.move(30, 40);
    }
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("DspYohaku"), 0), 1);
    // The default of -1 tells a stored 0, a window that is not maximised, from a key that was not
    // written.
    EXPECT_EQ(Profile::GetInt(INSATU, QStringLiteral("Zoomed"), -1), 0);
    EXPECT_GE(Profile::GetInt(INSATU, QStringLiteral("SX"), 0), 1);
}

TEST_F(PrintTest, ExistingPdfAsksBeforeItIsReplaced)
{
    {
        QFile f(m_pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    m_messages.answerFor[30056] = IDNO;
    CInsatuDlg dlg(m_setup);
    EXPECT_FALSE(dlg.Print());
    // Three bytes are the "old" written above: after a refusal the file is untouched. The same
    // dialog can print again once the answer is yes.
    EXPECT_EQ(QFile(m_pdf).size(), 3);
    m_messages.answerFor[30056] = IDYES;
    EXPECT_TRUE(dlg.Print());
    EXPECT_EQ(PdfPages(), 2);
}

TEST_F(PrintTest, PaperWithoutPrintableSizeGetsOnePageOfPaperAlone)
{
    // 80 mm of paper less 50 + 50 mm of margins leaves nothing to print on.
    m_setup.pPrinter->setPageSize(QPageSize(QSizeF(80, 80), QPageSize::Millimeter));
    // The 50 mm margins stay in the profile for the second dialog of this test too.
    for (const char* key : {"MarginLmm", "MarginRmm", "MarginTmm", "MarginBmm"})
        Profile::WriteInt(INSATU, QString::fromLatin1(key), 50);
    CInsatuDlg dlg(m_setup);
    dlg.show();
    EXPECT_EQ(dlg.m_pPageTotal->text(), QString::fromUtf8("/ 1 ページ"));
    EXPECT_TRUE(dlg.m_previewBitmap.isNull() || dlg.m_rcInner.width() < 1);
    // Paper with nothing to print on is no error: printing succeeds, gives one empty page and
    // shows no message.
    EXPECT_TRUE(dlg.Print());
    EXPECT_EQ(PdfPages(), 1);
    EXPECT_EQ(m_messages.Count(), 0);

    // A canvas without size: the paper alone, on a usual paper too.
    theApp.m_docHeader.nCanvasWidth = 0;
    m_setup.pPrinter->setPageSize(QPageSize(QPageSize::A4));
    CInsatuDlg empty(m_setup);
    // A4 leaves 210 - 100 = 110 mm between the margins, so here the single page comes from the
    // canvas width of 0 and not from the paper.
    EXPECT_EQ(empty.m_pPageTotal->text(), QString::fromUtf8("/ 1 ページ"));
    EXPECT_TRUE(empty.m_previewBitmap.isNull());
    // Without this the second print would ask whether to replace the first PDF, and the message
    // count below would not be 0.
    QFile::remove(m_pdf);
    EXPECT_TRUE(empty.Print());
    EXPECT_EQ(PdfPages(), 1);
    EXPECT_EQ(m_messages.Count(), 0);
}

TEST_F(PrintTest, TheFileChosenInThePrinterSetupIsTheOneWritten)
{
    const QString chosen = TempPath(QStringLiteral("chosen.pdf"));
    int asked = 0;
    // Replaces the fixture's hook with one that counts its calls and gives no file name. If
    // printing asked in spite of the file chosen in the setup, the count would show it.
    CInsatuDlg::s_fnAskPdfFile = [&](QWidget*) {
        ++asked;
        return QString();
    };
    CInsatuDlg::s_fnPrintSetup = [&](QWidget*, QPrinter& printer) {
        printer.setOutputFileName(chosen);
        return true;
    };
    CInsatuDlg dlg(m_setup);
    dlg.show();
    QTest::mouseClick(dlg.m_pSetup, Qt::LeftButton);
    QTest::mouseClick(dlg.m_pPrint, Qt::LeftButton);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(QFile::exists(chosen));
}

TEST_F(PrintTest, WithoutAFileFromTheSetupPrintingAsksForOne)
{
    CInsatuDlg::s_fnAskPdfFile = [&](QWidget*) { return m_pdf; };
    // This name is on the printer before the dialog exists and was not chosen through its setup
    // button, so it does not count as a choice: printing asks and writes to the file from the
    // hook.
    m_setup.pPrinter->setOutputFileName(TempPath(QStringLiteral("earlier.pdf")));
    CInsatuDlg dlg(m_setup);
    dlg.show();
    QTest::mouseClick(dlg.m_pPrint, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(m_pdf));
    EXPECT_FALSE(QFile::exists(TempPath(QStringLiteral("earlier.pdf"))));
}
