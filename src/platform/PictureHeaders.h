// The headers of PNG and JPEG streams read by the editor itself, so that a picture's claim
// asks no decoding process: a document's pictures are claimed one after another as they
// are read, and each question to a process waits for it to be scheduled.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

// What the toolkit's reader tells of a stream's header: the format (as named), the size and
// the pixel format it makes.
struct PictureHeader {
    QByteArray format;
    QSize size;
    QImage::Format imageFormat = QImage::Format_Invalid;
};

// The header of the bytes read as the format named (case aside: "png", "jpeg" or "jpg"),
// when they are a PNG or JPEG whose header is a plain one, which the reader tells exactly
// so: a PNG's header chunk, palette and transparency whole and sound before its image
// data; a JPEG's baseline, extended or progressive frame of 8-bit grey or three-component
// samples before its first scan. Nothing for any other bytes (another format, a cut or
// unusual header), which the decoding process is asked about.
std::optional<PictureHeader> ReadOwnHeader(const QByteArray& bytes, const char* format);
