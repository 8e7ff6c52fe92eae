// What the editor and its decoding process (tessaline-decode) say to each other over the
// socket between them. A request carries the picture's bytes in a memory file; a decoded
// image comes back in another, which the editor maps: pixels, then the colour table, then
// the colour space's profile. Both sides are built from this one header, so the layout is
// the same on both.
#pragma once

#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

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
// image its memory file does not hold, "twice" answers so and then decodes and answers
// again (out of step with its questions); "slow" takes 0.4 s of processor time, then
// decodes.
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
    // The image the picture's claim names (Decode): the process reads the pixels straight
    // into the memory file it replies with when the reader makes that image. 0 when unknown.
    int32_t width = 0;
    int32_t height = 0;
    int32_t imageFormat = 0; // QImage::Format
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

// Sends one message of the given bytes, with the memory file fd beside it (none when
// negative); false when not all of it went.
inline bool SendMessage(int socket, const void* data, size_t length, int fd)
{
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    iovec iov{const_cast<void*>(data), length};
    msghdr message{};
    message.msg_iov = &iov;
    message.msg_iovlen = 1;
    if (fd >= 0) {
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        cmsghdr* c = CMSG_FIRSTHDR(&message);
        c->cmsg_level = SOL_SOCKET;
        c->cmsg_type = SCM_RIGHTS;
        c->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(c), &fd, sizeof fd);
    }
    return sendmsg(socket, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(length);
}

// Receives one message of exactly length bytes into data, and the memory file that came
// with it into fd (-1 when none did; the caller closes it): 1 when it came whole, 0 when
// what came is no such message, -1 when the other end is gone.
inline int ReceiveMessage(int socket, void* data, size_t length, int& fd)
{
    fd = -1;
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
    iovec iov{data, length};
    msghdr message{};
    message.msg_iov = &iov;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    ssize_t n;
    while ((n = recvmsg(socket, &message, MSG_CMSG_CLOEXEC)) < 0 && errno == EINTR) {
    }
    for (cmsghdr* c = CMSG_FIRSTHDR(&message); c; c = CMSG_NXTHDR(&message, c)) {
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS && c->cmsg_len == CMSG_LEN(sizeof(int)) && fd < 0)
            std::memcpy(&fd, CMSG_DATA(c), sizeof fd);
    }
    if (n <= 0)
        return -1;
    return n == static_cast<ssize_t>(length) && !(message.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) ? 1 : 0;
}

} // namespace decoding
