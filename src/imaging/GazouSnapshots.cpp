/*
 * Keeps undo and redo steps of the work image as files, with two path lists whose last entries are
 * the newest. Push saves the current image and drops the redo branch; Undo and Redo both run
 * through Swap, which exchanges the work image with the newest entry of one list and files the
 * current one in the other. Push must come before the image is changed, since Undo brings back
 * what was pushed.
 */
#include "imaging/GazouSnapshots.h"

#include "graphics/FileBytes.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "imaging/GazouImages.h"
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>

GazouSnapshots::GazouSnapshots(QString folder)
    : m_folder(std::move(folder))
{
}

QString GazouSnapshots::NewPath(const QStringList& live, const char* prefix, COLORREF crKey) const
{
    const QString extension = crKey == CLR_NONE_VALUE ? QStringLiteral("jpeg") : QStringLiteral("png");
    for (int n = 0; n < 100; ++n) {
        // The stem ends with the dot, so a live "UNDO03.png" also blocks "UNDO03.jpeg", and a
        // number is never shared by two entries.
        const QString stem = m_folder + QStringLiteral("/%1%2.").arg(QLatin1String(prefix)).arg(n, 2, 10, QLatin1Char('0'));
        bool used = false;
        for (const QString& path : live)
            used = used || path.startsWith(stem);
        if (!used)
            return stem + extension;
    }
    return {};
}

QString GazouSnapshots::WriteSnapshot(const QString& path, const DibBuffer& work, COLORREF crKey)
{
    if (path.isEmpty())
        return {};
    const QImage image = DibToImage(work);
    if (image.isNull())
        return {};
    // JPEG has no alpha channel, so a work image with a key colour needs PNG.
    const BOOL written = crKey == CLR_NONE_VALUE
                             ? SaveBitmapAsImage(path, image, image.width(), image.height(), QStringLiteral("jpeg"), 100, FALSE)
                             : SaveAlphaImage(path, image, image.width(), image.height(), QStringLiteral("png"), crKey, FALSE);
    return written && QFileInfo::exists(path) ? path : QString();
}

DibBuffer GazouSnapshots::ReadSnapshot(const QString& path, COLORREF crKey)
{
    // A snapshot taken with a key colour is the dialog's own PNG, its key-coloured pixels
    // of alpha 0 and all others opaque. The picture loader would take a key of its own from
    // such a file (white, for one that names none) and turn those pixels into it: laid
    // on the dialog's key as it stands, the file gives back the pixels it was written from.
    if (GetImageFormat(path) == QLatin1String("png")) {
        QByteArray bytes;
        if (ReadFileBytes(path, bytes) != FileReadResult::Ok)
            return {};
        return RenderWorkImage(DecodeLimitedImage(bytes, "png"), crKey);
    }
    int width = 0, height = 0;
    COLORREF reported = crKey; // the loader's key is not the dialog's
    const PicturePtr picture = LoadImageFile(path, GetImageFormat(path), width, height, reported);
    if (!picture)
        return {};
    return RenderWorkImage(picture.get(), crKey);
}

bool GazouSnapshots::Push(const DibBuffer& work, COLORREF crKey)
{
    // With an empty folder the path would start at the root directory.
    if (m_folder.isEmpty())
        return false;
    const QString path = WriteSnapshot(NewPath(m_undo, "UNDO", crKey), work, crKey);
    if (path.isEmpty())
        return false;
    // The redo files go only after the new snapshot is written, so a failed write leaves both
    // lists intact.
    for (const QString& redo : m_redo)
        QFile::remove(redo);
    m_redo.clear();
    m_undo.append(path);
    while (m_undo.size() > MAX_ENTRIES)
        QFile::remove(m_undo.takeFirst());
    return true;
}

GazouSnapshots::Step GazouSnapshots::Swap(QStringList& from, QStringList& to, const char* toPrefix, DibBuffer& work,
                                          COLORREF crKey)
{
    if (from.isEmpty())
        return Step::Nothing;
    // A copy, because removeLast destroys the list's own string while the path is still needed.
    const QString entry = from.last();
    const DibBuffer restored = ReadSnapshot(entry, crKey);
    if (restored.IsNull()) {
        from.removeLast();
        QFile::remove(entry);
        return Step::LoadFailed;
    }
    // The current image is saved before the entry is removed, so a failure here loses nothing.
    // With undo A, B and work image C, Undo leaves undo A, redo C and work image B.
    const QString saved = WriteSnapshot(NewPath(to, toPrefix, crKey), work, crKey);
    if (saved.isEmpty())
        return Step::SaveFailed;
    from.removeLast();
    QFile::remove(entry);
    to.append(saved);
    work = restored;
    return Step::Done;
}

GazouSnapshots::Step GazouSnapshots::Undo(DibBuffer& work, COLORREF crKey)
{
    return Swap(m_undo, m_redo, "REDO", work, crKey);
}

GazouSnapshots::Step GazouSnapshots::Redo(DibBuffer& work, COLORREF crKey)
{
    return Swap(m_redo, m_undo, "UNDO", work, crKey);
}

// The class has no destructor to do this, so the files stay on disk until this is called.
void GazouSnapshots::DeleteAll()
{
    for (const QString& path : m_undo)
        QFile::remove(path);
    for (const QString& path : m_redo)
        QFile::remove(path);
    m_undo.clear();
    m_redo.clear();
}
