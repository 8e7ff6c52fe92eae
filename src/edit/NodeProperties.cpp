/*
 * Converts between a node's stored record (half sizes, angle, picture slot) and the figures a
 * property dialog shows, and applies the changes. CalcAspectSize only works out a size, and
 * SetNodeSize stores one and brings the node back onto the canvas. The picture changes build their
 * new picture first and hand it to ReplaceObjectPicture; the node's size or key colour is written
 * only once that has succeeded. For trimming, the placement from PlacePreview goes into
 * TrimSourceRect, whose rectangle TrimNodePicture then cuts out.
 */
#include "edit/NodeProperties.h"

#include "document/ByteOrder.h"
#include "edit/ObjectPicture.h"
#include "graphics/CanvasClamps.h"
#include "graphics/PictureLoad.h"
#include "graphics/PictureSave.h"
#include "platform/FloatToInt.h"
#include "platform/WorkFiles.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF NO_COLOR = static_cast<COLORREF>(-1);
constexpr double TWO_PI = 6.283185307;

// A side kept within 10 .. the canvas's side (10 on a canvas narrower than that).
int ClampSide(int v, int nCanvasSide)
{
    return std::max(MIN_NODE_SIDE, std::min(v, nCanvasSide));
}

// trunc(10 x picture side / node side): the proportions compared in tenths; -1 for an
// empty side, which matches no picture.
int Tenths(int nPictureSide, int nHalf)
{
    // Widened so that neither the doubled half nor ten times the side overflows. A side of 300 on
    // a half of 40 gives 3000 / 80 = 37.
    const long long side = 2LL * nHalf;
    if (side <= 0)
        return -1;
    return static_cast<int>(std::min<long long>(10LL * nPictureSide / side, 1LL << 30));
}

} // namespace

int AngleSpinPosition(double dAngle)
{
    double a = dAngle;
    if (a > TWO_PI)
        a -= TWO_PI;
    const double pi = 4.0 * std::atan(1.0);
    // An angle of 1 radian is 57 whole degrees and shows as 303. Zero gives 360, which the
    // remainder below turns into 0, and a negative angle of -57 degrees gives 417 and shows as 57.
    const int d = TruncToInt(a * 180.0 / pi);
    // A damaged angle of several turns still shows a number the box can hold.
    return static_cast<int>(((360LL - d) % 360 + 360) % 360);
}

PictureSizeButtons GetPictureSizeButtons(const ObjectRecord& o, int pw, int ph)
{
    PictureSizeButtons b;
    // A node's side is twice its half and so even; a picture with an odd side therefore never
    // counts as shown at its actual size.
    const bool bActual = 2LL * o.nHalfWidth == pw && 2LL * o.nHalfHeight == ph;
    if (bActual)
        return b;
    b.bActualSize = true;
    b.bFitToNode = true;
    // Each axis gives its own picture-to-node ratio, and equal ratios mean equal proportions. A
    // 300 x 200 picture on a 150 x 100 node gives 20 and 20; on 150 x 102 it gives 20 and 19, so
    // the button is on.
    b.bSameAspect = pw > 0 && ph > 0 && Tenths(ph, o.nHalfHeight) != Tenths(pw, o.nHalfWidth);
    return b;
}

int SizePercent(int nNodeSide, int nPictureSide)
{
    if (nPictureSide <= 0)
        return 0;
    return TruncToInt(static_cast<double>(nNodeSide) / nPictureSide * 100.0);
}

void ApplyNodeSide(ObjectRecord& o, BOOL bWidth, int v)
{
    (bWidth ? o.nHalfWidth : o.nHalfHeight) = v / 2;
}

void SetNodeToPictureSize(CDocTables& doc, int n, int pw, int ph, int& w, int& h)
{
    w = ClampSide(pw, doc.m_docHeader.nCanvasWidth);
    h = ClampSide(ph, doc.m_docHeader.nCanvasHeight);
    // The halves drop an odd pixel: a w of 101 is handed back as 101 while the node becomes 100
    // wide.
    SetNodeSize(doc, n, w, h);
}

