/*
 * Carries the one document through new, open and save, and keeps path, title, modified flag and
 * frame in step. OpenDocumentFile creates the frame if there is none, otherwise lets SaveModified
 * settle unsaved changes first, and only then loads. SaveModified leads through DoFileSave to
 * DoSave, which asks for a name when it has none; a FALSE along that chain stops the open. The
 * path and the recent list take a file only after it has been read or written. m_pFrame is null
 * before the first open and after DestroyFrame or AbandonFrame.
 */
#include "app/SingleDocTemplate.h"

#include "app/CorvinApp.h"
#include "platform/FileDialogs.h"
#include "app/MainFrame.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// Two spellings of one file count as the same document.
bool SamePath(const QString& a, const QString& b)
{
    // An untitled document has no path and matches nothing, so a request for a new document is not
    // taken for the one already open.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo fa(a), fb(b);
    // canonicalFilePath follows symbolic links but is empty for a file that does not exist; then
    // the absolute paths are compared instead.
    const QString ca = fa.canonicalFilePath(), cb = fb.canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

} // namespace

CSingleDocTemplate::CSingleDocTemplate()
{
    SetDefaultTitle();
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    DestroyFrame();
}

BOOL CSingleDocTemplate::CreateFrame()
{
    auto* frame = new CMainFrame();
    // Set before OnCreate so that code run there can already find the main window; taken back if
    // it fails. m_pFrame follows only on success, so DestroyFrame never meets a half-made frame.
    theApp.m_pMainWnd = frame;
    if (frame->OnCreate() != 0) {
        theApp.m_pMainWnd = nullptr;
        delete frame;
        return FALSE;
    }
    m_pFrame = frame;
    return TRUE;
}

void CSingleDocTemplate::DestroyFrame()
{
    if (!m_pFrame)
        return;
    CMainFrame* frame = m_pFrame;
    // Cleared before OnDestroy, so a DestroyFrame reached from there returns at once instead of
    // deleting twice.
    m_pFrame = nullptr;
    frame->OnDestroy();
    if (theApp.m_pMainWnd == frame)
        theApp.m_pMainWnd = nullptr;
    delete frame;
}

CMainFrame* CSingleDocTemplate::AbandonFrame()
{
    CMainFrame* frame = m_pFrame;
    m_pFrame = nullptr;
    return frame;
}

BOOL CSingleDocTemplate::OpenDocumentFile(const QString& path)
{
    m_bLastOpenCancelled = false;

    // The document already open is only brought to the front.
    if (m_pFrame && SamePath(path, m_doc.GetPathName())) {
        m_pFrame->raise();
        m_pFrame->activateWindow();
        return TRUE;
    }

    bool created = false;
    if (!m_pFrame) {
        if (!CreateFrame())
            return FALSE;
        created = true;
    } else if (!SaveModified()) {
        m_bLastOpenCancelled = true;
        return FALSE;
    }

    if (path.isEmpty()) {
        // Kept because the default title is set before OnNewDocument runs; when that fails in an
        // existing frame, the old document needs its own path and title back.
        const QString oldPath = m_doc.GetPathName();
        const QString oldTitle = m_doc.GetTitle();
        SetDefaultTitle();
        if (!m_doc.OnNewDocument()) {
            if (created) {
                DestroyFrame();
            } else {
                m_doc.SetPathName(oldPath);
                m_doc.SetTitle(oldTitle);
            }
            return FALSE;
        }
        m_doc.SetPathName(QString());
        SetDefaultTitle();
        m_doc.SetModifiedFlag(false);
    } else {
        WaitCursor wait;
        // After a No in SaveModified the document is still modified. If the file then cannot be
        // read, the flag goes back up and the old document's changes are asked about again next
        // time.
        const bool wasModified = m_doc.IsModified();
        m_doc.SetModifiedFlag(false);
        if (!m_doc.OnOpenDocument(path)) {
            // The message was shown by the document. The document that was open stays.
            if (created)
                DestroyFrame();
            else
                m_doc.SetModifiedFlag(wasModified);
            return FALSE;
        }
        SetPathName(path, TRUE);
        m_doc.SetModifiedFlag(false);
    }
    UpdateFrameTitle();
    if (m_pFrame)
        m_pFrame->OnDocumentChanged();
    return TRUE;
}

