// The scene tools' work files and the few whole-file operations they need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumeno {

struct ProgramState;

inline constexpr const char* kWorkBmp = "temp.bmp";  // the 160x120 scene picture
inline constexpr const char* kWorkJpg = "temp.jpg";  // its JPEG encoding
inline constexpr const char* kWorkJpe = "temp.jpe";  // the BEST SHOT file being built

// The file's bytes, at most `maxBytes` of them; std::nullopt when it cannot be read
// (missing, no permission, or no regular file: a folder, a FIFO, a device).
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::string& path, size_t maxBytes = SIZE_MAX);

// Replaces `path` with `bytes` as a whole: the old content stays until the new one
// has been written completely. False when it cannot be written.
bool WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// True when `path` names one of the program's work files (the same file, however it
// is spelled), so it must not be chosen as a save target.
bool IsWorkFile(const ProgramState& state, const std::string& path);

// Deletes the three work files where they exist.
void DeleteWorkFiles(const ProgramState& state);

}  // namespace lumeno
