// The rows and choice lists that the EX-ZR tables share. Every ZR model has the same 25
// rows at the same offsets relative to its base; only the lists of Focus, AF Area, ISO and
// Picture manipulation differ, and the few of those that several models share live here too.
#pragma once

#include <array>
#include <string_view>

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"
#include "cameras/SharedHintTexts.h"

namespace lumeno::zr_tables {

// File offset of row 0 (Focus); every other row lies at a fixed distance from it.
inline constexpr int16_t kBase = 103;
inline constexpr int16_t kZR800Base = 271;  // the EX-ZR800's header is longer

// The flash mode's linked byte stays at this absolute offset whatever the base.
inline constexpr int16_t kFlashLinkOffset = 379;

// ---- Lists of the 21 rows every ZR model shares ----

using shared_lists::ApertureRange34To65WithNdChoices, shared_lists::ShutterSpeedChoices;
using shared_lists::ContrastStepwiseChoices, shared_lists::SharpnessStepwiseChoices;
using shared_lists::EvShiftChoices, shared_lists::ExposureModeChoices;
using shared_lists::FlashModeChoices, shared_lists::WhiteBalanceChoices;
using shared_lists::AfAssistLightChoices, shared_lists::FocusLocationChoices;
using shared_lists::GoldenSectionOutlineChoices;
using shared_lists::ColorEnhancementChoices, shared_lists::FilterChoices, shared_lists::PortraitRefinerChoices;
using shared_lists::DynamicRangeByLanguageChoices, shared_lists::FlashAssistOffFirstChoices;

inline constexpr Choice MeteringChoices[] = {
    {1, "Multi", "Multi", Val(0)},
    {2, "Mittenbetont", "Center weighted", Val(2)},
    {3, "Punkt", "Spot", Val(1)},
};

// Signed 16-bit in steps of 3.
inline constexpr Choice FlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 3)},
    {3, "+2", "+2", Val(0, 6)},
    {4, "-1", "-1", Val(255, 253)},
    {5, "-2", "-2", Val(255, 250)},
};

inline constexpr Choice ProgramModeChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Nacht", "Night", Val(3)},
    {3, "Kreativ", "Creative", Val(6)},
    {4, "Action", "Action", Val(7)},
    {5, "Portrait-Modus", "Portrait mode", Val(8)},
    {6, "Landschafts-Modus", "Landscape mode", Val(9)},
    {7, "Lange Verschlusszeit", "Long exposure", Val(16)},
};

inline constexpr Choice AntishakeChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Kamera Unruhe", "Camera shake", Val(2)},
    {3, "Bildunschärfe", "Image Blur", Val(1)},
    {4, "Aus", "Off", Val(0)},
};

// ---- Model lists that several ZR tables share ----

// Focus: all but the EX-ZR20. ISO from 100: the EX-ZR10 and ZR100.
using shared_lists::FocusPanLastChoices, shared_lists::IsoFrom100Choices;

// EX-ZR10, ZR100, the ZR200 family and ZR800.
inline constexpr Choice AfAreaWithFreeChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Frei", "Free", Val(3)},
    {3, "Intelligent", "Intelligent", Val(5)},
    {4, "Verfolgung", "Tracking", Val(4)},
    {5, "Aus", "Infinity only", Val(0)},
};

// EX-ZR20, the ZR200 family and ZR800.
inline constexpr Choice IsoFrom80Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "80", "80", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
    {7, "1600", "1600", Val(5)},
    {8, "3200", "3200", Val(6)},
    {9, "6400", "6400", Val(7)},
};

// EX-ZR100, the ZR200 family and ZR800.
inline constexpr Choice PictureManipulationWithAntiShakeChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "Auktion", "Auction", Val(20)},
    {3, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
    {4, "HDR", "HDR", Val(39)},
    {5, "HS Nacht", "HS Night", Val(55)},
    {6, "HS Nacht Portrait", "HS Night Portrait", Val(44)},
    {7, "Multi SR Zoom", "Multi SR Zoom", Val(53)},
    {8, "Versatzkorrektur", "Lag Corrector", Val(38)},
    {9, "HS Anti-Shake", "HS Anti-Shake", Val(26)},
};

// ---- The 25 rows ----

