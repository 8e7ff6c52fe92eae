// A document file: the cabinet whose last member the editor unpacks before reading it,
// judged by its first bytes as opening judges it.
#include "FuzzSupport.h"
#include "FuzzTarget.h"

#include "document/DocumentData.h"
#include "platform/Cabinet.h"

#include <QFile>
#include <QFileInfo>

TESSALINE_FUZZ_TARGET(Cabinet)
{
    FuzzSetUp();
    const QString path = FuzzWriteFile("cabinet.tqz", data, size);
    const QString folder = QFileInfo(path).absolutePath();
    const QString member = folder + "/unpacked.dat";
    QFile::remove(member);
    Cabinet::MemberInfo info;
    Cabinet::UnpackLastMember(path.toStdString(), folder.toStdString(), "unpacked.dat", uint64_t{1} << 24,
                              DocumentDataBound(), &info);
    QFile::remove(member);
}
