// Placeholder entry points until the document-file work lands; removed then.
#include "app/CorvinApp.h"
#include "app/CorvinDoc.h"

BOOL CCorvinDoc::OnNewDocument()
{
    theApp.ReleasePictures();
    if (!theApp.AllocDocumentArrays())
        return FALSE;
    ApplyNewDocumentHeader(theApp.m_docHeader);
    SetModifiedFlag(false);
    return TRUE;
}

BOOL CCorvinDoc::OnOpenDocument(const QString&)
{
    return FALSE;
}

BOOL CCorvinDoc::OnSaveDocument(const QString&)
{
    return FALSE;
}
