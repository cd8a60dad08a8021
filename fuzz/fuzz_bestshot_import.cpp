// Feeds arbitrary bytes as a BEST SHOT file to the model-id reader and the import
// matcher, decoded with every model's table in both languages.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzCameraTables.h"
#include "scenes/BestshotFile.h"
#include "scenes/BestshotImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // The first two bytes choose the language and the current model; the rest is the file.
    const lumeno::CameraDefTable& defs = lumeno::fuzz::Tables().Pick(data[0]);
    const int current = data[1] % lumeno::kCameraCount + 1;
    const std::span<const uint8_t> file(data + 2, size - 2);

    const std::string id = lumeno::ModelIdFromBytes(file);
    const int model = lumeno::FindModelByName(defs, id);
    const int source = model ? model : data[0] % lumeno::kCameraCount + 1;
    const lumeno::ImportMatch match = lumeno::MatchBestshotParameters(file, defs[source], defs[current]);
    for (const lumeno::ImportPick& pick : match.picks) {
        if (pick.row < 0 || pick.row >= lumeno::kParamRows || pick.position < 0) __builtin_trap();
    }
    return 0;
}
