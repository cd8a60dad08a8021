#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-FH25: the EX-FH100 table in every row, at the same offsets.
constexpr CameraTable kFH25Table{f1_to_fh25_rows::FH100Rows, f1_to_fh25_rows::kFH100FocusOffset};

}  // namespace lumeno
