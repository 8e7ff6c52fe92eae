/*
 * Shows the document's plus objects as a grid to choose from and runs the commands that change the
 * library. CreateControls builds the buttons and the starting size, OnInitDialog then sets their
 * state, and LayOutButtons recomputes m_rcGrid, which drawing and hit testing share, on each
 * resize. Mouse and arrow keys change m_nSelected; the import menu and the buttons other than
 * insert and close go through OnCommand to a handler. Handlers that change records also repaint
 * the grid and set m_bChanged, which done() reads to redraw the view. The records and their count
 * live in the document, not in the dialog.
 */
#include "plus/PlusDlg.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "graphics/Colors.h"
#include "graphics/DrawingFont.h"
#include "graphics/FillPainter.h"
#include "graphics/MathSub.h"
#include "graphics/PlusBlockPainter.h"
#include "graphics/StyledLine.h"
#include "platform/BalloonTip.h"
#include "platform/DialogUnits.h"
#include "platform/DrawnCursor.h"
#include "platform/FlowLayout.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"
#include "plus/ObjEditRun.h"
#include "plus/PlusFiles.h"
#include "plus/PlusReferences.h"
#include "plus/PlusTemplates.h"
#include "plus/PlusText.h"
#include "platform/WindowFit.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cstring>

namespace {

// Cells in a row and in a column, and also how far Up and Down move the selection.
constexpr int GRID_CELLS = 10;

DocHeader& Header()
{
    return Doc().m_docHeader;
}

// Clamped so that loops over the library stay within MAX_PLUS_OBJECTS records even when the count
// stored in the header is damaged.
int PlusCount()
{
    return std::clamp(Header().nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
}

RECT Shrunk(const RECT& rc, int d)
{
    return {rc.left + d, rc.top + d, rc.right - d, rc.bottom - d};
}

// RECT leaves out its right and bottom edges while a QRect made from two corners includes them,
// hence the - 1: {0, 0, 10, 10} becomes the corners (0, 0) and (9, 9), 10 pixels wide.
QRect ToQRect(const RECT& rc)
{
    return QRect(QPoint(rc.left, rc.top), QPoint(rc.right - 1, rc.bottom - 1));
}

// The settings that import and export share; the caller then sets bMultiple or bSave.
PlusFileRequest PlusFileDialog(const QString& strTitle)
{
    return MakePlusFileRequest(strTitle, QStringLiteral("プラスオブジェクトファイル(*.plus)"), QStringLiteral("plus"));
}

} // namespace

QString PlusExportFileName(const PlusObject& plus)
{
    // The length is limited to the field, since a name that fills it need not end in a zero byte.
    QString name = Sjis::ToUnicode(plus.szName, int(strnlen(plus.szName, sizeof(plus.szName))));
    // Left in, a slash would split the proposed name into a folder and a file.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name + QStringLiteral(".plus");
}

QString PlusImportTitle(const QString& strPath)
{
    const QString fileName = QFileInfo(strPath).fileName();
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // "a.b.plus" gives "a.b". ".plus" gives an empty title too, so a caller has to look for the
    // dot itself to tell it from a name without one.
    return dot < 0 ? QString() : fileName.left(dot);
}

CPlusDlg::CPlusDlg(QWidget* pParent)
    : QDialog(pParent)
    , m_fnRunEditor(RunObjEditDlg)
{
    setWindowTitle(QStringLiteral("プラスオブジェクトの挿入・作成"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);
    // Without tracking, move events come only while a button is held, and the name tip would not
    // follow the pointer.
    setMouseTracking(true);
    QFont font(QStringLiteral("Meiryo UI"));
    font.setPointSize(10);
    // Set before CreateControls, which derives its dialog-unit factor and text widths from the
    // font.
    setFont(font);
    // The name tip under the pointer: dark blue on pale pink, with narrow margins, gone
    // again after a second.
    m_toolTip = new CBalloonTip(this, TipStyle{100, 1000, 1000, QMargins(2, 1, 2, 1), 0xF9F3FD, 0x663300});
    // In this order: OnInitDialog switches the buttons and takes the size that CreateControls has
    // set.
    CreateControls();
    OnInitDialog();
}

void CPlusDlg::CreateControls()
{
    const double f = DialogUnitFactor(font());
    // The row of buttons above the grid: at its dialog-unit places while the dialog is as
    // wide as the row, wrapping onto further lines when it is narrower.
    m_pButtonRow = new QWidget(this);
    m_pButtonFlow = new FlowLayout(m_pButtonRow, 0, DialogUnitRect(f, 0, 0, 0, 2).height());
    m_pButtonFlow->setContentsMargins(0, DialogUnitRect(f, 0, 2, 0, 0).top(), 0, 0);
    // Made in the dialog's Tab order, placed from left to right.
    const auto button = [this](const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), m_pButtonRow);
        // With auto-default on, Enter would press whichever button has the focus instead of the
        // default insert button.
        b->setAutoDefault(false);
        b->installEventFilter(this);
        return b;
    };
    m_pOk = button("ビューへ挿入(&S)");
    m_pClose = button("閉じる(&C)");
    m_pNew = button("新規作成(&N)");
    m_pDelete = button("削除(&D)");
    m_pModify = button("修正(&U)");
    m_pExport = button("エクスポート(&E)");
    m_pCount = new QLabel(QStringLiteral("(0/100)"), m_pButtonRow);
    m_pCount->setAlignment(Qt::AlignCenter);
    m_pImport = button("インポート(&I)");
    m_pDeleteAll = button("すべて削除(&A)");

