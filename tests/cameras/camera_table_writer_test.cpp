/*
 * Checks WriteCameraTable against a small hand-built table with a base of 100. A fill writes one
 * language's names, labels, bytes and hints and keeps entries that only the other language
 * carries. It adds the base to row offsets but not to linked offsets, and it wrote nothing for any
 * of the four other language codes tried.
 */
#include <gtest/gtest.h>

#include <memory>

#include "cameras/CameraTable.h"

namespace lumeno {
namespace {

// Choice 2 appears twice, once per language, so the label and byte at j 2 depend on which language
// filled last; choice 4 exists only in German, so j 3 stays empty.
constexpr Choice kColours[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Rot", nullptr, Val(3)},   // German order differs:
    {2, nullptr, "Blue", Val(5)},  // each language carries its own bytes
    {4, "Nur", nullptr, Val(9)},   // longer in German, with a gap at 3
};
constexpr Choice kFlash[] = {{1, "Ein", "On", Val(2), 0}, {2, "Weich", "Soft", Val(2), 1}};
// Row 0 at offset 10 becomes 110 after the base of 100 is added; row 22 at 30 becomes 130 and is
// written only by the English fill; row 21 has no offset.
constexpr Row kRows[] = {
    {0, "Farbe", "Colour", 10, 1, kColours, "Hilfe\r\n\r\n", nullptr},
    {9, "Blitz", "Flash", 20, 1, kFlash, nullptr, nullptr, 379},
    {21, "", "", kNoOffset},
    {22, nullptr, "Only English", 30, 1, kColours, nullptr, nullptr, kNoLink, Lang::Uk},
};
constexpr CameraTable kTable{kRows, 100};

TEST(CameraTableWriter, WritesOneLanguageAndKeepsWhatOnlyTheOtherWrites) {
    auto def = std::make_unique<CameraDef>();
    WriteCameraTable(*def, "de", kTable);
    EXPECT_EQ(def->ParamName[0], "Farbe");
    EXPECT_EQ(def->ParamOffset[0], 110);
    EXPECT_EQ(def->ChoiceLabel[0][2], "Rot");
    EXPECT_EQ(def->ChoiceByte[0][2][1], 3);
    EXPECT_EQ(def->ChoiceLabel[0][4], "Nur");
    EXPECT_TRUE(def->ChoiceLabel[0][3].empty());
    EXPECT_EQ(def->ParamHint[0], "Hilfe\r\n\r\n");
    EXPECT_TRUE(def->ParamName[22].empty());

    WriteCameraTable(*def, "uk", kTable);
    EXPECT_EQ(def->ParamName[0], "Colour");
    EXPECT_EQ(def->ChoiceLabel[0][2], "Blue");
    EXPECT_EQ(def->ChoiceByte[0][2][1], 5);
    EXPECT_EQ(def->ChoiceLabel[0][4], "Nur") << "written by the German branch only";
    EXPECT_EQ(def->ParamHint[0], "Hilfe\r\n\r\n") << "no English hint";
    EXPECT_EQ(def->ParamName[22], "Only English");
    EXPECT_EQ(def->ParamOffset[22], 130);
}

TEST(CameraTableWriter, LinkedBytesAndNameOnlyRows) {
    auto def = std::make_unique<CameraDef>();
    // Preset so that the test can show a row with kNoOffset keeps the 77 rather than being reset.
    def->ParamOffset[21] = 77;
    WriteCameraTable(*def, "uk", kTable);
    EXPECT_EQ(def->LinkCount[9], 1);
    EXPECT_EQ(def->LinkOffset[9][1], 379) << "linked offsets do not follow the base";
    EXPECT_EQ(def->LinkValue[9][2][1], 1);
    EXPECT_EQ(def->ParamName[21], "");
    EXPECT_EQ(def->ParamOffset[21], 77) << "a name-only row leaves its numbers";
}

TEST(CameraTableWriter, OtherLanguageCodesWriteNothing) {
    // Comparison is exact and case-sensitive: "DE" and "en" count as unknown, so the record stays
    // at its default zero offset and empty name.
    for (const char* code : {"unknown", "", "DE", "en"}) {
        auto def = std::make_unique<CameraDef>();
        WriteCameraTable(*def, code, kTable);
        EXPECT_TRUE(def->ParamName[0].empty()) << code;
        EXPECT_EQ(def->ParamOffset[0], 0) << code;
    }
}

}  // namespace
}  // namespace lumeno
