/*
 * Supplies the compiled-in plus-object templates to a new document and to the Import menu, and
 * translates menu commands back into templates. kSeries ties each series to its table, title and
 * command numbers, and its order fixes the series numbers, the order of loading and the order of
 * the menu. SplitRecord cuts a record into name, count and digits, which AddPlusObjectFromText
 * parses and appends to the document's library. An entry without a comma, such as the empty end
 * entry, ends the walk through a table.
 */
#include "plus/PlusTemplates.h"

#include "document/DocTables.h"
#include "platform/MessageBox.h"
#include "plus/PlusText.h"

#include <cstring>

namespace {

struct SeriesInfo {
    const char* const* table;
    const char* title;
    int firstCommand;
    int bulkCommand;
};

// Each firstCommand opens a range of 30 numbers, one per entry. The ranges must not overlap,
// because PlusTemplateCommand takes the first one that fits.
const SeriesInfo kSeries[PLUS_SERIES_COUNT] = {
    {g_strPlusTemplatesP, "既定のオブジェクト(一般)(&C)", 1201, 568},
    {g_strPlusTemplatesC, "既定のオブジェクト(関係)(&R)", 1501, 722},
    {g_strPlusTemplatesA, "既定のオブジェクト(動物)(&A)", 1801, 723},
    {g_strPlusTemplatesF, "既定のオブジェクト(植物)(&P)", 1401, 570},
    {g_strPlusTemplatesX, "既定のオブジェクト(特殊)(&X)", 1101, 32832},
    {g_strPlusTemplatesS, "既定のオブジェクト(辺模様用)(&S)", 1301, 569},
};

// The mnemonics of the 30 items of a series popup; the letter F is left out.
const char* const kMnemonics[MAX_SERIES_TEMPLATES] = {
    "(&1)", "(&2)", "(&3)", "(&4)", "(&5)", "(&6)", "(&7)", "(&8)", "(&9)", "(&A)",
    "(&B)", "(&C)", "(&D)", "(&E)", "(&G)", "(&H)", "(&I)", "(&J)", "(&K)", "(&L)",
    "(&M)", "(&N)", "(&O)", "(&P)", "(&Q)", "(&R)", "(&S)", "(&T)", "(&U)", "(&V)",
};

// A template record cut into its parts: the name between the code and the comma, the
// point count of the first three digits and the digits after them.
struct TemplateRecord {
    QString name;
    int count = 0;
    QByteArray data;
};

// Cuts at the first comma, so a name cannot contain one. From "P01Star,012" and further digits
// come the name "Star", the count 12 and those further digits as data. Without a comma it returns
// false and leaves out untouched.
bool SplitRecord(const char* record, TemplateRecord& out)
{
    const char* comma = std::strchr(record, ',');
    if (!comma)
        return false;
    const QByteArray head(record, comma - record);
    out.name = QString::fromUtf8(head.mid(3));
    const QByteArray digits(comma + 1);
    out.count = digits.left(3).toInt();
    out.data = digits.mid(3);
    return true;
}

// The entry of a series, or null past its empty end entry.
const char* TemplateEntry(int nSeries, int nEntry)
{
    if (nSeries < 0 || nSeries >= PLUS_SERIES_COUNT || nEntry < 0 || nEntry >= MAX_SERIES_TEMPLATES)
        return nullptr;
    // Counting first keeps nEntry within the table. The index equal to the count is let through
    // and gives the empty end entry, which SplitRecord then refuses.
    const int count = PlusTemplateCount(nSeries);
    return nEntry <= count ? kSeries[nSeries].table[nEntry] : nullptr;
}

} // namespace

const char* const* PlusTemplateTable(int nSeries)
{
    if (nSeries < 0 || nSeries >= PLUS_SERIES_COUNT)
        return nullptr;
    return kSeries[nSeries].table;
}

int PlusTemplateCount(int nSeries)
{
    const char* const* table = PlusTemplateTable(nSeries);
    if (!table)
        return 0;
    int n = 0;
    // The limit is tested before the entry, so a table with all 30 places filled is not read
    // beyond them.
    while (n < MAX_SERIES_TEMPLATES && table[n][0] != '\0')
        ++n;
    return n;
}

int FindPlusCode(const QString& strCode)
{
    const QByteArray code = strCode.toUtf8();
    int index = 0;
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        const int count = PlusTemplateCount(s);
        // The index runs on across the series. It matches the library only while that still holds
        // the templates in the order LoadBuiltInPlusObjects appended them.
        for (int k = 0; k < count; ++k, ++index) {
            if (QByteArray(kSeries[s].table[k]).left(3) == code)
                return index;
        }
    }
    return -1;
}

