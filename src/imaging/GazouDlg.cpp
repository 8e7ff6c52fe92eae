/*
 * Runs the picture dialog of one image object: it renders the object's picture into a work image,
 * lets jobs change that image with undo through snapshots on disk, and puts the result into the
 * document on OK. The caller sets the object index and key colour, calls OnInitDialog and then
 * exec. The work image and key colour are the state that jobs, undo and reset share, and the
 * document stays as it was until OnOK. Both OK and Cancel end in FinishClosing, which saves the
 * settings and removes the dialog's files before Qt closes the window.
 */
#include "imaging/GazouDlg.h"

#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "edit/ObjectPicture.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "imaging/GazouImages.h"
#include "imaging/GazouJobs.h"
#include "platform/BalloonTip.h"
#include "platform/WaitCursor.h"
#include "platform/MessageBox.h"
#include "platform/WorkFiles.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Gives an empty path when the user cancels. The dialog's overwrite question is off because
// OnTransparentFile asks its own.
QString AskSavePathDialog(QWidget* pOwner, const QString& title, const QStringList& filters, int nChosen,
                          const QString& defaultSuffix, const QString& fileName)
{
    QFileDialog dialog(pOwner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(nChosen));
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

GazouHooks& CGazouDlg::Hooks()
{
    // One set for all dialogs of the program, made at the first call; a hook left empty is skipped
    // or replaced by the editor's own dialog where it is used.
    static GazouHooks hooks;
    return hooks;
}

CGazouDlg::CGazouDlg(QWidget* pParent)
    : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("画像処理"));
    setFont(QFont(QStringLiteral("Meiryo UI"), 10));
    setSizeGripEnabled(true);
    BuildControls();
    AddToolTips();
    AttachDialogTips(this);
}

CGazouDlg::~CGazouDlg()
{
    // The children outlive this part of the dialog: a box losing the focus as it goes
    // must not call back into it.
    for (QObject* child : findChildren<QObject*>()) {
        child->disconnect(this);
        child->removeEventFilter(this);
    }
    removeEventFilter(this);
}

QWidget* CGazouDlg::GetDlgItem(int nID) const
{
    // Uses find because this method is const and an unknown id should give null; the index
    // operator would add an empty entry.
    const auto it = m_controls.find(nID);
    return it == m_controls.end() ? nullptr : it->second;
}

QString CGazouDlg::FolderPath() const
{
    // Empty when no folder could be made. MakeStoredPicture then builds no file name from it and
    // passes an empty path on.
    return m_folder && m_folder->isValid() ? m_folder->path() : QString();
}

BOOL CGazouDlg::OnInitDialog()
{
    if (Hooks().fnHideManual)
        Hooks().fnHideManual();
    const int n = m_nObject;
    const Picture* pPicture = n >= 0 && n < Doc().ObjectCount() ? Doc().GetPicture(Doc().m_pObjects[n].pPicture) : nullptr;
    if (TellUndecodedPicture(pPicture, parentWidget())) {
        // Qt's version is called by name: the dialog's own reject goes through OnCancel to
        // FinishClosing, which is for a dialog that has been set up.
        QDialog::reject();
        return FALSE;
    }
    m_work = RenderWorkImage(pPicture, m_crKey);
    if (m_work.IsNull()) {
        QDialog::reject();
        return FALSE;
    }
    // Snapshots and work files of this dialog alone: another open dialog uses its own.
    const QString workFolder = GetWorkFolder(QString());
    if (!workFolder.isEmpty())
        m_folder = std::make_unique<QTemporaryDir>(workFolder + QStringLiteral("/GazouXXXXXX"));
    m_snapshots.SetFolder(FolderPath());
    // The QImage form of the work image, used for the clipboard. Reset and undo make it anew as
    // well, since it has to follow each change of m_work.
    m_workImage = DibToImage(m_work);
    m_s.Read();
    ShowSettings();
    InstallKeyFilter();
    resize(NaturalSize());
    m_minSize = minimumSizeHint();
    PlaceWindow();
    SetupPreview();
    // Set last, so that FinishClosing does not write settings or a window position for a dialog
    // that never got this far.
    m_bInitialised = true;
    return TRUE;
}

void CGazouDlg::OnSelectAll()
{
    m_sel.SelectAll(m_work.Width(), m_work.Height(), SelectionCode(m_s.nSelShape, m_s.nTopCnt));
    // The control is cast without a test: BuildControls must have made a line edit under this id.
    static_cast<QLineEdit*>(m_controls[1000])->setText(m_sel.CountText());
    update();
}

void CGazouDlg::OnRemoveLastSelection()
{
    if (m_sel.nCount == 0)
        return;
    m_sel.RemoveLast();
    static_cast<QLineEdit*>(m_controls[1000])->setText(m_sel.CountText());
    // With no selection left the work image is shown again; with some left the job runs anew on
    // those, without a snapshot, unlike in OnRun.
    if (m_sel.nCount == 0) {
        ClearSelections();
        return;
    }
    update();
    RunJob(true);
}

