#include "cameras/TableModules.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-FC100 and EX-FS10. Row 21's third choice and help text are English only.
void SetVariablesFC100(CameraDef& def, std::string_view languageCode) {
    using namespace f1_to_fh25_rows;
    constexpr int16_t kFC100FocusOffset = 187;
    WriteCameraTable(def, languageCode, CameraTable{FC100Rows, kFC100FocusOffset});
}

}  // namespace lumeno
