// Choice lists that the tables of several camera generations share. A list that is
// identical in every respect (choice numbers, labels in both languages, bytes, linked
// bytes) is written once here; lists that only look alike stay with their tables.
// Bytes are the camera's own codes.
#pragma once

#include "cameras/CameraTable.h"

namespace lumeno::shared_lists {

// --- Focus -------------------------------------------------------------------

// Pan focus second, spelled "PAN-focus" in English (the first generation's list says
// "PAN-Focus" and stays apart).
inline constexpr Choice FocusPanSecondChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "PAN-Fokus", "PAN-focus", Val(1)},
    {3, "Makro", "Macro", Val(2)},
    {4, "Manuell", "Manual", Val(4)},
    {5, "Unendlich", "Infinity", Val(5)},
};

// Pan focus last, spelled "PAN-Focus" in English.
inline constexpr Choice FocusPanLastChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Makro", "Macro", Val(2)},
    {3, "Manuell", "Manual", Val(4)},
    {4, "Unendlich", "Infinity", Val(5)},
    {5, "PAN-Fokus", "PAN-Focus", Val(1)},
};

inline constexpr Choice AfAreaWithLandscapeChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
    {4, "Landschaft", "Landscape", Val(0)},
};

// The last choice reads "Aus" in German but "Infinity only" in English.
inline constexpr Choice AfAreaWithTrackingInfinityOnlyChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Frei", "Free", Val(3)},
    {4, "Verfolgung", "Tracking", Val(4)},
    {5, "Aus", "Infinity only", Val(0)},
};

// --- Exposure ----------------------------------------------------------------

// The EX-ZR tables say "Multi" in German too: their list stays apart.
inline constexpr Choice MeteringChoices[] = {
    {1, "Matrix", "Multi", Val(0)},
    {2, "Mittenbetont", "Center weighted", Val(2)},
    {3, "Punkt", "Spot", Val(1)},
};

// The scene editor switches the aperture and shutter rows by this order.
inline constexpr Choice ExposureModeChoices[] = {
    {1, "Programm", "Program", Val(2)},
    {2, "Blende", "Aperture", Val(3)},
    {3, "Zeit", "Shutter Speed", Val(4)},
    {4, "Manuell", "Manual", Val(0)},
};

inline constexpr Choice ApertureRange28To74Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (2.8 - 5.1)", "Large (2.8 - 5.1)", Val(0)},
    {3, "Klein (4.0 - 7.4)", "Small (4.0 - 7.4)", Val(1)},
};

// "Small" and "ND" store the same byte.
inline constexpr Choice ApertureRange34To65WithNdChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (3.4 - 5.3)", "Large (3.4 - 5.3)", Val(0)},
    {3, "Klein (4.6 - 6.5)", "Small (4.6 - 6.5)", Val(1)},
    {4, "ND (9.2 - 13.0)", "ND (9.2 - 13.0)", Val(1)},
};

