// 8-bit text from outside (settings files edited by hand, server answers) may be
// UTF-8 or Windows-1252; everything inside the program is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace lumeno {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` unchanged when it is valid UTF-8, otherwise read as Windows-1252 and converted to UTF-8.
std::string Utf8FromUtf8OrCp1252(std::string_view text);

// The first `maxChars` characters (code points) of UTF-8 text.
std::string_view Utf8Prefix(std::string_view text, size_t maxChars);

}  // namespace lumeno
