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

// --- Composition and picture -------------------------------------------------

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
inline constexpr Choice CompositionOutlineWithIdPhotoChoices[] = {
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

inline constexpr Choice GoldenSectionOutlineChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Goldener Schnitt", "Composition outline", Val(10)},
};

// Not in byte order: 8 and 13 follow 10.
inline constexpr Choice GoldenSectionGridIdPhotoOutlineChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Goldener Schnitt", "Composition outline", Val(10)},
    {3, "Gitter", "Crosslines", Val(8)},
    {4, "Passfoto", "ID Photo", Val(13)},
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

inline constexpr Choice PictureManipulationWithoutIdPhotoChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Altes Photo", "Old Photo", Val(19)},
    {5, "Auktion", "Auction", Val(20)},
};

// "Auto Framing (trim)" in English; the EX-V7, EX-S10 and EX-Z1050 list says "Framing (trim)"
// and stays apart.
inline constexpr Choice PictureManipulationWithAutoFramingChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
};

inline constexpr Choice ProgramModeChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Nacht", "Night", Val(3)},
    {3, "Kreativ", "Creative", Val(6)},
    {4, "Action", "Action", Val(7)},
    {5, "Portrait-Modus", "Portrait mode", Val(8)},
    {6, "Landschafts-Modus", "Landscape mode", Val(9)},
};

inline constexpr Choice ScreenCaptureTypeChoices[] = {
    {1, "Standard", "Standard", Val(0)},
    {2, "Portrait", "Portrait", Val(1)},
    {3, "Landschaft", "Landscape", Val(2)},
    {4, "Nightshot", "Nightshot", Val(3)},
};

// --- Colour ------------------------------------------------------------------

// Pink is 9 here but 7 in the colour enhancement list.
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

// Yellow and pink stand in the other order in English; each colour keeps its byte.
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

// --- Switches ----------------------------------------------------------------

inline constexpr Choice DynamicRangeChoices[] = {
    {1, "Default", "Default", Val(0)},
    {2, "Vergrößern +1", "Expand +1", Val(1)},
    {3, "Vergrößern +2", "Expand +2", Val(2)},
};

// The languages offer different lists: German on/off, English three expansion steps;
// a German fill leaves an English third choice in place.
inline constexpr Choice DynamicRangeByLanguageChoices[] = {
    {1, "Ein", nullptr, Val(5)},
    {2, "Aus", nullptr, Val(0)},
    {1, nullptr, "Default", Val(0)},
    {2, nullptr, "Expand +1", Val(1)},
    {3, nullptr, "Expand +2", Val(2)},
};

inline constexpr Choice FlashAssistOffFirstChoices[] = {
    {1, "Aus", "Off", Val(1)},
    {2, "Auto", "Auto", Val(0)},
};

inline constexpr Choice FlashAssistAutoFirstChoices[] = {
    {1, "Auto", "Auto", Val(0)},
    {2, "Aus", "Off", Val(1)},
};

// Auto first as well, but Auto stores 1 and Off 0.
inline constexpr Choice FlashAssistAutoOneChoices[] = {
    {1, "Auto", "Auto", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

inline constexpr Choice HighGainAntiShakeChoices[] = {
    {1, "Aus", "Off", Val(0)},
    {2, "Hohe Empfindlichkeit", "High Sensitivity", Val(20)},
    {3, "Antiverwacklung", "Anti Shake", Val(2)},
};

inline constexpr Choice AntishakeWithHighSensitivityChoices[] = {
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

}  // namespace lumeno::shared_lists
