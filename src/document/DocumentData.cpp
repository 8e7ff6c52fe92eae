#include "document/DocumentData.h"

#include "document/ByteOrder.h"
#include "document/RecordBounds.h"
#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"
#include "platform/PictureShare.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/types.h>
#include <vector>

namespace {

bool WriteAll(FILE* fp, const void* data, size_t n)
{
    return n == 0 || fwrite(data, 1, n, fp) == n;
}

bool ReadAll(FILE* fp, void* data, size_t n)
{
    return n == 0 || fread(data, 1, n, fp) == n;
}

// Bytes left between the current position and the end, or -1 for a stream that
// cannot seek.
long long BytesLeft(FILE* fp)
{
    const off_t here = ftello(fp);
    if (here < 0 || fseeko(fp, 0, SEEK_END) != 0)
        return -1;
    const off_t end = ftello(fp);
    if (fseeko(fp, here, SEEK_SET) != 0 || end < here)
        return -1;
    return static_cast<long long>(end - here);
}

bool WriteCount(FILE* fp, int count)
{
    BYTE be[4];
    return ToBigEndian4(be, static_cast<unsigned long long>(count)) && WriteAll(fp, be, 4);
}

// Tells why the data was refused: through the caller's report when it words it itself,
// else with the document's message, whose detail names the document first.
class Refusal {
public:
    Refusal(FILE* fp, const QString& strSource, const DataRefusalReport& report)
        : m_fp(fp), m_source(strSource), m_report(report)
    {
    }

    void Tell(DataRefusal::Kind kind, int nID, const QString& strDetail) const
    {
        if (m_report)
            m_report(DataRefusal{kind, 0, {}});
        else
            ShowMessage(nID, nullptr, SourceLine() + strDetail, MB_ICONERROR);
    }
    // Pictures over the document's picture budget; the source names the document.
    void OverBudget(const PictureBudget& budget) const
    {
        if (m_report)
            m_report(DataRefusal{DataRefusal::OverBudget, 0, PictureBudgetCause(budget)});
        else
            ShowPictureBudgetRefusal(m_source, budget);
    }
    // A read that came short: the data is empty or ends early, or the system failed to
    // read it.
    void ReadFailed() const
    {
        const int error = std::ferror(m_fp) ? errno : 0;
        if (m_report) {
            m_report(DataRefusal{error ? DataRefusal::ReadError : DataRefusal::CutShort, error, {}});
            return;
        }
        QString cause;
        if (error)
            cause = SystemCause(error);
        else if (ftello(m_fp) <= 0)
            cause = EmptyFileCause();
        else
            cause = CutShortCause();
        ShowMessage(30045, nullptr, SourceLine() + cause + "\n", MB_ICONERROR);
    }

private:
    QString SourceLine() const { return m_source.isEmpty() ? QString() : m_source + "\n"; }

    FILE* m_fp;
    QString m_source;
    const DataRefusalReport& m_report;
};

} // namespace

void TerminateText(ObjectRecord& r)
{
    r.szText[sizeof(r.szText) - 1] = '\0';
    r.szFontName[sizeof(r.szFontName) - 1] = '\0';
}

