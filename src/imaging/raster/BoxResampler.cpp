/*
 * Resamples blue, green, red rows by exact area coverage in integer arithmetic. MakeAxis turns
 * each axis into overlap weights on a shared unit grid. HorizontalSums weighs one source row
 * across and keeps it in a small ring of rows. Row weighs those sums down the rows and divides by
 * the combined total with half-up rounding. Halving the width, one source row per output row, and
 * power-of-two totals take shorter paths that give the same bytes as the general one.
 */
#include "imaging/raster/BoxResampler.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <numeric>

namespace lumeno {

namespace {

typedef uint8_t v32u8 __attribute__((vector_size(32)));
// Widened to 16 bits, a pair's sum plus one is at most 511 and cannot overflow.
typedef int16_t v32i16 __attribute__((vector_size(64)));

// Lanes of two 32-byte loads at byte 0 and byte 16, widened and joined: byte b sits in
// lane b below 32 and in lane b + 16 above. For output byte k (pixel k / 3, channel k % 3)
// the first and the second of the two source bytes it averages.
constexpr int Lane(int b) { return b < 32 ? b : b + 16; }
// For output byte 3 (pixel 1, blue) the sources are bytes 6 and 9; byte 36 sits at lane 20 of the
// second load, index 52 of the joined pair. The last eight entries are filler, since only 24 bytes
// are stored.
constexpr int kFirst[32] = {Lane(0),  Lane(1),  Lane(2),  Lane(6),  Lane(7),  Lane(8),  Lane(12), Lane(13),
                            Lane(14), Lane(18), Lane(19), Lane(20), Lane(24), Lane(25), Lane(26), Lane(30),
                            Lane(31), Lane(32), Lane(36), Lane(37), Lane(38), Lane(42), Lane(43), Lane(44),
                            0,        0,        0,        0,        0,        0,        0,        0};
constexpr int kSecond[32] = {Lane(3),  Lane(4),  Lane(5),  Lane(9),  Lane(10), Lane(11), Lane(15), Lane(16),
                             Lane(17), Lane(21), Lane(22), Lane(23), Lane(27), Lane(28), Lane(29), Lane(33),
                             Lane(34), Lane(35), Lane(39), Lane(40), Lane(41), Lane(45), Lane(46), Lane(47),
                             0,        0,        0,        0,        0,        0,        0,        0};
// shufflevector takes constant indices, so each table is spelled out as 32 arguments.
#define LUMENO_LANES(t)                                                                                          \
    t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15], t[16], \
        t[17], t[18], t[19], t[20], t[21], t[22], t[23], t[24], t[25], t[26], t[27], t[28], t[29], t[30], t[31]

// Each output pixel the rounded-up mean of two neighbouring source pixels.
__attribute__((target_clones("arch=x86-64-v4", "default"))) void HalveRow(const uint8_t* in, uint8_t* out,
                                                                          size_t pixels) {
    size_t o = 0;
    // Eight output pixels per step read 48 source bytes; the loads cover bytes 0..31 and 16..47,
    // never past the sixteenth source pixel.
    for (; o + 8 <= pixels; o += 8) {
        v32u8 a, b;
        std::memcpy(&a, in + 6 * o, sizeof a);
        std::memcpy(&b, in + 6 * o + 16, sizeof b);
        const v32i16 wa = __builtin_convertvector(a, v32i16), wb = __builtin_convertvector(b, v32i16);
        const v32i16 first = __builtin_shufflevector(wa, wb, LUMENO_LANES(kFirst));
        const v32i16 second = __builtin_shufflevector(wa, wb, LUMENO_LANES(kSecond));
        const v32u8 mean = __builtin_convertvector((first + second + 1) >> 1, v32u8);
        std::memcpy(out + 3 * o, &mean, 24);
    }
    for (const uint8_t* p = in + 6 * o; o < pixels; ++o, p += 6) {
        out[3 * o] = uint8_t((p[0] + p[3] + 1) >> 1);
        out[3 * o + 1] = uint8_t((p[1] + p[4] + 1) >> 1);
        out[3 * o + 2] = uint8_t((p[2] + p[5] + 1) >> 1);
    }
}
#undef LUMENO_LANES

}  // namespace

// Example: 5 source pixels to 2 gives a = 2, b = 5. Output 0 takes pixels 0, 1, 2 with weights 2,
// 2, 1, and output 1 takes pixels 2, 3, 4 with 1, 2, 2, each summing to total 5.
BoxResampler::Axis BoxResampler::MakeAxis(int32_t sourceLength, int32_t length) {
    // In units of 1/gcd, a source pixel is `a` long and an output pixel `b` long, so both
    // tile the same line of sourceLength * length / gcd units.
    const uint64_t g = std::gcd(uint64_t(sourceLength), uint64_t(length));
    const uint64_t a = uint64_t(length) / g, b = uint64_t(sourceLength) / g;
    Axis axis;
    axis.total = b;
    // a is 1 when length divides sourceLength, and then every weight is 1.
    axis.whole = a == 1;
    axis.first.resize(size_t(length));
    axis.start.resize(size_t(length));
    for (uint64_t o = 0; o < uint64_t(length); ++o) {
        const uint64_t begin = o * b, end = begin + b;
        axis.first[o] = int32_t(begin / a);
        axis.start[o] = uint32_t(axis.weight.size());
        // Each weight is the overlap of [i * a, (i + 1) * a) with [begin, end).
        for (uint64_t i = begin / a; i * a < end; ++i)
            axis.weight.push_back(uint32_t(std::min(end, (i + 1) * a) - std::max(begin, i * a)));
    }
    return axis;
}

