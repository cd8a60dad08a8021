// Choice lists and help texts of the extended parameters (focus location to AF assist
// light) shared by the EX-Z5, EX-Z60, EX-Z700/S770, EX-V7, EX-Z1200/V8, EX-S10, EX-Z1050
// and EX-Z200 tables. Bytes are the camera's own codes; the two colour lists do not use
// one code per colour.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/SharedHintTexts.h"

namespace lumeno::z5_to_z200_extended_lists {

inline constexpr Choice FocusLocationChoices[] = {
    {1, "Mitte", "Center", Val(1)},
    {2, "3 links - 1 hoch", "3 Left - 1 up", Val(2)},
    {3, "2 links - 2 hoch", "2 Left - 2 up", Val(7)},
    {4, "1 links", "1 Left", Val(4)},
    {5, "2 links", "2 Left", Val(12)},
    {6, "3 links", "3 Left", Val(6)},
    {7, "2 rechts - 1 hoch", "2 Right - 1 up", Val(3)},
    {8, "3 rechts", "3 Right", Val(14)},
};

// Thirteen outlines; code 3 is not used.
inline constexpr Choice CompositionOutlineChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Gesicht u. Oberkörper", "Face and chest", Val(1)},
    {3, "Portrait", "Portrait", Val(2)},
    {4, "Portrait links", "Portrait left", Val(4)},
    {5, "Portrait rechts", "Portrait right", Val(5)},
    {6, "Nahes Portrait", "Overexposed portrait", Val(6)},
    {7, "Zwei Motive", "Two subjects", Val(7)},
    {8, "Gitter", "Crosslines", Val(8)},
    {9, "Horizontale Linien", "Horizontal line", Val(9)},
    {10, "Goldener Schnitt", "Composition outline", Val(10)},
    {11, "Perspektive", "Perspective lines", Val(11)},
    {12, "Sternförmige Linien", "Star lines", Val(12)},
    {13, "Passfoto", "ID photo", Val(13)},
};

inline constexpr Choice CompositionOutlineLinesChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Gitter", "Crosslines", Val(8)},
    {3, "Horizontale Linien", "Horizontal line", Val(9)},
    {4, "Goldener Schnitt", "Composition outline", Val(10)},
    {5, "Passfoto", "ID photo", Val(13)},
};

// White board and business card store the same code.
inline constexpr Choice PictureManipulationWithArtChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Pastell", "Pastel", Val(16)},
    {6, "Illustration", "Illustration", Val(17)},
    {7, "Gitter", "Cross", Val(18)},
    {8, "Altes Photo", "Old Photo", Val(19)},
    {9, "Auktion", "Auction", Val(20)},
};

inline constexpr Choice PictureManipulationWithFramingChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Framing (trim)", Val(23)},
};

inline constexpr Choice ProgramModeChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Nacht", "Night", Val(3)},
    {3, "Kreativ", "Creative", Val(6)},
    {4, "Action", "Action", Val(7)},
    {5, "Portrait-Modus", "Portrait mode", Val(8)},
    {6, "Landschafts-Modus", "Landscape mode", Val(9)},
};

// Goes into a hidden row of the second-generation tables.
inline constexpr Choice ScreenCaptureTypeChoices[] = {
    {1, "Standard", "Standard", Val(0)},
    {2, "Portrait", "Portrait", Val(1)},
    {3, "Landschaft", "Landscape", Val(2)},
    {4, "Nightshot", "Nightshot", Val(3)},
};

inline constexpr Choice FilterChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Schwarz-Weiß", "Black & White", Val(8)},
    {3, "Sepia", "Sepia", Val(7)},
    {4, "Rot", "Red", Val(5)},
    {5, "Grün", "Green", Val(3)},
    {6, "Blau", "Blue", Val(1)},
    {7, "Gelb", "Yellow", Val(4)},
    {8, "Rosa", "Pink", Val(9)},
    {9, "Violett", "Purple", Val(6)},
};

// Yellow and pink stand in the other order in English; each colour keeps its code.
inline constexpr Choice ColorEnhancementChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Hautfarben", "Flesh tones", Val(9)},
    {3, "Rot", "Red", Val(5)},
    {4, "Grün", "Green", Val(3)},
    {5, "Blau", "Blue", Val(1)},
    {6, "Gelb", nullptr, Val(4)},
    {6, nullptr, "Pink", Val(7)},
    {7, "Rosa", nullptr, Val(7)},
    {7, nullptr, "Yellow", Val(4)},
    {8, "Violett", "Purple", Val(6)},
};

inline constexpr Choice PortraitRefinerChoices[] = {
    {1, "Off", "Off", Val(0)},
    {2, "Rauschfilter +1", "Noise filter +1", Val(1)},
    {3, "Rauschfilter +2", "Noise filter +2", Val(2)},
};

inline constexpr Choice DynamicRangeChoices[] = {
    {1, "Default", "Default", Val(0)},
    {2, "Vergrößern +1", "Expand +1", Val(1)},
    {3, "Vergrößern +2", "Expand +2", Val(2)},
};

inline constexpr Choice FlashAssistAutoZeroChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Aus", "Off", Val(1)},
};

// The EX-Z5 and EX-Z60 code Auto and Off the other way round.
inline constexpr Choice FlashAssistAutoOneChoices[] = {
    {1, "Auto", "Auto", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

inline constexpr Choice HighGainChoices[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
    {3, "Antiverwacklung", "Anti Shake", Val(2)},
};

inline constexpr Choice AntishakeChoices[] = {
    {1, "Kamera Unruhe", "Camera shake", Val(2)},
    {2, "Bildunschärfe", "Image Blur", Val(1)},
    {3, "Auto", "Auto", Val(3)},
    {4, "Aus", "Off", Val(0)},
    {5, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
};

inline constexpr Choice AfAssistLightChoices[] = {
    {1, "Ein", "On", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;
using shared_lists::ColorEnhancementHintDe, shared_lists::ColorEnhancementHintUk;
using shared_lists::CompositionOutlineHintDe, shared_lists::CompositionOutlineHintUk;
using shared_lists::DynamicRangeHintDe, shared_lists::DynamicRangeHintUk;
using shared_lists::FilterHintDe, shared_lists::FilterHintUk;
using shared_lists::FlashAssistHintDe, shared_lists::FlashAssistHintUk;
using shared_lists::FocusLocationHintDe, shared_lists::FocusLocationHintUk;
using shared_lists::HighSensitivityAntishakeHintDe, shared_lists::HighSensitivityAntishakeHintUk;
using shared_lists::PortraitRefinerHintDe, shared_lists::PortraitRefinerHintUk;

}  // namespace lumeno::z5_to_z200_extended_lists
