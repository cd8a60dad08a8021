// EX-P600 (code 1): rows 0 to 20.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// Rows 0 to 20 in number order, with row 16 as a mask at offset 391. This model takes the aperture
// list it shares with the EX-P700 and the shutter list that includes bulb.
constexpr Row kP600Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, P600P700ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedWithBulbChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceWithFlashChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessChoices},
    FocusLocationRow,
    CompositionOutlineRow,
    {16, "Maske", "Mask", 391, 1, MaskWithHybridFocusChoices},
    ProgramModeRow,
    CaptureTypeRow,
    FilterRow,
    ColorEnhancementRow,
};

}  // namespace

// Built at compile time from kP600Rows; a row added to or removed from that array changes only
// this model's table.
constexpr CameraTable kP600Table{kP600Rows};

}  // namespace lumeno
