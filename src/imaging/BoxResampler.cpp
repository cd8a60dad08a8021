/*
 * Scales a BGR image by box filtering with exact integer weights. Each axis stores, for every
 * output pixel, its first source pixel and the overlap lengths of the source pixels it covers.
 * Horizontal sums are cached per source row in a ring of as many slots as the tallest output row
 * spans. Row weights those sums vertically and divides by the total weight, rounding half up.
 */
#include "imaging/BoxResampler.h"

#include <algorithm>
#include <bit>
#include <new>
#include <numeric>

namespace lumeno {

BoxResampler::Axis BoxResampler::MakeAxis(int32_t sourceLength, int32_t length) {
    // In units of 1/gcd, a source pixel is `a` long and an output pixel `b` long, so both
    // tile the same line of sourceLength * length / gcd units.
    const uint64_t g = std::gcd(uint64_t(sourceLength), uint64_t(length));
    // For example, 6 source pixels to 4 output pixels gives g 2, a 2 and b 3. Output pixel 1 spans
    // units 3 to 6, taking weight 1 from source pixel 1 and 2 from source pixel 2; each output
    // pixel's weights add up to b.
    const uint64_t a = uint64_t(length) / g, b = uint64_t(sourceLength) / g;
    Axis axis;
    axis.total = b;
    // The output length divides the source length here, so every weight is 1.
    axis.whole = a == 1;
    axis.first.resize(size_t(length));
    axis.start.resize(size_t(length));
    for (uint64_t o = 0; o < uint64_t(length); ++o) {
        const uint64_t begin = o * b, end = begin + b;
        axis.first[o] = int32_t(begin / a);
        axis.start[o] = uint32_t(axis.weight.size());
        for (uint64_t i = begin / a; i * a < end; ++i)
            axis.weight.push_back(uint32_t(std::min(end, (i + 1) * a) - std::max(begin, i * a)));
    }
    return axis;
}

BoxResampler::BoxResampler(const BgrRows& source, int32_t sourceHeight, int32_t width, int32_t height)
    : source_(source), x_(MakeAxis(source.Width(), width)), y_(MakeAxis(sourceHeight, height)) {
    // Horizontal sums are kept in 32 bits.
    if (x_.total > (uint64_t(1) << 32) / 256) throw std::bad_alloc();
    // total_ is the sum of an output pixel's weights in both directions and is Row's divisor. When
    // it is a power of two, Row divides by shifting.
    total_ = x_.total * y_.total;
    shift_ = std::has_single_bit(total_) ? std::countr_zero(total_) : -1;
    inverse_ = 1.0 / double(total_);
    int32_t span = 1;
    for (size_t o = 0; o < y_.first.size(); ++o) span = std::max(span, y_.Count(o));
    // The ring is indexed by source row modulo span, so the at most span consecutive rows of one
    // output row never share a slot.
    cache_.assign(size_t(span), std::vector<uint32_t>(size_t(width) * 3));
    cachedRow_.assign(size_t(span), -1);
    sums_.resize(size_t(width) * 3);
}

const std::vector<uint32_t>& BoxResampler::HorizontalSums(int32_t sourceY) {
    const size_t slot = size_t(sourceY) % cache_.size();
    std::vector<uint32_t>& sums = cache_[slot];
    if (cachedRow_[slot] == sourceY) return sums;
    cachedRow_[slot] = sourceY;
    const uint8_t* row = source_.Row(sourceY, scratch_);
    const size_t n = x_.first.size();
    // Each output pixel here is source pixels 2o and 2o+1 at weight 1, so the weight table is
    // skipped.
    if (x_.whole && x_.total == 2) {  // halving, as for chrominance sampled 2 x 1 or 2 x 2
        for (size_t o = 0; o < n; ++o, row += 6) {
            sums[3 * o] = uint32_t(row[0]) + row[3];
            sums[3 * o + 1] = uint32_t(row[1]) + row[4];
            sums[3 * o + 2] = uint32_t(row[2]) + row[5];
        }
        return sums;
    }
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
    if (count == 1 && y_.total == 1 && x_.whole && x_.total == 2) {  // halving the width only
        const uint8_t* row = source_.Row(first, scratch_);
        for (size_t i = 0; i < n; i += 3, row += 6) {
            out[i] = uint8_t((row[0] + row[3] + 1) >> 1);
            out[i + 1] = uint8_t((row[1] + row[4] + 1) >> 1);
            out[i + 2] = uint8_t((row[2] + row[5] + 1) >> 1);
        }
        return;
    }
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
        const uint64_t half = total_ >> 1;
        for (size_t i = 0; i < n; ++i) out[i] = uint8_t((sums_[i] + half) >> shift_);
        return;
    }
    const int64_t total = int64_t(total_);
    for (size_t i = 0; i < n; ++i) {
        // The double quotient is only an estimate; the remainder loops correct it, so rounding in
        // floating point cannot change the result. For example, a sum of 10 with a total of 3
        // gives q 3 and r 1, and since 2 is less than 3 the output is 3.
        int64_t q = int64_t(double(sums_[i]) * inverse_);
        int64_t r = int64_t(sums_[i]) - q * total;
        while (r < 0) --q, r += total;
        while (r >= total) ++q, r -= total;
        out[i] = uint8_t(2 * r >= total ? q + 1 : q);
    }
}

}  // namespace lumeno
