// The JPEG markers the program writes or looks for, named once. In a file a marker is
// the byte FF followed by its code; a segment's length follows all but SOI and EOI.
#pragma once

#include <cstdint>
#include <span>

namespace lumeno::jpeg {

inline constexpr uint8_t kMarkerPrefix = 0xFF;

namespace marker {
inline constexpr uint8_t SOI = 0xD8;    // start of image
inline constexpr uint8_t APP0 = 0xE0;   // application segment 0, the JFIF header
inline constexpr uint8_t COM = 0xFE;    // comment
inline constexpr uint8_t DQT = 0xDB;    // quantisation table
inline constexpr uint8_t SOF0 = 0xC0;   // frame header, baseline sequential Huffman
inline constexpr uint8_t SOF1 = 0xC1;   // frame header, extended sequential Huffman
inline constexpr uint8_t SOF2 = 0xC2;   // frame header, progressive Huffman
inline constexpr uint8_t SOF15 = 0xCF;  // the last frame header code (lossless, hierarchical, arithmetic)
inline constexpr uint8_t DHT = 0xC4;    // Huffman table
inline constexpr uint8_t SOS = 0xDA;    // start of scan
inline constexpr uint8_t EOI = 0xD9;    // end of image
inline constexpr uint8_t DAC = 0xCC;    // arithmetic coding conditioning, not a frame header
inline constexpr uint8_t RST0 = 0xD0;   // restart markers RST0..RST7 stand alone, without a length
inline constexpr uint8_t RST7 = 0xD7;
inline constexpr uint8_t TEM = 0x01;  // stands alone, without a length
inline constexpr uint8_t JPG = 0xC8;  // reserved, not a frame header

// Application segment n (0 to 15).
constexpr uint8_t APP(int n) { return uint8_t(APP0 + n); }
}  // namespace marker

// True when the bytes begin with SOI, as every JPEG file does.
inline bool BeginsWithSOI(std::span<const uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == kMarkerPrefix && bytes[1] == marker::SOI;
}

}  // namespace lumeno::jpeg
