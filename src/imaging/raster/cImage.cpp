/*
 * Holds a bottom-up raster in ZeroedMemory with its size, depth and colour table. Create sets the
 * depth, a grey colour table and the memory; CopyHDC, CopyPalletHDC and PaintHDC then fill it from
 * another raster or paint it into one, through BlockCopy and SetColours.
 */
#include "imaging/raster/cImage.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "imaging/raster/RasterPixels.h"

namespace lumeno {

namespace {
// Spare bytes after the last row, so that whole vectors may be read at a row's end.
constexpr size_t kSlack = 64;
}  // namespace

// The source gives up its memory, so its hDC becomes null, though it keeps its sizes.
cImage::cImage(cImage&& other) noexcept
    : bits_(std::move(other.bits_)),
      width_(other.width_),
      height_(other.height_),
      bitCount_(other.bitCount_),
      colours_(other.colours_) {}

cImage& cImage::operator=(cImage&& other) noexcept {
    if (this != &other) {
        bits_ = std::move(other.bits_);
        width_ = other.width_;
        height_ = other.height_;
        bitCount_ = other.bitCount_;
        colours_ = other.colours_;
    }
    return *this;
}

int32_t cImage::BytesPerScanLine() const {
    int64_t bytes;
    switch (bitCount_) {
    case 1: bytes = (int64_t(width_) - 1) / 8 + 4; break;
    case 4: bytes = (int64_t(width_) - 1) / 2 + 4; break;
    case 8: bytes = int64_t(width_) + 3; break;
    default: bytes = 3 * int64_t(width_) + 3; break;
    }
    // Rows are rounded down to a multiple of 4 after adding 3 or 4: a 1-bit row of 33 pixels gives
    // 32 / 8 + 4 = 8 bytes, and a 24-bit row of 5 pixels gives 18, stored as 16.
    return int32_t(bytes & ~int64_t(3));
}

int cImage::ColourCount() const { return bitCount_ == 24 ? 0 : 1 << bitCount_; }

void cImage::Destroy() { bits_.reset(); }

bool cImage::Create(int32_t lWidth, int32_t lHeight, int16_t iBitCount) {
    // Any earlier raster is dropped first, so a failed Create leaves none.
    Destroy();
    if (iBitCount != 1 && iBitCount != 4 && iBitCount != 8 && iBitCount != 24) return false;
    width_ = lWidth;
    height_ = lHeight;
    bitCount_ = iBitCount;
    if (iBitCount != 24) {
        const int n = (1 << iBitCount) - 1;
        for (int i = 0; i <= n; ++i) {
            // A grey ramp from black to white: at 4 bits n is 15, so entry 1 is 17 and entry 15 is
            // 255.
            const uint8_t v = uint8_t(i * 255 / n);
            colours_[size_t(i)] = {v, v, v, 0};
        }
    }
    // Sizes, depth and colour table are set even when no raster is then made.
    if (lWidth <= 0 || lHeight <= 0) return false;
    const int64_t row = (bitCount_ == 24 ? 3 * int64_t(lWidth) + 3 : int64_t(lWidth) + 3);
    if (row > std::numeric_limits<int32_t>::max()) return false;
    // Computed in 128 bits so a huge height cannot wrap the product before it is checked.
    const unsigned __int128 size = (unsigned __int128)BytesPerScanLine() * uint64_t(lHeight) + kSlack;
    if (size > std::numeric_limits<size_t>::max() / 2) return false;
    bits_ = ZeroedMemory(size_t(size));
    return bool(bits_);
}

bool cImage::SetColours(std::span<const PaletteEntry> entries) {
    if (bitCount_ == 24 || !bits_) return false;
    // Entries beyond the depth's ColourCount are dropped, and the result is then false.
    const size_t n = std::min(entries.size(), size_t(ColourCount()));
    std::copy_n(entries.begin(), n, colours_.begin());
    return n == entries.size();
}

bool cImage::CopyHDC(const cImage* lHDC, int32_t lWidth, int32_t lHeight, int16_t iBitCount, int32_t lSrcLeft,
                     int32_t lSrcTop) {
    int read = 0;
    int16_t depth = iBitCount;
    if (iBitCount == 0) {
        read = lHDC ? lHDC->ColourCount() : 0;
        // The source's colour count picks the smallest depth that holds it: none gives 24, 2 gives
        // 1, 16 gives 4 and 256 gives 8.
        depth = read == 0 ? 24 : read <= 2 ? 1 : read <= 16 ? 4 : 8;
    }
    if (!Create(lWidth, lHeight, depth)) return false;
    // Taking the source's palette makes SameFormat hold, so BlockCopy copies indices without
    // colour matching.
    if (read > 0) SetColours(std::span(lHDC->Colours()).first(size_t(read)));
    // A source that is missing or smaller than the rectangle leaves no picture behind.
    if (!lHDC || lSrcLeft < 0 || lSrcTop < 0 || int64_t(lSrcLeft) + lWidth > lHDC->Width() ||
        int64_t(lSrcTop) + lHeight > lHDC->Height()) {
        Destroy();
        return false;
    }
    BlockCopy(*lHDC, lSrcLeft, lSrcTop, *this, 0, 0, lWidth, lHeight);
    return true;
}

bool cImage::CopyPalletHDC(const cImage* lHDC) {
    if (!lHDC || !bits_ || bitCount_ == 24) return false;
    // A 24-bit side has no colours, so the count is 0 and nothing is copied.
    const int read = std::min(lHDC->ColourCount(), ColourCount());
    if (read == 0) return false;
    return SetColours(std::span(lHDC->Colours()).first(size_t(read)));
}

void cImage::PaintHDC(cImage* lHDC, int32_t lDestLeft, int32_t lDestTop, uint32_t eRop) const {
    if (!lHDC || !bits_) return;
    // The whole raster is painted at the given place; BlockCopy clips what falls outside the
    // target.
    BlockCopy(*this, 0, 0, *lHDC, lDestLeft, lDestTop, width_, height_, eRop);
}

}  // namespace lumeno
