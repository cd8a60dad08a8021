// JSON rendering of camera definitions, for the camera_tables_dump console tool.
#pragma once

#include <string>
#include <string_view>

#include "core/CameraDef.h"

namespace lumeno {

std::string JsonEscape(std::string_view text);

// One record as {"ShortName": ..., "rows": [...]}.
std::string CameraDefToJson(const CameraDef& def);

// A fresh table filled code by code in `languageCode`, as
// {"language": ..., "records": {"1": {...}, ..., "58": {...}}}.
std::string DumpCameraTables(std::string_view languageCode);

}  // namespace lumeno
