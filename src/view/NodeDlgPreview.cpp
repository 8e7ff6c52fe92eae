// The node dialog's preview of the picture and the trimming box dragged over it.
#include "view/NodeDlg.h"

#include "document/DocTables.h"
#include "edit/NodeProperties.h"
#include "graphics/Blit.h"
#include "graphics/Colors.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "platform/Profile.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);
// A box shorter than this is a click: no box.
constexpr int MIN_DRAG = 4;
// A box is drawn from this width or height on.
constexpr int MIN_SHOWN_BOX = 10;

ObjectRecord& Node(int n)
{
    return Doc().m_pObjects[n];
}

} // namespace

void CNodeDlg::CreatePreviewBitmap()
{
    const ObjectRecord& o = Node(m_nIndex);
    const Picture* pPicture = Doc().GetPicture(o.pPicture);
    // On the key colour, the parts the picture leaves open stay out of the keyed copy.
    m_previewBitmap = RenderPicture(pPicture, o.crTransparent != NO_COLOR ? o.crTransparent : RGB(255, 255, 255));
    m_pBitmapPicture = pPicture;
}

void CNodeDlg::DrawPreview()
{
    const ObjectRecord& o = Node(m_nIndex);
    const Picture* pPicture = Doc().GetPicture(o.pPicture);
    const QRect rcFrame = GetDlgItem(1008)->geometry();
    if (!pPicture || rcFrame.isEmpty()) {
        m_frameImage = QImage();
        return;
    }
    int pw = 0;
    int ph = 0;
    GetPictureSizePixels(pPicture, pw, ph);
    const PreviewPlacement place = PlacePreview(pw, ph, QRect(QPoint(0, 0), rcFrame.size()));
    m_rcPicture = place.rcPicture.translated(rcFrame.topLeft());
    m_fScaleX = place.fScale;
    m_fScaleY = place.fScale;
    if (!m_frameImage.isNull() && m_pFramePicture == pPicture && m_rcFrameDrawn.size() == rcFrame.size()
        && m_crFrameBack == m_crBack && m_crFrameLine == o.crLine && m_crFrameKey == o.crTransparent)
        return;

    if (m_pBitmapPicture != pPicture || m_previewBitmap.isNull())
        CreatePreviewBitmap();
    m_frameImage = QImage(rcFrame.size(), QImage::Format_RGB32);
    if (m_frameImage.isNull())
        return;
    // "なし" (-1) fills with the colour that value stands for, white.
    m_frameImage.fill(ToQColor(m_crBack));
    QPainter painter(&m_frameImage);
    const QRect& rp = place.rcPicture;
    if (o.crTransparent != NO_COLOR) {
        // Scaled without smoothing: a blend of the key with its neighbours would show as
        // a fringe of near-key pixels.
        const QImage shown = rp.size() == m_previewBitmap.size()
                                 ? m_previewBitmap
                                 : m_previewBitmap.scaled(rp.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        KeyedCopy(&painter, rp.x(), rp.y(), rp.width(), rp.height(), shown, 0, 0, o.crTransparent);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rp, m_previewBitmap);
    }
    if (o.crLine != NO_COLOR) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(ToQColor(o.crLine), 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rp.x() - 1, rp.y() - 1, rp.width() + 1, rp.height() + 1);
    }
    painter.end();
    m_pFramePicture = pPicture;
    m_rcFrameDrawn = rcFrame;
    m_crFrameBack = m_crBack;
    m_crFrameLine = o.crLine;
    m_crFrameKey = o.crTransparent;
}

void CNodeDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!m_bHasPicture || m_nIndex < 0 || m_nIndex >= Doc().ObjectCount())
        return;
    DrawPreview();
    if (m_frameImage.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(GetDlgItem(1008)->geometry().topLeft(), m_frameImage);
    if (m_bBoxShown) {
        // A dotted box from the top-left corner clockwise back to it.
        const QRect& rc = m_rcBoxShown;
        painter.setPen(QPen(ToQColor(BoxColor(rc.topLeft())), 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc.x(), rc.y(), rc.width(), rc.height());
    }
}

COLORREF CNodeDlg::BoxColor(QPoint pt) const
{
    const QPoint at = pt - m_rcFrameDrawn.topLeft();
    if (m_frameImage.isNull() || !m_frameImage.rect().contains(at))
        return 0;
    const QRgb pixel = m_frameImage.pixel(at);
    const COLORREF under = RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
    // 255 x 255 x 255 less the colour as a number; what falls below 0 wraps within the
    // 24 colour bits.
    return (16581375u - under) & 0xFFFFFFu;
}

void CNodeDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (QWidget* frame = GetDlgItem(1008)) {
        const QRect rc = frame->geometry();
        frame->resize(std::max(0, width() - 2 - rc.left()), std::max(0, height() - 2 - rc.top()));
    }
    // A box belongs to where the picture was shown before: it is given up.
    EraseBox();
    if (m_ptDragStart != QPoint(-1, -1)) {
        m_bDragging = FALSE;
        m_ptDragStart = QPoint(-1, -1);
        EnableItem(1023, false);
    }
    update();
}

QPoint CNodeDlg::LimitToPicture(QPoint pt) const
{
    // As a box's sides: the right and bottom edges lie one past the last pixel inside.
    const QRect& rp = m_rcPicture;
    return QPoint(std::clamp(pt.x(), rp.left(), rp.left() + rp.width()),
                  std::clamp(pt.y(), rp.top(), rp.top() + rp.height()));
}

QRect CNodeDlg::BoxTo(QPoint pt) const
{
    const QPoint a = LimitToPicture(m_ptDragStart);
    const QPoint b = LimitToPicture(pt);
    return QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

void CNodeDlg::EraseBox()
{
    if (m_bBoxShown)
        update();
    m_bBoxShown = false;
}

void CNodeDlg::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    const QPoint pt = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !m_bHasPicture || m_rcPicture.isEmpty()
        || !GetDlgItem(1008)->geometry().contains(pt))
        return;
    m_ptDragStart = LimitToPicture(pt);
    m_ptDragEnd = m_ptDragStart;
    m_bDragging = TRUE;
}

void CNodeDlg::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    if (!m_bDragging)
        return;
    m_ptDragEnd = LimitToPicture(event->position().toPoint());
    const QRect box = BoxTo(m_ptDragEnd);
    if (box.width() >= MIN_SHOWN_BOX || box.height() >= MIN_SHOWN_BOX) {
        m_rcBoxShown = box;
        m_bBoxShown = true;
        update();
    }
}

void CNodeDlg::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    // Only a press in the preview starts a box.
    if (!m_bDragging || event->button() != Qt::LeftButton)
        return;
    m_bDragging = FALSE;
    m_ptDragEnd = LimitToPicture(event->position().toPoint());
    const QRect box = BoxTo(m_ptDragEnd);
    if (std::hypot(box.width(), box.height()) < MIN_DRAG) {
        EraseBox();
        m_ptDragStart = QPoint(-1, -1);
        EnableItem(1023, false);
        return;
    }
    m_rcSelection = box;
    EnableItem(1023, true);
}

void CNodeDlg::OnTrim()
{
    if (m_ptDragStart == QPoint(-1, -1) || m_rcSelection.isEmpty())
        return;
    SaveUndoPicture(1024);
    EraseBox();
    m_ptDragStart = QPoint(-1, -1);
    EnableItem(1023, false);
    if (TrimPicture()) {
        UpdateImageInfo();
        // Reading the cut picture back may move its key colour.
        ShowKeyColor();
        PictureChanged();
    }
}

BOOL CNodeDlg::TrimPicture()
{
    if (m_previewBitmap.isNull())
        CreatePreviewBitmap();
    int pw = 0;
    int ph = 0;
    GetPictureSizePixels(Doc().GetPicture(Node(m_nIndex).pPicture), pw, ph);
    PreviewPlacement place;
    place.rcPicture = m_rcPicture;
    place.fScale = m_fScaleX;
    // A box under one picture pixel cuts nothing.
    const QRect rcSource = TrimSourceRect(m_rcSelection, place, pw, ph);
    if (rcSource.isEmpty())
        return FALSE;
    return TrimNodePicture(Doc(), m_nIndex, m_previewBitmap, rcSource);
}

void CNodeDlg::OnBackColor(COLORREF cr)
{
    m_crBack = cr;
    Profile::WriteString(QStringLiteral("NodeDlg"), QStringLiteral("refBk"),
                         QString::number(static_cast<long>(static_cast<int32_t>(cr))));
    update();
}
