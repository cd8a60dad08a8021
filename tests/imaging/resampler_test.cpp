/*
 * Checks cImage::Resample against an exact area-weighted mean computed straight from its
 * definition. Each line is measured in W × w units, so every overlap between a source and an
 * output pixel is a whole number. ReferenceSample then works in integers and rounds half up.
 * Simple cases come first: a flat colour, halving, enlarging, paired columns and partial coverage.
 * Every channel of every output pixel is then compared on seeded random pictures of many sizes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ImagingTestSupport.h"
#include "imaging/raster/BoxResampler.h"

namespace lumeno {
namespace {

using test::Bgr;
using test::MakePicture;
using test::PixelAt;

// The exact area-weighted mean straight from the definition: on a line of W * w units,
// source pixel i spans [i * w, (i + 1) * w) and output pixel o spans [o * W, (o + 1) * W).
uint8_t ReferenceSample(const cImage& source, int32_t w, int32_t h, int32_t ox, int32_t oy, int channel) {
    const int64_t W = source.Width(), H = source.Height();
    // The overlap is the length of the intersection of a source span and an output span, or 0 when
    // they are apart.
    auto overlap = [](int64_t i, int64_t unitIn, int64_t o, int64_t unitOut) {
        return std::max<int64_t>(0, std::min((i + 1) * unitIn, (o + 1) * unitOut) - std::max(i * unitIn, o * unitOut));
    };
    int64_t sum = 0;
    for (int64_t j = 0; j < H; ++j) {
        const int64_t wy = overlap(j, h, oy, H);
        // Source rows that no part of the output row covers add nothing, so they are skipped.
        if (!wy) continue;
        for (int64_t i = 0; i < W; ++i) sum += overlap(i, w, ox, W) * wy * source.ScanLine(int32_t(j))[3 * i + channel];
    }
    // The weights for one output pixel add up to W × H, because the output spans W units across
    // and H down. The result is that mean rounded half up; a mean of 127.5 gives (255 + 1) / 2 =
    // 128.
    return uint8_t((2 * sum + W * H) / (2 * W * H));  // half up
}

void ExpectMatchesReference(const cImage& source, int32_t w, int32_t h) {
    // ASSERT_EQ in a void helper only returns from the helper, so the first mismatch stops
    // checking that size.
    const cImage result = source.Resample(w, h);
    ASSERT_EQ(result.Width(), w);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(result.ScanLine(y)[3 * x + c], ReferenceSample(source, w, h, x, y, c))
                    << source.Width() << "x" << source.Height() << " to " << w << "x" << h << " at " << x << "," << y;
}

TEST(BoxResampling, AUniformColourStaysUniform) {
    const cImage flat = MakePicture(7, 5, [](int32_t, int32_t) { return Bgr{13, 200, 77}; });
    for (auto [w, h] : {std::pair{3, 2}, {11, 13}, {7, 1}, {1, 5}})
        EXPECT_EQ(PixelAt(flat.Resample(w, h), w - 1, h - 1), (Bgr{13, 200, 77}));
}

TEST(BoxResampling, HalvingAveragesPairsRoundingHalfUp) {
    const cImage row = MakePicture(4, 1, [](int32_t x, int32_t) {
        return x < 2 ? Bgr{10, 0, 4} : Bgr{uint8_t(x == 2 ? 0 : 255), 7, 7};
    });
    const cImage half = row.Resample(2, 1);
    EXPECT_EQ(PixelAt(half, 0, 0), (Bgr{10, 0, 4}));
    EXPECT_EQ(PixelAt(half, 1, 0), (Bgr{128, 7, 7}));  // 127.5 goes up
}

TEST(BoxResampling, EnlargingRepeatsAPixel) {
    const cImage dot = MakePicture(1, 1, [](int32_t, int32_t) { return Bgr{1, 2, 3}; });
    const cImage big = dot.Resample(3, 3);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(big, x, y), (Bgr{1, 2, 3}));
}

TEST(BoxResampling, PairedColumnsComeBackExactly) {
    // A fixed seed gives the same random pictures on every run.
    std::mt19937 random(7);
    std::vector<Bgr> columns(9);
    for (Bgr& c : columns) c = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
    const cImage doubled = MakePicture(18, 3, [&](int32_t x, int32_t) { return columns[size_t(x / 2)]; });
    const cImage half = doubled.Resample(9, 3);
    // Each output pixel covers exactly two equal source columns, so their mean is that column's
    // value with nothing to round.
    for (int32_t x = 0; x < 9; ++x) EXPECT_EQ(PixelAt(half, x, 1), columns[size_t(x)]);
}

TEST(BoxResampling, PartialCoverageIsWeightedByArea) {
    // 4 to 3: output 0 covers pixel 0 and a third of pixel 1, so 2 there counts 0.5.
    const cImage row = MakePicture(4, 1, [](int32_t x, int32_t) { return Bgr{uint8_t(x == 1 ? 2 : 0), 0, 0}; });
    const cImage three = row.Resample(3, 1);
    // Measured in 12 units, source pixels span 3 and output pixels span 4. Output 0 takes 1 unit
    // of pixel 1: 2 × 1 / 4 = 0.5, rounded up to 1. Output 1 takes 2 units of it: 4 / 4 = 1.
    // Output 2 covers only zeros.
    EXPECT_EQ(PixelAt(three, 0, 0).b, 1);
    EXPECT_EQ(PixelAt(three, 1, 0).b, 1);
    EXPECT_EQ(PixelAt(three, 2, 0).b, 0);
}

TEST(BoxResampling, MatchesTheDefinitionOnRandomPictures) {
    std::mt19937 random(11);
    const std::pair<int, int> sizes[][2] = {
        {{8, 6}, {4, 6}},   {{8, 6}, {4, 3}},     {{9, 7}, {5, 7}},   {{9, 7}, {5, 4}},    {{13, 5}, {3, 2}},
        {{5, 4}, {13, 11}}, {{17, 3}, {6, 5}},    {{1, 9}, {4, 2}},   {{31, 23}, {12, 9}}, {{6, 6}, {6, 4}},
        {{7, 3}, {7, 3}},   {{40, 30}, {16, 12}}, {{40, 3}, {20, 3}}, {{38, 5}, {19, 5}},  {{34, 4}, {17, 2}}};
    // The sizes include shrinking, enlarging, shrinking one axis only, and an unchanged size.
    for (const auto& [from, to] : sizes) {
        const cImage source = MakePicture(from.first, from.second, [&](int32_t, int32_t) {
            return Bgr{uint8_t(random()), uint8_t(random()), uint8_t(random())};
        });
        ExpectMatchesReference(source, to.first, to.second);
    }
}

}  // namespace
}  // namespace lumeno
