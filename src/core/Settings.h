// The keys of the settings file, the defaults of its read-only keys, the usage
// counters and the web addresses built from the configured server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeno {

struct ProgramState;

// Sections and keys of the settings file.
namespace settings {
inline constexpr std::string_view kConfig = "config";
inline constexpr std::string_view kDebug = "Debug";

inline constexpr std::string_view kLanguage = "language";
inline constexpr std::string_view kCamType = "camtype";
inline constexpr std::string_view kJpegQuality = "jpegquality";
inline constexpr std::string_view kShrinkFactor = "shrinkfactor";
// Read-only: the user may set them by hand; the program never writes them.
inline constexpr std::string_view kServer = "server";
inline constexpr std::string_view kFeedbackMail = "feedbackmail";

inline constexpr std::string_view kDebugCount = "debugcount";
inline constexpr std::string_view kBackupDebugCount = "backupdebugcount";
inline constexpr std::string_view kStepReached = "stepreached";
inline constexpr std::string_view kErrorHandler = "errorhandler";
inline constexpr std::string_view kErrorCode = "errorcode";
inline constexpr std::string_view kOpsys = "Opsys";

inline constexpr std::string_view kNotAvailable = "N/A";
inline constexpr std::string_view kOpsysNt = "Win2k/XP";
inline constexpr std::string_view kOpsysOld = "Win9x/NT";
}  // namespace settings

// The only place that names the server and the mail address; both can be overridden
// in the settings file.
inline constexpr std::string_view kDefaultServer = "lumeno.example.org";
// Short enough for the about box's mail link.
inline constexpr std::string_view kDefaultFeedbackMail = "lumeno@example.org";

// A usage counter as stored, read wide and held to the 16-bit range, so no stored
// value can stop the program.
int16_t ReadCounter(const ProgramState& state, std::string_view section, std::string_view key);
// One more than `value`, staying at 32767 once there.
int16_t SaturatingIncrement(int16_t value);
// Reads a counter, raises it by one (saturating), stores it and returns the new value.
int16_t RaiseCounter(const ProgramState& state, std::string_view section, std::string_view key);

// The "server" setting taken apart. It may be written "host", "host:port",
// "http://host[:port]" or "https://host[:port]" (scheme in any letter case, one
// trailing "/" allowed); without a scheme the server is reached over http.
struct ServerAddress {
    std::string scheme;     // "http" or "https"
    std::string authority;  // host and port as written, "host[:port]"
    std::string host;       // the host alone, for the name lookup
};
ServerAddress ParseServerSetting(std::string_view value);

// The maker's web server ("server" of "config", else the default).
ServerAddress ConfiguredServer(const ProgramState& state);
// Feedback mail address ("feedbackmail" of "config", else the default).
std::string FeedbackMailAddress(const ProgramState& state);

// Scheme and server of the setting, then `path`: "http://" + host[:port] + path.
std::string WebAddress(const ProgramState& state, std::string_view path);

// Paths of the help page and the homepage in `languageCode`; empty for a language
// other than "de" and "uk".
std::string_view HelpPagePath(std::string_view languageCode);
std::string_view HomepagePath(std::string_view languageCode);
// Full addresses in the current language; empty when the language has none.
std::string HelpPageAddress(const ProgramState& state);
std::string HomepageAddress(const ProgramState& state);

}  // namespace lumeno
