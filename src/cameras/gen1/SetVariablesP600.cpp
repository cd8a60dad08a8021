// EX-P600 (code 1): rows 0 to 20.
#include "cameras/CameraTable.h"
#include "cameras/TableModules.h"
#include "cameras/gen1/FirstGenerationLists.h"

namespace lumeno {
namespace {

using namespace first_generation_lists;

constexpr Row kP600Rows[] = {
    {0, "Fokus", "Focus", 55, 1, FocusChoices},
    {1, "Fokusregion", "AF Area", 415, 1, AfAreaChoices},
    {2, "Belichtungsmessung", "Metering", 187, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 259, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 223, 1, P600P700ApertureChoices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedWithBulbChoices},
    {6, "Belichtungskorrektur", "EV Shift", 198, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceWithFlashChoices},
    {9, "Blitzmodus", "Flash Mode", 67, 1, FlashModeChoices},
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessChoices},
    {14, "Focus Bereich", "Focus Location", 163, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 247, 1, CompositionOutlineChoices, CompositionOutlineHintDe,
     CompositionOutlineHintUk},
    {16, "Maske", "Mask", 391, 1, MaskWithHybridFocusChoices},
    {17, "Programm Modus", "Program mode", 235, 1, ProgramModeChoices},
    {18, "Aufnahmemodus", "Screen capture type", 379, 1, CaptureTypeChoices},
    {19, "Filter", "Filter", 151, 1, FilterChoices, FilterHintDe, FilterHintUk},
    {20, "Farbverstärkung", "Color enhancement", 139, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
     ColorEnhancementHintUk},
};
constexpr CameraTable kP600Table{kP600Rows};

}  // namespace

void SetVariablesP600(CameraDef& def, std::string_view languageCode) {
    WriteCameraTable(def, languageCode, kP600Table);
}

}  // namespace lumeno
