// The node dialog's picture part: the picture's sizes shown, actual size, the picture's
// proportions, re-encoding at the node's size, reduction to 256 colours, and the one-step
// undo of the picture changes through a work file.
#include "view/NodeDlg.h"

#include "document/DocTables.h"
#include "edit/NodeProperties.h"
#include "edit/ObjectPicture.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "platform/BuddySpinBox.h"
#include "platform/MessageBox.h"
#include "platform/TextFormat.h"
#include "platform/WaitCursor.h"
#include "platform/WorkFiles.h"

#include <QApplication>
#include <QLabel>
#include <QRadioButton>

namespace {

constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);
// The undo buttons of the three picture changes; they all restore the one undo file.
constexpr int kUndoItems[] = {1018, 1017, 1024};

ObjectRecord& Node(int n)
{
    return Doc().m_pObjects[n];
}

} // namespace

void CNodeDlg::UpdateImageInfo()
{
    const ObjectRecord& o = Node(m_nIndex);
    const Picture* pPicture = Doc().GetPicture(o.pPicture);
    if (!pPicture) {
        for (int nID : {1006, 1003, 1040})
            EnableItem(nID, false);
        return;
    }
    const int w = m_spinWidth->TypedValue();
    const int h = m_spinHeight->TypedValue();
    GetPictureSizePixels(pPicture, m_nPictureWidth, m_nPictureHeight);
    SetItemText(330, QStringLiteral("%1 %").arg(SizePercent(w, m_nPictureWidth)));
    SetItemText(1009, QStringLiteral("%1 %").arg(SizePercent(h, m_nPictureHeight)));
    EnableSizeButtons();
    ShowStreamSize();
}

void CNodeDlg::ShowStreamSize()
{
    SetItemText(404, QStringLiteral("%1 × %2").arg(m_nPictureWidth).arg(m_nPictureHeight));
    const long long nBytes = SavePictureToGlobal(Doc().GetPicture(Node(m_nIndex).pPicture));
    SetItemText(405, FormatThousands(QString::number(nBytes)) + QStringLiteral("byte"));
}

void CNodeDlg::ShowKeyColor()
{
    const COLORREF cr = Node(m_nIndex).crTransparent;
    SetItemText(332, cr == NO_COLOR ? QStringLiteral("設定なし")
                                    : QStringLiteral("RGB(%1, %2, %3)")
                                          .arg(GetRValue(cr))
                                          .arg(GetGValue(cr))
                                          .arg(GetBValue(cr)));
}

void CNodeDlg::OnActualSize()
{
    if (!m_bHasPicture || TellUndecodedPicture(Doc().GetPicture(Node(m_nIndex).pPicture), this)
        || m_nPictureWidth <= 0 || m_nPictureHeight <= 0)
        return;
    int w = 0;
    int h = 0;
    SetNodeToPictureSize(Doc(), m_nIndex, m_nPictureWidth, m_nPictureHeight, w, h);
    ShowNodeSize(w, h);
    NodeChanged();
    UpdateImageInfo();
}

void CNodeDlg::OnSameAspect()
{
    if (!m_bHasPicture)
        return;
    int W = 0;
    int H = 0;
    if (!CalcAspectSize(Doc(), Node(m_nIndex), m_nPictureWidth, m_nPictureHeight, m_radioWidthBase->isChecked(), W,
                        H))
        return;
    SetNodeSize(Doc(), m_nIndex, W, H);
    ShowNodeSize(W, H);
    NodeChanged();
    EnableItem(1003, false);
    update();
}

void CNodeDlg::OnFitToNode()
{
    if (!m_bHasPicture || TellUndecodedPicture(Doc().GetPicture(Node(m_nIndex).pPicture), this))
        return;
    SaveUndoPicture(1018);
    const ObjectRecord& o = Node(m_nIndex);
    int W = 0;
    int H = 0;
    if (!CalcAspectSize(Doc(), o, m_nPictureWidth, m_nPictureHeight, m_radioWidthBase->isChecked(), W, H)) {
        W = 2 * o.nHalfWidth;
        H = 2 * o.nHalfHeight;
    }
    BOOL bBmp = FALSE;
    if (o.crTransparent != NO_COLOR) {
        // Keeping the key needs a bitmap picture, which is larger than a JPEG one.
        const int answer = ShowMessage(30058, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL)
            return;
        bBmp = answer == IDYES;
    }
    {
        const WaitCursor busy;
        if (!FitPictureToNode(Doc(), m_nIndex, W, H, bBmp))
            return;
    }
    m_nPictureWidth = W;
    m_nPictureHeight = H;
    ShowNodeSize(W, H);
    ShowStreamSize();
    for (int nID : {1006, 1003, 1040})
        EnableItem(nID, false);
    PictureChanged();
}

void CNodeDlg::OnReduceColors()
{
    if (!m_bHasPicture)
        return;
    SaveUndoPicture(1017);
    {
        const WaitCursor busy;
        if (!ReducePictureColors(Doc(), m_nIndex))
            return;
    }
    UpdateImageInfo();
    ShowKeyColor();
    PictureChanged();
    ShowMessage(30065, this, QString(), MB_OK | MB_ICONINFORMATION);
}

BOOL CNodeDlg::SaveUndoPicture(int nUndoID)
{
    const ObjectRecord& o = Node(m_nIndex);
    const QString folder = GetWorkFolder(QString());
    const QString path = folder.isEmpty() ? QString() : folder + QStringLiteral("/temp.tmp");
    const BOOL bSaved = SavePictureUndoFile(path, Doc().GetPicture(o.pPicture));
    // A file that could not be written holds nothing to go back to, not even the
    // picture of an earlier change.
    m_strUndoPath = bSaved ? path : QString();
    m_crUndoKey = o.crTransparent;
    for (int nID : kUndoItems)
        EnableItem(nID, bSaved && nID == nUndoID);
    return bSaved;
}

BOOL CNodeDlg::RestoreUndoPicture()
{
    if (m_strUndoPath.isEmpty())
        return FALSE;
    std::shared_ptr<Picture> picture = LoadPictureUndoFile(m_strUndoPath);
    // One step only: the file is forgotten whether or not it held a picture; the node
    // keeps the picture it has when the file holds none.
    m_strUndoPath.clear();
    if (!picture || !ReplaceObjectPicture(Doc(), m_nIndex, std::move(picture)))
        return FALSE;
    Node(m_nIndex).crTransparent = m_crUndoKey;
    PictureChanged();
    return TRUE;
}

void CNodeDlg::Undo(int nUndoID)
{
    if (RestoreUndoPicture()) {
        UpdateImageInfo();
        ShowKeyColor();
    }
    for (int nID : kUndoItems)
        EnableItem(nID, false);
    if (nUndoID == 1024)
        update();
}

void CNodeDlg::OnUndoFitToNode()
{
    Undo(1018);
}

void CNodeDlg::OnUndoReduceColors()
{
    Undo(1017);
}

void CNodeDlg::OnUndoTrim()
{
    Undo(1024);
}

void CNodeDlg::PictureChanged()
{
    // The box was drawn over the picture before the change.
    EraseBox();
    m_ptDragStart = QPoint(-1, -1);
    EnableItem(1023, false);
    m_pBitmapPicture = nullptr;
    m_pFramePicture = nullptr;
    NodeChanged();
    update();
}
