// A raster picture in the manner of a Windows device-independent bitmap: 1, 4, 8 bits
// per pixel with a colour table of 256 entries, or 24 bits (blue, green, red), rows
// padded to 4 bytes and stored bottom-up. It stands in for the bitmap and its memory
// device context: where a device context is asked for, the raster itself (`hDC`) is
// passed, with a rectangle of it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "imaging/raster/ZeroedMemory.h"

class QImage;

namespace lumeno {

// A colour-table entry in the bitmap's own byte order.
struct PaletteEntry {
    uint8_t Blue = 0;
    uint8_t Green = 0;
    uint8_t Red = 0;
    uint8_t Reserved = 0;
    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

using ColourTable = std::array<PaletteEntry, 256>;

// Raster operation codes of the block copies.
inline constexpr uint32_t SRCCOPY = 0x00CC0020;

class cImage {
public:
    cImage() = default;
    ~cImage() { Destroy(); }
    cImage(cImage&& other) noexcept;
    cImage& operator=(cImage&& other) noexcept;
    cImage(const cImage&) = delete;
    cImage& operator=(const cImage&) = delete;

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    int16_t BitCount() const { return bitCount_; }
    // The raster standing in for the memory device context; none while there is no raster.
    const cImage* hDC() const { return bits_ ? this : nullptr; }
    cImage* hDC() { return bits_ ? this : nullptr; }
    uint8_t* DIBitsPtr() { return bits_.data(); }
    const uint8_t* DIBitsPtr() const { return bits_.data(); }
    int32_t BytesPerScanLine() const;

    bool Create(int32_t lWidth, int32_t lHeight, int16_t iBitCount);
    // Copies a loaded picture; iBitCount 0 takes the picture's own depth and writes it back.
    bool CopyStdPicture(const QImage& TheStdPicture, int16_t& iBitCount);
    bool CopyHDC(const cImage* lHDC, int32_t lWidth, int32_t lHeight, int16_t iBitCount, int32_t lSrcLeft,
                 int32_t lSrcTop);
    bool CopyPalletHDC(const cImage* lHDC);
    void PaintHDC(cImage* lHDC, int32_t lDestLeft, int32_t lDestTop, uint32_t eRop = SRCCOPY) const;
    cImage Greyscale() const;
    cImage Resample(int32_t lWidth, int32_t lHeight) const;
    cImage Mirror(bool Vertical) const;
    std::optional<cImage> Rotate(int32_t Degrees) const;

    // The colour table of a 1-, 4- or 8-bit picture: 2^BitCount entries are in use.
    const ColourTable& Colours() const { return colours_; }
    int ColourCount() const;
    // Sets the first entries of the colour table; true when every entry given was set.
    bool SetColours(std::span<const PaletteEntry> entries);
    // Row y counted from the top of the picture (rows are stored bottom-up).
    uint8_t* ScanLine(int32_t y) { return bits_.data() + RowOffset(y); }
    const uint8_t* ScanLine(int32_t y) const { return bits_.data() + RowOffset(y); }

private:
    void Destroy();
    size_t RowOffset(int32_t y) const { return size_t(height_ - 1 - y) * size_t(BytesPerScanLine()); }
    cImage NewOfSameKind(int32_t width, int32_t height) const;

    ZeroedMemory bits_;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int16_t bitCount_ = 0;
    ColourTable colours_{};
};

}  // namespace lumeno
