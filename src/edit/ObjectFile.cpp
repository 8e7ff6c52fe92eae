#include "edit/ObjectFile.h"

#include "document/ByteOrder.h"
#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "document/RecordBounds.h"
#include "document/UndecodedPictures.h"
#include "edit/Selection.h"
#include "platform/DecodingCause.h"
#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"
#include "platform/PictureShare.h"
#include "platform/WorkFiles.h"

#include <QFile>
#include <QFileDevice>
#include <QScopeGuard>
#include <QSaveFile>
#include <QStringList>

#include <cstring>
#include <new>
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

// What a refused paste names: the objects the user pasted, not the work file they came
// through.
QString PastedObjects()
{
    return QString::fromUtf8("クリップボードのオブジェクト");
}

// The paste of a damaged file: message 30045 with what was pasted and what is wrong with it.
int RefuseDamaged(const QString& shown, const QString& strCause)
{
    ShowMessage(30045, nullptr, shown + "\n" + strCause + "\n", MB_ICONERROR);
    return 0;
}

// The paste of a file larger than any the editor writes: message 30013 with what was
// pasted and the cause in numbers.
int RefuseTooLarge(const QString& shown, const QString& strCause)
{
    ShowMessage(30013, nullptr, shown + "\n" + strCause + "\n", MB_ICONERROR);
    return 0;
}

// Reads exactly n bytes of the file; false when it holds fewer or the read fails.
bool ReadExactly(QFile& file, char* data, qint64 n)
{
    while (n > 0) {
        const qint64 got = file.read(data, n);
        if (got <= 0)
            return false;
        data += got;
        n -= got;
    }
    return true;
}

bool ReadCount(QFile& file, uint32_t& n)
{
    BYTE be[4];
    if (!ReadExactly(file, reinterpret_cast<char*>(be), 4))
        return false;
    n = FromBigEndian4(be);
    return true;
}

// Why a read came short: the system's cause, or a file that ends early.
QString ReadFailureCause(const QFile& file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : CutShortCause();
}

// The file's records, each with its fields bound, once its size is within what the editor
// writes for them: the records and their picture streams (LargestPictureData). 0 and the
// file's message when it is refused.
int ReadRecords(QFile& file, const QString& shown, std::vector<ObjectRecord>& records)
{
    uint32_t n = 0;
    if (file.size() < 4)
        return 0;
    if (!ReadCount(file, n))
        return file.error() != QFileDevice::NoError ? RefuseDamaged(shown, file.errorString()) : 0;
    if (n == 0)
        return 0;
    if (n > static_cast<uint32_t>(MAX_OBJECTS))
        return RefuseDamaged(shown, QString::fromUtf8("オブジェクトの数 %1 が上限 %2 を超えています").arg(n).arg(MAX_OBJECTS));
    constexpr qint64 kRecord = sizeof(ObjectRecord);
    if (4 + qint64{n} * kRecord > file.size())
        return RefuseDamaged(shown, CutShortCause());
    records.resize(n);
    if (!ReadExactly(file, reinterpret_cast<char*>(records.data()), qint64{n} * kRecord))
        return RefuseDamaged(shown, ReadFailureCause(file));
    uint32_t pictures = 0;
    for (ObjectRecord& rec : records) {
        BoundRecordFields(rec);
        pictures += rec.pPicture != 0 ? 1 : 0;
    }
    const uint64_t largest = 4 + uint64_t{n} * kRecord + LargestPictureData(pictures);
    if (static_cast<uint64_t>(file.size()) > largest) {
        return RefuseTooLarge(shown, QString::fromUtf8("データが %1 あり、貼り付けられるデータの上限 %2 を超えます")
                                        .arg(SizeAbove(file.size()))
                                        .arg(SizeWithin(static_cast<qint64>(largest))));
    }
    return static_cast<int>(n);
}

// The next picture stream of the file, read only once its length is within what is left
// of the file and what one stream of the editor takes. False and the file's message when
// it is refused.
bool ReadStream(QFile& file, const QString& shown, QByteArray& stream)
{
    uint32_t length = 0;
    if (!ReadCount(file, length)) {
        RefuseDamaged(shown, ReadFailureCause(file));
        return false;
    }
    if (qint64{length} > file.size() - file.pos()) {
        RefuseDamaged(shown, CutShortCause());
        return false;
    }
    if (qint64{length} > LARGEST_PICTURE_STREAM) {
        RefuseTooLarge(shown, StreamTooLongCause(length));
        return false;
    }
    stream.resize(static_cast<qsizetype>(length));
    if (!ReadExactly(file, stream.data(), length)) {
        RefuseDamaged(shown, ReadFailureCause(file));
        return false;
    }
    return true;
}

