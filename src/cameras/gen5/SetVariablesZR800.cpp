#include "cameras/TableModules.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

// The ZR200 family's rows, further into the longer header. The flash mode's linked byte
// stays at 379, which here is also the Focus Location byte.
constexpr CameraTable kZR800Table{ZR200FamilyRows, kZR800Base};
}  // namespace

void SetVariablesZR800(CameraDef& def, std::string_view languageCode) {
    WriteCameraTable(def, languageCode, kZR800Table);
}

}  // namespace lumeno
