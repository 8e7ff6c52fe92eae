// An off-screen work bitmap with a painter open on it, kept from paint to paint so that
// the painters need not allocate a bitmap per figure: gradation tiles and their
// alignment scratch, rotated images and the image-node buffers. The node painter keeps
// four pairs and the decorated-text painter its own; each request replaces the pair it
// uses at the size it needs, and nothing relies on a pair's earlier size or content.
#pragma once

#include "platform/WinTypes.h"

#include <QImage>
#include <memory>

class QPainter;

class WorkBitmapPair {
public:
    WorkBitmapPair();
    ~WorkBitmapPair();
    WorkBitmapPair(const WorkBitmapPair&) = delete;
    WorkBitmapPair& operator=(const WorkBitmapPair&) = delete;

    // Releases the pair and makes a new cx x cy bitmap in the pixel format of the
    // painter's device (a 32-bit RGB bitmap for devices that are not images), with a
    // painter open on it. Content undefined. FALSE, and the pair empty, when the bitmap
    // or its painter cannot be made.
    BOOL Create(QPainter* pCompatible, int cx, int cy);
    BOOL Create(QImage::Format format, int cx, int cy);

    // Closes the painter and frees the bitmap.
    void Release();

    // The bitmap and the painter on it; null until made and after a failed request.
    QImage* Bitmap() const { return m_pBitmap.get(); }
    QPainter* DC() const { return m_pDC.get(); }

    // Turns the nSrcWidth x nSrcHeight picture at the top left of this pair's bitmap by
    // dAngle, nearest neighbour, into a new bitmap of the pair (compatible with
    // pCompatible) filled with crBack where no source pixel lands. The picture turns in
    // the opposite sense to CMathSub::RotatePoint. Corners 2 to 4 of apt are turned in
    // place (the first stands for the origin and is left alone) and fix the result's
    // size and offset, as CMathSub::TurnRectCorners gives them. FALSE for an empty pair,
    // a bitmap of other than 16 to 32 bits per pixel, or a failed re-creation.
    BOOL Rotate(QPainter* pCompatible, int nSrcWidth, int nSrcHeight, int& nOutWidth, int& nOutHeight,
                POINT apt[4], POINT& ptOffset, COLORREF crBack, double dAngle);

    // Writes the part of a turned picture that starts at turned pixel windowAt into the
    // `into` part of target: the pixels Rotate gives a picture of sourceSize turned by
    // dAngle, with minX and minY of the turned corners' bound (CMathSub::TurnRectCorners);
    // where no pixel of the picture lands, target keeps its own. `source`, in target's
    // format, holds the picture's pixels from sourceAt on and must hold every pixel that
    // lands in the window (TurnWindowSource). FALSE, with nothing written, for a depth
    // Rotate does not turn, another format or a part outside target.
    static BOOL TurnWindow(QImage& target, const QRect& into, const QPoint& windowAt, const QImage& source,
                           const QPoint& sourceAt, const QSize& sourceSize, double minX, double minY, double dAngle);

    // The pixels of a picture of sourceSize that can land in a window of its turn (in
    // turned pixels, as for TurnWindow); empty when none can.
    static QRect TurnWindowSource(const QRect& window, const QSize& sourceSize, double minX, double minY,
                                  double dAngle);

private:
    BOOL MakeBitmap(QImage::Format format, int cx, int cy);
    BOOL OpenPainter();
    void ClosePainter();

    std::unique_ptr<QImage> m_pBitmap;
    std::unique_ptr<QPainter> m_pDC;
};
