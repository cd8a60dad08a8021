/*
 * Reads and writes the conversion's quality and size index in section config, and maps a size
 * index to pixel dimensions.
 */
#include "imaging/conversion/ConversionSettings.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Settings.h"
#include "platform/Ini.h"

namespace lumeno {

namespace {

// A stored number held to 16 bits, so no stored value can stop the window.
int16_t StoredNumber(const ProgramState& state, std::string_view key) {
    return ReadCounter(state, settings::kConfig, key);
}

}  // namespace

int16_t StoredJpegQuality(const ProgramState& state) {
    const int16_t quality = StoredNumber(state, settings::kJpegQuality);
    // A stored 0 or a missing key gives 80; other values pass unchanged.
    return quality == 0 ? kDefaultJpegQuality : quality;
}

// Only slider values are limited here: 5 gives 10 and 100 gives 95.
int16_t LimitJpegQuality(int value) { return static_cast<int16_t>(std::clamp(value, 10, 95)); }

void StoreJpegQuality(const ProgramState& state, int16_t quality) {
    state.WriteIni(settings::kConfig, settings::kJpegQuality, IniNumber(quality));
}

int16_t StoredShrinkIndex(const ProgramState& state) {
    const int16_t stored = StoredNumber(state, settings::kShrinkFactor);
    const int16_t index = std::clamp<int16_t>(stored, 0, kLargestShrinkIndex);
    // A stored 7 becomes 3 and -2 becomes 0, and the corrected value is written back.
    if (index != stored) StoreShrinkIndex(state, index);
    return index;
}

void StoreShrinkIndex(const ProgramState& state, int16_t index) {
    state.WriteIni(settings::kConfig, settings::kShrinkFactor, IniNumber(index));
}

std::optional<QSize> ShrinkSize(int16_t index) {
    switch (index) {
    case 1: return QSize(320, 240);
    case 2: return QSize(640, 480);
    case 3: return QSize(1280, 960);
    // Index 0 and every value outside 1..3 mean the picture's own size.
    default: return std::nullopt;
    }
}

}  // namespace lumeno