    QRect previous;
    // Each control at its place after the one before it, at least as large as its text.
    const auto place = [this, &previous](QWidget* w, const QRect& rc, QSize need, bool bKeepWithNext = false) {
        w->setFixedSize(rc.size().expandedTo(need));
        // The gap comes from the intended places, not the widened sizes, so a button grown to fit
        // its text pushes the later ones on. Import at 0 to 50 and Export at 50 give no gap; the
        // count at 296 after Delete all, which ends at 294, gives one of 2 dialog units.
        m_pButtonFlow->Add(w, previous.isNull() ? 0 : std::max(0, rc.left() - previous.left() - previous.width()),
                           bKeepWithNext);
        m_pButtonFlow->setAlignment(w, Qt::AlignBottom);
        previous = rc;
    };
    const auto placeButton = [f, &place](QPushButton* b, int x, int y, int w, int h, bool bKeepWithNext = false) {
        // Its text and the margins round it, not the style's least width for dialogs.
        const QSize hint = b->sizeHint();
        const QFontMetrics fm = b->fontMetrics();
        const int margins = 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
        // The & only marks the access key and is not drawn as a character, so it is left out of
        // the measured width.
        place(b, DialogUnitRect(f, x, y, w, h),
              QSize(std::min(hint.width(), fm.horizontalAdvance(QString(b->text()).remove(u'&')) + margins),
                    std::min(hint.height(), fm.height() + 2)),
              bKeepWithNext);
    };
    placeButton(m_pImport, 0, 6, 50, 15);
    placeButton(m_pExport, 50, 6, 55, 15);
    placeButton(m_pNew, 105, 6, 54, 15);
    placeButton(m_pModify, 159, 6, 40, 15);
    placeButton(m_pDelete, 199, 6, 40, 15);
    placeButton(m_pDeleteAll, 239, 6, 55, 15);
    // The count sits level with the lower buttons, as wide as its longest text.
    const QRect count = DialogUnitRect(f, 296, 11, 43, 7);
    place(m_pCount, QRect(count.x(), count.y(), count.width(), DialogUnitRect(f, 0, 6, 0, 15).height()),
          QSize(m_pCount->fontMetrics().horizontalAdvance(QStringLiteral("(100 / 100)")) + 4,
                m_pCount->sizeHint().height()));
    placeButton(m_pOk, 340, 2, 58, 19, true);
    placeButton(m_pClose, 398, 2, 46, 19);
    m_pOk->setDefault(true);
    // Off until OnInitDialog has looked at the library; Import, insert and close start enabled.
    for (QPushButton* b : {m_pNew, m_pDelete, m_pModify, m_pExport, m_pDeleteAll})
        b->setEnabled(false);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pClose, &QPushButton::clicked, this, &QDialog::reject);
    // Insert and close end the dialog directly through accept and reject; the other buttons share
    // OnCommand with the import menu.
    for (int id : {ID_NEW, ID_DELETE, ID_MODIFY, ID_IMPORT, ID_EXPORT, ID_DELETE_ALL})
        connect(Button(id), &QPushButton::clicked, this, [this, id] { OnCommand(id); });

    m_rcGrid = DialogUnitRect(f, 0, 23, 444, 336);
    m_nGridLeftDU = m_rcGrid.left();
    m_nGridGapDU = m_rcGrid.top() - DialogUnitRect(f, 0, 21, 0, 0).top();
    const QRect client = DialogUnitRect(f, 0, 0, 444, 23 + 336);
    // Two pixels more each way, because LayOutButtons leaves that margin to the right of the grid
    // and below it.
    resize(client.width() + 2, client.height() + 2);
    // Called directly because a hidden widget gets its resize event only when it is about to be
    // shown.
    LayOutButtons();
}

