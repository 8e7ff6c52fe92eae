// The image-processing dialog's own undo and redo of the work image: each step is an
// image file ("UNDO%02d." or "REDO%02d." followed by "jpeg" without a key colour, "png"
// with one) in a folder of the dialog's own, so that two dialogs open at once never
// write or delete each other's files. At most nine steps are kept in the two lists
// together; every live entry has a file no later snapshot overwrites.
#pragma once

#include "graphics/DibBuffer.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

class GazouSnapshots {
public:
    static constexpr int MAX_ENTRIES = 9;

    explicit GazouSnapshots(QString folder = {});
    void SetFolder(const QString& folder) { m_folder = folder; }

    enum class Step {
        Done,
        Nothing,    // the list was empty
        SaveFailed, // the current image could not be written: nothing moved
        LoadFailed, // the entry's file could not be read: the entry is dropped, the image kept
    };

    // Writes the work image as a new undo entry and empties the redo list; FALSE (nothing
    // changed) when it cannot be written.
    bool Push(const DibBuffer& work, COLORREF crKey);
    // Swaps the work image with the newest undo (redo) entry.
    Step Undo(DibBuffer& work, COLORREF crKey);
    Step Redo(DibBuffer& work, COLORREF crKey);

    int UndoCount() const { return static_cast<int>(m_undo.size()); }
    int RedoCount() const { return static_cast<int>(m_redo.size()); }
    const QStringList& UndoPaths() const { return m_undo; }
    const QStringList& RedoPaths() const { return m_redo; }
    // Deletes every file of both lists and empties them.
    void DeleteAll();

    // One snapshot file: the image as "jpeg" quality 100 without a key, as "png" whose
    // key-coloured pixels are transparent with one. Empty on failure.
    static QString WriteSnapshot(const QString& path, const DibBuffer& work, COLORREF crKey);
    // A snapshot read back as a work image drawn over the key colour; null on failure.
    static DibBuffer ReadSnapshot(const QString& path, COLORREF crKey);

private:
    Step Swap(QStringList& from, QStringList& to, const char* toPrefix, DibBuffer& work, COLORREF crKey);
    QString NewPath(const QStringList& live, const char* prefix, COLORREF crKey) const;

    QString m_folder;
    QStringList m_undo;
    QStringList m_redo;
};
