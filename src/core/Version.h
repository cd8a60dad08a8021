// The program's version, shown as "Version 2.9.13" and sent with the update request.
#pragma once

#include <string>

namespace lumeno {

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 9;
inline constexpr int kVersionRevision = 13;

// "2.9.13": the three numbers joined by dots, no leading zeros.
inline std::string VersionNumber() {
    return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

// "Version 2.9.13", the text of the version labels.
inline std::string VersionLabel() { return "Version " + VersionNumber(); }

}  // namespace lumeno
