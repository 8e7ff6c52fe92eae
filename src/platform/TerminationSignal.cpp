#include "platform/TerminationSignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};

void OnSignal(int nSignal)
{
    const int saved = errno;
    const char byte = static_cast<char>(nSignal);
    // A full pipe already holds a wake-up: the byte may be lost.
    [[maybe_unused]] const ssize_t written = write(s_pipe[1], &byte, 1);
    errno = saved;
}

struct Watch {
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void(int)> onTerminate;
};

Watch& TheWatch()
{
    static Watch watch;
    return watch;
}

} // namespace

bool WatchTerminationSignal(std::function<void(int nSignal)> onTerminate)
{
    Watch& watch = TheWatch();
    watch.onTerminate = std::move(onTerminate);
    if (watch.notifier)
        return true;
    if (pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    watch.notifier = std::make_unique<QSocketNotifier>(s_pipe[0], QSocketNotifier::Read);
    QObject::connect(watch.notifier.get(), &QSocketNotifier::activated, [] {
        char bytes[16];
        ssize_t n = 0;
        while ((n = read(s_pipe[0], bytes, sizeof bytes)) > 0) {
            for (ssize_t k = 0; k < n; ++k) {
                if (TheWatch().onTerminate)
                    TheWatch().onTerminate(bytes[k]);
            }
        }
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // The session's end comes as SIGTERM; a closed terminal the editor was started from,
    // or a logout, as SIGHUP.
    return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGHUP, &action, nullptr) == 0;
}
