/*
 * Turns the errno of a failed file operation into an ImagingError. It picks the program's error
 * number from a few errno groups and puts the path before the system's message.
 */
#include "imaging/ImagingError.h"

#include <cerrno>
#include <cstring>

namespace lumeno {

ImagingError FileError(int errnoValue, const std::string& path) {
    using namespace imaging_error;
    // Any errno not listed below, 0 included, stays a device I/O error (57).
    int number = kDeviceIo;
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT: number = kDiskFull; break;
    case EACCES:
    case EPERM:
    case EROFS: number = kPermissionDenied; break;
    case ENOENT:
    case ENOTDIR: number = kPathNotFound; break;
    case EISDIR:
    case EEXIST:
    case ENAMETOOLONG:
    case ELOOP: number = kPathFileAccess; break;
    default: break;
    }
    return ImagingError(number, path + ": " + std::strerror(errnoValue));
}

}  // namespace lumeno
