// "Write preset": the rows' current choices as an INI text file, one section named
// after the model's ShortName and one key per visible row (its name) whose value is
// the label of the row's selected item, in the current language.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "scenes/BestshotFile.h"

namespace lumeno {

enum class PresetWrite { Written, NotATextFile, WriteFailed };

// A JPEG ("FF D8"), a bitmap ("BM") or anything with a NUL byte in its first 4 KB is
// not a text file; INI text appended to it would spoil it.
bool LooksLikeTextFile(std::span<const uint8_t> firstBytes);
inline constexpr size_t kTextProbeLength = 4096;

// Refuses an existing target that is not a text file, not an ordinary file or is
// write-protected; otherwise sets the keys and leaves the rest of an existing file as it
// was. On WriteFailed, `error` (if given) receives why, as far as known: the writer's
// code (see WriteFileReplacing), else 0.
PresetWrite WritePresetFile(const std::string& path, const CameraDef& def, const RowPositions& rows,
                            int* error = nullptr);

}  // namespace lumeno
