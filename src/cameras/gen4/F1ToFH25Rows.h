// Rows of the EX-F1, EX-Z1080/Z20 and fourth-generation tables. These models
// place every row at a fixed distance from their Focus offset, so the row
// offsets here are distances and each table passes its Focus offset as the
// base. The Flash Mode row's linked byte stays at file offset 403 whatever the base.
//
// The tables differ from one another in a few rows only, so each is written as
// the table it derives from with those rows replaced.
#pragma once

#include <array>
#include <initializer_list>

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"
#include "cameras/SharedHintTexts.h"
#include "cameras/gen4/FC100ToFH25Lists.h"

namespace lumeno::f1_to_fh25_rows {

using namespace fc100_to_fh25_lists;

using shared_lists::AfAreaWithTrackingInfinityOnlyChoices, shared_lists::FocusPanLastChoices;
using shared_lists::ApertureRange34To65WithNdChoices, shared_lists::ShutterSpeedChoices;
using shared_lists::ContrastStepwiseChoices, shared_lists::FlashIntensityStepwiseChoices,
    shared_lists::SharpnessStepwiseChoices;
using shared_lists::EvShiftChoices, shared_lists::ExposureModeChoices, shared_lists::MeteringChoices;
using shared_lists::FlashModeChoices, shared_lists::FlashModeWithSoftFlashChoices;
using shared_lists::IsoFrom100Choices, shared_lists::IsoFrom50Choices, shared_lists::WhiteBalanceChoices;

using shared_lists::AfAssistLightChoices, shared_lists::AntishakeWithHighSensitivityChoices;
using shared_lists::ColorEnhancementChoices, shared_lists::FilterChoices, shared_lists::PortraitRefinerChoices;
using shared_lists::DynamicRangeByLanguageChoices, shared_lists::DynamicRangeChoices,
    shared_lists::FlashAssistAutoFirstChoices;
using shared_lists::FocusLocationChoices, shared_lists::ProgramModeChoices;
using shared_lists::GoldenSectionGridIdPhotoOutlineChoices, shared_lists::GoldenSectionOutlineChoices,
    shared_lists::PictureManipulationWithAutoFramingChoices;

using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;
using shared_lists::ColorEnhancementHintDe, shared_lists::ColorEnhancementHintUk;
using shared_lists::CompositionOutlineHintDe, shared_lists::CompositionOutlineHintUk;
using shared_lists::DynamicRangeHintDe, shared_lists::DynamicRangeHintUk;
using shared_lists::FilterHintDe, shared_lists::FilterHintUk;
using shared_lists::FlashAssistHintDe, shared_lists::FlashAssistHintUk;
using shared_lists::FocusLocationHintDe, shared_lists::FocusLocationHintUk;
using shared_lists::HighSensitivityAntishakeHintDe, shared_lists::HighSensitivityAntishakeHintUk;
using shared_lists::PortraitRefinerHintDe, shared_lists::PortraitRefinerHintUk;

using RowSet = std::array<Row, kParamRows>;  // index p holds row p

inline constexpr int16_t kFlashLinkOffset = 403;

// A row that writes nothing in either language: the model has no such setting.
constexpr Row AbsentRow(int16_t p) { return Row{p, nullptr, nullptr}; }

// `base` with each row of `changed` put in the place of the row with its p.
constexpr RowSet WithRows(const RowSet& base, std::initializer_list<Row> changed) {
    RowSet rows = base;
    for (const Row& row : changed) rows[row.p] = row;
    return rows;
}

constexpr bool HoldsRowsInOrder(const RowSet& rows) {
    for (int p = 0; p < kParamRows; ++p)
        if (rows[p].p != p) return false;
    return true;
}

// EX-F1.
inline constexpr RowSet F1Rows = {{
    {0, "Fokus", "Focus", 0, 1, FocusPanLastChoices},
    {1, "Fokusregion", "AF Area", 288, 1, AfAreaWithTrackingInfinityOnlyChoices},
    {2, "Belichtungsmessung", "Metering", 132, 1, MeteringChoices},
    {3, "Belichtungsmodus", "Exposure Mode", 204, 1, ExposureModeChoices},
    {4, "Blende", "Aperture", 168, 1, ApertureRange34To65WithNdChoices},
    {5, "Verschlußzeit", "Shutter Speed", 156, 3, ShutterSpeedChoices},
    {6, "Belichtungskorrektur", "EV Shift", 143, 2, EvShiftChoices},
    {7, "ISO Empfindlichkeit", "ISO", 72, 1, IsoFrom100Choices},
    {8, "Weissabgleich", "Whitebalance", 24, 1, WhiteBalanceChoices},
    {9, "Blitzmodus", "Flash Mode", 12, 1, FlashModeWithSoftFlashChoices, nullptr, nullptr, kFlashLinkOffset},
    {10, "Blitzintensität", "Flash Intensity", 120, 1, FlashIntensityStepwiseChoices},
    {11, "Schärfe", "Sharpness", 35, 2, SharpnessStepwiseChoices},
    {12, "Kontrast", "Contrast", 47, 2, ContrastStepwiseChoices},
    {13, "Sättigung", "Saturation", 59, 2, SharpnessStepwiseChoices},
    {14, "Fokuspunkt", "Focus Location", 108, 1, FocusLocationChoices, FocusLocationHintDe, FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 192, 1, GoldenSectionOutlineChoices, CompositionOutlineHintDe,
     CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 264, 1, PictureManipulationWithAutoFramingChoices},
    {17, "Programm Modus", "Program mode", 180, 1, ProgramModeChoices},
    {18, "Filter", "Filter", 96, 1, FilterChoices, FilterHintDe, FilterHintUk},
    {19, "Farbverstärkung", "Color enhancement", 84, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
     ColorEnhancementHintUk},
    {20, "Portrait Verfeinerung", "Portrait refiner", 384, 1, PortraitRefinerChoices, PortraitRefinerHintDe,
     PortraitRefinerHintUk},
    {21, "Dynamikbereich", "Dynamic range", 372, 1, DynamicRangeChoices, DynamicRangeHintDe, DynamicRangeHintUk},
    {22, "Blitzassistent", "Flash assist", 336, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe, FlashAssistHintUk},
    {23, "Anti Verwacklung", "Antishake", 312, 1, AntishakeWithHighSensitivityChoices, HighSensitivityAntishakeHintDe,
     HighSensitivityAntishakeHintUk},
    {24, "AF Hilfslicht", "AF Assist Light", 324, 1, AfAssistLightChoices, AfAssistLightHintDe,
     AfAssistLightHintUk},
}};
inline constexpr int16_t kF1FocusOffset = 55;

// EX-FC100 and EX-FS10, the first fourth-generation table: two-byte flash
// intensity, English-only help text for dynamic range, none for antishake.
inline constexpr RowSet FC100Rows = WithRows(
    F1Rows,
    {
        {1, "Fokusregion", "AF Area", 288, 1, AfAreaChoicesFC100},
        {9, "Blitzmodus", "Flash Mode", 12, 1, FlashModeChoices, nullptr, nullptr, kFlashLinkOffset},
        {10, "Blitzintensität", "Flash Intensity", 119, 2, ContrastStepwiseChoices},
        {21, "Dynamikbereich", "Dynamic range", 372, 1, DynamicRangeByLanguageChoices, nullptr, DynamicRangeHintUk},
        {23, "Anti Verwacklung", "Antishake", 312, 1, AntishakeChoicesFC100},
    });

// Rows 21 and 22 of the EX-FH20 and EX-Z2000/Z90: written by the English fill
// only, so a German fill leaves them as they were.
inline constexpr Row DynamicRangeRowFH20{
    21, nullptr, "Dynamic range", 372, 1, DynamicRangeChoicesFH20, nullptr, DynamicRangeHintUk, kNoLink, Lang::Uk};
inline constexpr Row FlashAssistRowFH20{
    22, nullptr, "Flash assist", 336, 1, FlashAssistChoicesFH20, nullptr, FlashAssistHintUk, kNoLink, Lang::Uk};

// EX-FH100, shared row for row by the EX-FH25: lighting instead of dynamic range, no flash assist.
inline constexpr RowSet FH100Rows = WithRows(
    FC100Rows,
    {
        {16, "Bildmanipulation", "Picture manipulation", 264, 1, PictureManipulationChoicesFH100},
        {21, "Beleuchtung", "Lighting", 372, 1, LightingChoicesFH100},
        AbsentRow(22),
    });
inline constexpr int16_t kFH100FocusOffset = 127;

static_assert(HoldsRowsInOrder(F1Rows) && HoldsRowsInOrder(FC100Rows) && HoldsRowsInOrder(FH100Rows));

}  // namespace lumeno::f1_to_fh25_rows
