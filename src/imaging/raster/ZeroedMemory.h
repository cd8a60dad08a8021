// A zero-filled block of memory for a large raster. Large blocks are mapped with the
// kernel asked for huge pages: first touching a big raster page by page costs more than
// filling it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace lumeno {

class ZeroedMemory {
public:
    ZeroedMemory() = default;
    explicit ZeroedMemory(size_t size);  // empty (data() null) when it cannot be had
    ~ZeroedMemory() { Release(); }
    ZeroedMemory(ZeroedMemory&& other) noexcept { *this = static_cast<ZeroedMemory&&>(other); }
    ZeroedMemory& operator=(ZeroedMemory&& other) noexcept;
    ZeroedMemory(const ZeroedMemory&) = delete;
    ZeroedMemory& operator=(const ZeroedMemory&) = delete;

    uint8_t* data() const { return data_; }
    explicit operator bool() const { return data_ != nullptr; }
    void reset() { Release(); }

private:
    void Release();

    uint8_t* data_ = nullptr;
    size_t mapped_ = 0;  // length of the mapping; 0 for a block from the heap
};

}  // namespace lumeno
