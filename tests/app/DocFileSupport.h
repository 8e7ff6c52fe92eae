// Helpers of the document-file tests: a document filled with known content, its data
// bytes, cabinets built with any member name, and the independent `gcab` tool.
#pragma once

#include "DocumentTest.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Fills the application's tables: `objects` records (the first `pictures` of them image
// nodes with a picture of size x size pixels) and `plus` plus objects. Content depends
// only on the arguments.
void FillDocument(int objects, int plus, int pictures, int size = 8);

// What CCorvinDoc::WriteData writes for the current tables.
QByteArray CurrentDataBytes();

// The data bytes with every record's picture slot reduced to 0 or 1: the slot holds the
// picture's handle, which a document read back gets anew.
QByteArray WithoutPictureHandles(QByteArray data);

// Writes bytes to a file; true on success.
bool WriteFile(const QString& path, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);

// Packs bytes into a cabinet at cabinetPath with one member of the given name (any name:
// traversal names included), through our cabinet layer.
bool PackBytes(const QString& cabinetPath, const QString& memberName, const QByteArray& bytes);

// Runs the `gcab` command; exit code in *exitCode, standard output returned.
QByteArray RunGcab(const QStringList& args, int* exitCode);

// Every file below folder (recursively), as paths relative to it, sorted.
QStringList FilesBelow(const QString& folder);
