// Large JPEG pictures made in no time: a baseline stream of one flat grey (128, 128,
// 128) whose Huffman tables hold a single one-bit code each, so that every 8x8 block is
// two zero bits and the scan is nothing but zero bytes.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "imaging/jpeg/JpegMarkers.h"

namespace lumeno::test {

// The stream of a width x height picture with three components sampled 1x1. A
// `scanBytes` below the full scan cuts it short, as a hostile header on a small body does.
inline std::string FlatJpegBytes(int width, int height, uint64_t scanBytes = UINT64_MAX) {
    std::string s;
    auto put = [&](std::initializer_list<int> bytes) {
        for (int b : bytes) s.push_back(char(b));
    };
    auto put16 = [&](int v) { put({(v >> 8) & 0xFF, v & 0xFF}); };
    put({0xFF, lumeno::jpeg::marker::SOI});
    put({0xFF, lumeno::jpeg::marker::DQT}), put16(67), put({0});  // quantisation table 0: all ones
    s.append(64, char(1));
    put({0xFF, lumeno::jpeg::marker::SOF0}), put16(17), put({8}), put16(height), put16(width), put({3});
    for (int c = 1; c <= 3; ++c) put({c, 0x11, 0});
    for (int tableClass : {0x00, 0x10}) {  // DC 0 and AC 0: one code of one bit, symbol 0
        put({0xFF, lumeno::jpeg::marker::DHT}), put16(20), put({tableClass, 1});
        s.append(15, char(0));
        put({0});
    }
    put({0xFF, lumeno::jpeg::marker::SOS}), put16(12), put({3});
    for (int c = 1; c <= 3; ++c) put({c, 0x00});
    put({0, 63, 0});
    const uint64_t blocks = uint64_t((width + 7) / 8) * uint64_t((height + 7) / 8) * 3;
    const uint64_t scan = (blocks * 2 + 7) / 8;
    s.append(size_t(scan < scanBytes ? scan : scanBytes), char(0));
    put({0xFF, lumeno::jpeg::marker::EOI});
    return s;
}

inline bool WriteFlatJpeg(const std::string& path, int width, int height, uint64_t scanBytes = UINT64_MAX) {
    std::ofstream out(path, std::ios::binary);
    out << FlatJpegBytes(width, height, scanBytes);
    return bool(out.flush());
}

}  // namespace lumeno::test
