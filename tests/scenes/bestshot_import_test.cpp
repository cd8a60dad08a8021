/*
 * Tests importing the parameters stored in a BEST SHOT header. MatchBestshotParameters reads each
 * visible row's bytes using the file's model and maps them to list positions of the current model.
 * It returns the picks in row order, together with "Name = Label" entries for values the current
 * model cannot show. MatchRowChoice selects one row's choice, letting a linked byte decide between
 * choices that share value bytes. Files come from BuildBestshotBytes, so every test is a round
 * trip from builder to import.
 */
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "scenes/BestshotFile.h"
#include "scenes/BestshotImport.h"
#include "scenes/GripRows.h"
#include "scenes/RowValues.h"
#include "scenes/SceneTestDefs.h"
#include "scenes/SceneTexts.h"

namespace lumeno {
namespace {

using namespace testdefs;

// The 24-byte picture ends in FF EOI, so after its 20-byte prefix 4 stream bytes remain. The
// template is HeaderLength bytes of 0xEE.
std::vector<uint8_t> Header(const CameraDef& def, const RowPositions& rows) {
    std::vector<uint8_t> jpeg(24, 0);
    jpeg[22] = 0xFF;
    jpeg[23] = lumeno::jpeg::marker::EOI;
    return BuildBestshotBytes(std::vector<uint8_t>(static_cast<size_t>(def.HeaderLength), 0xEE), jpeg, def, rows).bytes;
}

// Returns the list position imported for the row, or -1 when the row got no pick.
int PickFor(const ImportMatch& m, int row) {
    for (const ImportPick& pick : m.picks)
        if (pick.row == row) return pick.position;
    return -1;
}

TEST(BestshotImport, AFileOfTheSameModelComesBackAsItWasSavedAndListsNothing) {
    auto def = ModelT1();
    RowPositions rows = NoPositions();
    // Each pair is {row, list position}.
    const std::pair<int, int> chosen[] = {{0, 1}, {5, 1}, {6, 2}, {7, 3}, {8, 6}, {9, 3}, {11, 1}, {12, 1}, {13, 0}};
    for (auto [p, k] : chosen) rows[p] = k;
    const ImportMatch m = MatchBestshotParameters(Header(*def, rows), *def, *def);
    EXPECT_TRUE(m.notImported.empty());
    EXPECT_EQ(PickFor(m, 8), 6) << "the gap in the white balance choices maps back to the 7th item";
    EXPECT_EQ(PickFor(m, 9), 3) << "Soft Flash survives a load and save";
    EXPECT_EQ(PickFor(m, 10), -1) << "hidden rows are not imported";
    // Picks come back sorted by row.
    for (size_t i = 1; i < m.picks.size(); ++i) EXPECT_LT(m.picks[i - 1].row, m.picks[i].row);
}

// Offset 48 holds 2 for both "Ein" and "Soft Flash", and only the linked byte at 60 tells them
// apart. When that byte is unknown or lies past the file's end, the value byte alone gives "Ein".
TEST(BestshotImport, LinkedBytePreferredThenValueBytesAlone) {
    auto def = ModelT1();
    std::vector<uint8_t> file = Header(*def, NoPositions());
    file[48] = 2;
    file[60] = 1;
    EXPECT_EQ(def->ChoiceLabel[9][MatchRowChoice(file, *def, 9)], "Soft Flash");
    file[60] = 0;
    EXPECT_EQ(def->ChoiceLabel[9][MatchRowChoice(file, *def, 9)], "Ein");
    file[60] = 7;  // a linked byte no choice has: the value byte decides
    EXPECT_EQ(def->ChoiceLabel[9][MatchRowChoice(file, *def, 9)], "Ein");
    file.resize(55);  // the linked byte lies beyond the file's end
    EXPECT_EQ(def->ChoiceLabel[9][MatchRowChoice(file, *def, 9)], "Ein");
}

// Byte 7 at offset 53 matches more than one choice of row 13, and the test expects choice 1, the
// lower one. An unknown focus byte gives no pick and is not listed either.
TEST(BestshotImport, EqualValueBytesImportAsTheLowerChoiceAndUnknownBytesAreIgnored) {
    auto def = ModelT1();
    std::vector<uint8_t> file = Header(*def, NoPositions());
    file[53] = 7;
    EXPECT_EQ(MatchRowChoice(file, *def, 13), 1);
    file[40] = 0x77;  // no focus choice has this byte
    const ImportMatch m = MatchBestshotParameters(file, *def, *def);
    EXPECT_EQ(PickFor(m, 0), -1);
    EXPECT_TRUE(m.notImported.empty());
}

struct IsoCase {
    const char* fileLabel;
    const char* selected;  // nullptr: listed as not imported
};

// Moves ISO values from T2's table to T1's. 80 has no exact label in T1 and maps to its
// equivalent, 50. Labels that exist in both tables match exactly, and 1600 has no counterpart, so
// it is listed.
TEST(BestshotImport, IsoValuesMapToTheirEquivalentsBothWaysAndExactLabelsWin) {
    auto from = ModelT2();  // ISO: Auto 80 100 160 1600
    auto to = ModelT1();    // ISO: Auto 50 100 160 400
    const IsoCase cases[] = {{"80", "50"}, {"100", "100"}, {"160", "160"}, {"1600", nullptr}};
    for (const IsoCase& c : cases) {
        // Finds the choice number of the label in T2's ISO row, or 0 when the label is absent.
        const int j = [&] {
            for (int j = 1; j <= kMaxChoice; ++j)
                if (from->ChoiceLabel[7][j] == c.fileLabel) return j;
            return 0;
        }();
        ASSERT_NE(j, 0);
        // T2 stores ISO at offset 101. ChoiceByte's byte index starts at 1.
        std::vector<uint8_t> file(120, 0xEE);
        file[101] = from->ChoiceByte[7][j][1];
        const ImportMatch m = MatchBestshotParameters(file, *from, *to);
        const int k = PickFor(m, 7);
        if (c.selected) {
            ASSERT_GE(k, 0) << c.fileLabel;
            // For this row, list position k shows choice k + 1.
            EXPECT_EQ(to->ChoiceLabel[7][k + 1], c.selected) << c.fileLabel;
        } else {
            EXPECT_EQ(k, -1);
            EXPECT_NE(std::find(m.notImported.begin(), m.notImported.end(), std::string("ISO = ") + c.fileLabel),
                      m.notImported.end());
        }
    }
    // FindImportPosition also maps the other way: T1's "50" lands on position 1 of T2's list, and
    // "400" has no match.
    EXPECT_EQ(FindImportPosition(*from, 7, "50"), 1) << "and the other way round";
    EXPECT_EQ(FindImportPosition(*from, 7, "400"), -1);
}

TEST(BestshotImport, ValuesTheCurrentModelCannotShowAreListedTogether) {
    auto from = ModelT2();
    auto to = ModelT1();
    // The file ends at 110 bytes, so row 14, which starts at offset 110, is absent.
    std::vector<uint8_t> file(110, 0);  // ends before row 14
    file[100] = 5;                      // Unendlich: T1's focus list lacks it
    file[101] = 9;                      // ISO 1600
    file[102] = 1;                      // Sepia: T1 hides row 10
    const ImportMatch m = MatchBestshotParameters(file, *from, *to);
    EXPECT_EQ(m.notImported, (std::vector<std::string>{"Fokus = Unendlich", "ISO = 1600", "Farbe = Sepia"}));
    EXPECT_EQ(PickFor(m, 14), -1);

    // NotImportedMessage puts each entry on its own CRLF-terminated line below a fixed preamble.
    const SceneMessage uk = NotImportedMessage("uk", m.notImported);
    EXPECT_EQ(uk.title, "Some parameters could not be imported!");
    EXPECT_EQ(uk.text,
              "The following parametes could not be imported,\r\nbecause they are not supported by your camera:\r\n\r\n"
              "Fokus = Unendlich\r\nISO = 1600\r\nFarbe = Sepia\r\n");
}

// Row 14 is read from offset 110. Each shorter length cuts it off, and the row then yields neither
// a pick nor a listed entry.
TEST(BestshotImport, RowsBeyondTheEndOfATruncatedFileAreNeitherImportedNorListed) {
    auto from = ModelT2();
    auto to = ModelT2();
    std::vector<uint8_t> file(120, 0);
    file[110] = 1;
    EXPECT_EQ(PickFor(MatchBestshotParameters(file, *from, *to), 14), 1);
    for (size_t length : {size_t{110}, size_t{101}, size_t{39}, size_t{0}}) {
        file.resize(length);
        const ImportMatch m = MatchBestshotParameters(file, *from, *to);
        EXPECT_EQ(PickFor(m, 14), -1) << length;
        EXPECT_TRUE(m.notImported.empty()) << length;
    }
}

// True when the offset lies inside the byte range [ParamOffset, ParamOffset + ParamBytes) of any
// named row.
bool WrittenByARow(const CameraDef& def, int offset) {
    for (int q = 0; q < kParamRows; ++q)
        if (!def.ParamName[q].empty() && offset >= def.ParamOffset[q] &&
            offset < def.ParamOffset[q] + def.ParamBytes[q])
            return true;
    return false;
}

// Every model, both languages, every choice of every row: what the builder writes the
// import reads back as a choice with the same bytes, and a file of the model itself
// never lists a row as not imported.
TEST(BestshotImport, EveryModelsFilesComeBackFromTheirOwnTable) {
    int linkedChecks = 0;
    for (const char* lang : {"de", "uk"}) {
        ProgramState state;
        state.LanguageCode = lang;
        for (int16_t code = 1; code <= kCameraCount; ++code) {
            state.SetCameraVariables(code);
            const CameraDef& def = state.Def(code);
            const RowPositions defaults = GripRows(def).Positions();
            for (int p = 0; p < kParamRows; ++p) {
                if (def.ParamName[p].empty()) continue;
                // ChoiceAtPosition returns 0 past the end of the row's list, which ends the loop.
                for (int k = 0; ChoiceAtPosition(def, p, k) != 0; ++k) {
                    // All other rows stay at their GripRows defaults, so each file differs from
                    // the defaults in one row only.
                    RowPositions rows = defaults;
                    rows[p] = k;
                    const std::vector<uint8_t> file = Header(def, rows);
                    const ImportMatch m = MatchBestshotParameters(file, def, def);
                    ASSERT_TRUE(m.notImported.empty()) << def.ModelName << " " << lang << " row " << p;
                    // Bytes are compared instead of choice numbers, because choices with equal
                    // bytes import as the lower one.
                    const int picked = ChoiceAtPosition(def, p, PickFor(m, p));
                    ASSERT_NE(picked, 0) << def.ModelName << " " << lang << " row " << p << " item " << k;
                    for (int l = 1; l <= def.ParamBytes[p]; ++l)
                        ASSERT_EQ(def.ChoiceByte[p][picked][l], file[static_cast<size_t>(def.ParamOffset[p] + l - 1)])
                            << def.ModelName << " " << lang << " row " << p << " item " << k;
                    for (int i = 1; i <= def.LinkCount[p]; ++i) {
                        // A linked offset inside some row's byte range can be overwritten by that
                        // row, so it is not checked.
                        if (WrittenByARow(def, def.LinkOffset[p][i])) continue;  // the later write stands
                        ++linkedChecks;
                        ASSERT_EQ(def.LinkValue[p][picked][i], file[static_cast<size_t>(def.LinkOffset[p][i])])
                            << def.ModelName << " " << lang << " row " << p << " item " << k << ": linked byte";
                    }
                }
            }
        }
    }
    EXPECT_GT(linkedChecks, 0) << "some tables have flash choices told apart by a linked byte";
}

}  // namespace
}  // namespace lumeno
