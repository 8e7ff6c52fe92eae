// Turning image files and picture streams into pictures. The loader decides by format
// which route reads a file, derives the key colour of images that carry transparency
// (32-bit BMP, PNG, any image with an alpha channel), reshapes their pixels so that
// drawing with that one key colour looks like the alpha did, and keeps opaque images as
// JPEG pictures, which take little room in memory and in the document.
//
// Pixel buffers here are QImage::Format_ARGB32: 4 bytes per pixel, blue, green, red,
// alpha, straight (not premultiplied) colour values.
#pragma once

#include "platform/Picture.h"
#include "platform/WinTypes.h"

#include <QImage>
#include <QString>
#include <cstdio>
#include <memory>

class QWidget;

using PicturePtr = std::shared_ptr<Picture>;

// The editor's near-white and near-black: opaque pixels that must not vanish under a
// white or black key are moved to these.
constexpr COLORREF NEAR_WHITE = RGB(255, 247, 255);
constexpr COLORREF NEAR_BLACK = RGB(0, 8, 0);

// "jpeg", "gif", "bmp", "png" or "tiff" for the extension after the path's last "."
// (jpg/jpeg, tif/tiff, any case); empty for any other extension or none.
QString GetImageFormat(const QString& path);

// The one entry for loading an image file. crKey comes in as -1, or as the object's
// key when a picture written by the editor itself is reloaded, and goes out as the
// picture's key. Null on failure; width, height and crKey then stay as they were.
PicturePtr LoadImageFile(const QString& path, const QString& format, int& width, int& height,
                         COLORREF& crKey);

// The whole file as a picture of the platform's picture loader (JPEG, BMP, GIF); null
// when the file cannot be opened, is empty, or cannot be read as such.
PicturePtr LoadPictureFile(const QString& path);

// LoadPictureFile with the picture's size; width and height stay as they were on failure.
PicturePtr LoadJpegFile(const QString& path, int& width, int& height);

// Reads nBytes from the file's current position and makes a picture of them (a JPEG,
// BMP or GIF stream); null when the bytes cannot all be read or decoded.
PicturePtr LoadPictureFromFile(FILE* fp, long long nBytes);

// The picture's size in pixels; 0 by 0 for no picture.
void GetPictureSizePixels(const Picture* pPicture, int& width, int& height);

// TRUE for a picture kept as its stream alone, one the editor could not decode: it has no
// pixels to show, to take sizes or colours from, or to change.
bool IsUndecodedPicture(const Picture* pPicture);
// For such a picture, message 30333 (the picture cannot be shown, so the command is not
// done) over pOwner and TRUE; FALSE for any other picture or none.
bool TellUndecodedPicture(const Picture* pPicture, QWidget* pOwner);

// The key of a 32-bit BMP: the colour of the first pixel (file order) whose alpha byte
// is 0 or 237. crKey is -1 unless TRUE. A file that cannot be read or is no BMP gives
// message 30011; a BMP of another depth gives FALSE silently.
BOOL ReadBmpKeyColor(const QString& path, COLORREF& crKey);

// Every route but the JPEG one. bBmp is TRUE exactly for "bmp" files.
PicturePtr LoadGdiplusImage(const QString& path, const QString& format, int& width, int& height,
                            COLORREF& crKey, BOOL bBmp);

// A loaded bitmap as a JPEG picture (quality 100, through the work file "temp.jpeg"),
// or as a bitmap picture of its colour values; null on failure.
PicturePtr BitmapToJpegPicture(const QImage& bitmap, int width, int height);
PicturePtr BitmapToPicture(const QImage& bitmap);

// Pixel passes over an ARGB32 buffer (other formats are converted first).
// Every alpha-0 pixel gets the colour.
void FillTransparentPixels(QImage& bits, COLORREF cr);
// Alpha-0 pixels become pure white; other pure-white pixels become near-white.
void WhitenTransparentPixels(QImage& bits);
// White mode: pixels that are not pure white but have every channel at 240 or above
// become near-white. Black mode: pixels that are not pure black but have every channel
// below 16 become near-black. Alpha is not looked at.
void ShiftNearKeyPixels(QImage& bits, BOOL bBlack);
// Makes the alpha visible under a key colour: transparent pixels take the key, opaque
// pixels equal to the key are moved off it (green 8 away), partly transparent pixels are
// mixed with the key in single precision. Alpha bytes are left as they are.
void BlendWithKeyColor(QImage& bits, COLORREF crKey);

// TRUE when the picture of the image file, decoded, still fits the open document's
// picture budget (in place of object nReplaced's picture unless -1); otherwise its
// message naming the file (or strShown, the link a download came from), and FALSE.
BOOL FitsDocumentPictureBudget(const QString& path, const QString& strShown = QString(), int nReplaced = -1);
