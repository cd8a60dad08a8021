// EX-P700 (code 6): rows 0 to 20 and the flash assist.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// Auto writes 16 and the speeds write 0 upward in rising order, so choice n from 2 on writes n −
// 2; for example 640, choice 5, writes 3.
constexpr Choice kP700IsoChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "80", "80", Val(0)},
    {3, "160", "160", Val(1)},
    {4, "320", "320", Val(2)},
    {5, "640", "640", Val(3)},
    {6, "1200", "1200", Val(4)},
};

// Matches the EX-P600 rows except for its own ISO list and the five-step lists of rows 10 to 13,
// and adds row 22 right after row 20, with no row 21 between them.
constexpr Row kP700Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, P600P700ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedWithBulbChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, kP700IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceWithFlashChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, FiveStepSharpnessChoices},
    FocusLocationRow,
    CompositionOutlineRow,
    {16, "Maske", "Mask", 391, 1, MaskWithHybridFocusChoices},
    ProgramModeRow,
    CaptureTypeRow,
    FilterRow,
    ColorEnhancementRow,
    FlashAssistRow,
};

}  // namespace

// Built at compile time from kP700Rows.
constexpr CameraTable kP700Table{kP700Rows};

}  // namespace lumeno
