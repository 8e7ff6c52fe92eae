/*
 * Carries one editing session of a plus object from opening to OK or cancel, and passes events
 * between the window and the figure it inherits. OnInitDialog must run before the editor is used,
 * since it sizes the back buffer to the canvas and resets selection and undo state. Mouse events
 * go to the figure's handlers in dialog coordinates; the figure answers through the overridden
 * refresh methods, and painting copies the back buffer to the canvas area. OnOK and OnCancel set
 * m_bClosing before done(), so that closeEvent lets the window go.
 */
#include "plus/ObjEditDlg.h"
#include "plus/ObjEditDlgIcons.h"

#include "platform/BalloonTip.h"
#include "platform/MessageBox.h"
#include "platform/Sjis.h"
#include "platform/UnkeptText.h"
#include "platform/WindowFit.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

CObjEditDlg::CObjEditDlg(QWidget* pParent)
    : QDialog(pParent)
{
    m_pOwner = this;
    m_timedDisplay.setSingleShot(true);
    m_timedDisplay.setInterval(OBJEDIT_TIMED_DISPLAY_MS);
    connect(&m_timedDisplay, &QTimer::timeout, this, &CObjEditDlg::EndTimedDisplay);
    BuildControls();
    AttachDialogTips(this);
}

CObjEditDlg::~CObjEditDlg() = default;

ObjEditHooks& CObjEditDlg::Hooks()
{
    // One set of hooks serves all editors of the process; it is made at the first call and starts
    // empty, so callers test a hook before calling it.
    static ObjEditHooks hooks;
    return hooks;
}

BOOL CObjEditDlg::OnInitDialog()
{
    if (Hooks().fnHideManual)
        Hooks().fnHideManual();

    // The canvas takes its place before the back buffer is made at its size.
    LayOutControls();
    m_rcCanvas = m_pCanvas->geometry();
    // At least 1 by 1, because a QImage of zero width or height is null and would be taken for a
    // failed allocation.
    m_bufImage = QImage(std::max(m_rcCanvas.width(), 1), std::max(m_rcCanvas.height(), 1), QImage::Format_RGB32);
    if (m_bufImage.isNull()) {
        ShowMessage(30001, this, QString(), MB_ICONERROR);
        // The base class's reject, since the override leads to OnCancel, which may ask a question
        // first.
        QDialog::reject();
        return FALSE;
    }
    m_bufImage.fill(Qt::white);
    m_pNameEdit->setText(m_strName);

    m_bBkInvert = m_bImageCheck = m_bTrimMode = m_bPreview = FALSE;
    m_bDragPoints = m_bRubberBand = m_bDragHandle = m_bDragRing = FALSE;
    std::fill(std::begin(m_abSelected), std::end(m_abSelected), FALSE);
    m_nMainPoint = -1;
    m_nSelBlock = -1;
    m_nCopyCount = 0;
    // A new plus object starts with the smallest block: one segment.
    m_nPoints = std::clamp(m_nPoints, 0, MAX_PLUS_POINTS);
    if (m_nPoints == 0) {
        // Point 0 starts the curve, 1 and 2 are its control points, and the last three are the
        // closing triple, equal to the start.
        const POINT block[6] = {{500, 500}, {600, 600}, {400, 600}, {500, 500}, {500, 500}, {500, 500}};
        std::copy(std::begin(block), std::end(block), m_ptPoints);
        m_nPoints = 6;
    }
    m_nMainPoint = 0;
    m_abSelected[0] = TRUE;
    UpdatePointCount();
    // Cleared after the first block is put in, so a new object opens with nothing to undo and
    // cancelling at once asks nothing.
    m_nUndoSteps = 0;
    m_nRedoSteps = 0;
    UpdateUndoButtons();

    m_nMinWidth = width();
    m_nMinHeight = height();
    setMinimumSize(m_nMinWidth, m_nMinHeight);
    m_hTrimCursor = ObjEditCursor(369);
    ReadSettings();
    ShowColors();
    InstallKeyFilter();
    FitWindowToScreen(this);
    m_bInitialised = true;
    return TRUE;
}

