// SIGTERM and SIGHUP as events of the event loop. The signal handler only writes the
// signal's number into a pipe (nothing else is safe in a handler); a socket notifier on
// the pipe's other end calls the function given, in the event loop, once for each
// signal. The call may run a modal loop, in which the next signal calls the function
// again.
#pragma once

#include <functional>

// Installs the handlers and the notifier (once; a later call replaces the function).
// FALSE when the pipe or a handler cannot be had: the signal then ends the program as
// the system does.
bool WatchTerminationSignal(std::function<void(int nSignal)> onTerminate);
