#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {
namespace {

using namespace f1_to_fh25_rows;

constexpr Choice IsoChoicesH10[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "64", "64", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
    {7, "1600", "1600", Val(5)},
    {8, "3200", "3200", Val(6)},
    {9, "6400", "6400", Val(7)},
};

constexpr Choice DynamicRangeChoicesH10[] = {
    {1, "Ein", "On", Val(5)},
    {2, "Aus", "Off", Val(0)},
};

// The EX-FC100 rows with its own ISO and dynamic range lists and no flash assist.
constexpr RowSet kH10Rows = WithRows(
    FC100Rows,
    {
        {7, "ISO Empfindlichkeit", "ISO", 72, 1, IsoChoicesH10},
        {21, "Dynamikbereich", "Dynamic range", 372, 1, DynamicRangeChoicesH10, nullptr, DynamicRangeHintUk},
        AbsentRow(22),
    });

constexpr int16_t kH10FocusOffset = 175;

}  // namespace

// EX-H10. Row 21's help text is English only.
constexpr CameraTable kH10Table{kH10Rows, kH10FocusOffset};

}  // namespace lumeno
