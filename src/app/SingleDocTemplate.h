// The single-document template: the one document, the one frame, and what the
// editor does around them for every document command: the question before unsaved
// changes are dropped, the file dialogs, the path and title after an open or a save,
// and the recent-file entries.
#pragma once

#include "app/CorvinDoc.h"

#include <QPointer>
#include <QString>

class CMainFrame;

class CSingleDocTemplate {
public:
    // The fields of the template string: window title, document type name, file filter
    // name, extension and the desktop's type identifier.
    static constexpr const char* WINDOW_TITLE = "Tessaline";
    static constexpr const char* DOC_TYPE_NAME = "Corvin";
    static constexpr const char* FILTER_NAME = "Tessaline Files (*.tqz)";
    static constexpr const char* FILTER_EXT = ".tqz";
    static constexpr const char* FILE_TYPE_ID = "Tessaline.Document";
    // The title of a document that has no file yet.
    static constexpr const char* UNTITLED = "無題";

    CSingleDocTemplate();
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    CCorvinDoc* GetDocument() { return &m_doc; }
    CMainFrame* GetFrame() const { return m_pFrame; }

    // Opens path in the frame, or makes a new document when path is empty; the frame is
    // created on first use (and destroyed again when that first document fails). The
    // document already open is not read again. FALSE when the document could not be
    // made or read (the current one stays), or the user cancelled at the question about
    // unsaved changes (LastOpenCancelled then tells).
    BOOL OpenDocumentFile(const QString& path);
    bool LastOpenCancelled() const { return m_bLastOpenCancelled; }

    // With unsaved changes asks (message 30113, Yes/No/Cancel) and saves on Yes. FALSE
    // when the user cancelled or the save failed.
    BOOL SaveModified();
    // Save: to the document's path, or through Save As when it has none.
    BOOL DoFileSave();
    // Saves to path, asking for a name when path is empty; with bReplace the document
    // takes the new path and title.
    BOOL DoSave(const QString& path, BOOL bReplace = TRUE);

    // The file dialogs; an empty result means cancelled.
    QString PromptOpenFileName() const;
    QString PromptSaveFileName(const QString& suggested) const;

    // The document takes the path (and its file name as title); optionally the path
    // becomes the first recent file.
    void SetPathName(const QString& path, BOOL bAddToMRU = TRUE);
    void SetDefaultTitle();
    // "title - Tessaline" in the frame's caption.
    void UpdateFrameTitle();

    // Closes and deletes the frame (it stores its settings on the way).
    void DestroyFrame();
    // Lets go of the frame without closing or deleting it (the process is ending and
    // its windows are gone); returns it, null when there was none.
    CMainFrame* AbandonFrame();

private:
    BOOL CreateFrame();
    QString FileFilter() const;

    CCorvinDoc m_doc;
    QPointer<CMainFrame> m_pFrame;
    bool m_bLastOpenCancelled = false;
};
