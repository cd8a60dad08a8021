// Choice lists shared by the EX-F1, EX-Z1080/Z20 and every
// fourth-generation table (EX-FC100 to EX-FH25).
#pragma once

#include "cameras/CameraTable.h"

namespace lumeno::f1_to_fh25_lists {

// Codes follow no order of the labels: Center writes 1, "2 Left" writes 12 and "3 Right" writes
// 14.
inline constexpr Choice FocusLocationChoicesF1[] = {
    {1, "Mitte", "Center", Val(1)},
    {2, "3 links - 1 hoch", "3 Left - 1 up", Val(2)},
    {3, "2 links - 2 hoch", "2 Left - 2 up", Val(7)},
    {4, "1 links", "1 Left", Val(4)},
    {5, "2 links", "2 Left", Val(12)},
    {6, "3 links", "3 Left", Val(6)},
    {7, "2 rechts - 1 hoch", "2 Right - 1 up", Val(3)},
    {8, "3 rechts", "3 Right", Val(14)},
};

// Only two outlines. The German label names the golden section and the English one the outline,
// and both write 10.
inline constexpr Choice CompositionOutlineChoicesF1[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Goldener Schnitt", "Composition outline", Val(10)},
};

// "White board" and "Business card" share one byte.
inline constexpr Choice PictureManipulationChoicesF1[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
};

// Six modes writing 0, 3 and 6 to 9, so codes 1, 2, 4 and 5 have no entry.
inline constexpr Choice ProgramModeChoicesF1[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Nacht", "Night", Val(3)},
    {3, "Kreativ", "Creative", Val(6)},
    {4, "Action", "Action", Val(7)},
    {5, "Portrait-Modus", "Portrait mode", Val(8)},
    {6, "Landschafts-Modus", "Landscape mode", Val(9)},
};

// Byte order differs from label order: Black & White writes 8, Sepia 7 and Blue 1.
inline constexpr Choice FilterChoicesF1[] = {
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

// German lists yellow before pink, English pink before yellow; each colour keeps its byte.
inline constexpr Choice ColorEnhancementChoicesF1[] = {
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

// "Off" is the same word in both languages, and the codes 0 to 2 follow choice order.
inline constexpr Choice PortraitRefinerChoicesF1[] = {
    {1, "Off", "Off", Val(0)},
    {2, "Rauschfilter +1", "Noise filter +1", Val(1)},
    {3, "Rauschfilter +2", "Noise filter +2", Val(2)},
};

// Same shape as the portrait refiner list: three choices writing 0 to 2 in order.
inline constexpr Choice DynamicRangeChoicesF1[] = {
    {1, "Default", "Default", Val(0)},
    {2, "Vergrößern +1", "Expand +1", Val(1)},
    {3, "Vergrößern +2", "Expand +2", Val(2)},
};

// Auto writes 0 and Off writes 1, the reverse of the AF assist light list, where On writes 1.
inline constexpr Choice FlashAssistChoicesF1[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Aus", "Off", Val(1)},
};

// The first four choices write 2, 1, 3 and 0. High Sensitivity writes 20, outside that 0 to 3
// range.
inline constexpr Choice AntishakeChoicesF1[] = {
    {1, "Kamera Unruhe", "Camera shake", Val(2)},
    {2, "Bildunschärfe", "Image Blur", Val(1)},
    {3, "Auto", "Auto", Val(3)},
    {4, "Aus", "Off", Val(0)},
    {5, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
};

// On writes 1 and Off writes 0, with On listed first.
inline constexpr Choice AfAssistLightChoicesF1[] = {
    {1, "Ein", "On", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

}  // namespace lumeno::f1_to_fh25_lists
