/*
 * Builds the EX-ZR10's camera table from the 25 shared fifth-generation rows. The four
 * model-specific rows get FocusPanLastChoices, AfAreaWithFreeChoices, IsoFrom100Choices and the
 * local picture manipulation list. The table is built at compile time and placed at kBase.
 */
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

// Choices 2 and 3 store the same byte.
constexpr Choice ZR10PictureManipulationChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Auto Framing (trim)", Val(23)},
    {8, "HDR", "HDR", Val(39)},
    {9, "HS Nacht", "HS Night", Val(55)},
    {10, "HS Nacht Portrait", "HS Night Portrait", Val(44)},
    {11, "Multi SR Zoom", "Multi SR Zoom", Val(53)},
    {12, "Versatzkorrektur", "Lag Corrector", Val(38)},
};

// Row 16 gets the local list. Compared with PictureManipulationWithAntiShakeChoices, it adds White
// board, Business card, ID Photo and Old Photo and has no HS Anti-Shake entry.
constexpr RowArray kZR10Rows =
    FifthGenerationRows(FocusPanLastChoices, AfAreaWithFreeChoices, IsoFrom100Choices, ZR10PictureManipulationChoices);
}  // namespace

constexpr CameraTable kZR10Table{kZR10Rows, kBase};

}  // namespace lumeno
