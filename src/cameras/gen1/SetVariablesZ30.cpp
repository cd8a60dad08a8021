// EX-Z30, EX-Z40, EX-Z3 and EX-Z4 (codes 2, 3, 12, 13): rows 0 to 20.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// The plainest first-generation layout: shared offsets throughout, with the generic aperture
// range, a white balance list named for this model and the mask without hybrid focus. All four
// models read the same rows.
constexpr Row kZ30Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, ApertureRangeChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, Z30WhiteBalanceChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessChoices},
    FocusLocationRow,
    CompositionOutlineRow,
    {16, "Maske", "Mask", 391, 1, MaskChoices},
    ProgramModeRow,
    CaptureTypeRow,
    FilterRow,
    ColorEnhancementRow,
};

}  // namespace

// Built at compile time from kZ30Rows; nothing in this file varies between the four codes.
constexpr CameraTable kZ30Table{kZ30Rows};

}  // namespace lumeno
