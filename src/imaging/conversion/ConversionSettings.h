// The conversion's stored choices: "jpegquality" and "shrinkfactor" of section "config",
// and the sizes behind the size list.
#pragma once

#include <cstdint>
#include <optional>

#include <QSize>

namespace lumeno {

struct ProgramState;

inline constexpr int16_t kDefaultJpegQuality = 80;
inline constexpr int16_t kLargestShrinkIndex = 3;

// The stored quality as the window starts with it: held to 16 bits, 0 (or a missing
// key) giving 80. The slider limits anything outside its range.
int16_t StoredJpegQuality(const ProgramState& state);
// A slider value as the conversion uses it: below 10 gives 10, above 95 gives 95.
int16_t LimitJpegQuality(int value);
void StoreJpegQuality(const ProgramState& state, int16_t quality);

// The stored size index, 0 for a missing key. A value outside 0..3 is brought into
// that range and the corrected value stored.
int16_t StoredShrinkIndex(const ProgramState& state);
void StoreShrinkIndex(const ProgramState& state, int16_t index);

// The size of the converted pictures for a size index; none for 0 (the picture's own size).
std::optional<QSize> ShrinkSize(int16_t index);

}  // namespace lumeno