int LoadBuiltInPlusObjects(QWidget* pOwner)
{
    int added = 0;
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        for (int k = 0; k < MAX_SERIES_TEMPLATES; ++k) {
            TemplateRecord record;
            // This break leaves only the inner loop, so the next series follows; the returns below
            // end the whole load.
            if (!SplitRecord(kSeries[s].table[k], record))
                break; // the empty end entry
            if (Doc().m_docHeader.nPlusObjectCount >= MAX_PLUS_OBJECTS) {
                ShowMessage(30104, pOwner, QString(), MB_ICONERROR);
                return added;
            }
            if (!AddPlusObjectFromText(pOwner, record.name, record.count, record.data))
                return added;
            ++added;
        }
    }
    return added;
}

BOOL ImportBuiltIn(QWidget* pOwner, int nSeries, int nEntry)
{
    // A full library is reported before the entry is looked at, so the message also comes for an
    // entry past the end.
    if (Doc().m_docHeader.nPlusObjectCount >= MAX_PLUS_OBJECTS) {
        ShowMessage(30104, pOwner, QString(), MB_ICONINFORMATION);
        return FALSE;
    }
    // Series 13 becomes 3, while 0 to 5 pass unchanged; a number still out of range is refused by
    // TemplateEntry.
    if (nSeries >= PLUS_SERIES_BULK)
        nSeries -= PLUS_SERIES_BULK;
    const char* entry = TemplateEntry(nSeries, nEntry);
    TemplateRecord record;
    if (!entry || !SplitRecord(entry, record))
        return FALSE;
    return AddPlusObjectFromText(pOwner, record.name, record.count, record.data);
}

int ImportBuiltInAll(QWidget* pOwner, int nSeries)
{
    int added = 0;
    for (int k = 0; k < MAX_SERIES_TEMPLATES; ++k) {
        // The usual end is the FALSE returned for the empty end entry, so the series length is not
        // needed here.
        if (!ImportBuiltIn(pOwner, nSeries + PLUS_SERIES_BULK, k))
            break;
        ++added;
    }
    return added;
}

QString PlusImportFileText()
{
    return QStringLiteral("ファイルからインポート(&F)");
}

std::vector<PlusImportSeries> BuildPlusImportMenu()
{
    std::vector<PlusImportSeries> menu;
    for (const SeriesInfo& info : kSeries) {
        PlusImportSeries series;
        series.strTitle = QString::fromUtf8(info.title);
        series.nBulkCommand = info.bulkCommand;
        series.strBulkText = QStringLiteral("一括インポート(&0)");
        // All 30 items first get their command and mnemonic; the second loop puts the names in
        // front and cuts the list at the end entry. Item k has the command firstCommand + k, which
        // PlusTemplateCommand reverses.
        for (int k = 0; k < MAX_SERIES_TEMPLATES; ++k)
            series.items.push_back({info.firstCommand + k, QString::fromLatin1(kMnemonics[k])});
        for (int k = 0; k < MAX_SERIES_TEMPLATES; ++k) {
            const char* entry = info.table[k];
            if (entry[0] == '\0') {
                series.items.resize(k); // no items past the last template
                break;
            }
            TemplateRecord record;
            if (!SplitRecord(entry, record))
                break; // a record without a comma leaves the rest as they are
            series.items[k].strText = record.name + series.items[k].strText;
        }
        menu.push_back(std::move(series));
    }
    return menu;
}

bool PlusTemplateCommand(int nID, int* pSeries, int* pEntry)
{
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s) {
        // For 1203 the first series gives entry 2. Either output pointer may be null when the
        // caller doesn't need that part.
        const int entry = nID - kSeries[s].firstCommand;
        if (entry >= 0 && entry < MAX_SERIES_TEMPLATES) {
            if (pSeries)
                *pSeries = s;
            if (pEntry)
                *pEntry = entry;
            return true;
        }
    }
    return false;
}

// The result can go straight to ImportBuiltInAll, which adds PLUS_SERIES_BULK itself.
int PlusSeriesOfBulkCommand(int nID)
{
    for (int s = 0; s < PLUS_SERIES_COUNT; ++s)
        if (kSeries[s].bulkCommand == nID)
            return s;
    return -1;
}
