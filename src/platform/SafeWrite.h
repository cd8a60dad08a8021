// The one way the program writes a file: the bytes go to a temporary file in the
// target's folder, are written, synced and closed, and only then take the target's
// name. Any failing step leaves the target as it was and removes the temporary file,
// so a full disk, a pulled card or a killed process never leaves a cut file behind.
// Before it writes, each call removes the temporary files that an earlier, killed write
// of the same target left beside it. Paths are UTF-8.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace lumeno {

// Both return 0 on success, else kWriteProtected, kNotRegularFile or the errno of the first
// failing step. On failure the target is as it was and no temporary file remains.

// Returned for a write-protected target; above every errno (the kernel's stay below 4096).
inline constexpr int kWriteProtected = 4096;
// Returned for a target that is no ordinary file (a FIFO, a device, a socket): a write
// would put a regular file in the place of the node.
inline constexpr int kNotRegularFile = 4097;

// True when `path`, or through a link the file it names, exists, is no folder and has
// no write permission bit at all: the read-only attribute, which the user sets to keep
// the file. It binds every user, root too.
bool IsWriteProtected(const std::string& path);

// Why `path` may not be replaced: 0 for a new name, a regular file or a link to one that
// is not write-protected; else EISDIR, kNotRegularFile or kWriteProtected. A link is
// judged by what it names.
int ReplaceRefusal(const std::string& path);

// Replaces (or creates) `path`: a temporary file in the same folder is written, synced,
// closed and renamed over it. A link is written through, the file it names keeps its
// mode; whatever ReplaceRefusal refuses is left untouched and nothing is created.
int WriteFileReplacing(const std::string& path, std::span<const uint8_t> bytes);
// The same for bytes held as characters (a text, a toolkit byte array).
inline int WriteFileReplacing(const std::string& path, std::string_view bytes) {
    return WriteFileReplacing(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}
// Creates `path` the same way but never replaces it: EEXIST when the name is taken.
int WriteFileNew(const std::string& path, std::span<const uint8_t> bytes);

// True for the name (not the path) of a temporary file made by the two writers:
// "." + the target's name + ".part-" + six letters or digits. Such a name never ends
// in the target's extension, so no file listing by extension picks it up.
bool IsWriteTemporaryName(std::string_view fileName);

// Removes the temporary files (regular files only, never a folder or a link) that an
// interrupted write left directly in `folder` for targets whose names begin with
// `targetPrefix`; returns how many it removed. An empty folder stands for the current folder.
int RemoveWriteTemporaries(const std::string& folder, std::string_view targetPrefix);

// Fault injection for tests: the steps of a write that can be made to fail.
namespace write_faults {

enum class Step { Create, Write, Sync, Close, Place };

// After this call, the `nth` call (from 1) of `step` fails with `error`, once. Place counts
// every attempt to give the temporary file its final name.
void FailNth(Step step, int nth, int error);
// As FailNth, but every call from the `nth` on fails, as on a disk that stays full.
void FailFrom(Step step, int nth, int error);

// Runs with the temporary file's path when it is complete, just before it is put in place.
void BeforePlace(std::function<void(const std::string& temporary)> hook);

// Disarms both.
void Clear();

}  // namespace write_faults

}  // namespace lumeno
