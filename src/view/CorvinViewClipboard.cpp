// Copy, cut and paste of objects through the clipboard. The objects travel in the
// object file of the work folder (edit/ObjectFile.h), the clipboard holds the text
// "[OBJ]" that points to it together with a bitmap of the selection for other programs;
// a paste takes the objects, a text or a bitmap (edit/ClipboardPaste.h).
#include "view/CorvinView.h"

#include "edit/CanvasBounds.h"
#include "edit/ClipboardPaste.h"
#include "edit/InsertObject.h"
#include "edit/ObjectFile.h"
#include "edit/ObjectPicture.h"
#include "edit/Selection.h"
#include "graphics/MathSub.h"
#include "graphics/ObjectBounds.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "platform/ClipboardText.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/UnkeptText.h"
#include "platform/WaitCursor.h"
#include "platform/WorkFiles.h"
#include "shapes/DocumentRenderer.h"
#include "view/ViewCommandIds.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <cstdlib>

namespace {

// The wait cursor stays this long after a copy (after the clipboard text's own pause), so
// that the user sees the objects were taken.
constexpr int COPIED_PAUSE_MS = 100;

const QMimeData* ClipboardData()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

void UniteRect(RECT& r, const RECT& add, bool& bAny)
{
    if (!bAny) {
        r = add;
        bAny = true;
        return;
    }
    r.left = std::min(r.left, add.left);
    r.top = std::min(r.top, add.top);
    r.right = std::max(r.right, add.right);
    r.bottom = std::max(r.bottom, add.bottom);
}

// A zoomed length of twice a stored half size: at least 1 pixel, and no more than a
// picture may have, whatever a damaged record holds.
int ShownLength(int nHalf, float fZoom)
{
    const float full = 2.0F * static_cast<float>(std::llabs(static_cast<long long>(nHalf)));
    return std::clamp(TruncToInt(full * fZoom), 1, MAX_PICTURE_SIDE);
}

} // namespace

bool CCorvinView::OnClipboardCommand(int nID)
{
    switch (nID) {
    case ID_VIEW_COPY_OBJECTS: OnCopyObjects(); return true;
    case ID_VIEW_CUT_OBJECTS: OnCutObjects(); return true;
    case ID_VIEW_PASTE_KEY: OnPasteKey(); return true;
    case ID_VIEW_PASTE_HERE: OnPasteHere(); return true;
    default: return false;
    }
}

void CCorvinView::OnCopyObjects()
{
    if (!HasMainSelection(Doc()))
        return;
    if (!CopySelection())
        ShowMessage(30003, this, QString(), MB_OK | MB_ICONERROR);
}

void CCorvinView::OnCutObjects()
{
    if (m_nEditObject >= 0 || !HasMainSelection(Doc()))
        return;
    if (!CopySelection()) {
        ShowMessage(30003, this, QString(), MB_OK | MB_ICONERROR);
        return;
    }
    DeleteSelected();
}

void CCorvinView::OnPasteKey()
{
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    switch (GetClipboardKind()) {
    case CLIP_OBJECTS: PasteObjects(10, 10); break;
    case CLIP_TEXT: PasteText(); break;
    case CLIP_BITMAP: PasteBitmap(); break;
    default: break;
    }
}

void CCorvinView::OnPasteHere()
{
    switch (GetClipboardKind()) {
    case CLIP_OBJECTS:
        if (m_ptInsert.x == 0 && m_ptInsert.y == 0)
            PasteObjects(10, 10);
        else
            PasteObjects(0, 0);
        break;
    case CLIP_TEXT: PasteText(); break;
    case CLIP_BITMAP: PasteBitmap(); break;
    default: break;
    }
}

int CCorvinView::GetClipboardKind() const
{
    return ::GetClipboardKind(ClipboardData());
}

QString CCorvinView::GetClipboardText() const
{
    return ::GetClipboardText(ClipboardData());
}

