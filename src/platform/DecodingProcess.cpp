/*
 * Decodes pictures in child processes and hands their pixels to the editor without copying them. A
 * DecodingReader puts its device's bytes into a memory file, then Ask takes an idle process from
 * the shared pool (or spawns one), sends the request with that file and waits for one reply. A
 * process returns to the pool only after an acceptable answer; otherwise it is ended and its exit
 * status, or the way it failed, becomes an Outcome that FailureCause words for the user.
 * MappedImage checks an image reply against its memory file before a QImage is laid over it.
 */
#include "platform/DecodingProcess.h"

#include "platform/DecodingProtocol.h"
#include "platform/FileCause.h"
#include "platform/Picture.h"
#include "platform/PictureBudget.h"

#include <QColorSpace>
#include <QFileInfo>
#include <QIODevice>
#include <QList>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <new>
#include <vector>

extern char** environ;

// Counts twice: it goes to the process as its processor time limit, and Ask derives from it how
// long to wait for a reply.
int DecodingLimits::s_nCpuSeconds = 30;

namespace {

using namespace decoding;

// The decoding process's executable: beside the editor's (as installed, and in a build
// folder), else where the build that made these tests and tools put it. A fixed path,
// never one from a document, the clipboard or the environment.
QByteArray DecoderPath()
{
    // Looked up once for the whole run; an empty path, when no executable was found, is remembered
    // too.
    static const QByteArray path = [] {
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        const QFileInfo beside(QFileInfo(self.symLinkTarget()).absolutePath() + '/' + QLatin1String(PROCESS_NAME));
        if (beside.isFile() && beside.isExecutable())
            return QFile::encodeName(beside.absoluteFilePath());
#ifdef TESSALINE_DECODER_BUILD_PATH
        const QFileInfo built(QStringLiteral(TESSALINE_DECODER_BUILD_PATH));
        if (built.isFile() && built.isExecutable())
            return QFile::encodeName(built.absoluteFilePath());
#endif
        return QByteArray();
    }();
    return path;
}

// A running process and the editor's end of its socket; pid stays -1 when none could be started.
// Whoever holds one must pass it to Pool::Give or to End, since nothing closes it by itself.
struct Process {
    pid_t pid = -1;
    int fd = -1;
};

Process Spawn()
{
    const QByteArray path = DecoderPath();
    if (path.isEmpty())
        return {};
    int ends[2];
    // SOCK_SEQPACKET keeps message boundaries, so one send is one receive and a short or overlong
    // message shows as such. SOCK_CLOEXEC keeps the editor's end out of every spawned process: a
    // copy held by another child would hide from this one that the editor closed its end.
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child talks over its standard input; the copy made by dup2 does not carry close-on-exec,
    // so it alone survives the exec.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Whatever the editor's threads block or ignore, the process stops at its processor
    // time and ends when the editor's end is gone.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXCPU);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};
    Process process;
    const int failed = posix_spawn(&process.pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copy by now. Were this one kept open, the editor would not see the end
    // of the connection when the process dies.
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        return {};
    }
    process.fd = ends[0];
    return process;
}

// Ends the process (when it has not ended itself) and collects its status.
int End(const Process& process, bool kill)
{
    // Closed before the wait: an idle process sees its connection end and exits, which waitpid
    // below counts on when kill is false. The wait also reaps the process, which would otherwise
    // stay a zombie.
    close(process.fd);
    if (kill)
        ::kill(process.pid, SIGKILL);
    int status = 0;
    while (waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// The processes that wait for a picture; at most as many as pictures are decoded at once.
class Pool {
public:
    // The process belongs to the caller until Give or End, so no two threads talk to the same one.
    // Spawning happens outside the lock, so that a slow start does not hold up the other threads.
    Process Take()
    {
        {
            std::lock_guard lock(m_mutex);
            if (!m_idle.empty()) {
                const Process process = m_idle.back();
                m_idle.pop_back();
                return process;
            }
        }
        return Spawn();
    }
    // How many idle processes are kept: one per processor thread, but at least two, so a
    // single-core machine still keeps 2.
    static size_t Warm() { return static_cast<size_t>(std::max(2, QThread::idealThreadCount())); }
    void Give(const Process& process)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_idle.size() < Warm()) {
                m_idle.push_back(process);
                return;
            }
        }
        // Surplus processes are ended after the lock is released, because End waits for them to
        // exit.
        End(process, false);
    }
    void EndAll()
    {
        std::vector<Process> idle;
        {
            std::lock_guard lock(m_mutex);
            // Empties the list under the lock and ends the processes outside it. A process busy
            // with a picture is not in the list and is left alone.
            idle.swap(m_idle);
        }
        for (const Process& process : idle)
            End(process, false);
    }

private:
    std::mutex m_mutex;
    std::vector<Process> m_idle;
};

