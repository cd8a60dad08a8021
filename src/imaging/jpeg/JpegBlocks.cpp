/*
 * Turns one block's quantised AC coefficients into the symbol bytes the entropy coder writes
 * later, counting each symbol for the Huffman statistics.
 */
#include "imaging/jpeg/JpegBlocks.h"

#include <bit>

#include "imaging/jpeg/JpegHuffman.h"

namespace lumeno::jpeg {

uint8_t* AppendACSymbols(const int16_t* zz, uint64_t nonzero, uint8_t* out, SymbolCounts& counts) {
    // Bit 0 is the DC coefficient, coded separately.
    nonzero &= ~uint64_t(1);
    int last = 0;
    while (nonzero) {
        const int k = std::countr_zero(nonzero);
        nonzero &= nonzero - 1;
        // Zeros since the previous nonzero coefficient: with last 1 and k 20, run 18 writes one
        // ZRL, then run 2.
        int run = k - last - 1;
        for (; run > 15; run -= 16) {
            *out++ = kZrl;
            ++counts[kZrl];
        }
        const int v = zz[k];
        const int size = Category(v);
        const unsigned bits = AppendedBits(v, size);
        const uint8_t symbol = uint8_t(run << 4 | size);
        *out++ = symbol;
        ++counts[symbol];
        *out++ = uint8_t(bits);
        if (size > 8) *out++ = uint8_t(bits >> 8);
        last = k;
    }
    if (last < 63) {
        *out++ = kEob;
        ++counts[kEob];
    } else {
        *out++ = kBlockEnd;
    }
    return out;
}

}  // namespace lumeno::jpeg
