/*
 * Turns a colour picked on an image object into its stored transparent colour, first asking, where
 * the picture is big and many-coloured, whether to reduce it.
 */
#include "edit/TransparentColor.h"

#include "edit/ObjectPicture.h"
#include "graphics/PictureSave.h"
#include "platform/MessageBox.h"

namespace {

constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);

bool IsLargeManyColoured(const Picture* pPicture)
{
    COLORREF colors[256];
    int count = 0;
    BOOL overflow = FALSE;
    SIZE size{0, 0};
    if (!CountPictureColors(pPicture, colors, count, overflow, size))
        return false;
    // Both sides must exceed the limit: 391 x 391 asks, 390 x 1000 does not.
    return overflow && size.cx > PICK_QUESTION_SIZE && size.cy > PICK_QUESTION_SIZE;
}

} // namespace

BOOL PickTransparentColor(CDocTables& doc, int n, COLORREF c, const std::function<int()>& fnAsk,
                          const std::function<void(bool bBusy)>& fnBusy)
{
    if (n < 0 || n >= doc.ObjectCount())
        return FALSE;
    ObjectRecord& o = doc.m_pObjects[n];
    const Picture* pPicture = doc.GetPicture(o.pPicture);
    if (o.nKind != OBJ_NODE || !pPicture)
        return FALSE;
    bool reduced = false;
    if (o.crTransparent == NO_COLOR && IsLargeManyColoured(pPicture)) {
        // Without a callback the answer counts as Yes, so the picture is kept.
        const int answer = fnAsk ? fnAsk() : IDYES;
        if (answer == IDCANCEL)
            return FALSE;
        if (answer == IDNO) {
            if (fnBusy)
                fnBusy(true);
            reduced = ReduceToTransparentGif(doc, n, c) != FALSE;
            if (fnBusy)
                fnBusy(false);
        }
    }
    // A failed reduction also lands here, so a colour is still stored; the picture is looked up
    // again because the attempt came after pPicture was fetched.
    if (!reduced)
        FindNearestPictureColor(doc.GetPicture(o.pPicture), c);
    o.crTransparent = c;
    return TRUE;
}
