// The commands of the node and image popups: actual size, the transparent colour picked
// or cleared, the picture saved, a mask in front of an image, the image-processing
// dialog, translucency, square corners and the rotation circles. The record changes
// are edit/ImageCommands.h; saving and processing belong to the layers above the view,
// which hand them in as s_fnSaveImageObject and s_fnRunImageProcessing.
#include "view/CorvinView.h"

#include "document/DisplaySwitches.h"
#include "edit/ImageCommands.h"
#include "edit/Selection.h"
#include "graphics/PictureLoad.h"
#include "platform/MessageBox.h"
#include "view/ViewCommandIds.h"

bool CCorvinView::OnImageCommand(int nID)
{
    switch (nID) {
    case ID_VIEW_IMAGE_ACTUAL_SIZE: ImageActualSize(); return true;
    case ID_VIEW_PICK_TRANSPARENT: OnPickTransparentColor(); return true;
    case ID_VIEW_CLEAR_TRANSPARENT: ClearTransparentColor(); return true;
    case ID_VIEW_SAVE_IMAGE: OnSaveImage(); return true;
    case ID_VIEW_MASK_IN_FRONT: SetMaskInFront(); return true;
    case ID_VIEW_IMAGE_PROCESSING: OnImageProcessing(); return true;
    case ID_VIEW_TRANSLUCENT: ToggleTranslucency(); return true;
    case ID_VIEW_MAKE_RECTANGULAR: MakeRectangular(); return true;
    case ID_VIEW_ROTATION_CIRCLES: ToggleRotationCircles(); return true;
    default: return false;
    }
}

namespace {

// The picture of the main selection; null without one.
const Picture* MainPicture(const CDocTables& doc)
{
    return HasMainSelection(doc) ? doc.GetPicture(doc.m_pObjects[doc.m_docHeader.nMainSel].pPicture) : nullptr;
}

} // namespace

void CCorvinView::ImageActualSize()
{
    if (!HasMainSelection(Doc()) || TellUndecodedPicture(MainPicture(Doc()), this))
        return;
    PushUndo();
    const auto askGrow = [this] {
        return ShowMessage(30075, this, QString(), MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    ::ImageActualSize(Doc(), askGrow);
    UpdateScrollSizes();
    Redraw(TRUE);
}

void CCorvinView::OnPickTransparentColor()
{
    m_bPickColor = !m_bPickColor;
}

void CCorvinView::ClearTransparentColor()
{
    ClearTransparentColors(Doc());
    Redraw(TRUE);
}

void CCorvinView::OnSaveImage()
{
    const CDocTables& doc = Doc();
    if (!HasMainSelection(doc))
        return;
    const int n = doc.m_docHeader.nMainSel;
    const ObjectRecord& o = doc.m_pObjects[n];
    if (o.nKind == OBJ_NODE && doc.GetPicture(o.pPicture) && s_fnSaveImageObject)
        s_fnSaveImageObject(n);
}

void CCorvinView::SetMaskInFront()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    if (::SetMaskInFront(Doc(), *this, CurrentInsertTool()) < 0)
        return;
    Redraw(TRUE);
    UpdatePropertyPane(TRUE);
}

void CCorvinView::OnImageProcessing()
{
    const CDocTables& doc = Doc();
    if (!HasMainSelection(doc) || !s_fnRunImageProcessing)
        return;
    const int n = doc.m_docHeader.nMainSel;
    s_fnRunImageProcessing(n, doc.m_pObjects[n].crTransparent);
}

void CCorvinView::ToggleTranslucency()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    ::ToggleTranslucency(Doc());
    Redraw(TRUE);
}

void CCorvinView::MakeRectangular()
{
    if (!HasMainSelection(Doc()))
        return;
    PushUndo();
    ::MakeRectangular(Doc());
    Redraw(TRUE);
}

void CCorvinView::ToggleRotationCircles()
{
    BOOL& bShown = DisplaySwitches().m_bDspRound;
    bShown = !bShown;
    if (HasMainSelection(Doc()))
        Redraw(FALSE);
}
