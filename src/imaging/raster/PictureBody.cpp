/*
 * Gives the least size a JPEG or BMP file can have for the picture its header claims, or 0 when it
 * cannot tell. The first two bytes choose the reader. The JPEG reader walks segment headers up to
 * the frame header and counts blocks, and the BMP reader computes the pixel rows from its fixed
 * header fields.
 */
#include "imaging/raster/PictureBody.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "imaging/jpeg/JpegMarkers.h"

namespace lumeno {

namespace {

// JPEG fields are big-endian, BMP fields little-endian.
uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t Le32(const uint8_t* p) { return Le16(p + 2) << 16 | Le16(p); }

uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// The frame header of a Huffman-coded JPEG, found by walking the segments before it.
uint64_t LeastJpegBytes(QFile& file) {
    using namespace jpeg::marker;
    // Starts just past SOI. Each step reads a marker and, for most markers, the two-byte length
    // that counts itself.
    qint64 at = 2;
    std::array<uint8_t, 4> head{};
    for (;;) {
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(head.data()), 4) != 4 || head[0] != jpeg::kMarkerPrefix)
            return 0;
        const uint8_t marker = head[1];
        if (marker == jpeg::kMarkerPrefix) {  // fill byte before a marker
            ++at;
            continue;
        }
        if ((marker >= RST0 && marker <= RST7) || marker == TEM) {  // markers without a length
            at += 2;
            continue;
        }
        const uint32_t length = Be16(&head[2]);
        if (marker == SOF0 || marker == SOF1 || marker == SOF2) break;
        if (marker == SOS || marker == EOI || length < 2) return 0;  // a scan or the end before any frame
        // Lossless, hierarchical and arithmetic-coded frames give no such bound.
        if (marker > SOF2 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC) return 0;
        at += 2 + length;
    }
    // Reading continues right after the frame's length: precision, height, width and count, then
    // three bytes per component whose middle byte holds H and V. There are at most 255 components.
    std::array<uint8_t, 6 + 3 * 255> frame{};
    const qint64 got = file.read(reinterpret_cast<char*>(frame.data()), qint64(frame.size()));
    if (got < 6) return 0;
    const uint64_t height = Be16(&frame[1]), width = Be16(&frame[3]);
    const int components = frame[5];
    if (components == 0 || got < 6 + 3 * components) return 0;
    uint32_t hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        hMax = std::max<uint32_t>(hMax, frame[6 + 3 * c + 1] >> 4);
        vMax = std::max<uint32_t>(vMax, frame[6 + 3 * c + 1] & 15);
    }
    uint64_t blocks = 0;
    for (int c = 0; c < components; ++c) {
        const uint32_t h = std::max(frame[6 + 3 * c + 1] >> 4, 1), v = std::max(frame[6 + 3 * c + 1] & 15, 1);
        // Example: width 100, h 1 and hMax 2 give 50 sample columns, which is 7 blocks across.
        blocks += CeilDiv(CeilDiv(width * h, hMax), 8) * CeilDiv(CeilDiv(height * v, vMax), 8);
    }
    // at is where the frame header starts, so the segments before it count in full and the blocks
    // count at one bit each, rounded down.
    return uint64_t(at) + blocks / 8;
}

uint64_t LeastBmpBytes(QFile& file) {
    std::array<uint8_t, 34> head{};
    if (file.read(reinterpret_cast<char*>(head.data()), qint64(head.size())) != qint64(head.size())) return 0;
    // The 14-byte file header gives where pixels start; the info header size then picks the
    // layout.
    const uint32_t dataAt = Le32(&head[10]), infoSize = Le32(&head[14]);
    uint64_t width, height, bits;
    uint32_t compression = 0;
    if (infoSize == 12) {  // the old OS/2 header
        width = Le16(&head[18]);
        height = Le16(&head[20]);
        bits = Le16(&head[24]);
    } else if (infoSize >= 40) {
        // A negative height marks top-down rows; only its magnitude counts.
        width = uint64_t(std::abs(int64_t(int32_t(Le32(&head[18])))));
        height = uint64_t(std::abs(int64_t(int32_t(Le32(&head[22])))));
        bits = Le16(&head[28]);
        compression = Le32(&head[30]);
    } else {
        return 0;
    }
    if ((compression != 0 && compression != 3) || width == 0 || height == 0 || bits == 0) return 0;
    // Rows are padded to 4 bytes: 10 pixels at 24 bits take 32 bytes, and the last row needs only
    // its 30.
    const uint64_t rowBytes = CeilDiv(width * bits, 32) * 4;
    return dataAt + rowBytes * (height - 1) + CeilDiv(width * bits, 8);
}

}  // namespace

uint64_t LeastPictureFileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    std::array<uint8_t, 2> magic{};
    if (file.read(reinterpret_cast<char*>(magic.data()), 2) != 2) return 0;
    if (jpeg::BeginsWithSOI(magic)) return LeastJpegBytes(file);
    if (magic[0] == 'B' && magic[1] == 'M') {
        // The BMP offsets count from the start of the file.
        file.seek(0);
        return LeastBmpBytes(file);
    }
    return 0;
}

}  // namespace lumeno
