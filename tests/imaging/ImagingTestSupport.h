// Helpers shared by the picture and encoder tests.
#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "imaging/jpeg/cJpeg.h"
#include "imaging/raster/cImage.h"

namespace lumeno::test {

struct Bgr {
    uint8_t b, g, r;
    friend bool operator==(const Bgr&, const Bgr&) = default;
};

// A 24-bit raster whose pixel (x, y), counted from the top, is colour(x, y).
inline cImage MakePicture(int32_t w, int32_t h, const std::function<Bgr(int32_t, int32_t)>& colour) {
    cImage image;
    if (!image.Create(w, h, 24)) return image;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const Bgr c = colour(x, y);
            uint8_t* p = image.ScanLine(y) + 3 * x;
            p[0] = c.b, p[1] = c.g, p[2] = c.r;
        }
    return image;
}

inline Bgr PixelAt(const cImage& image, int32_t x, int32_t y) {
    const uint8_t* p = image.ScanLine(y) + 3 * x;
    return {p[0], p[1], p[2]};
}

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

using Sampling = std::array<int32_t, 6>;
inline constexpr Sampling k2x1{2, 1, 1, 1, 1, 1};
inline constexpr Sampling k2x2{2, 2, 1, 1, 1, 1};
inline constexpr Sampling k1x1{1, 1, 1, 1, 1, 1};
inline constexpr Sampling kGrey{1, 1, 0, 0, 0, 0};

// Encodes the whole picture as the program does and returns the file's bytes.
inline std::vector<uint8_t> Encode(const cImage& image, int quality, const Sampling& f, const std::string& path) {
    cJpeg jpeg;
    jpeg.Quality(quality);
    jpeg.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
    if (jpeg.SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0) != 0) return {};
    if (jpeg.SaveFile(path) != 0) return {};
    return ReadBytes(path);
}

struct ToolResult {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs one of the libjpeg-turbo tools on a file.
inline ToolResult RunTool(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    ToolResult result;
    if (!process.waitForFinished(30000)) return result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

}  // namespace lumeno::test
