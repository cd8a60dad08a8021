// Preparing one picture: the reduced-scale decode of large JPEGs must leave the
// result true to the picture.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ConversionFixtures.h"
#include "imaging/conversion/ConversionPicture.h"
#include "imaging/raster/PictureFile.h"
#include "imaging/raster/ReducedDecode.h"

namespace lumeno::test {
namespace {

TEST(ReducedDecode, TakesTheSmallestExactFractionThatStillCoversTheTarget) {
    const struct {
        QSize full, target;
        std::optional<QSize> reduced;
    } cases[] = {
        {{4000, 3000}, {1280, 960}, QSize(2000, 1500)},
        {{4000, 3000}, {640, 480}, QSize(1000, 750)},
        {{4000, 3000}, {320, 240}, QSize(500, 375)},
        {{2560, 1920}, {1280, 960}, QSize(1280, 960)},
        {{3000, 4000}, {1280, 960}, QSize(1500, 2000)},
        {{1000, 6000}, {1280, 960}, std::nullopt},      // too narrow to reduce at all
        {{4002, 3000}, {320, 240}, QSize(2001, 1500)},  // only a half divides it
        {{4001, 3000}, {320, 240}, std::nullopt},       // no fraction is exact
        {{1280, 960}, {1280, 960}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReducedDecodeSize(c.full, c.target), c.reduced) << c.full.width() << "x" << c.full.height();
}

// Mean difference of two pictures of one size over all channels, and the share of
// channel values that differ by more than 16.
std::pair<double, double> Difference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    long long sum = 0, large = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            for (int d : {std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                          std::abs(qBlue(p[col]) - qBlue(q[col]))}) {
                sum += d;
                large += d > 16;
            }
        }
    }
    const double values = 3.0 * x.width() * x.height();
    return {sum / values, large / values};
}

// The raster of a picture as the conversion holds it, back in a QImage.
QImage ToQImage(const cImage& image) {
    QImage out(image.Width(), image.Height(), QImage::Format_RGB888);
    for (int y = 0; y < image.Height(); ++y) {
        const uint8_t* from = image.ScanLine(y);
        uint8_t* to = out.scanLine(y);
        for (int x = 0; x < image.Width(); ++x) {
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return out;
}

class PreparedPictureTest : public ConversionFolders {};

TEST_F(PreparedPictureTest, ReducedDecodeStaysCloseToTheFullDecode) {
    // 2560x1920 decodes at half size, 3200x2400 at a quarter for 640x480.
    for (const QSize size : {QSize(2560, 1920), QSize(3200, 2400)}) {
        const std::string source = Source("large.jpg");
        SaveJpeg(PhotoLike(size.width(), size.height(), 5), source, 92);
        for (const QSize target : {QSize(1280, 960), QSize(640, 480)}) {
            SCOPED_TRACE(std::to_string(size.width()) + " -> " + std::to_string(target.width()));
            const QImage reduced = LoadPictureForSize(source, target);
            EXPECT_LT(reduced.width(), size.width());
            // Both ways end in our box resampler at the target size.
            cImage fast, full;
            LoadPictureFile(source, full);
            int16_t depth = 0;
            ASSERT_TRUE(fast.CopyStdPicture(reduced, depth));
            const QImage a = ToQImage(fast.Resample(target.width(), target.height()));
            const QImage b = ToQImage(full.Resample(target.width(), target.height()));
            // The reduced decode filters hard edges a little differently; elsewhere they agree.
            const auto [mean, largeShare] = Difference(a, b);
            EXPECT_LT(mean, 1.5);
            EXPECT_LT(largeShare, 0.005);
        }
    }
}

TEST_F(PreparedPictureTest, PicturesKeptAtTheirSizeAreDecodedWhole) {
    const std::string source = Source("large.jpg");
    SaveJpeg(PhotoLike(1600, 1200), source);
    EXPECT_EQ(LoadPictureForSize(source, std::nullopt).size(), QSize(1600, 1200));
    // A target larger than the picture: nothing to reduce.
    EXPECT_EQ(LoadPictureForSize(source, QSize(1280, 960)).size(), QSize(1600, 1200));
}

TEST_F(PreparedPictureTest, FailuresSayWhatWentWrong) {
    WriteFile(Source("text.jpg"), "no picture");
    PreparedPicture prepared = PreparePicture(Source("text.jpg"), 1, 80, QSize(10, 10));
    EXPECT_EQ(prepared.Jpeg, nullptr);
    EXPECT_NE(prepared.Error.find("481"), std::string::npos) << prepared.Error;
    EXPECT_TRUE(prepared.Preview.isNull());
    prepared = PreparePicture(Source("missing.jpg"), 1, 80, QSize());
    EXPECT_NE(prepared.Error.find("53"), std::string::npos) << prepared.Error;
}

}  // namespace
}  // namespace lumeno::test
