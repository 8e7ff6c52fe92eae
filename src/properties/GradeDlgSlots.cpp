// The ten saved slots of the gradation dialog: saving the gradation on screen into a
// slot, loading a slot back, deleting one or all, and the thumbnails.
#include "properties/GradeDlg.h"

#include "graphics/Gradation.h"
#include "graphics/PictureLoad.h"
#include "platform/FloatToInt.h"
#include "platform/MessageBox.h"
#include "properties/GradeSlotFile.h"
#include "properties/GradeStops.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QPainter>
#include <algorithm>

namespace {

// Only an explicit yes lets the caller go on; any other result of the message counts as a refusal.
bool AskYesNo(int nID, QWidget* pOwner, const QString& strDetail)
{
    return ShowMessage(nID, pOwner, strDetail, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace

// The picture held here also marks the slot as filled: OnLoadSlot and DeleteSlot return at once
// while it is null. The width and height given back are not used, since the picture is asked for
// its own size when it is drawn.
void CGradeDlg::LoadSlotThumb(int n)
{
    int width = 0;
    int height = 0;
    m_pSlotPicture[n] = LoadJpegFile(GradeSlotFile::PicturePath(m_strFolder, n), width, height);
}

// Returns 0 when stored, -1 when the user keeps the old slot, 1 when there is no bitmap and 9 when
// the files could not be stored. The question depends on the picture file on disk, not on the
// picture held in memory.
int CGradeDlg::SaveSlot(int n)
{
    if (QFileInfo::exists(GradeSlotFile::PicturePath(m_strFolder, n)) && !AskYesNo(30062, this, QString()))
        return -1;
    // The thumbnail is as large as the thumbnail control of the full layout in device
    // pixels, however small the screen made the dialog.
    const QSize size = m_slotThumbSize * devicePixelRatioF();
    QImage bitmap(size, QImage::Format_RGB32);
    if (bitmap.isNull())
        return 1;
    // A new QImage holds undefined pixels until it is filled.
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    Gradation::FillGradation(m_crGrade, &painter, m_nPattern, RECT{0, 0, size.width(), size.height()});
    painter.end();
    if (!GradeSlotFile::StoreSlotFiles(m_strFolder, n, bitmap, m_nPattern, m_crGrade))
        return 9;
    return 0;
}

void CGradeDlg::OnSaveSlot(int n)
{
    switch (SaveSlot(n)) {
    case 0:
        // The thumbnail is read back from the stored JPEG before the redraw, so the slot shows
        // what was saved and becomes loadable.
        LoadSlotThumb(n);
        RedrawSlot(n);
        ShowMessage(30057, this, QString(), MB_OK | MB_ICONINFORMATION);
        break;
    case 1:
        ShowMessage(30001, this, QString(), MB_OK | MB_ICONERROR);
        break;
    case 9:
        ShowMessage(30059, this, QString(), MB_OK | MB_ICONERROR);
        break;
    // A refused overwrite (-1) ends here without a message.
    default:
        break;
    }
}

BOOL CGradeDlg::LoadSlot(int n)
{
    int nPattern = 0;
    // ReadSlotText fills m_crGrade only after the whole file has passed, so a bad file leaves the
    // gradation on screen as it was.
    if (!GradeSlotFile::ReadSlotText(GradeSlotFile::TextPath(m_strFolder, n), nPattern, m_crGrade))
        return FALSE;
    // The file may hold any number from 0 to 16, so 7, 8 and 9 get this far and are turned away by
    // IsPattern; the slot's colours are taken even then.
    if (nPattern != m_nPattern && GradeStops::IsPattern(nPattern)) {
        Button(6000 + nPattern)->setChecked(true);
        SetPattern(nPattern);
    } else {
        // The same pattern, or a number without a button: the pattern stays.
        RedrawStops();
    }
    return TRUE;
}

void CGradeDlg::OnLoadSlot(int n)
{
    if (!m_pSlotPicture[n])
        return;
    if (!LoadSlot(n))
        ShowMessage(30060, this, QString(), MB_OK | MB_ICONERROR);
}

// OnDeleteAll passes FALSE because it has already asked once for the whole set.
void CGradeDlg::DeleteSlot(int n, BOOL bAsk)
{
    if (!m_pSlotPicture[n])
        return;
    if (bAsk && !AskYesNo(30064, this, QString()))
        return;
    GradeSlotFile::RemoveSlotFiles(m_strFolder, n);
    // RedrawSlot repaints at once, so the picture has to be gone before it is called.
    m_pSlotPicture[n].reset();
    RedrawSlot(n);
}

void CGradeDlg::OnDeleteAll()
{
    if (!AskYesNo(30064, this, QStringLiteral("すべての")))
        return;
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n)
        DeleteSlot(n, FALSE);
}

void CGradeDlg::RedrawSlot(int n)
{
    // The white frame lies one pixel outside the thumbnail.
    const RECT& rc = m_rcSlot[n];
    // A thumbnail from 100 to 120 gives x 99 and width 22, which covers the pixels 99 to 120 and
    // so the frame on both sides.
    repaint(QRect(rc.left - 1, rc.top - 1, rc.right - rc.left + 2, rc.bottom - rc.top + 2));
}

void CGradeDlg::PaintSlots(QPainter& painter)
{
    for (int n = 0; n < GradeSlotFile::SLOT_COUNT; ++n) {
        if (m_pSlotPicture[n] && !DrawSlotPicture(GetDlgItem(6200 + n), m_pSlotPicture[n].get(), &painter))
            break;
    }
}

// Centres a picture of w x h in the control without distorting it. FALSE, with rcDrawn untouched,
// when a side is zero or negative, which also keeps the divisions below from a zero divisor.
BOOL SlotPictureRect(int w, int h, const RECT& rcControl, RECT& rcDrawn)
{
    const int W = rcControl.right - rcControl.left;
    const int H = rcControl.bottom - rcControl.top;
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0)
        return FALSE;
    int left = rcControl.left;
    int top = rcControl.top;
    int drawnW = W;
    int drawnH = H;
    // Only a picture smaller in both directions keeps its own size: 10 x 10 in 14 x 14 moves in by
    // 2 on each side.
    if (w < W && h < H) {
        drawnW = w;
        drawnH = h;
        left += (W - w) / 2;
        top += (H - h) / 2;
    } else {
        const float rx = static_cast<float>(W) / static_cast<float>(w);
        const float ry = static_cast<float>(H) / static_cast<float>(h);
        // The smaller ratio decides, so that the picture fits both ways. For 80 x 40 in 20 x 20,
        // rx is 0.25 and ry 0.5: the full width is kept, the height becomes 10 and the top moves
        // down by 5.
        if (ry > rx) {
            drawnH = TruncToInt(h * rx);
            top += (H - drawnH) / 2;
        } else {
            drawnW = TruncToInt(w * ry);
            left += (W - drawnW) / 2;
        }
    }
    rcDrawn = RECT{left, top, left + drawnW, top + drawnH};
    return TRUE;
}

// The control only lends its place: geometry() is relative to the parent, so pDC must paint in the
// parent's coordinates.
BOOL DrawSlotPicture(QWidget* pControl, const Picture* pPicture, QPainter* pDC)
{
    if (!pControl || !pPicture || !pDC || !pControl->parentWidget())
        return FALSE;
    const QRect control = pControl->geometry();
    RECT rcDrawn;
    if (!SlotPictureRect(pPicture->Width(), pPicture->Height(),
                         RECT{control.left(), control.top(), control.left() + control.width(),
                              control.top() + control.height()},
                         rcDrawn))
        return FALSE;
    // The picture is first laid on opaque white, so that transparent parts come out white and not
    // in the dialog's background.
    QImage memory(pPicture->Width(), pPicture->Height(), QImage::Format_RGB32);
    if (memory.isNull())
        return FALSE;
    memory.fill(Qt::white);
    QPainter render(&memory);
    render.drawImage(0, 0, pPicture->Image());
    render.end();
    const QRect drawn(rcDrawn.left, rcDrawn.top, rcDrawn.right - rcDrawn.left, rcDrawn.bottom - rcDrawn.top);
    pDC->drawImage(drawn, memory);
    pDC->save();
    pDC->setPen(Qt::white);
    pDC->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so only the
    // top-left corner is moved. For a picture on pixels 10 to 23 the frame lies on 9 and 24.
    pDC->drawRect(drawn.adjusted(-1, -1, 0, 0));
    pDC->restore();
    return TRUE;
}
