// Feeds arbitrary bytes as header template and analysed file to the Analyzer report,
// read with every model's table in both languages.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "FuzzCameraTables.h"
#include "scenes/AnalyzerReport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    // Byte 0 chooses the language, byte 1 the model (0 standing for none), bytes 2-3
    // where the template ends and the file begins.
    const lumeno::CameraDefTable& defs = lumeno::fuzz::Tables().Pick(data[0]);
    const lumeno::CameraDef& def = defs[data[1] % (lumeno::kCameraCount + 1)];
    const std::span<const uint8_t> rest(data + 4, size - 4);
    const size_t split = std::min<size_t>((size_t(data[2]) << 8 | data[3]) * 4, rest.size());

    const std::string report = lumeno::AnalyzerReport(rest.first(split), rest.subspan(split), "fuzz.jpe", def);
    // Six head lines and at most one line per header byte, each ended by CR LF.
    size_t lines = 0;
    for (size_t at = report.find("\r\n"); at != std::string::npos; at = report.find("\r\n", at + 2)) ++lines;
    if (report.size() < 2 || report.compare(report.size() - 2, 2, "\r\n") != 0) __builtin_trap();
    if (lines < 6 || lines > 6 + static_cast<size_t>(def.HeaderLength > 0 ? def.HeaderLength : 0)) __builtin_trap();
    return 0;
}