// Numerator byte, then the denominator high byte first. "1/100" has no blank before its unit.
inline constexpr Choice ShutterSpeedWithBulbChoices[] = {
    {1, "Auto", "Auto", Val(0, 0, 1)},
    {2, "1/2000 Sek.", "1/2000 sec", Val(1, 7, 208)},
    {3, "1/1600 Sek.", "1/1600 sec", Val(1, 6, 64)},
    {4, "1/1250 Sek.", "1/1250 sec", Val(1, 4, 226)},
    {5, "1/1000 Sek.", "1/1000 sec", Val(1, 3, 232)},
    {6, "1/800 Sek.", "1/800 sec", Val(1, 3, 32)},
    {7, "1/640 Sek.", "1/640 sec", Val(1, 2, 128)},
    {8, "1/500 Sek.", "1/500 sec", Val(1, 1, 244)},
    {9, "1/320 Sek.", "1/320 sec", Val(1, 1, 64)},
    {10, "1/250 Sek.", "1/250 sec", Val(1, 0, 250)},
    {11, "1/200 Sek.", "1/200 sec", Val(1, 0, 200)},
    {12, "1/160 Sek.", "1/160 sec", Val(1, 0, 160)},
    {13, "1/125 Sek.", "1/125 sec", Val(1, 0, 125)},
    {14, "1/100Sek.", "1/100sec", Val(1, 0, 100)},
    {15, "1/80 Sek.", "1/80 sec", Val(1, 0, 80)},
    {16, "1/60 Sek.", "1/60 sec", Val(1, 0, 60)},
    {17, "1/50 Sek.", "1/50 sec", Val(1, 0, 50)},
    {18, "1/40 Sek.", "1/40 sec", Val(1, 0, 40)},
    {19, "1/30 Sek.", "1/30 sec", Val(1, 0, 30)},
    {20, "1/25 Sek.", "1/25 sec", Val(1, 0, 25)},
    {21, "1/20 Sek.", "1/20 sec", Val(1, 0, 20)},
    {22, "1/15 Sek.", "1/15 sec", Val(1, 0, 15)},
    {23, "1/13 Sek.", "1/13 sec", Val(1, 0, 13)},
    {24, "1/10 Sek.", "1/10 sec", Val(1, 0, 10)},
    {25, "1/8 Sek.", "1/8 sec", Val(1, 0, 8)},
    {26, "1/6 Sek.", "1/6 sec", Val(1, 0, 6)},
    {27, "1/5 Sek.", "1/5 sec", Val(1, 0, 5)},
    {28, "1/4 Sek.", "1/4 sec", Val(1, 0, 4)},
    {29, "0.3 Sek.", "0.3 sec", Val(3, 0, 10)},
    {30, "0.4 Sek.", "0.4 sec", Val(4, 0, 10)},
    {31, "0.5 Sek.", "0.5 sec", Val(5, 0, 10)},
    {32, "0.6 Sek.", "0.6 sec", Val(6, 0, 10)},
    {33, "0.8 Sek.", "0.8 sec", Val(8, 0, 10)},
    {34, "1 Sek.", "1 sec", Val(1, 0, 1)},
    {35, "1.3 Sek.", "1.3 sec", Val(13, 0, 10)},
    {36, "1.6 Sek.", "1.6 sec", Val(16, 0, 10)},
    {37, "2 Sek.", "2 sec", Val(2, 0, 1)},
    {38, "2.5 Sek.", "2.5 sec", Val(25, 0, 10)},
    {39, "3.2 Sek.", "3.2 sec", Val(32, 0, 10)},
    {40, "4 Sek.", "4 sec", Val(4, 0, 1)},
    {41, "5 Sek.", "5 sec", Val(5, 0, 1)},
    {42, "6 Sek.", "6 sec", Val(6, 0, 1)},
    {43, "8 Sek.", "8 sec", Val(8, 0, 1)},
    {44, "10 Sek.", "10 sec", Val(10, 0, 1)},
    {45, "13 Sek.", "13 sec", Val(13, 0, 1)},
    {46, "15 Sek.", "15 sec", Val(15, 0, 1)},
    {47, "20 Sek.", "20 sec", Val(20, 0, 1)},
    {48, "25 Sek.", "25 sec", Val(25, 0, 1)},
    {49, "30 Sek.", "30 sec", Val(30, 0, 1)},
    {50, "40 Sek.", "40 sec", Val(40, 0, 1)},
    {51, "50 Sek.", "50 sec", Val(50, 0, 1)},
    {52, "60 Sek.", "60 sec", Val(60, 0, 1)},
    {53, "Bulb", "Bulb", Val(80, 0, 1)},
};

// The same speeds without "Bulb".
inline constexpr ChoiceList ShutterSpeedChoices = ChoiceList(ShutterSpeedWithBulbChoices).first(52);

// Tenths of an EV step, signed 16-bit, high byte first. Entry 7 (zero) is the editor's default.
inline constexpr Choice EvShiftChoices[] = {
    {1, "-2", "-2", Val(255, 236)},
    {2, "-1.7", "-1.7", Val(255, 239)},
    {3, "-1.3", "-1.3", Val(255, 243)},
    {4, "-1", "-1", Val(255, 246)},
    {5, "-0.7", "-0.7", Val(255, 249)},
    {6, "-0.3", "-0.3", Val(255, 253)},
    {7, "+-0.0", "+-0.0", Val(0, 0)},
    {8, "+0.3", "+0.3", Val(0, 3)},
    {9, "+0.7", "+0.7", Val(0, 7)},
    {10, "+1.0", "+1.0", Val(0, 10)},
    {11, "+1.3", "+1.3", Val(0, 13)},
    {12, "+1.7", "+1.7", Val(0, 17)},
    {13, "+2.0", "+2.0", Val(0, 20)},
};

inline constexpr Choice IsoFrom50Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "50", "50", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
    {7, "1600", "1600", Val(5)},
    {8, "3200", "3200", Val(6)},
};

