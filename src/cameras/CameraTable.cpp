/*
 * Copies one camera parameter table into a CameraDef for one language. WriteCameraTable maps the
 * language code to a branch and hands each row to WriteCameraRow, which fills slot p of the
 * record. A field is written only when the row has a value for it, so anything the row leaves
 * unset keeps what the record held before.
 */
#include "cameras/CameraTable.h"

#include <cassert>

namespace lumeno {

namespace {
const char* Pick(Lang branch, const char* de, const char* uk) { return branch == Lang::De ? de : uk; }
}  // namespace

void WriteCameraRow(CameraDef& def, Lang branch, const Row& row, int16_t base) {
    assert(branch == Lang::De || branch == Lang::Uk);
    // Rows marked for the other language are skipped entirely.
    if (row.only != Lang::Both && row.only != branch) return;
    const int p = row.p;
    assert(p >= 0 && p < kParamRows);

    if (const char* name = Pick(branch, row.de, row.uk)) def.ParamName[p] = name;
    if (row.offset != kNoOffset) {
        // Offsets are relative to the table's base: base 100 and offset 6 give 106.
        def.ParamOffset[p] = static_cast<int16_t>(base + row.offset);
        def.ParamBytes[p] = row.bytes;
    }
    if (row.linkOffset != kNoLink) {
        def.LinkCount[p] = 1;
        def.LinkOffset[p][1] = row.linkOffset;
    }
    for (const Choice& c : row.choices) {
        const char* label = Pick(branch, c.de, c.uk);
        if (!label) continue;
        assert(c.j >= 1 && c.j <= kMaxChoice);
        def.ChoiceLabel[p][c.j] = label;
        for (int l = 1; l <= c.bytes.n; ++l) def.ChoiceByte[p][c.j][l] = c.bytes.b[l - 1];
        if (row.linkOffset != kNoLink) def.LinkValue[p][c.j][1] = c.link;
    }
    if (const char* hint = Pick(branch, row.hintDe, row.hintUk)) def.ParamHint[p] = hint;
}

void WriteCameraTable(CameraDef& def, std::string_view languageCode, const CameraTable& table) {
    Lang branch;
    if (languageCode == "de")
        branch = Lang::De;
    else if (languageCode == "uk")
        branch = Lang::Uk;
    else
        return;
    for (const Row& row : table.rows) WriteCameraRow(def, branch, row, table.base);
}

}  // namespace lumeno
