/*
 * Tests carrying a camera's own BEST SHOT header over onto a new encoding. MergeShotBytes keeps
 * the source file's first HeaderLength bytes (434 for EX-P600) and appends the new JPEG stream
 * from byte 20. CheckTransferSource accepts a source only if it starts with SOI, holds the whole
 * header and carries the selected model's id. ReadTransferSource and WriteMergedShot do the same
 * from disk, writing the work .jpe file and deleting it when the merge fails.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "core/ProgramState.h"
#include "core/SetHeader.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/MergeShots.h"
#include "scenes/SceneFiles.h"

namespace lumeno {
namespace {

// The real header table is filled once, on the first call. A name that matches nothing gives
// FindModelByName's 0 and so the entry at index 0.
const CameraDef& Catalogue(const char* modelName) {
    static const auto defs = [] {
        auto d = std::make_unique<CameraDefTable>();
        FillCameraHeaders(*d);
        return d;
    }();
    return (*defs)[static_cast<size_t>(FindModelByName(*defs, modelName))];
}

// A BEST SHOT file's leading bytes: SOI, the id at 30, a recognisable pattern elsewhere.
std::vector<uint8_t> SourceFile(std::string_view id, size_t length) {
    std::vector<uint8_t> v(length);
    // The i * 7 + 3 pattern makes each byte's origin recognisable. The id field at 30..38 is
    // blanked before the id is copied in.
    for (size_t i = 0; i < length; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
    v[0] = 0xFF;
    v[1] = lumeno::jpeg::marker::SOI;
    std::fill(v.begin() + 30, v.begin() + 39, uint8_t{' '});
    std::copy(id.begin(), id.end(), v.begin() + 30);
    return v;
}

// SOI + 18-byte JFIF segment, then a stream ending in EOI.
std::vector<uint8_t> NewEncoding(size_t streamLength) {
    std::vector<uint8_t> v = {0xFF, lumeno::jpeg::marker::SOI, 0xFF, 0xE0, 0, 16};
    v.resize(20, 0x4A);
    v.push_back(0xFF);
    v.push_back(lumeno::jpeg::marker::DQT);
    for (size_t i = 0; i < streamLength; ++i) v.push_back(static_cast<uint8_t>(0x90 + i % 50));
    v.push_back(0xFF);
    v.push_back(lumeno::jpeg::marker::EOI);
    return v;
}

TEST(MergeShots, KeepsTheSourceHeaderByteForByteAndAppendsTheNewStreamFromByte20) {
    const CameraDef& def = Catalogue("EX-P600");
    const auto source = SourceFile("EX-P600", 3000);  // header plus the old picture
    const auto jpeg = NewEncoding(321);
    const BestshotBuild merged = MergeShotBytes(source, jpeg, def);
    ASSERT_EQ(merged.error, BuildError::None);
    // The merged size is 434 + (20 + 2 + 321 + 2) - 20 = 759.
    ASSERT_EQ(merged.bytes.size(), 434 + jpeg.size() - 20);
    EXPECT_TRUE(std::equal(source.begin(), source.begin() + 434, merged.bytes.begin()));
    EXPECT_TRUE(std::equal(jpeg.begin() + 20, jpeg.end(), merged.bytes.begin() + 434));
    EXPECT_EQ(merged.bytes[434], 0xFF);
    EXPECT_EQ(merged.bytes[435], lumeno::jpeg::marker::DQT);
    EXPECT_EQ(merged.bytes.back(), lumeno::jpeg::marker::EOI) << "nothing follows the end-of-image marker";
}

// A source of exactly 434 bytes is accepted and 433 is too short. NUL padding in the id field is
// accepted, and ids compare case-sensitively. Without SOI, including an empty or one-byte file,
// the verdict is NotJpeg with an empty id.
TEST(MergeShots, AcceptsOnlyAJpegOfTheModelHoldingTheWholeHeader) {
    struct Case {
        const char* model;
        std::vector<uint8_t> bytes;
        SourceVerdict verdict;
        std::string id;
    };
    auto notJpeg = SourceFile("EX-P600", 434);
    notJpeg[1] = lumeno::jpeg::marker::EOI;
    auto nulPadded = SourceFile("EX-P600", 434);
    nulPadded[37] = nulPadded[38] = 0;
    const Case cases[] = {
        {"EX-P600", SourceFile("EX-P600", 434), SourceVerdict::Accepted, "EX-P600"},
        {"EX-P600", nulPadded, SourceVerdict::Accepted, "EX-P600"},
        {"EX-ZR1000", SourceFile("EX-ZR1000", 1206), SourceVerdict::Accepted, "EX-ZR1000"},
        {"EX-P600", SourceFile("EX-P700", 770), SourceVerdict::WrongModel, "EX-P700"},
        {"EX-P600", SourceFile("ex-p600", 434), SourceVerdict::WrongModel, "ex-p600"},
        {"EX-P600", SourceFile("EX-P600", 433), SourceVerdict::TooShort, ""},
        {"EX-P600", notJpeg, SourceVerdict::NotJpeg, ""},
        {"EX-P600", {}, SourceVerdict::NotJpeg, ""},
        {"EX-P600", {0xFF}, SourceVerdict::NotJpeg, ""},
    };
    for (const Case& c : cases) {
        const SourceCheck check = CheckTransferSource(c.bytes, Catalogue(c.model));
        EXPECT_EQ(check.verdict, c.verdict) << c.model << " " << c.bytes.size();
        EXPECT_EQ(check.id, c.id);
    }
    // No camera selected: no file fits.
    EXPECT_NE(CheckTransferSource(SourceFile("", 434), CameraDef{}).verdict, SourceVerdict::Accepted);
}

class MergeShotsFile : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        state.ProgramFolder = dir.path().toStdString();
    }
    std::string Path(const char* name) const { return state.ProgramPath(name); }
    QTemporaryDir dir;
    ProgramState state;
};

// A path that cannot be read gives Unreadable. The written work file must equal the in-memory
// merge byte for byte.
TEST_F(MergeShotsFile, WritesTempJpeAndReadsTheSourceFromDisk) {
    const CameraDef& def = Catalogue("EX-P600");
    const auto source = SourceFile("EX-P600", 2000);
    ASSERT_TRUE(WriteFileBytes(Path("UP600001.jpe"), source));
    ASSERT_TRUE(WriteFileBytes(Path(kWorkJpg), NewEncoding(50)));
    EXPECT_EQ(ReadTransferSource(Path("UP600001.jpe"), def).verdict, SourceVerdict::Accepted);
    EXPECT_EQ(ReadTransferSource(Path("missing.jpe"), def).verdict, SourceVerdict::Unreadable);

    ASSERT_EQ(WriteMergedShot(state, Path("UP600001.jpe"), def), BuildError::None);
    EXPECT_EQ(*ReadFileBytes(Path(kWorkJpe)), MergeShotBytes(source, NewEncoding(50), def).bytes);
}

// Each failure removes any existing work .jpe. A 100-byte source is shorter than the 434-byte
// header, and an absent source maps to TemplateMissing.
TEST_F(MergeShotsFile, AFailedMergeLeavesNoTempJpeBehind) {
    const CameraDef& def = Catalogue("EX-P600");
    ASSERT_TRUE(WriteFileBytes(Path(kWorkJpe), std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(WriteFileBytes(Path("src.jpe"), SourceFile("EX-P600", 600)));
    // No temp.jpg: the encoding failed.
    EXPECT_EQ(WriteMergedShot(state, Path("src.jpe"), def), BuildError::PictureMissing);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(kWorkJpe))));

    ASSERT_TRUE(WriteFileBytes(Path(kWorkJpg), NewEncoding(10)));
    ASSERT_TRUE(WriteFileBytes(Path("src.jpe"), SourceFile("EX-P600", 100)));  // cut short since it was chosen
    EXPECT_EQ(WriteMergedShot(state, Path("src.jpe"), def), BuildError::TemplateTooShort);
    EXPECT_EQ(WriteMergedShot(state, Path("gone.jpe"), def), BuildError::TemplateMissing);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(kWorkJpe))));
}

// Both message languages name the id, and an unknown language gives empty text. Merge failures
// quote the source path, or name temp.jpe when writing fails.
TEST(MergeShots, MessagesNameTheIdAndTheSource) {
    EXPECT_EQ(WrongModelMessage("de", "EX-Z3").text,
              "Die JPE Datei ist von falschem Kameratyp!\r\nDer Dateikopf deutet auf EX-Z3 hin.");
    EXPECT_EQ(WrongModelMessage("de", "EX-Z3").title, "Bitte die richtige Kamera auswählen!");
    EXPECT_EQ(WrongModelMessage("uk", "EX-Z3").text,
              "The JPE seems to be from a different model!\r\nThe file header indicates EX-Z3.");
    EXPECT_EQ(WrongModelMessage("uk", "EX-Z3").title, "Please choose the correct camera!");
    EXPECT_TRUE(WrongModelMessage("fr", "EX-Z3").text.empty());
    EXPECT_NE(MergeFailedMessage("uk", BuildError::TemplateMissing, CameraDef{}, "/a/b.jpe").text.find("\"/a/b.jpe\""),
              std::string::npos);
    EXPECT_NE(MergeFailedMessage("de", BuildError::CannotWrite, CameraDef{}, "x").text.find("temp.jpe"),
              std::string::npos);
}

}  // namespace
}  // namespace lumeno
