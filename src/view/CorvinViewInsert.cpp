// Objects made by the insert tools: the tool's object at a dragged rectangle or a point,
// the image tool, and the groups of the comment, bracket and relation-line tools. The
// records are made by the functions of edit/InsertObject.h and edit/InsertGroups.h; the
// view takes the undo snapshot, selects and redraws.
#include "view/CorvinView.h"

#include "decotext/FlarePictures.h"
#include "document/InsertTools.h"
#include "edit/InsertDecoFrame.h"
#include "edit/InsertDecoText.h"
#include "edit/InsertFlare.h"
#include "edit/InsertGroups.h"
#include "edit/InsertObject.h"
#include "edit/ObjectPicture.h"
#include "edit/UrlImage.h"
#include "graphics/PictureLoad.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "platform/WaitCursor.h"

#include <QFileInfo>

namespace {

int Zoomed(int v, float fZoom)
{
    return TruncToInt(static_cast<float>(v) * fZoom);
}

} // namespace

int CCorvinView::CurrentInsertTool() const
{
    return m_insertLink.fnInsertTool ? m_insertLink.fnInsertTool() : TOOL_EDIT;
}

BOOL CCorvinView::InsertByMode(int x1, int y1, int x2, int y2)
{
    const int nTool = CurrentInsertTool();
    if (nTool == TOOL_IMAGE)
        return InsertWithImageTool(x1, y1, x2, y2);
    if (nTool >= TOOL_DECO_FRAME_BASE) {
        // The frame's insertion takes its own snapshot and selects what it makes.
        if (!m_insertLink.fnInsertDecoFrame)
            return FALSE;
        return m_insertLink.fnInsertDecoFrame(nTool - TOOL_DECO_FRAME_BASE, x1, y1, x2, y2);
    }
    const bool bGroup = IsGroupTool(nTool);
    if (!bGroup && ToolShape(nTool).nKind == 0)
        return FALSE; // edit mode, or a number that makes nothing here

    // Before anything can be refused, so that undo returns to the state before a refusal.
    ClearSelection();
    PushUndo();
    if (bGroup)
        return FinishGroupInsert(InsertGroup(Doc(), *this, nTool, x1, y1, x2, y2));
    const int n = InsertToolObject(Doc(), *this, nTool, x1, y1, x2, y2);
    if (n < 0)
        return FALSE;
    SelectInserted(n);
    return TRUE;
}

BOOL CCorvinView::InsertWithImageTool(int x1, int y1, int x2, int y2)
{
    const float fZoom = Doc().m_docHeader.fZoom;
    if (x2 == -1 && y2 == -1) {
        m_ptInsert = {Zoomed(x1, fZoom), Zoomed(y1, fZoom)};
    } else {
        const int left = Zoomed(x1, fZoom), top = Zoomed(y1, fZoom);
        const int w = Zoomed(x2 - x1, fZoom), h = Zoomed(y2 - y1, fZoom);
        m_ptInsert = {(2 * left + w) / 2, (2 * top + h) / 2};
    }
    const QString path = m_insertLink.fnAskImageFile ? m_insertLink.fnAskImageFile() : QString();
    if (path.isEmpty()) {
        m_ptInsert = {0, 0}; // a later paste or drop must not land on the forgotten point
        return FALSE;
    }
    // The type named as a drop names it, so that a .jpg keeps its own bytes as a dropped
    // one does; an extension the drops do not know is handed to the loader as it stands.
    const QString format = GetImageFormat(path);
    return InsertImageFile(path, format.isEmpty() ? QFileInfo(path).suffix() : format);
}

BOOL CCorvinView::InsertImageFile(const QString& path, const QString& format, const QString& strShown)
{
    WaitCursor wait;
    int w = 0, h = 0;
    COLORREF crKey = CLR_NONE_VALUE;
    const PicturePtr pPicture = LoadImageOrTell(wait, path, format, w, h, crKey, strShown);
    if (!pPicture) {
        m_ptInsert = {0, 0}; // as when no file is chosen: a later paste lands where it would
        return FALSE;
    }
    // Only once the picture is taken: a refused one leaves the undo list as it was.
    PushUndo();
    POINT pt{};
    if (m_ptInsert.x == 0 && m_ptInsert.y == 0) {
        GetViewCenter(pt);
    } else {
        const float fZoom = Doc().m_docHeader.fZoom;
        pt = {TruncToInt(static_cast<float>(m_ptInsert.x) / fZoom), TruncToInt(static_cast<float>(m_ptInsert.y) / fZoom)};
        m_ptInsert = {0, 0};
    }
    ClearSelection();
    return AddImageNode(pPicture, w, h, crKey, pt);
}

