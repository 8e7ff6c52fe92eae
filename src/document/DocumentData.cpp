#include "document/DocumentData.h"

#include "document/ByteOrder.h"
#include "document/DocumentPictures.h"
#include "document/RecordBounds.h"
#include "document/UndecodedPictures.h"
#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"
#include "platform/PictureShare.h"

#include <QByteArray>
#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <set>
#include <sys/types.h>
#include <unordered_map>
#include <utility>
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

// Passes n bytes of the data without keeping them.
bool SkipBytes(FILE* fp, long long n)
{
    if (fseeko(fp, static_cast<off_t>(n), SEEK_CUR) == 0)
        return true;
    char chunk[65536];
    for (; n > 0; n -= static_cast<long long>(sizeof chunk))
        if (!ReadAll(fp, chunk, static_cast<size_t>(std::min<long long>(n, sizeof chunk))))
            return false;
    return true;
}

enum class StreamFailure { None, Read, CutShort, TooLong, OverBudget };

// The picture streams of a document's records, each with what it was counted at in the
// picture budget (-1 for a stream met before, which shares the first one's bytes) and
// what its header claimed, asked once for the budget and the decoding.
struct PictureStreams {
    std::vector<ObjectRecord*> records;
    std::vector<QByteArray> streams;
    std::vector<qint64> claims;
    std::vector<PictureClaim> headers;
    // The picture of each stream when it was held already (its header not asked), held
    // here until the stream is given it; null for the others.
    std::vector<std::shared_ptr<Picture>> held;
    long long nTooLong = 0; // the length of a stream longer than any the editor writes
};

// The bytes a stream's picture will hold (its stream and its decoded image), taken from
// the budget before it is decoded. Its length is looked at before memory is taken for
// it: a stream longer than any the editor writes refuses the document, and one whose
// bytes alone pass the budget is counted unread. A stream that shows no picture or tells
// no size is kept all the same, counted by its length: it cannot be decoded, and the
// object keeps its bytes so that a save writes them back. Past the budget the streams
// are still read, one at a time and let go, so that the refusal can tell what the whole
// document would need.
class StreamTaker {
public:
    StreamTaker(FILE* fp, PictureBudget& budget, PictureStreams& out) : m_fp(fp), m_budget(budget), m_out(out) {}

    StreamFailure Take(ObjectRecord& rec, uint32_t length)
    {
        const long long left = BytesLeft(m_fp);
        if (left >= 0 && static_cast<long long>(length) > left)
            return StreamFailure::CutShort;
        if (length > LARGEST_PICTURE_STREAM) {
            m_out.nTooLong = length;
            return StreamFailure::TooLong;
        }
        if (length == 0)
            return StreamFailure::None;
        constexpr uint32_t kHead = 16;
        QByteArray stream(static_cast<qsizetype>(std::min(length, kHead)), Qt::Uninitialized);
        if (!ReadAll(m_fp, stream.data(), static_cast<size_t>(stream.size())))
            return StreamFailure::Read;
        // A stream whose bytes alone pass what is left of the budget is counted unread,
        // unless it may be one held already (which counts once).
        if (static_cast<qint64>(length) > PictureBudget::s_nLimit - m_budget.Used() && !MayBeHeld(length, stream)) {
            m_budget.Take(length);
            return SkipBytes(m_fp, length - stream.size()) ? StreamFailure::None : StreamFailure::Read;
        }
        stream.resize(static_cast<qsizetype>(length));
        if (!ReadAll(m_fp, stream.data() + kHead, length > kHead ? length - kHead : 0))
            return StreamFailure::Read;
        Keep(rec, std::move(stream));
        return StreamFailure::None;
    }

private:
    bool MayBeHeld(uint32_t length, const QByteArray& head) const
    {
        return std::any_of(m_out.streams.begin(), m_out.streams.end(), [&](const QByteArray& held) {
            return held.size() == static_cast<qsizetype>(length) && held.startsWith(head);
        });
    }
    void Keep(ObjectRecord& rec, QByteArray&& stream)
    {
        const qint64 length = stream.size();
        const size_t hash = qHashBits(stream.constData(), static_cast<size_t>(length));
        for (auto [it, last] = m_held.equal_range(hash); it != last; ++it) {
            if (m_out.streams[it->second] == stream) {
                Add(rec, QByteArray(m_out.streams[it->second]), -1, m_out.headers[it->second], m_out.held[it->second]);
                return;
            }
        }
        // A stream let go, or (past the budget) only counted, is counted once.
        if (!m_counted.insert({hash, length}).second)
            return;
        // A picture held already (by the document shown, an undo step, another read) is
        // counted by what it holds: its header is not asked again, and the decoding finds
        // the picture instead of decoding the stream.
        if (std::shared_ptr<Picture> held = FindSharedPicture(stream)) {
            const qint64 bytes = PictureBytes(held.get());
            if (!m_budget.Take(bytes))
                return;
            m_held.emplace(hash, m_out.streams.size());
            Add(rec, std::move(stream), bytes, PictureClaim(), std::move(held));
            return;
        }
        PictureClaim header = ClaimPicture(stream);
        const qint64 decoded = ClaimedDecodedBytes(header);
        if (!m_budget.Take(length + decoded))
            return;
        m_held.emplace(hash, m_out.streams.size());
        Add(rec, std::move(stream), length + decoded, std::move(header));
    }
    void Add(ObjectRecord& rec, QByteArray&& stream, qint64 claim, PictureClaim header,
             std::shared_ptr<Picture> held = nullptr)
    {
        m_out.records.push_back(&rec);
        m_out.streams.push_back(std::move(stream));
        m_out.claims.push_back(claim);
        m_out.headers.push_back(std::move(header));
        m_out.held.push_back(std::move(held));
    }

