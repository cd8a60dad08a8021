// Feeds arbitrary bytes as a BEST SHOT file to the model-id reader and the import
// matcher, decoded with every model's table in both languages.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "core/SetHeader.h"
#include "scenes/BestshotFile.h"
#include "scenes/BestshotImport.h"

namespace {

struct Tables {
    std::unique_ptr<lumeno::CameraDefTable> de = std::make_unique<lumeno::CameraDefTable>();
    std::unique_ptr<lumeno::CameraDefTable> uk = std::make_unique<lumeno::CameraDefTable>();
    Tables() {
        for (int16_t code = 1; code <= lumeno::kCameraCount; ++code) {
            lumeno::SetCameraVariables(*de, "de", code);
            lumeno::SetCameraVariables(*uk, "uk", code);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Tables tables;
    if (size < 2) return 0;
    // The first two bytes choose the language and the current model; the rest is the file.
    const lumeno::CameraDefTable& defs = (data[0] & 1) ? *tables.uk : *tables.de;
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
