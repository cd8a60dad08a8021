#include "core/Settings.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

int16_t Clamp16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

// A configured value, or the default when the key is missing or empty.
std::string ConfigOrDefault(const ProgramState& state, std::string_view key, std::string_view fallback) {
    std::string value = state.ReadIni(settings::kConfig, key);
    if (value.empty() || value == kIniUnknown) return std::string(fallback);
    return value;
}

}  // namespace

int16_t ReadCounter(const ProgramState& state, std::string_view section, std::string_view key) {
    return Clamp16(IniToNumber(state.ReadIni(section, key)));
}

int16_t SaturatingIncrement(int16_t value) { return Clamp16(static_cast<long long>(value) + 1); }

int16_t RaiseCounter(const ProgramState& state, std::string_view section, std::string_view key) {
    const int16_t raised = SaturatingIncrement(ReadCounter(state, section, key));
    state.WriteIni(section, key, IniNumber(raised));
    return raised;
}

std::string ServerHost(const ProgramState& state) {
    return ConfigOrDefault(state, settings::kServer, kDefaultServer);
}

std::string FeedbackMailAddress(const ProgramState& state) {
    return ConfigOrDefault(state, settings::kFeedbackMail, kDefaultFeedbackMail);
}

std::string WebAddress(const ProgramState& state, std::string_view path) {
    return "http://" + ServerHost(state) + std::string(path);
}

std::string_view HelpPagePath(std::string_view languageCode) {
    return ByLanguage(languageCode, "/software/lumeno/help.html", "/software/lumeno/help_e.html");
}

std::string_view HomepagePath(std::string_view languageCode) {
    return ByLanguage(languageCode, "/software/lumeno/lumeno.html", "/software/lumeno/lumeno_e.html");
}

std::string HelpPageAddress(const ProgramState& state) {
    const std::string_view path = HelpPagePath(state.LanguageCode);
    return path.empty() ? std::string() : WebAddress(state, path);
}

std::string HomepageAddress(const ProgramState& state) {
    const std::string_view path = HomepagePath(state.LanguageCode);
    return path.empty() ? std::string() : WebAddress(state, path);
}

}  // namespace lumeno
