// Choice lists and help texts of the extended parameters (focus location to AF assist
// light) of the EX-Z5, EX-Z60, EX-Z700/S770, EX-V7, EX-Z1200/V8, EX-S10, EX-Z1050 and
// EX-Z200 tables: the shared ones they take and the two lists only they use. Bytes are
// the camera's own codes.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/SharedChoiceLists.h"
#include "cameras/SharedHintTexts.h"

namespace lumeno::z5_to_z200_extended_lists {

using shared_lists::AfAssistLightChoices, shared_lists::AntishakeWithHighSensitivityChoices,
    shared_lists::HighGainAntiShakeChoices;
using shared_lists::ColorEnhancementChoices, shared_lists::FilterChoices, shared_lists::PortraitRefinerChoices;
using shared_lists::CompositionOutlineWithIdPhotoChoices, shared_lists::GoldenSectionGridIdPhotoOutlineChoices,
    shared_lists::GoldenSectionOutlineChoices;
using shared_lists::DynamicRangeChoices, shared_lists::FlashAssistAutoFirstChoices,
    shared_lists::FlashAssistAutoOneChoices;
using shared_lists::FocusLocationChoices, shared_lists::ProgramModeChoices, shared_lists::ScreenCaptureTypeChoices;
using shared_lists::PictureManipulationWithArtChoices, shared_lists::PictureManipulationWithAutoFramingChoices,
    shared_lists::PictureManipulationWithoutIdPhotoChoices;

using shared_lists::AfAssistLightHintDe, shared_lists::AfAssistLightHintUk;
using shared_lists::ColorEnhancementHintDe, shared_lists::ColorEnhancementHintUk;
using shared_lists::CompositionOutlineHintDe, shared_lists::CompositionOutlineHintUk;
using shared_lists::DynamicRangeHintDe, shared_lists::DynamicRangeHintUk;
using shared_lists::FilterHintDe, shared_lists::FilterHintUk;
using shared_lists::FlashAssistHintDe, shared_lists::FlashAssistHintUk;
using shared_lists::FocusLocationHintDe, shared_lists::FocusLocationHintUk;
using shared_lists::HighSensitivityAntishakeHintDe, shared_lists::HighSensitivityAntishakeHintUk;
using shared_lists::PortraitRefinerHintDe, shared_lists::PortraitRefinerHintUk;

// Used by the EX-Z1050 outline row. The five choices write 0, 8, 9, 10 and 13, so choice number
// and stored byte differ: choice 4 writes 10. German "Goldener Schnitt" and English "Composition
// outline" label that same choice and byte. Unlike the EX-V8 outline list, both languages share
// every entry and its numbering.
inline constexpr Choice CompositionOutlineLinesChoices[] = {
    {1, "Ohne", "None", Val(0)},
    {2, "Gitter", "Crosslines", Val(8)},
    {3, "Horizontale Linien", "Horizontal line", Val(9)},
    {4, "Goldener Schnitt", "Composition outline", Val(10)},
    {5, "Passfoto", "ID photo", Val(13)},
};

// Used by the picture manipulation rows of the EX-S10 and EX-Z1050 tables. Choices 2 and 3 both
// write 7, so the stored byte alone does not show which of the two was picked. Its entries match
// the first seven of the EX-V8 list, except that choice 7's English label lacks "Auto".
inline constexpr Choice PictureManipulationWithFramingChoices[] = {
    {1, "Keine", "None", Val(0)},
    {2, "White board", "White board", Val(7)},
    {3, "Visitenkarte", "Business card", Val(7)},
    {4, "Passbild", "ID Photo", Val(9)},
    {5, "Altes Photo", "Old Photo", Val(19)},
    {6, "Auktion", "Auction", Val(20)},
    {7, "Rahmung (Zuschnitt)", "Framing (trim)", Val(23)},
};

}  // namespace lumeno::z5_to_z200_extended_lists
