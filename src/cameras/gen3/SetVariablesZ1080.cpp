/*
 * Builds the EX-Z1080/Z20 table by copying the EX-F1 rows with WithRows and replacing rows 7, 15,
 * 17 and 23. Each replacement keeps the F1 distance (72, 192, 180, 312) and changes only its list.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen4/F1ToFH25Rows.h"

namespace lumeno {
namespace {

using namespace f1_to_fh25_rows;

// Codes run 0, 3 and 6 to 9, then 15, 17, 16 and 19, so Water (choice 9) writes 16, below Party's
// 17.
constexpr Choice ProgramModeChoicesZ1080[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Nacht", "Night", Val(3)},
    {3, "Kreativ", "Creative", Val(6)},
    {4, "Action", "Action", Val(7)},
    {5, "Portrait-Modus", "Portrait mode", Val(8)},
    {6, "Landschafts-Modus", "Landscape mode", Val(9)},
    {7, "Action 2 (Tier)", "Action 2 (Pet)", Val(15)},
    {8, "Action 3 (Party)", "Action 3 (Party)", Val(17)},
    {9, "Creative 2 (Wasser)", "Creative 2 (Water)", Val(16)},
    {10, "Night 2 (N.Portrait)", "Night 2 (N.Portrait)", Val(19)},
};

// Off is listed first here, while the EX-S10 list puts Auto first; both use the same codes.
constexpr Choice AntishakeChoicesZ1080[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Auto", "Auto", Val(1)},
    {3, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
};

// The EX-F1 table with four lists of its own.
constexpr RowSet kZ1080Rows = WithRows(
    F1Rows,
    {
        {7, "ISO Empfindlichkeit", "ISO", 72, 1, IsoFrom50Choices},
        {15, "Motivrahmen", "Composition outline", 192, 1, GoldenSectionGridIdPhotoOutlineChoices,
         CompositionOutlineHintDe, CompositionOutlineHintUk},
        {17, "Programm Modus", "Program mode", 180, 1, ProgramModeChoicesZ1080},
        {23, "Anti Verwacklung", "Antishake", 312, 1, AntishakeChoicesZ1080, HighSensitivityAntishakeHintDe,
         HighSensitivityAntishakeHintUk},
    });

// This is the same base as kF1FocusOffset, so ISO lands at 72 + 55 = 127, as in the F1 table.
constexpr int16_t kZ1080FocusOffset = 55;

}  // namespace

// EX-Z1080 and EX-Z20.
constexpr CameraTable kZ1080Table{kZ1080Rows, kZ1080FocusOffset};

}  // namespace lumeno
