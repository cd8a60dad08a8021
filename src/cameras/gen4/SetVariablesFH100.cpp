#include "cameras/TableModules.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-FH100.
void SetVariablesFH100(CameraDef& def, std::string_view languageCode) {
    using namespace f1_to_fh25_rows;
    WriteCameraTable(def, languageCode, CameraTable{FH100Rows, kFH100FocusOffset});
}

}  // namespace lumeno
