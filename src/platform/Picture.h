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

// The largest picture the editor decodes: at most this many pixels a side, and no more
// memory for the decoded image than the image reader's allocation limit. The limit is the
// one earlier versions decoded every picture under (the toolkit's own default), set
// explicitly so that a newer toolkit does not change which documents keep their pictures.
constexpr int MAX_PICTURE_SIDE = 16384;
constexpr int PICTURE_ALLOCATION_LIMIT_MB = 128;

// Every decoding of a picture goes through here: the image the bytes hold, in the given
// format (null: the format the bytes show), within the limits above; a null image when it
// is larger or cannot be decoded. A picture stream or image file can claim any size;
// nothing is decoded beyond what the editor can hold.
QImage DecodeLimitedImage(const QByteArray& bytes, const char* format = nullptr);

// Why DecodeLimitedImage refuses the bytes as damaged before decoding anything, in words
// for a message's detail; empty when it does not. Such a stream claims what no data of
// its length can hold (a PNG chunk running past the end, a GIF image with more pixels
// than its image data can yield), which the decoders would set aside first.
QString DamagedStreamCause(const QByteArray& bytes);

// The logical screen a GIF's header names, which its decoder makes the image's size;
// invalid for bytes that are no GIF header.
QSize GifScreenSize(const QByteArray& head);

// The size the picture on the device decodes to, by what its header claims (a GIF's the
// larger of its first image and its logical screen); invalid when the header tells none.
QSize ClaimedPictureSize(QIODevice& device);

class Picture {
public:
    enum class Format { Unknown, Bmp, Jpeg, Gif, Png, Tiff };

    // Decodes an encoded stream; null when the bytes are no supported picture.
    static std::shared_ptr<Picture> FromStream(const QByteArray& bytes);
    // Wraps an image, encoding it as a stream of the given format (BMP when Unknown;
    // GIF through the platform's own GIF encoder).
    static std::shared_ptr<Picture> FromImage(const QImage& image, Format format = Format::Bmp,
                                              int quality = -1);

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
