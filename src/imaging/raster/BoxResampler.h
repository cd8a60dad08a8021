// Exact area-coverage (box) resampling of blue, green, red rows in integer arithmetic:
// each output pixel is the mean of the source pixels under it, each weighted by the
// share of its area that the output pixel covers, rounded half up. Used for every
// stretch of a picture (the raster's Resample and the encoder's subsampled components).
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/raster/RasterPixels.h"

namespace lumeno {

class BoxResampler {
public:
    BoxResampler(const BgrRows& source, int32_t sourceHeight, int32_t width, int32_t height);
    int32_t Width() const { return int32_t(x_.first.size()); }
    // Output row y, Width() pixels of blue, green, red. Rows are cheapest in ascending order.
    void Row(int32_t y, uint8_t* out);

private:
    // Which source pixels cover each output pixel along one axis, and by how much.
    struct Axis {
        std::vector<int32_t> first;    // first source pixel of each output pixel
        std::vector<uint32_t> start;   // its weights begin at weight[start[o]]
        std::vector<uint32_t> weight;  // overlap lengths, summing to `total` per output pixel
        uint64_t total = 0;
        bool whole = false;  // every source pixel lies inside one output pixel, with weight 1
        int32_t Count(size_t o) const {
            return int32_t((o + 1 < start.size() ? start[o + 1] : weight.size()) - start[o]);
        }
    };
    static Axis MakeAxis(int32_t sourceLength, int32_t length);
    const std::vector<uint32_t>& HorizontalSums(int32_t sourceY);

    const BgrRows& source_;
    Axis x_, y_;
    uint64_t total_;
    int shift_;  // log2 of total_ when it is a power of two, else -1
    double inverse_;
    std::vector<std::vector<uint32_t>> cache_;
    std::vector<int32_t> cachedRow_;
    std::vector<uint64_t> sums_;
    std::vector<uint8_t> scratch_;
};

}  // namespace lumeno
