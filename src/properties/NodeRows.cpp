// The parts the node rows share (see NodeRows.h) and the dispatch's way into them.
#include "properties/NodeRows.h"

#include "document/DocTables.h"
#include "platform/GridProperty.h"
#include "platform/Sjis.h"

#include <algorithm>
#include <cstring>

namespace NodeRows {

int RowShapeType(const ObjectRecord& o)
{
    // The image type sits just below the clamp's lower bound, so it has to leave here; the clamp
    // would turn it into a rectangle.
    if (o.nShape == SHAPE_IMAGE || o.nShape >= SHAPE_PLUS_BASE)
        return o.nShape;
    return std::clamp(o.nShape, SHAPE_RECT, SHAPE_CONCAVE);
}

int ShownPlusObject(const ObjectRecord& o)
{
    if (o.nShape < SHAPE_PLUS_BASE)
        return -1;
    const int n = o.nShape - SHAPE_PLUS_BASE;
    // The test above keeps n from being negative, so only the upper end is checked: with 4 plus
    // objects, type 1003 gives index 3 and type 1004 gives -1.
    return n < Doc().PlusObjectCount() ? n : -1;
}

std::unique_ptr<CGridProperty> Number(const QString& strName, int nValue, int nMin, int nMax,
                                      const QString& strDescription)
{
    // A maximum below nMin is raised to nMin, so the row never gets a reversed range.
    return CGridProperty::MakeNumber(strName, nValue, nMin, std::max(nMin, nMax), strDescription);
}

std::unique_ptr<CGridProperty> IrregularList(const char* name, int nValue, const char* description)
{
    const QString none = QStringLiteral("不規則なし");
    auto row = CGridProperty::MakeList(QString::fromUtf8(name),
                                       nValue == 0 ? none : QStringLiteral("不規則%1").arg(nValue),
                                       QString::fromUtf8(description));
    row->AddOption(none);
    for (int k = 1; k <= 10; ++k)
        row->AddOption(QStringLiteral("不規則%1").arg(k));
    return row;
}

int IrregularValue(const QString& strText)
{
    // This text begins with the same prefix as the numbered entries and ends in no digit, so it
    // must be tested first or it would give -1.
    if (strText == QStringLiteral("不規則なし"))
        return 0;
    // The prefix test comes first so that back() is only reached for a text that has characters.
    if (!strText.startsWith(QStringLiteral("不規則")) || !strText.back().isDigit())
        return -1;
    const int nDigit = strText.back().digitValue();
    return nDigit == 0 ? 10 : nDigit;
}

QString PlusObjectName(int nPlus)
{
    // nPlus is not checked here; callers pass an index below the library's count.
    const PlusObject& plus = Doc().m_pPlusObjects[nPlus];
    // strnlen stops at the end of the array, so a name that fills it without a terminator is still
    // read within bounds.
    return Sjis::ToUnicode(plus.szName, static_cast<int>(strnlen(plus.szName, sizeof plus.szName)));
}

QStringList PlusObjectOptions()
{
    QStringList options;
    const int nCount = Doc().PlusObjectCount();
    options.reserve(nCount);
    // The padding to three digits is what PlusObjectNumber relies on: index 4 becomes "005 " and
    // the name, and its first three characters read back as 5.
    for (int i = 0; i < nCount; ++i)
        options << QStringLiteral("%1 ").arg(i + 1, 3, 10, QLatin1Char('0')) + PlusObjectName(i);
    return options;
}

int PlusObjectNumber(const QString& strText)
{
    bool bNumber = false;
    // toInt gives 0 for a text that is no number, so bNumber is needed to tell that from the entry
    // "000".
    const int m = strText.left(3).toInt(&bNumber);
    return bNumber && m >= 0 && m <= Doc().PlusObjectCount() ? m : -1;
}

bool Add(CGridProperty& group, std::unique_ptr<CGridProperty> row)
{
    return group.AddSubItem(std::move(row)) != nullptr;
}

namespace {

const NodeFieldEdit* FindFieldEdit(PaneRow row)
{
    // The returned pointer outlives the loop because the spans only view the files' static tables.
    for (std::span<const NodeFieldEdit> table :
         {KindFieldEdits(), ShapeFieldEdits(), MultiDrawFieldEdits(), ShadowFieldEdits()})
        for (const NodeFieldEdit& entry : table)
            if (entry.row == row)
                return &entry;
    return nullptr;
}

// The value a row of the kind gives, or false when it names none.
bool FieldValue(const PaneEdit& e, const NodeFieldEdit& f, int32_t& nValue)
{
    switch (f.kind) {
    case FieldKind::Clamped:
        nValue = e.ClampedNumber(f.nMin, f.nMax);
        return true;
    case FieldKind::Switch:
        nValue = e.row.GetValue().toBool() ? f.nMax : 0;
        return true;
    case FieldKind::Colour:
        // The 32 bits are kept as they are, so 0xFFFFFFFF is stored as -1.
        nValue = static_cast<int32_t>(e.row.GetValue().toUInt());
        return true;
    case FieldKind::Irregular:
        nValue = IrregularValue(e.row.GetValue().toString());
        return nValue >= 0;
    }
    return false;
}

// The edit function receives only the PaneEdit, so the table entry is looked up again from the
// row's name.
void EditNodeField(PaneEdit& e)
{
    const NodeFieldEdit* f = FindFieldEdit(FindRow(PaneGroup::Object, e.row.GetName()));
    int32_t nValue = 0;
    if (!f || !FieldValue(e, *f, nValue))
        return;
    // The table gives a byte offset and no type, so the four bytes are compared and written
    // through memcpy.
    char* field = reinterpret_cast<char*>(&e.Object()) + f->nOffset;
    int32_t nStored = 0;
    std::memcpy(&nStored, field, sizeof nStored);
    // An unchanged value ends here, before Changed is called for the selection.
    if (nStored == nValue)
        return;
    std::memcpy(field, &nValue, sizeof nValue);
    e.Changed(f->nCode, f->bOutline);
}

} // namespace

} // namespace NodeRows

RowEditFn FindNodeRowEdit(PaneGroup group, PaneRow row)
{
    if (group != PaneGroup::Object)
        return nullptr;
    // Rows with their own function are looked up before the plain field tables.
    if (RowEditFn fn = NodeRows::FindKindRowEdit(row))
        return fn;
    if (RowEditFn fn = NodeRows::FindMultiDrawRowEdit(row))
        return fn;
    return NodeRows::FindFieldEdit(row) ? &NodeRows::EditNodeField : nullptr;
}
