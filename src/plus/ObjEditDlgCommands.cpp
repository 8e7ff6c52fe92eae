// The plus-object editor's commands: which code runs a command id, the keys of table 359,
// and the two timed displays (preview and image check).
#include "plus/ObjEditDlg.h"

#include <QKeyEvent>
#include <QMenu>
#include <QScrollArea>
#include <QLineEdit>

BOOL CObjEditDlg::OnCommand(int nID)
{
    switch (nID) {
    case 1:
        OnOK();
        return TRUE;
    case 2:
        OnCancel();
        return TRUE;
    case 336:
    case 1013:
        OnUndo();
        return TRUE;
    case 337:
    case 1020:
        OnRedo();
        return TRUE;
    case 1019:
        OnPreview();
        return TRUE;
    case 773:
        OnImageCheck();
        return TRUE;
    case 1010:
        if (QWidget* button = GetDlgItem(1010)) {
            std::unique_ptr<QMenu> menu = BuildBlockMenu();
            ShowMenuAt(*menu, button->mapToGlobal(QPoint(0, button->height())));
        }
        return TRUE;
    case 1039:
        if (Hooks().fnShowManual)
            Hooks().fnShowManual(this, QStringLiteral("PlusManual"));
        return TRUE;
    default:
        break;
    }
    // Each command area answers for its own ids; the first that knows nID runs it.
    return RunPointCommand(nID) || RunTransformCommand(nID) || RunSelectionKeyCommand(nID) ||
           RunBackgroundCommand(nID) || RunGlyphCommand(nID) || RunBlockFileCommand(nID);
}

int CObjEditDlg::TranslateAccelerator(int nKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag says where a key is, not which: arrows of the keypad count too.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool none = mods == Qt::NoModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    switch (nKey) {
    case Qt::Key_Z:
        return ctrl ? 336 : 0;
    case Qt::Key_Y:
        return ctrl ? 337 : 0;
    case Qt::Key_A:
        return ctrl ? 347 : 0;
    case Qt::Key_C:
        return ctrl ? 656 : 0;
    case Qt::Key_V:
        return ctrl ? 655 : 0;
    case Qt::Key_Delete:
        return none ? 572 : 0;
    case Qt::Key_Left:
        return none || ctrl ? 451 : 0;
    case Qt::Key_Right:
        return none || ctrl ? 452 : 0;
    case Qt::Key_Up:
        return none || ctrl ? 453 : 0;
    case Qt::Key_Down:
        return none || ctrl ? 454 : 0;
    case Qt::Key_Tab:
        return none ? 584 : (mods == Qt::ShiftModifier ? 585 : 0);
    case Qt::Key_Backtab:
        return mods == Qt::ShiftModifier || none ? 585 : 0;
    case Qt::Key_B:
        return none ? 577 : 0;
    case Qt::Key_D:
        return none ? 578 : 0;
    default:
        return 0;
    }
}

bool CObjEditDlg::HandleKey(QObject* watched, QKeyEvent* event)
{
    // Typing into the name keeps every key for the name, Ctrl+Z included.
    if (watched == m_pNameEdit || focusWidget() == m_pNameEdit)
        return false;
    const int nID = TranslateAccelerator(event->key(), event->modifiers());
    if (nID == 0)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Ours ahead of any child's own use of the key (arrows moving between radio
        // buttons, Tab moving the focus, a spin box's Ctrl+Z).
        event->accept();
        return true;
    }
    OnCommand(nID);
    return true;
}

bool CObjEditDlg::IsInputEvent(const QEvent* event) const
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool CObjEditDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The canvas's place is the figure's mapping; the layout may move it at any time.
    if (watched == m_pCanvas && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        FollowCanvasGeometry();
    if (m_pControlRows && watched == m_pControlRows->widget() && event->type() == QEvent::LayoutRequest)
        LayOutControls();
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && widget->window() == this) {
        // The preview and the image check hold the editor still until they end.
        if (IsTimedDisplayOn() && IsInputEvent(event))
            return true;
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            if (HandleKey(watched, static_cast<QKeyEvent*>(event)))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CObjEditDlg::StartTimedDisplay()
{
    RedrawCanvas();
    if (m_pCanvas)
        m_pCanvas->repaint();
    m_timedDisplay.start();
}

void CObjEditDlg::OnPreview()
{
    if (IsTimedDisplayOn())
        return;
    m_bPreview = TRUE;
    m_nPreviewSavedBlock = m_nSelBlock;
    m_nSelBlock = -1;
    if (QWidget* button = GetDlgItem(1019))
        button->setEnabled(false);
    StartTimedDisplay();
}

void CObjEditDlg::OnImageCheck()
{
    if (IsTimedDisplayOn())
        return;
    m_bImageCheck = TRUE;
    StartTimedDisplay();
}

void CObjEditDlg::EndTimedDisplay()
{
    m_timedDisplay.stop();
    if (m_bPreview) {
        m_bPreview = FALSE;
        m_nSelBlock = m_nPreviewSavedBlock;
        if (QWidget* button = GetDlgItem(1019))
            button->setEnabled(true);
    }
    m_bImageCheck = FALSE;
    RedrawCanvas();
}
