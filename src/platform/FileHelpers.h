// Testing, naming and listing files. Paths are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class QFile;

namespace lumeno {

// True when `path` names a file whose length can be read; a folder or an empty path gives false.
bool FileExists(const std::string& path);

// Opens `path` for reading into `file` when it names a regular file or a link to one.
// Anything else (a folder, a FIFO, a device, a socket) is refused without waiting on
// it: the open never blocks, and the type is judged on what was opened, so a name
// swapped in between cannot slip through. False when refused or unreadable.
bool OpenRegularFile(const std::string& path, QFile& file);

// True when anything (a file, a folder, a link, even a dangling one) stands under that
// name; an empty path gives false.
bool NameExists(const std::string& path);

// The text after the last "/" or "\", or the whole text when it has neither.
std::string FileNameOfPath(std::string_view path);

// Wildcard match, case-sensitive: "*" any run, "?" any one character, "#" one digit,
// "[abc]" one of the listed characters, "[!abc]" one character not listed.
bool MatchesPattern(std::string_view name, std::string_view pattern);

// Lists the regular files (and links to them, but no folder, FIFO or device) directly
// in `folder` whose upper-cased names match `pattern`, stores folder + "/" + name at
// names[count], names[count + 1], ... and raises `count` by the number added, which is
// returned. The new names come sorted by name without regard to case, so numbering
// that follows them is repeatable.
// Pending events are processed once first; a folder that cannot be listed adds nothing.
int FindFiles(const std::string& folder, std::string_view pattern, std::vector<std::string>& names, int& count);

}  // namespace lumeno
