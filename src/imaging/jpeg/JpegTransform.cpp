/*
 * Turns rows of blue, green, red pixels into quantised coefficients in zigzag order, plus a
 * nonzero bitmap for each block. It does this in a scalar form (TransformBlockRowPlain, through
 * ColourSample, ForwardDCT and QuantizeBlock) and in a vector form (TransformBlockRow) that
 * handles eight lines at once and is built as clones for several x86-64 levels. Both run the same
 * DctPass, templated on one float or on an eight-lane vector, so each value goes through the same
 * roundings. The vector form transforms the columns, transposes, then transforms the rows, so it
 * ends with the block transposed; the multiplier layout and StoreZigZag undo this.
 */
#include "imaging/jpeg/JpegTransform.h"

#include <cstring>

namespace lumeno::jpeg {

namespace {

// Forced inlining compiles each helper into every clone of TransformBlockRow, using that clone's
// instruction set.
#define LUMENO_INLINE inline __attribute__((always_inline))

// Eight floats, eight doubles or eight 32-bit integers; eight or 32 16-bit integers; and 32 bytes.
typedef float v8f __attribute__((vector_size(32)));
typedef double v8d __attribute__((vector_size(64)));
typedef int32_t v8i __attribute__((vector_size(32)));
typedef int16_t v8i16 __attribute__((vector_size(16)));
typedef int16_t v32i16 __attribute__((vector_size(64)));
typedef uint8_t v32u8 __attribute__((vector_size(32)));

// Conversions write to a reference: a vector returned by value would change the calling
// convention of the clone built without AVX.
LUMENO_INLINE void Widen(const float& x, double& y) { y = x; }
LUMENO_INLINE void Widen(const v8f& x, v8d& y) { y = __builtin_convertvector(x, v8d); }
LUMENO_INLINE void Narrow(const double& x, float& y) { y = float(x); }
LUMENO_INLINE void Narrow(const v8d& x, v8f& y) { y = __builtin_convertvector(x, v8f); }

// One 8-point pass over d0..d7, for one line (float) or eight lines side by side (v8f).
// A sum or difference of two single-precision values rounded once to single precision
// equals the same computed in double and then stored, so only the products need doubles.
template <typename F, typename D>
LUMENO_INLINE void DctPass(F& d0, F& d1, F& d2, F& d3, F& d4, F& d5, F& d6, F& d7) {
    // First butterflies: sums of mirrored inputs feed the even outputs, and differences feed the
    // odd ones.
    const F t0 = d0 + d7, t7 = d0 - d7, t1 = d1 + d6, t6 = d1 - d6;
    const F t2 = d2 + d5, t5 = d2 - d5, t3 = d3 + d4, t4 = d3 - d4;
    const F u10 = t4 + t5;
    const F t13 = t0 - t3;
    const F t10 = t0 + t3;
    const F t11 = t1 + t2;
    const F u12 = t6 + t7;
    // Only values that enter a product are widened; sums and differences stay in single precision.
    D t1d, t2d, t13d, t5d, t6d, u12d, u10d, wd;
    Widen(t1, t1d), Widen(t2, t2d), Widen(t13, t13d), Widen(t5, t5d), Widen(t6, t6d);
    Widen(u12, u12d), Widen(u10, u10d);
    F z1, z3, w, z2, z4;
    // The three terms are summed in double before the product, with no single-precision store of
    // t1 - t2.
    Narrow((t1d - t2d + t13d) * 0.707106781186548, z1);
    Narrow((t5d + t6d) * 0.707106781186548, z3);
    // w is rounded to single precision and widened again, so z2 and z4 subtract the stored value,
    // as the scalar path does.
    Narrow((u12d - u10d) * 0.382683432365091, w);
    Widen(w, wd);
    Narrow(u10d * 0.541196100146196 - wd, z2);
    Narrow(u12d * 1.30656296487638 - wd, z4);
    const F z11 = t7 + z3;
    const F z13 = t7 - z3;
    // Each dk receives coefficient k, still carrying the factorisation's scaling.
    d0 = t10 + t11;
    d4 = t10 - t11;
    d1 = z11 + z4;
    d7 = z11 - z4;
    d2 = t13 + z1;
    d6 = t13 - z1;
    d5 = z13 + z2;
    d3 = z13 - z2;
}

// The samples of 8 pixels (blue, green, red bytes).
LUMENO_INLINE void ColourSamples(const uint8_t* p, const ColourWeights& w, v8f& out) {
    // Loads 32 bytes, 8 more than eight pixels use, which is why the rows need a readable margin.
    v32u8 raw;
    std::memcpy(&raw, p, sizeof raw);
    // Widened to 16 bits and picked by full-width word permutations: byte shuffles and
    // narrowing shuffles are not vectorised well.
    const v32i16 wide = __builtin_convertvector(raw, v32i16);
    // Lanes 0-7 take bytes 0, 3, 6 and so on (blue), lanes 8-15 green and lanes 16-23 red; the
    // last eight lanes are unused. Pixel 2's green, byte 7, lands in lane 10.
    const v32i16 picked = __builtin_shufflevector(wide, wide, 0, 3, 6, 9, 12, 15, 18, 21, 1, 4, 7, 10, 13, 16, 19, 22,
                                                  2, 5, 8, 11, 14, 17, 20, 23, 0, 0, 0, 0, 0, 0, 0, 0);
    const v8i bi = __builtin_convertvector(__builtin_shufflevector(picked, picked, 0, 1, 2, 3, 4, 5, 6, 7), v8i);
    const v8i gi = __builtin_convertvector(__builtin_shufflevector(picked, picked, 8, 9, 10, 11, 12, 13, 14, 15), v8i);
    const v8i ri =
        __builtin_convertvector(__builtin_shufflevector(picked, picked, 16, 17, 18, 19, 20, 21, 22, 23), v8i);
    // Uses the same terms in the same order as ColourSample, each exact in double, so the single
    // rounding to float gives the scalar result.
    const v8d b = __builtin_convertvector(bi, v8d), g = __builtin_convertvector(gi, v8d),
              r = __builtin_convertvector(ri, v8d);
    Narrow(r * double(w.Red) + g * double(w.Green) + b * double(w.Blue) + double(w.Offset), out);
}

// Three rounds of shuffles pair lanes 1 apart, then 2 apart, then 4 apart (the halves).
// Afterwards, lane j of r[i] holds what lane i of r[j] held.
LUMENO_INLINE void Transpose(v8f& r0, v8f& r1, v8f& r2, v8f& r3, v8f& r4, v8f& r5, v8f& r6, v8f& r7) {
    const v8f a0 = __builtin_shufflevector(r0, r1, 0, 8, 1, 9, 4, 12, 5, 13);
    const v8f a1 = __builtin_shufflevector(r0, r1, 2, 10, 3, 11, 6, 14, 7, 15);
    const v8f a2 = __builtin_shufflevector(r2, r3, 0, 8, 1, 9, 4, 12, 5, 13);
    const v8f a3 = __builtin_shufflevector(r2, r3, 2, 10, 3, 11, 6, 14, 7, 15);
    const v8f a4 = __builtin_shufflevector(r4, r5, 0, 8, 1, 9, 4, 12, 5, 13);
    const v8f a5 = __builtin_shufflevector(r4, r5, 2, 10, 3, 11, 6, 14, 7, 15);
    const v8f a6 = __builtin_shufflevector(r6, r7, 0, 8, 1, 9, 4, 12, 5, 13);
    const v8f a7 = __builtin_shufflevector(r6, r7, 2, 10, 3, 11, 6, 14, 7, 15);
    const v8f b0 = __builtin_shufflevector(a0, a2, 0, 1, 8, 9, 4, 5, 12, 13);
    const v8f b1 = __builtin_shufflevector(a0, a2, 2, 3, 10, 11, 6, 7, 14, 15);
    const v8f b2 = __builtin_shufflevector(a1, a3, 0, 1, 8, 9, 4, 5, 12, 13);
    const v8f b3 = __builtin_shufflevector(a1, a3, 2, 3, 10, 11, 6, 7, 14, 15);
    const v8f b4 = __builtin_shufflevector(a4, a6, 0, 1, 8, 9, 4, 5, 12, 13);
    const v8f b5 = __builtin_shufflevector(a4, a6, 2, 3, 10, 11, 6, 7, 14, 15);
    const v8f b6 = __builtin_shufflevector(a5, a7, 0, 1, 8, 9, 4, 5, 12, 13);
    const v8f b7 = __builtin_shufflevector(a5, a7, 2, 3, 10, 11, 6, 7, 14, 15);
    r0 = __builtin_shufflevector(b0, b4, 0, 1, 2, 3, 8, 9, 10, 11);
    r4 = __builtin_shufflevector(b0, b4, 4, 5, 6, 7, 12, 13, 14, 15);
    r1 = __builtin_shufflevector(b1, b5, 0, 1, 2, 3, 8, 9, 10, 11);
    r5 = __builtin_shufflevector(b1, b5, 4, 5, 6, 7, 12, 13, 14, 15);
    r2 = __builtin_shufflevector(b2, b6, 0, 1, 2, 3, 8, 9, 10, 11);
    r6 = __builtin_shufflevector(b2, b6, 4, 5, 6, 7, 12, 13, 14, 15);
    r3 = __builtin_shufflevector(b3, b7, 0, 1, 2, 3, 8, 9, 10, 11);
    r7 = __builtin_shufflevector(b3, b7, 4, 5, 6, 7, 12, 13, 14, 15);
}

// The quantised block in zigzag order, from q[u] holding column u (lane v = row).
// T(k) is where the transposed block (column * 8 + row) holds zigzag index k.
#define T(k) kTransposedOfZigZag[k]
// For natural position row j, column i, the entry at its zigzag index is i * 8 + j. Row 0, column
// 1 has zigzag index 1, so T(1) = 8; row 1, column 0 has zigzag index 2, so T(2) = 1.
constexpr std::array<uint8_t, 64> TransposedOfZigZag() {
    std::array<uint8_t, 64> table{};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < 8; ++i) table[kZigZag[size_t(j * 8 + i)]] = uint8_t(i * 8 + j);
    return table;
}
constexpr std::array<uint8_t, 64> kTransposedOfZigZag = TransposedOfZigZag();

LUMENO_INLINE void StoreZigZag(const v8i q[8], int16_t* out, uint64_t& nonzero) {
    v8i16 h[8];
    // Narrows each column to 16 bits; lane v of h[u] is row v of column u.
    for (int u = 0; u < 8; ++u) h[u] = __builtin_convertvector(q[u], v8i16);
    typedef int16_t v16i16 __attribute__((vector_size(32)));
    const v16i16 p0 = __builtin_shufflevector(h[0], h[1], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const v16i16 p1 = __builtin_shufflevector(h[2], h[3], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const v16i16 p2 = __builtin_shufflevector(h[4], h[5], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    const v16i16 p3 = __builtin_shufflevector(h[6], h[7], 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    // lo holds columns 0-3 and hi holds columns 4-7, so a two-vector shuffle index of column * 8 +
    // row reaches every coefficient.
    const v32i16 lo = __builtin_shufflevector(p0, p1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                              19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    const v32i16 hi = __builtin_shufflevector(p2, p3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                              19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    // z0 gathers zigzag indices 0-31, and z1 gathers 32-63.
    const v32i16 z0 = __builtin_shufflevector(
        lo, hi, T(0), T(1), T(2), T(3), T(4), T(5), T(6), T(7), T(8), T(9), T(10), T(11), T(12), T(13), T(14), T(15),
        T(16), T(17), T(18), T(19), T(20), T(21), T(22), T(23), T(24), T(25), T(26), T(27), T(28), T(29), T(30), T(31));
    const v32i16 z1 =
        __builtin_shufflevector(lo, hi, T(32), T(33), T(34), T(35), T(36), T(37), T(38), T(39), T(40), T(41), T(42),
                                T(43), T(44), T(45), T(46), T(47), T(48), T(49), T(50), T(51), T(52), T(53), T(54),
                                T(55), T(56), T(57), T(58), T(59), T(60), T(61), T(62), T(63));
    std::memcpy(out, &z0, sizeof z0);
    std::memcpy(out + 32, &z1, sizeof z1);
    // One bit per nonzero coefficient: bytes of 0 or FF, each byte's bit gathered by a
    // multiplication into the top byte of its word.
    typedef int8_t v32i8 __attribute__((vector_size(32)));
    // The comparisons give 16-bit lanes of all ones or zero, which are narrowed to bytes of FF or
    // 00.
    const v32i8 n0 = __builtin_convertvector(z0 != 0, v32i8), n1 = __builtin_convertvector(z1 != 0, v32i8);
    uint64_t words[8];
    std::memcpy(words, &n0, sizeof n0);
    std::memcpy(words + 4, &n1, sizeof n1);
    nonzero = 0;
    // The mask keeps bit i of byte i. The multiplication adds every byte into the top byte without
    // carries, and the shift leaves a byte mask for coefficients 8i to 8i + 7. For example, bytes
    // 0 and 2 set give 0x01 + 0x04 = 5.
    for (int i = 0; i < 8; ++i) nonzero |= (((words[i] & 0x8040201008040201u) * 0x0101010101010101u) >> 56) << (8 * i);
}
#undef T

}  // namespace

void ForwardDCT(float b[64]) {
    // Columns are transformed first, as TransformBlockRow does, so both paths add in the same
    // order.
    for (int c = 0; c < 8; ++c)
        DctPass<float, double>(b[c], b[c + 8], b[c + 16], b[c + 24], b[c + 32], b[c + 40], b[c + 48], b[c + 56]);
    for (int r = 0; r < 64; r += 8)
        DctPass<float, double>(b[r], b[r + 1], b[r + 2], b[r + 3], b[r + 4], b[r + 5], b[r + 6], b[r + 7]);
}

void QuantizeBlock(const float block[64], const Multipliers& multipliers, int16_t* out) {
    // Reads natural position n and writes it at its zigzag index, using that index's multiplier.
    for (size_t n = 0; n < 64; ++n) out[kZigZag[n]] = Quantize(multipliers[kZigZag[n]], block[n]);
}

void TransformBlockRowPlain(const uint8_t* const rows[8], int32_t blocks, const ColourWeights& weights,
                            const Multipliers& multipliers, int16_t* out, uint64_t* nonzero) {
    float block[64];
    for (int32_t b = 0; b < blocks; ++b) {
        for (int j = 0; j < 8; ++j) {
            // Block b starts 24 bytes (8 pixels of 3 bytes) into each row.
            const uint8_t* p = rows[j] + size_t(b) * 24;
            for (int i = 0; i < 8; ++i) block[j * 8 + i] = ColourSample(weights, p[3 * i], p[3 * i + 1], p[3 * i + 2]);
        }
        ForwardDCT(block);
        QuantizeBlock(block, multipliers, out + size_t(b) * 64);
        nonzero[b] = 0;
        // Bit k is set from coefficient k of the zigzag output.
        for (int k = 0; k < 64; ++k) nonzero[b] |= uint64_t(out[size_t(b) * 64 + size_t(k)] != 0) << k;
    }
}

// The loader picks one of three builds according to the processor; the default build has no AVX.
__attribute__((target_clones("arch=x86-64-v4", "arch=x86-64-v3", "default"))) void TransformBlockRow(
    const uint8_t* const rows[8], int32_t blocks, const ColourWeights& weights, const Multipliers& multipliers,
    int16_t* out, uint64_t* nonzero) {
    // Multipliers laid out as the transform leaves its output: mt[u][v] for row v, column u.
    v8f mt[8];
    // After the second pass, lane v of r[u] holds row v, column u, so lane v of mt[u] takes
    // natural position v * 8 + u.
    for (int u = 0; u < 8; ++u)
        for (int v = 0; v < 8; ++v) mt[u][v] = multipliers[kZigZag[size_t(v * 8 + u)]];
    // Adding and removing 1.5 * 2^52 rounds a double below 2^51 to an integer, half to even.
    const double kRound = 6755399441055744.0;
    for (int32_t b = 0; b < blocks; ++b) {
        const size_t at = size_t(b) * 24;
        v8f r[8];
        for (int j = 0; j < 8; ++j) ColourSamples(rows[j] + at, weights, r[j]);
        // Lane i of r[j] is row j, column i, so this pass runs down each column.
        DctPass<v8f, v8d>(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);  // the columns, side by side
        Transpose(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
        DctPass<v8f, v8d>(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);  // the rows; r[u] holds column u
        v8i q[8];
        for (int u = 0; u < 8; ++u) {
            v8d m, v;
            Widen(mt[u], m), Widen(r[u], v);
            // The conversion truncates, but the value is already a whole number.
            q[u] = __builtin_convertvector((m * v + kRound) - kRound, v8i);
        }
        StoreZigZag(q, out + size_t(b) * 64, nonzero[b]);
    }
}

}  // namespace lumeno::jpeg