using shared_lists::ColorEnhancementHintDe, shared_lists::ColorEnhancementHintUk;
using shared_lists::CompositionOutlineHintDe, shared_lists::CompositionOutlineHintUk;
using shared_lists::DynamicRangeHintUk;
using shared_lists::FilterHintDe, shared_lists::FilterHintUk;
using shared_lists::FlashAssistHintDe, shared_lists::FlashAssistHintUk;
using shared_lists::FocusLocationHintDe, shared_lists::FocusLocationHintUk;
using shared_lists::PortraitRefinerHintDe, shared_lists::PortraitRefinerHintUk;
using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;

using RowArray = std::array<Row, kParamRows>;

// The shared rows with a model's own lists for Focus, AF Area, ISO and Picture manipulation.
// Offsets are relative to the model's base.
constexpr RowArray FifthGenerationRows(ChoiceList focus, ChoiceList afArea, ChoiceList iso,
                                       ChoiceList pictureManipulation) {
    return {{
        {0, "Fokus", "Focus", 0, 1, focus},
        {1, "Fokusregion", "AF Area", 288, 1, afArea},
        {2, "Belichtungsmessung", "Metering", 132, 1, MeteringChoices},
        {3, "Belichtungsmodus", "Exposure Mode", 204, 1, ExposureModeChoices},
        {4, "Blende", "Aperture", 168, 1, ApertureRange34To65WithNdChoices},
        {5, "Verschlußzeit", "Shutter Speed", 156, 3, ShutterSpeedChoices},
        {6, "Belichtungskorrektur", "EV Shift", 143, 2, EvShiftChoices},
        {7, "ISO Empfindlichkeit", "ISO", 72, 1, iso},
        {8, "Weissabgleich", "Whitebalance", 24, 1, WhiteBalanceChoices},
        {9, "Blitzmodus", "Flash Mode", 12, 1, FlashModeChoices, nullptr, nullptr, kFlashLinkOffset},
        {10, "Blitzintensität", "Flash Intensity", 119, 2, FlashIntensityChoices},
        {11, "Schärfe", "Sharpness", 35, 2, SharpnessStepwiseChoices},
        {12, "Kontrast", "Contrast", 47, 2, ContrastStepwiseChoices},
        {13, "Sättigung", "Saturation", 59, 2, SharpnessStepwiseChoices},
        {14, "Fokuspunkt", "Focus Location", 108, 1, FocusLocationChoices, FocusLocationHintDe,
         FocusLocationHintUk},
        {15, "Motivrahmen", "Composition outline", 192, 1, GoldenSectionOutlineChoices, CompositionOutlineHintDe,
         CompositionOutlineHintUk},
        {16, "Bildmanipulation", "Picture manipulation", 264, 1, pictureManipulation},
        {17, "Programm Modus", "Program mode", 180, 1, ProgramModeChoices},
        {18, "Filter", "Filter", 96, 1, FilterChoices, FilterHintDe, FilterHintUk},
        {19, "Farbverstärkung", "Color enhancement", 84, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
         ColorEnhancementHintUk},
        {20, "Portrait Verfeinerung", "Portrait refiner", 384, 1, PortraitRefinerChoices, PortraitRefinerHintDe,
         PortraitRefinerHintUk},
        // English only: the German branch leaves whatever hint the record held.
        {21, "Dynamikbereich", "Dynamic range", 372, 1, DynamicRangeByLanguageChoices, nullptr, DynamicRangeHintUk},
        {22, "Blitzassistent", "Flash assist", 336, 1, FlashAssistOffFirstChoices, FlashAssistHintDe,
         FlashAssistHintUk},
        {23, "Anti Verwacklung", "Antishake", 312, 1, AntishakeChoices},
        {24, "AF Hilfslicht", "AF Assist Light", 324, 1, AfAssistLightChoices, AfAssistLightHintDe,
         AfAssistLightHintUk},
    }};
}

// The EX-ZR200 family's rows, which the EX-ZR800 also uses at its own base.
inline constexpr RowArray ZR200FamilyRows = FifthGenerationRows(
    FocusPanLastChoices, AfAreaWithFreeChoices, IsoFrom80Choices, PictureManipulationWithAntiShakeChoices);

}  // namespace lumeno::zr_tables
