/*
 * Builds a Huffman table from symbol counts, and turns BITS and HUFFVAL into a code for each
 * symbol. OptimizeHuffman repeatedly merges the two least frequent trees, shortens codes beyond 16
 * bits and lists symbols by code length. ExpandHuffman assigns canonical codes and checks the
 * table as it goes.
 */
#include "imaging/jpeg/JpegHuffman.h"

#include <limits>

#include "imaging/ImagingError.h"

namespace lumeno::jpeg {

void OptimizeHuffman(HuffmanTable& table, Frequencies& freq) {
    std::array<int, 257> codeSize{};
    std::array<int, 257> next;  // chains of symbols merged into one tree
    next.fill(-1);
    // A count of one puts the reserved symbol in the tree, so it takes a longest code, which is
    // removed later.
    freq[256] = 1;
    auto smallest = [&freq](int except) {
        int found = -1;
        uint64_t least = std::numeric_limits<uint64_t>::max();
        for (int i = 0; i <= 256; ++i) {  // "<=": the largest symbol wins a tie
            if (freq[size_t(i)] && freq[size_t(i)] <= least && i != except) {
                least = freq[size_t(i)];
                found = i;
            }
        }
        return found;
    };
    for (;;) {
        int c1 = smallest(-1);
        int c2 = smallest(c1);
        if (c2 < 0) {
            // One tree is left; clearing its count leaves every count at 0.
            freq[size_t(c1)] = 0;
            break;
        }
        freq[size_t(c1)] += freq[size_t(c2)];
        freq[size_t(c2)] = 0;
        // Each symbol in both chains moves one level deeper, and c2's chain is hung after c1's
        // last link.
        ++codeSize[size_t(c1)];
        while (next[size_t(c1)] >= 0) {
            c1 = next[size_t(c1)];
            ++codeSize[size_t(c1)];
        }
        next[size_t(c1)] = c2;
        ++codeSize[size_t(c2)];
        while (next[size_t(c2)] >= 0) {
            c2 = next[size_t(c2)];
            ++codeSize[size_t(c2)];
        }
    }

    std::array<int, 258> bits{};
    int longest = 0;
    for (int size : codeSize) {
        if (size) {
            ++bits[size_t(size)];
            longest = std::max(longest, size);
        }
    }
    // No code longer than 16 bits (annex K.3).
    for (int i = longest; i > 16; --i) {
        while (bits[size_t(i)] > 0) {
            int j = i - 2;
            while (j >= 1 && bits[size_t(j)] == 0) --j;
            // Two codes of length i become one of length i-1. A code of length j splits into two
            // of length j+1, which keeps the code complete.
            bits[size_t(i)] -= 2;
            ++bits[size_t(i - 1)];
            bits[size_t(j + 1)] += 2;
            --bits[size_t(j)];
        }
    }
    // The reserved symbol holds one of the longest codes; take it out.
    int i = std::min(longest, 16);
    while (i > 0 && bits[size_t(i)] == 0) --i;
    if (i > 0) --bits[size_t(i)];

    for (size_t l = 0; l < 16; ++l) table.Bits[l] = uint8_t(bits[l + 1]);
    table.HuffVal.clear();
    for (int size = 1; size <= longest; ++size)
        for (int s = 0; s < 256; ++s)
            if (codeSize[size_t(s)] == size) table.HuffVal.push_back(uint8_t(s));
}

void ExpandHuffman(HuffmanTable& table, int largestSymbol) {
    const ImagingError bad(imaging_error::kMisuse, "Bad Huffman Table");
    table.Code.fill(0);
    table.Length.fill(0);
    size_t k = 0;
    unsigned code = 0;
    for (int length = 1; length <= 16; ++length) {
        const size_t count = table.Bits[size_t(length - 1)];
        if (k + count > 256 || k + count > table.HuffVal.size()) throw bad;
        for (size_t n = 0; n < count; ++n) {
            const uint8_t symbol = table.HuffVal[k++];
            if (symbol > largestSymbol || table.Length[symbol] != 0) throw bad;
            table.Code[symbol] = uint16_t(code++);
            table.Length[symbol] = uint8_t(length);
        }
        // code is now the next free code. Reaching 1 << length means the all-ones code was used or
        // codes overflowed; two codes of length 1 give 2.
        if (code >= (1u << length)) throw bad;
        code <<= 1;
    }
    if (k == 0) throw bad;
}

}  // namespace lumeno::jpeg
