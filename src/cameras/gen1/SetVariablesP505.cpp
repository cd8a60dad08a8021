// EX-P505 (code 22): rows 0 to 20 with row 16 hidden, the flash assist and the ND
// filter. The ND filter shares offset 415 with the AF area; written later, its byte
// is the one a file keeps. Only the English branch has a help text for it.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

constexpr Choice kP505ApertureChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "3.3 (Weitwinkel)", "3.3 (Wide)", Val(0)},
    {3, "3.7", "3.7", Val(1)},
    {4, "4.4", "4.4", Val(2)},
    {5, "5.2", "5.2", Val(3)},
    {6, "6.2", "6.2", Val(4)},
    {7, "7.4", "7.4", Val(5)},
};

constexpr Choice kNdFilterChoices[] = {
    {1, "Auto", "Auto", Val(2)},
    {2, "Aus", "Off", Val(0)},
    {3, "Ein", "On", Val(1)},
};

constexpr const char* kNdFilterHintUk =
    "Activates a neutral grey filter.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

constexpr Row kP505Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, kP505ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceWithFlashChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, FiveStepSharpnessChoices},
    FocusLocationRow,
    CompositionOutlineRow,
    {16, "", ""},
    ProgramModeRow,
    CaptureTypeRow,
    FilterRow,
    ColorEnhancementRow,
    FlashAssistRow,
    {23, "ND Filter", "ND Filter", 415, 1, kNdFilterChoices, nullptr, kNdFilterHintUk},
};

}  // namespace

constexpr CameraTable kP505Table{kP505Rows};

}  // namespace lumeno
