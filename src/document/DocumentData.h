// The document data: the unpacked contents of a document file (header text, header
// block, object records with their picture streams, plus objects).
#pragma once

#include "document/DocTables.h"

#include <QString>
#include <cstdio>

// The 10-byte text at the head of the document data this build writes.
constexpr const char* DOCUMENT_DATA_HEADER = "TQZ00132  ";

// Writes the document data of the tables; bBuild64 marks the 64-bit layout in the header
// text. FALSE when the tables are missing or a write fails.
BOOL WriteDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64);

// Reads document data into the tables. The header, tables and pictures change only when
// the whole read succeeded; a refused or damaged file leaves them as they were (with its
// message). Pictures that would pass the document's picture budget refuse the whole file;
// strSource names it in that message.
BOOL ReadDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, const QString& strSource = QString());

// After document data has been read into the tables: the slots beyond its counts and
// every work record are cleared, as in freshly allocated tables, so that nothing of the
// document shown before (selection flags, outlines, text layouts) carries over.
void ClearBeyondCounts(CDocTables& doc);

// The record's text and font name ended inside their fields, whatever a file held there.
void TerminateText(ObjectRecord& r);
