// BMP files that claim a size, made in the test: a header (and what little follows it)
// is all it takes to show how a claimed size is judged.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumeno::test {

// The file header and the info header of a BMP without a colour table: the Windows one
// of `infoSize` bytes (40 and more) or, for 12, the old OS/2 one with 16-bit sides.
// The rows would follow it; the file size it gives is that of the whole picture.
inline std::string BmpHeader(int32_t width, int32_t height, uint16_t bits = 24, uint32_t compression = 0,
                             uint32_t infoSize = 40, uint32_t dataAt = 0) {
    std::string s;
    const auto put = [&](uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
    };
    if (dataAt == 0) dataAt = 14 + infoSize;
    const uint64_t rows = uint64_t(height < 0 ? -int64_t(height) : height);
    const uint64_t whole = dataAt + (uint64_t(uint32_t(width)) * bits + 31) / 32 * 4 * rows;
    s += "BM";
    put(whole > UINT32_MAX ? 0 : whole, 4);
    put(0, 4);
    put(dataAt, 4);
    put(infoSize, 4);
    if (infoSize == 12) {
        put(uint16_t(width), 2), put(uint16_t(height), 2), put(1, 2), put(bits, 2);
        return s;
    }
    put(uint32_t(width), 4), put(uint32_t(height), 4), put(1, 2), put(bits, 2), put(compression, 4);
    s.append(infoSize - 20, '\0');
    return s;
}

// A picture a BMP header claims, with the file name it is tried under.
struct ClaimedBmp {
    std::string name;
    std::string bytes;
    bool tooLarge = true;  // more pixels (2^28) than a picture may have
};

// BMP files beyond the bound, and one at the bound that holds no rows.
inline std::vector<ClaimedBmp> ClaimedBmps() {
    // 8-bit run-length coded: a grey colour table, then the end-of-picture code alone.
    std::string rle = BmpHeader(20000, 20000, 8, 1, 40, 54 + 1024);
    for (int i = 0; i < 256; ++i) rle += std::string{char(i), char(i), char(i), 0};
    rle += std::string("\0\1", 2);
    return {
        {"complete_16385x16384.bmp", BmpHeader(16385, 16384)},                       // the header of an 805 MB picture
        {"tiny_65000x65000.bmp", BmpHeader(65000, 65000) + std::string(100, '\0')},  // 154 bytes
        {"rle_20000x20000.bmp", rle},
        {"topdown_20000x20000.bmp", BmpHeader(20000, -20000)},
        {"os2_65000x65000.bmp", BmpHeader(65000, 65000, 24, 0, 12)},
        {"bound_16384x16384.bmp", BmpHeader(16384, 16384), false},
    };
}

}  // namespace lumeno::test
