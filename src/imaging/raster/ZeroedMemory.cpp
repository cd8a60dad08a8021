/*
 * Allocates zero-filled memory: blocks under 4 MiB come from calloc, larger ones from an anonymous
 * mapping aligned to a 2 MiB boundary with huge pages asked for. `mapped_` records which of the
 * two was used so that Release frees it the same way.
 */
#include "imaging/raster/ZeroedMemory.h"

#include <sys/mman.h>

#include <cstdlib>
#include <utility>

namespace lumeno {

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
constexpr size_t kMapFrom = size_t(4) << 20;
}  // namespace

ZeroedMemory::ZeroedMemory(size_t size) {
    if (size < kMapFrom) {
        data_ = static_cast<uint8_t*>(std::calloc(size, 1));
        return;
    }
    // Map a huge page more than needed and trim it, so the block starts on a huge page.
    const size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
    // Example: 5 MiB rounds up to a length of 6 MiB, and 8 MiB are mapped so that a 2 MiB boundary
    // falls inside with 6 MiB after it.
    void* p = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    // A failed mapping leaves data_ null, which the caller sees as empty.
    if (p == MAP_FAILED) return;
    const uintptr_t start = reinterpret_cast<uintptr_t>(p);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(p, aligned - start);
    // Whatever lies beyond the aligned block, the part of the spare huge page the head trim did
    // not take, is unmapped too.
    if (const size_t tail = start + length + kHugePage - (aligned + length); tail > 0)
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    data_ = reinterpret_cast<uint8_t*>(aligned);
    mapped_ = length;
}

ZeroedMemory& ZeroedMemory::operator=(ZeroedMemory&& other) noexcept {
    if (this != &other) {
        Release();
        // The other object is left empty, so its destructor frees nothing that now belongs to this
        // one.
        data_ = std::exchange(other.data_, nullptr);
        mapped_ = std::exchange(other.mapped_, 0);
    }
    return *this;
}

void ZeroedMemory::Release() {
    // A nonzero mapped length means mmap; otherwise the block came from calloc, or there is none.
    if (mapped_)
        ::munmap(data_, mapped_);
    else
        std::free(data_);
    // Cleared so that a second Release, or the destructor after reset, frees nothing twice.
    data_ = nullptr;
    mapped_ = 0;
}

}  // namespace lumeno
