#include "cameras/TableModules.h"

namespace lumeno {

// This model's rows are not filled in yet; its record keeps an empty parameter part.
void SetVariablesZ600(CameraDef&, std::string_view) {}

}  // namespace lumeno
