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
#include <QSaveFile>

namespace {

// A byte copy of from at to; an older file at to is replaced only by a complete copy.
// Copies the file whole or not at all; on failure strError names the file that failed
// and why.
bool CopyWholeFile(const QString& from, const QString& to, QString& strError)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        strError = from + "\n" + in.errorString() + "\n";
        return false;
    }
    // Unbuffered: a disk that fills fails the write that meets it, with its cause; through
    // a buffer the last piece would fail only in commit(), which still keeps the cut file.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        strError = to + "\n" + out.errorString() + "\n";
        return false;
    }
    constexpr qint64 CHUNK = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(CHUNK);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            strError = from + "\n" + in.errorString() + "\n";
            out.cancelWriting();
            return false;
        }
        if (!WriteWhole(out, chunk)) {
            strError = to + "\n" + out.errorString() + "\n";
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit()) {
        strError = to + "\n" + out.errorString() + "\n";
        return false;
    }
    return true;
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
