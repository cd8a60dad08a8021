#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {
namespace {

using namespace f1_to_fh25_rows;

// "Auto" is 10 here, not 16 as in the other ISO lists.
constexpr Choice IsoChoicesZ2000[] = {
    {1, "Auto", "Auto", Val(10)},
    {2, "64", "64", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
    {7, "1600", "1600", Val(5)},
    {8, "3200", "3200", Val(6)},
    {9, "6400", "6400", Val(7)},
};

// The EX-FH20 rows with their own ISO list; dynamic range and flash assist exist in English only.
constexpr RowSet kZ2000Rows = WithRows(
    FC100Rows,
    {
        {7, "ISO Empfindlichkeit", "ISO", 72, 1, IsoChoicesZ2000},
        DynamicRangeRowFH20,
        FlashAssistRowFH20,
    });

constexpr int16_t kZ2000FocusOffset = 127;

}  // namespace

// EX-Z2000 and EX-Z90.
constexpr CameraTable kZ2000Table{kZ2000Rows, kZ2000FocusOffset};

}  // namespace lumeno