void CPlusDlg::LayOutButtons()
{
    const int rowHeight = m_pButtonFlow->heightForWidth(width());
    m_pButtonRow->setGeometry(0, 0, width(), rowHeight);
    // The grid keeps its place below the buttons and follows the window's right and foot.
    const int top = rowHeight + m_nGridGapDU;
    // At least one pixel each way, because CellFromPoint divides by the grid's width and height.
    m_rcGrid = QRect(m_nGridLeftDU, top, std::max(1, width() - m_nGridLeftDU - 2), std::max(1, height() - top - 2));
}

void CPlusDlg::OnInitDialog()
{
    // Taken before FitWindowToScreen, so the minimum is the size CreateControls worked out.
    m_nMinTrackWidth = width();
    m_nMinTrackHeight = height();
    setMinimumSize(m_nMinTrackWidth, m_nMinTrackHeight);
    m_pNew->setEnabled(PlusCount() < MAX_PLUS_OBJECTS);
    if (PlusCount() > 0) {
        m_nSelected = 0;
        EnableItemButtons(TRUE);
    } else {
        m_nSelected = -1;
    }
    UpdateCountLabel();
    FitWindowToScreen(this);
}

int CPlusDlg::DoModal()
{
    return exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

// Gives nullptr for an ID without a button, such as PLUS_IMPORT_FILE_COMMAND, which is reached
// through the menu.
QPushButton* CPlusDlg::Button(int nID) const
{
    switch (nID) {
    case IDOK: return m_pOk;
    case IDCANCEL: return m_pClose;
    case ID_NEW: return m_pNew;
    case ID_DELETE: return m_pDelete;
    case ID_MODIFY: return m_pModify;
    case ID_IMPORT: return m_pImport;
    case ID_EXPORT: return m_pExport;
    case ID_DELETE_ALL: return m_pDeleteAll;
    default: return nullptr;
    }
}

void CPlusDlg::EnableItemButtons(BOOL bEnable)
{
    for (QPushButton* b : {m_pExport, m_pModify, m_pDelete, m_pDeleteAll})
        b->setEnabled(bEnable != FALSE);
}

void CPlusDlg::UpdateCountLabel()
{
    m_pCount->setText(QStringLiteral("(%1 / %2)").arg(Header().nPlusObjectCount).arg(MAX_PLUS_OBJECTS));
}

void CPlusDlg::Refresh()
{
    UpdateCountLabel();
    // A full library takes no new plus object.
    m_pNew->setEnabled(PlusCount() < MAX_PLUS_OBJECTS);
    update(m_rcGrid);
    m_bChanged = TRUE;
    Host().SetModifiedFlag();
}

// Both accept and reject end up here, so the tip goes and the redraw happens whichever way the
// dialog is left.
void CPlusDlg::done(int r)
{
    m_toolTip->Deactivate();
    QDialog::done(r);
    // The view draws the plus-object nodes from the library: draw them again.
    if (m_bChanged)
        Host().RedrawNow();
}

// ---- Grid -------------------------------------------------------------------------------

RECT CPlusDlg::GetCellRect(int n) const
{
    // QRect's right() and bottom() are the last pixels inside, so + 1 gives the open edges that
    // RECT uses; the 3 pixels are a border round the cells.
    const RECT r = Shrunk({m_rcGrid.left(), m_rcGrid.top(), m_rcGrid.right() + 1, m_rcGrid.bottom() + 1}, 3);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    const int col = n % GRID_CELLS;
    const int row = n / GRID_CELLS;
    // Multiplied before dividing, so the rounding is spread over the cells and one cell's right is
    // the next one's left: with w = 105, columns 0 and 1 span 0 to 10 and 10 to 21.
    return {r.left + w * col / GRID_CELLS, r.top + h * row / GRID_CELLS, r.left + w * (col + 1) / GRID_CELLS,
            r.top + h * (row + 1) / GRID_CELLS};
}

int CPlusDlg::CellFromPoint(const QPoint& pt) const
{
    // QRect's right and bottom are inside; the grid's own edges there are not.
    const int left = m_rcGrid.left();
    const int top = m_rcGrid.top();
    const int right = m_rcGrid.right() + 1;
    const int bottom = m_rcGrid.bottom() + 1;
    if (pt.x() < left || pt.x() >= right || pt.y() < top || pt.y() >= bottom)
        return -1;
    // For a 500 x 400 grid at (0, 0), the point (249, 85) gives column 2490 / 500 = 4 and row 850
    // / 400 = 2, so cell 24. That cell may lie past the last record; callers compare it with
    // PlusCount.
    const int col = (pt.x() - left) * GRID_CELLS / (right - left);
    const int row = (pt.y() - top) * GRID_CELLS / (bottom - top);
    return row * GRID_CELLS + col;
}

void CPlusDlg::DrawGrid(QPainter* pDC) const
{
    const RECT r = Shrunk({m_rcGrid.left(), m_rcGrid.top(), m_rcGrid.right() + 1, m_rcGrid.bottom() + 1}, 3);
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    pDC->save();
    pDC->setRenderHint(QPainter::Antialiasing, false);
    pDC->fillRect(ToQRect(r), Qt::white);
    pDC->setPen(QPen(ToQColor(0xEEE2D9), 1));
    for (int k = 0; k <= GRID_CELLS; ++k) {
        const int x = r.left + k * w / GRID_CELLS;
        const int y = r.top + k * h / GRID_CELLS;
        pDC->drawLine(x, r.top, x, r.bottom - 1);
        pDC->drawLine(r.left, y, r.right - 1, y);
    }
    // Filled inside the grid lines and before paintEvent draws the cells, so figure, name and
    // frame lie on top of the selection colour.
    if (m_nSelected >= 0 && m_nSelected < PlusCount())
        pDC->fillRect(ToQRect(Shrunk(GetCellRect(m_nSelected), 1)), ToQColor(0xBE9270));
    pDC->restore();
}

void CPlusDlg::DrawCell(QPainter* pDC, int n, BOOL bUsed) const
{
    const PlusObject& plus = Doc().m_pPlusObjects[n];
    RECT box = GetCellRect(n);
    // Leaves room for the shadow: in a cell ending at 100 the box ends at 98 and the frame at 96,
    // so the shadow line at 97 is still inside the cell.
    box.right -= 2;
    box.bottom -= 2;
    const RECT fig = Shrunk(box, 4);

    // A damaged count draws no more than a record holds.
    const int nPoints = std::clamp(plus.nPoints, 0, MAX_PLUS_POINTS);
    const POINT quad[4] = {{fig.left, fig.top}, {fig.right, fig.top}, {fig.right, fig.bottom}, {fig.left, fig.bottom}};
    POINT mapped[MAX_PLUS_POINTS];
    // The quad's corners run clockwise from the top left. The result goes to a local array, so the
    // record keeps its own grid coordinates and only the drawing is scaled to the cell.
    CMathSub::MapPointsToQuad(nPoints, quad, plus.ptPoints, mapped);
    FillPainter fills(FillContext{});
    PlusBlockPainter blocks(fills, nullptr);
    blocks.DrawPointBlocks(n, -1, pDC, FALSE, 0, CLR_NONE_VALUE, LINE_SOLID, 1, nPoints, mapped);

    pDC->save();
    pDC->setFont(SelectNewFont(pDC->device(), QStringLiteral("Meiryo UI"), 8, FALSE, FALSE, FALSE, FALSE));
    pDC->setPen(ToQColor(0x7B0000));
    const QString name = Sjis::ToUnicode(plus.szName, int(strnlen(plus.szName, sizeof(plus.szName))));
    // The number counts from 1 with at least two digits, so cell 0 reads 01 and cell 99 reads 100.
    // The name is inserted last, so a % in it is not taken for a placeholder.
    pDC->drawText(ToQRect(fig), Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                  QStringLiteral("%1 %2 ").arg(n + 1, 2, 10, QLatin1Char('0')).arg(name));
    pDC->restore();

    const RECT frame = Shrunk(box, 2);
    // A plus object in use gets a pink frame two pixels wide with a red shadow, an unused one a
    // grey frame of one pixel with a dark grey shadow.
    const int w = bUsed ? 2 : 1;
    const COLORREF crFrame = bUsed ? 0xC9AEFF : 0xC0C0C0;
    const COLORREF crShadow = bUsed ? 0x0000FF : 0x404040;
    POINT outline[4] = {{frame.left, frame.top}, {frame.right, frame.top}, {frame.right, frame.bottom},
                        {frame.left, frame.bottom}};
    DrawStyledLine(pDC, 4, outline, CLR_NONE_VALUE, crFrame, LINE_SOLID, LINECAP_ROUND, LINEJOIN_ROUND, w, 0, FALSE);
    POINT right[2] = {{frame.right + 1, frame.top}, {frame.right + 1, frame.bottom}};
    DrawStyledLine(pDC, FIGURE_SEGMENT, right, CLR_NONE_VALUE, crShadow, LINE_SOLID, LINECAP_ROUND, LINEJOIN_ROUND, w, 0,
                   FALSE);
    POINT bottom[2] = {{frame.right + w, frame.bottom + w}, {frame.left, frame.bottom + w}};
    DrawStyledLine(pDC, FIGURE_SEGMENT, bottom, CLR_NONE_VALUE, crShadow, LINE_SOLID, LINECAP_ROUND, LINEJOIN_ROUND, w, 0,
                   FALSE);
}

void CPlusDlg::paintEvent(QPaintEvent*)
{
    QPainter dc(this);
    DrawGrid(&dc);
    // The same test decides in OnDeleteAll, so the coloured frames show which plus objects Delete
    // all would spare.
    for (int n = 0; n < PlusCount(); ++n)
        DrawCell(&dc, n, FindPlusObjectUser(n) != -1);
}

// ---- Mouse and keys ---------------------------------------------------------------------

BOOL CPlusDlg::SelectCell(int n)
{
    if (n < 0 || n >= PlusCount())
        return FALSE;
    m_nSelected = n;
    update(m_rcGrid);
    return TRUE;
}

void CPlusDlg::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        SelectCell(CellFromPoint(pEvent->position().toPoint()));
    QDialog::mousePressEvent(pEvent);
}

