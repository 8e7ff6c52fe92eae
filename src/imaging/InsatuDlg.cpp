/*
 * Builds the print dialog's controls, fills them from the printer record and the stored settings,
 * and keeps what the user types or clicks in step with the page layout. The constructor creates
 * the widgets first and then runs OnInitDialog, which needs them; m_bOpened turns true there once
 * a printer was found, and until then the margin and page handlers, the refresh on resizing and
 * the storing of the window place hold back. After that a handler changes a member or the printer
 * record and has RefreshPreview work out layout and picture again. Margins are stored by the print
 * button, the window place and the margin-line switch by the destructor, so those two outlast a
 * cancel.
 */
#include "imaging/InsatuDlg.h"

#include "document/DocTables.h"
#include "imaging/DialogUnits.h"
#include "platform/BuddySpinBox.h"
#include "platform/Profile.h"
#include "platform/WindowFit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <climits>

std::function<bool(QWidget*, QPrinter&)> CInsatuDlg::s_fnPrintSetup;
std::function<QString(QWidget*)> CInsatuDlg::s_fnAskPdfFile;
std::function<int(CInsatuDlg&)> CInsatuDlg::s_fnRunModal;

namespace {

const QString SECTION = QStringLiteral("Insatu");

// The width of the column of controls left of the preview.
constexpr int CONTROL_COLUMN_DLU = 150;

// The label has no parent yet; adding it to a section's grid hands it to that section's widget.
QLabel* SectionTitle(const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// Returns the pointer with its own type, so a control can be created, numbered and assigned to its
// member in one expression.
template <typename W>
W* Named(W* w, int nId)
{
    w->setObjectName(QString::number(nId));
    return w;
}

QSpinBox* MarginBox(int nId)
{
    // Any whole number can be typed; the dialog takes it into the margin's range when the
    // box is left, and the arrows step within that range.
    auto* box = Named(new BuddySpinBox, nId);
    // Without this, typing 25 would report 2 first, and TakeMargins would overwrite the box with
    // the least margin before the 5 is typed.
    box->setKeyboardTracking(false);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

} // namespace

// Codes count from 1 and the table from 0: code 9 reads entry 8, "A4Sheet, 210x297mm", and 41 is
// the last one with a name. The range is tested before the cast to size_t, so 0 and negative codes
// end as "etc." too.
QString PaperNameOfCode(int nCode)
{
    static const std::array<const char*, 41> NAMES = {
        "Letter, 81/2x11inch", "LetterSmall, 81/2x11inch", "Tabloid, 11x17inch", "Ledger, 17x11inch",
        "Legal, 81/2x14inch", "Statement, 51/2x81/2inch", "Executive, 71/4x101/2inch", "A3Sheet, 297x420mm",
        "A4Sheet, 210x297mm", "A4smallSheet, 210x297mm", "A5Sheet, 148x210mm", "B4Sheet, 250x354mm",
        "B5Sheet, 182x257mm", "Folio, 81/2x13inch", "Quarto, 215x275mm", "10x14inchSheet", "11x17inchSheet",
        "Note, 81/2x11inch", "#9Envelope, 37/8x87/8inch", "#10Envelope, 41/8x91/2inch",
        "#11Envelope, 41/2x103/8inch", "#12Envelope, 43/4x11inch", "#14Envelope, 5x111/2inch",
        "CSheet, 17x22inch", "DSheet, 22x34inch", "ESheet, 34x44inch", "DLEnvelope, 110x220mm",
        "C5Envelope, 162x229mm", "C3Envelope, 324x458mm", "C4Envelope, 229x324mm", "C6Envelope, 114x162mm",
        "C65Envelope, 114x229mm", "B4Envelope, 250x353mm", "B5Envelope, 176x250mm", "B6Envelope, 176x125mm",
        "ItalyEnvelope, 110x230mm", "MonarchEnvelope, 37/8x71/2inch", "63/4Envelope, 35/8x61/2inch",
        "USStdFanfold, 147/8x11inch", "GermanStdFanfold, 81/2x12inch", "GermanLegalFanfold, 81/2x13inch"};
    if (nCode < 1 || nCode > static_cast<int>(NAMES.size()))
        return QStringLiteral("etc.");
    return QString::fromLatin1(NAMES[static_cast<size_t>(nCode - 1)]);
}

// The font is set before BuildControls, because the column's fixed width and the dialog's first
// size are computed from its metrics. OnInitDialog comes last, since it writes into the finished
// controls.
CInsatuDlg::CInsatuDlg(PrinterSetup& setup, QWidget* pParent)
    : QDialog(pParent),
      m_setup(setup)
{
    setWindowTitle(QString::fromUtf8("印刷"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    QFont font(QStringLiteral("Meiryo UI"));
    font.setPointSize(10);
    setFont(font);
    // Move events must arrive with no button held, so that mouseMoveEvent can change the cursor
    // over a margin line.
    setMouseTracking(true);
    BuildControls();
    const QRect size = DialogUnitRect(fontMetrics(), 0, 0, 372, 238);
    resize(size.size());
    OnInitDialog();
}

int CInsatuDlg::DoModal()
{
    return s_fnRunModal ? s_fnRunModal(*this) : exec();
}

// Runs however the dialog was closed; StoreWindowPlace itself returns early when the opening did
// not succeed.
CInsatuDlg::~CInsatuDlg()
{
    StoreWindowPlace();
}

// ---- Controls ---------------------------------------------------------------------------------

void CInsatuDlg::BuildControls()
{
    // The column scrolls when the dialog is lower than its controls (a small screen, a
    // large scale factor) rather than squeezing them until their texts are cut.
    auto* area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("controls"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    // Created without a parent; setWidget below passes it to the scroll area, which then owns and
    // deletes it.
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 4, 8);
    layout->addWidget(BuildPrinterSection());
    layout->addWidget(BuildRangeSection());
    layout->addWidget(BuildMarginSection());
    layout->addWidget(BuildPreviewSection());
    layout->addStretch(1);
    // Must be the same width as ColumnWidth() gives, because LayOutPreviewArea sizes the scroll
    // area by that and the horizontal scroll bar is switched off: a wider column would be cut at
    // the right.
    column->setFixedWidth(DialogUnitRect(fontMetrics(), 0, 0, CONTROL_COLUMN_DLU, 0).width());
    area->setWidget(column);

    // The buttons stand below the column, never scrolled out of sight with it.
    m_pButtonBar = new QWidget(this);
    m_pButtonBar->setObjectName(QStringLiteral("buttons"));
    auto* buttons = new QHBoxLayout(m_pButtonBar);
    buttons->setContentsMargins(8, 4, 4, 8);
    m_pPrint = Named(new QPushButton(QString::fromUtf8("印刷実行(&S)")), 1);
    m_pCancel = Named(new QPushButton(QString::fromUtf8("中止(&C)")), 2);
    m_pPrint->setDefault(true);
    buttons->addWidget(m_pPrint);
    buttons->addWidget(m_pCancel);

    // The frame supplies the border, the screen resolution and the rectangle that becomes
    // m_rcPreviewArea; paintEvent draws the page beneath it.
    m_pPreviewFrame = Named(new QFrame(this), 1008);
    m_pPreviewFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // The dialog draws the preview and follows the mouse over it.
    m_pPreviewFrame->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(m_pPrint, &QPushButton::clicked, this, &CInsatuDlg::OnPrintButton);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* CInsatuDlg::BuildPrinterSection()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(SectionTitle("1 プリンタ："), 0, 0, 1, 3);
    m_pPortrait = Named(new QRadioButton(QString::fromUtf8("縦")), 1020);
    m_pLandscape = Named(new QRadioButton(QString::fromUtf8("横")), 1021);
    m_pSetup = Named(new QPushButton(QString::fromUtf8("設定(&P)")), 1040);
    auto* orientation = new QButtonGroup(box);
    orientation->addButton(m_pPortrait);
    orientation->addButton(m_pLandscape);
    grid->addWidget(m_pPortrait, 1, 0);
    grid->addWidget(m_pLandscape, 1, 1);
    grid->addWidget(m_pSetup, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("プリンタ名：")), 2, 0);
    m_pPrinterName = Named(new QLabel(QStringLiteral("Printer Name")), 485);
    grid->addWidget(m_pPrinterName, 2, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("用紙：")), 3, 0);
    m_pPaperName = Named(new QLabel(QStringLiteral("A4")), 1009);
    grid->addWidget(m_pPaperName, 3, 1, 1, 2);
    grid->addWidget(new QLabel(QString::fromUtf8("サイズ：")), 4, 0);
    m_pPaperSize = Named(new QLabel(QStringLiteral("? X ? mm")), 1010);
    grid->addWidget(m_pPaperSize, 4, 1, 1, 2);

    // The clicked signal comes from the user's click and not from setChecked, so setting the
    // buttons from the printer record in OnInitDialog does not run OnOrientation.
    connect(m_pPortrait, &QRadioButton::clicked, this, [this] { OnOrientation(1); });
    connect(m_pLandscape, &QRadioButton::clicked, this, [this] { OnOrientation(2); });
    connect(m_pSetup, &QPushButton::clicked, this, &CInsatuDlg::OnPrinterSetup);
    return box;
}

QWidget* CInsatuDlg::BuildRangeSection()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(SectionTitle("2 印刷範囲："), 0, 0, 1, 4);
    m_pRangeAll = Named(new QRadioButton(QString::fromUtf8("すべてのページ(&A)")), 1046);
    m_pRangeCurrent = Named(new QRadioButton(QString::fromUtf8("現在のページ(&N)")), 1047);
    m_pRangePages = Named(new QRadioButton(QString::fromUtf8("ページ指定(&R)")), 1048);
    m_pAllOne = Named(new QCheckBox(QString::fromUtf8("全1ページ(&J)")), 1001);
    auto* range = new QButtonGroup(box);
    for (QRadioButton* b : {m_pRangeAll, m_pRangeCurrent, m_pRangePages})
        range->addButton(b);
    grid->addWidget(m_pRangeAll, 1, 0, 1, 2);
    grid->addWidget(m_pRangeCurrent, 1, 2, 1, 2);
    grid->addWidget(m_pRangePages, 2, 0, 1, 2);
    grid->addWidget(m_pAllOne, 2, 2, 1, 2);
    m_pFromPage = Named(new QLineEdit, 1002);
    m_pToPage = Named(new QLineEdit, 1019);
    for (QLineEdit* e : {m_pFromPage, m_pToPage}) {
        e->setAlignment(Qt::AlignCenter);
        // The validator belongs to its line edit and goes with it. An empty box still gets past it
        // while typing, as unfinished input, so the two edit handlers deal with empty text
        // themselves.
        e->setValidator(new QIntValidator(0, 999999, e));
    }
    auto* from = new QLabel(QString::fromUtf8("開始："));
    auto* to = new QLabel(QString::fromUtf8("- 終了："));
    from->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    to->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(from, 3, 0);
    grid->addWidget(m_pFromPage, 3, 1);
    grid->addWidget(to, 3, 2);
    grid->addWidget(m_pToPage, 3, 3);

    connect(m_pRangeAll, &QRadioButton::clicked, this, [this] { OnRange(PrintRange::All); });
    connect(m_pRangeCurrent, &QRadioButton::clicked, this, [this] { OnRange(PrintRange::Current); });
    connect(m_pRangePages, &QRadioButton::clicked, this, [this] { OnRange(PrintRange::Pages); });
    connect(m_pAllOne, &QCheckBox::clicked, this, &CInsatuDlg::OnAllOne);
    // Unlike clicked, textChanged is also sent by setText. The handlers correct the text
    // themselves, so they use m_bEditingRange to ignore the signals they cause.
    connect(m_pFromPage, &QLineEdit::textChanged, this, &CInsatuDlg::OnFromPageEdited);
    connect(m_pToPage, &QLineEdit::textChanged, this, &CInsatuDlg::OnToPageEdited);
    return box;
}

QWidget* CInsatuDlg::BuildMarginSection()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(SectionTitle("3 余白：(max : 50mm)"), 0, 0, 1, 4);
    m_pMarginT = MarginBox(1006);
    m_pMarginB = MarginBox(1013);
    m_pMarginL = MarginBox(1012);
    m_pMarginR = MarginBox(1024);
    // The label goes into column col and its box into col + 1, so the bottom margin, with col 2,
    // fills columns 2 and 3 of row 1. The four boxes share one handler, which reads them together.
    const struct {
        const char* text;
        QSpinBox* box;
        int row;
        int col;
    } places[] = {{"上", m_pMarginT, 1, 0}, {"下", m_pMarginB, 1, 2}, {"左", m_pMarginL, 2, 0}, {"右", m_pMarginR, 2, 2}};
    for (const auto& p : places) {
        auto* label = new QLabel(QString::fromUtf8(p.text));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, p.row, p.col);
        grid->addWidget(p.box, p.row, p.col + 1);
        connect(p.box, &QSpinBox::valueChanged, this, &CInsatuDlg::OnMarginChanged);
    }
    m_pShowMargins = Named(new QCheckBox(QString::fromUtf8("余白を表示(&M)")), 424);
    grid->addWidget(m_pShowMargins, 3, 0, 1, 4);
    connect(m_pShowMargins, &QCheckBox::clicked, this, &CInsatuDlg::OnShowMargins);
    return box;
}

