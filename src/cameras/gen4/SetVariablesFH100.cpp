#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-FH100.
constexpr CameraTable kFH100Table{f1_to_fh25_rows::FH100Rows, f1_to_fh25_rows::kFH100FocusOffset};

}  // namespace lumeno
