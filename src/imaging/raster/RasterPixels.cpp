/*
 * Converts and copies pixels between cImage rasters. ExpandToBgr turns indexed or 24-bit pixels
 * into blue, green, red bytes, NearestColour maps such bytes back to a colour-table index and
 * caches each answer, and BgrRows gives rows of a rectangle as BGR. BlockCopy clips the rectangle
 * to both rasters, then copies each row: indices stay as they are when depth and palette agree;
 * otherwise the source goes through BGR and, for an indexed target, through NearestColour, before
 * the ternary operation merges it with the target.
 */
#include "imaging/raster/RasterPixels.h"

#include <algorithm>
#include <cstring>

namespace lumeno {

void ExpandToBgr(const cImage& image, const uint8_t* row, int32_t x, int32_t count, uint8_t* out) {
    const int bits = image.BitCount();
    // A 24-bit row already holds blue, green, red bytes, so it is copied unchanged; every other
    // depth is looked up in the colour table.
    if (bits == 24) {
        std::memcpy(out, row + size_t(x) * 3, size_t(count) * 3);
        return;
    }
    const ColourTable& table = image.Colours();
    for (int32_t i = 0; i < count; ++i) {
        const PaletteEntry& c = table[PixelIndex(row, x + i, bits)];
        out[3 * i] = c.Blue;
        out[3 * i + 1] = c.Green;
        out[3 * i + 2] = c.Red;
    }
}

uint8_t NearestColour::operator()(uint8_t blue, uint8_t green, uint8_t red) {
    // Packs the three bytes into one key, so each distinct colour is searched for only once per
    // NearestColour object.
    const uint32_t key = uint32_t(blue) | uint32_t(green) << 8 | uint32_t(red) << 16;
    if (auto it = known_.find(key); it != known_.end()) return it->second;
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < count_; ++i) {
        const int db = table_[i].Blue - blue, dg = table_[i].Green - green, dr = table_[i].Red - red;
        const int d = db * db + dg * dg + dr * dr;
        // The strict comparison keeps the first of equally near entries, which gives the lowest
        // index on ties.
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    known_.emplace(key, uint8_t(best));
    return uint8_t(best);
}

const uint8_t* BgrRows::Row(int32_t y, std::vector<uint8_t>& scratch) const {
    const uint8_t* row = image_.ScanLine(top_ + y);
    // A 24-bit row is returned in place; any other depth is expanded into `scratch`, so the
    // pointer is only good until `scratch` is resized or reused.
    if (image_.BitCount() == 24) return row + size_t(left_) * 3;
    scratch.resize(size_t(width_) * 3);
    ExpandToBgr(image_, row, left_, width_, scratch.data());
    return scratch.data();
}

namespace {

// Ternary raster operation: bit i of the operation byte is the result for brush bit
// (i & 4), source bit (i & 2) and destination bit (i & 1).
uint8_t Rop3(uint8_t op, uint8_t p, uint8_t s, uint8_t d) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (op >> i & 1) r |= uint8_t((i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d));
    return r;
}

bool SameFormat(const cImage& a, const cImage& b) {
    if (a.BitCount() != b.BitCount()) return false;
    // For 24-bit rasters ColourCount is 0, so only the depths are compared; the Reserved bytes are
    // ignored.
    const int n = a.ColourCount();
    for (int i = 0; i < n; ++i) {
        const PaletteEntry &x = a.Colours()[i], &y = b.Colours()[i];
        if (x.Blue != y.Blue || x.Green != y.Green || x.Red != y.Red) return false;
    }
    return true;
}

}  // namespace

void BlockCopy(const cImage& source, int32_t sx, int32_t sy, cImage& target, int32_t dx, int32_t dy, int32_t w,
               int32_t h, uint32_t rop) {
    // An empty source or target makes the copy a no-op.
    if (!source.hDC() || !target.hDC()) return;
    // Clip to both rasters.
    int64_t x0 = std::max<int64_t>({0, -int64_t(sx), -int64_t(dx)});
    int64_t y0 = std::max<int64_t>({0, -int64_t(sy), -int64_t(dy)});
    int64_t x1 = std::min<int64_t>({w, int64_t(source.Width()) - sx, int64_t(target.Width()) - dx});
    int64_t y1 = std::min<int64_t>({h, int64_t(source.Height()) - sy, int64_t(target.Height()) - dy});
    // Example: sx -3, dx 0, w 10, source width 20, target width 5 gives x0 3 and x1 min(10, 23, 5)
    // = 5, so 2 columns are copied, from source column 0 to target column 3.
    if (x1 <= x0 || y1 <= y0) return;
    const int32_t cw = int32_t(x1 - x0);
    sx += int32_t(x0), dx += int32_t(x0);
    // Bits 16 to 23 of the code hold the operation byte; SRCCOPY gives 0xCC, which is the source
    // alone and is handled by plain copies.
    const uint8_t op = uint8_t(rop >> 16);
    const int bits = target.BitCount();
    const bool raw = SameFormat(source, target);
    // The all-ones value of one pixel at the target depth: 0xFF for 8 and 24 bits, 0x0F for 4
    // bits, 0x01 for 1 bit.
    const uint8_t brush = bits == 24 ? 0xFF : uint8_t((1u << bits) - 1);
    std::vector<uint8_t> bgr(size_t(cw) * 3);
    NearestColour nearest(target.Colours(), target.ColourCount());

    for (int64_t y = y0; y < y1; ++y) {
        const uint8_t* from = source.ScanLine(int32_t(sy + y));
        uint8_t* to = target.ScanLine(int32_t(dy + y));
        if (bits == 24) {
            const uint8_t* values = from + size_t(sx) * 3;
            // Only a 24-bit source can be read directly here; an indexed source is expanded
            // through its own colour table first.
            if (!raw) {
                ExpandToBgr(source, from, sx, cw, bgr.data());
                values = bgr.data();
            }
            uint8_t* out = to + size_t(dx) * 3;
            if (op == 0xCC) {
                std::memcpy(out, values, size_t(cw) * 3);
            } else {
                for (size_t i = 0; i < size_t(cw) * 3; ++i) out[i] = Rop3(op, brush, values[i], out[i]);
            }
            continue;
        }
        if (!raw) ExpandToBgr(source, from, sx, cw, bgr.data());
        for (int32_t i = 0; i < cw; ++i) {
            const uint8_t s =
                raw ? PixelIndex(from, sx + i, bits) : nearest(bgr[3 * i], bgr[3 * i + 1], bgr[3 * i + 2]);
            // The mask keeps an inverting operation inside one pixel: at 4 bits, NOT of source 0x3
            // is 0xFC and is stored as 0x0C.
            const uint8_t value = op == 0xCC ? s : uint8_t(Rop3(op, brush, s, PixelIndex(to, dx + i, bits)) & brush);
            SetPixelIndex(to, dx + i, bits, value);
        }
    }
}

}  // namespace lumeno
