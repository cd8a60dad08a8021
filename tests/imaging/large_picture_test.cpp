// Photos of any size a camera or phone makes load and convert; a picture beyond the
// bound is refused as too large from its header alone, whatever its body holds.
#include <gtest/gtest.h>

#include <QImageReader>

#include "ConversionFixtures.h"
#include "imaging/ImagingError.h"
#include "imaging/conversion/ConversionPicture.h"
#include "imaging/conversion/ConversionTexts.h"
#include "imaging/raster/PictureFile.h"
#include "imaging/raster/ReducedDecode.h"
#include "scenes/ScenePicture.h"
#include "scenes/SceneTexts.h"
#include "support/BmpHeaders.h"
#include "support/FlatJpeg.h"

namespace lumeno::test {
namespace {

TEST(ReducedDecode, PicturesTooLargeToDecodeWholeAreCroppedToAnExactFraction) {
    const struct {
        QSize full, target;
        QRect clip;
        QSize reduced;
    } cases[] = {
        {{15001, 10003}, {1280, 960}, {0, 0, 15000, 10000}, {1875, 1250}},
        {{8003, 6001}, {640, 480}, {0, 0, 8000, 6000}, {1000, 750}},
        {{8000, 6000}, {1280, 960}, {0, 0, 8000, 6000}, {2000, 1500}},  // exact: nothing left out
        {{4001, 1999}, {1280, 960}, {0, 0, 4000, 1998}, {2000, 999}},
    };
    for (const auto& c : cases) {
        const std::optional<ReducedDecode> plan = ChooseReducedDecode(c.full, c.target, true);
        ASSERT_TRUE(plan) << c.full.width();
        EXPECT_EQ(plan->Clip, c.clip) << c.full.width();
        EXPECT_EQ(plan->Size, c.reduced) << c.full.width();
    }
    EXPECT_FALSE(ChooseReducedDecode({3000, 1500}, {1280, 960}, true));  // a half is already too small
}

class LargePictureTest : public ConversionFolders {};

TEST_F(LargePictureTest, FortyEightAndOneHundredFiftyMegapixelsLoadAndConvert) {
    // 15000x10002 halves exactly, but its half is still too large to decode whole.
    for (const QSize size : {QSize(8000, 6000), QSize(15000, 10002), QSize(8003, 6001)}) {
        const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
        SCOPED_TRACE(name);
        const std::string source = Source(name + ".jpg");
        ASSERT_TRUE(WriteFlatJpeg(source, size.width(), size.height()));

        // The scene editor's loader: a fraction of the picture, still above 640x480.
        int error = 0;
        const std::optional<QImage> scene = LoadScenePicture(source, &error);
        ASSERT_TRUE(scene) << "error " << error;
        EXPECT_GE(scene->width(), 640);
        EXPECT_LE(scene->width(), size.width() / 4);
        EXPECT_EQ(scene->pixel(scene->width() - 1, scene->height() - 1), qRgb(128, 128, 128));

        // The conversion at the picture's own size and at 1280x960 (for odd sides, which
        // take the cropped fraction, only the latter).
        for (const int16_t index : {int16_t(0), int16_t(3)}) {
            if (index == 0 && size.width() % 2 != 0) continue;
            PreparedPicture prepared = PreparePicture(source, index, 80, QSize());
            ASSERT_TRUE(prepared.Jpeg) << prepared.Error;
            const std::string target = Target(name + "_" + std::to_string(index) + ".jpg");
            ASSERT_EQ(prepared.Jpeg->SaveFile(target), 0);
            EXPECT_EQ(QImageReader(QString::fromStdString(target)).size(), index == 0 ? size : QSize(1280, 960));
            if (index == 3) {
                EXPECT_LE(LoadPictureForSize(source, QSize(1280, 960)).width(), 2000);
                EXPECT_TRUE(DjpegStrictAccepts(target));
                EXPECT_EQ(QImage(QString::fromStdString(target)).pixel(640, 480), qRgb(128, 128, 128));
            }
        }
    }
}

TEST_F(LargePictureTest, AHeaderBeyondTheBoundIsRefusedAsTooLargeBeforeDecoding) {
    // 65000x65000 (4.2 gigapixels, 16 GiB decoded) on a body of a few bytes, and a whole
    // picture just past the bound (2^28 + 16384 pixels, a 2 MB file).
    const std::string hostile = Source("hostile.jpg"), past = Source("past.jpg");
    ASSERT_TRUE(WriteFlatJpeg(hostile, 65000, 65000, 1000));
    ASSERT_TRUE(WriteFlatJpeg(past, 16384, 16385));
    for (const std::string& path : {hostile, past}) {
        SCOPED_TRACE(path);
        try {
            LoadPicture(path);
            ADD_FAILURE() << "loaded";
        } catch (const ImagingError& e) {
            EXPECT_EQ(e.Number(), imaging_error::kPictureTooLarge);
        }
        int error = 0;
        EXPECT_FALSE(LoadScenePicture(path, &error));
        EXPECT_EQ(error, imaging_error::kPictureTooLarge);
        for (const int16_t index : {int16_t(0), int16_t(1), int16_t(3)}) {
            const PreparedPicture prepared = PreparePicture(path, index, 80, QSize(10, 10));
            EXPECT_FALSE(prepared.Jpeg);
            EXPECT_EQ(prepared.ErrorNumber, imaging_error::kPictureTooLarge) << prepared.Error;
        }
    }
}

TEST_F(LargePictureTest, ABmpBeyondTheBoundIsTooLargeWhateverItsHeaderAndOneWithinItIsJudgedOnItsBody) {
    for (const ClaimedBmp& bmp : ClaimedBmps()) {
        SCOPED_TRACE(bmp.name);
        const std::string path = Source(bmp.name);
        WriteFile(path, bmp.bytes);
        const int expected = bmp.tooLarge ? imaging_error::kPictureTooLarge : imaging_error::kInvalidPicture;
        int error = 0;
        EXPECT_FALSE(LoadScenePicture(path, &error));
        EXPECT_EQ(error, expected);
        EXPECT_EQ(PreparePicture(path, 3, 80, QSize()).ErrorNumber, expected);
    }
    // A whole picture wider than 16384 loads.
    QImage wide(20000, 2, QImage::Format_RGB888);
    wide.fill(QColor(10, 20, 30));
    ASSERT_TRUE(wide.save(QString::fromStdString(Source("wide.bmp")), "BMP"));
    int error = 0;
    const std::optional<QImage> loaded = LoadScenePicture(Source("wide.bmp"), &error);
    ASSERT_TRUE(loaded) << "error " << error;
    EXPECT_EQ(loaded->size(), QSize(20000, 2));
}

TEST_F(LargePictureTest, ASmallBodyUnderAHeaderWithinTheBoundIsRefusedBeforeDecoding) {
    // 256 megapixels claimed by a JPEG and by an uncompressed BMP of a few hundred bytes:
    // decoded, each would fill a gigabyte with grey.
    const std::string jpeg = Source("claims.jpg"), bmp = Source("claims.bmp");
    ASSERT_TRUE(WriteFlatJpeg(jpeg, 16000, 16000, 1000));
    WriteFile(bmp, BmpHeader(16000, 16000) + std::string(100, '\0'));
    for (const std::string& path : {jpeg, bmp}) {
        SCOPED_TRACE(path);
        int error = 0;
        EXPECT_FALSE(LoadScenePicture(path, &error));
        EXPECT_EQ(error, imaging_error::kInvalidPicture);
        for (const int16_t index : {int16_t(0), int16_t(3)}) {
            const PreparedPicture prepared = PreparePicture(path, index, 80, QSize(10, 10));
            EXPECT_FALSE(prepared.Jpeg);
            EXPECT_EQ(prepared.ErrorNumber, imaging_error::kInvalidPicture) << prepared.Error;
        }
    }
}

TEST(TooLargeMessages, SayTheLimitAndNeverBlameASmallPicture) {
    for (const char* lang : {"de", "uk"}) {
        const SceneMessage load = PictureLoadError(lang, imaging_error::kPictureTooLarge);
        const std::string conversion =
            FailedPicturesText(std::vector<std::string>{"a.jpg"}, lang, SkipReason::TooLarge);
        for (const std::string& text : {load.text, conversion}) {
            EXPECT_NE(text.find(std::string(lang) == "de" ? "zu groß" : "too large"), std::string::npos) << text;
            EXPECT_NE(text.find("268"), std::string::npos) << text;
            EXPECT_EQ(text.find(std::string(lang) == "de" ? "kleiner als" : "smaller than"), std::string::npos) << text;
        }
        EXPECT_NE(conversion.find("a.jpg"), std::string::npos);
    }
    // Any other failure keeps its own message.
    EXPECT_NE(PictureLoadError("uk", imaging_error::kInvalidPicture).text.find("smaller than required"),
              std::string::npos);
    EXPECT_TRUE(PictureLoadError("xx", imaging_error::kPictureTooLarge).text.empty());
}

}  // namespace
}  // namespace lumeno::test
