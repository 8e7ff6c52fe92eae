// The picture a user traces in the plus-object editor: chosen, dropped, trimmed,
// brightened and darkened; the palette colours picked from the canvas; the grid switches.
// None of these take an undo step: the figure itself does not change.
#include "plus/ObjEditFigure.h"

#include "graphics/PictureLoad.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Picture.h"
#include "platform/Profile.h"

#include <QFileInfo>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Loads, alters and removes the traced picture, and handles the palette and grid commands.
// RunBackgroundCommand turns a command number into a handler call; a chosen, remembered or dropped
// path runs through LoadBkImage, which paints the decoded file into a fresh bitmap from
// CreateBkBitmap. m_bkImage, m_nBkWidth and m_nBkHeight describe one picture and must change
// together, since TrimBkImage scales by the two sizes. A chosen or dropped path is stored in the
// profile once its load has succeeded.
QString (*CObjEditFigure::s_pfnAskBkImageFile)(QWidget*) = &AskInsertImageFile;

namespace {

constexpr int ID_BK_SET = 574;
constexpr int ID_BK_TRIM = 575;
constexpr int ID_BK_SET_LAST = 576;
constexpr int ID_BK_BRIGHTEN = 577;
constexpr int ID_BK_DARKEN = 578;
constexpr int ID_BK_INVERT = 579;
constexpr int ID_BK_CLEAR = 586;
constexpr int ID_GRID_SNAP = 619;
constexpr int ID_PICK_PALETTE_1 = 623;
constexpr int ID_PICK_PALETTE_7 = 629;
constexpr int ID_GRID_FRONT = 705;

const QString LAST = QStringLiteral("Last");
const QString BK_PATH = QStringLiteral("BkImagePath");
const QString BK_EXT = QStringLiteral("BkImageExt");

// Every channel of every pixel through fn; alpha stays.
template <typename Fn>
void MapChannels(QImage& image, Fn fn)
{
    for (int y = 0; y < image.height(); ++y) {
        // Reads a row as 32-bit pixels, so the image must have such a format: CreateBkBitmap makes
        // Format_RGB32, and the copy in TrimBkImage keeps it.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(fn(qRed(c)), fn(qGreen(c)), fn(qBlue(c)), qAlpha(c));
        }
    }
}

void RememberBkImage(const QString& strPath, const QString& strFormat)
{
    Profile::WriteString(LAST, BK_PATH, strPath);
    Profile::WriteString(LAST, BK_EXT, strFormat);
}

} // namespace

