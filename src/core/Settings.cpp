/*
 * Reads the usage counters and the server and mail settings from the settings file and turns them
 * into values the program can use. Counters are held to the 16-bit range and raised without
 * wrapping. The server setting is split into scheme, authority and host before web addresses are
 * built from it, and the help and homepage addresses are left empty for a language without a page.
 */
#include "core/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

// Example: a stored 40000 becomes 32767 and -50000 becomes -32768, instead of wrapping in the
// narrowing cast.
int16_t Clamp16(long long value) {
    return static_cast<int16_t>(
        std::clamp<long long>(value, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// A configured value, or the default when the key is missing or empty.
std::string ConfigOrDefault(const ProgramState& state, std::string_view key, std::string_view fallback) {
    std::string value = state.ReadIni(settings::kConfig, key);
    // The ini layer's unknown marker is treated like a missing key.
    if (value.empty() || value == kIniUnknown) return std::string(fallback);
    return value;
}

}  // namespace

int16_t ReadCounter(const ProgramState& state, std::string_view section, std::string_view key) {
    return Clamp16(IniToNumber(state.ReadIni(section, key)));
}

int16_t SaturatingIncrement(int16_t value) { return Clamp16(static_cast<long long>(value) + 1); }

int16_t RaiseCounter(const ProgramState& state, std::string_view section, std::string_view key) {
    // At 32767 the counter stays at 32767, so repeated starts never turn it negative.
    const int16_t raised = SaturatingIncrement(ReadCounter(state, section, key));
    state.WriteIni(section, key, IniNumber(raised));
    return raised;
}

ServerAddress ParseServerSetting(std::string_view value) {
    ServerAddress server{"http", {}, {}};
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (const std::string_view scheme : {"https", "http"}) {
        const std::string prefix = std::string(scheme) + "://";
        if (value.size() >= prefix.size() &&
            std::equal(prefix.begin(), prefix.end(), value.begin(), [&](char p, char v) { return p == lower(v); })) {
            server.scheme = scheme;
            value.remove_prefix(prefix.size());
            break;
        }
    }
    if (value.ends_with('/')) value.remove_suffix(1);
    server.authority = value;
    server.host = value.substr(0, value.find(':'));
    return server;
}

ServerAddress ConfiguredServer(const ProgramState& state) {
    return ParseServerSetting(ConfigOrDefault(state, settings::kServer, kDefaultServer));
}

std::string FeedbackMailAddress(const ProgramState& state) {
    return ConfigOrDefault(state, settings::kFeedbackMail, kDefaultFeedbackMail);
}

std::string WebAddress(const ProgramState& state, std::string_view path) {
    const ServerAddress server = ConfiguredServer(state);
    return server.scheme + "://" + server.authority + std::string(path);
}

std::string_view HelpPagePath(std::string_view languageCode) {
    return ByLanguage(languageCode, "/software/lumeno/help.html", "/software/lumeno/help_e.html");
}

std::string_view HomepagePath(std::string_view languageCode) {
    return ByLanguage(languageCode, "/software/lumeno/lumeno.html", "/software/lumeno/lumeno_e.html");
}

std::string HelpPageAddress(const ProgramState& state) {
    const std::string_view path = HelpPagePath(state.LanguageCode);
    // When the language has no page, the settings file is not read at all.
    return path.empty() ? std::string() : WebAddress(state, path);
}

std::string HomepageAddress(const ProgramState& state) {
    const std::string_view path = HomepagePath(state.LanguageCode);
    return path.empty() ? std::string() : WebAddress(state, path);
}

}  // namespace lumeno
