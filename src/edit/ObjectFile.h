// The clipboard object file ("COPY.tmp" in the work folder): the records of the copied
// objects and their pictures, which a paste appends to the document. Every window of the
// editor that shares the work folder can paste from it.
//
// Layout: the record count n (4 bytes, big-endian), the n records byte for byte in table
// order, then for each record whose picture slot is not zero its picture stream preceded
// by its big-endian length. The file has no header of its own; references to plus
// objects resolve against the library of the document that pastes.
#pragma once

#include "document/DocTables.h"

#include <QString>

// Writes the n selected objects (in table order) and their pictures to the file at path
// as one whole: a failed write leaves the file that was there. FALSE when n is no count
// of selected objects or the file cannot be written.
BOOL WriteObjectFileTo(const CDocTables& doc, int n, const QString& path);
// WriteObjectFileTo the work folder's object file; FALSE without a work folder.
BOOL WriteObjectFile(const CDocTables& doc, int n);

// Appends the records of the object file at path after the last object, each with the
// picture of its stream (one held already is shared, the others decoded; one that cannot
// be decoded keeps its stream and is told, message 30332), its texts cut to their fields
// and its work record cleared; the object count grows by their number,
// which is returned. 0, and the document as it was: no file, an empty one, too many
// objects for the table (message 30163), a file whose records or pictures do not fit in
// it (message 30045), or one larger than the editor writes for its records (their
// picture streams within the picture budget, each at most LARGEST_PICTURE_STREAM;
// message 30013). Only the records are read before the file's size is judged, and each
// stream only once its length is.
int ReadObjectFileFrom(CDocTables& doc, const QString& path);
// ReadObjectFileFrom the work folder's object file; 0 when it does not exist.
int ReadObjectFile(CDocTables& doc);