BOOL CalcAspectSize(const CDocTables& doc, const ObjectRecord& o, int pw, int ph, BOOL bWidthBase, int& W,
                    int& H)
{
    // Set before the checks, so that a FALSE return still leaves the node's present size in W and
    // H.
    W = 2 * o.nHalfWidth;
    H = 2 * o.nHalfHeight;
    if (pw <= 0 || ph <= 0 || W <= 0 || H <= 0)
        return FALSE;
    if (bWidthBase) {
        const float r = static_cast<float>(ph) / static_cast<float>(pw);
        const float q = static_cast<float>(H) / static_cast<float>(W);
        if (r == q)
            return FALSE;
        // A 200 x 100 node with a 400 x 300 picture has r = 0.75 against q = 0.5, so the height
        // becomes 150.
        H = TruncToInt(static_cast<float>(W) * r);
    } else {
        const float r = static_cast<float>(pw) / static_cast<float>(ph);
        const float q = static_cast<float>(W) / static_cast<float>(H);
        if (r == q)
            return FALSE;
        W = TruncToInt(static_cast<float>(H) * r);
    }
    // A thin picture on a wide node would ask for a side far beyond the canvas.
    W = ClampSide(W, doc.m_docHeader.nCanvasWidth);
    H = ClampSide(H, doc.m_docHeader.nCanvasHeight);
    return TRUE;
}

void SetNodeSize(CDocTables& doc, int n, int W, int H)
{
    ObjectRecord& o = doc.m_pObjects[n];
    o.nHalfWidth = W / 2;
    o.nHalfHeight = H / 2;
    // The call gets only the index, so the new halves have to be in the record before it.
    ClampObjectToCanvas(n, FALSE, TRUE);
}

BOOL FitPictureToNode(CDocTables& doc, int n, int W, int H, BOOL bBmp)
{
    std::shared_ptr<Picture> picture = doc.m_pictures.Shared(doc.m_pObjects[n].pPicture);
    if (!picture || W <= 0 || H <= 0)
        return FALSE;
    if (!ReencodePicture(picture, bBmp, W, H) || !ReplaceObjectPicture(doc, n, std::move(picture)))
        return FALSE;
    // W and H are stored as given; unlike SetNodeSize, this does not move the node.
    doc.m_pObjects[n].nHalfWidth = W / 2;
    doc.m_pObjects[n].nHalfHeight = H / 2;
    return TRUE;
}

BOOL ReducePictureColors(CDocTables& doc, int n)
{
    COLORREF c = doc.m_pObjects[n].crTransparent;
    if (!ReduceToTransparentGif(doc, n, c))
        return FALSE;
    doc.m_pObjects[n].crTransparent = c;
    return TRUE;
}

BOOL SavePictureUndoFile(const QString& path, const Picture* pPicture)
{
    if (path.isEmpty() || !pPicture)
        return FALSE;
    FILE* fp = OpenNativeFile(path, "w+b");
    if (!fp)
        return FALSE;
    const BOOL bWritten = WritePictureBlob(fp, FALSE, pPicture);
    // Closed even after a failed write. Buffered bytes may reach the disk only here, so a failed
    // close counts as a failed save.
    const bool bClosed = std::fclose(fp) == 0;
    return bWritten && bClosed;
}

std::shared_ptr<Picture> LoadPictureUndoFile(const QString& path)
{
    if (path.isEmpty())
        return nullptr;
    FILE* fp = OpenNativeFile(path, "rb");
    if (!fp)
        return nullptr;
    std::shared_ptr<Picture> picture;
    if (std::fseek(fp, 0, SEEK_END) == 0) {
        const long size = std::ftell(fp);
        // The loader is given the length, so the file is measured first and then rewound. A failed
        // ftell gives -1 and is turned away with the empty file.
        if (size > 0 && std::fseek(fp, 0, SEEK_SET) == 0)
            picture = LoadPictureFromFile(fp, size);
    }
    std::fclose(fp);
    return picture;
}

