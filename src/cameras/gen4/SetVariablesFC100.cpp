#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {
namespace {
constexpr int16_t kFC100FocusOffset = 187;
}  // namespace

// EX-FC100 and EX-FS10. Row 21's third choice and help text are English only.
constexpr CameraTable kFC100Table{f1_to_fh25_rows::FC100Rows, kFC100FocusOffset};

}  // namespace lumeno
