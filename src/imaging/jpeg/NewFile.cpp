/*
 * Creates a file only under a free name: a taken name gives false, and any other failure a thrown
 * FileError.
 */
#include "imaging/jpeg/NewFile.h"

#include <sys/stat.h>

#include <cerrno>

#include "imaging/ImagingError.h"
#include "platform/SafeWrite.h"

namespace lumeno {

bool NameIsTaken(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool WriteNewFile(const std::string& path, std::span<const uint8_t> data) {
    const int error = WriteFileNew(path, data);
    if (error == 0) return true;
    if (error == EEXIST && NameIsTaken(path)) return false;
    // EEXIST where no file holds that name is reported as EISDIR.
    throw FileError(error == EEXIST ? EISDIR : error, path);
}

}  // namespace lumeno
