#include "app/CorvinDoc.h"

#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "document/NewDocumentHeader.h"
#include "app/CorvinApp.h"
#include "plus/PlusTemplates.h"
#include "app/ShoriDlg.h"
#include "platform/FileCause.h"
#include "platform/WorkFiles.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Profile.h"

#include <cerrno>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// The error number of the last call, or EIO for a call that failed without one.
int LastError()
{
    return errno ? errno : EIO;
}

// A whole file's bytes from one descriptor to another; 0, or the cause as an errno value,
// with bReading telling whose.
int CopyDescriptor(int in, int out, bool& bReading)
{
    std::vector<char> buffer(1 << 20);
    for (;;) {
        errno = 0;
        const ssize_t got = read(in, buffer.data(), buffer.size());
        if (got == 0)
            return 0;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            bReading = true;
            return LastError();
        }
        // A disk that fills takes part of a write without an error; the next one says why.
        for (ssize_t done = 0; done < got;) {
            errno = 0;
            const ssize_t put = write(out, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return LastError();
            done += put;
        }
    }
}

// A byte copy of from at to, made whole or not at all; on failure strError names the
// file that failed and why. The copy is written under a fresh name beside to, made by
// this copy alone, and then renamed to to: what stands at to, a link someone placed there
// among them, is replaced, never written through, so no file elsewhere is touched. The
// copy is no more open to others than the file it copies.
bool CopyWholeFile(const QString& from, const QString& to, QString& strError)
{
    const auto fail = [&strError](const QString& file, int error) {
        strError = file + "\n" + SystemCause(error) + "\n";
        return false;
    };
    const int in = open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in < 0 || fstat(in, &st) != 0) {
        const int error = LastError();
        if (in >= 0)
            close(in);
        return fail(from, error);
    }
    QString temp;
    const int out = CreateTempFile(QFileInfo(to).absolutePath(), st.st_mode & 0666, temp);
    if (out < 0) {
        const int error = LastError();
        close(in);
        return fail(to, error);
    }
    bool bReading = false;
    int error = CopyDescriptor(in, out, bReading);
    close(in);
    if (error == 0 && fsync(out) != 0)
        error = LastError();
    if (close(out) != 0 && error == 0)
        error = LastError();
    const QByteArray tempName = QFile::encodeName(temp);
    if (error == 0 && rename(tempName.constData(), QFile::encodeName(to).constData()) != 0)
        error = LastError();
    if (error == 0)
        return true;
    unlink(tempName.constData());
    return fail(bReading ? from : to, error);
}

// The system's words for the error number, as the detail line of a message.
QString CauseLine(int error)
{
    return error ? SystemCause(error) + "\n" : QString();
}

} // namespace

void CCorvinDoc::ApplyNewDocumentHeader(DocHeader& header)
{
    SetNewDocumentHeader(header);
}

BOOL CCorvinDoc::WriteData(FILE* fp)
{
    return WriteDocumentData(theApp, fp, theApp.m_bBuild64);
}

BOOL CCorvinDoc::ReadData(FILE* fp, const QString& strSource)
{
    return ReadDocumentData(theApp, fp, theApp.m_bBuild64, strSource);
}

QString CCorvinDoc::BackupPathFor(const QString& path)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    if (dot <= slash)
        return QString();
    return path.left(dot) + "(back).TQZ";
}

BOOL CCorvinDoc::OnNewDocument()
{
    SetPathName(QString());
    SetTitle(QString());
    SetModifiedFlag(false);

    CCorvinApp& app = theApp;
    app.ReleasePictures();
    app.m_docHeader.nObjectCount = 0;
    app.m_docHeader.nPlusObjectCount = 0;
    if (!app.AllocDocumentArrays())
        return FALSE;
    ApplyNewDocumentHeader(app.m_docHeader);
    LoadBuiltInPlusObjects();
    if (s_fnResetView)
        s_fnResetView();
    return TRUE;
}

