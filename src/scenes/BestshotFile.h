// The BEST SHOT file: the first HeaderLength bytes of the model's header template,
// then the scene picture's JPEG stream without its SOI and JFIF segment, with every
// visible row's chosen value written over the header part.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CameraDef.h"

namespace lumeno {

struct ProgramState;

// What a row's list shows as selected: list position k (from 0), -1 for none.
using RowPositions = std::array<int, kParamRows>;

// cJpeg always writes SOI and one 18-byte JFIF segment first; the stream after them
// continues the header template's segments.
inline constexpr size_t kJfifPrefixLength = 20;

enum class BuildError { None, TemplateMissing, TemplateTooShort, PictureMissing, CannotWrite };

struct BestshotBuild {
    BuildError error = BuildError::None;
    std::vector<uint8_t> bytes;
};

// The file's bytes from the template bytes and temp.jpg's bytes. Refuses a template
// shorter than HeaderLength and a picture with nothing after its JFIF prefix.
BestshotBuild BuildBestshotBytes(std::span<const uint8_t> headerTemplate, std::span<const uint8_t> jpeg,
                                 const CameraDef& def, const RowPositions& rows);

// Writes temp.jpe in the program folder for the model `code` from its template and
// temp.jpg. On any error nothing is written and an earlier temp.jpe is removed, so
// no stale file can be saved.
BuildError BuildBestshotFile(const ProgramState& state, int code, const RowPositions& rows);

// The length of the model's header part; 0 for a record without one.
inline size_t HeaderLengthOf(const CameraDef& def) {
    return def.HeaderLength > 0 ? static_cast<size_t>(def.HeaderLength) : 0;
}

// True when `file` can be a whole BEST SHOT file of the model: a JPEG start and more
// than HeaderLength bytes. An empty or cut file (a full disk) is not one.
bool IsCompleteBestshot(std::span<const uint8_t> file, const CameraDef& def);

// The model id a BEST SHOT file carries: nine bytes at offset 30, blanks trimmed,
// then at most two trailing NULs removed. Fewer than 39 bytes give "", which no
// model has.
std::string ModelIdFromBytes(std::span<const uint8_t> file);
// The same read from a file; std::nullopt when the file cannot be opened for reading.
std::optional<std::string> ReadBestshotModelId(const std::string& path);

// The type code (1..58) whose ModelName is exactly `id`, or 0.
int FindModelByName(const CameraDefTable& defs, std::string_view id);

}  // namespace lumeno
