/*
 * Maps list positions to choice indices and writes a choice's bytes into a file image, ignoring
 * bad rows, choices or offsets.
 */
#include "scenes/RowValues.h"

namespace lumeno {

int ChoiceAtPosition(const CameraDef& def, int p, int k) {
    if (p < 0 || p >= kParamRows || k < 0) return 0;
    for (int j = 0; j <= kMaxChoice; ++j) {
        if (def.ChoiceLabel[p][j].empty()) continue;
        // The post-decrement counts down past each labelled choice; with labels only at j=1 and
        // j=3, k=1 skips j=1 and returns 3.
        if (k-- == 0) return j;
    }
    return 0;
}

void WriteRowValue(std::span<uint8_t> file, const CameraDef& def, int p, int j) {
    if (p < 0 || p >= kParamRows || j < 0 || j > kMaxChoice) return;
    const auto put = [&](long offset, int value) {
        if (offset >= 0 && static_cast<size_t>(offset) < file.size()) file[offset] = static_cast<uint8_t>(value);
    };
    for (int l = 1; l <= def.ParamBytes[p] && l <= kMaxValueByte; ++l)
        put(static_cast<long>(def.ParamOffset[p]) + l - 1, def.ChoiceByte[p][j][l]);
    for (int i = 1; i <= def.LinkCount[p] && i <= kMaxLink; ++i) put(def.LinkOffset[p][i], def.LinkValue[p][j][i]);
}

}  // namespace lumeno
