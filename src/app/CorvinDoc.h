// The document: holds no data of its own. It reads document data into the
// application's tables and writes them out.
#pragma once

#include "app/Records.h"
#include "platform/DocumentBase.h"

#include <cstdio>

class CCorvinDoc : public CDocumentBase {
public:
    // Writes the document data of the application's current state.
    static BOOL WriteData(FILE* fp);
    // Reads document data. The application's header, tables and pictures change only
    // when the whole read succeeded; a refused or damaged file leaves them as they were.
    static BOOL ReadData(FILE* fp);

    // Framework entry points: new, open and save of the document file.
    BOOL OnNewDocument();
    BOOL OnOpenDocument(const QString& path);
    BOOL OnSaveDocument(const QString& path);

    // The header block of a new document (the reserved words are left as held).
    static void ApplyNewDocumentHeader(DocHeader& header);

    // The 10-byte text at the head of the document data this build writes.
    static constexpr const char* DATA_HEADER = "TQZ00132  ";
};
