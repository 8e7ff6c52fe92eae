// The print dialog ("印刷"): printer and paper, orientation, the range of pages, the
// four margins in millimetres and a live preview of one page, where the margin lines can
// be dragged. The canvas prints at its screen size tiled over as many pages as it needs,
// or fitted onto one page. The page arithmetic is in PageLayout.h; the dialog keeps the
// numbers of its last layout and draws the preview in its own client area.
//
// It works on the application's printer record, so that later dialogs of the run see
// its changes. The printer-setup dialog and the PDF file question go through replaceable
// functions, so that tests drive the dialog without a modal window.
#pragma once

#include "imaging/PageLayout.h"
#include "platform/PrinterSetup.h"
#include "platform/WinTypes.h"

#include <QCursor>
#include <QDialog>
#include <QImage>
#include <functional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class CInsatuDlg : public QDialog {
public:
    explicit CInsatuDlg(PrinterSetup& setup, QWidget* pParent = nullptr);
    ~CInsatuDlg() override;

    // The opening steps: printer, paper, margins, range and window place from the
    // settings, then the first preview. FALSE when there is no printer.
    BOOL OnInitDialog();
    // Recomputes the layout, renders the preview bitmap and repaints the preview area
    // (bWholeArea) or the paper.
    void RefreshPreview(BOOL bWholeArea);
    // The printer's resolution, offset and paper size; message 30082 and FALSE when
    // there is no usable printer.
    BOOL CreatePrinterDC(PrinterMetrics& metrics);
    // The layout of the paper, pages and preview; FALSE without a printer.
    BOOL CalcPages();
    // Prints the pages of the chosen range. FALSE when nothing could be printed (after
    // its message) or the PDF file question was cancelled.
    BOOL Print();

    // The handlers of the controls.
    void OnOrientation(int nOrientation);
    void OnRange(PrintRange range);
    void OnAllOne();
    void OnShowMargins();
    void OnMarginChanged();
    void OnPageChanged(int nPage);
    void OnFromPageEdited();
    void OnToPageEdited();
    void OnPrinterSetup();
    void OnPrintButton();

    // Replace the printer-setup dialog (TRUE when the user confirmed) and the question
    // for the PDF file to write (empty: cancelled). Empty functions run the editor's own.
    static std::function<bool(QWidget*, QPrinter&)> s_fnPrintSetup;
    static std::function<QString(QWidget*)> s_fnAskPdfFile;
    // Runs the dialog modally: exec(), or in its place the replacing function (tests
    // answer the dialog without a modal window).
    int DoModal();
    static std::function<int(CInsatuDlg&)> s_fnRunModal;

    // ---- The layout, as the last computation left it
    int m_nMinTrackWidth = 0;
    int m_nMinTrackHeight = 0;
    QImage m_previewBitmap;
    QRect m_rcPreviewArea;
    int m_nScreenDpiX = 96;
    int m_nScreenDpiY = 96;
    PageGeometry m_geometry; // paper, preview scale, margins in preview pixels, page grid
    PageMargins m_margins;   // in mm
    int m_nCurrentPage = 1;
    int16_t m_nPaperSize = 0;
    int16_t m_nOrientation = 1;
    BOOL m_bAllOne = FALSE;
    BOOL m_bShowMargins = FALSE;
    int m_nDragLine = -1;
    int m_nDragOffset = 0;
    int m_nDragPos = -1; // where the dragged line is drawn
    QRect m_rcInner;     // the printable part of the paper in the preview
    unsigned m_nFromPage = 0;
    unsigned m_nToPage = 0;

    // ---- Controls (object names are their numbers)
    QPushButton* m_pPrint = nullptr;   // 1
    QPushButton* m_pCancel = nullptr;  // 2
    QRadioButton* m_pPortrait = nullptr;  // 1020
    QRadioButton* m_pLandscape = nullptr; // 1021
    QPushButton* m_pSetup = nullptr;      // 1040
    QLabel* m_pPrinterName = nullptr;     // 485
    QLabel* m_pPaperName = nullptr;       // 1009
    QLabel* m_pPaperSize = nullptr;       // 1010
    QRadioButton* m_pRangeAll = nullptr;     // 1046
    QRadioButton* m_pRangeCurrent = nullptr; // 1047
    QRadioButton* m_pRangePages = nullptr;   // 1048
    QCheckBox* m_pAllOne = nullptr;          // 1001
    QLineEdit* m_pFromPage = nullptr;        // 1002
    QLineEdit* m_pToPage = nullptr;          // 1019
    QSpinBox* m_pMarginT = nullptr;          // 1006
    QSpinBox* m_pMarginB = nullptr;          // 1013
    QSpinBox* m_pMarginL = nullptr;          // 1012
    QSpinBox* m_pMarginR = nullptr;          // 1024
    QCheckBox* m_pShowMargins = nullptr;     // 424
    QLabel* m_pPageGrid = nullptr;           // 1049
    QSpinBox* m_pPage = nullptr;             // 1007
    QLabel* m_pPageTotal = nullptr;          // 1050
    QFrame* m_pPreviewFrame = nullptr;       // 1008
    QWidget* m_pButtonBar = nullptr;         // 1 and 2, below the column

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    // The column of controls and the preview frame placed for the dialog's size.
    void LayOutPreviewArea();
    // The column's width, and the height that shows all of it with its buttons.
    int ColumnWidth() const;
    int ColumnHeight() const;
    QWidget* BuildPrinterSection();
    QWidget* BuildRangeSection();
    QWidget* BuildMarginSection();
    QWidget* BuildPreviewSection();
    // The range chosen by the radio buttons.
    PrintRange CurrentRange() const;
    // The printer's name and the paper's name into their labels.
    void ShowPrinterNames();
    void ApplyMarginRanges();
    // The range buttons and the one-page box from "Hani" and "AllOne".
    void ReadStoredRange();
    // The window's least size, then its stored place and size ("PX" .. "SY", "Zoomed").
    void RestoreWindowPlace();
    // The smallest margin of a box: the printer's offset on that side.
    int LeastMargin(const QSpinBox* pBox) const;
    // The typed margins into their ranges (the boxes show what is taken) and into m_margins.
    void TakeMargins();
    void StoreWindowPlace();
    // The preview bitmap's part for the current page and where it goes.
    void PaintPreview(QPainter& p);
    void PaintMarginLines(QPainter& p);
    // The canvas tiles (or the fitted canvas) on the pages of the range.
    void PrintPages(QPainter& painter, QPrinter& printer, const QImage& bitmap, const QRect& rcPrint, PageSpan span);
    // The PDF file of a PDF printer, asked before the job; FALSE when cancelled.
    BOOL AskPdfOutput(QPrinter& printer);

    PrinterSetup& m_setup;
    bool m_bOpened = false;
    bool m_bEditingRange = false;
    QCursor m_cursorArrow{Qt::ArrowCursor};
    QCursor m_cursorSizeWE{Qt::SizeHorCursor};
    QCursor m_cursorSizeNS{Qt::SizeVerCursor};
};

// The name shown for a paper code of the printer record; "etc." for another code.
QString PaperNameOfCode(int nCode);
