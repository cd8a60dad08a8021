// Choice lists of the basic parameters (focus to saturation) of the EX-Z5, EX-Z60,
// EX-Z700/S770, EX-V7, EX-Z1200/V8, EX-S10, EX-Z1050 and EX-Z200 tables: the shared
// lists they take and the few only they use. Bytes and link values are the camera's
// own codes and follow no rule.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"

namespace lumeno::z5_to_z200_basic_lists {

using shared_lists::AfAreaWithLandscapeChoices, shared_lists::AfAreaWithTrackingInfinityOnlyChoices;
using shared_lists::ApertureRange28To74Choices, shared_lists::ApertureRange34To65WithNdChoices;
using shared_lists::ContrastStepwiseChoices, shared_lists::FiveStepContrastChoices;
using shared_lists::EvShiftChoices, shared_lists::ExposureModeChoices, shared_lists::MeteringChoices;
using shared_lists::FiveStepFlashIntensityChoices, shared_lists::FlashIntensityStepwiseChoices;
using shared_lists::FiveStepSharpnessChoices, shared_lists::SharpnessStepwiseChoices;
using shared_lists::FlashModeWithHighPowerChoices, shared_lists::FlashModeWithSoftFlashChoices;
using shared_lists::FocusPanLastChoices, shared_lists::FocusPanSecondChoices;
using shared_lists::IsoFrom50Choices, shared_lists::WhiteBalanceChoices;
using shared_lists::ShutterSpeedChoices, shared_lists::ShutterSpeedWithBulbChoices;

inline constexpr Choice AfAreaWithTrackingChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
    {4, "Verfolgung", "Tracking", Val(4)},
    {5, "Aus", "Off", Val(0)},
};

inline constexpr Choice IsoFrom64Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "64", "64", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
    {7, "1600", "1600", Val(5)},
    {8, "3200", "3200", Val(6)},
};

// The EX-V7 and EX-S10 code Auto and red eye differently.
inline constexpr Choice V7S10FlashModeChoices[] = {
    {1, "Auto", "Auto", Val(4), 0},
    {2, "Aus", "Off", Val(1), 0},
    {3, "Ein", "On", Val(2), 0},
    {4, "Weicher Blitz", "Soft Flash", Val(2), 1},
    {5, "Rote Augen", "Red eye", Val(3), 0},
};

}  // namespace lumeno::z5_to_z200_basic_lists
