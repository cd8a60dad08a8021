// Helpers of the comparison script:
//   lumeno-bench psnr A.ppm B.ppm    PSNR in dB over all samples of two pictures
//   lumeno-bench qtables FILE.jpg    the file's quantisation tables, natural order, as
//                                    cjpeg -qtables reads them
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "BenchCommand.h"
#include "PpmRaster.h"
#include "imaging/jpeg/JpegMarkers.h"
#include "imaging/jpeg/JpegTables.h"

namespace lumeno::bench {

namespace {

int Psnr(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: lumeno-bench psnr A.ppm B.ppm\n");
        return 2;
    }
    cImage a, b;
    std::string error;
    if (!ReadPpm(args[0], a, error) || !ReadPpm(args[1], b, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        std::fprintf(stderr, "the pictures differ in size\n");
        return 1;
    }
    double squares = 0;
    for (int32_t y = 0; y < a.Height(); ++y) {
        const uint8_t *p = a.ScanLine(y), *q = b.ScanLine(y);
        for (int32_t i = 0; i < 3 * a.Width(); ++i) squares += double(p[i] - q[i]) * double(p[i] - q[i]);
    }
    const double mse = squares / (3.0 * a.Width() * a.Height());
    std::printf("psnr=%.4f\n", mse == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 / mse));
    return 0;
}

int QuantTables(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: lumeno-bench qtables FILE.jpg\n");
        return 2;
    }
    std::ifstream in(args[0], std::ios::binary);
    const std::vector<uint8_t> f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int tables = 0;
    // Segments from after SOI up to the first SOS; each DQT here holds one 8-bit table.
    for (size_t at = 2; at + 4 <= f.size() && f[at] == jpeg::kMarkerPrefix && f[at + 1] != jpeg::marker::SOS;) {
        const size_t length = size_t(f[at + 2]) << 8 | f[at + 3];
        if (f[at + 1] == jpeg::marker::DQT && length == 67 && at + 4 + 65 <= f.size()) {
            for (size_t n = 0; n < 64; ++n) std::printf("%d%s", f[at + 5 + jpeg::kZigZag[n]], n % 8 == 7 ? "\n" : " ");
            std::printf("\n");
            ++tables;
        }
        at += 2 + length;
    }
    return tables > 0 ? 0 : 1;
}

const BenchCommand psnr{"psnr", Psnr};
const BenchCommand qtables{"qtables", QuantTables};

}  // namespace

}  // namespace lumeno::bench
