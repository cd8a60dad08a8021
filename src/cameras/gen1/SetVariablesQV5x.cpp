// QV-R51 and QV-R52 (codes 8, 9): rows 0 to 20.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;

// Choice numbers 3, 7 and 8 stay free.
constexpr Choice kQv5xWhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Glühbirne", "Tungsten", Val(1)},
    {6, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {9, "Manuell", "Manual", Val(5)},
};

// English lists -2 before +2; each label keeps its byte.
constexpr Choice kQv5xFlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0)},
    {2, "+2", nullptr, Val(2)},
    {2, nullptr, "-2", Val(1)},
    {3, "-2", nullptr, Val(1)},
    {3, nullptr, "+2", Val(2)},
};

// Same offsets and widths as the QV-R41/R61/R62 table, taking the shared ISO list and this file's
// own white balance and flash intensity lists. In row 10's list the choice numbers 2 and 3 each
// appear twice with one label null, so a number alone does not pick one entry and the non-null
// label marks the language: English choice 2 is "-2" and writes 1, while German choice 2 is "+2"
// and writes 2.
constexpr Row kQV5xRows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    AfAreaRow,
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, QvApertureRangeChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, kQv5xWhiteBalanceChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, kQv5xFlashIntensityChoices},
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

// Built at compile time from kQV5xRows.
constexpr CameraTable kQV5xTable{kQV5xRows};

}  // namespace lumeno
