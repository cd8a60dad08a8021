// Placeholder until the INI layer lands: reads nothing, writes nothing.
#include "platform/Ini.h"

namespace lumeno {
std::string ReadIniFile(const std::string&, std::string_view, std::string_view) { return kIniUnknown; }
bool WriteIniFile(std::string_view, std::string_view, std::optional<std::string_view>, const std::string&) {
    return false;
}
std::string IniNumber(long long value) { return value >= 0 ? " " + std::to_string(value) : std::to_string(value); }
long long IniToNumber(std::string_view) { return 0; }
}  // namespace lumeno