Pool& ThePool()
{
    static Pool pool;
    return pool;
}

enum class Outcome { Answered, OutOfMemory, OutOfTime, Died, Garbage, NoProcess };

// What Ask returns. The outcome starts as NoProcess, which stands when no process could be
// started; reply and fd count only when it is Answered, and then the caller closes fd.
struct Answer {
    Outcome outcome = Outcome::NoProcess;
    Reply reply;
    int fd = -1; // the image's memory file, when it came with the reply
};

bool SendRequest(const Process& process, const Request& request, int bytesFd)
{
    return SendMessage(process.fd, &request, sizeof request, bytesFd);
}

// The reply and the memory file with it; -1 when the process closed its end (it ended)
// and 0 when what came is no reply.
int ReceiveReply(const Process& process, Reply& reply, int& fd)
{
    const int received = ReceiveMessage(process.fd, &reply, sizeof reply, fd);
    return received == 1 && reply.magic != REPLY_MAGIC ? 0 : received;
}

Outcome EndedOutcome(int status, bool killed)
{
    // Asked first, because the status of a process the editor killed shows SIGKILL, which would
    // otherwise be taken for a crash.
    if (killed)
        return Outcome::OutOfTime;
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_OUT_OF_MEMORY)
        return Outcome::OutOfMemory;
    // The kernel sends SIGXCPU when the processor time limit is reached; Spawn restored its
    // default action, which ends the process.
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXCPU)
        return Outcome::OutOfTime;
    return Outcome::Died;
}

// One question to a process. A process that had ended while it waited (killed from
// outside) is replaced once. One whose answer the caller does not accept (accept: false)
// answered garbage, and may answer more: it is ended, never asked again.
Answer Ask(const Request& request, int bytesFd, const std::function<bool(const Answer&)>& accept = {})
{
    Answer answer;
    Process process = ThePool().Take();
    if (process.pid > 0 && !SendRequest(process, request, bytesFd)) {
        End(process, true);
        // Spawned afresh and not taken from the pool, where other idle processes may have died as
        // well.
        process = Spawn();
        if (process.pid > 0 && !SendRequest(process, request, bytesFd)) {
            answer.outcome = EndedOutcome(End(process, true), false);
            return answer;
        }
    }
    if (process.pid <= 0)
        return answer;
    // The processor time limit ends the process; this is for one that waits on nothing,
    // on a machine too busy to give it that time soon.
    const int waitMs = (4 * request.cpuSeconds + 10) * 1000;
    // With the usual 30 seconds of processor time the wait is (4 * 30 + 10) * 1000 = 130000 ms.
    pollfd ready{process.fd, POLLIN, 0};
    int polled;
    while ((polled = poll(&ready, 1, waitMs)) < 0 && errno == EINTR) {
    }
    if (polled <= 0) {
        answer.outcome = EndedOutcome(End(process, true), true);
        return answer;
    }
    const int received = ReceiveReply(process, answer.reply, answer.fd);
    if (received < 0) {
        // The process closed its end by itself, so it is not killed: its own exit status tells
        // whether it ran out of memory, out of time or crashed.
        answer.outcome = EndedOutcome(End(process, false), false);
    } else if (received == 0) {
        End(process, true);
        answer.outcome = Outcome::Garbage;
    } else if (accept && !accept(answer)) {
        End(process, true);
        answer.outcome = Outcome::Garbage;
    } else {
        ThePool().Give(process);
        answer.outcome = Outcome::Answered;
    }
    // A file that came with a refused answer is closed here, so callers get one only with
    // Answered.
    if (answer.outcome != Outcome::Answered && answer.fd >= 0) {
        close(answer.fd);
        answer.fd = -1;
    }
    return answer;
}

// The address space matters only for OutOfMemory and the seconds only for OutOfTime; the other
// outcomes ignore both. Answered gives an empty text, which the reader takes as no failure.
QString FailureCause(Outcome outcome, qint64 addressSpace, int cpuSeconds)
{
    switch (outcome) {
    case Outcome::OutOfMemory:
        return QString::fromUtf8("画像の展開が使えるメモリ %1 を超えたため、打ち切りました").arg(SizeWithin(addressSpace));
    case Outcome::OutOfTime:
        return QString::fromUtf8("画像の展開が %1 秒を超えたため、打ち切りました").arg(cpuSeconds);
    case Outcome::Died:
        return QString::fromUtf8("画像を展開する処理が異常終了しました");
    case Outcome::Garbage:
        return QString::fromUtf8("画像を展開する処理から正しくない結果が返りました");
    case Outcome::NoProcess:
        return QString::fromUtf8("画像を展開する処理 %1 を起動できません").arg(QLatin1String(PROCESS_NAME));
    case Outcome::Answered:
        break;
    }
    return {};
}

