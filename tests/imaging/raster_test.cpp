/*
 * Tests the cImage raster. It covers creation and row padding, the grey ramp new palette rasters
 * start with, bottom-up row order, mirroring and quarter turns, rectangle and colour-table copies
 * between rasters, painting with a raster operation, greyscale, and resampling. Pixels are read
 * through PixelAt as blue, green, red. Numbered gives every pixel a distinct red byte, 10 × y + x,
 * so Reds shows where each source pixel went after a transform.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ImagingTestSupport.h"
#include "imaging/raster/RasterPixels.h"

namespace lumeno {
namespace {

using test::Bgr;
using test::MakePicture;
using test::PixelAt;

TEST(Raster, RowsArePaddedToFourBytes) {
    struct Case {
        int16_t bits;
        int32_t width, bytes;
    };
    // Row bytes are width × bits rounded up to whole bytes, then up to a multiple of 4. For
    // example, 33 one-bit pixels need 5 bytes and take 8; 9 four-bit pixels take 5 bytes, padded
    // to 8; 160 × 3 = 480 needs no padding.
    for (const Case c : {Case{1, 1, 4}, {1, 33, 8}, {4, 9, 8}, {8, 5, 8}, {24, 1, 4}, {24, 160, 480}, {1, 32, 4}}) {
        cImage image;
        ASSERT_TRUE(image.Create(c.width, 2, c.bits));
        EXPECT_EQ(image.BytesPerScanLine(), c.bytes) << c.bits << " bits, width " << c.width;
    }
}

TEST(Raster, NewPaletteRastersHoldAGreyRamp) {
    cImage eight, four, one;
    ASSERT_TRUE(eight.Create(3, 3, 8));
    ASSERT_TRUE(four.Create(3, 3, 4));
    ASSERT_TRUE(one.Create(3, 3, 1));
    for (int i = 0; i < 256; ++i) EXPECT_EQ(eight.Colours()[i], (PaletteEntry{uint8_t(i), uint8_t(i), uint8_t(i), 0}));
    // The 4-bit ramp steps by 17, so entry 15 is 255.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(four.Colours()[i].Green, 17 * i);
    EXPECT_EQ(one.Colours()[0], (PaletteEntry{0, 0, 0, 0}));
    EXPECT_EQ(one.Colours()[1], (PaletteEntry{255, 255, 255, 0}));
    EXPECT_EQ(eight.ColourCount(), 256);
    EXPECT_EQ(one.ColourCount(), 2);
}

TEST(Raster, CreateRefusesOtherDepthsAndEmptySizes) {
    cImage image;
    // Depths 16, 32 and 2 are refused here; depths 1, 4, 8 and 24 are created successfully
    // elsewhere in this file.
    EXPECT_FALSE(image.Create(4, 4, 16));
    EXPECT_EQ(image.hDC(), nullptr);
    EXPECT_FALSE(image.Create(4, 4, 32));
    EXPECT_EQ(image.hDC(), nullptr);
    EXPECT_FALSE(image.Create(0, 4, 24));
    EXPECT_FALSE(image.Create(4, -1, 8));
    EXPECT_EQ(image.hDC(), nullptr);
    ASSERT_TRUE(image.Create(4, 4, 24));
    EXPECT_FALSE(image.Create(4, 4, 2));  // a failed Create leaves nothing of the old raster
    EXPECT_EQ(image.DIBitsPtr(), nullptr);
}

TEST(Raster, RowsAreStoredBottomUpAndStartBlack) {
    cImage image;
    ASSERT_TRUE(image.Create(2, 3, 24));
    // Rows are bottom-up: the bottom row, 2, is first in memory, and row 0 starts two padded rows
    // later.
    EXPECT_EQ(image.ScanLine(2), image.DIBitsPtr());
    EXPECT_EQ(image.ScanLine(0), image.DIBitsPtr() + 2 * image.BytesPerScanLine());
    EXPECT_EQ(PixelAt(image, 1, 1), (Bgr{0, 0, 0}));
}

// A 3 x 2 picture with a distinct colour in every pixel.
cImage Numbered() {
    // Red is 10 × y + x, so the top row reads 0, 1, 2 and the bottom row reads 10, 11, 12.
    return MakePicture(3, 2, [](int32_t x, int32_t y) { return Bgr{uint8_t(x), uint8_t(y), uint8_t(10 * y + x)}; });
}

// Where each source pixel (x, y) of Numbered() went, as the red byte 10 * y + x.
std::vector<std::vector<int>> Reds(const cImage& image) {
    std::vector<std::vector<int>> rows;
    for (int32_t y = 0; y < image.Height(); ++y) {
        rows.emplace_back();
        for (int32_t x = 0; x < image.Width(); ++x) rows.back().push_back(PixelAt(image, x, y).r);
    }
    return rows;
}

TEST(Raster, MirrorsAndTurnsByQuarterTurns) {
    const cImage source = Numbered();
    using Rows = std::vector<std::vector<int>>;
    // Mirror(true) swaps top and bottom rows; Mirror(false) reverses each row.
    EXPECT_EQ(Reds(source.Mirror(true)), (Rows{{10, 11, 12}, {0, 1, 2}}));
    EXPECT_EQ(Reds(source.Mirror(false)), (Rows{{2, 1, 0}, {12, 11, 10}}));
    // 90 turns counter-clockwise: the top row becomes the left column, read upwards.
    EXPECT_EQ(Reds(*source.Rotate(90)), (Rows{{2, 12}, {1, 11}, {0, 10}}));
    EXPECT_EQ(Reds(*source.Rotate(180)), (Rows{{12, 11, 10}, {2, 1, 0}}));
    EXPECT_EQ(Reds(*source.Rotate(270)), (Rows{{10, 0}, {11, 1}, {12, 2}}));
    // Angles are reduced to a quarter turn, so -90 acts as 270 and 450 as 90. Zero, 360 and angles
    // that are not multiples of 90 give no raster.
    EXPECT_EQ(Reds(*source.Rotate(-90)), Reds(*source.Rotate(270)));
    EXPECT_EQ(Reds(*source.Rotate(450)), Reds(*source.Rotate(90)));
    EXPECT_FALSE(source.Rotate(45).has_value());
    EXPECT_FALSE(source.Rotate(0).has_value());
    EXPECT_FALSE(source.Rotate(360).has_value());
}

TEST(Raster, TurnsPalettePicturesWithTheirOwnTable) {
    cImage source;
    ASSERT_TRUE(source.Create(9, 2, 4));  // odd width: the last nibble of a row stands alone
    for (int32_t x = 0; x < 9; ++x) SetPixelIndex(source.ScanLine(0), x, 4, uint8_t(x));
    const PaletteEntry red{0, 0, 255, 0};
    // Only entry 0 is given, and the turned raster must carry that same entry.
    ASSERT_TRUE(source.SetColours(std::vector<PaletteEntry>{red}));
    const auto turned = source.Rotate(90);
    ASSERT_TRUE(turned);
    EXPECT_EQ(turned->Width(), 2);
    EXPECT_EQ(turned->Height(), 9);
    EXPECT_EQ(turned->Colours()[0], red);
    for (int32_t x = 0; x < 9; ++x) {
        // After a 90 turn, source column x becomes row 8 − x, and the source top row becomes
        // column 0. Column 1 came from row 1, which was left at index 0.
        EXPECT_EQ(PixelIndex(turned->ScanLine(8 - x), 0, 4), x);
        EXPECT_EQ(PixelIndex(turned->ScanLine(8 - x), 1, 4), 0);
    }
    const cImage mirrored = source.Mirror(false);
    // Reversed left to right, the ninth nibble, index 8, moves to column 0.
    EXPECT_EQ(PixelIndex(mirrored.ScanLine(0), 0, 4), 8);
}

TEST(Raster, CopiesARectangleOfAnotherRaster) {
    const cImage source = Numbered();
    cImage copy;
    // This copies 2 × 1 pixels from (1, 1) of Numbered, which are 11 and 12. Depth 0 keeps the
    // source's 24 bits, as it keeps 8 and 1 bits in the palette copies below.
    ASSERT_TRUE(copy.CopyHDC(source.hDC(), 2, 1, 0, 1, 1));
    EXPECT_EQ(copy.BitCount(), 24);
    EXPECT_EQ(Reds(copy), (std::vector<std::vector<int>>{{11, 12}}));

    cImage palette;
    ASSERT_TRUE(palette.Create(4, 4, 8));
    cImage fromPalette;
    ASSERT_TRUE(fromPalette.CopyHDC(palette.hDC(), 4, 4, 0, 0, 0));
    EXPECT_EQ(fromPalette.BitCount(), 8);
    cImage mono;
    ASSERT_TRUE(mono.Create(4, 4, 1));
    ASSERT_TRUE(fromPalette.CopyHDC(mono.hDC(), 4, 4, 0, 0, 0));
    EXPECT_EQ(fromPalette.BitCount(), 1);
}

TEST(Raster, ACopyFromNothingOrFromOutsideLeavesNoPicture) {
    const cImage source = Numbered();
    cImage copy;
    EXPECT_FALSE(copy.CopyHDC(nullptr, 2, 2, 24, 0, 0));
    EXPECT_EQ(copy.hDC(), nullptr);
    // Three columns starting at x = 1 run past the three-column source, so the copy fails and
    // leaves nothing.
    EXPECT_FALSE(copy.CopyHDC(source.hDC(), 3, 2, 0, 1, 0));
    EXPECT_EQ(copy.hDC(), nullptr);
    const cImage empty;
    EXPECT_EQ(empty.Resample(10, 10).hDC(), nullptr);
    EXPECT_EQ(empty.Greyscale().hDC(), nullptr);
    EXPECT_EQ(empty.Mirror(true).hDC(), nullptr);
}

TEST(Raster, TakesAColourTableFromAnotherRaster) {
    cImage source, target, colour;
    ASSERT_TRUE(source.Create(1, 1, 8));
    ASSERT_TRUE(source.SetColours(std::vector<PaletteEntry>{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}}));
    ASSERT_TRUE(target.Create(1, 1, 1));
    // The three-entry table is trimmed to the two a 1-bit raster holds, so entry 1 becomes 4, 5,
    // 6.
    EXPECT_TRUE(target.CopyPalletHDC(source.hDC()));  // two entries fit a 1-bit table
    EXPECT_EQ(target.Colours()[1], (PaletteEntry{4, 5, 6, 0}));
    ASSERT_TRUE(colour.Create(1, 1, 24));
    // The table copy fails when either raster is 24-bit.
    EXPECT_FALSE(target.CopyPalletHDC(colour.hDC()));  // a 24-bit raster has no table
    EXPECT_FALSE(colour.CopyPalletHDC(source.hDC()));
}

TEST(Raster, PaintsWithARasterOperation) {
    const cImage source = MakePicture(2, 1, [](int32_t, int32_t) { return Bgr{0x0F, 0xF0, 0x55}; });
    cImage target = MakePicture(3, 2, [](int32_t, int32_t) { return Bgr{0xFF, 0xFF, 0x00}; });
    // The 2 × 1 source placed at (2, 1) on a 3 × 2 target has only its first pixel inside, and
    // column 1 stays unchanged.
    source.PaintHDC(target.hDC(), 2, 1);  // clipped to the target
    EXPECT_EQ(PixelAt(target, 2, 1), (Bgr{0x0F, 0xF0, 0x55}));
    EXPECT_EQ(PixelAt(target, 1, 1), (Bgr{0xFF, 0xFF, 0x00}));
    source.PaintHDC(target.hDC(), 0, 0, 0x00660046);  // SRCINVERT: source XOR destination
    // 0x0F ^ 0xFF = 0xF0, 0xF0 ^ 0xFF = 0x0F and 0x55 ^ 0x00 = 0x55.
    EXPECT_EQ(PixelAt(target, 0, 0), (Bgr{0xF0, 0x0F, 0x55}));
}

TEST(Raster, GreyscaleTakesTheNearestGrey) {
    const cImage colour = MakePicture(3, 1, [](int32_t x, int32_t) {
        return x == 0 ? Bgr{30, 20, 10} : x == 1 ? Bgr{1, 0, 0} : Bgr{1, 1, 0};
    });
    const cImage grey = colour.Greyscale();
    ASSERT_EQ(grey.BitCount(), 8);
    // The grey nearest to 30, 20, 10 is their mean, 20.
    EXPECT_EQ(grey.ScanLine(0)[0], 20);
    EXPECT_EQ(grey.ScanLine(0)[1], 0);  // a third of the way to 1
    EXPECT_EQ(grey.ScanLine(0)[2], 1);  // two thirds
}

TEST(Raster, ResamplingToTheSameSizeCopiesExactly) {
    const cImage source = Numbered();
    const cImage copy = source.Resample(3, 2);
    ASSERT_NE(copy.hDC(), nullptr);
    // Same-size resampling must match byte for byte across both padded rows.
    EXPECT_EQ(0, std::memcmp(copy.DIBitsPtr(), source.DIBitsPtr(), size_t(source.BytesPerScanLine()) * 2));
    const cImage stretched = MakePicture(100, 100, [](int32_t, int32_t) { return Bgr{9, 8, 7}; }).Resample(320, 240);
    EXPECT_EQ(stretched.Width(), 320);
    EXPECT_EQ(stretched.Height(), 240);
    // Enlarging 100 × 100 to 320 × 240 keeps a flat colour, right up to the far corner.
    EXPECT_EQ(PixelAt(stretched, 319, 239), (Bgr{9, 8, 7}));
}

TEST(Raster, ResamplingAPalettePictureKeepsItsTable) {
    cImage source;
    ASSERT_TRUE(source.Create(2, 1, 4));
    // The mean of black and white, 128 (127.5 rounded up), lies 28 from entry 1 and 28
    // from entry 3: the lower index wins the tie.
    std::vector<PaletteEntry> table(16, PaletteEntry{0, 0, 255, 0});
    table[0] = {0, 0, 0, 0};
    table[1] = {100, 100, 100, 0};
    table[2] = {255, 255, 255, 0};
    table[3] = {156, 156, 156, 0};
    ASSERT_TRUE(source.SetColours(table));
    // Pixel 0 keeps index 0 (black), and pixel 1 is set to index 2 (white).
    SetPixelIndex(source.ScanLine(0), 1, 4, 2);
    const cImage half = source.Resample(1, 1);
    ASSERT_EQ(half.BitCount(), 4);
    // The result keeps the source's whole table, so entry 3 can still be matched.
    EXPECT_EQ(half.Colours()[3], table[3]);
    EXPECT_EQ(PixelIndex(half.ScanLine(0), 0, 4), 1);
}

}  // namespace
}  // namespace lumeno