BOOL CCorvinDoc::OnOpenDocument(const QString& path)
{
    if (path.right(3).toUpper() != "TQZ")
        return FALSE;
    const QFileInfo info(path);
    if (!info.exists()) {
        ShowMessage(30077, nullptr, path + "\n", MB_ICONERROR);
        return FALSE;
    }
    if (info.isDir()) {
        ShowMessage(30066, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    // An empty file holds nothing to read: told so, not as a cabinet that cannot be read.
    if (info.isFile() && info.size() == 0) {
        ShowMessage(30045, nullptr, path + "\n" + EmptyFileCause() + "\n", MB_ICONERROR);
        return FALSE;
    }
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return FALSE;
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);

    const QString work = GetWorkFolder(QString());
    if (work.isEmpty())
        return FALSE;

    CShoriDlg dlg;
    dlg.m_strTargetFolder = work + '/';
    dlg.m_strOpenCabinetName = name;
    dlg.m_strOpenCabinetFolder = folder;
    dlg.m_bCompress = FALSE;
    if (dlg.DoModal() != IDOK)
        return FALSE;

    FILE* fp = OpenNativeFile(dlg.m_strUnpackedFile, "rb");
    if (!fp) {
        QFile::remove(dlg.m_strUnpackedFile);
        ShowMessage(30026, nullptr, path + "\n", MB_ICONERROR);
        return FALSE;
    }
    // ReadData replaces the tables only when it has read everything; a refused file
    // leaves the open document as it was.
    const BOOL read = ReadData(fp, path);
    std::fclose(fp);
    QFile::remove(dlg.m_strUnpackedFile);
    if (!read)
        return FALSE;

    ClearBeyondCounts(theApp);
    SetPathName(path);
    SetTitle(name);
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CCorvinDoc::OnSaveDocument(const QString& path)
{
    // A user who went back to the text being typed saves nothing yet.
    if (s_fnCommitEdits && !s_fnCommitEdits())
        return FALSE;
    if (s_fnStoreScrollPosition)
        s_fnStoreScrollPosition();

    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return FALSE;
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    // Nothing is saved that opening would refuse, its pictures measured as opening
    // measures them (each stream, and all of them decoded): the message names the object
    // to make smaller, and the file on disk stays as it was.
    if (const QString cause = UnopenablePicturesCause(theApp); !cause.isEmpty()) {
        ShowMessage(30018, nullptr, path + "\n" + cause + "\n", MB_ICONERROR);
        return FALSE;
    }

    const QString work = GetWorkFolder(QString());
    if (work.isEmpty())
        return FALSE;
    // A name of this save's own, so that neither another editor's save nor a document
    // named like a work file can meet it.
    const QString dataFile = MakeTempName(work, true);
    FILE* fp = dataFile.isEmpty() ? nullptr : OpenNativeFile(dataFile, "w+b");
    if (!fp) {
        if (!dataFile.isEmpty())
            QFile::remove(dataFile);
        ShowMessage(30026, nullptr, (dataFile.isEmpty() ? work + '/' + name : dataFile) + "\n",
                    MB_ICONERROR);
        return FALSE;
    }
    errno = 0;
    BOOL written = WriteData(fp);
    int error = written ? 0 : errno;
    if (std::fclose(fp) != 0) {
        written = FALSE;
        error = error ? error : errno;
    }
    if (!written) {
        QFile::remove(dataFile);
        ShowMessage(30018, nullptr, dataFile + "\n" + CauseLine(error), MB_ICONERROR);
        return FALSE;
    }
    // Nothing is saved that opening would refuse: the file on disk stays as it was.
    if (const QString cause = CShoriDlg::UnopenableDataCause(dataFile); !cause.isEmpty()) {
        QFile::remove(dataFile);
        ShowMessage(30018, nullptr, path + "\n" + cause + "\n", MB_ICONERROR);
        return FALSE;
    }

    if (QFileInfo::exists(path) && Profile::GetInt("SYS", "MakeBackup", 1) == 1) {
        const QString backup = BackupPathFor(path);
        QString strError;
        if (backup.isEmpty() || !CopyWholeFile(path, backup, strError)) {
            QFile::remove(dataFile);
            ShowMessage(30047, nullptr, strError.isEmpty() ? path + "\n" : strError, MB_ICONERROR);
            return FALSE;
        }
    }

    // The cabinet replaces the file at path only once it is complete.
    CShoriDlg dlg;
    dlg.m_strSourceFile = dataFile;
    dlg.m_strCabinetName = name;
    dlg.m_strCabinetFolder = folder;
    dlg.m_bCompress = TRUE;
    const bool packed = dlg.DoModal() == IDOK;
    QFile::remove(dataFile);
    if (!packed)
        return FALSE;

    Profile::WriteString("Last", "FilePath", path);
    SetPathName(path);
    SetTitle(name);
    SetModifiedFlag(false);
    return TRUE;
}
