#include "cameras/TableModules.h"

namespace lumeno {

// This model's rows are not filled in yet; its record keeps an empty parameter part.
void SetVariablesZ850(CameraDef&, std::string_view) {}

}  // namespace lumeno
