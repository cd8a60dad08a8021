// INI files in the manner of the Windows profile-string functions: case-insensitive
// sections and keys, "unknown" for a missing key, file/section/key created on first
// write, an absent value (std::nullopt) removes the key. Paths are UTF-8.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumeno {

inline constexpr const char* kIniUnknown = "unknown";

// The value, at most 1023 characters; "unknown" when file, section or key is missing.
std::string ReadIniFile(const std::string& file, std::string_view section, std::string_view key);

// Writes (or, for std::nullopt, removes) one key. Returns false when the file cannot be written.
bool WriteIniFile(std::string_view section, std::string_view key, std::optional<std::string_view> value,
                  const std::string& file);

// Several keys of one section in one step: either all of them are stored or, when the
// file cannot be written, none, and the file stays as it was. When the file's write
// failed, `error` (if given) receives the writer's code (see WriteFileReplacing).
struct IniValue {
    std::string key;
    std::optional<std::string> value;  // std::nullopt removes the key
};
bool WriteIniValues(std::string_view section, std::span<const IniValue> values, const std::string& file,
                    int* error = nullptr);

// Numbers as the settings file stores them: a blank before a non-negative number.
std::string IniNumber(long long value);
// Leading blanks skipped, the leading decimal number taken; anything else reads as 0.
long long IniToNumber(std::string_view text);

}  // namespace lumeno
