/*
 * Checks how a camera's grip rows are written as an INI-style preset. `ProgramState` builds a
 * camera definition in a chosen language, `GripRows` holds the chosen list position of each row,
 * and `WritePresetFile` writes one key per visible row under a section named after the model.
 * Existing text files are extended, not replaced, while picture files and unwritable targets are
 * refused and left untouched. Every file goes to a fresh temporary folder per test.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/GripRows.h"
#include "scenes/PresetFile.h"
#include "scenes/SceneFiles.h"

namespace lumeno {
namespace {

// Returns "<missing>" when the file cannot be read, so a failed write shows up as a readable
// mismatch rather than an empty string.
std::string Text(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
}

class PresetFileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string Path(const char* name) { return dir.filePath(name).toStdString(); }
    // The language is set before the camera variables are built for model 1. The German and
    // English key names in the tests below follow from this.
    const CameraDef& P600(const char* lang) {
        state.LanguageCode = lang;
        state.SetCameraVariables(1);
        return state.Def(1);
    }
    QTemporaryDir dir;
    ProgramState state;
};

TEST_F(PresetFileTest, HoldsOneKeyPerVisibleRowWithTheSelectedLabel) {
    const CameraDef& def = P600("de");
    GripRows rows(def);
    // Choosing an exposure mode also moves the dependent shutter row, which is why the expected
    // text shows 1/60 without a separate choice.
    rows.ChooseRow(3, 2);  // Zeit: the shutter speed goes to 1/60
    rows.ChooseRow(8, 6);  // Glühbirne
    ASSERT_EQ(WritePresetFile(Path("p.ini"), def, rows.Positions()), PresetWrite::Written);
    const std::string text = Text(Path("p.ini"));
    // The file holds 21 keys, rows 0 to 20, each line ending in CR LF, with the label shown for
    // the row's current position as its value.
    EXPECT_EQ(text,
              "[Ex P600]\r\nFokus=Auto\r\nFokusregion=Punkt\r\nBelichtungsmessung=Matrix\r\n"
              "Belichtungsmodus=Zeit\r\nBlende=Auto\r\nVerschlußzeit=1/60 Sek.\r\nBelichtungskorrektur=+-0.0\r\n"
              "ISO Empfindlichkeit=Auto\r\nWeissabgleich=Glühbirne\r\nBlitzmodus=Auto\r\n"
              "Blitzintensität=Normal\r\nSchärfe=Normal\r\nKontrast=Normal\r\nSättigung=Normal\r\n"
              "Focus Bereich=Mitte\r\nMotivrahmen=Ohne\r\nMaske=Keine\r\nProgramm Modus=Auto\r\n"
              "Aufnahmemodus=Standard\r\nFilter=Ohne\r\nFarbverstärkung=Ohne\r\n");
}

TEST_F(PresetFileTest, EnglishKeysAndTheLabelBehindAGapInTheChoices) {
    const CameraDef& p600 = P600("uk");
    ASSERT_EQ(WritePresetFile(Path("p.ini"), p600, GripRows(p600).Positions()), PresetWrite::Written);
    // In English the exposure-correction row is keyed "EV Shift" and still shows its default.
    EXPECT_NE(Text(Path("p.ini")).find("\r\nEV Shift=+-0.0\r\n"), std::string::npos);

    state.SetCameraVariables(7);  // QV-R41: white balance labels at choices 1..6 and 9
    const CameraDef& r41 = state.Def(7);
    GripRows rows(r41);
    // List position 6 on this model's white-balance row is the seventh label. Its choices run 1–6
    // and then 9, so position 6 maps to choice 9, whose label is "Manual".
    rows.ChooseRow(8, 6);
    ASSERT_EQ(WritePresetFile(Path("r41.ini"), r41, rows.Positions()), PresetWrite::Written);
    EXPECT_NE(Text(Path("r41.ini")).find("\r\n" + r41.ParamName[8] + "=Manual\r\n"), std::string::npos)
        << Text(Path("r41.ini"));
}

TEST_F(PresetFileTest, AnExistingTextFileKeepsItsOtherContent) {
    const CameraDef& def = P600("de");
    ASSERT_TRUE(
        WriteFileBytes(Path("p.ini"), std::vector<uint8_t>{'[', 'x', ']', '\r', '\n', 'k', '=', '1', '\r', '\n'}));
    ASSERT_EQ(WritePresetFile(Path("p.ini"), def, GripRows(def).Positions()), PresetWrite::Written);
    const std::string text = Text(Path("p.ini"));
    // The old content must still start the file, with the preset section added after it.
    EXPECT_EQ(text.rfind("[x]\r\nk=1\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("[Ex P600]\r\nFokus=Auto"), std::string::npos);
}

TEST_F(PresetFileTest, PicturesAndUnwritableTargetsAreRefusedAndLeftAlone) {
    const CameraDef& def = P600("de");
    // A JPEG/JFIF start of file: this file must be recognised as a picture, not as text.
    const std::vector<uint8_t> jpeg = {0xFF, lumeno::jpeg::marker::SOI, 0xFF, 0xE0, 'J', 'F', 'I', 'F'};
    ASSERT_TRUE(WriteFileBytes(Path("UP600xxx"), jpeg));
    EXPECT_EQ(WritePresetFile(Path("UP600xxx"), def, GripRows(def).Positions()), PresetWrite::NotATextFile);
    // A refused write leaves the picture byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(Path("UP600xxx")), jpeg);

    // A folder as target cannot be written.
    EXPECT_EQ(WritePresetFile(dir.path().toStdString(), def, GripRows(def).Positions()), PresetWrite::WriteFailed);
    QDir(dir.path()).mkdir("ro");
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner);
    const std::string readOnly = dir.filePath("ro/p.ini").toStdString();
    // The probe write only succeeds when permissions are not enforced (e.g. running as root); in
    // that case the read-only check cannot be made.
    if (!WriteFileBytes(readOnly, jpeg)) {  // skipped when running with rights that ignore permissions
        EXPECT_EQ(WritePresetFile(readOnly, def, GripRows(def).Positions()), PresetWrite::WriteFailed);
    }
    // Write permission is restored so the temporary folder can be removed.
    QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

}  // namespace
}  // namespace lumeno
