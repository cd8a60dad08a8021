// One camera model's definition: header data that names the model and its files,
// and 25 parameter rows with up to 60 choices each. Index ranges are inclusive and
// match the ones every reader and table relies on (p 0..24, j 0..60, l 0..3, i 0..2).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cameras/CameraModels.h"

namespace lumeno {

inline constexpr int kParamRows = 25;    // p = 0..24
inline constexpr int kMaxChoice = 60;    // j = 0..60 (0 never used)
inline constexpr int kMaxValueByte = 3;  // l = 1..3 (0 never used)
inline constexpr int kMaxLink = 2;       // i = 1..2 (0 never used; only 1 occurs)

struct CameraDef {
    // Header part
    std::string ShortName;
    std::string LongName;
    int16_t TypeCode = 0;
    std::string FileTemplate;
    std::string FileFilter;
    std::string ModelName;
    std::string HeaderFile;
    int16_t HeaderLength = 0;

    // Parameter part
    std::array<std::string, kParamRows> ParamName{};
    std::array<int16_t, kParamRows> ParamOffset{};
    std::array<int16_t, kParamRows> ParamBytes{};
    std::array<int16_t, kParamRows> LinkCount{};
    std::array<std::array<int16_t, kMaxLink + 1>, kParamRows> LinkOffset{};
    std::array<std::array<std::array<int16_t, kMaxLink + 1>, kMaxChoice + 1>, kParamRows> LinkValue{};
    std::array<std::string, kParamRows> ParamHint{};
    std::array<std::array<std::string, kMaxChoice + 1>, kParamRows> ChoiceLabel{};
    std::array<std::array<std::array<uint8_t, kMaxValueByte + 1>, kMaxChoice + 1>, kParamRows> ChoiceByte{};
};

// Indexed by camera type code 0..kCameraCount; record 0 (no camera) stays empty.
using CameraDefTable = std::array<CameraDef, kCameraCount + 1>;

}  // namespace lumeno
