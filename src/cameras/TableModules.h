// The 33 parameter-table modules. Each fills the parameter part of the record it is
// given in `languageCode` ("de" or "uk"; anything else writes nothing).
#pragma once

#include <string_view>

#include "core/CameraDef.h"

namespace lumeno {

using TableModule = void (*)(CameraDef& def, std::string_view languageCode);

// First generation
void SetVariablesP600(CameraDef& def, std::string_view languageCode);
// Has exactly the TableModule signature, so this and each module declared below can be stored in
// and called through a TableModule pointer.
void SetVariablesZ30(CameraDef& def, std::string_view languageCode);
void SetVariablesZ50(CameraDef& def, std::string_view languageCode);
void SetVariablesP700(CameraDef& def, std::string_view languageCode);
void SetVariablesQV(CameraDef& def, std::string_view languageCode);
void SetVariablesQV5x(CameraDef& def, std::string_view languageCode);
void SetVariablesS100(CameraDef& def, std::string_view languageCode);
void SetVariablesP505(CameraDef& def, std::string_view languageCode);
// Second generation
void SetVariablesZ750(CameraDef& def, std::string_view languageCode);
// Second generation: seven modules, declared in the same form as the eight of the first
// generation.
void SetVariablesS500(CameraDef& def, std::string_view languageCode);
void SetVariablesZ850(CameraDef& def, std::string_view languageCode);
void SetVariablesZ600(CameraDef& def, std::string_view languageCode);
void SetVariablesZ5(CameraDef& def, std::string_view languageCode);
void SetVariablesZ60(CameraDef& def, std::string_view languageCode);
void SetVariablesZ700S770(CameraDef& def, std::string_view languageCode);
// Third generation
void SetVariablesV7(CameraDef& def, std::string_view languageCode);
// Third generation: seven modules.
void SetVariablesS1050(CameraDef& def, std::string_view languageCode);
void SetVariablesV8(CameraDef& def, std::string_view languageCode);
void SetVariablesS10(CameraDef& def, std::string_view languageCode);
void SetVariablesZ200(CameraDef& def, std::string_view languageCode);
void SetVariablesF1(CameraDef& def, std::string_view languageCode);
void SetVariablesZ1080(CameraDef& def, std::string_view languageCode);
// Fourth generation
void SetVariablesFC100(CameraDef& def, std::string_view languageCode);
// Fourth generation: six modules.
void SetVariablesH10(CameraDef& def, std::string_view languageCode);
void SetVariablesFH20(CameraDef& def, std::string_view languageCode);
void SetVariablesFH100(CameraDef& def, std::string_view languageCode);
void SetVariablesZ2000(CameraDef& def, std::string_view languageCode);
void SetVariablesFH25(CameraDef& def, std::string_view languageCode);
// Fifth generation
void SetVariablesZR10(CameraDef& def, std::string_view languageCode);
// Fifth generation: five modules; with the groups above this makes the 33 modules the header
// counts.
void SetVariablesZR100(CameraDef& def, std::string_view languageCode);
void SetVariablesZR20(CameraDef& def, std::string_view languageCode);
void SetVariablesZR200(CameraDef& def, std::string_view languageCode);
void SetVariablesZR800(CameraDef& def, std::string_view languageCode);

}  // namespace lumeno
