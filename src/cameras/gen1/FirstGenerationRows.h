// Rows that every first-generation table (434-byte header) writes alike: same name,
// offset, width, list and help text. The tables add the rows in which they differ.
#pragma once

#include "cameras/CameraTable.h"
#include "cameras/gen1/FirstGenerationLists.h"

namespace lumeno::first_generation_rows {

using namespace first_generation_lists;

// Fields run row number, German and English labels, byte offset, width and choice list, in that
// order. The AF area's offset 415 is also used by the EX-P505's ND filter row.
inline constexpr Row AfAreaRow{1, "Fokusregion", "AF Area", 415, 1, AfAreaChoices};
inline constexpr Row MeteringRow{2, "Belichtungsmessung", "Metering", 187, 1, MeteringChoices};
inline constexpr Row ExposureModeRow{3, "Belichtungsmodus", "Exposure Mode", 259, 1, ExposureModeChoices};
// Width 2, like the sharpness, contrast and saturation rows that the tables add at 90, 102 and
// 114; the other rows here are one byte wide.
inline constexpr Row EvShiftRow{6, "Belichtungskorrektur", "EV Shift", 198, 2, EvShiftChoices};
inline constexpr Row FlashModeRow{9, "Blitzmodus", "Flash Mode", 67, 1, FlashModeChoices};
// The two trailing texts are the German and the English help; rows without help end at the choice
// list.
inline constexpr Row FocusLocationRow{14, "Focus Bereich", "Focus Location", 163, 1, FocusLocationChoices,
                                      FocusLocationHintDe, FocusLocationHintUk};
inline constexpr Row CompositionOutlineRow{15, "Motivrahmen", "Composition outline", 247, 1,
                                           CompositionOutlineChoices, CompositionOutlineHintDe,
                                           CompositionOutlineHintUk};
inline constexpr Row ProgramModeRow{17, "Programm Modus", "Program mode", 235, 1, ProgramModeChoices};
inline constexpr Row CaptureTypeRow{18, "Aufnahmemodus", "Screen capture type", 379, 1, ScreenCaptureTypeChoices};
// Numbers 4, 5, 7, 8, 10 to 13 and 16 have no shared row here, because their lists or labels
// differ from table to table.
inline constexpr Row FilterRow{19, "Filter", "Filter", 151, 1, FilterChoices, FilterHintDe, FilterHintUk};
inline constexpr Row ColorEnhancementRow{20, "Farbverstärkung", "Color enhancement", 139, 1,
                                         ColorEnhancementChoices, ColorEnhancementHintDe, ColorEnhancementHintUk};
// EX-Z50 family, EX-P700, EX-P505 and EX-S100.
inline constexpr Row FlashAssistRow{22, "Blitzassistent", "Flash assist", 105, 1, FlashAssistOffFirstChoices,
                                    FlashAssistHintDe, FlashAssistHintUk};

}  // namespace lumeno::first_generation_rows
