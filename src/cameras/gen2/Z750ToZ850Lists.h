// Choice lists, help texts and rows of the EX-Z750, EX-S500 family, EX-Z600 and
// EX-Z850/Z1000 tables: the shared ones they take and the few only they use. They also
// take many first-generation lists.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"
#include "cameras/SharedHintTexts.h"
#include "cameras/gen1/FirstGenerationLists.h"

namespace lumeno::z750_to_z850_lists {

using shared_lists::AfAreaWithLandscapeChoices, shared_lists::FocusPanSecondChoices;
using shared_lists::ApertureRange28To74Choices, shared_lists::IsoFrom50Choices;
using shared_lists::ContrastStepwiseChoices, shared_lists::FlashIntensityStepwiseChoices,
    shared_lists::SharpnessStepwiseChoices;
using shared_lists::FlashModeWithHighPowerChoices, shared_lists::FlashModeWithSoftFlashChoices;
using shared_lists::WhiteBalanceChoices;
using shared_lists::AfAssistLightChoices, shared_lists::FlashAssistAutoFirstChoices,
    shared_lists::FlashAssistAutoOneChoices;
using shared_lists::CompositionOutlineWithIdPhotoChoices;
using shared_lists::HighGainAntiShakeChoices;
using shared_lists::PictureManipulationWithArtChoices, shared_lists::PictureManipulationWithoutIdPhotoChoices;

using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;
using shared_lists::HighSensitivityAntishakeHintDe, shared_lists::HighSensitivityAntishakeHintUk;

// EX-Z750 and EX-S500 family.
inline constexpr Choice HighGainChoices[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Ein - 1600x1200 (2M)", "On - 1600x1200 (2M)", Val(1)},
};

inline constexpr const char* HighGainHintDe =
    "Schaltet den Modus für hohe Empfindlichkeit ein- oder aus.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
inline constexpr const char* HighGainHintUk =
    "Switches the high sensitivity mode on or off.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

// Rows that the EX-S500 family, EX-Z600 and EX-Z850 tables write alike (their
// headers put the values 24 bytes later than the first generation's).
namespace s500_z600_z850_rows {

using namespace first_generation_lists;

inline constexpr Row FocusRow{0, "Fokus", "Focus", 79, 1, FocusPanSecondChoices};
inline constexpr Row MeteringRow{2, "Belichtungsmessung", "Metering", 211, 1, MeteringChoices};
inline constexpr Row ExposureModeRow{3, "Belichtungsmodus", "Exposure Mode", 283, 1, ExposureModeChoices};
inline constexpr Row ApertureRow{4, "Blende", "Aperture", 247, 1, ApertureRange28To74Choices};
inline constexpr Row EvShiftRow{6, "Belichtungskorrektur", "EV Shift", 222, 2, EvShiftChoices};
inline constexpr Row WhiteBalanceRow{8, "Weissabgleich", "Whitebalance", 103, 1, WhiteBalanceChoices};
inline constexpr Row CompositionOutlineRow{15, "Motivrahmen", "Composition outline", 271, 1,
                                           CompositionOutlineWithIdPhotoChoices, CompositionOutlineHintDe,
                                           CompositionOutlineHintUk};
inline constexpr Row ProgramModeRow{17, "Programm Modus", "Program mode", 259, 1, ProgramModeChoices};
inline constexpr Row FilterRow{19, "Filter", "Filter", 175, 1, FilterChoices, FilterHintDe, FilterHintUk};
inline constexpr Row ColorEnhancementRow{20, "Farbverstärkung", "Color enhancement", 163, 1,
                                         ColorEnhancementChoices, ColorEnhancementHintDe, ColorEnhancementHintUk};

}  // namespace s500_z600_z850_rows

}  // namespace lumeno::z750_to_z850_lists
