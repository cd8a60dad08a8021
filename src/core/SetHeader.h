// Fills the header part of every CameraDef and dispatches a type code to its
// parameter table, both from the model table (cameras/CameraModels.h).
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CameraDef.h"

namespace lumeno {

// Writes the header part of records 1..kCameraCount.
void FillCameraHeaders(CameraDefTable& defs);

// Fills every header part, then the parameter part of `code` in `languageCode`
// through the one table that serves it. Codes outside 1..kCameraCount fill headers only.
void SetCameraVariables(CameraDefTable& defs, std::string_view languageCode, int16_t code);

// Name of the table module serving `code` ("SetVariablesP600"), or "" outside
// 1..kCameraCount (for tests).
const char* TableModuleName(int16_t code);

}  // namespace lumeno
