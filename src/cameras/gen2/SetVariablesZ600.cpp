// EX-Z600 (code 24): 23 named rows; rows 18 and 21 are hidden. The flash mode row
// carries a linked byte that tells soft flash from plain "on".
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen2/Z750ToZ850Lists.h"

namespace lumeno {
namespace {

using namespace z750_to_z850_lists;
using namespace z750_to_z850_lists::s500_z600_z850_rows;

// Linked byte of the flash mode row. At 463 it lies past every other offset in this table, whose
// next highest is 439; the EX-Z850 table uses 451 instead.
constexpr int16_t kZ600FlashLinkOffset = 463;

// Shares the shifted rows with the EX-S500 and Z850 tables but places the AF area at 391, picture
// manipulation at 379, high gain at 427 and the AF assist light at 439. Rows 18 and 21 carry only
// empty labels, with no offset given.
constexpr Row kZ600Rows[] = {
    FocusRow,
    {1, "Fokusregion", "AF Area", 391, 1, AfAreaWithLandscapeChoices},
    MeteringRow,
    ExposureModeRow,
    ApertureRow,
    {5, "Verschlußzeit", "Shutter Speed", 235, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 151, 1, IsoChoices},
    WhiteBalanceRow,
    {9, "Blitzmodus", "Flash Mode", 91, 1, FlashModeWithSoftFlashChoices, nullptr, nullptr, kZ600FlashLinkOffset},
    {10, "Blitzintensität", "Flash Intensity", 199, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 114, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 126, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 138, 2, FiveStepSharpnessChoices},
    {14, "Focus Bereich", "Focus Location", 187, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    CompositionOutlineRow,
    {16, "Bildmanipulation", "Picture manipulation", 379, 1, PictureManipulationWithoutIdPhotoChoices},
    ProgramModeRow,
    {18, "", ""},
    FilterRow,
    ColorEnhancementRow,
    {21, "", ""},
    {22, "Blitzassistent", "Flash assist", 129, 1, FlashAssistAutoOneChoices, FlashAssistHintDe, FlashAssistHintUk},
    {23, "Lichtverstärkung", "High Gain", 427, 1, HighGainAntiShakeChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 439, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
};

}  // namespace

// Built at compile time from kZ600Rows; of the tables shown, it is the only one using the soft
// flash list for row 9.
constexpr CameraTable kZ600Table{kZ600Rows};

}  // namespace lumeno
