/*
 * Checks the scene presets that DefinePresets writes into a ProgramState, and the id-to-row table
 * that InitPresetParamMap fills. Each preset sits at index 1 to 6 and has German and English
 * names, a picture file, a German description, and up to kPresetPairs parameter id/value pairs.
 * The tests that read PresetParamMap call InitPresetParamMap first; the description and picture
 * tests need only DefinePresets. PresetPicturePath joins ProgramFolder, a presets folder named
 * after the language code, and the picture name, and gives an empty path for a code it does not
 * know.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/PresetDef.h"
#include "core/ProgramState.h"

namespace lumeno {
namespace {

// One expected pair of a preset: the parameter id, its value, and the row that PresetParamMap
// gives for the id.
struct Pair {
    int id, value, row;
};

TEST(Presets, SixScenesWithTheirPairsAndRows) {
    ProgramState state;
    InitPresetParamMap(state);
    DefinePresets(state);
    ASSERT_EQ(state.PresetCount, 6);
    const struct {
        const char* nameDe;
        const char* nameEn;
        const char* picture;
        std::vector<Pair> pairs;
    } expected[] = {
        {"Sport - Aktion", "Sports - action", "sports.lnp", {{19, 4, 17}}},
        {"Spritzendes Wasser", "Splashing water", "splash.lnp", {{19, 4, 17}, {22, 5, 20}}},
        {"Weich fließendes Wasser", "Soft flowing water", "softflow.lnp", {{12, 3, 11}, {9, 2, 8}, {19, 6, 17}}},
        {"Vexos virtual ISO 1600",
         "Vexos virtual ISO 1600",
         "vexo1600.lnp",
         {{7, 4, 6}, {8, 5, 7}, {12, 5, 11}, {13, 3, 12}, {14, 5, 13}, {19, 4, 17}}},
        {"Vexos virtual ISO 800",
         "Vexos virtual ISO 800",
         "vexo800.lnp",
         {{7, 4, 6}, {8, 4, 7}, {12, 5, 11}, {13, 3, 12}, {19, 4, 17}}},
        {"Party", "Party", "party1.lnp", {{10, 2, 9}, {8, 4, 7}, {9, 7, 8}}},
    };
    std::set<int> rowsUsed;
    // Presets are numbered from 1. Slot 0 and indices beyond 6 are checked to stay empty.
    for (int n = 1; n <= 6; ++n) {
        const PresetEntry& e = state.Presets[n];
        const auto& x = expected[n - 1];
        EXPECT_EQ(e.NameDe, x.nameDe);
        EXPECT_EQ(e.NameEn, x.nameEn);
        EXPECT_EQ(e.PictureFile, x.picture);
        // ParamCount is kept as text, for example "3" for the third preset.
        EXPECT_EQ(e.ParamCount, std::to_string(x.pairs.size()));
        EXPECT_FALSE(e.InfoDe.empty());
        std::set<int> rows;
        // Slots after a preset's own pairs must hold zeros. For example, preset 1 has one pair, so
        // slots 2 up to kPresetPairs hold id 0 and value 0.
        for (int i = 1; i <= kPresetPairs; ++i) {
            if (i <= static_cast<int>(x.pairs.size())) {
                const Pair& p = x.pairs[i - 1];
                EXPECT_EQ(e.ParamId[i], p.id) << n << "/" << i;
                EXPECT_EQ(e.ParamValue[i], p.value) << n << "/" << i;
                // For example, id 19 leads to row 17 and id 22 to row 20.
                EXPECT_EQ(state.PresetParamMap[e.ParamId[i]], p.row) << n << "/" << i;
                // std::set::insert returns false for a row already seen, so a preset that names
                // one row twice fails here.
                EXPECT_TRUE(rows.insert(p.row).second) << "preset " << n << " names a row twice";
                rowsUsed.insert(p.row);
            } else {
                EXPECT_EQ(e.ParamId[i], 0);
                EXPECT_EQ(e.ParamValue[i], 0);
            }
        }
        EXPECT_EQ(e.ParamId[0], 0);
    }
    // This is the union of rows over all six presets; each must appear and no other.
    EXPECT_EQ(rowsUsed, (std::set<int>{6, 7, 8, 9, 11, 12, 13, 17, 20}));
    for (int n : {0, 7, 100}) EXPECT_TRUE(state.Presets[n].NameDe.empty()) << n;
}

TEST(Presets, DescriptionsKeepTheirQuotationMarks) {
    ProgramState state;
    DefinePresets(state);
    // Quotation marks inside the description text must survive as literal characters.
    EXPECT_NE(state.Presets[2].InfoDe.find("Programmodus auf \"Action\" gesetzt"), std::string::npos);
    EXPECT_NE(state.Presets[3].InfoDe.find("(Programm-Modus auf \"Landschaft\")"), std::string::npos);
    EXPECT_TRUE(state.Presets[6].InfoDe.ends_with("Weissabgleich fest auf Glühlampe."));
}

TEST(Presets, ParameterMapLeadsIdsToRows) {
    ProgramState state;
    InitPresetParamMap(state);
    // Ids 1 to 16 map to id minus 1. Ids 17 and 18 both map to row 16, and from there each id maps
    // to id minus 2, up to 23 to row 21. Ids 0, 24 and 30 read as 0.
    for (int id = 1; id <= 16; ++id) EXPECT_EQ(state.PresetParamMap[id], id - 1) << id;
    const int tail[][2] = {{17, 16}, {18, 16}, {19, 17}, {20, 18}, {21, 19}, {22, 20}, {23, 21}};
    for (const auto& [id, row] : tail) EXPECT_EQ(state.PresetParamMap[id], row) << id;
    for (int id : {0, 24, 30}) EXPECT_EQ(state.PresetParamMap[id], 0) << id;
}

TEST(Presets, PictureLiesInTheLanguageFolder) {
    ProgramState state;
    state.ProgramFolder = "/opt/lumeno";
    DefinePresets(state);
    const struct {
        const char* language;
        const char* path;
    } cases[] = {{"uk", "/opt/lumeno/presets/uk/sports.lnp"},
                 {"de", "/opt/lumeno/presets/de/sports.lnp"},
                 {"unknown", ""},
                 {"UK", ""}};
    for (const auto& c : cases) {
        state.LanguageCode = c.language;
        EXPECT_EQ(PresetPicturePath(state, state.Presets[1]), c.path) << c.language;
    }
}

}  // namespace
}  // namespace lumeno
