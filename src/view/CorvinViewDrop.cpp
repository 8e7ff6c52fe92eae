// Drops on the canvas: image links from web browsers (downloaded into the work folder),
// files from the file manager, bitmaps, and the ribbon's insert buttons (which the ribbon
// inserts itself once its drag ends). Replacing an image node's picture, by a drop on it
// or by command 540, lives here too.
#include "view/CorvinView.h"

#include "edit/DropData.h"
#include "edit/HitTest.h"
#include "edit/ObjectPicture.h"
#include "edit/UrlImage.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Sjis.h"
#include "platform/WorkFiles.h"
#include "platform/WaitCursor.h"

#include <QCursor>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QScopeGuard>

namespace {

constexpr int ID_CHANGE_IMAGE = 540;

// The action shown for the drag: the one the content asks for when the source offers
// it, else the source's own proposal; ignored for content the canvas takes nothing of.
void AnswerDrag(QDragMoveEvent* event)
{
    const Qt::DropAction action = DropActionFor(ReadDropContent(event->mimeData()));
    if (action == Qt::IgnoreAction) {
        event->ignore();
        return;
    }
    if (event->possibleActions() & action)
        event->setDropAction(action);
    else
        event->setDropAction(event->proposedAction());
    event->accept();
}

} // namespace

void CCorvinView::dragEnterEvent(QDragEnterEvent* event)
{
    AnswerDrag(event);
}

void CCorvinView::dragMoveEvent(QDragMoveEvent* event)
{
    AnswerDrag(event);
}

