// Pixel access shared by the raster's copies, the resampler and the encoder's sampling.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "imaging/raster/cImage.h"

namespace lumeno {

// The colour-table index of pixel x of a 1-, 4- or 8-bit row (most significant bits first).
inline uint8_t PixelIndex(const uint8_t* row, int32_t x, int bits) {
    switch (bits) {
    case 1: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4: return (x & 1) ? (row[x >> 1] & 0x0F) : (row[x >> 1] >> 4);
    default: return row[x];
    }
}

inline void SetPixelIndex(uint8_t* row, int32_t x, int bits, uint8_t value) {
    switch (bits) {
    case 1: {
        const uint8_t mask = uint8_t(0x80 >> (x & 7));
        row[x >> 3] = (value & 1) ? (row[x >> 3] | mask) : (row[x >> 3] & ~mask);
        break;
    }
    case 4:
        row[x >> 1] =
            (x & 1) ? uint8_t((row[x >> 1] & 0xF0) | (value & 0x0F)) : uint8_t((row[x >> 1] & 0x0F) | (value << 4));
        break;
    default: row[x] = value; break;
    }
}

// Blue, green, red bytes of `count` pixels of a row, starting at pixel x.
void ExpandToBgr(const cImage& image, const uint8_t* row, int32_t x, int32_t count, uint8_t* out);

// The nearest entry of a colour table: smallest squared distance in RGB, the lowest
// index on ties. Remembers the colours it has matched.
class NearestColour {
public:
    NearestColour(const ColourTable& table, int count) : table_(table), count_(count) {}
    uint8_t operator()(uint8_t blue, uint8_t green, uint8_t red);

private:
    const ColourTable& table_;
    int count_;
    std::unordered_map<uint32_t, uint8_t> known_;
};

// The blue, green, red rows of a rectangle of a raster, each `width` pixels, row 0 at
// `top`. A 24-bit raster hands out its own rows; others are expanded into `scratch`.
class BgrRows {
public:
    BgrRows(const cImage& image, int32_t left, int32_t top, int32_t width)
        : image_(image), left_(left), top_(top), width_(width) {}
    int32_t Width() const { return width_; }
    const uint8_t* Row(int32_t y, std::vector<uint8_t>& scratch) const;

private:
    const cImage& image_;
    int32_t left_, top_, width_;
};

// A block copy of w x h pixels, clipped to both rasters, through a ternary raster
// operation (the brush is white); colours are matched when the formats differ.
void BlockCopy(const cImage& source, int32_t sourceLeft, int32_t sourceTop, cImage& target, int32_t targetLeft,
               int32_t targetTop, int32_t w, int32_t h, uint32_t rop = SRCCOPY);

}  // namespace lumeno
