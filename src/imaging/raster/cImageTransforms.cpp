// The raster's methods that return a new picture: greyscale copy, resampling, mirroring
// and quarter-turn rotation.
#include <cstring>
#include <new>
#include <optional>

#include "imaging/raster/BoxResampler.h"
#include "imaging/raster/RasterPixels.h"
#include "imaging/raster/cImage.h"

namespace lumeno {

// An empty picture when this one is empty: a copy of nothing is no blank picture.
cImage cImage::NewOfSameKind(int32_t width, int32_t height) const {
    cImage result;
    if (bits_ && result.Create(width, height, bitCount_) && bitCount_ != 24) result.CopyPalletHDC(hDC());
    return result;
}

cImage cImage::Greyscale() const {
    cImage result;
    if (bits_ && result.Create(width_, height_, 8)) BlockCopy(*this, 0, 0, result, 0, 0, width_, height_);
    return result;
}

cImage cImage::Resample(int32_t lWidth, int32_t lHeight) const {
    cImage result = NewOfSameKind(lWidth, lHeight);
    if (!result.bits_) return result;
    if (lWidth == width_ && lHeight == height_) {
        std::memcpy(result.bits_.data(), bits_.data(), size_t(BytesPerScanLine()) * size_t(height_));
        return result;
    }
    BgrRows rows(*this, 0, 0, width_);
    std::optional<BoxResampler> made;
    try {
        made.emplace(rows, height_, lWidth, lHeight);
    } catch (const std::bad_alloc&) {
        return cImage();  // too large to resample: no picture rather than a blank one
    }
    BoxResampler& resampler = *made;
    std::vector<uint8_t> bgr(size_t(lWidth) * 3);
    // Palette pictures are averaged in colour and matched back to their own table.
    NearestColour nearest(result.colours_, result.ColourCount());
    for (int32_t y = 0; y < lHeight; ++y) {
        uint8_t* out = result.ScanLine(y);
        if (bitCount_ == 24) {
            resampler.Row(y, out);
            continue;
        }
        resampler.Row(y, bgr.data());
        for (int32_t x = 0; x < lWidth; ++x)
            SetPixelIndex(out, x, bitCount_, nearest(bgr[3 * x], bgr[3 * x + 1], bgr[3 * x + 2]));
    }
    return result;
}

namespace {

// Copies every pixel of `source` to where `place` puts it in `target`.
template <typename Place>
void MovePixels(const cImage& source, cImage& target, Place place) {
    const int bits = source.BitCount();
    for (int32_t y = 0; y < source.Height(); ++y) {
        const uint8_t* row = source.ScanLine(y);
        for (int32_t x = 0; x < source.Width(); ++x) {
            const auto [tx, ty] = place(x, y);
            uint8_t* to = target.ScanLine(ty);
            if (bits == 24)
                std::memcpy(to + size_t(tx) * 3, row + size_t(x) * 3, 3);
            else
                SetPixelIndex(to, tx, bits, PixelIndex(row, x, bits));
        }
    }
}

struct Point {
    int32_t x, y;
};

}  // namespace

cImage cImage::Mirror(bool Vertical) const {
    cImage result = NewOfSameKind(width_, height_);
    if (!result.bits_) return result;
    const int32_t w = width_, h = height_;
    if (Vertical)
        MovePixels(*this, result, [h](int32_t x, int32_t y) { return Point{x, h - 1 - y}; });
    else
        MovePixels(*this, result, [w](int32_t x, int32_t y) { return Point{w - 1 - x, y}; });
    return result;
}

std::optional<cImage> cImage::Rotate(int32_t Degrees) const {
    int32_t turn = Degrees % 360;
    if (turn < 0) turn += 360;
    if (turn != 90 && turn != 180 && turn != 270) return std::nullopt;
    const int32_t w = width_, h = height_;
    cImage result = turn == 180 ? NewOfSameKind(w, h) : NewOfSameKind(h, w);
    if (!result.bits_) return result;
    if (turn == 90)  // a quarter turn counter-clockwise: the top row becomes the left column
        MovePixels(*this, result, [w](int32_t x, int32_t y) { return Point{y, w - 1 - x}; });
    else if (turn == 180)
        MovePixels(*this, result, [w, h](int32_t x, int32_t y) { return Point{w - 1 - x, h - 1 - y}; });
    else
        MovePixels(*this, result, [h](int32_t x, int32_t y) { return Point{h - 1 - y, x}; });
    return result;
}

}  // namespace lumeno