QWidget* CInsatuDlg::BuildPreviewSection()
{
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->addWidget(SectionTitle("4 プレビュー："), 0, 0, 1, 3);
    m_pPageGrid = Named(new QLabel(QString::fromUtf8("(縦 2 × 横 2 ページ)")), 1049);
    grid->addWidget(m_pPageGrid, 1, 0, 1, 3);
    m_pPage = Named(new QSpinBox, 1007);
    m_pPage->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    m_pPage->setKeyboardTracking(false);
    m_pPage->setAlignment(Qt::AlignCenter);
    m_pPageTotal = Named(new QLabel(QString::fromUtf8("/ 10 ページ")), 1050);
    grid->addWidget(m_pPage, 2, 0);
    grid->addWidget(m_pPageTotal, 2, 1, 1, 2);
    connect(m_pPage, &QSpinBox::valueChanged, this, &CInsatuDlg::OnPageChanged);
    return box;
}

// ---- Opening and closing ----------------------------------------------------------------------

BOOL CInsatuDlg::OnInitDialog()
{
    // The steps depend on each other: the printer's offsets give the least margins, these bound
    // the stored margins, and the page count from CalcPages gives the last page. Without a printer
    // it returns before m_bOpened is set.
    PrinterMetrics metrics;
    if (!CreatePrinterDC(metrics))
        return FALSE;
    // Every value other than 1 counts as landscape, so the member holds 1 or 2 from here on.
    m_nOrientation = m_setup.dmOrientation == 1 ? int16_t(1) : int16_t(2);
    (m_nOrientation == 1 ? m_pPortrait : m_pLandscape)->setChecked(true);
    m_nPaperSize = m_setup.dmPaperSize;
    ShowPrinterNames();
    m_geometry.nOffsetXmm = DeviceToMm(metrics.offsetX, metrics.dpiX);
    m_geometry.nOffsetYmm = DeviceToMm(metrics.offsetY, metrics.dpiY);

    // Listed in the order left, right, top, bottom, the same as in TakeMargins; the numbers are
    // the defaults in millimetres when nothing is stored.
    m_margins = {Profile::GetInt(SECTION, QStringLiteral("MarginLmm"), 25),
                 Profile::GetInt(SECTION, QStringLiteral("MarginRmm"), 10),
                 Profile::GetInt(SECTION, QStringLiteral("MarginTmm"), 25),
                 Profile::GetInt(SECTION, QStringLiteral("MarginBmm"), 10)};
    ApplyMarginRanges();

    LayOutPreviewArea();
    m_nCurrentPage = 1;
    {
        // One page is a provisional range; RefreshPreview widens it when it finds that the maximum
        // differs from the computed total.
        const QSignalBlocker block(m_pPage);
        m_pPage->setRange(1, 1);
        m_pPage->setValue(1);
    }
    ReadStoredRange();
    m_bShowMargins = Profile::GetInt(SECTION, QStringLiteral("DspYohaku"), 0) != 0;
    m_pShowMargins->setChecked(m_bShowMargins);
    m_nScreenDpiX = m_pPreviewFrame->logicalDpiX();
    m_nScreenDpiY = m_pPreviewFrame->logicalDpiY();

    CalcPages();
    m_nFromPage = 1;
    m_nToPage = static_cast<unsigned>(m_geometry.Total());
    {
        // setText would otherwise run the edit handlers on a half-filled pair: with 1 in the first
        // box and the second still empty, which reads as 0, OnFromPageEdited would find 1 > 0 and
        // turn the first page into 0.
        m_bEditingRange = true;
        m_pFromPage->setText(QString::number(m_nFromPage));
        m_pToPage->setText(QString::number(m_nToPage));
        m_bEditingRange = false;
    }

    // The window is resized while m_bOpened is still false, so these steps render no preview; one
    // layout and one refresh follow when the size is final.
    RestoreWindowPlace();
    m_bOpened = true;
    LayOutPreviewArea();
    RefreshPreview(TRUE);
    return TRUE;
}

