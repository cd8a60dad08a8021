// EX-Z750 (code 15): 22 named rows on the first generation's offsets; rows 18, 21
// and 24 are hidden.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationRows.h"
#include "cameras/gen2/Z750ToZ850Lists.h"

namespace lumeno {
namespace {

using namespace first_generation_rows;
using namespace z750_to_z850_lists;

// The pan focus comes last and keeps its German label in English.
constexpr Choice kZ750FocusChoices[] = {
    {1, "Auto", "Auto", Val(3)},
    {2, "Makro", "Macro", Val(2)},
    {3, "Manuell", "Manual", Val(4)},
    {4, "Unendlich", "Infinity", Val(5)},
    {5, "PAN-Fokus", "PAN-Fokus", Val(1)},
};

// Auto writes 16, and 50 to 800 write 0 to 4 in rising order, so choice 5 (400) writes 3.
constexpr Choice kZ750IsoChoices[] = {
    {1, "Auto", "Auto", Val(16)},
    {2, "50", "50", Val(0)},
    {3, "100", "100", Val(1)},
    {4, "200", "200", Val(2)},
    {5, "400", "400", Val(3)},
    {6, "800", "800", Val(4)},
};

// White board and business card write the same byte.
constexpr Choice kZ750PictureManipulationChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Pastell", "Pastel", Val(16)},
    {6, "Illustration", "Illustration", Val(17)},
    {7, "Gitter", "Cross", Val(18)},
};

// Takes the first-generation shared rows and offsets (focus 55, shutter 211, ISO 127) rather than
// the 24-byte shifted ones, and adds the stepwise lists of rows 10 to 13 plus rows 22 and 23 from
// the EX-Z750 to EX-Z850 lists. Offset 415, the first generation's AF area, holds high gain here,
// while the AF area sits at 379 and picture manipulation at 355. Rows 18, 21 and 24 are empty
// entries with no offset; row 24 is listed, though the EX-S500 table leaves it out. Row 14 is
// spelled out with its own German label instead of taking FocusLocationRow.
constexpr Row kZ750Rows[] = {
    {0, "Fokus", "Focus", 55, 1, kZ750FocusChoices},
    {1, "Fokusregion", "AF Area", 379, 1, AfAreaWithLandscapeChoices},
    MeteringRow,
    ExposureModeRow,
    {4, "Blende", "Aperture", 223, 1, ApertureRange28To74Choices},
    {5, "Verschlußzeit", "Shutter Speed", 211, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 127, 1, kZ750IsoChoices},
    {8, "Weissabgleich", "Whitebalance", 79, 1, WhiteBalanceChoices},
    FlashModeRow,
    {10, "Blitzintensität", "Flash Intensity", 175, 1, FlashIntensityStepwiseChoices},
    {11, "Schärfe", "Sharpness", 90, 2, SharpnessStepwiseChoices},
    {12, "Kontrast", "Contrast", 102, 2, ContrastStepwiseChoices},
    {13, "Sättigung", "Saturation", 114, 2, SharpnessStepwiseChoices},
    {14, "Fokus Punkt", "Focus Location", 163, 1, FocusLocationChoices, FocusLocationHintDe, FocusLocationHintUk},
    {15, "Motivrahmen", "Composition outline", 247, 1, CompositionOutlineWithIdPhotoChoices,
     CompositionOutlineHintDe, CompositionOutlineHintUk},
    {16, "Bildmanipulation", "Picture manipulation", 355, 1, kZ750PictureManipulationChoices},
    ProgramModeRow,
    {18, "", ""},
    FilterRow,
    ColorEnhancementRow,
    {21, "", ""},
    {22, "Blitzassistent", "Flash assist", 105, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Lichtverstärkung", "High gain", 415, 1, HighGainChoices, HighGainHintDe, HighGainHintUk},
    {24, "", ""},
};

}  // namespace

// Built at compile time from kZ750Rows.
constexpr CameraTable kZ750Table{kZ750Rows};

}  // namespace lumeno
