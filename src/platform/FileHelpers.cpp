#include "platform/FileHelpers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/Waiting.h"

namespace lumeno {
namespace {

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Matches one pattern element at p (a literal, "?", "#" or a bracket list) against c;
// `next` is set to the element after it.
bool MatchOne(const std::u32string& pat, size_t p, char32_t c, size_t& next) {
    const char32_t e = pat[p];
    next = p + 1;
    if (e == U'?') return true;
    if (e == U'#') return c >= U'0' && c <= U'9';
    if (e == U'[') {
        const size_t close = pat.find(U']', p + 1);
        if (close != std::u32string::npos) {
            size_t first = p + 1;
            const bool negate = first < close && pat[first] == U'!';
            if (negate) ++first;
            const bool listed = std::find(pat.begin() + static_cast<std::ptrdiff_t>(first),
                                          pat.begin() + static_cast<std::ptrdiff_t>(close),
                                          c) != pat.begin() + static_cast<std::ptrdiff_t>(close);
            next = close + 1;
            return first < close && listed != negate;
        }
        // An unclosed "[" stands for itself.
    }
    return e == c;
}

}  // namespace

bool NameExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::lstat(path.c_str(), &st) == 0;
}

bool OpenRegularFile(const std::string& path, QFile& file) {
    // Anything but a regular file is not opened at all, as opening a device may act on it;
    // the open cannot block should the name change into a FIFO before it, and fstat judges
    // what was opened.
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    return QFileInfo(QString::fromStdString(path)).isFile();
}

std::string FileNameOfPath(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    const std::u32string s = ToQString(name).toStdU32String();
    const std::u32string pat = ToQString(pattern).toStdU32String();
    // Greedy match that backtracks to the last "*" on a mismatch.
    size_t i = 0, p = 0;
    size_t starP = std::u32string::npos, starI = 0;
    while (i < s.size()) {
        size_t next = 0;
        if (p < pat.size() && pat[p] == U'*') {
            starP = ++p;
            starI = i;
        } else if (p < pat.size() && MatchOne(pat, p, s[i], next)) {
            p = next;
            ++i;
        } else if (starP != std::u32string::npos) {
            p = starP;
            i = ++starI;
        } else {
            return false;
        }
    }
    while (p < pat.size() && pat[p] == U'*') ++p;
    return p == pat.size();
}

int FindFiles(const std::string& folder, std::string_view pattern, std::vector<std::string>& names, int& count) {
    HandlePendingEvents();

    std::string prefix = folder;
    if (prefix.empty() || prefix.back() != '/') prefix += '/';
    const QDir dir(QString::fromStdString(prefix));
    if (folder.empty() || !dir.exists()) return 0;

    QStringList found;
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::NoSort)) {
        // A link to a FIFO or a device passes the toolkit's filter; it is no file to read.
        const QString name = entry.fileName();
        if (entry.isFile() && MatchesPattern(name.toUpper().toStdString(), pattern)) found << name;
    }
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.toUtf8() < b.toUtf8();
    });

    names.resize(static_cast<size_t>(std::max(count, 0)));
    for (const QString& name : found) names.push_back(prefix + name.toStdString());
    count = static_cast<int>(names.size());
    return static_cast<int>(found.size());
}

}  // namespace lumeno
