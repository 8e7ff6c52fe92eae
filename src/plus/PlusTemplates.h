// The built-in plus-object templates: six series of compiled-in records, each record a
// three-character code, the name, a comma and the plus object's text form. A new document
// gets all of them, in series order, as its plus-object library; the library dialog's
// Import menu offers them again one by one or a series at a time.
#pragma once

#include "platform/WinTypes.h"

#include <QString>
#include <vector>

class QWidget;

// The six tables, series P, C, A, F, X, S; each ends with an empty entry.
extern const char* const g_strPlusTemplatesP[];
extern const char* const g_strPlusTemplatesC[];
extern const char* const g_strPlusTemplatesA[];
extern const char* const g_strPlusTemplatesF[];
extern const char* const g_strPlusTemplatesX[];
extern const char* const g_strPlusTemplatesS[];

constexpr int PLUS_SERIES_COUNT = 6;
// A series' Import menu has 30 items, so no series holds more.
constexpr int MAX_SERIES_TEMPLATES = 30;
// Series numbers of ImportBuiltIn at or above this select bulk mode (series + 10).
constexpr int PLUS_SERIES_BULK = 10;

// The table of series nSeries (0..5 in the order P, C, A, F, X, S); null outside.
const char* const* PlusTemplateTable(int nSeries);
// The number of templates of a series (its entries before the empty end entry).
int PlusTemplateCount(int nSeries);

// The library index a template has in a new document: its position in the templates
// taken series by series (P01 is 0, C01 28, A01 37, F01 51, X01 73, S01 77); -1 for a
// code that stands in no table.
int FindPlusCode(const QString& strCode);

// Appends the templates of all six series, in series order, to the document's library
// (Doc().m_pPlusObjects, Doc().m_docHeader.nPlusObjectCount); the new-document reset
// sets the count to 0 first. With 100 plus objects held, message 30104 and loading stops;
// a template the parser refuses stops it too (those already added stay). Returns the
// number appended.
int LoadBuiltInPlusObjects(QWidget* pOwner = nullptr);

// Appends template nEntry of series nSeries (0..5; nSeries + 10 is the same series in bulk
// mode) to the library. FALSE with message 30104 when 100 plus objects are held, and FALSE
// for an entry past the series' last template. The library dialog, outside bulk mode,
// then selects the new last plus object and refreshes itself.
BOOL ImportBuiltIn(QWidget* pOwner, int nSeries, int nEntry);

// Appends every template of a series, stopping at the first that fails (one message 30104
// when the library fills up). Returns the number appended; the dialog refreshes afterwards.
int ImportBuiltInAll(QWidget* pOwner, int nSeries);

// The Import button's popup menu: "ファイルからインポート(&F)", a separator, then one popup
// per series holding its bulk command, a separator and one item per template.
constexpr int PLUS_IMPORT_FILE_COMMAND = 567;

struct PlusImportItem {
    int nCommand;
    QString strText;
};

struct PlusImportSeries {
    QString strTitle;
    int nBulkCommand;
    QString strBulkText;
    std::vector<PlusImportItem> items;
};

QString PlusImportFileText();
std::vector<PlusImportSeries> BuildPlusImportMenu();

// A template command of the Import menu (1201.. P, 1501.. C, 1801.. A, 1401.. F,
// 1101.. X, 1301.. S, 30 each) as series and entry; false for any other command.
bool PlusTemplateCommand(int nID, int* pSeries, int* pEntry);
// The series of a bulk command of the Import menu; -1 for any other command.
int PlusSeriesOfBulkCommand(int nID);