void CPlusDlg::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    // SelectCell must succeed first, so a double click on an empty cell or beside the grid does
    // not insert anything.
    if (pEvent->button() == Qt::LeftButton && SelectCell(CellFromPoint(pEvent->position().toPoint()))) {
        accept();
        return;
    }
    QDialog::mouseDoubleClickEvent(pEvent);
}

void CPlusDlg::mouseMoveEvent(QMouseEvent* pEvent)
{
    const int n = CellFromPoint(pEvent->position().toPoint());
    // A cell whose record has an empty name shows no tip and keeps the normal cursor, just like an
    // empty cell.
    if (n >= 0 && n < PlusCount() && Doc().m_pPlusObjects[n].szName[0] != '\0') {
        const PlusObject& plus = Doc().m_pPlusObjects[n];
        const QString name = Sjis::ToUnicode(plus.szName, int(strnlen(plus.szName, sizeof(plus.szName))));
        m_toolTip->Activate(quintptr(n), name, pEvent->globalPosition().toPoint());
        // Loaded on the first hover and kept, since move events come in quick succession.
        static const QCursor blockCursor = LoadDrawnCursor("select");
        setCursor(blockCursor);
    } else {
        m_toolTip->Deactivate();
        unsetCursor();
    }
    QDialog::mouseMoveEvent(pEvent);
}

