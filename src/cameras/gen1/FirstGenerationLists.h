// Choice lists and help texts of the first-generation tables (which the second-generation
// tables reuse): the shared ones they take and those only they use. Each list is written
// once; a list that only looks like another one stays apart.
#pragma once

#include <array>
#include <cstddef>

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"
#include "cameras/SharedHintTexts.h"

namespace lumeno::first_generation_lists {

// One list followed by another, for the lists that extend a shorter one.
template <std::size_t N, std::size_t M>
constexpr std::array<Choice, N + M> Concat(const Choice (&head)[N], const Choice (&tail)[M]) {
    std::array<Choice, N + M> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = head[i];
    for (std::size_t i = 0; i < M; ++i) out[N + i] = tail[i];
    return out;
}

using shared_lists::EvShiftChoices, shared_lists::ExposureModeChoices, shared_lists::MeteringChoices;
using shared_lists::FiveStepContrastChoices, shared_lists::FiveStepFlashIntensityChoices,
    shared_lists::FiveStepSharpnessChoices;
using shared_lists::ColorEnhancementChoices, shared_lists::FilterChoices;
using shared_lists::FlashAssistOffFirstChoices, shared_lists::FlashModeChoices;
using shared_lists::FocusLocationChoices, shared_lists::ProgramModeChoices, shared_lists::ScreenCaptureTypeChoices;
using shared_lists::ShutterSpeedChoices, shared_lists::ShutterSpeedWithBulbChoices;

using shared_lists::ColorEnhancementHintDe, shared_lists::ColorEnhancementHintUk;
using shared_lists::CompositionOutlineHintDe, shared_lists::CompositionOutlineHintUk;
using shared_lists::FilterHintDe, shared_lists::FilterHintUk;
using shared_lists::FlashAssistHintDe, shared_lists::FlashAssistHintUk;
using shared_lists::FocusLocationHintDe, shared_lists::FocusLocationHintUk;

// --- Focus ----------------------------------------------------------------------

inline constexpr Choice FocusChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Makro", "Macro", Val(2)},
    {3, "Manuell", "Manual", Val(4)},
    {4, "Unendlich", "Infinity", Val(5)},
};

// EX-Z50 family and EX-S100: the pan focus comes second.
inline constexpr Choice FocusWithPanChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "PAN-Fokus", "PAN-Focus", Val(1)},
    {3, "Makro", "Macro", Val(2)},
    {4, "Manuell", "Manual", Val(4)},
    {5, "Unendlich", "Infinity", Val(5)},
};

inline constexpr Choice AfAreaChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
};

// --- Exposure -------------------------------------------------------------------

// EX-P600 and EX-P700: single f-numbers.
inline constexpr Choice P600P700ApertureChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "2.6 (Weitwinkel)", "2.6 (Wide)", Val(0)},
    {3, "3.2", "3.2", Val(1)},
    {4, "3.5", "3.5", Val(2)},
    {5, "4 (Tele)", "4 (Tele)", Val(3)},
    {6, "4.5", "4.5", Val(4)},
    {7, "5", "5", Val(5)},
    {8, "5.6", "5.6", Val(6)},
    {9, "6.3", "6.3", Val(7)},
    {10, "7.1", "7.1", Val(8)},
    {11, "8", "8", Val(9)},
};

// EX-Z30 and EX-Z50 families.
inline constexpr Choice ApertureRangeChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (2.6 - 4.8)", "Large (2.6 - 4.8)", Val(0)},
    {3, "Klein (4.3 - 7.7)", "Small (4.3 - 7.7)", Val(1)},
};

// QV-R models.
inline constexpr Choice QvApertureRangeChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (2.8 - 4.9)", "Large (2.8 - 4.9)", Val(0)},
    {3, "Klein (4.8 - 8.4)", "Small (4.8 - 8.4)", Val(1)},
};

inline constexpr Choice IsoChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "50", "50", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
};

// --- White balance --------------------------------------------------------------

// EX-P600, EX-P700 and EX-P505.
inline constexpr Choice WhiteBalanceWithFlashChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkung", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {6, "Weiß Leuchtst.", "Fluorescent 2", Val(7)},
    {7, "Glühbirne", "Tungsten", Val(1)},
    {8, "Blitz", "Flash", Val(8)},
    {9, "Manuell", "Manual", Val(5)},
};

// EX-Z50 family and EX-S100: no flash entry.
inline constexpr Choice Z50S100WhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkung", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {6, "Weiß Leuchtst.", "Fluorescent 2", Val(7)},
    {7, "Glühbirne", "Tungsten", Val(1)},
    {8, "Manuell", "Manual", Val(5)},
};

// EX-Z30 family: tungsten before the two fluorescent entries.
inline constexpr Choice Z30WhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkung", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Glühbirne", "Tungsten", Val(1)},
    {6, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {7, "Weiß Leuchtst.", "Fluorescent 2", Val(7)},
    {8, "Blitz", "Flash", Val(8)},
    {9, "Manuell", "Manual", Val(5)},
};

// --- Flash ----------------------------------------------------------------------

// EX-P600, EX-Z30 family and QV-R41/R61/R62.
inline constexpr Choice FlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0)},
    {2, "+2", "+2", Val(2)},
    {3, "-2", "-2", Val(1)},
};

// --- Picture --------------------------------------------------------------------

// Sharpness and saturation: twice the level, signed 16-bit.
inline constexpr Choice SharpnessChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+2", "+2", Val(0, 4)},
    {3, "-2", "-2", Val(255, 252)},
};

// Contrast: the level itself, signed 16-bit.
inline constexpr Choice ContrastChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+2", "+2", Val(0, 2)},
    {3, "-2", "-2", Val(255, 254)},
};

// The first twelve outlines: no ID photo yet.
inline constexpr ChoiceList CompositionOutlineChoices =
    ChoiceList(shared_lists::CompositionOutlineWithIdPhotoChoices).first(12);

inline constexpr Choice MaskChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "Coupling shot", "Coupling shot", Val(1)},
    {3, "Pre-Shot", "Pre-Shot", Val(4)},
};

// EX-P600 and EX-P700.
inline constexpr Choice HybridFocusMaskChoice[] = {{4, "Fokus: Hybrid", "Focus: Hybrid", Val(6)}};
inline constexpr auto MaskWithHybridFocusChoices = Concat(MaskChoices, HybridFocusMaskChoice);

}  // namespace lumeno::first_generation_lists
