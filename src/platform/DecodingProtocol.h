// What the editor and its decoding process (tessaline-decode) say to each other over the
// socket between them. A request carries the picture's bytes in a memory file; a decoded
// image comes back in another, which the editor maps: pixels, then the colour table, then
// the colour space's profile. Both sides are built from this one header, so the layout is
// the same on both.
#pragma once

#include <cstdint>

namespace decoding {

constexpr uint32_t REQUEST_MAGIC = 0x54445251; // "TDRQ"
constexpr uint32_t REPLY_MAGIC = 0x54445250;   // "TDRP"

// The decoding process's name, beside the editor's executable.
constexpr const char* PROCESS_NAME = "tessaline-decode";

enum class Op : uint32_t {
    Header = 1, // the format the reader picks, the size and the pixel format it names
    Decode = 2, // the image
};

enum class Status : uint32_t {
    Ok = 1,
    Failed = 2, // the reader could not: its own words in error
};

// What a decoding process may do with no reply at all: it exits with this code when an
// allocation of its own is refused, since nothing it holds can be trusted any more.
constexpr int EXIT_OUT_OF_MEMORY = 86;

// Set only by the tests, in the environment the decoding process starts with: it then
// misbehaves at every decoding as a hostile picture could make a decoder misbehave:
// "memory" allocates without bound, "time" spins, "crash" aborts, "garbage" answers an
// image its memory file does not hold; "slow" takes 0.4 s of processor time, then decodes.
constexpr const char* FAULT_VARIABLE = "TESSALINE_DECODER_FAULT";

// The longest reader format name carried, with its terminating zero.
constexpr int FORMAT_NAME = 16;
// The longest reader error carried, in UTF-8, with its terminating zero.
constexpr int ERROR_TEXT = 256;
// The most a colour space's profile may take in a reply: the decoder gives the editor's
// pictures only the profiles the toolkit writes itself from a gamma, primaries or sRGB,
// a few hundred bytes; anything longer is no answer of a decoder.
constexpr int32_t LARGEST_PROFILE = 64 * 1024;

struct Request {
    uint32_t magic = REQUEST_MAGIC;
    Op op = Op::Header;
    char format[FORMAT_NAME] = {}; // empty: the format the bytes show
    int64_t length = 0;            // of the bytes in the memory file that comes with it
    int64_t addressSpace = 0;      // what the reading may add to the process's address space
    int32_t cpuSeconds = 0;        // what the reading may take of processor time
};

struct Reply {
    uint32_t magic = REPLY_MAGIC;
    Status status = Status::Failed;
    char format[FORMAT_NAME] = {};
    int32_t width = -1;
    int32_t height = -1;
    int32_t imageFormat = 0; // QImage::Format
    int32_t dotsPerMeterX = 0;
    int32_t dotsPerMeterY = 0;
    int32_t colorCount = 0;   // entries of 4 bytes after the pixels
    int32_t profileBytes = 0; // after the colour table
    int64_t bytesPerLine = 0;
    char error[ERROR_TEXT] = {};
};

} // namespace decoding
