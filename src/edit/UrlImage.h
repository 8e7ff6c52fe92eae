// Links to web images: telling an image address by its extension, digging the address of
// an image out of a longer address that carries it (a search page's or a viewer's link),
// percent-decoding into Shift-JIS text, and checking what a download brought.
//
// Links are byte strings here, as the drop delivers them and as the Shift-JIS decoding
// produces them; they turn into Unicode only where the download is started.
#pragma once

#include <QByteArray>
#include <QString>

// Links longer than this are refused: nothing a browser drags is that long, and every
// pass over a link copies it.
constexpr int MAX_LINK_BYTES = 2048;

// Percent-decoding: "%e3" (in lower case only) with two more escapes is one UTF-8
// character converted to Shift-JIS (one space when it has no Shift-JIS form); an escape
// of a Shift-JIS lead byte takes the next escape as its trail byte; any other escape is
// one byte. An escape cut short, a non-hexadecimal digit or a zero byte makes the whole
// result empty.
QByteArray DecodePercentText(const QByteArray& text);

// The image address with the extension ext ("jpg", "png", ...) inside url: the text from
// the last "http://" or "https://" before the first "." + ext up to that extension,
// percent-decoded and searched again while it holds a "%". Empty when there is none.
QByteArray FindEmbeddedImageUrl(const QByteArray& url, const QString& ext);

// The image type of a link ("jpeg", "gif", "bmp", "png", "tiff") by its extension, or by
// an image address found inside it, which then replaces the link; empty for none (and for
// a link over MAX_LINK_BYTES).
QString GetUrlImageType(QByteArray& url);

// TRUE when the file opens for reading and its first byte is "<" (a web page came in
// place of an image).
bool IsHtmlFile(const QString& path);

// The image type ("jpeg", "gif", "bmp", "png", "tiff") the file's content reads as, when
// it is one of those and its header tells a size; empty otherwise. A picture larger than
// the editor decodes still has its type: it is refused by its size once it is loaded.
QString ImageTypeOfContent(const QString& path);

// Why the image file's picture is larger than the editor decodes (DecoderLimitsCause: its
// "width x height" and the limit; a GIF by its logical screen too), by what its header
// claims; empty otherwise.
QString SizeOverDecoderLimits(const QString& path);

// Why the editor could not take the picture of an image file it has: message 30013
// with its size and the limit in strCause when the picture is larger than the editor
// decodes, else 30029 with the cause of a damaged stream (DamagedStreamCause) or the image
// reader's own words.
int ImageRefusal(const QString& path, QString& strCause);

struct DownloadLimits;

// Downloads the link into a new file of the work folder (a temporary name of this
// process, see MakeTempName) ending in "." + the type its content reads as, and sets type
// to that; the caller removes the file once it is inserted or refused. Empty, with no file
// left, when there is no work folder (its own message), the download fails or breaks the
// limits, a web page came, or the content is no image of the five types; the caller tells
// the user. A picture too large to decode is kept, so that it is told by its size.
QString DownloadImageToWorkFolder(const QByteArray& url, QString& type, const DownloadLimits& limits);
