/*
 * Allocates, counts and frees the document's record tables. Object records hold picture handles,
 * so the pictures are released before the table naming them is freed.
 */
#include "document/DocTables.h"

#include "platform/MessageBox.h"

#include <QString>
#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

// Zero-filled, so a table slot or padding byte never carries heap garbage into a file.
template <typename T>
bool Renew(T*& table, int count)
{
    // The old block goes first, so its contents are lost even when the new one cannot be had; the
    // pointer is then null.
    std::free(table);
    table = static_cast<T*>(std::calloc(static_cast<size_t>(count), sizeof(T)));
    return table != nullptr;
}
} // namespace

CDocTables::~CDocTables()
{
    FreeDocumentArrays();
}

BOOL CDocTables::AllocDocumentArrays()
{
    if (!Renew(m_pObjects, OBJECT_SLOTS) || !Renew(m_pObjectWork, OBJECT_SLOTS)
        || !Renew(m_pPlusObjects, PLUS_OBJECT_SLOTS)) {
        ShowMessage(30001, nullptr, QString(), MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

void CDocTables::ReleasePictures()
{
    if (!m_pObjects)
        return;
    const int count = std::clamp(m_docHeader.nObjectCount, 0, MAX_OBJECTS);
    std::set<uint32_t> released;
    for (int i = 0; i < count; ++i) {
        uint32_t& slot = m_pObjects[i].pPicture;
        if (slot == 0)
            continue;
        // Records may share a handle: with slots 7, 0, 7 the second insert fails, so 7 is released
        // once and both slots are cleared.
        if (released.insert(slot).second)
            m_pictures.Release(slot);
        slot = 0;
    }
}

void CDocTables::FreeDocumentArrays()
{
    ReleasePictures();
    m_pictures.Clear();
    std::free(m_pObjects);
    std::free(m_pObjectWork);
    std::free(m_pPlusObjects);
    // Null pointers let a later call, such as the destructor's, free nothing twice.
    m_pObjects = nullptr;
    m_pObjectWork = nullptr;
    m_pPlusObjects = nullptr;
}

int CDocTables::ObjectCount() const
{
    return m_pObjects && m_pObjectWork ? std::clamp(m_docHeader.nObjectCount, 0, MAX_OBJECTS) : 0;
}

int CDocTables::PlusObjectCount() const
{
    return m_pPlusObjects ? std::clamp(m_docHeader.nPlusObjectCount, 0, MAX_PLUS_OBJECTS) : 0;
}

BOOL CanAddObjects(int n)
{
    // With MAX_OBJECTS - 1 in use, n = 1 passes and n = 2 is refused.
    if (Doc().m_docHeader.nObjectCount + n - 1 < MAX_OBJECTS)
        return TRUE;
    ShowMessage(30163, nullptr, QString(), MB_ICONERROR);
    return FALSE;
}
