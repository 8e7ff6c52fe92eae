/*
 * Packs one file into a cabinet or unpacks one member from it, in a single blocking call. The
 * caller fills the public fields, picks the direction with m_bCompress and calls DoModal;
 * OnInitDialog then runs Compress or Extract and turns the outcome into IDOK or IDCANCEL. A cause
 * for the failure message is put together from the unpacking status or the system error. A
 * successful unpacking leaves its results in m_strUnpackedFile and in theApp. UnopenableDataCause
 * stands apart and checks the size of plain document data.
 */
#include "app/ShoriDlg.h"

#include "platform/MessageBox.h"
#include "app/CorvinApp.h"
#include "document/DocumentData.h"
#include "platform/FileCause.h"
#include "platform/WorkFiles.h"
#include "platform/Cabinet.h"
#include "platform/Sjis.h"

#include <cerrno>
#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr uint32_t NAME_IS_UTF8 = 0x80;

QString JoinPath(const QString& folder, const QString& name)
{
    // An empty folder yields the bare name, not "/name", which would point at the root.
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QString WithoutTrailingSlash(QString folder)
{
    // Stops at one character so that the root "/" survives; "/tmp//" becomes "/tmp".
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

std::string Native(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// Names not flagged as UTF-8 are in the code page of the desktop that wrote them.
QString MemberName(const Cabinet::MemberInfo& member)
{
    if (member.attributes & NAME_IS_UTF8)
        return QString::fromStdString(member.name);
    return Sjis::ToUnicode(member.name.c_str(), static_cast<int>(member.name.size()));
}

// Why a cabinet was not unpacked, in the editor's words for the message's detail; the
// library's own words (the system's, for a file it could not open or write) follow them.
QString UnpackCause(Cabinet::UnpackStatus status, const Cabinet::MemberInfo& member,
                    const Cabinet::UnpackFailure& failure)
{
    const QString library = QString::fromStdString(failure.text);
    switch (status) {
    case Cabinet::UnpackStatus::Unreadable:
        // A nonzero system error takes the place of the library's text, here and in the default
        // case.
        if (failure.systemError)
            return QString::fromUtf8("キャビネットを開けません: ") + SystemCause(failure.systemError);
        return WithDetail(QString::fromUtf8("キャビネットとして読めません"), library);
    case Cabinet::UnpackStatus::NoMember: return QString::fromUtf8("ファイルが 1 つも入っていません");
    case Cabinet::UnpackStatus::BadTable:
        return QString::fromUtf8("キャビネットのファイルの一覧を読めません (名前の長さは %1 バイトまで、"
                                 "同じ名前と大きさのファイルは 1 つまでです)")
            .arg(Cabinet::MAX_NAME_BYTES);
    case Cabinet::UnpackStatus::BadHead:
        return QString::fromUtf8("展開する前に中のデータを確かめられません");
    case Cabinet::UnpackStatus::TooLarge:
        return QString::fromUtf8("展開すると %1 になり、この文書のデータの上限 %2 を超えます")
            .arg(SizeAbove(member.size))
            .arg(SizeWithin(static_cast<qint64>(member.limit)));
    default:
        if (failure.systemError)
            return QString::fromUtf8("展開できません: ") + SystemCause(failure.systemError);
        return WithDetail(QString::fromUtf8("展開できません"), library);
    }
}

} // namespace

CShoriDlg::CShoriDlg(QWidget* pParent) : m_pParent(pParent) {}

int CShoriDlg::DoModal()
{
    OnInitDialog();
    return m_nResult;
}

BOOL CShoriDlg::OnInitDialog()
{
    const BOOL ok = m_bCompress ? Compress() : Extract();
    m_nResult = ok ? IDOK : IDCANCEL;
    return TRUE;
}

BOOL CShoriDlg::Compress()
{
    // Without a name there is no cabinet to write; this returns FALSE with no message, unlike the
    // failures below.
    if (m_strCabinetName.isEmpty())
        return FALSE;
    const QString path = JoinPath(m_strCabinetFolder, m_strCabinetName);
    QSaveFile out(path);
    QString library;
    int error = 0;
    // Cleared so that a failure below does not pick up a number left by an earlier call.
    errno = 0;
    bool failed = false;
    if (!out.open(QIODevice::WriteOnly)) {
        error = errno;
        library = out.errorString();
        failed = true;
    } else {
        // The cabinet goes straight into the temporary file of the save as it is
        // compressed; only the commit puts it in place of the document.
        if (!Cabinet::PackFile(Native(m_strSourceFile), m_strCabinetName.toStdString(), out.handle())) {
            // Read before cancelWriting, whose own system calls could overwrite errno. If errno is
            // still 0, EIO stands in, so the cause is not built from 0.
            error = errno ? errno : EIO;
            out.cancelWriting();
            failed = true;
        } else if (!out.commit()) {
            error = errno;
            library = out.errorString();
            failed = true;
        }
    }
    if (!failed)
        return TRUE;
    // The question of access rights only where the system refused access; any other
    // cause (a full disk, a missing folder) is named in the editor's words, the system's
    // after them.
    const bool bDenied = error == EACCES || error == EPERM || error == EROFS;
    const QString cause = WriteFailureCause(error, library);
    // A read-only file system (EROFS) gives message 30035 with the information icon, a full disk
    // (ENOSPC) 30018 with the error icon.
    ShowMessage(bDenied ? 30035 : 30018, m_pParent, path + "\n" + cause + "\n",
                bDenied ? MB_ICONINFORMATION : MB_ICONERROR);
    return FALSE;
}

QString CShoriDlg::UnopenableDataCause(const QString& dataFile)
{
    QFile file(dataFile);
    // Empty here means only that no size could be checked, the same answer as for data that fits.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray head = file.read(DOCUMENT_DATA_HEAD);
    // The smaller limit decides, and a file exactly at it still passes: with 1000 allowed, 1000
    // bytes return an empty string and 1001 a cause.
    const uint64_t limit = std::min(MAX_MEMBER_BYTES, LargestDocumentData(head.toStdString()));
    if (static_cast<uint64_t>(file.size()) <= limit)
        return QString();
    return QString::fromUtf8("保存すると %1 になり、開くことのできる文書のデータの上限 %2 を超えます")
        .arg(SizeAbove(file.size()))
        .arg(SizeWithin(static_cast<qint64>(limit)));
}

BOOL CShoriDlg::Extract()
{
    // Cleared first, so that after a failure the caller does not find the file of an earlier run.
    m_strUnpackedFile.clear();
    const QString folder = WithoutTrailingSlash(m_strTargetFolder);
    const QString target = MakeTempName(folder, false);
    if (target.isEmpty()) {
        ShowMessage(30036, m_pParent, "[Make Context]\n", MB_ICONERROR);
        return FALSE;
    }
    Cabinet::MemberInfo member;
    Cabinet::UnpackFailure failure;
    const QString cabinet = JoinPath(m_strOpenCabinetFolder, m_strOpenCabinetName);
    const Cabinet::UnpackStatus status =
        Cabinet::UnpackLastMember(Native(cabinet), Native(folder), Native(QFileInfo(target).fileName()),
                                  MAX_MEMBER_BYTES, DocumentDataBound(), &member, &failure);
    if (status != Cabinet::UnpackStatus::Ok) {
        ShowMessage(30036, m_pParent, "[File Copy]\n" + cabinet + "\n" + UnpackCause(status, member, failure) + "\n",
                    MB_ICONERROR);
        return FALSE;
    }
    // Set only on success; after a failure theApp keeps whatever name it had.
    theApp.m_strCabMember = MemberName(member);
    m_strUnpackedFile = target;
    return TRUE;
}
