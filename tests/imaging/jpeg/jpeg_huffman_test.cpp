/*
 * Tests of the Huffman code in the jpeg namespace. OptimizeHuffman turns symbol counts into code
 * lengths. ExpandHuffman then checks the table against a largest allowed symbol and builds each
 * symbol's code and length. Category and AppendedBits give a value's size class and its extra
 * bits. Optimal runs the first two in that order, and OptimizeHuffman must come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegHuffman.h"

namespace lumeno {
namespace {

using jpeg::Frequencies;
using jpeg::HuffmanTable;

HuffmanTable Optimal(std::initializer_list<std::pair<int, uint64_t>> counts, int largest = 255) {
    Frequencies f{};
    for (auto [symbol, count] : counts) f[size_t(symbol)] = count;
    HuffmanTable table;
    jpeg::OptimizeHuffman(table, f);
    // OptimizeHuffman must leave every count at zero.
    for (uint64_t left : f) EXPECT_EQ(left, 0u);
    jpeg::ExpandHuffman(table, largest);
    return table;
}

std::vector<int> Bits(const HuffmanTable& t, size_t n) { return {t.Bits.begin(), t.Bits.begin() + long(n)}; }

// The reserved symbol makes three in the tree. The real symbols get codes 0 and 10, and the
// all-ones code 11 stays unused.
TEST(HuffmanOptimum, TwoEqualSymbolsGetCodes0And10) {
    const HuffmanTable t = Optimal({{0, 5}, {1, 5}});
    EXPECT_EQ(Bits(t, 16), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t.HuffVal, (std::vector<uint8_t>{0, 1}));
    EXPECT_EQ(t.Code[0], 0b0);
    EXPECT_EQ(t.Length[0], 1);
    EXPECT_EQ(t.Code[1], 0b10);
    EXPECT_EQ(t.Length[1], 2);
}

// The reserved symbol pairs with the lone symbol, so it gets a one-bit code instead of an empty
// one.
TEST(HuffmanOptimum, ASingleSymbolGetsAOneBitCode) {
    const HuffmanTable t = Optimal({{0x00, 1234}});
    EXPECT_EQ(Bits(t, 2), (std::vector<int>{1, 0}));
    EXPECT_EQ(t.HuffVal, (std::vector<uint8_t>{0}));
    EXPECT_EQ(t.Code[0], 0);
    EXPECT_EQ(t.Length[0], 1);
}

TEST(HuffmanOptimum, TiesGoToTheLargestSymbol) {
    // With the reserved symbol: counts 0:2, 1:1, 2:1, 256:1. The largest of the smallest
    // merge first (256 with 2, then 1 with that), which gives lengths 1, 2, 3.
    const HuffmanTable t = Optimal({{0, 2}, {1, 1}, {2, 1}});
    EXPECT_EQ(Bits(t, 3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(t.HuffVal, (std::vector<uint8_t>{0, 1, 2}));
    EXPECT_EQ(t.Code[2], 0b110);
}

TEST(HuffmanOptimum, CodesAreLimitedTo16BitsAndNeverAllOnes) {
    // Doubling counts make a chain 25 deep before the limit.
    Frequencies f{};
    for (size_t symbol = 0; symbol < 24; ++symbol) f[symbol] = uint64_t(1) << symbol;
    HuffmanTable t;
    jpeg::OptimizeHuffman(t, f);
    jpeg::ExpandHuffman(t, 255);
    double kraft = 0;
    for (int symbol = 0; symbol < 24; ++symbol) {
        ASSERT_GE(t.Length[size_t(symbol)], 1);
        ASSERT_LE(t.Length[size_t(symbol)], 16);
        kraft += std::ldexp(1.0, -t.Length[size_t(symbol)]);
        // No symbol may get the all-ones code of its length; this leaves the Kraft sum below 1.
        EXPECT_NE(t.Code[size_t(symbol)], (1u << t.Length[size_t(symbol)]) - 1);
    }
    EXPECT_LT(kraft, 1.0);
    // A deepest code of exactly 16 shows the limit was reached, not avoided.
    EXPECT_EQ(*std::max_element(t.Length.begin(), t.Length.end()), 16);
}

TEST(HuffmanExpansion, RefusesTablesThatAreNoCode) {
    auto expand = [](std::vector<uint8_t> bits, std::vector<uint8_t> values, int largest) {
        HuffmanTable t;
        std::copy(bits.begin(), bits.end(), t.Bits.begin());
        t.HuffVal = values;
        try {
            jpeg::ExpandHuffman(t, largest);
        } catch (const ImagingError& e) {
            EXPECT_EQ(e.Number(), 1);
            EXPECT_STREQ(e.what(), "Bad Huffman Table");
            return false;
        }
        return true;
    };
    // The largest symbol itself is allowed: 11 passes with largest 11, and 12 does not.
    EXPECT_TRUE(expand({1, 1}, {0, 11}, 11));
    EXPECT_FALSE(expand({1, 1}, {0, 12}, 11));           // above the largest DC symbol
    EXPECT_FALSE(expand({1, 1}, {3, 3}, 255));           // listed twice
    EXPECT_FALSE(expand({2}, {0, 1}, 255));              // the second code would be all ones
    EXPECT_FALSE(expand({0, 5}, {0, 1, 2, 3, 4}, 255));  // five codes of two bits do not fit
    EXPECT_FALSE(expand({}, {}, 255));                   // empty
}

// Category is the bit count of |v|. Positive values append themselves. Negative values append v +
// 2^category - 1, so -3 in category 2 appends 0 and -2 appends 1.
TEST(HuffmanSymbols, CategoriesAndAppendedBitsFollowTheStandard) {
    struct Case {
        int v, category;
        unsigned bits;
    };
    for (const Case c : {Case{0, 0, 0},
                         {1, 1, 1},
                         {-1, 1, 0},
                         {2, 2, 2},
                         {3, 2, 3},
                         {-2, 2, 1},
                         {-3, 2, 0},
                         {4, 3, 4},
                         {-7, 3, 0},
                         {1023, 10, 1023},
                         {-1023, 10, 0},
                         {-2047, 11, 0},
                         {2047, 11, 2047}}) {
        EXPECT_EQ(jpeg::Category(c.v), c.category) << c.v;
        EXPECT_EQ(jpeg::AppendedBits(c.v, c.category), c.bits) << c.v;
    }
}

}  // namespace
}  // namespace lumeno
