// Pictures from outside are decoded in processes of the editor's own (tessaline-decode,
// beside the editor's executable), whose memory and processor time the kernel limits for
// each picture: a decoding library allocates in ways no claim can predict, and a hostile
// picture that makes it run away costs that process, never the editor. The pixels come
// back in a memory file the editor maps. A few processes are kept warm, so that pictures
// are decoded side by side as fast as in the editor itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

struct DecodingLimits {
    // What a picture's reading may add to a decoding process's address space beyond what
    // its claim names: the decoder's own tables, buffers and plugin.
    static constexpr qint64 MARGIN = qint64{64} << 20;
    // Processor time one picture may take: the largest picture the editor decodes takes a
    // few seconds. Tests lower it.
    static int s_nCpuSeconds;
};

// A picture reader whose work is done by a decoding process: asked like the toolkit's
// image reader, it answers what the process answered, and why the process could not (it
// ran out of its memory or time, died or answered what no decoder answers) as the error.
class DecodingReader {
public:
    // The bytes a decoder is given are the device's, from its start: copied once into a
    // memory file every process this reader asks maps.
    DecodingReader(QIODevice& device, const char* format);
    ~DecodingReader();
    DecodingReader(const DecodingReader&) = delete;
    DecodingReader& operator=(const DecodingReader&) = delete;

    // What the header tells, read once: the format the reader picks (the one named, else
    // the one the bytes show; empty when none takes them), the size (invalid when it tells
    // none) and the pixel format.
    QByteArray format();
    QSize size();
    QImage::Format imageFormat();
    // The image, read under a memory limit of claimedBytes (what its claim says decoding
    // takes) plus DecodingLimits::MARGIN, never above the document's picture budget plus
    // 256 MB; null when it cannot be read or the process fails. The size and pixel format
    // the claim names, when it names them, let the process decode straight into the memory
    // file it replies with.
    QImage read(qint64 claimedBytes, QSize claimedSize = QSize(), QImage::Format claimedFormat = QImage::Format_Invalid);
    // Why the last question had no answer: the reader's own words, or the process's failure.
    QString errorString() const { return m_error; }
    // The process's failure alone; empty when the process answered.
    QString processFailure() const { return m_failure; }

private:
    struct Header;
    bool AskHeader();
    int BytesFile();

    QIODevice& m_device;
    QByteArray m_format;
    int m_bytesFd = -1;
    std::unique_ptr<Header> m_header;
    QString m_error;
    QString m_failure;
};

// Starts as many decoding processes as pictures are decoded side by side, ahead of the
// first picture: they load the toolkit and its image plugins while the editor starts, and
// stay warm between pictures.
void StartDecodingProcesses();
// Ends the warm decoding processes; the next picture starts a fresh one. For tests that
// change the environment a process starts with.
void EndDecodingProcesses();
