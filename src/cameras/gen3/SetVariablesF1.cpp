#include "cameras/TableModules.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-F1: both languages write the same rows, choices and help texts.
void SetVariablesF1(CameraDef& def, std::string_view languageCode) {
    using namespace f1_to_fh25_rows;
    WriteCameraTable(def, languageCode, CameraTable{F1Rows, kF1FocusOffset});
}

}  // namespace lumeno
