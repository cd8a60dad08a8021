/*
 * Builds the EX-S10 parameter table of 25 rows, numbered 0 to 24. Each row gives the setting's
 * German and English name, its byte offset and length in the camera's data, and the choice list
 * that maps shown choices to stored codes, with help texts on most later rows. Each offset is the
 * EX-F1 distance plus 55, as in the EX-V8 table (AF area 288 + 55 = 343), except AF assist light,
 * which sits at 391 instead of 379. Row 9 carries 403 as an extra offset. Three lists here are the
 * model's own; the rest come through the two gen3 list headers.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen3/BasicParameterLists.h"
#include "cameras/gen3/ExtendedParameterLists.h"

namespace lumeno {
namespace {

using namespace z5_to_z200_basic_lists;
using namespace z5_to_z200_extended_lists;

// Spot to tracking write 1 to 4 in choice order, while landscape, listed last as choice 5, writes
// 0.
constexpr Choice S10AfAreaChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
    {4, "Verfolgung", "Tracking", Val(4)},
    {5, "Landschaft", "Landscape", Val(0)},
};

// Two fixed apertures, no ND filter.
constexpr Choice S10ApertureChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (2.8)", "Large (2.8)", Val(0)},
    {3, "Klein (7.9)", "Small (7.9)", Val(1)},
};

// Auto is listed first and writes 1, and Off writes 0. The EX-Z1080 list has the same three codes
// but puts Off first.
constexpr Choice S10AntishakeChoices[] = {
    {1, "Auto", "Auto", Val(1)},
    {2, "Aus", "Off", Val(0)},
    {3, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
};

// Flash assist and AF assist light both sit at byte 391 in the camera's data; a file
// keeps the value of whichever row is written last.
constexpr Row kS10Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusPanLastChoices},
    {1, "Fokusregion", "AF Area", 343, 1, S10AfAreaChoices},
    {2, "Belichtungsmessung", "Metering", 187, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 259, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 223, 1, S10ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    {6, "Belichtungskorrektur", "EV Shift", 198, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoFrom50Choices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceChoices},
    {9, "Blitzmodus", "Flash Mode", 67, 1, V7S10FlashModeChoices, nullptr, nullptr, 403},
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityStepwiseChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessStepwiseChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastStepwiseChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessStepwiseChoices},
    {14, "Focus Bereich", "Focus Location", 163, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 247, 1, CompositionOutlineWithIdPhotoChoices, CompositionOutlineHintDe,
     CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 319, 1, PictureManipulationWithFramingChoices},
    {17, "Programm Modus", "Program mode", 235, 1, ProgramModeChoices},
    {18, "Filter", "Filter", 151, 1, FilterChoices, FilterHintDe, FilterHintUk},
    {19, "Farbverstärkung", "Color enhancement", 139, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
     ColorEnhancementHintUk},
    {20, "Portrait Verfeinerung", "Portrait refiner", 439, 1, PortraitRefinerChoices, PortraitRefinerHintDe,
     PortraitRefinerHintUk},
    {21, "Dynamikbereich", "Dynamic range", 427, 1, DynamicRangeChoices, DynamicRangeHintDe,
     DynamicRangeHintUk},
    {22, "Blitzassistent", "Flash assist", 391, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Anti Verwacklung", "Antishake", 367, 1, S10AntishakeChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 391, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
};

}  // namespace

// Built from kS10Rows alone, with no Focus offset passed, unlike the tables built on F1Rows.
constexpr CameraTable kS10Table{kS10Rows};

}  // namespace lumeno