    FILE* m_fp;
    PictureBudget& m_budget;
    PictureStreams& m_out;
    std::unordered_multimap<size_t, size_t> m_held; // streams kept, by hash
    std::set<std::pair<size_t, qint64>> m_counted;  // streams counted or let go, by hash and length
};

StreamFailure ReadPictureStreams(FILE* fp, std::vector<ObjectRecord>& objects, PictureBudget& budget,
                                 PictureStreams& out)
{
    StreamTaker taker(fp, budget, out);
    for (ObjectRecord& rec : objects) {
        BoundRecordFields(rec);
        if (rec.pPicture == 0)
            continue;
        rec.pPicture = 0;
        BYTE be[4];
        if (!ReadAll(fp, be, 4))
            return StreamFailure::Read;
        const StreamFailure failure = taker.Take(rec, FromBigEndian4(be));
        if (failure != StreamFailure::None)
            return failure;
    }
    if (budget.Refused()) {
        out = {};
        return StreamFailure::OverBudget;
    }
    return StreamFailure::None;
}

// A stream that cannot be decoded, kept as it is: one picture for equal streams, found
// again while it is held (an undo snapshot, another document read).
std::shared_ptr<Picture> KeptUndecoded(const QByteArray& stream)
{
    std::shared_ptr<Picture> kept = FindSharedPicture(stream);
    if (!kept) {
        kept = Picture::Undecoded(stream);
        RememberPicture(kept);
    }
    return kept;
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
    // Pictures too large for the editor (over the document's picture budget, or a
    // stream longer than any the editor writes); the source names the document.
    void TooLarge(const QString& strCause) const
    {
        if (m_report)
            m_report(DataRefusal{DataRefusal::OverBudget, 0, strCause});
        else
            ShowMessage(30013, nullptr, SourceLine() + strCause + "\n", MB_ICONERROR);
    }
    // Memory for what the data holds could not be had.
    void OutOfMemory() const
    {
        if (m_report)
            m_report(DataRefusal{DataRefusal::OutOfMemory, 0, {}});
        else
            ShowMessage(30001, nullptr, SourceLine(), MB_ICONERROR);
    }
    // Whether the pictures that cannot be shown are told: those of a snapshot were shown
    // before and are not.
    bool TellsUndecoded() const { return !m_report; }
    // The pictures of the document that cannot be shown (one line each), once the
    // document is read.
    void Undecoded(const QStringList& lines) const
    {
        if (TellsUndecoded())
            ShowUndecodedPictures(m_source, lines);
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
    // reader never expects a stream that is not there. The records between such ones go
    // out in one write: record by record, an undo snapshot of a large document took
    // hundreds of system calls.
    std::vector<const Picture*> pictures(static_cast<size_t>(n), nullptr);
    int unwritten = 0; // the first record not written yet
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& rec = doc.m_pObjects[i];
        const Picture* pic = rec.pPicture && bPictureStreams ? doc.GetPicture(rec.pPicture) : nullptr;
        if (pic && pic->Stream().isEmpty())
            pic = nullptr;
        pictures[static_cast<size_t>(i)] = pic;
        if (rec.pPicture == 0 || pic)
            continue;
        if (!WriteAll(fp, doc.m_pObjects + unwritten, sizeof(ObjectRecord) * static_cast<size_t>(i - unwritten)))
            return FALSE;
        ObjectRecord copy = rec;
        copy.pPicture = 0;
        if (!WriteAll(fp, &copy, sizeof(copy)))
            return FALSE;
        unwritten = i + 1;
    }
    if (!WriteAll(fp, doc.m_pObjects + unwritten, sizeof(ObjectRecord) * static_cast<size_t>(n - unwritten)))
        return FALSE;
    for (const Picture* pic : pictures)
        if (pic && !WritePictureBlob(fp, TRUE, pic))
            return FALSE;

    if (!WriteCount(fp, m))
        return FALSE;
    if (!WriteAll(fp, doc.m_pPlusObjects, sizeof(PlusObject) * static_cast<size_t>(m)))
        return FALSE;
    return fflush(fp) == 0 ? TRUE : FALSE;
}

