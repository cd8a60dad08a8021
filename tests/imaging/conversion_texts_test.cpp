// Texts the conversion window builds from numbers and names.
#include <gtest/gtest.h>

#include "imaging/conversion/ConversionTexts.h"

namespace lumeno {
namespace {

TEST(AlbumTexts, CounterAndStatusCarryTheirNumbers) {
    EXPECT_EQ(CounterText(1, 3), " 1 /  3");
    EXPECT_EQ(FoundFilesText(0, "de"), "Status: 0 Dateien gefunden");
    EXPECT_EQ(FoundFilesText(12, "uk"), "Status: 12 files found");
    EXPECT_EQ(FoundFilesText(12, "UK"), "");
}

TEST(AlbumTexts, FailedPicturesAreListedUpToFive) {
    EXPECT_EQ(FailedPicturesText({}, "de"), "");
    const std::vector<std::string> two{"a.jpg", "b.JPG"};
    EXPECT_EQ(FailedPicturesText(two, "uk"),
              "\r\n2 picture(s) could not be read, converted or written and were skipped:\r\na.jpg, b.JPG\r\n");
    const std::vector<std::string> seven{"1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(FailedPicturesText(seven, "de"),
              "\r\n7 Bild(er) konnten nicht gelesen, konvertiert oder geschrieben werden und wurden "
              "übersprungen:\r\n1, 2, 3, 4, 5, ...\r\n");
    EXPECT_EQ(FailedPicturesText(seven, "unknown"), "");
}

}  // namespace
}  // namespace lumeno
