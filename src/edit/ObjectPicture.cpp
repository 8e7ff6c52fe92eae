/*
 * Swaps the picture in an object's slot, subject to the document's picture limits.
 * ReduceToTransparentGif makes its picture and passes it to ReplaceObjectPicture, which asks
 * AdmitPicture before it touches the slot or the picture table.
 */
#include "edit/ObjectPicture.h"

#include "document/DocumentPictures.h"
#include "graphics/GIFSub.h"
#include "platform/MessageBox.h"

BOOL AdmitPicture(const CDocTables& doc, const std::shared_ptr<Picture>& picture, int nReplaced,
                  const QString& strSource, const QString& strAdvice)
{
    const QString cause = PictureFitCause(doc, picture, nReplaced);
    if (cause.isEmpty())
        return TRUE;
    ShowMessage(30013, nullptr, strSource + "\n" + cause + "\n" + (strAdvice.isEmpty() ? QString() : strAdvice + "\n"),
                MB_ICONERROR);
    return FALSE;
}

QString ChangedPictureSource()
{
    return QString::fromUtf8("変更後の画像");
}

BOOL ReplaceObjectPicture(CDocTables& doc, int n, std::shared_ptr<Picture> picture, const QString& strSource)
{
    if (!AdmitPicture(doc, picture, n, strSource))
        return FALSE;
    ObjectRecord& o = doc.m_pObjects[n];
    const uint32_t old = o.pPicture;
    o.pPicture = doc.m_pictures.Add(std::move(picture));
    if (old == 0)
        return TRUE;
    // Another object may share the old picture (a copy): it keeps it.
    bool shared = false;
    // The slot of n already holds the new handle, so a match can only be another object; searching
    // before the assignment would find n itself and the old picture would never be released.
    for (int i = 0, count = doc.ObjectCount(); i < count && !shared; ++i)
        shared = doc.m_pObjects[i].pPicture == old;
    if (!shared)
        doc.m_pictures.Release(old);
    return TRUE;
}

BOOL ReduceToTransparentGif(CDocTables& doc, int n, COLORREF& c)
{
    std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[n].pPicture);
    CGIFSub gif;
    // The reduction moves this copy, and c receives it only after the replacement has succeeded.
    COLORREF reduced = c;
    if (!picture || !gif.MakeTransparentGif(picture, reduced) || !ReplaceObjectPicture(doc, n, std::move(picture)))
        return FALSE;
    c = reduced;
    return TRUE;
}
