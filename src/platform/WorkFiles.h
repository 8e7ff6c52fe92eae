// The work folder and the temporary files in it: undo snapshots, the unpacked and the
// packed document data, the clipboard exchange file.
//
// The machine's temporary folder is shared by every user on Linux, so the work folder is a
// folder of this user's own in it, created with mode 0700 and refused when it belongs to
// someone else, is no real folder, or others may write to it. The current directory is
// never changed.
#pragma once

#include "platform/WinTypes.h"

#include <QString>

#include <cstdio>
#include <sys/types.h>

// The work folder, QDir::tempPath() + "/Tessaline-<uid>", created on demand; when that
// cannot be used (no such private folder can be made, or a file cannot be written in it:
// a full disk), the same name in the user's cache folder. With strSub not empty, that
// folder inside it (created on demand too). No trailing "/". On failure message 30002,
// its detail naming each folder tried and the system's cause, and an empty string.
QString GetWorkFolder(const QString& strSub);

// A new, empty file of its own in the work folder, named "TQZ" + 12 hexadecimal digits +
// ".tmp"; the first 8 digits are this process's id, so that a running editor can tell its
// own snapshots from those of another one. Empty when no work folder or no name can be had.
QString GetTempDocName();

// A name of the same form in folder, ending in "." + extension (up to 5 letters or
// digits). With bCreate the file is made (empty, mode 0600) and the name is this
// process's alone; without, the name is one that does not exist. Empty when none can be
// had.
QString MakeTempName(const QString& folder, bool bCreate, const QString& extension = QStringLiteral("tmp"));

// A new file of this process's own in folder, named as MakeTempName names them, made by
// this call with the mode (less the process's umask) and open for reading and writing:
// never a file that was there, nor the target of a link someone placed under the name.
// The descriptor (closed by the caller), with the name in path; -1 with errno set and an
// empty path when none can be made.
int CreateTempFile(const QString& folder, mode_t mode, QString& path,
                   const QString& extension = QStringLiteral("tmp"));

// The clipboard exchange file: work folder + "/COPY.tmp". Empty when there is no work
// folder, or when bMustExist is set and the file does not exist.
QString GetCopyTempPath(BOOL bMustExist);

// What the main frame does with the work folder when it closes: deletes the clipboard
// exchange file and every file whose name begins with "TQZ" (any case) among the first 100
// entries of the folder's listing. A snapshot that a running editor of another process
// owns is kept; those of this process and of editors that have ended are deleted.
// bCopyInUse: another running editor's copy is on the clipboard, and the exchange file
// holds it: it is kept for that copy's paste. Failures to delete are ignored.
void RemoveLeftoverWorkFiles(bool bCopyInUse);

// What the editor does with the work folder when it starts: deletes the files whose name
// carries the id of a process that no longer runs (an editor killed during a save or
// ended by the system), however many entries the folder holds. Files of running
// editors, the clipboard exchange file and names of no editor's making are kept.
void RemoveOrphanWorkFiles();

// fopen on a path named in the file system's own encoding; null when it cannot be opened.
FILE* OpenNativeFile(const QString& path, const char* mode);
