// The rows and choice lists that the EX-ZR tables share. Every ZR model has the same 25
// rows at the same offsets relative to its base; only the lists of Focus, AF Area, ISO and
// Picture manipulation differ, and the few of those that several models share live here too.
#pragma once

#include <array>
#include <string_view>

#include "cameras/CameraTable.h"
#include "cameras/SharedHintTexts.h"

namespace lumeno::zr_tables {

// File offset of row 0 (Focus); every other row lies at a fixed distance from it.
inline constexpr int16_t kBase = 103;
inline constexpr int16_t kZR800Base = 271;  // the EX-ZR800's header is longer

// The flash mode's linked byte stays at this absolute offset whatever the base.
inline constexpr int16_t kFlashLinkOffset = 379;

// ---- Lists of the 21 rows every ZR model shares ----

inline constexpr Choice MeteringChoices[] = {
    {1, "Multi", "Multi", Val(0)},
    {2, "Mittenbetont", "Center weighted", Val(2)},
    {3, "Punkt", "Spot", Val(1)},
};

inline constexpr Choice ExposureModeChoices[] = {
    {1, "Programm", "Program", Val(2)},
    {2, "Blende", "Aperture", Val(3)},
    {3, "Zeit", "Shutter Speed", Val(4)},
    {4, "Manuell", "Manual", Val(0)},
};

// "Small" and "ND" store the same byte.
inline constexpr Choice ApertureWithNdChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "Gross (3.4 - 5.3)", "Large (3.4 - 5.3)", Val(0)},
    {3, "Klein (4.6 - 6.5)", "Small (4.6 - 6.5)", Val(1)},
    {4, "ND (9.2 - 13.0)", "ND (9.2 - 13.0)", Val(1)},
};

// Numerator, then the denominator high byte first; "1/100" has no blank before its unit.
inline constexpr Choice ShutterSpeedTo60SecChoices[] = {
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
};

// Tenths of an EV, signed 16-bit.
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

// The linked byte is 0 for every choice.
inline constexpr Choice FlashModeChoices[] = {
    {1, "Auto", "Auto", Val(0), 0},
    {2, "Aus", "Off", Val(1), 0},
    {3, "Ein", "On", Val(2), 0},
    {4, "Rote Augen", "Red eye", Val(4), 0},
};

// Signed 16-bit in steps of 3.
inline constexpr Choice FlashIntensityChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 3)},
    {3, "+2", "+2", Val(0, 6)},
    {4, "-1", "-1", Val(255, 253)},
    {5, "-2", "-2", Val(255, 250)},
};

// Sharpness and saturation: signed 16-bit in steps of 2.
inline constexpr Choice SharpnessSaturationChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 2)},
    {3, "+2", "+2", Val(0, 4)},
    {4, "-1", "-1", Val(255, 254)},
    {5, "-2", "-2", Val(255, 252)},
};

// Signed 16-bit in steps of 1.
inline constexpr Choice ContrastChoices[] = {
    {1, "Normal", "Normal", Val(0, 0)},
    {2, "+1", "+1", Val(0, 1)},
    {3, "+2", "+2", Val(0, 2)},
    {4, "-1", "-1", Val(255, 255)},
    {5, "-2", "-2", Val(255, 254)},
};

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

inline constexpr Choice CompositionOutlineChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Goldener Schnitt", "Composition outline", Val(10)},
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

inline constexpr Choice ColourFilterChoices[] = {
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

// Yellow and pink swap places between the languages; each colour keeps its byte.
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

// The languages offer different lists: German on/off, English three expansion steps.
inline constexpr Choice DynamicRangeChoices[] = {
    {1, "Ein", nullptr, Val(5)},
    {2, "Aus", nullptr, Val(0)},
    {1, nullptr, "Default", Val(0)},
    {2, nullptr, "Expand +1", Val(1)},
    {3, nullptr, "Expand +2", Val(2)},
};

inline constexpr Choice FlashAssistChoices[] = {
    {1, "Aus", "Off", Val(1)},
    {2, "Auto", "Auto", Val(0)},
};

inline constexpr Choice AntishakeChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Kamera Unruhe", "Camera shake", Val(2)},
    {3, "Bildunschärfe", "Image Blur", Val(1)},
    {4, "Aus", "Off", Val(0)},
};

inline constexpr Choice AfAssistLightChoices[] = {
    {1, "Ein", "On", Val(1)},
    {2, "Aus", "Off", Val(0)},
};

// ---- Model lists that several ZR tables share ----

