// The document data: the unpacked contents of a document file (header text, header
// block, object records with their picture streams, plus objects).
#pragma once

#include "document/DocTables.h"
#include "platform/Cabinet.h"

#include <QString>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <string>

// The 10-byte text at the head of the document data this build writes.
constexpr const char* DOCUMENT_DATA_HEADER = "TQZ00132  ";

// Writes the document data of the tables; bBuild64 marks the 64-bit layout in the header
// text. Without bPictureStreams every picture slot is written empty and no stream
// follows: an undo snapshot keeps its pictures in memory instead. FALSE when the tables
// are missing or a write fails.
BOOL WriteDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, BOOL bPictureStreams = TRUE);

// Why document data was refused, for a reader that tells it in its own words (an undo
// snapshot is the editor's own file, not a document of the user).
struct DataRefusal {
    enum Kind {
        CutShort,   // the data ends before what it declares
        ReadError,  // the system failed to read it (nError)
        Damaged,    // no document data of this build's layout and version, or a count
                    // beyond the tables
        OverBudget, // its pictures would pass the document's picture budget, or a picture
                    // stream is longer than any the editor writes (strCause)
        OutOfMemory, // memory for what it holds could not be had
    };
    Kind kind;
    int nError = 0;
    QString strCause;
};
using DataRefusalReport = std::function<void(const DataRefusal&)>;

// Reads document data into the tables. The header, tables and pictures change only when
// the whole read succeeded; a refused or damaged file leaves them as they were (with its
// message, or told to report instead). Pictures that would pass the document's picture
// budget refuse the whole file, with what the whole document would need; strSource names
// it in that message. What each picture takes is counted before memory is taken for it,
// so that a refused file never holds more than the budget. Memory that cannot be had
// refuses the file too (message 30001), never ends the process.
BOOL ReadDocumentData(CDocTables& doc, FILE* fp, BOOL bBuild64, const QString& strSource = QString(),
                      const DataRefusalReport& report = {});

// The cause of a picture stream longer than any the editor writes, in numbers.
QString StreamTooLongCause(qint64 nLength);

// What the picture streams of nPictures records may take at most, with their lengths:
// each stream at the longest the editor writes, and all of them within the picture budget
// in force, which every stream the editor keeps counts against.
uint64_t LargestPictureData(uint32_t nPictures);

// What a cabinet member holding document data may declare at most, told by its first
// DOCUMENT_DATA_HEAD bytes (fewer when it is shorter): its records as the head shows them
// and their picture streams (LargestPictureData). Data the reader refuses by its head (no
// document data, more objects than the table holds) may be no longer than the data of an
// empty document.
constexpr size_t DOCUMENT_DATA_HEAD = 10 + sizeof(DocHeader) + 4 + MAX_OBJECTS * sizeof(ObjectRecord);
uint64_t LargestDocumentData(const std::string& head);
// The bound a document file's member is unpacked under: LargestDocumentData of its head.
Cabinet::HeadBound DocumentDataBound();

// After document data has been read into the tables: the slots beyond its counts and
// every work record are cleared, as in freshly allocated tables, so that nothing of the
// document shown before (selection flags, outlines, text layouts) carries over.
void ClearBeyondCounts(CDocTables& doc);

// The record's text and font name ended inside their fields, whatever a file held there.
void TerminateText(ObjectRecord& r);
