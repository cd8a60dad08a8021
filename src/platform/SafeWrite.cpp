#include "platform/SafeWrite.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>

#include "platform/FileHelpers.h"

namespace lumeno {

namespace write_faults {
namespace {

struct Armed {
    std::mutex lock;
    Step step = Step::Write;
    int remaining = 0;  // calls of `step` until the failing one; 0 when disarmed
    int error = 0;
    bool sticky = false;  // keeps failing once reached
    std::function<void(const std::string&)> hook;
};

Armed& State() {
    static Armed armed;
    return armed;
}

std::atomic<bool> g_active{false};

}  // namespace

namespace {
void Arm(Step step, int nth, int error, bool sticky) {
    Armed& s = State();
    std::lock_guard guard(s.lock);
    s.step = step;
    s.remaining = std::max(nth, 0);
    s.error = error;
    s.sticky = sticky;
    g_active = true;
}
}  // namespace

void FailNth(Step step, int nth, int error) { Arm(step, nth, error, false); }
void FailFrom(Step step, int nth, int error) { Arm(step, nth, error, true); }

void BeforePlace(std::function<void(const std::string& temporary)> hook) {
    Armed& s = State();
    std::lock_guard guard(s.lock);
    s.hook = std::move(hook);
    g_active = true;
}

void Clear() {
    Armed& s = State();
    std::lock_guard guard(s.lock);
    s.remaining = 0;
    s.hook = nullptr;
    g_active = false;
}

}  // namespace write_faults

namespace {

using write_faults::Step;

// The error an armed fault gives this call of `step`, 0 for none.
int Injected(Step step) {
    if (!write_faults::g_active) return 0;
    write_faults::Armed& s = write_faults::State();
    std::lock_guard guard(s.lock);
    if (s.remaining == 0 || s.step != step) return 0;
    if (s.sticky && s.remaining == 1) return s.error;
    return --s.remaining == 0 ? s.error : 0;
}

void RunBeforePlace(const std::string& temporary) {
    if (!write_faults::g_active) return;
    std::function<void(const std::string&)> hook;
    {
        write_faults::Armed& s = write_faults::State();
        std::lock_guard guard(s.lock);
        hook = s.hook;
    }
    if (hook) hook(temporary);
}

constexpr std::string_view kPartTag = ".part-";
constexpr size_t kRandomChars = 6;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Leaves room for the leading dot and the tag within the usual 255-byte name limit.
constexpr size_t kMostNameBytes = 200;
// Large buffers go out in pieces; each piece is checked.
constexpr size_t kChunk = size_t{1} << 20;

struct SplitPath {
    std::string folder;  // with its trailing "/", empty for the current folder
    std::string name;
};

SplitPath Split(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {{}, path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The name cut to at most `most` bytes without splitting a UTF-8 character.
std::string_view CutName(std::string_view name, size_t most) {
    if (name.size() <= most) return name;
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    return name.substr(0, end);
}

std::string RandomTag() {
    thread_local std::mt19937_64 engine{std::random_device{}() ^ (uint64_t(::getpid()) << 32)};
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    std::string tag;
    for (size_t i = 0; i < kRandomChars; ++i) tag += kAlphabet[pick(engine)];
    return tag;
}

// The target's name inside a temporary file's name, empty for any other name.
std::string_view TemporaryTarget(std::string_view name) {
    if (name.size() < 2 + kPartTag.size() + kRandomChars || name.front() != '.') return {};
    const size_t targetEnd = name.size() - kRandomChars - kPartTag.size();
    if (name.substr(targetEnd, kPartTag.size()) != kPartTag ||
        name.substr(name.size() - kRandomChars).find_first_not_of(kAlphabet) != std::string_view::npos)
        return {};
    return name.substr(1, targetEnd - 1);
}

enum class Match { Prefix, Whole };

// Removes the regular files directly in `folder` (empty: the current folder) that are
// temporary files of a target named `target` (Whole) or beginning with it (Prefix).
int SweepTemporaries(const std::string& folder, std::string_view target, Match match) {
    std::string prefix = folder.empty() ? std::string("./") : folder;
    if (prefix.back() != '/') prefix += '/';
    DIR* dir = ::opendir(prefix.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        const std::string_view of = TemporaryTarget(name);
        if (of.empty() || (match == Match::Whole ? of != target : !of.starts_with(target))) continue;
        const std::string path = prefix + std::string(name);
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    return removed;
}

// The part of a temporary file's name that stands for its target: the target's name,
// cut to leave room for the rest within the usual name limit.
std::string_view TemporaryStem(std::string_view targetName) { return CutName(targetName, kMostNameBytes); }

// Removes what a killed write of `target` left beside it.
void SweepLeftoversOf(const std::string& target) {
    const SplitPath parts = Split(target);
    SweepTemporaries(parts.folder, TemporaryStem(parts.name), Match::Whole);
}

// Creates a new temporary file beside `target`; the descriptor, or -errno.
int CreateTemporary(const std::string& target, std::string& temporary) {
    const SplitPath parts = Split(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = parts.folder + "." + std::string(TemporaryStem(parts.name)) + std::string(kPartTag) + RandomTag();
        if (const int error = Injected(Step::Create)) return -error;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) return -errno;
    }
    return -EEXIST;
}

int WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n;
        if (const int error = Injected(Step::Write)) {
            n = -1;
            errno = error;
        } else {
            n = ::write(fd, bytes.data() + done, std::min(bytes.size() - done, kChunk));
        }
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // a regular file that takes nothing will not take more later
        done += size_t(n);
    }
    return 0;
}

int SyncFile(int fd) {
    for (;;) {
        const int injected = Injected(Step::Sync);
        const int result = injected ? -1 : ::fsync(fd);
        if (injected) errno = injected;
        if (result == 0) return 0;
        if (errno != EINTR) return errno;
    }
}

int CloseFile(int fd) {
    if (const int error = Injected(Step::Close)) {
        ::close(fd);
        return error;
    }
    // Linux releases the descriptor even when close is interrupted, and the data are
    // already synced by then, so EINTR is no failure.
    if (::close(fd) != 0 && errno != EINTR) return errno;
    return 0;
}

// Makes the rename itself durable; the target already holds the new bytes, so a
// failure here is not reported as a failed write.
void SyncFolderOf(const std::string& path) {
    const std::string folder = Split(path).folder;
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Writes, syncs and closes a fresh temporary file beside `target`. 0 with its path in
// `temporary`, or the error, with nothing left behind.
int WriteTemporary(const std::string& target, std::span<const uint8_t> bytes, const struct stat* keep,
                   std::string& temporary) {
    const int fd = CreateTemporary(target, temporary);
    if (fd < 0) return -fd;
    if (keep) {
        // The replacement keeps the old file's permissions (and, where allowed, its owner).
        if (keep->st_uid != ::geteuid() || keep->st_gid != ::getegid()) {
            [[maybe_unused]] const int owned = ::fchown(fd, keep->st_uid, keep->st_gid);
        }
        [[maybe_unused]] const int moded = ::fchmod(fd, keep->st_mode & 0777);
    }
    int error = WriteAll(fd, bytes);
    if (!error) error = SyncFile(fd);
    if (error) {
        ::close(fd);
    } else {
        error = CloseFile(fd);
    }
    if (error) ::unlink(temporary.c_str());
    return error;
}

int Place(const std::string& from, const std::string& to, unsigned flags) {
    if (const int error = Injected(Step::Place)) return error;
    const int result =
        flags ? ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) : ::rename(from.c_str(), to.c_str());
    return result == 0 ? 0 : errno;
}

int Link(const std::string& from, const std::string& to) {
    if (const int error = Injected(Step::Place)) return error;
    return ::link(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool Unsupported(int error) { return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP; }

// Gives the finished temporary file the name `path` unless that name is taken.
int PlaceNew(const std::string& temporary, const std::string& path) {
    int error = Place(temporary, path, RENAME_NOREPLACE);
    if (!Unsupported(error)) return error;
    // Without the no-replace rename a hard link claims the name just as safely.
    error = Link(temporary, path);
    if (error == 0) ::unlink(temporary.c_str());
    if (error != EPERM && !Unsupported(error)) return error;
    // A file system with neither (some card file systems through FUSE): test, then
    // rename. The program runs once per user, so only another program could slip in.
    if (NameExists(path)) return EEXIST;
    return Place(temporary, path, 0);
}

// The read-only attribute: no write bit for anyone. Root is refused too, since the
// user set it to keep the file.
bool HasNoWriteBit(const struct stat& st) { return (st.st_mode & 0222) == 0; }

// Why an existing file (as stat names it, through links) may not be replaced, 0 when it may.
// A rename over a FIFO, a device or a socket would drop the node, so only regular files pass.
int Refusal(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return kNotRegularFile;
    return HasNoWriteBit(st) ? kWriteProtected : 0;
}

}  // namespace

bool IsWriteProtected(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && HasNoWriteBit(st);
}

int ReplaceRefusal(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
    return Refusal(st);
}

int WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) return ENOENT;
    std::string target = path;
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Write through a link to the file it names rather than replace the link.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            target = real;
            std::free(real);
        }
    }
    std::optional<struct stat> old;
    if (::stat(target.c_str(), &st) == 0) {
        if (const int refused = Refusal(st)) return refused;
        old = st;
    }
    SweepLeftoversOf(target);
    std::string temporary;
    if (const int error = WriteTemporary(target, bytes, old ? &*old : nullptr, temporary)) return error;
    RunBeforePlace(temporary);
    // Judged again just before the rename, so a node put under the name meanwhile stays too.
    int error = ReplaceRefusal(target);
    if (!error) error = Place(temporary, target, 0);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolderOf(target);
    return 0;
}

int WriteFileNew(const std::string& path, std::span<const uint8_t> bytes) {
    if (path.empty()) return ENOENT;
    if (NameExists(path)) return EEXIST;  // nothing to write for a name that is taken
    SweepLeftoversOf(path);
    std::string temporary;
    if (const int error = WriteTemporary(path, bytes, nullptr, temporary)) return error;
    RunBeforePlace(temporary);
    if (const int error = PlaceNew(temporary, path)) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolderOf(path);
    return 0;
}

bool IsWriteTemporaryName(std::string_view name) { return !TemporaryTarget(name).empty(); }

int RemoveWriteTemporaries(const std::string& folder, std::string_view targetPrefix) {
    return SweepTemporaries(folder, targetPrefix, Match::Prefix);
}

}  // namespace lumeno
