// The document's data for the whole run: the header block, the three record tables and
// the pictures their records refer to. The application object is the one instance; code
// below the application reaches it through Doc().
#pragma once

#include "document/Records.h"
#include "document/RunInstance.h"
#include "platform/Picture.h"

class CDocTables : public RunInstance<CDocTables> {
public:
    CDocTables() = default;
    ~CDocTables();

    // Allocates the three tables afresh, zero-filled. Message 30001 and FALSE when one
    // cannot be had (the later tables are left as they were). Counts are not touched.
    BOOL AllocDocumentArrays();
    // Releases every picture of the objects in use, each distinct handle once, and
    // clears the slots that held it.
    void ReleasePictures();
    // Frees the tables and the pictures.
    void FreeDocumentArrays();

    // The picture behind a record's slot; null when there is none.
    Picture* GetPicture(uint32_t handle) const { return m_pictures.Get(handle); }

    // The objects in use: the header's count taken into 0 .. MAX_OBJECTS, 0 while the
    // tables are not allocated (a damaged count never reads past the table).
    int ObjectCount() const;
    // The plus objects in use, taken into 0 .. MAX_PLUS_OBJECTS the same way.
    int PlusObjectCount() const;

    DocHeader m_docHeader{};
    ObjectRecord* m_pObjects = nullptr;
    ObjectWork* m_pObjectWork = nullptr;
    PlusObject* m_pPlusObjects = nullptr;
    PictureTable m_pictures;
};

// The document tables of this run (the application object's).
inline CDocTables& Doc()
{
    return CDocTables::Get();
}

// TRUE when n more objects fit into the table; otherwise message 30163.
BOOL CanAddObjects(int n);
