/*
 * Builds the update request from the server address, the camera's short name, our version and the
 * usage counters, downloads the server's answer into an INI file in the program folder, and reads
 * its version and homepage back. Every reader of the answer file sees whatever the last download
 * left there. IsWebVersionNewer reads the answer's version by character position, turns each piece
 * into a number with a locale-independent parser and compares major, minor and revision with the
 * compiled-in version.
 */
#include "info/UpdateCheck.h"

#include <QString>
#include <QUrl>
#include <cmath>

#include "core/Language.h"
#include "core/ProgramState.h"
#include "core/Settings.h"
#include "core/Version.h"
#include "platform/Download.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

constexpr std::string_view kScriptPath = "/software/lumeno/version/version.php";

// Pieces 1 to 4 of the request: server, script, camera and version.
std::string RequestHead(const ProgramState& state) {
    // Only the camera's name is percent-encoded; the version number is appended as it is.
    return WebAddress(state, kScriptPath) + "?cam=" + EncodeQueryValue(state.Def(state.CameraType).ShortName) +
           "&version=" + VersionNumber();
}

std::string AnswerPath(const ProgramState& state) { return state.ProgramPath(kAnswerFile); }

// The piece of `text` from `start` with `length` characters, empty beyond its end.
QString Piece(const QString& text, qsizetype start, qsizetype length) {
    // mid() itself clips a length that runs past the end; for example, "2.9" with start 2 and
    // length 1 gives "9".
    return start < text.size() ? text.mid(start, length) : QString();
}

}  // namespace

std::string EncodeQueryValue(std::string_view value) {
    // Each byte that is not plain becomes '%' and two hex digits, high nibble first: a blank
    // (0x20) gives "%20" and "&" (0x26) gives "%26".
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // The cast to unsigned keeps bytes above 127 positive, so UTF-8 "ü" (C3 BC) becomes
        // "%C3%BC".
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string UpdateRequestUrl(const ProgramState& state) {
    return RequestHead(state) + "&use=" + std::to_string(state.StartCount) +
           "&buse=" + std::to_string(state.AlbumRunCount);
}

std::string AutoUpdateRequestUrl(const ProgramState& state) {
    // Unlike the manual request, no album count is sent, and the start count carries an "a"
    // suffix.
    return RequestHead(state) + "&use=" + std::to_string(state.StartCount) + "a";
}

bool FetchUpdateAnswer(const ProgramState& state, const std::string& url, int timeoutMs) {
    // No cache stands between us and the server, so there is no cached copy to drop first.
    if (DownloadFile(url, AnswerPath(state), timeoutMs, kUpdateAnswerMaxBytes) != kDownloadOk) return false;
    const std::string version = ReadIniFile(AnswerPath(state), kVersionSection, "version");
    // A missing key and the value kIniUnknown both count as failure.
    return !version.empty() && version != kIniUnknown;
}

double VersionPieceValue(std::string_view piece) {
    // Parsed by hand: the user's locale must not turn the decimal point into a comma.
    double value = 0.0;
    double scale = 1.0;
    double sign = 1.0;
    bool started = false;
    bool point = false;
    for (const char c : piece) {
        // Blanks are skipped anywhere, even between digits, so "1 2" reads as 12.
        if (c == ' ' || c == '\t') continue;
        // A sign counts only before anything else; a later sign falls into the last branch and
        // ends the parse.
        if ((c == '+' || c == '-') && !started) {
            sign = c == '-' ? -1.0 : 1.0;
            started = true;
        } else if (c >= '0' && c <= '9') {
            // Each digit after the point is worth a tenth of the one before: "1.25" gives 1, then
            // 1.2, then 1.25.
            if (point)
                value += (scale /= 10.0) * (c - '0');
            else
                value = value * 10.0 + (c - '0');
            started = true;
        } else if (c == '.' && !point) {
            point = true;
            started = true;
        } else {
            break;
        }
    }
    return sign * value;
}

bool IsWebVersionNewer(std::string_view webVersion) {
    // Counted in characters, as the server's text is read.
    const QString text = QString::fromUtf8(webVersion.data(), static_cast<qsizetype>(webVersion.size()));
    // "2.9.13" has 6 characters and gives "13"; "2.9.7" has 5 and gives "7".
    const QString revisionPiece = text.size() == 5 ? text.right(1) : text.right(2);
    const auto value = [](const QString& piece) { return VersionPieceValue(piece.toStdString()); };
    const double major = value(Piece(text, 0, 1));
    const double minor = value(Piece(text, 2, 1));
    const double revision = std::nearbyint(value(revisionPiece));  // a half to the even neighbour

    // Major decides first, then minor, then revision; against 2.9.13, web "3.0.1" is newer at
    // major, and "2.9.13" is not newer.
    if (major != kVersionMajor) return major > kVersionMajor;
    if (minor != kVersionMinor) return minor > kVersionMinor;
    return revision > kVersionRevision;
}

std::string AnswerHomepage(const ProgramState& state, std::string_view languageCode) {
    // For an unknown language the key is empty and no file is read.
    const std::string_view key = ByLanguage(languageCode, "homepagede", "homepageuk");
    if (key.empty()) return {};
    const std::string value = ReadIniFile(AnswerPath(state), kVersionSection, key);
    const QUrl url(QString::fromStdString(value), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A mail link fails on its scheme and a file path on its missing host; the raw string is
    // returned, not the parsed URL.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) return {};
    return value;
}

}  // namespace lumeno
