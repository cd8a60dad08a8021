// The numbered error that the raster, the picture loader and the JPEG encoder raise.
// Callers report the number as they report every other error (the encoder's misuse
// errors carry 1, file errors the usual file-error numbers, 481 a picture that cannot
// be used, 480 one too large to be held).
#pragma once

#include <stdexcept>
#include <string>

namespace lumeno {

class ImagingError : public std::runtime_error {
public:
    ImagingError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int Number() const { return number_; }

private:
    int number_;
};

// Error numbers in the program's error-number scheme.
namespace imaging_error {
inline constexpr int kMisuse = 1;               // the encoder's own errors, with their text
inline constexpr int kInvalidArgument = 5;      // "Invalid procedure call or argument"
inline constexpr int kOverflow = 6;             // "Overflow"
inline constexpr int kOutOfMemory = 7;          // "Out of memory"
inline constexpr int kSubscriptOutOfRange = 9;  // "Subscript out of range"
inline constexpr int kFileNotFound = 53;        // "File not found"
inline constexpr int kDeviceIo = 57;            // "Device I/O error"
inline constexpr int kDiskFull = 61;            // "Disk full"
inline constexpr int kPermissionDenied = 70;    // "Permission denied"
inline constexpr int kPathFileAccess = 75;      // "Path/File access error"
inline constexpr int kPathNotFound = 76;        // "Path not found"
inline constexpr int kPictureTooLarge = 480;    // "Can't create AutoRedraw image": more pixels than a raster may hold
inline constexpr int kInvalidPicture = 481;     // "Invalid picture"
}  // namespace imaging_error

// The error of a failed file operation, numbered after errno.
ImagingError FileError(int errnoValue, const std::string& path);

}  // namespace lumeno
