/*
 * Takes pieces from malloc on the calling thread, then writes and frees them on one background
 * thread. The public functions share a single static object, whose atomic flag turns away
 * overlapping requests and whose destructor joins the thread.
 */
#include "platform/HeapAhead.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Pieces small enough that the first comes back to the heap soon after the call, large
// enough that taking them costs the main thread nothing worth counting.
constexpr std::size_t PIECE_BYTES = std::size_t{4} << 20;
constexpr int MAPPED_FROM_BYTES = 32 << 20;

class Warmer {
public:
    ~Warmer() { Wait(); }

    void Start(std::size_t bytes)
    {
        if (m_busy.load())
            return;
        // A finished thread stays joinable, and assigning over a joinable std::thread ends the
        // program.
        Wait();
        KeepLargeBlocksInHeap();
        std::vector<void*> pieces;
        // Rounds up to whole pieces: 5 MiB takes two, 8 MiB in all. A piece that malloc refuses is
        // skipped.
        for (std::size_t taken = 0; taken < bytes; taken += PIECE_BYTES)
            if (void* piece = std::malloc(PIECE_BYTES))
                pieces.push_back(piece);
        if (pieces.empty())
            return;
        // Set before the thread starts; set afterwards, it could overwrite the worker's false and
        // block later calls.
        m_busy = true;
        m_thread = std::thread([this, pieces = std::move(pieces)] {
            const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
            for (void* piece : pieces) {
                // Volatile keeps the compiler from dropping writes to memory that is about to be
                // freed.
                auto* bytes = static_cast<volatile unsigned char*>(piece);
                for (std::size_t at = 0; at < PIECE_BYTES; at += page)
                    bytes[at] = 0;
                std::free(piece);
            }
            m_busy = false;
        });
    }

    bool Busy() const { return m_busy.load(); }

    void Wait()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_busy{false};
};

Warmer& TheWarmer()
{
    static Warmer warmer;
    return warmer;
}

} // namespace

void KeepLargeBlocksInHeap()
{
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
    mallopt(M_TRIM_THRESHOLD, 2 * MAPPED_FROM_BYTES);
}

void WarmHeapAhead(std::size_t bytes) { TheWarmer().Start(bytes); }

bool IsWarmingHeap() { return TheWarmer().Busy(); }

void WaitForWarmHeap() { TheWarmer().Wait(); }
