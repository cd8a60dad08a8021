// Header data of the 58 models and the dispatch from a type code to its parameter table.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/CameraDef.h"

namespace lumeno {

struct CameraHeaderRow {
    int16_t code;
    const char* shortName;
    const char* longName;
    const char* modelName;
    const char* fileStem;   // five characters; template and filter derive from it
    const char* headerFile; // relative to the program folder, backslash as given
    int16_t headerLength;
};

// The catalogue's header table, in code order (codes 1..58).
const CameraHeaderRow* CameraHeaderRows();

// Writes the header part of records 1..58.
void FillCameraHeaders(CameraDefTable& defs);

// Fills every header part, then the parameter part of `code` in `languageCode`
// through the one table module that serves it. Codes outside 1..58 fill headers only.
void SetCameraVariables(CameraDefTable& defs, std::string_view languageCode, int16_t code);

// Name of the table module serving `code` ("SetVariablesP600"), or "" outside 1..58.
const char* TableModuleName(int16_t code);

}  // namespace lumeno