BOOL CSingleDocTemplate::SaveModified()
{
    // Going back to the text being typed cancels, as "キャンセル" does.
    if (CCorvinDoc::s_fnCommitEdits && !CCorvinDoc::s_fnCommitEdits())
        return FALSE;
    // Read after the commit, so that text just taken in can count as a change.
    if (!m_doc.IsModified())
        return TRUE;
    const int answer = ShowMessage(30113, m_pFrame, m_doc.GetTitle() + "\n", MB_YESNOCANCEL | MB_ICONQUESTION);
    switch (answer) {
    case IDYES:
        // A cancelled file dialog or a failed write gives FALSE here too, so the document is not
        // dropped.
        return DoFileSave();
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CSingleDocTemplate::DoFileSave()
{
    const QString path = m_doc.GetPathName();
    const QFileInfo info(path);
    // An existing read-only file is sent to the dialog as well; a path whose file is gone is
    // written again directly.
    if (path.isEmpty() || (info.exists() && !info.isWritable()))
        return DoSave(QString());
    return DoSave(path);
}

BOOL CSingleDocTemplate::DoSave(const QString& path, BOOL bReplace)
{
    QString target = path;
    if (target.isEmpty()) {
        QString suggested = m_doc.GetPathName();
        if (suggested.isEmpty()) {
            suggested = m_doc.GetTitle();
            if (QFileInfo(suggested).suffix().isEmpty())
                suggested += QString::fromLatin1(FILTER_EXT);
        }
        target = PromptSaveFileName(suggested);
        if (target.isEmpty())
            return FALSE;
    }
    {
        WaitCursor wait;
        if (!m_doc.OnSaveDocument(target))
            return FALSE; // the document stays modified; the message was shown
    }
    // Without bReplace the file is only a copy: path, title and modified flag are left alone here.
    if (bReplace) {
        SetPathName(target, TRUE);
        m_doc.SetModifiedFlag(false);
        UpdateFrameTitle();
    }
    return TRUE;
}

QString CSingleDocTemplate::FileFilter() const
{
    return QString::fromLatin1(FILTER_NAME) + QStringLiteral(";;すべてのファイル (*)");
}

QString CSingleDocTemplate::PromptOpenFileName() const
{
    QFileDialog dialog(m_pFrame, QStringLiteral("開く"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(FileFilter().split(QStringLiteral(";;")));
    PrepareFileDialog(dialog);
    return RunFileDialog(dialog);
}

QString CSingleDocTemplate::PromptSaveFileName(const QString& suggested) const
{
    QFileDialog dialog(m_pFrame, QStringLiteral("名前を付けて保存"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(FileFilter().split(QStringLiteral(";;")));
    // The extension is added before the dialog asks about overwriting, so the question
    // concerns the file that will really be written.
    dialog.setDefaultSuffix(QString::fromLatin1(FILTER_EXT).mid(1));
    PrepareFileDialog(dialog);
    dialog.selectFile(suggested);
    return RunFileDialog(dialog);
}

void CSingleDocTemplate::SetPathName(const QString& path, BOOL bAddToMRU)
{
    // Made absolute so the recent entry does not depend on the working directory: "docs/a.tqz"
    // opened from /home/u is stored as /home/u/docs/a.tqz and titled "a.tqz".
    const QString full = QFileInfo(path).absoluteFilePath();
    m_doc.SetPathName(full);
    m_doc.SetTitle(QFileInfo(full).fileName());
    if (bAddToMRU)
        theApp.AddToRecentFileList(full);
}

void CSingleDocTemplate::SetDefaultTitle()
{
    m_doc.SetTitle(QString::fromUtf8(UNTITLED));
}

void CSingleDocTemplate::UpdateFrameTitle()
{
    if (m_pFrame)
        m_pFrame->setWindowTitle(m_doc.GetTitle() + QStringLiteral(" - ") + QString::fromLatin1(WINDOW_TITLE));
}
