/*
 * Keeps the recent paths in m_entries and mirrors each change to numbered settings keys, so that
 * the keys follow the order of the list.
 */
#include "app/RecentFileList.h"

#include "platform/Profile.h"

#include <QFileInfo>

namespace {

QString EntryKey(int n)
{
    return QStringLiteral("File%1").arg(n + 1);
}

// Two spellings of one file (relative parts, "..") name the same entry.
QString Normalised(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

void CRecentFileList::ReadList()
{
    m_entries.clear();
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        const QString path = Profile::GetString(SECTION, EntryKey(i));
        // Gaps close up: with File2 empty, File1 and File3 are read as entries 0 and 1.
        if (path.isEmpty() || m_entries.contains(path))
            continue;
        m_entries.append(path);
    }
}

void CRecentFileList::WriteList() const
{
    for (int i = 0; i < MAX_ENTRIES; ++i) {
        // With three entries, File4 is blanked if it exists but not created just to be empty.
        if (i < Count())
            Profile::WriteString(SECTION, EntryKey(i), m_entries[i]);
        else if (Profile::Contains(SECTION, EntryKey(i)))
            Profile::WriteString(SECTION, EntryKey(i), QString());
    }
    Profile::Sync();
}

void CRecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString entry = Normalised(path);
    // The old entry goes before the new one is put first, so reopening a known file pushes nothing
    // off a full list.
    m_entries.removeAll(entry);
    m_entries.prepend(entry);
    while (Count() > MAX_ENTRIES)
        m_entries.removeLast();
    WriteList();
}

void CRecentFileList::Remove(int n)
{
    if (n < 0 || n >= Count())
        return;
    m_entries.removeAt(n);
    WriteList();
}

void CRecentFileList::RemoveAll()
{
    m_entries.clear();
    WriteList();
}

QString CRecentFileList::operator[](int n) const
{
    return n >= 0 && n < Count() ? m_entries[n] : QString();
}
