/*
 * Builds the EX-Z1200 and EX-V8 parameter table from 25 rows, numbered 0 to 24, plus two choice
 * lists that only it uses. Every row offset is the EX-F1 distance plus 55, so ISO is 72 + 55 = 127
 * and AF assist light is 324 + 55 = 379. Unlike on the EX-S10, flash assist (391) and AF assist
 * light therefore keep separate bytes. In the outline list, a language-only entry repeats a choice
 * number and leaves the other language's label null, so each language gets its own numbering. For
 * example, German choice 2 writes 10 while English choice 2 writes 2. English reaches the German
 * codes 8 and 13 only at its choices 12 and 13, and code 10 at choice 7. In the picture
 * manipulation list, choices 2 and 3 both write 7.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen3/BasicParameterLists.h"
#include "cameras/gen3/ExtendedParameterLists.h"

namespace lumeno {
namespace {

using namespace z5_to_z200_basic_lists;
using namespace z5_to_z200_extended_lists;

// The German list is shorter and orders the outlines otherwise: choices 2 to 4 carry
// other codes by language, and 5 to 13 exist in English only.
constexpr Choice V8CompositionOutlineChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Goldener Schnitt", nullptr, Val(10)},
    {2, nullptr, "Portrait", Val(2)},
    {3, "Crosslines", nullptr, Val(8)},
    {3, nullptr, "Portrait left", Val(4)},
    {4, "ID Photo", nullptr, Val(13)},
    {4, nullptr, "Portrait right", Val(5)},
    {5, nullptr, "Overexposed portrait", Val(6)},
    {6, nullptr, "Two subjects", Val(7)},
    {7, nullptr, "Composition outline", Val(10)},
    {8, nullptr, "Perspective lines", Val(11)},
    {9, nullptr, "Star lines", Val(12)},
    {10, nullptr, "Layout 2", Val(15)},
    {11, nullptr, "Layout 3", Val(16)},
    {12, nullptr, "Crosslines", Val(8)},
    {13, nullptr, "ID Photo", Val(13)},
};

// Pastel, illustration and cross exist in English only; white board and business card
// store the same code.
constexpr Choice V8PictureManipulationChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
    {8, nullptr, "Pastel", Val(16)},
    {9, nullptr, "Illustration", Val(17)},
    {10, nullptr, "Cross", Val(18)},
};

// EX-Z1200 and EX-V8.
constexpr Row kV8Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusPanLastChoices},
    {1, "Fokusregion", "AF Area", 343, 1, AfAreaWithTrackingInfinityOnlyChoices},
    {2, "Belichtungsmessung", "Metering", 187, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 259, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 223, 1, ApertureRange34To65WithNdChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    {6, "Belichtungskorrektur", "EV Shift", 198, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoFrom50Choices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceChoices},
    {9, "Blitzmodus", "Flash Mode", 67, 1, FlashModeWithSoftFlashChoices, nullptr, nullptr, 403},
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityStepwiseChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessStepwiseChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastStepwiseChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessStepwiseChoices},
    {14, "Fokuspunkt", "Focus Location", 163, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 247, 1, V8CompositionOutlineChoices, CompositionOutlineHintDe,
     CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 319, 1, V8PictureManipulationChoices},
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
    {23, "Anti Verwacklung", "Antishake", 367, 1, AntishakeWithHighSensitivityChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 379, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
};

}  // namespace

// Built from kV8Rows alone, with no Focus offset passed, unlike the tables built on F1Rows; row
// 9's extra offset stays 403 as on the EX-S10.
constexpr CameraTable kV8Table{kV8Rows};

}  // namespace lumeno
