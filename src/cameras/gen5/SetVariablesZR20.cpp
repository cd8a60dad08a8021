/*
 * Builds the EX-ZR20's table, the one ZR table here with its own Focus, AF Area and picture
 * manipulation lists. Only its ISO list, IsoFrom80Choices, comes from the shared ones. The three
 * local lists fill rows 0, 1 and 16 of the shared layout at kBase.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

// Choice order differs from byte order: Auto stores 3 and PAN-Focus stores 1, so a choice number
// is not its byte. Super Macro is the one entry storing 9.
constexpr Choice SuperMacroFocusChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Makro", "Macro", Val(2)},
    {3, "Super Makro", "Super Macro", Val(9)},
    {4, "Manuell", "Manual", Val(4)},
    {5, "Unendlich", "Infinity", Val(5)},
    {6, "PAN-Fokus", "PAN-Focus", Val(1)},
};

// Has Multi and Face recognition where AfAreaWithFreeChoices has Free. The German "Aus" shows in
// English as "Infinity only"; both store 0.
constexpr Choice FaceRecognitionAfAreaChoices[] = {
    {1, "Punkt", "Spot", Val(1)},
    {2, "Multi", "Multi", Val(2)},
    {3, "Gesichtserkennung", "Face recognition", Val(3)},
    {4, "Intelligent", "Intelligent", Val(5)},
    {5, "Verfolgung", "Tracking", Val(4)},
    {6, "Aus", "Infinity only", Val(0)},
};

// Choices 17 and 18 store the same byte.
constexpr Choice ZR20PictureManipulationChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "HDR", "HDR", Val(39)},
    {3, "High Speed Nacht", "High Speed Night", Val(62)},
    {4, "Multi SR Zoom", "Multi SR Zoom", Val(53)},
    {5, "Verschw. Hintergrund", "Blurred background", Val(58)},
    {6, "HDR Kunst", "HDR Art", Val(52)},
    {7, "Spielzeugkamera", "Toy camera", Val(67)},
    {8, "Soft Fokus", "Soft focus", Val(5)},
    {9, "High Key", "High key", Val(69)},
    {10, "POP", "POP", Val(68)},
    {11, "Sepia", "Sepia", Val(65)},
    {12, "Mono", "Mono", Val(64)},
    {13, "Miniatur", "Miniature", Val(66)},
    {14, "HS Nacht Portrait", "HS Night Portrait", Val(44)},
    {15, "HS Anti Shake", "HS Anti Shake", Val(59)},
    {16, "Versatzkorrektur", "Lag Corrector", Val(38)},
    {17, "White board", "White board", Val(7)},
    {18, "Visitenkarte", "Business card", Val(7)},
    {19, "Passbild", "ID Photo", Val(9)},
    {20, "Altes Photo", "Old Photo", Val(19)},
    {21, "Auktion", "Auction", Val(20)},
    {22, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
};

constexpr RowArray kZR20Rows = FifthGenerationRows(SuperMacroFocusChoices, FaceRecognitionAfAreaChoices,
                                                   IsoFrom80Choices, ZR20PictureManipulationChoices);
}  // namespace

// Row offsets add to kBase 103, so Focus lies at 103 and AF Area at 103 + 288 = 391.
constexpr CameraTable kZR20Table{kZR20Rows, kBase};

}  // namespace lumeno
