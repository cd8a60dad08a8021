// Runs independent pieces of a long loop on a few threads and waits for all of them;
// the caller sees one synchronous call. Results must not depend on which thread ran what.
#pragma once

#include <cstdint>
#include <functional>

namespace lumeno {

// Calls work(begin, end) for consecutive chunks of [0, count), `chunk` items each (the
// last may be shorter). The first exception thrown by a chunk is rethrown after all end.
void ParallelChunks(int32_t count, int32_t chunk, const std::function<void(int32_t, int32_t)>& work);

}  // namespace lumeno