void CInsatuDlg::ReadStoredRange()
{
    // 2 selects the current page, 3 a range of pages, and every other number all pages. OnRange
    // stores PrintRange as an integer under the same key, so these numbers and the enum have to
    // stay in step.
    m_bAllOne = Profile::GetInt(SECTION, QStringLiteral("AllOne"), 0) != 0;
    const int range = Profile::GetInt(SECTION, QStringLiteral("Hani"), 1);
    (range == 2 ? m_pRangeCurrent : range == 3 ? m_pRangePages : m_pRangeAll)->setChecked(true);
    if (range == 3) {
        m_pAllOne->setChecked(m_bAllOne);
        return;
    }
    // Only a range of pages can be fitted onto one page.
    m_bAllOne = FALSE;
    m_pAllOne->setChecked(false);
    m_pAllOne->setEnabled(false);
}

void CInsatuDlg::RestoreWindowPlace()
{
    // The dialog may be made as small as its controls allow: the preview shrinks, the
    // column scrolls above its buttons.
    m_nMinTrackWidth = std::max(minimumSizeHint().width(), ColumnWidth() + 4 + 2 + 2 * 8);
    // The width above leaves the preview 16 pixels: LayOutPreviewArea takes off the column, the
    // gap of 4 and the 2 at the right edge, and 2 * 8 remain. The height gives the button bar one
    // half and the scrolling column the other.
    m_nMinTrackHeight = std::max(minimumSizeHint().height(), 2 * m_pButtonBar->sizeHint().height());
    setMinimumSize(m_nMinTrackWidth, m_nMinTrackHeight);
    // The first time, as high as its column of controls where the screen allows.
    resize(width(), std::max(height(), ColumnHeight()));
    // Centred on the editor's window the first time, where it was left afterwards; on the
    // screen either way.
    // A place beyond the desktop (a screen since removed) counts as none.
    const int px = Profile::GetInt(SECTION, QStringLiteral("PX"), INT_MIN);
    const int py = Profile::GetInt(SECTION, QStringLiteral("PY"), INT_MIN);
    const QRect desktop = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->virtualGeometry() : QRect();
    // INT_MIN marks a missing entry and cannot be mistaken for a stored one, since
    // StoreWindowPlace writes 0 or more. With no screen the empty rectangle's right edge is -1, so
    // a stored place is not used either.
    const bool bStored = px != INT_MIN && py != INT_MIN && px < desktop.right() && py < desktop.bottom();
    if (bStored) {
        move(px, py);
        resize(std::max(Profile::GetInt(SECTION, QStringLiteral("SX"), 640), m_nMinTrackWidth),
               std::max(Profile::GetInt(SECTION, QStringLiteral("SY"), 480), m_nMinTrackHeight));
    }
    FitWindowToScreen(this, bStored ? WindowPlace::Keep : WindowPlace::Centre);
    // Maximized last, so that the size and place set above remain the ones the window returns to
    // when it is restored.
    if (Profile::GetInt(SECTION, QStringLiteral("Zoomed"), 0) == 1)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void CInsatuDlg::ApplyMarginRanges()
{
    // Needs the printer offsets in m_geometry and the wanted margins in m_margins; the latter are
    // copied into this table before TakeMargins overwrites them.
    const struct {
        QSpinBox* box;
        int least;
        int value;
    } boxes[] = {{m_pMarginL, m_geometry.nOffsetXmm, m_margins.left},
                 {m_pMarginR, m_geometry.nOffsetXmm, m_margins.right},
                 {m_pMarginT, m_geometry.nOffsetYmm, m_margins.top},
                 {m_pMarginB, m_geometry.nOffsetYmm, m_margins.bottom}};
    for (const auto& b : boxes) {
        // The cast holds because MarginBox creates these boxes as BuddySpinBox; a plain QSpinBox
        // here would be undefined behaviour.
        static_cast<BuddySpinBox*>(b.box)->SetStepRange(std::min(b.least, 50), 50);
        const QSignalBlocker block(b.box);
        b.box->setValue(b.value);
    }
    TakeMargins(); // a stored margin out of range is brought into it
}

// Left and right share the horizontal offset, top and bottom the vertical one. The cap of 50 keeps
// the lower bound from passing the upper one, which std::clamp in TakeMargins requires: an offset
// of 60 mm gives the range 50 to 50.
int CInsatuDlg::LeastMargin(const QSpinBox* pBox) const
{
    const int least = (pBox == m_pMarginL || pBox == m_pMarginR) ? m_geometry.nOffsetXmm : m_geometry.nOffsetYmm;
    return std::min(least, 50);
}

// With a least margin of 5, a typed 3 becomes 5 and an 80 becomes 50. Corrected boxes are set with
// their signals blocked, since valueChanged would call OnMarginChanged and so this method again.
// m_margins is read from the boxes afterwards, so both hold the same numbers.
void CInsatuDlg::TakeMargins()
{
    for (QSpinBox* box : {m_pMarginL, m_pMarginR, m_pMarginT, m_pMarginB}) {
        const int value = std::clamp(box->value(), LeastMargin(box), 50);
        if (value != box->value()) {
            const QSignalBlocker block(box);
            box->setValue(value);
        }
    }
    m_margins = {m_pMarginL->value(), m_pMarginR->value(), m_pMarginT->value(), m_pMarginB->value()};
}

void CInsatuDlg::ShowPrinterNames()
{
    // The printer may be null: unless the record is marked as a PDF printer, the name label then
    // keeps its earlier text. The paper name comes from the record in either case.
    QPrinter* printer = m_setup.pPrinter.get();
    if (m_setup.bPdfPrinter || (printer && printer->outputFormat() == QPrinter::PdfFormat))
        m_pPrinterName->setText(QStringLiteral("PDF"));
    else if (printer)
        m_pPrinterName->setText(printer->printerName());
    m_pPaperName->setText(PaperNameOfCode(m_setup.dmPaperSize));
}

void CInsatuDlg::StoreWindowPlace()
{
    // A dialog that did not open was not given its stored place, so writing its size now would
    // replace the user's.
    if (!m_bOpened)
        return;
    Profile::WriteInt(SECTION, QStringLiteral("DspYohaku"), m_bShowMargins ? 1 : 0);
    const bool zoomed = isMaximized();
    Profile::WriteInt(SECTION, QStringLiteral("Zoomed"), zoomed ? 1 : 0);
    // The place as move() and resize() take it back: the frame's corner, the inner size.
    const QRect place = zoomed ? normalGeometry() : QRect(pos(), size());
    // Negative corners are stored as 0, so a window at x = -8 comes back at 0.
    Profile::WriteInt(SECTION, QStringLiteral("PX"), std::max(place.x(), 0));
    Profile::WriteInt(SECTION, QStringLiteral("PY"), std::max(place.y(), 0));
    Profile::WriteInt(SECTION, QStringLiteral("SX"), place.width());
    Profile::WriteInt(SECTION, QStringLiteral("SY"), place.height());
}

int CInsatuDlg::ColumnWidth() const
{
    return DialogUnitRect(fontMetrics(), 0, 0, CONTROL_COLUMN_DLU, 0).width();
}

// The height at which the column needs no scrolling. LayOutPreviewArea compares the dialog's
// height with it, and RestoreWindowPlace uses it for the first opening.
int CInsatuDlg::ColumnHeight() const
{
    const auto* area = findChild<QScrollArea*>(QStringLiteral("controls"));
    const int controls = area && area->widget() ? area->widget()->minimumSizeHint().height() : 0;
    return controls + m_pButtonBar->sizeHint().height();
}

// Places the scroll area, the button bar and the preview frame by hand, as the dialog itself has
// no layout. Run it after each change of size, because painting and repainting use the
// m_rcPreviewArea it leaves. In a dialog 700 wide with a column of 250, the frame starts at 254
// and is 444 wide, ending 2 pixels short of the edge.
void CInsatuDlg::LayOutPreviewArea()
{
    int columnWidth = ColumnWidth();
    // Capped at the dialog's height, so the scroll area above the bar cannot get a negative
    // height.
    const int barHeight = std::min(m_pButtonBar->sizeHint().height(), height());
    if (auto* area = findChild<QScrollArea*>(QStringLiteral("controls"))) {
        // Lower than its controls, the column takes the width of its scroll bar too.
        if (height() < ColumnHeight())
            columnWidth += area->verticalScrollBar()->sizeHint().width();
        area->setGeometry(0, 0, columnWidth, height() - barHeight);
    }
    m_pButtonBar->setGeometry(0, height() - barHeight, columnWidth, barHeight);
    // The preview keeps its top-left corner and reaches to 2 pixels short of the edges.
    const int left = columnWidth + 4;
    m_pPreviewFrame->setGeometry(left, 8, std::max(width() - 2 - left, 1), std::max(height() - 2 - 8, 1));
    m_rcPreviewArea = m_pPreviewFrame->geometry();
}

void CInsatuDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOutPreviewArea();
    if (m_bOpened)
        RefreshPreview(TRUE);
}

