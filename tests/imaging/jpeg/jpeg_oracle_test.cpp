// Every file the encoder writes must decode with libjpeg-turbo without a warning, and
// for one-scan layouts jpegtran's optimal Huffman tables must give back the same bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "ImagingTestSupport.h"

namespace lumeno {
namespace {

using test::Bgr;
using test::MakePicture;

// The test cycles through these by the running picture count.
enum class Content { Noise, Smooth, Blocks, Edges };

// Every value comes from the seeded generator in a fixed order, so one seed always gives the same
// pictures. Noise draws three values per pixel, so each later picture depends on the sizes before
// it.
cImage RandomPicture(int32_t w, int32_t h, Content content, std::mt19937& random) {
    const int a = int(random() % 7) + 1, b = int(random() % 5) + 1;
    std::vector<Bgr> tiles(64);
    for (Bgr& t : tiles) t = {uint8_t(random()), uint8_t(random()), uint8_t(random())};
    return MakePicture(w, h, [&](int32_t x, int32_t y) -> Bgr {
        switch (content) {
        case Content::Noise: return {uint8_t(random()), uint8_t(random()), uint8_t(random())};
        case Content::Smooth:
            return {uint8_t(128 + 100 * std::sin(x * 0.05 * a)), uint8_t((x * a + y * b) & 255),
                    uint8_t(128 + 100 * std::cos(y * 0.07 * b))};
        // 13 x 9 tiles each take one of the 64 colours by position.
        case Content::Blocks: return tiles[size_t((x / 13 + y / 9 * 5) % 64)];
        // Stripes of white and dark whose width depends on a and b. Dark pixels alternate between
        // black and full red by column.
        case Content::Edges: return ((x / a + y / b) % 2) ? Bgr{255, 255, 255} : Bgr{0, 0, uint8_t(x & 1 ? 255 : 0)};
        }
        return {};
    });
}

// Decoding our file gives, for a flat colour, that colour back (blue stays blue).
TEST(JpegOracle, ColoursSurviveEncoding) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("red.jpg").toStdString();
    // Bgr order is blue, green, red, so the decoded RGB should read 230, 40, 20 within 2.
    const cImage red = MakePicture(16, 16, [](int32_t, int32_t) { return Bgr{20, 40, 230}; });
    ASSERT_FALSE(test::Encode(red, 95, test::k2x1, path).empty());
    const test::ToolResult decoded = test::RunTool("djpeg", {"-pnm", QString::fromStdString(path)});
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    const QByteArray& ppm = decoded.out;  // "P6\n16 16\n255\n" then RGB
    // The last three bytes are the last pixel's RGB; any pixel of a flat picture would do.
    const auto* rgb = reinterpret_cast<const uint8_t*>(ppm.constData() + ppm.size() - 3);
    EXPECT_NEAR(rgb[0], 230, 2);
    EXPECT_NEAR(rgb[1], 40, 2);
    EXPECT_NEAR(rgb[2], 20, 2);
}

// Fourteen sizes, many not multiples of 8 or 16, times four layouts give 56 files. Content follows
// n mod 4 and quality n mod 7, so a layout meets several of each.
TEST(JpegOracle, RandomPicturesDecodeCleanlyAndMatchOptimalTables) {
    const std::pair<int32_t, int32_t> sizes[] = {{1, 1},     {1, 17},    {17, 1},    {7, 9},    {8, 8},
                                                 {9, 9},     {15, 16},   {16, 15},   {33, 31},  {160, 120},
                                                 {161, 121}, {168, 120}, {255, 257}, {301, 203}};
    const test::Sampling layouts[] = {test::k2x1, test::k2x2, test::k1x1, test::kGrey};
    const int qualities[] = {75, 90, 100, 10, 1, 50, 95};
    // A fixed seed repeats the same pictures on every run, so a failure can be reproduced.
    std::mt19937 random(2024);
    QTemporaryDir dir;
    int n = 0;
    for (const auto& [w, h] : sizes) {
        for (const test::Sampling& layout : layouts) {
            const auto content = Content(n % 4);
            const int quality = qualities[size_t(n) % std::size(qualities)];
            ++n;
            const cImage picture = RandomPicture(w, h, content, random);
            const QString path = dir.filePath(QString("p%1.jpg").arg(n));
            const std::vector<uint8_t> ours = test::Encode(picture, quality, layout, path.toStdString());
            SCOPED_TRACE(testing::Message() << w << "x" << h << " layout " << layout[0] << layout[1] << layout[2]
                                            << " quality " << quality << " content " << int(content));
            ASSERT_FALSE(ours.empty());
            // -strict makes libjpeg-turbo treat warnings as errors, and any text on stderr also
            // fails.
            const test::ToolResult decoded = test::RunTool("djpeg", {"-strict", "-outfile", "/dev/null", path});
            EXPECT_EQ(decoded.exitCode, 0);
            EXPECT_TRUE(decoded.err.isEmpty()) << decoded.err.toStdString();
            // jpegtran -optimize recomputes optimal Huffman tables, and -copy none keeps no extra
            // markers. Equal bytes show that our tables are already optimal and nothing else in
            // the stream differs.
            const test::ToolResult optimal = test::RunTool("jpegtran", {"-optimize", "-copy", "none", path});
            ASSERT_EQ(optimal.exitCode, 0) << optimal.err.toStdString();
            EXPECT_EQ(std::vector<uint8_t>(optimal.out.begin(), optimal.out.end()), ours);
        }
    }
}

// Unusual factors: chrominance of two sizes, factors of 3 and 4, and luminance 4 x 4,
// whose 18 blocks an MCU cannot hold, so it gets a scan of its own.
TEST(JpegOracle, OtherSamplingFactorsDecodeCleanly) {
    const test::Sampling layouts[] = {{4, 1, 1, 1, 1, 1}, {1, 2, 1, 1, 1, 1}, {3, 1, 1, 1, 1, 1},
                                      {2, 2, 2, 1, 1, 2}, {4, 2, 1, 1, 1, 1}, {4, 4, 1, 1, 1, 1}};
    std::mt19937 random(99);
    QTemporaryDir dir;
    int n = 0;
    for (const test::Sampling& f : layouts) {
        for (const auto& [w, h] : {std::pair{37, 29}, {64, 48}, {5, 3}}) {
            SCOPED_TRACE(testing::Message()
                         << w << "x" << h << " factors " << f[0] << f[1] << f[2] << f[3] << f[4] << f[5]);
            const cImage picture = RandomPicture(w, h, Content(n % 4), random);
            const QString path = dir.filePath(QString("f%1.jpg").arg(++n));
            const std::vector<uint8_t> ours = test::Encode(picture, 85, f, path.toStdString());
            ASSERT_FALSE(ours.empty());
            const test::ToolResult decoded = test::RunTool("djpeg", {"-strict", "-outfile", "/dev/null", path});
            EXPECT_EQ(decoded.exitCode, 0);
            EXPECT_TRUE(decoded.err.isEmpty()) << decoded.err.toStdString();
            const std::vector<uint8_t> sos = {0xFF, 0xDA};
            // The byte at first[4] is the scan's component count, after the marker and the two
            // length bytes.
            const auto first = std::search(ours.begin(), ours.end(), sos.begin(), sos.end());
            ASSERT_NE(first, ours.end());
            // An MCU holds at most 10 blocks. A sum of factor products above that, such as 16 + 1
            // + 1 = 18, gives luminance its own scan, while 8 + 1 + 1 = 10 still fits.
            const bool twoScans = f[0] * f[1] + f[2] * f[3] + f[4] * f[5] > 10;
            EXPECT_EQ(first[4], twoScans ? 1 : 3);  // components in the first scan
            // Two-scan files are checked only for clean decoding.
            if (twoScans) continue;
            const test::ToolResult optimal = test::RunTool("jpegtran", {"-optimize", "-copy", "none", path});
            ASSERT_EQ(optimal.exitCode, 0) << optimal.err.toStdString();
            EXPECT_EQ(std::vector<uint8_t>(optimal.out.begin(), optimal.out.end()), ours);
        }
    }
}

}  // namespace
}  // namespace lumeno
