#include "edit/UndoStore.h"

#include "document/DocumentData.h"
#include "document/DocumentPictures.h"
#include "platform/FileCause.h"
#include "platform/MessageBox.h"
#include "platform/PictureBudget.h"
#include "platform/PictureShare.h"
#include "platform/WorkFiles.h"
#include "shapes/ShapeObjects.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// Snapshots are written and read by this run alone, in the layout this build writes for
// its document files (the 32-bit one).
constexpr BOOL SNAPSHOT_LAYOUT_64 = FALSE;

// The pictures of a snapshot, each with the number of the record that shows it.
using SnapshotPictures = std::vector<std::pair<int, std::shared_ptr<Picture>>>;

// The pictures of each snapshot file of the lists, by its path: held while the file is.
// The file leaves them out (a picture never changes, and a step back to it finds them
// decoded, an image deleted since included), so that a snapshot writes and reads only
// the records, however large the document's pictures.
std::map<QString, SnapshotPictures>& HeldPictures()
{
    static std::map<QString, SnapshotPictures> held;
    return held;
}

// The pictures the document data of the tables holds (those with a stream, as a document
// file keeps them), remembered so that their bytes are found again.
SnapshotPictures PicturesOf(const CDocTables& doc)
{
    SnapshotPictures pictures;
    const int n = doc.m_pObjects ? std::clamp(doc.m_docHeader.nObjectCount, 0, MAX_OBJECTS) : 0;
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[i].pPicture);
        if (picture && !picture->Stream().isEmpty()) {
            RememberPicture(picture);
            pictures.emplace_back(i, std::move(picture));
        }
    }
    return pictures;
}

// Takes the snapshot's pictures into the budget as every route that gives the document
// a picture counts them: each distinct stream once, by what it and its picture take
// (StoredPictureBytes). Most records that show one picture share it; the streams of the
// others are compared only with those of their length.
bool TakePictures(const SnapshotPictures& pictures, PictureBudget& budget)
{
    std::map<qsizetype, std::vector<const Picture*>> counted; // by stream length
    for (const auto& held : pictures) {
        const Picture* picture = held.second.get();
        std::vector<const Picture*>& same = counted[picture->Stream().size()];
        if (std::any_of(same.begin(), same.end(),
                        [&](const Picture* p) { return p == picture || p->Stream() == picture->Stream(); }))
            continue;
        if (!budget.Take(StoredPictureBytes(held.second)))
            return false;
        same.push_back(picture);
    }
    return true;
}

// A file that has gone already, or cannot be deleted, is left as it is; its pictures are
// let go either way.
void DeleteSnapshotFile(const QString& path)
{
    if (!path.isEmpty()) {
        QFile::remove(path);
        HeldPictures().erase(path);
    }
}

// Drops the oldest entry, with its file, when the list holds one more than it keeps.
template <typename List>
void TrimList(List& astr, int& nCount)
{
    if (nCount <= UndoLists::MAX_STEPS)
        return;
    DeleteSnapshotFile(astr[0]);
    for (int i = 1; i < nCount; ++i)
        astr[static_cast<size_t>(i - 1)] = astr[static_cast<size_t>(i)];
    astr[static_cast<size_t>(nCount - 1)].clear();
    nCount = UndoLists::MAX_STEPS;
}

template <typename List>
void ClearList(List& astr, int& nCount)
{
    for (QString& path : astr) {
        DeleteSnapshotFile(path);
        path.clear();
    }
    nCount = 0;
}

// The detail of message 30018: the file that could not be written, when there was one.
QString FailedFileDetail(const QString& strTried)
{
    return strTried.isEmpty() ? QString() : strTried + "\n";
}