void CObjEditDlg::OnOK()
{
    const QString text = m_pNameEdit->text();
    if (text.isEmpty()) {
        ShowMessage(30311, this, QString(), MB_ICONERROR);
        return;
    }
    // The limit counts Shift-JIS bytes, not characters: a kanji takes two, a Latin letter one.
    if (Sjis::FromUnicode(text).size() > OBJEDIT_MAX_NAME_BYTES) {
        ShowMessage(30315, this, QStringLiteral("最大長 %1バイト\n").arg(OBJEDIT_MAX_NAME_BYTES), MB_ICONERROR);
        return;
    }
    if (!ConfirmUnkeptCharacters(this, text)) {
        m_pNameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_strName = text;
    m_bClosing = true;
    done(QDialog::Accepted);
}

void CObjEditDlg::OnCancel()
{
    // Redo steps count too, so the question also comes when every change has been undone.
    if (m_nUndoSteps > 0 || m_nRedoSteps > 0) {
        const int answer = ShowMessage(30113, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDYES)
            OnOK();
        // Yes and Cancel both stop here: after Yes, OnOK has either closed the dialog or refused
        // the name, and then the editor stays open.
        if (answer != IDNO)
            return;
    }
    m_bClosing = true;
    done(QDialog::Rejected);
}

void CObjEditDlg::reject()
{
    // Esc and the close box ask like the cancel button; a running preview ignores them.
    if (!IsTimedDisplayOn())
        OnCancel();
}

void CObjEditDlg::closeEvent(QCloseEvent* event)
{
    if (m_bClosing || !isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    // The window stays for now; reject() asks if needed and closes through done().
    event->ignore();
    reject();
}

// ---- Counters and buttons ----------------------------------------------------------------

void CObjEditDlg::UpdatePointCount()
{
    static_cast<QLabel*>(m_controls[330])->setText(QStringLiteral("(%1 / %2)").arg(m_nPoints).arg(MAX_PLUS_POINTS));
}

void CObjEditDlg::UpdateSelectionInfo()
{
    QString position;
    if (m_nMainPoint >= 0 && m_nMainPoint < MAX_PLUS_POINTS) {
        const POINT& p = m_ptPoints[m_nMainPoint];
        position = QString::asprintf("(%3d, %3d)", p.x, p.y);
    }
    static_cast<QLabel*>(m_controls[331])->setText(position);
    PlusBlockSpan span;
    const bool bBlock = m_nSelBlock >= 0 && GetPlusBlockSpan(m_ptPoints, m_nPoints, m_nSelBlock, span);
    static_cast<QLabel*>(m_controls[332])->setText(bBlock ? QStringLiteral("(%1)").arg(span.nCount) : QString());
    // Points are added and deleted beside an on-curve main point.
    const bool bOnCurve = m_nMainPoint >= 0 && m_nMainPoint % 3 == 0;
    // On-curve points sit at multiples of 3: main point 3 enables the three buttons, while 4 or no
    // main point (-1) disables them.
    for (int nID : {1009, 1006, 1007})
        m_controls[nID]->setEnabled(bOnCurve);
}

void CObjEditDlg::UpdateUndoButtons()
{
    m_controls[1013]->setEnabled(m_nUndoSteps > 0);
    m_controls[1020]->setEnabled(m_nRedoSteps > 0);
}

void CObjEditDlg::RedrawCanvas()
{
    // A command may have changed a palette colour (picked from the canvas): the buttons
    // show the colours the figure holds.
    ShowColors();
    if (m_pCanvas)
        m_pCanvas->update();
}

void CObjEditDlg::SetCanvasCursor(int nCursorId)
{
    // Cursor 369 is kept from OnInitDialog, so it is not drawn anew each time it is set.
    const QCursor cursor = nCursorId == 369 ? m_hTrimCursor : ObjEditCursor(nCursorId);
    setCursor(cursor);
}

void CObjEditDlg::SetCursorPos(const QPoint& ptClient)
{
    QCursor::setPos(mapToGlobal(ptClient));
}

void CObjEditDlg::TakeCanvasFocus()
{
    m_pCanvas->setFocus(Qt::MouseFocusReason);
}

// ---- Canvas ------------------------------------------------------------------------------

void CObjEditDlg::PaintCanvasArea(QPainter& dc)
{
    if (!PaintCanvas()) {
        // With no points the canvas shows no figure: the window's own background.
        dc.fillRect(m_rcCanvas, palette().window());
        return;
    }
    dc.drawImage(m_rcCanvas.topLeft(), m_bufImage, QRect(0, 0, m_rcCanvas.width(), m_rcCanvas.height()));
    // The clip keeps drag feedback that reaches past the canvas off the controls around it.
    dc.setClipRect(m_rcCanvas);
    DrawDragFeedback(dc);
    m_bPainted = TRUE;
}

void CObjEditDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The canvas follows the window's right and bottom.
    LayOutControls();
    // This comes after the layout, because it takes up the canvas's new place.
    FollowCanvasGeometry();
}

// ---- Mouse and drops ---------------------------------------------------------------------


void CObjEditDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint(), event->modifiers());
    QDialog::mousePressEvent(event);
}

void CObjEditDlg::mouseMoveEvent(QMouseEvent* event)
{
    OnMouseMove(event->position().toPoint(), event->modifiers());
    QDialog::mouseMoveEvent(event);
}

void CObjEditDlg::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pt = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(pt, event->modifiers());
    else if (event->button() == Qt::RightButton)
        OnRButtonUp(pt, event->modifiers());
    QDialog::mouseReleaseEvent(event);
}

void CObjEditDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CObjEditDlg::dropEvent(QDropEvent* event)
{
    // dragEnterEvent lets in any URL, so those that are not local files are sorted out here; a
    // drop with no local file is left unaccepted.
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    OnDropFiles(paths);
}