BOOL WriteDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, BOOL bPictureStreams)
{
    if (!fp || !doc.m_pObjects || !doc.m_pPlusObjects)
        return FALSE;

    char header[11];
    std::memcpy(header, DOCUMENT_DATA_HEADER, 11);
    if (bBuild64) {
        header[6] = '6';
        header[7] = '4';
    }
    if (!WriteAll(fp, header, 10))
        return FALSE;

    // Counts outside the tables are never written past; the header keeps what it holds.
    const int n = std::clamp(doc.m_docHeader.nObjectCount, 0, MAX_OBJECTS);
    const int m = std::clamp(doc.m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    if (!WriteAll(fp, &doc.m_docHeader, sizeof(DocHeader)))
        return FALSE;
    if (!WriteCount(fp, n))
        return FALSE;

    // A record whose picture has no stream is written with an empty slot, so that the
    // reader never expects a stream that is not there.
    std::vector<const Picture*> pictures(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& rec = doc.m_pObjects[i];
        const Picture* pic = rec.pPicture && bPictureStreams ? doc.GetPicture(rec.pPicture) : nullptr;
        if (pic && pic->Stream().isEmpty())
            pic = nullptr;
        pictures[static_cast<size_t>(i)] = pic;
        if (rec.pPicture != 0 && !pic) {
            ObjectRecord copy = rec;
            copy.pPicture = 0;
            if (!WriteAll(fp, &copy, sizeof(copy)))
                return FALSE;
        } else if (!WriteAll(fp, &rec, sizeof(rec))) {
            return FALSE;
        }
    }
    for (const Picture* pic : pictures)
        if (pic && !WritePictureBlob(fp, TRUE, pic))
            return FALSE;

    if (!WriteCount(fp, m))
        return FALSE;
    if (!WriteAll(fp, doc.m_pPlusObjects, sizeof(PlusObject) * static_cast<size_t>(m)))
        return FALSE;
    return fflush(fp) == 0 ? TRUE : FALSE;
}

BOOL ReadDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, const QString& strSource,
                      const DataRefusalReport& report)
{
    if (!fp)
        return FALSE;
    const Refusal refuse(fp, strSource, report);
    const auto readFailed = [&refuse] { refuse.ReadFailed(); };

    char header[11] = {};
    if (!ReadAll(fp, header, 10)) {
        readFailed();
        return FALSE;
    }
    if (header[0] != 'T' || header[1] != 'Q' || header[2] != 'Z') {
        refuse.Tell(DataRefusal::Damaged, 30019, QString());
        return FALSE;
    }
    const bool file64 = header[6] == '6' && header[7] == '4';
    if (file64 != static_cast<bool>(bBuild64)) {
        refuse.Tell(DataRefusal::Damaged, 30112, QString());
        return FALSE;
    }
    // The version reads as a decimal number with any leading zeros.
    int version = 0;
    for (int i = 3; i < 6 && header[i] >= '0' && header[i] <= '9'; ++i)
        version = version * 10 + (header[i] - '0');
    if (version != 1 && version != 2) {
        refuse.Tell(DataRefusal::Damaged, 30020, "ver " + QString::fromLatin1(header + 3, 3) + "\n");
        return FALSE;
    }

    DocHeader staged{};
    if (!ReadAll(fp, &staged, sizeof(staged))) {
        readFailed();
        return FALSE;
    }

    BYTE be[4];
    if (!ReadAll(fp, be, 4)) {
        readFailed();
        return FALSE;
    }
    const uint32_t n = FromBigEndian4(be);
    if (n > static_cast<uint32_t>(MAX_OBJECTS)) {
        refuse.Tell(DataRefusal::Damaged, 30043, QString::asprintf("%u > %d\n", n, MAX_OBJECTS));
        return FALSE;
    }
    std::vector<ObjectRecord> objects(n);
    if (!ReadAll(fp, objects.data(), sizeof(ObjectRecord) * n)) {
        readFailed();
        return FALSE;
    }

    // Every picture stream is read before any is decoded, so that the pictures can be
    // decoded side by side; they go into the application's table in record order, and on
    // any later failure they are released again.
    std::vector<uint32_t> loaded;
    const auto fail = [&](auto&& report) {
        for (uint32_t h : loaded)
            doc.m_pictures.Release(h);
        report();
        return FALSE;
    };
    // The document replaces the one shown: its pictures alone count, each distinct one
    // once (equal streams share one decoded picture), by what its header claims before
    // anything is decoded, then by what it really takes.
    PictureBudget budget;
    const auto overBudget = [&] { refuse.OverBudget(budget); };
    QSet<QByteArray> claimedStreams;
    std::vector<qint64> claims;
    std::vector<ObjectRecord*> withPicture;
    std::vector<QByteArray> streams;
    for (ObjectRecord& rec : objects) {
        BoundRecordFields(rec);
        if (rec.pPicture == 0)
            continue;
        rec.pPicture = 0;
        if (!ReadAll(fp, be, 4))
            return fail(readFailed);
        const uint32_t length = FromBigEndian4(be);
        const long long left = BytesLeft(fp);
        if ((left >= 0 && static_cast<long long>(length) > left) || length > 0x7FFFFFFFu)
            return fail([&refuse] {
                refuse.Tell(DataRefusal::CutShort, 30045, CutShortCause() + "\n");
            });
        QByteArray stream(static_cast<qsizetype>(length), Qt::Uninitialized);
        if (!ReadAll(fp, stream.data(), length))
            return fail(readFailed);
        qint64 claim = -1; // a stream met before is counted once
        if (!claimedStreams.contains(stream)) {
            claimedStreams.insert(stream);
            claim = ClaimedDecodedBytes(stream);
            if (!budget.Take(claim))
                return fail(overBudget);
        }
        claims.push_back(claim);
        withPicture.push_back(&rec);
        streams.push_back(std::move(stream));
    }
    std::vector<std::shared_ptr<Picture>> pictures = DecodePictureStreams(streams);
    for (size_t k = 0; k < pictures.size(); ++k) {
        if (claims[k] >= 0 && !budget.Take((pictures[k] ? pictures[k]->Image().sizeInBytes() : 0) - claims[k]))
            return fail(overBudget);
        // An undecodable picture leaves the object without one; the object stays.
        if (pictures[k]) {
            withPicture[k]->pPicture = doc.m_pictures.Add(std::move(pictures[k]));
            loaded.push_back(withPicture[k]->pPicture);
        }
    }

    if (!ReadAll(fp, be, 4))
        return fail(readFailed);
    const uint32_t m = FromBigEndian4(be);
    if (m > static_cast<uint32_t>(MAX_PLUS_OBJECTS)) {
        return fail([&] {
            refuse.Tell(DataRefusal::Damaged, 30043,
                        QString::asprintf("%u > %d\n", m, MAX_PLUS_OBJECTS) + QString::fromUtf8("プラス"));
        });
    }
    std::vector<PlusObject> plus(m);
    if (!ReadAll(fp, plus.data(), sizeof(PlusObject) * m))
        return fail(readFailed);
    for (PlusObject& p : plus)
        p.szName[sizeof(p.szName) - 1] = '\0';

    // Everything is read: now replace the document.
    if (!doc.m_pObjects || !doc.m_pObjectWork || !doc.m_pPlusObjects) {
        if (!doc.AllocDocumentArrays())
            return fail([] {});
    }
    doc.ReleasePictures();
    if (n > 0)
        std::memcpy(doc.m_pObjects, objects.data(), sizeof(ObjectRecord) * n);
    if (m > 0)
        std::memcpy(doc.m_pPlusObjects, plus.data(), sizeof(PlusObject) * m);
    doc.m_docHeader = staged;
    doc.m_docHeader.nObjectCount = static_cast<int>(n);
    doc.m_docHeader.nPlusObjectCount = static_cast<int>(m);
    return TRUE;
}

void ClearBeyondCounts(CDocTables& doc)
{
    if (!doc.m_pObjects || !doc.m_pObjectWork || !doc.m_pPlusObjects)
        return;
    const int n = std::clamp(doc.m_docHeader.nObjectCount, 0, MAX_OBJECTS);
    const int m = std::clamp(doc.m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    std::memset(static_cast<void*>(doc.m_pObjects + n), 0,
                sizeof(ObjectRecord) * static_cast<size_t>(OBJECT_SLOTS - n));
    std::memset(static_cast<void*>(doc.m_pObjectWork), 0, sizeof(ObjectWork) * OBJECT_SLOTS);
    std::memset(static_cast<void*>(doc.m_pPlusObjects + m), 0,
                sizeof(PlusObject) * static_cast<size_t>(PLUS_OBJECT_SLOTS - m));
}
