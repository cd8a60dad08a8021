/*
 * Copies the six preset scenes from a constant table into entries 1..6 of the program state's
 * Presets and sets PresetCount, while InitPresetParamMap fills the separate map from a preset's
 * parameter ids to the scene editor's rows. Each preset keeps its pairs of parameter id and
 * 1-based list position in 1-based arrays, with the pair count stored as decimal text.
 */
#include "core/PresetDef.h"

#include <initializer_list>
#include <utility>

#include "core/Language.h"
#include "core/ProgramState.h"

namespace lumeno {

namespace {

// The strings are literals with static storage; no preset here has more than six pairs, within the
// ten pair slots of PresetEntry.
struct PresetData {
    const char* nameDe;
    const char* nameEn;
    const char* infoDe;
    const char* pictureFile;
    std::initializer_list<std::pair<int16_t, int16_t>> pairs;  // parameter id -> list position
};

const PresetData kPresets[] = {
    {"Sport - Aktion",
     "Sports - action",
     "BESTSHOT für Sportfotografie. Aktion-Modus sorgt für kurze Verschlusszeiten. Dieser BESTSHOT wird von "
     "Casio in einigen Kameras integriert, fehlt jedoch in einigen anderen Modellen.",
     "sports.lnp",
     {{19, 4}}},
    {"Spritzendes Wasser",
     "Splashing water",
     "Programmodus auf \"Action\" gesetzt um kurze Verschlusszeiten zu garantieren, betonung der Blautöne. "
     "Dieser BESTSHOT wird von Casio in einigen Kameras integriert, fehlt jedoch in einigen anderen Modellen.",
     "splash.lnp",
     {{19, 4}, {22, 5}}},
    {"Weich fließendes Wasser",
     "Soft flowing water",
     "BESTSHOT Datei mit langer Verschlusszeit (Programm-Modus auf \"Landschaft\"). Zusätzlich wird die Schärfe "
     "reduziert (-2) und der Weißabgleich auf \"Tageslicht\" gesetzt. Dieser BESTSHOT wird von Casio in einigen "
     "Kameras integriert, fehlt jedoch in einigen anderen Modellen.",
     "softflow.lnp",
     {{12, 3}, {9, 2}, {19, 6}}},
    {"Vexos virtual ISO 1600",
     "Vexos virtual ISO 1600",
     "Ermöglicht Aufnahmen mit einer Empfindlichkeit die ISO 1600 entspricht. Die Bilder müssen bei Verwendung "
     "dieses BESTSHOT am PC nachbearbeitet werden!",
     "vexo1600.lnp",
     {{7, 4}, {8, 5}, {12, 5}, {13, 3}, {14, 5}, {19, 4}}},
    {"Vexos virtual ISO 800",
     "Vexos virtual ISO 800",
     "Ermöglicht Aufnahmen mit einer Empfindlichkeit die ISO 800 entspricht. Die Bilder müssen bei Verwendung "
     "dieses BESTSHOT am PC nachbearbeitet werden!",
     "vexo800.lnp",
     {{7, 4}, {8, 4}, {12, 5}, {13, 3}, {19, 4}}},
    {"Party",
     "Party",
     "BESTSHOT für den Einsatz auf Partys. Blitz aus, da er die Stimmung wegblitzt und ISO 200 um eine möglichst "
     "kurze Verschlusszeit zu erreichen. Weissabgleich fest auf Glühlampe.",
     "party1.lnp",
     {{10, 2}, {8, 4}, {9, 7}}},
};

}  // namespace

void InitPresetParamMap(ProgramState& state) {
    // Ids 1..16 are rows 0..15; 17 and 18 share row 16; 19..23 are rows 17..21.
    for (int id = 1; id <= 16; ++id) state.PresetParamMap[id] = static_cast<int16_t>(id - 1);
    // Because 17 and 18 share row 16, ids from 19 on sit two below their number: 19 gives row 17
    // and 23 gives row 21.
    for (int id = 17; id <= 23; ++id) state.PresetParamMap[id] = static_cast<int16_t>(id == 17 ? 16 : id - 2);
}

void DefinePresets(ProgramState& state) {
    state.PresetCount = static_cast<int16_t>(std::size(kPresets));
    int n = 1;
    for (const PresetData& data : kPresets) {
        // Slot 0 stays the "no preset" entry, so the table's first preset goes to slot 1.
        PresetEntry& e = state.Presets[n++];
        // Resetting clears pairs from an earlier call that lie beyond this preset's count.
        e = PresetEntry{};
        e.NameDe = data.nameDe;
        e.NameEn = data.nameEn;
        e.InfoDe = data.infoDe;
        e.PictureFile = data.pictureFile;
        // Example: "Splashing water" has two pairs, so ParamCount is "2", ParamId[1..2] are 19 and
        // 22, and ParamValue[1..2] are 4 and 5.
        e.ParamCount = std::to_string(data.pairs.size());
        int i = 1;
        for (const auto& [id, value] : data.pairs) {
            e.ParamId[i] = id;
            e.ParamValue[i] = value;
            ++i;
        }
    }
}

std::string PresetPicturePath(const ProgramState& state, const PresetEntry& entry) {
    if (!IsKnownLanguage(state.LanguageCode)) return {};
    // For "de" and party1.lnp this gives presets/de/party1.lnp in the program folder; a language
    // IsKnownLanguage rejects gets an empty path instead.
    return state.ProgramPath("presets/" + state.LanguageCode + "/" + entry.PictureFile);
}

}  // namespace lumeno
