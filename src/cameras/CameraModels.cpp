#include "cameras/CameraModels.h"

#include <array>
#include <string_view>

namespace lumeno {

namespace {

// Row of each type code in kCameraModels; -1 for a code no row has.
constexpr std::array<int, kCameraCount + 1> kRowOfType = [] {
    std::array<int, kCameraCount + 1> rows{};
    rows.fill(-1);
    for (int r = 0; r < kCameraCount; ++r) {
        const int code = kCameraModels[r].cameraType;
        if (code >= 1 && code <= kCameraCount) rows[code] = r;
    }
    return rows;
}();

// The type codes are exactly 1..kCameraCount, each on one row.
constexpr bool EveryCodeOnce() {
    std::array<int, kCameraCount + 1> seen{};
    for (const CameraModel& m : kCameraModels) {
        if (m.cameraType < 1 || m.cameraType > kCameraCount || seen[m.cameraType]++) return false;
    }
    return true;
}
static_assert(EveryCodeOnce(), "every type code 1..kCameraCount must stand on exactly one row");

// A template is the five-character file stem followed by "xxx" (and maybe an extension).
constexpr bool TemplatesStartWithTheirStem() {
    for (const CameraModel& m : kCameraModels) {
        const std::string_view t = m.fileTemplate;
        if (t.size() < 8 || t.substr(5, 3) != "xxx") return false;
    }
    return true;
}
static_assert(TemplatesStartWithTheirStem(), "a file template is a five-character stem + \"xxx\"");

}  // namespace

const CameraModel* CameraModelOfType(int code) {
    if (code < 1 || code > kCameraCount) return nullptr;
    return &kCameraModels[kRowOfType[code]];
}

}  // namespace lumeno
