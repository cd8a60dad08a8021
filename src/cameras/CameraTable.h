// A camera parameter table as data, and the one routine that writes it into a
// CameraDef in the current language.
//
// What differs by language is expressed in the data itself:
//  - a text that is nullptr is not written in that language (row names, labels, hints);
//  - a choice whose bytes differ between the languages is two entries with the same j,
//    one with only a German label and one with only an English label;
//  - a row whose numbers differ between the languages, or that only one language
//    writes, carries `only = Lang::De` or `Lang::Uk` (and may appear once per language).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/CameraDef.h"

namespace lumeno {

enum class Lang : uint8_t { Both, De, Uk };

// Value bytes of one choice, in file order (1 to 3 bytes).
struct Val {
    uint8_t n = 0;
    std::array<uint8_t, 3> b{};
    constexpr Val() = default;
    constexpr Val(int b1) : n(1), b{static_cast<uint8_t>(b1), 0, 0} {}
    constexpr Val(int b1, int b2) : n(2), b{static_cast<uint8_t>(b1), static_cast<uint8_t>(b2), 0} {}
    constexpr Val(int b1, int b2, int b3)
        : n(3), b{static_cast<uint8_t>(b1), static_cast<uint8_t>(b2), static_cast<uint8_t>(b3)} {}
};

struct Choice {
    int16_t j;          // choice number, from 1; gaps allowed
    const char* de;     // German label, nullptr: not written by the German branch
    const char* uk;     // English label, nullptr: not written by the English branch
    Val bytes;          // value bytes, written as given
    int16_t link = 0;   // linked byte value (rows with a linked byte only)
};

using ChoiceList = std::span<const Choice>;

inline constexpr int16_t kNoOffset = -1;  // row writes its name only
inline constexpr int16_t kNoLink = -1;

struct Row {
    int16_t p;
    const char* de;                 // German name ("" hides the row), nullptr: not written
    const char* uk;                 // English name ("" hides the row), nullptr: not written
    int16_t offset = kNoOffset;     // relative to the table's base; kNoOffset: name only
    int16_t bytes = 0;              // ParamBytes
    ChoiceList choices = {};
    const char* hintDe = nullptr;
    const char* hintUk = nullptr;
    int16_t linkOffset = kNoLink;   // absolute file offset of linked byte 1, if any
    Lang only = Lang::Both;         // which language branch writes this row
};

struct CameraTable {
    std::span<const Row> rows;
    int16_t base = 0;  // added to every row offset (not to linked-byte offsets)
};

// Writes `table` into `def` for `languageCode`: the German branch for "de", the
// English branch for "uk", nothing for any other value. Never clears anything:
// only the entries the branch sets are overwritten.
void WriteCameraTable(CameraDef& def, std::string_view languageCode, const CameraTable& table);

// Writes one row (as the table writer does) for an explicit branch.
void WriteCameraRow(CameraDef& def, Lang branch, const Row& row, int16_t base);

}  // namespace lumeno