// A snapshot is the editor's own work file, not a document of the user: a refused one is
// told as the edit that could not be undone or redone, and why, never by its file. nID:
// 30045 (it cannot be read), 30013 (its pictures are over the budget) or 30001 (memory for
// it could not be had).
void ShowSnapshotRefusal(BOOL bUndo, int nID, const QString& strCause)
{
    const QString step =
        QString::fromUtf8(bUndo ? "直前の編集をアンドゥできませんでした" : "アンドゥした編集をリドゥできませんでした");
    ShowMessage(nID, nullptr, step + "\n" + (strCause.isEmpty() ? QString() : strCause + "\n"), MB_ICONERROR);
}

// The document reader's refusal of a snapshot, in the snapshot's words.
void ShowSnapshotDataRefusal(BOOL bUndo, const DataRefusal& refusal)
{
    const QString damaged = QString::fromUtf8("編集の記録が壊れています");
    switch (refusal.kind) {
    case DataRefusal::CutShort:
        ShowSnapshotRefusal(bUndo, 30045, damaged + QString::fromUtf8("（途中で終わっています）"));
        break;
    case DataRefusal::ReadError:
        ShowSnapshotRefusal(bUndo, 30045,
                            QString::fromUtf8("編集の記録を読めません: ") + SystemCause(refusal.nError));
        break;
    case DataRefusal::Damaged: ShowSnapshotRefusal(bUndo, 30045, damaged); break;
    case DataRefusal::OverBudget: ShowSnapshotRefusal(bUndo, 30013, refusal.strCause); break;
    case DataRefusal::OutOfMemory: ShowSnapshotRefusal(bUndo, 30001, QString()); break;
    }
}

} // namespace

BOOL WriteSnapshotFile(CDocTables& doc, const QString& path)
{
    // Written over in place, and what is left past the new end cut off afterwards: a file
    // cut to nothing as it is opened and then written is sent to the disk as it is closed
    // (ext4 does so for files replaced that way), which each edit would wait for.
    FILE* fp = OpenNativeFile(path, "r+b");
    if (!fp)
        fp = OpenNativeFile(path, "w+b");
    if (!fp)
        return FALSE;
    BOOL written = WriteDocumentData(doc, fp, SNAPSHOT_LAYOUT_64, FALSE);
    if (written) {
        const off_t end = std::fflush(fp) == 0 ? ftello(fp) : -1;
        written = end >= 0 && ftruncate(fileno(fp), end) == 0;
    }
    if (std::fclose(fp) != 0)
        written = FALSE;
    if (written)
        HeldPictures()[path] = PicturesOf(doc);
    return written;
}

QString TakeSnapshot(CDocTables& doc, QString* pstrTried)
{
    const QString path = GetTempDocName();
    if (pstrTried)
        *pstrTried = path;
    if (path.isEmpty())
        return QString();
    if (!WriteSnapshotFile(doc, path)) {
        // Neither the empty file the name was made with nor a half-written one stays.
        DeleteSnapshotFile(path);
        return QString();
    }
    return path;
}

BOOL ReadSnapshotFile(CDocTables& doc, const QString& path, BOOL bUndo)
{
    // A folder in the file's place would open and fail only at the first read.
    const QFileInfo info(path);
    FILE* fp = nullptr;
    int error = ENOENT;
    if (info.isFile()) {
        fp = OpenNativeFile(path, "rb");
        error = errno;
    } else if (info.exists()) {
        error = EISDIR;
    }
    if (!fp) {
        ShowSnapshotRefusal(bUndo, 30045, QString::fromUtf8("編集の記録を開けません: ") + SystemCause(error));
        return FALSE;
    }
    const auto held = HeldPictures().find(path);
    const SnapshotPictures pictures = held != HeldPictures().end() ? held->second : SnapshotPictures();
    PictureBudget budget;
    if (!TakePictures(pictures, budget)) {
        std::fclose(fp);
        ShowSnapshotDataRefusal(bUndo, DataRefusal{DataRefusal::OverBudget, 0, PictureBudgetCause(budget)});
        return FALSE;
    }
    // The reader replaces the tables only once it has read everything; then the records
    // are given their pictures back.
    const BOOL read = ReadDocumentData(doc, fp, SNAPSHOT_LAYOUT_64, QString(), [&](const DataRefusal& refusal) {
        ShowSnapshotDataRefusal(bUndo, refusal);
    });
    std::fclose(fp);
    if (read) {
        for (const auto& [i, picture] : pictures)
            if (i < doc.m_docHeader.nObjectCount)
                doc.m_pObjects[i].pPicture = doc.m_pictures.Add(picture);
    }
    return read;
}

