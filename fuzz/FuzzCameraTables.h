// Every model's table filled in both languages, made once per fuzz run.
#pragma once

#include <cstdint>
#include <memory>

#include "core/SetHeader.h"

namespace lumeno::fuzz {

struct CameraTables {
    std::unique_ptr<CameraDefTable> de = std::make_unique<CameraDefTable>();
    std::unique_ptr<CameraDefTable> uk = std::make_unique<CameraDefTable>();
    CameraTables() {
        for (int16_t code = 1; code <= kCameraCount; ++code) {
            SetCameraVariables(*de, "de", code);
            SetCameraVariables(*uk, "uk", code);
        }
    }
    // Odd selectors read English, even ones German.
    const CameraDefTable& Pick(uint8_t selector) const { return (selector & 1) ? *uk : *de; }
};

inline const CameraTables& Tables() {
    static const CameraTables tables;
    return tables;
}

}  // namespace lumeno::fuzz
