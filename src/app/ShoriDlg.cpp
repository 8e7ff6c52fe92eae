#include "app/ShoriDlg.h"

#include "platform/MessageBox.h"
#include "app/CorvinApp.h"
#include "platform/WorkFiles.h"
#include "platform/Cabinet.h"
#include "platform/Sjis.h"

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
    bool ok = false;
    if (!m_strCabinetName.isEmpty()) {
        QSaveFile out(JoinPath(m_strCabinetFolder, m_strCabinetName));
        if (out.open(QIODevice::WriteOnly)) {
            // The cabinet goes straight into the temporary file of the save as it is
            // compressed; only the commit puts it in place of the document.
            ok = Cabinet::PackFile(Native(m_strSourceFile), m_strCabinetName.toStdString(),
                                   out.handle())
                && out.commit();
            if (!ok)
                out.cancelWriting();
        }
    }
    if (!ok)
        ShowMessage(30035, m_pParent, QString(), MB_ICONINFORMATION);
    return ok ? TRUE : FALSE;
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
    const Cabinet::UnpackStatus status = Cabinet::UnpackLastMember(
        Native(JoinPath(m_strOpenCabinetFolder, m_strOpenCabinetName)), Native(folder),
        Native(QFileInfo(target).fileName()), MAX_MEMBER_BYTES, &member);
    if (status != Cabinet::UnpackStatus::Ok) {
        ShowMessage(30036, m_pParent, "[File Copy]\n", MB_ICONERROR);
        return FALSE;
    }
    theApp.m_strCabMember = MemberName(member);
    m_strUnpackedFile = target;
    return TRUE;
}