PicturePtr CCorvinView::LoadImageOrTell(WaitCursor& wait, const QString& path, const QString& format, int& w,
                                        int& h, COLORREF& crKey, const QString& strShown, int nReplaced)
{
    const QString shown = strShown.isEmpty() ? path : strShown;
    const auto tell = [&](int nID, const QString& cause) {
        wait.Restore();
        ShowMessage(nID, window(), shown + "\n" + (cause.isEmpty() ? QString() : cause + "\n"), MB_ICONERROR);
    };
    // Larger than the editor decodes: told by its size before the budget, which would
    // only say that it is large.
    const QString size = SizeOverDecoderLimits(path);
    if (!size.isEmpty()) {
        tell(30013, size);
        return nullptr;
    }
    // By the file's header before it is decoded, then by the picture made of it.
    if (!FitsDocumentPictureBudget(path, shown, nReplaced)) {
        wait.Restore();
        return nullptr;
    }
    PicturePtr pPicture = LoadImageFile(path, format.toLower(), w, h, crKey);
    if (pPicture && w > 0 && h > 0) {
        wait.Restore();
        return AdmitPicture(Doc(), pPicture, nReplaced, shown) ? pPicture : nullptr;
    }
    // A picture without pixels cannot be shown or resized: refused like a bad file.
    QString cause;
    const int nID = ImageRefusal(path, cause);
    tell(nID, cause);
    return nullptr;
}

BOOL CCorvinView::AddImageNode(const std::shared_ptr<Picture>& picture, int w, int h, COLORREF crKey, POINT pt)
{
    NewObject obj;
    obj.nShape = SHAPE_IMAGE;
    obj.pPicture = picture;
    obj.crKey = crKey;
    obj.nHalfWidth = w;
    obj.nHalfHeight = h;
    obj.ptCenter = pt;
    return AddObject(obj, TRUE);
}

BOOL CCorvinView::AddObject(const NewObject& obj, BOOL bSelect)
{
    const int n = ::AddObject(Doc(), *this, obj, CurrentInsertTool());
    if (n < 0)
        return FALSE;
    if (bSelect)
        SelectInserted(n);
    return TRUE;
}

BOOL CCorvinView::Insert3DText(int nPreset)
{
    if (!CanAddObjects(1))
        return FALSE;
    // A refused insertion (a full table, a picture the document cannot take) leaves the
    // undo list as it was.
    const QString snapshot = TakeUndoSnapshot();
    const QSize client = viewport()->size();
    const RECT visible = VisibleCanvasRect(Doc().m_docHeader, client.width(), client.height());
    const int n = InsertDecoText(Doc(), *this, nPreset, visible);
    KeepUndoSnapshot(snapshot, n >= 0);
    if (n < 0)
        return FALSE;
    SelectInserted(n);
    return TRUE;
}

BOOL CCorvinView::InsertDecoFrame(int nPreset, int x1, int y1, int x2, int y2, const DecoFrameSwitches& sw)
{
    if (nPreset < 0 || nPreset >= DECO_FRAME_COUNT)
        return FALSE;
    ClearSelection();
    PushUndo();
    const COLORREF crRefLine = Profile::GetColor(QStringLiteral("NODE"), QStringLiteral("refLine"), 0);
    const int n = ::InsertDecoFrame(Doc(), *this, nPreset, x1, y1, x2, y2, sw, crRefLine);
    if (n < 0)
        return FALSE;
    SelectInserted(n);
    return TRUE;
}

BOOL CCorvinView::InsertFlare(int nFlare, int x, int y, int x2, int y2)
{
    const QImage keyed = KeyOnWhite(FlarePicture(nFlare));
    if (keyed.isNull()) {
        ShowMessage(30102, window(), QString(), MB_ICONERROR);
        return FALSE;
    }
    // The flare counts against the document's pictures as a picture given does; a refused
    // one changes nothing, the selection and the undo list included.
    const std::shared_ptr<Picture> picture = FlareNodePicture(keyed);
    if (!AdmitPicture(Doc(), picture, -1, FlareName(nFlare), QString::fromUtf8("文書の画像を減らしてください")))
        return FALSE;
    const QString snapshot = TakeUndoSnapshot();
    ClearSelection();
    const int n = ::InsertFlare(Doc(), *this, picture, x, y, x2, y2);
    KeepUndoSnapshot(snapshot, n >= 0);
    if (n < 0)
        return FALSE;
    SelectInserted(n);
    return TRUE;
}

void CCorvinView::SelectInserted(int n)
{
    Doc().m_docHeader.nMainSel = n;
    RedrawNow();
    SetModifiedFlag();
    RefreshStatusBar();
    UpdatePropertyPane(TRUE);
}

BOOL CCorvinView::FinishGroupInsert(const GroupInsert& group)
{
    // A group cut short by a full table keeps what it made, selected and shown.
    if (group.nMain >= 0)
        SelectInserted(group.nMain);
    return group.bComplete ? TRUE : FALSE;
}

void CCorvinView::ClearSelection()
{
    if (!::ClearSelection(Doc(), *this))
        return;
    emit selectionCleared();
    RedrawNow();
    RefreshStatusBar();
}