// munmap needs the length as well as the address, but QImage hands its cleanup function a single
// pointer, hence this small heap object. Unmap frees both it and the memory.
struct Mapping {
    void* address;
    size_t length;
};

void Unmap(void* info)
{
    const auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

// The image a reply names, its pixels where they lie in the memory file; null when the
// reply names what no decoder makes or the file does not hold it, sealed as it is.
QImage MappedImage(const Reply& reply, int fd)
{
    // The reply comes from a process that may have been led astray, so every field is bounded
    // before it is used: the format before the cast to an enum, the sides and counts before the
    // sums below.
    if (reply.status != Status::Ok || reply.width <= 0 || reply.height <= 0 || reply.width > MAX_PICTURE_SIDE
        || reply.height > MAX_PICTURE_SIDE || reply.imageFormat <= QImage::Format_Invalid
        || reply.imageFormat >= QImage::NImageFormats || reply.colorCount < 0 || reply.colorCount > 256
        || reply.profileBytes < 0 || reply.profileBytes > LARGEST_PROFILE || fd < 0)
        return {};
    const auto format = static_cast<QImage::Format>(reply.imageFormat);
    const qint64 depth = QImage::toPixelFormat(format).bitsPerPixel();
    // QImage lines are padded to 4 bytes, and only that exact length is accepted: 3 pixels of 24
    // bits are 72 bits, (72 + 31) / 32 = 3 words, so 12 bytes.
    if (reply.bytesPerLine != (qint64{reply.width} * depth + 31) / 32 * 4)
        return {};
    const qint64 pixels = reply.bytesPerLine * reply.height;
    // Pixels, colour table and profile must fill the file exactly: a 3 x 2 image of 24 bits with
    // neither of the other two needs 2 * 12 = 24 bytes.
    const qint64 length = pixels + qint64{reply.colorCount} * 4 + reply.profileBytes;
    struct stat file{};
    const int seals = fcntl(fd, F_GET_SEALS);
    // Without the shrink seal the process could cut the file after the check, and touching the
    // lost pages would kill the editor with SIGBUS. Without the write seal it could change the
    // pixels under a finished image.
    constexpr int kept = F_SEAL_SHRINK | F_SEAL_WRITE;
    if (fstat(fd, &file) != 0 || file.st_size != length || seals < 0 || (seals & kept) != kept)
        return {};
    // A private mapping may be writable even though the file is sealed against writing: painting
    // on the image copies the pages touched and leaves the file as it is.
    void* address = mmap(nullptr, static_cast<size_t>(length), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    // Thrown and not returned as null, since null would make Ask blame the process for the
    // editor's own lack of address space.
    if (address == MAP_FAILED)
        throw std::bad_alloc();
    auto* mapping = new Mapping{address, static_cast<size_t>(length)};
    const auto* bytes = static_cast<uchar*>(address);
    // From here the image owns the mapping: Unmap runs when the last QImage sharing these pixels
    // is gone.
    QImage image(static_cast<uchar*>(address), reply.width, reply.height, reply.bytesPerLine, format, Unmap, mapping);
    // A null image took nothing over, so the mapping is released by hand.
    if (image.isNull()) {
        Unmap(mapping);
        return {};
    }
    if (reply.colorCount > 0) {
        QList<QRgb> colors(reply.colorCount);
        std::memcpy(colors.data(), bytes + pixels, static_cast<size_t>(reply.colorCount) * 4);
        image.setColorTable(colors);
    }
    image.setDotsPerMeterX(reply.dotsPerMeterX);
    image.setDotsPerMeterY(reply.dotsPerMeterY);
    if (reply.profileBytes > 0) {
        const QByteArray profile(reinterpret_cast<const char*>(bytes + pixels + qint64{reply.colorCount} * 4),
                                 reply.profileBytes);
        image.setColorSpace(QColorSpace::fromIccProfile(profile));
    }
    return image;
}

} // namespace

// The header's answer as first received. The defaults (empty format, invalid size and pixel
// format) are what the getters return when the process gave none.
struct DecodingReader::Header {
    QByteArray format;
    QSize size;
    QImage::Format imageFormat = QImage::Format_Invalid;
};

// Nothing is read yet. The device is kept by reference, so it must outlive the first question,
// which copies its bytes.
DecodingReader::DecodingReader(QIODevice& device, const char* format) : m_device(device), m_format(format)
{
}

DecodingReader::~DecodingReader()
{
    if (m_bytesFd >= 0)
        close(m_bytesFd);
}

// Makes the memory file at the first call and returns the same one afterwards, so the header and
// the image are read from the same bytes. The reader keeps ownership; callers must not close it.
// Throws bad_alloc when the file cannot be made or mapped.
int DecodingReader::BytesFile()
{
    if (m_bytesFd >= 0)
        return m_bytesFd;
    const int fd = memfd_create("tessaline-picture-bytes", MFD_CLOEXEC);
    if (fd < 0)
        throw std::bad_alloc();
    const qint64 length = m_device.size();
    if (ftruncate(fd, length) != 0) {
        close(fd);
        throw std::bad_alloc();
    }
    // mmap refuses a length of 0, so an empty device gives an empty file without mapping it.
    if (length > 0) {
        void* address = mmap(nullptr, static_cast<size_t>(length), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (address == MAP_FAILED) {
            close(fd);
            throw std::bad_alloc();
        }
        m_device.seek(0);
        m_device.read(static_cast<char*>(address), length);
        munmap(address, static_cast<size_t>(length));
    }
    // Stored only once the file is filled, so that after a failure above the next call starts
    // over.
    m_bytesFd = fd;
    return fd;
}

bool DecodingReader::AskHeader()
{
    if (m_header)
        return true;
    // Created before the question, so that a failed one is not asked again at each getter.
    m_header = std::make_unique<Header>();
    Request request;
    request.op = Op::Header;
    // At most 15 characters are copied; the array starts zeroed, so its last byte still ends the
    // name.
    std::strncpy(request.format, m_format.constData(), FORMAT_NAME - 1);
    request.length = m_device.size();
    // No pixels are decoded for a header, so the margin of 64 MB is the whole allowance.
    request.addressSpace = DecodingLimits::MARGIN;
    request.cpuSeconds = DecodingLimits::s_nCpuSeconds;
    Answer answer = Ask(request, BytesFile());
    if (answer.outcome == Outcome::Answered && answer.reply.status == Status::Ok) {
        // Terminated here, since the process need not have done it and QByteArray reads up to a
        // zero.
        answer.reply.format[FORMAT_NAME - 1] = 0;
        m_header->format = QByteArray(answer.reply.format);
        m_header->size = QSize(answer.reply.width, answer.reply.height);
        if (answer.reply.imageFormat > QImage::Format_Invalid && answer.reply.imageFormat < QImage::NImageFormats)
            m_header->imageFormat = static_cast<QImage::Format>(answer.reply.imageFormat);
    } else {
        // A process that answers a header question with anything but Ok is counted as having
        // answered garbage.
        m_failure = answer.outcome == Outcome::Answered
            ? FailureCause(Outcome::Garbage, 0, 0)
            : FailureCause(answer.outcome, request.addressSpace, request.cpuSeconds);
        m_error = m_failure;
    }
    if (answer.fd >= 0)
        close(answer.fd);
    return m_failure.isEmpty();
}

QByteArray DecodingReader::format()
{
    AskHeader();
    return m_header->format;
}

QSize DecodingReader::size()
{
    AskHeader();
    return m_header->size;
}

QImage::Format DecodingReader::imageFormat()
{
    AskHeader();
    return m_header->imageFormat;
}

QImage DecodingReader::read(qint64 claimedBytes)
{
    Request request;
    request.op = Op::Decode;
    std::strncpy(request.format, m_format.constData(), FORMAT_NAME - 1);
    request.length = m_device.size();
    // Room for the decoder to convert what it read into the image's format beside it.
    request.addressSpace = std::min(2 * std::max<qint64>(claimedBytes, 0) + DecodingLimits::MARGIN,
                                    PictureBudget::s_nLimit + (qint64{256} << 20));
    request.cpuSeconds = DecodingLimits::s_nCpuSeconds;
    QImage image;
    // A reader that reports failure in its own words gave a proper answer, so its process is kept.
    // Any other reply must yield an image, which is mapped here, before Ask decides the fate of
    // the process.
    Answer answer = Ask(request, BytesFile(), [&image](const Answer& a) {
        if (a.reply.status == Status::Failed)
            return true;
        image = MappedImage(a.reply, a.fd);
        return !image.isNull();
    });
    if (answer.outcome == Outcome::Answered && answer.reply.status == Status::Failed) {
        answer.reply.error[ERROR_TEXT - 1] = 0;
        m_error = QString::fromUtf8(answer.reply.error);
    } else if (answer.outcome != Outcome::Answered) {
        m_failure = FailureCause(answer.outcome, request.addressSpace, request.cpuSeconds);
    }
    // A failure of the process takes the place of the reader's own words in errorString().
    if (!m_failure.isEmpty())
        m_error = m_failure;
    // The mapping stays valid without the descriptor, so the file can be closed while the image
    // lives on.
    if (answer.fd >= 0)
        close(answer.fd);
    return image;
}

void StartDecodingProcesses()
{
    for (int i = 0; i < 2; ++i) {
        // Spawned directly, because Take would hand back the process just given. The pool keeps at
        // least two, so both stay when it was empty.
        const Process process = Spawn();
        if (process.pid <= 0)
            return;
        ThePool().Give(process);
    }
}

void EndDecodingProcesses()
{
    ThePool().EndAll();
}