void CCorvinView::dropEvent(QDropEvent* event)
{
    OnDrop(event->mimeData(), event->position().toPoint());
    // The source is told nothing was taken, so that a move never removes anything there.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

void CCorvinView::OnDrop(const QMimeData* pData, const QPoint& client)
{
    if (m_nHoverObject > -1)
        StopHoverAnimation();
    const DropContent content = ReadDropContent(pData);
    // A drop adds an object or changes a picture: the open editor's text is stored first
    // (it holds its object by index); a user who goes back to the text drops nothing.
    const bool bInserts = !content.link.isEmpty() || !content.files.isEmpty() || content.bImage;
    if (bInserts && !CommitInPlaceEdit())
        return;
    const POINT scroll = GetScrollPosition();
    m_ptInsert = {client.x() + scroll.x, client.y() + scroll.y};
    m_strDropped = Sjis::ToUnicode(content.link);
    QByteArray link = content.link;
    const QString type = GetUrlImageType(link);
    // Files before a bitmap: a program that drags files may add their pictures as image
    // data, and the file itself keeps its format and transparency. One drop inserts once.
    if (!type.isEmpty()) {
        if (link.contains('%'))
            link = DecodePercentText(link);
        OnDropData(link, type);
    } else if (!content.files.isEmpty()) {
        OnDropFiles(content.files, client);
    } else if (content.bImage) {
        InsertDroppedBitmap(DecodeMimeImage(*pData));
    }
    m_ptInsert = {0, 0};
}

void CCorvinView::OnDropFiles(const QStringList& paths, const QPoint& client)
{
    // A drop that carried a link belongs to the link: its files are the same data again.
    if (!m_strDropped.isEmpty()) {
        m_strDropped.clear();
        return;
    }
    const POINT scroll = GetScrollPosition();
    m_ptInsert = {client.x() + scroll.x, client.y() + scroll.y};
    const int n = FindImageObjectAt(Doc(), m_ptInsert.x, m_ptInsert.y);
    const QStringList images = ImageFilesOfDrop(paths, n != -1);
    if (n != -1) {
        if (!images.isEmpty())
            ConfirmReplaceImage(n, images.constFirst(), GetImageFormat(images.constFirst()));
        return;
    }
    // Only the first image lands on the drop point (the insertion forgets it); the others
    // go to the middle of the view.
    for (const QString& path : images) {
        emit insertToolDone();
        InsertImageFile(path, GetImageFormat(path));
        m_strDropped.clear();
    }
}

BOOL CCorvinView::ConfirmReplaceImage(int n, const QString& path, const QString& format, const QString& strShown)
{
    if (ShowMessage(30012, this, QString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    if (!Doc().m_pObjectWork[n].bSelected)
        ClearSelection();
    if (Doc().m_docHeader.nMainSel != n || !Doc().m_pObjectWork[n].bSelected)
        SelectAsMain(n);
    m_rcSaveUnder = {};
    return ReplaceSelectedImage(path, format, strShown);
}

BOOL CCorvinView::ReplaceSelectedImage(const QString& path, const QString& format, const QString& strShown)
{
    const int n = Doc().m_docHeader.nMainSel;
    if (n < 0 || n >= Doc().ObjectCount() || Doc().m_pObjects[n].nKind != OBJ_NODE)
        return FALSE;
    WaitCursor wait;
    int w = 0, h = 0;
    COLORREF crKey = CLR_NONE_VALUE;
    const PicturePtr picture = LoadImageOrTell(wait, path, format, w, h, crKey, strShown, n);
    if (!picture)
        return FALSE;
    // Undo brings the old picture back; a refused picture takes no step.
    PushUndo();
    ReplaceObjectPicture(Doc(), n, picture);
    Doc().m_pObjects[n].crTransparent = crKey;
    Redraw(TRUE);
    return TRUE;
}

void CCorvinView::OnDropData(const QByteArray& url, QString type)
{
    const QString path = DownloadUrlToTemp(url, type);
    if (path.isEmpty())
        return;
    // The picture keeps its own bytes: the download goes whether it was taken or not.
    const auto removeDownload = qScopeGuard([&path] { QFile::remove(path); });
    const QPoint client = viewport()->mapFromGlobal(QCursor::pos());
    const POINT scroll = GetScrollPosition();
    const POINT pt{client.x() + scroll.x, client.y() + scroll.y};
    // Named by its link: the downloaded file is the editor's own.
    const QString link = Sjis::ToUnicode(url);
    const int n = FindImageObjectAt(Doc(), pt.x, pt.y);
    if (n != -1) {
        ConfirmReplaceImage(n, path, type, link);
        return;
    }
    WaitCursor wait;
    int w = 0, h = 0;
    COLORREF crKey = CLR_NONE_VALUE;
    const PicturePtr picture = LoadImageOrTell(wait, path, type, w, h, crKey, link);
    if (!picture)
        return;
    PushUndo();
    ClearSelection();
    const float fZoom = Doc().m_docHeader.fZoom;
    AddImageNode(picture, w, h, crKey,
                 POINT{TruncToInt(static_cast<float>(pt.x) / fZoom), TruncToInt(static_cast<float>(pt.y) / fZoom)});
}

QString CCorvinView::DownloadUrlToTemp(const QByteArray& url, QString& type)
{
    // Without a work folder its own message has been shown.
    if (GetWorkFolder(QString()).isEmpty())
        return {};
    WaitCursor wait;
    const QString path = DownloadImageToWorkFolder(url, type, m_downloadLimits);
    if (path.isEmpty()) {
        wait.Restore();
        ShowMessage(30076, this, QString(), MB_ICONINFORMATION);
    }
    return path;
}

BOOL CCorvinView::InsertDroppedBitmap(const QImage& image)
{
    if (image.isNull() || image.width() > MAX_PICTURE_SIDE || image.height() > MAX_PICTURE_SIDE)
        return FALSE;
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return FALSE;
    const QString path = folder + "/tmp.jpeg";
    // The JPEG keeps no alpha: a transparent surround becomes white, as a pasted picture's does.
    const QImage opaque = ImageOverBackground(image, RGB(255, 255, 255));
    const BOOL inserted =
        !opaque.isNull()
        && SaveBitmapAsImage(path, opaque, opaque.width(), opaque.height(), QStringLiteral("jpeg"), 100, FALSE)
        && InsertImageFile(path, QStringLiteral("jpeg"), QString::fromUtf8("ドロップされた画像"));
    QFile::remove(path);
    return inserted;
}

void CCorvinView::OnChangeImage()
{
    const int n = Doc().m_docHeader.nMainSel;
    if (n < 0 || n >= Doc().ObjectCount())
        return;
    const QString path = m_dropLink.fnAskChangeImageFile ? m_dropLink.fnAskChangeImageFile() : QString();
    if (path.isEmpty())
        return;
    ReplaceSelectedImage(path, QFileInfo(path).suffix());
}

bool CCorvinView::OnDropCommand(int nID)
{
    if (nID != ID_CHANGE_IMAGE)
        return false;
    OnChangeImage();
    return true;
}
