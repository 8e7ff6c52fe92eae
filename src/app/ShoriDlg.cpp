#include "app/ShoriDlg.h"

#include "platform/MessageBox.h"
#include "app/CorvinApp.h"
#include "document/DocumentData.h"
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
    if (folder.isEmpty() || folder.endsWith('/'))
        return folder + name;
    return folder + '/' + name;
}

QString WithoutTrailingSlash(QString folder)
{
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

// Why a cabinet was not unpacked, in words for the message's detail; the library's own
// words (the system's, for a file it could not open or write) follow.
QString UnpackCause(Cabinet::UnpackStatus status, const Cabinet::MemberInfo& member, const std::string& error)
{
    constexpr uint64_t MB = 1024 * 1024;
    const QString system = QString::fromStdString(error);
    switch (status) {
    case Cabinet::UnpackStatus::Unreadable:
        return QString::fromUtf8("キャビネットとして読めません: ") + system;
    case Cabinet::UnpackStatus::NoMember: return QString::fromUtf8("ファイルが 1 つも入っていません");
    case Cabinet::UnpackStatus::TooLarge:
        return QString::fromUtf8("展開すると %1 MB になり、この文書のデータの上限 %2 MB を超えます")
            .arg((uint64_t{member.size} + MB - 1) / MB)
            .arg((member.limit + MB - 1) / MB);
    default: return QString::fromUtf8("展開できません: ") + system;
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
    if (m_strCabinetName.isEmpty())
        return FALSE;
    const QString path = JoinPath(m_strCabinetFolder, m_strCabinetName);
    QSaveFile out(path);
    QString cause;
    int error = 0;
    errno = 0;
    if (!out.open(QIODevice::WriteOnly)) {
        error = errno;
        cause = out.errorString();
    } else {
        // The cabinet goes straight into the temporary file of the save as it is
        // compressed; only the commit puts it in place of the document.
        if (!Cabinet::PackFile(Native(m_strSourceFile), m_strCabinetName.toStdString(), out.handle())) {
            error = errno ? errno : EIO;
            cause = QString::fromLocal8Bit(std::strerror(error));
            out.cancelWriting();
        } else if (!out.commit()) {
            error = errno;
            cause = out.errorString();
        }
    }
    if (cause.isEmpty())
        return TRUE;
    // The question of access rights only where the system refused access; any other
    // cause (a full disk, a missing folder) is named as the system names it.
    const bool bDenied = error == EACCES || error == EPERM || error == EROFS;
    ShowMessage(bDenied ? 30035 : 30018, m_pParent, path + "\n" + cause + "\n",
                bDenied ? MB_ICONINFORMATION : MB_ICONERROR);
    return FALSE;
}

BOOL CShoriDlg::Extract()
{
    m_strUnpackedFile.clear();
    const QString folder = WithoutTrailingSlash(m_strTargetFolder);
    const QString target = MakeTempName(folder, false);
    if (target.isEmpty()) {
        ShowMessage(30036, m_pParent, "[Make Context]\n", MB_ICONERROR);
        return FALSE;
    }
    Cabinet::MemberInfo member;
    std::string error;
    const Cabinet::HeadBound headBound{DOCUMENT_DATA_HEAD, LargestDocumentData};
    const QString cabinet = JoinPath(m_strOpenCabinetFolder, m_strOpenCabinetName);
    const Cabinet::UnpackStatus status =
        Cabinet::UnpackLastMember(Native(cabinet), Native(folder), Native(QFileInfo(target).fileName()),
                                  MAX_MEMBER_BYTES, &member, &error, &headBound);
    if (status != Cabinet::UnpackStatus::Ok) {
        ShowMessage(30036, m_pParent, "[File Copy]\n" + cabinet + "\n" + UnpackCause(status, member, error) + "\n",
                    MB_ICONERROR);
        return FALSE;
    }
    theApp.m_strCabMember = MemberName(member);
    m_strUnpackedFile = target;
    return TRUE;
}
