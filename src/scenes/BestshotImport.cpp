/*
 * Decodes a BEST SHOT file's settings with the table of the file's own model and maps each decoded
 * label onto a list position of the current model. MatchBestshotParameters walks the rows in
 * ascending order. For each row, MatchRowChoice finds the choice index j whose value bytes (and
 * linked bytes, where the row has any) match. FindImportPosition then finds the current list
 * position that shows that label, falling back to an ISO equivalent. Rows with no matching choice
 * are skipped without a trace, while labels with no place in the current list go to notImported.
 */
#include "scenes/BestshotImport.h"

#include <array>
#include <string_view>
#include <utility>

#include "scenes/RowValues.h"

namespace lumeno {

namespace {

// ISO steps that different models label differently but mean the same setting.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kIsoEquivalents{{
    {"80", "50"},
    {"50", "80"},
    {"160", "100"},
    {"100", "160"},
    {"320", "200"},
    {"200", "320"},
    {"640", "400"},
    {"400", "640"},
    {"1200", "800"},
    {"800", "1200"},
}};

// Each pair is stored both ways, so a file label "80" matches an item "50" and "50" matches "80";
// a label absent from the table never matches.
bool IsIsoEquivalent(std::string_view fileLabel, std::string_view item) {
    for (const auto& [label, equivalent] : kIsoEquivalents)
        if (label == fileLabel && equivalent == item) return true;
    return false;
}

// Compares value bytes l = 1..ParamBytes (capped at kMaxValueByte) at ParamOffset with
// ChoiceByte[p][j][l], which is indexed from 1; the caller has already checked these bytes lie
// inside the file, and a row with ParamBytes 0 matches every choice.
bool ValueMatches(std::span<const uint8_t> file, const CameraDef& def, int p, int j) {
    for (int l = 1; l <= def.ParamBytes[p] && l <= kMaxValueByte; ++l)
        if (file[static_cast<size_t>(def.ParamOffset[p] + l - 1)] != def.ChoiceByte[p][j][l]) return false;
    return true;
}

// Every linked byte i (1-based, up to LinkCount capped at kMaxLink) must equal the choice's
// LinkValue cut to one byte; a link offset outside the file fails this choice, not the whole row.
bool LinksMatch(std::span<const uint8_t> file, const CameraDef& def, int p, int j) {
    for (int i = 1; i <= def.LinkCount[p] && i <= kMaxLink; ++i) {
        const int offset = def.LinkOffset[p][i];
        if (offset < 0 || static_cast<size_t>(offset) >= file.size()) return false;
        if (file[static_cast<size_t>(offset)] != static_cast<uint8_t>(def.LinkValue[p][j][i])) return false;
    }
    return true;
}

}  // namespace

// Pass 0 runs only for linked rows and needs value and link bytes to match; if no choice passes,
// pass 1 takes the first labelled choice whose value bytes alone match. Choices start at j 1, so 0
// can mean no match.
int MatchRowChoice(std::span<const uint8_t> file, const CameraDef& source, int p) {
    if (p < 0 || p >= kParamRows) return 0;
    const long offset = source.ParamOffset[p];
    const long bytes = std::min<long>(source.ParamBytes[p], kMaxValueByte);
    // Example: offset 100 with 2 value bytes needs at least 102 bytes of file; a shorter file or a
    // negative offset gives 0 before any byte is read.
    if (offset < 0 || offset + bytes > static_cast<long>(file.size())) return 0;
    const bool linked = source.LinkCount[p] > 0;
    for (int pass = linked ? 0 : 1; pass < 2; ++pass) {
        for (int j = 1; j <= kMaxChoice; ++j) {
            if (source.ChoiceLabel[p][j].empty() || !ValueMatches(file, source, p, j)) continue;
            if (pass == 0 && !LinksMatch(file, source, p, j)) continue;
            return j;
        }
    }
    return 0;
}

// k counts only labelled items, matching the positions GripRows builds from blank-skipping lists.
// An exact label returns at once; otherwise the first ISO-equivalent position is kept, so an exact
// label later in the list still wins over an earlier equivalent.
int FindImportPosition(const CameraDef& current, int p, const std::string& label) {
    int equivalent = -1;
    int k = 0;
    for (int j = 0; j <= kMaxChoice; ++j) {
        const std::string& item = current.ChoiceLabel[p][j];
        if (item.empty()) continue;
        if (item == label) return k;
        if (equivalent < 0 && IsIsoEquivalent(label, item)) equivalent = k;
        ++k;
    }
    return equivalent;
}

ImportMatch MatchBestshotParameters(std::span<const uint8_t> file, const CameraDef& source, const CameraDef& current) {
    ImportMatch match;
    for (int p = 0; p < kParamRows; ++p) {
        if (source.ParamName[p].empty()) continue;
        const int j = MatchRowChoice(file, source, p);
        if (!j) continue;
        const std::string& label = source.ChoiceLabel[p][j];
        // A row the current model does not name gets -1 and lands in notImported even if the label
        // exists in its list.
        const int position = current.ParamName[p].empty() ? -1 : FindImportPosition(current, p, label);
        if (position >= 0)
            match.picks.push_back({p, position});
        else
            match.notImported.push_back(source.ParamName[p] + " = " + label);
    }
    return match;
}

}  // namespace lumeno
