// Undo and redo by whole-document snapshots. Before a change the whole document data
// (header block, object records, plus objects) is written into a new file of the work
// folder, in the format of a document file's data; an undo or redo step writes the
// current state into another such file and reads the snapshot back. The paths are kept
// in two lists, undo and redo. The records' pictures stay in memory with the file that
// names them instead of being written into it: a picture never changes, so a snapshot
// of a document with large pictures costs no more than one without.
//
// A file belongs to the list entry that names it and is deleted when the entry goes
// (pushed out as the oldest, the redo list emptied by a change, the snapshot restored,
// the lists emptied for a new or opened document).
//
// The document is never lost on the way: the tables change only once a snapshot has been
// read completely, and a step whose current state cannot be written is not made.
#pragma once

#include "document/DocTables.h"

#include <QString>

#include <array>

// The view's two snapshot lists, oldest entry first. The view derives from it, so the
// members keep these names.
struct UndoLists {
    // Steps that can be undone and redone together; one more entry is used only for a
    // moment while a list is being trimmed.
    static constexpr int MAX_STEPS = 9;

    std::array<QString, MAX_STEPS + 1> m_astrUndo;
    int m_nUndoCount = 0;
    std::array<QString, MAX_STEPS + 1> m_astrRedo;
    int m_nRedoCount = 0;
    // A failed snapshot before an edit is reported once, until a snapshot succeeds again.
    BOOL m_bSnapshotFailureShown = FALSE;
};

// Writes the document data into the file at path ("w+b": what it held is discarded),
// its pictures kept with the path. FALSE when the file cannot be opened, a write fails or
// it cannot be closed.
BOOL WriteSnapshotFile(CDocTables& doc, const QString& path);

// A new snapshot of the document in a file of its own in the work folder: its path, or
// empty when no name could be had or the file could not be written (the file made for
// it is deleted again). pstrTried, when given, receives the name that was tried.
QString TakeSnapshot(CDocTables& doc, QString* pstrTried = nullptr);

// Reads the snapshot at path into the tables. They change only when the whole file has
// been read; otherwise FALSE, after a message that the step (undo when bUndo, else redo)
// could not be made, naming the file and the cause: 30045 when it cannot be opened or
// read (the system's error) or is damaged, 30013 when its pictures are over the
// document's picture budget.
BOOL ReadSnapshotFile(CDocTables& doc, const QString& path, BOOL bUndo = TRUE);

// The snapshot before a change: pushed on the undo list (the oldest entry beyond
// MAX_STEPS deleted), and the redo list emptied. When it cannot be taken the lists stay
// as they are and message 30018 is shown, once until a snapshot succeeds again; the
// change goes ahead all the same. FALSE then.
BOOL PushSnapshot(UndoLists& lists, CDocTables& doc);

// The same in two steps, for a change that may still be refused once tried: the snapshot
// is taken first (empty, after the message of PushSnapshot, when it cannot be), then
// pushed when the change was made or its file deleted when nothing changed, so that a
// refused change leaves both lists as they were.
QString TakeSnapshotBeforeChange(UndoLists& lists, CDocTables& doc);
void PushTakenSnapshot(UndoLists& lists, const QString& path);
void DropTakenSnapshot(const QString& path);

// What one undo or redo step did.
enum class UndoStep {
    None,     // the list was empty
    Refused,  // the current state could not be written (message 30018): nothing changed
    Dropped,  // the snapshot was missing or refused (its message): the document stays,
              // the entry and its file are gone
    Restored, // the document is the snapshot's; nothing is selected
};

// One step back (bUndo) or forward: the current state goes into a new file at the end of
// the other list, the newest entry of this list is read and its file deleted. After a
// restore every work record is cleared as after opening a document, nothing is selected
// and every node outline and arc path is computed again.
UndoStep RestoreSnapshot(UndoLists& lists, CDocTables& doc, BOOL bUndo);

// Empties both lists and deletes their files (a new or opened document, the view going).
void ClearUndoLists(UndoLists& lists);
