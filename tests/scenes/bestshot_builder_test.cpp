/*
 * Tests how a BEST SHOT file is built and how its model id is read. BuildBestshotBytes takes the
 * first HeaderLength bytes of a header template and writes the bytes of each chosen visible row
 * over them. It then appends the picture's JPEG stream, dropping the picture's 20-byte JFIF
 * prefix. BuildBestshotFile does the same with the template and work picture on disk, and it
 * deletes an earlier work file when a build fails. The last tests cover the error texts and the
 * nine-byte id field at offset 30.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <numeric>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/BestshotFile.h"
#include "scenes/SceneFiles.h"
#include "scenes/SceneTestDefs.h"
#include "scenes/SceneTexts.h"

namespace lumeno {
namespace {

using namespace testdefs;

// Returns n consecutive byte values counting up from start, wrapping past 255 in uint8_t
// arithmetic. Pattern(100, 0) gives 0..99, and Pattern(64, 100) gives 100..163.
std::vector<uint8_t> Pattern(size_t n, uint8_t start) {
    std::vector<uint8_t> v(n);
    std::iota(v.begin(), v.end(), start);
    return v;
}

// SOI + 18-byte JFIF segment, then a body ending in EOI.
std::vector<uint8_t> FakeJpeg(size_t bodyLength) {
    // SOI, an APP0 marker and a length of 16 make up six bytes, and resize pads them to 20 with
    // 0x4A. The stream the builder keeps therefore starts at index 20. FakeJpeg(37) is 20 + 37 + 2
    // = 59 bytes long.
    std::vector<uint8_t> v = {0xFF, lumeno::jpeg::marker::SOI, 0xFF, 0xE0, 0, 16};
    v.resize(20, 0x4A);
    // Body bytes cycle through 0x80..0xBF, so no 0xFF appears and no marker can occur before the
    // final EOI.
    for (size_t i = 0; i < bodyLength; ++i) v.push_back(static_cast<uint8_t>(0x80 + i % 64));
    v.push_back(0xFF);
    v.push_back(lumeno::jpeg::marker::EOI);
    return v;
}

TEST(BestshotBuilder, SplicesTheTemplatesHeaderAndTheStreamAfterItsJfifPrefix) {
    auto def = ModelT1();
    const auto longTemplate = Pattern(100, 0);  // longer than the 64-byte header
    const auto jpeg = FakeJpeg(37);
    const BestshotBuild build = BuildBestshotBytes(longTemplate, jpeg, *def, NoPositions());
    ASSERT_EQ(build.error, BuildError::None);
    // The output is 64 header bytes plus the picture without its prefix: 64 + 59 - 20 = 103 bytes.
    ASSERT_EQ(build.bytes.size(), 64 + jpeg.size() - 20);
    EXPECT_TRUE(std::equal(jpeg.begin() + 20, jpeg.end(), build.bytes.begin() + 64));
    EXPECT_EQ(build.bytes[build.bytes.size() - 2], 0xFF);
    EXPECT_EQ(build.bytes.back(), lumeno::jpeg::marker::EOI);
    // With no row chosen the header is the template's first 64 bytes as they stand.
    EXPECT_TRUE(std::equal(longTemplate.begin(), longTemplate.begin() + 64, build.bytes.begin()));
}

TEST(BestshotBuilder, WritesTheChosenChoiceOfEveryVisibleRowOverTheHeader) {
    auto def = ModelT1();
    const auto headerTemplate = Pattern(64, 100);
    RowPositions rows = NoPositions();
    rows[0] = 1;   // Makro
    rows[5] = 1;   // 1/60: three bytes
    rows[6] = 0;   // -0.3: signed 16-bit
    rows[8] = 6;   // 7th item is choice 9 ("Manuell", byte 5), not choice 7
    rows[9] = 3;   // Soft Flash: value 2 and linked byte 1
    rows[10] = 0;  // hidden row: its bytes stay the template's
    rows[11] = 1;
    rows[12] = 0;  // same offset as row 11: the later row wins
    const BestshotBuild build = BuildBestshotBytes(headerTemplate, FakeJpeg(4), *def, rows);
    ASSERT_EQ(build.error, BuildError::None);
    const auto& f = build.bytes;
    // Row 0 at position 1 writes 2 at offset 40, and row 5 fills the three bytes from 41 to 43.
    EXPECT_EQ(f[40], 2);
    EXPECT_EQ((std::vector<uint8_t>{f[41], f[42], f[43]}), (std::vector<uint8_t>{1, 0, 60}));
    // The EV value takes two bytes, high byte first: 255, 253 is 0xFFFD, which is -3 as a signed
    // 16-bit value.
    EXPECT_EQ(f[44], 255);
    EXPECT_EQ(f[45], 253);
    EXPECT_EQ(f[47], 5);
    EXPECT_EQ(f[48], 2);
    EXPECT_EQ(f[60], 1);
    // Offset 50 keeps the template's byte, Pattern(64, 100)[50] = 150, because its row is hidden.
    EXPECT_EQ(f[50], headerTemplate[50]);
    EXPECT_EQ(f[52], 0x21);
    EXPECT_EQ(f[46], headerTemplate[46]) << "a row with no selection is left alone";

    // Each build starts again from the template, whose byte 60 is 160. Reading 0 there shows that
    // the "On" choice writes its own linked value.
    rows[9] = 2;  // On: linked byte back to 0
    EXPECT_EQ(BuildBestshotBytes(headerTemplate, FakeJpeg(4), *def, rows).bytes[60], 0);
}

// Uses real models through ProgramState rather than the test model, checking that list positions
// skip the gaps in the choice tables.
TEST(BestshotBuilder, QvWhiteBalanceItemsMapToTheChoicesBehindTheGaps) {
    struct Case {
        int16_t code;
        int position;
        uint8_t byte;
    };
    // QV-R41: the 7th item is choice 9 ("Manual", byte 5); QV-R51: the 3rd is choice 4 ("Shade", byte 4).
    for (const Case& c : {Case{7, 6, 5}, Case{8, 2, 4}}) {
        ProgramState state;
        state.LanguageCode = "uk";
        state.SetCameraVariables(c.code);
        const CameraDef& def = state.Def(c.code);
        RowPositions rows = NoPositions();
        rows[8] = c.position;
        // The template is exactly HeaderLength bytes long, the shortest one accepted. It is filled
        // with 0xEE so that a byte the row writes stands out.
        const std::vector<uint8_t> headerTemplate(static_cast<size_t>(def.HeaderLength), 0xEE);
        const BestshotBuild build = BuildBestshotBytes(headerTemplate, FakeJpeg(4), def, rows);
        ASSERT_EQ(build.error, BuildError::None);
        EXPECT_EQ(build.bytes[static_cast<size_t>(def.ParamOffset[8])], c.byte) << def.ModelName;
    }
}

// 63 bytes is one short of T1's 64-byte header, and an empty template fails the same way. A
// 20-byte picture leaves nothing after the JFIF prefix, so it counts as a missing picture.
TEST(BestshotBuilder, RefusesAShortTemplateOrAPictureWithoutStream) {
    auto def = ModelT1();
    EXPECT_EQ(BuildBestshotBytes(Pattern(63, 0), FakeJpeg(10), *def, NoPositions()).error,
              BuildError::TemplateTooShort);
    EXPECT_EQ(BuildBestshotBytes({}, FakeJpeg(10), *def, NoPositions()).error, BuildError::TemplateTooShort);
    EXPECT_EQ(BuildBestshotBytes(Pattern(64, 0), Pattern(20, 0), *def, NoPositions()).error,
              BuildError::PictureMissing);
}

// The fixture makes a temporary directory the program folder, puts the T1 test model in slot 1 and
// creates the "header" folder where the template is looked up. Jpe() returns an empty vector when
// no work file exists.
class BestshotBuildFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.ProgramFolder = dir.path().toStdString();
        state.Def(1) = *ModelT1();
        QDir(dir.path()).mkdir("header");
    }
    std::vector<uint8_t> Jpe() { return ReadFileBytes(state.ProgramPath(kWorkJpe)).value_or(std::vector<uint8_t>{}); }
    QTemporaryDir dir;
    ProgramState state;
};

// The first build gives 64 + 522 - 20 bytes and the second 64 + 12. The second, shorter size shows
// that the work file is rewritten whole rather than overwritten in place.
TEST_F(BestshotBuildFile, ASecondSmallerBuildLeavesNoBytesOfTheFirst) {
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath("header/headert1.dat"), Pattern(64, 0)));
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpg), FakeJpeg(500)));
    ASSERT_EQ(BuildBestshotFile(state, 1, NoPositions()), BuildError::None);
    EXPECT_EQ(Jpe().size(), 64u + 502);
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpg), FakeJpeg(10)));
    ASSERT_EQ(BuildBestshotFile(state, 1, NoPositions()), BuildError::None);
    EXPECT_EQ(Jpe().size(), 64u + 12);
    EXPECT_EQ(Jpe().back(), lumeno::jpeg::marker::EOI);
}

// The three steps run in order: no template, then a 40-byte template, then a valid template with
// the work picture removed. Each step checks its error, and the first two also check that the
// earlier work file is gone.
TEST_F(BestshotBuildFile, AMissingOrShortTemplateBuildsNothingAndRemovesTheOldBuild) {
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpg), FakeJpeg(10)));
    ASSERT_TRUE(WriteFileBytes(state.ProgramPath(kWorkJpe), Pattern(30, 0)));  // an earlier build
    EXPECT_EQ(BuildBestshotFile(state, 1, NoPositions()), BuildError::TemplateMissing);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(state.ProgramPath(kWorkJpe))));

    ASSERT_TRUE(WriteFileBytes(state.ProgramPath("header/headert1.dat"), Pattern(40, 0)));
    EXPECT_EQ(BuildBestshotFile(state, 1, NoPositions()), BuildError::TemplateTooShort);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(state.ProgramPath(kWorkJpe))));

    ASSERT_TRUE(WriteFileBytes(state.ProgramPath("header/headert1.dat"), Pattern(64, 0)));
    QFile::remove(QString::fromStdString(state.ProgramPath(kWorkJpg)));
    EXPECT_EQ(BuildBestshotFile(state, 1, NoPositions()), BuildError::PictureMissing);
}

// Both languages quote the template path with a backslash. An unknown language code gives empty
// text.
TEST(BestshotBuilder, ErrorMessagesNameTheTemplateInBothLanguages) {
    auto def = ModelT1();
    const SceneMessage de = BuildErrorMessage("de", BuildError::TemplateTooShort, *def);
    EXPECT_NE(de.text.find("\"header\\headert1.dat\""), std::string::npos) << de.text;
    EXPECT_NE(de.text.find("64 Bytes"), std::string::npos);
    const SceneMessage uk = BuildErrorMessage("uk", BuildError::TemplateMissing, *def);
    EXPECT_NE(uk.text.find("\"header\\headert1.dat\" is missing"), std::string::npos) << uk.text;
    EXPECT_TRUE(BuildErrorMessage("fr", BuildError::TemplateMissing, *def).text.empty());
}

struct ModelIdCase {
    std::string bytes;  // the nine bytes at offset 30
    std::string id;
};

// Blanks are trimmed first, then at most two trailing NULs. "EX-Z3 \0\0 " therefore loses its last
// blank and two NULs, leaving "EX-Z3 " with the blank that the NULs hid.
TEST(BestshotModelId, TrimsBlanksAndAtMostTwoTrailingNuls) {
    using namespace std::string_literals;
    const ModelIdCase cases[] = {
        {"EX-P600\0\0"s, "EX-P600"},      {"EX-ZR1000"s, "EX-ZR1000"},
        {"EX-FC100\0"s, "EX-FC100"},      {"EX-Z3    "s, "EX-Z3"},
        {"EX-Z3\0\0\0\0"s, "EX-Z3\0\0"s}, {"  EX-Z5  "s, "EX-Z5"},
        {"EX-Z3 \0\0 "s, "EX-Z3 "s},      {"         "s, ""},
    };
    for (const auto& c : cases) {
        // The 0xAB fill at offset 39 is not a blank, which shows that only bytes 30..38 are read.
        std::vector<uint8_t> file(40, 0xAB);
        std::copy(c.bytes.begin(), c.bytes.end(), file.begin() + 30);
        EXPECT_EQ(ModelIdFromBytes(file), c.id) << "bytes: " << c.bytes;
    }
}

// Offset 30 plus nine id bytes needs at least 39 bytes, so 38 bytes give an empty id.
// FindModelByName returns 0 when nothing matches exactly, and ReadBestshotModelId returns nullopt
// for a file it cannot read.
TEST(BestshotModelId, AFileShorterThan39BytesMatchesNoModel) {
    std::vector<uint8_t> file(38, 0);
    const std::string model = "EX-Z3";
    std::copy(model.begin(), model.end(), file.begin() + 30);
    EXPECT_EQ(ModelIdFromBytes(file), "");
    EXPECT_EQ(ModelIdFromBytes({}), "");
    CameraDefTable defs;
    defs[3].ModelName = "EX-Z3";
    EXPECT_EQ(FindModelByName(defs, "EX-Z3"), 3);
    EXPECT_EQ(FindModelByName(defs, ""), 0);
    EXPECT_EQ(FindModelByName(defs, "ex-z3"), 0) << "the comparison is exact";
    EXPECT_EQ(ReadBestshotModelId("/nonexistent/file.jpe"), std::nullopt);
}

}  // namespace
}  // namespace lumeno