// EX-ZR10, ZR100, the ZR200 family and ZR800.
inline constexpr Choice FocusChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Makro", "Macro", Val(2)},
    {3, "Manuell", "Manual", Val(4)},
    {4, "Unendlich", "Infinity", Val(5)},
    {5, "PAN-Fokus", "PAN-Focus", Val(1)},
};

// EX-ZR10, ZR100, the ZR200 family and ZR800.
inline constexpr Choice AfAreaWithFreeChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Frei", "Free", Val(3)},
    {3, "Intelligent", "Intelligent", Val(5)},
    {4, "Verfolgung", "Tracking", Val(4)},
    {5, "Aus", "Infinity only", Val(0)},
};

// EX-ZR10 and ZR100: no ISO 80, so ISO 100 is 0.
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

using RowArray = std::array<Row, kParamRows>;

// The shared rows with a model's own lists for Focus, AF Area, ISO and Picture manipulation.
// Offsets are relative to the model's base. The AF assist light hint is not in the rows:
// WriteFifthGenerationTable adds it.
constexpr RowArray FifthGenerationRows(ChoiceList focus, ChoiceList afArea, ChoiceList iso,
                                       ChoiceList pictureManipulation) {
    return {{
        {0, "Fokus", "Focus", 0, 1, focus},
        {1, "Fokusregion", "AF Area", 288, 1, afArea},
        {2, "Belichtungsmessung", "Metering", 132, 1, MeteringChoices},
        {3, "Belichtungsmodus", "Exposure Mode", 204, 1, ExposureModeChoices},
        {4, "Blende", "Aperture", 168, 1, ApertureWithNdChoices},
        {5, "Verschlußzeit", "Shutter Speed", 156, 3, ShutterSpeedTo60SecChoices},
        {6, "Belichtungskorrektur", "EV Shift", 143, 2, EvShiftChoices},
        {7, "ISO Empfindlichkeit", "ISO", 72, 1, iso},
        {8, "Weissabgleich", "Whitebalance", 24, 1, WhiteBalanceChoices},
        {9, "Blitzmodus", "Flash Mode", 12, 1, FlashModeChoices, nullptr, nullptr, kFlashLinkOffset},
        {10, "Blitzintensität", "Flash Intensity", 119, 2, FlashIntensityChoices},
        {11, "Schärfe", "Sharpness", 35, 2, SharpnessSaturationChoices},
        {12, "Kontrast", "Contrast", 47, 2, ContrastChoices},
        {13, "Sättigung", "Saturation", 59, 2, SharpnessSaturationChoices},
        {14, "Fokuspunkt", "Focus Location", 108, 1, FocusLocationChoices, FocusLocationHintDe,
         FocusLocationHintUk},
        {15, "Motivrahmen", "Composition outline", 192, 1, CompositionOutlineChoices, CompositionOutlineHintDe,
         CompositionOutlineHintUk},
        {16, "Bildmanipulation", "Picture manipulation", 264, 1, pictureManipulation},
        {17, "Programm Modus", "Program mode", 180, 1, ProgramModeChoices},
        {18, "Filter", "Filter", 96, 1, ColourFilterChoices, FilterHintDe, FilterHintUk},
        {19, "Farbverstärkung", "Color enhancement", 84, 1, ColorEnhancementChoices, ColorEnhancementHintDe,
         ColorEnhancementHintUk},
        {20, "Portrait Verfeinerung", "Portrait refiner", 384, 1, PortraitRefinerChoices, PortraitRefinerHintDe,
         PortraitRefinerHintUk},
        // English only: the German branch leaves whatever hint the record held.
        {21, "Dynamikbereich", "Dynamic range", 372, 1, DynamicRangeChoices, nullptr, DynamicRangeHintUk},
        {22, "Blitzassistent", "Flash assist", 336, 1, FlashAssistChoices, FlashAssistHintDe, FlashAssistHintUk},
        {23, "Anti Verwacklung", "Antishake", 312, 1, AntishakeChoices},
        {24, "AF Hilfslicht", "AF Assist Light", 324, 1, AfAssistLightChoices},
    }};
}

// The EX-ZR200 family's rows, which the EX-ZR800 also uses at its own base.
inline constexpr RowArray ZR200FamilyRows = FifthGenerationRows(
    FocusChoices, AfAreaWithFreeChoices, IsoFrom80Choices, PictureManipulationWithAntiShakeChoices);

// Writes a ZR table in the current language, then the AF assist light hint, which every
// ZR model joins from the two sentences of its language once the rows are written.
void WriteFifthGenerationTable(CameraDef& def, std::string_view languageCode, const CameraTable& table);

}  // namespace lumeno::zr_tables
