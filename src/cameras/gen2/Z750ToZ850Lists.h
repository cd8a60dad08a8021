// Choice lists, help texts and rows that the EX-Z750, EX-S500 family, EX-Z600 and
// EX-Z850/Z1000 tables share. They also take many first-generation lists.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/SharedHintTexts.h"
#include "cameras/gen1/FirstGenerationLists.h"

namespace lumeno::z750_to_z850_lists {

// EX-S500 family, EX-Z600 and EX-Z850: "PAN-focus" with a small f in English.
inline constexpr Choice PanFocusChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "PAN-Fokus", "PAN-focus", Val(1)},
    {3, "Makro", "Macro", Val(2)},
    {4, "Manuell", "Manual", Val(4)},
    {5, "Unendlich", "Infinity", Val(5)},
};

inline constexpr Choice AfAreaWithLandscapeChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
    {4, "Landschaft", "Landscape", Val(0)},
};

inline constexpr Choice ApertureRange28To74Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (2.8 - 5.1)", "Large (2.8 - 5.1)", Val(0)},
    {3, "Klein (4.0 - 7.4)", "Small (4.0 - 7.4)", Val(1)},
};

// "Bewölkt" where the first generation says "Bewölkung".
inline constexpr Choice Z750ToZ850WhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkt", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {6, "Weiß Leuchtst.", "Fluorescent 2", Val(7)},
    {7, "Glühbirne", "Tungsten", Val(1)},
    {8, "Manuell", "Manual", Val(5)},
};

// EX-Z750 and EX-S500 family: the steps in the order +1, +2, -1, -2.
inline constexpr Choice Z750S500FlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0)},
    {2, "+1", "+1", Val(2)},
    {3, "+2", "+2", Val(4)},
    {4, "-1", "-1", Val(1)},
    {5, "-2", "-2", Val(3)},
};

// Sharpness and saturation: twice the step.
inline constexpr Choice Z750S500SharpnessChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 2)},
    {3, "+2", "+2", Val(0, 4)},
    {4, "-1", "-1", Val(255, 254)},
    {5, "-2", "-2", Val(255, 252)},
};

inline constexpr Choice Z750S500ContrastChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 1)},
    {3, "+2", "+2", Val(0, 2)},
    {4, "-1", "-1", Val(255, 255)},
    {5, "-2", "-2", Val(255, 254)},
};

inline constexpr Choice IdPhotoOutlineChoice[] = {{13, "Passfoto", "ID photo", Val(13)}};
inline constexpr auto CompositionOutlineWithIdPhotoChoices =
    first_generation_lists::Concat(first_generation_lists::CompositionOutlineChoices, IdPhotoOutlineChoice);

// EX-Z750, EX-S500 family and EX-Z850: Auto first.
inline constexpr Choice FlashAssistAutoFirstChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Aus", "Off", Val(1)},
};

// EX-Z750 and EX-S500 family.
inline constexpr Choice HighGainChoices[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Ein - 1600x1200 (2M)", "On - 1600x1200 (2M)", Val(1)},
};

// EX-Z600 and EX-Z850.
inline constexpr Choice HighGainAntiShakeChoices[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
    {3, "Antiverwacklung", "Anti Shake", Val(2)},
};

inline constexpr Choice AfAssistLightChoices[] = {
    {1, "Ein", "On", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

inline constexpr const char* HighGainHintDe =
    "Schaltet den Modus für hohe Empfindlichkeit ein- oder aus.\r\n"
    "Weitere Informationen dazu im Handbuch der Kamera.\r\n\r\n";
inline constexpr const char* HighGainHintUk =
    "Switches the high sensitivity mode on or off.\r\n"
    "Find more information on this in the manual of the camera.\r\n\r\n";

using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;
using shared_lists::HighSensitivityAntishakeHintDe, shared_lists::HighSensitivityAntishakeHintUk;

// Rows that the EX-S500 family, EX-Z600 and EX-Z850 tables write alike (their
// headers put the values 24 bytes later than the first generation's).
namespace s500_z600_z850_rows {

using namespace first_generation_lists;

inline constexpr Row FocusRow{0, "Fokus", "Focus", 79, 1, PanFocusChoices};
inline constexpr Row MeteringRow{2, "Belichtungsmessung", "Metering", 211, 1, MeteringChoices};
inline constexpr Row ExposureModeRow{3, "Belichtungsmodus", "Exposure Mode", 283, 1, ExposureModeChoices};
inline constexpr Row ApertureRow{4, "Blende", "Aperture", 247, 1, ApertureRange28To74Choices};
inline constexpr Row EvShiftRow{6, "Belichtungskorrektur", "EV Shift", 222, 2, EvShiftChoices};
inline constexpr Row WhiteBalanceRow{8, "Weissabgleich", "Whitebalance", 103, 1, Z750ToZ850WhiteBalanceChoices};
inline constexpr Row CompositionOutlineRow{15, "Motivrahmen", "Composition outline", 271, 1,
                                           CompositionOutlineWithIdPhotoChoices, CompositionOutlineHintDe,
                                           CompositionOutlineHintUk};
inline constexpr Row ProgramModeRow{17, "Programm Modus", "Program mode", 259, 1, ProgramModeChoices};
inline constexpr Row FilterRow{19, "Filter", "Filter", 175, 1, FilterChoices, FilterHintDe, FilterHintUk};
inline constexpr Row ColorEnhancementRow{20, "Farbverstärkung", "Color enhancement", 163, 1,
                                         ColorEnhancementChoices, ColorEnhancementHintDe, ColorEnhancementHintUk};

}  // namespace s500_z600_z850_rows

}  // namespace lumeno::z750_to_z850_lists
