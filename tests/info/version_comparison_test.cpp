#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "info/UpdateCheck.h"

namespace lumeno {
namespace {

// Against 2.9.13, reading the pieces by position: first character, third character,
// and the last one (five characters) or two (otherwise) characters.
TEST(IsWebVersionNewer, ComparesByPositionAgainstOurVersion) {
    const struct {
        const char* web;
        bool newer;
    } cases[] = {
        {"2.9.14", true},   {"3.0.0", true},    {"2.9.13", false}, {"2.9.9", false},  {"2.9.12", false},
        {"1.9.99", false},  {"unknown", false}, {"", false},       {"2.10.0", false},  // reads 2, 1, 0
        {"10.0.0", false},                                                             // reads 1, 0, 0
        {"4", true},                                                                   // major only
        {"2.9", false},                         // revision ".9": 0.9, rounded to 1
        {"2.9.1 4", false},                     // 7 characters: revision " 4" reads 4
        {"2.9.9 ", false},                      // 6 characters: revision "9 " reads 9
        {"2,9,14", true},                       // the separators are never looked at
        {"2.9.-1", false},  {"+.9.14", false},  // major "+" has no digits: 0
        {"2.a.99", false},                      // minor "a" reads 0 < 9
        {"2Ü9.14", true},                       // counted in characters, not bytes: the minor is "9"
    };
    for (const auto& c : cases) EXPECT_EQ(IsWebVersionNewer(c.web), c.newer) << '"' << c.web << '"';
}

TEST(VersionPieceValue, ReadsBlanksSignDigitsAndOnePoint) {
    EXPECT_DOUBLE_EQ(VersionPieceValue(".5"), 0.5);
    EXPECT_DOUBLE_EQ(VersionPieceValue("-3"), -3.0);
    EXPECT_DOUBLE_EQ(VersionPieceValue(" 7"), 7.0);
    EXPECT_DOUBLE_EQ(VersionPieceValue("1x"), 1.0);
    EXPECT_DOUBLE_EQ(VersionPieceValue("x1"), 0.0);
    EXPECT_DOUBLE_EQ(VersionPieceValue("--"), 0.0);
}

TEST(UpdateRequestUrl, EncodesOnlyWhatCannotStandInAQueryValue) {
    EXPECT_EQ(EncodeQueryValue("Ex P600"), "Ex%20P600");
    EXPECT_EQ(EncodeQueryValue("QV-R41"), "QV-R41");
    EXPECT_EQ(EncodeQueryValue("a&b=c#d+e"), "a%26b%3Dc%23d%2Be");
    EXPECT_EQ(EncodeQueryValue("Ü"), "%C3%9C");

    ProgramState state;
    state.ProgramFolder = "/nonexistent-lumeno-folder";  // no settings file: the default server
    state.CameraType = 22;                               // "Ex P505"
    state.SetCameraVariables(22);
    state.StartCount = 7;
    state.AlbumRunCount = 0;
    EXPECT_EQ(
        UpdateRequestUrl(state),
        "http://lumeno.example.org/software/lumeno/version/version.php?cam=Ex%20P505&version=2.9.13&use=7&buse=0");
    EXPECT_EQ(AutoUpdateRequestUrl(state),
              "http://lumeno.example.org/software/lumeno/version/version.php?cam=Ex%20P505&version=2.9.13&use=7a");
}

}  // namespace
}  // namespace lumeno
