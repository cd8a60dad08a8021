// The picture side of the encoder: colour conversion, the floating-point forward DCT
// (Arai, Agui and Nakajima) and the quantisation, with every intermediate value stored
// in single precision and computed from stored values in double precision.
#pragma once

#include <cmath>
#include <cstdint>

#include "imaging/jpeg/JpegTables.h"

namespace lumeno::jpeg {

// Sample = red * Red + green * Green + blue * Blue + Offset (single-precision weights).
struct ColourWeights {
    float Red, Green, Blue, Offset;
};
inline constexpr ColourWeights kLuminance{0.299f, 0.587f, 0.114f, -128.0f};
inline constexpr ColourWeights kBlueDifference{-0.16874f, -0.33126f, 0.5f, 0.0f};
inline constexpr ColourWeights kRedDifference{0.5f, -0.41869f, -0.08131f, 0.0f};

// The sample of one pixel. Every product and sum is exact in double precision.
inline float ColourSample(const ColourWeights& w, uint8_t blue, uint8_t green, uint8_t red) {
    return float(double(red) * w.Red + double(green) * w.Green + double(blue) * w.Blue + double(w.Offset));
}

// The transform of a block in natural order, in place: columns first, then rows; the
// output keeps the factorisation's scaling (the multipliers remove it).
void ForwardDCT(float block[64]);

// Quantised value: the exact product of multiplier and transform output, to the nearest
// integer, an exact half to the even one.
inline int16_t Quantize(float multiplier, float value) {
    return int16_t(std::nearbyint(double(multiplier) * double(value)));
}

// Quantises a transformed block (natural order) into zigzag order.
void QuantizeBlock(const float block[64], const Multipliers& multipliers, int16_t* out);

// Colour conversion, transform and quantisation of a row of 8 x 8 blocks: rows[r] holds
// the blue, green, red pixels of row r (8 * blocks of them, readable 32 bytes beyond).
// Writes 64 coefficients a block, in zigzag order, and for each block a word whose bit k
// tells whether coefficient k is nonzero. The fast path of the three above.
void TransformBlockRow(const uint8_t* const rows[8], int32_t blocks, const ColourWeights& weights,
                       const Multipliers& multipliers, int16_t* out, uint64_t* nonzero);
// The same, block by block through ColourSample, ForwardDCT and QuantizeBlock: the
// tests' reference for the fast path.
void TransformBlockRowPlain(const uint8_t* const rows[8], int32_t blocks, const ColourWeights& weights,
                            const Multipliers& multipliers, int16_t* out, uint64_t* nonzero);

}  // namespace lumeno::jpeg