BOOL PushSnapshot(UndoLists& lists, CDocTables& doc)
{
    const QString path = TakeSnapshotBeforeChange(lists, doc);
    if (path.isEmpty())
        return FALSE;
    PushTakenSnapshot(lists, path);
    return TRUE;
}

QString TakeSnapshotBeforeChange(UndoLists& lists, CDocTables& doc)
{
    QString tried;
    const QString path = TakeSnapshot(doc, &tried);
    if (path.isEmpty()) {
        if (!lists.m_bSnapshotFailureShown) {
            lists.m_bSnapshotFailureShown = TRUE;
            ShowMessage(30018, nullptr, FailedFileDetail(tried), MB_ICONERROR);
        }
        return QString();
    }
    lists.m_bSnapshotFailureShown = FALSE;
    return path;
}

void PushTakenSnapshot(UndoLists& lists, const QString& path)
{
    if (path.isEmpty())
        return;
    lists.m_astrUndo[static_cast<size_t>(lists.m_nUndoCount)] = path;
    ++lists.m_nUndoCount;
    ClearList(lists.m_astrRedo, lists.m_nRedoCount);
    TrimList(lists.m_astrUndo, lists.m_nUndoCount);
}

void DropTakenSnapshot(const QString& path)
{
    if (!path.isEmpty())
        DeleteSnapshotFile(path);
}

UndoStep RestoreSnapshot(UndoLists& lists, CDocTables& doc, BOOL bUndo)
{
    auto& astrFrom = bUndo ? lists.m_astrUndo : lists.m_astrRedo;
    int& nFrom = bUndo ? lists.m_nUndoCount : lists.m_nRedoCount;
    auto& astrTo = bUndo ? lists.m_astrRedo : lists.m_astrUndo;
    int& nTo = bUndo ? lists.m_nRedoCount : lists.m_nUndoCount;
    if (nFrom <= 0 || nFrom > UndoLists::MAX_STEPS || nTo < 0 || nTo > UndoLists::MAX_STEPS)
        return UndoStep::None;

    // The current state is kept first: without it the step would lose it.
    QString tried;
    const QString current = TakeSnapshot(doc, &tried);
    if (current.isEmpty()) {
        ShowMessage(30018, nullptr, FailedFileDetail(tried), MB_ICONERROR);
        return UndoStep::Refused;
    }
    lists.m_bSnapshotFailureShown = FALSE;

    QString& entry = astrFrom[static_cast<size_t>(nFrom - 1)];
    const QString path = entry;
    const BOOL read = ReadSnapshotFile(doc, path, bUndo);
    // The entry goes either way: restored, or unusable for good (kept, it would stand
    // before every older step and refuse each try to reach them).
    DeleteSnapshotFile(path);
    entry.clear();
    --nFrom;
    if (!read) {
        DeleteSnapshotFile(current);
        return UndoStep::Dropped;
    }
    astrTo[static_cast<size_t>(nTo)] = current;
    ++nTo;
    TrimList(astrTo, nTo);

    ClearBeyondCounts(doc);
    doc.m_docHeader.nMainSel = -1;
    Shapes().m_arcSub.RecalcAllArcs();
    return UndoStep::Restored;
}

void ClearUndoLists(UndoLists& lists)
{
    ClearList(lists.m_astrUndo, lists.m_nUndoCount);
    ClearList(lists.m_astrRedo, lists.m_nRedoCount);
    lists.m_bSnapshotFailureShown = FALSE;
}