BOOL CCorvinView::CopySelection()
{
    CDocTables& doc = Doc();
    const int n = CountSelected(doc);
    if (n == 0 || !WriteObjectFile(doc, n))
        return FALSE;
    // One image node among the selection gives its own picture; otherwise the area.
    int nImage = -1;
    int nImages = 0;
    ForEachSelected(doc, [&](int i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind == OBJ_NODE && o.nShape == SHAPE_IMAGE) {
            nImage = i;
            ++nImages;
        }
    });
    {
        WaitCursor busy;
        const QImage bitmap = nImages == 1 ? CopyImageBitmap(nImage) : CopySelectionBitmap();
        // The clipboard is emptied and given the bitmap (when there is one); the text
        // joins it, so that the bitmap stays beside the text.
        auto* data = new QMimeData;
        if (!bitmap.isNull())
            data->setImageData(bitmap);
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setMimeData(data);
        else
            delete data;
    }
    CopyTextToClipboard(QString::fromLatin1(CLIPBOARD_OBJECT_MARK), TRUE);
    ShowWaitCursorFor(COPIED_PAUSE_MS);
    return TRUE;
}

QImage CCorvinView::CopyImageBitmap(int n)
{
    int w = 0, h = 0;
    if (!RenderImageObject(nullptr, n, &w, &h) || !m_work.Bitmap())
        return QImage();
    return m_work.Bitmap()->copy(0, 0, w, h);
}

BOOL CCorvinView::RenderImageObject(QPainter* pCompatible, int n, int* pWidth, int* pHeight)
{
    CDocTables& doc = Doc();
    if (n < 0 || n >= doc.ObjectCount())
        return FALSE;
    const ObjectRecord& o = doc.m_pObjects[n];
    const Picture* pic = doc.GetPicture(o.pPicture);
    const QImage picture = RenderPicture(pic, 0xFFFFFF).mirrored(o.bFlipH != FALSE, o.bFlipV != FALSE);
    if (picture.isNull())
        return FALSE;
    const float fZoom = doc.m_docHeader.fZoom;
    const int cx = ShownLength(o.nHalfWidth, fZoom);
    const int cy = ShownLength(o.nHalfHeight, fZoom);
    if (!CreateWorkBitmap(pCompatible, std::max(cx, picture.width()), std::max(cy, picture.height())))
        return FALSE;
    m_work.DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_work.DC()->drawImage(0, 0, picture);
    if (!ResizeWorkBitmap(pCompatible, picture.width(), picture.height(), cx, cy))
        return FALSE;
    *pWidth = cx;
    *pHeight = cy;
    if (o.dAngle != 0.0) {
        POINT corners[4] = {{0, 0}, {cx - 1, 0}, {cx - 1, cy - 1}, {0, cy - 1}};
        POINT offset{};
        if (!m_work.Rotate(pCompatible, cx, cy, *pWidth, *pHeight, corners, offset, 0xFFF7FF, o.dAngle))
            return FALSE;
    }
    return TRUE;
}