// The pictures of a paste, in the order their streams come. A picture held already (by
// the document, an undo step, an earlier paste) is taken as it is: its stream is neither
// claimed nor decoded again, and the pasted object's picture holds its very image and
// stream. It is still a picture of its own, counted in the document's budget as the
// pasted object's (as a document file stores a stream for each object); one that could
// not be decoded was told when it came. The others are claimed, counted and decoded; one
// that cannot be decoded keeps its stream, as a document read keeps it, and is told once
// the paste is done.
class PastedPictures {
public:
    explicit PastedPictures(const CDocTables& doc) : m_budget(DocumentPictureBytes(doc))
    {
        // The document's own pictures are found too, inserted ones that no snapshot has
        // remembered yet included.
        for (int i = 0, n = doc.ObjectCount(); i < n; ++i) {
            const std::shared_ptr<Picture> shown = doc.m_pictures.Shared(doc.m_pObjects[i].pPicture);
            if (shown && !shown->Stream().isEmpty())
                RememberPicture(shown);
        }
    }

    // The picture of the stream; null, with the refusal shown, when it would pass the budget.
    std::shared_ptr<Picture> Take(const QByteArray& stream)
    {
        ++m_nPictures;
        if (const std::shared_ptr<Picture> held = FindSharedPicture(stream)) {
            const qint64 stored = StoredPictureBytes(held);
            if (!m_budget.Take(stored))
                return Refused();
            auto pic = std::make_shared<Picture>(*held);
            RememberStreamClaim(pic, stored - held->Stream().size());
            return pic;
        }
        if (!m_budget.TakeClaimed(stream))
            return Refused();
        std::shared_ptr<Picture> pic = Picture::FromStream(stream, &m_budget.Claim());
        const QString cause = pic ? QString() : LastDecodingCause();
        if (!m_budget.Settle(pic.get()))
            return Refused();
        if (!pic) {
            m_undecoded << UndecodedPictureLine(m_nPictures, m_budget.Claim(), cause);
            pic = Picture::Undecoded(stream);
        }
        RememberStreamClaim(pic, ClaimedDecodedBytes(m_budget.Claim()));
        RememberPicture(pic);
        return pic;
    }
    void TellUndecoded() const
    {
        if (!m_undecoded.isEmpty())
            ShowUndecodedPictures(PastedObjects(), m_undecoded);
    }

private:
    std::shared_ptr<Picture> Refused() const
    {
        ShowPictureBudgetRefusal(PastedObjects(), m_budget);
        return nullptr;
    }

    PictureBudget m_budget;
    QStringList m_undecoded;
    int m_nPictures = 0;
};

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return RefuseDamaged(PastedObjects(), file.errorString());
    std::vector<ObjectRecord> records;
    const int count = ReadRecords(file, PastedObjects(), records);
    if (count == 0 || !CanAddObjects(count))
        return 0;

    // The pasted pictures join the document's; a refusal lets go of those taken so far,
    // memory the paste cannot have included.
    std::vector<uint32_t> loaded;
    auto release = qScopeGuard([&] {
        for (uint32_t h : loaded)
            doc.m_pictures.Release(h);
    });
    PastedPictures pasted(doc);
    for (ObjectRecord& rec : records) {
        if (rec.pPicture == 0)
            continue;
        rec.pPicture = 0;
        QByteArray stream;
        if (!ReadStream(file, PastedObjects(), stream))
            return 0;
        if (stream.isEmpty())
            continue;
        std::shared_ptr<Picture> pic = pasted.Take(stream);
        if (!pic)
            return 0;
        rec.pPicture = doc.m_pictures.Add(std::move(pic));
        loaded.push_back(rec.pPicture);
    }
    release.dismiss();
    pasted.TellUndecoded();

    const int k0 = doc.ObjectCount();
    std::memcpy(static_cast<void*>(doc.m_pObjects + k0), records.data(), sizeof(ObjectRecord) * records.size());
    std::memset(static_cast<void*>(doc.m_pObjectWork + k0), 0, sizeof(ObjectWork) * records.size());
    doc.m_docHeader.nObjectCount = k0 + count;
    return count;
}

int ReadObjectFile(CDocTables& doc)
{
    const QString path = GetCopyTempPath(TRUE);
    if (path.isEmpty())
        return 0;
    // Memory the paste cannot have refuses it; the document stays as it was.
    try {
        return ReadObjectFileFrom(doc, path);
    } catch (const std::bad_alloc&) {
        ShowMessage(30001, nullptr, PastedObjects() + "\n", MB_ICONERROR);
        return 0;
    }
}
