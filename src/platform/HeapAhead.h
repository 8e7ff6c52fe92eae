// Memory the editor will soon ask for, made ready on a worker thread. On some machines the
// first write to a fresh page of memory costs more than ten microseconds, and a first
// paint at a new zoom asks for thousands of them: written through here, out of the main
// thread, and handed back to the heap, the main thread's next allocations find it in place.
#pragma once

#include <cstddef>

// Blocks up to 32 MiB come from the heap from now on, and up to twice that of freed memory
// at its top is kept rather than handed back to the kernel. Setting these turns off the
// allocator's own tuning for the rest of the process, so they are where that tuning ends
// up; left at their first 128 KiB, every large buffer would come fresh from the kernel,
// each of its pages waiting for the system at its first write.
void KeepLargeBlocksInHeap();
// Takes `bytes` more from the heap (KeepLargeBlocksInHeap first), writes every page of it
// on a worker thread and gives it back to the heap piece by piece as it is written.
// Nothing while an earlier call's work is still going on.
void WarmHeapAhead(std::size_t bytes);
// TRUE while a call's memory is still being written.
bool IsWarmingHeap();
// Waits until what is being written has been given back (tests; the end of the program).
void WaitForWarmHeap();