void CGazouDlg::ClearSelections()
{
    // A drag still going on holds the mouse; without the release the dialog would keep receiving
    // all mouse input.
    if (m_bDragging) {
        m_bDragging = false;
        releaseMouse();
    }
    m_ptDragStart = QPoint(-1, -1);
    m_sel.Clear();
    static_cast<QLineEdit*>(m_controls[1000])->setText(m_sel.CountText());
    ShowWorkInPreview();
    update();
}

void CGazouDlg::OnCopy()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard)
        return;
    clipboard->setImage(m_workImage);
    ShowWaitCursorFor(500);
}

void CGazouDlg::OnReset()
{
    // Undoable when the snapshot could be written; the reset happens either way, as its
    // tooltip warns.
    m_snapshots.Push(m_work, m_crKey);
    UpdateUndoButtons();
    const int n = m_nObject;
    const Picture* pPicture = n >= 0 && n < Doc().ObjectCount() ? Doc().GetPicture(Doc().m_pObjects[n].pPicture) : nullptr;
    // Rendered into a local first, so a failure leaves the work image and the settings as they
    // are.
    DibBuffer fresh = RenderWorkImage(pPicture, m_crKey);
    if (fresh.IsNull())
        return;
    m_work = std::move(fresh);
    m_workImage = DibToImage(m_work);
    m_s.nBright = m_s.nColorR = m_s.nColorG = m_s.nColorB = 0;
    ShowWorkInPreview();
    update();
}

void CGazouDlg::UndoRedo(bool bUndo)
{
    const GazouSnapshots::Step step = bUndo ? m_snapshots.Undo(m_work, m_crKey) : m_snapshots.Redo(m_work, m_crKey);
    if (step == GazouSnapshots::Step::LoadFailed)
        ShowMessage(30045, this, QString(), MB_ICONERROR);
    // The image is rebuilt only when a step was really taken; with nothing to undo, or after a
    // failed load, the old one still fits.
    if (step == GazouSnapshots::Step::Done)
        m_workImage = DibToImage(m_work);
    UpdateUndoButtons();
    update();
}

void CGazouDlg::UpdateUndoButtons()
{
    m_controls[1017]->setEnabled(m_snapshots.UndoCount() > 0);
    m_controls[1019]->setEnabled(m_snapshots.RedoCount() > 0);
}

void CGazouDlg::OnRun()
{
    // Checked before the snapshot, so a refused trim adds no undo step.
    if (m_s.nJob == JOB_TRIM && m_sel.nCount == 0) {
        ShowMessage(30328, this, QString(), MB_ICONINFORMATION);
        return;
    }
    // The snapshot must hold the image from before the job. The job runs even if the snapshot
    // could not be written; that step just cannot be undone.
    if (m_snapshots.Push(m_work, m_crKey))
        UpdateUndoButtons();
    RunJob(false);
}

void CGazouDlg::OnTransparentFile(int nMode)
{
    m_nTransMode = nMode;
    const auto ask = Hooks().fnAskSavePath ? Hooks().fnAskSavePath : AskSavePathDialog;
    // The 1 is a position counted from 0, so the second filter is preselected; the image export
    // counts its filters from 1.
    const QString path = ask(this, QStringLiteral("保存するファイルを指定"), TransparencyFileFilters(), 1,
                             QStringLiteral("png"), QStringLiteral("無題"));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) && ShowMessage(30056, this, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!WriteTransparencyFile(path, m_work, nMode))
        return;
    // Reached only after the file was written: cancelling, declining to overwrite or a failed
    // write leaves the view flag alone.
    m_bTransView = true;
    update();
    if (ShowMessage(30069, this, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES && Hooks().fnOpenExplorer)
        Hooks().fnOpenExplorer(path);
}

PicturePtr CGazouDlg::MakeStoredPicture(COLORREF& crKey)
{
    const int n = m_nObject;
    if (n < 0 || n >= Doc().ObjectCount() || !Doc().GetPicture(Doc().m_pObjects[n].pPicture))
        return nullptr;
    // With a key colour the picture is stored as PNG, without one as JPEG. The same name serves
    // each time, "tmp.jpeg" or "tmp.png" in the dialog's folder.
    const bool jpeg = m_crKey == CLR_NONE_VALUE;
    const QString format = jpeg ? QStringLiteral("jpeg") : QStringLiteral("png");
    const QString folder = FolderPath();
    const QString path = folder.isEmpty() ? QString() : folder + QStringLiteral("/tmp.") + format;
    if (GazouSnapshots::WriteSnapshot(path, m_work, m_crKey).isEmpty()) {
        if (jpeg) // the PNG writer says so itself
            ShowMessage(30001, this, QString(), MB_ICONERROR);
        return nullptr;
    }
    int width = 0, height = 0;
    // The key goes into the load with the value the object has now, not the dialog's; what it
    // holds afterwards is what OnOK stores with the picture.
    crKey = Doc().m_pObjects[n].crTransparent;
    PicturePtr picture = LoadImageFile(path, format, width, height, crKey);
    if (!picture)
        ShowMessage(30045, this, QString(), MB_ICONERROR);
    return picture;
}

