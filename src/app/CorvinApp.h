// The one application object: owns every piece of document data for the whole run
// (the header block, the three record tables, the pictures), the current insert tool
// and the "SYS" display switches. Everything else reaches it through theApp.
#pragma once

#include "app/Records.h"
#include "platform/Picture.h"
#include "shapes/NodeSub.h"

#include <QString>

class CCorvinView;
class CPropertiesWnd;

class CCorvinApp {
public:
    CCorvinApp();
    ~CCorvinApp();
    CCorvinApp(const CCorvinApp&) = delete;
    CCorvinApp& operator=(const CCorvinApp&) = delete;

    // Allocates the three tables afresh, zero-filled. Message 30001 and FALSE when one
    // cannot be had (the later tables are left as they were). Counts are not touched.
    BOOL AllocDocumentArrays();
    // Releases every picture of the objects in use, each distinct handle once, and
    // clears the slots that held it.
    void ReleasePictures();
    // Frees the tables and the pictures (what the destructor does).
    void FreeDocumentArrays();

    // The picture behind a record's slot; null when there is none.
    Picture* GetPicture(uint32_t handle) const { return m_pictures.Get(handle); }

    CCorvinView* m_pView = nullptr;
    CPropertiesWnd* m_pPropertiesWnd = nullptr;

    CNodeSub m_nodeSub;

    DocHeader m_docHeader{};
    ObjectRecord* m_pObjects = nullptr;
    ObjectWork* m_pObjectWork = nullptr;
    PlusObject* m_pPlusObjects = nullptr;
    PictureTable m_pictures;
    QString m_strCabMember;

    int m_nInsertTool = 0;
    int m_nPlayAnime = 3;
    int m_nSpeedAnime = 0;
    BOOL m_bDspGuide = TRUE;
    BOOL m_bDspRound = TRUE;
    BOOL m_bLock = TRUE;
    BOOL m_bGridForward = FALSE;
    BOOL m_bOutMode = FALSE;
    BOOL m_bOutDraw = FALSE;

    BOOL m_b64BitOS = FALSE;
    BOOL m_bBuild64 = FALSE; // this build writes the 32-bit document layout
    int m_nAppLook = 216;
    BOOL m_bHiColorIcons = TRUE;
};

extern CCorvinApp theApp;
