// What the node property dialog does to a node's record and picture, without the dialog:
// the tilt its angle box shows, sizes from the size boxes, the picture's actual size and
// proportions, re-encoding, colour reduction and trimming of the picture, and the
// one-step undo file of those picture changes.
#pragma once

#include "document/DocTables.h"
#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <memory>

// The sizes a node's width and height may take in the dialog: 10 up to the canvas.
constexpr int MIN_NODE_SIDE = 10;

// The angle box's number for a stored angle: 360 less the whole degrees of the angle
// (one turn taken off an angle above a turn), in 0 .. 359.
int AngleSpinPosition(double dAngle);

// Which of the picture-size buttons can do something for node o with a picture of
// pw x ph pixels: "実寸にする" and "ノードの大きさにする" unless the node is at the
// picture's size, "縦横比同じにする" only when the node's proportions (in tenths) differ
// from the picture's.
struct PictureSizeButtons {
    bool bActualSize = false;
    bool bSameAspect = false;
    bool bFitToNode = false;
};
PictureSizeButtons GetPictureSizeButtons(const ObjectRecord& o, int pw, int ph);

// The node's side against the picture's, in whole percent; 0 for an empty picture.
int SizePercent(int nNodeSide, int nPictureSide);

// A size box's value v stored as the node's width (bWidth) or height: half of it,
// rounded toward zero.
void ApplyNodeSide(ObjectRecord& o, BOOL bWidth, int v);

// The node at the picture's pixel size, each side kept within 10 .. the canvas, then
// moved back onto the canvas. (w, h) receive the sizes given.
void SetNodeToPictureSize(CDocTables& doc, int n, int pw, int ph, int& w, int& h);

// The node's size with the picture's proportions: keeping the width (bWidthBase) or the
// height. FALSE when the proportions already match (in single precision) or a size is
// empty; else TRUE with (W, H), each kept within 10 .. the canvas.
BOOL CalcAspectSize(const CDocTables& doc, const ObjectRecord& o, int pw, int ph, BOOL bWidthBase, int& W,
                    int& H);

// The node's half sizes from (W, H), moved back onto the canvas.
void SetNodeSize(CDocTables& doc, int n, int W, int H);

// The node's picture drawn at W x H and re-encoded as a BMP (bBmp) or JPEG picture in
// place of the old one; the node takes that size. FALSE with picture and size unchanged
// when it fails (the re-encoder or the picture budget reported why).
BOOL FitPictureToNode(CDocTables& doc, int n, int W, int H, BOOL bBmp);

// The node's picture reduced to 256 colours as a GIF picture, its key colour moved to the
// nearest colour of the new picture. FALSE with nothing changed when it fails.
BOOL ReducePictureColors(CDocTables& doc, int n);

// The one-step undo of the picture changes: the node's picture stream written to the
// file (FALSE when it cannot be written), and read back (null when the file is missing
// or holds no picture).
BOOL SavePictureUndoFile(const QString& path, const Picture* pPicture);
std::shared_ptr<Picture> LoadPictureUndoFile(const QString& path);

// Where a picture of pw x ph pixels is shown in a frame: at its own size in the middle
// when it fits, else reduced by the smaller of the two ratios (single precision) and
// centred the other way. fScale is drawn size / pixel size.
struct PreviewPlacement {
    QRect rcPicture;
    float fScale = 1.0f;
};
PreviewPlacement PlacePreview(int pw, int ph, const QRect& rcFrame);

// The part of the picture under a selection in the preview: the selection's offset and
// size divided by the scale (truncated), kept inside the pw x ph picture. Empty when it
// is less than one picture pixel either way.
QRect TrimSourceRect(const QRect& rcSelection, const PreviewPlacement& place, int pw, int ph);

// Cuts the node's picture to rcSource of bitmap (the picture drawn at its pixel size):
// with a key colour written as a PNG keyed on it, else as a JPEG of quality 100, both at
// the part's own pixel size, through a work file, and loaded back as the node's picture
// (the loader may move the key). FALSE with picture and key unchanged when the file
// cannot be written or read back, or the picture budget refuses the new picture.
BOOL TrimNodePicture(CDocTables& doc, int n, const QImage& bitmap, const QRect& rcSource);
