// EX-S100 (code 16): rows 0 to 20 and the flash assist.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// Only two apertures follow Auto, each a size class: Large writes 0, Small writes 1, and Auto
// writes 16.
constexpr Choice kS100ApertureChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (4.0-6.6)", "Large (4.0-6.6)", Val(0)},
    {3, "Klein (8.0)", "Small (8.0)", Val(1)},
};

// Differs from the other first-generation tables in its focus list with pan, the white balance
// list it shares with the EX-Z50 family, its own aperture list and the five-step lists of rows 10
// to 13. Row 22 follows row 20 directly.
constexpr Row kS100Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusWithPanChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, kS100ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, Z50S100WhiteBalanceChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, FiveStepSharpnessChoices},
    FocusLocationRow,
    CompositionOutlineRow,
    {16, "Maske", "Mask", 391, 1, MaskChoices},
    ProgramModeRow,
    CaptureTypeRow,
    FilterRow,
    ColorEnhancementRow,
    FlashAssistRow,
};

}  // namespace

// Built at compile time from kS100Rows.
constexpr CameraTable kS100Table{kS100Rows};

}  // namespace lumeno
