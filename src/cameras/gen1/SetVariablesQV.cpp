// QV-R41, QV-R61 and QV-R62 (codes 7, 10, 11): rows 0 to 20.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// Four speeds from 64 to 500 follow Auto. Choice n from 2 on writes n − 2, so 250, choice 4,
// writes 2, and Auto writes 16.
constexpr Choice kQvIsoChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "64", "64", Val(0)},
    {3, "125", "125", Val(1)},
    {4, "250", "250", Val(2)},
    {5, "500", "500", Val(3)},
};

// Choice numbers 7 and 8 stay free.
constexpr Choice kQvWhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkung", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Glühbirne", "Tungsten", Val(1)},
    {6, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {9, "Manuell", "Manual", Val(5)},
};

// One table serves all three models. It differs from the QV-R51/R52 table in its ISO, white
// balance and flash intensity lists, while the aperture range list and the plain mask list are
// common to both.
constexpr Row kQVRows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, QvApertureRangeChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, kQvIsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, kQvWhiteBalanceChoices},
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

// Built at compile time from kQVRows; the three model codes read the same rows.
constexpr CameraTable kQVTable{kQVRows};

}  // namespace lumeno
