/*
 * Tests of the steps cJpeg takes before writing. They cover the quantisation tables scaled from a
 * quality, the half-to-even rounding of quantised coefficients, and the forward DCT. They also
 * compare the fast row transform with a plain one and check sampling factors and comment length.
 * TablesAt reorders a base table into zig-zag order and scales it by the factor QualityScale
 * gives.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "ImagingTestSupport.h"
#include "imaging/ImagingError.h"
#include "imaging/jpeg/JpegTables.h"
#include "imaging/jpeg/JpegTransform.h"

namespace lumeno {
namespace {

using jpeg::QuantTable;

// Scaling happens after the zig-zag reordering, so entries compare in zig-zag order.
QuantTable TablesAt(int quality, bool chrominance) {
    return jpeg::ScaleTable(jpeg::ZigZagTable(chrominance ? jpeg::kChrominanceNatural : jpeg::kLuminanceNatural),
                            jpeg::QualityScale(quality));
}

std::vector<int> First(const QuantTable& table, size_t n) { return {table.begin(), table.begin() + long(n)}; }

TEST(JpegQuality, ScalesTheBaseTablesRoundingHalfToEven) {
    EXPECT_EQ(First(TablesAt(75, false), 8), (std::vector<int>{8, 6, 6, 8, 6, 6, 8, 8}));
    EXPECT_EQ(First(TablesAt(75, true), 8), (std::vector<int>{9, 10, 10, 12, 11, 12, 24, 14}));
    EXPECT_EQ(First(TablesAt(90, false), 16), (std::vector<int>{4, 3, 3, 3, 3, 2, 4, 3, 3, 3, 4, 4, 4, 4, 5, 8}));
    EXPECT_EQ(First(TablesAt(90, true), 16),
              (std::vector<int>{4, 4, 4, 5, 5, 5, 10, 6, 6, 10, 20, 14, 12, 14, 20, 20}));
    EXPECT_EQ(First(TablesAt(10, false), 4), (std::vector<int>{80, 56, 60, 70}));
    const QuantTable base = jpeg::ZigZagTable(jpeg::kLuminanceNatural);
    const QuantTable fifty = TablesAt(50, false);
    // At quality 50 every odd base entry rises by one and every even one stays: the half-to-even
    // step.
    for (size_t z = 0; z < 64; ++z) EXPECT_EQ(fifty[z], base[z] % 2 ? base[z] + 1 : base[z]);
    // Quality 100 and quality 1 reach the two ends of the allowed 1 to 255.
    for (uint16_t q : TablesAt(100, false)) EXPECT_EQ(q, 1);
    for (uint16_t q : TablesAt(1, true)) EXPECT_EQ(q, 255);
    EXPECT_EQ(jpeg::QualityScale(16), 312);  // 312.5 goes to the even neighbour
}

// The default is 75. 0, negatives and 101 are ignored, so the last valid setting, 90, stays.
TEST(JpegQuality, OutOfRangeValuesChangeNothing) {
    cJpeg jpeg;
    EXPECT_EQ(jpeg.Quality(), 75);
    jpeg.Quality(90);
    for (int q : {0, -5, 101}) {
        jpeg.Quality(q);
        EXPECT_EQ(jpeg.Quality(), 90);
    }
}

// Both signs go to the even integer: 2.5 gives 2, -2.5 gives -2, 3.5 gives 4, and 0.5 × 5 gives 2.
TEST(JpegQuantisation, RoundsExactHalvesToEven) {
    EXPECT_EQ(jpeg::Quantize(1.0f, 2.5f), 2);
    EXPECT_EQ(jpeg::Quantize(1.0f, -2.5f), -2);
    EXPECT_EQ(jpeg::Quantize(1.0f, 3.5f), 4);
    EXPECT_EQ(jpeg::Quantize(0.5f, 5.0f), 2);
    // The product is taken exactly: in single precision it would become 19.5 and then 20.
    const float m = 0x1.aba0a2p-2f, v = 0x1.758f0cp+5f;
    EXPECT_EQ(m * v, 19.5f);
    EXPECT_EQ(jpeg::Quantize(m, v), 19);
}

// Every table entry must stay within 1 to 255, so 0 and 256 both throw.
TEST(JpegQuantisation, RefusesTableValuesOutsideOneTo255) {
    QuantTable table;
    table.fill(1);
    table[5] = 0;
    EXPECT_THROW(jpeg::PrepareQuantTable(table), ImagingError);
    table[5] = 256;
    EXPECT_THROW(jpeg::PrepareQuantTable(table), ImagingError);
}

// A flat block of 3 gives DC 192, the plain sum 3 × 64, and every other coefficient exactly zero.
TEST(JpegTransform, AFlatBlockHasOnlyItsSum) {
    float block[64];
    std::fill(block, block + 64, 3.0f);
    jpeg::ForwardDCT(block);
    EXPECT_EQ(block[0], 192.0f);
    for (int i = 1; i < 64; ++i) EXPECT_EQ(block[i], 0.0f) << i;
}

// The fast path must match the plain one bit for bit, masks included. This covers 37 blocks, three
// qualities, both tables and all three colour weightings.
TEST(JpegTransform, TheFastPathGivesTheDefinedCoefficients) {
    std::mt19937 random(5);
    const int32_t blocks = 37;
    // Each of the 8 rows is blocks × 24 + 32 bytes, all inside one buffer.
    std::vector<uint8_t> pixels(8 * (size_t(blocks) * 24 + 32));
    for (int pass = 0; pass < 6; ++pass) {
        // Passes 3 to 5 use only 0, 85, 170 and 255, so many neighbouring values repeat.
        for (uint8_t& p : pixels) p = uint8_t(pass < 3 ? random() : (random() % 4) * 85);
        const uint8_t* rows[8];
        for (size_t r = 0; r < 8; ++r) rows[r] = pixels.data() + r * (size_t(blocks) * 24 + 32);
        // Quality cycles 100, 75, 3 and odd passes take chrominance, so each quality meets both
        // tables.
        const int quality = pass % 3 == 0 ? 100 : pass % 3 == 1 ? 75 : 3;
        const jpeg::Multipliers m = jpeg::PrepareQuantTable(TablesAt(quality, pass % 2 == 1));
        for (const jpeg::ColourWeights& w : {jpeg::kLuminance, jpeg::kBlueDifference, jpeg::kRedDifference}) {
            std::vector<int16_t> fast(size_t(blocks) * 64), plain(size_t(blocks) * 64);
            std::vector<uint64_t> fastMask(static_cast<size_t>(blocks)), plainMask(static_cast<size_t>(blocks));
            jpeg::TransformBlockRow(rows, blocks, w, m, fast.data(), fastMask.data());
            jpeg::TransformBlockRowPlain(rows, blocks, w, m, plain.data(), plainMask.data());
            ASSERT_EQ(fast, plain) << "pass " << pass;
            ASSERT_EQ(fastMask, plainMask) << "pass " << pass;
        }
    }
}

TEST(JpegSetUp, RefusesInvalidSamplingFactorsAndKeepsThePrevious) {
    cJpeg jpeg;
    jpeg.SetSamplingFrequencies(1, 1, 0, 0, 0, 0);
    // Each refused set throws error 1 with the same message, and the earlier greyscale setting
    // stays.
    for (auto f : {test::Sampling{2, 1, 0, 1, 1, 1}, {5, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 5}}) {
        try {
            jpeg.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
            FAIL();
        } catch (const ImagingError& e) {
            EXPECT_EQ(e.Number(), 1);
            EXPECT_STREQ(e.what(), "Invalid Sampling Value");
        }
    }
    // Still greyscale: the frame has one component.
    QTemporaryDir dir;
    const cImage picture = test::MakePicture(8, 8, [](int32_t, int32_t) { return test::Bgr{0, 0, 0}; });
    ASSERT_EQ(jpeg.SampleHDC(picture.hDC(), 8, 8, 0, 0), 0);
    const std::string path = dir.filePath("g.jpg").toStdString();
    ASSERT_EQ(jpeg.SaveFile(path), 0);
    // 20 + 69 + 9 skips the header and one table segment to reach the frame's component count.
    const std::vector<uint8_t> bytes = test::ReadBytes(path);
    EXPECT_EQ(bytes[20 + 69 + 9], 1);  // Nf in SOF0
}

// The limit is 65533 characters, 65535 minus the two length bytes, counted as characters, not
// bytes. A refused comment leaves the earlier one in place.
TEST(JpegSetUp, CommentsUpTo65533CharactersAreAccepted) {
    cJpeg jpeg;
    jpeg.Comment(std::string(65533, 'x'));
    EXPECT_EQ(jpeg.Comment().size(), 65533u);
    try {
        jpeg.Comment(std::string(65534, 'x'));
        FAIL();
    } catch (const ImagingError& e) {
        EXPECT_EQ(e.Number(), 1);
        EXPECT_STREQ(e.what(), "Illegal Comment Length");
    }
    EXPECT_EQ(jpeg.Comment().size(), 65533u);
    std::string umlauts;
    for (int i = 0; i < 65533; ++i) umlauts += "\xC3\xA4";  // two bytes, one character
    EXPECT_NO_THROW(jpeg.Comment(umlauts));
}

}  // namespace
}  // namespace lumeno
