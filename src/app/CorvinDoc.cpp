#include "app/CorvinDoc.h"

#include "app/AppHelpers.h"
#include "app/CorvinApp.h"
#include "plus/PlusTemplates.h"
#include "app/ShoriDlg.h"
#include "app/WorkFiles.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Profile.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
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

void ShowReadFailure()
{
    ShowMessage(30045, nullptr, QString(), MB_ICONERROR);
}

void TerminateText(ObjectRecord& r)
{
    r.szText[sizeof(r.szText) - 1] = '\0';
    r.szFontName[sizeof(r.szFontName) - 1] = '\0';
}

// After a document has been read into the tables, the slots beyond its counts and every
// work record are cleared, as in freshly allocated tables: nothing of the document read
// before (selection flags, outlines, text layouts) carries over.
void ClearBeyondCounts()
{
    CCorvinApp& app = theApp;
    const int n = std::clamp(app.m_docHeader.nObjectCount, 0, MAX_OBJECTS);
    const int m = std::clamp(app.m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    std::memset(static_cast<void*>(app.m_pObjects + n), 0,
                sizeof(ObjectRecord) * static_cast<size_t>(OBJECT_SLOTS - n));
    std::memset(static_cast<void*>(app.m_pObjectWork), 0, sizeof(ObjectWork) * OBJECT_SLOTS);
    std::memset(static_cast<void*>(app.m_pPlusObjects + m), 0,
                sizeof(PlusObject) * static_cast<size_t>(PLUS_OBJECT_SLOTS - m));
}

// A byte copy of from at to; an older file at to is replaced only by a complete copy.
bool CopyWholeFile(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    constexpr qint64 CHUNK = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(CHUNK);
        if ((chunk.isEmpty() && in.error() != QFileDevice::NoError)
            || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

FILE* OpenNative(const QString& path, const char* mode)
{
    return std::fopen(QFile::encodeName(path).constData(), mode);
}

} // namespace

void CCorvinDoc::ApplyNewDocumentHeader(DocHeader& h)
{
    h.nObjectCount = 0;
    h.nMainSel = -1;
    h.nSubSel = -1;
    h.nActiveHandle = -1;
    h.xScroll = 0;
    h.yScroll = 0;
    h.fZoom = 1.0f;
    h.xZoomConsole = 79;
    h.yZoomConsole = 79;
    h.bZoomConsoleAlways = TRUE;
    h.nCanvasWidth = 1000;
    h.nCanvasHeight = 500;
    h.nBkGradePattern = -1;
    for (COLORREF& c : h.crBkGrade)
        c = 0xBD9A73;
    h.crBk = 0xFFFFFF;
    h.crFrame = 0x7B5A48;
    h.nGrid = -1;
    h.nPlusObjectCount = 0;
    h.nBkKind = 1;
}

BOOL CCorvinDoc::WriteData(FILE* fp)
{
    CCorvinApp& app = theApp;
    if (!fp || !app.m_pObjects || !app.m_pPlusObjects)
        return FALSE;

    char header[11];
    std::memcpy(header, DATA_HEADER, 11);
    if (app.m_bBuild64) {
        header[6] = '6';
        header[7] = '4';
    }
    if (!WriteAll(fp, header, 10))
        return FALSE;

    // Counts outside the tables are never written past; the header keeps what it holds.
    const int n = std::clamp(app.m_docHeader.nObjectCount, 0, MAX_OBJECTS);
    const int m = std::clamp(app.m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS);
    if (!WriteAll(fp, &app.m_docHeader, sizeof(DocHeader)))
        return FALSE;
    if (!WriteCount(fp, n))
        return FALSE;

    // A record whose picture has no stream is written with an empty slot, so that the
    // reader never expects a stream that is not there.
    std::vector<const Picture*> pictures(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i) {
        const ObjectRecord& rec = app.m_pObjects[i];
        const Picture* pic = rec.pPicture ? app.GetPicture(rec.pPicture) : nullptr;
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
    if (!WriteAll(fp, app.m_pPlusObjects, sizeof(PlusObject) * static_cast<size_t>(m)))
        return FALSE;
    return fflush(fp) == 0 ? TRUE : FALSE;
}

BOOL CCorvinDoc::ReadData(FILE* fp)
{
    CCorvinApp& app = theApp;
    if (!fp)
        return FALSE;

    char header[11] = {};
    if (!ReadAll(fp, header, 10)) {
        ShowReadFailure();
        return FALSE;
    }
    if (header[0] != 'T' || header[1] != 'Q' || header[2] != 'Z') {
        ShowMessage(30019, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    const bool file64 = header[6] == '6' && header[7] == '4';
    if (file64 != static_cast<bool>(app.m_bBuild64)) {
        ShowMessage(30112, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    // The version reads as a decimal number with any leading zeros.
    int version = 0;
    for (int i = 3; i < 6 && header[i] >= '0' && header[i] <= '9'; ++i)
        version = version * 10 + (header[i] - '0');
    if (version != 1 && version != 2) {
        ShowMessage(30020, nullptr, "ver " + QString::fromLatin1(header + 3, 3) + "\n",
                    MB_ICONERROR);
        return FALSE;
    }

    DocHeader staged{};
    if (!ReadAll(fp, &staged, sizeof(staged))) {
        ShowReadFailure();
        return FALSE;
    }

    BYTE be[4];
    if (!ReadAll(fp, be, 4)) {
        ShowReadFailure();
        return FALSE;
    }
    const uint32_t n = FromBigEndian4(be);
    if (n > static_cast<uint32_t>(MAX_OBJECTS)) {
        ShowMessage(30043, nullptr, QString::asprintf("%u > %d\n", n, MAX_OBJECTS), MB_ICONERROR);
        return FALSE;
    }
    std::vector<ObjectRecord> objects(n);
    if (!ReadAll(fp, objects.data(), sizeof(ObjectRecord) * n)) {
        ShowReadFailure();
        return FALSE;
    }

    // Pictures are loaded into the application's table as they come; on any later
    // failure they are released again.
    std::vector<uint32_t> loaded;
    const auto fail = [&](auto&& report) {
        for (uint32_t h : loaded)
            app.m_pictures.Release(h);
        report();
        return FALSE;
    };
    for (ObjectRecord& rec : objects) {
        TerminateText(rec);
        if (rec.pPicture == 0)
            continue;
        rec.pPicture = 0;
        if (!ReadAll(fp, be, 4))
            return fail(ShowReadFailure);
        const uint32_t length = FromBigEndian4(be);
        const long long left = BytesLeft(fp);
        if ((left >= 0 && static_cast<long long>(length) > left) || length > 0x7FFFFFFFu)
            return fail(ShowReadFailure);
        QByteArray stream(static_cast<qsizetype>(length), Qt::Uninitialized);
        if (!ReadAll(fp, stream.data(), length))
            return fail(ShowReadFailure);
        // An undecodable picture leaves the object without one; the object stays.
        if (auto pic = Picture::FromStream(stream)) {
            rec.pPicture = app.m_pictures.Add(std::move(pic));
            loaded.push_back(rec.pPicture);
        }
    }

    if (!ReadAll(fp, be, 4))
        return fail(ShowReadFailure);
    const uint32_t m = FromBigEndian4(be);
    if (m > static_cast<uint32_t>(MAX_PLUS_OBJECTS)) {
        return fail([&] {
            ShowMessage(30043, nullptr,
                        QString::asprintf("%u > %d\n", m, MAX_PLUS_OBJECTS) + QString::fromUtf8("プラス"),
                        MB_ICONERROR);
        });
    }
    std::vector<PlusObject> plus(m);
    if (!ReadAll(fp, plus.data(), sizeof(PlusObject) * m))
        return fail(ShowReadFailure);
    for (PlusObject& p : plus)
        p.szName[sizeof(p.szName) - 1] = '\0';

    // Everything is read: now replace the document.
    if (!app.m_pObjects || !app.m_pObjectWork || !app.m_pPlusObjects) {
        if (!app.AllocDocumentArrays())
            return fail([] {});
    }
    app.ReleasePictures();
    if (n > 0)
        std::memcpy(app.m_pObjects, objects.data(), sizeof(ObjectRecord) * n);
    if (m > 0)
        std::memcpy(app.m_pPlusObjects, plus.data(), sizeof(PlusObject) * m);
    app.m_docHeader = staged;
    app.m_docHeader.nObjectCount = static_cast<int>(n);
    app.m_docHeader.nPlusObjectCount = static_cast<int>(m);
    return TRUE;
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

    FILE* fp = OpenNative(dlg.m_strUnpackedFile, "rb");
    if (!fp) {
        QFile::remove(dlg.m_strUnpackedFile);
        ShowMessage(30026, nullptr, path + "\n", MB_ICONERROR);
        return FALSE;
    }
    // ReadData replaces the tables only when it has read everything; a refused file
    // leaves the open document as it was.
    const BOOL read = ReadData(fp);
    std::fclose(fp);
    QFile::remove(dlg.m_strUnpackedFile);
    if (!read)
        return FALSE;

    ClearBeyondCounts();
    SetPathName(path);
    SetTitle(name);
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CCorvinDoc::OnSaveDocument(const QString& path)
{
    if (s_fnStoreScrollPosition)
        s_fnStoreScrollPosition();

    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return FALSE;
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);

    const QString work = GetWorkFolder(QString());
    if (work.isEmpty())
        return FALSE;
    // A name of this save's own, so that neither another editor's save nor a document
    // named like a work file can meet it.
    const QString dataFile = MakeTempName(work, true);
    FILE* fp = dataFile.isEmpty() ? nullptr : OpenNative(dataFile, "w+b");
    if (!fp) {
        if (!dataFile.isEmpty())
            QFile::remove(dataFile);
        ShowMessage(30026, nullptr, (dataFile.isEmpty() ? work + '/' + name : dataFile) + "\n",
                    MB_ICONERROR);
        return FALSE;
    }
    BOOL written = WriteData(fp);
    if (std::fclose(fp) != 0)
        written = FALSE;
    if (!written) {
        QFile::remove(dataFile);
        ShowMessage(30018, nullptr, dataFile + "\n", MB_ICONERROR);
        return FALSE;
    }

    if (QFileInfo::exists(path) && Profile::GetInt("SYS", "MakeBackup", 1) == 1) {
        const QString backup = BackupPathFor(path);
        if (backup.isEmpty() || !CopyWholeFile(path, backup)) {
            QFile::remove(dataFile);
            ShowMessage(30047, nullptr, QString(), MB_ICONERROR);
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
