// Runs independent pieces of a long loop on a few threads and waits for all of them;
// the caller sees one synchronous call. Results must not depend on which thread ran what.
#pragma once

#include <cstdint>
#include <functional>

namespace lumeno {

using ChunkWork = std::function<void(int32_t begin, int32_t end)>;

// Each thread makes its own worker with makeWorker (so it keeps its buffers between
// chunks) and calls it for consecutive chunks of [0, count), `chunk` items each (the
// last may be shorter). `blocks`, the number of 8 x 8 blocks the whole loop handles,
// decides how many threads are worth starting. The first exception thrown is rethrown
// after all threads end.
void ParallelChunks(int32_t count, int32_t chunk, int64_t blocks, const std::function<ChunkWork()>& makeWorker);

}  // namespace lumeno
