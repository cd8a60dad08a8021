// EX-Z850 and EX-Z1000 (codes 23, 25): 23 named rows; rows 18 and 21 are hidden. The
// flash mode row carries a linked byte that tells high-power and soft flash from
// plain "on".
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen2/Z750ToZ850Lists.h"

namespace lumeno {
namespace {

using namespace z750_to_z850_lists;
using namespace z750_to_z850_lists::s500_z600_z850_rows;

// Linked byte of the flash mode row; the EX-Z60 table passes the same 451 as a literal, and the
// EX-Z600 uses 463.
constexpr int16_t kZ850FlashLinkOffset = 451;

// Uses the same shifted shared rows as the EX-S500 and Z600 tables, but rows 22 to 24 sit at 439,
// 415 and 427, where the EX-Z600 has 129, 427 and 439. Rows 5 and 7 take bulb shutter and ISO from
// 50, and picture manipulation sits at 367. Rows 18 and 21 have labels only.
constexpr Row kZ850Rows[] = {
    FocusRow,
    {1, "Fokusregion", "AF Area", 391, 1, AfAreaWithLandscapeChoices},
    MeteringRow,
    ExposureModeRow,
    ApertureRow,
    {5, "Verschlußzeit", "Shutter Speed", 235, 3, ShutterSpeedWithBulbChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 151, 1, IsoFrom50Choices},
    WhiteBalanceRow,
    {9, "Blitzmodus", "Flash Mode", 91, 1, FlashModeWithHighPowerChoices, nullptr, nullptr, kZ850FlashLinkOffset},
    {10, "Blitzintensität", "Flash Intensity", 199, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 114, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 126, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 138, 2, FiveStepSharpnessChoices},
    {14, "Fokus Bereich", "Focus Location", 187, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    CompositionOutlineRow,
    {16, "Bildmanipulation", "Picture manipulation", 367, 1, PictureManipulationWithArtChoices},
    ProgramModeRow,
    {18, "", ""},
    FilterRow,
    ColorEnhancementRow,
    {21, "", ""},
    {22, "Blitzassistent", "Flash assist", 439, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Lichtverstärkung", "High Gain", 415, 1, HighGainAntiShakeChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 427, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
};

}  // namespace

// Built at compile time from kZ850Rows; two model codes share it.
constexpr CameraTable kZ850Table{kZ850Rows};

}  // namespace lumeno
