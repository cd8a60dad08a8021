// Writing a file that must not exist yet.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lumeno {

// True when a file (not a folder) of that name exists; a link of that name counts too.
bool NameIsTaken(const std::string& path);

// Creates the file exclusively and writes `data` in one piece. Returns false, touching
// nothing, when the name is taken. A failure raises ImagingError with a file-error number
// and removes what was created, so no truncated file stays.
bool WriteNewFile(const std::string& path, std::span<const uint8_t> data);

}  // namespace lumeno
