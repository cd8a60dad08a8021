// Names and numbers of the converted pictures, the overwrite check and the source list.
#include <gtest/gtest.h>

#include <QDir>

#include "ConversionFixtures.h"
#include "imaging/conversion/ConversionNames.h"

namespace lumeno::test {
namespace {

TEST(AlbumNumbering, NextNumberKeepsFourDigitsAndGrowsPastThem) {
    const struct {
        const char* number;
        const char* next;
    } cases[] = {
        {"0000", "0001"},
        {"0009", "0010"},
        {"0099", "0100"},
        {"0998", "0999"},
        {"0999", "1000"},
        {"9998", "9999"},
        {"9999", "10000"},
        {"10000", "10001"},
        // Not a number: counting starts again from 0.
        {"abcd", "0001"},
        {"12ab", "0013"},
        {" 007", "0008"},
        // Too large to count on: the largest number, which then stays.
        {"99999999999999999999", "9223372036854775807"},
        {"9223372036854775807", "9223372036854775807"},
    };
    for (const auto& c : cases) EXPECT_EQ(NextNameNumber(c.number), c.next) << c.number;
}

TEST(AlbumNumbering, TargetNameIsFolderPrefixNumberAndExtension) {
    EXPECT_EQ(AlbumTargetName("/cam/DCIM/", "0042"), "/cam/DCIM/PCIN0042.jpg");
    // No folder chosen yet: the bare name, relative to the current folder.
    EXPECT_EQ(AlbumTargetName("", "abcd"), "PCINabcd.jpg");
}

TEST(AlbumNumbering, StartNumberNeedsFourCharactersWithoutPathSeparatorOrNul) {
    EXPECT_TRUE(IsValidStartNumber("0000"));
    EXPECT_TRUE(IsValidStartNumber("abcd"));  // letters stay allowed
    EXPECT_TRUE(IsValidStartNumber("12ä4"));  // four characters, five bytes
    EXPECT_FALSE(IsValidStartNumber("123"));
    EXPECT_FALSE(IsValidStartNumber("12345"));
    EXPECT_FALSE(IsValidStartNumber(""));
    EXPECT_FALSE(IsValidStartNumber("../a"));  // would write outside the target folder
    EXPECT_FALSE(IsValidStartNumber("a/bc"));
    EXPECT_FALSE(IsValidStartNumber(std::string_view("ab\0c", 4)));
}

class OverwriteCheck : public ConversionFolders {
protected:
    void Pictures(int count, const std::string& start) {
        state.Album.AlbumFileList.assign(size_t(count), Source("x.jpg"));
        state.Album.AlbumFileCount = count;
        state.Album.AlbumNameNumber = start;
    }
};

TEST_F(OverwriteCheck, FindsAnyNameTheRunWouldUseAndNoOther) {
    Pictures(3, "0008");
    EXPECT_FALSE(TargetNamesTaken(state.Album));
    WriteFile(Target("PCIN0011.jpg"), "x");  // one past the last name
    WriteFile(Target("PCIN0007.jpg"), "x");  // one before the first
    EXPECT_FALSE(TargetNamesTaken(state.Album));
    WriteFile(Target("PCIN0010.jpg"), "x");  // the last name
    EXPECT_TRUE(TargetNamesTaken(state.Album));
}

TEST_F(OverwriteCheck, AFolderInTheWayCountsAsTaken) {
    Pictures(1, "0000");
    MakeFolder(Target("PCIN0000.jpg"));
    EXPECT_TRUE(TargetNamesTaken(state.Album));
}

TEST_F(OverwriteCheck, WithoutPicturesThereIsNothingToTest) {
    Pictures(0, "0000");
    WriteFile(Target("PCIN0000.jpg"), "x");
    EXPECT_FALSE(TargetNamesTaken(state.Album));
}

TEST_F(OverwriteCheck, EmptyTargetFolderMeansTheCurrentFolder) {
    Pictures(2, "0000");
    state.Album.AlbumTargetDir.clear();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(Path("target"))));
    WriteFile("PCIN0001.jpg", "x");
    const bool taken = TargetNamesTaken(state.Album);
    QDir::setCurrent(before);
    EXPECT_TRUE(taken);
}

TEST_F(OverwriteCheck, SourceListHoldsJpgInAnyCaseSortedWithoutSubfolders) {
    for (const char* name : {"c.Jpg", "a.JPG", "b.jpg", "d.jpeg", "notes.txt"}) WriteFile(Source(name), "x");
    MakeFolder(Source("e.jpg"));  // a folder named like a picture
    MakeFolder(Source("sub"));
    WriteFile(Source("sub/f.jpg"), "x");
    state.Album.AlbumFileList = {"left over"};
    ListAlbumFiles(state.Album, Path("source") + "/");
    EXPECT_EQ(state.Album.AlbumFileCount, 3);
    EXPECT_EQ(state.Album.AlbumFileList, (std::vector<std::string>{Source("a.JPG"), Source("b.jpg"), Source("c.Jpg")}));
}

}  // namespace
}  // namespace lumeno::test
