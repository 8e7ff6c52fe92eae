// The print dialog's talk with the printer: its metrics, the layout computation and the
// print job.
#include "document/DocTables.h"
#include "graphics/Colors.h"
#include "imaging/CanvasRender.h"
#include "imaging/InsatuDlg.h"
#include "platform/FileDialogs.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Printing renders at this resolution whatever the printer's best: a canvas at its screen
// size needs no more, and the print bitmap stays a few tens of megabytes.
constexpr int PRINT_DPI = 300;

} // namespace

// Leaves the printer at PRINT_DPI with its least margins as well as filling metrics, so CalcPages
// and Print both call it before they use any pixel figure. On failure metrics is not written and
// the user has already been told.
BOOL CInsatuDlg::CreatePrinterDC(PrinterMetrics& metrics)
{
    QPrinter* printer = m_setup.pPrinter.get();
    if (!printer || !printer->isValid()) {
        ShowMessage(30082, this, QStringLiteral("CreateDC At SetPaperSize\n"), MB_ICONERROR);
        return FALSE;
    }
    // Comes before the pixel rectangles are read. The printer takes the nearest resolution it
    // supports, so the value is read back below instead of being assumed.
    printer->setResolution(PRINT_DPI);
    // The printable area at the printer's least margins: its corner is the offset the
    // device's coordinates start at.
    printer->setFullPage(false);
    // The minimum margins come in the layout's own unit and must be set in that same unit.
    const QPageLayout::Unit units = printer->pageLayout().units();
    printer->setPageMargins(printer->pageLayout().minimumMargins(), units);
    const QPageLayout layout = printer->pageLayout();
    const int dpi = printer->resolution();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    metrics.dpiX = dpi;
    metrics.dpiY = dpi;
    // Both rectangles are measured from the paper's corner, so the difference is the unprintable
    // strip: a least margin of 5 mm at 300 dpi gives about 59 pixels.
    metrics.offsetX = paint.left() - full.left();
    metrics.offsetY = paint.top() - full.top();
    metrics.paperWidth = full.width();
    metrics.paperHeight = full.height();
    return TRUE;
}

// Recomputes m_geometry from the printer, margins and preview area, then shows the results. Print
// takes its page total from m_geometry, so this has to run after a change of paper, margins or
// mode. When the printer fails, the old geometry and labels stay.
BOOL CInsatuDlg::CalcPages()
{
    PrinterMetrics metrics;
    if (!CreatePrinterDC(metrics))
        return FALSE;
    const DocHeader& h = Doc().m_docHeader;
    const ScreenCanvas screen{m_nScreenDpiX, m_nScreenDpiY, h.nCanvasWidth, h.nCanvasHeight};
    m_geometry = ComputePageGeometry(metrics, m_margins, m_rcPreviewArea, screen, m_bAllOne);
    m_pPaperSize->setText(QString::asprintf("%.1f X %.1fmm", static_cast<double>(m_geometry.fPaperWmm),
                                            static_cast<double>(m_geometry.fPaperHmm)));
    m_pPageGrid->setText(QString::fromUtf8("(横 %1 × 縦 %2 ページ)").arg(m_geometry.nPagesAcross).arg(m_geometry.nPagesDown));
    m_pPageTotal->setText(QString::fromUtf8("/ %1 ページ").arg(m_geometry.Total()));
    // The flag is up only during this setText, marking the change of the last page as the
    // program's own. Each run puts the last page back to the new total.
    m_bEditingRange = true;
    m_pToPage->setText(QString::number(m_geometry.Total()));
    m_bEditingRange = false;
    return TRUE;
}

namespace {

// The PDF file the user named in the printer set-up, with the printer it was named for:
// printing writes it without asking for a name again.
struct SetupFile {
    const QPrinter* pPrinter = nullptr;
    QString strPath;
};

// One record shared by every dialog of the process. The printer's address is only compared, never
// followed, to tell whether the name was given for the printer in use.
SetupFile& ChosenSetupFile()
{
    static SetupFile s_chosen;
    return s_chosen;
}

} // namespace

