#include "cameras/TableModules.h"
#include "cameras/gen5/FifthGenerationRows.h"

namespace lumeno {

namespace {
using namespace zr_tables;

constexpr CameraTable kZR200Table{ZR200FamilyRows, kBase};
}  // namespace

// EX-ZR200, ZR1000, ZR300 and ZR700.
void SetVariablesZR200(CameraDef& def, std::string_view languageCode) {
    WriteCameraTable(def, languageCode, kZR200Table);
}

}  // namespace lumeno
