// Writing a file that must not exist yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lumeno {

// True when a file (not a folder) of that name exists; a link of that name counts too.
bool NameIsTaken(const std::string& path);

// Writes `data` under a temporary name beside `path` and gives it that name only when
// complete and only while the name is free, so the name holds the whole file or nothing.
// Returns false, touching nothing, when the name is taken. A failure raises ImagingError
// with a file-error number and leaves nothing behind.
bool WriteNewFile(const std::string& path, std::span<const uint8_t> data);

}  // namespace lumeno
