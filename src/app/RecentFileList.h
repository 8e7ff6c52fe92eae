// The recent-file list: up to 16 document paths, newest first, kept in the settings
// section "Recent File List" as "File1" .. "File16". Every change is written at once,
// so the list survives however the program ends.
#pragma once

#include <QString>
#include <QStringList>

class CRecentFileList {
public:
    static constexpr int MAX_ENTRIES = 16;

    // Reads the list from the settings (empty and duplicate entries are skipped).
    void ReadList();
    // Writes the list; slots beyond its end are emptied.
    void WriteList() const;

    // Puts the path first; an entry for the same file moves up instead of repeating.
    void Add(const QString& path);
    // Removes entry n (0-based); an index outside the list is ignored.
    void Remove(int n);
    void RemoveAll();

    int GetSize() const { return MAX_ENTRIES; }
    int Count() const { return static_cast<int>(m_entries.size()); }
    // Entry n, empty where the list has none.
    QString operator[](int n) const;

    static constexpr const char* SECTION = "Recent File List";

private:
    QStringList m_entries;
};
