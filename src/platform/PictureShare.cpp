/*
 * Finds decoded pictures by a hash of their streams and decodes the rest in parallel.
 * DecodePictureStreams first sorts out remembered and repeated streams, then lets workers decode
 * what is left, and last remembers the results and copies them to the repeats. The shared maps
 * have no lock, so they are touched only before the workers start and after they are joined.
 */
#include "platform/PictureShare.h"

#include "platform/DecodingCause.h"

#include <QHashFunctions>

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace {

// Only narrows the search: equal hashes are followed by a comparison of the bytes themselves.
size_t HashOf(const QByteArray& bytes)
{
    return qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0) ^ static_cast<size_t>(bytes.size());
}

// Every remembered picture by the hash of its stream, and by its address so that a
// picture remembered again is not hashed again.
struct Remembered {
    std::unordered_multimap<size_t, std::weak_ptr<Picture>> byStream;
    std::unordered_map<const Picture*, std::weak_ptr<Picture>> byAddress;

    // Entries of pictures nobody holds any more are dropped once they outnumber the rest.
    void ForgetReleased()
    {
        size_t live = 0;
        for (const auto& entry : byAddress)
            live += entry.second.expired() ? 0 : 1;
        // The slack of 64 spares small tables the sweep: with 10 live pictures nothing is erased
        // until byAddress holds more than 84 entries.
        if (byAddress.size() <= 2 * live + 64)
            return;
        std::erase_if(byStream, [](const auto& entry) { return entry.second.expired(); });
        std::erase_if(byAddress, [](const auto& entry) { return entry.second.expired(); });
    }
};

Remembered& Pictures()
{
    static Remembered remembered;
    return remembered;
}

} // namespace

void RememberPicture(const std::shared_ptr<Picture>& picture)
{
    if (!picture)
        return;
    Remembered& r = Pictures();
    const auto known = r.byAddress.find(picture.get());
    // A new picture can get the address of a released one, so the address alone proves nothing;
    // the old entry no longer locks to this picture.
    if (known != r.byAddress.end() && known->second.lock() == picture)
        return;
    r.ForgetReleased();
    r.byAddress[picture.get()] = picture;
    r.byStream.emplace(HashOf(picture->Stream()), picture);
}

std::shared_ptr<Picture> FindSharedPicture(const QByteArray& bytes)
{
    const auto [first, last] = Pictures().byStream.equal_range(HashOf(bytes));
    for (auto it = first; it != last; ++it) {
        // The lock keeps the picture alive through the comparison and into the caller's hands.
        std::shared_ptr<Picture> p = it->second.lock();
        if (p && p->Stream() == bytes)
            return p;
    }
    return nullptr;
}

std::vector<std::shared_ptr<Picture>> DecodePictureStreams(const std::vector<QByteArray>& streams,
                                                           const std::vector<PictureClaim>& claims,
                                                           std::vector<QString>* pCauses)
{
    std::vector<std::shared_ptr<Picture>> pictures(streams.size());
    std::vector<QString> causes(streams.size());
    // The streams to decode, and for every stream the one whose picture it takes.
    std::vector<size_t> toDecode;
    // For new streams A, B, A this becomes 0, 1, 0 and toDecode 0, 1. byHash holds only streams to
    // be decoded, so a repeat points straight at a decoded one.
    std::vector<size_t> source(streams.size());
    std::unordered_multimap<size_t, size_t> byHash;
    for (size_t i = 0; i < streams.size(); ++i) {
        source[i] = i;
        if ((pictures[i] = FindSharedPicture(streams[i])))
            continue;
        const size_t hash = HashOf(streams[i]);
        const auto [first, last] = byHash.equal_range(hash);
        const auto same = std::find_if(first, last, [&](const auto& e) { return streams[e.second] == streams[i]; });
        if (same != last) {
            source[i] = same->second;
            continue;
        }
        byHash.emplace(hash, i);
        toDecode.push_back(i);
    }

    std::atomic<size_t> next{0};
    std::vector<std::exception_ptr> failures(toDecode.size());
    const auto work = [&] {
        // Each k goes to one worker, which alone writes that stream's slots, so the vectors need
        // no lock.
        for (size_t k = next++; k < toDecode.size(); k = next++) {
            try {
                const size_t i = toDecode[k];
                pictures[i] = Picture::FromStream(streams[i], i < claims.size() ? &claims[i] : nullptr);
                if (!pictures[i])
                    causes[i] = LastDecodingCause();
            } catch (...) {
                // An exception leaving a thread's function would end the process, so it is carried
                // over to the calling thread.
                failures[k] = std::current_exception();
            }
        }
    };
    // The calling thread is one of the workers, so three streams start at most two threads.
    // hardware_concurrency may tell 0.
    const size_t workers = std::min<size_t>(toDecode.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    try {
        for (size_t t = 1; t < workers; ++t)
            threads.emplace_back(work);
    } catch (const std::system_error&) {
        // Fewer threads: the ones there are, this one included, take every stream.
    }
    work();
    for (std::thread& t : threads)
        t.join();
    // A failure (memory) goes on as it would have from a decoding on this thread.
    for (const std::exception_ptr& failure : failures)
        if (failure)
            std::rethrow_exception(failure);

    // Reached only when no decoding threw: after a failure nothing is remembered and pCauses is
    // left untouched. Null pictures are passed over.
    for (size_t k : toDecode)
        RememberPicture(pictures[k]);
    // Repeats take the picture, or the null and its cause, of the stream decoded for them.
    for (size_t i = 0; i < streams.size(); ++i) {
        if (source[i] != i) {
            pictures[i] = pictures[source[i]];
            causes[i] = causes[source[i]];
        }
    }
    if (pCauses)
        *pCauses = std::move(causes);
    return pictures;
}
