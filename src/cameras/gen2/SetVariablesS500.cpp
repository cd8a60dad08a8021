// EX-S500, EX-S600, EX-Z500, EX-Z110 and EX-Z120 (codes 17 to 21): 22 named rows;
// row 18 is hidden, rows 21 and 24 are not written.
#include "cameras/CameraModels.h"
#include "cameras/CameraTable.h"
#include "cameras/gen2/Z750ToZ850Lists.h"

namespace lumeno {
namespace {

using namespace z750_to_z850_lists;
using namespace z750_to_z850_lists::s500_z600_z850_rows;

// White board and business card write the same byte.
constexpr Choice kS500PictureManipulationChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Pastell", "Pastel", Val(16)},
    {5, "Illustration", "Illustration", Val(17)},
    {6, "Gitter", "Cross", Val(18)},
};

// Shared rows from s500_z600_z850_rows sit 24 bytes after their first-generation offsets, and the
// rows spelled out here follow the same shift: shutter 211 → 235, ISO 127 → 151, flash mode 67 →
// 91, flash assist 105 → 129. The AF area breaks the pattern, sitting at 403, while 439 (415 + 24)
// holds high gain in row 23. Row 18 has empty labels and no offset or list, and the array jumps
// from 20 to 22 and ends at 23.
constexpr Row kS500Rows[] = {
    FocusRow,
    {1, "Fokusregion", "AF Area", 403, 1, AfAreaWithLandscapeChoices},
    MeteringRow,
    ExposureModeRow,
    ApertureRow,
    {5, "Verschlußzeit", "Shutter Speed", 235, 3, ShutterSpeedChoices},
    EvShiftRow,
    {7, "ISO Empfindlichkeit", "ISO", 151, 1, IsoChoices},
    WhiteBalanceRow,
    {9, "Blitzmodus", "Flash Mode", 91, 1, FlashModeChoices},
    {10, "Blitzintensität", "Flash Intensity", 199, 1, FlashIntensityStepwiseChoices},
    {11, "Schärfe", "Sharpness", 114, 2, SharpnessStepwiseChoices},
    {12, "Kontrast", "Contrast", 126, 2, ContrastStepwiseChoices},
    {13, "Sättigung", "Saturation", 138, 2, SharpnessStepwiseChoices},
    {14, "Focus Bereich", "Focus Location", 187, 1, FocusLocationChoices, FocusLocationHintDe,
     FocusLocationHintUk},
    CompositionOutlineRow,
    {16, "Bildmanipulation", "Picture manipulation", 379, 1, kS500PictureManipulationChoices},
    ProgramModeRow,
    {18, "", ""},
    FilterRow,
    ColorEnhancementRow,
    {22, "Blitzassistent", "Flash assist", 129, 1, FlashAssistAutoFirstChoices, FlashAssistHintDe,
     FlashAssistHintUk},
    {23, "Lichtverstärkung", "High gain", 439, 1, HighGainChoices, HighGainHintDe, HighGainHintUk},
};

}  // namespace

// Built at compile time from kS500Rows; five model codes share it.
constexpr CameraTable kS500Table{kS500Rows};

}  // namespace lumeno