BOOL CCorvinView::ResizeWorkBitmap(QPainter* pCompatible, int cxSrc, int cySrc, int cx, int cy)
{
    const QImage* pSource = m_work.Bitmap();
    if (!pSource)
        return FALSE;
    // Stretched pixel by pixel, as the screen stretches a picture that has a key colour.
    const QImage stretched =
        pSource->copy(0, 0, cxSrc, cySrc).scaled(cx, cy, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (stretched.isNull() || !CreateWorkBitmap(pCompatible, cx, cy))
        return FALSE;
    m_work.DC()->setCompositionMode(QPainter::CompositionMode_Source);
    m_work.DC()->drawImage(0, 0, stretched);
    return TRUE;
}

QImage CCorvinView::CopySelectionBitmap()
{
    CDocTables& doc = Doc();
    RECT r{};
    bool bAny = false;
    ForEachSelected(doc, [&](int i) {
        const ObjectRecord& o = doc.m_pObjects[i];
        if (o.nKind == OBJ_NODE) {
            UniteRect(r, GetObjectBoundRect(i), bAny);
            r = {r.left - 50, r.top - 50, r.right + 50, r.bottom + 50};
        } else if (o.nKind == OBJ_TEXT) {
            RECT box{};
            CMathSub::GetBoundRect(box, doc.m_pObjectWork[i].ptBox, 4);
            UniteRect(r, box, bAny);
        } else if (o.nKind == OBJ_ARC) {
            UniteRect(r, GetArcBoundRect(i), bAny);
        }
    });
    DocHeader& h = doc.m_docHeader;
    const float fZoom = h.fZoom;
    const auto canvas = [fZoom](int32_t v) { return TruncToInt(static_cast<float>(v) / fZoom); };
    const int left = std::max(0, canvas(r.left));
    const int top = std::max(0, canvas(r.top));
    const int right = std::min(h.nCanvasWidth, canvas(r.right));
    const int bottom = std::min(h.nCanvasHeight, canvas(r.bottom));
    // An area that holds no canvas pixel puts no bitmap on the clipboard.
    if (!bAny || right <= left || bottom <= top)
        return QImage();
    QImage bitmap(right - left, bottom - top, QImage::Format_RGB32);
    if (bitmap.isNull())
        return QImage();
    bitmap.fill(Qt::white);
    // Drawn as an export draws it, at zoom 1; the screen is drawn again afterwards.
    h.fZoom = 1.0F;
    {
        QPainter painter(&bitmap);
        painter.translate(-left, -top);
        if (h.nBkKind == 2)
            DrawBackgroundImage(&painter);
        else
            DrawCanvasBackground(&painter, m_apTexture);
        RenderOptions options;
        options.bOutput = TRUE;
        DrawDocumentObjects(&painter, options, m_apTexture);
    }
    h.fZoom = fZoom;
    RenderBackBuffer();
    return bitmap;
}

POINT CCorvinView::TakePastePoint()
{
    POINT pt{};
    if (m_ptInsert.x == 0 && m_ptInsert.y == 0) {
        GetViewCenter(pt);
        return pt;
    }
    const float fZoom = Doc().m_docHeader.fZoom;
    pt = {TruncToInt(static_cast<float>(m_ptInsert.x) / fZoom), TruncToInt(static_cast<float>(m_ptInsert.y) / fZoom)};
    m_ptInsert = {0, 0};
    return pt;
}

void CCorvinView::PasteObjects(int dx, int dy)
{
    if (GetCopyTempPath(TRUE).isEmpty())
        return;
    ClearSelection();
    // Taken before the paste changes anything, kept only when it pasted: a refused or
    // empty paste leaves the undo list as it was.
    const QString snapshot = TakeUndoSnapshot();
    CDocTables& doc = Doc();
    const int k0 = doc.ObjectCount();
    const int n = ReadObjectFile(doc);
    KeepUndoSnapshot(snapshot, n > 0);
    if (n == 0)
        return;
    const float fZoom = doc.m_docHeader.fZoom;
    const POINT pt{TruncToInt(static_cast<float>(m_ptInsert.x) / fZoom),
                   TruncToInt(static_cast<float>(m_ptInsert.y) / fZoom)};
    PlacePastedObjects(doc, *this, k0, n, dx, dy, pt);
    UpdatePropertyPane(TRUE);
    Redraw(TRUE);
}

void CCorvinView::PasteText()
{
    const QString text = GetClipboardText();
    if (text.isEmpty()) {
        ShowMessage(30068, this, QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A declined paste keeps its paste point for the next one.
    if (!ConfirmUnkeptCharacters(this, text, 30331))
        return;
    const POINT pt = TakePastePoint();
    QStringList lines = PastedTextLines(text);
    if (lines.size() > 1) {
        const int nAnswer = ShowMessage(30009, this, QString(), MB_YESNOCANCEL | MB_ICONQUESTION);
        if (nAnswer == IDCANCEL)
            return;
        if (nAnswer == IDYES)
            lines = QStringList{lines.join(QLatin1String("\r\n"))};
    }
    PushUndo();
    const TextPasteResult result = PasteTextObjects(Doc(), *this, lines, pt);
    emit insertToolDone();
    // What was made before the table was full stays, shown and marked.
    if (result.nLast < 0)
        return;
    UpdatePropertyPane(TRUE);
    Redraw(TRUE);
}

void CCorvinView::PasteBitmap()
{
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return;
    const QString path = folder + QLatin1String("/tmp.JPEG");
    const QString source = QString::fromUtf8("クリップボードの画像");
    if (!PasteImageFromClipboard(path, QStringLiteral("JPEG"), source))
        return;
    // The picture holds its own bytes; the file would only stay behind.
    const auto removeFile = qScopeGuard([&path] { QFile::remove(path); });
    // Asked as an inserted file is: by its header before it is decoded, then as the
    // picture made of it.
    if (!FitsDocumentPictureBudget(path, source))
        return;
    int w = 0, h = 0;
    const PicturePtr picture = LoadJpegFile(path, w, h);
    if (!picture || !AdmitPicture(Doc(), picture, -1, source))
        return;
    PushUndo();
    emit insertToolDone();
    const POINT pt = TakePastePoint();
    ClearSelection();
    AddImageNode(picture, w, h, CLR_NONE_VALUE, pt);
}
