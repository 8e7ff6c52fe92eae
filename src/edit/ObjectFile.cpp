#include "edit/ObjectFile.h"

#include "document/ByteOrder.h"
#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "document/RecordBounds.h"
#include "edit/Selection.h"
#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"
#include "platform/WorkFiles.h"

#include <QFile>
#include <QSaveFile>

#include <cstring>
#include <vector>

namespace {

void AppendCount(QByteArray& out, uint32_t n)
{
    BYTE be[4];
    ToBigEndian4(be, n);
    out.append(reinterpret_cast<const char*>(be), 4);
}

// The picture a record's slot names, when it has a stream to store.
const Picture* StoredPicture(const CDocTables& doc, const ObjectRecord& rec)
{
    const Picture* pic = rec.pPicture ? doc.GetPicture(rec.pPicture) : nullptr;
    return pic && !pic->Stream().isEmpty() ? pic : nullptr;
}

// Reads the stored file: its bytes, or an empty array when there are none to read, with
// the system's cause when the file was there but could not be read.
QByteArray ReadWhole(const QString& path, QString& strCause)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        strCause = file.errorString();
        return QByteArray();
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        strCause = file.errorString();
        return QByteArray();
    }
    return bytes;
}

// The paste of a damaged file: message 30045 with the file and what is wrong with it.
int RefuseDamaged(const QString& path, const QString& strCause)
{
    ShowMessage(30045, nullptr, path + "\n" + strCause + "\n", MB_ICONERROR);
    return 0;
}

uint32_t CountAt(const QByteArray& bytes, qsizetype pos)
{
    return FromBigEndian4(reinterpret_cast<const BYTE*>(bytes.constData() + pos));
}

} // namespace

BOOL WriteObjectFileTo(const CDocTables& doc, int n, const QString& path)
{
    if (path.isEmpty() || n <= 0 || n != CountSelected(doc))
        return FALSE;
    QByteArray out;
    AppendCount(out, static_cast<uint32_t>(n));
    std::vector<const Picture*> pictures;
    ForEachSelected(doc, [&](int i) {
        ObjectRecord rec = doc.m_pObjects[i];
        const Picture* pic = StoredPicture(doc, rec);
        // A picture without a stream is stored as none, so that the reader never expects
        // a stream that is not there.
        rec.pPicture = pic ? 1u : 0u;
        out.append(reinterpret_cast<const char*>(&rec), sizeof rec);
        if (pic)
            pictures.push_back(pic);
    });
    for (const Picture* pic : pictures) {
        AppendCount(out, static_cast<uint32_t>(pic->Stream().size()));
        out.append(pic->Stream());
    }
    // Unbuffered, so that a disk that fills fails the write rather than a commit() that
    // would keep the cut file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !WriteWhole(file, out))
        return FALSE;
    return file.commit() ? TRUE : FALSE;
}

BOOL WriteObjectFile(const CDocTables& doc, int n)
{
    return WriteObjectFileTo(doc, n, GetCopyTempPath(FALSE));
}

int ReadObjectFileFrom(CDocTables& doc, const QString& path)
{
    if (!doc.m_pObjects || !doc.m_pObjectWork)
        return 0;
    QString cause;
    const QByteArray bytes = ReadWhole(path, cause);
    if (!cause.isEmpty())
        return RefuseDamaged(path, cause);
    if (bytes.size() < 4)
        return 0;
    const uint32_t n = CountAt(bytes, 0);
    if (n == 0)
        return 0;
    // The stored count is believed only as far as the file holds its records.
    constexpr qsizetype kRecord = sizeof(ObjectRecord);
    if (n > static_cast<uint32_t>(MAX_OBJECTS))
        return RefuseDamaged(path, QString::fromUtf8("オブジェクトの数 %1 が上限 %2 を超えています").arg(n).arg(MAX_OBJECTS));
    if (4 + static_cast<qsizetype>(n) * kRecord > bytes.size())
        return RefuseDamaged(path, CutShortCause());
    const int count = static_cast<int>(n);
    if (!CanAddObjects(count))
        return 0;

    std::vector<ObjectRecord> records(n);
    std::memcpy(static_cast<void*>(records.data()), bytes.constData() + 4, static_cast<size_t>(n) * kRecord);
    qsizetype pos = 4 + static_cast<qsizetype>(n) * kRecord;
    std::vector<uint32_t> loaded;
    const auto release = [&] {
        for (uint32_t h : loaded)
            doc.m_pictures.Release(h);
    };
    // The pasted pictures join the document's.
    PictureBudget budget(DocumentPictureBytes(doc));
    for (ObjectRecord& rec : records) {
        BoundRecordFields(rec);
        if (rec.pPicture == 0)
            continue;
        rec.pPicture = 0;
        const uint32_t length = pos + 4 <= bytes.size() ? CountAt(bytes, pos) : UINT32_MAX;
        if (pos + 4 > bytes.size() || static_cast<qsizetype>(length) > bytes.size() - pos - 4) {
            release();
            return RefuseDamaged(path, CutShortCause());
        }
        pos += 4;
        const QByteArray stream = bytes.mid(pos, static_cast<qsizetype>(length));
        if (!budget.TakeClaimed(stream)) {
            release();
            ShowPictureBudgetRefusal(path, budget);
            return 0;
        }
        // A picture that cannot be decoded keeps its stream, as a document read keeps it.
        auto pic = Picture::FromStream(stream);
        if (!budget.Settle(pic.get())) {
            release();
            ShowPictureBudgetRefusal(path, budget);
            return 0;
        }
        if (!pic && !stream.isEmpty())
            pic = Picture::Undecoded(stream);
        if (pic) {
            rec.pPicture = doc.m_pictures.Add(std::move(pic));
            loaded.push_back(rec.pPicture);
        }
        pos += static_cast<qsizetype>(length);
    }

    const int k0 = doc.ObjectCount();
    std::memcpy(static_cast<void*>(doc.m_pObjects + k0), records.data(), static_cast<size_t>(n) * kRecord);
    std::memset(static_cast<void*>(doc.m_pObjectWork + k0), 0, sizeof(ObjectWork) * static_cast<size_t>(n));
    doc.m_docHeader.nObjectCount = k0 + count;
    return count;
}

int ReadObjectFile(CDocTables& doc)
{
    const QString path = GetCopyTempPath(TRUE);
    return path.isEmpty() ? 0 : ReadObjectFileFrom(doc, path);
}
