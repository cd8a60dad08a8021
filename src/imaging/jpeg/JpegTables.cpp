/*
 * Prepares quantisation: base tables are put in zigzag order, scaled by a factor taken from the
 * quality, and turned into per-coefficient multipliers that fold the transform's scaling into 1 /
 * Q.
 */
#include "imaging/jpeg/JpegTables.h"

#include <cmath>

#include "imaging/ImagingError.h"

namespace lumeno::jpeg {

QuantTable ZigZagTable(const std::array<uint16_t, 64>& natural) {
    QuantTable table{};
    for (size_t n = 0; n < 64; ++n) table[kZigZag[n]] = natural[n];
    return table;
}

// Quality 75 gives 50, 50 gives 100, and 10 gives 500.
int QualityScale(int quality) { return quality >= 50 ? 200 - 2 * quality : int(std::nearbyint(5000.0 / quality)); }

QuantTable ScaleTable(const QuantTable& base, int scale) {
    QuantTable table{};
    for (size_t z = 0; z < 64; ++z) {
        // Base 16 at scale 50 gives (800 + 50) / 100 = 8.5, which rounds half to even to 8.
        const double q = std::nearbyint((double(base[z]) * scale + 50) / 100);
        table[z] = uint16_t(q <= 0 ? 1 : q > 255 ? 255 : q);
    }
    return table;
}

Multipliers PrepareQuantTable(const QuantTable& table) {
    Multipliers multipliers{};
    for (size_t j = 0; j < 8; ++j) {
        for (size_t i = 0; i < 8; ++i) {
            const size_t z = kZigZag[j * 8 + i];
            const uint16_t q = table[z];
            if (q < 1 || q > 255) throw ImagingError(imaging_error::kMisuse, "Bad Quantization Table");
            multipliers[z] = float(kScale[i] * kScale[j] / q);
        }
    }
    return multipliers;
}

}  // namespace lumeno::jpeg
