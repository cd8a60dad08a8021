#include "imaging/raster/PictureHeader.h"

#include <QIODevice>
#include <algorithm>
#include <array>
#include <limits>

#include "imaging/jpeg/JpegMarkers.h"

namespace lumeno {

namespace {

uint32_t Be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | p[1]; }
uint32_t Le16(const uint8_t* p) { return uint32_t(p[1]) << 8 | p[0]; }
uint32_t Le32(const uint8_t* p) { return Le16(p + 2) << 16 | Le16(p); }

uint64_t CeilDiv(uint64_t a, uint64_t b) { return (a + b - 1) / b; }

// A frame header marker: SOF0 to SOF15 but the three codes among them that are not.
bool IsFrameHeader(uint8_t marker) {
    using namespace jpeg::marker;
    return marker >= SOF0 && marker <= SOF15 && marker != DHT && marker != JPG && marker != DAC;
}

// The frame header of a JPEG, found by walking the segments before it.
PictureHeader ReadJpegHeader(QIODevice& file) {
    using namespace jpeg::marker;
    qint64 at = 2;
    std::array<uint8_t, 4> head{};
    uint8_t frame = 0;
    while (frame == 0) {
        if (!file.seek(at) || file.read(reinterpret_cast<char*>(head.data()), 4) != 4 || head[0] != jpeg::kMarkerPrefix)
            return {};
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
        if (IsFrameHeader(marker))
            frame = marker;
        else if (marker == SOS || marker == EOI || length < 2)
            return {};  // a scan or the end before any frame
        else
            at += 2 + length;
    }
    std::array<uint8_t, 6 + 3 * 255> body{};
    const qint64 got = file.read(reinterpret_cast<char*>(body.data()), qint64(body.size()));
    if (got < 6) return {};
    PictureHeader header;
    header.Height = Be16(&body[1]);  // 0: given by a later DNL segment, so not yet known
    header.Width = Be16(&body[3]);
    if (header.Width == 0 || header.Height == 0) return {};
    // Lossless, hierarchical and arithmetic-coded frames give no bound on the bytes.
    const int components = body[5];
    if (frame > SOF2 || components == 0 || got < 6 + 3 * components) return header;
    uint32_t hMax = 1, vMax = 1;
    for (int c = 0; c < components; ++c) {
        hMax = std::max<uint32_t>(hMax, body[6 + 3 * c + 1] >> 4);
        vMax = std::max<uint32_t>(vMax, body[6 + 3 * c + 1] & 15);
    }
    uint64_t blocks = 0;
    for (int c = 0; c < components; ++c) {
        const uint32_t h = std::max(body[6 + 3 * c + 1] >> 4, 1), v = std::max(body[6 + 3 * c + 1] & 15, 1);
        blocks += CeilDiv(CeilDiv(header.Width * h, hMax), 8) * CeilDiv(CeilDiv(header.Height * v, vMax), 8);
    }
    header.LeastBytes = uint64_t(at) + blocks / 8;
    return header;
}

// The file header (14 bytes), then the info header: the old OS/2 one of 12 bytes with
// 16-bit sides, or any later one (OS/2 2.x from 16 bytes, Windows from 40) with
// 32-bit sides and, from 20 bytes on, the compression.
PictureHeader ReadBmpHeader(QIODevice& file) {
    enum : uint32_t { kRgb = 0, kBitFields = 3 };
    std::array<uint8_t, 34> head{};
    const qint64 got = file.read(reinterpret_cast<char*>(head.data()), qint64(head.size()));
    if (got < 18) return {};
    const uint32_t dataAt = Le32(&head[10]), infoSize = Le32(&head[14]);
    PictureHeader header;
    uint32_t bits = 0, compression = kRgb;
    if (infoSize == 12 && got >= 26) {
        header.Width = Le16(&head[18]);
        header.Height = Le16(&head[20]);
        bits = Le16(&head[24]);
    } else if (infoSize >= 16 && got >= 30) {
        const int32_t width = int32_t(Le32(&head[18])), height = int32_t(Le32(&head[22]));
        if (width <= 0) return {};  // no picture; only the height's sign has a meaning
        header.Width = uint64_t(width);
        header.Height = height < 0 ? uint64_t(-int64_t(height)) : uint64_t(height);
        bits = Le16(&head[28]);
        if (infoSize >= 20) {
            if (got < 34) return {};
            compression = Le32(&head[30]);
        }
    } else {
        return {};
    }
    if (header.Width == 0 || header.Height == 0) return {};
    const bool known = bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (!known || (compression != kRgb && compression != kBitFields)) return header;
    // At most 2^31 x 2^31 pixels of 32 bits: a row fits, the whole may not.
    const uint64_t rowBytes = CeilDiv(header.Width * bits, 32) * 4;
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    header.LeastBytes = rowBytes > (most - dataAt - rowBytes) / header.Height
                            ? most
                            : dataAt + rowBytes * (header.Height - 1) + CeilDiv(header.Width * bits, 8);
    return header;
}

}  // namespace

PictureHeader ReadPictureHeader(QIODevice& file) {
    std::array<uint8_t, 2> magic{};
    if (!file.seek(0) || file.read(reinterpret_cast<char*>(magic.data()), 2) != 2) return {};
    if (jpeg::BeginsWithSOI(magic)) return ReadJpegHeader(file);
    if (magic[0] == 'B' && magic[1] == 'M' && file.seek(0)) return ReadBmpHeader(file);
    return {};
}

}  // namespace lumeno
