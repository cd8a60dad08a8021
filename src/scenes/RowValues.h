// How a row's chosen choice becomes bytes in a BEST SHOT file.
#pragma once

#include <cstdint>
#include <span>

#include "core/CameraDef.h"

namespace lumeno {

// A row's list shows its labelled choices in ascending j, so list position k (from 0)
// stands for the (k+1)-th labelled choice. Returns that j, or 0 when there is none.
int ChoiceAtPosition(const CameraDef& def, int p, int k);

// Writes row p's value bytes for choice j at ParamOffset, then its linked bytes at
// their LinkOffset. Bytes that would fall outside `file` are skipped.
void WriteRowValue(std::span<uint8_t> file, const CameraDef& def, int p, int j);

}  // namespace lumeno