void CGazouDlg::StoreResult(PicturePtr picture, COLORREF crKey)
{
    // Admitted already: the replacement cannot be refused now.
    ReplaceObjectPicture(Doc(), m_nObject, std::move(picture));
    Doc().m_pObjects[m_nObject].crTransparent = crKey;
}

void CGazouDlg::SaveSettings()
{
    m_s.Write();
}

void CGazouDlg::FinishClosing()
{
    if (m_bInitialised) {
        SaveSettings();
        const QRect frame = frameGeometry();
        GazouPlacement{frame.x(), frame.y(), frame.width(), frame.height()}.Write();
    }
    // From here on closeEvent lets Qt close the window instead of starting another cancel.
    m_bClosing = true;
    // Every file the dialog wrote goes with its folder.
    m_snapshots.DeleteAll();
    // The snapshots live in this folder, so they are dropped first; releasing the QTemporaryDir
    // then deletes the folder with what is left in it.
    m_folder.reset();
}

void CGazouDlg::OnOK()
{
    if (ShowMessage(30329, this, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The new picture is in hand before the document changes: a store that fails leaves
    // the object as it was and the dialog open with every applied step.
    COLORREF crKey = CLR_NONE_VALUE;
    PicturePtr picture = MakeStoredPicture(crKey);
    if (!picture || !AdmitPicture(Doc(), picture, m_nObject, ChangedPictureSource()))
        return;
    // After the picture was made and admitted, so a refusal leaves no empty undo step, and before
    // StoreResult, so the step holds the object's old picture.
    Host().PushUndo();
    StoreResult(std::move(picture), crKey);
    m_bStored = true;
    Host().RedrawNow();
    Host().SetModifiedFlag();
    Host().RefreshStatusBar();
    FinishClosing();
    // The base version is named because the dialog's own accept would run OnOK again and repeat
    // its question.
    QDialog::accept();
}

void CGazouDlg::OnCancel()
{
    m_bDragging = false;
    m_ptDragStart = QPoint(-1, -1);
    FinishClosing();
    QDialog::reject();
}

// Qt's own ways of accepting, such as a default button, come through here and so get the same
// question and clean-up as OK. The reject below does this for cancelling.
void CGazouDlg::accept()
{
    OnOK();
}

void CGazouDlg::reject()
{
    OnCancel();
}

void CGazouDlg::closeEvent(QCloseEvent* event)
{
    // The window's close button counts as Cancel: the event is refused and OnCancel does the
    // clean-up, then closes the dialog itself.
    if (!m_bClosing) {
        event->ignore();
        OnCancel();
        return;
    }
    QDialog::closeEvent(event);
}

bool CGazouDlg::HandleKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Only Ctrl is looked at, so Ctrl+Shift+Z undoes too. False hands the key back to the control,
    // as for Ctrl+Escape or a plain A.
    const bool ctrl = (modifiers & Qt::ControlModifier) != 0;
    if (ctrl && key == Qt::Key_A)
        OnSelectAll();
    else if (ctrl && key == Qt::Key_C)
        OnCopy();
    else if (ctrl && key == Qt::Key_Z)
        OnUndo();
    else if (ctrl && key == Qt::Key_Y)
        OnRedo();
    else if (key == Qt::Key_Escape && !ctrl)
        ClearSelections();
    else if (key == Qt::Key_Backspace && !ctrl)
        OnRemoveLastSelection();
    else
        return false;
    return true;
}

bool CGazouDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog's keys act whichever control has the focus, ahead of the control's own
    // handling (a number box's Backspace, Ctrl+A and Ctrl+Z).
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // Keys for a widget in another window, such as a message box, are left alone.
        if (widget && widget->window() == this) {
            if (event->type() == QEvent::ShortcutOverride) {
                // Accepting the override makes Qt deliver the key as an ordinary press rather than
                // a shortcut, and that press then reaches HandleKey below. A key added to
                // HandleKey belongs in this list as well.
                const bool ours = key->key() == Qt::Key_Escape || key->key() == Qt::Key_Backspace ||
                                  ((key->modifiers() & Qt::ControlModifier) &&
                                   (key->key() == Qt::Key_A || key->key() == Qt::Key_C || key->key() == Qt::Key_Z ||
                                    key->key() == Qt::Key_Y));
                if (ours)
                    event->accept();
                return false;
            }
            if (HandleKey(key->key(), key->modifiers()))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

BOOL RunGazouDlg(int nIndex, COLORREF crKey, QWidget* pParent)
{
    CGazouDlg dlg(pParent);
    // Both fields have to be set before OnInitDialog, which renders the picture from them. If that
    // fails, exec is not called and the dialog never opens.
    dlg.m_nObject = nIndex;
    dlg.m_crKey = crKey;
    if (!dlg.OnInitDialog())
        return FALSE;
    dlg.exec();
    return dlg.Stored() ? TRUE : FALSE;
}