namespace {

// ReadDocumentData, its refusals told by refuse; the pictures it puts into the table
// are listed in loaded until the tables are replaced.
BOOL ReadDocumentDataWith(CDocTables& doc, FILE* fp, BOOL bBuild64, const Refusal& refuse,
                          std::vector<uint32_t>& loaded)
{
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
    const auto fail = [&](auto&& report) {
        for (uint32_t h : loaded)
            doc.m_pictures.Release(h);
        report();
        return FALSE;
    };
    // The document replaces the one shown: its pictures alone count.
    PictureBudget budget;
    PictureStreams read;
    switch (ReadPictureStreams(fp, objects, budget, read)) {
    case StreamFailure::None: break;
    case StreamFailure::Read: return fail(readFailed);
    case StreamFailure::CutShort:
        return fail([&refuse] { refuse.Tell(DataRefusal::CutShort, 30045, CutShortCause() + "\n"); });
    case StreamFailure::TooLong:
        return fail([&] { refuse.TooLarge(StreamTooLongCause(read.nTooLong)); });
    case StreamFailure::OverBudget:
        return fail([&] { refuse.TooLarge(PictureBudgetCause(budget)); });
    }
    std::vector<QString> causes;
    std::vector<std::shared_ptr<Picture>> pictures = DecodePictureStreams(read.streams, read.headers, &causes);
    QStringList undecoded;
    for (size_t k = 0; k < pictures.size(); ++k) {
        // A picture that cannot be decoded keeps its stream: it is told, not lost.
        if (!pictures[k] || pictures[k]->Image().isNull()) {
            // A picture held already was not claimed as it was read: it is asked only when
            // it is told.
            if (refuse.TellsUndecoded())
                undecoded << UndecodedPictureLine(static_cast<int>(k) + 1,
                                                  read.held[k] ? ClaimPicture(read.streams[k]) : read.headers[k],
                                                  causes[k]);
            if (!pictures[k])
                pictures[k] = KeptUndecoded(read.streams[k]);
        }
        if (read.claims[k] >= 0 && !budget.Take(PictureBytes(pictures[k].get()) - read.claims[k]))
            return fail([&] { refuse.TooLarge(PictureBudgetCause(budget)); });
        if (!read.held[k])
            RememberStreamClaim(pictures[k], ClaimedDecodedBytes(read.headers[k]));
        read.records[k]->pPicture = doc.m_pictures.Add(std::move(pictures[k]));
        loaded.push_back(read.records[k]->pPicture);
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
    loaded.clear();
    if (!undecoded.isEmpty())
        refuse.Undecoded(undecoded);
    return TRUE;
}

} // namespace

BOOL ReadDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, const QString& strSource,
                      const DataRefusalReport& report)
{
    if (!fp)
        return FALSE;
    const Refusal refuse(fp, strSource, report);
    // Memory a read cannot have refuses the file like any other cause; the tables stay
    // as they were and the pictures read so far are let go.
    std::vector<uint32_t> loaded;
    try {
        loaded.reserve(MAX_OBJECTS);
        return ReadDocumentDataWith(doc, fp, bBuild64, refuse, loaded);
    } catch (const std::bad_alloc&) {
        for (uint32_t h : loaded)
            doc.m_pictures.Release(h);
        refuse.OutOfMemory();
        return FALSE;
    }
}

QString StreamTooLongCause(qint64 nLength)
{
    return QString::fromUtf8("画像のデータが %1 あり、1 つの画像の上限 %2 を超えます")
        .arg(SizeAbove(nLength))
        .arg(SizeWithin(LARGEST_PICTURE_STREAM));
}

uint64_t LargestPictureData(uint32_t nPictures)
{
    const uint64_t longest = uint64_t{nPictures} * LARGEST_PICTURE_STREAM;
    return uint64_t{nPictures} * 4 + std::min(longest, static_cast<uint64_t>(PictureBudget::s_nLimit));
}

uint64_t LargestDocumentData(const std::string& head)
{
    constexpr uint64_t kCountAt = 10 + sizeof(DocHeader);
    constexpr uint64_t kEmpty = kCountAt + 4 + 4 + MAX_PLUS_OBJECTS * sizeof(PlusObject);
    if (head.size() < kCountAt + 4 || head.compare(0, 3, "TQZ") != 0)
        return kEmpty;
    const uint32_t n = FromBigEndian4(reinterpret_cast<const BYTE*>(head.data() + kCountAt));
    if (n > static_cast<uint32_t>(MAX_OBJECTS))
        return kEmpty;
    uint32_t pictures = 0;
    for (uint32_t i = 0; i < n; ++i) {
        // A record beyond the head counts as one with a picture.
        const uint64_t at = kCountAt + 4 + uint64_t{i} * sizeof(ObjectRecord);
        ObjectRecord rec{};
        if (at + sizeof rec <= head.size())
            std::memcpy(static_cast<void*>(&rec), head.data() + at, sizeof rec);
        else
            rec.pPicture = 1;
        if (rec.pPicture != 0)
            ++pictures;
    }
    return kEmpty + uint64_t{n} * sizeof(ObjectRecord) + LargestPictureData(pictures);
}

Cabinet::HeadBound DocumentDataBound()
{
    return Cabinet::HeadBound{DOCUMENT_DATA_HEAD, LargestDocumentData};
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
