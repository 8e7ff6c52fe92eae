// The fill-kind rows and the two dialogs they open. A change entry ("グラデーション変更",
// "テクスチャ変更") edits the current fill; a new kind that needs a dialog stores nothing
// when the dialog is cancelled (the pane then shows the kind stored, as after every edit).
#include "document/CanvasHost.h"
#include "document/DocTables.h"
#include "platform/DialogChooser.h"
#include "platform/GridProperty.h"
#include "platform/WorkFiles.h"
#include "properties/PaneEdit.h"
#include "properties/PropertiesWnd.h"

#include <algorithm>

namespace {

// The fill a gradation edit addresses.
FillSpec& TargetFill(ObjectRecord& o, int nEdge, BOOL bPatternFill, BOOL bEdgeFill)
{
    // The pattern flag wins when both flags are set.
    if (bPatternFill)
        return o.fillPattern;
    // An edge number outside 0 to 3 falls to the nearest one: -1 addresses edge 0, 7 addresses
    // edge 3.
    if (bEdgeFill)
        return o.aEdge[std::clamp(nEdge, 0, 3)].fill;
    return o.fillFace;
}

QString FillName(const char* name)
{
    return QString::fromUtf8(name);
}

} // namespace

// Copies the stored gradation into a choice, lets the dialog edit that copy and writes it back
// only when accepted. A negative nObject means the view background. FALSE means that nothing was
// stored, be it for a missing folder, an object number too high or a cancelled dialog.
BOOL ChooseGradation(int nObject, int nEdge, BOOL bPatternFill, BOOL bEdgeFill)
{
    const QString folder = GetWorkFolder(QStringLiteral("Grade"));
    if (folder.isEmpty())
        return FALSE;
    CDocTables& doc = Doc();
    const bool bBackground = nObject < 0;
    if (!bBackground && nObject >= doc.ObjectCount())
        return FALSE;
    GradationChoice choice;
    choice.strFolder = folder + QLatin1Char('/');
    if (bBackground) {
        choice.nPattern = doc.m_docHeader.nBkGradePattern;
        std::copy(std::begin(doc.m_docHeader.crBkGrade), std::end(doc.m_docHeader.crBkGrade), choice.crGrade.begin());
        choice.bShowRotate = FALSE;
    } else {
        const FillSpec& fill = TargetFill(doc.m_pObjects[nObject], nEdge, bPatternFill, bEdgeFill);
        choice.nPattern = fill.nGradePattern;
        std::copy(std::begin(fill.crGrade), std::end(fill.crGrade), choice.crGrade.begin());
        choice.bShowRotate = TRUE;
        choice.bRotate = fill.bGradeRotate;
    }
    if (!ChooseGradationDialog(nullptr, choice))
        return FALSE;
    if (bBackground) {
        doc.m_docHeader.nBkGradePattern = choice.nPattern;
        std::copy(choice.crGrade.begin(), choice.crGrade.end(), std::begin(doc.m_docHeader.crBkGrade));
        // Only the background is redrawn from here; for an object's fill, EditFillKind reports the
        // edit through changed().
        Host().RedrawNow();
    } else {
        // Looked up again after the dialog, so no reference into m_pObjects has to stay valid
        // while it runs.
        FillSpec& fill = TargetFill(doc.m_pObjects[nObject], nEdge, bPatternFill, bEdgeFill);
        fill.nGradePattern = choice.nPattern;
        std::copy(choice.crGrade.begin(), choice.crGrade.end(), std::begin(fill.crGrade));
        fill.bGradeRotate = choice.bRotate;
    }
    return TRUE;
}

// Either pointer may be null: the dialog then starts from FILL_TEXTURE or an unset check, and that
// result is dropped. Both outputs stay untouched on cancel.
BOOL ChooseTexture(int* pnCode, int* pbCheck, BOOL bShowCheck, int nTarget, int nEdge)
{
    TextureChoice choice;
    choice.nCode = pnCode ? *pnCode : FILL_TEXTURE;
    choice.bCheck = pbCheck ? *pbCheck : 0;
    choice.bShowCheck = bShowCheck;
    choice.nTarget = nTarget;
    choice.nEdge = nEdge;
    if (!ChooseTextureDialog(nullptr, choice))
        return FALSE;
    if (pnCode)
        *pnCode = choice.nCode;
    if (pbCheck)
        *pbCheck = choice.bCheck;
    return TRUE;
}

void EditFillKind(PaneEdit& e, FillSpec& fill, const FillTarget& t)
{
    const QString text = e.row.GetValue().toString();
    // This writes to the fill found by object number and flags, not through the parameter fill.
    // Both must name the same fill, or the kind and its gradation would end up in different
    // places.
    const auto chooseGradation = [&] { return ChooseGradation(e.nObject, t.nEdge, t.bPatternFill, t.bEdgeFill) != FALSE; };
    const auto changed = [&] {
        // The hook runs when the new values are already in the fill, but before the change is
        // reported.
        if (t.fnBeforeCopy)
            t.fnBeforeCopy();
        e.Changed(t.nCode);
    };
    const auto chooseTexture = [&](int& nCode) {
        // The texture dialog's check shares bGradeRotate with the gradation; without
        // bTextureRotate the flag is neither shown nor changed.
        int nCheck = t.bTextureRotate ? fill.bGradeRotate : 0;
        if (!ChooseTexture(&nCode, &nCheck, t.bTextureRotate ? TRUE : FALSE, t.nTextureTarget, t.nTextureEdge))
            return false;
        if (t.bTextureRotate)
            fill.bGradeRotate = nCheck;
        return true;
    };

    if (text == FillName(FILL_NAME_GRADATION_CHANGE) || text == FillName(FILL_NAME_TEXTURE_CHANGE)) {
        const bool bGradation = text == FillName(FILL_NAME_GRADATION_CHANGE);
        // Starts from the stored kind, because the code picked in the texture dialog becomes the
        // fill kind itself.
        int nCode = fill.nFillKind;
        if (bGradation ? !chooseGradation() : !chooseTexture(nCode))
            return;
        if (!bGradation)
            fill.nFillKind = nCode;
        changed();
        return;
    }

    // Picking the kind already stored opens no dialog and reports no change.
    int nKind = FillKindOfName(text);
    if (nKind == fill.nFillKind)
        return;
    if (nKind == FILL_GRADATION) {
        if (!chooseGradation())
            return;
    } else {
        // A cancelled texture dialog leaves the fill as it was, its gradation number too.
        if (nKind == FILL_TEXTURE && !chooseTexture(nKind))
            return;
        // A fill of pattern 7 that turns into another kind loses that number here; its gradation
        // colours stay.
        fill.nGradePattern = -1;
    }
    // After the texture dialog nKind holds the code picked there, since chooseTexture takes it by
    // reference.
    fill.nFillKind = nKind;
    changed();
}
