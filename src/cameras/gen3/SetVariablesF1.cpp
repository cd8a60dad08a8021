#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {

// EX-F1: both languages write the same rows, choices and help texts.
constexpr CameraTable kF1Table{f1_to_fh25_rows::F1Rows, f1_to_fh25_rows::kF1FocusOffset};

}  // namespace lumeno