// A horizontal sum reaches 255 * x_.total, so totals above 2^24 would overflow 32 bits and are
// refused as bad_alloc.
BoxResampler::BoxResampler(const BgrRows& source, int32_t sourceHeight, int32_t width, int32_t height)
    : source_(source), x_(MakeAxis(source.Width(), width)), y_(MakeAxis(sourceHeight, height)) {
    // Horizontal sums are kept in 32 bits.
    if (x_.total > (uint64_t(1) << 32) / 256) throw std::bad_alloc();
    total_ = x_.total * y_.total;
    shift_ = std::has_single_bit(total_) ? std::countr_zero(total_) : -1;
    inverse_ = 1.0 / double(total_);
    // span is the most source rows one output row needs. Those rows are consecutive, so in span
    // slots chosen by row modulo span they never evict each other.
    int32_t span = 1;
    for (size_t o = 0; o < y_.first.size(); ++o) span = std::max(span, y_.Count(o));
    cache_.assign(size_t(span), std::vector<uint32_t>(size_t(width) * 3));
    cachedRow_.assign(size_t(span), -1);
    sums_.resize(size_t(width) * 3);
}

const std::vector<uint32_t>& BoxResampler::HorizontalSums(int32_t sourceY) {
    // Ascending output rows reuse their shared boundary source rows from here.
    const size_t slot = size_t(sourceY) % cache_.size();
    std::vector<uint32_t>& sums = cache_[slot];
    if (cachedRow_[slot] == sourceY) return sums;
    cachedRow_[slot] = sourceY;
    const uint8_t* row = source_.Row(sourceY, scratch_);
    const size_t n = x_.first.size();
    if (x_.whole && x_.total == 2) {  // halving, as for chrominance sampled 2 x 1 or 2 x 2
        for (size_t o = 0; o < n; ++o, row += 6) {
            sums[3 * o] = uint32_t(row[0]) + row[3];
            sums[3 * o + 1] = uint32_t(row[1]) + row[4];
            sums[3 * o + 2] = uint32_t(row[2]) + row[5];
        }
        return sums;
    }
    // The weights of all output pixels lie back to back in order, so one pointer walks them along
    // the row.
    const uint32_t* weight = x_.weight.data();
    for (size_t o = 0; o < n; ++o) {
        const uint8_t* p = row + size_t(x_.first[o]) * 3;
        uint32_t b = 0, g = 0, r = 0;
        for (int32_t k = x_.Count(o); k > 0; --k, p += 3) {
            const uint32_t w = *weight++;
            b += w * p[0];
            g += w * p[1];
            r += w * p[2];
        }
        sums[3 * o] = b;
        sums[3 * o + 1] = g;
        sums[3 * o + 2] = r;
    }
    return sums;
}

void BoxResampler::Row(int32_t y, uint8_t* out) {
    const int32_t first = y_.first[size_t(y)];
    const int32_t count = y_.Count(size_t(y));
    const uint32_t* weight = y_.weight.data() + y_.start[size_t(y)];
    const size_t n = sums_.size();
    // HalveRow's (a + b + 1) >> 1 equals the rounding below with total 2.
    if (count == 1 && y_.total == 1 && x_.whole && x_.total == 2) {  // halving the width only
        HalveRow(source_.Row(first, scratch_), out, n / 3);
        return;
    }
    // y_.total 1 means the source height divides the output height, so each output row takes one
    // source row at weight 1.
    if (count == 1 && y_.total == 1 && shift_ >= 0) {  // one source row, kept as it is
        const uint32_t* sums = HorizontalSums(first).data();
        const uint32_t half = uint32_t(total_ >> 1);
        for (size_t i = 0; i < n; ++i) out[i] = uint8_t((sums[i] + half) >> shift_);
        return;
    }
    // The weight of a single source row is the whole height of the output row.
    std::fill(sums_.begin(), sums_.end(), 0);
    for (int32_t k = 0; k < count; ++k) {
        const uint64_t w = count == 1 ? y_.total : weight[k];
        const uint32_t* row = HorizontalSums(first + k).data();
        for (size_t i = 0; i < n; ++i) sums_[i] += w * row[i];
    }
    // Rounded half up: floor(sum / total + 1/2).
    if (shift_ >= 0) {
        // Example: total 4 (2 x 2), sum 43 gives (43 + 2) >> 2 = 11, which is 10.75 rounded.
        const uint64_t half = total_ >> 1;
        for (size_t i = 0; i < n; ++i) out[i] = uint8_t((sums_[i] + half) >> shift_);
        return;
    }
    const int64_t total = int64_t(total_);
    for (size_t i = 0; i < n; ++i) {
        // The double quotient may be one off; the loops correct it to the exact floor and
        // remainder. With total 3 and sum 5, q is 1 and r is 2, and 2r >= 3 gives 2.
        int64_t q = int64_t(double(sums_[i]) * inverse_);
        int64_t r = int64_t(sums_[i]) - q * total;
        while (r < 0) --q, r += total;
        while (r >= total) ++q, r -= total;
        out[i] = uint8_t(2 * r >= total ? q + 1 : q);
    }
}

}  // namespace lumeno
