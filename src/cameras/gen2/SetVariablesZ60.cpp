/*
 * Builds one settings table from the gen3 basic and extended lists, writing every row in place
 * instead of taking shared row constants. Its offsets match those of the EX-S500, Z600 and Z850
 * shared rows, for example focus 79, white balance 103 and filter 175, while its lists add bulb
 * shutter, ISO from 50 and the art picture manipulation. Row 9 passes 451 after two null help
 * texts as its linked flash byte, the same offset the EX-Z850 uses. Unlike row 21, which has no
 * offset or list, row 18 keeps offset 379 and the capture type list under its empty labels.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen3/BasicParameterLists.h"
#include "cameras/gen3/ExtendedParameterLists.h"

namespace lumeno {
namespace {

using namespace z5_to_z200_basic_lists;
using namespace z5_to_z200_extended_lists;

// EX-Z60, EX-Z70 and EX-Z75. Row 18 (screen capture type) is written but hidden, row 21
// is hidden and these models have no row 24.
constexpr Row kZ60Rows[] = {
    {0, "Fokus", "Focus", 79, 1, FocusPanSecondChoices},
    {1, "Fokusregion", "AF Area", 391, 1, AfAreaWithLandscapeChoices},
    {2, "Belichtungsmessung", "Metering", 211, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 283, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 247, 1, ApertureRange28To74Choices},
    {5, "Verschlußzeit", "Shutter Speed", 235, 3, ShutterSpeedWithBulbChoices},
    {6, "Belichtungskorrektur", "EV Shift", 222, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 151, 1, IsoFrom50Choices},
    {8, "Weissabgleich", "Whitebalance", 103, 1, WhiteBalanceChoices},
    {9, "Blitzmodus", "Flash Mode", 91, 1, FlashModeWithHighPowerChoices, nullptr, nullptr, 451},
    {10, "Blitzintensität", "Flash Intensity", 199, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 114, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 126, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 138, 2, FiveStepSharpnessChoices},
    {14, "Focus Bereich", "Focus Location", 187, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 271, 1, CompositionOutlineWithIdPhotoChoices, CompositionOutlineHintDe,
     CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 367, 1, PictureManipulationWithArtChoices},
    {17, "Programm Modus", "Program mode", 259, 1, ProgramModeChoices},
    {18, "", "", 379, 1, ScreenCaptureTypeChoices},
    {19, "Filter", "Filter", 175, 1, FilterChoices, FilterHintDe, FilterHintUk},
    {20, "Farbverstärkung", "Color enhancement", 163, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
     ColorEnhancementHintUk},
    {21, "", ""},
    {22, "Blitzassistent", "Flash assist", 129, 1, FlashAssistAutoOneChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Lichtverstärkung", "High Gain", 415, 1, HighGainAntiShakeChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
};

}  // namespace

// Built at compile time from kZ60Rows; the array stops at row 23.
constexpr CameraTable kZ60Table{kZ60Rows};

}  // namespace lumeno
