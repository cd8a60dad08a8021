// Fixed tables of the JPEG encoder and the scaling of its quantisation tables.
#pragma once

#include <array>
#include <cstdint>

namespace lumeno::jpeg {

// Index in the zigzag sequence of each natural position (row * 8 + column) of a block.
inline constexpr std::array<uint8_t, 64> kZigZag = {0,  1,  5,  6,  14, 15, 27, 28, 2,  4,  7,  13, 16, 26, 29, 42,
                                                    3,  8,  12, 17, 25, 30, 41, 43, 9,  11, 18, 24, 31, 40, 44, 53,
                                                    10, 19, 23, 32, 39, 45, 52, 54, 20, 22, 33, 38, 46, 51, 55, 60,
                                                    21, 34, 37, 47, 50, 56, 59, 61, 35, 36, 48, 49, 57, 58, 62, 63};

// The base tables of the standard's annex K in natural order: luminance, chrominance.
inline constexpr std::array<uint16_t, 64> kLuminanceNatural = {
    16, 11,  10,  16, 24, 40, 51, 61, 12,  12,  14,  19,  26, 58, 60, 55,  14,  13,  16,  24, 40, 57,
    69, 56,  14,  17, 22, 29, 51, 87, 80,  62,  18,  22,  37, 56, 68, 109, 103, 77,  24,  35, 55, 64,
    81, 104, 113, 92, 49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98,  112, 100, 103, 99};
inline constexpr std::array<uint16_t, 64> kChrominanceNatural = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// s(k) = 1 / (sqrt(8) * a(k)), a(0) = 1, a(k) = sqrt(2) * cos(k * pi / 16), as stored constants.
inline constexpr std::array<double, 8> kScale = {0.353553390593273, 0.25489778955208,  0.270598050073098,
                                                 0.300672443467523, 0.353553390593273, 0.449988111568207,
                                                 0.653281482438186, 1.28145772387074};

using QuantTable = std::array<uint16_t, 64>;  // zigzag order
using Multipliers = std::array<float, 64>;    // zigzag order

// A base table in zigzag order.
QuantTable ZigZagTable(const std::array<uint16_t, 64>& natural);
// The scale S of a quality 1..100.
int QualityScale(int quality);
// A base table (zigzag order) scaled by S: (base * S + 50) / 100, half to even, kept in 1..255.
QuantTable ScaleTable(const QuantTable& base, int scale);
// Multiplier z = s(i) * s(j) / Q(z) for each natural position (row j, column i); raises
// "Bad Quantization Table" for a value outside 1..255.
Multipliers PrepareQuantTable(const QuantTable& table);

}  // namespace lumeno::jpeg
