// Taking a BEST SHOT file's settings over into the current model's rows: each row's
// bytes are decoded with the table of the file's own model and the choice's label is
// looked up in the current model's list (or its ISO equivalent).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/CameraDef.h"

namespace lumeno {

struct ImportPick {
    int row;
    int position;  // list position in the current model's row
};

struct ImportMatch {
    std::vector<ImportPick> picks;         // ascending rows, to be selected in this order
    std::vector<std::string> notImported;  // "name = label" of values the current model cannot show
};

// The choice of `source`'s row p that `file` carries, or 0 when none matches or the
// row's bytes lie beyond the file's end. A row with a linked byte prefers the choice
// whose linked byte matches too, so choices that differ only there survive.
int MatchRowChoice(std::span<const uint8_t> file, const CameraDef& source, int p);

// The current list position that shows `label`: the exact label anywhere in the
// list first, then its ISO equivalent; -1 when neither is there.
int FindImportPosition(const CameraDef& current, int p, const std::string& label);

// Every row that `source` names, decoded from `file` and placed in `current`'s lists.
// A value for a row the current model hides is listed as not imported.
ImportMatch MatchBestshotParameters(std::span<const uint8_t> file, const CameraDef& source, const CameraDef& current);

}  // namespace lumeno
