// Huffman tables fitted to one picture: the optimal code of the standard's annex K.2
// and K.3, limited to 16 bits, and its expansion into a code for every symbol.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace lumeno::jpeg {

// Symbol counts; index 256 is reserved for the symbol that keeps a code of all one bits out.
using Frequencies = std::array<uint64_t, 257>;

struct HuffmanTable {
    std::array<uint8_t, 16> Bits{};  // number of codes of each length 1..16
    std::vector<uint8_t> HuffVal;    // the symbols in code order
    std::array<uint16_t, 256> Code{};
    std::array<uint8_t, 256> Length{};  // 0: the symbol has no code
};

// BITS and HUFFVAL from the counts; every count is 0 afterwards.
void OptimizeHuffman(HuffmanTable& table, Frequencies& frequencies);
// The code of every symbol; raises "Bad Huffman Table" for a table that is no valid code
// or lists a symbol above `largestSymbol`.
void ExpandHuffman(HuffmanTable& table, int largestSymbol);

// The number of bits of |v| (0 for 0): a value's category.
inline int Category(int v) { return std::bit_width(unsigned(std::abs(v))); }
// The bits appended after a value's category: the low bits of v, or of v - 1 when v is negative.
inline unsigned AppendedBits(int v, int category) { return unsigned(v < 0 ? v - 1 : v) & ((1u << category) - 1); }

}  // namespace lumeno::jpeg
