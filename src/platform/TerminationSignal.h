// SIGTERM as an event of the event loop. The signal handler only writes one byte into a
// pipe (nothing else is safe in a handler); a socket notifier on the pipe's other end
// calls the function given, in the event loop, once for each SIGTERM. The call may run a
// modal loop, in which the next SIGTERM calls the function again.
#pragma once

#include <functional>

// Installs the handler and the notifier (once; a later call replaces the function).
// FALSE when the pipe or the handler cannot be had: SIGTERM then ends the program as the
// system does.
bool WatchTerminationSignal(std::function<void()> onTerminate);
