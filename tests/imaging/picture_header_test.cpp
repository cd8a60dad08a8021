// The size a JPEG or BMP header claims and the bytes it needs, read from hostile headers.
#include <gtest/gtest.h>

#include <QBuffer>
#include <limits>

#include "imaging/raster/PictureHeader.h"
#include "support/BmpHeaders.h"
#include "support/FlatJpeg.h"

namespace lumeno::test {
namespace {

// The bytes are wrapped in a read-only QBuffer, so ReadPictureHeader reads them from memory with
// no file involved.
PictureHeader HeaderOf(const std::string& bytes) {
    QByteArray data(bytes.data(), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return ReadPictureHeader(buffer);
}

// LeastBytes counts the header, every padded row but the last, and the last row's pixel bytes
// alone. For example, a 16385-wide 24-bit row holds 49155 bytes, padded to 49156, so the first
// case is 54 + 49156 × 16383 + 49155.
TEST(PictureHeader, TellsTheClaimedSizeAndTheLeastBytesOfHostileHeaders) {
    // kNone (0) is expected where the header is refused or, for run-length coding, where no byte
    // count is given; kHuge is the largest uint64 value.
    constexpr uint64_t kNone = 0, kHuge = std::numeric_limits<uint64_t>::max();
    const std::string full = BmpHeader(16385, 16384);
    const struct {
        const char* what;
        std::string bytes;
        uint64_t width, height, least;
    } cases[] = {
        {"rows of 49156 bytes", full, 16385, 16384, 54 + 49156ull * 16383 + 49155},
        {"top-down", BmpHeader(100, -50, 8), 100, 50, 54 + 100 * 49 + 100},
        {"OS/2", BmpHeader(65000, 65000, 24, 0, 12), 65000, 65000, 26 + 195000ull * 64999 + 195000},
        {"OS/2 version 2", BmpHeader(3, 2, 1, 0, 64), 3, 2, 78 + 4 + 1},
        {"run-length coded", BmpHeader(20000, 20000, 8, 1), 20000, 20000, kNone},
        {"widest and highest", BmpHeader(INT32_MAX, INT32_MIN, 32), uint64_t(INT32_MAX), uint64_t(1) << 31, kHuge},
        {"no width", BmpHeader(0, 100), 0, 0, kNone},
        {"no height", BmpHeader(100, 0), 0, 0, kNone},
        {"negative width", BmpHeader(-100, 100), 0, 0, kNone},
        {"cut in its info header", full.substr(0, 30), 0, 0, kNone},
        {"unknown info header", BmpHeader(100, 100, 24, 0, 40).replace(14, 1, 1, char(8)), 0, 0, kNone},
        {"JPEG", FlatJpegBytes(65000, 40000, 10), 65000, 40000, 2 + 69 + 8125ull * 5000 * 3 / 8},
        {"JPEG cut before its frame", FlatJpegBytes(100, 100).substr(0, 80), 0, 0, kNone},
        {"neither", std::string("GIF89a") + std::string(40, '\xFF'), 0, 0, kNone},
    };
    // A refused header is expected to report width and height 0 along with kNone.
    for (const auto& c : cases) {
        const PictureHeader header = HeaderOf(c.bytes);
        EXPECT_EQ(header.Width, c.width) << c.what;
        EXPECT_EQ(header.Height, c.height) << c.what;
        EXPECT_EQ(header.LeastBytes, c.least) << c.what;
    }
}

}  // namespace
}  // namespace lumeno::test
