// The document: holds no data of its own. It reads document data into the
// application's tables and writes them out.
#pragma once

#include "document/DocumentData.h"
#include "platform/DocumentBase.h"

#include <QString>
#include <cstdio>
#include <functional>

class CCorvinDoc : public CDocumentBase {
public:
    // Writes the document data of the application's current state.
    static BOOL WriteData(FILE* fp);
    // Reads document data. The application's header, tables and pictures change only
    // when the whole read succeeded; a refused or damaged file leaves them as they were.
    static BOOL ReadData(FILE* fp, const QString& strSource = QString());

    // A new document, without needing a window: path and title cleared, not modified;
    // every picture released, the three tables renewed, the header's defaults with both
    // counts 0; the built-in plus objects loaded; then s_fnResetView. FALSE only when the tables cannot be had (message 30001).
    BOOL OnNewDocument();
    // Opens a document file (a cabinet whose one member is the document data). The
    // document that is open stays as it was (tables, pictures, path, title, modified flag)
    // unless the new one is read completely; on success path and title become the file's
    // and the document is not modified. A path not ending in "TQZ" (any case) is refused
    // without a message; the other refusals show their message.
    BOOL OnOpenDocument(const QString& path);
    // Saves the document as a cabinet at path, after a backup copy of the file already
    // there ("SYS" "MakeBackup"). The file at path is replaced only by a complete new one;
    // a failed save leaves it as it was and the document modified. On success "Last"
    // "FilePath" is written, path and title become the file's and the document is not
    // modified.
    BOOL OnSaveDocument(const QString& path);

    // The name of the backup copy of the document file at path: the part of the file name
    // from its last "." on replaced by "(back).TQZ" (a "." in a folder name does not
    // count). Empty when the file name has no ".".
    static QString BackupPathFor(const QString& path);

    // Hooks for what the canvas view adds once it exists, set by the main frame when it
    // makes the view (ConnectCanvasView); each may be left empty.
    // s_fnResetView: called last by OnNewDocument, after the tables and header are reset:
    //   the view's own part of the reset (scroll sizes from the canvas size and zoom) and
    //   the loading of the built-in plus-object templates into the plus-object table.
    // s_fnStoreScrollPosition: called first by OnSaveDocument: stores the view's scroll
    //   position into DocHeader::xScroll and DocHeader::yScroll.
    // s_fnCommitEdits: called before the document is saved or asked about: a text typed
    //   into the canvas but not yet stored goes into its object first. false when the user
    //   chose to go back to that text: the save, or what asked, does not go on.
    static inline std::function<void()> s_fnResetView;
    static inline std::function<bool()> s_fnCommitEdits;
    static inline std::function<void()> s_fnStoreScrollPosition;

    // The header block of a new document, as SetNewDocumentHeader sets it.
    static void ApplyNewDocumentHeader(DocHeader& header);

    // The 10-byte text at the head of the document data this build writes.
    static constexpr const char* DATA_HEADER = DOCUMENT_DATA_HEADER;
};
