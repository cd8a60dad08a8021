#include "imaging/jpeg/ParallelChunks.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace lumeno {

namespace {

// At most this many threads: the program shares the machine with whatever else runs.
constexpr int kMostThreads = 4;
// A thread is started only for this many blocks or more: below that, starting it (and
// waiting for a processor on a busy machine) costs more than it saves.
constexpr int64_t kBlocksPerThread = 4096;

int UsableProcessors() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

void ParallelChunks(int32_t count, int32_t chunk, int64_t blocks, const std::function<ChunkWork()>& makeWorker) {
    if (count <= 0) return;
    chunk = std::max(chunk, 1);
    const int32_t chunks = (count - 1) / chunk + 1;
    const int threads = int(
        std::min<int64_t>({kMostThreads, UsableProcessors(), chunks, std::max<int64_t>(1, blocks / kBlocksPerThread)}));
    if (threads <= 1) {
        makeWorker()(0, count);
        return;
    }
    std::atomic<int32_t> next{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&] {
        try {
            const ChunkWork work = makeWorker();
            for (int32_t c = next++; c < chunks; c = next++) work(c * chunk, std::min(count, (c + 1) * chunk));
        } catch (...) {
            std::lock_guard lock(failureLock);
            if (!failure) failure = std::current_exception();
            next = chunks;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) {
        try {
            pool.emplace_back(run);
        } catch (const std::system_error&) {
            break;  // fewer threads then; this one still does the work
        }
    }
    run();
    for (std::thread& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace lumeno
