// lumeno-bench convert SRC DST --size N --quality Q [--start NNNN] [--workers W]
// Converts every .jpg directly in SRC into DST the way the conversion window does (the
// same run, size index N as in the window's list, quality Q), with a temporary program
// folder for the settings. DST must be new or empty. Prints the pictures per second and
// the peak memory; exits non-zero when any picture was skipped or failed.
#include <sys/resource.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "BenchCommand.h"
#include "core/ProgramState.h"
#include "imaging/conversion/ConversionNames.h"
#include "imaging/conversion/ConversionRun.h"

namespace lumeno::bench {

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: lumeno-bench convert SRC DST --size 0..3 --quality 10..95 [--start NNNN] [--workers W]\n");
    return 2;
}

bool ParseNumber(const std::string& text, int low, int high, int& value) {
    try {
        size_t used = 0;
        value = std::stoi(text, &used);
        return used == text.size() && value >= low && value <= high;
    } catch (const std::exception&) {
        return false;
    }
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int Run(const std::vector<std::string>& args) {
    std::vector<std::string> folders;
    int size = -1, quality = -1, workers = 0;
    std::string start = "0000";
    for (size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--size" && hasValue) {
            if (!ParseNumber(args[++i], 0, 3, size)) return Usage();
        } else if (args[i] == "--quality" && hasValue) {
            if (!ParseNumber(args[++i], 10, 95, quality)) return Usage();
        } else if (args[i] == "--workers" && hasValue) {
            if (!ParseNumber(args[++i], 1, 64, workers)) return Usage();
        } else if (args[i] == "--start" && hasValue) {
            start = args[++i];
            if (!IsValidStartNumber(start)) return Usage();
        } else {
            folders.push_back(args[i]);
        }
    }
    if (folders.size() != 2 || size < 0 || quality < 0) return Usage();

    int argc = 1;
    char name[] = "lumeno-bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);  // the picture format plug-ins need one

    const QDir target(QString::fromStdString(folders[1]));
    if (target.exists() ? !target.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                        : !QDir().mkpath(target.path())) {
        std::fprintf(stderr, "%s must be a new or empty folder\n", folders[1].c_str());
        return 1;
    }
    QTemporaryDir programFolder;
    if (!programFolder.isValid()) {
        std::fprintf(stderr, "no temporary program folder\n");
        return 1;
    }

    ProgramState state;
    state.ProgramFolder = programFolder.path().toStdString();
    AlbumState& album = state.Album;
    album.AlbumTargetDir = target.absolutePath().toStdString() + "/";
    album.AlbumShrinkIndex = int16_t(size);
    album.AlbumJpegQuality = int16_t(quality);
    album.AlbumNameNumber = start;

    const auto began = std::chrono::steady_clock::now();
    ListAlbumFiles(album, folders[0]);
    ConversionRun run(state, {});
    run.SetWorkers(workers);
    const ConversionRun::Result result = run.Run();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - began;

    for (const ConversionRun::Picture& p : result.Pictures) {
        if (p.Result == ConversionRun::Outcome::Exists)
            std::fprintf(stderr, "skipped %s: %s exists\n", p.Source.c_str(), p.Target.c_str());
        if (p.Result == ConversionRun::Outcome::Failed || p.Result == ConversionRun::Outcome::NotWritten)
            std::fprintf(stderr, "failed %s: %s\n", p.Source.c_str(), p.Error.c_str());
    }
    const int written = result.Count(ConversionRun::Outcome::Written);
    std::printf("pictures=%d written=%d seconds=%.3f pictures_per_second=%.3f peak_rss_kb=%ld\n", album.AlbumFileCount,
                written, elapsed.count(), elapsed.count() > 0 ? written / elapsed.count() : 0.0, PeakKilobytes());
    return written == album.AlbumFileCount ? 0 : 1;
}

const BenchCommand command{"convert", Run};

}  // namespace

}  // namespace lumeno::bench
