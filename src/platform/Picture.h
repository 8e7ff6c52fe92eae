// A picture of an image node or a decorated text: the decoded image plus the encoded
// bytes it saves as its stream (a JPEG, BMP, GIF or PNG file). The document stores the
// stream; on load the format is recognised by its leading bytes.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>

class QMimeData;

// The largest picture the editor decodes: at most this many pixels a side, and no more
// memory for the decoded image than the image reader's allocation limit. The limit is the
// one earlier versions decoded every picture under (the toolkit's own default), set
// explicitly so that a newer toolkit does not change which documents keep their pictures.
constexpr int MAX_PICTURE_SIDE = 16384;
constexpr int PICTURE_ALLOCATION_LIMIT_MB = 128;

// What bytes claim to be before anything is decoded. Every picture, from a document, a
// file, a download or the clipboard, passes here before the image reader is asked its
// size or to decode: the reader is given the bytes and the format named, never a file,
// whose name's suffix would choose the decoder (the GIF decoder then decodes whatever the
// file holds to find out whether it can read it). Whatever the reader would read as a
// GIF, by the format named or by its signature, is judged by its header and image data.
struct PictureClaim {
    // The reader's name of the format, lower case: the one named, else the one the
    // signature shows; empty when no decoder takes the bytes.
    QByteArray format;
    // The size of the image the decoder makes (a GIF's the larger of its first image and
    // its logical screen); invalid when the header tells none or the stream is damaged.
    QSize size;
    // Why the stream is refused as damaged, in words for a message's detail; empty when
    // it is not. Such a stream claims what no data of its length can hold (a PNG chunk
    // running past the end, a GIF image with more pixels than its image data can yield),
    // which the decoders would set aside first.
    QString damage;
    // The pixel format the decoder makes (hence its depth); invalid when it names none
    // beforehand (the GIF decoder, which makes 32-bit pixels).
    QImage::Format imageFormat = QImage::Format_Invalid;
    // What the decoder holds beside the image while it decodes: the GIF decoder's copy of
    // the first image's area when that image is to be restored to what was before it,
    // libtiff's whole decoded strip (or tile) and its compressed bytes, libjpeg's
    // coefficients of a whole progressive JPEG. 0 for the others.
    qint64 heldBeside = 0;
};
// The claim asks the reader once: its format, size and pixel format from one reading of
// the header. A PNG's reader is given only the chunks a picture needs (see
// DecodeLimitedImage).
PictureClaim ClaimPicture(const QByteArray& bytes, const char* format = nullptr);
// How many claims this process has made, ClaimPicture's and each decoding's own: a route
// that must not ask a picture it holds (an undo step) is seen to ask none.
quint64 PictureClaimsMade();

// Every decoding of a picture goes through here: the image the bytes hold, in the given
// format (null: the format the bytes show), within the limits above; a null image when it
// is larger, damaged or cannot be decoded, and then the cause in pstrError when given (the
// damage, or the reader's own words; empty when it was refused by its size). A picture
// stream or image file can claim any size; nothing is decoded beyond what the editor can
// hold. The claim and the decoding share one reader, whose library runs in a decoding
// process of the editor's own (platform/DecodingProcess.h): one that runs out of its
// memory or time, dies or answers garbage gives a null image, with that cause. Memory
// the editor cannot have for the bytes or the image gives a null image too.
//
// No PNG chunk the picture does not need reaches the decoder: texts (which the PNG
// library inflates and the toolkit copies whenever a header is read, megabytes for a few
// bytes of stream), colour profiles, times, histograms and every chunk it does not know
// are left out of what the reader is given, and so is all but the first of each chunk
// kept and anything between the image data and the end chunk. Kept are the image's
// header, palette, transparency, image data and end, and the gamma and pixel density,
// which the decoded image carries. Nor does a JPEG marker the pixels do not need: its
// comments and application segments other than JFIF's and Adobe's, wherever they stand.
// The decoded image carries no text. Bytes that tell no size, or that show no format the
// editor stores when none is named, are refused.
QImage DecodeLimitedImage(const QByteArray& bytes, const char* format = nullptr, QString* pstrError = nullptr);
// The same for bytes already claimed: the reader is not asked again what the claim tells.
// Memory it cannot have is left to the caller (std::bad_alloc), which refuses all it
// reads with the picture: a document, a paste.
QImage DecodeClaimedImage(const QByteArray& bytes, const PictureClaim& claim, const char* format = nullptr,
                          QString* pstrError = nullptr);

