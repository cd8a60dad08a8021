// The six preset scenes the scene editor offers, and the map from a preset's
// parameter ids to the editor's parameter rows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lumeno {

struct ProgramState;

inline constexpr int kPresetSlots = 100;    // entries 0..100; 0 is "no preset"
inline constexpr int kPresetPairs = 10;     // pairs 1..10; index 0 unused
inline constexpr int kPresetParamIds = 30;  // ids 0..30

struct PresetEntry {
    std::string NameDe;
    std::string NameEn;
    std::string InfoDe;       // shown whatever the language
    std::string PictureFile;  // in presets/<LanguageCode>/ of the program folder
    std::string ParamCount;   // decimal digits, "1" to "6"
    std::array<int16_t, kPresetPairs + 1> ParamId{};
    std::array<int16_t, kPresetPairs + 1> ParamValue{};  // 1-based position in the row's list
};

using PresetTable = std::array<PresetEntry, kPresetSlots + 1>;
using PresetParamMapTable = std::array<int16_t, kPresetParamIds + 1>;

// Writes entries 1..23 of the state's PresetParamMap.
void InitPresetParamMap(ProgramState& state);
// Sets PresetCount to 6 and fills Presets 1..6.
void DefinePresets(ProgramState& state);

// Path of a preset's picture in the current language, presets/<lang>/<file> in the
// program folder; empty for a language other than "de" and "uk".
std::string PresetPicturePath(const ProgramState& state, const PresetEntry& entry);

}  // namespace lumeno
