#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {
namespace {

using namespace f1_to_fh25_rows;

// The EX-FC100 rows; dynamic range and flash assist exist in English only.
constexpr RowSet kFH20Rows = WithRows(FC100Rows, {DynamicRangeRowFH20, FlashAssistRowFH20});

constexpr int16_t kFH20FocusOffset = 187;

}  // namespace

// EX-FH20.
constexpr CameraTable kFH20Table{kFH20Rows, kFH20FocusOffset};

}  // namespace lumeno
