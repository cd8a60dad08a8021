// The update check against the maker's version script: the request, the download of
// the answer, and the comparison of the answer's version with ours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumeno {

struct ProgramState;

// The answer of the server and the installed version's file, both in the program folder.
inline constexpr std::string_view kAnswerFile = "webver.ini";
inline constexpr std::string_view kInstalledVersionFile = "version.ini";
inline constexpr std::string_view kVersionSection = "version";

// How long a check may wait for the server before it counts as failed.
inline constexpr int kUpdateTimeoutMs = 20000;
// The most an answer may hold: eight values of at most 1023 characters fit many times
// over, and anything longer is not an answer of the version script.
inline constexpr int64_t kUpdateAnswerMaxBytes = 64 * 1024;

// Percent-encodes everything but letters, digits and "-._~", so a blank goes out as
// "%20" and a "&" or "#" cannot end the value early.
std::string EncodeQueryValue(std::string_view value);

// "http://" + server + "/software/lumeno/version/version.php?cam=<ShortName>&version=2.9.13
// &use=<StartCount>&buse=<AlbumRunCount>"; the camera's name is empty without a camera.
std::string UpdateRequestUrl(const ProgramState& state);
// The silent request: as above up to the version, then "&use=" + StartCount + "a".
std::string AutoUpdateRequestUrl(const ProgramState& state);

// Downloads `url` into the answer file. True only for a complete answer that names a
// version: an error page, a cut-off or overlong answer or a time-out are failures, and
// so is an answer without the key "version" (it cannot say whether ours is current).
bool FetchUpdateAnswer(const ProgramState& state, const std::string& url, int timeoutMs);

// True when `webVersion` (major.minor.revision as the server writes it) is newer than
// the program's version. Read by position, as the server's format has always been:
// the first character, the third, and the revision's last one or two characters.
bool IsWebVersionNewer(std::string_view webVersion);

// The value of a piece of the web version: blanks skipped, an optional sign and
// digits with at most one decimal point, up to the first other character; 0 when
// there are no digits.
double VersionPieceValue(std::string_view piece);

// The homepage named in the answer for `languageCode`, when it is an http or https
// address; empty otherwise (no answer, a mail link, a file path, another language).
std::string AnswerHomepage(const ProgramState& state, std::string_view languageCode);

}  // namespace lumeno
