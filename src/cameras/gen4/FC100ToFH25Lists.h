// Choice lists shared by the fourth-generation tables (EX-FC100 to EX-FH25).
#pragma once

#include "cameras/CameraTable.h"

namespace lumeno::fc100_to_fh25_lists {

// There is no Multi choice, so codes run 1, 3, 4 and 0. The last choice is "Aus" in German and
// "Infinity only" in English, and both write 0.
inline constexpr Choice AfAreaChoicesFC100[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Frei", "Free", Val(3)},
    {3, "Verfolgung", "Tracking", Val(4)},
    {4, "Aus", "Infinity only", Val(0)},
};

// The same four choices and codes as the EX-F1 antishake list, without High Sensitivity.
inline constexpr Choice AntishakeChoicesFC100[] = {
    {1, "Kamera Unruhe", "Camera shake", Val(2)},
    {2, "Bildunschärfe", "Image Blur", Val(1)},
    {3, "Auto", "Auto", Val(3)},
    {4, "Aus", "Off", Val(0)},
};

// English labels only: the rows that use these two lists exist in English only.
inline constexpr Choice DynamicRangeChoicesFH20[] = {
    {1, nullptr, "Default", Val(0)},
    {2, nullptr, "Expand +1", Val(1)},
    {3, nullptr, "Expand +2", Val(2)},
};

// Auto writes 0 and Off writes 1.
inline constexpr Choice FlashAssistChoicesFH20[] = {
    {1, nullptr, "Auto", Val(0)},
    {2, nullptr, "Off", Val(1)},
};

// The first seven entries match the EX-F1 list, including two choices writing 7. The choices added
// after them write 26 and 28.
inline constexpr Choice PictureManipulationChoicesFH100[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
    {8, "High Speed Anti-Shake", "High Speed Anti-Shake", Val(26)},
    {9, "Move-In Serienbild", "Move-In series shot", Val(28)},
};

// On writes 5 rather than 1, as in the EX-H10 dynamic range list.
inline constexpr Choice LightingChoicesFH100[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Ein", "On", Val(5)},
};

}  // namespace lumeno::fc100_to_fh25_lists
