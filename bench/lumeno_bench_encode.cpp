// lumeno-bench encode IN.ppm OUT.jpg [--quality Q] [--sampling 2x1|2x2|1x1|gray]
// Encodes a PPM the way the program does (raster, Quality, SetSamplingFrequencies,
// SampleHDC, SaveFile) and prints encode_ms=N, the time from reading IN to OUT written.
#include <array>
#include <chrono>
#include <cstdio>
#include <map>

#include "BenchCommand.h"
#include "PpmRaster.h"
#include "imaging/ImagingError.h"
#include "imaging/jpeg/cJpeg.h"

namespace lumeno::bench {

namespace {

// Each name maps to the six factors handed, in order, to SetSamplingFrequencies. The key, such as
// 2x1, names the first two of them, and gray zeroes the last four. --sampling accepts only these
// keys.
const std::map<std::string, std::array<int32_t, 6>> kSamplings = {{"2x1", {2, 1, 1, 1, 1, 1}},
                                                                  {"2x2", {2, 2, 1, 1, 1, 1}},
                                                                  {"1x1", {1, 1, 1, 1, 1, 1}},
                                                                  {"gray", {1, 1, 0, 0, 0, 0}}};

// Returns 2 for a malformed command line, which keeps it apart from the 1 that Run returns when
// reading, sampling or saving fails.
int Usage() {
    std::fprintf(stderr,
                 "usage: lumeno-bench encode IN.ppm OUT.jpg [--quality 1..100] [--sampling 2x1|2x2|1x1|gray]\n");
    return 2;
}

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    int quality = 75;
    std::string sampling = "2x1";
    // A flag with no value after it, or any unknown word, is taken as a file name. So a trailing
    // --quality makes three files, which leads to the usage text.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--quality" && i + 1 < args.size()) {
            try {
                quality = std::stoi(args[++i]);
            } catch (const std::exception&) {
                return Usage();
            }
            if (quality < 1 || quality > 100) return Usage();
        } else if (args[i] == "--sampling" && i + 1 < args.size()) {
            sampling = args[++i];
            if (!kSamplings.count(sampling)) return Usage();
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2) return Usage();

    // The clock starts before the PPM is read, so encode_ms covers reading, sampling and writing
    // OUT.
    const auto start = std::chrono::steady_clock::now();
    try {
        cJpeg jpeg;
        {
            cImage image;
            std::string error;
            if (!ReadPpm(files[0], image, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
            const auto& f = kSamplings.at(sampling);
            jpeg.Quality(quality);
            jpeg.SetSamplingFrequencies(f[0], f[1], f[2], f[3], f[4], f[5]);
            if (jpeg.SampleHDC(image.hDC(), image.Width(), image.Height(), 0, 0) != 0) {
                std::fprintf(stderr, "cannot sample the picture\n");
                return 1;
            }
        }  // the raster goes as soon as the encoder has read it
        const int32_t saved = jpeg.SaveFile(files[1]);
        if (saved != 0) {
            // SaveFile's 2 means the target already exists; every other non-zero code is reported
            // as a missing file name.
            std::fprintf(stderr, saved == 2 ? "%s exists\n" : "no file name\n", files[1].c_str());
            return 1;
        }
    } catch (const ImagingError& e) {
        std::fprintf(stderr, "error %d: %s\n", e.Number(), e.what());
        return 1;
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    std::printf("encode_ms=%.3f\n", elapsed.count());
    return 0;
}

// Registers during static initialisation. BenchCommand::All() is a function-local static, so the
// map exists whichever file is initialised first.
const BenchCommand command{"encode", Run};

}  // namespace

}  // namespace lumeno::bench