// TRUE says that the number is one of these commands, not that it succeeded: a cancelled file
// choice still gives TRUE. FALSE tells the caller the number belongs elsewhere.
BOOL CObjEditFigure::RunBackgroundCommand(int nID)
{
    if (nID >= ID_PICK_PALETTE_1 && nID <= ID_PICK_PALETTE_7) {
        PickPaletteColor(nID - ID_PICK_PALETTE_1);
        return TRUE;
    }
    switch (nID) {
    case ID_BK_SET:
        OnSetBkImage();
        return TRUE;
    case ID_BK_SET_LAST:
        OnSetLastBkImage();
        return TRUE;
    case ID_BK_CLEAR:
        OnClearBkImage();
        return TRUE;
    case ID_BK_TRIM:
        m_bTrimMode = TRUE;
        return TRUE;
    case ID_BK_BRIGHTEN:
        OnBrighten();
        return TRUE;
    case ID_BK_DARKEN:
        OnDarken();
        return TRUE;
    case ID_BK_INVERT:
        // Flips a flag and leaves the pixels of m_bkImage alone, so a second call restores the
        // former state exactly.
        m_bBkInvert = !m_bBkInvert;
        UpdateSelectionInfo();
        RedrawCanvas();
        return TRUE;
    case ID_GRID_FRONT:
        OnGridFoward();
        return TRUE;
    case ID_GRID_SNAP:
        m_bGridSnap = !m_bGridSnap;
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CObjEditFigure::OnSetBkImage()
{
    const QString strPath = s_pfnAskBkImageFile(m_pOwner);
    if (strPath.isEmpty())
        return FALSE;
    const QString strFormat = GetImageFormat(strPath);
    if (strFormat.isEmpty() || !LoadBkImage(strPath, strFormat))
        return FALSE;
    RememberBkImage(strPath, strFormat);
    return TRUE;
}

BOOL CObjEditFigure::OnSetLastBkImage()
{
    const QString strPath = Profile::GetString(LAST, BK_PATH);
    const QString strFormat = Profile::GetString(LAST, BK_EXT);
    if (strPath.isEmpty() || strFormat.isEmpty())
        return FALSE;
    return LoadBkImage(strPath, strFormat);
}

void CObjEditFigure::OnDropFiles(const QStringList& paths)
{
    if (paths.isEmpty() || QFileInfo(paths.front()).isDir())
        return;
    const QString& strPath = paths.front();
    const QString strFormat = GetImageFormat(strPath);
    if (!strFormat.isEmpty() && LoadBkImage(strPath, strFormat))
        RememberBkImage(strPath, strFormat);
}

BOOL CObjEditFigure::LoadBkImage(const QString& strPath, const QString& strFormat)
{
    int nWidth = 0;
    int nHeight = 0;
    COLORREF crKey = static_cast<COLORREF>(-1);
    const PicturePtr picture = LoadImageFile(strPath, strFormat.toLower(), nWidth, nHeight, crKey);
    if (!picture || picture->Image().isNull() || nWidth < 1 || nHeight < 1) {
        // Without a word the user would not know why nothing appeared.
        ShowMessage(30029, m_pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    // CreateBkBitmap replaces m_bkImage only on success, so after either failure the previous
    // picture and its sizes are still in place.
    if (!CreateBkBitmap(nWidth, nHeight)) {
        ShowMessage(30001, m_pOwner, QString(), MB_ICONERROR);
        return FALSE;
    }
    {
        // Transparent parts of the file blend with the white fill. The inner block ends the
        // painter before the redraw uses the bitmap.
        QPainter painter(&m_bkImage);
        painter.drawImage(QRect(0, 0, nWidth, nHeight), picture->Image());
    }
    m_nBkWidth = nWidth;
    m_nBkHeight = nHeight;
    UpdateSelectionInfo();
    RedrawCanvas();
    return TRUE;
}

BOOL CObjEditFigure::CreateBkBitmap(int nWidth, int nHeight)
{
    if (nWidth < 1 || nHeight < 1)
        return FALSE;
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(Qt::white);
    m_bkImage = std::move(image);
    return TRUE;
}

void CObjEditFigure::OnClearBkImage()
{
    if (m_bkImage.isNull())
        return;
    m_bkImage = QImage();
    m_nBkWidth = 0;
    m_nBkHeight = 0;
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnBrighten()
{
    if (m_bkImage.isNull())
        return;
    // From 240 up, adding 16 would pass 255, so the value is held there: 100 becomes 116, 240
    // becomes 255. Darkening afterwards does not restore held values: 250 goes to 255 and then to
    // 239.
    MapChannels(m_bkImage, [](int v) { return v >= 240 ? 255 : v + 16; });
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::OnDarken()
{
    if (m_bkImage.isNull())
        return;
    // The lower limit works the same way: 100 becomes 84, and 15 or less becomes 0.
    MapChannels(m_bkImage, [](int v) { return v <= 15 ? 0 : v - 16; });
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::TrimBkImage(const QRect& rcBand)
{
    // Only the part of the band over the canvas names a part of the picture.
    const QRect band = rcBand.normalized() & m_rcCanvas;
    // A band that is not empty also proves that the canvas has a width and a height, so the
    // divisions below cannot be by zero.
    if (m_bkImage.isNull() || band.isEmpty())
        return;
    // Picture pixels per canvas pixel. With a picture 1000 wide on a canvas 500 wide, hx is 2, and
    // a band starting 50 pixels in and 100 wide takes picture columns 100 to 299.
    const float hx = float(m_nBkWidth) / float(m_rcCanvas.width());
    const float hy = float(m_nBkHeight) / float(m_rcCanvas.height());
    const QRect source(int(std::trunc(float(band.left() - m_rcCanvas.left()) * hx)),
                       int(std::trunc(float(band.top() - m_rcCanvas.top()) * hy)),
                       int(std::trunc(hx * float(band.width()))),
                       int(std::trunc(hy * float(band.height()))));
    // Truncation can leave a narrow band without pixels: one canvas pixel at a factor of 0.5 gives
    // width 0, and the trim is dropped. Clipping to the picture keeps copy from padding the result
    // with pixels from outside it.
    const QRect kept = source & m_bkImage.rect();
    if (kept.isEmpty())
        return;
    QImage trimmed = m_bkImage.copy(kept);
    if (trimmed.isNull())
        return;
    m_bkImage = std::move(trimmed);
    m_nBkWidth = m_bkImage.width();
    m_nBkHeight = m_bkImage.height();
    UpdateSelectionInfo();
    RedrawCanvas();
}

void CObjEditFigure::SetPaletteColor(int nIndex, COLORREF crColor)
{
    if (nIndex < 0 || nIndex >= 7)
        return;
    m_crPalette[nIndex] = crColor;
    // Profile keys count from 1: index 0 is stored as refMen1 and index 6 as refMen7, with the
    // colour as a decimal number.
    Profile::WriteString(QStringLiteral("ObjEdit"), QStringLiteral("refMen%1").arg(nIndex + 1),
                         QString::number(static_cast<long>(crColor)));
    RedrawCanvas();
}

void CObjEditFigure::PickPaletteColor(int nIndex)
{
    // What the canvas shows is what the back buffer last held; a point off the canvas
    // shows no colour of the figure or the picture.
    const QPoint pt = m_ptRButton - m_rcCanvas.topLeft();
    if (nIndex < 0 || nIndex >= 7 || !m_bufImage.valid(pt))
        return;
    const QRgb c = m_bufImage.pixel(pt);
    SetPaletteColor(nIndex, RGB(qRed(c), qGreen(c), qBlue(c)));
    UpdatePaletteButton(nIndex);
}

void CObjEditFigure::OnGridFoward()
{
    m_bGridFront = !m_bGridFront;
    RedrawCanvas();
}