// The output name is set only once a path is given and any overwriting agreed to; on FALSE the
// printer keeps its former name.
BOOL CInsatuDlg::AskPdfOutput(QPrinter& printer)
{
    QString path;
    if (s_fnAskPdfFile) {
        path = s_fnAskPdfFile(this);
    } else {
        QFileDialog dialog(this, QString::fromUtf8("保存するファイルを指定"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The question about an existing file is asked below, for a path from s_fnAskPdfFile too;
        // left on, the dialog would ask it a second time.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
        dialog.setNameFilter(QStringLiteral("PDFファイル(*.pdf)"));
        dialog.setDefaultSuffix(QStringLiteral("pdf"));
        PrepareFileDialog(dialog);
        // The last file printed to is offered again.
        if (!printer.outputFileName().isEmpty())
            dialog.selectFile(printer.outputFileName());
        path = RunFileDialog(dialog);
    }
    if (path.isEmpty())
        return FALSE;
    if (QFileInfo::exists(path) && ShowMessage(30056, this, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    printer.setOutputFileName(path);
    return TRUE;
}

// Whatever can fail or be cancelled before a job exists is done first: metrics, page span, bitmap,
// file name. Only painter.begin starts the job, so an early return leaves no half-made output.
BOOL CInsatuDlg::Print()
{
    PrinterMetrics metrics;
    if (!CreatePrinterDC(metrics))
        return FALSE;
    QPrinter& printer = *m_setup.pPrinter;
    // The typed pages are clamped to the total but not swapped, so 5 to 3 gives an empty span and
    // nothing is printed.
    const PageSpan span = PagesToPrint(CurrentRange(), m_bAllOne, m_nCurrentPage, static_cast<int>(m_nFromPage),
                                       static_cast<int>(m_nToPage), m_geometry.Total());
    if (span.Empty())
        return FALSE;
    const QRect rcPrint = PrintableRect(metrics, m_margins);

    // The canvas at the printer's scale, made before the job so that a failure starts none.
    const DocHeader& h = Doc().m_docHeader;
    // One scale from the horizontal resolutions serves both directions, which keeps the canvas's
    // proportions. With 300 and 96 dpi it is 3.125, and a canvas of 800 x 600 becomes 2500 x 1875.
    const float scale = static_cast<float>(metrics.dpiX) / static_cast<float>(m_nScreenDpiX);
    const QSize size(TruncToInt(static_cast<float>(h.nCanvasWidth) * scale),
                     TruncToInt(scale * static_cast<float>(h.nCanvasHeight)));
    // A canvas without size prints the paper alone.
    const QImage bitmap = size.isEmpty() ? QImage() : RenderCanvasImage(size.width(), size.height(), scale);
    // A null image is an error only when a real size was asked for; an empty canvas has a null
    // image too and goes on.
    if (bitmap.isNull() && !size.isEmpty()) {
        ShowMessage(30001, this, QString(), MB_ICONERROR);
        return FALSE;
    }
    const SetupFile& chosen = ChosenSetupFile();
    // The name from the set-up counts only while the same printer still carries it. Once
    // AskPdfOutput has set a different one, the next print asks again.
    const bool bSetupFile =
        chosen.pPrinter == &printer && !chosen.strPath.isEmpty() && printer.outputFileName() == chosen.strPath;
    if (printer.outputFormat() == QPrinter::PdfFormat && !bSetupFile && !AskPdfOutput(printer))
        return FALSE;
    printer.setDocName(QStringLiteral("Tessaline"));
    QPainter painter;
    if (!painter.begin(&printer)) {
        ShowMessage(30082, this, QString(), MB_ICONERROR);
        return FALSE;
    }
    painter.setBackgroundMode(Qt::TransparentMode);
    PrintPages(painter, printer, bitmap, rcPrint, span);
    painter.end();
    return TRUE;
}

// Draws into a job that is already begun. m_nCurrentPage follows the loop and afterwards stays at
// the last page reached.
void CInsatuDlg::PrintPages(QPainter& painter, QPrinter& printer, const QImage& bitmap, const QRect& rcPrint,
                            PageSpan span)
{
    for (int page = span.first; page <= span.last; ++page) {
        m_nCurrentPage = page;
        // painter.begin has already opened the first page, so newPage is called only for the later
        // ones; calling it for the first would put out a blank sheet.
        if (page != span.first && !printer.newPage())
            break;
        if (m_bAllOne) {
            const QRect fitted = FitIntoRect(rcPrint, bitmap.size());
            painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
            painter.drawImage(fitted, bitmap);
            const COLORREF crFrame = Doc().m_docHeader.crFrame;
            if (crFrame != CLR_NONE_VALUE && !fitted.isEmpty()) {
                QPen pen(ToQColor(crFrame), 1);
                // A cosmetic pen stays one device pixel wide whatever the painter's transform.
                pen.setCosmetic(true);
                painter.setPen(pen);
                const int x = fitted.x();
                const int y = fitted.y();
                // The last pixel inside the image, so the frame lies on its edge: x 0 and width
                // 100 give 99. A polyline does not close itself, hence the first corner again at
                // the end.
                const int r = x + fitted.width() - 1;
                const int b = y + fitted.height() - 1;
                const QPoint corners[] = {{x, y}, {r, y}, {r, b}, {x, b}, {x, y}};
                painter.drawPolyline(corners, 5);
            }
            break;
        }
        // The tile of the page, unscaled; where it reaches beyond the canvas the page
        // stays white.
        const QRect tile(TileOrigin(page, m_geometry.nPagesAcross, rcPrint.size()), rcPrint.size());
        // Tile origins are never negative, so the cut falls only on the right and bottom. The part
        // keeps the tile's top-left corner and can be drawn at the corner of rcPrint without
        // shifting.
        const QRect part = tile.intersected(bitmap.rect());
        if (!part.isEmpty())
            painter.drawImage(rcPrint.topLeft(), bitmap, part);
    }
}

// Takes over what the user chose for the printer; a cancelled dialog leaves the dialog's own
// paper, orientation and remembered file as they were.
void CInsatuDlg::OnPrinterSetup()
{
    QPrinter* printer = m_setup.pPrinter.get();
    if (!printer)
        return;
    bool accepted = false;
    if (s_fnPrintSetup) {
        accepted = s_fnPrintSetup(this, *printer);
    } else {
        QPrintDialog dialog(printer, this);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // Other output formats store an empty path, which Print takes as no name chosen.
    ChosenSetupFile() = {printer, printer->outputFormat() == QPrinter::PdfFormat ? printer->outputFileName() : QString()};
    // The Windows paper code, such as 9 for A4; the orientation below likewise uses the Windows
    // values, 1 for portrait and 2 for landscape.
    const int code = QPageSize::windowsId(printer->pageLayout().pageSize().id());
    m_setup.dmPaperSize = static_cast<int16_t>(code);
    m_setup.dmOrientation = printer->pageLayout().orientation() == QPageLayout::Landscape ? int16_t(2) : int16_t(1);
    ShowPrinterNames();
    // Compared before the members are updated: with the same paper and orientation the preview
    // need not be rebuilt.
    if (m_setup.dmPaperSize == m_nPaperSize && m_setup.dmOrientation == m_nOrientation)
        return;
    if (m_setup.dmOrientation != m_nOrientation)
        (m_setup.dmOrientation == 1 ? m_pPortrait : m_pLandscape)->setChecked(true);
    m_nPaperSize = m_setup.dmPaperSize;
    m_nOrientation = m_setup.dmOrientation;
    Profile::WriteInt(QStringLiteral("Insatu"), QStringLiteral("PaperSize"), m_nPaperSize);
    RefreshPreview(TRUE);
}
