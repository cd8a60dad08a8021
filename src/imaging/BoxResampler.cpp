#include "imaging/BoxResampler.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace lumeno {

BoxResampler::Axis BoxResampler::MakeAxis(int32_t sourceLength, int32_t length) {
    // In units of 1/gcd, a source pixel is `a` long and an output pixel `b` long, so both
    // tile the same line of sourceLength * length / gcd units.
    const uint64_t g = std::gcd(uint64_t(sourceLength), uint64_t(length));
    const uint64_t a = uint64_t(length) / g, b = uint64_t(sourceLength) / g;
    Axis axis;
    axis.total = b;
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
    total_ = x_.total * y_.total;
    shift_ = std::has_single_bit(total_) ? std::countr_zero(total_) : -1;
    inverse_ = 1.0 / double(total_);
    int32_t span = 1;
    for (size_t o = 0; o < y_.first.size(); ++o) span = std::max(span, y_.Count(o));
    cache_.assign(size_t(span), std::vector<uint64_t>(size_t(width) * 3));
    cachedRow_.assign(size_t(span), -1);
    sums_.resize(size_t(width) * 3);
}

const std::vector<uint64_t>& BoxResampler::HorizontalSums(int32_t sourceY) {
    const size_t slot = size_t(sourceY) % cache_.size();
    std::vector<uint64_t>& sums = cache_[slot];
    if (cachedRow_[slot] == sourceY) return sums;
    cachedRow_[slot] = sourceY;
    const uint8_t* row = source_.Row(sourceY, scratch_);
    const uint32_t* weight = x_.weight.data();
    for (size_t o = 0; o < x_.first.size(); ++o) {
        const uint8_t* p = row + size_t(x_.first[o]) * 3;
        uint64_t b = 0, g = 0, r = 0;
        for (int32_t k = x_.Count(o); k > 0; --k, p += 3) {
            const uint64_t w = *weight++;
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
    const uint64_t* sums = nullptr;
    if (count == 1) {  // the weight is then the whole height of the output pixel
        sums = HorizontalSums(first).data();
        if (y_.total != 1) {
            for (size_t i = 0; i < n; ++i) sums_[i] = sums[i] * y_.total;
            sums = sums_.data();
        }
    } else {
        std::fill(sums_.begin(), sums_.end(), 0);
        for (int32_t k = 0; k < count; ++k) {
            const uint64_t w = weight[k];
            const uint64_t* row = HorizontalSums(first + k).data();
            for (size_t i = 0; i < n; ++i) sums_[i] += w * row[i];
        }
        sums = sums_.data();
    }
    // Rounded half up: floor(sum / total + 1/2).
    if (shift_ >= 0) {
        const uint64_t half = total_ >> 1;
        for (size_t i = 0; i < n; ++i) out[i] = uint8_t((sums[i] + half) >> shift_);
        return;
    }
    const int64_t total = int64_t(total_);
    for (size_t i = 0; i < n; ++i) {
        int64_t q = int64_t(double(sums[i]) * inverse_);
        int64_t r = int64_t(sums[i]) - q * total;
        while (r < 0) --q, r += total;
        while (r >= total) ++q, r -= total;
        out[i] = uint8_t(2 * r >= total ? q + 1 : q);
    }
}

}  // namespace lumeno