// ---- The controls' handlers ------------------------------------------------------------------

void CInsatuDlg::OnOrientation(int nOrientation)
{
    // Clicking the button that is already chosen sends clicked again; nothing has changed then, so
    // the preview is not rendered anew.
    if (nOrientation == m_nOrientation)
        return;
    m_nOrientation = static_cast<int16_t>(nOrientation);
    // The record and the QPrinter are changed together and before RefreshPreview, which lays out
    // the page again.
    m_setup.dmOrientation = m_nOrientation;
    if (m_setup.pPrinter)
        m_setup.pPrinter->setPageOrientation(nOrientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    RefreshPreview(TRUE);
    Profile::WriteInt(SECTION, QStringLiteral("Orientation"), nOrientation);
}

void CInsatuDlg::OnRange(PrintRange range)
{
    Profile::WriteInt(SECTION, QStringLiteral("Hani"), static_cast<int>(range));
    // Choosing a range of pages just makes the one-page box available; the preview stays as it is
    // until OnAllOne runs.
    if (range == PrintRange::Pages) {
        m_pAllOne->setEnabled(true);
        return;
    }
    // The flag, the stored setting and the box are cleared together, and the refresh follows
    // because the preview may have shown the fitted canvas.
    m_bAllOne = FALSE;
    Profile::WriteInt(SECTION, QStringLiteral("AllOne"), 0);
    m_pAllOne->setChecked(false);
    m_pAllOne->setEnabled(false);
    RefreshPreview(TRUE);
}

PrintRange CInsatuDlg::CurrentRange() const
{
    if (m_pRangeCurrent->isChecked())
        return PrintRange::Current;
    if (m_pRangePages->isChecked())
        return PrintRange::Pages;
    return PrintRange::All;
}

void CInsatuDlg::OnAllOne()
{
    m_bAllOne = m_pAllOne->isChecked();
    Profile::WriteInt(SECTION, QStringLiteral("AllOne"), m_bAllOne ? 1 : 0);
    RefreshPreview(TRUE);
}

void CInsatuDlg::OnShowMargins()
{
    // Flips the flag instead of reading the box; the two agree because OnInitDialog sets them
    // alike and each click flips both. The bitmap does not depend on the flag, so a repaint is
    // enough.
    m_bShowMargins = !m_bShowMargins;
    update(m_rcPreviewArea);
}

void CInsatuDlg::OnMarginChanged()
{
    // The boxes are connected in BuildControls, before the printer's offsets are known.
    if (!m_bOpened)
        return;
    TakeMargins();
    RefreshPreview(FALSE);
}

void CInsatuDlg::OnPageChanged(int nPage)
{
    // The total is checked here as well, so that m_nCurrentPage names a page of the present
    // layout.
    if (!m_bOpened || nPage < 1 || nPage > m_geometry.Total())
        return;
    m_nCurrentPage = nPage;
    RefreshPreview(FALSE);
}

// Keeps the first page from passing the last: with 4 as the last page, a typed 7 becomes 4, and an
// emptied box becomes 1. The number is read again after the correction so that m_nFromPage matches
// the text shown.
void CInsatuDlg::OnFromPageEdited()
{
    if (m_bEditingRange)
        return;
    m_bEditingRange = true;
    m_nFromPage = m_pFromPage->text().toUInt();
    m_nToPage = m_pToPage->text().toUInt();
    if (m_pFromPage->text().isEmpty())
        m_pFromPage->setText(QStringLiteral("1"));
    else if (m_nFromPage > m_nToPage)
        m_pFromPage->setText(QString::number(m_nToPage));
    m_nFromPage = m_pFromPage->text().toUInt();
    m_bEditingRange = false;
}

// Bounds the last page from both sides: with 6 pages and a first page of 3, a typed 9 becomes 6,
// while a 2 or an empty box becomes 3.
void CInsatuDlg::OnToPageEdited()
{
    if (m_bEditingRange)
        return;
    m_bEditingRange = true;
    m_nFromPage = m_pFromPage->text().toUInt();
    m_nToPage = m_pToPage->text().toUInt();
    const auto total = static_cast<unsigned>(m_geometry.Total());
    if (m_nToPage > total)
        m_pToPage->setText(QString::number(total));
    else if (m_pToPage->text().isEmpty() || m_nToPage < m_nFromPage)
        m_pToPage->setText(QString::number(m_nFromPage));
    m_nToPage = m_pToPage->text().toUInt();
    m_bEditingRange = false;
}

void CInsatuDlg::OnPrintButton()
{
    m_nFromPage = m_pFromPage->text().toUInt();
    m_nToPage = m_pToPage->text().toUInt();
    // The margins are taken and stored before printing, so they are kept even when Print() fails
    // or is cancelled. In that case the dialog stays open for another try.
    TakeMargins();
    Profile::WriteInt(SECTION, QStringLiteral("MarginLmm"), m_pMarginL->value());
    Profile::WriteInt(SECTION, QStringLiteral("MarginRmm"), m_pMarginR->value());
    Profile::WriteInt(SECTION, QStringLiteral("MarginTmm"), m_pMarginT->value());
    Profile::WriteInt(SECTION, QStringLiteral("MarginBmm"), m_pMarginB->value());
    if (Print())
        accept();
}
