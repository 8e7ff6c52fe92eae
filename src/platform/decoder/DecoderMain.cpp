// The editor's decoding process (tessaline-decode). It reads the pictures the editor gives
// it, one at a time, under the limits the editor names for each: the address space the
// reading may add and the processor time it may take. A picture whose decoder runs away
// ends this process (the kernel refuses its memory, or stops it at its time), never the
// editor, which refuses that one picture and starts another process when it needs one.
//
// Built without the sanitizers: AddressSanitizer reserves terabytes of address space,
// which no address-space limit allows.
#include "platform/DecodingProtocol.h"
#include "platform/Picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QImageReader>
#include <QImageWriter>

#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <vector>

namespace {

using namespace decoding;

// The editor's end of the socket, given as standard input.
constexpr int SOCKET = 0;
// What a process may hold beyond what it held before its first picture and still take the
// next: the image plugins and libraries the pictures so far have loaded.
constexpr rlim_t IDLE_GROWTH = rlim_t{64} << 20;
// A memory file the editor maps is never changed under it once sent.
constexpr int SEALS = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL;

[[noreturn]] void OutOfMemory()
{
    _exit(EXIT_OUT_OF_MEMORY);
}

// An allocation refused inside the toolkit, which is built without exceptions, ends in
// terminate(); one refused in this process's own code ends here too.
[[noreturn]] void Terminated()
{
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::bad_alloc&) {
            OutOfMemory();
        } catch (...) {
        }
    }
    std::abort();
}

bool Receive(Request& request, int& fd)
{
    if (ReceiveMessage(SOCKET, &request, sizeof request, fd) == 1 && request.magic == REQUEST_MAGIC && fd >= 0)
        return true;
    if (fd >= 0)
        close(fd);
    return false;
}

void Send(const Reply& reply, int fd)
{
    if (!SendMessage(SOCKET, &reply, sizeof reply, fd))
        _exit(0); // the editor is gone
}

// The process's address space now, which a limit must leave room for: the toolkit, the
// image plugins loaded so far and the mapped bytes of the picture.
rlim_t AddressSpace()
{
    FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

long long CpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
}

// Whole seconds, rounded up: the kernel counts the limit against all the time taken.
rlim_t CpuSecondsUsed()
{
    return static_cast<rlim_t>((CpuMicroseconds() + 999999) / 1000000);
}

void SetSoftLimit(int resource, rlim_t soft)
{
    rlimit limit{};
    getrlimit(resource, &limit);
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    setrlimit(resource, &limit);
}

// Limits for one picture: the kernel stops the process at them, whatever the decoder does.
// A warm process's limits count from where this picture starts.
void LimitPicture(const Request& request)
{
    SetSoftLimit(RLIMIT_AS, AddressSpace() + static_cast<rlim_t>(std::max<int64_t>(request.addressSpace, 0)));
    SetSoftLimit(RLIMIT_CPU, CpuSecondsUsed() + static_cast<rlim_t>(std::max(request.cpuSeconds, 1)));
}

void Unlimit()
{
    SetSoftLimit(RLIMIT_AS, RLIM_INFINITY);
    SetSoftLimit(RLIMIT_CPU, RLIM_INFINITY);
}

void CopyText(char* to, int capacity, const QByteArray& text)
{
    const int n = std::min<int>(capacity - 1, static_cast<int>(text.size()));
    std::memcpy(to, text.constData(), static_cast<size_t>(n));
    to[n] = 0;
}

bool WriteAll(int fd, const void* data, size_t length, off_t at)
{
    const auto* p = static_cast<const char*>(data);
    while (length > 0) {
        const ssize_t n = pwrite(fd, p, length, at);
        if (n <= 0)
            return false;
        p += n;
        length -= static_cast<size_t>(n);
        at += n;
    }
    return true;
}

