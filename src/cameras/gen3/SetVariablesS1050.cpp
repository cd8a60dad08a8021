/*
 * Lays out the EX-Z1050 parameter table of 25 rows, numbered 0 to 24, which kS1050Table wraps.
 * Each offset is the EX-F1 distance plus 67, so AF area is 288 + 67 = 355 and AF assist light is
 * 324 + 67 = 391. Flash assist therefore gets a byte of its own at 403, unlike on the EX-S10. Row
 * 9 carries 415 as its extra offset, where the EX-S10 and EX-V8 tables carry 403. Several lists
 * differ from those two tables: AF area, aperture, shutter speed with bulb, ISO from 64,
 * soft-flash mode, and the five-step flash, sharpness and contrast lists.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen3/BasicParameterLists.h"
#include "cameras/gen3/ExtendedParameterLists.h"

namespace lumeno {
namespace {

using namespace z5_to_z200_basic_lists;
using namespace z5_to_z200_extended_lists;

// EX-Z1050.
constexpr Row kZ1050Rows[] = {
    {0, "Fokus", "Focus", 67, 1, FocusPanSecondChoices},
    {1, "Fokusregion", "AF Area", 355, 1, AfAreaWithTrackingChoices},
    {2, "Belichtungsmessung", "Metering", 199, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 271, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 235, 1, ApertureRange34To65WithNdChoices},
    {5, "Verschlußzeit", "Shutter Speed", 223, 3, ShutterSpeedWithBulbChoices},
    {6, "Belichtungskorrektur", "EV Shift", 210, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 139, 1, IsoFrom64Choices},
    {8, "Weissabgleich", "Whitebalance", 91, 1, WhiteBalanceChoices},
    {9, "Blitzmodus", "Flash Mode", 79, 1, FlashModeWithSoftFlashChoices, nullptr, nullptr, 415},
    {10, "Blitzintensität", "Flash Intensity", 187, 1, FiveStepFlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 102, 2, FiveStepSharpnessChoices},
    {12, "Kontrast", "Contrast", 114, 2, FiveStepContrastChoices},
    {13, "Sättigung", "Saturation", 126, 2, FiveStepSharpnessChoices},
    {14, "Fokus Punkt", "Focus Location", 175, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 259, 1, CompositionOutlineLinesChoices,
     CompositionOutlineHintDe, CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 331, 1, PictureManipulationWithFramingChoices},
    {17, "Programm Modus", "Program mode", 247, 1, ProgramModeChoices},
    {18, "Filter", "Filter", 163, 1, FilterChoices, FilterHintDe, FilterHintUk},
    {19, "Farbverstärkung", "Color enhancement", 151, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
     ColorEnhancementHintUk},
    {20, "Portrait Verfeinerung", "Portrait refiner", 451, 1, PortraitRefinerChoices, PortraitRefinerHintDe,
     PortraitRefinerHintUk},
    {21, "Dynamikbereich", "Dynamic range", 439, 1, DynamicRangeChoices, DynamicRangeHintDe,
     DynamicRangeHintUk},
    {22, "Blitzassistent", "Flash assist", 403, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Anti Verwacklung", "Antishake", 379, 1, AntishakeWithHighSensitivityChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 391, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
};

}  // namespace

// Built from kZ1050Rows alone, with no Focus offset passed, unlike the tables built on F1Rows.
constexpr CameraTable kS1050Table{kZ1050Rows};

}  // namespace lumeno