// ClaimPicture(bytes, format).damage, without asking the reader anything.
QString DamagedStreamCause(const QByteArray& bytes, const char* format = nullptr);

// The size the picture on the device decodes to, by what its header claims (its bytes
// from the device's position on, see ClaimPicture); invalid when the header tells none.
QSize ClaimedPictureSize(QIODevice& device);

// The image of dropped or pasted data, decoded as DecodeLimitedImage decodes from the
// encoded image the data holds (never by the toolkit's own conversion, which decodes
// without the checks above); an image given as one within the side limit; null when
// there is none or it is refused. Only the types of picture the editor stores are taken
// (PNG, BMP, GIF, JPEG, TIFF, under whichever of their types they come), decoded as the
// format their bytes show, so that a picture wrapped in another format (an icon holding a
// PNG) reaches no decoder; an image given as one is taken only from this process.
QImage DecodeMimeImage(const QMimeData& data);
// The size of the picture DecodeMimeImage decodes, by what its header claims (an image
// given as one: its size); invalid when there is none or it tells none.
QSize ClaimedMimeImageSize(const QMimeData& data);
// Whether the data holds an image: one given as an image, or an encoded one under any
// image type ("image/png" as another program offers it), whether or not the desktop's
// clipboard also names it as an image. One the editor does not take is refused with a
// message rather than passed over.
bool HasMimeImage(const QMimeData& data);

// The causes of a picture that is not decoded, in words for a message's detail: its
// format is none the editor reads, or its header tells no size.
QString UnknownFormatCause();
QString UnknownSizeCause();

class Picture {
public:
    enum class Format { Unknown, Bmp, Jpeg, Gif, Png, Tiff };

    // Decodes an encoded stream; null when the bytes are no supported picture.
    static std::shared_ptr<Picture> FromStream(const QByteArray& bytes);
    // The same for a stream whose claim (ClaimPicture(bytes)) is already made (pClaim;
    // null: none is).
    static std::shared_ptr<Picture> FromStream(const QByteArray& bytes, const PictureClaim* pClaim);
    // Wraps an image, encoding it as a stream of the given format (BMP when Unknown;
    // GIF through the platform's own GIF encoder).
    static std::shared_ptr<Picture> FromImage(const QImage& image, Format format = Format::Bmp,
                                              int quality = -1);

    // A stream that cannot be decoded, kept as it is with no image: the object keeps
    // its bytes, and saving writes them back unchanged.
    static std::shared_ptr<Picture> Undecoded(const QByteArray& bytes);

    static Format DetectFormat(const QByteArray& bytes);

    const QImage& Image() const { return m_image; }
    const QByteArray& Stream() const { return m_stream; }
    Format StreamFormat() const { return m_format; }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }

private:
    QImage m_image;
    QByteArray m_stream;
    Format m_format = Format::Unknown;
};

// Pictures owned by the application, reached through the non-zero 32-bit handle that a
// record's picture slot holds. 0 is no picture.
class PictureTable {
public:
    uint32_t Add(std::shared_ptr<Picture> picture);
    Picture* Get(uint32_t handle) const;
    std::shared_ptr<Picture> Shared(uint32_t handle) const;
    // Releases the picture; a handle that is not held is ignored.
    void Release(uint32_t handle);
    size_t Count() const { return m_pictures.size(); }
    void Clear() { m_pictures.clear(); }

private:
    std::map<uint32_t, std::shared_ptr<Picture>> m_pictures;
    uint32_t m_next = 1;
};