// What a test asks the process to do in place of decoding (see FAULT_VARIABLE): true when
// it answered in the decoding's place.
bool Misbehave(const QByteArray& fault)
{
    if (fault == "memory") {
        std::vector<std::unique_ptr<char[]>> held;
        for (;;) {
            held.emplace_back(new char[1 << 20]);
            std::memset(held.back().get(), 1, 1 << 20);
        }
    }
    if (fault == "time") {
        volatile unsigned long spun = 0;
        for (;;)
            spun = spun + 1;
    }
    if (fault == "slow") {
        const long long until = CpuMicroseconds() + 400000;
        while (CpuMicroseconds() < until) {
        }
        return false;
    }
    if (fault == "crash")
        std::abort();
    if (fault == "garbage" || fault == "twice") {
        // An image of 100 x 100 pixels in an empty memory file.
        Reply reply;
        reply.status = Status::Ok;
        reply.width = reply.height = 100;
        reply.imageFormat = QImage::Format_ARGB32;
        reply.bytesPerLine = 400;
        const int fd = memfd_create("tessaline-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        fcntl(fd, F_ADD_SEALS, SEALS);
        Send(reply, fd);
        close(fd);
        return fault == "garbage";
    }
    return false;
}

// A memory file of the image a request's claim names, mapped for the reader to decode into
// (the toolkit's readers fill an image of the size and format they make as it is), so that
// the pixels reach the editor with no copy. None when the claim names no image.
struct ImageFile {
    int fd = -1;
    void* address = nullptr;
    size_t length = 0;

    QImage Map(const Request& request)
    {
        if (request.width <= 0 || request.height <= 0 || request.width > MAX_PICTURE_SIDE
            || request.height > MAX_PICTURE_SIDE || request.imageFormat <= QImage::Format_Invalid
            || request.imageFormat >= QImage::NImageFormats)
            return {};
        const auto format = static_cast<QImage::Format>(request.imageFormat);
        const qint64 bytesPerLine = (qint64{request.width} * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
        // The reader refuses an image past its allocation limit only when it allocates one
        // itself, and the JPEG reader counts every image as 32-bit there: one the reader
        // may refuse is left for it to allocate.
        const qint64 limit = qint64{QImageReader::allocationLimit()} << 20;
        const qint64 counted = std::max(bytesPerLine, qint64{4} * request.width) * request.height;
        if (bytesPerLine <= 0 || (limit > 0 && counted > limit))
            return {};
        fd = memfd_create("tessaline-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        length = static_cast<size_t>(bytesPerLine * request.height);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(length)) != 0) {
            Release();
            return {};
        }
        address = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd, 0);
        if (address == MAP_FAILED) {
            address = nullptr;
            Release();
            return {};
        }
        return QImage(static_cast<uchar*>(address), request.width, request.height, bytesPerLine, format);
    }
    // Whether the reader decoded into the file.
    bool Holds(const QImage& image) const { return address && image.constBits() == address; }
    void Unmap()
    {
        if (address)
            munmap(address, length);
        address = nullptr;
    }
    void Release()
    {
        Unmap();
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
};

// The decoded image in a memory file: pixels, colour table, colour space's profile. The
// pixels are where the reader put them when it decoded into file; otherwise they are
// copied into a fresh one.
void SendImage(QImage& image, ImageFile& file)
{
    Reply reply;
    reply.status = Status::Ok;
    reply.width = image.width();
    reply.height = image.height();
    reply.imageFormat = image.format();
    reply.bytesPerLine = image.bytesPerLine();
    reply.dotsPerMeterX = image.dotsPerMeterX();
    reply.dotsPerMeterY = image.dotsPerMeterY();
    const QList<QRgb> colors = image.colorTable();
    QByteArray profile = image.colorSpace().isValid() ? image.colorSpace().iccProfile() : QByteArray();
    if (profile.size() > LARGEST_PROFILE)
        profile.clear();
    reply.colorCount = static_cast<int32_t>(colors.size());
    reply.profileBytes = static_cast<int32_t>(profile.size());
    const size_t pixels = static_cast<size_t>(image.sizeInBytes());
    const size_t table = colors.size() * sizeof(QRgb);
    const off_t length = static_cast<off_t>(pixels + table + profile.size());
    int fd = -1;
    if (file.Holds(image)) {
        // No writable mapping may remain when the file is sealed.
        image = QImage();
        file.Unmap();
        fd = file.fd;
        if (ftruncate(fd, length) != 0)
            OutOfMemory();
    } else {
        file.Release();
        fd = memfd_create("tessaline-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
        if (fd < 0 || ftruncate(fd, length) != 0 || !WriteAll(fd, image.constBits(), pixels, 0))
            OutOfMemory();
    }
    file.fd = -1;
    if (!WriteAll(fd, colors.constData(), table, static_cast<off_t>(pixels))
        || !WriteAll(fd, profile.constData(), static_cast<size_t>(profile.size()), static_cast<off_t>(pixels + table))
        || fcntl(fd, F_ADD_SEALS, SEALS) != 0) {
        OutOfMemory();
    }
    Send(reply, fd);
    close(fd);
}

void Serve(const Request& request, int bytesFd, const QByteArray& fault)
{
    const size_t length = static_cast<size_t>(std::max<int64_t>(request.length, 0));
    void* mapped = length ? mmap(nullptr, length, PROT_READ, MAP_PRIVATE | MAP_POPULATE, bytesFd, 0) : nullptr;
    close(bytesFd);
    if (mapped == MAP_FAILED)
        OutOfMemory();
    QByteArray bytes = QByteArray::fromRawData(static_cast<const char*>(mapped), static_cast<qsizetype>(length));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    char format[FORMAT_NAME];
    std::memcpy(format, request.format, FORMAT_NAME);
    format[FORMAT_NAME - 1] = 0;
    Reply reply;
    {
        QImageReader reader(&buffer, format[0] ? QByteArray(format) : QByteArray());
        // Only the decoder named reads the bytes, never one chosen by what they hold.
        reader.setAutoDetectImageFormat(false);
        LimitPicture(request);
        if (request.op == Op::Header) {
            CopyText(reply.format, FORMAT_NAME, reader.format());
            const QSize size = reader.size();
            reply.width = size.width();
            reply.height = size.height();
            reply.imageFormat = size.isValid() ? reader.imageFormat() : QImage::Format_Invalid;
            reply.status = Status::Ok;
            Unlimit();
        } else {
            // A garbage answer is the only one this question gets.
            if (!fault.isEmpty() && Misbehave(fault)) {
                Unlimit();
                if (length)
                    munmap(mapped, length);
                return;
            }
            reader.setAutoTransform(false);
            // Mapped under the picture's limit, which its claim's image is part of.
            ImageFile file;
            QImage image = file.Map(request);
            const bool read = reader.read(&image);
            Unlimit();
            if (read && !image.isNull()) {
                if (length)
                    munmap(mapped, length);
                SendImage(image, file);
                return;
            }
            image = QImage();
            file.Release();
            CopyText(reply.error, ERROR_TEXT, reader.errorString().toUtf8());
        }
    }
    if (length)
        munmap(mapped, length);
    Send(reply, -1);
}

// The image plugins of the formats the editor stores, loaded and their decoders run once on
// a picture of a few pixels before the first picture, so that a picture's time is its
// decoding alone: no plugin to load, no library function met for the first time.
void WarmDecoders()
{
    QImage tiny(4, 4, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    for (const char* format : {"png", "jpeg", "bmp", "tiff", "gif"}) {
        QByteArray bytes;
        QBuffer written(&bytes);
        written.open(QIODevice::WriteOnly);
        QImageWriter(&written, format).write(tiny);
        QBuffer read(&bytes);
        read.open(QIODevice::ReadOnly);
        QImageReader reader(&read, format);
        reader.setAutoDetectImageFormat(false);
        reader.read();
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing of the editor's but the socket and the standard streams.
    close_range(3, ~0U, 0);
    signal(SIGPIPE, SIG_IGN);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // One malloc arena: each further one reserves 64 MB of address space.
    mallopt(M_ARENA_MAX, 1);
    std::set_new_handler(OutOfMemory);
    std::set_terminate(Terminated);
    // A picture that names no density gets the one of a screen of the usual density, as
    // in the editor, not the toolkit's guess for a process with no screen.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QCoreApplication app(argc, argv);
    QImageReader::setAllocationLimit(PICTURE_ALLOCATION_LIMIT_MB);
    WarmDecoders();
    const QByteArray fault = qgetenv(FAULT_VARIABLE);
    Request request;
    int fd = -1;
    rlim_t idle = 0;
    while (Receive(request, fd)) {
        if (idle == 0)
            idle = AddressSpace();
        Serve(request, fd, fault);
        // Each picture's limit counts from what the process holds when it starts. Memory
        // a decoder left behind (a heap that does not shrink) would raise where the next
        // one starts; such a process ends, and the next picture gets a fresh one.
        malloc_trim(0);
        if (AddressSpace() > idle + IDLE_GROWTH)
            return 0;
    }
    return 0;
}
