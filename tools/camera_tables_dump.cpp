// Prints every camera definition, filled in one language, as JSON on stdout.
#include <cstdio>
#include <exception>
#include <string_view>

#include "core/CameraDefJson.h"

int main(int argc, char** argv) {
    // Only de or uk is accepted; anything else, or a missing or extra argument, prints usage and
    // exits with 2.
    if (argc != 2 || (std::string_view(argv[1]) != "de" && std::string_view(argv[1]) != "uk")) {
        std::fprintf(stderr, "usage: camera_tables_dump de|uk\n");
        return 2;
    }
    try {
        const std::string json = lumeno::DumpCameraTables(argv[1]);
        // A short write or failed flush exits with 1, so a write error on stdout shows in the
        // status.
        if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size()) return 1;
        return std::fflush(stdout) == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "camera_tables_dump: %s\n", e.what());
        return 1;
    }
}