void CPlusDlg::resizeEvent(QResizeEvent* pEvent)
{
    QDialog::resizeEvent(pEvent);
    // The new m_rcGrid has to be in place before the repaint, which reads it.
    LayOutButtons();
    update();
}

void CPlusDlg::MoveSelection(int nDelta)
{
    const int count = PlusCount();
    if (count <= 0)
        return;
    // With the focus on the insert button, Space or Enter right after an arrow key inserts the
    // chosen plus object.
    m_pOk->setFocus();
    int n = m_nSelected + nDelta;
    // Past either end the selection jumps to the other end, not to the same column: among 25 plus
    // objects, Up from 3 gives -7 and so 24, Down from 20 gives 30 and so 0.
    if (n < 0)
        n = count - 1;
    else if (n >= count)
        n = 0;
    m_nSelected = n;
    update(m_rcGrid);
}

bool CPlusDlg::HandleArrowKey(const QKeyEvent* pEvent)
{
    // Arrows on the number pad carry a modifier of their own, which is not tested here, so they
    // work too.
    if (pEvent->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    // An arrow key counts as handled even when the library is empty and MoveSelection does
    // nothing, so it does not go on to move the focus.
    switch (pEvent->key()) {
    case Qt::Key_Left: MoveSelection(-1); return true;
    case Qt::Key_Right: MoveSelection(1); return true;
    case Qt::Key_Up: MoveSelection(-GRID_CELLS); return true;
    case Qt::Key_Down: MoveSelection(GRID_CELLS); return true;
    default: return false;
    }
}

void CPlusDlg::keyPressEvent(QKeyEvent* pEvent)
{
    if (!HandleArrowKey(pEvent))
        QDialog::keyPressEvent(pEvent);
}

bool CPlusDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The arrow keys move the selection before a button can move the focus with them.
    if (pEvent->type() == QEvent::KeyPress && HandleArrowKey(static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

// ---- Commands ---------------------------------------------------------------------------

BOOL CPlusDlg::OnCommand(int nID)
{
    int nSeries = -1;
    int nEntry = -1;
    switch (nID) {
    case ID_NEW: OnNew(); return TRUE;
    case ID_MODIFY: OnModify(); return TRUE;
    case ID_DELETE: OnDelete(); return TRUE;
    case ID_DELETE_ALL: OnDeleteAll(); return TRUE;
    case ID_IMPORT: OnImport(); return TRUE;
    case ID_EXPORT: OnExport(); return TRUE;
    case PLUS_IMPORT_FILE_COMMAND: OnImportFromFile(); return TRUE;
    default: break;
    }
    // TRUE says that the command is known, not that something was imported; the selection and the
    // modified flag change only when ImportBuiltIn succeeds.
    if (PlusTemplateCommand(nID, &nSeries, &nEntry)) {
        if (ImportBuiltIn(this, nSeries, nEntry))
            AfterTemplateImport();
        return TRUE;
    }
    // Series numbers start at 0, hence the test for >= 0 rather than for a non-zero value.
    if (const int series = PlusSeriesOfBulkCommand(nID); series >= 0) {
        ImportBuiltInAll(this, series);
        AfterTemplateImport();
        return TRUE;
    }
    return FALSE;
}

void CPlusDlg::AfterTemplateImport()
{
    const int count = PlusCount();
    EnableItemButtons(count > 0);
    // An empty library gives -1 here, which is the value for no selection.
    m_nSelected = count - 1;
    Refresh();
}

void CPlusDlg::AfterRemoval()
{
    const int count = PlusCount();
    if (count == 0) {
        m_nSelected = -1;
        EnableItemButtons(FALSE);
    } else if (m_nSelected >= count) {
        // With five records and the last one, index 4, removed, the count is 4 and the selection
        // moves to 3. A selection still inside the library keeps its index.
        m_nSelected = count - 1;
    }
    Refresh();
}

void CPlusDlg::OnNew()
{
    // Read without the clamp of PlusCount because n is the slot to be written: a negative count is
    // refused here instead of turning into slot 0.
    const int n = Header().nPlusObjectCount;
    if (n < 0 || n >= MAX_PLUS_OBJECTS) {
        ShowMessage(30104, this, QString(), MB_ICONINFORMATION);
        return;
    }
    PlusObject plus{};
    Sjis::CopyToField(plus.szName, sizeof(plus.szName), Sjis::FromUnicode(QStringLiteral("無題")));
    std::fill(std::begin(plus.anBlockPalette), std::end(plus.anBlockPalette), 1);
    for (COLORREF& c : plus.crPalette)
        c = GetRandomColor(255);
    // The editor works on the local record, so anything but IDOK leaves the library as it was.
    if (!m_fnRunEditor || m_fnRunEditor(this, plus) != IDOK)
        return;
    // Stored before the count goes up, so that the count covers only records that are filled.
    Doc().m_pPlusObjects[n] = plus;
    ++Header().nPlusObjectCount;
    EnableItemButtons(TRUE);
    Refresh();
}

void CPlusDlg::OnModify()
{
    if (m_nSelected < 0 || m_nSelected >= PlusCount())
        return;
    // The editor gets a copy, and the library's record is overwritten only after IDOK.
    PlusObject plus = Doc().m_pPlusObjects[m_nSelected];
    if (!m_fnRunEditor || m_fnRunEditor(this, plus) != IDOK)
        return;
    Doc().m_pPlusObjects[m_nSelected] = plus;
    // The number of records is unchanged, so the count label and the New button that Refresh would
    // update can stay as they are.
    update(m_rcGrid);
    m_bChanged = TRUE;
    Host().SetModifiedFlag();
}

void CPlusDlg::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= PlusCount())
        return;
    // A plus object in use stays whatever the answer; Yes only asks the view to show an object
    // that uses it. The lookup gives an index into m_pObjects, while the callback takes that
    // object's nId.
    const int user = FindPlusObjectUser(m_nSelected);
    if (user >= 0) {
        if (ShowMessage(30042, this, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES && m_fnSelectObjectById)
            m_fnSelectObjectById(Doc().m_pObjects[user].nId);
        return;
    }
    RemovePlusObject(m_nSelected);
    AfterRemoval();
}

void CPlusDlg::OnDeleteAll()
{
    // From the last to the first, so that a removal which closes its gap moves only records
    // already checked.
    for (int n = PlusCount() - 1; n >= 0; --n)
        if (FindPlusObjectUser(n) == -1)
            RemovePlusObject(n);
    AfterRemoval();
}

// The menu belongs to pParent unless the caller deletes it sooner. Each action keeps its command
// by value and runs it through OnCommand, as the buttons do. File import comes first, then one
// submenu for each series with its bulk entry above the single templates.
QMenu* CPlusDlg::CreateImportMenu(QWidget* pParent)
{
    auto* menu = new QMenu(pParent);
    const auto add = [this](QMenu* m, const QString& text, int nID) {
        QAction* action = m->addAction(text);
        action->setData(nID);
        connect(action, &QAction::triggered, this, [this, nID] { OnCommand(nID); });
    };
    add(menu, PlusImportFileText(), PLUS_IMPORT_FILE_COMMAND);
    menu->addSeparator();
    for (const PlusImportSeries& series : BuildPlusImportMenu()) {
        QMenu* sub = menu->addMenu(series.strTitle);
        add(sub, series.strBulkText, series.nBulkCommand);
        sub->addSeparator();
        for (const PlusImportItem& item : series.items)
            add(sub, item.strText, item.nCommand);
    }
    return menu;
}

void CPlusDlg::OnImport()
{
    QMenu* menu = CreateImportMenu(this);
    // The geometry is relative to m_pButtonRow, but that widget sits at the dialog's origin, so
    // the dialog itself can map the point to the screen.
    const QRect rc = m_pImport->geometry();
    const QSize size = menu->sizeHint();
    const QPoint at = mapToGlobal(QPoint(rc.center().x() - size.width() / 2, rc.bottom() + 1));
    menu->exec(at);
    // The dialog is the parent, so without this each click would leave one more menu behind until
    // the dialog is destroyed.
    delete menu;
}

void CPlusDlg::OnImportFromFile()
{
    if (PlusCount() >= MAX_PLUS_OBJECTS)
        return;
    PlusFileRequest request = PlusFileDialog(QStringLiteral("インポートするファイルを指定(複数選択可)"));
    request.bMultiple = true;
    const QStringList paths = AskPlusFiles(this, request);
    int imported = 0;
    for (const QString& path : paths) {
        // Tested before each file, since more files can be chosen than there are free places;
        // those already imported stay.
        if (PlusCount() >= MAX_PLUS_OBJECTS) {
            m_pImport->setEnabled(false);
            ShowMessage(30051, this, QString(), MB_ICONERROR);
            break;
        }
        const QString title = PlusImportTitle(path);
        // A name without a dot gives no title and is skipped. ".plus" gives none either but has a
        // dot, so its import is still tried.
        if (title.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.')))
            continue;
        if (ImportPlusFile(this, path, title))
            ++imported;
        if (PlusCount() > 0)
            EnableItemButtons(TRUE);
    }
    if (imported == 0)
        return;
    // With nothing selected before, the first record is chosen; otherwise the last one.
    m_nSelected = m_nSelected < 0 ? 0 : PlusCount() - 1;
    Refresh();
}

void CPlusDlg::OnExport()
{
    if (m_nSelected < 0 || m_nSelected >= PlusCount())
        return;
    const PlusObject& plus = Doc().m_pPlusObjects[m_nSelected];
    PlusFileRequest request = PlusFileDialog(QStringLiteral("エクスポートする場所を指定"));
    request.bSave = true;
    request.strInitialName = PlusExportFileName(plus);
    const QStringList chosen = AskPlusFiles(this, request);
    if (chosen.isEmpty())
        return;
    // The file is the mark followed directly by the record's text; only the first chosen path is
    // used, as the request does not ask for several.
    WritePlusFileConfirmed(this, chosen.constFirst(), QByteArray(PLUS_FILE_MARK) + PlusObjectToText(plus));
}