inline constexpr Choice IsoFrom100Choices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "100", "100", Val(0)},
    {3, "200", "200", Val(1)},
    {4, "400", "400", Val(2)},
    {5, "800", "800", Val(3)},
    {6, "1600", "1600", Val(4)},
    {7, "3200", "3200", Val(5)},
    {8, "6400", "6400", Val(6)},
};

// --- White balance -----------------------------------------------------------

// "Bewölkt" where the first generation says "Bewölkung".
inline constexpr Choice WhiteBalanceChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Tageslicht", "Daylight", Val(3)},
    {3, "Bewölkt", "Cloudy", Val(6)},
    {4, "Schatten", "Shade", Val(4)},
    {5, "Tag+Leuchtst.", "Fluorescent 1", Val(2)},
    {6, "Weiß Leuchtst.", "Fluorescent 2", Val(7)},
    {7, "Glühbirne", "Tungsten", Val(1)},
    {8, "Manuell", "Manual", Val(5)},
};

// --- Flash -------------------------------------------------------------------

// On rows with a linked byte, that byte is 0 for every choice.
inline constexpr Choice FlashModeChoices[] = {
    {1, "Auto", "Auto", Val(0), 0},
    {2, "Aus", "Off", Val(1), 0},
    {3, "Ein", "On", Val(2), 0},
    {4, "Rote Augen", "Red eye", Val(4), 0},
};

// On and soft flash store the same mode byte; the linked byte tells them apart.
inline constexpr Choice FlashModeWithSoftFlashChoices[] = {
    {1, "Auto", "Auto", Val(0), 0},
    {2, "Aus", "Off", Val(1), 0},
    {3, "Ein", "On", Val(2), 0},
    {4, "Weicher Blitz", "Soft Flash", Val(2), 1},
    {5, "Rote Augen", "Red eye", Val(4), 0},
};

// On, high-power and soft flash store the same mode byte; the linked byte tells them apart.
inline constexpr Choice FlashModeWithHighPowerChoices[] = {
    {1, "Auto", "Auto", Val(0), 0},
    {2, "Aus", "Off", Val(1), 0},
    {3, "Ein", "On", Val(2), 0},
    {4, "Hochleistungsblitz", "High-power Flash", Val(2), 2},
    {5, "Weicher Blitz", "Soft Flash", Val(2), 1},
    {6, "Rote Augen", "Red eye", Val(4), 0},
};

// --- Five steps --------------------------------------------------------------
// Two orders of the same five steps: the FiveStep lists read Normal, +2, -2, +1, -1;
// the Stepwise lists read Normal, +1, +2, -1, -2. Each step keeps its value in both.

// A code, not a signed number.
inline constexpr Choice FiveStepFlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0)},
    {2, "+2", "+2", Val(4)},
    {3, "-2", "-2", Val(3)},
    {4, "+1", "+1", Val(2)},
    {5, "-1", "-1", Val(1)},
};

inline constexpr Choice FlashIntensityStepwiseChoices[] = {
    {1, "Normal", "Normal", Val(0)},
    {2, "+1", "+1", Val(2)},
    {3, "+2", "+2", Val(4)},
    {4, "-1", "-1", Val(1)},
    {5, "-2", "-2", Val(3)},
};

// Sharpness and saturation: twice the step, signed 16-bit.
inline constexpr Choice FiveStepSharpnessChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+2", "+2", Val(0, 4)},
    {3, "-2", "-2", Val(255, 252)},
    {4, "+1", "+1", Val(0, 2)},
    {5, "-1", "-1", Val(255, 254)},
};

inline constexpr Choice SharpnessStepwiseChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 2)},
    {3, "+2", "+2", Val(0, 4)},
    {4, "-1", "-1", Val(255, 254)},
    {5, "-2", "-2", Val(255, 252)},
};

// Contrast (and a two-byte flash intensity): the step itself, signed 16-bit.
inline constexpr Choice FiveStepContrastChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+2", "+2", Val(0, 2)},
    {3, "-2", "-2", Val(255, 254)},
    {4, "+1", "+1", Val(0, 1)},
    {5, "-1", "-1", Val(255, 255)},
};

inline constexpr Choice ContrastStepwiseChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 1)},
    {3, "+2", "+2", Val(0, 2)},
    {4, "-1", "-1", Val(255, 255)},
    {5, "-2", "-2", Val(255, 254)},
};

}  // namespace lumeno::shared_lists
