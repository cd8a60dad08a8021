// The encoder's set-up: construction, quality, sampling factors and comment.
#include "imaging/jpeg/cJpeg.h"

#include <algorithm>

#include "imaging/ImagingError.h"

namespace lumeno {

namespace {
// The standard tables are put into zigzag order once; Quality scales copies of them and never
// changes these.
const jpeg::QuantTable kLuminanceBase = jpeg::ZigZagTable(jpeg::kLuminanceNatural);
const jpeg::QuantTable kChrominanceBase = jpeg::ZigZagTable(jpeg::kChrominanceNatural);
}  // namespace

// A new encoder is colour with 2 x 2 luminance and 1 x 1 chrominance at quality 75, so every
// setting has a value before any set-up call.
cJpeg::cJpeg() {
    SetSamplingFrequencies(2, 2, 1, 1, 1, 1);
    Quality(75);
}

// A quality outside 1 to 100 is ignored and the previous tables stay; otherwise both tables and
// the multipliers derived from them are rebuilt together, keeping them in step.
void cJpeg::Quality(int32_t vData) {
    if (vData <= 0 || vData > 100) return;
    quality_ = vData;
    const int scale = jpeg::QualityScale(vData);
    quant_[0] = jpeg::ScaleTable(kLuminanceBase, scale);
    quant_[1] = jpeg::ScaleTable(kChrominanceBase, scale);
    multipliers_[0] = jpeg::PrepareQuantTable(quant_[0]);
    multipliers_[1] = jpeg::PrepareQuantTable(quant_[1]);
}

void cJpeg::SetSamplingFrequencies(int32_t H1, int32_t V1, int32_t H2, int32_t V2, int32_t H3, int32_t V3) {
    const ImagingError invalid(imaging_error::kMisuse, "Invalid Sampling Value");
    auto inRange = [](int32_t f) { return f >= 1 && f <= 4; };
    if (!inRange(H1) || !inRange(V1)) throw invalid;
    // All four chrominance factors zero selects greyscale: one 1 x 1 component whatever H1 and V1
    // are, though those are still range-checked.
    const bool grey = H2 == 0 && V2 == 0 && H3 == 0 && V3 == 0;
    if (!grey && !(inRange(H2) && inRange(V2) && inRange(H3) && inRange(V3))) throw invalid;
    components_.clear();
    if (grey) {
        Nf_ = 1;
        components_.push_back(JpegComponent::Sampled(1, 1, 0));
    } else {
        Nf_ = 3;
        // Luminance takes table slot 0; both chrominance components share slot 1.
        components_.push_back(JpegComponent::Sampled(H1, V1, 0));
        components_.push_back(JpegComponent::Sampled(H2, V2, 1));
        components_.push_back(JpegComponent::Sampled(H3, V3, 1));
    }
    Hmax_ = Vmax_ = 1;
    for (const JpegComponent& c : components_) {
        Hmax_ = std::max(Hmax_, c.Hi);
        Vmax_ = std::max(Vmax_, c.Vi);
    }
}

void cJpeg::Comment(const std::string& Value) {
    // Counted in characters; continuation bytes of UTF-8 do not start one.
    const auto characters =
        std::count_if(Value.begin(), Value.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; });
    // 65533 is the COM segment's 65535-byte limit less its two-byte length, and CommentBytes turns
    // each character into one byte.
    if (characters > 65533) throw ImagingError(imaging_error::kMisuse, "Illegal Comment Length");
    comment_ = Value;
}

// Rounded up to whole MCUs of 8 * Hmax pixels: 100 pixels at Hmax 2 give (100 + 15) / 16 = 7.
int32_t cJpeg::McuColumns() const { return int32_t((int64_t(X_) + 8 * Hmax_ - 1) / (8 * Hmax_)); }
int32_t cJpeg::McuRows() const { return int32_t((int64_t(Y_) + 8 * Vmax_ - 1) / (8 * Vmax_)); }

}  // namespace lumeno
