// How the encoder keeps a component between sampling and writing: the DC coefficient
// of every block, and the AC coefficients of each block row already turned into the
// symbols the entropy coder writes. This keeps a large picture small in memory and
// lets the statistics and the coder run over the symbols without recomputing them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumeno::jpeg {

// Symbols with a meaning of their own.
inline constexpr uint8_t kEob = 0x00;
inline constexpr uint8_t kZrl = 0xF0;
// Ends a block whose last coefficient is nonzero; never written, never counted.
inline constexpr uint8_t kBlockEnd = 0x10;

// The most bytes one block's AC symbols take: 63 values and 3 runs of 16 zeros, each
// symbol followed by up to 2 bytes of appended bits, and the end.
inline constexpr size_t kMostSymbolBytesPerBlock = 3 * 66 + 1;

using SymbolCounts = std::array<uint64_t, 256>;

// Appends the symbols of the AC coefficients zz[1..63] (zigzag order; bit k of `nonzero`
// set for each nonzero zz[k]) to `out`: each
// symbol byte run * 16 + category, then the appended bits (1 byte, 2 above category 8);
// ZRL for 16 zeros; EOB, or kBlockEnd when the last coefficient is nonzero. Counts the
// symbols written. Returns the end of what it wrote.
uint8_t* AppendACSymbols(const int16_t* zz, uint64_t nonzero, uint8_t* out, SymbolCounts& counts);

}  // namespace lumeno::jpeg