PreviewPlacement PlacePreview(int pw, int ph, const QRect& rcFrame)
{
    PreviewPlacement place;
    const int cw = rcFrame.width();
    const int ch = rcFrame.height();
    if (pw <= 0 || ph <= 0)
        return place;
    // A picture that equals the frame on either side goes on to the scaling below, where a side
    // that just fits gives a ratio of 1.
    if (pw < cw && ph < ch) {
        place.rcPicture = QRect(rcFrame.left() + (cw - pw) / 2, rcFrame.top() + (ch - ph) / 2, pw, ph);
        return place;
    }
    const float sx = static_cast<float>(cw) / static_cast<float>(pw);
    const float sy = static_cast<float>(ch) / static_cast<float>(ph);
    if (sx < sy) {
        // An 800 x 400 picture in a 200 x 200 frame has ratios 0.25 and 0.5; the smaller gives a
        // height of 100, placed 50 below the frame's top.
        const int h = TruncToInt(static_cast<float>(ph) * sx);
        place.rcPicture = QRect(rcFrame.left(), rcFrame.top() + (ch - h) / 2, cw, h);
        place.fScale = sx;
    } else {
        const int w = TruncToInt(static_cast<float>(pw) * sy);
        place.rcPicture = QRect(rcFrame.left() + (cw - w) / 2, rcFrame.top(), w, ch);
        place.fScale = sy;
    }
    return place;
}

QRect TrimSourceRect(const QRect& rcSelection, const PreviewPlacement& place, int pw, int ph)
{
    const float s = place.fScale;
    // Written as a negation so that a NaN scale is turned away as well as zero and negative ones.
    if (!(s > 0.0f))
        return {};
    const QRect& rp = place.rcPicture;
    const int x = TruncToInt(static_cast<float>(rcSelection.left() - rp.left()) / s);
    const int y = TruncToInt(static_cast<float>(rcSelection.top() - rp.top()) / s);
    const int w = TruncToInt(static_cast<float>(rcSelection.width()) / s);
    const int h = TruncToInt(static_cast<float>(rcSelection.height()) / s);
    // At a scale of 0.25, a selection 50 pixels into the preview and 20 wide becomes x = 200 and w
    // = 80. One that begins left of or above the picture gives a negative offset, which is cut off
    // here.
    const QRect rc = QRect(x, y, w, h).intersected(QRect(0, 0, pw, ph));
    if (rc.width() < 1 || rc.height() < 1)
        return {};
    return rc;
}

BOOL TrimNodePicture(CDocTables& doc, int n, const QImage& bitmap, const QRect& rcSource)
{
    // QImage::copy would fill the parts outside the bitmap with blank pixels, so a rectangle
    // reaching beyond it is refused.
    if (rcSource.isEmpty() || !QRect(QPoint(0, 0), bitmap.size()).contains(rcSource))
        return FALSE;
    const QString folder = GetWorkFolder(QString());
    if (folder.isEmpty())
        return FALSE;
    ObjectRecord& o = doc.m_pObjects[n];
    const QImage part = bitmap.copy(rcSource);
    const int w = rcSource.width();
    const int h = rcSource.height();
    const bool bKeyed = o.crTransparent != NO_COLOR;
    const QString format = bKeyed ? QStringLiteral("png") : QStringLiteral("jpeg");
    const QString path = folder + QStringLiteral("/tmp.") + format;
    const BOOL bSaved = bKeyed ? SaveAlphaImage(path, part, w, h, format, o.crTransparent, FALSE)
                               : SaveBitmapAsImage(path, part, w, h, format, 100, FALSE);
    if (!bSaved)
        return FALSE;
    int width = 0;
    int height = 0;
    // The loader works on a copy of the key, so a failed load or a refused picture leaves the
    // record's key alone.
    COLORREF key = o.crTransparent;
    std::shared_ptr<Picture> picture = LoadImageFile(path, format, width, height, key);
    if (!picture || !ReplaceObjectPicture(doc, n, std::move(picture)))
        return FALSE;
    o.crTransparent = key;
    return TRUE;
}
