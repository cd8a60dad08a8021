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
              "\r\n2 picture(s) could not be read or converted and were skipped:\r\na.jpg, b.JPG\r\n");
    const std::vector<std::string> seven{"1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(FailedPicturesText(seven, "de"),
              "\r\n7 Bild(er) konnten nicht gelesen oder konvertiert werden und wurden übersprungen:\r\n"
              "1, 2, 3, 4, 5, ...\r\n");
    EXPECT_EQ(FailedPicturesText(seven, "unknown"), "");
}

TEST(AlbumTexts, AnUnwritableTargetFolderIsNamedOnceBeforeThePicturesThatFailed) {
    using Outcome = ConversionRun::Outcome;
    ConversionRun::Result result;
    result.Pictures = {{"/in/a.jpg", "/card/PCIN0000.jpg", Outcome::NotWritten, "e"},
                       {"/in/b.jpg", "/card/PCIN0001.jpg", Outcome::Failed, "e"},
                       {"/in/c.jpg", "/card/PCIN0002.jpg", Outcome::Written, ""},
                       {"/in/d.jpg", "/card/PCIN0003.jpg", Outcome::NotWritten, "e"}};
    EXPECT_EQ(ConversionProblemsText(result, "uk"),
              "\r\nThe target directory could not be written to:\r\n/card/\r\n2 picture(s) were not saved.\r\n"
              "\r\n1 picture(s) could not be read or converted and were skipped:\r\nb.jpg\r\n");
    result.Pictures.erase(result.Pictures.begin() + 1);
    EXPECT_EQ(ConversionProblemsText(result, "de"),
              "\r\nIn das Zielverzeichnis konnte nicht geschrieben werden:\r\n/card/\r\n2 Bild(er) wurden nicht "
              "gespeichert.\r\n");
    EXPECT_EQ(ConversionProblemsText(result, "unknown"), "");
    result.Pictures = {{"/in/c.jpg", "/card/PCIN0002.jpg", Outcome::Written, ""},
                       {"/in/e.jpg", "/card/PCIN0004.jpg", Outcome::Exists, ""}};
    EXPECT_EQ(ConversionProblemsText(result, "de"), "");
}

}  // namespace
}  // namespace lumeno
