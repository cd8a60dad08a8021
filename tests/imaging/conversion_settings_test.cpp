// The conversion's stored quality and size choice.
#include <gtest/gtest.h>

#include "ConversionFixtures.h"
#include "core/Settings.h"
#include "imaging/conversion/ConversionSettings.h"

namespace lumeno::test {
namespace {

using AlbumSettings = ConversionFolders;

TEST_F(AlbumSettings, StoredQualityDefaultsTo80AndStaysWithin16Bits) {
    EXPECT_EQ(StoredJpegQuality(state), 80);  // missing key
    const struct {
        const char* stored;
        int16_t quality;
    } cases[] = {{" 0", 80}, {"unknown", 80}, {" 55", 55}, {" 150", 150}, {"-3", -3}, {" 99999999999", 32767}};
    for (const auto& c : cases) {
        state.WriteIni(settings::kConfig, settings::kJpegQuality, c.stored);
        EXPECT_EQ(StoredJpegQuality(state), c.quality) << c.stored;
    }
}

TEST(AlbumQuality, SliderValuesAreLimitedTo10Through95) {
    EXPECT_EQ(LimitJpegQuality(0), 10);
    EXPECT_EQ(LimitJpegQuality(9), 10);
    EXPECT_EQ(LimitJpegQuality(10), 10);
    EXPECT_EQ(LimitJpegQuality(95), 95);
    EXPECT_EQ(LimitJpegQuality(96), 95);
    EXPECT_EQ(LimitJpegQuality(100), 95);
}

TEST_F(AlbumSettings, StoredSizeIndexOutsideTheListIsCorrectedAndStored) {
    EXPECT_EQ(StoredShrinkIndex(state), 0);  // missing key: nothing to correct, nothing written
    EXPECT_EQ(state.ReadIni(settings::kConfig, settings::kShrinkFactor), "unknown");
    const struct {
        const char* stored;
        int16_t index;
        const char* after;
    } cases[] = {{" 2", 2, "2"}, {" 7", 3, "3"}, {"-1", 0, "0"}, {" 70000", 3, "3"}, {"big", 0, "big"}};
    for (const auto& c : cases) {
        state.WriteIni(settings::kConfig, settings::kShrinkFactor, c.stored);
        EXPECT_EQ(StoredShrinkIndex(state), c.index) << c.stored;
        EXPECT_EQ(state.ReadIni(settings::kConfig, settings::kShrinkFactor), c.after) << c.stored;
    }
}

TEST(AlbumSizes, SizeIndexGivesTheExactTargetSize) {
    EXPECT_EQ(ShrinkSize(0), std::nullopt);
    EXPECT_EQ(ShrinkSize(1), QSize(320, 240));
    EXPECT_EQ(ShrinkSize(2), QSize(640, 480));
    EXPECT_EQ(ShrinkSize(3), QSize(1280, 960));
}

}  // namespace
}  // namespace lumeno::test
